// Links opened in another application: only https pages and the store's page scheme leave
// the client; anything else is refused and logged.
#include "services/open_url.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "testing/frame_driver.h"

namespace {

using Corvel::Plugins::OpenUrl;

TEST(OpenUrlTest, OnlyHttpsAndStorePagesAreOpened) {
  struct Case {
    const char* url;
    bool opened;
  };
  for (const Case& c : {Case{"https://store.example.com/app", true}, Case{"HTTPS://store.example.com/app", true},
                        Case{"market://details?id=com.example", true}, Case{"http://store.example.com/app", false},
                        Case{"javascript:alert(1)", false}, Case{"file:///etc/passwd", false},
                        Case{"intent://scan#Intent;end", false}, Case{"https://", false}, Case{"", false},
                        Case{"https://store.example.com/a b", false}}) {
    SCOPED_TRACE(c.url);
    eng::Application::ClearOpenedURLs();
    eng::LogCapture log;
    EXPECT_EQ(OpenUrl::Open(c.url), c.opened);
    const std::vector<std::string> expected = c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{};
    EXPECT_EQ(eng::Application::openedURLs(), expected);
    EXPECT_EQ(log.Contains(eng::LogLevel::Warning, "[OpenUrl] Refused"), !c.opened);
  }
}

TEST(OpenUrlTest, AnAllowedLinkWaitsForTheSetDelay) {
  testing_support::FrameDriver driver(0.1);
  eng::Application::ClearOpenedURLs();
  OpenUrl::SetDelay(0.5);
  ASSERT_TRUE(OpenUrl::Open("https://store.example.com/app"));
  driver.Tick(3);
  EXPECT_TRUE(eng::Application::openedURLs().empty());
  driver.Tick(4);
  EXPECT_EQ(eng::Application::openedURLs(), std::vector<std::string>{"https://store.example.com/app"});
}

}  // namespace
