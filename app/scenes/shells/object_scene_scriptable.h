// The scene catalogue: the asset GUID of each scene as the scene loader takes it. There is one
// game scene per build; which game shell it holds is a property of that scene.
#pragma once

#include <string>

#include "appcore/core/object_singleton_scriptable.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/json_record.h"

namespace Corvel::App {

struct Object_Scene_Scriptable : Corvel::Object_Singleton_Scriptable<Object_Scene_Scriptable> {
  static constexpr CorvelAssetClassifyAttribute AssetClassify{.IsCommon = true};

  std::string LogoScene;
  std::string LobbyScene;
  std::string Scene_Loading;
  std::string GameScene;
  std::string GameTestLobbyScene;

  template <class V>
  static void Describe(V& v) {
    using P = Object_Scene_Scriptable;
    v.Type(rt::RecordType("Corvel.Object_Scene_Scriptable"));
    v.Member(rt::Field("LogoScene", &P::LogoScene));
    v.Member(rt::Field("LobbyScene", &P::LobbyScene));
    v.Member(rt::Field("Scene_Loading", &P::Scene_Loading));
    v.Member(rt::Field("GameScene", &P::GameScene));
    v.Member(rt::Field("GameTestLobbyScene", &P::GameTestLobbyScene));
  }
};
RT_JSON_DECLARE(Object_Scene_Scriptable)

// The catalogue's entry, "" without the asset.
enum class eSceneEntry { Logo, Lobby, Loading, Game };
std::string SceneGuid(eSceneEntry entry);

}  // namespace Corvel::App
