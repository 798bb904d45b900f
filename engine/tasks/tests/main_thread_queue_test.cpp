// Work posted from other threads runs on the frame thread, in order, at the next frame.
#include "engine/tasks/main_thread_queue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "testing/frame_driver.h"

namespace main_thread_queue_test {

using eng::task::MainThreadQueue;
using testing_support::FrameDriver;

TEST(MainThreadQueueTest, WorkPostedFromAnotherThreadRunsOnTheFrameThreadAtTheNextFrameInOrder) {
  FrameDriver frames;
  MainThreadQueue::Prepare();
  const std::thread::id frameThread = std::this_thread::get_id();
  std::vector<std::string> ran;
  std::vector<std::thread::id> where;
  std::thread poster([&] {
    for (const char* name : {"a", "b", "c"}) {
      MainThreadQueue::Post([&ran, &where, name] {
        ran.emplace_back(name);
        where.push_back(std::this_thread::get_id());
      });
    }
  });
  poster.join();
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(MainThreadQueue::PendingCount(), 3u);
  frames.Tick();
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
  for (const auto& id : where) EXPECT_EQ(id, frameThread);
  EXPECT_EQ(MainThreadQueue::PendingCount(), 0u);
}

TEST(MainThreadQueueTest, WorkPostedWhileTheQueueRunsWaitsAndAFailureIsLoggedNotThrown) {
  FrameDriver frames;
  MainThreadQueue::Prepare();
  eng::LogCapture log;
  std::vector<std::string> ran;
  MainThreadQueue::Post([&ran] {
    ran.emplace_back("first");
    MainThreadQueue::Post([&ran] { ran.emplace_back("later"); });
  });
  MainThreadQueue::Post([] { throw std::runtime_error("posted work failed"); });
  MainThreadQueue::Post([&ran] { ran.emplace_back("after failure"); });
  frames.Tick();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "after failure"}));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Exception, "posted work failed") ||
              log.Contains(eng::LogLevel::Error, "posted work failed"));
  frames.Tick();
  EXPECT_EQ(ran.back(), "later");
}

TEST(MainThreadQueueTest, AWorldResetDropsWorkTheOldWorldPosted) {
  bool ran = false;
  {
    FrameDriver frames;
    MainThreadQueue::Prepare();
    MainThreadQueue::Post([&ran] { ran = true; });
  }
  FrameDriver fresh;
  MainThreadQueue::Prepare();
  fresh.Tick(2);
  EXPECT_FALSE(ran);
}

}  // namespace main_thread_queue_test
