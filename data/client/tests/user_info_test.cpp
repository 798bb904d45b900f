// Observable cells: what applying values does to the held value and who is told.
#include "data/client/user_info.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/runtime/ref.h"

namespace Corvel::Data {
namespace {

// Exercises UserInfo, a cell that holds one value and lets a derived class decide who hears of
// changes. Apply stores the value and runs the OnChanged hook with the old and new value; a hook
// that calls AnnounceToObservers starts a walk over the registered observers in order of
// registration. Set stores without running the hook. The cell does not keep its observers alive,
// so each test owns them through shared pointers. Much of the code below changes the observer
// list, or destroys the cell, while such a walk is running.
struct Record {
  std::string name;
};
using RecordRef = rt::Ref<Record>;

// A record that announces every applied value, as the announcing user records do, and
// remembers the pairs its hook saw.
class AnnouncingCell : public UserInfo<RecordRef> {
 public:
  std::vector<std::pair<RecordRef, RecordRef>> hooks;
  // Stands for work a hook does after announcing. It is skipped when the announcement reports that
  // the cell is gone.
  std::function<void()> afterAnnounce;

 protected:
  void OnChanged(RecordRef oldValue, RecordRef newValue) override {
    hooks.emplace_back(oldValue, newValue);
    // A false result means an observer destroyed this cell during the walk. The members are then
    // gone as well, so the hook must return without touching afterAnnounce; for the same reason
    // the pair is stored before announcing.
    if (!AnnounceToObservers(newValue)) return;
    if (afterAnnounce) afterAnnounce();
  }
};

// A silent record: the base hook, nobody is told.
class SilentCell : public UserInfo<RecordRef> {};

enum class Status { None = 0, Pending = 1, Done = 2 };

class AnnouncingStatus : public UserInfo<Status> {
 public:
  int hookRuns = 0;

 protected:
  void OnChanged(Status, Status newValue) override {
    ++hookRuns;
    // The result can be ignored because nothing of the cell is used after this call.
    AnnounceToObservers(newValue);
  }
};

// Several observers write into one log, which makes their relative order visible. The log is a
// plain pointer, so it has to outlive each observer that writes to it.
class RecordObserver : public IObserverGeneric<RecordRef> {
 public:
  explicit RecordObserver(std::string name, std::vector<std::string>* log)
      : name_(std::move(name)), log_(log) {}
  std::function<void(const RecordRef&)> onChanged;
  void OnChanged(const RecordRef& value) override {
    log_->push_back(name_ + ":" + (value ? value->name : "<empty>"));
    // Called after the log line is written, so an observer that removes or destroys something
    // still shows that it was told.
    if (onChanged) onChanged(value);
  }

 private:
  std::string name_;
  std::vector<std::string>* log_;
};

// Hears statuses and records.
class BothObserver : public IObserverGeneric<RecordRef>, public IObserverGeneric<Status> {
 public:
  std::vector<std::string> heard;
  // Reads the name without a null check, so this observer must be given non-empty records, unlike
  // RecordObserver, which prints a mark for an empty one.
  void OnChanged(const RecordRef& value) override { heard.push_back("record:" + value->name); }
  void OnChanged(const Status& value) override {
    heard.push_back("status:" + std::to_string(static_cast<int>(value)));
  }
};

class StatusOnlyObserver : public IObserverGeneric<Status> {
 public:
  int calls = 0;
  void OnChanged(const Status&) override { ++calls; }
};

RecordRef Make(std::string name) {
  return std::make_shared<Record>(Record{std::move(name)});
}

TEST(UserInfoTest, EmptyRecordChangesNothingAndTellsNobody) {
  std::vector<std::string> log;
  AnnouncingCell cell;
  auto observer = std::make_shared<RecordObserver>("a", &log);
  cell.AddObserver(observer);
  EXPECT_EQ(cell.Get(), nullptr);  // record cells start empty

  auto first = Make("first");
  cell.Apply(first);
  // A null record is ignored completely: the held value stays, the hook does not run and the log
  // gains no line. That is why one hook entry is expected below.
  cell.Apply(nullptr);

  EXPECT_EQ(cell.Get(), first);
  EXPECT_EQ(log, std::vector<std::string>{"a:first"});
  ASSERT_EQ(cell.hooks.size(), 1u);
  EXPECT_EQ(cell.hooks[0].first, nullptr);
  EXPECT_EQ(cell.hooks[0].second, first);
}

TEST(UserInfoTest, SameObjectAppliedAgainRunsTheHookAndTellsAgain) {
  std::vector<std::string> log;
  AnnouncingCell cell;
  auto observer = std::make_shared<RecordObserver>("a", &log);
  cell.AddObserver(observer);
  auto record = Make("r");
  cell.Apply(record);
  // The cell does not compare the new value with the held one. The second pair therefore has the
  // same object on both sides, and the observer is told twice.
  cell.Apply(record);

  ASSERT_EQ(cell.hooks.size(), 2u);
  EXPECT_EQ(cell.hooks[1].first, record);
  EXPECT_EQ(cell.hooks[1].second, record);
  EXPECT_EQ(log, (std::vector<std::string>{"a:r", "a:r"}));
}

TEST(UserInfoTest, SetStoresWithoutHookAndSilentRecordTellsNobody) {
  std::vector<std::string> log;
  auto observer = std::make_shared<RecordObserver>("a", &log);
  AnnouncingCell announcing;
  SilentCell silent;
  // One observer sits on both cells, so the single empty log proves silence for Set on the
  // announcing cell and for Apply on the silent one.
  announcing.AddObserver(observer);
  silent.AddObserver(observer);

  auto record = Make("r");
  announcing.Set(record);
  silent.Apply(record);

  EXPECT_EQ(announcing.Get(), record);
  EXPECT_TRUE(announcing.hooks.empty());
  EXPECT_EQ(silent.Get(), record);
  EXPECT_TRUE(log.empty());
}

TEST(UserInfoTest, EnumerationCellRunsTheHookEvenForTheSameValue) {
  AnnouncingStatus cell;
  auto both = std::make_shared<BothObserver>();
  cell.AddObserver(both);
  EXPECT_EQ(cell.Get(), Status::None);
  // The first Apply already equals the initial value and still runs the hook. Unlike a null
  // record, a zero enumeration value does not count as empty.
  cell.Apply(Status::None);
  cell.Apply(Status::None);
  cell.Apply(Status::Done);
  EXPECT_EQ(cell.hookRuns, 3);
  EXPECT_EQ(cell.Get(), Status::Done);
  EXPECT_EQ(both->heard, (std::vector<std::string>{"status:0", "status:0", "status:2"}));
}

TEST(UserInfoTest, RegistrationRules) {
  struct Case {
    const char* what;
    // The observers are passed as references to the test's own pointers, so a case can destroy one
    // by resetting it.
    std::function<void(AnnouncingCell&, std::shared_ptr<RecordObserver>&,
                       std::shared_ptr<RecordObserver>&)>
        arrange;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"registered twice is told once",
       [](auto& cell, auto& a, auto& b) {
         cell.AddObserver(a);
         cell.AddObserver(a);
         cell.AddObserver(b);
       },
       {"a:x", "b:x"}},
      {"removed observer is not told",
       [](auto& cell, auto& a, auto& b) {
         cell.AddObserver(a);
         cell.AddObserver(b);
         cell.RemoveObserver(a);
       },
       {"b:x"}},
      {"removing one never registered changes nothing",
       [](auto& cell, auto& a, auto& b) {
         cell.AddObserver(a);
         cell.RemoveObserver(b);
       },
       {"a:x"}},
      {"order of registration is kept",
       [](auto& cell, auto& a, auto& b) {
         cell.AddObserver(b);
         cell.AddObserver(a);
       },
       {"b:x", "a:x"}},
      {"empty entry is dropped and the one after it is told",
       [](auto& cell, auto& a, auto& b) {
         cell.AddObserver(a);
         cell.AddObserver(b);
         a.reset();  // destroyed without removing itself
       },
       {"b:x"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> log;
    AnnouncingCell cell;
    auto a = std::make_shared<RecordObserver>("a", &log);
    auto b = std::make_shared<RecordObserver>("b", &log);
    c.arrange(cell, a, b);
    // One announcement per case, on a fresh cell, so the log shows exactly who is registered and
    // in which order.
    cell.Apply(Make("x"));
    EXPECT_EQ(log, c.expected);
  }
}

TEST(UserInfoTest, EmptyEntryIsDroppedDuringTheNextAnnouncement) {
  std::vector<std::string> log;
  AnnouncingCell cell;
  auto a = std::make_shared<RecordObserver>("a", &log);
  auto b = std::make_shared<RecordObserver>("b", &log);
  cell.AddObserver(a);
  cell.AddObserver(b);
  a.reset();
  // The count leaves out the destroyed observer even before an announcement has walked the list.
  EXPECT_EQ(cell.ObserverCount(), 1u);
  cell.Apply(Make("x"));
  EXPECT_EQ(log, std::vector<std::string>{"b:x"});
  // A new object may now take the dropped place without being mistaken for it.
  auto c = std::make_shared<RecordObserver>("c", &log);
  // The newcomer is registered behind b and must be told after it, even if its object happens to
  // occupy the memory that a had.
  cell.AddObserver(c);
  cell.Apply(Make("y"));
  EXPECT_EQ(log, (std::vector<std::string>{"b:x", "b:y", "c:y"}));
}

TEST(UserInfoTest, ObserverOfAnotherTypeIsKeptButNeverCalled) {
  AnnouncingCell cell;
  AnnouncingStatus status;
  auto statusOnly = std::make_shared<StatusOnlyObserver>();
  cell.AddObserver(statusOnly);
  status.AddObserver(statusOnly);
  // Registration accepts an observer of another value type, but the walk passes over it. It stays
  // counted because it is still alive.
  cell.Apply(Make("x"));
  EXPECT_EQ(statusOnly->calls, 0);
  EXPECT_EQ(cell.ObserverCount(), 1u);
  status.Apply(Status::Pending);
  EXPECT_EQ(statusOnly->calls, 1);
}

TEST(UserInfoTest, ObserverAddedDuringAWalkIsReachedInTheSameWalk) {
  std::vector<std::string> log;
  AnnouncingCell cell;
  auto a = std::make_shared<RecordObserver>("a", &log);
  auto late = std::make_shared<RecordObserver>("late", &log);
  // The list grows while it is being walked, so the walk must cope with a moved or longer list.
  // The new observer stands at the end and is reached in the same round.
  a->onChanged = [&](const RecordRef&) { cell.AddObserver(late); };
  cell.AddObserver(a);
  cell.Apply(Make("x"));
  EXPECT_EQ(log, (std::vector<std::string>{"a:x", "late:x"}));
}

// Removing during a walk must not shift a later observer out of the walk.
TEST(UserInfoTest, RemovalDuringAWalkSkipsNobody) {
  struct Case {
    const char* what;
    int remover;  // index of the observer that removes
    int removed;  // index it removes
    std::vector<std::string> expected;
  };
  // Positions at or before the running observer have already been told, so their lines stay. An
  // observer further on must not be told once removed, and o2 must be reached in each case.
  const std::vector<Case> cases = {
      {"removes itself", 0, 0, {"o0:x", "o1:x", "o2:x"}},
      {"removes the one before it", 1, 0, {"o0:x", "o1:x", "o2:x"}},
      {"removes the one after it", 0, 1, {"o0:x", "o2:x"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> log;
    AnnouncingCell cell;
    std::vector<std::shared_ptr<RecordObserver>> observers;
    for (int i = 0; i < 3; ++i) {
      observers.push_back(std::make_shared<RecordObserver>("o" + std::to_string(i), &log));
      cell.AddObserver(observers.back());
    }
    observers[c.remover]->onChanged = [&, removed = c.removed](const RecordRef&) {
      cell.RemoveObserver(observers[removed]);
    };
    cell.Apply(Make("x"));
    EXPECT_EQ(log, c.expected);
    log.clear();
    cell.Apply(Make("y"));
    // Two observers remain whichever one was removed. In the cases where the remover is still
    // registered, it asks for the same removal again, which has no effect.
    EXPECT_EQ(log.size(), 2u);
  }
}

// Observers that tear down the cell or other observers while being told.
TEST(UserInfoTest, DestroyedFromInsideAnAnnouncement) {
  struct Case {
    const char* what;
    bool destroyCell;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"first observer destroys the cell", true, {"a:x"}},
      {"first observer destroys the second observer", false, {"a:x", "c:x"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> log;
    auto cell = std::make_unique<AnnouncingCell>();
    bool afterRan = false;
    // The flag lives outside the cell, so it can still be read after the cell has been destroyed.
    cell->afterAnnounce = [&] { afterRan = true; };
    auto a = std::make_shared<RecordObserver>("a", &log);
    auto b = std::make_shared<RecordObserver>("b", &log);
    auto cObs = std::make_shared<RecordObserver>("c", &log);
    if (c.destroyCell) {
      // Destroys the cell while its own Apply is on the stack. The walk has to stop at once
      // without reading the observer list again, so b and c stay silent and the hook's later work
      // is skipped.
      a->onChanged = [&](const RecordRef&) { cell.reset(); };
    } else {
      // The entry of b becomes empty just ahead of the walk, which must step over it and go on to
      // c.
      a->onChanged = [&](const RecordRef&) { b.reset(); };
    }
    cell->AddObserver(a);
    cell->AddObserver(b);
    cell->AddObserver(cObs);
    cell->Apply(Make("x"));
    EXPECT_EQ(log, c.expected);
    EXPECT_EQ(cell == nullptr, c.destroyCell);
    EXPECT_EQ(afterRan, !c.destroyCell);
  }
}

}  // namespace
}  // namespace Corvel::Data
