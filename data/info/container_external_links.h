// The named links the server sends at sign-in (social pages, legal documents); buttons that
// open a link ask for it by key. Further keys of the server's table are kept and answered too.
#pragma once

#include <string>
#include <string_view>

#include "engine/runtime/dictionary.h"
#include "engine/runtime/nullable.h"
#include "net/protocol/account_records.h"

namespace Corvel::Data {

class Container_External_Links {
 public:
  static constexpr std::string_view Facebook = "facebook";
  static constexpr std::string_view Messenger = "fb_messenger";
  static constexpr std::string_view Instagram = "instagram";
  static constexpr std::string_view PrivacyPolicy = "policy";
  static constexpr std::string_view TermsOfService = "terms";

  // The response's links; an absent response empties the table.
  void Apply(const Shared::Links_External* response);
  // Replaces the table with the pairs of the map; an absent map leaves it empty.
  void Apply(const rt::Dictionary<rt::NStr, rt::NStr>* links);
  void Clear() { _container.Clear(); }

  // The address under the key; "" when the key is not held.
  std::string Get(std::string_view key) const;
  bool ContainsKey(std::string_view key) const;

 private:
  rt::Dictionary<std::string, std::string> _container;
};

}  // namespace Corvel::Data
