// The bodies of the tutorial tests' shared set-up, compiled once for the test executable.
#include "games/session/tutorial/tests/tutorial_fixture.h"

#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "appcore/scenes/scriptable_settings.h"
#include "appcore/scenes/settings_assets.h"
#include "data/client/game_info.h"
#include "data/client/manager_client_info.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/ui/image.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/tests/window_root_templates.h"
#include "foundation/ui/transparent_input_bg.h"
#include "foundation/ui/ui_manager.h"
#include "games/session/tutorial/window_ui_tutorial.h"

namespace tutorial_fixture {

// Prepares the engine, templates, settings and analytics for a tutorial test, and then starts the
// manager on a given table. SetUp fills the template map in memory, and a test may add to it or
// queue bundled templates before it calls Start. Start writes these to disk, initialises the
// loader and loads the table, so later registrations do not reach the written files.
std::vector<std::string> RecordingAnalytics::Steps() const {
  std::vector<std::string> steps;
  for (const auto& event : events) {
    // The first parameter's value is taken as the step, whatever its key, so events without
    // parameters are passed over. Steps keep the order in which they were recorded.
    if (event.name == "complete_guide" && !event.parameters.empty())
      steps.push_back(event.parameters[0].second);
  }
  return steps;
}

TutorialTest::TutorialTest() = default;
TutorialTest::~TutorialTest() = default;

void TutorialTest::SetUp() {
  BundlePipelineTest::SetUp();
  driver_.SetStep(0.1);
  eng::Screen::SetSize(1080, 1920);
  // The shared window templates pass through Template, so they land in the same map as the
  // fixture's own.
  window_root_templates::AddWindowRootTemplates(
      [this](const char* guid, const char* name, auto builder) {
        Template(guid, name, std::move(builder));
      });
  Template("g-blocker", "TransparentInputBG", [] {
    eng::SceneObject* blocker = eng::SceneObject::Create("TransparentInputBG");
    Stretch(blocker);
    // With raycasts off, the image itself takes no pointer hits.
    blocker->AddComponent<eng::Image>()->SetRaycastTarget(false);
    blocker->AddComponent<TransparentInputBG>();
    return blocker;
  });
  Corvel::App::RegisterSettingsAssets();
  // The fixture keeps its own reference to the sink so that tests can read the recorded events.
  analytics_ = std::make_shared<RecordingAnalytics>();
  Corvel::Plugins::Manager_Analytics::SetSink(analytics_);
  D::Manager_Client_Info::Instance().GameInfo().GameType = Corvel::Shared::GameType::SOLITAIRE;
}

void TutorialTest::Start(const std::string& tutorialTable) {
  WriteTutorialWindowBundle(
      CacheFolder(), bundled_,
      [this](const std::string& name, const Bytes& bytes) { return Record(name, bytes); });
  // The map is serialised once, here, so each Template call must come before this point.
  WriteFile(
      PackageFolder() / "asset-guid-to-path-resources-mp.data",
      eng::MessagePackSerializer::Serialize(map_, eng::MessagePackSerializerOptions::Default()));
  // The loader starts only after the bundle and the map have been written.
  ResourcesLoader::Instance()->Initialized();
  LoadTutorialTable(PackageFolder(), tutorialTable);
  manager_ = eng::ObjPtr<D::Manager_Tutorial>(D::Manager_Tutorial::Instance());
}

void TutorialTest::Template(const std::string& guid, const std::string& name,
                            std::function<eng::SceneObject*()> builder) {
  packed_assets::AddPrefabTemplate(map_, guid, name, std::move(builder));
}

void TutorialTest::BundleTemplate(const std::string& guid, const std::string& path,
                                  std::function<eng::SceneObject*()> builder) {
  // Unlike Template, this leaves the map alone: the builder is registered under "Builder_" plus
  // the guid, and the guid and path wait in bundled_ until Start writes the bundle.
  eng::TemplateRegistry::Register("Builder_" + guid, std::move(builder));
  bundled_.emplace_back(guid, path);
}

void TutorialTest::TearDown() {
  // The captured log is printed only for a failed test, and before the base class tears down.
  if (::testing::Test::HasFailure()) {
    for (const auto& entry : logs_.Entries()) std::cerr << "LOG " << entry.message << "\n";
  }
  BundlePipelineTest::TearDown();
}

bool TutorialTest::WindowOpen() {
  UIManager* ui = UIManager::Instance();
  // With no UI manager the window counts as closed.
  return ui && ui->GetUIBase<D::Window_UI_Tutorial>(eUILayer::BASE) != nullptr;
}

bool TutorialTest::StartRecorded(int index) {
  // Each ending appends its skip flag to ends_, so a test can check both how often and how a
  // tutorial ended. The callback captures the fixture, which must outlive the run.
  return Manager()->StartTutorial(index, [this](bool isSkip) { ends_.push_back(isSkip); });
}

}  // namespace tutorial_fixture
