/*
 * Defines how a reward value is copied from a pointer, cloned and turned into text.
 */
#include "net/protocol/shared_values.h"

#include "engine/runtime/exception.h"
#include "engine/runtime/format.h"

namespace Corvel::Shared {

ItemTypeValue::ItemTypeValue(const ItemTypeValue* src) {
  if (src == nullptr) {
    throw rt::NullReferenceException("Object reference not set to an instance of an object.");
  }
  type = src->type;
  value = src->value;
}

ItemTypeValue ItemTypeValue::Clone() const {
  // Uses the three-argument constructor, because the pointer one would leave amount at 0.
  return ItemTypeValue(type, value, amount);
}

std::string ItemTypeValue::ToString() const {
  return rt::Format("ItemTypeValue: Type:{0} Value:{1} Amount:{2}", type, value, amount);
}

}  // namespace Corvel::Shared
