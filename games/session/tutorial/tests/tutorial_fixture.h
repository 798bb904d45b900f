// The shared set-up of the tutorial tests: the window stack's root assets, the tutorial window
// (three skins, three focus holes, a cursor, text boxes) in a bundle on disk under its fixed
// path, the test's own tutorial table, a recording analytics sink and a frame driver.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "games/session/tutorial/manager_tutorial.h"
#include "games/session/tutorial/tests/tutorial_window_bundle.h"
#include "services/manager_analytics.h"
#include "testing/packed_assets.h"
#include "testing/ui_driver.h"

namespace Corvel::Data {
class Window_UI_Tutorial;
}  // namespace Corvel::Data

namespace tutorial_fixture {

struct RecordingAnalytics final : Corvel::Plugins::IAnalyticsSink {
  std::vector<Corvel::Plugins::AnalyticsEvent> events;
  void Send(const Corvel::Plugins::AnalyticsEvent& event) override { events.push_back(event); }
  // The guide steps sent, in order.
  std::vector<std::string> Steps() const;
};

class TutorialTest : public BundlePipelineTest {
 protected:
  TutorialTest();
  ~TutorialTest() override;
  void SetUp() override;

  // Writes the maps, the bundle with the tutorial window and the table, and starts the loader.
  void Start(const std::string& tutorialTable);

  // A built-in template under "Assets/Resources/UI/Prefabs/<name>" with its GUID.
  void Template(const std::string& guid, const std::string& name,
                std::function<eng::SceneObject*()> builder);

  // A template in the tutorial window's bundle under its asset path (before Start).
  void BundleTemplate(const std::string& guid, const std::string& path,
                      std::function<eng::SceneObject*()> builder);

  // Lists a settings asset in the packed map with its JSON override (before Start).
  template <class T>
  void Settings(const std::string& json) {
    packed_assets::AddSettingsOverride<T>(map_, PackageFolder(), json);
  }

  void TearDown() override;
  D::Manager_Tutorial* Manager() { return manager_.Get(); }
  D::Window_UI_Tutorial* Window() { return Manager() ? Manager()->TutorialWindow() : nullptr; }
  bool WindowOpen();
  // Starts the tutorial, recording each end-callback answer.
  bool StartRecorded(int index);
  bool Logged(eng::LogLevel level, const std::string& text) const {
    return logs_.Contains(level, text);
  }

  AssetGUIDToPathMP map_;
  std::vector<std::pair<std::string, std::string>> bundled_;

  testing_support::UiDriver ui_{driver_};
  eng::LogCapture logs_;
  std::shared_ptr<RecordingAnalytics> analytics_;
  eng::ObjPtr<D::Manager_Tutorial> manager_;
  std::vector<bool> ends_;
};

}  // namespace tutorial_fixture
