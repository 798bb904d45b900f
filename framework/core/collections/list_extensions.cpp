#include "framework/core/collections/list_extensions.h"

#include "engine/runtime/static_reset.h"

namespace KVX::ListExtensions {

std::unordered_map<const void*, NextElementCursor>& getNextElementEnumeratorTable() {
  static std::unordered_map<const void*, NextElementCursor> table;
  static const bool registered = rt::StaticReset::Register([] { table.clear(); });
  (void)registered;
  return table;
}

}  // namespace KVX::ListExtensions
