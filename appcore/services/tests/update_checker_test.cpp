/*
 * Runs UpdateChecker against an HTTP server on loopback, with frames ticked by hand until the
 * check's task completes. The outcome is judged by the callback values, the dialog's visibility,
 * the log and the URLs the application was asked to open. A reply has to be set with Answer before
 * Check sends the request. Loops over several cases share one fixture, so what a case judges must
 * be cleared or counted afresh on every pass.
 */
#include "appcore/services/update_checker.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "engine/ui/selectable.h"
#include "testing/frame_driver.h"
#include "testing/servers/loopback_http_server.h"

namespace Corvel {
namespace {

using testing_support::HttpServerReply;
using testing_support::HttpServerRequest;

// Ends in the identifier that SetUp gives the application; if the two differ, the request misses
// the handler. The query is left out here and compared separately.
constexpr const char* kPath = "/api/updates/check/com.corvel.test";

class UpdateCheckTest : public ::testing::Test {
 protected:
  // Also called by hand in the last test, to build a new dialog after one was destroyed.
  void SetUp() override {
    eng::Application::SetIdentifier("com.corvel.test");
    eng::Application::SetVersion("1.2.3");
    dialog = eng::SceneObject::Create("UpdateDialog");
    checker = dialog->AddComponent<UpdateChecker>();
    checker->btn_ok = Child("ok");
    checker->btn_no = Child("no");
    checker->btn_no2 = Child("no2");
    // Hidden from the start, so an active dialog later proves that ShowUpdateDialog ran.
    dialog->SetActive(false);
    checker->serviceHost = server.BaseUrl();
  }

  // Each button gets its own child object, because hiding a button deactivates the whole object it
  // sits on.
  eng::Button* Child(const char* name) {
    return eng::SceneObject::Create(name, dialog)->AddComponent<eng::Button>();
  }

  // The handler copies status and body, since it runs after this call has returned. Case loops
  // call this again for the same path and count on the newest reply being served.
  void Answer(int status, std::string body) {
    server.Handle("GET", kPath, [status, body](const HttpServerRequest&) {
      HttpServerReply reply;
      reply.status = status;
      reply.content_type = "application/json";
      reply.body = body;
      return reply;
    });
  }

  // Runs one check until its request has been answered and handled.
  void Check() {
    // The task ends once the answer is handled, not once the player has chosen: with a dialog on
    // screen, calls is still empty here.
    auto task = checker->CheckForUpdates([this](bool needUpdate) { calls.push_back(needUpdate); });
    ASSERT_TRUE(driver.TickUntilWithin([&] { return task.IsCompleted(); }, 10.0));
  }

  // Asks the hierarchy, so a button inside a hidden dialog counts as not shown even if it was
  // never hidden itself.
  static bool Shown(const eng::ObjPtr<eng::Button>& button) {
    return button && button->GetSceneObject()->ActiveInHierarchy();
  }

  testing_support::FrameDriver driver;
  testing_support::LoopbackHttpServer server;
  // Not owned; whoever destroys the dialog must null this by hand, as the last test does.
  eng::SceneObject* dialog = nullptr;
  UpdateChecker* checker = nullptr;
  // One entry per call, so comparing with {false} checks the value and that it came exactly once.
  std::vector<bool> calls;
};

TEST_F(UpdateCheckTest, AsksWithBundleIdVersionAndPlatform) {
  struct Case {
    eng::RuntimePlatform platform;
    const char* query;
  };
  // The editor case pins the fallback: only IPhonePlayer is sent as iOS, everything else as
  // Android.
  for (const Case c : {Case{eng::RuntimePlatform::Android, "?version=1.2.3&platform=Android"},
                       Case{eng::RuntimePlatform::LinuxEditor, "?version=1.2.3&platform=Android"},
                       Case{eng::RuntimePlatform::IPhonePlayer, "?version=1.2.3&platform=iOS"}}) {
    eng::Application::SetPlatform(c.platform);
    Answer(200, R"({"needUpdate":false})");
    const std::size_t before = server.RequestCount();
    Check();
    ASSERT_EQ(server.RequestCount(), before + 1);
    EXPECT_EQ(server.Requests().back().target, std::string(kPath) + c.query);
    EXPECT_EQ(server.Requests().back().body, "");
  }
}

// Answers that let loading go on at once, with what the log then shows.
TEST_F(UpdateCheckTest, AnswersWithoutAnUpdateContinueLoadingAtOnce) {
  struct Case {
    int status;
    const char* body;
    const char* errorLine;
  };
  // A null errorLine demands no error at all. "{}" keeps the default needUpdate of false, while an
  // array or null parses but is skipped as no object. The 500 asks for an update in vain, because
  // the request's result is judged before its body is read.
  const std::vector<Case> cases = {
      {200, R"({"needUpdate":false})", nullptr},
      {200, R"({"forceUpdate":true,"updateUrl":"https://x.test"})", nullptr},
      {200, "{}", nullptr},
      {200, "[true]", nullptr},
      {200, "null", nullptr},
      {500, R"({"needUpdate":true})", "update check error: "},
      {404, "", "update check error: "},
      {200, "<html>maintenance</html>", "update check error: "},
      {200, "", "update check error: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.status) + " " + c.body);
    calls.clear();
    Answer(c.status, c.body);
    eng::LogCapture log;
    Check();
    EXPECT_EQ(calls, std::vector<bool>{false});
    EXPECT_FALSE(dialog->ActiveSelf());
    if (c.errorLine)
      EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.errorLine));
    else
      EXPECT_EQ(log.Count(eng::LogLevel::Error), 0u);
  }
}

// An answer longer than the few keys of this service is none: refused with the HTTP client's
// size error (naming the limit, as every answer's is), no dialog, loading goes on.
TEST_F(UpdateCheckTest, AnAnswerPastItsLimitIsNoUpdateWithTheSizeError) {
  // The padding alone is 65536 bytes, so the keys around it push the body over the limit. It is
  // valid JSON asking for a forced update, so only the size check can turn it into false.
  Answer(200, R"({"needUpdate":true,"forceUpdate":true,"pad":")" + std::string(64 * 1024, 'x') +
                  R"("})");
  eng::LogCapture log;
  Check();
  EXPECT_EQ(calls, std::vector<bool>{false});
  EXPECT_FALSE(dialog->ActiveSelf());
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                           "update check error: Response body exceeds the size limit of 65536 "
                           "bytes"));
}

TEST_F(UpdateCheckTest, RefusedConnectionContinuesLoading) {
  // A loopback host, so plain http passes the scheme check and the failure comes from connecting.
  checker->serviceHost = "http://127.0.0.1:1";
  eng::LogCapture log;
  Check();
  EXPECT_EQ(calls, std::vector<bool>{false});
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "update check error: "));
}

TEST_F(UpdateCheckTest, OptionalUpdateOffersThreeButtonsAndEitherLaterContinues) {
  // The second pass reuses the dialog of the first. Had the old listeners stayed, pressing "no2"
  // would report false twice.
  for (const char* later : {"no", "no2"}) {
    SCOPED_TRACE(later);
    calls.clear();
    eng::Application::ClearOpenedURLs();
    Answer(
        200,
        R"({"needUpdate":true,"forceUpdate":false,"updateUrl":"https://store.test/app","version":"1.3"})");
    Check();
    EXPECT_TRUE(calls.empty());
    ASSERT_TRUE(dialog->ActiveSelf());
    EXPECT_TRUE(Shown(checker->btn_ok) && Shown(checker->btn_no) && Shown(checker->btn_no2));

    // Opening the link neither closes the dialog nor calls back, so a "later" button can still be
    // pressed.
    checker->btn_ok->Press();
    EXPECT_EQ(eng::Application::openedURLs(), std::vector<std::string>{"https://store.test/app"});
    EXPECT_TRUE(dialog->ActiveSelf());
    EXPECT_TRUE(calls.empty());

    (std::string(later) == "no" ? checker->btn_no : checker->btn_no2)->Press();
    EXPECT_FALSE(dialog->ActiveSelf());
    EXPECT_EQ(calls, std::vector<bool>{false});
  }
}

TEST_F(UpdateCheckTest, ForcedUpdateHidesTheFirstLaterAndNeverContinues) {
  // A dialog shown before as optional leaves no "later" handler behind.
  UpdateChecker::UpdateInfo earlier;
  earlier.needUpdate = true;
  checker->ShowUpdateDialog(earlier, false,
                            [this](bool needUpdate) { calls.push_back(needUpdate); });
  Answer(
      200,
      R"({"needUpdate":true,"forceUpdate":true,"updateUrl":"market://details?id=com.corvel.test"})");
  Check();
  ASSERT_TRUE(dialog->ActiveSelf());
  EXPECT_FALSE(Shown(checker->btn_no));
  EXPECT_TRUE(Shown(checker->btn_ok));
  // A forced update does not hide btn_no2; its press does nothing because its listeners were
  // removed.
  checker->btn_no2->Press();
  checker->btn_ok->Press();
  driver.Tick(5);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(dialog->ActiveSelf());
  EXPECT_EQ(eng::Application::openedURLs(),
            std::vector<std::string>{"market://details?id=com.corvel.test"});
}

// The update button opens https and store pages only; any other link is logged, not opened.
TEST_F(UpdateCheckTest, UpdateButtonOpensOnlyHttpsAndStoreLinks) {
  struct Case {
    const char* url;
    bool opened;
  };
  const std::vector<Case> cases = {
      {"https://play.google.com/store/apps/details?id=com.corvel.test", true},
      {"HTTPS://store.test/app", true},
      {"market://details?id=com.corvel.test", true},
      {"http://store.test/app", false},
      {"javascript:alert(1)", false},
      {"intent://details#Intent;scheme=market;end", false},
      {"file:///data/data/com.corvel.test/shared_prefs", false},
      {"https://", false},
      {"", false},
      {"store.test/app", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    eng::Application::ClearOpenedURLs();
    UpdateChecker::UpdateInfo info;
    info.needUpdate = true;
    info.updateUrl = c.url;
    eng::LogCapture log;
    // Shown directly, without a request. Each call replaces the button's listener, so one press
    // opens one link at most.
    checker->ShowUpdateDialog(info, false, {});
    checker->btn_ok->Press();
    EXPECT_EQ(eng::Application::openedURLs().size(), c.opened ? 1u : 0u);
    EXPECT_EQ(log.Contains(eng::LogLevel::Warning, "update link refused"), !c.opened);
  }
}

// The dialog destroyed by whoever hears the answer, or while the request runs.
TEST_F(UpdateCheckTest, DialogDestroyedFromTheCallbackOrMeanwhileIsLeftAlone) {
  // The three moments differ in what is running: the check's own coroutine, a button's click
  // handler, or the pending request.
  enum class When { InNoUpdateCallback, InLaterCallback, WhileRequestRuns };
  for (const When when :
       {When::InNoUpdateCallback, When::InLaterCallback, When::WhileRequestRuns}) {
    SCOPED_TRACE(static_cast<int>(when));
    if (!dialog) SetUp();
    int heard = 0;
    Answer(200, when == When::InLaterCallback
                    ? R"({"needUpdate":true,"updateUrl":"https://store.test"})"
                    : R"({"needUpdate":false})");
    eng::SceneObject* doomed = dialog;
    auto task = checker->CheckForUpdates([&](bool) {
      ++heard;
      eng::DestroyImmediate(doomed);
      dialog = nullptr;
    });
    // Destroyed before any tick, so the resumed check finds its handle empty and returns without
    // calling back.
    if (when == When::WhileRequestRuns) {
      eng::DestroyImmediate(doomed);
      dialog = nullptr;
    }
    ASSERT_TRUE(driver.TickUntilWithin([&] { return task.IsCompleted(); }, 10.0));
    if (when == When::InLaterCallback) {
      // An offered update completes the task without calling back, so the dialog must survive
      // until the press below.
      ASSERT_TRUE(dialog);
      checker->btn_no->Press();
    }
    driver.Tick(2);
    EXPECT_EQ(heard, when == When::WhileRequestRuns ? 0 : 1);
    EXPECT_EQ(dialog, nullptr);
  }
}

}  // namespace
}  // namespace Corvel
