#include "data/client/info_user_withdraw.h"

namespace Corvel::Data {

using Shared::WITHDRAWAL_STATUS;

void Info_User_Withdrawal::OnChanged(rt::Ref<Shared::Info_Withdrawal>,
                                     rt::Ref<Shared::Info_Withdrawal> newValue) {
  AnnounceToObservers(std::move(newValue));
}

bool Able_User_Withdraw::IsWIthdrawalAble() const {
  switch (Status()) {
    case WITHDRAWAL_STATUS::PROCESSING:
    case WITHDRAWAL_STATUS::ACCEPTED:
    case WITHDRAWAL_STATUS::DECLINED:
    case WITHDRAWAL_STATUS::REEVALUATE:
    case WITHDRAWAL_STATUS::CONFIRMED:
      return false;
    default:
      return true;
  }
}

void Able_User_Withdraw::ApplyCurrent(const rt::Ref<Shared::Data_Current_Withdrawal>& current) {
  // The id first: a status observer may destroy this object.
  WithdrawID = current ? current->id : 0;
  SetStatus(current ? current->status : WITHDRAWAL_STATUS::NONE);
}

void Able_User_Withdraw::Apply(const rt::Ref<Shared::LobbyInfo>& lobby) {
  if (lobby) ApplyCurrent(lobby->currentWithdrawalData);
}

void Able_User_Withdraw::Apply(const rt::Ref<Shared::Info_Withdrawal>& withdrawal) {
  if (withdrawal) ApplyCurrent(withdrawal->currentWithdrawalData);
}

void Able_User_Withdraw::Apply(const rt::Ref<Shared::Ready_Withdrawal>& ready) {
  if (ready) WithdrawID = ready->withdrawalReferenceID;
}

void Able_User_Withdraw::Apply(const rt::Ref<Shared::Info_Account>& account) {
  if (account) InformEmail = account->VerifyEmail;
}

std::unique_ptr<BannerList> Info_User_Rakeback::GetEventBannerInfoList(
    Shared::LOBBY_CLASSIFICATION_TYPE type) {
  if (!Get() || !Banner::MatchesClassification(type, Get()->classification)) return nullptr;
  std::shared_ptr<Info_User_Rakeback> self = weak_from_this().lock();
  if (!self) return nullptr;
  auto list = std::make_unique<BannerList>();
  list->push_back(std::move(self));
  return list;
}

}  // namespace Corvel::Data
