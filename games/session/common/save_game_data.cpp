/*
 * Supplies the key, settings and hook helpers that the header's Save, Load and Settle templates
 * build on. SavePrefValue and ClearPrefValue do not call WriteSettings themselves, so a group of
 * changes has to end with it.
 */
#include "games/session/common/save_game_data.h"

#include <openssl/rand.h>

#include <array>
#include <cstdint>

#include "engine/platform/stored_settings.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/static_reset.h"
#include "foundation/core/player_prefs.h"
#include "framework/core/util/kvx_util_encoding.h"

namespace Corvel::Game {
namespace {

std::function<void(int)>& StepHook() {
  static std::function<void(int)> hook;
  // Registers once, on the first call; the lambda calls StepHook() only when the reset runs.
  static const bool registered = rt::StaticReset::Register([] { StepHook() = nullptr; });
  (void)registered;
  return hook;
}

}  // namespace

std::string Save_Game_Data::GetRandomString() {
  // Six bytes are 48 bits, which Base64 writes as 48 / 6 = 8 characters without padding, matching
  // KeyLength.
  std::array<uint8_t, 6> bytes{};
  // Throwing keeps the zero-filled array from becoming key text when the random source fails.
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
    throw rt::CryptographicException("The random source failed.");
  }
  return KVX::KVXUtil::ToBase64(bytes);
}

void Save_Game_Data::SavePrefValue(const std::string& key, std::string_view value) {
  ::Util::Runtime::PlayerPrefsString(key, "").SetValue(value);
}

std::string Save_Game_Data::LoadPrefValue(const std::string& key) {
  return ::Util::Runtime::PlayerPrefsString(key, "").Value();
}

std::string Save_Game_Data::GetEncKey(std::string_view roomId, std::string_view randomText) {
  return std::string(randomText) + std::string(roomId);
}

std::string Save_Game_Data::PendingPrefKey(std::string_view prefKey) {
  return std::string(prefKey) + ".Pending";
}

bool Save_Game_Data::Delete(std::string_view fileName) {
  return Store().Delete(fileName, false);
}

void Save_Game_Data::SetStepHookForTesting(std::function<void(int step)> hook) {
  StepHook() = std::move(hook);
}

Save_Message_Pack_Local& Save_Game_Data::Store() {
  return Save_Message_Pack_Local::Instance();
}

void Save_Game_Data::MakePendingCurrent(const std::string& prefKey, const std::string& pending) {
  // The current text is set before the pending one is cleared, and one write covers both changes.
  SavePrefValue(prefKey, pending);
  ClearPrefValue(PendingPrefKey(prefKey));
  WriteSettings();
}

void Save_Game_Data::ClearPrefValue(const std::string& key) {
  ::Util::Runtime::PlayerPrefsString(key, "").Delete();
}

void Save_Game_Data::WriteSettings() {
  eng::StoredSettings::SaveShared();
}

void Save_Game_Data::Step(int step) {
  if (const auto& hook = StepHook()) hook(step);
}

}  // namespace Corvel::Game
