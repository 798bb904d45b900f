// The shop tab's free-bonus row, certification icons and notification reward row, read from
// the client data on a server clock the test moves: the takeable, waiting and locked looks
// with their countdowns, the icons per platform and content key, the gift row by the stored
// claim flag, and the row hooked into the shop tab (listener, refreshes on client-data
// changes, a listener that destroys the row from inside a press).
#include "shop/tab/bonus_ui_shop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "cash/notification/common_notification_permission_popup.h"
#include "data/client/info_user_lobby.h"
#include "data/client/manager_client_info.h"
#include "engine/core/scene_object.h"
#include "engine/platform/stored_settings.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "foundation/util/extension_format.h"
#include "foundation/util/foundation_ports.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/reward_records.h"
#include "net/protocol/shop_products.h"
#include "services/manager_local_notification.h"
#include "shop/tab/shop_ui_lobby_tab.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/component_corvel_timer.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/tests/popup_server_fixture.h"

namespace bonus_row_test {

namespace S = Corvel::Shared;
namespace Shop = Corvel::UI::LobbyTab::Shop;
using Corvel::Data::Manager_Client_Info;

// Time here stands still until a test assigns the field: frames run by the driver do not move it.
// A test that lets a countdown run out therefore has to advance both this clock and the driver.
struct MovableClock final : Corvel::Util::IServerClock {
  rt::DateTime now = rt::DateTime(2026, 12, 30, 10, 0, 0, rt::DateTimeKind::Utc);
  rt::DateTime GetCurrentTime() override { return now; }
  // A fixed eight hours behind, with no daylight saving: the starting 10:00 UTC gives 02:00 on the
  // same day.
  rt::DateTime GetCurrentTimePST() override { return now.AddHours(-8); }
};

// Records the row's presses; may destroy the row from inside one.
struct Listener final : Shop::Bonus_UI_Shop::Listener {
  std::vector<std::string> calls;
  // Optional action run in the middle of a press; left empty, a press is only recorded.
  std::function<void()> inside;
  void OnClickReward_Daily() override { Call("daily"); }
  void OnClickAdReward(int32_t placement) override { Call("ad " + std::to_string(placement)); }
  void OnClickInviteShare() override { Call("invite"); }
  void Call(std::string call) {
    // The call is stored before the action runs, so a press that destroys the row is still
    // counted. The check for an empty function is needed because calling an empty std::function
    // throws.
    calls.push_back(std::move(call));
    if (inside) inside();
  }
};

// Builds the row and its buttons in code instead of loading a prefab, and feeds them through the
// shared client data. A test sets the records first, refreshes the row, then compares the short
// text Look makes of each button.
class BonusRowTest : public popup_server_fixture::PopupServerTest {
 public:
  void SetUp() override {
    PopupServerTest::SetUp();
    Start();
    driver_.SetStep(0.1);
    clock_ = std::make_shared<MovableClock>();
    Corvel::Util::FoundationPorts::SetServerClock(clock_);
    Corvel::Util::FoundationPorts::SetCurrencyExchange(
        std::make_shared<Corvel::UIKit::CurrencyExchangePort>());
    // The client data is one shared instance, so it is reset before each test and then given a
    // lobby record with nothing locked and two invite codes.
    Manager_Client_Info::Instance().Reset();
    Lobby({});
  }

  // A lobby record with the switches off and the invite record.
  void Lobby(const std::vector<std::string>& lockedKeys, int32_t remainCodes = 2) {
    // Only the locked keys get an entry, with is_on at 0; a key that is not listed has no entry at
    // all, and the tests expect its button to be unlocked. The record is stored with Set; the tab
    // test passes it through Apply as well before it looks at the invite button.
    auto lobby = rt::New<S::LobbyInfo>();
    std::vector<S::Contents> contents;
    for (const std::string& key : lockedKeys) {
      S::Contents off;
      off.key = rt::NStr(key);
      off.is_on = 0;
      contents.push_back(off);
    }
    lobby->contents = rt::NList<S::Contents>(contents);
    lobby->inviteInfo = rt::New<S::InviteInfo>();
    lobby->inviteInfo->remainCodeCount = remainCodes;
    S::ItemTypeValue referral;
    referral.type = S::REWARD_TYPE::GEM;
    // This is the amount the first test expects to read as "30" on the invite button.
    referral.value = rt::Decimal(30);
    lobby->inviteInfo->rewardsReferral =
        rt::NList<S::ItemTypeValue>(std::vector<S::ItemTypeValue>{referral});
    Manager_Client_Info::Instance().Info_User_Lobby().Set(lobby);
  }
  // The seconds count from the test clock's present time: after Daily(1), moving the clock one
  // second on is enough for the button to become takeable, without a new record.
  void Daily(int32_t remainSec) {
    auto daily = rt::New<S::Reward_Daily>();
    daily->dailyRewardRemainSec = remainSec;
    Manager_Client_Info::Instance().Info_User_Daily_Reward().Apply(daily);
  }
  void AdView(int32_t remainCount, int32_t remainSec) {
    auto& adView = Manager_Client_Info::Instance().Info_User_Ad_View_Reward();
    S::ItemTypeValue reward;
    reward.type = S::REWARD_TYPE::CASH;
    reward.value = rt::Decimal(1);
    // The reward is filled in before Apply because a shown tab refreshes its button from inside
    // Apply, and that refresh should find the reward already there.
    adView.UserRewards = rt::NList<S::ItemTypeValue>(std::vector<S::ItemTypeValue>{reward});
    auto view = rt::New<S::Reward_Ad_View>();
    view->adViewRemainCount = remainCount;
    view->adViewRemainSec = remainSec;
    adView.Apply(view);
  }

  // Makes one bonus button of type B with every part that Look and Reward read. The buttons share
  // the default key, so locking "SHOP_BONUS" locks all three in a row. The parts are children of
  // the button's object and go away with it.
  template <class B>
  static B* Button(eng::SceneObject* parent, const std::string& key = "SHOP_BONUS") {
    eng::SceneObject* root = eng::SceneObject::Create("Button", parent);
    root->AddComponent<eng::LayoutRect>();
    auto* button = root->AddComponent<B>();
    button->DashboardLockKeyword = key;
    button->ActiveRoot = eng::SceneObject::Create("Active", root);
    button->InactiveRoot = eng::SceneObject::Create("Inactive", root);
    button->ContentsLock = eng::SceneObject::Create("Lock", root);
    eng::SceneObject* timer = eng::SceneObject::Create("Timer", root);
    button->Timer = timer->AddComponent<Component_Corvel_Timer>();
    button->Timer->_RemainTime =
        eng::SceneObject::Create("Text", timer)->AddComponent<eng::Label>();
    eng::SceneObject* amount = eng::SceneObject::Create("Amount", root);
    amount->AddComponent<eng::LayoutRect>();
    button->AmountReward = amount->AddComponent<Corvel::UIKit::Amount_UI_Currency>();
    button->AmountReward->Text =
        eng::SceneObject::Create("Text", amount)->AddComponent<eng::Label>();
    return button;
  }
  // The buttons hang under the row's own object, so destroying that object ends them too. Nothing
  // is refreshed here: a test calls a refresh itself or lets the tab do it.
  Shop::Bonus_UI_Shop* Row(eng::SceneObject* parent = nullptr) {
    eng::SceneObject* root = eng::SceneObject::Create("Bonus_UI_Shop", parent);
    auto* row = root->AddComponent<Shop::Bonus_UI_Shop>();
    row->Reward_Daily = Button<Shop::Reward_UI_Shop_Bonus_Daily>(root);
    row->AdReward = Button<Shop::Reward_UI_Shop_Bonus_Ad>(root);
    row->InviteShare = Button<Shop::Share_UI_Shop_Bonus_Invite>(root);
    row->_placement = Corvel::Plugins::RewardedAdPlacement::LevelUp;
    return row;
  }
  // "active", "inactive" or "locked", with the countdown text when one runs.
  static std::string Look(const Shop::Button_UI_Shop_Bonus* button) {
    // The lock is asked first, so it wins over whichever root is on underneath.
    std::string look = button->ContentsLock->ActiveSelf() ? "locked"
                       : button->ActiveRoot->ActiveSelf() ? "active"
                                                          : "inactive";
    // Exactly one of the two roots must be on, even under a lock. With both on or both off the
    // text gets this suffix and no longer equals a plain "locked", "active" or "inactive".
    if (button->ActiveRoot->ActiveSelf() == button->InactiveRoot->ActiveSelf())
      look += " (both roots alike)";
    // A countdown shows with the waiting look only.
    if (button->Timer->IsRunning() && button->InactiveRoot->ActiveSelf())
      look += " " + button->Timer->_RemainTime->Text();
    return look;
  }
  // The countdown text of that many seconds left.
  static std::string Time(double seconds) { return Corvel::Util::Extension::GetTextTime(seconds); }
  static std::string Reward(const Shop::Button_UI_Shop_Bonus* button) {
    return button->AmountReward->Text->Text();
  }

  // The same object is held by the server-clock port, so a change to its time is seen by the code
  // under test at once.
  std::shared_ptr<MovableClock> clock_;
};

TEST_F(BonusRowTest, EachButtonDerivesItsLookFromTheClientDataAndALockedKeyWins) {
  Shop::Bonus_UI_Shop* row = Row();
  struct Case {
    const char* name;
    int32_t dailySec, adCount, adSec, codes;
    bool locked;
    std::string daily, ad, invite;
  };
  // In the second case the advert still has 2 views but must wait 30 seconds, so it is inactive
  // with a countdown. In the third it has no views and no seconds left, so it is inactive with no
  // countdown text. The last repeats the first with the key locked, which shows that the lock
  // alone changes the look.
  const Case cases[] = {
      {"all takeable", 0, 2, 0, 1, false, "active", "active", "active"},
      {"daily one second early, ad 30 s early", 1, 2, 30, 0, false, "inactive " + Time(1),
       "inactive " + Time(30), "inactive"},
      {"no views left after the reset", 0, 0, 0, 1, false, "active", "inactive", "active"},
      {"locked", 0, 2, 0, 1, true, "locked", "locked", "locked"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both branches name the vector type because a braced list cannot stand as an operand of the
    // conditional operator.
    Lobby(c.locked ? std::vector<std::string>{"SHOP_BONUS"} : std::vector<std::string>{}, c.codes);
    Daily(c.dailySec);
    AdView(c.adCount, c.adSec);
    row->RefreshAll();
    EXPECT_EQ(Look(row->Reward_Daily.Get()), c.daily);
    EXPECT_EQ(Look(row->AdReward.Get()), c.ad);
    EXPECT_EQ(Look(row->InviteShare.Get()), c.invite);
    // With zero codes in the second case the invite button is inactive and must still read "30".
    // Reward texts are not compared for a locked button.
    if (!c.locked) {
      EXPECT_EQ(Reward(row->InviteShare.Get()), "30")
          << "the referral reward shows whether takeable or not";
      EXPECT_NE(Reward(row->AdReward.Get()), "");
    }
    // One row serves all the cases. A countdown left from the second case could otherwise add its
    // text to the plain "inactive" expected of the advert in the third.
    row->Reward_Daily->Timer->Reset();
    row->AdReward->Timer->Reset();
  }
}

TEST_F(BonusRowTest, ACountdownRefreshesItsButtonOnceWhenItEnds) {
  Shop::Bonus_UI_Shop* row = Row();
  Daily(1);
  row->RefreshReward_Daily();
  // The first 8 characters are exactly "inactive"; the countdown text behind it is cut off.
  EXPECT_EQ(Look(row->Reward_Daily.Get()).substr(0, 8), "inactive");
  // The clock has to move before the frames run: the refresh at the timer's end decides by the
  // server clock, and with the old time the button would still be waiting.
  clock_->now = clock_->now.AddSeconds(1);
  // Slightly longer than the one-second countdown, so its end falls within the run.
  driver_.TickFor(1.2);
  EXPECT_EQ(Look(row->Reward_Daily.Get()), "active") << "the timer's end refreshed it";
}

TEST_F(BonusRowTest, PressesGoToTheListenerAndNothingHappensWithoutOne) {
  Shop::Bonus_UI_Shop* row = Row();
  // This press must be dropped, not kept for later: the list checked below holds "daily" once,
  // from the press after SetListener.
  row->OnClickReward_Daily();  // no listener yet
  Listener listener;
  row->SetListener(&listener);
  row->OnClickReward_Daily();
  row->OnClickAdReward();
  row->OnClickFreeTicketAd();
  row->OnClickInviteShare();
  EXPECT_EQ(listener.calls, (std::vector<std::string>{"daily", "ad 10", "ad 8", "invite"}));
  // A listener that destroys the row from inside a press.
  listener.inside = [row] { eng::DestroyImmediate(row->GetSceneObject()); };
  // The row is gone when this returns, so nothing after it may touch the pointer. The fifth
  // recorded call shows that the press arrived before the destruction.
  row->OnClickInviteShare();
  EXPECT_EQ(listener.calls.size(), 5u);
}

TEST_F(BonusRowTest, CertificationIconsShowPerPlatformUnlessTheirKeyIsLocked) {
  eng::SceneObject* root = eng::SceneObject::Create("Certified");
  auto* certified = root->AddComponent<Shop::Certified_UI_Shop>();
  using P = Shop::Certified_UI_Shop::Platform;
  struct Entry {
    P platform;
    std::string key;
  };
  const std::vector<Entry> entries = {{P::ANDROID, "C_A"},
                                      {P::IOS, "C_I"},
                                      {P::ALL, "C_ALL"},
                                      {P::None, "C_N"},
                                      {P::ALL, "C_LOCKED"}};
  for (const Entry& entry : entries) {
    Shop::Certified_UI_Shop::List_UI_Shop_Certified_Icon list;
    list.TargetPlatform = entry.platform;
    list.DashboardLockKeyword = entry.key;
    // Two icons per entry show that a whole list is switched together, not just its first icon.
    list.IconList = {eng::SceneObject::Create(entry.key + "1", root),
                     eng::SceneObject::Create(entry.key + "2", root)};
    certified->CertifiedList.push_back(list);
  }
  certified->CertifiedList.emplace_back();  // an entry without icons is skipped
  Lobby({"C_LOCKED"});
  certified->Refresh();
  std::vector<bool> shown;
  for (const auto& list : certified->CertifiedList) {
    for (const auto& icon : list.IconList) shown.push_back(icon->ActiveSelf());
  }
  // Five entries of two icons give ten values; the empty entry adds none. The pairs read: Android
  // shown, iOS hidden, ALL shown, None hidden, and ALL with the locked key hidden.
  EXPECT_EQ(shown,
            (std::vector<bool>{true, true, false, false, true, true, false, false, false, false}));
}

TEST_F(BonusRowTest, TheNotificationRowFollowsTheStoredClaimFlagAndItsRefreshEvent) {
  auto& stored = eng::StoredSettings::Shared();
  // Stored settings are shared beyond this test, so the flag is removed here for an unclaimed
  // start and again at the end.
  stored.DeleteKey(Shop::Reward_UI_Notification_Settings::NOTIFYWHETHERTHEREWARDHASBEENCLAIMED);
  eng::SceneObject* root = eng::SceneObject::Create("Notification");
  auto* row = root->AddComponent<Shop::Reward_UI_Notification_Settings>();
  row->cashNumText = eng::SceneObject::Create("Cash", root)->AddComponent<eng::Label>();
  // The row fills its text and starts listening when it is started, so a frame must pass before
  // either is checked.
  driver_.Tick();  // started
  EXPECT_TRUE(root->ActiveSelf());
  EXPECT_NE(row->cashNumText->Text().find("5.09"), std::string::npos) << row->cashNumText->Text();
  stored.SetInt(Shop::Reward_UI_Notification_Settings::NOTIFYWHETHERTHEREWARDHASBEENCLAIMED, 1);
  Corvel::Plugins::Manager_Local_Notification::Instance().RefreshClaimStateEvent();
  EXPECT_FALSE(root->ActiveSelf()) << "claimed";
  // The event's owner outlives the row. Raising the event again after the destruction checks that
  // the row has taken its handler back; one left behind would run on a destroyed object.
  eng::DestroyImmediate(root);
  Corvel::Plugins::Manager_Local_Notification::Instance()
      .RefreshClaimStateEvent();  // no longer listened
  stored.DeleteKey(Shop::Reward_UI_Notification_Settings::NOTIFYWHETHERTHEREWARDHASBEENCLAIMED);
}

// The shop tab is the row's listener and refreshes it from its set-up and client-data changes.
TEST_F(BonusRowTest, TheShopTabListensToTheRowAndRefreshesItWhenTheClientDataChanges) {
  Connect();
  eng::SceneObject* root = eng::SceneObject::Create("Shop_UI_Lobby_Tab");
  root->AddComponent<eng::LayoutRect>();
  auto* tab = root->AddComponent<Shop::Shop_UI_Lobby_Tab>();
  // The row is placed under the tab's object, so the single destroy at the end removes both.
  tab->ShopBonus = Row(root);
  Daily(5);
  AdView(1, 0);
  tab->Init();
  // Init does not wait for the set-up, so frames are run before the buttons are read.
  driver_.Tick(2);
  EXPECT_EQ(Look(tab->ShopBonus->Reward_Daily.Get()).substr(0, 8), "inactive")
      << "refreshed in the set-up";
  EXPECT_EQ(Look(tab->ShopBonus->AdReward.Get()), "active");
  tab->OnSelected(Corvel::Lobby::LobbyTab::SelectType::Script);
  driver_.Tick(2);
  // No frame runs between this record and the check below, so the refresh has to happen within
  // Apply itself.
  Daily(0);
  EXPECT_EQ(Look(tab->ShopBonus->Reward_Daily.Get()), "active")
      << "the daily record refreshed its button";
  AdView(0, 60);
  EXPECT_EQ(Look(tab->ShopBonus->AdReward.Get()).substr(0, 8), "inactive");
  Lobby({}, 0);
  // The stored record is applied to itself to announce the change; with no codes left the invite
  // button turns inactive.
  Manager_Client_Info::Instance().Info_User_Lobby().Apply(
      Manager_Client_Info::Instance().Info_User_Lobby().Get());
  EXPECT_EQ(Look(tab->ShopBonus->InviteShare.Get()), "inactive");
  // A press reaches the tab: the daily bonus before its reset time shows the box of 310.
  Daily(30);
  // The 30 seconds just set have not passed, so the tab answers with a message box instead of
  // giving the bonus.
  tab->ShopBonus->OnClickReward_Daily();
  driver_.Tick();
  std::vector<std::string> messages;
  // Searches all open boxes, so the check does not depend on how many are open or in which order.
  for (const auto& box : Corvel::UIKit::Manager_UI_Popup::OpenBoxes())
    messages.push_back(box->MessageText());
  EXPECT_NE(std::find(messages.begin(), messages.end(), "<DAILY_REWARD_NOT_YET>"), messages.end())
      << ::testing::PrintToString(messages);
  // The tab is released while its objects still exist, and only then destroyed.
  tab->OnReleased();
  eng::DestroyImmediate(root);
}

}  // namespace bonus_row_test
