/*
 * Defines the JSON support of the scene catalogue and turns a scene entry into the GUID stored
 * there.
 */
#include "app/scenes/shells/object_scene_scriptable.h"

#include "engine/runtime/json_record.h"

namespace Corvel::App {

RT_JSON_DEFINE(Object_Scene_Scriptable)

std::string SceneGuid(eSceneEntry entry) {
  auto scenes = Object_Scene_Scriptable::Instance();
  if (!scenes) return {};
  switch (entry) {
    case eSceneEntry::Logo:
      return scenes->LogoScene;
    case eSceneEntry::Lobby:
      return scenes->LobbyScene;
    case eSceneEntry::Loading:
      return scenes->Scene_Loading;
    case eSceneEntry::Game:
      return scenes->GameScene;
  }
  // Reached only by a value outside the enum, as each named entry returns above.
  return {};
}

}  // namespace Corvel::App
