#include "framework/core/storage/kvx_dictionary_storage.h"

#include <utility>

#include "engine/runtime/exception.h"

namespace KVX {

bool KVXDictionaryStorage::GetBool(const rt::NStr& key, bool defaultValue) {
  return GetValue<bool>(key, defaultValue);
}
float KVXDictionaryStorage::GetFloat(const rt::NStr& key, float defaultValue) {
  return GetValue<float>(key, defaultValue);
}
int32_t KVXDictionaryStorage::GetInt(const rt::NStr& key, int32_t defaultValue) {
  return GetValue<int32_t>(key, defaultValue);
}
uint32_t KVXDictionaryStorage::GetUInt(const rt::NStr& key, uint32_t defaultValue) {
  return GetValue<uint32_t>(key, defaultValue);
}
int64_t KVXDictionaryStorage::GetLong(const rt::NStr& key, int64_t defaultValue) {
  return GetValue<int64_t>(key, defaultValue);
}
uint64_t KVXDictionaryStorage::GetULong(const rt::NStr& key, uint64_t defaultValue) {
  return GetValue<uint64_t>(key, defaultValue);
}
rt::NStr KVXDictionaryStorage::GetString(const rt::NStr& key, rt::NStr defaultValue) {
  return GetValue<rt::NStr>(key, std::move(defaultValue));
}

rt::DateTime KVXDictionaryStorage::GetDateTime(const rt::NStr& key, rt::DateTime defaultValue) {
  if (!HasKey(key)) {
    SetDateTime(key, defaultValue);
    return defaultValue;
  }
  // The caller's default also stands for an entry of another kind, which GetLong reports.
  const int64_t binary = GetLong(key, defaultValue.ToBinary());
  try {
    return rt::DateTime::FromBinary(binary);
  } catch (const rt::ArgumentException&) {
    return defaultValue;
  }
}

bool KVXDictionaryStorage::HasKey(const rt::NStr& key) {
  return dictionary.ContainsKey(GetKeyWithCurrPrefix(key));
}

void KVXDictionaryStorage::LoadMyDataWithPrefix(KVXISaveable* objectToLoad,
                                                const rt::NStr& keyPrefix) {
  AddKeyPrefix(keyPrefix);
  objectToLoad->LoadMyData(this);
  RemoveKeyPrefix(keyPrefix);
}

void KVXDictionaryStorage::SetBool(const rt::NStr& key, bool value) {
  SetValue(key, value);
}
void KVXDictionaryStorage::SetFloat(const rt::NStr& key, float value) {
  SetValue(key, value);
}
void KVXDictionaryStorage::SetInt(const rt::NStr& key, int32_t value) {
  SetValue(key, value);
}
void KVXDictionaryStorage::SetUInt(const rt::NStr& key, uint32_t value) {
  SetValue(key, value);
}
void KVXDictionaryStorage::SetLong(const rt::NStr& key, int64_t value) {
  SetValue(key, value);
}
void KVXDictionaryStorage::SetULong(const rt::NStr& key, uint64_t value) {
  SetValue(key, value);
}
void KVXDictionaryStorage::SetString(const rt::NStr& key, const rt::NStr& value) {
  SetValue(key, value.IsNull() ? rt::Box() : rt::Box(value.Value()));
}
void KVXDictionaryStorage::SetDateTime(const rt::NStr& key, rt::DateTime value) {
  SetLong(key, value.ToBinary());
}

void KVXDictionaryStorage::SaveMyDataWithPrefix(KVXISaveable* objectToSave,
                                                const rt::NStr& keyPrefix) {
  AddKeyPrefix(keyPrefix);
  objectToSave->SaveMyData(this);
  RemoveKeyPrefix(keyPrefix);
}

void KVXDictionaryStorage::Dispose() {
  DeleteAll();
}

bool KVXDictionaryStorage::SetValue(const rt::NStr& key, const rt::Box& value) {
  if (key.IsNull()) {
    throw rt::ArgumentNullException("Can not assign a key of null. (Parameter 'key')");
  }
  if (value.IsNull()) return false;
  rt::NStr fullKey = GetKeyWithCurrPrefix(key);
  dictionary.Set(fullKey, value);
  _lastKeyWrittenTo = fullKey.Value();
  return true;
}

void KVXDictionaryStorage::DeleteKey(const rt::NStr& key) {
  dictionary.Remove(key);
}

void KVXDictionaryStorage::DeleteAll() {
  dictionary.Clear();
}

rt::NStr KVXDictionaryStorage::GetKeyWithCurrPrefix(const rt::NStr& key) {
  if (key.IsNull()) return rt::NStr();
  if (currKeyPrefix.IsNull()) currKeyPrefix = std::string();
  return rt::NStr(currKeyPrefix.Value() + key.Value());
}

void KVXDictionaryStorage::AddKeyPrefix(const rt::NStr& prefix) {
  currKeyPrefix = rt::NStr(currKeyPrefix.Value() + prefix.Value());
}

void KVXDictionaryStorage::RemoveKeyPrefix(const rt::NStr& prefix) {
  const std::string& current = currKeyPrefix.Value();
  const std::string& tail = prefix.Value();
  if (current.size() >= tail.size() &&
      current.compare(current.size() - tail.size(), tail.size(), tail) == 0) {
    currKeyPrefix = rt::NStr(current.substr(0, current.size() - tail.size()));
  }
}

void KVXDictionaryStorage::ExecuteWithPrefix(const rt::NStr& prefix,
                                             const std::function<void()>& action) {
  struct PrefixScope {
    KVXDictionaryStorage& storage;
    const rt::NStr& prefix;
    ~PrefixScope() { storage.RemoveKeyPrefix(prefix); }
  };
  AddKeyPrefix(prefix);
  PrefixScope scope{*this, prefix};
  action();
}

void KVXDictionaryStorage::LogReadFailure(const rt::NStr& key) {
  KVXLogger::LogErrorFormat("Exception while getting key=[{0}]", key);
}

}  // namespace KVX
