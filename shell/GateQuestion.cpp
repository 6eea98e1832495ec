/*
 * Makes the sum, puts it into words and judges the typed keys against it. The caller owns the
 * question and the typed string and passes the same pair to TypeDigit and then to TypeOk.
 */
#include "shell/GateQuestion.h"

#include <utility>

std::string GateNumberKey(int n) { return "Number" + std::to_string(n); }

GateQuestion NextGateQuestion(std::mt19937& rng) {
  std::uniform_int_distribution<int> teen(11, 19), small(3, 9), order(0, 1);
  GateQuestion q{teen(rng), small(rng)};
  // Swapping lets either term come first, as in 17 + 6 or 6 + 17; the answer stays 23.
  if (order(rng)) std::swap(q.first, q.second);
  return q;
}

std::optional<std::string> GateQuestionText(const GateQuestion& q, const TextLookup& lookup) {
  std::optional<std::string> pattern = lookup(kGateQuestionKey);
  std::optional<std::string> first = lookup(GateNumberKey(q.first));
  std::optional<std::string> second = lookup(GateNumberKey(q.second));
  if (!pattern || !first || !second) return std::nullopt;
  std::string text = *pattern;
  const std::size_t a = text.find("{0}");
  const std::size_t b = text.find("{1}");
  if (a == std::string::npos || b == std::string::npos) return std::nullopt;
  // Replace the later placeholder first so the earlier one's position stays valid.
  if (a > b) {
    text.replace(a, 3, *first);
    text.replace(b, 3, *second);
  } else {
    text.replace(b, 3, *second);
    text.replace(a, 3, *first);
  }
  return text;
}

GateStep TypeDigit(const GateQuestion& q, std::string& typed, int digit) {
  const std::string answer = std::to_string(q.answer());
  // The length test must come before answer[typed.size()] is read. For the answer 23 with "2"
  // typed, 3 is accepted, while 4 fails and leaves typed as it was.
  if (digit < 0 || digit > 9 || typed.size() >= answer.size() || answer[typed.size()] != char('0' + digit))
    return GateStep::Failed;
  typed.push_back(char('0' + digit));
  return GateStep::Typed;
}

GateStep TypeOk(const GateQuestion& q, const std::string& typed) {
  return typed == std::to_string(q.answer()) ? GateStep::Passed : GateStep::Failed;
}
