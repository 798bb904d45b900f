// The attendance calendar on the window stack: the collect buttons by day, the advert before
// the claim popup and what the claim popup gets, which callback a claim calls, one collect at
// a time, the special items' states, the box marks, the progress text, the countdown and its
// stored time, the opening's sounds, calendars closed from inside their collects, and the VIP
// calendar's book-level objects.
#include <gtest/gtest.h>

#include <algorithm>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/services/manager_haptic.h"
#include "appcore/services/manager_time.h"
#include "data/client/info_user_local.h"
#include "data/client/manager_client_info.h"
#include "data/tables/haptic_ports.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "foundation/ui/ui_manager.h"
#include "outgame/process_outgame.h"
#include "quests/reddot/helper_red_dot.h"
#include "services/manager_advertisement.h"
#include "shop/ads/advertising_reward_collection.h"
#include "testing/recording_analytics_sink.h"
#include "tournaments/rewards/attendance_templates.h"
#include "tournaments/rewards/popup_ui_attendance.h"
#include "tournaments/rewards/popup_ui_vip_attendance.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/component_corvel_timer.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace attendance_popup_test {

namespace S = Corvel::Shared;
using Corvel::UI::Item_UI_Attendance_Reward;
using Corvel::UI::Item_UI_Attendance_Special_Reward;
using Corvel::UI::Popup_UI_Attendance;
using Corvel::UI::Popup::AdvertisingRewardCollection;
using Special = Item_UI_Attendance_Special_Reward::eReceiveType;

// Returns the key itself as the text, so the tests can check which string was asked for without a
// string table. Values follow the key, each after a space: "dailyreward_popup_button" with the
// value 4 reads "dailyreward_popup_button 4".
struct KeyStrings final : Corvel::Util::ILocalizedStrings {
  std::string GetString(std::string_view key) override { return std::string(key); }
  std::string GetString(std::string_view key, std::span<const rt::FormatArg> values) override {
    std::string out(key);
    for (const rt::FormatArg& value : values)
      rt::FormatListTo(out, rt::Culture::Invariant(), " {0}", &value, 1);
    return out;
  }
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override {
    return rt::Culture::Get("en-US");
  }
};

// Notes each haptic key that is looked up and answers that there is no such row, so a test sees
// what was requested without any haptic data being defined.
struct RecordingHaptics final : Game::IHapticDataTable {
  std::vector<std::string> keys;
  std::optional<Game::HapticDataRow> GetData(std::string_view key) override {
    keys.emplace_back(key);
    return std::nullopt;
  }
};

// The number of cells and of days with rewards. It is below 14 and 28, so the later special
// rewards come within reach through the count of days received and not through the day of the
// calendar.
constexpr int kDays = 12;

class AttendancePopupTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<KeyStrings>());
    Corvel::Util::FoundationPorts::SetCurrencyExchange(
        std::make_shared<Corvel::UIKit::CurrencyExchangePort>());
    Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<Corvel::App::ServerClockPort>());
    // Both values are the same instant: 20:00 UTC is 13:00 Pacific daylight time on this date. The
    // countdown test builds on it, with 11 hours left until the next Pacific midnight.
    Game::Manager_Time::Instance().SetTimeStamp(
        rt::DateTime(2026, 3, 10, 20, 0, 0, rt::DateTimeKind::Utc),
        rt::DateTime(2026, 3, 10, 13, 0, 0));
    S::Info_Account account;
    account.accountUlid = "01ATTENDANCE";
    Corvel::Data::Manager_Client_Info::Instance().Info_User_Local().ApplyInfo_Account(account);
    // Each picture is registered as an asset and also mapped to a GUID, "g-box7" for box7, which
    // is the form the cells' SpecialBox lists use. The sprites are kept so that a cell's picture
    // can be compared with the very object registered here.
    for (const char* name : {"box7", "box14", "box28"}) {
      sprites_[name] =
          eng::Sprite::Create(std::make_shared<eng::Texture2D>(4, 4), eng::Rect(0, 0, 4, 4));
      eng::AssetRegistry::RegisterBuiltIn<eng::Sprite>(std::string("attendance/") + name,
                                                       sprites_[name]);
      map_.AddModify(
          std::string("g-") + name,
          AssetDataMP{std::string("assets/resources/attendance/") + name + ".png", "", "", false});
    }
    // A calendar with just the objects the tests look at. The lambda creates a new tree at each
    // call, so no state passes from one opened calendar to the next.
    Template("g-attendance", "Popup_UI_Attendance", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Popup_UI_Attendance");
      root->AddComponent<eng::LayoutRect>();
      auto* popup = root->AddComponent<Popup_UI_Attendance>();
      for (int day = 0; day < kDays; ++day) {
        eng::SceneObject* cellObject =
            eng::SceneObject::Create("Day" + std::to_string(day + 1), root);
        auto* cell = cellObject->AddComponent<Item_UI_Attendance_Reward>();
        cell->_receivedCheckRoot = eng::SceneObject::Create("Check", cellObject);
        cell->_DayText =
            eng::SceneObject::Create("DayText", cellObject)->AddComponent<eng::Label>();
        cell->_specialRewardObj = eng::SceneObject::Create("BoxMark", cellObject);
        cell->_specialReward = cell->_specialRewardObj->AddComponent<eng::Image>();
        cell->SpecialBox = {"g-box7", "g-box14"};  // one picture short of the three special rewards
        cell->_rewardContainer.emplace_back(
            eng::SceneObject::Create("Reward", cellObject)
                ->AddComponent<Corvel::UIKit::Amount_UI_Currency>());
        popup->_uiRewardContainer.emplace_back(cell);
      }
      popup->_specialRootObj = eng::SceneObject::Create("Specials", root);
      // Three items, to match the three keys (7, 14 and 28) that State puts into the special
      // rewards.
      for (int i = 0; i < 3; ++i) {
        eng::SceneObject* itemObject =
            eng::SceneObject::Create("Special" + std::to_string(i), popup->_specialRootObj.Get());
        auto* item = itemObject->AddComponent<Item_UI_Attendance_Special_Reward>();
        item->_RemainObj = eng::SceneObject::Create("Remain", itemObject);
        item->_RemainDay = eng::SceneObject::Create("RemainText", item->_RemainObj.Get())
                               ->AddComponent<eng::Label>();
        item->_receivedCheckRoot = eng::SceneObject::Create("Check", itemObject);
        popup->_uiAttendanceSpecialRewardItems.emplace_back(item);
      }
      popup->_receiveText = eng::SceneObject::Create("ReceiveText", root);
      popup->rewardDays = eng::SceneObject::Create("RewardDays", root)->AddComponent<eng::Label>();
      // The GUID of the claim popup registered below; the collect opens its claim popup through
      // this value.
      popup->AdvertisingRewardCollectionPopup = "g-claim";
      popup->BtnCollect = eng::SceneObject::Create("BtnCollect", root);
      popup->BtnCollectAds = eng::SceneObject::Create("BtnCollectAds", root);
      popup->BtnCollectTimer = eng::SceneObject::Create("BtnCollectTimer", root);
      popup->BtnCollectTimerText = popup->BtnCollectTimer->AddComponent<Component_Corvel_Timer>();
      return root;
    });
    // A bare claim popup without buttons: the tests answer it by calling Claim directly.
    Template("g-claim", "AdvertisingRewardCollection", [] {
      eng::SceneObject* root = eng::SceneObject::Create("AdvertisingRewardCollection");
      root->AddComponent<eng::LayoutRect>();
      root->AddComponent<AdvertisingRewardCollection>();
      return root;
    });
    Start();
    driver_.SetStep(0.1);
    ads_ = std::make_shared<Corvel::Plugins::ScriptedAdvertisementPlugin>();
    Corvel::Plugins::Manager_Advertisement::instance().SetPlugin(ads_);
    haptics_ = std::make_shared<RecordingHaptics>();
    Game::HapticPorts::SetHapticDataTable(haptics_);
    Game::Manager_Haptic::Instance().Supported = true;
    Game::Manager_Haptic::Instance().SetOn();
    for (const char* code : {"S_POPUP_DAILYBONUS", "S_GOODS_DAILYBONUS", "S_DAILYBONUS_CLICKLOCKED",
                             "S_DAILYBONUS_ACTIVE"}) {
      Corvel::UIKit::Manager_Sound::Instance().AddSound(code);
    }
  }

  // A calendar of kDays days with special rewards after 7, 14 and 28 days received.
  static std::shared_ptr<S::Attendance_Basic> State(int today, int received, bool enableReceive,
                                                    int templateNo = 2, int cycle = 1) {
    // The default template 2 stands for a player who is past the first calendar; the first-day
    // test passes template 1, cycle 1 and day 1 instead. The values for today and received are
    // independent, so a test can place day 3 of the calendar at 13 days received.
    auto state = std::make_shared<S::Attendance_Basic>();
    state->attandanceTemplate = templateNo;
    state->attandanceIndex = cycle;
    state->attandanceDay = today;
    state->enableReceive = enableReceive;
    state->specialRewardDays = received;
    state->rewardsInfo.emplace();
    state->rewardReceived.emplace();
    for (int day = 1; day <= kDays; ++day) {
      S::ItemTypeValue gem;
      gem.type = S::REWARD_TYPE::GEM;
      // Day n gives n times 10 gems, so the value tells which day's rewards were passed on: 10 can
      // come from day 1 alone.
      gem.value = rt::Decimal(day * 10);
      state->rewardsInfo->Add(day, rt::NList<S::ItemTypeValue>(std::vector<S::ItemTypeValue>{gem}));
      // Today gets no entry even when enableReceive is false. A calendar whose reward was already
      // taken today must therefore show it from enableReceive and not from this table.
      if (day < today) state->rewardReceived->Add(day, true);
    }
    state->specialRewards.emplace();
    // The reward lists stay empty because the tests depend on the keys alone, which are the
    // numbers of days to reach.
    for (int key : {7, 14, 28})
      state->specialRewards->Add(key, rt::NList<S::ItemTypeValue>::Empty());
    return state;
  }
  Popup_UI_Attendance* Open(const std::shared_ptr<S::Attendance_Basic>& state,
                            bool closeOnClaim = false) {
    UIParams params;
    // Makes a callback that records its name when a claim arrives. It captures its values by copy,
    // because it is called long after Open has returned.
    auto note = [this, closeOnClaim](const char* what) {
      return Popup_UI_Attendance::Callback(
          [this, what, closeOnClaim](Corvel::UIKit::UICorvelPopup* popup) {
            claims_.push_back(what);
            // Destroys the calendar from inside its own callback, the hardest moment for a collect
            // that is still running.
            if (closeOnClaim) eng::DestroyImmediate(popup->GetSceneObject());
          });
    };
    params.Set("GetRewardCallback", note("normal"));
    params.Set("GetRewardCallbackDouble", note("double"));
    params.Set("AttendanceInfo", state);
    return UIManager::Instance()->Add<Popup_UI_Attendance>("g-attendance", eUILayer::BASE, &params);
  }
  // Null when no claim popup is open, which the tests use to prove that a collect did not get that
  // far.
  static AdvertisingRewardCollection* Claim() {
    return UIManager::Instance()->GetUIBase<AdvertisingRewardCollection>(eUILayer::BASE);
  }
  // An unset or destroyed object counts as not shown. The object's own flag is read, not that of
  // its parents.
  static bool Shown(const eng::ObjPtr<eng::SceneObject>& object) {
    return object && object->ActiveSelf();
  }
  // Counts the entries of the sound manager's request log that ask to play exactly this code.
  static int Plays(const std::string& code) {
    int count = 0;
    for (const auto& request : Corvel::UIKit::Manager_Sound::Instance().Requests())
      count += request == "play " + code ? 1 : 0;
    return count;
  }

  // Scripts the adverts: rewardedResults gives the outcomes, while holdRequests keeps a request
  // open until Release ends it.
  std::shared_ptr<Corvel::Plugins::ScriptedAdvertisementPlugin> ads_;
  std::shared_ptr<RecordingHaptics> haptics_;
  std::map<std::string, std::shared_ptr<eng::Sprite>> sprites_;
  // The names of the callbacks called, in order: "normal" for a plain claim and "double" for a
  // doubled one.
  std::vector<std::string> claims_;
};

TEST_F(AttendancePopupTest, ANewPlayersFirstDayCollectsWithoutAdvert) {
  // Day 1 of template 1 in cycle 1 with nothing received: the one combination in these tests that
  // shows the collect button without an advert.
  Popup_UI_Attendance* popup = Open(State(1, 0, true, 1, 1));
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(Shown(popup->BtnCollect));
  EXPECT_FALSE(Shown(popup->BtnCollectAds));
  EXPECT_FALSE(Shown(popup->BtnCollectTimer));
  EXPECT_EQ(Plays("S_POPUP_DAILYBONUS"), 1);
  popup->OnClicked_Collect();
  driver_.Tick();
  // The empty list proves that no advert was requested, although the claim popup is still told
  // that adverts exist, as checked below.
  EXPECT_TRUE(ads_->rewardedPlacementsRequested.empty());
  AdvertisingRewardCollection* claim = Claim();
  ASSERT_NE(claim, nullptr);
  EXPECT_EQ(claim->Param().miniGameType, Corvel::MiniGameType::Attendance);
  EXPECT_TRUE(claim->Param().hasAds);
  ASSERT_EQ(claim->Param().rewards.size(), 1u);
  EXPECT_EQ(claim->Param().rewards[0].value, rt::Decimal(10)) << "day 1's rewards";
  // False asks for the plain claim. The reward sound and the haptic are checked after it, once the
  // callback has been called.
  claim->Claim(false);
  driver_.Tick(3);
  EXPECT_EQ(claims_, std::vector<std::string>{"normal"});
  EXPECT_EQ(Plays("S_GOODS_DAILYBONUS"), 1);
  EXPECT_EQ(haptics_->keys, std::vector<std::string>{"UI_Common_Attendance_select"});
}

// Opening the calendar clears the side menu's and the VIP book's badges and logs the visit.
TEST_F(AttendancePopupTest, OpeningClearsBothBadgesAndLogsTheVisit) {
  auto analytics = testing_support::RecordingAnalyticsSink::Install();
  auto* dots = Corvel::RedDot::Helper_Red_Dot::Instance();
  ASSERT_NE(dots, nullptr);
  const char* paths[] = {"RedDotRoot/Side/Attendance", "RedDotRoot/VIP/AttendanceBook"};
  // Both badges are raised and checked first, since a count of 0 after opening would prove nothing
  // if it had been 0 before.
  for (const char* path : paths) dots->SetCount(path, 1, false);
  for (const char* path : paths) ASSERT_EQ(dots->GetCount(path), 1) << path;
  ASSERT_NE(Open(State(3, 2, true)), nullptr);
  for (const char* path : paths) EXPECT_EQ(dots->GetCount(path), 0) << path;
  const auto names = analytics->Names();
  EXPECT_EQ(std::count(names.begin(), names.end(), "lobby_daily_bonus"), 1);
  // Removes the recorder, so that it does not stay installed for the tests that follow.
  testing_support::RecordingAnalyticsSink::Uninstall();
}

// Runs two collects on one calendar: the first advert fails and must leave the calendar usable,
// the second succeeds and leads to the claim popup.
TEST_F(AttendancePopupTest, OtherDaysWatchTheAttendanceAdvertFirst) {
  Popup_UI_Attendance* popup = Open(State(3, 2, true));
  EXPECT_FALSE(Shown(popup->BtnCollect));
  EXPECT_TRUE(Shown(popup->BtnCollectAds));
  ads_->rewardedResults = {false};
  // The waiting popup has no window here: it fails at once.
  eng::LogCapture logs;
  popup->OnClicked_Collect();
  driver_.Tick();
  // Exactly one request so far, so the failed advert was not retried without a new press.
  EXPECT_EQ(ads_->rewardedPlacementsRequested, std::vector<int32_t>{9});
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, "播放广告失败"));
  EXPECT_EQ(Claim(), nullptr);

  ads_->rewardedResults = {true};
  popup->OnClicked_Collect();
  driver_.Tick();
  ASSERT_NE(Claim(), nullptr) << "a failed advert may be tried again";
  Claim()->Claim(true);
  driver_.Tick(3);
  EXPECT_EQ(claims_, std::vector<std::string>{"double"})
      << "the doubled claim calls only its own callback";
}

// Presses the button at each stage of one collect: while the advert is pending, while the claim
// popup waits, and after the claim. The total must stay at one advert and one claim.
TEST_F(AttendancePopupTest, PressesWhileACollectRunsAreIgnored) {
  Popup_UI_Attendance* popup = Open(State(3, 2, true));
  // The request stays pending until Release, so the second press surely falls inside the running
  // collect.
  ads_->holdRequests = true;
  popup->OnClicked_Collect();
  popup->OnClicked_Collect();
  driver_.Tick();
  EXPECT_EQ(ads_->rewardedPlacementsRequested.size(), 1u);
  ads_->Release(true);
  driver_.Tick();
  // The advert is over but the claim popup is still open, so the same collect is still running.
  popup->OnClicked_Collect();
  driver_.Tick();
  ASSERT_NE(Claim(), nullptr);
  Claim()->Claim(false);
  driver_.Tick(3);
  // The callback here leaves the calendar open, so this press reaches a live popup. It must still
  // start nothing: unlike a failed advert, a finished claim does not make the collect available
  // again.
  popup->OnClicked_Collect();
  driver_.Tick(3);
  EXPECT_EQ(ads_->rewardedPlacementsRequested.size(), 1u);
  EXPECT_EQ(claims_, std::vector<std::string>{"normal"}) << "one claim sent";
}

TEST_F(AttendancePopupTest, SpecialItemsFollowTheDaysReceived) {
  struct Case {
    bool enableReceive;
    std::vector<Special> states;
    bool remainShown;
  };
  // Both cases have 6 days received. If today can still be collected, it is the 7th day and the
  // first item is ready. If today is already taken, 7 - 6 = 1 day is missing, so the item is
  // unlocked and shows that remainder.
  const Case cases[] = {
      {true, {Special::CanReceive, Special::Lock, Special::Lock}, false},
      {false, {Special::UnLock, Special::Lock, Special::Lock}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.enableReceive);
    Popup_UI_Attendance* popup = Open(State(3, 6, c.enableReceive));
    for (std::size_t i = 0; i < 3; ++i)
      EXPECT_EQ(popup->_uiAttendanceSpecialRewardItems[i]->ReceiveType(), c.states[i]);
    auto& first = *popup->_uiAttendanceSpecialRewardItems[0];
    EXPECT_EQ(Shown(first._RemainObj), c.remainShown);
    if (c.remainShown) {
      // The key with the remaining day after it, as KeyStrings writes it.
      EXPECT_EQ(first._RemainDay->Text(), "dailyreward_popup_button 1");
    }
    // Closed before the next case, so that each case looks at a calendar built from its own state.
    eng::DestroyImmediate(popup->GetSceneObject());
  }
  // With 13 days received, the 7-day reward lies behind, the 14-day one is the next goal and gives
  // "13/14", and the 28-day one is still locked.
  Popup_UI_Attendance* popup = Open(State(3, 13, true));
  EXPECT_EQ(popup->rewardDays->Text(), "13/14");
  EXPECT_EQ(popup->_uiAttendanceSpecialRewardItems[0]->ReceiveType(), Special::AlreadyReceived);
  auto& locked = *popup->_uiAttendanceSpecialRewardItems[2];
  EXPECT_EQ(locked.ReceiveType(), Special::Lock);
  // Touching a locked item answers with the sound for locked items.
  locked.OnClick();
  EXPECT_EQ(Plays("S_DAILYBONUS_CLICKLOCKED"), 1);
}

TEST_F(AttendancePopupTest, CellsCarryTheBoxMarkOfTheSpecialRewardTheyReach) {
  Popup_UI_Attendance* popup = Open(State(3, 6, true));
  auto mark = [popup](int day) { return popup->GetItemUI(day)->_specialRewardObj; };
  for (int day = 1; day <= kDays; ++day) {
    SCOPED_TRACE(day);
    // Today is day 3 with 6 days received, so day 3 would be the 7th and day 10 the 14th. The 28th
    // would fall on day 24, beyond the 12 cells, so no third mark appears.
    EXPECT_EQ(Shown(mark(day)), day == 3 || day == 10);
  }
  EXPECT_EQ(popup->GetItemUI(3)->_specialReward->GetSprite(), sprites_["box7"]);
  EXPECT_EQ(popup->GetItemUI(10)->_specialReward->GetSprite(), sprites_["box14"]);
  // Day 3 is today and still open, while day 2 lies before it and has its entry in the received
  // table.
  EXPECT_EQ(popup->GetItemUI(3)->ReceiveType(),
            Item_UI_Attendance_Reward::eReceiveType::CanReceive);
  EXPECT_EQ(popup->GetItemUI(2)->ReceiveType(),
            Item_UI_Attendance_Reward::eReceiveType::AlreadyReceived);
  EXPECT_TRUE(Shown(popup->GetItemUI(2)->_receivedCheckRoot));
  EXPECT_EQ(popup->GetItemUI(4)->_DayText->Text(), "dailyreward_popup_button 4");
  eng::DestroyImmediate(popup->GetSceneObject());

  // Day 17 reaches the third special reward, for which the template has no picture.
  auto late = State(3, 13, true);
  Popup_UI_Attendance* second = Open(late);
  // With 13 received, today's collect is the 14th, so the same cell now carries the second picture
  // instead of the first.
  EXPECT_TRUE(Shown(second->GetItemUI(3)->_specialRewardObj));
  EXPECT_EQ(second->GetItemUI(3)->_specialReward->GetSprite(), sprites_["box14"]);
}

TEST_F(AttendancePopupTest, TheCountdownRunsToTheNextPacificMidnightAfterTheStoredTime) {
  Corvel::Data::Info_User_Local& keys =
      Corvel::Data::Manager_Client_Info::Instance().Info_User_Local();
  // The minimum date counts as unset, so opening the calendar has to store the present Pacific
  // time.
  keys.SetAttendanceReceivePSTTime(rt::DateTime::MinValue());
  Popup_UI_Attendance* popup = Open(State(3, 2, false));
  EXPECT_FALSE(Shown(popup->BtnCollect));
  EXPECT_FALSE(Shown(popup->BtnCollectAds));
  EXPECT_TRUE(Shown(popup->BtnCollectTimer));
  EXPECT_EQ(keys.AttendanceReceivePSTTime(), rt::DateTime(2026, 3, 10, 13, 0, 0))
      << "now is stored when unset";
  // The stored 13:00 leads to midnight on 11 March, 11 hours ahead, so there is time left to
  // count.
  EXPECT_TRUE(popup->BtnCollectTimerText->IsRunning());
  // The received table has no entry for day 3; the state comes from enableReceive being false.
  EXPECT_EQ(popup->GetItemUI(3)->ReceiveType(),
            Item_UI_Attendance_Reward::eReceiveType::AlreadyReceived);
  popup->OnClicked_Collect();
  driver_.Tick();
  EXPECT_EQ(Claim(), nullptr) << "nothing to collect";
  eng::DestroyImmediate(popup->GetSceneObject());

  // The midnight after this time is 9 March 00:00, already past at 13:00 on 10 March. The timer
  // standing still also shows that a stored time is kept: had the present time replaced it, the
  // countdown would run.
  keys.SetAttendanceReceivePSTTime(rt::DateTime(2026, 3, 8, 23, 0, 0));
  Popup_UI_Attendance* stale = Open(State(3, 2, false));
  EXPECT_FALSE(stale->BtnCollectTimerText->IsRunning())
      << "the midnight after the stored time has passed";
}

// Destroys the calendar at three points of its collect. What runs on afterwards must not touch the
// destroyed popup, and a claim callback may be called only where the calendar was still alive when
// the claim was made.
TEST_F(AttendancePopupTest, CalendarsClosedFromInsideTheirCollectsStopQuietly) {
  struct Case {
    const char* name;
    int when;  // 0: by the claim callback, 1: while the advert shows, 2: while the claim popup
               // waits
  };
  const Case cases[] = {{"callback closes the calendar", 0},
                        {"calendar closed while the advert shows", 1},
                        {"calendar closed while the claim popup waits", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    claims_.clear();
    // Only the advert case needs the request held open; in the others the scripted success lets
    // the collect reach the claim popup.
    ads_->holdRequests = c.when == 1;
    ads_->rewardedResults = {true};
    Popup_UI_Attendance* popup = Open(State(3, 2, true), c.when == 0);
    // This handle turns empty once the calendar is destroyed, so it can still be asked afterwards,
    // when the raw pointer must no longer be used.
    eng::ObjPtr<Popup_UI_Attendance> alive(popup);
    popup->OnClicked_Collect();
    driver_.Tick();
    if (c.when == 1) {
      eng::DestroyImmediate(popup->GetSceneObject());
      // The advert succeeds after its calendar is gone, so the waiting collect resumes without an
      // owner and has to end there.
      ads_->Release(true);
      driver_.Tick();
    }
    if (AdvertisingRewardCollection* claim = Claim()) {
      // The calendar goes first and the claim is answered after it, so the answer finds nobody to
      // pass the choice on to.
      if (c.when == 2) eng::DestroyImmediate(popup->GetSceneObject());
      claim->Claim(false);
    }
    driver_.Tick(4);
    EXPECT_FALSE(alive);
    // The first case records its claim because the callback notes it before destroying the
    // calendar; in the other two the calendar was gone before any claim.
    EXPECT_EQ(claims_.size(), c.when == 0 ? 1u : 0u);
    // Removes a claim popup that is still open, as the next case would otherwise find it through
    // Claim.
    if (AdvertisingRewardCollection* left = Claim()) eng::DestroyImmediate(left->GetSceneObject());
  }
}

TEST_F(AttendancePopupTest, TheVipBookLevelShowsItsRibbonAndFromLevelTwoTheDecoration) {
  // The tree is built directly and not opened through the window stack, so the level is set by
  // hand below and no attendance state is needed.
  auto* popup = Corvel::UI::Templates::VipAttendanceCalendar("g-claim")
                    ->GetComponent<Corvel::UI::Popup::VIP::Popup_UI_Vip_Attendance>();
  // These checks stop the test on failure, because the loops below index three entries of each
  // list without looking.
  ASSERT_EQ(popup->_LevelRibonObjects.size(), 3u);
  ASSERT_EQ(popup->_LevelDay7Objects.size(), 3u);
  ASSERT_NE(popup->_LevelDecoObject.Get(), nullptr);
  struct Case {
    int level;
    int shown;  // -1: none
    bool deco;
  };
  // Level n shows the object at index n - 1, and level 0 gives -1, which matches none. Level 0
  // comes after level 2 on purpose of the check: the ribbon and the decoration shown before must
  // be hidden again, not merely left unshown.
  for (const Case& c :
       {Case{1, 0, false}, Case{2, 1, true}, Case{0, -1, false}, Case{3, 2, true}}) {
    SCOPED_TRACE(c.level);
    popup->SetLevelObjects(c.level);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(popup->_LevelRibonObjects[i]->ActiveSelf(), i == c.shown) << i;
      EXPECT_EQ(popup->_LevelDay7Objects[i]->ActiveSelf(), i == c.shown) << i;
    }
    EXPECT_EQ(popup->_LevelDecoObject->ActiveSelf(), c.deco);
  }
}

}  // namespace attendance_popup_test
