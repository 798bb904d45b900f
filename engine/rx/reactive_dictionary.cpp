#include "engine/rx/reactive_dictionary.h"

#include "engine/runtime/exception.h"

namespace eng::rx::detail {

void ThrowDuplicateKey() {
  throw rt::ArgumentException("An item with the same key has already been added.");
}

void ThrowKeyNotFound() {
  throw rt::KeyNotFoundException("The given key was not present in the dictionary.");
}

}  // namespace eng::rx::detail
