// Everything one server reward changes, as the collect effect shows it: the reward list
// converted into one currency change per counter kind (amounts of one kind summed, CASH and
// REAL_CASH into one cash change), in display order, with the currency, level and item
// records of the answer, where the effect starts, and how it plays.
//
// A copy shares the map and the sorted list with the record it was copied from. A record
// filled member by member (Rewards, StartPoint, the flags) is converted on its first read.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector3.h"
#include "engine/runtime/ref.h"
#include "net/protocol/shared_values.h"
#include "ui/kit/currency_info.h"

namespace eng {
class Transform;
}  // namespace eng

namespace Corvel::Shared {
struct Complete_Lobby_Quest;
struct Reward_Level_Up;
struct Reward_Daily;
struct Reward_Promo;
struct Reward_Ad_View;
struct Reward_Product;
}  // namespace Corvel::Shared

namespace Corvel::UIKit {

struct RewardData {
  using CurrencyInfoMap = std::map<CurrencyEffectType, CurrencyInfo>;

  // The reward list the record was made from (none: empty).
  std::vector<Shared::ItemTypeValue> Rewards;
  // The world point the effect flies from, for callers without a transform there (the
  // collect popup marks it with a transform of its own); none: see StartTransform.
  std::optional<eng::Vector3> StartPoint;
  // Where the effect flies from; none (and no StartPoint): the fly effect's default place.
  eng::ObjPtr<eng::Transform> StartTransform;
  bool IsTransparent = false;
  // The changes show one after another (true) or all at once.
  bool IsSequential = true;

  rt::Ref<Shared::Currency_Info> Currency_Info;
  rt::Ref<Shared::InfoLevel> InfoLevel;
  rt::Ref<Shared::InfoItem> InfoItem;

  RewardData();
  RewardData(const rt::NList<Shared::ItemTypeValue>& rewards,
             rt::Ref<Shared::Currency_Info> infoCurrency, rt::Ref<Shared::InfoLevel> infoLevel,
             rt::Ref<Shared::InfoItem> infoItem, eng::Transform* startPoint = nullptr,
             bool transparent = false, bool sequential = true);
  // One change under its own kind; sequential.
  RewardData(const CurrencyInfo& currencyInfo, rt::Ref<Shared::Currency_Info> infoCurrency,
             rt::Ref<Shared::InfoLevel> infoLevel, rt::Ref<Shared::InfoItem> infoItem);

  // One change per kind (keyed by kind).
  const CurrencyInfoMap& CurrencyInfos() const {
    EnsureBuilt();
    return *currencyInfos_;
  }
  // The same changes in display order (CurrencyInfo::CompareTo; kinds at one place keep the
  // reward list's order).
  const std::vector<CurrencyInfo>& SortedCurrencyInfos() const {
    EnsureBuilt();
    return *sortedCurrencyInfos_;
  }
  bool Sequential() const { return IsSequential; }
  bool HasReward(CurrencyEffectType type) const { return CurrencyInfos().count(type) > 0; }

  static RewardData Create(const rt::NList<Shared::ItemTypeValue>& rewards,
                           rt::Ref<Shared::Currency_Info> infoCurrency,
                           rt::Ref<Shared::InfoLevel> infoLevel, rt::Ref<Shared::InfoItem> infoItem,
                           eng::Transform* startPoint = nullptr, bool transparent = false,
                           bool sequential = true);
  static RewardData Create(const CurrencyInfo& currencyInfo,
                           rt::Ref<Shared::Currency_Info> infoCurrency,
                           rt::Ref<Shared::InfoLevel> infoLevel,
                           rt::Ref<Shared::InfoItem> infoItem);
  // An answer's rewards with its changed records.
  static RewardData Create(const Shared::Complete_Lobby_Quest& response,
                           eng::Transform* startPoint = nullptr, bool transparent = false,
                           bool sequential = true);
  // A world point to fly from (none: the fly effect's default place).
  static RewardData Create(const Shared::Complete_Lobby_Quest& response,
                           std::optional<eng::Vector3> startPosition, bool transparent,
                           bool sequential) {
    RewardData data =
        Create(response, static_cast<eng::Transform*>(nullptr), transparent, sequential);
    data.StartPoint = startPosition;
    return data;
  }
  static RewardData Create(const Shared::Reward_Level_Up& response,
                           eng::Transform* startPoint = nullptr, bool transparent = false,
                           bool sequential = true);
  static RewardData Create(const Shared::Reward_Daily& response,
                           eng::Transform* startPoint = nullptr, bool transparent = false,
                           bool sequential = true);
  static RewardData Create(const Shared::Reward_Promo& response,
                           eng::Transform* startPoint = nullptr, bool transparent = false,
                           bool sequential = true);
  static RewardData Create(const Shared::Reward_Ad_View& response,
                           eng::Transform* startPoint = nullptr, bool transparent = false,
                           bool sequential = true);
  // Without an item record.
  static RewardData Create(const Shared::Reward_Product& response,
                           eng::Transform* startPoint = nullptr, bool transparent = false,
                           bool sequential = true);

  // One reward as a change: its counter kind (None for what no counter shows), the total
  // from the matching record (the amount itself when that record is none).
  static CurrencyInfo ToCurrencyInfo(const Shared::ItemTypeValue& reward,
                                     const rt::Ref<Shared::Currency_Info>& infoCurrency,
                                     const rt::Ref<Shared::InfoLevel>& infoLevel,
                                     eng::Transform* startPoint, bool transparent);

 private:
  void Build(const std::vector<CurrencyInfo>& inListOrder) const;
  void BuildFromRewards() const;
  void EnsureBuilt() const {
    if (!built_) BuildFromRewards();
  }

  mutable std::shared_ptr<CurrencyInfoMap> currencyInfos_;
  mutable std::shared_ptr<std::vector<CurrencyInfo>> sortedCurrencyInfos_;
  mutable bool built_ = false;
};

}  // namespace Corvel::UIKit
