/*
 * Prepares a test in two phases that share the packed map map_. SetUp and the Template calls fill
 * the map with prefab builders under their GUIDs, then Start writes the map to disk and starts the
 * resource loader. Start is not called by SetUp, so a derived test can add its own templates and
 * settings in between; whatever is added later is not in the written file.
 */
#include "ui/kit/tests/window_stack_fixture.h"

namespace window_stack_fixture {

WindowStackTest::WindowStackTest() = default;
WindowStackTest::~WindowStackTest() = default;

void WindowStackTest::SetUp() {
  BundlePipelineTest::SetUp();
  eng::Screen::SetSize(1080, 1920);
  sound_limits::Allow();
  Corvel::App::RegisterSettingsAssets();
  // The callback passes each window root template through Template, so these land in the same map
  // as the test's own popups.
  window_root_templates::AddWindowRootTemplates(
      [this](const char* guid, const char* name, auto builder) {
        Template(guid, name, std::move(builder));
      });
  Template("g-blocker", "TransparentInputBG", [] {
    eng::SceneObject* blocker = eng::SceneObject::Create("TransparentInputBG");
    blocker->AddComponent<eng::LayoutRect>();
    blocker->AddComponent<eng::Image>();
    blocker->AddComponent<TransparentInputBG>();
    return blocker;
  });
}

void WindowStackTest::Start() {
  // The file has to be written before Initialized is called on the loader, since it holds the map.
  WriteFile(
      PackageFolder() / "asset-guid-to-path-resources-mp.data",
      eng::MessagePackSerializer::Serialize(map_, eng::MessagePackSerializerOptions::Default()));
  ResourcesLoader::Instance()->Initialized();
}

void WindowStackTest::Template(const std::string& guid, const std::string& name,
                               std::function<eng::SceneObject*()> builder) {
  packed_assets::AddPrefabTemplate(map_, guid, name, std::move(builder));
}

void WindowStackTest::TooltipTemplate() {
  Template("g-tooltip", "TooltipPopup", [] {
    eng::SceneObject* root = eng::SceneObject::Create("TooltipPopup");
    root->AddComponent<eng::LayoutRect>()->SetSizeDelta({200, 80});
    auto* tip = root->AddComponent<Corvel::UI::Popup_UI_Tool_Tip>();
    tip->Desc = eng::SceneObject::Create("Desc", root)->AddComponent<eng::Label>();
    tip->_direction = eng::SceneObject::Create("Arrow", root)->AddComponent<eng::Image>();
    return root;
  });
  // The name must match the template's, and the value its GUID.
  Settings<Corvel::App::Path_System_Resource>(R"({"TooltipPopup": "g-tooltip"})");
}

std::string WindowStackTest::TipText(eUILayer layer) {
  auto* tip = UIManager::Instance()->GetUIBase<Corvel::UI::Popup_UI_Tool_Tip>(layer);
  return tip ? tip->Desc->Text() : "(none)";
}

}  // namespace window_stack_fixture
