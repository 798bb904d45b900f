// The one popup through which every currency change of the lobby side is shown. A flow that
// has applied a server answer hands it a change or a reward; for each currency it finds the
// counter (or a temporary counter that slides in), sets the counter to the value before the
// change, opens a fly effect window whose copies count the counter up, waits for the
// counter's finishing animation, and puts everything back. The client data is not changed
// here.
//
// Requests queue and run one at a time (a caller awaits its own); a forced request runs at
// once beside the queue while the popup is open. The popup opens with the first request and
// closes when none is left. A request whose work fails is logged, its held counters and
// temporary counters are put back, its task completes (the data is applied already) and the
// queue goes on. Every step holds the popup by a liveness handle: a popup destroyed meanwhile
// ends its requests' tasks and touches nothing more.
//
//   co_await Collect_UI_Currency::Add(RewardData::Create(*answer));
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/runtime/ref.h"
#include "engine/tasks/task.h"
#include "engine/tasks/task_completion_source.h"
#include "ui/kit/currency_info.h"
#include "ui/kit/reward_data.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Graphic;
class Transform;
}  // namespace eng

namespace Corvel::Shared {
struct Info_Exchange;
}  // namespace Corvel::Shared

namespace Corvel::UIKit {

class ICurrencyEffectTarget;
class Target_UI_Currency;
class Target_UI_Currency_Temporary;

class Collect_UI_Currency : public UICorvelPopup {
 public:
  using TargetAction = std::function<eng::task::Task<void>(ICurrencyEffectTarget*)>;
  using PopupAction = std::function<eng::task::Task<void>(Collect_UI_Currency*)>;
  using TargetRef = eng::ObjPtr<Target_UI_Currency>;

  // A counter whose active rectangle a running collect lifted, with where it came from.
  struct EffectInfo {
    TargetRef Target;
    eng::ObjPtr<eng::Transform> ActiveTransform;
    eng::ObjPtr<eng::Transform> ParentTransform;
    int SiblingIndex = 0;
  };

  static constexpr const char* ExchangeGemPath =
      "Assets/Bundles/Common/Prefab_Bundle/Common_Money_Effect_ExchangeGem";

  // Set on the template.
  eng::ObjPtr<eng::Transform> ActiveTransformRoot;
  eng::Color DefaultBgColor = eng::Color(0, 0, 0, 0.5f);
  eng::ObjPtr<eng::Graphic> _bg;

  bool IsBackButton() const override { return false; }
  void OnEnter() override;

  // Queued, with the background coloured; opens the popup when it is not open.
  static eng::task::Task<void> Add(CurrencyInfo currencyInfo);
  // An empty reward completes at once and opens nothing.
  static eng::task::Task<void> Add(RewardData rewardData);
  // At once beside the queue, background left alone, when the popup is open; else as Add.
  static eng::task::Task<void> AddForce(CurrencyInfo currencyInfo);
  static eng::task::Task<void> AddForce(RewardData rewardData);
  // Queued: the caller's own animation on the prepared counter (none when none could be had).
  static eng::task::Task<void> AddAction(CurrencyEffectType type, TargetAction action);
  static eng::task::Task<void> AddAction(CurrencyInfo currencyInfo, TargetAction action);
  // The gem-to-cash exchange: the effect popup opens now; gems fly out, a pause, cash flies in.
  static eng::task::Task<void> ExchangeCurrency(rt::Ref<Shared::Info_Exchange> response,
                                                float delay = 0.5f);

  // The open popup on the base layer, else a new one from its template.
  static Collect_UI_Currency* Get();

  const std::vector<EffectInfo>& EffectInfos() const { return _effectInfos; }
  int PendingRequests() const { return static_cast<int>(_tcsProgress.size()); }
  eng::Transform* TempTargetInactiveRoot() const { return _tempTargetInactiveRoot.Get(); }
  Target_UI_Currency_Temporary* TemporaryTarget(CurrencyEffectType type) const;

 private:
  friend struct CollectSteps;
  friend struct ExchangeSteps;
  using Source = std::shared_ptr<eng::task::TaskCompletionSource<void>>;
  struct Request;

  void Init();
  static eng::task::Task<void> Queue(
      Collect_UI_Currency* popup,
      std::function<eng::task::Task<void>(std::shared_ptr<Request>)> body);
  static eng::task::Task<void> AddAction(PopupAction action);

  eng::ObjPtr<eng::Transform> _tempTargetInactiveRoot;
  std::map<CurrencyEffectType, eng::ObjPtr<Target_UI_Currency_Temporary>> _tempTargetContainer;
  std::deque<std::function<eng::task::Task<void>()>> _taskQueue;
  bool _isTaskRunning = false;
  std::vector<Source> _tcsProgress;
  std::vector<EffectInfo> _effectInfos;
  // Where a reward given as a world point flies from.
  eng::ObjPtr<eng::Transform> _startMarker;
};

}  // namespace Corvel::UIKit
