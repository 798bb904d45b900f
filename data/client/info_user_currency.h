// The user's balances (cash split into real and bonus cash, gems, tickets), level with
// experience, and wallet.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/client/user_info.h"
#include "engine/runtime/decimal.h"
#include "engine/runtime/ref.h"
#include "net/protocol/cash_records.h"
#include "net/protocol/game_room_records.h"
#include "net/protocol/reward_records.h"
#include "net/protocol/shared_values.h"

namespace Corvel::Data {

class LeagueInfo;

// Announces every applied record; the lobby, wallet and withdrawal updates change the held
// record in place and tell nobody. Every getter answers 0 when no record is held.
class Info_User_Currency : public UserInfo<rt::Ref<Shared::Currency_Info>> {
 public:
  rt::Decimal Cash() const { return Get() ? Get()->cash : rt::Decimal(); }
  rt::Decimal RealCash() const { return Get() ? Get()->cash_real : rt::Decimal(); }
  rt::Decimal BonusCash() const { return Get() ? Get()->cash_bonus : rt::Decimal(); }
  int64_t Gem() const { return Get() ? Get()->gem : 0; }
  int32_t Ticket() const { return Get() ? Get()->ticket : 0; }

  using UserInfo::Apply;
  // The lobby's user record: cash, gems and tickets; real and bonus cash stay.
  void Apply(const Shared::UserInfo& user);
  void Apply(const rt::Ref<Shared::MyWallet>& wallet);
  void Apply(const rt::Ref<Shared::Info_Withdrawal>& withdrawal);

  // Whether the balances cover the league's entry; a friends league asks the friend battle:
  // a guest always may, a host needs the gems of every seat.
  bool HasEnoughCurrency(const std::shared_ptr<LeagueInfo>& league) const;

 protected:
  void OnChanged(rt::Ref<Shared::Currency_Info> oldValue,
                 rt::Ref<Shared::Currency_Info> newValue) override;
};

// Holds back the experience of games whose result has not been shown yet: every applied level
// shows its experience minus that amount (never below 0) until ClearLastGameExp.
class Info_User_Level : public UserInfo<rt::Ref<Shared::InfoLevel>> {
 public:
  // The rewards of a pending level-up.
  std::vector<Shared::ItemTypeValue> Reward_Level_Up;
  int32_t LastGameExp = 0;

  void Apply(rt::Ref<Shared::InfoLevel> value) override;
  void Apply(const Shared::UserInfo& user);
  void Apply(const rt::Ref<Shared::MyWallet>& wallet);
  void Apply(const rt::Ref<Shared::GameEnd>& gameEnd);
  void ApplyReward_Level_Up(const rt::Ref<Shared::Reward_Level_Up>& reward);

  // Gives the held-back experience back to the held record (nobody told) and stops holding it.
  void ClearLastGameExp();

  int32_t GetLevel() const { return Get() ? Get()->level : 0; }
  bool IsMaxLevel() const { return IsMaxLevel(Get()); }
  static bool IsMaxLevel(const rt::Ref<Shared::InfoLevel>& level);
  bool IsLevelUpCondition() const { return IsLevelUpCondition(Get()); }
  static bool IsLevelUpCondition(const rt::Ref<Shared::InfoLevel>& level);

 protected:
  void OnChanged(rt::Ref<Shared::InfoLevel> oldValue, rt::Ref<Shared::InfoLevel> newValue) override;

 private:
  void ApplyLevel(int32_t level, int32_t curExp, int32_t maxExp);
};

// Announces every applied wallet.
class Info_User_Wallet : public UserInfo<rt::Ref<Shared::MyWallet>> {
 protected:
  void OnChanged(rt::Ref<Shared::MyWallet> oldValue, rt::Ref<Shared::MyWallet> newValue) override {
    (void)oldValue;
    AnnounceToObservers(std::move(newValue));
  }
};

}  // namespace Corvel::Data
