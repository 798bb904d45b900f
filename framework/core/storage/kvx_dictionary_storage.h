// The framework's in-memory typed key-value store, through which the managers load and save
// their data (the encrypted preference store derives from it and adds the text form, the
// encryption and the change tracking).
//
// Every value keeps the exact kind it was written with: text (std::string), int32_t,
// uint32_t, int64_t, uint64_t, float or bool, boxed. A date is kept as the int64_t of its
// binary form. Keys given to the typed operations get currKeyPrefix in front of them.
//
// Reads never convert between kinds. A read that meets a value of another kind than the
// one asked for (written with SetInt, read with GetLong) logs
// "Exception while getting key=[<key as passed>]" and returns the caller's default, so one
// stale or mistyped entry does not abort a manager's whole load. An absent (null) key fails
// with rt::ArgumentNullException, in reads and writes alike.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/runtime/box.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/dictionary.h"
#include "engine/runtime/nullable.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/storage/kvx_storage_interfaces.h"

namespace KVX {

class KVXDictionaryStorage : public KVXIStorageReader, public KVXIStorageWriter {
 public:
  KVXDictionaryStorage() = default;
  ~KVXDictionaryStorage() override = default;

  // Reader, in the interface's order.
  bool GetBool(const rt::NStr& key, bool defaultValue = false) override;
  float GetFloat(const rt::NStr& key, float defaultValue = 0.0f) override;
  int32_t GetInt(const rt::NStr& key, int32_t defaultValue = 0) override;
  uint32_t GetUInt(const rt::NStr& key, uint32_t defaultValue = 0) override;
  int64_t GetLong(const rt::NStr& key, int64_t defaultValue = 0) override;
  uint64_t GetULong(const rt::NStr& key, uint64_t defaultValue = 0) override;
  rt::NStr GetString(const rt::NStr& key, rt::NStr defaultValue = {}) override;
  // A missing key writes defaultValue into the store and returns it; an entry that is not a
  // valid binary date (or not an int64_t) gives defaultValue and writes nothing.
  rt::DateTime GetDateTime(const rt::NStr& key, rt::DateTime defaultValue) override;
  bool HasKey(const rt::NStr& key) override;
  // Runs the object's LoadMyData with this store while keyPrefix is appended to the prefix.
  void LoadMyDataWithPrefix(KVXISaveable* objectToLoad, const rt::NStr& keyPrefix) override;

  // Writer: each stores the value with its kind through SetValue.
  void SetBool(const rt::NStr& key, bool value) override;
  void SetFloat(const rt::NStr& key, float value) override;
  void SetInt(const rt::NStr& key, int32_t value) override;
  void SetUInt(const rt::NStr& key, uint32_t value) override;
  void SetLong(const rt::NStr& key, int64_t value) override;
  void SetULong(const rt::NStr& key, uint64_t value) override;
  // A null text stores nothing.
  void SetString(const rt::NStr& key, const rt::NStr& value) override;
  // Stores the date's 64-bit binary form through SetLong.
  void SetDateTime(const rt::NStr& key, rt::DateTime value) override;
  void SaveMyDataWithPrefix(KVXISaveable* objectToSave, const rt::NStr& keyPrefix) override;

  virtual void Dispose();
  // Stores value under the prefixed key (adding or replacing) and records that key as the
  // last written; false, with nothing stored, for a null value. A null key raises
  // rt::ArgumentNullException "Can not assign a key of null.".
  virtual bool SetValue(const rt::NStr& key, const rt::Box& value);
  // Removes the entry stored under exactly key; the prefix is not applied.
  virtual void DeleteKey(const rt::NStr& key);
  virtual void DeleteAll();

  // The one read path of the typed getters. ReturnType is bool, int32_t, uint32_t, int64_t,
  // uint64_t, float or rt::NStr (text; a stored null reads as a null text).
  template <class ReturnType>
  ReturnType GetValue(const rt::NStr& key, ReturnType defaultValue);

  // Null for a null key, else currKeyPrefix (a null prefix first becomes "") + key.
  rt::NStr GetKeyWithCurrPrefix(const rt::NStr& key);
  void AddKeyPrefix(const rt::NStr& prefix);
  // Drops prefix from the end of currKeyPrefix when it ends with it (ordinal).
  void RemoveKeyPrefix(const rt::NStr& prefix);
  // Adds prefix, runs action, removes prefix; also when action throws, which then goes on.
  void ExecuteWithPrefix(const rt::NStr& prefix, const std::function<void()>& action);

  const std::string& lastKeyWrittenTo() const { return _lastKeyWrittenTo; }

  // Full keys (prefix included) to boxed values.
  rt::Dictionary<rt::NStr, rt::Box> dictionary;
  rt::NStr currKeyPrefix = std::string();

 protected:
  std::string _lastKeyWrittenTo;

 private:
  void LogReadFailure(const rt::NStr& key);
};

template <class ReturnType>
ReturnType KVXDictionaryStorage::GetValue(const rt::NStr& key, ReturnType defaultValue) {
  if (!HasKey(key)) return defaultValue;
  const rt::Box& stored = dictionary.Get(GetKeyWithCurrPrefix(key));
  if constexpr (std::is_same_v<ReturnType, rt::NStr>) {
    if (stored.IsNull()) return rt::NStr();
    if (const std::string* text = stored.TryGet<std::string>()) return rt::NStr(*text);
  } else {
    if (const ReturnType* value = stored.TryGet<ReturnType>()) return *value;
  }
  LogReadFailure(key);
  return defaultValue;
}

}  // namespace KVX
