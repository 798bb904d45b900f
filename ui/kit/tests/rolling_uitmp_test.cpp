// The ticker over the real object pool, tweens and frame loop: when messages start, their
// paths and moments, pausing, and tickers destroyed while their items move.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/ui/layout_rect.h"
#include "foundation/core/manager_game_object_pool.h"
#include "ui/kit/tests/window_stack_fixture.h"
#include "ui/kit/widgets/rolling_uitmp.h"

namespace rolling_uitmp_test {

using Corvel::UI::Component::Rolling_UITMP;
using Corvel::UI::Component::Text_UI_Rolling;
using Util::ObjectPool::Manager_Game_Object_Pool;

class RollingTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    driver_.SetStep(0.1);
    for (auto [guid, width] : {std::pair{"g-roll", 200.0f}, std::pair{"g-wide", 1500.0f}}) {
      const float w = width;
      Template(guid, std::string("Rolling_") + guid, [w] {
        eng::SceneObject* object = eng::SceneObject::Create("Rolling");
        object->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                           {0, 0}, {w, 40});
        object->AddComponent<Text_UI_Rolling>();
        return object;
      });
    }
    Start();
  }
  // A ticker 1000 wide, centred on its own origin.
  Rolling_UITMP* Ticker(Rolling_UITMP::NextRolling next, float delay, const char* guid = "g-roll") {
    eng::SceneObject* object = eng::SceneObject::Create("Ticker");
    object->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                       {0, 0}, {1000, 40});
    auto* ticker = object->AddComponent<Rolling_UITMP>();
    ticker->RollingText = guid;
    ticker->_direction = Rolling_UITMP::eDirection::Horizontal_LeftToRight;
    ticker->_nextRolling = next;
    ticker->_speed = 1000;
    ticker->_delaySecond = delay;
    return ticker;
  }
  // Enqueues a message whose moments are noted with the time they came at.
  void Enqueue(Rolling_UITMP* ticker, int64_t id) {
    auto note = [this](const char* what) {
      return [this, what](int64_t id) {
        log_.push_back(std::string(what) + ":" + std::to_string(id));
        at_[log_.back()] = eng::Time::TimeSinceStart();
        if (onNote) onNote(log_.back());
      };
    };
    ticker->EnqueueRolling(id, "message " + std::to_string(id), note("start"), note("contains"),
                           note("half"), note("complete"));
  }
  static float X(Rolling_UITMP* ticker, std::size_t index = 0) {
    return ticker->SpawnTexts()[index]->RectTransform()->LocalPosition().x;
  }

  std::vector<std::string> log_;
  std::map<std::string, float> at_;
  std::function<void(const std::string&)> onNote;
};

TEST_F(RollingTest, NothingShowsBeforeTheLoopStartsAndAMessageCrossesFromEdgeToEdge) {
  Rolling_UITMP* ticker = Ticker(Rolling_UITMP::NextRolling::Prev_Complete, 0);
  Enqueue(ticker, 1);
  Enqueue(ticker, 2);
  driver_.Tick(5);
  EXPECT_TRUE(log_.empty());
  EXPECT_TRUE(ticker->SpawnTexts().empty());
  ticker->RollingUpdate();
  ticker->RollingUpdate();  // no second loop
  float halfX = 0;
  onNote = [&](const std::string& what) {
    if (what == "half:1") halfX = X(ticker);
  };
  driver_.Tick(2);
  ASSERT_EQ(ticker->SpawnTexts().size(), 1u);
  EXPECT_GT(X(ticker), -600.0f);  // from the left edge less its half width
  EXPECT_LE(X(ticker), -600.0f + 100.0f);
  size_t most = 0;
  driver_.TickUntil(
      [&] {
        most = std::max(most, ticker->SpawnTexts().size());
        return log_.size() == 8;
      },
      100);
  EXPECT_EQ(most, 1u);  // one after the other
  EXPECT_GT(halfX, 0.0f);
  EXPECT_LE(halfX, 100.01f);  // the first step past the middle
  EXPECT_EQ(log_, (std::vector<std::string>{"start:1", "contains:1", "half:1", "complete:1",
                                            "start:2", "contains:2", "half:2", "complete:2"}));
  // Contains once the trailing edge passed the left edge (x − 100 > −500), 0.2 s after start.
  EXPECT_NEAR(at_["contains:1"] - at_["start:1"], 0.2f, 0.11f);
}

TEST_F(RollingTest, TheNextMessageStartsTheDelayAfterThePreviousIsInsideOrHasLeft) {
  struct Case {
    Rolling_UITMP::NextRolling next;
    const char* after;
  };
  for (const Case& c : {Case{Rolling_UITMP::NextRolling::Prev_Contains, "contains:1"},
                        Case{Rolling_UITMP::NextRolling::Prev_Complete, "complete:1"}}) {
    SCOPED_TRACE(c.after);
    log_.clear();
    at_.clear();
    Rolling_UITMP* ticker = Ticker(c.next, 1.0f);
    ticker->_speed = 500;  // 2.4 s across; wholly inside after 0.4 s
    Enqueue(ticker, 1);
    Enqueue(ticker, 2);
    size_t shown = 0;
    onNote = [&](const std::string& what) {
      if (what == "start:2") shown = ticker->SpawnTexts().size();
    };
    ticker->RollingUpdate();
    ASSERT_TRUE(driver_.TickUntil([&] { return at_.contains("start:2"); }, 100));
    EXPECT_NEAR(at_["start:2"] - at_[c.after], 1.0f, 0.21f);
    // With Prev_Contains the first one still moves when the second starts.
    EXPECT_EQ(shown, c.next == Rolling_UITMP::NextRolling::Prev_Contains ? 2u : 1u);
    onNote = nullptr;
    eng::Destroy(ticker->GetSceneObject());
    driver_.Tick();
  }
}

TEST_F(RollingTest, PausingStopsMovesAndTheDelayUntilResumed) {
  Rolling_UITMP* ticker = Ticker(Rolling_UITMP::NextRolling::Prev_Contains, 0.5f);
  Enqueue(ticker, 1);
  Enqueue(ticker, 2);
  ticker->RollingUpdate();
  ASSERT_TRUE(driver_.TickUntil([&] { return at_.contains("contains:1"); }, 100));
  ticker->StopRolling();
  EXPECT_TRUE(ticker->Pause());
  const float x = X(ticker);
  driver_.Tick(20);
  EXPECT_EQ(X(ticker), x);
  EXPECT_FALSE(at_.contains("start:2"));  // the delay waits too
  ticker->StartRolling();
  const float resumed = eng::Time::TimeSinceStart();
  ASSERT_TRUE(driver_.TickUntil([&] { return at_.contains("start:2"); }, 100));
  EXPECT_GT(X(ticker), x);
  EXPECT_NEAR(at_["start:2"] - resumed, 0.5f, 0.21f);
}

TEST_F(RollingTest, EachMomentFiresOnceAndCompleteAfterTheItemIsBackInThePool) {
  Rolling_UITMP* ticker = Ticker(Rolling_UITMP::NextRolling::Prev_Complete, 0);
  Enqueue(ticker, 7);
  bool backInPool = false;
  onNote = [&](const std::string& what) {
    if (what != "complete:7") return;
    backInPool =
        ticker->SpawnTexts().empty() &&
        Manager_Game_Object_Pool::Instance()->GetPool<Text_UI_Rolling>("g-roll") != nullptr;
  };
  ticker->RollingUpdate();
  driver_.Tick(40);
  EXPECT_EQ(log_, (std::vector<std::string>{"start:7", "contains:7", "half:7", "complete:7"}));
  EXPECT_TRUE(backInPool);
}

TEST_F(RollingTest, AnItemWiderThanTheTickerEntersAndLeavesFully) {
  Rolling_UITMP* ticker = Ticker(Rolling_UITMP::NextRolling::Prev_Complete, 0, "g-wide");
  Enqueue(ticker, 1);
  float containsX = 0, startX = 0;
  eng::ObjPtr<Text_UI_Rolling> item;
  onNote = [&](const std::string& what) {
    if (what == "contains:1") containsX = X(ticker);
  };
  ticker->RollingUpdate();
  driver_.Tick(2);
  startX = X(ticker);
  item = ticker->SpawnTexts()[0];
  driver_.TickUntil([&] { return at_.contains("complete:1"); }, 100);
  const float lastX = item->RectTransform()->LocalPosition().x;
  EXPECT_LE(startX, -1250.0f + 100.0f);  // wholly left of the ticker at first
  EXPECT_GT(containsX, 250.0f);          // its trailing edge (x − 750) past −500
  EXPECT_FLOAT_EQ(lastX, 1250.0f);       // wholly right of it at the end
}

TEST_F(RollingTest, ADestroyedTickerReturnsItsItemsStoppedAndCallsNobodyBack) {
  Rolling_UITMP* first = Ticker(Rolling_UITMP::NextRolling::Prev_Contains, 0);
  Enqueue(first, 1);
  first->RollingUpdate();
  driver_.Tick(3);
  eng::ObjPtr<Text_UI_Rolling> item = first->SpawnTexts()[0];
  eng::DestroyImmediate(first->GetSceneObject());
  ASSERT_TRUE(item.IsAlive());  // back in the pool
  const float x = item->RectTransform()->LocalPosition().x;
  driver_.Tick(30);
  EXPECT_EQ(item->RectTransform()->LocalPosition().x, x);  // its move ended with the ticker
  EXPECT_EQ(log_, (std::vector<std::string>{"start:1"}));

  // Given out again, it runs for its new ticker alone.
  Rolling_UITMP* second = Ticker(Rolling_UITMP::NextRolling::Prev_Complete, 0);
  Enqueue(second, 2);
  second->RollingUpdate();
  ASSERT_TRUE(driver_.TickUntil([&] { return at_.contains("complete:2"); }, 100));
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "complete:2"), 1);
  EXPECT_FALSE(at_.contains("complete:1"));
}

TEST_F(RollingTest, AnItemAPausedTickerGaveBackMovesAtOnceForTheNext) {
  Rolling_UITMP* first = Ticker(Rolling_UITMP::NextRolling::Prev_Contains, 0);
  Enqueue(first, 1);
  first->RollingUpdate();
  driver_.Tick(3);
  first->StopRolling();
  Text_UI_Rolling* item = first->SpawnTexts()[0].Get();
  eng::DestroyImmediate(first->GetSceneObject());

  Rolling_UITMP* second = Ticker(Rolling_UITMP::NextRolling::Prev_Complete, 0);
  Enqueue(second, 2);
  second->RollingUpdate();
  driver_.Tick(3);
  ASSERT_EQ(second->SpawnTexts().size(), 1u);
  EXPECT_EQ(second->SpawnTexts()[0].Get(), item);
  EXPECT_GT(X(second), -600.0f + 100.0f);
  ASSERT_TRUE(driver_.TickUntil([&] { return at_.contains("complete:2"); }, 100));
}

TEST_F(RollingTest, ACallbackMayDestroyTheTicker) {
  for (const char* when : {"start:1", "contains:1", "half:1", "complete:1"}) {
    SCOPED_TRACE(when);
    log_.clear();
    at_.clear();
    Rolling_UITMP* ticker = Ticker(Rolling_UITMP::NextRolling::Prev_Complete, 0);
    Enqueue(ticker, 1);
    Enqueue(ticker, 2);
    eng::ObjPtr<eng::SceneObject> object(ticker->GetSceneObject());
    const std::string trigger = when;
    onNote = [&, object, trigger](const std::string& what) {
      if (what == trigger && object) eng::DestroyImmediate(object.Get());
    };
    ticker->RollingUpdate();
    driver_.Tick(40);
    EXPECT_FALSE(object.IsAlive());
    EXPECT_EQ(log_.back(), trigger);  // nothing after
    onNote = nullptr;
  }
}

}  // namespace rolling_uitmp_test
