/*
 * Exercises the relay that hands a push message to its registered listeners one after another, in
 * the order they were added. The listeners write to one shared journal, so its contents show who
 * was reached and in what order. A hook in the listener runs in the middle of a delivery, and the
 * tests use it to throw, change the list, or destroy the relay or another listener. An explicit
 * change of the list makes the delivery throw, while a listener that is merely destroyed is
 * skipped.
 */
#include "app/state/manager_firebase_messaging_receive.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/runtime/exception.h"
#include "testing/frame_driver.h"

namespace {

namespace App = Corvel::App;
using Relay = App::Manager_Firebase_Messaging_Receive;

class Listener : public App::IFirebaseMessagingListener {
 public:
  Listener(std::string name, std::vector<std::string>& journal)
      : name_(std::move(name)), journal_(journal) {}
  void OnReceive(const void* sender, const App::MessageReceivedEventArgs& args) override {
    // The entry is made before the hook runs, so a listener whose hook throws still appears in the
    // journal. " (self)" marks a message whose sender pointer is the listener's own address.
    journal_.push_back(name_ + ":" + args.Message.NotificationTitle +
                       (sender == this ? " (self)" : ""));
    if (onReceive) onReceive();
  }
  std::function<void()> onReceive;

 private:
  std::string name_;
  // Held by reference, so the journal must outlive the listener; the fixture owns it.
  std::vector<std::string>& journal_;
};

App::MessageReceivedEventArgs Message(const std::string& title) {
  App::MessageReceivedEventArgs args;
  args.Message.From = "1234";
  args.Message.NotificationTitle = title;
  args.Message.NotificationBody = "body";
  return args;
}

class PushRelayTest : public ::testing::Test {
 protected:
  Relay& Manager() { return *Relay::Instance(); }
  testing_support::FrameDriver driver_;
  std::vector<std::string> journal_;
};

TEST_F(PushRelayTest, EachListenerReceivesOnceInOrderAndWithNoneTheMessageIsDropped) {
  // A message that finds no listener is not stored for later: the listeners added afterwards start
  // with "gift".
  Manager().OnMessagingReceive(nullptr, Message("nobody"));
  EXPECT_TRUE(journal_.empty());
  Listener a("a", journal_), b("b", journal_);
  Manager().AddListener(&a);
  Manager().AddListener(&b);
  // Adding a listener twice or adding null changes nothing, which is why the count stays at 2.
  Manager().AddListener(&a);
  Manager().AddListener(nullptr);
  EXPECT_EQ(Manager().ListenerCount(), 2u);
  const int sender = 0;
  Manager().OnMessagingReceive(&sender, Message("gift"));
  EXPECT_EQ(journal_, (std::vector<std::string>{"a:gift", "b:gift"}));
  Manager().RemoveListener(&a);
  Manager().RemoveListener(&a);  // absent: nothing
  journal_.clear();
  // The sender is passed on untouched, so a listener can recognise its own message.
  Manager().OnMessagingReceive(&b, Message("again"));
  EXPECT_EQ(journal_, std::vector<std::string>{"b:again (self)"});
}

TEST_F(PushRelayTest, AThrowingListenerStopsTheDeliveryAndTheFailureReachesTheCaller) {
  Listener a("a", journal_), b("b", journal_), c("c", journal_);
  // The middle listener throws, so the journal can tell the one already served from the one after
  // it, which is never called.
  b.onReceive = [] { throw rt::InvalidOperationException("notice manager broken"); };
  for (Listener* l : {&a, &b, &c}) Manager().AddListener(l);
  try {
    Manager().OnMessagingReceive(nullptr, Message("m"));
    ADD_FAILURE() << "no failure";
  } catch (const rt::InvalidOperationException& failure) {
    EXPECT_EQ(failure.Message(), "notice manager broken");
  }
  EXPECT_EQ(journal_, (std::vector<std::string>{"a:m", "b:m"}));
}

// Changing the list inside OnReceive fails the delivery; the change itself stands.
TEST_F(PushRelayTest, AListenerChangingTheListFailsTheDelivery) {
  struct Case {
    const char* name;
    bool adds;  // else removes
    std::size_t countAfter;
  };
  // Three listeners are registered in each round, so adding one leaves 4 and removing one leaves
  // 2, although the delivery itself fails.
  for (const Case& c : {Case{"adding", true, 4}, Case{"removing", false, 2}}) {
    SCOPED_TRACE(c.name);
    journal_.clear();
    Listener a("a", journal_), b("b", journal_), c2("c", journal_), extra("x", journal_);
    for (Listener* l : {&a, &b, &c2}) Manager().AddListener(l);
    b.onReceive = [&] {
      if (c.adds) {
        Manager().AddListener(&extra);
      } else {
        Manager().RemoveListener(&a);
      }
    };
    EXPECT_THROW(Manager().OnMessagingReceive(nullptr, Message("m")),
                 rt::InvalidOperationException);
    // The listener that changes the list is the last one reached; the third gets nothing in either
    // round.
    EXPECT_EQ(journal_, (std::vector<std::string>{"a:m", "b:m"}));
    EXPECT_EQ(Manager().ListenerCount(), c.countAfter);
    // The relay serves both rounds but the listeners are locals of one round. Removing an absent
    // listener does nothing, so the loop can name all four whichever case ran.
    for (Listener* l : {&a, &b, &c2, &extra}) Manager().RemoveListener(l);
  }
}

// Owners destroyed from inside a delivery.
TEST_F(PushRelayTest, DestroyingTheRelayOrALaterListenerInsideADeliveryIsSafe) {
  {
    Listener a("a", journal_), b("b", journal_);
    Manager().AddListener(&a);
    Manager().AddListener(&b);
    // The relay goes away while its own delivery is still running. The call must return without
    // throwing and without reaching the second listener.
    a.onReceive = [&] { eng::DestroyImmediate(Manager().GetSceneObject()); };
    Manager().OnMessagingReceive(nullptr, Message("last"));
    EXPECT_EQ(journal_, std::vector<std::string>{"a:last"});
    EXPECT_FALSE(Relay::IsValidInstance());
  }
  driver_.Tick();
}

TEST_F(PushRelayTest, AListenerDeletedWithoutRemovalIsSkippedAndOneRemovingItselfFailsTheDelivery) {
  auto later = std::make_unique<Listener>("later", journal_);
  Listener a("a", journal_), last("last", journal_);
  Manager().AddListener(&a);
  Manager().AddListener(later.get());
  Manager().AddListener(&last);
  // The second listener is destroyed just before its turn, without being removed. That does not
  // count as a change of the list, so the delivery goes on to the last one.
  a.onReceive = [&] { later.reset(); };
  Manager().OnMessagingReceive(nullptr, Message("m"));
  EXPECT_EQ(journal_, (std::vector<std::string>{"a:m", "last:m"}));

  journal_.clear();
  auto polite = std::make_unique<Listener>("polite", journal_);
  Manager().AddListener(polite.get());
  last.onReceive = [&] {
    // Here the removal is explicit, so the delivery throws even though the listener is destroyed
    // right after it.
    Manager().RemoveListener(polite.get());
    polite.reset();
  };
  a.onReceive = nullptr;
  EXPECT_THROW(Manager().OnMessagingReceive(nullptr, Message("n")), rt::InvalidOperationException);
  EXPECT_EQ(journal_, (std::vector<std::string>{"a:n", "last:n"}));
}

}  // namespace
