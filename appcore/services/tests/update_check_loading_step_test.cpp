// The framework's loading screen asking the application's update check, end to end: the real
// loading screen, the step and the update dialog, and the check's request over real HTTP to a
// loopback update service.
#include "appcore/services/update_check_loading_step.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "appcore/services/update_checker.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/net/net_activity.h"
#include "engine/platform/application.h"
#include "engine/ui/selectable.h"
#include "framework/ui/widgets/tests/loading_screen_test_scene.h"
#include "testing/servers/loopback_http_server.h"
#include "testing/thread_gate.h"

namespace Corvel {
namespace {

using loading_test::LoadingScene;
using testing_support::HttpServerReply;
using testing_support::HttpServerRequest;
using Screen = ZVM::Controller_ZVM_Loading_Screen;

constexpr const char* kPath = "/api/updates/check/com.corvel.loading";

// The loading scene with the update dialog in place of the stand-in check.
struct UpdateLoadingScene {
  explicit UpdateLoadingScene(bool stepOnTheDialog = true) {
    eng::Application::SetIdentifier("com.corvel.loading");
    eng::Application::SetVersion("2.0.1");
    dialog = eng::SceneObject::Create("UpdateDialog", s.root);
    checker = dialog->AddComponent<UpdateChecker>();
    for (auto* slot : {&checker->btn_ok, &checker->btn_no, &checker->btn_no2}) {
      *slot = eng::SceneObject::Create("Button", dialog)->AddComponent<eng::Button>();
    }
    dialog->SetActive(false);
    checker->serviceHost = server.BaseUrl();
    // A step elsewhere names the dialog; one on the dialog's object finds it there.
    if (stepOnTheDialog) {
      step = dialog->AddComponent<UpdateCheckLoadingStep>();
    } else {
      step = s.root->AddComponent<UpdateCheckLoadingStep>();
      step->checker = checker;
    }
    s.screen->popupUpdate = step;
  }

  void Answer(int status, std::string body) {
    server.Handle("GET", kPath, [status, body](const HttpServerRequest&) {
      HttpServerReply reply;
      reply.status = status;
      reply.content_type = "application/json";
      reply.body = body;
      return reply;
    });
  }

  // Frames until the request has been answered and the answer handled (or the root is gone).
  bool RunUntilAnswered() {
    return s.driver.TickUntilWithin(
        [this] {
          return server.RequestCount() > 0 &&
                 (dialog->ActiveSelf() || Screen::isLoadingScreenVisible());
        },
        10.0);
  }

  bool MainSceneLoaded() const {
    return eng::SceneManager::GetSceneByName(LoadingScene::kMainScene).IsValid();
  }

  LoadingScene s;
  testing_support::LoopbackHttpServer server;
  eng::SceneObject* dialog = nullptr;
  UpdateChecker* checker = nullptr;
  UpdateCheckLoadingStep* step = nullptr;
};

TEST(UpdateCheckLoadingStepTest, WithoutAnUpdateTheLoadingScreenLoadsTheGameAndCloses) {
  struct Case {
    const char* name;
    bool stepOnTheDialog;
    int status;
    const char* body;
  };
  const Case cases[] = {
      {"no update, step on the dialog", true, 200, R"({"needUpdate":false})"},
      {"no update, step naming the dialog", false, 200, R"({"needUpdate":false})"},
      {"service error", true, 503, R"({"needUpdate":true,"forceUpdate":true})"},
      {"an answer that is not JSON", true, 200, "<html>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UpdateLoadingScene u(c.stepOnTheDialog);
    u.Answer(c.status, c.body);
    u.s.screen->BeginLoadingProcess();
    ASSERT_TRUE(u.RunUntilAnswered());
    ASSERT_EQ(u.server.RequestCount(), 1u);
    const std::string target = u.server.Requests().front().target;
    EXPECT_EQ(target, std::string(kPath) + "?version=2.0.1&platform=Android");
    u.s.RunUntilDismissed();
    EXPECT_FALSE(u.s.RootAlive());
    EXPECT_TRUE(u.MainSceneLoaded());
    EXPECT_TRUE(u.s.Has("main scene built"));
  }
}

TEST(UpdateCheckLoadingStepTest, AnOptionalUpdateHoldsLoadingUntilLaterIsPressed) {
  UpdateLoadingScene u;
  u.Answer(200, R"({"needUpdate":true,"forceUpdate":false,"updateUrl":"https://store.test/app"})");
  u.s.screen->BeginLoadingProcess();
  ASSERT_TRUE(u.RunUntilAnswered());
  u.s.Frames(20);
  EXPECT_TRUE(u.dialog->ActiveSelf());
  EXPECT_FALSE(Screen::isLoadingScreenVisible());
  EXPECT_FALSE(u.MainSceneLoaded());
  u.checker->btn_no2->Press();
  EXPECT_FALSE(u.dialog->ActiveSelf());
  u.s.RunUntilDismissed();
  EXPECT_FALSE(u.s.RootAlive());
  EXPECT_TRUE(u.MainSceneLoaded());
}

TEST(UpdateCheckLoadingStepTest, AForcedUpdateKeepsTheDialogUpAndTheGameUnloaded) {
  UpdateLoadingScene u;
  u.Answer(200, R"({"needUpdate":true,"forceUpdate":true,"updateUrl":"https://store.test/app"})");
  u.s.screen->BeginLoadingProcess();
  ASSERT_TRUE(u.RunUntilAnswered());
  u.checker->btn_no2->Press();
  u.s.Frames(200);
  EXPECT_TRUE(u.dialog->ActiveSelf());
  EXPECT_FALSE(Screen::isLoadingScreenVisible());
  EXPECT_FALSE(u.MainSceneLoaded());
  EXPECT_TRUE(u.s.RootAlive());
}

TEST(UpdateCheckLoadingStepTest, WithoutADialogLoadingGoesOnAtOnce) {
  UpdateLoadingScene u(/*stepOnTheDialog=*/false);
  u.Answer(200, R"({"needUpdate":true,"forceUpdate":true})");
  eng::DestroyImmediate(u.dialog);
  u.s.screen->BeginLoadingProcess();
  u.s.RunUntilDismissed();
  EXPECT_EQ(u.server.RequestCount(), 0u);
  EXPECT_FALSE(u.s.RootAlive());
  EXPECT_TRUE(u.MainSceneLoaded());
}

// The loading screen, the step or the whole loading root (dialog included) destroyed while the
// request runs: nothing is called on them; with only the step gone the dialog still answers.
TEST(UpdateCheckLoadingStepTest, OwnersDestroyedWhileTheRequestRuns) {
  for (const char* victim : {"loading screen", "step", "loading root"}) {
    SCOPED_TRACE(victim);
    // The service holds its answer until the owner is gone (the gate outlives the server).
    testing_support::Gate gate;
    std::atomic<bool> answered{false};
    UpdateLoadingScene u(/*stepOnTheDialog=*/false);
    const std::string what = victim;
    u.server.Handle("GET", kPath, [&gate, &answered](const HttpServerRequest&) {
      gate.Wait();
      HttpServerReply reply;
      reply.status = 200;
      reply.body = R"({"needUpdate":false})";
      answered = true;
      return reply;
    });
    u.s.screen->BeginLoadingProcess();
    const bool sent =
        u.s.driver.TickUntilWithin([&u] { return u.server.RequestCount() > 0; }, 10.0);
    if (what == "loading screen") eng::DestroyImmediate(u.s.screen->GetSceneObject());
    if (what == "step") eng::DestroyImmediate(u.step);
    if (what == "loading root") eng::DestroyImmediate(u.s.root);
    gate.Open();
    ASSERT_TRUE(sent);
    EXPECT_TRUE(u.s.driver.TickUntilWithin([&answered] { return answered.load(); }, 10.0));
    if (what == "step") {
      // The dialog's check belongs to the dialog: with the step gone, it still lets loading go on.
      u.s.RunUntilDismissed();
      EXPECT_TRUE(u.s.Has("main scene built"));
      EXPECT_FALSE(u.s.RootAlive());
    } else {
      // The answer arrives and is dropped.
      EXPECT_TRUE(u.s.driver.TickUntilSteady([] { return eng::NetActivity::InFlight() == 0; }));
      EXPECT_FALSE(u.s.Has("main scene built"));
      EXPECT_FALSE(Screen::isLoadingScreenVisible());
    }
  }
}

// The check's callback may destroy the loading objects: the step and the dialog with them.
TEST(UpdateCheckLoadingStepTest, ALaterPressThatTearsTheLoadingSceneDown) {
  UpdateLoadingScene u;
  u.Answer(200, R"({"needUpdate":true,"forceUpdate":false,"updateUrl":"https://store.test/app"})");
  u.s.screen->BeginLoadingProcess();
  ASSERT_TRUE(u.RunUntilAnswered());
  u.s.Frames(2);
  // Another listener of the "later" button, after the dialog's, takes the loading scene away.
  u.checker->btn_no->OnClick().AddListener([&u] { eng::DestroyImmediate(u.s.root); });
  u.checker->btn_no->Press();
  u.s.Frames(10);
  EXPECT_FALSE(u.s.RootAlive());
}

}  // namespace
}  // namespace Corvel
