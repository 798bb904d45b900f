// The change counter behind the framework containers' enumerators: each change advances it,
// and an enumerator that finds another count than the one it started with fails at its next
// step with the managed collections' message, instead of walking storage that moved.
#pragma once

#include <cstdint>

#include "engine/runtime/exception.h"
#include "engine/runtime/hash_table.h"

namespace KVX::collection_version {

[[noreturn]] inline void ThrowModified() {
  rt::hash_table_detail::ThrowModified();
}

inline void Check(uint64_t expected, uint64_t actual) {
  if (expected != actual) ThrowModified();
}

}  // namespace KVX::collection_version
