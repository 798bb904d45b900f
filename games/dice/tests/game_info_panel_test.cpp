// The game information panel made from two layout templates as the dice screens make it, run
// on the timer and tween managers frame by frame.
#include "games/dice/screens/board/controller_roll_mere_game_info_panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/profile/ui_avatar.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/texture2d.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "games/dice/app/manager_roll_mere_avatar.h"
#include "games/dice/app/parameters_roll_mere_animations.h"
#include "games/dice/bots/manager_roll_mere_leagues.h"
#include "games/dice/match/logic_roll_mere_game.h"
#include "games/dice/screens/manager_roll_mere_ui.h"
#include "meta/leagues/leagues/manager_zvm_leagues.h"
#include "meta/leagues/leagues/view_zvm_leagues_hub_avatar.h"
#include "meta/leagues/tests/participant_names.h"
#include "meta/shell/ui/controller_zvm_avatar_selector.h"
#include "testing/frame_driver.h"

namespace game_info_panel_test {

using KVX::KVXLayout;
using Rollmere::Controller_Roll_Mere_Game_Info_Panel;
using Rollmere::Elements_Roll_Mere_Game_Info_Panel;
using ZVM::Leagues::Data_ZVM_Leagues_Participant;
using ZVM::Leagues::Definition_ZVM_Leagues_Participant;
using ZVM::Leagues::View_ZVM_Leagues_Hub_Avatar;

// The layout the panel is set up for, and also the type of its first template.
const KVXLayout kPhonePortrait{KVXLayout::LayoutDevices::Phone,
                               KVXLayout::LayoutOrientations::Portrait,
                               KVXLayout::LayoutAspectRatios::Any};
const KVXLayout kPhoneLandscape{KVXLayout::LayoutDevices::Phone,
                                KVXLayout::LayoutOrientations::Landscape,
                                KVXLayout::LayoutAspectRatios::Any};
// No template has this type; it serves just as a value for the current layout in the preview
// button test.
const KVXLayout kTabletLandscape{KVXLayout::LayoutDevices::Tablet,
                                 KVXLayout::LayoutOrientations::Landscape,
                                 KVXLayout::LayoutAspectRatios::Any};
// Leaves the orientation open, so it describes both phone templates; it goes to Init as the second
// argument.
const KVXLayout kAnyPhone{KVXLayout::LayoutDevices::Phone, KVXLayout::LayoutOrientations::Any,
                          KVXLayout::LayoutAspectRatios::Any};

// A league whose user wears a known avatar.
class Leagues final : public ZVM::Leagues::Manager_ZVM_Leagues {
 public:
  // The name matches the sprite registered in the rank test, so the user's picture can be told
  // apart from the opponent's.
  std::string GetUsersCurrAvatar() override { return "Avatars/Me"; }
};

// Returns the component and not the object, so callers go through GetSceneObject when they need
// the object itself.
template <class T>
T* Child(eng::SceneObject* parent, const char* name) {
  return eng::SceneObject::Create(name, parent)->AddComponent<T>();
}

class GameInfoPanelTest : public ::testing::Test {
 protected:
  // The timer, tween and UI managers are created before the panel that depends on them, and the
  // current layout is set before the panel is built.
  void SetUp() override {
    auto* managers = eng::SceneObject::Create("Managers");
    timers_ = managers->AddComponent<KVX::KVXTimerManager>();
    tweens_ = managers->AddComponent<KVX::KVXTweenManager>();
    ui_ = eng::SceneObject::Create("DiceUI")->AddComponent<Rollmere::Manager_Roll_Mere_UI>();
    // The recorder notes requests to the dice UI by name, which is how the button test sees what a
    // press asked for.
    ui_->SetRecorder([this](const std::string& line) { calls_.push_back(line); });
    // The parameters are shared and not copied by the fixture, so a test can still change a
    // duration or curve before it asks for a tween.
    ui_->animationsParameters = parameters_;
    logic_ = eng::SceneObject::Create("Logic")->AddComponent<Rollmere::Logic_Roll_Mere_Game>();
    KVX::KVXUIManager::currentLayout = kPhonePortrait;
    MakePanel();
  }
  // The current layout is static and outlives the fixture; without the reset the next test would
  // start with this one's value.
  void TearDown() override { KVX::KVXUIManager::currentLayout = KVXLayout(); }

  // Fills in the labels, avatars, buttons and countdown that the panel works on, so a test can
  // look at any of them in either layout.
  Elements_Roll_Mere_Game_Info_Panel* Template(eng::SceneObject* templates,
                                               const KVXLayout& layout) {
    auto* object = eng::SceneObject::Create("Elements", templates);
    object->AddComponent<eng::LayoutRect>();
    auto* view = object->AddComponent<Elements_Roll_Mere_Game_Info_Panel>();
    view->_layoutType = layout;
    view->playerScoreText = Child<eng::Label>(object, "PlayerScore");
    view->opponentScoreText = Child<eng::Label>(object, "OpponentScore");
    view->playerRankText = Child<eng::Label>(object, "PlayerRank");
    view->playerRankTextShadow = Child<eng::Label>(object, "PlayerRankShadow");
    view->opponentRankText = Child<eng::Label>(object, "OpponentRank");
    view->opponentRankTextShadow = Child<eng::Label>(object, "OpponentRankShadow");
    view->playerAvatarView = Child<View_ZVM_Leagues_Hub_Avatar>(object, "PlayerAvatar");
    view->opponentAvatarView = Child<View_ZVM_Leagues_Hub_Avatar>(object, "OpponentAvatar");
    view->avatar = Child<Corvel::Account::UIAvatar>(object, "AccountAvatar");
    // The fill is a child of this rect, so hiding or scaling the rect takes the fill along.
    view->wheelSpinCountdownRectTransform = Child<eng::LayoutRect>(object, "Countdown");
    view->wheelSpinCountdownFill =
        Child<eng::Image>(view->wheelSpinCountdownRectTransform->GetSceneObject(), "Fill");
    view->previewDiceFacesButton = Child<eng::Button>(object, "PreviewFaces");
    view->settingsButton = Child<eng::Button>(object, "Settings");
    view->turnsTillSpinButton = Child<eng::Button>(object, "TurnsTillSpin");
    view->cashBubble = eng::SceneObject::Create("CashBubble", object);
    // Starts hidden, so a visible bubble can only come from ShowCashBubble.
    view->cashBubble->SetActive(false);
    return view;
  }

  // Kept apart from SetUp because the last test destroys the panel and needs to build another.
  void MakePanel() {
    auto* templates = eng::SceneObject::Create("Templates");
    templates->SetActive(false);
    panel_ =
        eng::SceneObject::Create("InfoPanel")->AddComponent<Controller_Roll_Mere_Game_Info_Panel>();
    panel_->layoutPrefabs.emplace_back(Template(templates, kPhonePortrait));
    panel_->layoutPrefabs.emplace_back(Template(templates, kPhoneLandscape));
    panel_->Init(kPhonePortrait, kAnyPhone);
  }

  // Runs frames of 0.05 s, timers before tweens. The small slack keeps rounding in the added-up
  // time from causing an extra frame: Step(0.5f) has to give ten frames even if the sum stops a
  // hair below 0.5.
  void Step(float seconds) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) {
      KVX::KVXTimeVals frame(0.05f, 0.05f);
      timers_->DoUpdate(frame);
      tweens_->DoUpdate(frame);
    }
  }
  // Starts the tween; the tween manager takes it in at its next update.
  void Start(const std::shared_ptr<KVX::KVXTweenerBase>& tween) {
    tween->Start();
    // A frame of zero length takes the tween in without using up any of its time, so the following
    // Step counts from the tween's beginning.
    tweens_->DoUpdate(KVX::KVXTimeVals(0.0f, 0.0f));
  }
  // Covers the layouts that are not displayed as well; Shown gives the displayed one. Tests use
  // the former where a value must be right after a rotation too.
  std::vector<Elements_Roll_Mere_Game_Info_Panel*> Views() {
    std::vector<Elements_Roll_Mere_Game_Info_Panel*> views;
    for (const auto& view : panel_->GetInstancedLayouts()) views.push_back(view.Get());
    return views;
  }
  Elements_Roll_Mere_Game_Info_Panel* Shown() { return panel_->currentlyDisplayedElement(); }

  // Declared first, so it is constructed before the other members and destroyed after them.
  testing_support::FrameDriver frames_;
  std::shared_ptr<Rollmere::Parameters_Roll_Mere_Animations> parameters_ =
      std::make_shared<Rollmere::Parameters_Roll_Mere_Animations>();
  eng::ObjPtr<KVX::KVXTimerManager> timers_;
  eng::ObjPtr<KVX::KVXTweenManager> tweens_;
  eng::ObjPtr<Rollmere::Manager_Roll_Mere_UI> ui_;
  eng::ObjPtr<Rollmere::Logic_Roll_Mere_Game> logic_;
  eng::ObjPtr<Controller_Roll_Mere_Game_Info_Panel> panel_;
  std::vector<std::string> calls_;
};

// The fill is one minus a quarter for each turn left: 1 turn gives 0.75, 3 turns give 0.25 and 4
// turns an empty circle. At zero or below the whole countdown is hidden, so its fill is not looked
// at.
TEST_F(GameInfoPanelTest, TheCountdownFillsAQuarterPerTurnAndHidesWithNoTurnsLeft) {
  ASSERT_EQ(Views().size(), 2u);
  struct Case {
    int32_t turns;
    bool shown;
    float fill;
  };
  for (const Case& c : std::vector<Case>{{1, true, 0.75f},
                                         {2, true, 0.5f},
                                         {3, true, 0.25f},
                                         {4, true, 0.0f},
                                         {0, false, 0.0f},
                                         {-1, false, 0.0f}}) {
    SCOPED_TRACE(c.turns);
    panel_->SetWheelSpinCountdownFill(c.turns);
    for (Elements_Roll_Mere_Game_Info_Panel* view : Views()) {
      EXPECT_EQ(view->wheelSpinCountdownRectTransform->GetSceneObject()->ActiveSelf(), c.shown);
      if (c.shown) {
        EXPECT_FLOAT_EQ(view->wheelSpinCountdownFill->FillAmount(), c.fill);
      }
    }
  }
}

// Four turns left means that a new round begins. Setting the value directly gives an empty circle,
// but the tween first has to close the old one, so it ends at 1.0 and not at 0.0.
TEST_F(GameInfoPanelTest, TheCountdownTweenForFourTurnsClosesTheCircleAndThePulseReturns) {
  parameters_->wheelSpinCountdownFillDuration = 0.5f;
  parameters_->wheelSpinCountdownButtonPulseAmount = 1.2f;
  // Puts the fill at 0.25, the state from which the tween has to run up to the full circle.
  panel_->SetWheelSpinCountdownFill(3);
  auto tween = panel_->GetUpdateWheelSpinCountdownTween(4, true);
  ASSERT_TRUE(tween);
  Start(tween);
  Step(0.5f);  // the fill is done, the pulse is at its peak
  EXPECT_FLOAT_EQ(Shown()->wheelSpinCountdownFill->FillAmount(), 1.0f);
  EXPECT_NEAR(Shown()->wheelSpinCountdownRectTransform->GetTransform()->LocalScale().x, 1.2f,
              0.01f);
  // Long enough for the pulse to shrink back to its normal size, while the fill must stay closed.
  Step(0.6f);
  EXPECT_FLOAT_EQ(Shown()->wheelSpinCountdownFill->FillAmount(), 1.0f);
  EXPECT_NEAR(Shown()->wheelSpinCountdownRectTransform->GetTransform()->LocalScale().x, 1.0f,
              1e-4f);
  EXPECT_TRUE(tween->tweenCompleted());
}

// The curve stops at 0.99, so at the end it yields 0.99 × 25 = 24.75. The final score therefore
// has to be written as such and not taken from the curve.
TEST_F(GameInfoPanelTest, ACountUpEndsOnTheExactScoreOnEveryLayout) {
  parameters_->scoreboardCountUpScoringDuration = 0.3f;
  parameters_->scoringCountUpCurve =
      eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.99f);  // never quite there
  panel_->SetPlayerScoreText(0);
  auto tween = panel_->GetScoreUpdateTween(true, 0, 25);
  Start(tween);
  Step(0.15f);
  // Half of the 0.3 s has passed, the curve stands at 0.495, and 0.495 × 25 = 12.375 is shown as
  // 12.
  EXPECT_EQ(Shown()->playerScoreText->Text(), "12");
  Step(0.3f);
  for (Elements_Roll_Mere_Game_Info_Panel* view : Views())
    EXPECT_EQ(view->playerScoreText->Text(), "25");
  // The first argument, true, selects the player's side, so the opponent's label must still be
  // empty.
  EXPECT_EQ(Shown()->opponentScoreText->Text(), "");
}

TEST_F(GameInfoPanelTest, RanksAndBothAvatarsComeFromTheNextLeagueGamesPlayers) {
  // Two sprites cut from one texture are different objects, which is enough to tell the avatars
  // apart.
  const auto texture = std::make_shared<eng::Texture2D>(8, 8);
  const auto me = eng::Sprite::Create(texture, eng::Rect(0, 0, 4, 4));
  const auto bot = eng::Sprite::Create(texture, eng::Rect(4, 4, 4, 4));
  eng::AssetRegistry::RegisterBuiltIn<eng::Sprite>("Avatars/Me", me);
  eng::AssetRegistry::RegisterBuiltIn<eng::Sprite>("Avatars/Bot", bot);
  auto* leagues = eng::SceneObject::Create("Leagues")->AddComponent<Leagues>();
  // The human has no definition, so the picture for this side must come from the user's current
  // avatar. The opponent's comes from the definition, which names its own sprite.
  Data_ZVM_Leagues_Participant human(1, "Me", true, nullptr);
  human.SetRanks(3);
  Data_ZVM_Leagues_Participant opponent(
      7, "Bot", false,
      std::make_shared<Definition_ZVM_Leagues_Participant>(leagues_test_support::ParticipantName(1),
                                                           7, "Avatars/Bot"));
  opponent.SetRanks(11);
  // The panel is not handed these players; RefreshAvatars has to fetch them from the leagues
  // manager.
  leagues->SetActivePlayers({human, opponent});

  panel_->RefreshAvatars();
  for (Elements_Roll_Mere_Game_Info_Panel* view : Views()) {
    EXPECT_EQ(view->playerRankText->Text(), "#3");
    EXPECT_EQ(view->playerRankTextShadow->Text(), "#3");
    EXPECT_EQ(view->opponentRankText->Text(), "#11");
    EXPECT_EQ(view->opponentRankTextShadow->Text(), "#11");
    EXPECT_EQ(view->playerAvatarView->avatarSprite(), me);
    EXPECT_EQ(view->opponentAvatarView->avatarSprite(), bot);  // the opponent's avatar is shown too
  }

  // With one player only, the opponent's side stays as it was.
  Data_ZVM_Leagues_Participant alone = human;
  // A changed rank proves that the second refresh did its work on the player's side while the
  // opponent's side was left alone.
  alone.SetRanks(5);
  leagues->SetActivePlayers({alone});
  panel_->RefreshAvatars();
  EXPECT_EQ(Shown()->playerRankText->Text(), "#5");
  EXPECT_EQ(Shown()->opponentRankText->Text(), "#11");
  EXPECT_EQ(Shown()->opponentAvatarView->avatarSprite(), bot);
  // The registry is shared beyond this test, so the entries are taken out again.
  eng::AssetRegistry::Unregister("Avatars/Me");
  eng::AssetRegistry::Unregister("Avatars/Bot");
}

// Choosing a new avatar in the selector shows it on the board's panel at once.
TEST_F(GameInfoPanelTest, TheAvatarChosenInTheSelectorShowsOnThePanelAtOnce) {
  const auto texture = std::make_shared<eng::Texture2D>(8, 8);
  const auto cat = eng::Sprite::Create(texture, eng::Rect(0, 0, 4, 4));
  const auto owl = eng::Sprite::Create(texture, eng::Rect(4, 4, 4, 4));
  eng::AssetRegistry::RegisterBuiltIn<eng::Sprite>("Avatars/Cat", cat);
  eng::AssetRegistry::RegisterBuiltIn<eng::Sprite>("Avatars/Owl", owl);
  auto* avatars =
      eng::SceneObject::Create("Avatars")->AddComponent<Rollmere::Manager_Roll_Mere_Avatar>();
  // The ids 10 and 30 differ from the list positions on purpose, so mixing up an id and an index
  // would be noticed.
  avatars->playerAvatars = {{10, "Avatars/Cat"}, {30, "Avatars/Owl"}};
  avatars->SetUsersCurrAvatarId(10);
  auto* leagues =
      eng::SceneObject::Create("Leagues")->AddComponent<Rollmere::Manager_Roll_Mere_Leagues>();
  leagues->SetActivePlayers({Data_ZVM_Leagues_Participant(1, "Me", true, nullptr)});
  // The UI manager now knows the panel. After Done the test does not refresh the panel itself, so
  // the new picture has to arrive through the application's own path.
  ui_->gameInfoPanelController = panel_;
  panel_->RefreshAvatars();
  ASSERT_EQ(Shown()->playerAvatarView->avatarSprite(), cat);

  eng::ObjPtr<ZVM::Shell::Controller_ZVM_Avatar_Selector> selector(
      avatars->ShowAvatarSelectorView(nullptr, nullptr));
  ASSERT_TRUE(selector);
  // Selects by position: index 1 is the entry with id 30, the owl.
  selector->Select(1);
  ZVM::Shell::Elements_ZVM_Avatar_Selector* layout = selector->currentlyDisplayedElement();
  ASSERT_TRUE(layout != nullptr && layout->doneButton);
  layout->doneButton->OnClick().Invoke();
  EXPECT_EQ(avatars->GetUsersCurrAvatarId(), 30);
  for (Elements_Roll_Mere_Game_Info_Panel* view : Views())
    EXPECT_EQ(view->playerAvatarView->avatarSprite(), owl);
  // Done may already have closed and destroyed the selector, so it is removed here only if it
  // still exists.
  if (selector) eng::DestroyImmediate(selector->GetSceneObject());
  eng::AssetRegistry::Unregister("Avatars/Cat");
  eng::AssetRegistry::Unregister("Avatars/Owl");
}

TEST_F(GameInfoPanelTest, TheAccountAvatarShowsTheMatchesCachedItems) {
  auto cache = std::make_shared<Corvel::GameLogic::Yacht::GameCache>();
  cache->AvatarInfo.emplace();
  // Avatar and background are cached but no border, which is why the border is expected to read 0.
  cache->AvatarInfo->Add(Corvel::Shared::INVENTORY::AVATAR, 101);
  cache->AvatarInfo->Add(Corvel::Shared::INVENTORY::BACKGROUND, 303);
  logic_->SetGameCache(cache);
  // No sprite is given, so the account avatar can take its items from nothing but the cache set on
  // the game logic.
  Shown()->SetPlayerAvatarSprite(nullptr);
  const Corvel::Item::ProfileData& shown = Shown()->avatar->ShownProfile();
  EXPECT_EQ(shown.GetAvatar(), 101);
  EXPECT_EQ(shown.GetBorder(), 0);
  EXPECT_EQ(shown.GetBackground(), 303);
}

TEST_F(GameInfoPanelTest, TheCashBubbleHidesAfterEightSecondsOfALivePanel) {
  panel_->ShowCashBubble();
  EXPECT_TRUE(Shown()->cashBubble->ActiveSelf());
  // 7.9 s and then 0.2 s more enclose the 8 s limit, at a distance of about two frames on either
  // side.
  Step(7.9f);
  EXPECT_TRUE(Shown()->cashBubble->ActiveSelf());
  Step(0.2f);
  EXPECT_FALSE(Shown()->cashBubble->ActiveSelf());

  // Shown while the panel is off: it waits for the panel to come back.
  panel_->GetSceneObject()->SetActive(false);
  panel_->ShowCashBubble();
  EXPECT_TRUE(Shown()->cashBubble->ActiveSelf());
  // Longer than the full eight seconds, yet none of it may count while the panel is off. After the
  // panel returns, the bubble still gets its whole time, as the next two steps show.
  Step(10.0f);
  EXPECT_TRUE(Shown()->cashBubble->ActiveSelf());
  panel_->GetSceneObject()->SetActive(true);
  Step(7.9f);
  EXPECT_TRUE(Shown()->cashBubble->ActiveSelf());
  Step(0.2f);
  EXPECT_FALSE(Shown()->cashBubble->ActiveSelf());

  // A press hides it at once and the timer is gone.
  panel_->ShowCashBubble();
  Shown()->OnPressCashBubble();
  EXPECT_FALSE(Shown()->cashBubble->ActiveSelf());
}

TEST_F(GameInfoPanelTest, LandscapePhonesNeverShowThePreviewFacesButton) {
  struct Case {
    KVXLayout layout;
    bool previewShown;
  };
  // The rule needs both conditions: portrait on a phone and landscape on a tablet keep the button,
  // and only the two together remove it.
  for (const Case& c : std::vector<Case>{
           {kPhonePortrait, true}, {kPhoneLandscape, false}, {kTabletLandscape, true}}) {
    // The panel itself stays set up for portrait; the case is chosen through the static current
    // layout alone.
    KVX::KVXUIManager::currentLayout = c.layout;
    // Switched off beforehand, so finding it on proves that the set-up call turned it on.
    Shown()->previewDiceFacesButton->GetSceneObject()->SetActive(false);
    panel_->SetupGameInfoPanelForMode(true);
    EXPECT_EQ(Shown()->previewDiceFacesButton->GetSceneObject()->ActiveSelf(), c.previewShown);
    EXPECT_TRUE(Shown()->wheelSpinCountdownRectTransform->GetSceneObject()->ActiveSelf());
    // In the other mode the wheel countdown is hidden, on whatever layout.
    panel_->SetupGameInfoPanelForMode(false);
    EXPECT_FALSE(Shown()->wheelSpinCountdownRectTransform->GetSceneObject()->ActiveSelf());
  }
}

TEST_F(GameInfoPanelTest, TheButtonsAskTheDiceScreens) {
  bool exited = false;
  ui_->exitGameAction = [&exited] { exited = true; };
  Shown()->settingsButton->Press();
  Shown()->previewDiceFacesButton->Press();
  Shown()->turnsTillSpinButton->Press();
  // Comparing the whole list also shows that no press asked for more than one screen and that the
  // order was kept.
  EXPECT_EQ(calls_,
            (std::vector<std::string>{"ShowSettingsPopupController", "TryShowDiceFacePreviewPopup",
                                      "ShowHowToWheelPopup"}));
  // The exit action belongs to ending the game from the settings popup.
  ui_->EndGameFromSettingsPopup();
  EXPECT_TRUE(exited);
}

// Destroys an owner while something that refers to it is still pending: first a count-up tween,
// then the bubble's timer, and last the UI manager during its own call. The manager is not
// rebuilt, so its case has to stay at the end.
TEST_F(GameInfoPanelTest, AnOwnerDestroyedWhileItsTweenOrTimerWaitsIsSkipped) {
  enum class What { PanelDuringCountUp, PanelDuringCashBubble, UIManagerFromEndGame };
  for (What what :
       {What::PanelDuringCountUp, What::PanelDuringCashBubble, What::UIManagerFromEndGame}) {
    SCOPED_TRACE(static_cast<int>(what));
    // The first two cases leave no panel behind, so the next one makes its own.
    if (!panel_) MakePanel();
    switch (what) {
      case What::PanelDuringCountUp: {
        auto tween = panel_->GetScoreUpdateTween(false, 10, 40);
        tween->Start();
        Step(0.1f);
        eng::DestroyImmediate(panel_->GetSceneObject());
        Step(1.0f);
        // The tween must still run to completion with its labels gone; otherwise whatever waits
        // for it would hang.
        EXPECT_TRUE(tween->tweenCompleted());
        break;
      }
      case What::PanelDuringCashBubble:
        panel_->ShowCashBubble();
        Step(1.0f);
        eng::DestroyImmediate(panel_->GetSceneObject());
        // With the second before it this makes 9 s, so the 8 s timer comes due after its panel is
        // gone.
        Step(8.0f);
        break;
      case What::UIManagerFromEndGame: {
        // The manager is destroyed by the action it is calling, so EndGameFromSettingsPopup must
        // not use its own members after that call.
        ui_->exitGameAction = [this] { eng::DestroyImmediate(ui_->GetSceneObject()); };
        panel_->OnSettingsButtonPressed();
        // Pressing Settings alone must not end anything; the manager has to be alive for the next
        // call.
        ASSERT_TRUE(ui_);
        ui_->EndGameFromSettingsPopup();
        EXPECT_FALSE(ui_);
        break;
      }
    }
    // The panel must be gone in the two cases that destroy it. In the UI manager case it is left
    // alone, so nothing is asked of it.
    EXPECT_FALSE(what != What::UIManagerFromEndGame && panel_);
  }
}

}  // namespace game_info_panel_test
