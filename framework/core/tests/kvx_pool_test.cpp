/*
 * Checks an object pool by logging which of its create, destroy, fetch and release callbacks ran,
 * for which item and in what order. Each item carries an integer id, so an entry such as destroy2
 * tells which one the callback received. The last test runs a table of cases in which a callback
 * or a visiting action destroys or changes the pool while one of the pool's methods is still on
 * the stack.
 */
#include "framework/core/kvx_pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Item {
  int id = 0;
};
using Pool = KVX::KVXPool<Item>;

// The callbacks from Make hold a pointer to this object, so it has to stay in place and outlive
// the pool. The tests declare it before the pool, which makes it the later of the two to be
// destroyed.
struct Calls {
  std::vector<std::string> log;
  int next = 0;
  Pool Make() {
    return Pool(
        [this] {
          log.push_back("create");
          return std::make_shared<Item>(Item{++next});
        },
        [this](const Pool::Item& i) { log.push_back("destroy" + std::to_string(i->id)); },
        [this](const Pool::Item& i) { log.push_back("fetch" + std::to_string(i->id)); },
        [this](const Pool::Item& i) { log.push_back("release" + std::to_string(i->id)); });
  }
};

TEST(KVXPool, LastReturnedIsFetchedFirst) {
  Calls calls;
  Pool pool = calls.Make();
  auto a = std::make_shared<Item>(Item{100});
  auto b = std::make_shared<Item>(Item{200});
  pool.Return(a);
  pool.Return(b);
  EXPECT_EQ(pool.Fetch(), b);
  EXPECT_EQ(pool.Fetch(), a);
  EXPECT_EQ(calls.log,
            (std::vector<std::string>{"release100", "release200", "fetch200", "fetch100"}));
}

TEST(KVXPool, FullPoolDestroysTheReturnAndEmptyPoolCreates) {
  Calls calls;
  Pool pool = calls.Make();
  pool.SetMaxPoolSize(1);
  pool.Return(std::make_shared<Item>(Item{1}));
  pool.Return(std::make_shared<Item>(Item{2}));
  EXPECT_EQ(pool.Count(), 1);
  // Takes out item 1; the log is then cleared so that the next Fetch is checked alone, on an empty
  // pool. The item it creates gets id 1 because the two returned items were built by hand and left
  // the counter at 0.
  pool.Fetch();
  calls.log.clear();
  pool.Fetch();
  EXPECT_EQ(calls.log, (std::vector<std::string>{"create", "fetch1"}));
}

TEST(KVXPool, PrepopulateSkipsReleaseAndClearDestroysAll) {
  Calls calls;
  Pool pool = calls.Make();
  pool.Prepopulate(3);
  EXPECT_EQ(pool.Count(), 3);
  EXPECT_EQ(calls.log, (std::vector<std::string>{"create", "create", "create"}));
  pool.Clear();
  EXPECT_EQ(pool.Count(), 0);
  // Three creates from the filling plus three destroys from Clear.
  EXPECT_EQ(calls.log.size(), 6u);
}

TEST(KVXPool, FetchWithoutCreateCallbackFails) {
  Pool pool(nullptr, nullptr, nullptr, nullptr);
  EXPECT_THROW(pool.Fetch(), rt::NullReferenceException);
  EXPECT_EQ(pool.Count(), 0);
  // Null callbacks still allow counting, but a default-constructed pool without Init throws even
  // from Count.
  Pool uninitialised;
  EXPECT_THROW(uninitialised.Count(), rt::NullReferenceException);
}

TEST(KVXPool, ClearWithoutADestroyCallbackEmptiesSilently) {
  std::vector<std::string> log;
  Pool pool(
      [&] {
        log.push_back("create");
        return std::make_shared<Item>();
      },
      nullptr, [&](const Pool::Item&) { log.push_back("fetch"); }, nullptr);
  pool.Return(std::make_shared<Item>());
  pool.Return(std::make_shared<Item>());
  EXPECT_NO_THROW(pool.Clear());
  EXPECT_EQ(pool.Count(), 0);
  pool.Fetch();
  EXPECT_EQ(log, (std::vector<std::string>{"create", "fetch"}))
      << "an empty pool creates, then hands out";
}

}  // namespace

namespace {

// Where the pool's owner is destroyed (or the pool changed) from inside one of its call-outs.
enum class Teardown {
  InRelease,
  InClearsDestroy,
  InCreate,
  ActionReturnsAnItem,
  ActionDestroysThePool
};

TEST(KVXPool, ACallbackMayDestroyThePoolOrChangeIt) {
  struct Holder {
    Pool pool;
  };
  struct Case {
    const char* name;
    Teardown where;
    std::vector<std::string> expected;
  };
  // Ids 1 and 2 come from the filling, and 3 is returned later. Clear and the walk both reach 2
  // before 1, so stopping after the first call shows as a missing destroy1 or visit1.
  const Case cases[] = {
      {"release callback", Teardown::InRelease, {"release3"}},
      {"destroy callback during Clear", Teardown::InClearsDestroy, {"destroy2"}},
      {"create callback during Prepopulate", Teardown::InCreate, {"create"}},
      // Each item idle when the walk began is visited once; the one returned meanwhile waits.
      {"action returns an item", Teardown::ActionReturnsAnItem, {"visit2", "release3", "visit1"}},
      {"action destroys the pool", Teardown::ActionDestroysThePool, {"visit2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> log;
    int next = 0;
    bool armed = false;  // the call-outs tear down only once the pool is filled
    auto holder = std::make_unique<Holder>();
    const auto at = [&](Teardown where) {
      if (armed && c.where == where) holder.reset();
    };
    holder->pool.Init(
        [&] {
          // The teardown comes before the log line, so this callback goes on using its captures
          // after the pool is gone; the running closure must be kept alive until it returns.
          at(Teardown::InCreate);
          if (armed) log.push_back("create");
          return std::make_shared<Item>(Item{++next});
        },
        [&](const Pool::Item& i) {
          log.push_back("destroy" + std::to_string(i->id));
          at(Teardown::InClearsDestroy);
        },
        nullptr,
        [&](const Pool::Item& i) {
          if (armed) log.push_back("release" + std::to_string(i->id));
          at(Teardown::InRelease);
        });
    holder->pool.Prepopulate(2);
    armed = true;
    switch (c.where) {
      case Teardown::InRelease:
        holder->pool.Return(std::make_shared<Item>(Item{3}));
        break;
      case Teardown::InClearsDestroy:
        holder->pool.Clear();
        break;
      case Teardown::InCreate:
        holder->pool.Prepopulate(2);
        break;
      case Teardown::ActionReturnsAnItem:
      case Teardown::ActionDestroysThePool:
        holder->pool.PerformOnEach([&](const Pool::Item& i) {
          log.push_back("visit" + std::to_string(i->id));
          if (c.where == Teardown::ActionDestroysThePool) holder.reset();
          // Only the visit to 2 returns an item, which puts one release3 between the visits. The
          // holder check skips this when the line above has just destroyed the pool; reading the
          // id at that point still needs the item to be alive.
          if (i->id == 2 && holder) holder->pool.Return(std::make_shared<Item>(Item{3}));
        });
        break;
    }
    EXPECT_EQ(log, c.expected);
    if (c.where == Teardown::ActionReturnsAnItem) {
      ASSERT_NE(holder, nullptr);
      // The walk leaves the items in the pool: 1 and 2, plus the returned 3.
      EXPECT_EQ(holder->pool.Count(), 3);
    } else {
      EXPECT_EQ(holder, nullptr);
    }
  }
}

}  // namespace
