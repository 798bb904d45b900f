#include "games/dice/app/parameters_roll_mere_animations.h"

#include "engine/assets/settings_asset.h"
#include "engine/runtime/json_record.h"

namespace Rollmere {

std::shared_ptr<Parameters_Roll_Mere_Animations> Parameters_Roll_Mere_Animations::Load() {
  const std::string key(SETTINGS_PATH);
  eng::RegisterSettingsAsset<Parameters_Roll_Mere_Animations>(key);
  return eng::AssetRegistry::LoadBuiltIn<Parameters_Roll_Mere_Animations>(key);
}

const std::string& Parameters_Roll_Mere_Animations::GetTumblingDieTemplate(int32_t numFaces) const {
  return numFaces == 6 ? tumblingSixSidedDieTemplate : tumblingEightSidedDieTemplate;
}

const std::shared_ptr<const Definitions_Roll_Mere_Face>&
Parameters_Roll_Mere_Animations::GetFaceDefinitions(GameType type) const {
  return type == GameType::Plus ? plusFaceDefinitions : standardFaceDefinitions;
}

RT_JSON_DEFINE(Parameters_Roll_Mere_Animations)

}  // namespace Rollmere
