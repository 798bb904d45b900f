/*
 * Loads the bingo screens' tuning values and turns ball numbers, bingo states and item numbers
 * into sprites. The image getters build a file name, join it to ImageRoot through ImagePath and
 * hand the path to GetSprite, which resolves it to a GUID and loads it. Callers must expect an
 * empty sprite.
 */
#include "games/session/rozed/rozed_game_setting.h"

#include "appcore/scenes/scriptable_settings.h"
#include "appcore/scenes/settings_json.h"
#include "engine/core/log.h"
#include "engine/graphics/sprite.h"
#include "engine/runtime/json_record.h"
#include "foundation/resources/resources_loader.h"
#include "games/session/rozed/rozed_game_setting2.h"

namespace Game::Rozed::GameData {

RT_JSON_DEFINE(Info_Patten_Anim)
RT_JSON_DEFINE(Option_Vibration)
RT_JSON_DEFINE(RozedGameSetting)

std::shared_ptr<RozedGameSetting> RozedGameSetting::InstanceOrDefaults() {
  // Without an asset each call makes a new object, so a value changed on it is not seen by the
  // next caller.
  if (auto settings = Instance()) return settings;
  return std::make_shared<RozedGameSetting>();
}

bool RozedGameSetting::ReadIsTest() const {
#ifdef CORVEL_LIVE_ENVIRONMENT
  return false;
#else
  return IsTest;
#endif
}

std::shared_ptr<eng::Sprite> RozedGameSetting::GetSprite(const std::string& path) {
  std::shared_ptr<eng::Sprite> sprite;
  // No loader, a path without a GUID and a throwing load all end the same way: sprite stays empty
  // and the path is logged below.
  if (ResourcesLoader* loader = ResourcesLoader::Instance()) {
    const std::string guid = loader->GetPathToGUID(path);
    if (!guid.empty()) {
      try {
        sprite = loader->Load<eng::Sprite>(guid);
      } catch (const std::exception& failure) {
        eng::Log::Exception(failure);
      }
    }
  }
  if (!sprite) eng::Log::Error("Path : " + path);
  return sprite;
}

std::string RozedGameSetting::ImagePath(const std::string& name) const {
  if (ImageRoot.empty()) return name;
  const char last = ImageRoot.back();
  // Adds a slash only where the root lacks one, so "A/" and "A" both give "A/name".
  return last == '/' || last == '\\' ? ImageRoot + name : ImageRoot + "/" + name;
}

std::string RozedGameSetting::BallSpritePath(int32_t number) const {
  // Integer division groups fifteen numbers to a picture: 1 to 15 give 1, 16 gives 15 / 15 + 1 =
  // 2, and 75 gives 74 / 15 + 1 = 5.
  return ImagePath("Rozed_Ingame_Ball_Bg_" + std::to_string((number - 1) / 15 + 1));
}

std::shared_ptr<eng::Sprite> RozedGameSetting::GetBallSprite(int32_t number) const {
  return GetSprite(BallSpritePath(number));
}

std::shared_ptr<eng::Sprite> RozedGameSetting::GetRozedButtonImage(bool isBingo) const {
  return GetSprite(ImagePath(std::string("Rozed_Ingame_Button") + (isBingo ? "1" : "2") + "_Bg"));
}

std::shared_ptr<eng::Sprite> RozedGameSetting::GetRozedItemImage(int32_t spriteNumber) const {
  return GetSprite(ImagePath("Rozed_Ingame_Skill_Icon_" + std::to_string(spriteNumber)));
}

void RegisterRozedSettingsAssets() {
  Corvel::App::RegisterScriptableSettings<RozedGameSetting>();
  Corvel::App::RegisterScriptableSettings<RozedGameSetting2>();
}

}  // namespace Game::Rozed::GameData
