#include "foundation/core/player_prefs.h"

#include "engine/platform/stored_settings.h"
#include "engine/runtime/culture.h"
#include "engine/runtime/number_parse.h"

namespace Util::Runtime {
namespace player_prefs_detail {

eng::StoredSettings& Store() {
  return eng::StoredSettings::Shared();
}

}  // namespace player_prefs_detail

void PlayerPrefsBase::Delete() {
  player_prefs_detail::Store().DeleteKey(_key);
}

PlayerPrefsString::PlayerPrefsString(std::string storageKey, std::string_view defaultValue)
    : PlayerPrefsBase(std::move(storageKey)),
      _value(player_prefs_detail::Store().GetString(_key, defaultValue)) {}

void PlayerPrefsString::SetValue(std::string_view value) {
  if (value == _value) return;
  _value = std::string(value);
  player_prefs_detail::Store().SetString(_key, _value);
}

PlayerPrefsFloat::PlayerPrefsFloat(std::string storageKey, float defaultValue)
    : PlayerPrefsBase(std::move(storageKey)),
      _value(player_prefs_detail::Store().GetFloat(_key, defaultValue)) {}

void PlayerPrefsFloat::SetValue(float value) {
  if (value == _value) return;
  _value = value;
  player_prefs_detail::Store().SetFloat(_key, _value);
}

PlayerPrefsBool::PlayerPrefsBool(std::string storageKey, bool defaultValue)
    : PlayerPrefsBase(std::move(storageKey)),
      _value(player_prefs_detail::Store().GetInt(_key, defaultValue ? 1 : 0) != 0) {}

void PlayerPrefsBool::SetValue(bool value) {
  if (value == _value) return;
  _value = value;
  player_prefs_detail::Store().SetInt(_key, _value ? 1 : 0);
}

PlayerPrefsInt::PlayerPrefsInt(std::string storageKey, int32_t defaultValue)
    : PlayerPrefsBase(std::move(storageKey)),
      _value(player_prefs_detail::Store().GetInt(_key, defaultValue)) {}

void PlayerPrefsInt::SetValue(int32_t value) {
  if (value == _value) return;
  _value = value;
  player_prefs_detail::Store().SetInt(_key, _value);
}

PlayerPrefsLong::PlayerPrefsLong(std::string storageKey, int64_t defaultValue)
    : PlayerPrefsBase(std::move(storageKey)), _value(defaultValue) {
  int64_t stored = 0;
  if (rt::TryParse(player_prefs_detail::Store().GetString(_key), stored)) _value = stored;
}

void PlayerPrefsLong::SetValue(int64_t value) {
  if (value == _value) return;
  _value = value;
  player_prefs_detail::Store().SetString(_key, std::to_string(_value));
}

}  // namespace Util::Runtime
