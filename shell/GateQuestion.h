#pragma once
// The grown-ups' gate's question: the sum of a number in the teens and a small one, written in words
// in the game's language ("seventeen plus six"), answered with two number keys and the OK key. A
// child of six neither reads the words nor adds them; an adult does both at a glance.
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>

struct GateQuestion {
  int first = 0;
  int second = 0;
  int answer() const { return first + second; }
};

// The translation-table keys of the number words ("Number2" ... "Number19") and of the question.
inline constexpr const char* kGateQuestionKey = "GateQuestion";
std::string GateNumberKey(int n);

// A new question: one term from 11 to 19, the other from 3 to 9, in either order, so every
// answer has two digits (14 to 28).
GateQuestion NextGateQuestion(std::mt19937& rng);

// The question in words: the pattern's {0} and {1} replaced by the terms' words. None when the
// table lacks the pattern or a word (the gate then stays shut rather than show digits).
using TextLookup = std::function<std::optional<std::string>(const std::string& key)>;
std::optional<std::string> GateQuestionText(const GateQuestion& q, const TextLookup& lookup);

// What a typed key does to an answer in progress.
enum class GateStep { Typed, Passed, Failed };
// `typed` holds the digits accepted so far. A digit that is not the next one of the answer, a
// digit past its end, or OK before the answer is complete fails; OK after it passes.
GateStep TypeDigit(const GateQuestion& q, std::string& typed, int digit);
GateStep TypeOk(const GateQuestion& q, const std::string& typed);
