#include "framework/core/util/kvx_util_json.h"

#include <utility>

#include "engine/runtime/exception.h"
#include "framework/core/util/kvx_util_date_time.h"

namespace KVX::KVXUtil {

namespace kvx_util_json_detail {

[[noreturn]] void Fail(const std::string& message) {
  throw rt::Exception(message);
}

}  // namespace kvx_util_json_detail

std::shared_ptr<JSonObjectDictionary> DeserializeJSonStringToDictionary(const rt::NStr& argData) {
  if (argData.IsNullOrEmpty()) return nullptr;
  std::optional<rt::Json> parsed = rt::Json::TryParse(argData.Value());
  if (!parsed || !parsed->IsObject()) return nullptr;
  auto object = std::make_shared<rt::JsonObject>(std::move(parsed->AsObject()));
  return std::make_shared<JSonObjectDictionary>(rt::Ref<rt::JsonObject>(std::move(object)));
}

std::vector<std::string> GetKeys(const JSonObjectDictionary& dictionary) {
  std::vector<std::string> keys;
  if (dictionary.objectDictionary == nullptr) return keys;
  for (const auto& member : *dictionary.objectDictionary) keys.push_back(member.name);
  return keys;
}

std::vector<rt::Json> GetValues(const JSonObjectDictionary& dictionary) {
  std::vector<rt::Json> values;
  if (dictionary.objectDictionary == nullptr) return values;
  for (const auto& member : *dictionary.objectDictionary) values.push_back(member.value);
  return values;
}

bool ContainsKey(const JSonObjectDictionary& dictionary, const rt::NStr& key) {
  return !key.IsNull() && dictionary.objectDictionary != nullptr &&
         dictionary.objectDictionary->Contains(key.Value());
}

int32_t TryGetInt(const JSonObjectDictionary& dictionary, const rt::NStr& key, bool throwException,
                  int32_t defaultValue) {
  const int64_t value = dictionary.TryGetValue<int64_t>(key, throwException, defaultValue);
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

bool TryGetBool(const JSonObjectDictionary& dictionary, const rt::NStr& key, bool throwException,
                bool defaultValue) {
  return dictionary.TryGetValue<bool>(key, throwException, defaultValue);
}

rt::NStr TryGetString(const JSonObjectDictionary& dictionary, const rt::NStr& key,
                      bool throwException, rt::NStr defaultValue) {
  return dictionary.TryGetValue<rt::NStr>(key, throwException, std::move(defaultValue));
}

rt::Json TryGetObject(const JSonObjectDictionary& dictionary, const rt::NStr& key,
                      bool throwException, rt::Json defaultValue) {
  return dictionary.TryGetValue<rt::Json>(key, throwException, std::move(defaultValue));
}

JSonObjectDictionary TryGetObjectDictionary(const JSonObjectDictionary& dictionary,
                                            const rt::NStr& key, bool throwException) {
  return JSonObjectDictionary(
      dictionary.TryGetValue<rt::Ref<rt::JsonObject>>(key, throwException, nullptr));
}

rt::DateTime TryGetDate(const JSonObjectDictionary& dictionary, const rt::NStr& key,
                        bool throwException, rt::DateTime defaultValue) {
  const rt::NStr text =
      TryGetString(dictionary, key, throwException, rt::NStr(defaultValue.ToShortDateString()));
  std::string message;
  if (text.IsNullOrEmpty()) {
    message = "Date string for '" + key.Value() + "' is empty or null";
  } else {
    const rt::DateTime date = DateFromMonthDayYearString(text);
    if (date.Ticks() != 0) return date;
    message = "Date string not in correct format for key '" + key.Value() + "'";
  }
  if (throwException) kvx_util_json_detail::Fail(message);
  return defaultValue;
}

std::vector<int32_t> TryGetListOfInt(const JSonObjectDictionary& dictionary, const rt::NStr& key,
                                     bool throwException, const rt::NList<int32_t>& defaultValue) {
  std::vector<int64_t> fallback;
  if (!defaultValue.IsNull() && !throwException) {
    for (int32_t value : defaultValue) fallback.push_back(value);
  }
  const rt::NList<int64_t> longs =
      dictionary.TryGetList<int64_t>(key, throwException, rt::NList<int64_t>(std::move(fallback)));
  std::vector<int32_t> ints;
  ints.reserve(longs.size());
  for (int64_t value : longs) {
    ints.push_back(static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value))));
  }
  return ints;
}

std::vector<JSonObjectDictionary> TryGetListOfDictionary(const JSonObjectDictionary& dictionary,
                                                         const rt::NStr& key, bool throwException) {
  const rt::NList<rt::Ref<rt::JsonObject>> maps =
      dictionary.TryGetList<rt::Ref<rt::JsonObject>>(key, throwException);
  std::vector<JSonObjectDictionary> result;
  for (const auto& map : maps) result.emplace_back(map);
  return result;
}

}  // namespace KVX::KVXUtil
