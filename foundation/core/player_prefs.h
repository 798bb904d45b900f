// One object per stored setting: its key and a cached value over the engine's stored
// settings. Reads happen once, at construction; a changed value is written at once, equal
// values are not written. Flushing to disk is left to the engine's own saving.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Util::Runtime {

class PlayerPrefsBase {
 public:
  virtual ~PlayerPrefsBase() = default;
  const std::string& Key() const { return _key; }
  // Removes the key from storage; the cached value stays.
  void Delete();

 protected:
  explicit PlayerPrefsBase(std::string storageKey) : _key(std::move(storageKey)) {}
  std::string _key;
};

class PlayerPrefsString : public PlayerPrefsBase {
 public:
  PlayerPrefsString(std::string storageKey, std::string_view defaultValue);
  const std::string& Value() const { return _value; }
  void SetValue(std::string_view value);

 private:
  std::string _value;
};

class PlayerPrefsFloat : public PlayerPrefsBase {
 public:
  PlayerPrefsFloat(std::string storageKey, float defaultValue);
  float Value() const { return _value; }
  void SetValue(float value);

 private:
  float _value;
};

// Stored as the integer 1 or 0.
class PlayerPrefsBool : public PlayerPrefsBase {
 public:
  PlayerPrefsBool(std::string storageKey, bool defaultValue);
  bool Value() const { return _value; }
  void SetValue(bool value);

 private:
  bool _value;
};

class PlayerPrefsInt : public PlayerPrefsBase {
 public:
  PlayerPrefsInt(std::string storageKey, int32_t defaultValue);
  int32_t Value() const { return _value; }
  void SetValue(int32_t value);

 private:
  int32_t _value;
};

// Stored as its decimal text, since the store has no 64-bit integers.
class PlayerPrefsLong : public PlayerPrefsBase {
 public:
  PlayerPrefsLong(std::string storageKey, int64_t defaultValue);
  int64_t Value() const { return _value; }
  void SetValue(int64_t value);

 private:
  int64_t _value;
};

}  // namespace Util::Runtime
