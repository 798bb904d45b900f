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

struct Calls {
  std::vector<std::string> log;
  int next = 0;
  Pool Make() {
    return Pool([this] { log.push_back("create"); return std::make_shared<Item>(Item{++next}); },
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
  EXPECT_EQ(calls.log, (std::vector<std::string>{"release100", "release200", "fetch200", "fetch100"}));
}

TEST(KVXPool, FullPoolDestroysTheReturnAndEmptyPoolCreates) {
  Calls calls;
  Pool pool = calls.Make();
  pool.SetMaxPoolSize(1);
  pool.Return(std::make_shared<Item>(Item{1}));
  pool.Return(std::make_shared<Item>(Item{2}));
  EXPECT_EQ(pool.Count(), 1);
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
  EXPECT_EQ(calls.log.size(), 6u);
}

TEST(KVXPool, FetchWithoutCreateCallbackFails) {
  Pool pool(nullptr, nullptr, nullptr, nullptr);
  EXPECT_THROW(pool.Fetch(), rt::NullReferenceException);
  EXPECT_EQ(pool.Count(), 0);
  Pool uninitialised;
  EXPECT_THROW(uninitialised.Count(), rt::NullReferenceException);
}

TEST(KVXPool, ClearWithoutADestroyCallbackEmptiesSilently) {
  std::vector<std::string> log;
  Pool pool([&] { log.push_back("create"); return std::make_shared<Item>(); }, nullptr,
            [&](const Pool::Item&) { log.push_back("fetch"); }, nullptr);
  pool.Return(std::make_shared<Item>());
  pool.Return(std::make_shared<Item>());
  EXPECT_NO_THROW(pool.Clear());
  EXPECT_EQ(pool.Count(), 0);
  pool.Fetch();
  EXPECT_EQ(log, (std::vector<std::string>{"create", "fetch"})) << "an empty pool creates, then hands out";
}

}  // namespace
