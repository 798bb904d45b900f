// The set-up of the room leaderboard's tests: the window stack with the shipped popup template (its
// list of ranking rows, its own-row banner and its buttons), a loopback game server, the
// server clock at a fixed time, a signed-in account, localised texts that show their key and
// filled values, a scripted advertising plug-in, a recording haptic table, and helpers that
// build rooms and open the popup.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "account/profile/message_ui_ceremony.h"
#include "app/scenes/path_outgame_prefab.h"
#include "app/scenes/path_system_resource.h"
#include "app/services/haptic_ports.h"
#include "app/services/manager_haptic.h"
#include "app/services/manager_time.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_local.h"
#include "data/client/manager_client_info.h"
#include "data/info/helper_league_info.h"
#include "data/info/league_info.h"
#include "data/info_user_account.h"
#include "engine/assets/object_template.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "foundation/ui/ui_manager.h"
#include "net/protocol/lobby_records.h"
#include "outgame/process_outgame.h"
#include "services/manager_advertisement.h"
#include "tournaments/leaderboard/banner_ui_leaderboard_my_ranking.h"
#include "tournaments/leaderboard/controller_ui_leaderboard_infinity_scroll_view.h"
#include "tournaments/leaderboard/leaderboard_templates.h"
#include "tournaments/leaderboard/popup_ui_leaderboard.h"
#include "tournaments/results/component_ui_leaderboard_ranking.h"
#include "tournaments/results/tests/results_fixture.h"
#include "ui/kit/component_corvel_timer.h"
#include "ui/kit/currency_effect_ports.h"
#include "ui/kit/currency_gauge_ports.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/player_ui_sound.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"
#include "ui/kit/tests/popup_server_fixture.h"

namespace leaderboard_fixture {

namespace S = Corvel::Shared;
namespace LeaderboardTemplates = Corvel::UI::Leaderboard::Templates;
using Corvel::UI::Controller_UI_Leaderboard_Infinity_Scroll_View;
using Corvel::UI::Info_UI_Leaderboard_Result;
using Corvel::UI::Popup::Banner_UI_Leaderboard_My_Ranking;
using Corvel::UI::Popup::Popup_UI_Leaderboard;

inline const rt::DateTime kNowUtc = results_fixture::kNowUtc;
inline constexpr const char* kMe = "01ME";

// Every key looked up, with or without a row.
struct RecordingHaptics final : Game::IHapticDataTable {
  std::vector<std::string> keys;
  std::optional<Game::HapticDataRow> GetData(std::string_view key) override {
    keys.emplace_back(key);
    return std::nullopt;
  }
};

// An event gauge that writes each call to one log shared by every copy; a hook may run inside
// a refresh.
class RecordingGauge final : public eng::Cloneable<RecordingGauge>, public Corvel::UIKit::IGauge_UI_Lobby_Event {
 public:
  static std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
  }
  static std::function<void()>& OnRefresh() {
    static std::function<void()> hook;
    return hook;
  }
  void Init(Corvel::UIKit::EventGaugeParentType parentType) override {
    Calls().push_back("init " + std::to_string(static_cast<int>(parentType)));
  }
  void Refresh(const S::Mission_Event& m, int32_t lastValue) override {
    mission = m;
    Calls().push_back("refresh " + std::to_string(m.eventIndex) + " from " + std::to_string(lastValue));
    if (auto hook = OnRefresh()) hook();
  }
  void UpdateEventPoint(const rt::Decimal&) override {}
  void IncreaseEventPoint(int32_t, std::function<void()> onComplete) override {
    if (onComplete) onComplete();
  }
  const S::Mission_Event* Mission() const override { return mission.eventIndex ? &mission : nullptr; }
  Corvel::UIKit::Target_UI_Currency* CurrencyTarget() override { return nullptr; }
  S::Mission_Event mission;
};

// The lobby's event look-ups: the gauge template of every resource is "g-gauge", and a gauge
// starts from 4 points.
struct GaugePort final : Corvel::UIKit::ILobbyEventCurrency {
  std::string GetCurrencyEffectGuid(const std::string&) override { return {}; }
  std::string GetLobbyEventGaugeGuid(const std::string& resourceName) override {
    return resourceName.empty() ? std::string() : "g-gauge";
  }
  std::shared_ptr<const S::Mission_Event> GetLastMission_EventInfo(int32_t) override { return nullptr; }
  int32_t GetLastMission_EventValue(const S::Mission_Event&) override { return 4; }
};

class LeaderboardTest : public popup_server_fixture::PopupServerTest {
 protected:
  void SetUp() override {
    PopupServerTest::SetUp();
    Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<results_fixture::KeyStrings>());
    Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<Corvel::App::ServerClockPort>());
    Game::Manager_Time::Instance().SetTimeStamp(kNowUtc, rt::DateTime(2026, 3, 10, 13, 0, 0));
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
    // The shipped popup and rows: the list's row by name, the pinned row and the popup by key.
    LeaderboardTemplates::RegisterLeaderboardTemplates();
    Template("g-banner-row", "LeaderboardBannerRow", &LeaderboardTemplates::RankingRow);
    Template("g-lb", "Popup_UI_Leaderboard", [] { return LeaderboardTemplates::Popup("g-banner-row"); });
    Template("g-gauge", "EventGauge", [] {
      eng::SceneObject* gauge = eng::SceneObject::Create("EventGauge");
      gauge->AddComponent<eng::LayoutRect>();
      gauge->AddComponent<RecordingGauge>();
      return gauge;
    });
    Template("g-tooltip", "TooltipPopup", [] {
      eng::SceneObject* root = eng::SceneObject::Create("TooltipPopup");
      root->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 80});
      auto* tip = root->AddComponent<Corvel::UI::Popup_UI_Tool_Tip>();
      tip->Desc = eng::SceneObject::Create("Desc", root)->AddComponent<eng::Label>();
      return root;
    });
    Settings<Corvel::App::Path_Outgame_Prefab>(R"({"Popup_UI_Leaderboard": "g-lb"})");
    Settings<Corvel::App::Path_System_Resource>(R"({"TooltipPopup": "g-tooltip"})");
    Start();
    for (const char* code : {"S_LEADERBOARD_WIN", "S_LEADERBOARD_LOSE", "S_LEADERBOARD_WAITING"}) {
      Corvel::UIKit::Manager_Sound::Instance().AddSound(code);
    }
    Connect();
    driver_.SetStep(0.1);
  }

  static void SetLevel(int32_t level) {
    auto record = rt::New<S::InfoLevel>();
    record->level = level;
    Corvel::Data::Manager_Client_Info::Instance().Info_User_Level().Set(record);
  }

  static S::Result_Game_Room Result(const std::string& ulid, int32_t rank, int32_t score) {
    S::Result_Game_Room result;
    result.nickname = rt::NStr("player " + ulid);
    result.accountUlid = rt::NStr(ulid);
    result.rank = rank;
    result.score = score;
    result.entered_at = kNowUtc - rt::TimeSpan::FromHours(1);
    return result;
  }
  static rt::Ref<S::Detail_Game_Room_Result> Room(S::GameRoomStatus status, std::vector<S::Result_Game_Room> results,
                                                  int32_t leagueId = 7) {
    auto detail = rt::New<S::Detail_Game_Room_Result>();
    detail->roomId = rt::NStr(std::string("room-1"));
    detail->gameRoomStatus = status;
    detail->roomCapacity = static_cast<int32_t>(results.size());
    detail->leagueId = leagueId;
    detail->category = static_cast<int32_t>(S::LEAGUE_CATEGORY::BASIC);
    for (const auto& result : results) {
      detail->gameRoomResult.Add(result);
      if (result.accountUlid.Value() == kMe) detail->myRoomResult = rt::New<S::Result_Game_Room>(result);
    }
    return detail;
  }
  // The league the room belongs to, as the client knows it.
  static std::shared_ptr<Corvel::Data::LeagueInfo> League(S::LEAGUE_CATEGORY category, int32_t id = 7) {
    auto record = rt::New<S::League>();
    record->Id = id;
    record->Category = category;
    record->Capacity = 5;
    record->IsAvailableEntry = true;
    auto league = Corvel::Data::LeagueInfo::Create(record, kNowUtc);
    Corvel::Data::Manager_Client_Info::Instance().QuickMatchingLeague()->Set(league);
    return league;
  }

  // Opened as the out-game flow opens it, with the collect callback when given.
  Popup_UI_Leaderboard* Open(rt::Ref<S::Detail_Game_Room_Result> detail, bool openedByGameEnd = false,
                             Popup_UI_Leaderboard::CollectCallback collect = {}, bool hideCloseButton = false) {
    UIParams params;
    if (collect) params.Set(Popup_UI_Leaderboard::CollectCallbackParam, rt::Box(collect));
    auto* popup = UIManager::Instance()->Add<Popup_UI_Leaderboard>("g-lb", eUILayer::BASE, &params);
    if (!popup) return nullptr;
    popup->Init(std::move(detail), hideCloseButton, nullptr, nullptr, true, openedByGameEnd);
    driver_.Tick(3);
    return popup;
  }
  static Popup_UI_Leaderboard* Shown() {
    auto* popup = UIManager::Instance()->GetUIBase<Popup_UI_Leaderboard>(eUILayer::BASE);
    return popup && popup->IsOpened() ? popup : nullptr;
  }

  // The entries the list's cells hold, in order.
  static std::vector<std::shared_ptr<Info_UI_Leaderboard_Result>> Cells(Popup_UI_Leaderboard* popup) {
    std::vector<std::shared_ptr<Info_UI_Leaderboard_Result>> entries;
    for (const auto& cell : popup->LeaderboardScrollViewController->ScrollView()->CellArray()) {
      if (cell.datas.empty()) continue;
      if (auto entry = cell.datas[0].TryGetShared<Info_UI_Leaderboard_Result>()) entries.push_back(entry);
    }
    return entries;
  }
  template <class T>
  static bool Active(const eng::ObjPtr<T>& component) {
    return component && component->GetSceneObject()->ActiveSelf();
  }
  static bool Active(const eng::ObjPtr<eng::SceneObject>& object) { return object && object->ActiveSelf(); }
  static int Plays(const std::string& code) {
    int count = 0;
    for (const auto& request : Corvel::UIKit::Manager_Sound::Instance().Requests()) count += request == "play " + code;
    return count;
  }
  static const std::vector<std::string>& Flows() { return Corvel::Outgame::Process_Outgame::Instance().FlowCalls(); }

  std::shared_ptr<Corvel::Plugins::ScriptedAdvertisementPlugin> ads_;
  std::shared_ptr<RecordingHaptics> haptics_;
};

}  // namespace leaderboard_fixture
