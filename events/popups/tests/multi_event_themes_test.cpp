// The fixed-layout themes: clamped and zero-target gauges, the festival's step settings by
// round count, the flower pictures, the let's-play and welcome gauges and effect range, the
// magic-house book texts and colours, the welcome shortcut, and the special-product row.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "appcore/scenes/activities.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_lobby_event_mission_info.h"
#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "events/popups/multi_event_themes.h"
#include "ui/kit/tests/popup_stack_fixture.h"

namespace multi_event_themes_test {

namespace S = Corvel::Shared;
namespace P = Corvel::UI::Popup;
using RoundState = P::Prize_UI_Base_Multi_Event_Popup_Round::eRoundState;

// The scene tree holds the child through its parent, so the raw pointer is for wiring up fields
// and is not to be freed by the caller.
eng::SceneObject* Child(eng::SceneObject* parent, const std::string& name) {
  eng::SceneObject* child = eng::SceneObject::Create(name, parent);
  child->AddComponent<eng::LayoutRect>();
  return child;
}
eng::ObjPtr<eng::Slider> SliderUnder(eng::SceneObject* parent, const std::string& name) {
  return eng::ObjPtr<eng::Slider>(Child(parent, name)->AddComponent<eng::Slider>());
}
eng::ObjPtr<eng::Label> LabelUnder(eng::SceneObject* parent, const std::string& name) {
  return eng::ObjPtr<eng::Label>(Child(parent, name)->AddComponent<eng::Label>());
}

// Registers one packed template per theme and opens them by guid. A test first writes the event
// with Master, then calls Open, which passes that event's index to the popup; the popup's parts
// are then read back through its public fields.
class ThemesTest : public popup_stack_fixture::PopupStackTest {
 protected:
  void SetUp() override {
    PopupStackTest::SetUp();
    Template("g-festival", "Festival", [] {
      eng::SceneObject* root = Stretched("Festival");
      auto* popup = root->AddComponent<P::Festival_UI_Multi_Event_Popup_Cashout>();
      // Five steps are built whatever the event's round count is, with round n at index n - 1. An
      // event of three rounds therefore leaves the steps at indexes 3 and 4 without a goal, which
      // the festival test relies on.
      for (int32_t round = 1; round <= 5; ++round) {
        auto* step = Child(root, "Step" + std::to_string(round))
                         ->AddComponent<P::Prize_UI_Base_Multi_Event_Popup_Round>();
        popup->RoundStepList.push_back(
            {round, eng::ObjPtr<P::Prize_UI_Base_Multi_Event_Popup_Round>(step)});
      }
      // The y and the size are the same for a whole list (3 and 33 here, 5 and 55 in the
      // five-round list), so reading one step tells which list placed it.
      for (int i = 0; i < 3; ++i)
        popup->Round3StepSettingInfoList.push_back({{30.0f * i, 3.0f, 0}, {33, 33}});
      // Four settings for five steps: the fifth step has none on purpose, to cover a list that is
      // shorter than the rounds.
      for (int i = 0; i < 4; ++i)
        popup->Round5StepSettingInfoList.push_back({{50.0f * i, 5.0f, 0}, {55, 55}});
      popup->Gauge.ProgressGaugeSlider = SliderUnder(root, "Gauge");
      popup->Gauge.ProgressText = LabelUnder(root, "Progress");
      popup->Gauge.ProgressGaugeFx = eng::ObjPtr<eng::SceneObject>(Child(root, "Fx"));
      return root;
    });
    Template("g-flower", "Flower", [] {
      eng::SceneObject* root = Stretched("Flower");
      auto* popup = root->AddComponent<P::Flower_UI_Multi_Event_Popup_Mysterious>();
      for (int i = 0; i < 3; ++i) {
        popup->FlowerRoundImageList.push_back(
            eng::ObjPtr<eng::SceneObject>(Child(root, "Flower" + std::to_string(i))));
      }
      popup->Gauge.ProgressGaugeSlider = SliderUnder(root, "Gauge");
      return root;
    });
    Template("g-play", "Play", [] {
      eng::SceneObject* root = Stretched("Play");
      auto* popup = root->AddComponent<P::Cashout_UI_Multi_Event_Popup_Divedada>();
      popup->ProgressGaugeSlider = SliderUnder(root, "Gauge");
      popup->ProgressText = LabelUnder(root, "Progress");
      return root;
    });
    Template("g-welcome", "Welcome", [] {
      eng::SceneObject* root = Stretched("Welcome");
      auto* popup = root->AddComponent<P::Cashout_UI_Multi_Event_Popup_Welcome>();
      popup->ProgressGaugeSlider = SliderUnder(root, "Gauge");
      popup->ProgressGaugeFx = eng::ObjPtr<eng::SceneObject>(Child(root, "Fx"));
      // The test expects the effect at 0.5 but not at 0.2 or 0.8, which works only if the range
      // sorts its two ends. With 0.8 taken as the low end, no value could lie inside.
      popup->ProgressGaugeFxRange = Corvel::Util::Range<float>(0.8f, 0.2f);  // given swapped
      eng::SceneObject* button = Child(root, "Collect");
      popup->Reward_CollectButton = eng::ObjPtr<eng::Button>(button->AddComponent<eng::Button>());
      return root;
    });
    Template("g-house", "House", [] {
      eng::SceneObject* root = Stretched("House");
      eng::SceneObject* books = Child(root, "Books");
      // The window's open clip on the base layer, one book's state per round on the overlay.
      auto controller = std::make_shared<eng::AnimatorController>("House");
      // The open clip moves the root's x for 0.2 seconds, while the book clips move the y of
      // Books. The two layers thus never write the same property, and each can be checked without
      // the other disturbing it.
      auto open = std::make_shared<eng::AnimationClip>("House_Open");
      open->SetCurve("", eng::AnimatedProperty::LocalPositionX,
                     eng::AnimationCurve::Linear(0, 0, 0.2f, 1));
      controller->AddState("House_Open", open);
      auto* popup = root->AddComponent<P::House_UI_Multi_Event_Popup_Magic>();
      for (int32_t round = 1; round <= 3; ++round) {
        // Book_n lifts Books from 0 to 100 * n within one second, so the final height names the
        // state that ran: 100 for round 1 and 200 for round 2.
        auto clip = std::make_shared<eng::AnimationClip>("Book_" + std::to_string(round));
        clip->SetCurve("Books", eng::AnimatedProperty::LocalPositionY,
                       eng::AnimationCurve::Linear(0, 0, 1, 100.0f * round));
        controller->AddState("Book_" + std::to_string(round), clip);
        auto* book = Child(books, "Book" + std::to_string(round))
                         ->AddComponent<P::Prize_UI_Multi_Event_Popup_Magic_House>();
        book->Round = round;
        popup->RoundPrizeList.push_back(
            {round, eng::ObjPtr<P::Prize_UI_Base_Multi_Event_Popup_Round>(book)});
      }
      // Entry n - 1 belongs to round n. The controller does hold a Book_3 state, but the popup
      // goes by this list, so the empty entry must leave the overlay idle at round 3.
      popup->RoundAnimations = {"Book_1", "Book_2", ""};  // the last round has no state of its own
      root->AddComponent<eng::Animator>()->SetRuntimeAnimatorController(controller);
      return root;
    });
    // The templates are all registered by now. A new theme belongs above this call, before the
    // window manager is first asked for.
    Ready();
    UIManager::Instance();
  }

  static void Master(int32_t current, int32_t target, int32_t rounds = 3,
                     int32_t currentRound = 2) {
    // Event 50 is written again by each call, so a test can change the progress between two
    // openings. Call it before Open, because the popup reads the event when it is bound.
    S::Mission_Event master;
    master.eventIndex = 50;
    master.eventType = S::EVENT_GOAL_TYPE::MULTI_EVENT;
    master.currentValue = current;
    master.targetValue = target;
    master.multiRoundMax = rounds;
    master.multiRoundCurrent = currentRound;
    std::vector<S::Reward_Multi_Event_Round_Goal> goals;
    for (int32_t round = 1; round <= rounds; ++round) {
      S::Reward_Multi_Event_Round_Goal goal;
      goal.round = round;
      // The goals are 10, 20 and 30 for three rounds and do not depend on the target argument. The
      // number of goals equals the round count, and that decides which festival steps are shown.
      goal.goalCount = round * 10;
      goals.push_back(goal);
    }
    master.multiRoundRewardsTotal = goals;
    Corvel::Data::Manager_Client_Info::Instance().Container_Lobby_Event_Mission_Info()->Apply(
        master);
  }
  template <class T>
  static T* Open(const std::string& guid) {
    // The index must match the one Master writes. It is boxed explicitly as int32_t, so the
    // parameter's type does not hang on the type of a literal.
    UIParams params;
    params.Set("EventIndex", rt::Box(int32_t{50}));
    return UIManager::Instance()->Add<T>(guid, eUILayer::BASE, &params);
  }
};

// 25 of 10 would be 2.5 and is cut to 1.0. For a target of 0 the division must not happen at all:
// the gauge counts as full and the effect is on, though the value is 0 as in the Nothing case,
// where both are off.
TEST_F(ThemesTest, AValueAboveItsTargetFillsTheGaugeAndAZeroTargetCountsAsReached) {
  struct Case {
    const char* name;
    int32_t current, target;
    float gauge;
    const char* text;
    bool fx;
  };
  const Case cases[] = {
      {"Half", 5, 10, 0.5f, "<mission_repeat_progress_text>", true},
      {"Above", 25, 10, 1.0f, "<mission_repeat_progress_text>", true},
      {"Nothing", 0, 10, 0.0f, "<mission_repeat_progress_text>", false},
      {"ZeroTarget", 0, 0, 1.0f, "<mission_repeat_progress_text>", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Master(c.current, c.target);
    auto* popup = Open<P::Festival_UI_Multi_Event_Popup_Cashout>("g-festival");
    ASSERT_NE(popup, nullptr);
    EXPECT_FLOAT_EQ(popup->Gauge.ProgressGaugeSlider->Value(), c.gauge);
    // In floating point 0 / 0 gives NaN, so this check names the failure that a missing
    // zero-target branch would cause.
    EXPECT_FALSE(std::isnan(popup->Gauge.ProgressGaugeSlider->Value()));
    EXPECT_EQ(popup->Gauge.ProgressGaugeFx->ActiveSelf(), c.fx);
    // The text comes back as its key in angle brackets, so it is the same in all four cases. This
    // checks which text is used and not the numbers in it.
    EXPECT_EQ(popup->Gauge.ProgressText->Text(), c.text);
    // The removal gets two ticks before the loop opens the same guid again with the next values.
    // The next case must not find the old popup still on the stack.
    popup->Remove();
    driver_.Tick(2);
  }
}

TEST_F(ThemesTest, TheFestivalPlacesItsStepsByTheThreeOrTheFiveRoundSettings) {
  struct Case {
    const char* name;
    int32_t rounds;
    float y;
    float size;
  };
  const Case cases[] = {{"ThreeRounds", 3, 3.0f, 33.0f}, {"FiveRounds", 5, 5.0f, 55.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The event stands at round 1, so the second step is locked for three rounds as well as for
    // five, and one expectation of Lock serves both cases.
    Master(1, 10, c.rounds, 1);
    auto* popup = Open<P::Festival_UI_Multi_Event_Popup_Cashout>("g-festival");
    ASSERT_NE(popup, nullptr);
    // Index 1 is the step of round 2. Its y and width come from the setting list chosen by round
    // count: 3 and 33, or 5 and 55.
    auto* second =
        popup->RoundStepList[1].RoundPrize->GetSceneObject()->GetComponent<eng::LayoutRect>();
    EXPECT_FLOAT_EQ(second->AnchoredPosition().y, c.y);
    EXPECT_FLOAT_EQ(second->SizeDelta().x, c.size);
    EXPECT_EQ(popup->RoundStepList[1].RoundPrize->BoundState(), RoundState::Lock);
    // Steps without a goal are hidden; the fifth of five has no setting and keeps its place.
    EXPECT_EQ(popup->RoundStepList[3].RoundPrize->GetSceneObject()->ActiveSelf(), c.rounds == 5);
    if (c.rounds == 5) {
      auto* fifth =
          popup->RoundStepList[4].RoundPrize->GetSceneObject()->GetComponent<eng::LayoutRect>();
      // A y of 0 is the untouched position; any five-round setting would have made it 5. The bound
      // round checked next shows that the step is still filled, just not moved.
      EXPECT_FLOAT_EQ(fifth->AnchoredPosition().y, 0.0f);
      EXPECT_EQ(popup->RoundStepList[4].RoundPrize->BoundRound(), 5);
    }
    popup->Remove();
    driver_.Tick(2);
  }
}

// The whole list is compared, so a later picture left on fails the test just as a missing first
// one does.
TEST_F(ThemesTest, TheFlowerAtRoundOneShowsOnlyItsFirstPicture) {
  Master(1, 10, 3, 1);
  auto* popup = Open<P::Flower_UI_Multi_Event_Popup_Mysterious>("g-flower");
  ASSERT_NE(popup, nullptr);
  std::vector<bool> shown;
  for (const auto& image : popup->FlowerRoundImageList) shown.push_back(image->ActiveSelf());
  EXPECT_EQ(shown, (std::vector<bool>{true, false, false}));
}

TEST_F(ThemesTest, TheLetsPlayGaugeHidesAtZeroAndTheWelcomeEffectShowsStrictlyInsideItsRange) {
  // At 0 of 10 this theme hides the whole slider object instead of showing an empty bar. The
  // welcome theme below keeps its slider visible at zero, so the two must not share one rule.
  Master(0, 10);
  auto* play = Open<P::Cashout_UI_Multi_Event_Popup_Divedada>("g-play");
  ASSERT_NE(play, nullptr);
  EXPECT_FALSE(play->ProgressGaugeSlider->GetSceneObject()->ActiveSelf());
  play->Remove();
  driver_.Tick(2);
  Master(4, 10);
  // The pointer from the first opening is not used again after Remove; the popup is opened afresh
  // and bound to 4 of 10, which gives 0.4.
  play = Open<P::Cashout_UI_Multi_Event_Popup_Divedada>("g-play");
  EXPECT_TRUE(play->ProgressGaugeSlider->GetSceneObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(play->ProgressGaugeSlider->Value(), 0.4f);
  play->Remove();
  driver_.Tick(2);

  struct Case {
    const char* name;
    int32_t current;
    bool fx;
  };
  // With a target of 10 the values 2 and 8 give 0.2 and 0.8, exactly the two ends of the range,
  // and both must leave the effect off. These two cases depend on float equality, so a change in
  // how the share is computed can flip them.
  const Case cases[] = {{"Zero", 0, false},
                        {"AtTheLowEnd", 2, false},
                        {"Inside", 5, true},
                        {"AtTheHighEnd", 8, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Master(c.current, 10);
    auto* welcome = Open<P::Cashout_UI_Multi_Event_Popup_Welcome>("g-welcome");
    ASSERT_NE(welcome, nullptr);
    EXPECT_TRUE(welcome->ProgressGaugeSlider->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(welcome->ProgressGaugeFx->ActiveSelf(), c.fx);
    welcome->Remove();
    driver_.Tick(2);
  }
}

TEST_F(ThemesTest, AFullGaugeOpensWithTheFullProgressClip) {
  struct Case {
    const char* name;
    int32_t current;
    bool full;
  };
  const Case cases[] = {{"Below", 9, false}, {"AtTheGoal", 10, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Master(c.current, 10);
    auto* welcome = Open<P::Cashout_UI_Multi_Event_Popup_Welcome>("g-welcome");
    ASSERT_NE(welcome, nullptr);
    // The name is set after the popup has opened, so the test asks which clip would be chosen and
    // does not look at the one that has played.
    welcome->ProgressFullAnimationClipName = "Welcome_Full";
    EXPECT_EQ(welcome->IsProgressFull(), c.full);
    // Comparing to a bool keeps the test free of the normal open clip's name: at 9 of 10 it is
    // enough that the answer is not the full clip.
    EXPECT_EQ(welcome->GetOpenAnimationClipName() == "Welcome_Full", c.full);
    welcome->Remove();
    driver_.Tick(2);
  }
}

// The link runs by name: the sub-event of type PLAY hangs under master 50, and the shortcut row
// has the key PLAY. The key must equal the enumerator's name, or the row is not found.
TEST_F(ThemesTest, AWelcomePressWithNothingToCollectRunsTheShortcutOfTheGoalTypesName) {
  auto shortcut = std::make_shared<Corvel::Data::Data_Shortcut>();
  shortcut->Key = "PLAY";
  shortcut->ActivityType = "MoveTab";
  shortcut->ActivityValue = "League";
  Corvel::Data::Manager_Table_Data::Instance().Container_Shortcut_Data()->AddData(shortcut);
  // 3 of 10 leaves the goal unreached, so the press has no reward to claim and takes the shortcut
  // path.
  Master(3, 10);
  S::Mission_Event sub;
  sub.eventIndex = 51;
  sub.masterEvent = 50;
  sub.multiOrder = 0;
  sub.eventType = S::EVENT_GOAL_TYPE::PLAY;
  Corvel::Data::Manager_Client_Info::Instance().Container_Lobby_Event_Mission_Info()->Apply(sub);
  auto* welcome = Open<P::Cashout_UI_Multi_Event_Popup_Welcome>("g-welcome");
  ASSERT_NE(welcome, nullptr);
  auto* activities = Corvel::App::Manager_Activity::Instance();
  welcome->Reward_CollectButton->OnClick().Invoke();
  // Two things must both have happened: the popup has closed and an activity exists. The activity
  // may still be pending or already running at that tick, so either place counts.
  ASSERT_TRUE(driver_.TickUntil(
      [&] {
        return !welcome->IsOpened() &&
               (activities->PendingActivity() || activities->CurrentActivity());
      },
      10));
  const auto& run =
      activities->PendingActivity() ? activities->PendingActivity() : activities->CurrentActivity();
  EXPECT_EQ(run->ClassName(), "MoveTab");
}

TEST_F(ThemesTest, AMagicHouseBookShowsItsRoundsProgressInItsColour) {
  struct Case {
    const char* name;
    RoundState state;
    int32_t round;
    const char* text;
    float gauge;
    bool complete;
  };
  // Round n takes colour n - 1: round 2 has green 1 and blue 0.5, and 0.5 * 255 rounds to 128,
  // hence 00ff80. Round 4 is past the three colours and gets no tag. A locked book uses the lock
  // colour although round 3 has one of its own. The backslashes between the question marks keep
  // them from being read as trigraphs.
  const Case cases[] = {
      {"Received", RoundState::Received, 1, "<color=#ff0000><mission_common_complete_text></color>",
       1.0f, true},
      {"Current", RoundState::Current, 2, "<color=#00ff80>7</color>/20", 0.35f, false},
      {"Locked", RoundState::Lock, 3, "<color=#808080>?\?\?/?\?\?</color>", 0.0f, false},
      {"NoColourForItsRound", RoundState::Current, 4, "7/20", 0.35f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::SceneObject* object = eng::SceneObject::Create("Book");
    auto* book = object->AddComponent<P::Prize_UI_Multi_Event_Popup_Magic_House>();
    book->Round = c.round;
    book->_colors = {eng::Color(1, 0, 0, 1), eng::Color(0, 1, 0.5f, 1), eng::Color(0, 0, 1, 1)};
    book->_lockColor = eng::Color(0.5f, 0.5f, 0.5f, 1);
    book->bookGauge = SliderUnder(object, "Gauge");
    book->_targetText = LabelUnder(object, "Target");
    book->_completeImage = eng::ObjPtr<eng::SceneObject>(Child(object, "Complete"));
    // All four cases get the same 7 of 20, which is 0.35. A received or locked book must ignore it
    // and show 1 or 0 instead.
    book->Init(c.round, c.state, 7, 20, {});
    EXPECT_EQ(book->_targetText->Text(), c.text);
    EXPECT_FLOAT_EQ(book->bookGauge->Value(), c.gauge);
    EXPECT_EQ(book->_completeImage->ActiveSelf(), c.complete);
    eng::DestroyImmediate(object);
  }
}

TEST_F(ThemesTest, TheMagicHousePlaysTheCurrentRoundsStateOnItsOverlayLayer) {
  struct Case {
    const char* name;
    int32_t currentRound;
    const char* overlayState;  // empty: nothing plays on the overlay
    float booksY;              // the books' height one second after opening (0: not checked)
  };
  const Case cases[] = {
      {"FirstRound", 1, "Book_1", 100.0f},
      {"SecondRound", 2, "Book_2", 200.0f},
      {"ARoundWithoutAState", 3, "", 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Master(3, 10, 3, c.currentRound);
    auto* house = Open<P::House_UI_Multi_Event_Popup_Magic>("g-house");
    ASSERT_NE(house, nullptr);
    eng::Animator* animator = house->GetSceneObject()->GetComponent<eng::Animator>();
    ASSERT_NE(animator, nullptr);
    // Layer 1 is the overlay and layer 0 the base. Both are read before the test ticks the driver,
    // so the book's state has to start with the opening itself and not after the open clip.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).name, c.overlayState);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("House_Open"))
        << "the open clip stays on the base";
    // Ten ticks carry the scene to the end of the one-second book clip, and well past the 0.2
    // seconds of the open clip.
    driver_.Tick(10);
    const eng::Transform* books = house->GetSceneObject()->GetTransform()->Find("Books");
    ASSERT_NE(books, nullptr);
    if (c.booksY > 0.0f) {
      EXPECT_NEAR(books->LocalPosition().y, c.booksY, 0.01f);
    }
    EXPECT_TRUE(house->IsOpened()) << "the open clip has ended beside the overlay";
    house->Remove();
    driver_.Tick(2);
  }
}

// The close callback destroys a full cash-out popup from inside its exit, which then still
// stops the full sound without the popup.
TEST_F(ThemesTest, AFullCashoutPopupDestroyedByItsCloseCallbackEndsQuietly) {
  struct Case {
    const char* name;
    const char* guid;
    bool welcome;
  };
  const Case cases[] = {{"LetsPlay", "g-play", false}, {"Welcome", "g-welcome", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // 10 of 10 makes both popups full, which is the condition for the full sound that the exit has
    // to stop.
    Master(10, 10);
    P::Popup_UI_Base_Multi_Event* popup = nullptr;
    if (c.welcome) {
      popup = Open<P::Cashout_UI_Multi_Event_Popup_Welcome>(c.guid);
    } else {
      popup = Open<P::Cashout_UI_Multi_Event_Popup_Divedada>(c.guid);
    }
    ASSERT_NE(popup, nullptr);
    driver_.Tick(2);
    // The handle is taken while the popup is alive and copied into the callback. After the
    // callback the popup pointer dangles, so the final check must go through this handle, which
    // turns false once its object is destroyed.
    const eng::ObjPtr<eng::SceneObject> object(popup->GetSceneObject());
    popup->Remove([object] { eng::DestroyImmediate(object.Get()); });
    driver_.Tick(3);
    EXPECT_FALSE(object);
  }
}

TEST_F(ThemesTest, ASpecialProductPrizeShowsItsCurrencyAndLeavesItemsAndBoxesAlone) {
  eng::SceneObject* object = eng::SceneObject::Create("Prize");
  auto* row = object->AddComponent<P::Component_UI_Special_Product_Prize>();
  row->CashRoot = eng::ObjPtr<eng::SceneObject>(Child(object, "Cash"));
  row->BonusCashRoot = eng::ObjPtr<eng::SceneObject>(Child(object, "Bonus"));
  row->GemRoot = eng::ObjPtr<eng::SceneObject>(Child(object, "Gem"));
  row->ExpRoot = eng::ObjPtr<eng::SceneObject>(Child(object, "Exp"));
  row->TicketRoot = eng::ObjPtr<eng::SceneObject>(Child(object, "Ticket"));
  row->GemText = LabelUnder(object, "GemText");
  row->ExpText = LabelUnder(object, "ExpText");
  // The gem prize goes first so that the row has a state to lose. The item and box calls that
  // follow must change neither the visible root nor the text.
  row->SetPrizeInfo(S::REWARD_TYPE::GEM, rt::Decimal(1500));
  EXPECT_TRUE(row->GemRoot->ActiveSelf());
  EXPECT_FALSE(row->CashRoot->ActiveSelf());
  // The text is remembered instead of being compared to a fixed string, so the number format for
  // 1500 can change without breaking this test.
  const std::string gem = row->GemText->Text();
  EXPECT_FALSE(gem.empty());
  for (S::REWARD_TYPE untouched : {S::REWARD_TYPE::ITEM, S::REWARD_TYPE::BOX}) {
    // The amount 9 differs from 1500, so a text rewritten by mistake would show up in the
    // comparison.
    row->SetPrizeInfo(untouched, rt::Decimal(9));
    EXPECT_TRUE(row->GemRoot->ActiveSelf());
    EXPECT_EQ(row->GemText->Text(), gem);
  }
  row->SetPrizeInfo(S::REWARD_TYPE::EXP_PER, rt::Decimal(3));
  EXPECT_TRUE(row->ExpRoot->ActiveSelf());
  EXPECT_FALSE(row->GemRoot->ActiveSelf());
  eng::DestroyImmediate(object);
}

}  // namespace multi_event_themes_test
