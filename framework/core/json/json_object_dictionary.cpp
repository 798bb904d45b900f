#include "framework/core/json/json_object_dictionary.h"

namespace KVX::KVXUtil {

namespace json_object_dictionary_detail {

std::string KindName(const rt::Json& value) {
  switch (value.Kind()) {
    case rt::JsonKind::Null:
      return "null";
    case rt::JsonKind::Bool:
      return "System.Boolean";
    case rt::JsonKind::Integer:
      return "System.Int64";
    case rt::JsonKind::Unsigned:
      return "System.UInt64";
    case rt::JsonKind::Double:
      return "System.Double";
    case rt::JsonKind::String:
      return "System.String";
    case rt::JsonKind::Array:
      return kListName;
    case rt::JsonKind::Object:
      return kObjectName;
  }
  return "null";
}

}  // namespace json_object_dictionary_detail

const rt::Json* JSonObjectDictionary::Find(const rt::NStr& key, bool throwException) const {
  if (key.IsNullOrEmpty()) {
    if (throwException) Fail("Null or empty key used");
    return nullptr;
  }
  const rt::Json* value =
      objectDictionary == nullptr ? nullptr : objectDictionary->Find(key.Value());
  if (value == nullptr && throwException) Fail("Key '" + key.Value() + "' is not in dictionary");
  return value;
}

void JSonObjectDictionary::Fail(std::string message) {
  throw rt::Exception(std::move(message));
}

}  // namespace KVX::KVXUtil
