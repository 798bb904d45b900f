// The lobby's side menu: the guest and member views with their texts and hidden buttons, the
// version and account id, copying the id, the VIP rank text and the lounge switch, the three
// sign-in paths, the sign-out confirmation, the withdrawal's advert and location steps, and
// the attendance event.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/profile/ui_avatar.h"
#include "account/profile/ui_level.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/scenes/path_system_resource.h"
#include "data/client/game_info.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_lobby.h"
#include "data/client/info_user_login.h"
#include "data/client/info_user_vip.h"
#include "data/client/manager_client_info.h"
#include "data/info_user_account.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/selectable.h"
#include "events/queue/manager_event.h"
#include "foundation/ui/input_manager.h"
#include "foundation/util/foundation_ports.h"
#include "lobby/popup_menu.h"
#include "lobby/popup_menu_template.h"
#include "net/protocol/account_records.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/vip_records.h"
#include "services/device_utilities.h"
#include "services/open_url.h"
#include "testing/ui_driver.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/outgame_flow_port.h"
#include "ui/kit/popups/popup_ui_promo.h"
#include "ui/kit/popups/popup_ui_promo_template.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"
#include "ui/kit/tests/window_stack_fixture.h"
#include "ui/kit/widgets/icon_uivip_rank.h"
#include "ui/kit/widgets/vip_rank_text_port.h"

namespace popup_menu_test {

namespace L = Corvel::Lobby;
namespace S = Corvel::Shared;
namespace D = Corvel::Data;
namespace K = Corvel::UIKit;

// Stands in for the menu's outside flows. Calls are noted in order as plain strings, so one
// comparison checks which flows ran, how often and in what sequence; adShown and allowed set the
// answers of the two flows that return one.
struct Recorded final : L::PopupMenu::Flows {
  std::vector<std::string> calls;
  bool adShown = true;
  bool allowed = true;
  void OpenSignIn(bool reloadLobby, bool useSignUp, bool useClose) override {
    // The three flags become digits in parameter order. "OpenSignIn 101" therefore means reload
    // the lobby, no sign-up, and a close button in use.
    calls.push_back(std::string("OpenSignIn ") + (reloadLobby ? "1" : "0") +
                    (useSignUp ? "1" : "0") + (useClose ? "1" : "0"));
  }
  // Both entries come from this one call, so a test that expects the pair is checking that the
  // flow was started once. The coroutine never suspends and is finished as soon as it runs.
  eng::task::Task<void> OpenSaveAccount() override {
    calls.push_back("OpenSaveAccount");
    calls.push_back("AfterSaveAccountProcess");
    co_return;
  }
  void Logout() override { calls.push_back("Logout"); }
  void OpenVIP(Corvel::UIKit::UICorvel* owner) override {
    calls.push_back("OpenVIP");
    vipOwner = owner;
  }
  // Kept only to be compared with the menu's address.
  Corvel::UIKit::UICorvel* vipOwner = nullptr;
  void OpenAccountSetting() override { calls.push_back("OpenAccountSetting"); }
  void OpenVerifyEmail() override { calls.push_back("OpenVerifyEmail"); }
  void RateUs() override { calls.push_back("RateUs"); }
  void OpenHowToPlay() override { calls.push_back("OpenHowToPlay"); }
  void OpenFanPage() override { calls.push_back("OpenFanPage"); }
  void OpenChangeProfile() override { calls.push_back("OpenChangeProfile"); }
  // Hands out the address of the double's own event, so a test completes the flow by invoking
  // rateUsComplete, and a menu opened later subscribes to the same object.
  rt::Event<>* RateUsComplete() override { return &rateUsComplete; }
  rt::Event<> rateUsComplete;
  // The placement is part of the entry, so the withdrawal's advert reads "ad withdraw".
  eng::task::Task<bool> ShowInterstitial(const std::string& placement) override {
    calls.push_back("ad " + placement);
    co_return adShown;
  }
  eng::task::Task<bool> CashLocationAllowed() override {
    calls.push_back("location");
    co_return allowed;
  }
};

// Returns one fixed instant, and the same one for both calls with no zone shift, so nothing hangs
// on the machine's time.
struct Clock final : Corvel::Util::IServerClock {
  rt::DateTime GetCurrentTime() override {
    return rt::DateTime(2026, 12, 30, 12, 0, 0, rt::DateTimeKind::Utc);
  }
  rt::DateTime GetCurrentTimePST() override { return GetCurrentTime(); }
};

// A settings popup that notes the rows it was asked to show.
class SettingsProbe : public eng::Cloneable<SettingsProbe, K::UICorvelPopup> {
 public:
  // Static because the popup is created by the window stack and the test holds no pointer to it.
  // The rows outlast the popup, so a test clears them before it opens one.
  static inline std::vector<std::string> rows;
  void OnEnter() override {
    UICorvelPopup::OnEnter();
    // The rows are noted in the order of this list, not in the order the menu set the parameters.
    // A key counts only when it is present and true.
    for (const char* key : {"PARAM_CONTENTS_SFX", "PARAM_CONTENTS_BGM", "PARAM_CONTENTS_VIBRATE"}) {
      bool shown = false;
      if (TryGetParam(key, shown) && shown) rows.push_back(key);
    }
  }
};

eng::Label* Text(eng::SceneObject* parent, const std::string& name) {
  return eng::SceneObject::Create(name, parent)->AddComponent<eng::Label>();
}

class PopupMenuTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    // The message boxes are built in code from bare children, with just the fields wired that a
    // box needs to show its texts and be answered through PressOk and PressNo.
    Template("g-ok2", "Box_UI_MessageOk2", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Box_UI_MessageOk2");
      root->AddComponent<eng::LayoutRect>();
      auto* box = root->AddComponent<K::Ok_UI_Message_Box_2>();
      box->_textTitle.SetComponent(Text(root, "Title"));
      box->_textMessage.SetComponent(Text(root, "Message"));
      box->_buttonClose = eng::SceneObject::Create("Close", root)->AddComponent<eng::Button>();
      box->_buttonOk = eng::SceneObject::Create("Ok", root)->AddComponent<eng::Button>();
      box->_textOkButton.SetComponent(Text(root, "OkLabel"));
      return root;
    });
    Template("g-okno2", "Box_UI_MessageOkNo2", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Box_UI_MessageOkNo2");
      root->AddComponent<eng::LayoutRect>();
      auto* box = root->AddComponent<K::No_UI_Message_Box_2_Ok>();
      box->_textTitle.SetComponent(Text(root, "Title"));
      box->_textMessage.SetComponent(Text(root, "Message"));
      box->_buttonClose = eng::SceneObject::Create("Close", root)->AddComponent<eng::Button>();
      box->_buttonOk = eng::SceneObject::Create("Ok", root)->AddComponent<eng::Button>();
      box->_buttonNo = eng::SceneObject::Create("No", root)->AddComponent<eng::Button>();
      box->_textOkButton.SetComponent(Text(root, "OkLabel"));
      box->_textNoButton.SetComponent(Text(root, "NoLabel"));
      return root;
    });
    // A bare menu with the fields most tests read. Avatar, Level, RNGRoot and RateUsButtonRoot
    // stay unset here; a test that needs one adds it to the open menu and calls Init again.
    Template("g-menu", "PopupMenu", [] {
      eng::SceneObject* root = eng::SceneObject::Create("PopupMenu");
      root->AddComponent<eng::LayoutRect>();
      auto* menu = root->AddComponent<L::PopupMenu>();
      menu->GuestAccountRoot = eng::SceneObject::Create("Guest", root);
      menu->MemberAccountRoot = eng::SceneObject::Create("Member", root);
      menu->LoginText = Text(root, "Login");
      menu->StatusText = Text(root, "Status");
      menu->CopyUlidText = Text(root, "CopyUlid");
      menu->UidText = Text(root, "Uid");
      menu->Version_Text = Text(root, "Version");
      menu->VIPRankText.emplace_back(Text(root, "Rank"));
      auto* icon = eng::SceneObject::Create("RankIcon", root)
                       ->AddComponent<Corvel::UI::VIP::Component::Icon_UIVIP_Rank>();
      // Ten marks for the tiers 0 to 9, added in order so that a mark's index is its tier. A tier
      // of 12 has no mark.
      for (int tier = 0; tier <= 9; ++tier)
        icon->_RankObjects.emplace_back(
            eng::SceneObject::Create("Rank" + std::to_string(tier), icon->GetSceneObject()));
      menu->VIPRankIcon.emplace_back(icon);
      menu->UserNickName.emplace_back(Text(root, "Nick"));
      // These five roots share the name "Button", so they can be told apart only through the
      // menu's fields, not by looking up a name.
      for (auto* field :
           {&menu->SaveAccountButtonRoot, &menu->VerifyEmailButtonRoot, &menu->SignInButtonRoot,
            &menu->SignOutButtonRoot, &menu->RecommendAreaRoot}) {
        *field = eng::SceneObject::Create("Button", root);
      }
      return root;
    });
    // An empty window is enough: the withdrawal test knows it by its object name.
    Template("g-withdraw", "Withdraw_UI_Common", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Withdraw_UI_Common");
      root->AddComponent<eng::LayoutRect>();
      root->AddComponent<K::UICorvel>();
      return root;
    });
    // The settings map a window's name to an asset key. The keys must be the ones passed to
    // Template above, or the boxes could not be found by name.
    Settings<Corvel::App::Path_System_Resource>(
        R"({"Box_UI_MessageOk2": "g-ok2", "Box_UI_MessageOkNo2": "g-okno2"})");
    Template("g-wallet", "Popup_UI_Wallet", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Popup_UI_Wallet");
      root->AddComponent<eng::LayoutRect>();
      root->AddComponent<K::UICorvel>();
      return root;
    });
    // Opening the settings by name brings up the probe, which notes the parameters the menu
    // passed.
    Template("g-settings", "Popup_UI_Settings", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Popup_UI_Settings");
      root->AddComponent<eng::LayoutRect>();
      root->AddComponent<SettingsProbe>();
      return root;
    });
    // The side menu the client ships, and the promotion code popup it opens.
    Template("g-menu-shipped", "PopupMenu_Shipped", &L::Templates::SideMenu);
    Template("g-promo", Corvel::UI::Templates::PromoPopupName, &Corvel::UI::Templates::PromoPopup);
    Template("g-tip", "TooltipPopup", [] {
      eng::SceneObject* root = eng::SceneObject::Create("TooltipPopup");
      root->AddComponent<eng::LayoutRect>();
      auto* tip = root->AddComponent<Corvel::UI::Popup_UI_Tool_Tip>();
      tip->Desc = eng::SceneObject::Create("Desc", root)->AddComponent<eng::Label>();
      return root;
    });
    Settings<Corvel::App::Path_Outgame_Prefab>(
        R"({"Withdraw_UI_Common": "g-withdraw", "Popup_UI_Wallet": "g-wallet", "Popup_UI_Settings": "g-settings"})");
    Start();
    flows_ = std::make_shared<Recorded>();
    // The flows are a static of the menu class, so a new recorder replaces the last test's one,
    // and each test starts with an empty call list and with the advert and location answers set to
    // true.
    L::PopupMenu::SetFlows(flows_);
    eng::Application::SetVersion("1.4.2");
  }

  // Puts a guest or a member with the given cash into the client data. The ulid and the member
  // flag are written after the login record is set, so they hold whatever that record brings. The
  // cash is parsed as a decimal, which keeps an amount such as 0.01 exact. An open menu can be
  // switched to another account this way, as the sign-in test does.
  static void Account(bool member, const std::string& cash = "0") {
    auto& client = D::Manager_Client_Info::Instance();
    auto login = std::make_shared<S::Response_Login>();
    login->sessionKey = "session";
    client.Info_User_Account()->Set(login);
    client.Info_User_Account()->accountUlid = "01ACE7";
    client.Info_User_Account()->isMember = member;
    auto currency = std::make_shared<S::Currency_Info>();
    currency->cash = rt::Decimal::Parse(cash);
    client.Info_User_Currency().Set(currency);
  }
  L::PopupMenu* Open() {
    return UIManager::Instance()->Add<L::PopupMenu>("g-menu", eUILayer::BASE);
  }
  // A label that is unset or already destroyed reads as an empty text, so the check fails with a
  // message and does not crash.
  static std::string TextOf(const eng::ObjPtr<eng::Label>& label) {
    return label ? label->Text() : "";
  }
  // The last entry of the open boxes, or null when none is open. Tests assert on the null before
  // they press anything.
  static K::Box_UI_Message2Core* TopBox() {
    auto boxes = K::Manager_UI_Popup::OpenBoxes();
    return boxes.empty() ? nullptr : boxes.back();
  }

  std::shared_ptr<Recorded> flows_;
};

TEST_F(PopupMenuTest, TheGuestAndMemberViewsShowTheirTextsVersionAndId) {
  struct Case {
    bool member;
    const char* login;
    const char* status;
  };
  // The expected texts are the strings' keys behind an @, so the checks do not depend on any
  // language's wording.
  for (const Case c : {Case{false, "@lobby_menu_login_button", "@lobby_menu_status_guest"},
                       Case{true, "@lobby_menu_logout_link", "@lobby_menu_status_member"}}) {
    SCOPED_TRACE(c.member);
    Account(c.member);
    L::PopupMenu* menu = Open();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->MemberAccountRoot->ActiveSelf(), c.member);
    EXPECT_EQ(menu->GuestAccountRoot->ActiveSelf(), !c.member);
    EXPECT_EQ(TextOf(menu->LoginText), c.login);
    EXPECT_EQ(TextOf(menu->StatusText), c.status);
    EXPECT_EQ(TextOf(menu->Version_Text), "Version 1.4.2");
    EXPECT_EQ(TextOf(menu->UidText), "01ACE7");
    EXPECT_FALSE(menu->RecommendAreaRoot->ActiveSelf());
    EXPECT_FALSE(menu->SignInButtonRoot->ActiveSelf());
    EXPECT_EQ(menu->SignOutButtonRoot->ActiveSelf(), c.member);
    // Checked for the guest only: a member's verification button depends on the e-mail login,
    // which has its own test further down.
    if (!c.member) {
      EXPECT_FALSE(menu->SaveAccountButtonRoot->ActiveSelf());
      EXPECT_FALSE(menu->VerifyEmailButtonRoot->ActiveSelf());
    }
    // Copying puts the id on the clipboard and changes the copy label to its "after" text, while
    // the label with the id itself must stay as it was.
    menu->OnClicked_CopyUlid();
    EXPECT_EQ(Corvel::Plugins::Clipboard::Text(), "01ACE7");
    EXPECT_EQ(TextOf(menu->CopyUlidText), "@lobby_ulid_copy_after_text");
    EXPECT_EQ(TextOf(menu->UidText), "01ACE7");
    // Destroyed and not pooled, so the changed copy label cannot carry over into the next case's
    // menu.
    UIManager::Instance()->Remove(menu, true);
    driver_.Tick();
  }
}

TEST_F(PopupMenuTest, TheRankTextFollowsTheTierAndALockedLoungeMakesVipDoNothing) {
  Account(true);
  struct Case {
    S::VIP_TIER tier;
    const char* key;
    bool shown;
  };
  // GOLD has its own name and mark. Tier 12 is past the ten marks: it falls back to the normal
  // name and stays visible, but no mark lights up. LOCK still gets its text, yet the text and the
  // icon are both hidden.
  for (const Case c : {Case{S::VIP_TIER::GOLD, "@vip_rank_gold", true},
                       Case{static_cast<S::VIP_TIER>(12), "@vip_rank_normal", true},
                       Case{S::VIP_TIER::LOCK, "@vip_rank_lock", false}}) {
    // The tier is written before the menu opens, because the menu reads it while opening and a
    // plain write here gives no signal.
    D::Manager_Client_Info::Instance().Info_User_Vip().Tier = c.tier;
    L::PopupMenu* menu = Open();
    EXPECT_EQ(TextOf(menu->VIPRankText[0]), c.key);
    EXPECT_EQ(menu->VIPRankText[0]->GetSceneObject()->ActiveSelf(), c.shown);
    EXPECT_EQ(menu->VIPRankIcon[0]->GetSceneObject()->ActiveSelf(), c.shown);
    // The icon shows the tier's mark only (none for LOCK or a tier past the marks).
    const auto& marks = menu->VIPRankIcon[0]->_RankObjects;
    for (int tier = 0; tier < static_cast<int>(marks.size()); ++tier) {
      EXPECT_EQ(marks[tier]->ActiveSelf(), tier == static_cast<int>(c.tier)) << tier;
    }
    UIManager::Instance()->Remove(menu, true);
    driver_.Tick();
  }
  auto lobby = rt::New<S::LobbyInfo>();
  S::Contents entry;
  entry.key = "VIP_LOUNGE";
  entry.is_on = 0;
  lobby->contents = rt::NList<S::Contents>(std::vector<S::Contents>{entry});
  D::Manager_Client_Info::Instance().Info_User_Lobby().Set(lobby);
  L::PopupMenu* menu = Open();
  menu->OnClicked_VIP();
  EXPECT_TRUE(flows_->calls.empty());
  // The list holds a copy of the entry, so changing the entry alone would not reach the client
  // data; a new list has to be put into the lobby info. The menu is not opened again, which shows
  // that it reads the switch at the tap.
  entry.is_on = 1;
  lobby->contents = rt::NList<S::Contents>(std::vector<S::Contents>{entry});
  menu->OnClicked_VIP();
  EXPECT_EQ(flows_->calls, (std::vector<std::string>{"OpenVIP"}));
  EXPECT_EQ(flows_->vipOwner, menu) << "the lounge opens over the menu";
}

// The shipped menu: an open tooltip goes when the menu opens; the VIP rank shows the player's
// tier mark and its name in the rank's name font; the lounge opens with the menu as its owner.
TEST_F(PopupMenuTest, TheShippedMenuClearsATooltipShowsTheTierInItsFontAndOwnsTheLounge) {
  struct RankTexts final : Corvel::UIKit::IVipRankTexts {
    std::string RankName(int32_t) override { return {}; }
    void ApplyNameFont(eng::Label* text, int32_t tier, std::string_view variant) override {
      // One entry reads tier, variant and label name, parted by slashes. GOLD on the label
      // Text_VIP_Rank with an empty variant gives "3//Text_VIP_Rank".
      styled.push_back(std::to_string(tier) + "/" + std::string(variant) + "/" +
                       (text ? text->GetSceneObject()->Name() : "none"));
    }
    std::vector<std::string> styled;
  };
  struct Driver final : Corvel::UIKit::IOutgameFlowPort {
    eng::task::Task<bool> CanGetRewardProcess(std::vector<S::ItemTypeValue>) override {
      co_return true;
    }
    void ReserveCollectCurrencyProcess(Corvel::UIKit::RewardData) override {}
    eng::task::Task<void> Reward_Collect(Corvel::UIKit::RewardData) override { co_return; }
    // The call without an owner adds an empty list and the one below adds the list it was given,
    // so a recorded list of one window proves that the menu took the second way.
    void OpenVIP() override { owners.push_back({}); }
    void OpenVIPFrom(std::vector<eng::ObjPtr<K::UICorvel>> from) override {
      owners.push_back(std::move(from));
    }
    eng::task::Task<bool> ShowRewardedAdOrWaitingPopup(int32_t) override { co_return false; }
    std::vector<std::vector<eng::ObjPtr<K::UICorvel>>> owners;
  };
  auto texts = std::make_shared<RankTexts>();
  Corvel::UIKit::VipRankTextPort::Set(texts);
  auto driver = std::make_shared<Driver>();
  Corvel::UIKit::OutgameFlowPort::Set(driver);
  // The recorder would answer the VIP call itself and nothing would reach the port.
  L::PopupMenu::SetFlows(nullptr);  // the platform's flows, through the driver's port
  Account(true);
  D::Manager_Client_Info::Instance().Info_User_Vip().Tier = S::VIP_TIER::GOLD;
  // Held through a checked pointer, because opening the menu may destroy the tooltip as well as
  // close it. The check below accepts either.
  eng::ObjPtr<Corvel::UI::Popup_UI_Tool_Tip> tip(
      UIManager::Instance()->Add<Corvel::UI::Popup_UI_Tool_Tip>("g-tip", eUILayer::SYSTEM));
  ASSERT_TRUE(tip.IsAlive());
  driver_.Tick();
  ASSERT_TRUE(tip->IsOpen());
  L::PopupMenu* menu = UIManager::Instance()->Add<L::PopupMenu>("g-menu-shipped", eUILayer::BASE);
  ASSERT_NE(menu, nullptr);
  // Leaves time for the tooltip to finish closing.
  driver_.TickFor(1.0);
  EXPECT_FALSE(tip.IsAlive() && tip->IsOpen()) << "the tooltip went when the menu opened";
  ASSERT_EQ(menu->VIPRankIcon.size(), 1u);
  const auto& marks = menu->VIPRankIcon[0]->_RankObjects;
  ASSERT_EQ(marks.size(), 10u);
  for (int tier = 0; tier < 10; ++tier) EXPECT_EQ(marks[tier]->ActiveSelf(), tier == 3) << tier;
  ASSERT_FALSE(texts->styled.empty());
  // Only the last styling counts, since the menu may style the rank more than once while it opens.
  EXPECT_EQ(texts->styled.back(), "3//Text_VIP_Rank");
  menu->OnClicked_VIP();
  ASSERT_EQ(driver->owners.size(), 1u);
  ASSERT_EQ(driver->owners[0].size(), 1u);
  EXPECT_EQ(driver->owners[0][0].Get(), menu);
  UIManager::Instance()->Remove(menu, true);
  driver_.Tick();
  // Flows and ports are global. The recorder goes back in, and the two ports let go of the
  // doubles, whose types exist only inside this test.
  L::PopupMenu::SetFlows(flows_);
  Corvel::UIKit::OutgameFlowPort::Set(nullptr);
  Corvel::UIKit::VipRankTextPort::Set(nullptr);
}

// The three paths share one open menu, and the account changes under it, so member state and cash
// must be read at the tap. With 0.01 in cash the guest is refused and led to saving the account;
// with 0 a warning comes first and OK goes on to sign-in; a member gets no box.
TEST_F(PopupMenuTest, SignInRefusesAGuestWithCashWarnsOneWithoutAndSendsAMemberStraightOn) {
  Account(false, "0.01");
  L::PopupMenu* menu = Open();
  menu->OnClickedSignIn();
  K::Box_UI_Message2Core* box = TopBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->MessageText(), "@guest_sign_in_refuse_popup_text");
  box->PressOk();
  // The menu goes on from the box's answer on a later tick, so the call is looked for only after
  // these two.
  driver_.Tick(2);
  EXPECT_EQ(flows_->calls,
            (std::vector<std::string>{"OpenSaveAccount", "AfterSaveAccountProcess"}));
  flows_->calls.clear();
  Account(false, "0");
  menu->OnClickedSignIn();
  box = TopBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->MessageText(), "@guest_sign_in_warning_popup_text");
  box->PressOk();
  driver_.Tick(2);
  EXPECT_EQ(flows_->calls, (std::vector<std::string>{"OpenSignIn 101"}));
  flows_->calls.clear();
  Account(true);
  menu->OnClickedSignIn();
  // No tick is needed here: with no box to wait for, the flow starts inside the tap itself.
  EXPECT_EQ(flows_->calls, (std::vector<std::string>{"OpenSignIn 101"}));
}

TEST_F(PopupMenuTest, TheSignOutBoxLogsOutAndClosesOnOkAndKeepsTheMenuOnNo) {
  Account(true);
  L::PopupMenu* menu = Open();
  // After OK the menu may be closed or already destroyed. The raw pointer is followed at the end
  // only if this one is still alive.
  eng::ObjPtr<L::PopupMenu> alive(menu);
  menu->OnClickedSignOut();
  K::Box_UI_Message2Core* box = TopBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->MessageText(), "@lobby_logout_popup_text");
  // No must leave everything as it was. The same menu is then asked again, so a first refusal does
  // not block a later sign-out.
  box->PressNo();
  driver_.Tick(3);
  EXPECT_TRUE(flows_->calls.empty());
  EXPECT_TRUE(menu->IsOpened());
  menu->OnClickedSignOut();
  box = TopBox();
  ASSERT_NE(box, nullptr);
  box->PressOk();
  driver_.Tick(3);
  EXPECT_EQ(flows_->calls, (std::vector<std::string>{"Logout"}));
  EXPECT_TRUE(!alive || !menu->IsOpened());
}

TEST_F(PopupMenuTest, TheWithdrawalWaitsForTheAdvertThenTheLocationCheck) {
  Account(true);
  L::PopupMenu* menu = Open();
  struct Case {
    bool ad;
    bool allowed;
  };
  // The refused case comes first because the allowed one leaves the withdrawal window open on the
  // base layer, where it would be found by the next check. The pairs also show that the advert
  // does not decide: shown or failed, the location is still asked, and that answer alone opens the
  // window.
  for (const Case c : {Case{true, false}, Case{false, true}}) {
    flows_->calls.clear();
    flows_->adShown = c.ad;
    flows_->allowed = c.allowed;
    eng::LogCapture logs;
    menu->OnClicked_Withdraw();
    driver_.Tick(2);
    EXPECT_EQ(flows_->calls, (std::vector<std::string>{"ad withdraw", "location"}));
    // The expected line says in Chinese that playing the interstitial advert failed. It must be
    // absent when the advert was shown.
    EXPECT_EQ(logs.Contains(eng::LogLevel::Error, "播放插屏广告失败"), !c.ad);
    // The window is known by the beginning of its object name, so anything appended to the name
    // does not matter. When the location is refused, the menu itself is found here and its name
    // does not match.
    EXPECT_EQ(UIManager::Instance()->GetUIBase<K::UICorvel>(eUILayer::BASE) != nullptr &&
                  UIManager::Instance()
                          ->GetUIBase<K::UICorvel>(eUILayer::BASE)
                          ->GetSceneObject()
                          ->Name()
                          .rfind("Withdraw", 0) == 0,
              c.allowed);
  }
}

TEST_F(PopupMenuTest, AttendanceWithoutAResetRaisesTheRewardEvent) {
  Account(true);
  auto* events = Corvel::Outgame::Event::Manager_Event::Instance();
  // Raising events is switched on explicitly so that the attendance event can be taken in.
  events->SetCanRaiseEvent(true);
  D::Manager_Client_Info::Instance().Info_User_Attendance().Reset = false;
  L::PopupMenu* menu = Open();
  menu->OnClicked_Attendance();
  // The event counts as raised whether it is still waiting in the queue or already being
  // processed.
  EXPECT_TRUE(events->IsEventReservedOrProcess("Corvel.Outgame.Event.Reward_Attendance"));
}

// The open menu follows the client data: a lobby info change re-reads everything, a login
// account change the account view, a VIP change the rank; a closed menu hears nothing.
TEST_F(PopupMenuTest, TheOpenMenuFollowsTheLobbyAccountAndVipRecordsUntilItCloses) {
  Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<Clock>());
  Account(false);
  auto& client = D::Manager_Client_Info::Instance();
  client.Info_User_Vip().Tier = S::VIP_TIER::LOCK;
  L::PopupMenu* menu = Open();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->GuestAccountRoot->ActiveSelf());
  // The flag is changed first and the login account applied after it: the view reads the flag when
  // the change signal comes, so the other order would leave it on the guest.
  client.Info_User_Account()->isMember = true;
  client.Info_User_Login_Account().Apply(rt::New<S::Info_Account>());
  EXPECT_TRUE(menu->MemberAccountRoot->ActiveSelf())
      << "the account view follows the login account";
  auto vip = rt::New<S::VipInfo>();
  vip->VipTier = S::VIP_TIER::GOLD;
  client.Info_User_Vip().Apply(vip);
  EXPECT_EQ(TextOf(menu->VIPRankText[0]), "@vip_rank_gold");
  EXPECT_TRUE(menu->VIPRankIcon[0]->GetSceneObject()->ActiveSelf());
  // The new id shows only because the lobby change makes the menu read everything again; nothing
  // in the lobby info itself carries it.
  client.Info_User_Account()->accountUlid = "01BEE2";
  client.Info_User_Lobby().Apply(rt::New<S::LobbyInfo>());
  EXPECT_EQ(TextOf(menu->UidText), "01BEE2") << "a lobby info change runs Init";
  UIManager::Instance()->Remove(menu, true);
  driver_.Tick(2);
  // No expectation follows these three calls. They would run into the destroyed menu if it were
  // still subscribed to one of the records, so getting through them is the check.
  client.Info_User_Lobby().Apply(rt::New<S::LobbyInfo>());
  client.Info_User_Login_Account().Apply(rt::New<S::Info_Account>());
  client.Info_User_Vip().Apply(rt::New<S::VipInfo>());
}

// The menu's other buttons: the wallet and balance history behind the location check, the
// settings with its three rows, the account settings, the certification page only with an
// address, and its root only for a certified game.
TEST_F(PopupMenuTest, TheWalletSettingsAccountAndCertificationButtonsOpenTheirTargets) {
  Account(true);
  auto& client = D::Manager_Client_Info::Instance();
  client.GameInfo().IsRNG = true;
  L::PopupMenu* menu = Open();
  // The root is added after the menu has opened, so Init is called again to apply the flag to it,
  // once for each value of the flag.
  menu->RNGRoot = eng::SceneObject::Create("RNG", menu->GetSceneObject());
  menu->Init();
  EXPECT_TRUE(menu->RNGRoot->ActiveSelf());
  client.GameInfo().IsRNG = false;
  menu->Init();
  EXPECT_FALSE(menu->RNGRoot->ActiveSelf());

  // Looks at the topmost window and compares the beginning of its name. The wallet and the balance
  // history both open this same window.
  auto walletOpen = [] {
    auto* top = UIManager::Instance()->GetLastUIBase();
    return top && top->GetSceneObject()->Name().rfind("Popup_UI_Wallet", 0) == 0;
  };
  // The refused tap comes first, while no wallet is open yet; in the other order an open wallet
  // would hide a wrong result.
  flows_->allowed = false;
  menu->OnClicked_Wallet();
  driver_.Tick(2);
  EXPECT_FALSE(walletOpen()) << "refused: nothing opens";
  flows_->allowed = true;
  menu->OnClicked_BalanceHistory();
  driver_.Tick(2);
  EXPECT_TRUE(walletOpen());
  // Both taps asked for the location, the refused one included, and neither showed an advert.
  EXPECT_EQ(flows_->calls, (std::vector<std::string>{"location", "location"}));

  SettingsProbe::rows.clear();
  menu->OnClicked_Settings();
  EXPECT_EQ(SettingsProbe::rows,
            (std::vector<std::string>{"PARAM_CONTENTS_SFX", "PARAM_CONTENTS_BGM",
                                      "PARAM_CONTENTS_VIBRATE"}));

  flows_->calls.clear();
  menu->OnClicked_AccountSetting();
  EXPECT_EQ(flows_->calls, (std::vector<std::string>{"OpenAccountSetting"}));

  // The opened addresses pile up in a global list, so it is emptied first, and the delay is set to
  // 0 so that a short run is enough for the page to open.
  eng::Application::ClearOpenedURLs();
  Corvel::Plugins::OpenUrl::SetDelay(0);
  menu->OnClicked_RNG();
  EXPECT_TRUE(eng::Application::openedURLs().empty()) << "no address set";
  menu->RNG_URL = "https://www.corvel.games/rng-certificate";
  menu->OnClicked_RNG();
  driver_.TickFor(1.0);
  EXPECT_EQ(eng::Application::openedURLs(),
            (std::vector<std::string>{"https://www.corvel.games/rng-certificate"}));
}

// A tap on the backdrop closes the menu only while it is the topmost window.
TEST_F(PopupMenuTest, ABackdropTapClosesTheMenuUnlessABoxFromItIsOnTop) {
  Account(true);
  L::PopupMenu* menu = Open();
  eng::ObjPtr<L::PopupMenu> alive(menu);
  // Puts the sign-out box over the menu, so the first tap meets a menu that is not the topmost
  // window.
  menu->OnClickedSignOut();
  ASSERT_NE(TopBox(), nullptr);
  eng::PointerEventData tap;
  InputManager::Instance()->OnPointerClick(tap);
  driver_.Tick(2);
  ASSERT_TRUE(alive);
  EXPECT_TRUE(menu->IsOpened()) << "the box is on top";
  // No takes the box away without signing out, which makes the menu topmost again. The same tap
  // now closes it.
  TopBox()->PressNo();
  driver_.Tick(3);
  InputManager::Instance()->OnPointerClick(tap);
  driver_.Tick(3);
  EXPECT_TRUE(!alive || !menu->IsOpened());

  // A tap listener ahead of a new menu destroys it during the tap: nothing reaches it.
  eng::ObjPtr<L::PopupMenu> doomed;
  // Subscribed before the menu opens, so it runs ahead of the menu's own listener, and kept in a
  // variable so that the same handler can be taken off again. It refers to the pointer that is
  // filled only afterwards.
  auto closer = InputManager::OnEventData([&](eng::PointerEventData&) {
    if (doomed) eng::DestroyImmediate(doomed->GetSceneObject());
  });
  InputManager::Instance()->PointerClick += closer;
  doomed = Open();
  ASSERT_TRUE(doomed);
  // The menu dies in the middle of the dispatch, when its own listener is still to come. That
  // listener must be skipped and not called on a destroyed object.
  EXPECT_NO_THROW(InputManager::Instance()->OnPointerClick(tap));
  EXPECT_FALSE(doomed);
  // The input manager outlives the test, while the handler refers to a local of it.
  InputManager::Instance()->PointerClick -= closer;
}

// The rate-us button shows while the lobby asks for it and the player never went to the
// store; the flow's completion hides it, also when an earlier listener closed the menu.
TEST_F(PopupMenuTest, TheRateUsButtonShowsUntilTheFlowCompletesAndTheOtherButtonsStartTheirFlows) {
  Account(true);
  auto lobby = rt::New<S::LobbyInfo>();
  lobby->isShowRateUs = true;
  D::Manager_Client_Info::Instance().Info_User_Lobby().Set(lobby);
  L::PopupMenu* menu = Open();
  menu->RateUsButtonRoot = eng::SceneObject::Create("RateUs", menu->GetSceneObject());
  menu->Init();
  EXPECT_TRUE(menu->RateUsButtonRoot->ActiveSelf());
  // The client data shares this lobby object, so a change to the flag reaches the menu with the
  // next Init and no second Set.
  lobby->isShowRateUs = false;
  menu->Init();
  EXPECT_FALSE(menu->RateUsButtonRoot->ActiveSelf()) << "not asked by the lobby";
  lobby->isShowRateUs = true;
  // The button is brought back first, so that what hides it below is the completion event and not
  // the flag.
  menu->Init();
  flows_->rateUsComplete.Invoke();
  EXPECT_FALSE(menu->RateUsButtonRoot->ActiveSelf());

  menu->OnClicked_RateUs();
  menu->OnClicked_VerifyEmail();
  menu->OnClicked_HowToPlay();
  menu->OnClicked_FanPage();
  // Four taps, four entries: each button starts its own flow at once and no other one.
  EXPECT_EQ(flows_->calls, (std::vector<std::string>{"RateUs", "OpenVerifyEmail", "OpenHowToPlay",
                                                     "OpenFanPage"}));

  // A listener ahead of a newly opened menu destroys it: the completion no longer reaches it.
  UIManager::Instance()->Remove(menu, true);
  driver_.Tick(2);
  // A fresh event drops the subscriptions made so far, so the handler added next is the first in
  // line, ahead of the menu opened after it.
  flows_->rateUsComplete = rt::Event<>();
  eng::ObjPtr<L::PopupMenu> second;
  flows_->rateUsComplete += rt::Event<>::Handler([&] {
    if (second) eng::DestroyImmediate(second->GetSceneObject());
  });
  second = Open();
  ASSERT_TRUE(second);
  flows_->rateUsComplete.Invoke();
  EXPECT_FALSE(second);
}

// Tapping the avatar opens the profile editor; the level widget takes the level only after a
// level-up that brought rewards.
TEST_F(PopupMenuTest, TheAvatarOpensTheProfileEditorAndTheLevelFollowsALevelUpWithRewards) {
  Account(true);
  L::PopupMenu* menu = Open();
  menu->Avatar = eng::SceneObject::Create("Avatar", menu->GetSceneObject())
                     ->AddComponent<Corvel::Account::UIAvatar>();
  auto* level = eng::SceneObject::Create("Level", menu->GetSceneObject())
                    ->AddComponent<Corvel::Account::UILevel>();
  level->LevelText = Text(level->GetSceneObject(), "LevelText");
  menu->Level = level;
  // The avatar and the level were added after the menu opened. Init runs again so that the avatar
  // gets its tap listener before the click below.
  menu->Init();
  menu->Avatar->OnClick();
  EXPECT_EQ(flows_->calls, (std::vector<std::string>{"OpenChangeProfile"}));
  auto info = rt::New<S::InfoLevel>();
  info->level = 7;
  info->maxExp = 10;
  D::Manager_Client_Info::Instance().Info_User_Level().Set(info);
  menu->OnCheckReward_Level_UpComplete({});
  // The client data already holds level 7 at this point, so the empty text shows that the empty
  // reward list is what keeps the widget from being updated.
  EXPECT_EQ(level->LevelText->Text(), "") << "no rewards: untouched";
  // An empty reward will do: the menu's choice here turns on whether the list has entries.
  S::ItemTypeValue reward;
  menu->OnCheckReward_Level_UpComplete({reward});
  EXPECT_EQ(level->LevelText->Text(), "7");
}

// The shipped menu's avatar opens the profile editor when tapped, and its level shows the new
// level once a level-up with rewards is checked.
TEST_F(PopupMenuTest, TheShippedMenusAvatarOpensTheProfileEditorAndItsLevelFollowsALevelUp) {
  namespace T = L::Templates;
  testing_support::UiDriver ui(driver_);
  Account(true);
  L::PopupMenu* menu = UIManager::Instance()->Add<L::PopupMenu>("g-menu-shipped", eUILayer::BASE);
  ASSERT_NE(menu, nullptr);
  driver_.Tick();
  // The tap goes by object name through the UI driver, not by a direct call as in the bare menu's
  // tests, so the shipped layout is checked along with the wiring. A failed tap prints the whole
  // tree.
  ASSERT_TRUE(ui.Tap(T::SideMenuAvatarName)) << ui.Dump();
  EXPECT_EQ(flows_->calls, (std::vector<std::string>{"OpenChangeProfile"}));
  ASSERT_NE(menu->Level, nullptr);
  ASSERT_NE(menu->Level->LevelText, nullptr);
  auto info = rt::New<S::InfoLevel>();
  info->level = 7;
  info->maxExp = 10;
  D::Manager_Client_Info::Instance().Info_User_Level().Set(info);
  S::ItemTypeValue reward;
  menu->OnCheckReward_Level_UpComplete({reward});
  EXPECT_EQ(menu->Level->LevelText->Text(), "7");
  // The right text on a hidden label would be of no use to the player, so its parents must be
  // active as well.
  EXPECT_TRUE(menu->Level->LevelText->GetSceneObject()->ActiveInHierarchy());
}

// The shipped menu tapped as a player taps it: a guest holding cash is asked by its login line
// to save the account first, and the box's OK saves it; a member's sign-out button asks, and
// the OK logs out and closes the menu; the close button closes it.
TEST_F(PopupMenuTest, TheShippedMenusButtonsAskAndStartTheAccountFlows) {
  namespace T = L::Templates;
  testing_support::UiDriver ui(driver_);
  // Cash above 0 sends the guest down the refusing path, where OK leads to saving the account and
  // not to sign-in.
  Account(false, "1.00");
  L::PopupMenu* menu = UIManager::Instance()->Add<L::PopupMenu>("g-menu-shipped", eUILayer::BASE);
  ASSERT_NE(menu, nullptr);
  driver_.Tick();
  EXPECT_EQ(TextOf(menu->StatusText), "@lobby_menu_status_guest");
  // The driver does not find a hidden button, so null here means that the player sees none.
  EXPECT_EQ(ui.Find(T::SideMenuSignOutButtonName), nullptr) << "a guest has no sign-out";
  ASSERT_TRUE(ui.Tap(T::SideMenuLoginButtonName)) << ui.Dump();
  K::Box_UI_Message2Core* box = TopBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->TitleKey(), "guest_sign_in_refuse_popup_title");
  // The box only asks. Nothing may start before its OK.
  EXPECT_TRUE(flows_->calls.empty());
  box->PressOk();
  driver_.Tick();
  EXPECT_EQ(flows_->calls,
            (std::vector<std::string>{"OpenSaveAccount", "AfterSaveAccountProcess"}));
  ASSERT_TRUE(ui.Tap(T::SideMenuCloseButtonName));
  driver_.TickFor(1.0);
  EXPECT_FALSE(menu->IsOpened());

  flows_->calls.clear();
  Account(true);
  // The first menu was closed by its button, so the member's view is checked on a newly opened
  // one. The checked pointer is needed because logging out may destroy it.
  eng::ObjPtr<L::PopupMenu> member(
      UIManager::Instance()->Add<L::PopupMenu>("g-menu-shipped", eUILayer::BASE));
  ASSERT_TRUE(member.IsAlive());
  driver_.Tick();
  EXPECT_EQ(TextOf(member->StatusText), "@lobby_menu_status_member");
  ASSERT_TRUE(ui.Tap(T::SideMenuSignOutButtonName)) << ui.Dump();
  box = TopBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->TitleKey(), "lobby_logout_popup_title");
  box->PressOk();
  driver_.TickFor(1.0);
  EXPECT_EQ(flows_->calls, (std::vector<std::string>{"Logout"}));
  EXPECT_FALSE(member.IsAlive() && member->IsOpened());
}

// The shipped menu's save-account line starts the save-account flow where it shows, and its
// certification line shows for a certified game only and opens the page's address.
TEST_F(PopupMenuTest, TheShippedMenusSaveAccountAndCertificationLinesStartTheirTargets) {
  namespace T = L::Templates;
  testing_support::UiDriver ui(driver_);
  auto& client = D::Manager_Client_Info::Instance();
  Account(false, "0");
  client.GameInfo().IsRNG = false;
  L::PopupMenu* menu = UIManager::Instance()->Add<L::PopupMenu>("g-menu-shipped", eUILayer::BASE);
  ASSERT_NE(menu, nullptr);
  driver_.Tick();
  EXPECT_EQ(ui.Find(T::SideMenuSaveAccountButtonName), nullptr) << "a guest's view hides it";
  EXPECT_EQ(ui.Find(T::SideMenuRngButtonName), nullptr) << "an uncertified game has no line";

  // Where the line shows, its button starts the flow.
  menu->SaveAccountButtonRoot->SetActive(true);
  ASSERT_TRUE(ui.Tap(T::SideMenuSaveAccountButtonName)) << ui.Dump();
  driver_.Tick();
  EXPECT_EQ(flows_->calls,
            (std::vector<std::string>{"OpenSaveAccount", "AfterSaveAccountProcess"}));
  // The label is the child "Text" of the button, which itself sits under the root that the menu
  // shows and hides.
  EXPECT_EQ(TextOf(menu->SaveAccountButtonRoot->FindChild(T::SideMenuSaveAccountButtonName)
                       ->FindChild("Text")
                       ->GetComponent<eng::Label>()),
            "@lobby_menu_save_account_button");

  client.GameInfo().IsRNG = true;
  menu->RNG_URL = "https://rng.example.com/certificate";
  // Reads the certification flag again, which brings up the line that was missing above.
  menu->Init();
  eng::Application::ClearOpenedURLs();
  Corvel::Plugins::OpenUrl::SetDelay(0);
  ASSERT_TRUE(ui.Tap(T::SideMenuRngButtonName)) << ui.Dump();
  driver_.TickFor(1.0);
  EXPECT_EQ(eng::Application::openedURLs(),
            std::vector<std::string>{"https://rng.example.com/certificate"});
  // The game info belongs to the shared client data, so the flag is put back for the tests that
  // follow.
  client.GameInfo().IsRNG = false;
}

// The shipped menu's promotion code line, with its text, opens the shipped promotion code popup
// on the base layer over the menu, which stays open beneath it.
TEST_F(PopupMenuTest, TheShippedMenusPromoLineOpensThePromoPopupOverTheMenu) {
  namespace T = L::Templates;
  testing_support::UiDriver ui(driver_);
  Account(false);
  L::PopupMenu* menu = UIManager::Instance()->Add<L::PopupMenu>("g-menu-shipped", eUILayer::BASE);
  ASSERT_NE(menu, nullptr);
  driver_.Tick();
  eng::SceneObject* line = ui.Find(T::SideMenuPromoButtonName);
  ASSERT_NE(line, nullptr) << ui.Dump();
  EXPECT_EQ(TextOf(line->FindChild("Text")->GetComponent<eng::Label>()),
            "@lobby_menu_promo_button");
  ASSERT_TRUE(ui.Tap(T::SideMenuPromoButtonName)) << ui.Dump();
  driver_.Tick(2);
  auto* promo = UIManager::Instance()->GetUIBase<UI::Popup::Popup_UI_Promo>(eUILayer::BASE);
  ASSERT_NE(promo, nullptr) << ui.Dump();
  // Both windows are on the base layer: the popup is the last one opened, and the menu must still
  // be found beneath it.
  EXPECT_EQ(UIManager::Instance()->GetLastUIBase(), promo);
  EXPECT_EQ(UIManager::Instance()->GetUIBase<L::PopupMenu>(eUILayer::BASE), menu);
  // The popup is checked for its guest state as well: the guest text shows, and the submit button
  // stays off while the code field is empty.
  EXPECT_TRUE(promo->_guestText->GetSceneObject()->ActiveSelf()) << "the player is a guest";
  EXPECT_FALSE(promo->_BtnSubmit->IsInteractable()) << "no code typed yet";
}

// A member's verification line in the shipped menu: shown while the e-mail login's address is
// unverified, never without an e-mail login or once verified; its tap starts the verification,
// and the open menu drops the line when the verification's answer names the address verified.
TEST_F(PopupMenuTest, TheShippedMenusVerificationLineShowsWhileTheEmailIsUnverified) {
  namespace T = L::Templates;
  testing_support::UiDriver ui(driver_);
  auto& client = D::Manager_Client_Info::Instance();
  // Builds a login record whose third status entry is the e-mail login; the other entries play no
  // part here. VerifyEmail holds the verified address, so a record with the same address in both
  // counts as verified.
  const auto account = [](const char* email, const char* verified) {
    auto info = rt::New<S::Info_Account>();
    info->loginStatus = rt::NList<rt::NStr>{rt::NStr("K"), rt::NStr(""), rt::NStr(email),
                                            rt::NStr(""),  rt::NStr(""), rt::NStr("")};
    info->VerifyEmail = rt::NStr(verified);
    return info;
  };
  struct Case {
    const char* name;
    bool member;
    const char* email;
    const char* verified;
    bool shown;
  };
  // Each later case differs from the first in what should hide the line: a verified address, no
  // e-mail login, or a guest's view even though the address is unverified.
  for (const Case& c :
       {Case{"an unverified member", true, "ada@example.com", "", true},
        Case{"a verified member", true, "ada@example.com", "ada@example.com", false},
        Case{"a member without an e-mail login", true, "", "", false},
        Case{"a guest", false, "ada@example.com", "", false}}) {
    SCOPED_TRACE(c.name);
    Account(c.member);
    // Applied before the menu opens, so these cases cover what the menu reads on opening. The part
    // after the loop covers a change while it is open.
    client.Info_User_Login_Account().Apply(account(c.email, c.verified));
    L::PopupMenu* menu = UIManager::Instance()->Add<L::PopupMenu>("g-menu-shipped", eUILayer::BASE);
    ASSERT_NE(menu, nullptr);
    driver_.Tick();
    EXPECT_EQ(ui.Find(T::SideMenuVerifyEmailButtonName) != nullptr, c.shown) << ui.Dump();
    UIManager::Instance()->Remove(menu, true);
    driver_.TickFor(1.0);
  }

  Account(true);
  client.Info_User_Login_Account().Apply(account("ada@example.com", ""));
  eng::ObjPtr<L::PopupMenu> menu(
      UIManager::Instance()->Add<L::PopupMenu>("g-menu-shipped", eUILayer::BASE));
  ASSERT_TRUE(menu.IsAlive());
  driver_.Tick();
  // Empties the list so that the comparison after the tap covers the tap alone.
  flows_->calls.clear();
  ASSERT_TRUE(ui.Tap(T::SideMenuVerifyEmailButtonName)) << ui.Dump();
  EXPECT_EQ(flows_->calls, (std::vector<std::string>{"OpenVerifyEmail"}));
  // The verification's answer carries a whole account record. Applying it must reach the open
  // menu, which is neither opened again nor told to Init.
  auto answer = rt::New<S::Verify_Email>();
  answer->accountInfo = account("ada@example.com", "ada@example.com");
  client.Info_User_Login_Account().Apply(answer);
  driver_.Tick();
  EXPECT_EQ(ui.Find(T::SideMenuVerifyEmailButtonName), nullptr)
      << "the verified address ends the line\n"
      << ui.Dump();
  // The refresh may take away the line only, not turn the member's view back into the guest's.
  EXPECT_TRUE(menu->MemberAccountRoot->ActiveSelf());
}

}  // namespace popup_menu_test
