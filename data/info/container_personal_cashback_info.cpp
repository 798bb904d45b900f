/*
 * Answers questions about the held offers by testing an offer's state, end time, installment count
 * and mileage. The list questions use the same static tests as the questions by id, so both apply
 * the same conditions. Times are compared with the server clock, which the tests for receiving,
 * collecting and requesting read anew on each call. Storing an offer leads to the change hook,
 * which announces it, while clearing the added mileage edits the stored offer in place and
 * bypasses that hook.
 */
#include "data/info/container_personal_cashback_info.h"

#include "foundation/util/foundation_ports.h"

namespace Corvel::Data {

namespace {

rt::DateTime CashbackNow() {
  return Corvel::Util::FoundationPorts::CurrentServerTime();
}

// Joined or not yet joined, and not past its end.
bool IsRunningCashback(const Info_User_Personal_Cashback& cashback, rt::DateTime now) {
  const CashbackState state = cashback.GetCashbackState();
  // The end instant itself still counts as running: an offer ending at 12:00:00 passes at 12:00:00
  // and fails a moment later.
  return state != CashbackState::None && state != CashbackState::Installments &&
         !(cashback.GetEndTime() < now);
}

// Keeps the passing entries in their given order and shares them with the container. Callers must
// test the result for null, because an empty selection is not returned as an empty list.
template <class TTest>
std::unique_ptr<std::vector<PersonalCashbackRef>> SelectCashbacks(
    const std::vector<PersonalCashbackRef>& entries, TTest&& passes) {
  auto kept = std::make_unique<std::vector<PersonalCashbackRef>>();
  for (const PersonalCashbackRef& entry : entries) {
    if (passes(entry)) kept->push_back(entry);
  }
  if (kept->empty()) return nullptr;
  return kept;
}

}  // namespace

void Container_Personal_Cashback_Info::Apply(
    const rt::NList<Shared::Payback_User>& paybackInfoList) {
  Reset();
  if (paybackInfoList.empty()) return;
  // Taken before the loop because storing an offer announces it, and an observer may let the
  // container go. After that only this local token may be read, no member.
  const std::shared_ptr<bool> alive = AliveToken();
  for (const Shared::Payback_User& record : paybackInfoList) {
    Apply(std::make_shared<Info_User_Personal_Cashback>(record));
    if (!*alive) return;
  }
}

void Container_Personal_Cashback_Info::Apply(const rt::Ref<Shared::Payback_User>& paybackInfo) {
  if (!paybackInfo) return;
  Apply(std::make_shared<Info_User_Personal_Cashback>(*paybackInfo));
}

void Container_Personal_Cashback_Info::Remove(const rt::Ref<Shared::Payback_User>& userPayback) {
  if (!userPayback) return;
  Remove(userPayback->paybackId);
}

// OnChanged does not run for this edit. CanCollectBack_Personal_Cash then answers false for the
// offer until mileageAdded is above 0 again.
void Container_Personal_Cashback_Info::SetMileageAdded(int32_t paybackId) {
  if (const PersonalCashbackRef cashback = GetData(paybackId))
    cashback->mileageAdded = rt::Decimal();
}

void Container_Personal_Cashback_Info::OnChanged(const int32_t&, const PersonalCashbackRef&,
                                                 const PersonalCashbackRef& current) {
  if (current) AnnounceToObservers(current);
}

std::unique_ptr<BannerList> Container_Personal_Cashback_Info::GetEventBannerInfoList(
    Shared::LOBBY_CLASSIFICATION_TYPE) {
  const rt::DateTime now = CashbackNow();
  auto kept = std::make_unique<BannerList>();
  for (const PersonalCashbackRef& entry : GetValueList()) {
    if (!entry) continue;
    switch (entry->GetCashbackState()) {
      case CashbackState::None:
        continue;
      case CashbackState::Progress:
        // With an end of 12:00 and a clock at 12:05, an offer with mileage 30 and
        // nextInstallmentCount 0 keeps its banner, because a bonus choice can still be requested;
        // with mileage 0 it is dropped.
        if (entry->GetEndTime() < now && !CanRequestChooseBonusBack_Personal_Cash(entry)) continue;
        break;
      case CashbackState::NotParticipate:
        if (entry->GetEndTime() < now) continue;
        break;
      // Installments lands here, so its banner does not depend on the end time.
      default:
        break;
    }
    kept->push_back(entry);
  }
  if (kept->empty()) return nullptr;
  return kept;
}

rt::Decimal Container_Personal_Cashback_Info::GetCashbackRate(int32_t productId,
                                                              const rt::Decimal& deposit) const {
  const rt::DateTime now = CashbackNow();
  for (const PersonalCashbackRef& entry : GetValueList()) {
    // The first running offer settles the answer, even when its rate for this product is 0 and a
    // later offer would give more.
    if (entry && IsRunningCashback(*entry, now)) return entry->GetCashbackRate(productId, deposit);
  }
  return rt::Decimal();
}

bool Container_Personal_Cashback_Info::CanShowBack_Personal_Cash(int32_t payBackId) const {
  const PersonalCashbackRef entry = GetData(payBackId);
  return entry && IsRunningCashback(*entry, CashbackNow());
}

// An installment dated 12:00 can be received from 12:00 exactly. Within the Installments state the
// count divides the cases: 1 or more belongs here, less than 1 to
// CanChooseBonusBack_Personal_Cash.
bool Container_Personal_Cashback_Info::CanReceiveBack_Personal_Cash(
    const PersonalCashbackRef& cashback) {
  return cashback && cashback->GetCashbackState() == CashbackState::Installments &&
         cashback->nextInstallmentCount >= 1 &&
         !(cashback->nextInstallmentDateTime > CashbackNow());
}

bool Container_Personal_Cashback_Info::CanReceiveBack_Personal_Cash(int32_t payBackId) const {
  return CanReceiveBack_Personal_Cash(GetData(payBackId));
}

std::unique_ptr<std::vector<PersonalCashbackRef>>
Container_Personal_Cashback_Info::GetCanReceiveBack_Personal_CashInfoList() const {
  return SelectCashbacks(GetValueList(), [](const PersonalCashbackRef& entry) {
    return CanReceiveBack_Personal_Cash(entry);
  });
}

bool Container_Personal_Cashback_Info::CanCollectBack_Personal_Cash(
    const PersonalCashbackRef& cashback) {
  // The end must still lie ahead, and the mileage must have moved: with mileageAdded 5, a mileage
  // of 45 against a mileagePrev of 40 passes, 40 against 40 does not.
  return cashback && cashback->GetCashbackState() == CashbackState::Progress &&
         cashback->GetEndTime() > CashbackNow() && cashback->mileageAdded > rt::Decimal() &&
         cashback->mileagePrev != cashback->mileage;
}

bool Container_Personal_Cashback_Info::CanCollectBack_Personal_Cash(int32_t payBackId) const {
  return CanCollectBack_Personal_Cash(GetData(payBackId));
}

std::unique_ptr<std::vector<PersonalCashbackRef>>
Container_Personal_Cashback_Info::GetCanCollectBack_Personal_CashInfoList() const {
  return SelectCashbacks(GetValueList(), [](const PersonalCashbackRef& entry) {
    return CanCollectBack_Personal_Cash(entry);
  });
}

bool Container_Personal_Cashback_Info::CanChooseBonusBack_Personal_Cash(
    const PersonalCashbackRef& cashback) {
  return cashback && cashback->GetCashbackState() == CashbackState::Installments &&
         cashback->nextInstallmentCount < 1;
}

// Starts to hold at the end instant, exactly where CanCollectBack_Personal_Cash stops, so for one
// clock reading the two never hold together.
bool Container_Personal_Cashback_Info::CanRequestChooseBonusBack_Personal_Cash(
    const PersonalCashbackRef& cashback) {
  return cashback && cashback->GetCashbackState() == CashbackState::Progress &&
         cashback->mileage > rt::Decimal() && cashback->nextInstallmentCount < 1 &&
         !(cashback->GetEndTime() > CashbackNow());
}

// The containers' template members, compiled here once for every user.
template class Container_Base_Data<int32_t, Info_User_Personal_Cashback>;
template class Container_Base_Info<int32_t, Info_User_Personal_Cashback>;

}  // namespace Corvel::Data
