// The customisation preview over a real UI manager, timers and app save: apply puts in force
// only the options not already active, saves the app state once and closes after half a
// second under the loading indicator; cancel and back apply nothing; an apply callback that
// destroys the preview stops it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/core/storage/kvx_storage_manager.h"
#include "framework/ui/views/tests/view_test_scene.h"
#include "framework/ui/widgets/kvx_button.h"
#include "meta/progression/customization/controller_zvm_customize_preview.h"
#include "meta/progression/tests/progression_test_support.h"
#include "testing/temp_data_folder.h"

namespace customization_preview_test {

using namespace ZVM::Customization;
using namespace ZVM::Customization::UI;

// Both loads return null, so the preview is exercised without any picture and has to accept that.
class Background : public Option_ZVM_Background {
 public:
  TextureHandle LoadBackground() override { return nullptr; }
  TextureHandle LoadThumbnail() override { return nullptr; }
};

// Records the indicator calls in order. The id is written into the dismissal text, so a preview
// that dismisses some other id than the 7 it was given fails the comparison.
class Host : public Port_ZVM_Customize_Host {
 public:
  uint32_t ShowLoadingIndicator() override {
    calls.push_back("indicator shown");
    return 7;
  }
  void DismissLoadingIndicator(uint32_t id) override {
    calls.push_back("indicator " + std::to_string(id) + " dismissed");
  }
  std::vector<std::string> calls;
};

eng::ObjPtr<KVX::KVXButton> Button(eng::SceneObject* parent, const char* name) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  auto* button = object->AddComponent<KVX::KVXButton>();
  button->SetTargetGraphic(object->AddComponent<eng::Image>());
  return eng::ObjPtr<KVX::KVXButton>(button);
}

class PreviewTest : public ::testing::Test {
 protected:
  // The data folder is configured before anything that might use storage is created. The host and
  // the category come last, once the app and the timer manager exist.
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = folder.Path().string();
    eng::Application::Configure(config);
    scene = std::make_unique<view_test::Scene>();
    eng::SceneObject* appObject = eng::SceneObject::Create("App");
    appObject->AddComponent<KVX::KVXStorageManager>();
    app = appObject->AddComponent<progression_test_support::TestAppManager>();
    // Replaces the app's save with a counter, which is how the tests see that the state is saved
    // once per apply.
    app->save = [this](KVX::KVXIStorageWriter*) { ++saves; };
    scene->driver.Tick(3);
    timers = eng::SceneObject::Create("Timers")->AddComponent<KVX::KVXTimerManager>();
    Port_ZVM_Customize_Host::Install(&host);
    for (int id : {1, 2}) {
      auto option = std::make_shared<Background>();
      option->_uniqueId = id;
      options.push_back(option);
    }
    active = options[0];
    category = std::make_shared<Category_ZVM_Customization>(
        KVX::Localization::LocKey::INVALID_KEY, options,
        std::vector<Params_ZVM_Customize_Picker_Layout>{{}}, nullptr,
        [this](const OptionPtr& option) {
          // The option is recorded and made active before onApply runs, so both hold even when
          // onApply destroys the preview.
          applied.push_back(option);
          active = option;
          if (onApply) onApply();
        },
        [this] { return active; });
  }
  void TearDown() override {
    Port_ZVM_Customize_Host::Uninstall(&host);
    scene.reset();
  }
  // Shows a preview of a single category with the given choice. As the objects built here are a
  // template that is destroyed again, tests go through the returned preview.
  Controller_ZVM_Customize_Preview* Open(OptionPtr choice) {
    eng::SceneObject* root = eng::SceneObject::Create("Preview");
    root->AddComponent<eng::LayoutRect>();
    root->SetActive(false);
    auto* templ = root->AddComponent<Controller_ZVM_Customize_Preview>();
    eng::SceneObject* layout = eng::SceneObject::Create("Layout", root);
    layout->AddComponent<eng::LayoutRect>();
    auto* e = layout->AddComponent<Elements_ZVM_Customize_Preview>();
    e->cancelButton = Button(layout, "Cancel");
    e->applyButton = Button(layout, "Apply");
    templ->layoutPrefabs.emplace_back(e);
    preview = scene->ui->InstantiateMultiLayoutUI(templ, scene->root->GetTransform());
    eng::DestroyImmediate(root);
    preview->Configure({{category, std::move(choice)}});
    scene->ui->ShowView(preview);
    scene->Settle();
    return preview;
  }
  // Timers and scene are advanced by hand in equal steps of 0.05 s. The delay before applying
  // depends on the timers, so running scene frames alone would not bring it to an end.
  void Run(float seconds) {
    for (float t = 0.0f; t < seconds; t += 0.05f) {
      timers->DoUpdate(KVX::KVXTimeVals(0.05f, 0.05f));
      scene->Frame(0.05f);
    }
  }

  // Declared first and therefore destroyed last, so the folder outlives the scene and everything
  // in it.
  testing_support::TempDataFolder folder;
  std::unique_ptr<view_test::Scene> scene;
  progression_test_support::TestAppManager* app = nullptr;
  KVX::KVXTimerManager* timers = nullptr;
  Host host;
  std::vector<OptionPtr> options;
  // What the category reports as active. Applying changes it, as a real category would after its
  // option is put in force.
  OptionPtr active;
  std::shared_ptr<Category_ZVM_Customization> category;
  std::vector<OptionPtr> applied;
  // An optional extra step inside the apply callback; empty unless a test sets it.
  std::function<void()> onApply;
  int saves = 0;
  Controller_ZVM_Customize_Preview* preview = nullptr;
};

TEST_F(PreviewTest, ApplyingTheActiveOptionAppliesNothingButSavesAndClosesAfterHalfASecond) {
  struct Case {
    const char* name;
    int choice;
    std::size_t applications;
  };
  for (const Case& c : {Case{"already active", 0, 0}, Case{"a new choice", 1, 1}}) {
    // Both cases share one fixture, so the records and the active option are reset. Otherwise the
    // second case would count the first one's save.
    applied.clear();
    saves = 0;
    host.calls.clear();
    active = options[0];
    Open(options[static_cast<std::size_t>(c.choice)]);
    eng::ObjPtr<Controller_ZVM_Customize_Preview> alive(preview);
    int done = 0;
    preview->SetOptionsAppliedCB([&done] { ++done; });
    preview->currentlyDisplayedElement()->applyButton->OnClick().Invoke();
    // Straight after the click the indicator is up and nothing else has happened.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"indicator shown"})) << c.name;
    // 0.4 s stays short of the half-second delay, and the further 0.2 s crosses it at about 0.6 s
    // in total.
    Run(0.4f);
    EXPECT_TRUE(scene->ui->IsViewDisplayed(preview)) << c.name;
    EXPECT_EQ(saves, 0) << c.name;
    Run(0.2f);
    EXPECT_EQ(applied.size(), c.applications) << c.name;
    // One save in both cases, even when the chosen option was already active and nothing was
    // applied.
    EXPECT_EQ(saves, 1) << c.name;
    EXPECT_EQ(done, 1) << c.name;
    EXPECT_EQ(host.calls.back(), "indicator 7 dismissed") << c.name;
    scene->Settle();
    scene->driver.Tick();
    // Closing also destroys the preview, once the dismissal has settled and one more frame has
    // run.
    EXPECT_FALSE(alive) << c.name;
  }
}

TEST_F(PreviewTest, CancelAndBackApplyNothing) {
  // The choice is deliberately not the active option, so an unwanted apply would leave a trace in
  // applied.
  Open(options[1]);
  EXPECT_TRUE(preview->HandleBackButtonPressed());
  scene->Settle();
  // Runs well past the half second, so an apply that was merely delayed would be caught too.
  Run(1.0f);
  EXPECT_TRUE(applied.empty());
  EXPECT_EQ(saves, 0);
  EXPECT_FALSE(scene->ui->IsViewDisplayed(preview));
}

TEST_F(PreviewTest, APreviewClosedWhileItsApplyWaitsAppliesNothingAndTakesItsIndicatorAway) {
  Open(options[1]);
  int done = 0;
  preview->SetOptionsAppliedCB([&done] { ++done; });
  preview->currentlyDisplayedElement()->applyButton->OnClick().Invoke();
  ASSERT_EQ(host.calls, (std::vector<std::string>{"indicator shown"}));
  // Back arrives while the apply is still waiting, and must both drop the pending apply and
  // dismiss the indicator that was already shown.
  EXPECT_TRUE(preview->HandleBackButtonPressed());
  scene->Settle();
  scene->driver.Tick();
  // The time at which the apply would have fired passes here, after the preview has been closed.
  Run(1.0f);
  EXPECT_FALSE(scene->ui->IsViewDisplayed(preview));
  EXPECT_TRUE(applied.empty());
  EXPECT_EQ(saves, 0);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"indicator shown", "indicator 7 dismissed"}));
}

TEST_F(PreviewTest, AnApplyThatDestroysThePreviewStopsIt) {
  Open(options[1]);
  eng::ObjPtr<Controller_ZVM_Customize_Preview> alive(preview);
  int done = 0;
  preview->SetOptionsAppliedCB([&done] { ++done; });
  // Destroys the preview from inside the apply step, with the save and the indicator's dismissal
  // still to come. Those two must happen without the preview, whereas its own applied callback is
  // dropped.
  onApply = [this] { eng::DestroyImmediate(preview->GetSceneObject()); };
  preview->currentlyDisplayedElement()->applyButton->OnClick().Invoke();
  Run(1.0f);
  EXPECT_FALSE(alive);
  EXPECT_EQ(applied.size(), 1u);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(saves, 1);  // what was applied is still saved
  EXPECT_EQ(host.calls.back(), "indicator 7 dismissed");
}

}  // namespace customization_preview_test
