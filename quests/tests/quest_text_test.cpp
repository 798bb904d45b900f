/*
 * Checks how a quest goal becomes the sentence the player reads. The fixture is loaded with a
 * small table of texts, a stub goal supplies type, value and target, and GetDescText picks a key,
 * fills in the text and may add a repeat clause. The second test calls the key and repeat helpers
 * directly, so a wrong sentence can be traced to the step that made it.
 */
#include <gtest/gtest.h>

#include <string>

#include "quests/quest/extension.h"
#include "quests_fixture.h"

namespace {

using Corvel::Shared::QUEST_GOAL_TYPE;

// Only the type, the value and the target vary; the other answers are fixed.
struct Goal final : Corvel::Shared::IMission_QuestSubInfo {
  Goal(QUEST_GOAL_TYPE type, rt::NStr value, int32_t target)
      : type_(type), value_(std::move(value)), target_(target) {}
  Corvel::Shared::QuestSubMissionType SubMissionType() const override { return {}; }
  int32_t QuestIndex() const override { return 1; }
  int32_t SubIndex() const override { return 1; }
  QUEST_GOAL_TYPE GoalType() const override { return type_; }
  rt::NStr GoalValue() const override { return value_; }
  int32_t CurrentValue() const override { return 0; }
  int32_t TargetValue() const override { return target_; }
  bool IsFinished() const override { return false; }
  int32_t ClaimMultiples() const override { return 1; }

  QUEST_GOAL_TYPE type_;
  rt::NStr value_;
  int32_t target_;
};

class QuestTextTest : public quests_fixture::QuestsTest {
 protected:
  // WIN has no text here on purpose, so that one case meets a missing key.
  QuestTextTest()
      : QuestsTest({{"mission_goal_type_play", "Play {0} games"},
                    {"mission_goal_type_win_cash_goalvalue", "Win ${0}"},
                    {"mission_goal_type_gem", "Collect {0} gems"},
                    {"mission_goal_type_gem_goalvalue", "Collect {0} gems at once"},
                    {"mission_goal_type_rank_1st", "Finish first"},
                    {"mission_goal_type_rank_others", "Finish in the top {0}"},
                    {"mission_goal_type_score_bonus", "Score a bonus {{x}} {0} times"},
                    {"mission_goal_repeat_time", " ({0} times)"}}) {}
};

TEST_F(QuestTextTest, GoalsBecomeTheirSentence) {
  struct Case {
    const char* name;
    QUEST_GOAL_TYPE type;
    rt::NStr value;
    int32_t target;
    const char* text;
  };
  // A value that is zero or no number leaves {0} to the target. GEM with "0" and 100 gives
  // "Collect 100 gems"; with "2" the value fills {0} and the target moves to " (100 times)".
  // "Bonus" picks the key, so 2 fills both the sentence and the clause. In the last case the lone
  // brace of "{3" makes the joined text an invalid format, so it is shown as joined.
  const Case cases[] = {
      {"no goal value: the target, then the repeat clause", QUEST_GOAL_TYPE::PLAY, rt::NStr(""), 3,
       "Play 3 games (3 times)"},
      {"a null goal value reads as empty", QUEST_GOAL_TYPE::PLAY, rt::NStr(), 1, "Play 1 games"},
      {"a goal value is the argument, once", QUEST_GOAL_TYPE::WIN_CASH, rt::NStr("5"), 1, "Win $5"},
      {"gems without a value never repeat", QUEST_GOAL_TYPE::GEM, rt::NStr("0"), 100,
       "Collect 100 gems"},
      {"gems with a value repeat", QUEST_GOAL_TYPE::GEM, rt::NStr("2"), 100,
       "Collect 2 gems at once (100 times)"},
      {"a fraction counts as a value", QUEST_GOAL_TYPE::GEM, rt::NStr("1.5"), 1,
       "Collect 1.5 gems at once"},
      {"first rank", QUEST_GOAL_TYPE::RANK, rt::NStr("1"), 1, "Finish first"},
      {"other ranks take the raw value", QUEST_GOAL_TYPE::RANK, rt::NStr("3"), 1,
       "Finish in the top 3"},
      {"a word joins the key in small letters; doubled braces fold once joined",
       QUEST_GOAL_TYPE::SCORE, rt::NStr("Bonus"), 2, "Score a bonus {x} 2 times (2 times)"},
      {"a missing text shows its key and argument", QUEST_GOAL_TYPE::WIN, rt::NStr(""), 1,
       "@mission_goal_type_win,1,"},
      {"a brace from the server is no format: the joined sentence shows", QUEST_GOAL_TYPE::RANK,
       rt::NStr("{3"), 2, "Finish in the top {3 (2 times)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Corvel::Quest::Extension::GetDescText(Goal(c.type, c.value, c.target)), c.text);
  }
}

TEST_F(QuestTextTest, TheKeysFollowTheGoalTypeAndValue) {
  namespace E = Corvel::Quest::Extension;
  EXPECT_EQ(E::GetRankDescKey("rank", rt::Decimal(1)), "mission_goal_type_rank_1st");
  EXPECT_EQ(E::GetRankDescKey("rank", rt::Decimal(3)), "mission_goal_type_rank_others");
  EXPECT_EQ(E::GetDescKey("score", false, "", rt::Decimal(0)), "mission_goal_type_score");
  EXPECT_EQ(E::GetDescKey("score", false, "Bonus", rt::Decimal(0)),
            "mission_goal_type_score_bonus");
  // The flag alone does not choose the _goalvalue key: with a value of 0, as on the next line, the
  // plain gem key comes back.
  EXPECT_EQ(E::GetDescKey("gem", true, "2", rt::Decimal(2)), "mission_goal_type_gem_goalvalue");
  EXPECT_EQ(E::GetDescKey("gem", true, "0", rt::Decimal(0)), "mission_goal_type_gem");
  // A target of 1 gives no clause at all, not an empty one.
  EXPECT_FALSE(E::GetRepeatDescText(QUEST_GOAL_TYPE::PLAY, rt::Decimal(0), 1).has_value())
      << "once";
  EXPECT_FALSE(E::GetRepeatDescText(QUEST_GOAL_TYPE::CASH, rt::Decimal(0), 5).has_value())
      << "cash without a value";
  // The same goal type and target as above, but a value of 2 brings the clause back.
  EXPECT_EQ(E::GetRepeatDescText(QUEST_GOAL_TYPE::CASH, rt::Decimal(2), 5).value_or(""),
            " (5 times)");
}

}  // namespace
