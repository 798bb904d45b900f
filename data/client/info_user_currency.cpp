/*
 * Keeps the user's balances and level in step with the various server answers. Balance updates
 * write into the held record, while whole records go through Apply, and OnChanged passes them to
 * the observers. The level sources all end in Apply for an InfoLevel, which takes off the
 * experience held in LastGameExp. ClearLastGameExp ends that holding back once the result may be
 * shown.
 */
#include "data/client/info_user_currency.h"

#include <algorithm>

#include "data/client/info_runtime.h"
#include "data/client/manager_client_info.h"
#include "data/info/league_info.h"

namespace Corvel::Data {

void Info_User_Currency::OnChanged(rt::Ref<Shared::Currency_Info> oldValue,
                                   rt::Ref<Shared::Currency_Info> newValue) {
  (void)oldValue;
  AnnounceToObservers(std::move(newValue));
}

void Info_User_Currency::Apply(const Shared::UserInfo& user) {
  if (const auto& held = Get()) {
    held->cash = user.cash;
    held->gem = user.gem;
    held->ticket = user.ticket;
    return;
  }
  // With nothing held yet, a new record goes through the inherited Apply; its real and bonus cash
  // keep their initial values.
  auto record = rt::New<Shared::Currency_Info>();
  record->cash = user.cash;
  record->gem = user.gem;
  record->ticket = user.ticket;
  Apply(std::move(record));
}

void Info_User_Currency::Apply(const rt::Ref<Shared::MyWallet>& wallet) {
  if (!wallet) return;
  if (!Get()) Set(rt::New<Shared::Currency_Info>());
  // Read after Set, so that held is the new record when there was none before.
  const auto& held = Get();
  held->cash = wallet->realCash + wallet->bonusCash;
  held->cash_real = wallet->realCash;
  held->cash_bonus = wallet->bonusCash;
  held->gem = wallet->gem;
  held->ticket = wallet->ticket;
}

void Info_User_Currency::Apply(const rt::Ref<Shared::Info_Withdrawal>& withdrawal) {
  const auto& held = Get();
  if (!withdrawal || !held) return;
  held->cash = withdrawal->cash;
  held->cash_real = withdrawal->realCash;
  // Bonus cash is derived: 12 in all with 10 real leaves 2. Gems and tickets stay as they were.
  held->cash_bonus = withdrawal->cash - withdrawal->realCash;
}

bool Info_User_Currency::HasEnoughCurrency(const std::shared_ptr<LeagueInfo>& league) const {
  if (!league || !league->Value()) return false;
  if (league->Category() == Shared::LEAGUE_CATEGORY::FRIENDS) {
    const auto& battle = Manager_Client_Info::Instance().Info_User_Friend_Battle();
    if (!battle.IsHost()) return true;
    // The cast makes the product 64 bits wide. Five seats at 500 gems need 2500.
    return Gem() >= static_cast<int64_t>(battle.PlayerCount) * league->EntryFeeGem();
  }
  return Cash() >= league->EntryFeeCash() && Gem() >= league->EntryFeeGem();
}

void Info_User_Level::Apply(rt::Ref<Shared::InfoLevel> value) {
  if (!value) return;
  // A new record is built so that the caller's keeps its full experience. With 50 held back, 120
  // shows as 70 and 30 shows as 0.
  auto record = rt::New<Shared::InfoLevel>();
  record->level = value->level;
  record->maxExp = value->maxExp;
  record->curExp = std::max(0, value->curExp - LastGameExp);
  // The qualified call reaches the base class; a plain Apply would call this override again
  // without end.
  UserInfo::Apply(std::move(record));
}

void Info_User_Level::ApplyLevel(int32_t level, int32_t curExp, int32_t maxExp) {
  auto record = rt::New<Shared::InfoLevel>();
  record->level = level;
  record->curExp = curExp;
  record->maxExp = maxExp;
  Apply(std::move(record));
}

void Info_User_Level::Apply(const Shared::UserInfo& user) {
  ApplyLevel(user.level, user.curExp, user.maxExp);
}

void Info_User_Level::Apply(const rt::Ref<Shared::MyWallet>& wallet) {
  if (wallet) ApplyLevel(wallet->level, wallet->curExp, wallet->maxExp);
}

void Info_User_Level::Apply(const rt::Ref<Shared::GameEnd>& gameEnd) {
  if (!gameEnd) return;
  // Added before Apply, so the new level is already shown without this game's gain. Gains add up:
  // games of 20 and 30 hold back 50.
  LastGameExp += gameEnd->getExp;
  Apply(gameEnd->changedLevel);
}

void Info_User_Level::ApplyReward_Level_Up(const rt::Ref<Shared::Reward_Level_Up>& reward) {
  if (!reward) return;
  Reward_Level_Up = reward->rewards.Items();
}

void Info_User_Level::ClearLastGameExp() {
  if (const auto& held = Get()) held->curExp += LastGameExp;
  LastGameExp = 0;
}

bool Info_User_Level::IsMaxLevel(const rt::Ref<Shared::InfoLevel>& level) {
  // A level record with both values 0 marks the top level.
  return level && level->curExp == 0 && level->maxExp == 0;
}

bool Info_User_Level::IsLevelUpCondition(const rt::Ref<Shared::InfoLevel>& level) {
  // The top level must be ruled out first, since its 0 >= 0 would pass as a level-up.
  return level && !IsMaxLevel(level) && level->curExp >= level->maxExp;
}

void Info_User_Level::OnChanged(rt::Ref<Shared::InfoLevel> oldValue,
                                rt::Ref<Shared::InfoLevel> newValue) {
  // Rewards go when the level number changes, before observers hear of it; those applied ahead of
  // such a change are lost. A first record, with no old value, leaves them alone.
  if (oldValue && newValue && oldValue->level != newValue->level) Reward_Level_Up.clear();
  AnnounceToObservers(std::move(newValue));
}

}  // namespace Corvel::Data
