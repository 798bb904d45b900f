// The shared set-up of the window tests: the three UI root assets of the window stack and a
// few window templates, registered as built-in templates and listed in the package's GUID
// map, so that the stack loads them through the resources loader as it does on a device.
// Every window opened here is a TestWindow that records its life-cycle calls, labelled by
// its "label" parameter.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bundle_pipeline_fixture.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/math/color.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/tests/prefab_templates.h"
#include "foundation/tests/window_root_templates.h"
#include "foundation/ui/transparent_input_bg.h"
#include "foundation/ui/ui_base.h"
#include "foundation/ui/ui_manager.h"
#include "testing/ui_driver.h"

namespace foundation_window_stack {

inline std::vector<std::string>* events = nullptr;

class TestWindow : public UIBase {
 public:
  std::string Label() const { return GetParam<std::string>("label"); }
  bool IsPopup() const override { return GetParam<bool>("popup"); }
  bool IsBackButton() const override { return GetParam<bool>("back"); }
  bool IgnoreTransparentBack() const override { return GetParam<bool>("ignore"); }

  void OnEnter() override;
  void OnExit() override;
  void OnRemoveCallback() override;
  void OnRefresh() override;
  bool OnBackButton() override;
  void OnUpdate(float) override;

  // Run after the call is logged; the window may be gone when they return.
  std::function<void(TestWindow&)> onEnter, onExit, onRemoveCallback, onRefresh, onBack, onUpdate;

 private:
  void Run(const char* what, const std::function<void(TestWindow&)>& hook);
};

eng::LayoutRect* Stretch(eng::SceneObject* object);

struct Kind {
  bool popup = false;
  bool back = false;
  bool ignore = false;
};

inline const eng::Color kShade{0.0f, 0.0f, 0.0f, 0.6f};

class WindowStackTest : public bundle_pipeline_fixture::BundlePipelineTest {
 protected:
  WindowStackTest();
  ~WindowStackTest() override;
  void SetUp() override;
  void TearDown() override;

  // A built-in template under "Assets/Resources/UI/Prefabs/<name>" with its GUID (the
  // package's map stores paths in lower case).
  static void Template(AssetGUIDToPathMP& map, const std::string& guid, const std::string& name,
                       std::function<eng::SceneObject*()> builder);

  UIManager& Manager() { return *UIManager::Instance(); }

  static UIParams Params(const std::string& label, Kind kind);
  TestWindow* Open(const std::string& label, Kind kind = {}, eUILayer layer = eUILayer::BASE);
  TestWindow* InsertAt(int index, const std::string& label, Kind kind = {},
                       eUILayer layer = eUILayer::BASE);

  eng::SceneObject* BlockerParent();
  bool BlockerShaded();

  testing_support::UiDriver ui_{driver_};
  std::vector<std::string> log_;
};

}  // namespace foundation_window_stack
