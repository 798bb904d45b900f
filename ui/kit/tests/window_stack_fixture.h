// The set-up of tests of windows opened through the window stack: a data folder and a package
// folder with the packed resource map, the window stack's root (a camera and one canvas per layer),
// the popups as built-in templates under their GUIDs, the settings assets as JSON overrides, and
// the sound manager's effect limits (without them no popup or button sound plays).
#pragma once

#include <cctype>
#include <fstream>
#include <functional>
#include <string>

#include "appcore/scenes/path_system_resource.h"
#include "appcore/scenes/scriptable_settings.h"
#include "appcore/scenes/settings_assets.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/camera.h"
#include "engine/core/scene_object.h"
#include "engine/platform/screen.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/tests/bundle_pipeline_fixture.h"
#include "foundation/tests/window_root_templates.h"
#include "foundation/ui/transparent_input_bg.h"
#include "foundation/ui/ui_manager.h"
#include "testing/packed_assets.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"
#include "ui/kit/tests/sound_limits.h"

namespace window_stack_fixture {

using namespace bundle_pipeline_fixture;

class WindowStackTest : public BundlePipelineTest {
 protected:
  WindowStackTest();
  ~WindowStackTest() override;
  void SetUp() override;

  // Writes the packed map and starts the resource loader.
  void Start();

  // A built-in template under "Assets/Resources/UI/Prefabs/<name>" with its GUID.
  void Template(const std::string& guid, const std::string& name,
                std::function<eng::SceneObject*()> builder);

  // Lists a settings asset in the packed map with its JSON override.
  template <class T>
  void Settings(const std::string& json) {
    packed_assets::AddSettingsOverride<T>(map_, PackageFolder(), json);
  }

  // The system tool tip (its text in Desc), listed in the system resource paths.
  void TooltipTemplate();
  // The text of the tool tip open on the layer, "(none)" without one.
  static std::string TipText(eUILayer layer);

  AssetGUIDToPathMP map_;
};

}  // namespace window_stack_fixture
