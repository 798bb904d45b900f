// The league tab's broadcast ticker: alarms heard from the client data become localised
// lines on the tab's rolling text, each rolled once; a line half-way through is remembered
// in the broadcast store for the server's correction span.
#include <string>
#include <vector>

#include "appcore/services/manager_localize.h"
#include "appcore/services/manager_time.h"
#include "data/client/info_runtime.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_alarm_info.h"
#include "data/vip/vip_benefits.h"
#include "engine/runtime/named_enum.h"
#include "engine/text/rich_text.h"
#include "framework/core/base/debug_log.h"
#include "lobby/file_broad_casting.h"
#include "lobby/league_ui_lobby_tab.h"
#include "lobby/lobby_vip_rank_name_port.h"
#include "netclient/weblog/wrapper_web_request.h"
#include "ui/kit/widgets/rolling_uitmp.h"

namespace Corvel::Lobby {

namespace {

using BroadCasting = UI::BroadCasting::File_Broad_Casting;

// One span serves twice: as the oldest age SetBroadCasting accepts and as how long a line shown
// half-way stays marked as viewed.
rt::TimeSpan Span() {
  return Data::Manager_Client_Info::Instance().Info_Server_Setting().GetBroadCastingTimeSpan();
}

rt::DateTime Now() {
  return ::Game::Manager_Time::Instance().GetCurrentTime();
}

// The alarm's template values, absent ones as empty texts.
std::vector<std::string> Values(const Shared::Alarm_Ingame& alarm) {
  std::vector<std::string> values;
  if (!alarm.data) return values;
  // An absent entry still takes its slot, so an absent name followed by "5" gives {"", "5"}: index
  // 1 keeps its meaning and the size checks count two.
  for (const rt::NStr& value : alarm.data->templateValues) values.push_back(value.Value());
  return values;
}

// Both values come from other players' names and amounts: shown as written, never as markup.
std::string Plain(const std::string& value) {
  return eng::RichText::NoParse(value);
}

// Logs the alarm's type with its first two template values. An alarm with fewer than two is
// skipped, the same limit under which BroadCastingText makes no line.
void SendLog(std::string_view key, const Shared::Alarm_Ingame& alarm) {
  const std::vector<std::string> values = Values(alarm);
  if (values.size() <= 1) return;
  auto* log = Client::Network::Wrapper_Web_Request::Instance();
  if (!log) return;
  log->RequestEventLog(std::string(key), rt::NStr(rt::ToString(alarm.alarmType)),
                       rt::NStr(values[0]), rt::NStr(values[1]));
}

}  // namespace

// Passes alarms from the client data's container to the tab. It is handed over as a shared
// pointer, so it refers to the tab through an ObjPtr and drops alarms once the tab is gone.
class League_UI_Lobby_Tab::AlarmObserver final : public Data::IObserverGeneric<Data::AlarmRef> {
 public:
  explicit AlarmObserver(League_UI_Lobby_Tab* owner) : owner_(owner) {}
  void OnChanged(const Data::AlarmRef& alarm) override {
    if (League_UI_Lobby_Tab* tab = owner_.Get(); tab && alarm) tab->SetBroadCasting(*alarm);
  }

 private:
  eng::ObjPtr<League_UI_Lobby_Tab> owner_;
};

void League_UI_Lobby_Tab::ListenAlarms(bool on) {
  const auto& alarms = Data::Manager_Client_Info::Instance().Container_Alarm_Info();
  if (!alarms) return;
  if (on) {
    // Made once and kept, so that the removal names the same observer that was added.
    if (!_alarmObserver) _alarmObserver = std::make_shared<AlarmObserver>(this);
    alarms->AddObserver(_alarmObserver);
  } else if (_alarmObserver) {
    alarms->RemoveObserver(_alarmObserver);
  }
}

void League_UI_Lobby_Tab::OnTransitionSelecting() {
  // A ticker that is not paused is left alone, so a line already rolling is not started again.
  if (auto* ticker = _RollingText.Get(); ticker && ticker->Pause()) ticker->StartRolling();
}

void League_UI_Lobby_Tab::OnTransitionReleasing() {
  if (auto* ticker = _RollingText.Get()) ticker->StopRolling();
}

void League_UI_Lobby_Tab::StartRollingQueueUpdate() {
  ++_rollingStarts;
  if (auto* ticker = _RollingText.Get()) ticker->RollingUpdate();
}

// Escapes the players' texts before they enter the localised format. An empty result tells
// SetBroadCasting to queue nothing.
std::string League_UI_Lobby_Tab::BroadCastingText(const Shared::Alarm_Ingame& alarm) {
  const std::vector<std::string> values = Values(alarm);
  // Fewer than two values make no line.
  if (values.size() < 2) return "";
  const std::string first = Plain(values[0]);
  const std::string& second = values[1];
  Manager_Localize& localize = Manager_Localize::Instance();
  switch (alarm.alarmType) {
    case Shared::NoticeType::VIP_TIER_UP: {
      Shared::VIP_TIER tier{};
      // The tier is parsed from the raw value, and text that names no tier gives no line.
      if (!rt::TryParse(second, tier)) return "";
      const VIP::VIPRankType rank = VIP::Extension::ToVIPRankType(tier);
      // This markup is built here and has to render, so r does not go through Plain as the name
      // does.
      const std::string r = VIP::Extension::GetTMPSpriteRichText(tier, -12.0f, "100%") + " " +
                            LobbyVipRankNamePort::RankNameRichText(rank, "NotGlow");
      return localize.GetStringFormat("broadcasting_vip_rankup_text", first, r);
    }
    case Shared::NoticeType::WITHDRAW_COMPLETE:
      return localize.GetStringFormat("broadcasting_withdraw_text", first, Plain(second));
    case Shared::NoticeType::GAME_1ST_WINNER:
      return localize.GetStringFormat("broadcasting_won_reward_text", first, Plain(second));
    default:
      return "";
  }
}

void League_UI_Lobby_Tab::SetBroadCasting(const Shared::Alarm_Ingame& alarm) {
  // With a span of 60 seconds, an alarm started 61 seconds ago is dropped and one started exactly
  // 60 seconds ago still passes.
  if (Now() - Span() > alarm.startTime) return;
  if (_rollingAlarms.ContainsKey(alarm.id)) return;
  if (BroadCasting::Instance().IsView(alarm.id)) return;
  // Held until the next Init even when it makes no line, so it is not weighed again.
  _rollingAlarms.Set(alarm.id, alarm);
  const std::string text = BroadCastingText(alarm);
  if (text.empty()) return;
  UI::Component::Rolling_UITMP* ticker = _RollingText.Get();
  if (!ticker) return;
  // The callbacks run later from the ticker, so they hold an ObjPtr and check it instead of
  // capturing this.
  eng::ObjPtr<League_UI_Lobby_Tab> self(this);
  ticker->EnqueueRolling(
      alarm.id, text, nullptr,
      [self](int64_t id) {
        if (self) self->OnBroadCastingContains(id);
      },
      [self](int64_t id) {
        if (self) self->OnBroadCastingHalfComplete(id);
      },
      [self](int64_t id) {
        if (self) self->OnBroadCastingComplete(id);
      });
}

// The entry stays in _rollingAlarms, because OnBroadCastingHalfComplete needs it for its own log.
void League_UI_Lobby_Tab::OnBroadCastingContains(int64_t id) {
  const Shared::Alarm_Ingame* alarm = _rollingAlarms.Find(id);
  if (alarm) SendLog("Broadcasting_Contains", *alarm);
}

void League_UI_Lobby_Tab::OnBroadCastingHalfComplete(int64_t id) {
  const rt::DateTime end = Now() + Span();
  if (const Shared::Alarm_Ingame* alarm = _rollingAlarms.Find(id)) {
    SendLog("Broadcasting_Complete", *alarm);
    _rollingAlarms.Remove(id);
  }
  // Marked even when the entry is already gone. The mark takes over from the entry removed above:
  // with a span of 60 seconds, an alarm started at second 100 and half shown at 110 is marked
  // until 170, and from just after 160 the age check in SetBroadCasting rejects it anyway.
  BroadCasting::Instance().SetView(id, end);
}

}  // namespace Corvel::Lobby
