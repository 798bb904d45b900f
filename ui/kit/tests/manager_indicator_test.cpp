// The touch-blocking indicator opened through the window stack: its look by the entries' options,
// the add log, hiding after the last release (also in a paused game), expiry in game time, the
// back key, scopes left by an exception, and a popup or blocker that goes away meanwhile.
#include <gtest/gtest.h>

#include <charconv>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "appcore/scenes/path_system_resource.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace manager_indicator_test {

namespace K = Corvel::UIKit;

// Every channel differs and the alpha is not 0, so a background equal to this can be neither
// Color::Clear() nor a colour with swapped channels.
const eng::Color kDim(0.1f, 0.2f, 0.3f, 0.6f);

// Narrows to float before printing, because std::to_chars gives the shortest digits that read back
// as the same value of the type it is given: 2.5 prints as 2.5, and 10.1 as 10.1 rather than a
// long double expansion. It writes no terminating zero, so the string is built from the end
// pointer; 32 characters hold any float in this form.
std::string FloatText(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value));
  return std::string(buffer, result.ptr);
}

class IndicatorTest : public window_stack_fixture::WindowStackTest {
 protected:
  // The template and the path setting must name the same guid, "g-indicator", and both are in
  // place before Start. The step is set last, so every wait below counts in frames of 1/60 second.
  void SetUp() override {
    WindowStackTest::SetUp();
    Template("g-indicator", "Indicator_UI", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Indicator_UI");
      root->AddComponent<eng::LayoutRect>();
      auto* indicator = root->AddComponent<K::Indicator_UI>();
      // The dim colour is kept apart from the image's own colour: the tests expect Bg to take it
      // for a dim or default entry and to be clear for a clean one.
      indicator->BgColor = kDim;
      indicator->Bg = eng::SceneObject::Create("Bg", root)->AddComponent<eng::Image>();
      indicator->Icon = eng::SceneObject::Create("Icon", root);
      return root;
    });
    Settings<Corvel::App::Path_System_Resource>(R"({"Indicator_UI": "g-indicator"})");
    Start();
    driver_.SetStep(1.0 / 60.0);
  }
  // The indicator on the SYSTEM layer, or none.
  static K::Indicator_UI* Shown() {
    return UIManager::Instance()->GetUIBase<K::Indicator_UI>(eUILayer::SYSTEM);
  }
  // This and Background go through Shown() without a null check, so a test has to assert that the
  // indicator is open before calling them.
  static bool IconShown() { return Shown()->Icon->ActiveSelf(); }
  static eng::Color Background() { return Shown()->Bg->GetColor(); }
};

// Clean entries are passed over when the look is chosen. In the first case the younger default
// entry therefore gives icon and dim; in the second the older dim entry wins, so the default
// entry's icon stays off; in the third neither entry asks for anything and the background is
// clear.
TEST_F(IndicatorTest, TheLookFollowsTheOldestDimOrIconEntryOnTheSystemLayer) {
  struct Case {
    const char* name;
    K::IndicatorOption first;
    K::IndicatorOption second;
    bool icon;
    eng::Color background;
  };
  const K::IndicatorOption none{false, true};
  for (const Case& c :
       {Case{"clean then default", K::IndicatorOption::Clean(), K::IndicatorOption::Default(), true,
             kDim},
        Case{"dim then default", K::IndicatorOption::Dim(), K::IndicatorOption::Default(), false,
             kDim},
        Case{"clean only", K::IndicatorOption::Clean(), none, false, eng::Color::Clear()}}) {
    SCOPED_TRACE(c.name);
    {
      K::Block_Indicator first(c.first, "first");
      K::Block_Indicator second(c.second, "second");
      ASSERT_NE(Shown(), nullptr);  // in the same frame
      EXPECT_EQ(K::Manager_Indicator::Popup(), Shown());
      EXPECT_EQ(IconShown(), c.icon);
      EXPECT_EQ(Background(), c.background);
      driver_.TickFor(0.3);  // the periodic check keeps the look
      EXPECT_EQ(IconShown(), c.icon);
      EXPECT_EQ(Background(), c.background);
    }
    // Both blocks were released at the end of the inner scope. 0.2 seconds is twelve frames,
    // enough for the periodic check to run and close the window before the next case starts.
    driver_.TickFor(0.2);
    EXPECT_EQ(Shown(), nullptr);
  }
}

TEST_F(IndicatorTest, AddingLogsTheCallerTheLookAndTheExpiryTime) {
  eng::LogCapture log;
  // Read before the adds with no frame ticked in between, so the expiry times in the log are
  // exactly this value plus 10.0, the default life, and plus 2.5.
  const double now = eng::Time::TimeSinceStart();
  K::Block_Indicator icon(K::IndicatorOption::Default(), "StartGame");
  K::Block_Indicator clean(K::IndicatorOption::Clean(), 2.5, "OnPurchase");
  // This combination matches none of the named looks, so its name is empty and the line has two
  // commas with a space between them.
  K::Block_Indicator odd(K::IndicatorOption{true, true}, 1.0, "Odd");
  EXPECT_TRUE(log.Contains(
      eng::LogLevel::Info,
      "Disabler_Add_Touch : StartGame, Default, ExpireTime(" + FloatText(now + 10.0) + ")"));
  EXPECT_TRUE(log.Contains(
      eng::LogLevel::Info,
      "Disabler_Add_Touch : OnPurchase, Clean, ExpireTime(" + FloatText(now + 2.5) + ")"));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "Disabler_Add_Touch : Odd, , ExpireTime("));
  EXPECT_NE(Shown(), nullptr);
}

// The check runs on unscaled time: a paused game still hides the indicator after its last release.
TEST_F(IndicatorTest, ReleasingTheLastOfTwoBlocksHidesTheIndicatorWithinATenthOfASecond) {
  for (float scale : {1.0f, 0.0f}) {
    SCOPED_TRACE(scale);
    eng::Time::SetTimeScale(scale);
    auto first = std::make_unique<K::Block_Indicator>(K::IndicatorOption::Default(), "first");
    auto second = std::make_unique<K::Block_Indicator>(K::IndicatorOption::Dim(), "second");
    // The whole pass takes under a second of the default ten second life, so only the releases can
    // hide the indicator here, not an expiry.
    driver_.TickFor(0.2);
    first.reset();
    driver_.TickFor(0.5);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_FALSE(IconShown());  // the dim one decides now
    second.reset();
    EXPECT_FALSE(K::Manager_Indicator::IsShown());  // no entry holds it any more
    // But its window still stands over the screen until the check hides it.
    EXPECT_TRUE(K::Manager_Indicator::Covering());
    // One check period plus two frames of slack, about 0.13 seconds, since the check can only run
    // on a frame boundary.
    driver_.TickFor(0.1 + 2.0 / 60.0);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(K::Manager_Indicator::Popup(), nullptr);
    EXPECT_FALSE(K::Manager_Indicator::Covering());
    eng::Time::SetTimeScale(1.0f);
  }
}

TEST_F(IndicatorTest, AnUnreleasedEntryExpiresInGameTime) {
  struct Case {
    const char* name;
    double expire;  // < 0: the default
    const char* caller;
  };
  for (const Case& c : {Case{"default ten seconds", -1.0, "forgotten"},
                        Case{"own half second", 0.5, "short"}, Case{"no caller", 0.5, ""}}) {
    SCOPED_TRACE(c.name);
    eng::LogCapture log;
    const double start = eng::Time::TimeSinceStart();
    // A negative time picks the overload without an expiry, which is how the ten second default
    // gets tested.
    const auto id =
        c.expire < 0 ? K::Manager_Indicator::Add(K::IndicatorOption::Default(), c.caller)
                     : K::Manager_Indicator::Add(K::IndicatorOption::Default(), c.expire, c.caller);
    const double life = c.expire < 0 ? 10.0 : c.expire;
    // The two waits bracket the expiry: for a life of 0.5 the indicator is still there at 0.45 and
    // gone by 0.65, which leaves room for the period of the check.
    driver_.TickFor(life - 0.05);
    EXPECT_NE(Shown(), nullptr);
    driver_.TickFor(0.2);
    EXPECT_EQ(Shown(), nullptr);
    // The logged time is the entry's own expiry, start plus life, not the later moment at which
    // the check noticed it.
    const std::string line = std::string("[Manager_Indicator] ") + c.caller + " is expired on " +
                             FloatText(start + life);
    EXPECT_EQ(log.Contains(eng::LogLevel::Info, line), *c.caller != '\0');
    // Searches for the bare phrase as well, so that an entry without a caller is shown to log no
    // expiry line in any form.
    EXPECT_EQ(log.Contains(eng::LogLevel::Info, "is expired on"), *c.caller != '\0');
    K::Manager_Indicator::Remove(id);  // long gone: nothing
  }

  // Paused, the game clock stands still: the entry outlives any real wait.
  K::Manager_Indicator::Add(K::IndicatorOption::Clean(), 0.5, "paused");
  eng::Time::SetTimeScale(0.0f);
  // Five unscaled seconds are ten times the entry's life. The check keeps running meanwhile, so
  // the entry survives only because its expiry is compared with the stopped game clock.
  driver_.TickFor(5.0);
  EXPECT_TRUE(K::Manager_Indicator::IsShown());
  EXPECT_NE(Shown(), nullptr);
  eng::Time::SetTimeScale(1.0f);
  driver_.TickFor(0.7);
  EXPECT_EQ(Shown(), nullptr);
}

// Add hands back the entry itself: who asked, the look, the second it lapses at, kept in the
// order added; a blocker of its own makes it lapse with the blocker.
TEST_F(IndicatorTest, AddReturnsTheEntryWithItsCallerLookAndExpiry) {
  const double start = K::Manager_Indicator::CurrentTime();
  const auto purchase = K::Manager_Indicator::Add(K::IndicatorOption::Dim(), 4.0, "OnPurchase");
  // The entry must not keep its blocker alive: this pointer stays the only owner, and resetting it
  // below is what makes the entry lapse.
  auto owner = std::make_shared<K::IDisabler_Touch>();
  const auto owned = K::Manager_Indicator::Add(owner, K::IndicatorOption::Clean(), 10.0, "owned");
  ASSERT_NE(purchase, nullptr);
  EXPECT_EQ(purchase->Caller, "OnPurchase");
  EXPECT_EQ(purchase->Option, K::IndicatorOption::Dim());
  EXPECT_NEAR(purchase->ExpireTime, start + 4.0, 1e-6);
  EXPECT_TRUE(purchase->IsValid(start + 3.9));
  // The end is exclusive: with a life of 4.0 the entry is valid at 3.9 and no longer at 4.0.
  EXPECT_FALSE(purchase->IsValid(start + 4.0));
  // Comparing shared pointers compares addresses, so the list must hold the very objects that Add
  // returned, in that order.
  EXPECT_EQ(K::Manager_Indicator::DisablerList(),
            (std::vector<std::shared_ptr<K::Disabler_Touch>>{purchase, owned}));

  EXPECT_TRUE(owned->IsValid(start));
  owner.reset();
  // Asked at the start time, ten seconds before expiry, so the lost blocker is the only possible
  // reason.
  EXPECT_FALSE(owned->IsValid(start)) << "its blocker is gone";
  auto newOwner = std::make_shared<K::IDisabler_Touch>();
  // A lapsed entry becomes valid again with a new blocker, as validity is worked out at each call
  // and not remembered.
  owned->SetTarget(newOwner);
  EXPECT_TRUE(owned->IsValid(start));

  K::Manager_Indicator::Remove(purchase);
  EXPECT_EQ(K::Manager_Indicator::DisablerList(),
            (std::vector<std::shared_ptr<K::Disabler_Touch>>{owned}));
  K::Manager_Indicator::Remove(owned);
  EXPECT_TRUE(K::Manager_Indicator::DisablerList().empty());
}

TEST_F(IndicatorTest, ADoubleRemoveAndTheBackKeyDoNothing) {
  const auto kept = K::Manager_Indicator::Add(K::IndicatorOption::Default(), "kept");
  K::Block_Indicator block(K::IndicatorOption::Dim(), "block");
  // The second Dispose, and the release at the end of the scope, must not take away the other
  // entry. If one did, the kept entry's icon would be gone below.
  block.Dispose();
  block.Dispose();
  K::Manager_Indicator::Remove(nullptr);
  UIManager::Instance()->SendBackButtonsUIBase();
  driver_.TickFor(0.3);
  ASSERT_NE(Shown(), nullptr);
  EXPECT_TRUE(IconShown());
  EXPECT_TRUE(K::Manager_Indicator::IsShown());
  K::Manager_Indicator::Remove(kept);
  K::Manager_Indicator::Remove(kept);
  driver_.TickFor(0.2);
  EXPECT_EQ(Shown(), nullptr);
}

TEST_F(IndicatorTest, AScopeLeftByAnExceptionReleasesItsEntry) {
  try {
    K::Block_Indicator block("Failing");
    ASSERT_NE(Shown(), nullptr);
    // Unwinding destroys the block before the handler is entered, so the entry is already released
    // at the first check after it, while the window itself waits for the next periodic check.
    throw std::runtime_error("call failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(K::Manager_Indicator::IsShown());
  driver_.TickFor(0.2);
  EXPECT_EQ(Shown(), nullptr);
}

TEST_F(IndicatorTest, APopupClosedOrDestroyedOrABlockerGoneMeanwhileIsHandled) {
  for (bool destroy : {true, false}) {
    SCOPED_TRACE(destroy ? "destroyed" : "closed");
    // The blocker's entry is the older one and asks for the icon. The clean entry added after it
    // keeps the indicator open once the blocker is gone, so the change of look can be seen.
    auto blocker = std::make_shared<K::IDisabler_Touch>();
    K::Manager_Indicator::Add(blocker, K::IndicatorOption::Default(), 10.0, "owner");
    auto clean = std::make_unique<K::Block_Indicator>(K::IndicatorOption::Clean(), "clean");
    // Someone clears the stacks, closing or destroying the indicator.
    UIManager::Instance()->Clear(destroy);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(K::Manager_Indicator::Popup(), nullptr);
    driver_.TickFor(0.2);  // the check opens it again
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(K::Manager_Indicator::Popup(), Shown());
    EXPECT_TRUE(IconShown());
    blocker.reset();  // its entry drops at the next check
    driver_.TickFor(0.2);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_FALSE(IconShown());
    EXPECT_EQ(Background(), eng::Color::Clear());
    clean.reset();
    driver_.TickFor(0.2);
    EXPECT_EQ(Shown(), nullptr);
  }
}

// A log listener that releases other entries while the check walks the list.
TEST_F(IndicatorTest, ReleasingEntriesFromTheExpiryLogEndsTheCheckSafely) {
  const auto other = K::Manager_Indicator::Add(K::IndicatorOption::Default(), 10.0, "other");
  // Both short entries lapse at 0.3 seconds, and the first expiry line removes the ten second
  // entry, so the list shrinks while it is being walked. The second line asks for the same removal
  // again, which has to do nothing.
  K::Manager_Indicator::Add(K::IndicatorOption::Default(), 0.3, "first");
  K::Manager_Indicator::Add(K::IndicatorOption::Default(), 0.3, "second");
  // The listener captures the entry by value, so the pointer it passes to Remove stays valid after
  // the list has dropped it.
  const int sink = eng::Log::AddSink([other](const eng::LogEntry& entry) {
    if (entry.message.find("is expired on") != std::string::npos)
      K::Manager_Indicator::Remove(other);
  });
  driver_.TickFor(0.5);
  eng::Log::RemoveSink(sink);
  // The long entry is gone after half a second, which only the listener's removal can explain.
  EXPECT_FALSE(K::Manager_Indicator::IsShown());
  driver_.TickFor(0.2);
  EXPECT_EQ(Shown(), nullptr);
}

}  // namespace manager_indicator_test
