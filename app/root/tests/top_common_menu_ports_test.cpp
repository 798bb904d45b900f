// The port the composition root fills for the kit's top bar answers from the lobby's bottom
// menu, the VIP banner's lounge switches, the user's VIP record, the account's level and avatar
// widgets, the profile change popup and the withdrawal window of the out-game catalogue; and the
// two bars the client registers (the lobby's and the mini-games') show the player's level,
// experience and avatar and the VIP strip.
#include "app/root/top_common_menu_ports.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "account/profile/ui_avatar.h"
#include "account/profile/ui_level.h"
#include "app/root/account_activity_ports.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/services/manager_localize.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_profile.h"
#include "data/client/info_user_vip.h"
#include "data/client/manager_client_info.h"
#include "data/items/profile_data.h"
#include "data/tables/localize_ports.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/texture2d.h"
#include "engine/runtime/culture.h"
#include "engine/runtime/date_time.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/foundation_ports.h"
#include "games/minigames/ui_mini_game.h"
#include "lobby/lobby_menus.h"
#include "lobby/rolling_ui_lobby_vip.h"
#include "lobby/vip_lobby_views.h"
#include "net/protocol/shared_values.h"
#include "net/protocol/vip_records.h"
#include "shop/vip/vip_rank_text_port_fill.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/player_ui_sound.h"
#include "ui/kit/target_ui_currency.h"
#include "ui/kit/tests/editable_localize_tables.h"
#include "ui/kit/tests/window_stack_fixture.h"
#include "ui/kit/ui_corvel.h"
#include "ui/kit/windows/top_common_menu.h"

namespace top_common_menu_ports_test {

namespace S = Corvel::Shared;
using Corvel::Data::Manager_Client_Info;
using Corvel::Lobby::Bottom_Common_Menu;
using Corvel::Lobby::eLobbyTabType;
using Corvel::UI::Lounge_UI_Lobby_VIP;
using Corvel::UI::Top_Common_Menu;

// A clock that stands still, with the PST reading eight hours behind the other (12:00 against
// 20:00 on the same day), so nothing shown depends on the machine's time.
class Clock : public Corvel::Util::IServerClock {
 public:
  rt::DateTime GetCurrentTime() override { return rt::DateTime(2025, 1, 1, 20, 0, 0); }
  rt::DateTime GetCurrentTimePST() override { return rt::DateTime(2025, 1, 1, 12, 0, 0); }
};

// A popup that runs a test's hook at its entry.
class HookPopup : public Corvel::UIKit::UICorvelPopup {
 public:
  // Static because the template builds the popup and a test has no instance to set a hook on
  // before the entry runs. It is shared by every HookPopup and outlives a test, so it has to be
  // cleared.
  static inline std::function<void()> onEnter;
  void OnEnter() override {
    Corvel::UIKit::UICorvelPopup::OnEnter();
    if (onEnter) {
      // Runs a copy, so the function being executed stays alive even if the hook replaces or
      // clears onEnter or destroys this popup.
      auto hook = onEnter;
      hook();
    }
  }
};

eng::SceneObject* Child(eng::SceneObject* parent, const char* name) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  return object;
}

// A small bar wired by hand with only the parts these tests touch: the banner with its lounge
// switch, the avatar, the level text and the withdrawal mask. The experience bar and the currency
// targets are missing, so the tests on those use the shipped bars.
eng::SceneObject* BuildBar() {
  eng::SceneObject* root = eng::SceneObject::Create("Top_Common_Menu");
  root->AddComponent<eng::LayoutRect>();
  auto* bar = root->AddComponent<Top_Common_Menu>();
  eng::SceneObject* banner = Child(root, "VipBanner");
  auto* lounge = Child(banner, "Lounge")->AddComponent<Lounge_UI_Lobby_VIP>();
  lounge->onGameObject = Child(lounge->GetSceneObject(), "On");
  lounge->offGameObject = Child(lounge->GetSceneObject(), "Off");
  bar->_vipRolling = banner->GetComponent<eng::LayoutRect>();
  bar->_uiAvatar = Child(root, "Avatar")->AddComponent<Corvel::Account::UIAvatar>();
  auto* level = Child(root, "Level")->AddComponent<Corvel::Account::UILevel>();
  level->LevelText = Child(level->GetSceneObject(), "LevelText")->AddComponent<eng::Label>();
  bar->_uiLevel = level;
  bar->WithDrawPanelMask = Child(root, "Mask");
  return root;
}

// Stands in for a real window: it carries the window's name, by which Shown finds it, but
// HookPopup as its class, so a test can act at the moment of entry.
eng::SceneObject* BuildPopup(const char* name) {
  eng::SceneObject* root = eng::SceneObject::Create(name);
  root->AddComponent<eng::LayoutRect>();
  root->AddComponent<HookPopup>();
  return root;
}

// Opens the bar over a real window stack with the application's own ports filled, so a press on
// the bar travels through the port to the lobby menu, the profile popup or the withdrawal window,
// and a change of client data travels back to the bar.
class TopCommonMenuPortsTest : public window_stack_fixture::WindowStackTest {
 protected:
  // The bars the tests open; the port's own tests open a bar of their own.
  virtual void AddBars() { Template("g-top", "Top_Common_Menu", BuildBar); }

  // Templates and the path settings are put in place before Start, and the ports are filled after
  // it. AddBars is called from here and not from a constructor, so a derived fixture's override
  // takes effect.
  void SetUp() override {
    WindowStackTest::SetUp();
    AddBars();
    Template("g-bottom", "Bottom_Common_Menu", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Bottom_Common_Menu");
      root->AddComponent<eng::LayoutRect>();
      root->AddComponent<Bottom_Common_Menu>();
      return root;
    });
    Template("g-profile", "Up_UI_Common_Change_Profile_Pop",
             [] { return BuildPopup("Up_UI_Common_Change_Profile_Pop"); });
    Template("g-withdraw", "Withdraw_UI_Common", [] { return BuildPopup("Withdraw_UI_Common"); });
    // The withdrawal window's path sits at the top level of the catalogue, the profile popup's
    // inside m_Account. Both GUIDs must match the templates above.
    Settings<Corvel::App::Path_Outgame_Prefab>(
        R"({"Withdraw_UI_Common":"g-withdraw","m_Account":{"Up_UI_Common_Change_Profile_Pop":"g-profile"}})");
    Start();
    driver_.SetStep(0.1);
    tables_ = std::make_shared<editable_localize_tables::Tables>();
    // The placeholder takes the number of the unlock condition: "LEVELUP:20" with the first text
    // gives "Reach level 20".
    tables_->texts = {{"lobby_top_vip_banner_unlock_LEVELUP_tooltip", "Reach level {0}"},
                      {"lobby_top_vip_banner_unlock_PLAY_tooltip", "Play {0} games"}};
    Corvel::LocalizePorts::SetTables(tables_);
    // The current culture is process-wide state; TearDown resets it so that it does not leak into
    // other tests.
    rt::Culture::SetCurrent(rt::Culture::Get("en-US"));
    Corvel::UIKit::Manager_Currency::Instance().SetCurrencySettings({{"en-us", 1.0f, "$", "USD"}});
    Corvel::UIKit::RegisterFoundationPorts();
    // Set after RegisterFoundationPorts, so the fixed clock is the one that stays whatever that
    // call fills in.
    Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<Clock>());
    UIManager::Instance();
    Corvel::App::RegisterAccountActivityPorts();
    Corvel::App::RegisterTopCommonMenuPort();
    Corvel::VIP::InstallVipRankTextPort();
  }
  // Clears what lives in statics (culture, hook, menu port) before the base fixture takes the
  // window stack down.
  void TearDown() override {
    rt::Culture::SetCurrent(nullptr);
    HookPopup::onEnter = nullptr;
    Corvel::UI::TopCommonMenuPort::Set(nullptr);
    WindowStackTest::TearDown();
  }

  static UIManager* Stack() { return UIManager::Instance(); }
  static Top_Common_Menu* OpenBar() {
    return Stack()->Add<Top_Common_Menu>("g-top", eUILayer::BASE);
  }
  static Bottom_Common_Menu* OpenBottom() {
    return Stack()->Add<Bottom_Common_Menu>("g-bottom", eUILayer::BASE);
  }
  // Compares only the start of the object's name, so a suffix added to it does no harm. Gives the
  // first match, or null when no such window is open.
  static UIBase* Shown(const std::string& name) {
    for (UIBase* window : Stack()->GetOpenedPopup()) {
      if (window->GetSceneObject()->Name().rfind(name, 0) == 0) return window;
    }
    return nullptr;
  }
  // Applies a fresh record to the client's VIP info. The tests read the widgets straight after
  // this call without a tick, so listeners have to be told synchronously.
  static void SetVip(S::VIP_TIER tier, const std::string& condition) {
    auto vip = rt::New<S::VipInfo>();
    vip->VipTier = tier;
    vip->tierUnlockCondition = rt::NStr(condition);
    Manager_Client_Info::Instance().Info_User_Vip().Apply(vip);
  }
  // Starts from the bar's own banner, so it finds the switch of this bar and not of another
  // window.
  static Lounge_UI_Lobby_VIP* Lounge(Top_Common_Menu* bar) {
    return bar->VipRolling()->GetSceneObject()->GetComponentInChildren<Lounge_UI_Lobby_VIP>(true);
  }

  // Shared with the localisation port, so a text a test adds later is seen without setting the
  // tables again.
  std::shared_ptr<editable_localize_tables::Tables> tables_;
  eng::LogCapture log_;
};

TEST_F(TopCommonMenuPortsTest, TheGemAndTicketButtonsMoveTheLobbysBottomMenu) {
  Bottom_Common_Menu* bottom = OpenBottom();
  ASSERT_NE(bottom, nullptr);
  // Starts on a tab that neither button leads to, so the first press has to cause a visible move.
  bottom->SelectTab(eLobbyTabType::League);
  Top_Common_Menu* bar = OpenBar();
  ASSERT_NE(bar, nullptr);
  bar->OnClicked_Gem();
  EXPECT_EQ(bottom->CurrentTab(), eLobbyTabType::Shop);
  bar->OnClicked_Ticket();
  EXPECT_EQ(bottom->CurrentTab(), eLobbyTabType::Quest);
  bar->OnClicked_Gem();
  EXPECT_EQ(bottom->CurrentTab(), eLobbyTabType::Shop);
  // On the shop tab with few gems: no tip and no move.
  bar->OnClicked_Gem();
  EXPECT_EQ(bottom->CurrentTab(), eLobbyTabType::Shop);

  Stack()->Remove(bottom, true);
  bar->OnClicked_Ticket();  // no bottom menu: nothing moves, nothing breaks
  // The one window left is the bar itself: the press did not open another bottom menu.
  EXPECT_EQ(Stack()->GetUIStackCount(eUILayer::BASE), 1);
}

TEST_F(TopCommonMenuPortsTest,
       TheBannersLoungeSwitchFollowsTheTierAndTheUnlockTipReadsTheCondition) {
  Top_Common_Menu* bar = OpenBar();
  ASSERT_NE(bar, nullptr);
  Lounge_UI_Lobby_VIP* lounge = Lounge(bar);
  ASSERT_NE(lounge, nullptr);
  EXPECT_FALSE(lounge->onGameObject->ActiveSelf()) << "no VIP record: no VIP";
  EXPECT_TRUE(lounge->offGameObject->ActiveSelf());
  // The bar is already open here, so the switch has to follow the record and not only the first
  // fill.
  SetVip(S::VIP_TIER::GOLD, "LEVELUP:20");
  EXPECT_TRUE(lounge->onGameObject->ActiveSelf());
  EXPECT_FALSE(lounge->offGameObject->ActiveSelf());

  const auto port = Corvel::UI::TopCommonMenuPort::Get();
  ASSERT_NE(port, nullptr);
  struct Case {
    const char* condition;
    const char* text;
  };
  // The part before the colon picks the text and the number after it fills the placeholder. A kind
  // that is not known falls back to the level text, so "SOMETHING:3" reads "Reach level 3".
  for (const Case& c : {Case{"LEVELUP:20", "Reach level 20"}, Case{"PLAY:5", "Play 5 games"},
                        Case{"SOMETHING:3", "Reach level 3"}}) {
    SCOPED_TRACE(c.condition);
    SetVip(S::VIP_TIER::LOCK, c.condition);
    EXPECT_EQ(port->GetVIPUnlockToolTipText(), c.text);
  }
  EXPECT_FALSE(lounge->onGameObject->ActiveSelf()) << "tier -1";
  // Without a record there is no condition to read, and the tip is an empty text, not one with an
  // unfilled placeholder.
  Manager_Client_Info::Instance().Info_User_Vip().Set(nullptr);
  EXPECT_EQ(port->GetVIPUnlockToolTipText(), "");
}

// The lobby's rolling VIP strip in the bar's banner: told the tier by the bar's first fill (the
// lock, rolling, without a record) and on each VIP record while the bar is open.
TEST_F(TopCommonMenuPortsTest, TheLobbysVipStripInTheBannerFollowsTheTierWhileTheBarIsOpen) {
  Top_Common_Menu* bar = OpenBar();
  ASSERT_NE(bar, nullptr);
  eng::SceneObject* banner = bar->VipRolling()->GetSceneObject();
  // Added once the bar is open, so this strip has missed the bar's first fill; the Init call below
  // repeats it.
  auto* strip = Child(banner, "Strip")->AddComponent<Corvel::UI::Rolling_UI_Lobby_VIP>();
  auto* rank = Child(strip->GetSceneObject(), "Rank")
                   ->AddComponent<Corvel::UI::Lobby::CommonTop::Rank_UI_Lobby_VIP>();
  rank->RankIcon = Child(rank->GetSceneObject(), "Icon");
  rank->RankName = Child(rank->GetSceneObject(), "Name")->AddComponent<eng::Label>();
  strip->_ranks.emplace_back(rank);
  Manager_Client_Info::Instance().Info_User_Vip().Set(nullptr);
  bar->Init();
  EXPECT_TRUE(strip->IsRolling()) << "no VIP record: the lock";
  SetVip(S::VIP_TIER::GOLD, "LEVELUP:20");
  EXPECT_FALSE(strip->IsRolling());
  // Kept to compare with after the bar closes: a later silver record must leave exactly this text
  // in place.
  const std::string gold = rank->RankName->Text();
  EXPECT_NE(gold.find("gold"), std::string::npos) << gold;
  Stack()->Remove(bar);
  SetVip(S::VIP_TIER::SILVER, "LEVELUP:20");
  EXPECT_EQ(rank->RankName->Text(), gold) << "a closed bar no longer listens";
}

TEST_F(TopCommonMenuPortsTest, TheLevelWidgetShowsTheLevelAndTheAvatarOpensTheProfileChange) {
  auto level = rt::New<S::InfoLevel>();
  level->level = 7;
  level->curExp = 10;
  level->maxExp = 100;
  // Applied before the bar opens, so the level shown comes from the bar's first fill and not from
  // a change event.
  Manager_Client_Info::Instance().Info_User_Level().Apply(level);
  Top_Common_Menu* bar = OpenBar();
  ASSERT_NE(bar, nullptr);
  auto* widget = dynamic_cast<Corvel::Account::UILevel*>(bar->_uiLevel.Get());
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->LevelText->Text(), "7");

  auto* avatar = dynamic_cast<Corvel::Account::UIAvatar*>(bar->_uiAvatar.Get());
  ASSERT_NE(avatar, nullptr);
  bar->SetwithDrawPanel();
  avatar->OnClick();
  // Gives a popup that would open late the time to appear, so the check for none is a real one.
  driver_.Tick();
  EXPECT_EQ(Shown("Up_UI_Common_Change_Profile_Pop"), nullptr)
      << "ignored under the withdrawal mask";
  bar->Remove();
  driver_.Tick(2);
  bar = OpenBar();
  avatar->OnClick();
  driver_.Tick();
  EXPECT_NE(Shown("Up_UI_Common_Change_Profile_Pop"), nullptr);
}

TEST_F(TopCommonMenuPortsTest, TheWithdrawalOpensFromTheOutgameCatalogue) {
  const auto port = Corvel::UI::TopCommonMenuPort::Get();
  ASSERT_NE(port, nullptr);
  // No bar is open in this test: the port opens the window from the catalogue alone.
  port->OpenWithdraw();
  EXPECT_NE(Shown("Withdraw_UI_Common"), nullptr);
}

// In both cases the bar disappears in the middle of a call, while a popup it led to is entering.
// Control then returns through code that may have been using the bar, which must notice that it is
// gone.
TEST_F(TopCommonMenuPortsTest, TheBarDestroyedFromInsideTheLobbysAnswersIsLeftAlone) {
  struct Case {
    const char* name;
    std::function<void(Top_Common_Menu* bar)> act;
  };
  const Case cases[] = {
      {"the profile change's entry destroys the bar",
       [](Top_Common_Menu* bar) {
         eng::ObjPtr<eng::SceneObject> object(bar->GetSceneObject());
         // The hook holds the handle by value, since the local one is gone once this lambda
         // returns, and destroys the bar at once instead of at the end of the frame.
         HookPopup::onEnter = [object] { eng::DestroyImmediate(object.Get()); };
         auto* avatar = dynamic_cast<Corvel::Account::UIAvatar*>(bar->_uiAvatar.Get());
         avatar->OnClick();
       }},
      {"the withdrawal's entry destroys the bar",
       [](Top_Common_Menu* bar) {
         eng::ObjPtr<eng::SceneObject> object(bar->GetSceneObject());
         HookPopup::onEnter = [object] { eng::DestroyImmediate(object.Get()); };
         Corvel::UI::TopCommonMenuPort::Get()->OpenWithdraw();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HookPopup::onEnter = nullptr;
    Top_Common_Menu* bar = OpenBar();
    ASSERT_NE(bar, nullptr);
    // A handle that can tell that its object has died; the raw `bar` pointer must not be used
    // after the act.
    const eng::ObjPtr<Top_Common_Menu> handle(bar);
    c.act(bar);
    driver_.Tick(2);
    EXPECT_FALSE(handle.IsAlive());
    HookPopup::onEnter = nullptr;
    // A new record after the destruction would reach any listener the dead bar had left behind.
    SetVip(S::VIP_TIER::SILVER, "LEVELUP:2");
    // Empties the stack so the next case does not find this case's popup.
    Stack()->Clear(true);
    driver_.Tick();
  }
}

// The bars as the client registers them, with the tool tip the level's experience bar opens.
class ShippedTopBarsTest : public TopCommonMenuPortsTest {
 protected:
  // Keeps the GUID "g-top", so OpenBar still works, and adds the mini-games' bar under its own.
  // The lobby's builder takes an argument and so needs a lambda around it, while the other is
  // passed as it is.
  void AddBars() override {
    Template("g-top", "Top_Common_Menu", [] { return Corvel::App::ShippedTopCommonMenu(""); });
    Template("g-mission", "Top_UI_Mission_Menu", &Corvel::App::ShippedMissionTopMenu);
    TooltipTemplate();
  }
  // The base SetUp fills the foundation ports first; the text port is set after it so that it is
  // the one in use.
  void SetUp() override {
    TopCommonMenuPortsTest::SetUp();
    // The account's widgets take their texts through the localisation service, as in a run.
    Corvel::Util::FoundationPorts::SetLocalizedStrings(
        std::make_shared<Corvel::LocalizedStringsPort>());
  }

  // Searches depth first, the root included, and returns the first object with exactly this name,
  // or null. Unlike Shown it does not accept a longer name.
  static eng::SceneObject* Find(eng::SceneObject* root, const std::string& name) {
    if (root->Name() == name) return root;
    for (int i = 0; i < root->ChildCount(); ++i) {
      if (eng::SceneObject* found = Find(root->GetChild(i), name)) return found;
    }
    return nullptr;
  }
};

// Each bar shows the player's level with its experience (the bar, the percentage, and the exact
// amount on a tap), the player's avatar in its item or photo look, and the VIP strip; its
// amounts count as on screen only while their buttons are; the sign-up tip anchors on the
// profile button.
TEST_F(ShippedTopBarsTest, EachBarShowsTheLevelTheExperienceAndTheAvatarOfThePlayer) {
  // Filled with the current and the full experience, which gives "30 / 120 EXP" below.
  tables_->texts["account_avatar_popup_exp_tooltip"] = "{0} / {1} EXP";
  auto level = rt::New<S::InfoLevel>();
  level->level = 7;
  // 30 of 120 is a quarter: the slider must stand at 0.25 and the text read "25%".
  level->curExp = 30;
  level->maxExp = 120;
  Manager_Client_Info::Instance().Info_User_Level().Apply(level);
  auto& profile = Manager_Client_Info::Instance().Info_User_Profile();
  for (const char* guid : {"g-top", "g-mission"}) {
    SCOPED_TRACE(guid);
    // Set anew for each bar, because the pass before ends with a photo profile and this one has to
    // begin in the item look.
    profile.Apply("me", Corvel::Item::ProfileData::Create(12, 0, 0, 0, 0, nullptr, ""));
    auto* bar = Stack()->Add<Top_Common_Menu>(guid, eUILayer::BASE);
    ASSERT_NE(bar, nullptr);
    driver_.Tick(2);
    eng::SceneObject* root = bar->GetSceneObject();

    auto* shown = root->GetComponentInChildren<Corvel::Account::UILevel>(true);
    ASSERT_NE(shown, nullptr) << "no level widget";
    ASSERT_NE(shown->LevelText.Get(), nullptr);
    EXPECT_EQ(shown->LevelText->Text(), "7");
    eng::SceneObject* expBar = Find(root, "ExpBar");
    ASSERT_NE(expBar, nullptr);
    EXPECT_FLOAT_EQ(expBar->GetComponent<eng::Slider>()->Value(), 0.25f);
    eng::SceneObject* expText = Find(root, "Text_Exp");
    ASSERT_NE(expText, nullptr);
    EXPECT_EQ(expText->GetComponent<eng::Label>()->Text(), "25%");
    // Invokes the click on the experience bar itself; the exact amount appears only in the tool
    // tip this opens.
    expBar->GetComponent<eng::Button>()->OnClick().Invoke();
    EXPECT_EQ(TipText(eUILayer::BASE), "30 / 120 EXP");

    auto* avatar = root->GetComponentInChildren<Corvel::Account::UIAvatar>(true);
    ASSERT_NE(avatar, nullptr) << "no avatar widget";
    eng::SceneObject* items = Find(root, "AvatarItemRoot");
    eng::SceneObject* photo = Find(root, "CustomImageRoot");
    ASSERT_NE(items, nullptr);
    ASSERT_NE(photo, nullptr);
    EXPECT_TRUE(items->ActiveInHierarchy());
    EXPECT_FALSE(photo->ActiveSelf());
    EXPECT_NE(Find(items, "Slot_AVATAR"), nullptr) << "the avatar item's slot in the item look";
    // The 12 is the first value given to ProfileData::Create above, the avatar item's id.
    EXPECT_EQ(avatar->AvatarId(), 12);
    // A photo instead of an avatar item: the photo look, with the picture.
    profile.Apply("me", Corvel::Item::ProfileData::Create(
                            0, 0, 0, 0, 0, std::make_shared<eng::Texture2D>(8, 8), ""));
    // No tick since the profile changed: the open bar has to switch looks within the Apply call.
    EXPECT_FALSE(items->ActiveSelf());
    EXPECT_TRUE(photo->ActiveInHierarchy());
    eng::SceneObject* picture = Find(photo, "CustomImage");
    ASSERT_NE(picture, nullptr);
    EXPECT_NE(picture->GetComponent<eng::Image>()->GetSprite(), nullptr);

    auto* strip = root->GetComponentInChildren<Corvel::UI::Rolling_UI_Lobby_VIP>(true);
    ASSERT_NE(strip, nullptr) << "no VIP strip in the banner";
    EXPECT_TRUE(strip->IsRolling()) << "no VIP record: the lock";
    ASSERT_NE(bar->GetTransform_Target(), nullptr);
    EXPECT_EQ(bar->GetTransform_Target()->GetSceneObject()->Name(), "Button_Profile");

    // Checked first on the untouched bar, so that the false below can only come from the move.
    EXPECT_TRUE(bar->GemTarget->IsVisible());
    // Moves the whole bar far outside the screen while its objects stay active, so visibility has
    // to be judged by position and not by the active flag alone.
    root->GetComponent<eng::LayoutRect>()->SetAnchoredPosition({0, 20000});
    EXPECT_FALSE(bar->GemTarget->IsVisible()) << "the bar is off the screen";
    EXPECT_FALSE(bar->TicketTarget->IsVisible());
    // Closes this bar and lets two ticks pass, so the next one opens on an empty stack.
    Stack()->Clear(true);
    driver_.Tick(2);
  }
}

}  // namespace top_common_menu_ports_test
