// What the kit's currency effects ask of the lobby: the event templates by resource name (the
// point fly effect, the event gauge), the missions the lobby showed last, and the event gauge
// the event counters fill. RegisterLobbyCurrencyPorts fills the kit's port at start-up.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/member_table.h"
#include "engine/core/object.h"
#include "engine/text/label.h"
#include "engine/tween/tween.h"
#include "engine/ui/slider.h"
#include "lobby/helper_lobby_event_resource.h"
#include "net/protocol/event_records.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/currency_effect_ports.h"
#include "ui/kit/currency_gauge_ports.h"

namespace Corvel::Outgame::LobbyEvent {

// The lobby's event gauge of a multi-round event: the round's points against its target (text
// and bar), the round text, the subtitle naming what earns points, the prize's kind, and the
// expiry check every half second. A fill animates text and bar over one second with the rise
// sound, then runs the completion; without a mission the completion runs at once; a gauge
// destroyed meanwhile runs nothing more.
class Gauge_UI_Lobby_Event : public eng::Cloneable<Gauge_UI_Lobby_Event>,
                             public UIKit::IGauge_UI_Lobby_Event,
                             public eng::IDescribedMembers {
 public:
  static constexpr double IncreaseSeconds = 1.0;
  static constexpr float UIUpdateInterval = 0.5f;
  enum class eRoundDescType : int32_t { None = 0, Basic = 1, RoundNumberOnly = 2 };

  class IListener {
   public:
    virtual ~IListener() = default;
    virtual void OnClickOpenEventPopup(const Shared::Mission_Event& eventMission) = 0;
    virtual void OnRefresh(bool useCachedInfo) = 0;
  };

  // Set in the template. The three backgrounds are one radio group: the parent type's shows.
  eng::ObjPtr<eng::SceneObject> LobbyTabBgRoot;
  eng::ObjPtr<eng::SceneObject> LeaderboardBgRoot;
  eng::ObjPtr<eng::SceneObject> ResultTabBgRoot;
  eng::ObjPtr<eng::SceneObject> GaugeFx;
  eng::ObjPtr<eng::Slider> GaugeSlider;
  eng::ObjPtr<eng::Label> ProgressText;
  eng::ObjPtr<eng::SceneObject> GemPrizeFx;
  eng::ObjPtr<eng::SceneObject> CashPrizeFx;
  eng::ObjPtr<UIKit::Amount_UI_Currency> PrizeCurrencyAmount;
  // The call-out to collect a round's prize by hand, in the lobby tab only.
  eng::ObjPtr<eng::SceneObject> CollectMessageRoot;
  eng::ObjPtr<eng::Animator> CollectAnim;
  std::string CollectDefaultAnimKey;
  std::string CollectNoticeAnimKey;
  eng::ObjPtr<eng::SceneObject> TitleSubRoot;
  eng::ObjPtr<eng::Label> TitleSub1;
  eng::ObjPtr<eng::Label> TitleSub2;
  std::string TitleSubLeaguePlayKey1, TitleSubLeaguePlayKey2, TitleSubEntryFeeKey,
      TitleSubWinPrizeKey;
  std::string GaugeReachFullSound;
  std::string GaugeIncreaseSoundCode = "S_EVENT_GAUGEUP";
  eRoundDescType RoundDescType = eRoundDescType::None;
  eng::ObjPtr<eng::Label> RoundDescText;
  std::string RoundDescLocalKey = "mission_multi_event_gauge_common_round_desc";

  // The listener is not owned and may be none (no taps, no expiry call). Shows the parent
  // type's background; in the leaderboard and the result tab the gauge's currency target becomes
  // the default one.
  void Init(IListener* listener, UIKit::EventGaugeParentType parentType);
  void Init(UIKit::EventGaugeParentType parentType) override { Init(nullptr, parentType); }
  void Refresh(const Shared::Mission_Event& mission, int32_t lastValue) override;
  void UpdateEventPoint(const rt::Decimal& value) override;
  void IncreaseEventPoint(int32_t value, std::function<void()> onComplete) override;
  const Shared::Mission_Event* Mission() const override { return _mission ? &*_mission : nullptr; }
  UIKit::Target_UI_Currency* CurrencyTarget() override;
  // The value against the target, 0 to 1; a target of 0 or less counts as reached.
  float GetEventPointRatio(int32_t value) const;
  // The remaining-time check, every half second of the given times; an ended event asks the
  // listener once for a server refresh.
  void OnUpdate(float deltaTime);
  void OnClick();

  UIKit::EventGaugeParentType ParentType() const { return _parentType; }
  bool CanCollect() const { return _canCollect; }
  void DescribeMembers(eng::MemberVisitor& v) override;
  int32_t ShownPoint() const { return _point; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
  void OnDestroy() override;

 private:
  void SetProgress(int32_t value);
  void SetBar(float ratio);
  void SetCollectMessage(int32_t value);
  void PlayCollect(const std::string& key);
  void SetRoundText();
  void SetSubtitle();
  void SetPrize();
  void KillFill();
  // False when finishing the running fill destroyed the gauge.
  bool FinishFill();

  std::optional<Shared::Mission_Event> _mission;
  UIKit::EventGaugeParentType _parentType = UIKit::EventGaugeParentType::LobbyTab;
  IListener* _listener = nullptr;
  int32_t _point = 0;
  float _lastUpdateTime = 0.0f;
  bool _expired = false;
  bool _canCollect = false;
  eng::TweenPtr _fill;
};

class LobbyEventCurrencyPort final : public UIKit::ILobbyEventCurrency {
 public:
  std::string GetCurrencyEffectGuid(const std::string& resourceName) override;
  std::string GetLobbyEventGaugeGuid(const std::string& resourceName) override;
  std::shared_ptr<const Shared::Mission_Event> GetLastMission_EventInfo(
      int32_t eventIndex) override;
  int32_t GetLastMission_EventValue(const Shared::Mission_Event& mission) override;
};

void RegisterLobbyCurrencyPorts();

}  // namespace Corvel::Outgame::LobbyEvent
