/*
 * Works out what the client adds to a league record: end times, prize pool, lobby group, location
 * and VIP answers, and the lobby order. SetTimer, SetPrize and SetGroup store their results in the
 * league, so they must run again when the record or the clock base changes, while the other
 * answers are computed from the record on each call. CompareTo also depends on the static
 * SortingLevel, which is shared by all leagues and has to be set before sorting.
 */
#include "data/info/league_info.h"

#include "engine/runtime/static_reset.h"
#include "foundation/util/foundation_ports.h"

namespace Corvel::Data {

using Shared::LEAGUE_CATEGORY;

int32_t LeagueInfo::SortingLevel = 0;

namespace {
// The constant exists so that the registration runs during static initialisation.
const bool sortingLevelReset = rt::StaticReset::Register([] { LeagueInfo::SortingLevel = 0; });
}  // namespace

namespace {

int Compare(int32_t a, int32_t b) {
  // Avoids a - b, which could overflow for values far apart.
  return (a > b) - (a < b);
}

int CompareDecimal(const rt::Decimal& a, const rt::Decimal& b) {
  const auto order = a <=> b;
  // Reduces the ordering to -1, 0 or 1, so that CompareTo can reverse it by multiplying with a
  // direction.
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

int CategoryPriority(LEAGUE_CATEGORY category) {
  switch (category) {
    case LEAGUE_CATEGORY::EVENT:
      return 0;
    case LEAGUE_CATEGORY::RECOMMEND:
      return 1;
    case LEAGUE_CATEGORY::BASIC:
      return 2;
    default:
      // All remaining categories tie here and are separated by the later steps of CompareTo.
      return 99;
  }
}

// 0 cash only, 1 cash and gem, 2 anything else.
int MoneyKind(const rt::Decimal& cash, int32_t gem) {
  // Cash 5 with gem 0 gives 0, cash 5 with gem 10 gives 1, and cash 0 gives 2 whatever the gems,
  // so free and gem-only leagues share a kind.
  if (cash > rt::Decimal::Zero) return gem == 0 ? 0 : (gem > 0 ? 1 : 2);
  return 2;
}

}  // namespace

std::shared_ptr<LeagueInfo> LeagueInfo::Create(rt::Ref<Shared::League> record, rt::DateTime now) {
  std::shared_ptr<LeagueInfo> info = InfoBase::Create(std::move(record));
  if (!info) return nullptr;
  // LobbyType is not set here and keeps its default of ALL until SetLobbyType is called.
  info->SetTimer(now);
  info->SetPrize();
  info->SetGroup();
  return info;
}

void LeagueInfo::SetTimer(rt::DateTime now) {
  // Turns the record's relative seconds into fixed times. RemainSec itself does not count down, so
  // a second call starts over: 600 seconds set at 12:00 end at 12:10, and set again at 12:05 they
  // end at 12:15.
  EndTimeUtc = now.AddSeconds(RemainSec());
  FriendLeagueEndTimeUtc = now.AddSeconds(FriendLeagueTimer());
}

void LeagueInfo::SetPrize() {
  // Cash wins over gems, so a league with both prizes shows just the cash. A cash prize of 10
  // becomes CASH when entry costs no cash and REAL_CASH when it does.
  if (IsPrizeCash()) {
    PrizePool = Shared::ItemTypeValue(
        IsBonusCashPrize() ? Shared::REWARD_TYPE::CASH : Shared::REWARD_TYPE::REAL_CASH,
        PrizeCash());
  } else {
    PrizePool = Shared::ItemTypeValue(Shared::REWARD_TYPE::GEM, rt::Decimal(PrizeGem()));
  }
}

LeagueGroup LeagueInfo::GetGroup(const Shared::League& record) {
  switch (record.Category) {
    case LEAGUE_CATEGORY::NONE:
    case LEAGUE_CATEGORY::LEAGUE_TUTORIAL:
      return LeagueGroup::Rumble;
    case LEAGUE_CATEGORY::PRACTICE:
      return LeagueGroup::Practice;
    case LEAGUE_CATEGORY::FRIENDS:
      return LeagueGroup::Friends;
    case LEAGUE_CATEGORY::FREE_ENTRY:
      return LeagueGroup::Free;
    case LEAGUE_CATEGORY::FREE_ROLL:
      // A free roll that charges cash or gems is listed with the events.
      return record.EntryFeeCash > rt::Decimal::Zero || record.EntryFeeGem > 0 ? LeagueGroup::Event
                                                                               : LeagueGroup::Free;
    case LEAGUE_CATEGORY::SPIN_N_GO:
      return LeagueGroup::SpinGo;
    case LEAGUE_CATEGORY::TIME_GUARANTEED:
    case LEAGUE_CATEGORY::WIN_UP_TO_BC:
      return LeagueGroup::Event;
    default:
      // The label is tested before the capacity, so a two-player league with label 1 goes to Event
      // and not to Versus.
      if (record.LableUi == 1) return LeagueGroup::Event;
      if (record.Capacity == 1) return LeagueGroup::Practice;
      if (record.Capacity == 2) return LeagueGroup::Versus;
      return LeagueGroup::Rumble;
  }
}

bool LeagueInfo::IsEntryFeeCash() const {
  return EntryFeeCash() > rt::Decimal::Zero;
}
bool LeagueInfo::IsPrizeCash() const {
  return PrizeCash() > rt::Decimal::Zero;
}
bool LeagueInfo::IsTutorialLeague() const {
  return Category() == LEAGUE_CATEGORY::NONE || Category() == LEAGUE_CATEGORY::LEAGUE_TUTORIAL;
}

bool LeagueInfo::IsEnd() const {
  // Without a time limit EndTimeUtc is no later than the moment it was set, so skipping this test
  // would make such a league count as ended at once.
  if (RemainSec() < 1) return false;
  return EndTimeUtc <= Corvel::Util::FoundationPorts::CurrentServerTime();
}

bool LeagueInfo::IsEnd(rt::DateTime now) const {
  return RemainSec() > 0 && EndTimeUtc <= now;
}

bool LeagueInfo::NeedLocationCheck() const {
  switch (Category()) {
    case LEAGUE_CATEGORY::NONE:
    case LEAGUE_CATEGORY::LEAGUE_TUTORIAL:
    case LEAGUE_CATEGORY::FREE_ENTRY:
      return false;
    case LEAGUE_CATEGORY::FREE_ROLL:
      // A free roll without any fee needs no check even if it pays cash. With a gem fee it falls
      // through to the cash test below.
      if (!HasEntryFee()) return false;
      break;
    default:
      break;
  }
  return IsEntryFeeCash() || IsPrizeCash();
}

AllowLocationContentsType LeagueInfo::GetLocationContentsType() const {
  int32_t flags = 0;
  if (Category() == LEAGUE_CATEGORY::SPIN_N_GO) {
    flags = static_cast<int32_t>(IsCashLeague() ? AllowLocationContentsType::CashSpinGo
                                                : AllowLocationContentsType::GemSpinGo);
  }
  // The flags combine: a spin-and-go with a cash fee or prize gets CashSpinGo and Cash, while one
  // with neither gets GemSpinGo alone.
  if (NeedLocationCheck()) flags |= static_cast<int32_t>(AllowLocationContentsType::Cash);
  return static_cast<AllowLocationContentsType>(flags);
}

bool LeagueInfo::HasVipBenefitFreeEntry() const {
  const auto& entry = Info_Free_Entry();
  // True when the ordinary free entry is not available but the VIP ads entry is.
  return Category() == LEAGUE_CATEGORY::FREE_ENTRY && entry && !entry->IsAvailableFreeEntry() &&
         entry->IsAvailableVipAdsEntry();
}

bool LeagueInfo::HasVipBenefitFreeRoll() const {
  const auto& roll = Info_Free_Roll();
  // The VIP-added plays must cover all enabled plays: 2 enabled with 2 added gives true, 3 enabled
  // with 2 added gives false.
  return Category() == LEAGUE_CATEGORY::FREE_ROLL && roll && roll->enablePlayCount >= 1 &&
         roll->addedVipPlayCount >= roll->enablePlayCount;
}

int LeagueInfo::CompareTo(const LeagueInfo* other) const {
  if (!other) return 1;
  const LeagueInfo& o = *other;
  // Each step decides only when the two leagues differ in it; otherwise the next one is tried. Two
  // tutorial leagues therefore still go through the rest.
  if (IsTutorialLeague() != o.IsTutorialLeague()) return IsTutorialLeague() ? -1 : 1;

  // A league whose unlock level equals the player's level is open. Open leagues come first, and
  // locked ones follow by ascending unlock level.
  const bool locked = SortingLevel < UnlockLevel();
  const bool otherLocked = SortingLevel < o.UnlockLevel();
  if (locked != otherLocked) return locked ? 1 : -1;
  if (locked && UnlockLevel() != o.UnlockLevel()) return UnlockLevel() < o.UnlockLevel() ? -1 : 1;

  const bool extra = ExtraRoomCount() != 0;
  if (extra != (o.ExtraRoomCount() != 0)) return extra ? -1 : 1;

  if (int c = Compare(CategoryPriority(Category()), CategoryPriority(o.Category())); c != 0)
    return c;

  // Zero means no set place and goes last: display orders 0, 3, 1 sort as 1, 3, 0.
  if ((DisplayOrder() != 0) != (o.DisplayOrder() != 0)) return DisplayOrder() != 0 ? -1 : 1;
  if (DisplayOrder() != o.DisplayOrder()) return DisplayOrder() < o.DisplayOrder() ? -1 : 1;

  // Event and recommended leagues list larger fees and prizes first, the rest smaller ones first.
  // Reading this league's category is enough, because both have the same category priority by now.
  const int direction =
      Category() == LEAGUE_CATEGORY::EVENT || Category() == LEAGUE_CATEGORY::RECOMMEND ? -1 : 1;

  if (int c = Compare(MoneyKind(EntryFeeCash(), EntryFeeGem()),
                      MoneyKind(o.EntryFeeCash(), o.EntryFeeGem()));
      c != 0)
    return c;
  int fee = EntryFeeCash() != o.EntryFeeCash() ? CompareDecimal(EntryFeeCash(), o.EntryFeeCash())
                                               : Compare(EntryFeeGem(), o.EntryFeeGem());
  // With cash fees of 1 and 5, a basic league of 1 comes first, but among events the 5 does. The
  // money kind above is not reversed.
  if (fee != 0) return fee * direction;

  if (int c = Compare(MoneyKind(PrizeCash(), PrizeGem()), MoneyKind(o.PrizeCash(), o.PrizeGem()));
      c != 0)
    return c;
  int prize = PrizeCash() != o.PrizeCash() ? CompareDecimal(PrizeCash(), o.PrizeCash())
                                           : Compare(PrizeGem(), o.PrizeGem());
  if (prize != 0) return prize * direction;

  // The id settles what is left, so only leagues with equal ids compare as 0.
  return Compare(Id(), o.Id());
}

}  // namespace Corvel::Data
