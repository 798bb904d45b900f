// One currency change as the collect effect shows it: the counter kind it goes to, how much
// is added (negative for a spending), the total afterwards, and the companion record and
// options of its display.
//
// ExtraData is the companion record handed to the counters with every value, boxed as a
// shared reference: rt::Ref<Shared::Currency_Info>, rt::Ref<Shared::InfoLevel>,
// rt::Ref<Shared::Mission_Event>, rt::Ref<Shared::Seasonal_Quest> or rt::Ref<Shared::VipInfo>,
// by the kind. A counter takes the kind it understands and treats any other as absent.
#pragma once

#include <functional>
#include <string>

#include "appcore/scenes/settings_outgame.h"
#include "engine/core/object.h"
#include "engine/runtime/box.h"
#include "engine/runtime/decimal.h"
#include "engine/runtime/ref.h"
#include "net/protocol/shared_values.h"

namespace eng {
class Transform;
}  // namespace eng

namespace Corvel::Shared {
struct Mission_Event;
struct Seasonal_Quest;
}  // namespace Corvel::Shared

namespace Corvel::UIKit {

using CurrencyEffectType = App::CurrencyEffectType;

class CurrencyInfo {
 public:
  CurrencyEffectType Type = CurrencyEffectType::None;
  rt::Decimal AddValue;
  rt::Decimal ResultValue;
  Shared::REWARD_TYPE RewardType = Shared::REWARD_TYPE::_UNKNOWN;
  rt::Box ExtraData;
  // Where the flying copies start; none: the fly effect's own default place.
  eng::ObjPtr<eng::Transform> StartPoint;
  // While collected through the queue, the collect popup's background is fully transparent.
  bool Transparent = false;
  // Run once the change has arrived at its counter.
  std::function<void()> CompleteCallback;
  // After the callback the collect popup waits, frame by frame, until it answers true.
  std::function<bool()> CompletePredicate;
  // The fly effect's template; empty: the kind's default.
  std::string PrefabGuid;

  static CurrencyInfo Create(CurrencyEffectType type, const rt::Decimal& addValue,
                             const rt::Decimal& resultValue, rt::Box extraData = {},
                             Shared::REWARD_TYPE rewardType = Shared::REWARD_TYPE::_UNKNOWN,
                             eng::Transform* startPoint = nullptr, bool transparent = false,
                             std::function<void()> completeCallback = {},
                             std::function<bool()> completePredicate = {},
                             std::string prefabGuid = {});
  // An event-point change (reward type EVENTPOINT) carrying the mission.
  static CurrencyInfo Create(const rt::Ref<Shared::Mission_Event>& eventMission,
                             const rt::Decimal& addValue, const rt::Decimal& resultValue,
                             eng::Transform* startPoint = nullptr, bool transparent = false,
                             std::function<void()> completeCallback = {},
                             std::function<bool()> completePredicate = {},
                             std::string prefabGuid = {});
  // A seasonal-quest change carrying the quest.
  static CurrencyInfo Create(const rt::Ref<Shared::Seasonal_Quest>& questSeasonal,
                             const rt::Decimal& addValue, const rt::Decimal& resultValue,
                             eng::Transform* startPoint = nullptr, bool transparent = false,
                             std::function<void()> completeCallback = {},
                             std::function<bool()> completePredicate = {},
                             std::string prefabGuid = {});

  void AddAddValue(const rt::Decimal& value) { AddValue = AddValue + value; }
  // The total before the change: for a percentage of experience carrying its level record,
  // curExp − AddValue × maxExp / 100; otherwise ResultValue − AddValue.
  rt::Decimal InitialValue() const;

  // The display order: by the kind's place in the out-game settings' Order, a kind it does
  // not list (or no settings) before every listed one. Negative, 0 or positive.
  int CompareTo(const CurrencyInfo& other) const;
  // The kind's place in Order; −1 when it is not listed or there are no settings.
  static int OrderPosition(CurrencyEffectType type);
};

}  // namespace Corvel::UIKit
