// The client's record of one league: the server's league record plus what the client works
// out when it is applied (end times on the server clock, the prize pool, the lobby group and
// the lobby it was listed in), the questions screens ask of a league, and the lobby order.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "data/info/info_base.h"
#include "data/info/league_group.h"
#include "data/tables/location_tables.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/decimal.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/shared_values.h"

namespace Corvel::Data {

class LeagueInfo : public InfoBase<int32_t, Shared::League, LeagueInfo> {
 public:
  // The player level that locked leagues are compared with; set before each sorted list.
  static int32_t SortingLevel;

  rt::DateTime EndTimeUtc;
  rt::DateTime FriendLeagueEndTimeUtc;
  Shared::ItemTypeValue PrizePool;
  Shared::LOBBY_CLASSIFICATION_TYPE LobbyType = Shared::LOBBY_CLASSIFICATION_TYPE::ALL;
  LeagueGroup Group = LeagueGroup::Tutorial;

  int32_t Key() const override { return Value()->Id; }

  // Wraps the record and completes it for now; none for an absent record.
  static std::shared_ptr<LeagueInfo> Create(rt::Ref<Shared::League> record, rt::DateTime now);

  void SetTimer(rt::DateTime now);
  void SetPrize();
  void SetGroup() { Group = GetGroup(*Value()); }
  void SetLobbyType(Shared::LOBBY_CLASSIFICATION_TYPE type) { LobbyType = type; }
  static LeagueGroup GetGroup(const Shared::League& record);

  // The record's fields.
  int32_t Id() const { return Value()->Id; }
  Shared::GameType GameType() const { return Value()->GameType; }
  Shared::LEAGUE_CATEGORY Category() const { return Value()->Category; }
  int32_t DisplayOrder() const { return Value()->DisplayOrder; }
  int32_t Capacity() const { return Value()->Capacity; }
  int32_t WinType() const { return Value()->WinType; }
  int32_t PrizeGem() const { return Value()->PrizeGem; }
  const rt::Decimal& PrizeCash() const { return Value()->PrizeCash; }
  int32_t EntryFeeGem() const { return Value()->EntryFeeGem; }
  const rt::Decimal& EntryFeeCash() const { return Value()->EntryFeeCash; }
  int32_t EntryFeeSale() const { return Value()->EntryFeeSale; }
  int32_t UnlockLevel() const { return Value()->UnlockLevel; }
  int32_t RemainSec() const { return Value()->RemainSec; }
  void SetRemainSec(int32_t seconds) { Value()->RemainSec = seconds; }
  int32_t LableUi() const { return Value()->LableUi; }
  int32_t LableQuestionIcon() const { return Value()->LableQuestionIcon; }
  int32_t HighlightAnimation() const { return Value()->HighlightAnimation; }
  int32_t ExtraRoomCount() const { return Value()->ExtraRoomCount; }
  bool IsMaintenance() const { return Value()->IsMaintenance; }
  int32_t DisplayEntryFeeGem() const { return Value()->DisplayEntryFeeGem; }
  const rt::Decimal& DisplayEntryFeeCash() const { return Value()->DisplayEntryFeeCash; }
  int32_t QuickResultToastTime() const { return Value()->QuickResultToastTime; }
  int32_t LimitPendingRoomCount() const { return Value()->LimitPendingRoomCount; }
  bool IsAvailableEntry() const { return Value()->IsAvailableEntry; }
  const rt::Ref<Shared::Info_Free_Entry>& Info_Free_Entry() const {
    return Value()->Info_Free_Entry;
  }
  int32_t FriendLeagueTimer() const { return Value()->FriendLeagueTimer; }
  const rt::Ref<Shared::Info_Spin_And_Go>& Info_Spin_And_Go() const {
    return Value()->Info_Spin_And_Go;
  }
  const rt::Ref<Shared::Info_Free_Roll>& Info_Free_Roll() const { return Value()->Info_Free_Roll; }
  bool HasRewardedAds() const { return Value()->HasRewardedAds; }
  int32_t RewardedAdsCount() const { return Value()->RewardedAdsCount; }
  const rt::Decimal& RewardedAdsRatio() const { return Value()->RewardedAdsRatio; }
  bool IsExtraCount() const { return ExtraRoomCount() > 0; }
  bool HasTimeLimit() const { return RemainSec() > 0; }

  bool IsEntryFeeCash() const;
  bool IsEntryFeeGem() const { return EntryFeeGem() > 0; }
  bool HasEntryFee() const { return IsEntryFeeCash() || EntryFeeGem() > 0; }
  bool IsPrizeCash() const;
  // A cash prize in a league that costs no cash is paid as bonus cash.
  bool IsBonusCashPrize() const { return IsPrizeCash() && !IsEntryFeeCash(); }
  bool IsCashLeague() const { return IsEntryFeeCash() || IsPrizeCash(); }
  bool IsTutorialLeague() const;

  // A league without time limit never ends; otherwise ended once EndTimeUtc is reached on
  // the server clock.
  bool IsEnd() const;
  bool IsEnd(rt::DateTime now) const;

  bool NeedLocationCheck() const;
  AllowLocationContentsType GetLocationContentsType() const;

  bool HasVipBenefitFreeEntry() const;
  bool HasVipBenefitFreeRoll() const;
  bool HasVipBenefitFreeEnter() const {
    return HasVipBenefitFreeEntry() || HasVipBenefitFreeRoll();
  }

  // The lobby order: below 0 when this league comes first; an absent other gives 1.
  int CompareTo(const LeagueInfo* other) const;
};

}  // namespace Corvel::Data
