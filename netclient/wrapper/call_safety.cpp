#include "netclient/wrapper/call_safety.h"

#include <set>

#include "engine/runtime/static_reset.h"

namespace Corvel::Client::Network {

namespace {

std::set<std::string, std::less<>>& Marked() {
  static std::set<std::string, std::less<>> marked;
  static const bool registered = rt::StaticReset::Register([] { Marked().clear(); });
  (void)registered;
  return marked;
}

}  // namespace

void CallSafety::MarkSafeToRepeat(std::string methodPath) {
  if (!methodPath.empty()) Marked().insert(std::move(methodPath));
}
bool CallSafety::IsSafeToRepeat(std::string_view methodPath) {
  return Marked().contains(methodPath);
}
void CallSafety::Clear() {
  Marked().clear();
}

}  // namespace Corvel::Client::Network
