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
#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/scenes/path_system_resource.h"
#include "appcore/services/manager_haptic.h"
#include "appcore/services/manager_time.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_local.h"
#include "data/client/manager_client_info.h"
#include "data/info/helper_league_info.h"
#include "data/info/league_info.h"
#include "data/info_user_account.h"
#include "data/tables/haptic_ports.h"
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
  std::optional<Game::HapticDataRow> GetData(std::string_view key) override;
};

// An event gauge that writes each call to one log shared by every copy; a hook may run inside
// a refresh.
class RecordingGauge final : public eng::Cloneable<RecordingGauge>,
                             public Corvel::UIKit::IGauge_UI_Lobby_Event {
 public:
  static std::vector<std::string>& Calls();
  static std::function<void()>& OnRefresh();
  void Init(Corvel::UIKit::EventGaugeParentType parentType) override;
  void Refresh(const S::Mission_Event& m, int32_t lastValue) override;
  void UpdateEventPoint(const rt::Decimal&) override;
  void IncreaseEventPoint(int32_t, std::function<void()> onComplete) override;
  const S::Mission_Event* Mission() const override;
  Corvel::UIKit::Target_UI_Currency* CurrencyTarget() override;
  S::Mission_Event mission;
};

// The lobby's event look-ups: the gauge template of every resource is "g-gauge", and a gauge
// starts from 4 points.
struct GaugePort final : Corvel::UIKit::ILobbyEventCurrency {
  std::string GetCurrencyEffectGuid(const std::string&) override;
  std::string GetLobbyEventGaugeGuid(const std::string& resourceName) override;
  std::shared_ptr<const S::Mission_Event> GetLastMission_EventInfo(int32_t) override;
  int32_t GetLastMission_EventValue(const S::Mission_Event&) override;
};

class LeaderboardTest : public popup_server_fixture::PopupServerTest {
 protected:
  LeaderboardTest();
  ~LeaderboardTest() override;
  void SetUp() override;

  static void SetLevel(int32_t level);
  // The client's current rooms (one of league 7 waiting for its collect) and the league's ad
  // settings, as the lobby answer brings them.
  static void ApplyLobby(bool adRefund);
  static Corvel::Data::Info_User_Local& Keys() {
    return Corvel::Data::Manager_Client_Info::Instance().Info_User_Local();
  }

  static S::Result_Game_Room Result(const std::string& ulid, int32_t rank, int32_t score);
  static rt::Ref<S::Detail_Game_Room_Result> Room(S::GameRoomStatus status,
                                                  std::vector<S::Result_Game_Room> results,
                                                  int32_t leagueId = 7);
  // The league the room belongs to, as the client knows it.
  static std::shared_ptr<Corvel::Data::LeagueInfo> League(S::LEAGUE_CATEGORY category,
                                                          int32_t id = 7);

  // Opened as the out-game flow opens it, with the collect callback when given.
  Popup_UI_Leaderboard* Open(rt::Ref<S::Detail_Game_Room_Result> detail,
                             bool openedByGameEnd = false,
                             Popup_UI_Leaderboard::CollectCallback collect = {},
                             bool hideCloseButton = false);
  static Popup_UI_Leaderboard* Shown();

  // The entries the list's cells hold, in order.
  static std::vector<std::shared_ptr<Info_UI_Leaderboard_Result>> Cells(
      Popup_UI_Leaderboard* popup);
  template <class T>
  static bool Active(const eng::ObjPtr<T>& component) {
    return component && component->GetSceneObject()->ActiveSelf();
  }
  static bool Active(const eng::ObjPtr<eng::SceneObject>& object) {
    return object && object->ActiveSelf();
  }
  static int Plays(const std::string& code);

  std::shared_ptr<Corvel::Plugins::ScriptedAdvertisementPlugin> ads_;
  std::shared_ptr<RecordingHaptics> haptics_;
};

}  // namespace leaderboard_fixture
