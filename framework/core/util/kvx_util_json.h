// The framework utility class's JSON object dictionary: parsing a JSON object text into
// KVXUtil::JSonObjectDictionary (framework/core/json) and the typed lookups built on its
// TryGetValue and TryGetList. Each lookup either falls back to the caller's default
// (throwException false) or raises rt::Exception with a message naming the key.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/date_time.h"
#include "engine/runtime/json.h"
#include "engine/runtime/nullable.h"
#include "framework/core/json/json_object_dictionary.h"

namespace KVX::KVXUtil {

// Null for a null or empty text, a text that is not JSON, and a top-level value that is not
// an object; otherwise a new dictionary around the parsed object.
std::shared_ptr<JSonObjectDictionary> DeserializeJSonStringToDictionary(const rt::NStr& argData);

// The member names / values, in the object's order (empty for a dictionary without a map).
std::vector<std::string> GetKeys(const JSonObjectDictionary& dictionary);
std::vector<rt::Json> GetValues(const JSonObjectDictionary& dictionary);
bool ContainsKey(const JSonObjectDictionary& dictionary, const rt::NStr& key);

// The whole number's low 32 bits (2^32 + 1 reads as 1); a fraction is a mismatch.
int32_t TryGetInt(const JSonObjectDictionary& dictionary, const rt::NStr& key,
                  bool throwException = true, int32_t defaultValue = 0);
bool TryGetBool(const JSonObjectDictionary& dictionary, const rt::NStr& key,
                bool throwException = true, bool defaultValue = false);
rt::NStr TryGetString(const JSonObjectDictionary& dictionary, const rt::NStr& key,
                      bool throwException = true, rt::NStr defaultValue = {});
// Any value that is not null.
rt::Json TryGetObject(const JSonObjectDictionary& dictionary, const rt::NStr& key,
                      bool throwException = true, rt::Json defaultValue = {});
// Around the nested object (shared, not copied); without one (lenient) a dictionary that
// holds no map, whose lookups fail as for a missing key.
JSonObjectDictionary TryGetObjectDictionary(const JSonObjectDictionary& dictionary,
                                            const rt::NStr& key, bool throwException = true);
// The member as a month/day/year text ("03/07/2024" is 7 March 2024).
rt::DateTime TryGetDate(const JSonObjectDictionary& dictionary, const rt::NStr& key,
                        bool throwException, rt::DateTime defaultValue);
// The whole numbers' low 32 bits; leniently a copy of defaultValue (empty when it is null)
// when the array is missing, empty or holds another kind.
std::vector<int32_t> TryGetListOfInt(const JSonObjectDictionary& dictionary, const rt::NStr& key,
                                     bool throwException, const rt::NList<int32_t>& defaultValue);
// Leniently empty when the array is missing, empty or holds a non-object.
std::vector<JSonObjectDictionary> TryGetListOfDictionary(const JSonObjectDictionary& dictionary,
                                                         const rt::NStr& key, bool throwException);

}  // namespace KVX::KVXUtil
