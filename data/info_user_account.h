// The signed-in account as the client knows it. Only the account id is kept so far.
#pragma once

#include <string>

namespace Corvel::Data {

class Info_User_Account {
 public:
  // The account's ULID; it also scopes the account's stored settings.
  std::string accountUlid;
};

}  // namespace Corvel::Data
