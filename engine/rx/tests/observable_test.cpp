/*
 * Pushes values by hand through Where, Select, Merge and BatchFrame and checks what comes out at
 * the far end. Each test records deliveries in locals captured by reference, then compares them
 * with the expected order. The batching tests also tick a FrameDriver, because a batch is
 * delivered by a frame and not by the push itself.
 */
#include "engine/rx/observable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/rx/reactive_property.h"
#include "engine/rx/subject.h"
#include "testing/frame_driver.h"

namespace {

using eng::rx::Observable;
using eng::rx::Subject;
using eng::rx::Unit;

TEST(ObservableTest, WhereAndSelectFilterAndMapInOrder) {
  Subject<int> numbers;
  std::vector<std::string> seen;
  auto subscription = numbers.Where([](int v) { return v % 2 == 0; })
                          .Select([](int v) { return "#" + std::to_string(v); })
                          .Subscribe([&](const std::string& v) { seen.push_back(v); });
  for (int v : {1, 2, 3, 4}) numbers.OnNext(v);
  subscription.Dispose();
  numbers.OnNext(6);
  EXPECT_EQ(seen, (std::vector<std::string>{"#2", "#4"}));
  // Disposing the end of the chain must also detach the operators from the source, or the subject
  // would still report an observer.
  EXPECT_FALSE(numbers.HasObservers());
}

TEST(ObservableTest, MergeInterleavesAndCompletesAfterEverySource) {
  Subject<int> a;
  Subject<int> b;
  eng::rx::ReactiveProperty<int> cell(100);
  std::vector<int> seen;
  int completed = 0;
  auto merged = eng::rx::Merge(a.AsObservable(), b.AsObservable(), cell.AsObservable());
  auto subscription = merged.Subscribe([&](int v) { seen.push_back(v); }, [&] { ++completed; });
  // The property has already replayed its 100 during Subscribe, which is why seen starts with 100
  // and not with this 1.
  a.OnNext(1);
  b.OnNext(2);
  a.OnNext(3);
  a.OnCompleted();
  b.OnCompleted();
  EXPECT_EQ(completed, 0);
  // Two of the three sources are complete by now; disposing the property completes the last one,
  // and only then does the merged stream complete.
  cell.Dispose();
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(seen, (std::vector<int>{100, 1, 2, 3}));

  Subject<int> c;
  auto again = eng::rx::Merge(std::vector<Observable<int>>{c.AsObservable()}).Subscribe([&](int v) {
    seen.push_back(v);
  });
  again.Dispose();
  c.OnNext(9);
  EXPECT_EQ(seen.back(), 3);
}

TEST(ObservableTest, BatchFrameGivesOneBatchPerFrameInItsPhase) {
  testing_support::FrameDriver driver;
  Subject<int> changes;
  std::vector<std::vector<int>> batches;
  std::vector<int> batch_frames;
  auto subscription =
      changes.AsObservable().BatchFrame().Subscribe([&](const std::vector<int>& batch) {
        batches.push_back(batch);
        batch_frames.push_back(eng::Time::FrameCount());
      });
  changes.OnNext(1);
  changes.OnNext(2);
  driver.Tick();
  driver.Tick();  // nothing new: no empty batch
  // These values are pushed inside the third frame's Update phase and still come out in that
  // frame, as the 3 in batch_frames shows.
  int update_callback = eng::Engine::AddPhaseCallback(eng::FramePhase::Update, [&] {
    changes.OnNext(3);
    changes.OnNext(4);
  });
  driver.Tick();
  eng::Engine::RemovePhaseCallback(update_callback);
  changes.OnNext(5);
  // The 5 is still waiting for a frame here; disposing drops it, so the last tick delivers
  // nothing.
  subscription.Dispose();
  driver.Tick();
  EXPECT_EQ(batches, (std::vector<std::vector<int>>{{1, 2}, {3, 4}}));
  EXPECT_EQ(batch_frames, (std::vector<int>{1, 3}));
}

TEST(ObservableTest, BatchFrameOfSignalsIsTheChangeNotification) {
  testing_support::FrameDriver driver;
  Subject<Unit> added;
  Subject<Unit> removed;
  int signals = 0;
  auto subscription = eng::rx::Merge(added.AsObservable(), removed.AsObservable())
                          .BatchFrame()
                          .Select([](const std::vector<Unit>&) { return Unit{}; })
                          .Subscribe([&](Unit) { ++signals; });
  // Three signals from two sources within one frame collapse into a single notification.
  added.OnNext({});
  removed.OnNext({});
  added.OnNext({});
  driver.Tick();
  EXPECT_EQ(signals, 1);
  removed.OnNext({});
  driver.Tick();
  EXPECT_EQ(signals, 2);
}

}  // namespace
