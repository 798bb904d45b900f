/*
 * Drives application reports (focus, pause, quit, low memory) through the engine's Notify calls
 * and checks what the event object passes on to its listeners. Listeners here are recorders that
 * append a line to a shared record, so comparing the record checks both which calls arrived and in
 * what order. A recorder's hook then acts in the middle of a walk: it removes and adds listeners,
 * throws, or destroys the event object. The event object is given raw pointers, so a test must
 * keep its listeners alive while they are registered. A FrameDriver is created before the first
 * use of the event object, and tests that loop over cases reset the statics after each one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "appcore/scenes/object_application_event.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "engine/runtime/static_reset.h"
#include "services/plugins_provider.h"
#include "testing/frame_driver.h"

namespace {

using Corvel::App::IApplicationEvent;
using Corvel::App::Object_Application_Event;

// Writes "<name> pause true", "<name> focus false", "<name> quit" to a shared record and
// runs its hook after writing.
class Recorder final : public IApplicationEvent {
 public:
  // The record is held by reference and shared between recorders, so it has to be declared before
  // them and outlive them.
  Recorder(std::string name, int32_t order, std::vector<std::string>& record)
      : name_(std::move(name)), order_(order), record_(record) {}
  int32_t Order() const override { return order_; }
  void SetOrder(int32_t order) override { order_ = order; }
  void ApplicationFocus(bool hasFocus) override {
    Note(std::string("focus ") + (hasFocus ? "true" : "false"));
  }
  void ApplicationPause(bool isPause) override {
    Note(std::string("pause ") + (isPause ? "true" : "false"));
  }
  void ApplicationQuit() override { Note("quit"); }

  std::function<void()> hook;

 private:
  // The line is written before the hook runs. A hook that throws or destroys the event object
  // therefore still leaves its line, and a hook reading the record's size already counts the
  // current report.
  void Note(const std::string& what) {
    record_.push_back(name_ + " " + what);
    if (hook) hook();
  }
  std::string name_;
  int32_t order_;
  std::vector<std::string>& record_;
};

using Lines = std::vector<std::string>;

// Of the nine reports five arrive. The first two repeat the starting state, and the second "pause
// true" and second "focus false" repeat the state just set.
TEST(ApplicationEvents, OnlyChangedFocusAndPauseReportsReachTheListeners) {
  testing_support::FrameDriver driver;
  Lines record;
  Recorder a("a", 0, record);
  Object_Application_Event* events = Object_Application_Event::Instance();
  events->AddListener(&a);
  eng::Application::NotifyFocus(true);   // focus starts gained
  eng::Application::NotifyPause(false);  // and not paused
  eng::Application::NotifyPause(true);
  eng::Application::NotifyPause(true);
  eng::Application::NotifyFocus(false);
  eng::Application::NotifyFocus(false);
  eng::Application::NotifyPause(false);
  // Quit carries no state to compare with, so both calls are passed on.
  eng::Application::NotifyQuit();
  eng::Application::NotifyQuit();
  EXPECT_EQ(record, (Lines{"a pause true", "a focus false", "a pause false", "a quit", "a quit"}));
  EXPECT_FALSE(events->IsFocus);
  EXPECT_FALSE(events->IsPause);
}

TEST(ApplicationEvents, ListenersAreCalledInAscendingOrderWhateverTheRegistrationOrder) {
  struct Case {
    // Negative orders are allowed: -3 is called before 0. The registration 5, -3, 10, 0 has to
    // come out as -3, 0, 5, 10.
    std::vector<int32_t> orders;  // in registration order; listener names are their orders
    Lines called;
  };
  const Case cases[] = {
      {{0, 10}, {"0 quit", "10 quit"}},
      {{10, 0}, {"0 quit", "10 quit"}},
      {{5, -3, 10, 0}, {"-3 quit", "0 quit", "5 quit", "10 quit"}},
  };
  for (const Case& c : cases) {
    testing_support::FrameDriver driver;
    Lines record;
    // The recorders sit behind unique_ptr so that their addresses hold when the vector grows; the
    // event object was given those addresses.
    std::vector<std::unique_ptr<Recorder>> listeners;
    for (int32_t order : c.orders) {
      listeners.push_back(std::make_unique<Recorder>(std::to_string(order), order, record));
      Object_Application_Event::Instance()->AddListener(listeners.back().get());
    }
    eng::Application::NotifyQuit();
    EXPECT_EQ(record, c.called) << c.orders.size() << " listeners";
    // The reset runs while this case's recorders still exist, and the next case then starts
    // without their entries.
    rt::StaticReset::ResetAll();
  }
}

TEST(ApplicationEvents, AListenerAddedTwiceIsOneEntryAndOneRemovalTakesIt) {
  testing_support::FrameDriver driver;
  Lines record;
  Recorder a("a", 0, record);
  Object_Application_Event* events = Object_Application_Event::Instance();
  events->AddListener(&a);
  events->AddListener(&a);
  // Neither the repeated listener nor the null one adds an entry, so the list size stays at 1.
  events->AddListener(nullptr);
  EXPECT_EQ(events->Listeners().size(), 1u);
  eng::Application::NotifyPause(true);
  EXPECT_EQ(record, Lines{"a pause true"});
  events->RemoveListener(&a);
  events->RemoveListener(&a);  // no longer listed: nothing
  eng::Application::NotifyPause(false);
  EXPECT_EQ(record, Lines{"a pause true"});
}

TEST(ApplicationEvents, LowMemoryRecordsTheSecondsSinceStartWhileEnabled) {
  testing_support::FrameDriver driver;
  driver.Clock().Set(12.5);
  eng::LogCapture log;
  Object_Application_Event* events = Object_Application_Event::Instance();
  eng::Application::NotifyLowMemory();  // no plug-in provider yet: nowhere to record it
  EXPECT_TRUE(log.Entries().empty());
  // The same report left the log empty before this registration; after it the clock's 12.5 shows
  // up as "12.5 Seconds" in the recorded line.
  Corvel::Plugins::RegisterNetworkPorts();
  eng::Application::NotifyLowMemory();
  EXPECT_TRUE(
      log.Contains(eng::LogLevel::Info, "(no send)Crashlytics Key:LowMemory Value:12.5 Seconds"));

  // Cleared so that the line already captured can't be mistaken for one written while disabled.
  log.Clear();
  events->SetEnabled(false);
  eng::Application::NotifyLowMemory();
  EXPECT_TRUE(log.Entries().empty());

  events->SetEnabled(true);
  // Enabling an enabled object must not subscribe it a second time, or one report would be
  // recorded twice.
  events->SetEnabled(true);
  eng::Application::NotifyLowMemory();
  // The lines are counted because Contains would also hold if there were two of them.
  size_t recorded = 0;
  for (const eng::LogEntry& entry : log.Entries())
    recorded += entry.message.find("LowMemory") != std::string::npos;
  EXPECT_EQ(recorded, 1u);
}

TEST(ApplicationEvents, AWalkUsesTheListAsItStoodAndSkipsListenersRemovedMeanwhile) {
  testing_support::FrameDriver driver;
  Lines record;
  Object_Application_Event* events = Object_Application_Event::Instance();
  auto first = std::make_unique<Recorder>("first", 0, record);
  auto removed = std::make_unique<Recorder>("removed", 5, record);
  auto added = std::make_unique<Recorder>("added", 1, record);
  events->AddListener(first.get());
  events->AddListener(removed.get());
  // On the first pause the hook swaps "removed" (order 5) for "added" (order 1). The new listener
  // sorts after "first", yet it is not called until the next report. On that next report `removed`
  // is already null, so the hook returns early.
  first->hook = [&] {
    if (!removed) return;
    // The listener is taken off the list before its memory is released, since the event object
    // holds just its address.
    events->RemoveListener(removed.get());
    removed.reset();  // gone for good: calling it would read freed memory
    events->AddListener(added.get());
  };
  eng::Application::NotifyPause(true);
  EXPECT_EQ(record, Lines{"first pause true"});
  eng::Application::NotifyPause(false);
  EXPECT_EQ(record, (Lines{"first pause true", "first pause false", "added pause false"}));
}

TEST(ApplicationEvents, AListenerThatThrowsStopsThatReportOnly) {
  testing_support::FrameDriver driver;
  eng::LogCapture log;
  Lines record;
  Recorder failing("failing", 0, record), later("later", 1, record);
  failing.hook = [&] {
    // The size is 1 only during the first report, as the line is written before the hook. By the
    // second report it is 2, so nothing is thrown and "later" gets its turn.
    if (record.size() == 1) throw std::runtime_error("listener broke");
  };
  Object_Application_Event::Instance()->AddListener(&failing);
  Object_Application_Event::Instance()->AddListener(&later);
  eng::Application::NotifyPause(true);
  EXPECT_EQ(record, Lines{"failing pause true"});
  // The exception ends up in the log and does not come out of NotifyPause; if it did, the test
  // would end here.
  EXPECT_TRUE(log.Contains(eng::LogLevel::Exception, "listener broke"));
  eng::Application::NotifyPause(false);
  EXPECT_EQ(record, (Lines{"failing pause true", "failing pause false", "later pause false"}));
}

TEST(ApplicationEvents, AListenerMayDestroyTheEventObjectDuringAWalk) {
  struct Case {
    const char* report;
    // Each report must differ from the starting state (focused, not paused), or it would be
    // dropped before reaching the listeners. Hence pause uses true and focus uses false.
    std::function<void()> raise;
    const char* firstLine;
  };
  const Case cases[] = {
      {"pause", [] { eng::Application::NotifyPause(true); }, "destroyer pause true"},
      {"focus", [] { eng::Application::NotifyFocus(false); }, "destroyer focus false"},
      {"quit", [] { eng::Application::NotifyQuit(); }, "destroyer quit"},
  };
  for (const Case& c : cases) {
    testing_support::FrameDriver driver;
    Lines record;
    Recorder destroyer("destroyer", 0, record), later("later", 1, record);
    Object_Application_Event* events = Object_Application_Event::Instance();
    eng::SceneObject* holder = events->GetSceneObject();
    // Destroys the scene object that holds the event object while the walk is still inside the
    // first listener. "later" must then be left out, so the record keeps a single line.
    destroyer.hook = [holder] { eng::DestroyImmediate(holder); };
    events->AddListener(&destroyer);
    events->AddListener(&later);
    c.raise();
    EXPECT_EQ(record, Lines{c.firstLine}) << c.report;
    driver.Tick();  // the memory goes at the end of the frame
    EXPECT_FALSE(Object_Application_Event::IsValidInstance()) << c.report;
    // Nothing is compared after this call; it has to return without reaching the destroyed object.
    eng::Application::NotifyLowMemory();  // unsubscribed with the object
    rt::StaticReset::ResetAll();
  }
}

}  // namespace
