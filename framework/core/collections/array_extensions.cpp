#include "framework/core/collections/array_extensions.h"

#include "engine/runtime/static_reset.h"

namespace KVX::ArrayExtensions {

std::unordered_map<const void*, RandomWalkEntry>& getNextRandomElementArrayDataTable() {
  static std::unordered_map<const void*, RandomWalkEntry> table;
  static const bool registered = rt::StaticReset::Register([] { table.clear(); });
  (void)registered;
  return table;
}

}  // namespace KVX::ArrayExtensions
