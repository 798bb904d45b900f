/*
 * Builds the templates of the window tests and records what their windows are told. SetUp points
 * the shared events pointer at the fixture's log, registers the templates, writes their GUID map
 * and then starts the resources loader. Open and InsertAt pack a label and a Kind into parameters,
 * which TestWindow reads back to answer the manager's questions. Its logged callbacks go through
 * Run, which writes the entry before calling the test's hook.
 */
#include "foundation/tests/window_stack_fixture.h"

namespace foundation_window_stack {

void TestWindow::OnEnter() {
  Run("OnEnter", onEnter);
}
void TestWindow::OnExit() {
  Run("OnExit", onExit);
}
void TestWindow::OnRemoveCallback() {
  Run("OnRemoveCallback", onRemoveCallback);
}
void TestWindow::OnRefresh() {
  Run("OnRefresh", onRefresh);
}
// The result is a constant, so nothing of the window is read after Run, whose hook may have
// destroyed it.
bool TestWindow::OnBackButton() {
  Run("OnBackButton", onBack);
  return false;
}
// Not logged, so that ticking frames adds no entries to the logs that tests compare exactly.
void TestWindow::OnUpdate(float) {
  if (onUpdate) onUpdate(*this);
}

// The entry is written first because the label comes from the window's parameters, which may be
// gone after the hook. With events null nothing is logged, but the hook still runs.
void TestWindow::Run(const char* what, const std::function<void(TestWindow&)>& hook) {
  if (events) events->push_back(Label() + "." + what);
  if (hook) {
    auto copy = hook;  // the hook may destroy this window and its members
    copy(*this);
  }
}

// Anchors at (0, 0) and (1, 1) with zero position and size make the rectangle cover its parent.
eng::LayoutRect* Stretch(eng::SceneObject* object) {
  auto* rect = object->GetOrAddComponent<eng::LayoutRect>();
  rect->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  return rect;
}

WindowStackTest::WindowStackTest() = default;
WindowStackTest::~WindowStackTest() = default;

void WindowStackTest::SetUp() {
  BundlePipelineTest::SetUp();
  eng::Screen::SetSize(1080, 1920);
  events = &log_;
  AssetGUIDToPathMP map;
  window_root_templates::AddWindowRootTemplates([&map](const std::string& guid,
                                                       const std::string& name,
                                                       std::function<eng::SceneObject*()> builder) {
    Template(map, guid, name, std::move(builder));
  });
  Template(map, "g-blocker", "TransparentInputBG", [] {
    eng::SceneObject* blocker = eng::SceneObject::Create("TransparentInputBG");
    Stretch(blocker);
    // The input-lock test expects exactly this colour back after unlocking.
    blocker->AddComponent<eng::Image>()->SetColor(kShade);
    blocker->AddComponent<TransparentInputBG>();
    return blocker;
  });
  Template(map, "g-window", "Window", [] {
    eng::SceneObject* window = eng::SceneObject::Create("Window");
    Stretch(window);
    // The auto-link test hangs its children below Body, one level under the window.
    Stretch(eng::SceneObject::Create("Body", window));
    return window;
  });
  // The map is serialised whole, so each Template call has to come before this line, and the file
  // has to exist before the loader is initialised.
  bundle_pipeline_fixture::WriteFile(
      PackageFolder() / "asset-guid-to-path-resources-mp.data",
      eng::MessagePackSerializer::Serialize(map, eng::MessagePackSerializerOptions::Default()));
  ResourcesLoader::Instance()->Initialized();
}

void WindowStackTest::TearDown() {
  // Cleared before the base class tears down, so windows closing there log nothing and the global
  // pointer does not outlive log_.
  events = nullptr;
  BundlePipelineTest::TearDown();
}

void WindowStackTest::Template(AssetGUIDToPathMP& map, const std::string& guid,
                               const std::string& name,
                               std::function<eng::SceneObject*()> builder) {
  prefab_templates::AddPrefabTemplate(map, guid, name, std::move(builder));
}

// Sets the four keys each time, so a window reused from the pool takes over no flag from its
// previous opening.
UIParams WindowStackTest::Params(const std::string& label, Kind kind) {
  UIParams params;
  params.Set("label", label);
  params.Set("popup", kind.popup);
  params.Set("back", kind.back);
  params.Set("ignore", kind.ignore);
  return params;
}

TestWindow* WindowStackTest::Open(const std::string& label, Kind kind, eUILayer layer) {
  const UIParams params = Params(label, kind);
  return Manager().Add<TestWindow>("g-window", layer, &params);
}

TestWindow* WindowStackTest::InsertAt(int index, const std::string& label, Kind kind,
                                      eUILayer layer) {
  const UIParams params = Params(label, kind);
  return Manager().Insert<TestWindow>("g-window", index, layer, &params);
}

// Null means that there is no blocker. A parked blocker gives the manager's own object instead.
eng::SceneObject* WindowStackTest::BlockerParent() {
  TransparentInputBG* blocker = Manager().InputBg();
  return blocker ? blocker->GetSceneObject()->Parent() : nullptr;
}

// Needs an existing blocker. It is kept in place but fully transparent behind full-screen windows,
// hence the test on alpha.
bool WindowStackTest::BlockerShaded() {
  return Manager().InputBg()->GetImage()->GetColor().a > 0.0f;
}

}  // namespace foundation_window_stack
