/*
 * Keeps the account id, member flag and held sign-in answer in step with later server answers.
 * Only OnChanged tells observers; the Apply overloads here and RemovePayment_Operators change the
 * state silently.
 */
#include "data/info_user_account.h"

#include <algorithm>
#include <vector>

namespace Corvel::Data {

// The id is set before the announcement, so an observer reading accountUlid sees the new account.
// An answer without account info leaves the old id in place.
void Info_User_Account::OnChanged(rt::Ref<Shared::Response_Login> oldValue,
                                  rt::Ref<Shared::Response_Login> newValue) {
  (void)oldValue;
  if (newValue && newValue->accountInfo) accountUlid = newValue->accountInfo->accountUlid.Value();
  AnnounceToObservers(std::move(newValue));
}

void Info_User_Account::Apply(const rt::Ref<Shared::Platform_Add>& response) {
  if (!response) return;
  if (response->accountInfo) accountUlid = response->accountInfo->accountUlid.Value();
  isMember = true;
}

void Info_User_Account::Apply(const Shared::UserInfo& user) {
  accountUlid = user.accountUlid.Value();
  isMember = user.isMember;
}

// Writes into the held sign-in answer itself, so without one the versions are dropped.
void Info_User_Account::Apply(const rt::Ref<Shared::Response_TOU_And_PP>& response) {
  const auto& login = Get();
  if (!response || !login) return;
  if (response->TOU && response->TOU->version != 0) login->TOUVersion = response->TOU->version;
  if (response->PP && response->PP->version != 0) login->PPVersion = response->PP->version;
}

void Info_User_Account::RemovePayment_Operators(int32_t payIdx) {
  const auto& login = Get();
  if (!login) return;
  // Edits a copy and puts it back whole; an unknown index returns before anything is written.
  std::vector<Shared::Payment_Operator> payments = login->operatorPayments.Items();
  const auto found =
      std::find_if(payments.begin(), payments.end(),
                   [payIdx](const Shared::Payment_Operator& p) { return p.payIdx == payIdx; });
  if (found == payments.end()) return;
  payments.erase(found);
  login->operatorPayments = rt::NList<Shared::Payment_Operator>(std::move(payments));
}

std::string Info_User_Account::GetSessionKey() const {
  const auto& login = Get();
  return login ? login->sessionKey.Value() : std::string();
}

}  // namespace Corvel::Data
