// The ceremony widget (texts, special kinds, edit button, fades stopped and completed, a
// callback that destroys the widget) and the achievement line's progress.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/profile/achievement_ui.h"
#include "account/profile/tests/profile_fixture.h"
#include "engine/ui/slider.h"
#include "net/protocol/quest_records.h"
#include "quests/quest/extension.h"

namespace ceremony_widgets_test {

using Corvel::Account::Achievement_UI;
using Corvel::Account::Message_UI_Ceremony;
using namespace profile_fixture;

constexpr int32_t kBasicA = 10400001;
constexpr int32_t kBasicB = 10400002;
constexpr int32_t kEmoji = 10500001;
constexpr int32_t kBadge = 10500002;
constexpr int32_t kSeasonal = 10500003;

// Gives each test a fresh message widget with an edit button, plus a catalogue of two basic and
// three special entries.
class CeremonyMessageTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    Catalogue({Item(kBasicA, INVENTORY::CEREMONY, true), Item(kBasicB, INVENTORY::CEREMONY, false),
               Item(kEmoji, INVENTORY::CEREMONY_SPECIAL, true),
               Item(kBadge, INVENTORY::CEREMONY_SPECIAL, false),
               Item(kSeasonal, INVENTORY::CEREMONY_SPECIAL, false)});
    // The keys end in the entry's index, so they must follow the constants above. The emoji has no
    // text because its case expects none.
    strings_->texts = {{"ceremony_10400001", "Well played"},
                       {"ceremony_10400002", "Too easy"},
                       {"ceremony_10500002", "Champion"},
                       {"ceremony_10500003", "Summer star"}};
    message_ = AddCeremonyMessage("Ceremony", eng::SceneObject::Create("Root"));
  }
  // Reads the part's own switch, so a hidden parent does not make a part count as hidden.
  static bool Shown(const eng::Component* part) { return part->GetSceneObject()->ActiveSelf(); }
  bool Visible() const { return message_->GetSceneObject()->ActiveSelf(); }
  float Alpha() const { return message_->_canvasGroup->Alpha(); }

  // Not owned: the widget lives and dies with its scene object, and some tests destroy it before
  // they end.
  Message_UI_Ceremony* message_ = nullptr;
};

TEST_F(CeremonyMessageTest, WithoutBasicEntryTheTextEmptiesAndTheLastEntryIsKept) {
  message_->SetMessage(Ceremony(kBasicA, eCeremonyType::Ceremony), nullptr, false);
  EXPECT_EQ(message_->_ceremonyText->Text(), "Well played");
  message_->SetMessage(nullptr, nullptr, false);
  EXPECT_EQ(message_->_ceremonyText->Text(), "");
  // The index still names the entry from the first call although the text is now empty; the
  // special index has no such memory and is 0.
  EXPECT_EQ(message_->CeremonyIndex(), kBasicA);
  EXPECT_EQ(message_->CeremonySpecialIndex(), 0);
}

TEST_F(CeremonyMessageTest, EachSpecialKindShowsItsOwnParts) {
  struct Case {
    int32_t index;
    eCeremonyType type;
    bool badge, emoji, text;
    std::string specialText;
  };
  const std::vector<Case> cases = {
      {kEmoji, eCeremonyType::Emoji, false, true, false, ""},
      {kBadge, eCeremonyType::Special, true, false, true, "Champion"},
      {kSeasonal, eCeremonyType::SeasonalMission, true, false, true, "Summer star"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    // The label keeps its text between rows. Clearing it makes the empty text expected in the
    // emoji row independent of the order of the rows.
    message_->_ceremonySpecialText->SetText("");
    message_->SetMessage(Ceremony(kBasicA, eCeremonyType::Ceremony), Ceremony(c.index, c.type),
                         false);
    EXPECT_EQ(Shown(message_->_achievement.Get()), c.badge);
    EXPECT_EQ(Shown(message_->_emoji.Get()), c.emoji);
    EXPECT_EQ(Shown(message_->_ceremonySpecialText.Get()), c.text);
    EXPECT_EQ(message_->_ceremonySpecialText->Text(), c.specialText);
    EXPECT_EQ(message_->CeremonySpecialIndex(), c.index);
    // Only the part that is shown is asked for its index; a hidden one may still hold that of an
    // earlier row.
    if (c.badge) {
      EXPECT_EQ(message_->_achievement->AchieveIdx(), c.index);
    }
    if (c.emoji) {
      EXPECT_EQ(message_->_emoji->_itemBase->ItemId(), c.index);
    }
  }
  // Without a special entry the badge and the emoji hide and the index is 0.
  message_->SetMessage(Ceremony(kBasicA, eCeremonyType::Ceremony), nullptr, false);
  // The last row showed the badge, so this checks a real change from shown to hidden.
  EXPECT_FALSE(Shown(message_->_achievement.Get()));
  EXPECT_FALSE(Shown(message_->_emoji.Get()));
  EXPECT_EQ(message_->CeremonySpecialIndex(), 0);
}

TEST_F(CeremonyMessageTest, TheEditButtonFollowsIsEditAndMayBeAbsent) {
  message_->SetMessage(Ceremony(kBasicA, eCeremonyType::Ceremony), nullptr, true);
  EXPECT_TRUE(message_->_EditBtn->Interactable());
  message_->SetMessage(Ceremony(kBasicA, eCeremonyType::Ceremony), nullptr, false);
  EXPECT_FALSE(message_->_EditBtn->Interactable());
  // The last argument builds the widget without an edit button. Passing isEdit as true below then
  // has no button to act on, and the text must still be set.
  Message_UI_Ceremony* bare = AddCeremonyMessage("Bare", eng::SceneObject::Create("Other"), false);
  bare->SetMessage(Ceremony(kBasicB, eCeremonyType::Ceremony), nullptr, true);
  EXPECT_EQ(bare->_ceremonyText->Text(), "Too easy");
}

TEST_F(CeremonyMessageTest, ACompletedFadeCallsBackThenHides) {
  message_->SetMessage(Ceremony(kBasicA, eCeremonyType::Ceremony), nullptr, false);
  int called = 0;
  bool visibleInCallback = false;
  // The fade waits from 0 to 0.5 seconds and runs from 0.5 to 1.0. The callback records the
  // visibility because the widget must hide after it and not before.
  message_->FadeOut(0.5f, 0.5f, [&] {
    ++called;
    visibleInCallback = Visible();
  });
  // At 0.25 seconds the delay is still running, so the flag is unset and the opacity untouched.
  driver_.TickFor(0.25);
  EXPECT_FALSE(message_->IsFadeOutStart());
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
  // At 0.75 seconds the fade is halfway. The test asks only for less than full opacity, so it does
  // not depend on the shape of the curve.
  driver_.TickFor(0.5);
  EXPECT_TRUE(message_->IsFadeOutStart());
  EXPECT_LT(Alpha(), 1.0f);
  // At 1.25 seconds the fade is past its end, and the callback must have run exactly once.
  driver_.TickFor(0.5);
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(visibleInCallback);
  EXPECT_FALSE(Visible());
  // Shown again at full opacity, the started flag cleared.
  message_->SetMessage(nullptr, nullptr, false);
  EXPECT_TRUE(Visible());
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
  EXPECT_FALSE(message_->IsFadeOutStart());
}

TEST_F(CeremonyMessageTest, WithoutDelayTheFadeCountsAsStartedAtItsFirstFrame) {
  message_->FadeOut(0.0f, 1.0f, nullptr);
  // A single frame, far short of the one second duration, so the flag cannot come from the fade
  // having finished.
  driver_.Tick(1);
  EXPECT_TRUE(message_->IsFadeOutStart());
}

TEST_F(CeremonyMessageTest, AStoppedFadeNeverCallsBackNorHides) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, since the lambdas in the table capture nothing and get
    // the widget as an argument.
    void (*stop)(Message_UI_Ceremony&);
  };
  // The new fade of the last row waits 10 seconds, so it cannot hide the widget itself within the
  // one second that follows.
  const std::vector<Case> cases = {
      {"SetMessage", [](Message_UI_Ceremony& m) { m.SetMessage(nullptr, nullptr, false); }},
      {"OnTweenKill", [](Message_UI_Ceremony& m) { m.OnTweenKill(); }},
      {"FadeOut again", [](Message_UI_Ceremony& m) { m.FadeOut(10.0f, 1.0f, nullptr); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Resets the widget for each row: full opacity, and no fade left over from the row before.
    message_->SetMessage(nullptr, nullptr, false);
    int called = 0;
    message_->FadeOut(0.0f, 0.5f, [&] { ++called; });
    // Stops the fade 0.2 seconds into its 0.5. The 1.0 seconds after that go well past the moment
    // when the callback would have been due.
    driver_.TickFor(0.2);
    c.stop(*message_);
    driver_.TickFor(1.0);
    EXPECT_EQ(called, 0);
    EXPECT_TRUE(Visible());
  }
}

TEST_F(CeremonyMessageTest, ACallbackThatDestroysTheWidgetEndsCleanly) {
  eng::ObjPtr<Message_UI_Ceremony> held(message_);
  // The widget disappears while its own fade is still finishing, so nothing after the callback may
  // touch it, including the hiding that would normally follow.
  message_->FadeOut(0.0f, 0.2f, [&] { eng::DestroyImmediate(held->GetSceneObject()); });
  driver_.TickFor(0.5);
  // The held reference turns false once its object is destroyed, whereas message_ would still hold
  // the old address.
  EXPECT_FALSE(held);
}

TEST_F(CeremonyMessageTest, ACallbackThatShowsTheWidgetAgainKeepsItShown) {
  // The hiding would normally come right after this callback. SetMessage raises the count of shows
  // in between, which tells the fade to leave the widget visible.
  message_->FadeOut(0.0f, 0.2f, [&] { message_->SetMessage(nullptr, nullptr, false); });
  driver_.TickFor(0.5);
  EXPECT_TRUE(Visible());
  // The fade had just brought the opacity to 0, so full opacity proves that SetMessage's value is
  // the one that lasts.
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(CeremonyMessageTest, AWidgetDestroyedDuringItsFadeNeverCallsBack) {
  int called = 0;
  message_->FadeOut(0.0f, 0.5f, [&] { ++called; });
  driver_.TickFor(0.1);
  eng::Destroy(message_->GetSceneObject());
  // Runs on to 1.1 seconds, past the end at 0.5. The counter is a local captured by reference and
  // outlives all the ticks.
  driver_.TickFor(1.0);
  EXPECT_EQ(called, 0);
}

// Puts together an achievement line from just the bar and two labels, the parts these tests read.
class AchievementLineTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    eng::SceneObject* root = eng::SceneObject::Create("Achievement");
    line_ = root->AddComponent<Achievement_UI>();
    eng::SceneObject* bar = eng::SceneObject::Create("Bar", root);
    bar->AddComponent<eng::LayoutRect>();
    line_->ProgressBar = bar->AddComponent<eng::Slider>();
    line_->ProgressText = AddLabel("Progress", root);
    line_->DescText = AddLabel("Desc", root);
  }
  Achievement_UI* line_ = nullptr;
};

TEST_F(AchievementLineTest, TheBarIsTheClampedRatioAndZeroOverZeroIsFull) {
  struct Case {
    int32_t current, target;
    float bar;
    std::string text;
  };
  // 7 of 5 is 1.4 and is held at 1; -2 of 5 is -0.4 and is held at 0. A target of 0 allows no
  // division: 0 and 3 count as full, -1 as empty. The text shows the raw numbers in every row.
  const std::vector<Case> cases = {
      {1, 4, 0.25f, "1/4"}, {7, 5, 1.0f, "7/5"}, {-2, 5, 0.0f, "-2/5"},
      {0, 0, 1.0f, "0/0"},  {3, 0, 1.0f, "3/0"}, {-1, 0, 0.0f, "-1/0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    line_->SetProgressBar(c.current, c.target);
    EXPECT_FLOAT_EQ(line_->ProgressBar->Value(), c.bar);
    EXPECT_EQ(line_->ProgressText->Text(), c.text);
  }
}

TEST_F(AchievementLineTest, AReachedAchievementHidesTheBarAndFadesItsText) {
  Corvel::Shared::QuestSubs sub;
  sub.goalType = Corvel::Shared::QUEST_GOAL_TYPE::_NONE;
  sub.currentValue = 2;
  sub.targetValue = 5;
  line_->SetAchieve(sub);
  // Compared with the shared description function and not with a fixed text, so a change of
  // wording does not break the test.
  EXPECT_EQ(line_->DescText->Text(), Corvel::Quest::Extension::GetDescText(sub));
  EXPECT_TRUE(line_->ProgressBar->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(line_->ProgressText->Text(), "2/5");
  EXPECT_FLOAT_EQ(line_->DescText->Alpha(), 1.0f);
  // Equal to the target, the smallest value that counts as reached.
  sub.currentValue = 5;
  line_->SetAchieve(sub);
  EXPECT_FALSE(line_->ProgressBar->GetSceneObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(line_->DescText->Alpha(), 0.5f);

  // Starts from the faded text of the reached state, so the full opacity below shows that false
  // resets it. The bar stays hidden whether or not the title is marked as done.
  line_->SetTitleOnly(false, "Finish the summer quest");
  EXPECT_EQ(line_->DescText->Text(), "Finish the summer quest");
  EXPECT_FALSE(line_->ProgressBar->GetSceneObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(line_->DescText->Alpha(), 1.0f);
  line_->SetTitleOnly(true, "Done");
  EXPECT_FLOAT_EQ(line_->DescText->Alpha(), 0.5f);
}

}  // namespace ceremony_widgets_test
