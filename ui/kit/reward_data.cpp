/*
 * Turns the rewards of a server response into the currency entries the UI presents. The Create
 * overloads unpack a response, or take one ready entry, and end in one of two constructors. For a
 * reward list, each reward is converted to an entry, entries of one kind are merged, and Build
 * stores the outcome twice: as a map by kind and as a sorted list. The currency and level records
 * passed along supply the resulting balances.
 */
#include "ui/kit/reward_data.h"

#include <algorithm>
#include <utility>

#include "engine/core/transform.h"
#include "net/protocol/cash_records.h"
#include "net/protocol/quest_records.h"
#include "net/protocol/reward_records.h"

namespace Corvel::UIKit {

namespace reward_data {

using Shared::REWARD_TYPE;

// The rewards are copied, so the data does not depend on the response's list staying alive.
std::vector<Shared::ItemTypeValue> Copy(const rt::NList<Shared::ItemTypeValue>& rewards) {
  return std::vector<Shared::ItemTypeValue>(rewards.begin(), rewards.end());
}

// A template because the responses need only share the names of the three fields read here. The
// item record is a separate argument, since its field is not named alike in all of them and one
// caller passes none.
template <class Response>
RewardData FromResponse(const Response& response, rt::Ref<Shared::InfoItem> item,
                        eng::Transform* startPoint, bool transparent, bool sequential) {
  return RewardData(response.rewards, response.changedCurrency, response.changedLevel,
                    std::move(item), startPoint, transparent, sequential);
}

}  // namespace reward_data

// Both containers are created empty instead of left null, so default data can be read like built
// data.
RewardData::RewardData()
    : currencyInfos_(std::make_shared<CurrencyInfoMap>()),
      sortedCurrencyInfos_(std::make_shared<std::vector<CurrencyInfo>>()) {}

RewardData::RewardData(const rt::NList<Shared::ItemTypeValue>& rewards,
                       rt::Ref<Shared::Currency_Info> infoCurrency,
                       rt::Ref<Shared::InfoLevel> infoLevel, rt::Ref<Shared::InfoItem> infoItem,
                       eng::Transform* startPoint, bool transparent, bool sequential)
    : Rewards(reward_data::Copy(rewards)),
      StartTransform(startPoint),
      IsTransparent(transparent),
      IsSequential(sequential),
      Currency_Info(std::move(infoCurrency)),
      InfoLevel(std::move(infoLevel)),
      InfoItem(std::move(infoItem)) {
  // Called in the body, when the members it reads are all set. The record parameters have been
  // moved from by then, so the build has to work from the members.
  BuildFromRewards();
}

void RewardData::BuildFromRewards() const {
  // Merged per kind; the first reward of a kind keeps everything but the summed amount, and
  // the kinds keep the order of their first reward for the stable sort.
  std::vector<CurrencyInfo> merged;
  // GEM 10, CASH 500, REAL_CASH 200 and GEM 5 become two entries, Gem with 15 and then Cash with
  // 700. The Cash entry keeps CASH as its RewardType, because that reward came first.
  for (const Shared::ItemTypeValue& reward : Rewards) {
    CurrencyInfo info =
        ToCurrencyInfo(reward, Currency_Info, InfoLevel, StartTransform.Get(), IsTransparent);
    // Rewards without a currency kind get no entry, but they remain in Rewards.
    if (info.Type == CurrencyEffectType::None) continue;
    // A linear search is enough: the conversion yields five kinds at most besides None.
    auto same = std::find_if(merged.begin(), merged.end(),
                             [&](const CurrencyInfo& m) { return m.Type == info.Type; });
    if (same == merged.end()) {
      merged.push_back(std::move(info));
    } else {
      same->AddAddValue(info.AddValue);
    }
  }
  Build(merged);
}

// Takes the entry as it is, without conversion or merging. Rewards is not filled here, so the two
// lists come from this entry alone, and the start point and transparency are taken from it as
// well.
RewardData::RewardData(const CurrencyInfo& currencyInfo,
                       rt::Ref<Shared::Currency_Info> infoCurrency,
                       rt::Ref<Shared::InfoLevel> infoLevel, rt::Ref<Shared::InfoItem> infoItem)
    : StartTransform(currencyInfo.StartPoint),
      IsTransparent(currencyInfo.Transparent),
      IsSequential(true),
      Currency_Info(std::move(infoCurrency)),
      InfoLevel(std::move(infoLevel)),
      InfoItem(std::move(infoItem)) {
  Build({currencyInfo});
}

// Both callers pass at most one entry per kind, so the map overwrites nothing and holds the same
// entries as the list. A caller with duplicates would keep the last one in the map but all of them
// in the list.
void RewardData::Build(const std::vector<CurrencyInfo>& inListOrder) const {
  built_ = true;
  // New containers replace the old ones instead of being refilled, so whoever still shares the
  // earlier ones, such as a copy of this data, sees no change.
  currencyInfos_ = std::make_shared<CurrencyInfoMap>();
  for (const CurrencyInfo& info : inListOrder) (*currencyInfos_)[info.Type] = info;
  auto sorted = std::make_shared<std::vector<CurrencyInfo>>(inListOrder);
  // CompareTo alone decides the order; entries it calls equal stay in the order they came in.
  std::stable_sort(sorted->begin(), sorted->end(),
                   [](const CurrencyInfo& a, const CurrencyInfo& b) { return a.CompareTo(b) < 0; });
  sortedCurrencyInfos_ = std::move(sorted);
}

// AddValue is the amount of the reward, ResultValue the balance from the matching record. A GEM
// reward of 10 with a record holding 250 gems gives 10 and 250; without the record both are 10.
// ExtraData is set only when there is a record.
CurrencyInfo RewardData::ToCurrencyInfo(const Shared::ItemTypeValue& reward,
                                        const rt::Ref<Shared::Currency_Info>& infoCurrency,
                                        const rt::Ref<Shared::InfoLevel>& infoLevel,
                                        eng::Transform* startPoint, bool transparent) {
  using Shared::REWARD_TYPE;
  CurrencyInfo info;
  info.AddValue = reward.value;
  info.RewardType = reward.type;
  info.StartPoint = startPoint;
  info.Transparent = transparent;
  switch (reward.type) {
    case REWARD_TYPE::GEM:
      info.Type = CurrencyEffectType::Gem;
      // The explicit Decimal makes both arms of the conditional yield the same type.
      info.ResultValue = infoCurrency ? rt::Decimal(infoCurrency->gem) : reward.value;
      if (infoCurrency) info.ExtraData = rt::Box(infoCurrency);
      break;
    case REWARD_TYPE::CASH:
    // Both cash types map to one kind, so their amounts are added together later on.
    case REWARD_TYPE::REAL_CASH:
      info.Type = CurrencyEffectType::Cash;
      info.ResultValue = infoCurrency ? infoCurrency->cash : reward.value;
      if (infoCurrency) info.ExtraData = rt::Box(infoCurrency);
      break;
    case REWARD_TYPE::EXP:
    case REWARD_TYPE::EXP_PER:
      // The two experience types read the same record but remain separate kinds, so a percentage
      // is never added to a plain amount.
      info.Type = reward.type == REWARD_TYPE::EXP ? CurrencyEffectType::Exp
                                                  : CurrencyEffectType::ExpPercent;
      info.ResultValue = infoLevel ? rt::Decimal(infoLevel->curExp) : reward.value;
      if (infoLevel) info.ExtraData = rt::Box(infoLevel);
      break;
    case REWARD_TYPE::TICKET:
      info.Type = CurrencyEffectType::Ticket;
      info.ResultValue = infoCurrency ? rt::Decimal(infoCurrency->ticket) : reward.value;
      if (infoCurrency) info.ExtraData = rt::Box(infoCurrency);
      break;
    default:
      // None is the mark by which BuildFromRewards drops the entry. A new reward type lands here
      // until it gets its own case.
      info.Type = CurrencyEffectType::None;
      info.ResultValue = rt::Decimal::Zero;
      break;
  }
  return info;
}

RewardData RewardData::Create(const rt::NList<Shared::ItemTypeValue>& rewards,
                              rt::Ref<Shared::Currency_Info> infoCurrency,
                              rt::Ref<Shared::InfoLevel> infoLevel,
                              rt::Ref<Shared::InfoItem> infoItem, eng::Transform* startPoint,
                              bool transparent, bool sequential) {
  return RewardData(rewards, std::move(infoCurrency), std::move(infoLevel), std::move(infoItem),
                    startPoint, transparent, sequential);
}

RewardData RewardData::Create(const CurrencyInfo& currencyInfo,
                              rt::Ref<Shared::Currency_Info> infoCurrency,
                              rt::Ref<Shared::InfoLevel> infoLevel,
                              rt::Ref<Shared::InfoItem> infoItem) {
  return RewardData(currencyInfo, std::move(infoCurrency), std::move(infoLevel),
                    std::move(infoItem));
}

RewardData RewardData::Create(const Shared::Complete_Lobby_Quest& response,
                              eng::Transform* startPoint, bool transparent, bool sequential) {
  return reward_data::FromResponse(response, response.changedItem, startPoint, transparent,
                                   sequential);
}

RewardData RewardData::Create(const Shared::Reward_Level_Up& response, eng::Transform* startPoint,
                              bool transparent, bool sequential) {
  return reward_data::FromResponse(response, response.chagedItem, startPoint, transparent,
                                   sequential);
}

RewardData RewardData::Create(const Shared::Reward_Daily& response, eng::Transform* startPoint,
                              bool transparent, bool sequential) {
  return reward_data::FromResponse(response, response.changedItem, startPoint, transparent,
                                   sequential);
}

RewardData RewardData::Create(const Shared::Reward_Promo& response, eng::Transform* startPoint,
                              bool transparent, bool sequential) {
  return reward_data::FromResponse(response, response.changedItem, startPoint, transparent,
                                   sequential);
}

RewardData RewardData::Create(const Shared::Reward_Ad_View& response, eng::Transform* startPoint,
                              bool transparent, bool sequential) {
  return reward_data::FromResponse(response, response.changedItem, startPoint, transparent,
                                   sequential);
}

RewardData RewardData::Create(const Shared::Reward_Product& response, eng::Transform* startPoint,
                              bool transparent, bool sequential) {
  // No item record is passed for a product, so InfoItem is null in this data and its readers have
  // to allow for that.
  return reward_data::FromResponse(response, nullptr, startPoint, transparent, sequential);
}

}  // namespace Corvel::UIKit
