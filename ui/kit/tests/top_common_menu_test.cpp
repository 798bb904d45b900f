// The lobby's top bar on the window stack: the amounts written at entry, by wallet changes and
// by collects landing on its targets (and no longer after its exit), the gem, ticket and cash
// tool tips with their thresholds, the VIP banner's button, the cash button's interstitial and
// location check, the withdrawal mask gating the avatar, and the bar destroyed from inside its
// call-outs.
#include "ui/kit/windows/top_common_menu.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "appcore/scenes/path_system_resource.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_lobby.h"
#include "data/client/info_user_login.h"
#include "data/client/info_user_profile.h"
#include "data/client/info_user_vip.h"
#include "data/client/manager_client_info.h"
#include "data/tables/localize_ports.h"
#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/culture.h"
#include "engine/tasks/task_completion_source.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_picture.h"
#include "foundation/ui/transparent_input_bg.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_format.h"
#include "foundation/util/extension_status.h"
#include "foundation/util/foundation_ports.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/reward_records.h"
#include "net/protocol/vip_records.h"
#include "services/manager_advertisement.h"
#include "ui/kit/currency_info.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/outgame_flow_port.h"
#include "ui/kit/player_ui_sound.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"
#include "ui/kit/target_ui_currency.h"
#include "ui/kit/tests/editable_localize_tables.h"
#include "ui/kit/tests/popup_server_fixture.h"
#include "ui/kit/tests/window_stack_fixture.h"
#include "ui/kit/windows/top_common_menu_templates.h"

namespace top_common_menu_test {

using Corvel::Data::Manager_Client_Info;
using Corvel::UI::eTopMenuTab;
using Corvel::UI::Top_Common_Menu;
namespace S = Corvel::Shared;
namespace K = Corvel::UIKit;
namespace Ext = Corvel::Util::Extension;

// A clock that stands still, so nothing read from it changes between runs. Its two readings are
// eight hours apart, as UTC and PST are in January, and so name one instant.
class Clock : public Corvel::Util::IServerClock {
 public:
  rt::DateTime GetCurrentTime() override { return rt::DateTime(2025, 1, 1, 20, 0, 0); }
  rt::DateTime GetCurrentTimePST() override { return rt::DateTime(2025, 1, 1, 12, 0, 0); }
};

// Stands behind the bar's port. Calls that act leave a line of text in calls, so a test can count
// them; BottomMenuTab and GetVIPUnlockToolTipText just answer and leave no trace.
struct FakeBar final : Corvel::UI::ITopCommonMenuPort {
  // Empty is a valid answer too: the gem test resets it to press the button while there is no
  // bottom menu.
  std::optional<eTopMenuTab> tab = eTopMenuTab::Other;
  std::vector<std::string> calls;
  bool locationAllowed = true;
  // Both hooks run as the last step of their call, after it is recorded, so the record is complete
  // even when a hook destroys the bar.
  std::function<void()> onSetLevel, onOpenChangeProfile;
  // The handler the bar handed over in its latest ShowAvatar. It stays callable after that bar is
  // gone, which the destruction test uses.
  std::function<void()> clickAvatar;
  std::optional<eTopMenuTab> BottomMenuTab() override { return tab; }
  void MoveTo(eTopMenuTab to) override {
    // The tab goes into the text as its number, so a test counts one destination: the gem button
    // gives MoveTo(1), the ticket button MoveTo(2).
    calls.push_back("MoveTo(" + std::to_string(static_cast<int>(to)) + ")");
  }
  void SetVipRolling(eng::Component*, int32_t tier) override {
    calls.push_back("SetVipRolling(" + std::to_string(tier) + ")");
  }
  std::string GetVIPUnlockToolTipText() override { return "Reach VIP to unlock"; }
  std::vector<int32_t> levels;  // the level of each record set, -1 for none
  // Takes a null record as well and notes it as -1. The hook may destroy the bar but not this
  // object, which the fixture's port_ keeps alive.
  void SetLevel(eng::Component*, const rt::Ref<S::InfoLevel>& level) override {
    calls.push_back("SetLevel");
    levels.push_back(level ? level->level : -1);
    if (onSetLevel) onSetLevel();
  }
  void ShowAvatar(eng::Component*, std::function<void()> onClicked) override {
    calls.push_back("ShowAvatar");
    clickAvatar = std::move(onClicked);
  }
  void OpenChangeProfile() override {
    calls.push_back("OpenChangeProfile");
    if (onOpenChangeProfile) onOpenChangeProfile();
  }
  // There is no co_await inside, so once it runs it ends in one go, with the value locationAllowed
  // has at that moment.
  eng::task::Task<bool> GetLocationAllowanceWallet() override {
    calls.push_back("LocationCheck");
    co_return locationAllowed;
  }
  void OpenWithdraw() override { calls.push_back("OpenWithdraw"); }
  // Compares whole strings, so a call with an argument has to be asked for exactly as it was
  // recorded: "SetVipRolling(2)" is not counted under "SetVipRolling".
  int Count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }
};

// Builds the smallest bar the tests can drive: labels, collect targets, anchors and the mask, but
// no buttons. Tests on this bar therefore call the OnClicked methods directly; presses on real
// buttons are tested on the shipped template.
eng::SceneObject* BuildBar() {
  eng::SceneObject* root = eng::SceneObject::Create("Top_Common_Menu");
  root->AddComponent<eng::LayoutRect>();
  auto* bar = root->AddComponent<Top_Common_Menu>();
  // The LayoutRect has to be added here, because the banner, avatar and level below are fetched
  // from their child with GetComponent<eng::LayoutRect>().
  auto child = [root](const char* name) {
    eng::SceneObject* object = eng::SceneObject::Create(name, root);
    object->AddComponent<eng::LayoutRect>()->SetSizeDelta({100, 40});
    return object;
  };
  bar->_textGem.SetComponent(child("Gem")->AddComponent<eng::Label>());
  bar->_textCash.SetComponent(child("Cash")->AddComponent<eng::Label>());
  bar->_textTicket.SetComponent(child("Ticket")->AddComponent<eng::Label>());
  bar->GemTarget = child("GemTarget")->AddComponent<K::Target_UI_Currency>();
  bar->CashTarget = child("CashTarget")->AddComponent<K::Target_UI_Currency>();
  bar->TicketTarget = child("TicketTarget")->AddComponent<K::Target_UI_Currency>();
  bar->_vipRolling = child("VipBanner")->GetComponent<eng::LayoutRect>();
  bar->_uiAvatar = child("Avatar")->GetComponent<eng::LayoutRect>();
  bar->_uiLevel = child("Level")->GetComponent<eng::LayoutRect>();
  bar->WithDrawPanelMask = child("Mask");
  // Comes back in the gem test as the tip's OFFSET parameter, 12.0.
  bar->CurrencyTooltipOffset = 12;
  return root;
}

class TopCommonMenuTest : public window_stack_fixture::WindowStackTest {
 protected:
  // The text tables, culture, currency settings and ports must be in place before a test opens a
  // bar, because the entry already writes the amounts and calls the port.
  void SetUp() override {
    WindowStackTest::SetUp();
    Template("g-top", "Top_Common_Menu", BuildBar);
    // Under a path of its own: the test's bar holds the bar's own name.
    Template("g-top-shipped", "Top_Common_Menu_Shipped",
             [] { return Corvel::UI::Templates::TopCommonMenu("g-side"); });
    TooltipTemplate();
    Template("g-side", "SideMenu", [] {
      eng::SceneObject* root = eng::SceneObject::Create("SideMenu");
      root->AddComponent<eng::LayoutRect>();
      root->AddComponent<K::UICorvel>();
      return root;
    });
    Start();
    driver_.SetStep(0.1);
    tables_ = std::make_shared<editable_localize_tables::Tables>();
    // The {0} takes the formatted amount, so 1000 gems read "Gems: 1,000" and 1000 tickets
    // "Tickets: 1000".
    tables_->texts = {{"lobby_top_gem_tooltip", "Gems: {0}"},
                      {"lobby_top_ticket_tooltip", "Tickets: {0}"},
                      {"lobby_top_cash_tooltip", "Cash: {0}"}};
    Corvel::LocalizePorts::SetTables(tables_);
    // The expected texts, such as "Cash: $10,000,000", depend on the culture, so it is fixed here
    // instead of being taken from the machine. TearDown resets it.
    rt::Culture::SetCurrent(rt::Culture::Get("en-US"));
    K::Manager_Currency::Instance().SetCurrencySettings({{"en-us", 1.0f, "$", "USD"}});
    K::RegisterFoundationPorts();
    Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<Clock>());
    // The fixture and the port share this one object, so a test can change its answers and hooks
    // while a bar is open. The same holds for outgame_ and ads_ below.
    port_ = std::make_shared<FakeBar>();
    Corvel::UI::TopCommonMenuPort::Set(port_);
    outgame_ = std::make_shared<popup_server_fixture::FakeOutgame>();
    K::OutgameFlowPort::Set(outgame_);
    ads_ = std::make_shared<Corvel::Plugins::ScriptedAdvertisementPlugin>();
    Corvel::Plugins::Manager_Advertisement::instance().SetPlugin(ads_);
  }
  // The current culture is shared state that would otherwise carry over into the next test.
  void TearDown() override {
    rt::Culture::SetCurrent(nullptr);
    WindowStackTest::TearDown();
  }

  // Uses EXPECT because the fatal ASSERT macros need a function that returns void. A failed open
  // therefore still returns null to the caller.
  Top_Common_Menu* Open() {
    auto* bar = UIManager::Instance()->Add<Top_Common_Menu>("g-top", eUILayer::BASE);
    EXPECT_NE(bar, nullptr);
    return bar;
  }
  // Builds a fresh record and replaces the stored one, so each call states the three amounts
  // together: a caller that cares about gems alone still sets cash and tickets, usually to zero.
  static void SetCurrency(int64_t gem, rt::Decimal cash, int32_t ticket) {
    auto currency = rt::New<S::Currency_Info>();
    currency->gem = gem;
    currency->cash = cash;
    currency->ticket = ticket;
    Manager_Client_Info::Instance().Info_User_Currency().Set(currency);
  }
  static std::string Label(const Corvel::UI::UIText& text) { return text.GetText(); }
  // Gives null when the layer holds no tip. The gem, ticket and cash tips are looked for on BASE,
  // the VIP unlock tip on SYSTEM.
  static Corvel::UI::Popup_UI_Tool_Tip* Tip(eUILayer layer) {
    return UIManager::Instance()->GetUIBase<Corvel::UI::Popup_UI_Tool_Tip>(layer);
  }
  static eng::SceneObject* Background() {
    return UIManager::Instance()->InputBg()->GetSceneObject();
  }

 public:
  std::shared_ptr<editable_localize_tables::Tables> tables_;
  std::shared_ptr<FakeBar> port_;
  std::shared_ptr<popup_server_fixture::FakeOutgame> outgame_;
  std::shared_ptr<Corvel::Plugins::ScriptedAdvertisementPlugin> ads_;
  // Captures for the whole test, from before the first window opens. The interstitial loop makes a
  // capture of its own for each case, so one case's error is not found by the next.
  eng::LogCapture log_;
};

TEST_F(TopCommonMenuTest, TheAmountsFollowTheWalletAndCollectsOnlyBetweenEntryAndExit) {
  Top_Common_Menu* bar = Open();
  EXPECT_EQ(Label(bar->_textGem), "0");
  EXPECT_EQ(Label(bar->_textCash), Ext::ToCashText(rt::Decimal(), true));
  EXPECT_EQ(Label(bar->_textTicket), "0");
  EXPECT_EQ(port_->Count("SetVipRolling(-1)"), 1) << "no VIP record: no VIP";
  // The entry itself shows the avatar once; the profile change further down brings the count to 2.
  EXPECT_EQ(port_->Count("ShowAvatar"), 1);

  auto wallet = rt::New<S::MyWallet>();
  wallet->gem = 12345;
  wallet->ticket = 1500;
  wallet->realCash = rt::Decimal(20);
  // No frame passes between this call and the checks: the bar's observer has to write the labels
  // inside Apply.
  Manager_Client_Info::Instance().Apply(wallet);
  EXPECT_EQ(Label(bar->_textGem), Ext::ToGemTextShort(12345));
  EXPECT_EQ(Label(bar->_textTicket),
            Ext::ToText_Currency(rt::Decimal(1500), S::REWARD_TYPE::TICKET, true, false));
  // The expected cash is read back from the stored record and not written as 20, so the check does
  // not depend on how Apply derives Cash() from realCash.
  EXPECT_EQ(Label(bar->_textCash),
            Ext::ToCashText(Manager_Client_Info::Instance().Info_User_Currency().Cash(), true));

  Manager_Client_Info::Instance().Info_User_Profile().Apply(rt::New<S::Profile_User>());
  EXPECT_EQ(port_->Count("ShowAvatar"), 2) << "a profile change shows the avatar again";
  // Compared as a difference, so the check does not depend on how often the level was written up
  // to here.
  const int levels = port_->Count("SetLevel");
  Manager_Client_Info::Instance().Info_User_Lobby().Apply(rt::New<S::LobbyInfo>());
  EXPECT_EQ(port_->Count("SetLevel"), levels + 1) << "a lobby change writes the level";

  // Fires the targets' own events, as a landing collect would, with the wallet unchanged: the gem
  // label must go to 2500 although the wallet still holds 12345.
  bar->GemTarget->OnUpdateValueEvent().Invoke(rt::Decimal(2500));
  bar->CashTarget->OnUpdateValueEvent().Invoke(rt::Decimal(7));
  bar->TicketTarget->OnUpdateValueEvent().Invoke(rt::Decimal(3));
  EXPECT_EQ(Label(bar->_textGem), Ext::ToGemTextShort(2500));
  EXPECT_EQ(Label(bar->_textCash), Ext::ToCashText(rt::Decimal(7), true));
  EXPECT_EQ(Label(bar->_textTicket), "3");

  // The removal callback runs inside the exit, while the bar still observes the wallet.
  bar->Remove([] {
    auto last = rt::New<S::MyWallet>();
    last->gem = 4321;
    Manager_Client_Info::Instance().Apply(last);
  });
  driver_.Tick(2);
  // Shows that the change made in the removal callback was still observed: the label went from
  // 2500 to 4321.
  EXPECT_EQ(Label(bar->_textGem), Ext::ToGemTextShort(4321));
  wallet = rt::New<S::MyWallet>();
  wallet->gem = 99;
  Manager_Client_Info::Instance().Apply(wallet);
  EXPECT_EQ(Label(bar->_textGem), Ext::ToGemTextShort(4321)) << "not observed after the exit";
}

// The bar as the client ships it: the amounts on their buttons in the screen's picture, and a tap
// on the gem button reaching the bar (which moves the lobby to its shop).
TEST_F(TopCommonMenuTest, TheShippedBarShowsTheAmountsOnButtonsThatReachIt) {
  // Set before the bar is added, so the amounts in the picture are those the entry reads.
  SetCurrency(12345, rt::Decimal(20), 7);
  auto* bar = UIManager::Instance()->Add<Top_Common_Menu>("g-top-shipped", eUILayer::BASE);
  ASSERT_NE(bar, nullptr);
  // The picture is compared as one string, so the order of the widgets and the text on each button
  // count. A widget added to the shipped bar changes this text.
  EXPECT_EQ(eng::UiPicture::Of(*bar->GetSceneObject()),
            "[Button_Profile]\n"
            "[Button_Gem] \"" +
                Ext::ToGemTextShort(12345) +
                "\"\n"
                "[Button_Cash] \"" +
                Ext::ToCashText(rt::Decimal(20), true) +
                "\"\n"
                "[Button_Ticket] \"7\"\n"
                "[VIP]\n"
                "[Button_Settings]\n");
  port_->tab = eTopMenuTab::Other;
  // Finds the button by its object name and presses it, so the wiring from button to bar is tested
  // along with the handler.
  bar->GetSceneObject()->Find("Button_Gem")->GetComponent<eng::Button>()->Press();
  EXPECT_EQ(port_->Count("MoveTo(1)"), 1);
  bar->GetSceneObject()->Find("Button_Settings")->GetComponent<eng::Button>()->Press();
  // The template was built with "g-side", the side menu's guid, so this press adds that window and
  // the bar is no longer the last on its layer.
  EXPECT_NE(UIManager::Instance()->GetLast(eUILayer::BASE), bar)
      << "the side menu opened over the bar";
}

// A game's experience and a reward's land on the shipped bar's level: each shows its amount over
// the level for its rise, then the bar is as it was.
TEST_F(TopCommonMenuTest, TheShippedBarsLevelShowsTheExperienceACollectBrings) {
  auto* bar = UIManager::Instance()->Add<Top_Common_Menu>("g-top-shipped", eUILayer::BASE);
  ASSERT_NE(bar, nullptr);
  driver_.Tick();
  // The baseline for both cases. Each case must end on this very picture, so an amount left on the
  // level fails the case that left it.
  const std::string before = eng::UiPicture::Of(*bar->GetSceneObject());
  struct Case {
    K::CurrencyEffectType type;
    int amount;
  };
  for (const Case& c :
       {Case{K::CurrencyEffectType::GameExp, 60}, Case{K::CurrencyEffectType::Exp, 25}}) {
    // Looks the target up by effect type alone, as a collect does, so the next check makes sure
    // that the one found belongs to this bar.
    K::Target_UI_Currency* target = K::Target_UI_Currency::FindUsable(c.type);
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(target->GetSceneObject()->IsChildOf(bar->GetSceneObject()));
    // The record holds 110 experience in both cases while the amounts are 60 and 25, so the label
    // must come from the amount, "60 exp", and not from the level's total.
    auto level = rt::New<S::InfoLevel>();
    level->level = 1;
    level->curExp = 110;
    level->maxExp = 100;
    eng::task::Task<void> shown =
        K::Target_UI_Currency::NotifyEffectBeforeComplete(K::CurrencyInfo::Create(
            c.type, rt::Decimal(c.amount), rt::Decimal(110), rt::Box(level), S::REWARD_TYPE::EXP));
    driver_.Tick();
    EXPECT_NE(
        eng::UiPicture::Of(*bar->GetSceneObject()).find("\"" + std::to_string(c.amount) + " exp\""),
        std::string::npos)
        << eng::UiPicture::Of(*bar->GetSceneObject());
    EXPECT_FALSE(shown.IsCompleted()) << "the amount rises for a moment";
    // The last argument bounds the wait, so a rise that does not end fails the test instead of
    // hanging it.
    ASSERT_TRUE(driver_.TickUntil([&] { return shown.IsCompleted(); }, 30));
    driver_.Tick();
    EXPECT_EQ(eng::UiPicture::Of(*bar->GetSceneObject()), before);
  }
}

TEST_F(TopCommonMenuTest, TheGemButtonMovesToTheShopOrShowsItsTipFromAThousand) {
  Top_Common_Menu* bar = Open();
  // 1000 gems are enough for a tip, yet on another tab the press must move to the shop and show
  // none. The tab is decided before the amount.
  SetCurrency(1000, rt::Decimal(), 0);
  port_->tab = eTopMenuTab::Other;
  bar->OnClicked_Gem();
  EXPECT_EQ(port_->Count("MoveTo(1)"), 1);
  EXPECT_EQ(Tip(eUILayer::BASE), nullptr);

  port_->tab = eTopMenuTab::Shop;
  // On the shop tab the amount decides: 999 gives no tip and 1000 gives one, so the threshold
  // itself is included.
  SetCurrency(999, rt::Decimal(), 0);
  bar->OnClicked_Gem();
  EXPECT_EQ(Tip(eUILayer::BASE), nullptr);
  SetCurrency(1000, rt::Decimal(), 0);
  bar->OnClicked_Gem();
  ASSERT_NE(Tip(eUILayer::BASE), nullptr);
  EXPECT_EQ(TipText(eUILayer::BASE), "Gems: 1,000");
  // The bar's own pointer and the window stack must name the same tip, since DestroyToolTip works
  // through the bar.
  EXPECT_EQ(bar->ToolTip(), Tip(eUILayer::BASE));
  EXPECT_EQ(Tip(eUILayer::BASE)->GetParam<float>(Corvel::UI::Popup_UI_Tool_Tip::OFFSET), 12.0f);
  EXPECT_FALSE(Tip(eUILayer::BASE)->GetParam<bool>(Corvel::UI::Popup_UI_Tool_Tip::USE_SAFEAREA));
  // The shared background inside the tip, as its last child, fully transparent.
  eng::SceneObject* tip = Tip(eUILayer::BASE)->GetSceneObject();
  EXPECT_EQ(Background()->GetTransform()->Parent(), tip->GetTransform());
  EXPECT_EQ(Background()->GetTransform()->SiblingIndex(), tip->GetTransform()->ChildCount() - 1);
  EXPECT_EQ(UIManager::Instance()->InputBg()->GetImage()->GetColor().a, 0.0f);

  port_->tab.reset();  // no bottom menu: the tip goes, nothing else
  bar->OnClicked_Gem();
  EXPECT_EQ(Tip(eUILayer::BASE), nullptr);
  // Still the one move from the first press; neither the presses on the shop tab nor the one
  // without a bottom menu added another.
  EXPECT_EQ(port_->Count("MoveTo(1)"), 1);
}

TEST_F(TopCommonMenuTest, TheTicketAndCashTipsAppearFromTheirThresholdsOneAtATime) {
  Top_Common_Menu* bar = Open();
  // Cash starts one cent under its threshold of 10,000,000, while the 1000 tickets are already
  // enough for their tip.
  SetCurrency(5000, rt::Decimal(9999999.99), 1000);
  port_->tab = eTopMenuTab::Other;
  bar->OnClicked_Ticket();
  EXPECT_EQ(port_->Count("MoveTo(2)"), 1);
  port_->tab = eTopMenuTab::Quest;
  bar->OnClicked_Ticket();
  // Tickets are written without a group separator, unlike the gem tip's "1,000".
  EXPECT_EQ(TipText(eUILayer::BASE), "Tickets: 1000");

  // Without this the ticket tip would still be on the layer, and the next check would read its
  // text instead of "(none)".
  bar->DestroyToolTip();
  bar->ShowCashToolTip();
  EXPECT_EQ(TipText(eUILayer::BASE), "(none)") << "9,999,999.99 shows no cash tip";
  SetCurrency(5000, rt::Decimal(10000000), 1000);
  bar->ShowCashToolTip();
  EXPECT_EQ(TipText(eUILayer::BASE), "Cash: $10,000,000");
  bar->OnClicked_Ticket();
  EXPECT_EQ(TipText(eUILayer::BASE), "Tickets: 1000") << "one tip at a time: the cash tip went";
  // Counted with no frame in between: the replaced tip has to leave the stack within the same call
  // that adds the new one.
  EXPECT_EQ(UIManager::Instance()->GetUIStackCount(eUILayer::BASE), 2) << "the bar and one tip";
  bar->DestroyToolTip();
  driver_.Tick(2);
  EXPECT_EQ(Tip(eUILayer::BASE), nullptr);
  EXPECT_EQ(bar->ToolTip(), nullptr);
}

TEST_F(TopCommonMenuTest, TheVipBannerGivesTheUnlockTipOrStartsTheLoungeUnlessLocked) {
  Top_Common_Menu* bar = Open();
  bar->OnClicked_VIP();
  EXPECT_EQ(TipText(eUILayer::SYSTEM), "Reach VIP to unlock");
  eng::SceneObject* tip = Tip(eUILayer::SYSTEM)->GetSceneObject();
  EXPECT_EQ(Background()->GetTransform()->Parent(), tip->GetTransform());
  // Here the shared background is the tip's first child, while in the gem tip it is the last. Each
  // kind of tip places it differently, so the two checks are not interchangeable.
  EXPECT_EQ(Background()->GetTransform()->SiblingIndex(), 0);
  EXPECT_TRUE(outgame_->calls.empty());
  bar->DestroyToolTip();

  auto vip = rt::New<S::VipInfo>();
  // Tier 2 turns the same press from the unlock tip into OpenVIP. With no VIP record the bar
  // reported tier -1.
  vip->VipTier = static_cast<S::VIP_TIER>(2);
  Manager_Client_Info::Instance().Info_User_Vip().Apply(vip);
  EXPECT_EQ(port_->Count("SetVipRolling(2)"), 1) << "the VIP change sets the banner";
  bar->OnClicked_VIP();
  EXPECT_EQ(outgame_->calls, std::vector<std::string>{"OpenVIP"});

  // A dashboard entry with is_on at 0 locks the lounge. The press then neither opens it nor falls
  // back to the unlock tip, although the user still has tier 2.
  auto lobby = rt::New<S::LobbyInfo>();
  S::Contents lounge;
  lounge.key = rt::NStr(std::string("VIP_LOUNGE"));
  lounge.is_on = 0;
  lobby->contents = rt::NList<S::Contents>({lounge});
  Manager_Client_Info::Instance().Info_User_Lobby().Set(lobby);
  bar->OnClicked_VIP();
  EXPECT_EQ(outgame_->calls.size(), 1u) << "locked on the dashboard";
  EXPECT_EQ(Tip(eUILayer::SYSTEM), nullptr);
}

TEST_F(TopCommonMenuTest,
       TheCashButtonShowsAnInterstitialAndOpensTheWithdrawalWhenTheLocationAllows) {
  struct Case {
    const char* name;
    bool adShown;
    bool allowed;
    bool opened;
  };
  // The second case shows that an interstitial which is not shown does not hold up the withdrawal;
  // the third shows that a refused location does.
  for (const Case& c :
       {Case{"shown, allowed", true, true, true}, Case{"not shown, allowed", false, true, true},
        Case{"shown, refused", true, false, false}}) {
    SCOPED_TRACE(c.name);
    eng::LogCapture log;
    Top_Common_Menu* bar = Open();
    // The entry has already recorded its own calls, and earlier cases theirs, so the counts below
    // need an empty list.
    port_->calls.clear();
    ads_->results = {c.adShown};
    ads_->placementsRequested.clear();
    port_->locationAllowed = c.allowed;
    bar->OnClicked_Cash();
    driver_.Tick(3);
    EXPECT_EQ(ads_->placementsRequested, std::vector<int32_t>{2});
    EXPECT_EQ(log.Contains(eng::LogLevel::Error, "播放插屏广告失败"), !c.adShown);
    EXPECT_EQ(port_->Count("LocationCheck"), 1);
    EXPECT_EQ(port_->Count("OpenWithdraw"), c.opened ? 1 : 0);
    // Each case opens its own bar, so this one has to be gone before the next turn of the loop.
    bar->Remove();
    driver_.Tick(2);
  }
}

TEST_F(TopCommonMenuTest, TheWithdrawalMaskBlocksTheAvatarUntilTheCashButtonOrANewEntry) {
  Top_Common_Menu* bar = Open();
  // Calling an empty std::function throws, so the test stops here if the entry handed over no
  // handler.
  ASSERT_TRUE(port_->clickAvatar);
  port_->clickAvatar();
  EXPECT_EQ(port_->Count("OpenChangeProfile"), 1);
  bar->SetwithDrawPanel();
  EXPECT_TRUE(bar->WithDrawPanelMask->ActiveSelf());
  port_->clickAvatar();
  EXPECT_EQ(port_->Count("OpenChangeProfile"), 1) << "ignored under the mask";
  ads_->results = {true};
  bar->OnClicked_Cash();
  // Checked before any frame: the press lifts the mask at once and does not wait for the
  // interstitial or the location check.
  EXPECT_FALSE(bar->WithDrawPanelMask->ActiveSelf());
  port_->clickAvatar();
  EXPECT_EQ(port_->Count("OpenChangeProfile"), 2);

  // Closes the bar with the mask still on, so the reopened bar shows that an entry hides it.
  bar->SetwithDrawPanel();
  bar->Remove();
  driver_.Tick(2);
  bar = Open();
  EXPECT_FALSE(bar->WithDrawPanelMask->ActiveSelf());
  port_->clickAvatar();
  EXPECT_EQ(port_->Count("OpenChangeProfile"), 3);
}

// Each act destroys the bar while one of its own calls is still on the call stack or waiting.
// Afterwards only handle may be asked about it; the raw pointer is dead.
TEST_F(TopCommonMenuTest, TheBarDestroyedFromInsideItsCallOutsIsLeftAlone) {
  struct Case {
    const char* name;
    std::function<void(TopCommonMenuTest&, Top_Common_Menu*)> act;
  };
  const std::vector<Case> cases = {
      {"by the lobby-record observer",
       [](TopCommonMenuTest& t, Top_Common_Menu* bar) {
         t.port_->onSetLevel = [bar] { eng::DestroyImmediate(bar->GetSceneObject()); };
         Manager_Client_Info::Instance().Info_User_Lobby().Apply(rt::New<S::LobbyInfo>());
       }},
      {"by the avatar's click",
       [](TopCommonMenuTest& t, Top_Common_Menu* bar) {
         t.port_->onOpenChangeProfile = [bar] { eng::DestroyImmediate(bar->GetSceneObject()); };
         t.port_->clickAvatar();
         // The first click destroyed the bar through the hook. The fake still holds the handler,
         // and a second call must not reach the port, or the hook would run again on a dead
         // pointer.
         t.port_->clickAvatar();
       }},
      {"by the level observer",
       [](TopCommonMenuTest& t, Top_Common_Menu* bar) {
         // The entry does not register the bar for level changes, so the test does it; otherwise
         // the Apply below would not reach the bar.
         Manager_Client_Info::Instance().Info_User_Level().AddObserver(bar->Observer());
         t.port_->onSetLevel = [bar] { eng::DestroyImmediate(bar->GetSceneObject()); };
         auto level = rt::New<S::InfoLevel>();
         level->level = 4;
         Manager_Client_Info::Instance().Info_User_Level().Apply(level);
       }},
      {"by its removal callback",
       [](TopCommonMenuTest&, Top_Common_Menu* bar) {
         // The callback holds a tracking pointer to the object instead of using bar, which must
         // not be touched once the object is gone.
         eng::ObjPtr<eng::SceneObject> object(bar->GetSceneObject());
         bar->Remove([object] { eng::DestroyImmediate(object.Get()); });
       }},
      {"while the interstitial shows",
       [](TopCommonMenuTest& t, Top_Common_Menu* bar) {
         // Holds the request open, so the bar dies while its cash press is waiting. Release then
         // lets that press go on without a bar.
         t.ads_->holdRequests = true;
         bar->OnClicked_Cash();
         eng::DestroyImmediate(bar->GetSceneObject());
         t.ads_->Release(true);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The hooks left by the last case capture its destroyed bar. Left in place, they would run on
    // a dead pointer at the next SetLevel or avatar click.
    port_->onSetLevel = nullptr;
    port_->onOpenChangeProfile = nullptr;
    ads_->holdRequests = false;
    Top_Common_Menu* bar = Open();
    const eng::ObjPtr<Top_Common_Menu> handle(bar);
    c.act(*this, bar);
    driver_.Tick(3);
    EXPECT_FALSE(handle.IsAlive());
    // Later changes reach no bar.
    Manager_Client_Info::Instance().Apply(rt::New<S::MyWallet>());
    // No expectation follows these calls. If a dead bar were still registered, the change would
    // run code on it, and in the observer cases the hook as well.
    Manager_Client_Info::Instance().Info_User_Lobby().Apply(rt::New<S::LobbyInfo>());
    Manager_Client_Info::Instance().Info_User_Level().Apply(rt::New<S::InfoLevel>());
  }
}

TEST_F(TopCommonMenuTest, TheSideMenuButtonOpensItsPopupAndTheLoungeSwitchFollowsTheTier) {
  Top_Common_Menu* bar = Open();
  // BuildBar sets no guid for the side menu, so the test gives the button its target. The count of
  // 2 is the bar and the side menu.
  bar->_guidSideMenu = "g-side";
  bar->OnClicked_SideMenu();
  EXPECT_EQ(UIManager::Instance()->GetUIStackCount(eUILayer::BASE), 2);

  auto* lounge =
      eng::SceneObject::Create("Lounge")->AddComponent<Corvel::UI::Lounge_UI_Lobby_VIP>();
  lounge->onGameObject = eng::SceneObject::Create("On");
  lounge->offGameObject = eng::SceneObject::Create("Off");
  struct Case {
    int32_t tier;
    bool on;
  };
  // Tier 0 already counts as VIP; only -1 switches to the off object. It comes twice, so going
  // back from on to off is tested as well as the first setting.
  for (const Case& c : {Case{-1, false}, Case{0, true}, Case{3, true}, Case{-1, false}}) {
    lounge->Set(c.tier);
    EXPECT_EQ(lounge->onGameObject->ActiveSelf(), c.on) << c.tier;
    EXPECT_EQ(lounge->offGameObject->ActiveSelf(), !c.on) << c.tier;
    // One radio group: either name finds the object shown.
    eng::Object* shown =
        c.on ? static_cast<eng::Object*>(lounge->onGameObject.Get()) : lounge->offGameObject.Get();
    EXPECT_EQ(Ext::GetRadio(*lounge, "onGameObject"), shown) << c.tier;
    EXPECT_EQ(Ext::GetRadio(*lounge, "offGameObject"), shown) << c.tier;
  }
}

TEST_F(TopCommonMenuTest, ALevelChangeSetsTheLevelOnlyOnceTheBarIsRegisteredForIt) {
  Top_Common_Menu* bar = Open();
  auto& levels = Manager_Client_Info::Instance().Info_User_Level();
  auto level = rt::New<S::InfoLevel>();
  level->level = 5;
  level->maxExp = 100;
  // Drops what the entry may have recorded, so the list shows just the effect of the Apply calls
  // below.
  port_->levels.clear();
  levels.Apply(level);
  EXPECT_TRUE(port_->levels.empty()) << "its entry does not register it for the level";

  levels.AddObserver(bar->Observer());
  level = rt::New<S::InfoLevel>();
  level->level = 6;
  level->maxExp = 100;
  levels.Apply(level);
  EXPECT_EQ(port_->levels, std::vector<int32_t>{6});
  // The test made this registration itself, so it also takes it back before the bar closes.
  levels.RemoveObserver(bar->Observer());
  bar->Remove();
  driver_.Tick(2);
}

TEST_F(TopCommonMenuTest, DuringTheMissionTutorialTheCashButtonGoesStraightToTheLocationCheck) {
  // The mission tutorial needs two things here: its index in the constant table and a tutorial
  // step that has reached T2_END. The assert below makes sure that both took effect.
  auto record = std::make_shared<Corvel::Data::Data_Constant>();
  record->Key = Corvel::Data::Info_User_Tutorial::TutorialIndex_Mission;
  record->Value = rt::NStr(std::string("901"));
  Corvel::Data::Manager_Table_Data::Instance().Container_Constant_Data()->AddData(record);
  Manager_Client_Info::Instance().Info_User_Tutorial().Set(S::TutorialStep::T2_END);
  ASSERT_TRUE(Manager_Client_Info::Instance().Info_User_Tutorial().CanMissionTutorial());
  Top_Common_Menu* bar = Open();
  bar->OnClicked_Cash();
  driver_.Tick(3);
  // No placement is requested at all, so there is no failure to log either. The location check
  // still runs and still decides whether the withdrawal opens.
  EXPECT_TRUE(ads_->placementsRequested.empty());
  EXPECT_FALSE(log_.Contains(eng::LogLevel::Error, "播放插屏广告失败"));
  EXPECT_EQ(port_->Count("LocationCheck"), 1);
  EXPECT_EQ(port_->Count("OpenWithdraw"), 1);
}

}  // namespace top_common_menu_test
