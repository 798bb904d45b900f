/*
 * Copies the server's link map into a table of plain strings and answers lookups from it.
 */
#include "data/info/container_external_links.h"

namespace Corvel::Data {

void Container_External_Links::Apply(const Shared::Links_External* response) {
  Apply(response ? &response->links : nullptr);
}

void Container_External_Links::Apply(const rt::Dictionary<rt::NStr, rt::NStr>* links) {
  // Cleared before the null check, so that an absent map also removes the old links.
  _container.Clear();
  if (!links) return;
  for (const auto& [key, address] : *links) _container.Set(key.Value(), address.Value());
}

std::string Container_External_Links::Get(std::string_view key) const {
  const std::string* address = _container.Find(std::string(key));
  // A link stored as empty text looks the same as a missing key here; ContainsKey tells them
  // apart.
  return address ? *address : std::string();
}

bool Container_External_Links::ContainsKey(std::string_view key) const {
  return _container.ContainsKey(std::string(key));
}

}  // namespace Corvel::Data
