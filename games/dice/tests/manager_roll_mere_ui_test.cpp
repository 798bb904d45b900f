/*
 * Drives the dice screens' UI manager on real scene objects and checks what it does to them:
 * hiding its root, toolbar slots and labels, mirrored rectangles, the board's size, the statistics
 * reset, the cross-promotion tray and the parts made at the first update. The sizing tests share a
 * fixture with a toolbar of fixed size and unequal safe-area margins, so expected offsets are sums
 * that can be done by hand. The first-update tests work the other way round: they assign paths,
 * roots and templates, then call DoFirstUpdate, which makes the parts. Layout, safe area, user
 * settings, statistics, screen size and the asset registry are shared by the whole process, so
 * values changed here are put back where a later test could trip over them.
 */
#include "games/dice/screens/manager_roll_mere_ui.h"
#include "games/dice/screens/board/template_roll_mere_overlays.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_registry.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/texture2d.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/app/kvx_app_session_info.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/services/kvx_customer_service_manager.h"
#include "framework/services/localization/loc_key.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "games/dice/app/rollmere_player_bubbles.h"
#include "games/dice/app/settings_roll_mere_user.h"
#include "games/dice/app/statistics_roll_mere.h"
#include "games/dice/screens/board/controller_roll_mere_action_button.h"
#include "games/dice/screens/board/controller_roll_mere_game_info_panel.h"
#include "games/dice/screens/board/controller_roll_mere_player_tray.h"
#include "games/dice/screens/board/controller_roll_mere_quintzo_celebration.h"
#include "games/dice/screens/board/controller_roll_mere_scorecard.h"
#include "meta/leagues/crosspromo/controller_zvm_cross_promo_tray.h"
#include "meta/leagues/crosspromo/data_zvm_cross_promo.h"
#include "meta/leagues/crosspromo/manager_zvm_cross_promo.h"
#include "meta/leagues/crosspromo/tray_zvm_cross_promo_result_screen.h"
#include "meta/leagues/events/port_zvm_events_shell.h"
#include "meta/shell/popups/template_zvm_shell_popups.h"
#include "meta/shell/ui/controller_zvm_toolbar.h"
#include "testing/frame_driver.h"

namespace {

TEST(ManagerRollMereUITest, SetActiveShowsAndHidesTheGameUIRoot) {
  testing_support::FrameDriver driver;
  eng::SceneObject* canvas = eng::SceneObject::Create("GameCanvas");
  auto* root = canvas->AddComponent<eng::LayoutRect>();
  auto* ui = eng::SceneObject::Create("DiceUI")->AddComponent<Rollmere::Manager_Roll_Mere_UI>();
  // The root sits on another object than the manager. On the manager's own object, hiding the UI
  // would switch off the manager too.
  ui->uiRootRect = root;
  std::vector<std::string> calls;
  // Each request arrives as one line with its argument in it, so the list proves the order of the
  // calls as well as their number.
  ui->SetRecorder([&calls](const std::string& line) { calls.push_back(line); });
  ui->SetActive(false);
  EXPECT_FALSE(canvas->ActiveSelf());
  EXPECT_TRUE(ui->GetSceneObject()->ActiveInHierarchy());  // the manager itself keeps running
  ui->SetActive(true);
  EXPECT_TRUE(canvas->ActiveSelf());
  EXPECT_EQ(calls, (std::vector<std::string>{"SetActive(false)", "SetActive(true)"}));
  // Without a root there is nothing to show; the request is still noted.
  ui->uiRootRect = nullptr;
  // The list ended in "SetActive(true)", so a last line of "SetActive(false)" can come from this
  // call alone.
  ui->SetActive(false);
  EXPECT_EQ(calls.back(), "SetActive(false)");
}

}  // namespace

namespace manager_roll_mere_ui_test {

using KVX::KVXLayout;
using Rollmere::Manager_Roll_Mere_UI;
using Rollmere::RollmereToolbarButtons;
using ZVM::Shell::ZVMToolbarButtonSlot;

// These layouts are written straight into the UI manager's current layout, which lets a case pick
// an orientation without resizing the screen.
const KVXLayout kPortrait{KVXLayout::LayoutDevices::Phone, KVXLayout::LayoutOrientations::Portrait,
                          KVXLayout::LayoutAspectRatios::Any};
const KVXLayout kLandscape{KVXLayout::LayoutDevices::Phone,
                           KVXLayout::LayoutOrientations::Landscape,
                           KVXLayout::LayoutAspectRatios::Any};

// A toolbar of a known size: 150 wide, its top at 220.
class SizedToolbar final : public ZVM::Shell::Controller_ZVM_Toolbar {
 public:
  // A fixed width makes the board's offsets plain sums: a left margin of 30 plus 150 puts the
  // board's left edge at 180.
  float GetWidth() override { return 150.0f; }
  float GetTopPosition() override { return 220.0f; }
  // Notes the hand first and then lets the base toolbar do its own mirroring, so watching the call
  // does not replace the behaviour under test.
  void HandleHandednessChanged(KVX::KVXHandedness updatedHandedness) override {
    told.push_back(updatedHandedness);
    Controller_ZVM_Toolbar::HandleHandednessChanged(updatedHandedness);
  }
  // The hands this toolbar was told of, oldest first. A test clears the list before the change it
  // wants to measure.
  std::vector<KVX::KVXHandedness> told;
};

TEST(DiceUIManagerToolbarTest, ButtonsTakeTheSlotOfTheirNumberAndTheirLabels) {
  struct Case {
    int32_t button;
    ZVMToolbarButtonSlot slot;
    const char* label;
  };
  // The numbers 0 to 4 run across the bar from far left to far right. 7 and -1 lie outside that
  // run and must fall back to the answers of button 2, the centre slot with the play label.
  for (const Case& c :
       std::vector<Case>{{0, ZVMToolbarButtonSlot::FarLeft, "ZVM_GAMES"},
                         {1, ZVMToolbarButtonSlot::MidLeft, "ZVM_INFO"},
                         {2, ZVMToolbarButtonSlot::Center, "ZVM_PLAY"},
                         {3, ZVMToolbarButtonSlot::MidRight, "ZVM_HINT"},
                         {4, ZVMToolbarButtonSlot::FarRight, "ROLLMERE_TOOLBAR_LEAGUES"},
                         {7, ZVMToolbarButtonSlot::Center, "ZVM_PLAY"},
                         {-1, ZVMToolbarButtonSlot::Center, "ZVM_PLAY"}}) {
    // The cast lets a number outside the run reach the lookups, which take the enum and not an
    // integer.
    const auto button = static_cast<RollmereToolbarButtons>(c.button);
    EXPECT_EQ(Manager_Roll_Mere_UI::GetToolbarSlotForButton(button), c.slot) << c.button;
    EXPECT_STREQ(Manager_Roll_Mere_UI::GetToolbarButtonLabelKey(button), c.label) << c.button;
  }
}

// Mirroring turns the rectangle about the vertical middle of its parent. The horizontal anchors
// and the pivot are taken from 1, the two horizontal offsets trade places with their signs
// changed, and the vertical values stay as they are.
TEST(DiceUIManagerLayoutTest, MirroringALeftHalfRectangleAndBackRestoresEveryValue) {
  testing_support::FrameDriver driver;
  auto* rect = eng::SceneObject::Create("Rect")->AddComponent<eng::LayoutRect>();
  rect->SetAnchorMin(eng::Vector2(0.1f, 0.2f));
  rect->SetAnchorMax(eng::Vector2(0.3f, 0.9f));
  rect->SetPivot(eng::Vector2(0.25f, 0.5f));
  rect->SetOffsetMin(eng::Vector2(5.0f, 6.0f));
  rect->SetOffsetMax(eng::Vector2(-7.0f, -8.0f));
  // Reads the rectangle afresh at each call. The order of the nine numbers matters, since the
  // expected list below is compared with it place by place.
  auto values = [rect] {
    return std::vector<float>{rect->AnchorMin().x, rect->AnchorMin().y, rect->AnchorMax().x,
                              rect->AnchorMax().y, rect->Pivot().x,     rect->OffsetMin().x,
                              rect->OffsetMin().y, rect->OffsetMax().x, rect->OffsetMax().y};
  };
  const std::vector<float> original = values();
  // The flag names the side wanted, not a command to flip. A mirror that flipped on each call
  // would throw the rectangle to the wrong side whenever the same side was asked for twice.
  Manager_Roll_Mere_UI::MirrorRectTransformHorizontal(rect, true);  // already on the left
  EXPECT_EQ(values(), original);
  Manager_Roll_Mere_UI::MirrorRectTransformHorizontal(rect, false);
  const std::vector<float> mirrored = values();
  // Anchors 0.1 to 0.3 become 1 - 0.3 = 0.7 and 1 - 0.1 = 0.9, and the pivot 0.25 becomes 0.75.
  // The offsets 5 and -7 become 7 and -5, while 0.2, 0.9, 6 and -8 are carried over.
  const std::vector<float> expected{0.7f, 0.2f, 0.9f, 0.9f, 0.75f, 7.0f, 6.0f, -5.0f, -8.0f};
  // Taking a float from 1 can miss the written decimal by a rounding step, hence the tolerance.
  // The calls that should change nothing are compared exactly.
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(mirrored[i], expected[i], 1e-5f) << i;
  Manager_Roll_Mere_UI::MirrorRectTransformHorizontal(rect, false);  // already on the right
  EXPECT_EQ(values(), mirrored);
  Manager_Roll_Mere_UI::MirrorRectTransformHorizontal(rect, true);
  const std::vector<float> back = values();
  for (size_t i = 0; i < original.size(); ++i) EXPECT_NEAR(back[i], original[i], 1e-5f) << i;
}

// A manager whose parts are assigned by hand. The set-up runs no first update, so a test calls the
// handlers directly and needs no templates or asset paths.
class DiceUIManagerSizeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui_ = eng::SceneObject::Create("DiceUI")->AddComponent<Manager_Roll_Mere_UI>();
    board_ = eng::SceneObject::Create("Board")->AddComponent<eng::LayoutRect>();
    ui_->gameContainer().rectTransform = board_;
    ui_->backgroundPortrait = eng::SceneObject::Create("Portrait")->AddComponent<eng::Image>();
    ui_->backgroundLandscape = eng::SceneObject::Create("Landscape")->AddComponent<eng::Image>();
    ui_->SetToolbar(eng::SceneObject::Create("Toolbar")->AddComponent<SizedToolbar>());
    // Fixes the device kind as a phone, and a case that wants a tablet sets the flag itself. The
    // toolbar's side depends on it, as the sizing cases show.
    ui_->isTabletOverride = false;
    // Three different margins, so that an offset built from the wrong side gives a wrong sum: with
    // the toolbar's 150, the left makes 180 and the right 190.
    KVX::KVXUIManager::safeAreaLeftOffset = 30.0f;
    KVX::KVXUIManager::safeAreaRightOffset = 40.0f;
    KVX::KVXUIManager::safeAreaTopOffset = 50.0f;
  }
  // The layout and the margins are static and outlive the fixture. Left as they are, they would
  // shift the board in whichever test runs next.
  void TearDown() override {
    KVX::KVXUIManager::currentLayout = KVXLayout();
    KVX::KVXUIManager::safeAreaLeftOffset = 0.0f;
    KVX::KVXUIManager::safeAreaRightOffset = 0.0f;
    KVX::KVXUIManager::safeAreaTopOffset = 0.0f;
  }

  // Declared first, so the driver exists before the pointers below it and is destroyed after them.
  testing_support::FrameDriver driver_;
  eng::ObjPtr<Manager_Roll_Mere_UI> ui_;
  eng::ObjPtr<eng::LayoutRect> board_;
};

TEST_F(DiceUIManagerSizeTest, TheBoardLeavesRoomForTheToolbarOnTheHandedSide) {
  struct Case {
    const char* name;
    KVXLayout layout;
    bool tablet;
    KVX::KVXHandedness handedness;
    eng::Vector2 offsetMin;
    eng::Vector2 offsetMax;
    bool portraitBackground;
  };
  // Portrait keeps the toolbar's 220 free at the bottom and the safe area's 50 at the top. A
  // right-handed landscape phone has the bar on the left: 30 + 150 = 180, and -40 on the right.
  // Left-handed, the bar is on the right: 30, and -(40 + 150) = -190. A tablet puts the bar on the
  // right for a right-handed player, so its numbers equal those of the left-handed phone.
  const std::vector<Case> cases{{"portrait",
                                 kPortrait,
                                 false,
                                 KVX::KVXHandedness::Right,
                                 {0.0f, 220.0f},
                                 {0.0f, -50.0f},
                                 true},
                                {"phone right-handed",
                                 kLandscape,
                                 false,
                                 KVX::KVXHandedness::Right,
                                 {180.0f, 0.0f},
                                 {-40.0f, 0.0f},
                                 false},
                                {"phone left-handed",
                                 kLandscape,
                                 false,
                                 KVX::KVXHandedness::Left,
                                 {30.0f, 0.0f},
                                 {-190.0f, 0.0f},
                                 false},
                                {"tablet",
                                 kLandscape,
                                 true,
                                 KVX::KVXHandedness::Right,
                                 {30.0f, 0.0f},
                                 {-190.0f, 0.0f},
                                 false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVX::KVXUIManager::currentLayout = c.layout;
    ui_->isTabletOverride = c.tablet;
    // The sizing call takes no arguments. Layout, tablet flag and stored hand must all be in place
    // before it, or the case measures the one before.
    Rollmere::Settings_Roll_Mere_User::instance().handednessPreference = c.handedness;
    ui_->UpdateGameContainerSize();
    EXPECT_EQ(board_->OffsetMin(), c.offsetMin);
    EXPECT_EQ(board_->OffsetMax(), c.offsetMax);
    EXPECT_EQ(ui_->backgroundPortrait->GetSceneObject()->ActiveSelf(), c.portraitBackground);
    // Not equal to the portrait flag means that exactly one of the two backgrounds is on.
    EXPECT_NE(ui_->backgroundLandscape->GetSceneObject()->ActiveSelf(), c.portraitBackground);
  }
}

TEST_F(DiceUIManagerSizeTest, AHandednessChangeMirrorsTheToolbarAndMovesTheBoard) {
  eng::Screen::SetSize(1920, 1080);  // a landscape phone
  // The cast holds because the set-up gave the manager this very kind of toolbar.
  auto* bar = static_cast<SizedToolbar*>(ui_->toolbar());
  for (KVX::KVXHandedness hand : {KVX::KVXHandedness::Left, KVX::KVXHandedness::Right}) {
    SCOPED_TRACE(static_cast<int>(hand));
    bar->told.clear();
    // The hand is stored as well as passed on: the toolbar gets it as an argument, while the
    // board's sizing follows the stored preference.
    Rollmere::Settings_Roll_Mere_User::instance().handednessPreference = hand;
    ui_->HandleHandednessChanged(hand);
    EXPECT_EQ(bar->told, std::vector<KVX::KVXHandedness>{hand});
    // This test sets a screen size but no layout, so the landscape orientation must have been
    // worked out while the change was handled.
    EXPECT_EQ(KVX::KVXUIManager::currentLayout.orientation,
              KVX::KVXLayout::LayoutOrientations::Landscape);
    // Read back instead of assumed to be 30 and 40, so the sums still hold if handling the change
    // refreshes the margins for the new screen.
    const float left = KVX::KVXUIManager::safeAreaLeftOffset;
    const float right = KVX::KVXUIManager::safeAreaRightOffset;
    if (hand == KVX::KVXHandedness::Left) {
      EXPECT_EQ(board_->OffsetMin().x, left);
      EXPECT_EQ(board_->OffsetMax().x, -right - 150.0f);
    } else {
      EXPECT_EQ(board_->OffsetMin().x, 150.0f + left);
      EXPECT_EQ(board_->OffsetMax().x, -right);
    }
    EXPECT_FALSE(ui_->backgroundPortrait->GetSceneObject()->ActiveSelf());
  }
  // The fixture's tear-down covers neither the stored hand nor the screen size, so both are put
  // back here.
  Rollmere::Settings_Roll_Mere_User::instance().handednessPreference = KVX::KVXHandedness::Right;
  eng::Screen::SetSize(1080, 1920);
}

TEST_F(DiceUIManagerSizeTest, ConfirmingTheStatisticsResetClearsTheDiceRecordsButNotTheDeals) {
  auto& statistics = Rollmere::Statistics_Roll_Mere::instance();
  // One five-of-a-kind and one win are recorded first. The asserts below make sure both counts
  // read 1, since zeros after the reset would prove nothing if the counts had been zero before it.
  statistics.UpdateQuintzoStatistics();
  statistics.UpdateGameWonStatistics();
  statistics.numGamesEverDealt = 4;
  ASSERT_EQ(statistics.GetNumberOfCumulativeQuintzosByGameType(Rollmere::GameType::Standard), 1);
  ASSERT_EQ(statistics.GetTotalWinsByGameType(Rollmere::GameType::Standard), 1);
  ui_->HandleResetStatistics();
  EXPECT_EQ(statistics.GetNumberOfCumulativeQuintzosByGameType(Rollmere::GameType::Standard), 0);
  EXPECT_EQ(statistics.GetTotalWinsByGameType(Rollmere::GameType::Standard), 0);
  EXPECT_EQ(statistics.numGamesEverDealt, 4) << "the first-game deals are not records";
  // The statistics are one shared instance and the reset leaves this count alone, so the test has
  // to clear it by hand.
  statistics.numGamesEverDealt = 0;
}

TEST_F(DiceUIManagerSizeTest, ThePlayMenuOffersBothNewGamesOutsideATutorial) {
  const ZVM::Shell::Config_ZVM_Play_Buttons buttons = ui_->GetPlayMenuButtons();
  // An assertion and not an expectation: with another count the test must stop before the lines
  // below index both entries.
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(buttons[0]->labelLocKey, KVX::Localization::LocKeyFromName("ROLLMERE_NEW_GAME"));
  EXPECT_EQ(buttons[0]->id, static_cast<int32_t>(Rollmere::RollmerePlayMenuButtons::NewGame));
  EXPECT_EQ(buttons[1]->labelLocKey, KVX::Localization::LocKeyFromName("ROLLMERE_NEW_PLUS_GAME"));
  EXPECT_EQ(buttons[0]->icon, nullptr);
  EXPECT_EQ(ui_->GetMessageBoxAppIcon(), "Messagebox_img_rollmere_icon");
}

TEST_F(DiceUIManagerSizeTest, GamesOpensTheStorePageUntilTheCrossPromotionTrayIsReady) {
  eng::SceneObject::Create("Timers")
      ->AddComponent<KVX::KVXTimerManager>();  // the tray moves on timers
  auto* tweens =
      eng::SceneObject::Create("Tweens")->AddComponent<KVX::KVXTweenManager>();  // and on tweens
  auto* promo =
      eng::SceneObject::Create("Promo")->AddComponent<ZVM::CrossPromo::Manager_ZVM_Cross_Promo>();
  promo->currentTrayBadgeId = "badge-1";  // a new badge, installed long enough ago
  KVX::KVXAppSessionInfo::freshInstallDateTime =
      KVX::KVXDateTime::Now() - rt::TimeSpan::FromDays(4);
  // One layout with one button for "tray0", its content 100 x 100 around (50, 50).
  eng::SceneObject* layout = eng::SceneObject::Create("TrayPhone");
  layout->AddComponent<eng::LayoutRect>();
  auto* element = layout->AddComponent<ZVM::CrossPromo::UI::Elements_ZVM_Cross_Promo_Tray>();
  eng::SceneObject* content = eng::SceneObject::Create("Content", layout);
  auto* contentRect = content->AddComponent<eng::LayoutRect>();
  contentRect->SetSizeDelta(eng::Vector2(100.0f, 100.0f));
  contentRect->SetLocalPosition(eng::Vector3(50.0f, 50.0f, 0.0f));
  element->trayContentContainer = content;
  element->trayContentRect = contentRect;
  auto* button = eng::SceneObject::Create("tray0", content)
                     ->AddComponent<ZVM::CrossPromo::UI::Button_ZVM_Cross_Promo>();
  button->crossPromoTag = "tray0";
  // The button is listed under the same tag that the promo's spot, image and ready event use
  // further down. The tag is what ties the four together.
  element->crossPromoButtons.emplace_back(button);
  auto* tray = eng::SceneObject::Create("Tray")
                   ->AddComponent<ZVM::CrossPromo::Controller_ZVM_Cross_Promo_Tray>();
  tray->layoutPrefabs.emplace_back(element);
  ui_->AttachCrossPromoTray(tray);
  // The layout has been handed over as the tray's template by now. Switched off, it cannot be
  // mistaken for the open tray in the touch checks.
  layout->SetActive(false);
  // Ten steps of 0.05 make half a second of tween time, which lets an opening or closing movement
  // end before the next check.
  auto settle = [tweens] {
    for (int i = 0; i < 10; ++i) tweens->DoUpdate(KVX::KVXTimeVals(0.05f, 0.05f));
  };
  // The list of opened pages is static, so it is emptied to make the size below count this press
  // alone.
  eng::Application::ClearOpenedURLs();
  ui_->HandleToolbarGamesButtonPressed();  // not ready: the store page
  EXPECT_EQ(eng::Application::openedURLs().size(), 1u);
  EXPECT_FALSE(tray->IsTrayVisible());

  auto spot = std::make_shared<ZVM::CrossPromo::Data_ZVM_Cross_Promo_Spot>(nullptr, nullptr);
  // No frame runs between the event and the check for readiness. The spot and its image must
  // therefore be stored before the event is raised.
  promo->vqxAssignedPromos["tray0"] = spot;
  promo->crossPromoImages["tray0"] = std::make_shared<eng::Texture2D>(2, 2);
  promo->CrossPromoAdReady.Trigger("tray0");
  ASSERT_TRUE(tray->IsTrayReady());
  EXPECT_TRUE(ui_->IsToolbarButtonBadged(RollmereToolbarButtons::MoreGames));
  ui_->HandleToolbarGamesButtonPressed();
  // Still the one page from the first press: the second press opened the tray instead of the
  // store.
  EXPECT_EQ(eng::Application::openedURLs().size(), 1u);
  EXPECT_TRUE(tray->IsTrayVisible());
  // Opening the tray uses up the badge, and the manager's answer and the promo's own have to agree
  // on that.
  EXPECT_FALSE(ui_->IsToolbarButtonBadged(RollmereToolbarButtons::MoreGames));
  EXPECT_FALSE(promo->ShouldBadgeCrossPromoTray());
  settle();
  // The point is the centre of the 100 x 100 content. The same point must let touches through
  // again once the tray has closed.
  EXPECT_TRUE(ui_->IsScreenPointBlockedByUI(eng::Vector2(50.0f, 50.0f)))
      << "the open tray takes the touches on it";
  // The shell passes the tray's toggles on to the events screens.
  std::vector<bool> toggles;
  // Kept in a variable so that the delegate added here is also the one removed below.
  const ZVM::Events::Port_ZVM_Events_Shell::TrayToggled heard(
      [&toggles](bool wasOpen) { toggles.push_back(wasOpen); });
  ui_->AddCrossPromoTrayToggledListener(heard);
  tray->ToggleTrayVisible();
  settle();
  tray->ToggleTrayVisible();
  settle();
  // The listener hears the state before the toggle. The tray was open at the first toggle, giving
  // true, and closed at the second, giving false.
  EXPECT_EQ(toggles, (std::vector<bool>{true, false}));
  // Removed before the HUD closes the tray, so that closing no longer writes to the local list.
  ui_->RemoveCrossPromoTrayToggledListener(heard);
  ui_->SetHUDVisible(false);  // the HUD going closes the tray
  settle();
  EXPECT_FALSE(tray->IsTrayVisible());
  EXPECT_FALSE(ui_->IsScreenPointBlockedByUI(eng::Vector2(50.0f, 50.0f)));
}

// The first update with the board's templates registered.
TEST(DiceUIManagerFirstUpdateTest,
     TheBoardHoldsItsPartsAndTheCelebrationWaitsOffUnderTheGameplayRoot) {
  testing_support::FrameDriver driver;
  eng::SceneObject::Create("Tweens")->AddComponent<KVX::KVXTweenManager>();
  // The definitions hold full asset paths, the registry the part after "Resources/" without the
  // extension. "InfoPanel" gives "Assets/Game/Resources/UI/Dice/InfoPanel.prefab", which has to
  // lead to the template "UI/Dice/InfoPanel". A name changed on one side must change on the other.
  auto path = [](const std::string& name) {
    return "Assets/Game/Resources/UI/Dice/" + name + ".prefab";
  };
  eng::AssetRegistry::RegisterTemplate("UI/Dice/InfoPanel", [] {
    auto* object = eng::SceneObject::Create("InfoPanel");
    object->AddComponent<Rollmere::Controller_Roll_Mere_Game_Info_Panel>();
    return object;
  });
  for (int index : {0, 1}) {
    // The index is captured by value because the factory runs at the first update, long after this
    // loop has ended. The player's tray gets index 0 and the opponent's index 1.
    eng::AssetRegistry::RegisterTemplate(
        index == 0 ? "UI/Dice/PlayerTray" : "UI/Dice/OpponentTray", [index] {
          auto* object = eng::SceneObject::Create(index == 0 ? "PlayerTray" : "OpponentTray");
          object->AddComponent<Rollmere::Controller_Roll_Mere_Player_Tray>()->assignedPlayerIndex =
              index;
          return object;
        });
  }
  eng::AssetRegistry::RegisterTemplate("UI/Dice/Scorecard", [] {
    auto* object = eng::SceneObject::Create("Scorecard");
    object->AddComponent<Rollmere::Controller_Roll_Mere_Scorecard>();
    return object;
  });
  eng::AssetRegistry::RegisterTemplate("UI/Dice/ActionButtons", [] {
    auto* object = eng::SceneObject::Create("ActionButtons");
    object->AddComponent<Rollmere::Controller_Roll_Mere_Action_Button>();
    return object;
  });
  Rollmere::Template_Roll_Mere_Overlays::Register();
  auto defs = std::make_shared<Rollmere::Definitions_Roll_Mere_Lazy_Loading>();
  defs->gameInfoUIPath.SetAssetPath(path("InfoPanel"));
  defs->actionButtonsPath.SetAssetPath(path("ActionButtons"));
  defs->playerDiceTrayPath.SetAssetPath(path("PlayerTray"));
  defs->opponentDiceTrayPath.SetAssetPath(path("OpponentTray"));
  defs->quintzoCelebrationPath.SetAssetPath(ZVM::Shell::Template_ZVM_Shell_Popups::AssetPath(
      Rollmere::Template_Roll_Mere_Overlays::CelebrationName));
  defs->scoreCardUIPath.SetAssetPath(path("Scorecard"));

  auto* ui = eng::SceneObject::Create("DiceUI")->AddComponent<Manager_Roll_Mere_UI>();
  auto* board = eng::SceneObject::Create("Board")->AddComponent<eng::LayoutRect>();
  auto* gameplay = eng::SceneObject::Create("Gameplay")->AddComponent<eng::LayoutRect>();
  ui->gameContainer().rectTransform = board;
  ui->gameplayUIRoot = gameplay;
  ui->_prefabDefs = defs;
  // Switched on beforehand, so that finding it off afterwards shows the first update turned it
  // off.
  eng::Input::SetMultiTouchEnabled(true);
  // The parts are made during this call, so definitions, board and gameplay root have to be
  // assigned by now.
  ui->DoFirstUpdate();

  ASSERT_TRUE(ui->gameInfoPanelController);
  ASSERT_TRUE(ui->actionButtonController);
  ASSERT_TRUE(ui->quintzoCelebrationController);
  ASSERT_TRUE(ui->diceOpponentTray);
  ASSERT_TRUE(ui->dicePlayerTray);
  const std::vector<eng::SceneObject*> parts = board->GetSceneObject()->Children();
  ASSERT_TRUE(ui->scoreCardController);
  // Five and no more: the celebration must not be among the board's children, as it belongs under
  // the gameplay root.
  ASSERT_EQ(parts.size(), 5u);
  EXPECT_EQ(parts[0], ui->scoreCardController->GetSceneObject());
  EXPECT_EQ(parts[1], ui->diceOpponentTray->GetSceneObject());
  EXPECT_EQ(parts[2], ui->gameInfoPanelController->GetSceneObject());
  EXPECT_EQ(parts[3], ui->dicePlayerTray->GetSceneObject());
  EXPECT_EQ(parts[4], ui->actionButtonController->GetSceneObject());  // the buttons follow
  // The opponent's tray sits below the info panel in portrait, at its own place otherwise.
  ASSERT_TRUE(ui->diceOpponentTray->GetTrayVerticalOffset);
  // The layout is shared by the whole process, so it is saved before the orientation is switched
  // and restored after the two checks.
  const KVX::KVXLayout layoutBefore = KVX::KVXUIManager::currentLayout;
  // The player's tray gets no offset callback. Only the opponent's tray has to make room for the
  // info panel.
  EXPECT_FALSE(ui->dicePlayerTray->GetTrayVerticalOffset);
  ui->currentLayout.orientation = KVX::KVXLayout::LayoutOrientations::Portrait;
  // The offset is the panel's height with the sign turned, read at the time of the call: a panel
  // 120 high would move the tray by -120.
  EXPECT_FLOAT_EQ(ui->diceOpponentTray->GetTrayVerticalOffset(),
                  -ui->gameInfoPanelController->GetCurrentHeight());
  ui->currentLayout.orientation = KVX::KVXLayout::LayoutOrientations::Landscape;
  EXPECT_FLOAT_EQ(ui->diceOpponentTray->GetTrayVerticalOffset(), 0.0f);
  KVX::KVXUIManager::currentLayout = layoutBefore;
  EXPECT_EQ(ui->quintzoCelebrationController->GetSceneObject()->Parent(),
            gameplay->GetSceneObject());
  EXPECT_FALSE(ui->quintzoCelebrationController->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(eng::Input::MultiTouchEnabled());
  EXPECT_FALSE(ui->toolbarHintSlotInteractable());
  // The board is one of the framework's long-lived views, shown and hidden with the stack.
  auto* boardView = board->GetSceneObject()->GetComponent<Rollmere::View_Roll_Mere_Game_Board>();
  ASSERT_NE(boardView, nullptr);
  // Counted and not merely looked for, so that a board registered twice fails as well.
  EXPECT_EQ(std::count(ui->persistentViews.begin(), ui->persistentViews.end(), boardView), 1);
  // The registry is static. These five factories were registered by hand above and would otherwise
  // be found by later tests.
  for (const char* name : {"UI/Dice/InfoPanel", "UI/Dice/ActionButtons", "UI/Dice/PlayerTray",
                           "UI/Dice/OpponentTray", "UI/Dice/Scorecard"}) {
    eng::AssetRegistry::Unregister(name);
  }
}

// The emote bubbles and the results screen's tray made at the first update.
TEST(DiceUIManagerFirstUpdateTest,
     TheEmoteBubblesWakeUnderTheGameplayRootAndTheResultsTrayIsCopiedUnderTheUIRoot) {
  testing_support::FrameDriver driver;
  // The template is stored switched off.
  Rollmere::Template_Roll_Mere_Overlays::Register();
  auto defs = std::make_shared<Rollmere::Definitions_Roll_Mere_Lazy_Loading>();
  defs->playerBubblesPath.SetAssetPath(ZVM::Shell::Template_ZVM_Shell_Popups::AssetPath(
      Rollmere::Template_Roll_Mere_Overlays::BubblesName));
  auto* ui = eng::SceneObject::Create("DiceUI")->AddComponent<Manager_Roll_Mere_UI>();
  auto* root = eng::SceneObject::Create("Canvas")->AddComponent<eng::LayoutRect>();
  auto* gameplay =
      eng::SceneObject::Create("Gameplay", root->GetSceneObject())->AddComponent<eng::LayoutRect>();
  ui->uiRootRect = root;
  ui->gameplayUIRoot = gameplay;
  ui->_prefabDefs = defs;
  eng::Screen::SetSize(1080, 1920);  // long enough for the tray
  auto* trayTemplate = eng::SceneObject::Create("ResultsTray")
                           ->AddComponent<ZVM::CrossPromo::Tray_ZVM_Cross_Promo_Result_Screen>();
  eng::SceneObject* variantObject = eng::SceneObject::Create("ResultsVariant");
  variantObject->AddComponent<eng::LayoutRect>();
  auto* variant =
      variantObject
          ->AddComponent<ZVM::CrossPromo::Element_ZVM_Cross_Promo_Tray_Scrolling_Results>();
  eng::SceneObject* background = eng::SceneObject::Create("Background", variantObject);
  // The background's height of 140 is the number the made tray must report as its own height
  // further down.
  background->AddComponent<eng::LayoutRect>()->SetSizeDelta(eng::Vector2(1080.0f, 140.0f));
  variant->trayBackground = background;
  variantObject->SetActive(false);
  trayTemplate->scrollingTrayPhonePortraitPrefab = variant;
  // The field starts out holding the template. The first update replaces it with the copy, which
  // is why the checks below compare the two.
  ui->resultsScreenCrossPromoTray = trayTemplate;
  // The promo manager must be there before the first update, because that is when the tray's
  // animation name is hooked up to it.
  auto* promo =
      eng::SceneObject::Create("Promo")->AddComponent<ZVM::CrossPromo::Manager_ZVM_Cross_Promo>();
  ui->DoFirstUpdate();

  ASSERT_TRUE(ui->playerBubblesController);
  EXPECT_EQ(ui->playerBubblesController->GetSceneObject()->Parent(), gameplay->GetSceneObject());
  // The stored template is off, so an active copy means the manager woke it.
  EXPECT_TRUE(ui->playerBubblesController->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(ui->playerBubblesController->initialized);
  ASSERT_TRUE(ui->resultsScreenCrossPromoTray);
  EXPECT_NE(ui->resultsScreenCrossPromoTray.Get(), trayTemplate);
  EXPECT_EQ(ui->resultsScreenCrossPromoTray->GetSceneObject()->Parent(), root->GetSceneObject());
  ASSERT_TRUE(ui->resultsScreenCrossPromoTray->crossPromoTray) << "set up once made";
  // The variant inside the tray has to be a copy as well, or using the tray would alter the
  // template.
  EXPECT_NE(ui->resultsScreenCrossPromoTray->crossPromoTray.Get(), variant);
  EXPECT_FLOAT_EQ(ui->resultsScreenCrossPromoTray->GetResultsTrayHeight(false), 140.0f);
  // The results impression's "cp_animation" names how the made tray opens.
  ASSERT_TRUE(promo->resultsTrayOpenAnimationName);
  EXPECT_EQ(promo->resultsTrayOpenAnimationName(), "None");
  // Without a selector the name was "None". The function held by the promo asks anew at each call,
  // so the choice made here shows up without another set-up.
  ui->resultsScreenCrossPromoTray->SetTrayOpenAnimTypeSelector(
      [](ZVM::CrossPromo::Element_ZVM_Cross_Promo_Tray_Scrolling_Results*) {
        return ZVM::CrossPromo::ResultsTrayOpenAnimType::Bounce;
      });
  EXPECT_EQ(promo->resultsTrayOpenAnimationName(), "Bounce");
  eng::DestroyImmediate(ui->resultsScreenCrossPromoTray->GetSceneObject());
  // The promo still holds its function after the tray is gone. It must answer "None" and not reach
  // for the destroyed tray.
  EXPECT_EQ(promo->resultsTrayOpenAnimationName(), "None");
}

}  // namespace manager_roll_mere_ui_test
