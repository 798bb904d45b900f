// The signed-in account as the client knows it: the whole last sign-in answer (with its session
// key), the account id and whether the account is a signed-up member rather than a guest.
#pragma once

#include <cstdint>
#include <string>

#include "data/client/user_info.h"
#include "engine/runtime/ref.h"
#include "net/protocol/account_records.h"

namespace Corvel::Data {

class Info_User_Account : public UserInfo<rt::Ref<Shared::Response_Login>> {
 public:
  // The account's ULID; it also scopes the account's stored settings.
  std::string accountUlid;
  bool isMember = false;

  using UserInfo::Apply;
  // A platform link: the linked account is a member; nobody is told.
  void Apply(const rt::Ref<Shared::Platform_Add>& response);
  // The lobby's user record; nobody is told.
  void Apply(const Shared::UserInfo& user);
  // The accepted policy versions; a missing policy or a version 0 keeps the held version.
  void Apply(const rt::Ref<Shared::Response_TOU_And_PP>& response);

  // Drops the first pending operator payment with that index.
  void RemovePayment_Operators(int32_t payIdx);

  // "" when no sign-in answer is held.
  std::string GetSessionKey() const;
  bool IsSignIn() const { return !GetSessionKey().empty(); }
  bool IsMember() const { return IsSignIn() && isMember; }

 protected:
  void OnChanged(rt::Ref<Shared::Response_Login> oldValue,
                 rt::Ref<Shared::Response_Login> newValue) override;
};

}  // namespace Corvel::Data
