// The shared set-up of the scene tests: a data folder and a package folder with the packed
// resource map, the UI root assets of the window stack, the settings assets of the scene
// catalogue and the resource catalogues (as JSON overrides), the lobby windows as built-in
// templates, the matching and spin windows in a bundle on disk under their fixed paths, and
// one registered scene per catalogue entry whose builder puts the given shell in it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/scenes/shells/object_scene_scriptable.h"
#include "app/scenes/shells/scene_registration.h"
#include "appcore/scenes/scriptable_settings.h"
#include "appcore/scenes/settings_assets.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/platform/screen.h"
#include "engine/platform/stored_settings.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/resources/scene_management.h"
#include "foundation/tests/bundle_pipeline_fixture.h"
#include "foundation/tests/window_root_templates.h"
#include "foundation/ui/transparent_input_bg.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/lobby_menus.h"
#include "testing/packed_assets.h"

namespace scene_fixture {

using namespace bundle_pipeline_fixture;

eng::LayoutRect* Stretch(eng::SceneObject* object);

class SceneTest : public BundlePipelineTest {
 protected:
  using ShellMaker = std::function<void(eng::SceneObject&)>;

  SceneTest();
  ~SceneTest() override;
  void SetUp() override;

  // The shells each scene gets; call before Start.
  void SetShell(const std::string& scene, ShellMaker maker);

  // Writes the maps and the bundle of the system-layer windows, starts the loader and the
  // bundle manager, and loads the first scene.
  void Start(const std::string& firstScene);

  // The name of the active scene.
  static std::string ActiveScene();

  // Frames until the active scene is the named one (false after max frames).
  // The new shell enters in the frame after activation: two more frames are run.
  bool TickUntilScene(const std::string& name, int maxFrames = 60);

  // The shell of the scene's root object, none when the scene is not loaded.
  template <class T>
  static T* Shell(const std::string& scene) {
    eng::SceneObject* root = eng::SceneObject::FindInWorld(scene);
    return root ? root->GetComponent<T>() : nullptr;
  }

  // A built-in template under "Assets/Resources/UI/Prefabs/<name>" with its GUID.
  void Template(const std::string& guid, const std::string& name,
                std::function<eng::SceneObject*()> builder);

  // Lists a settings asset in the packed map with its JSON override.
  template <class T>
  void Settings(const std::string& json) {
    packed_assets::AddSettingsOverride<T>(map_, PackageFolder(), json);
  }

  AssetGUIDToPathMP map_;
  std::map<std::string, ShellMaker> shells_;
};

}  // namespace scene_fixture
