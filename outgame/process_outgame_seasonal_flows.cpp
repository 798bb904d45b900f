/*
 * Sends quest completions to the network service and turns the rewards that come back into client
 * data changes and popups. The two request paths clear the quest red dot before asking for
 * completion. A reply can then go to ApplyComplete_Lobby_SeasonalReward, which merges it into
 * Manager_Client_Info and handles its error code. CollectSeasonalReward instead works from a
 * reward list: the three Create helpers build the changed item, currency or level record, which is
 * applied locally before its popup is awaited.
 */
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "account/profile/popup_ui_achievement_unlock.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "data/client/info_user_currency.h"
#include "data/client/manager_client_info.h"
#include "data/info/item_info.h"
#include "engine/core/log.h"
#include "engine/tasks/forget.h"
#include "events/queue/lobby_start_events.h"
#include "events/queue/manager_event.h"
#include "foundation/ui/ui_manager.h"
#include "net/protocol/quest_records.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "outgame/process_outgame.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/popups/box_ui_message2.h"
#include "ui/kit/popups/collect_ui_currency.h"
#include "ui/kit/reward_data.h"

namespace Corvel::Outgame {

namespace seasonal_flows {
using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;
}  // namespace seasonal_flows

eng::task::Task<rt::Ref<Shared::Complete_Lobby_Seasonal>>
Process_Outgame::RequestComplete_Lobby_Seasonal(int32_t questMainIdex, int32_t questSubIndex) {
  // The indicator is a local of the coroutine, so it lives across both awaits and goes away only
  // once the completion reply has arrived or a call has thrown.
  UIKit::Block_Indicator indicator("RequestComplete_Lobby_Seasonal");
  co_await seasonal_flows::Wrapper::Instance()->ClearRedDot(Shared::RedDotType::QUEST_COMPLETE);
  co_return co_await seasonal_flows::Wrapper::Instance()->Complete_Lobby_Seasonal(questMainIdex,
                                                                                  questSubIndex);
}

eng::task::Task<rt::Ref<Shared::Complete_Lobby_Seasonal>>
Process_Outgame::LobbySeasonalTabComplete() {
  // Hands over the two constants in place of one quest's indices and returns the inner task
  // directly, so the indicator and red dot handling come from RequestComplete_Lobby_Seasonal.
  return RequestComplete_Lobby_Seasonal(AllSeasonalQuestMain, AllSeasonalQuestSub);
}

// Passes a reply to collectAction without looking at its errorCode and drops the bool that comes
// back. onComplete runs only when there is no reply, so a caller that needs a signal after a reply
// has to give it from collectAction.
eng::task::Task<void> Process_Outgame::Complete_Lobby_Seasonal(
    int32_t questMainIdex, int32_t questSubIndex,
    std::function<bool(rt::Ref<Shared::Complete_Lobby_Seasonal>)> collectAction,
    std::function<void()> onComplete) {
  {
    // The inner scope ends the indicator as soon as the red dot call is done, so it does not cover
    // the completion request below.
    UIKit::Block_Indicator indicator("Complete_Lobby_Seasonal");
    co_await seasonal_flows::Wrapper::Instance()->ClearRedDot(Shared::RedDotType::QUEST_COMPLETE);
  }
  auto response = co_await seasonal_flows::Wrapper::Instance()->Complete_Lobby_Seasonal(
      questMainIdex, questSubIndex);
  if (!response) {
    if (onComplete) onComplete();
    co_return;
  }
  if (collectAction) collectAction(response);
}

eng::task::Task<void> Process_Outgame::ApplyComplete_Lobby_SeasonalReward(
    rt::Ref<Shared::Complete_Lobby_Seasonal> result, std::function<void()> onComplete) {
  if (!result) {
    if (onComplete) onComplete();
    co_return;
  }
  Data::Manager_Client_Info& info = Data::Manager_Client_Info::Instance();
  // Applied before the error check, so data carried by a failed reply also reaches the client
  // state.
  info.Apply(result);
  if (const auto& items = info.Container_Item_Info()) items->ClearCachedAddItems();
  if (result->errorCode != Shared::ErrorCode::SUCCESS) {
    // The wallet refresh is not awaited, and onComplete runs before the message box, so the caller
    // is not held up until the player answers it.
    eng::task::Forget(Instance().UpdateWallet());
    if (onComplete) onComplete();
    auto* box = UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(result->errorCode, eUILayer::SYSTEM,
                                                               {}, {}, true);
    if (box) co_await box->GetResultAsync();
    co_return;
  }
  // The caller's completion comes first, so listeners of the level-up event run after it. The
  // event is raised on each successful reply, with no level comparison here.
  if (onComplete) onComplete();
  Event::Manager_Event::Instance()->RaiseEvent(std::make_shared<Event::Event_Level_Up>());
}

// For an ITEM reward, value holds the item id and amount the count: value 1203 with amount 5 gives
// itemId 1203 and changeValue 5. Other types and null give null.
rt::Ref<Shared::InfoItem> Process_Outgame::CreateSeasonalRewardChangedItemInfo(
    const Shared::ItemTypeValue* reward) {
  if (!reward || reward->type != Shared::REWARD_TYPE::ITEM) return nullptr;
  Shared::ChangeItem change;
  change.itemId = rt::Decimal::ToInt32(rt::Decimal::Truncate(reward->value));
  change.changeValue = reward->amount;
  auto item = rt::New<Shared::InfoItem>();
  item->changeItems = rt::NList<Shared::ChangeItem>{change};
  return item;
}

// Returns the whole wallet as it stands after the reward, not the difference. With 100 gems, a GEM
// reward of 20 gives gem 120 and leaves the other balances as they were. Null means the reward is
// not a currency or no wallet is loaded.
rt::Ref<Shared::Currency_Info> Process_Outgame::CreateSeasonalRewardChangedCurrencyInfo(
    const Shared::ItemTypeValue* reward) {
  if (!reward) return nullptr;
  const Shared::REWARD_TYPE type = reward->type;
  if (type != Shared::REWARD_TYPE::GEM && type != Shared::REWARD_TYPE::CASH &&
      type != Shared::REWARD_TYPE::REAL_CASH && type != Shared::REWARD_TYPE::TICKET) {
    return nullptr;
  }
  const auto& current = Data::Manager_Client_Info::Instance().Info_User_Currency().Get();
  if (!current) return nullptr;
  // Works on a fresh object so that the stored wallet stays unchanged until the caller applies the
  // result.
  auto changed = rt::New<Shared::Currency_Info>();
  changed->cash = current->cash;
  changed->gem = current->gem;
  changed->ticket = current->ticket;
  changed->cash_real = current->cash_real;
  changed->cash_bonus = current->cash_bonus;
  const rt::Decimal& v = reward->value;
  switch (type) {
    case Shared::REWARD_TYPE::GEM:
      changed->gem += rt::Decimal::ToInt64(v);
      break;
    // Cash is a total kept in step with its real and bonus parts, so both cash cases raise two
    // fields. A CASH reward of 2.5 on cash 10 and cash_bonus 4 gives 12.5 and 6.5, with cash_real
    // untouched.
    case Shared::REWARD_TYPE::CASH:
      changed->cash = changed->cash + v;
      changed->cash_bonus = changed->cash_bonus + v;
      break;
    case Shared::REWARD_TYPE::REAL_CASH:
      changed->cash = changed->cash + v;
      changed->cash_real = changed->cash_real + v;
      break;
    // Only TICKET gets here, because the check at the top has turned away all other types.
    default:
      changed->ticket += rt::Decimal::ToInt32(v);
      break;
  }
  return changed;
}

// Adds experience without carrying it into the next level: level and maxExp are copied, so curExp
// may end above maxExp. With maxExp 255, an EXP_PER reward of 10 is 25.5 and adds 25.
rt::Ref<Shared::InfoLevel> Process_Outgame::CreateSeasonalRewardChangedLevelInfo(
    const Shared::ItemTypeValue* reward) {
  if (!reward ||
      (reward->type != Shared::REWARD_TYPE::EXP && reward->type != Shared::REWARD_TYPE::EXP_PER)) {
    return nullptr;
  }
  const auto& current = Data::Manager_Client_Info::Instance().Info_User_Level().Get();
  if (!current) return nullptr;
  auto changed = rt::New<Shared::InfoLevel>();
  changed->level = current->level;
  changed->maxExp = current->maxExp;
  if (reward->type == Shared::REWARD_TYPE::EXP) {
    changed->curExp = current->curExp + rt::Decimal::ToInt32(reward->value);
  } else {
    // Per cent of the bar, the fraction of an experience point dropped.
    const rt::Decimal gained =
        reward->value * rt::Decimal(current->maxExp) * rt::Decimal::Parse("0.01");
    changed->curExp = current->curExp + rt::Decimal::ToInt32(gained);
  }
  return changed;
}

eng::task::Task<void> Process_Outgame::OpenSeasonalRewardItemPopup(
    std::vector<Shared::ChangeItem> rewardItem) {
  if (rewardItem.empty()) co_return;
  // Clears the cached additions before the popup opens; the popup gets its items from the
  // parameters below instead.
  if (const auto& items = Data::Manager_Client_Info::Instance().Container_Item_Info())
    items->ClearCachedAddItems();
  const auto prefabs = App::Path_Outgame_Prefab::Instance();
  const std::string guid = prefabs ? prefabs->Achievement() : std::string();
  UIParams params;
  std::vector<std::shared_ptr<Shared::ChangeItem>> items;
  for (const Shared::ChangeItem& change : rewardItem)
    items.push_back(std::make_shared<Shared::ChangeItem>(change));
  params.Set(Account::Popup_UI_Achievement_Unlock::ADD_ITEMS, rt::Box(std::move(items)));
  params.Set(Account::Popup_UI_Achievement_Unlock::SKIP_SHORTCUT, rt::Box(true));
  // The popup gets a pointer to params, which stays valid while it is awaited because params lives
  // in this coroutine's frame.
  auto* popup = UIManager::Instance()->Add<Account::Popup_UI_Achievement_Unlock>(
      guid, eUILayer::SYSTEM, &params);
  if (!popup) {
    eng::Log::Error("Process_Outgame.OpenSeasonalRewardItemPopup: the popup cannot be opened");
    co_return;
  }
  co_await popup->Await();
}

// Shows rewards strictly one after another, since each popup is awaited before the next entry is
// read. Entries handled before a missing one stay applied.
eng::task::Task<void> Process_Outgame::CollectSeasonalReward(
    std::vector<std::optional<Shared::ItemTypeValue>> rewards) {
  Data::Manager_Client_Info& info = Data::Manager_Client_Info::Instance();
  for (const std::optional<Shared::ItemTypeValue>& entry : rewards) {
    // A missing entry ends the whole collection.
    if (!entry) co_return;
    const Shared::ItemTypeValue reward = *entry;
    if (reward.type == Shared::REWARD_TYPE::ITEM) {
      // The item cannot be null here, as the type was just checked, so it is dereferenced below
      // without a test.
      auto item = CreateSeasonalRewardChangedItemInfo(&reward);
      if (const auto& items = info.Container_Item_Info()) items->Apply(item);
      std::vector<Shared::ChangeItem> changes(item->changeItems.begin(), item->changeItems.end());
      co_await OpenSeasonalRewardItemPopup(std::move(changes));
      continue;
    }
    // At most one of the two is set, because the helpers accept different reward types. For a type
    // neither accepts, nothing is applied but the popup still receives the reward.
    auto currency = CreateSeasonalRewardChangedCurrencyInfo(&reward);
    auto level = CreateSeasonalRewardChangedLevelInfo(&reward);
    if (currency) info.Apply(currency);
    if (level) info.Info_User_Level().Apply(level);
    UIKit::RewardData data = UIKit::RewardData::Create(
        rt::NList<Shared::ItemTypeValue>{reward}, currency, level, nullptr, nullptr, false, true);
    co_await UIKit::Collect_UI_Currency::AddForce(std::move(data));
  }
}

}  // namespace Corvel::Outgame
