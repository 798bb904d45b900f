// The results row: the rank and badge, the prize by kind, how long ago the room ended, the
// fee description, the state's texts and buttons, the collect with its advert and counters,
// the friend invitation, and rows destroyed from inside their own callbacks.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "appcore/scenes/path_outgame_prefab.h"
#include "cash/missions/cash_exchange_manager.h"
#include "cash/missions/data_cash_exchange.h"
#include "data/client/info_user_lobby.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/fx/shine_effect.h"
#include "engine/platform/protected_store.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/json.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "testing/popup_recorder.h"
#include "tournaments/results/component_ui_tournaments_result.h"
#include "tournaments/results/results_list_templates.h"
#include "tournaments/results/tests/results_fixture.h"
#include "ui/kit/manager_ui_popup.h"

namespace result_rows_test {

namespace S = Corvel::Shared;
using Corvel::UI::Results::Component_UI_Base_Result;
using Corvel::UI::Results::Component_UI_Tournaments_Result;
using Corvel::UI::Results::Info_UI_Result_Prize;
using Corvel::UI::Results::PrizeType;

// Stands in for the screen that owns the rows. It writes each call down as a short string, so a
// test compares the whole sequence at once, and it plays the server's part by answering collects.
struct RecordingListener final : Component_UI_Tournaments_Result::IListener {
  std::vector<std::string> calls;
  std::function<void()> onCall;
  // The call is recorded before onCall runs, so it is still counted when onCall destroys the row
  // that made it.
  void Note(std::string call) {
    calls.push_back(std::move(call));
    if (onCall) onCall();
  }
  // The short form notes no league id. Tests expect strings such as "collect 7 c", so a row that
  // took this path would not match.
  void OnClickReward_Collect(std::string roomId, bool, S::TUTORIAL_TYPE) override {
    Note("collect " + roomId);
  }
  // The server's answer to a collect: granted at once unless held for the test to give.
  bool granted = true;
  // While set, the answers pile up in held instead of being given, which lets a test destroy the
  // row between the request and its answer.
  bool hold = false;
  std::vector<std::function<void(bool)>> held;
  void OnClickReward_Collect(int32_t leagueId, std::string roomId, bool checkLocation,
                             S::TUTORIAL_TYPE, bool watchedAds,
                             std::function<void(bool)> onCollected) override {
    // League 7 and room c with a location check give "collect 7 c cash"; " ads" follows if the row
    // says an advert was watched. As Note may run onCall, the row can already be gone when the
    // answer is given below.
    Note("collect " + std::to_string(leagueId) + " " + roomId + (checkLocation ? " cash" : "") +
         (watchedAds ? " ads" : ""));
    if (hold) {
      // Moved into the list so the callback outlives this call.
      held.push_back(std::move(onCollected));
    } else if (onCollected) {
      onCollected(granted);
    }
  }
  void OnClickOpenLeaderboard(std::string roomId) override { Note("leaderboard " + roomId); }
  void OnClickRefund(std::string roomId, bool) override { Note("refund " + roomId); }
  void OnClickAdRefund(std::string roomId, bool) override { Note("ad refund " + roomId); }
};

class ResultRowsTest : public results_fixture::ResultsTest {
 protected:
  // The invite popup is replaced by a recorder under the guid "g-invite", and the settings map the
  // popup's name to that guid. The test of the invite button recognises the opened popup by it.
  void SetUp() override {
    ResultsTest::SetUp();
    Template("g-invite", "Popup_UI_Invite",
             testing_support::PopupRecorder::Template("g-invite", "Popup_UI_Invite"));
    Settings<Corvel::App::Path_Outgame_Prefab>(R"({"Popup_UI_Invite": "g-invite"})");
    Start();
    listener_ = std::make_shared<RecordingListener>();
  }
  template <class T>
  static eng::ObjPtr<T> Part(eng::SceneObject* root, const char* name) {
    return eng::ObjPtr<T>(eng::SceneObject::Create(name, root)->AddComponent<T>());
  }
  static eng::ObjPtr<eng::SceneObject> Node(eng::SceneObject* root, const char* name) {
    return eng::ObjPtr<eng::SceneObject>(eng::SceneObject::Create(name, root));
  }
  // The row as the client ships it.
  static Component_UI_Tournaments_Result* MakeRow() {
    Corvel::UI::Results::Templates::RegisterResultsListCells();
    eng::SceneObject* root = eng::Instantiate(Corvel::UI::Results::Templates::RoomRowName);
    return root ? root->GetComponent<Component_UI_Tournaments_Result>() : nullptr;
  }
  // Draws the room on a fresh row. The data is two boxes: a shared copy of the room, so later
  // changes to the caller's room do not reach the row, and the listener.
  Component_UI_Tournaments_Result* Show(const S::Info_Game_Room_Result& room) {
    Component_UI_Tournaments_Result* row = MakeRow();
    // The listener is cast to the interface's pointer before boxing, because the box keeps the
    // exact type it is given and the row knows only the interface.
    row->SetData(
        {rt::Box(std::make_shared<S::Info_Game_Room_Result>(room)),
         rt::Box(std::static_pointer_cast<Component_UI_Tournaments_Result::IListener>(listener_))});
    return row;
  }
  // Reads the part's own switch and not its parents', so a part may count as shown under a hidden
  // root. An unset part counts as hidden.
  template <class T>
  static bool Shown(const eng::ObjPtr<T>& part) {
    return part && part->GetSceneObject()->ActiveSelf();
  }
  static bool Shown(const eng::ObjPtr<eng::SceneObject>& part) {
    return part && part->ActiveSelf();
  }

  std::shared_ptr<RecordingListener> listener_;
};

TEST_F(ResultRowsTest, RankBadgeAndNumberFollowTheRankAndTheRoomsEnd) {
  // The text is set in each case even when its object is hidden, so text and visibility are
  // separate expectations.
  struct Case {
    int32_t rank;
    S::GameRoomStatus status;
    const char* badge;
    const char* text;
    bool numberShown;
    bool winnerFx;
  };
  // Ranks below 1 read "-" and share badge 4 with rank 4. The number appears for rank 4 in a
  // closed room but not in a pending one, while rank 3 leaves it to the badge. The winner effect
  // needs rank 1 and a room that is over: a pending room at rank 1 has none.
  const Case cases[] = {
      {0, S::GameRoomStatus::CLOSE, "Common_Ranking_Badge_4", "-", false, false},
      {-1, S::GameRoomStatus::PENDING, "Common_Ranking_Badge_4", "-", false, false},
      {1, S::GameRoomStatus::COLLECT, "Common_Ranking_Badge_1", "1", false, true},
      {3, S::GameRoomStatus::CLOSE, "Common_Ranking_Badge_3", "3", false, false},
      {4, S::GameRoomStatus::CLOSE, "Common_Ranking_Badge_4", "4", true, false},
      {4, S::GameRoomStatus::PENDING, "Common_Ranking_Badge_4", "4", false, false},
      {1, S::GameRoomStatus::PENDING, "Common_Ranking_Badge_1", "1", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rank) + " " + rt::ToString(c.status));
    Component_UI_Tournaments_Result* row = Show(Room("r", c.status, c.rank));
    // The badge name is asked from the static helper, which goes by rank alone and knows nothing
    // of the room's state.
    EXPECT_EQ(Component_UI_Base_Result::GetRankingBadgeSpriteName(c.rank, false), c.badge);
    EXPECT_EQ(row->RankingText->Text(), c.text);
    EXPECT_EQ(Shown(row->RankingText), c.numberShown);
    EXPECT_EQ(Shown(row->WinnerIconFx), c.winnerFx);
    // The shine has to stop as well as hide, so its playing state is checked beside the object's
    // visibility.
    EXPECT_EQ(row->WinnerIconShiny->Playing(), c.winnerFx);
    EXPECT_FALSE(Shown(row->TieRoot)) << "results rows never show a tie";
    eng::DestroyImmediate(row->GetSceneObject());
  }
}

TEST_F(ResultRowsTest, GemsWinOverCashAndNoPrizeHidesThePrize) {
  // One row is fed three rooms in turn, so each SetData must also switch off what the one before
  // it had switched on.
  S::Info_Game_Room_Result both = Room("both", S::GameRoomStatus::CLOSE);
  both.prize_gem = 1500;
  both.prize_real_cash = rt::Decimal(2);
  Component_UI_Tournaments_Result* row = Show(both);
  EXPECT_TRUE(Shown(row->ResultPrizeInfos[0].Root));
  EXPECT_FALSE(Shown(row->ResultPrizeInfos[1].Root));
  // Gem amounts are shortened: 1500 reads "1.50K".
  EXPECT_EQ(row->ResultPrizeInfos[0].PrizeGem->Text(), "1.50K");
  EXPECT_TRUE(Shown(row->RankingPrizeRibbon));

  S::Info_Game_Room_Result cash = Room("cash", S::GameRoomStatus::CLOSE);
  cash.prize_bonus_cash = rt::Decimal(1);
  cash.prize_real_cash = rt::Decimal(2);
  // From here on the box with the listener is left out; the room alone is enough to redraw the
  // row.
  row->SetData({rt::Box(std::make_shared<S::Info_Game_Room_Result>(cash))});
  EXPECT_FALSE(Shown(row->ResultPrizeInfos[0].Root));
  EXPECT_TRUE(Shown(row->ResultPrizeInfos[1].Root));
  // Bonus cash 1 and real cash 2 are shown as one sum, 3. The search leaves the currency format
  // open.
  EXPECT_NE(row->ResultPrizeInfos[1].PrizeCash->Text().find("3"), std::string::npos);

  row->SetData({rt::Box(
      std::make_shared<S::Info_Game_Room_Result>(Room("none", S::GameRoomStatus::CLOSE)))});
  // With no prize at all the root goes, not just the two kinds, and the text turns to the losing
  // one.
  EXPECT_FALSE(Shown(row->PrizeRoot));
  EXPECT_FALSE(Shown(row->RankingPrizeRibbon));
  EXPECT_EQ(row->ResultDescText->Text(), "results_banner_lose_text");
}

TEST_F(ResultRowsTest, TheDateTellsHowLongAgoTheRoomEnded) {
  struct Case {
    rt::TimeSpan ago;
    const char* text;
  };
  // Times are cut down to whole units, with one minute as the least: 30 seconds reads 1 minute and
  // 90 minutes read 1 hour. One hour and several hours use different text keys. From 24 hours on a
  // date takes over, so 23 hours 59 minutes is the last value told in hours.
  const Case cases[] = {
      {rt::TimeSpan::FromSeconds(30), "results_banner_time_min 1"},
      {rt::TimeSpan::FromMinutes(59), "results_banner_time_min 59"},
      {rt::TimeSpan::FromMinutes(90), "results_banner_time_hour 1"},
      {rt::TimeSpan::FromMinutes(23 * 60 + 59), "results_banner_time_hours 23"},
      // 2026-03-09 20:00 UTC is 13:00 on 03-09 in Pacific time (the stamp's offset, 7 hours).
      {rt::TimeSpan::FromHours(24), "03-09-2026"},
      // 2026-03-08 00:00 UTC is still 03-07 in Pacific time.
      {rt::TimeSpan::FromHours(68), "03-07-2026"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    S::Info_Game_Room_Result room = Room("r", S::GameRoomStatus::CLOSE);
    // Counted back from the fixture's fixed time, which keeps the expected dates the same on
    // whatever day the test runs.
    room.ended_at = results_fixture::kNowUtc - c.ago;
    Component_UI_Tournaments_Result* row = Show(room);
    EXPECT_EQ(row->TournamentsDateText->Text(), c.text);
    eng::DestroyImmediate(row->GetSceneObject());
  }
  // A pending room has no end to count from, so it shows the ongoing text instead.
  Component_UI_Tournaments_Result* pending = Show(Room("p", S::GameRoomStatus::PENDING));
  EXPECT_EQ(pending->TournamentsDateText->Text(), "results_banner_time_ongoing");
  EXPECT_EQ(pending->TournamentsMemberCountText->Text(), "5");
}

TEST_F(ResultRowsTest, EachStateShowsItsTextAndItsButton) {
  // At most one of collect, refund, gauge and invite is set in a case; a room that is invalid,
  // lost or without a state has none of them.
  struct Case {
    const char* name;
    S::GameRoomStatus status;
    S::LEAGUE_CATEGORY category;
    const char* desc;  // nullptr: the description is hidden
    bool collect, refund, gauge, invite;
  };
  // Texts appear as their keys followed by their arguments. The plain pending room joins two of
  // them, the second with 3 and 5; a free roll leaves out the member count. A pending friends room
  // trades the gauge for the invite button.
  const Case cases[] = {
      {"collect", S::GameRoomStatus::COLLECT, S::LEAGUE_CATEGORY::BASIC, nullptr, true, false,
       false, false},
      {"refund", S::GameRoomStatus::REFUND, S::LEAGUE_CATEGORY::BASIC, nullptr, false, true, false,
       false},
      {"pending", S::GameRoomStatus::PENDING, S::LEAGUE_CATEGORY::BASIC,
       "results_banner_pending_textresults_banner_pending_member_count_text 3 5", false, false,
       true, false},
      {"pending free roll", S::GameRoomStatus::PENDING, S::LEAGUE_CATEGORY::FREE_ROLL,
       "results_banner_pending_text", false, false, true, false},
      {"pending friends", S::GameRoomStatus::PENDING, S::LEAGUE_CATEGORY::FRIENDS,
       "results_banner_friend_invite", false, false, false, true},
      {"invalid", S::GameRoomStatus::INVALID_GAME, S::LEAGUE_CATEGORY::BASIC,
       "results_banner_invalid_text", false, false, false, false},
      {"not found", S::GameRoomStatus::FAILED_TO_FIND, S::LEAGUE_CATEGORY::BASIC,
       "results_banner_invalid_text", false, false, false, false},
      {"lost", S::GameRoomStatus::CLOSE, S::LEAGUE_CATEGORY::BASIC, "results_banner_lose_text",
       false, false, false, false},
      {"none", S::GameRoomStatus::NONE, S::LEAGUE_CATEGORY::BASIC, nullptr, false, false, false,
       false},
  };
  // The 2 is the number of invite codes left. It must be above zero, or the pending friends case
  // would show no button.
  ApplyLobby({}, false, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    S::Info_Game_Room_Result room = Room("r", c.status);
    // The record holds the category as a plain number, hence the cast.
    room.category = static_cast<int32_t>(c.category);
    Component_UI_Tournaments_Result* row = Show(room);
    EXPECT_EQ(Shown(row->ResultDescText), c.desc != nullptr);
    if (c.desc) {
      EXPECT_EQ(row->ResultDescText->Text(), c.desc);
    }
    EXPECT_EQ(Shown(row->Reward_CollectButton), c.collect);
    EXPECT_EQ(Shown(row->RefundButton), c.refund);
    EXPECT_EQ(Shown(row->PendingProgressGauge), c.gauge);
    EXPECT_EQ(Shown(row->FriendsInviteButton), c.invite);
    // This lobby lists no closed room to refund by advert, so the container stays away in every
    // case.
    EXPECT_FALSE(Shown(row->AdRefundContainer));
    eng::DestroyImmediate(row->GetSceneObject());
  }
}

TEST_F(ResultRowsTest, FeeDescriptionsByTutorialAndCategory) {
  struct Case {
    S::TUTORIAL_TYPE tutorial;
    S::LEAGUE_CATEGORY category;
    int32_t feeGem;
    const char* desc;  // nullptr: the fee icon shows instead
  };
  // The order of precedence shows in the first two cases: a tutorial room gets the tutorial text
  // though it is also a friends room. A free roll has its own text only when it costs nothing;
  // with a fee of 10 it falls back to the icon.
  const Case cases[] = {
      {S::TUTORIAL_TYPE::T2, S::LEAGUE_CATEGORY::FRIENDS, 10, "results_banner_tutorial_text"},
      {S::TUTORIAL_TYPE::NONE, S::LEAGUE_CATEGORY::FRIENDS, 10,
       "lobby_league_banner_friends_entry"},
      {S::TUTORIAL_TYPE::NONE, S::LEAGUE_CATEGORY::FREE_ENTRY, 0,
       "lobby_league_banner_freegame_entry_free"},
      {S::TUTORIAL_TYPE::NONE, S::LEAGUE_CATEGORY::FREE_ROLL, 0,
       "lobby_league_banner_freeroll_entry"},
      {S::TUTORIAL_TYPE::NONE, S::LEAGUE_CATEGORY::FREE_ROLL, 10, nullptr},
      {S::TUTORIAL_TYPE::NONE, S::LEAGUE_CATEGORY::BASIC, 10, nullptr},
  };
  for (const Case& c : cases) {
    // The null check matters here, since a null description cannot be appended to a string.
    SCOPED_TRACE(rt::ToString(c.category) + (c.desc ? c.desc : ""));
    S::Info_Game_Room_Result room = Room("r", S::GameRoomStatus::CLOSE);
    room.tutorialType = c.tutorial;
    room.category = static_cast<int32_t>(c.category);
    room.entry_fee_gem = c.feeGem;
    Component_UI_Tournaments_Result* row = Show(room);
    EXPECT_EQ(Shown(row->EntryFeeDescText), c.desc != nullptr);
    // Description and fee icon exclude each other, so exactly one of them shows.
    EXPECT_EQ(Shown(row->_IconEntryFee), c.desc == nullptr);
    if (c.desc) {
      EXPECT_EQ(row->EntryFeeDescText->Text(), c.desc);
    }
    // The gem part follows the amount alone. In the tutorial case the fee is 10, so its own switch
    // is on although the fee icon is hidden and a text shows in its place.
    EXPECT_EQ(Shown(row->EntryFeeInfo.EntryFeeGem), c.feeGem > 0);
    if (c.category == S::LEAGUE_CATEGORY::FREE_ROLL) {
      // Holds for a free roll with or without a fee; the member count gives way to the unlimited
      // text.
      EXPECT_EQ(row->TournamentsMemberCountText->Text(),
                "lobby_league_banner_freeroll_players_unlimited");
    }
    eng::DestroyImmediate(row->GetSceneObject());
  }
}

TEST_F(ResultRowsTest, AnAdRefundableClosedRoomShowsTheCounter) {
  // The counter reads used over allowed, so 1 and 3 become "(1 / 3)". The info is set before the
  // row is drawn, as the row reads it then.
  auto refund = rt::New<S::AdRefundInfo>();
  refund->refundCount = 1;
  refund->refundMax = 3;
  Corvel::Data::Manager_Client_Info::Instance().Info_User_Ad_Refund().Set(refund);
  // The room is listed in the lobby as well as shown, and the lobby has ad settings.
  ApplyLobby({Room("closed", S::GameRoomStatus::CLOSE)}, true);
  Component_UI_Tournaments_Result* row = Show(Room("closed", S::GameRoomStatus::CLOSE));
  EXPECT_TRUE(Shown(row->AdRefundContainer));
  EXPECT_EQ(row->AdRefundText->Text(), "(1 / 3)");
  // Both buttons pass the room's id on to the listener within the press; no tick is needed.
  row->AdRefundButton->Press();
  row->OpenLeaderboardButton->Press();
  EXPECT_EQ(listener_->calls, (std::vector<std::string>{"ad refund closed", "leaderboard closed"}));
}

// Walks one row through the advert rule: the count of earlier collects decides, and five or more
// ask for an advert first. The count moves only with a collect that went through, so a failed
// advert leaves the next attempt under the same rule.
TEST_F(ResultRowsTest, TheSixthCollectOfALeagueWithAdSettingsNeedsTheCollectAdvert) {
  ApplyLobby({}, true);
  S::Info_Game_Room_Result room = Room("c", S::GameRoomStatus::COLLECT);
  // The real cash fee is what turns on the location check, seen as " cash" in the recorded call.
  room.entry_fee_real_cash = rt::Decimal(1);
  // Four collects are behind, so this press is the fifth and still goes straight to the listener.
  Keys().SetLeagueCollectCount(4);
  Component_UI_Tournaments_Result* row = Show(room);
  EXPECT_FALSE(Shown(row->AdIcon));
  row->Reward_CollectButton->Press();
  driver_.Tick(2);
  EXPECT_TRUE(ads_->rewardedPlacementsRequested.empty()) << "the fifth collect needs no advert";
  EXPECT_EQ(listener_->calls, std::vector<std::string>{"collect 7 c cash"});
  EXPECT_EQ(Keys().LeagueCollectCount(), 5);

  listener_->calls.clear();
  // Drawn again because the advert icon is decided when the data is set; the count is now 5, so it
  // appears. The listener given by Show is kept.
  row->SetData({rt::Box(std::make_shared<S::Info_Game_Room_Result>(room))});
  EXPECT_TRUE(Shown(row->AdIcon));
  // Results for the next rewarded request: here the advert ends without its reward.
  ads_->rewardedResults = {false};
  // The waiting popup has no window here: it fails at once.
  eng::LogCapture logs;
  row->Reward_CollectButton->Press();
  driver_.Tick(2);
  EXPECT_EQ(ads_->rewardedPlacementsRequested, std::vector<int32_t>{12});
  // The failure is reported to the log as an error, and the capture had to exist before the press
  // to catch it.
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, "播放广告失败"));
  EXPECT_TRUE(listener_->calls.empty());
  EXPECT_EQ(Keys().LeagueCollectCount(), 5) << "a collect that did not happen is not counted";

  // The same row is pressed again without new data, so the failed advert must have left the button
  // working.
  ads_->rewardedResults = {true};
  row->Reward_CollectButton->Press();
  driver_.Tick(2);
  // The call carries no " ads" even after a watched advert.
  EXPECT_EQ(listener_->calls, std::vector<std::string>{"collect 7 c cash"});
  EXPECT_EQ(Keys().LeagueCollectCount(), 6);

  // A free-entry room never waits for the advert.
  listener_->calls.clear();
  // The count is 6 by now, so only the free-entry category can be what keeps the icon away.
  room.category = static_cast<int32_t>(S::LEAGUE_CATEGORY::FREE_ENTRY);
  row->SetData({rt::Box(std::make_shared<S::Info_Game_Room_Result>(room))});
  EXPECT_FALSE(Shown(row->AdIcon));
  row->Reward_CollectButton->Press();
  driver_.Tick(2);
  // Still the two requests from before, one failed and one rewarded; this collect added none.
  EXPECT_EQ(ads_->rewardedPlacementsRequested.size(), 2u);
  EXPECT_EQ(listener_->calls, std::vector<std::string>{"collect 7 c cash"});
}

TEST_F(ResultRowsTest, ARoomOfALeagueWithoutAdSettingsCollectsAtOnceWithItsOwnLeague) {
  ApplyLobby({});
  // Well past the five that would ask for an advert, so the missing ad settings must be the reason
  // none is requested.
  Keys().SetLeagueCollectCount(9);
  Component_UI_Tournaments_Result* row = Show(Room("c", S::GameRoomStatus::COLLECT));
  row->Reward_CollectButton->Press();
  driver_.Tick();
  EXPECT_TRUE(ads_->rewardedPlacementsRequested.empty());
  // League 7 comes from the room itself, as the lobby lists nothing. Without a cash fee there is
  // no " cash".
  EXPECT_EQ(listener_->calls, std::vector<std::string>{"collect 7 c"});
  EXPECT_EQ(Keys().LeagueCollectCount(), 10);
}

TEST_F(ResultRowsTest, ACollectCountsOnlyOnceTheServerGrantedIt) {
  ApplyLobby({});
  Keys().SetLeagueCollectCount(3);
  Component_UI_Tournaments_Result* row = Show(Room("c", S::GameRoomStatus::COLLECT));
  // Keeps the answer back, so the time between request and grant can be looked at.
  listener_->hold = true;
  row->Reward_CollectButton->Press();
  driver_.Tick();
  // An assertion and not an expectation, because the first held callback is called further down.
  ASSERT_EQ(listener_->held.size(), 1u);
  EXPECT_EQ(Keys().LeagueCollectCount(), 3) << "nothing is counted before the answer";
  eng::DestroyImmediate(row->GetSceneObject());
  // The answer arrives after the row is destroyed. The callback must do its counting without
  // touching the row.
  listener_->held[0](true);
  EXPECT_EQ(Keys().LeagueCollectCount(), 4) << "a granted collect counts though its row is gone";
  listener_->hold = false;
  // A refusal given at once, on a new row: the count stays at the 4 reached by the granted
  // collect.
  listener_->granted = false;
  row = Show(Room("c", S::GameRoomStatus::COLLECT));
  row->Reward_CollectButton->Press();
  driver_.Tick();
  EXPECT_EQ(Keys().LeagueCollectCount(), 4) << "a refused collect is not counted";
}

TEST_F(ResultRowsTest, ACollectAtRankOneAloneAdvancesTheWinMissions) {
  using Corvel::CashMissionType;
  using Corvel::Data_CashExchange;
  // The target of 5 is out of reach for a single collect, so progress can be read as a plain 0 or
  // 1 without a mission being completed.
  auto mission = [](int id, CashMissionType type) {
    Data_CashExchange record;
    record.correlationMissionId = id;
    record.missionType = static_cast<int32_t>(type);
    record.phase = 1;
    record.targetValue = 5;
    record.cash = 10;
    return record;
  };
  struct Case {
    int32_t rank;
    int32_t progress;
  };
  // Rank 1 is the only win. Ranks 0 and -1 are included because they are below 1 and a loose
  // comparison would let them through.
  for (const Case& c : {Case{1, 1}, Case{0, 0}, Case{-1, 0}, Case{2, 0}}) {
    SCOPED_TRACE(c.rank);
    // The list is replaced and saved for each case, so progress starts from zero in memory and in
    // the store alike.
    Corvel::CashExchangeManager::GetExchangeList() = {
        mission(1, CashMissionType::ClaimWinReward),
        mission(2, CashMissionType::ClaimWinRewardDaily),
        mission(3, CashMissionType::FinishBattle)};
    Corvel::CashExchangeManager::SaveData();
    ApplyLobby({});
    Component_UI_Tournaments_Result* row = Show(Room("c", S::GameRoomStatus::COLLECT, c.rank));
    row->Reward_CollectButton->Press();
    driver_.Tick();
    // The missions as the stored settings hold them now.
    Corvel::CashExchangeListWrapper stored;
    // Read back from the store and not from the manager's list, which shows that the progress was
    // also saved.
    FromJson(rt::Json::Parse(eng::ProtectedStore::Shared().GetString("CashExchangeData", "{}")),
             stored);
    ASSERT_EQ(stored.cashExchanges.size(), 3u);
    EXPECT_EQ(stored.cashExchanges[0].progress, c.progress) << "win reward";
    EXPECT_EQ(stored.cashExchanges[1].progress, c.progress) << "daily win reward";
    // The daily mission keeps a second count for the day, and both move together.
    EXPECT_EQ(stored.cashExchanges[1].progressForDaily, c.progress);
    // The third mission is the control: a collect must not advance missions of another type.
    EXPECT_EQ(stored.cashExchanges[2].progress, 0) << "other missions stay";
    eng::DestroyImmediate(row->GetSceneObject());
  }
}

TEST_F(ResultRowsTest, TheInviteButtonFollowsTheCodesLeft) {
  // The room is ready to collect and not pending, which shows that the invite button of a friends
  // room does not depend on the state.
  S::Info_Game_Room_Result room = Room("f", S::GameRoomStatus::COLLECT);
  room.category = static_cast<int32_t>(S::LEAGUE_CATEGORY::FRIENDS);
  ApplyLobby({}, false, 1);
  Component_UI_Tournaments_Result* row = Show(room);
  EXPECT_TRUE(Shown(row->FriendsInviteButton)) << "whatever the room's state";
  row->FriendsInviteButton->Press();
  testing_support::PopupRecorder popups;
  // The recorder sees popups only while it watches, so it is asked on each tick until the invite
  // popup appears.
  ASSERT_TRUE(driver_.TickUntilWithin([&] {
    popups.Watch();
    return !popups.Opened().empty();
  }));
  EXPECT_EQ(popups.Opened()[0].guid, "g-invite") << "the invite popup opens";
  // The invite popup is closed and given two ticks to go, so the second half starts with nothing
  // open.
  for (UIBase* window : UIManager::Instance()->GetOpenedPopup()) window->Remove();
  driver_.Tick(2);

  ApplyLobby({}, false, 0);
  row->SetData({rt::Box(std::make_shared<S::Info_Game_Room_Result>(room))});
  EXPECT_FALSE(Shown(row->FriendsInviteButton));
  // The button is hidden now, so the handler is called directly, as for a click made just before
  // the codes ran out. It must check the codes itself, disable the button and tell the player.
  row->OnClickFriendsInvite();
  driver_.Tick(2);
  EXPECT_FALSE(row->FriendsInviteButton->Interactable());
  auto boxes = Corvel::UIKit::Manager_UI_Popup::OpenBoxes();
  // Exactly one box, so the refusal is not reported twice.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]->MessageText(), "error_invite_limit_over");
}

// Destroys the row at three moments of a collect: in the listener with no advert, in the listener
// after one, and while the advert is still open. Code that runs after such a point may no longer
// use the row.
TEST_F(ResultRowsTest, RowsDestroyedFromInsideTheirCallbacksStopQuietly) {
  ApplyLobby({}, true);
  struct Case {
    const char* name;
    int32_t collectCount;  // 5 and above: the collect waits for the advert
    bool destroyInListener;
    bool destroyWhileAdvertShows;
  };
  const Case cases[] = {
      {"listener destroys at once", 0, true, false},
      {"listener destroys after the advert", 5, true, false},
      {"row destroyed while the advert shows", 5, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    listener_->calls.clear();
    Keys().SetLeagueCollectCount(c.collectCount);
    // With requests held, the advert stays open until Release, which makes room to destroy the row
    // in between.
    ads_->holdRequests = c.destroyWhileAdvertShows;
    ads_->rewardedResults = {true};
    Component_UI_Tournaments_Result* row = Show(Room("d", S::GameRoomStatus::COLLECT));
    // Turns false once the object is destroyed, so the test can check its fate without holding a
    // dangling pointer.
    eng::ObjPtr<eng::SceneObject> object(row->GetSceneObject());
    // Both captures are copies. The listener still gives its answer after this returns, so the
    // collect callback runs for a row that is already gone.
    listener_->onCall = [object, c] {
      if (c.destroyInListener && object) eng::DestroyImmediate(object.Get());
    };
    row->Reward_CollectButton->Press();
    if (c.destroyWhileAdvertShows) {
      eng::DestroyImmediate(object.Get());
      // The reward arrives for a row that no longer exists; it must not lead to a collect.
      ads_->Release(true);
    }
    driver_.Tick(2);
    EXPECT_FALSE(object);
    // Destroying in the listener means one call had got out already; destroying during the advert
    // means none may follow.
    EXPECT_EQ(listener_->calls.size(), c.destroyInListener ? 1u : 0u);
    // The listener is shared by the cases, so the hook is taken off before the next row is made.
    listener_->onCall = nullptr;
  }
}

}  // namespace result_rows_test
