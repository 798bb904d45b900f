// The build's game settings: a settings asset shipped among the built-in resources at
// "Settings/Settings_Game" (the content folder's "Settings/Settings_Game.json" overrides its
// fields), carrying the game code the build is for.
//
//   RegisterGameSettings();                       // once at start-up, before the first use
//   std::string code = Settings_Game::Instance()->Code;
#pragma once

#include <memory>
#include <string>

#include "engine/runtime/describe.h"
#include "engine/runtime/json_record.h"
#include "foundation/util/foundation_ports.h"

namespace Corvel::BuildScript {

struct Settings_Game {
  static constexpr const char* SettingsPath = "Resources/Settings";
  static constexpr const char* SettingsAssetName = "Settings_Game";
  static constexpr const char* SettingsExtension = ".asset";

  // The game code of the build; sent in lower case as the game type of the connection data.
  std::string Code;
  std::string BuildVersion;
  // The key text of the platform's encrypted local save files (LocalSaveManager and
  // Save_Message_Pack_LocalManager), set on them at start-up.
  std::string LocalSaveKey;

  // "Resources/Settings/Settings_Game.asset".
  static std::string FullPath();
  // "Assets/Resources/Settings/Settings_Game.asset".
  static std::string AssetFullPath();
  // "Settings/Settings_Game": where the built-in store holds it.
  static std::string ResourcesPath();
  // The cached settings, loaded from ResourcesPath when none are cached; null when there is
  // no such asset (and nothing is cached then).
  static std::shared_ptr<Settings_Game> NullableInstance();
  // NullableInstance, or else new empty settings, which are cached. Never null.
  static std::shared_ptr<Settings_Game> Instance();

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.BuildScript.Settings_Game"));
    v.Member(rt::Field("Code", &Settings_Game::Code));
    v.Member(rt::Field("BuildVersion", &Settings_Game::BuildVersion));
    v.Member(rt::Field("LocalSaveKey", &Settings_Game::LocalSaveKey));
  }
};
RT_JSON_DECLARE(Settings_Game)

// Makes the settings loadable from the built-in store.
void RegisterGameSettings();
// Hands the local save files the key text the settings hold.
void ApplyLocalSaveKey();

// The foundation's game settings: the code of Settings_Game.
class GameSettingsPort final : public Util::IGameSettings {
 public:
  std::string Code() override { return Settings_Game::Instance()->Code; }
};

}  // namespace Corvel::BuildScript
