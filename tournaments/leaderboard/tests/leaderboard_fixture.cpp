/*
 * Prepares the client state the leaderboard popup tests run in, and gives them helpers to shape
 * data, open the popup and read it back. SetUp signs in one player, fixes the clock, installs
 * recording ports and registers code-built templates before it starts the popup system and
 * connects. A test then builds its lobby, league or room, opens the popup with Open or through the
 * out-game driver, and inspects it with Shown, Cells and Plays. The player's id, the room id and
 * the fixed time recur throughout, so the separately built records agree with each other.
 */
#include "tournaments/leaderboard/tests/leaderboard_fixture.h"

#include "outgame/replay_popups.h"
#include "tournaments/leaderboard/tournament_flow_port_fill.h"

namespace leaderboard_fixture {

// Logs the key asked for and reports no data for it, so a test can check which haptics were
// requested without any table contents.
std::optional<Game::HapticDataRow> RecordingHaptics::GetData(std::string_view key) {
  keys.emplace_back(key);
  return std::nullopt;
}

// One log serves every gauge, because the popup creates its gauge from a template and the test
// holds no pointer to it. Being static, it outlives a single test, so entries remain until a test
// clears them.
std::vector<std::string>& RecordingGauge::Calls() {
  static std::vector<std::string> calls;
  return calls;
}

std::function<void()>& RecordingGauge::OnRefresh() {
  static std::function<void()> hook;
  return hook;
}

void RecordingGauge::Init(Corvel::UIKit::EventGaugeParentType parentType) {
  Calls().push_back("init " + std::to_string(static_cast<int>(parentType)));
}

// The mission is stored before the hook runs, so a hook that calls Mission() sees the new one.
// Event 3 with a last value of 4 is logged as "refresh 3 from 4".
void RecordingGauge::Refresh(const S::Mission_Event& m, int32_t lastValue) {
  mission = m;
  Calls().push_back("refresh " + std::to_string(m.eventIndex) + " from " +
                    std::to_string(lastValue));
  // The hook is copied before the call, so it may clear or replace OnRefresh while it runs without
  // destroying the function being executed. An empty one is skipped, as calling it would throw.
  if (auto hook = OnRefresh()) hook();
}

void RecordingGauge::UpdateEventPoint(const rt::Decimal&) {}
// Completes at once, with no animation, so a flow that waits for the increase goes on within the
// same call.
void RecordingGauge::IncreaseEventPoint(int32_t, std::function<void()> onComplete) {
  if (onComplete) onComplete();
}

// An eventIndex of 0 means no mission has been set. The pointer refers to the gauge's own copy, so
// it lasts no longer than the gauge, and the next Refresh overwrites what it points to.
const S::Mission_Event* RecordingGauge::Mission() const {
  return mission.eventIndex ? &mission : nullptr;
}
Corvel::UIKit::Target_UI_Currency* RecordingGauge::CurrencyTarget() {
  return nullptr;
}

std::string GaugePort::GetCurrencyEffectGuid(const std::string&) {
  return {};
}
// The key returned must stay the one under which SetUp registers the gauge template.
std::string GaugePort::GetLobbyEventGaugeGuid(const std::string& resourceName) {
  return resourceName.empty() ? std::string() : "g-gauge";
}

std::shared_ptr<const S::Mission_Event> GaugePort::GetLastMission_EventInfo(int32_t) {
  return nullptr;
}
// A fixed number for any event, easy to recognise in the gauge's log as "from 4".
int32_t GaugePort::GetLastMission_EventValue(const S::Mission_Event&) {
  return 4;
}

LeaderboardTest::LeaderboardTest() = default;
LeaderboardTest::~LeaderboardTest() = default;

void LeaderboardTest::SetUp() {
  PopupServerTest::SetUp();
  Corvel::Util::FoundationPorts::SetLocalizedStrings(
      std::make_shared<results_fixture::KeyStrings>());
  Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<Corvel::App::ServerClockPort>());
  // Rooms and results are dated relative to this same kNowUtc, so their age does not depend on the
  // day the tests run.
  Game::Manager_Time::Instance().SetTimeStamp(kNowUtc, rt::DateTime(2026, 3, 10, 13, 0, 0));
  // The id goes into both the account record and the local user info, and Room compares against
  // the same kMe to find the player's own result.
  Corvel::Data::Manager_Client_Info::Instance().Info_User_Account()->accountUlid = kMe;
  S::Info_Account account;
  account.accountUlid = kMe;
  Corvel::Data::Manager_Client_Info::Instance().Info_User_Local().ApplyInfo_Account(account);
  SetLevel(10);
  ads_ = std::make_shared<Corvel::Plugins::ScriptedAdvertisementPlugin>();
  Corvel::Plugins::Manager_Advertisement::instance().SetPlugin(ads_);
  Game::Manager_Haptic::Instance().Enabled = true;
  haptics_ = std::make_shared<RecordingHaptics>();
  Game::HapticPorts::SetHapticDataTable(haptics_);
  // The out-game flows reach the popup as the client fills their port.
  Corvel::UI::Popup::InstallTournamentFlowPort();
  // The shipped popup and rows: the list's row by name, the pinned row and the popup by key.
  LeaderboardTemplates::RegisterLeaderboardTemplates();
  // The row's key is handed to the popup's builder below, so the two strings must match.
  Template("g-banner-row", "LeaderboardBannerRow", &LeaderboardTemplates::RankingRow);
  Template("g-lb", "Popup_UI_Leaderboard",
           [] { return LeaderboardTemplates::Popup("g-banner-row"); });
  Template("g-gauge", "EventGauge", [] {
    eng::SceneObject* gauge = eng::SceneObject::Create("EventGauge");
    gauge->AddComponent<eng::LayoutRect>();
    gauge->AddComponent<RecordingGauge>();
    return gauge;
  });
  Template("g-tooltip", "TooltipPopup", [] {
    eng::SceneObject* root = eng::SceneObject::Create("TooltipPopup");
    root->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                     {0, 0}, {200, 80});
    auto* tip = root->AddComponent<Corvel::UI::Popup_UI_Tool_Tip>();
    // The label is assigned by hand because the tooltip is built in code, with no prefab to fill
    // the field.
    tip->Desc = eng::SceneObject::Create("Desc", root)->AddComponent<eng::Label>();
    return root;
  });
  Template("g-replay", "Popup_UI_Common_Replay", [] {
    eng::SceneObject* root = eng::SceneObject::Create("Popup_UI_Common_Replay");
    root->AddComponent<eng::LayoutRect>();
    root->AddComponent<Corvel::UI::Popup::Popup_UI_Common_Replay>();
    return root;
  });
  // These settings map the names the client looks up to the template keys above. The names need
  // not agree: UIConfirmReplayPopup leads to the template named Popup_UI_Common_Replay.
  Settings<Corvel::App::Path_Outgame_Prefab>(
      R"({"Popup_UI_Leaderboard": "g-lb", "UIConfirmReplayPopup": "g-replay"})");
  Settings<Corvel::App::Path_System_Resource>(R"({"TooltipPopup": "g-tooltip"})");
  Start();
  for (const char* code : {"S_LEADERBOARD_WIN", "S_LEADERBOARD_LOSE", "S_LEADERBOARD_WAITING"}) {
    Corvel::UIKit::Manager_Sound::Instance().AddSound(code);
  }
  Connect();
  // With this step the three ticks that follow an opening advance the driver by 0.3.
  driver_.SetStep(0.1);
}

void LeaderboardTest::SetLevel(int32_t level) {
  auto record = rt::New<S::InfoLevel>();
  record->level = level;
  Corvel::Data::Manager_Client_Info::Instance().Info_User_Level().Set(record);
}

// Replaces the lobby with one league and one ended room, joined by league id 7. The room is
// "room-1", the id Room also uses, so a popup opened on such a room has its entry in the lobby's
// results. The argument changes only whether the league offers an advert refund.
void LeaderboardTest::ApplyLobby(bool adRefund) {
  auto lobby = rt::New<S::LobbyInfo>();
  lobby->listLeagueAds = rt::NList<S::LeagueAds>::Empty();
  S::LeagueAds ads;
  ads.Id = 7;
  ads.HasRewardedAds = true;
  ads.HasAdRefund = adRefund;
  lobby->listLeagueAds.Add(ads);
  lobby->roomResults = rt::New<S::List_Game_Room_Result_Info>();
  lobby->roomResults->maxCount = 200;
  lobby->roomResults->gameRoomResultInfoList = rt::NList<S::Info_Game_Room_Result>::Empty();
  S::Info_Game_Room_Result room;
  room.room_id = rt::NStr(std::string("room-1"));
  room.gameRoomStatus = S::GameRoomStatus::COLLECT;
  room.league_id = 7;
  room.rank = 1;
  room.category = static_cast<int32_t>(S::LEAGUE_CATEGORY::BASIC);
  room.ended_at = kNowUtc - rt::TimeSpan::FromHours(1);
  lobby->roomResults->gameRoomResultInfoList.Add(room);
  Corvel::Data::Manager_Client_Info::Instance().Apply(lobby, S::LOBBY_CLASSIFICATION_TYPE::GEM);
}

S::Result_Game_Room LeaderboardTest::Result(const std::string& ulid, int32_t rank, int32_t score) {
  S::Result_Game_Room result;
  result.nickname = rt::NStr("player " + ulid);
  result.accountUlid = rt::NStr(ulid);
  result.rank = rank;
  result.score = score;
  result.entered_at = kNowUtc - rt::TimeSpan::FromHours(1);
  return result;
}

// The capacity is the number of results given, so the room is always full: two results make a room
// for two. The player's own result is a separate copy, taken when kMe is in the list and left
// unset otherwise; editing the list afterwards does not change it.
rt::Ref<S::Detail_Game_Room_Result> LeaderboardTest::Room(S::GameRoomStatus status,
                                                          std::vector<S::Result_Game_Room> results,
                                                          int32_t leagueId) {
  auto detail = rt::New<S::Detail_Game_Room_Result>();
  detail->roomId = rt::NStr(std::string("room-1"));
  detail->gameRoomStatus = status;
  detail->roomCapacity = static_cast<int32_t>(results.size());
  detail->leagueId = leagueId;
  detail->category = static_cast<int32_t>(S::LEAGUE_CATEGORY::BASIC);
  for (const auto& result : results) {
    detail->gameRoomResult.Add(result);
    if (result.accountUlid.Value() == kMe)
      detail->myRoomResult = rt::New<S::Result_Game_Room>(result);
  }
  return detail;
}

// Publishes an enterable league as the quick matching one. The play-again test calls this before
// opening its popup.
std::shared_ptr<Corvel::Data::LeagueInfo> LeaderboardTest::League(S::LEAGUE_CATEGORY category,
                                                                  int32_t id) {
  auto record = rt::New<S::League>();
  record->Id = id;
  record->Category = category;
  record->Capacity = 5;
  record->IsAvailableEntry = true;
  auto league = Corvel::Data::LeagueInfo::Create(record, kNowUtc);
  Corvel::Data::Manager_Client_Info::Instance().QuickMatchingLeague()->Set(league);
  return league;
}

// Opens the popup without the out-game driver, so no opener task waits on it. The collect callback
// travels as a boxed parameter, and only when one is given. Returns null if the popup could not be
// added; otherwise Init must run before the ticks, as it supplies the room.
Popup_UI_Leaderboard* LeaderboardTest::Open(rt::Ref<S::Detail_Game_Room_Result> detail,
                                            bool openedByGameEnd,
                                            Popup_UI_Leaderboard::CollectCallback collect,
                                            bool hideCloseButton) {
  UIParams params;
  if (collect) params.Set(Popup_UI_Leaderboard::CollectCallbackParam, rt::Box(collect));
  auto* popup = UIManager::Instance()->Add<Popup_UI_Leaderboard>("g-lb", eUILayer::BASE, &params);
  if (!popup) return nullptr;
  popup->Init(std::move(detail), hideCloseButton, nullptr, nullptr, true, openedByGameEnd);
  driver_.Tick(3);
  return popup;
}

Popup_UI_Leaderboard* LeaderboardTest::Shown() {
  auto* popup = UIManager::Instance()->GetUIBase<Popup_UI_Leaderboard>(eUILayer::BASE);
  // A popup that exists but is not in its opened state counts as not shown.
  return popup && popup->IsOpened() ? popup : nullptr;
}

std::vector<std::shared_ptr<Info_UI_Leaderboard_Result>> LeaderboardTest::Cells(
    Popup_UI_Leaderboard* popup) {
  std::vector<std::shared_ptr<Info_UI_Leaderboard_Result>> entries;
  for (const auto& cell : popup->LeaderboardScrollViewController->ScrollView()->CellArray()) {
    // Cells with no data, or whose first item is of another type, are left out, so the result can
    // be shorter than the cell array and its indexes need not match it.
    if (cell.datas.empty()) continue;
    if (auto entry = cell.datas[0].TryGetShared<Info_UI_Leaderboard_Result>())
      entries.push_back(entry);
  }
  return entries;
}

int LeaderboardTest::Plays(const std::string& code) {
  int count = 0;
  for (const auto& request : Corvel::UIKit::Manager_Sound::Instance().Requests())
    count += request == "play " + code;
  return count;
}

}  // namespace leaderboard_fixture
