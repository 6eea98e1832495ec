/*
 * Checks the sums that the grown-ups' gate asks: their wording in each language, the range of the
 * random ones, and the typing of an answer. The wording test needs an application and the real
 * translation table, while the other two call the question functions directly without an engine.
 */
#include <gtest/gtest.h>

#include <string>

#include "GateSupport.h"
#include "TestSupport.h"
#include "shell/GateQuestion.h"

namespace {

using namespace engine;

class GateQuestionTest : public ::testing::Test {
 protected:
  nolu::test::TempFolder tmp_{"gate-question"};
  Application app{ApplicationOptions{.headless = true, .dataDir = tmp_.str(),
                                     .assetRoot = NOLU_ASSET_ROOT}};
};

TEST_F(GateQuestionTest, EveryQuestionIsWrittenInWordsInEachOfTheSevenLanguages) {
  gatetest::MakeGate();
  LocalizeManager* loc = LocalizeManager::Instance.get();
  ASSERT_EQ(loc->localizeLanguages.size(), 7u);
  for (const LocalizeLanguage& l : loc->localizeLanguages) {
    SCOPED_TRACE(l.language);
    auto lookup = [&](const std::string& key) { return loc->Localization(l.language, key); };
    // Covers the whole range in both orders: 9 teens times 7 small numbers times 2 gives 126
    // questions for each language.
    for (int teen = 11; teen <= 19; ++teen)
      for (int small = 3; small <= 9; ++small)
        for (GateQuestion q : {GateQuestion{teen, small}, GateQuestion{small, teen}}) {
          std::optional<std::string> text = GateQuestionText(q, lookup);
          ASSERT_TRUE(text) << q.first << "+" << q.second;
          // A digit would mean a number was not spelled out, and a brace would mean a placeholder
          // was left unfilled.
          EXPECT_EQ(text->find_first_of("0123456789{}"), std::string::npos) << *text;
        }
  }
}

TEST(GateQuestion, QuestionsHaveTwoDigitAnswersAndBothOrders) {
  // The fixed seed makes the 2000 draws repeatable from run to run.
  std::mt19937 rng(7);
  bool teenFirst = false, teenSecond = false;
  for (int i = 0; i < 2000; ++i) {
    GateQuestion q = NextGateQuestion(rng);
    // The bounds are the smallest and largest sums, 11 + 3 = 14 and 19 + 9 = 28.
    EXPECT_GE(q.answer(), 14);
    EXPECT_LE(q.answer(), 28);
    (q.first > 10 ? teenFirst : teenSecond) = true;
  }
  EXPECT_TRUE(teenFirst && teenSecond);
}

TEST(GateQuestion, OnlyTheAnswerDigitByDigitThenOkPasses) {
  const GateQuestion q{17, 6};  // 23
  struct Case {
    const char* keys;  // digits, 'k' for OK
    GateStep last;
  };
  for (Case k : {Case{"23k", GateStep::Passed}, Case{"3", GateStep::Failed}, Case{"24", GateStep::Failed},
                 Case{"2k", GateStep::Failed}, Case{"k", GateStep::Failed}, Case{"232", GateStep::Failed},
                 Case{"23", GateStep::Typed}}) {
    SCOPED_TRACE(k.keys);
    std::string typed;
    GateStep step = GateStep::Typed;
    // Stops at the first failure, since a wrong digit fails at once without OK. With the answer
    // 23, "24" fails on the 4, "232" on the third digit, and "2k" when OK comes too early. "23"
    // without OK stays at Typed.
    for (const char* c = k.keys; *c && step != GateStep::Failed; ++c)
      step = *c == 'k' ? TypeOk(q, typed) : TypeDigit(q, typed, *c - '0');
    EXPECT_EQ(step, k.last);
  }
}

}  // namespace
