// Links opened in another application: only https pages, the store's page scheme and mail
// drafts leave the client; anything else is refused and logged. An opened link starts a window in
// which further links are dropped; before the opener is ready every link is dropped.
#include "services/open_url.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "testing/frame_driver.h"

namespace {

using Corvel::Plugins::OpenUrl;

// Drives the link opener and reads its effect from the list of addresses the application recorded.
// A link first passes the scheme check, then the delay window, and only then reaches the
// application. Refusal and dropping differ for the caller: Open returns false for a refused link
// but true for a dropped one, while OpenWithTimer returns false for both. The delay and the
// recorded list are static, so each test sets up what it needs of them.
TEST(OpenUrlTest, OnlyHttpsStorePagesAndMailDraftsAreOpened) {
  struct Case {
    const char* url;
    bool opened;
  };
  for (const Case& c :
       {Case{"https://store.example.com/app", true}, Case{"HTTPS://store.example.com/app", true},
        Case{"market://details?id=com.example", true}, Case{"http://store.example.com/app", false},
        Case{"javascript:alert(1)", false}, Case{"file:///etc/passwd", false},
        Case{"intent://scan#Intent;end", false}, Case{"https://", false}, Case{"", false},
        Case{"https://store.example.com/a b", false},
        Case{"mailto:?subject=&body=%28Sorted%29", true}, Case{"MAILTO:someone@example.com", true},
        Case{"mailto:", false}, Case{"mailto:?body=a b", false}}) {
    SCOPED_TRACE(c.url);
    // A zero delay makes the opener ready without a window, so a link opened in one pass cannot
    // cause the next to be dropped.
    OpenUrl::SetDelay(0);
    eng::Application::ClearOpenedURLs();
    eng::LogCapture log;
    EXPECT_EQ(OpenUrl::CanOpen(c.url), c.opened);
    EXPECT_EQ(OpenUrl::Open(c.url), c.opened);
    const std::vector<std::string> expected =
        c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{};
    EXPECT_EQ(eng::Application::openedURLs(), expected);
    EXPECT_EQ(log.Contains(eng::LogLevel::Warning, "[OpenUrl] Refused"), !c.opened);
  }
}

TEST(OpenUrlTest, AnOpenedLinkDropsTheNextOnesUntilTheDelayHasPassed) {
  testing_support::FrameDriver driver(0.1);
  eng::Application::ClearOpenedURLs();
  OpenUrl::SetDelay(1.5);
  EXPECT_TRUE(OpenUrl::Open("https://a.example.com/"));
  EXPECT_EQ(eng::Application::openedURLs(), std::vector<std::string>{"https://a.example.com/"})
      << "at once";
  // Five steps of 0.1 s make 0.5 s, still inside the 1.5 s window.
  driver.Tick(5);
  EXPECT_TRUE(OpenUrl::IsDelayWaiting());
  EXPECT_TRUE(OpenUrl::Open("https://b.example.com/")) << "dropped, yet reported as accepted";
  EXPECT_FALSE(OpenUrl::OpenWithTimer("https://b.example.com/"));
  EXPECT_EQ(eng::Application::openedURLs().size(), 1u);
  // Now 17 steps or 1.7 s have passed since the first link. The dropped link is not queued, so it
  // never shows up in the list.
  driver.Tick(12);
  EXPECT_FALSE(OpenUrl::IsDelayWaiting());
  EXPECT_TRUE(OpenUrl::OpenWithTimer("https://c.example.com/"));
  EXPECT_EQ(eng::Application::openedURLs(),
            (std::vector<std::string>{"https://a.example.com/", "https://c.example.com/"}));
}

TEST(OpenUrlTest, BeforeTheDelayIsSetNothingOpens) {
  testing_support::FrameDriver driver(0.1);
  eng::Application::ClearOpenedURLs();
  EXPECT_TRUE(OpenUrl::IsDelayWaiting());
  // Open reports true although nothing is opened; the empty list below is what proves the drop.
  EXPECT_TRUE(OpenUrl::Open("https://a.example.com/"));
  EXPECT_FALSE(OpenUrl::OpenWithTimer("https://a.example.com/"));
  EXPECT_TRUE(eng::Application::openedURLs().empty());
}

TEST(OpenUrlTest, TheWindowRunsOnUnscaledTimeAndARefusedLinkStartsNone) {
  testing_support::FrameDriver driver(0.1);
  eng::Application::ClearOpenedURLs();
  OpenUrl::SetDelay(0.5);
  EXPECT_FALSE(OpenUrl::OpenWithTimer("intent://scan#Intent;end")) << "refused here too";
  // Tells a refusal from a drop: had the refused link started a window, the next Open would be
  // swallowed.
  EXPECT_FALSE(OpenUrl::IsDelayWaiting());
  EXPECT_TRUE(OpenUrl::Open("https://a.example.com/"));
  // Stops scaled time. The six steps add 0.6 s of unscaled time only, which passes the 0.5 s
  // window; on scaled time the second link would be missing from the list.
  eng::Time::SetTimeScale(0);
  driver.Tick(6);
  EXPECT_TRUE(OpenUrl::Open("https://b.example.com/"));
  EXPECT_EQ(eng::Application::openedURLs(),
            (std::vector<std::string>{"https://a.example.com/", "https://b.example.com/"}));
}

}  // namespace
