/*
 * Builds the record of one currency change and derives two things from it: the total before the
 * change and its place in the display order. The mission and quest overloads box their record, fix
 * the kind and the reward type, and hand the rest to the general overload. Ordering reads the
 * out-game settings at each comparison and stores no position in the record.
 */
#include "ui/kit/currency_info.h"

#include <utility>

#include "engine/core/transform.h"
#include "net/protocol/event_records.h"
#include "net/protocol/quest_records.h"

namespace Corvel::UIKit {

CurrencyInfo CurrencyInfo::Create(CurrencyEffectType type, const rt::Decimal& addValue,
                                  const rt::Decimal& resultValue, rt::Box extraData,
                                  Shared::REWARD_TYPE rewardType, eng::Transform* startPoint,
                                  bool transparent, std::function<void()> completeCallback,
                                  std::function<bool()> completePredicate, std::string prefabGuid) {
  CurrencyInfo info;
  info.Type = type;
  info.AddValue = addValue;
  info.ResultValue = resultValue;
  info.RewardType = rewardType;
  info.ExtraData = std::move(extraData);
  info.StartPoint = startPoint;
  info.Transparent = transparent;
  info.CompleteCallback = std::move(completeCallback);
  info.CompletePredicate = std::move(completePredicate);
  info.PrefabGuid = std::move(prefabGuid);
  return info;
}

CurrencyInfo CurrencyInfo::Create(const rt::Ref<Shared::Mission_Event>& eventMission,
                                  const rt::Decimal& addValue, const rt::Decimal& resultValue,
                                  eng::Transform* startPoint, bool transparent,
                                  std::function<void()> completeCallback,
                                  std::function<bool()> completePredicate, std::string prefabGuid) {
  // The box holds the shared reference itself, so a reader asks for rt::Ref<Shared::Mission_Event>
  // and must still test that reference for null.
  return Create(CurrencyEffectType::EventPoint, addValue, resultValue, rt::Box(eventMission),
                Shared::REWARD_TYPE::EVENTPOINT, startPoint, transparent,
                std::move(completeCallback), std::move(completePredicate), std::move(prefabGuid));
}

CurrencyInfo CurrencyInfo::Create(const rt::Ref<Shared::Seasonal_Quest>& questSeasonal,
                                  const rt::Decimal& addValue, const rt::Decimal& resultValue,
                                  eng::Transform* startPoint, bool transparent,
                                  std::function<void()> completeCallback,
                                  std::function<bool()> completePredicate, std::string prefabGuid) {
  return Create(CurrencyEffectType::SeasonalQuest, addValue, resultValue, rt::Box(questSeasonal),
                Shared::REWARD_TYPE::_UNKNOWN, startPoint, transparent, std::move(completeCallback),
                std::move(completePredicate), std::move(prefabGuid));
}

rt::Decimal CurrencyInfo::InitialValue() const {
  if (Type == CurrencyEffectType::ExpPercent) {
    // Two tests: the box may hold another kind of record, and the reference in it may be null.
    // Either way the plain subtraction below applies.
    if (const auto* level = ExtraData.TryGet<rt::Ref<Shared::InfoLevel>>(); level && *level) {
      // With curExp 30, maxExp 200 and AddValue 10, the gain is 10 × 200 × 0.01 = 20, so the bar
      // starts from 10.
      return rt::Decimal((*level)->curExp) -
             AddValue * rt::Decimal((*level)->maxExp) * rt::Decimal::Parse("0.01");
    }
  }
  // A spending has a negative AddValue: 500 left after −200 gives 700 before.
  return ResultValue - AddValue;
}

int CurrencyInfo::OrderPosition(CurrencyEffectType type) {
  const auto settings = App::Settings_Outgame::Instance();
  if (!settings) return -1;
  const auto& order = settings->CurrencyEffect.Order;
  for (size_t i = 0; i < order.size(); ++i) {
    // A kind listed twice takes its first place.
    if (order[i] == type) return static_cast<int>(i);
  }
  return -1;
}

int CurrencyInfo::CompareTo(const CurrencyInfo& other) const {
  // Two unlisted kinds are both at −1 and compare equal, so their mutual order is left to the
  // sort.
  int mine = OrderPosition(Type);
  int theirs = OrderPosition(other.Type);
  return mine < theirs ? -1 : (mine > theirs ? 1 : 0);
}

}  // namespace Corvel::UIKit
