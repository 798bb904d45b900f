// The registry of currency counters: which counter copies fly to, disablers, default
// counters, the notifications and their callbacks, and temporary counters.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/platform/screen.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "testing/frame_driver.h"
#include "ui/kit/target_ui_currency.h"

namespace target_ui_currency_test {

using Corvel::UIKit::CurrencyEffectType;
using Corvel::UIKit::CurrencyInfo;
using Corvel::UIKit::Target_UI_Currency;

// A counter whose finishing routine lasts some frames, optionally destroying an object first.
class SlowTarget final : public eng::Cloneable<SlowTarget, Target_UI_Currency> {
 public:
  // The number of frames the routine waits; with 0 it ends without ever suspending.
  int frames = 0;
  // Runs at the very start of the routine, before its first wait.
  std::function<void()> onStart;
  // Counted only when the routine reaches its end, so one cut off by the destruction of its
  // counter leaves it unchanged.
  int finished = 0;

 protected:
  eng::task::Task<void> EffectBeforeComplete(CurrencyInfo) override {
    if (onStart) onStart();
    for (int i = 0; i < frames; ++i) co_await eng::task::NextFrame();
    ++finished;
  }
};

class Callback final : public Corvel::UIKit::ICurrencyUpdateCallback {
 public:
  // Keeps every call in order, so that the tests can check both how many notifications arrived and
  // which came at a given place.
  void OnUpdate(CurrencyEffectType type, const rt::Decimal& value) override {
    heard.push_back({type, value});
  }
  std::vector<std::pair<CurrencyEffectType, rt::Decimal>> heard;
};

class TargetUICurrencyTest : public ::testing::Test {
 protected:
  // The positions used in the tests assume this size: x runs from 0 to 1080 and y from 0 at the
  // bottom to 1920 at the top.
  void SetUp() override { eng::Screen::SetSize(1080, 1920); }

  // A counter whose active rectangle is 100 × 100 around a screen point (no UI camera: world
  // units are pixels).
  template <class T = Target_UI_Currency>
  T* Counter(CurrencyEffectType type, eng::Vector2 centre, bool isDefault = false,
             const char* name = "Counter") {
    eng::SceneObject* object = eng::SceneObject::Create(name);
    // Enabling is what registers a counter, under the kind it has at that moment. It therefore
    // stays inactive until its type, rectangle and default flag are set.
    object->SetActive(false);
    auto* rect = object->AddComponent<eng::LayoutRect>();
    rect->SetSizeDelta({100, 100});
    rect->SetPosition({centre.x, centre.y, 0});
    T* target = object->AddComponent<T>();
    target->Type = type;
    target->ActiveTransform = rect;
    target->SetIsDefault(isDefault);
    object->SetActive(true);
    return target;
  }

  testing_support::FrameDriver driver;
};

TEST_F(TargetUICurrencyTest, TheUsableCounterIsTheNewestVisibleOne) {
  EXPECT_EQ(Target_UI_Currency::FindUsable(CurrencyEffectType::VipPoint), nullptr)
      << "never registered";
  // A kind that never had a counter gives null, not an empty list. Once a kind has been
  // registered, its list remains even when the last counter has left, as the listener test below
  // relies on.
  EXPECT_EQ(Target_UI_Currency::FindAll(CurrencyEffectType::VipPoint), nullptr);

  struct Case {
    const char* name;
    eng::Vector2 centre;
    bool usable;
  };
  // Each rectangle reaches 50 to either side of its centre. At x = -51 it ends at -1 and is
  // outside; at -50 it ends exactly at 0, and touching still counts. At the top, a centre of 1971
  // starts at 1921 and is outside, while 1970 starts at 1920 and touches. The last row spans 1050
  // to 1150 by -80 to 20, so only a corner is visible.
  const Case cases[] = {
      {"inside", {540, 960}, true},
      {"wholly left of the screen", {-51, 960}, false},
      {"wholly above it", {540, 1971}, false},
      {"touching the left edge", {-50, 960}, true},
      {"touching the top edge", {540, 1970}, true},
      {"overlapping the bottom right corner", {1100, -30}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Target_UI_Currency* alone = Counter(CurrencyEffectType::Ticket, c.centre);
    EXPECT_EQ(Target_UI_Currency::FindUsable(CurrencyEffectType::Ticket),
              c.usable ? alone : nullptr);
    // Destroyed before the next row, which would otherwise be answered by a visible counter from
    // an earlier one.
    eng::DestroyImmediate(alone->GetSceneObject());
  }

  Target_UI_Currency* first = Counter(CurrencyEffectType::Gem, {100, 100}, false, "First");
  Target_UI_Currency* second = Counter(CurrencyEffectType::Gem, {200, 100}, false, "Second");
  EXPECT_EQ(Target_UI_Currency::FindUsable(CurrencyEffectType::Gem), second);
  // Leaving and registering again moves the first counter ahead of the second: the order is that
  // of the last enabling, not of creation.
  first->GetSceneObject()->SetActive(false);
  first->GetSceneObject()->SetActive(true);
  EXPECT_EQ(Target_UI_Currency::FindUsable(CurrencyEffectType::Gem), first)
      << "enabled again: newest";
  first->GetSceneObject()->SetActive(false);
  EXPECT_EQ(Target_UI_Currency::FindAll(CurrencyEffectType::Gem)->size(), 1u)
      << "a disabled counter leaves";
}

TEST_F(TargetUICurrencyTest, ADisablerKeepsItsKindsToTheVisibleDefaultAndOnlyTheNewestCounts) {
  Target_UI_Currency* screenCash =
      Counter(CurrencyEffectType::Cash, {100, 100}, true, "ScreenCash");
  // Newer than the default and on screen as well, so it would be the answer for Cash if no
  // disabler were active.
  Target_UI_Currency* topCash = Counter(CurrencyEffectType::Cash, {100, 1800}, false, "TopCash");
  Target_UI_Currency* gem = Counter(CurrencyEffectType::Gem, {300, 1800});
  eng::SceneObject* holder = eng::SceneObject::Create("Disabler");
  holder->SetActive(false);
  auto* disabler = holder->AddComponent<Corvel::UIKit::Disabler_UI_Currency_Target>();
  // Like a counter, the disabler is filled in while inactive, so its kinds are known when it is
  // enabled.
  disabler->DisableTypes = {CurrencyEffectType::Cash};
  holder->SetActive(true);
  EXPECT_EQ(Target_UI_Currency::FindUsable(CurrencyEffectType::Cash), screenCash);
  // Gem is not in the disabler's list and keeps the ordinary rule, even though this counter is no
  // default.
  EXPECT_EQ(Target_UI_Currency::FindUsable(CurrencyEffectType::Gem), gem);
  screenCash->GetSceneObject()->SetActive(false);
  // The search does not fall back to TopCash, although that one is active and visible: for a
  // disabled kind it is the default or nothing.
  EXPECT_EQ(Target_UI_Currency::FindUsable(CurrencyEffectType::Cash), nullptr)
      << "the default is hidden";
  screenCash->GetSceneObject()->SetActive(true);
  topCash->GetSceneObject()->SetActive(false);
  topCash->GetSceneObject()->SetActive(true);  // the newest cash counter again
  EXPECT_EQ(Target_UI_Currency::FindUsable(CurrencyEffectType::Cash), screenCash);

  eng::SceneObject* later = eng::SceneObject::Create("GemDisabler");
  later->SetActive(false);
  // This one names only Gem. As the newest disabler it replaces the first one instead of adding to
  // it, so Cash returns to its newest counter, and Gem, which has no default, finds none.
  later->AddComponent<Corvel::UIKit::Disabler_UI_Currency_Target>()->DisableTypes = {
      CurrencyEffectType::Gem};
  later->SetActive(true);
  EXPECT_EQ(Target_UI_Currency::FindUsable(CurrencyEffectType::Cash), topCash)
      << "only the newest disabler";
  EXPECT_EQ(Target_UI_Currency::FindUsable(CurrencyEffectType::Gem), nullptr);
  // With the newest disabler gone, the one before it counts again, so the order of disablers must
  // outlive the latest entry.
  eng::DestroyImmediate(later);
  EXPECT_EQ(Target_UI_Currency::FindUsable(CurrencyEffectType::Cash), screenCash);
}

TEST_F(TargetUICurrencyTest, ASecondDefaultIsAnErrorAndBothStay) {
  // The capture starts before the first counter, so the count of 0 below covers the registration
  // of a single default.
  eng::LogCapture log;
  Target_UI_Currency* first = Counter(CurrencyEffectType::Exp, {100, 100}, true);
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 0u);
  Target_UI_Currency* second = Counter(CurrencyEffectType::Exp, {200, 100}, true);
  EXPECT_TRUE(
      log.Contains(eng::LogLevel::Error, "[Target_UI_Currency] Default Target must be only one."));
  const auto* all = Target_UI_Currency::FindAll(CurrencyEffectType::Exp);
  ASSERT_EQ(all->size(), 2u);
  // The list runs from newest to oldest. The second default is reported but still registered,
  // ahead of the first.
  EXPECT_EQ((*all)[0].Get(), second);
  EXPECT_EQ((*all)[1].Get(), first);
}

TEST_F(TargetUICurrencyTest, NotificationsReachTheCountersAndTheCallbacksAsTold) {
  Target_UI_Currency* cash = Counter(CurrencyEffectType::Cash, {100, 100});
  std::vector<rt::Decimal> shown;
  cash->OnUpdateValueEvent().AddListener([&](rt::Decimal v) { shown.push_back(v); });
  Callback callback;
  Target_UI_Currency::AddUpdateCallback(&callback);
  // Added twice on purpose: the count of calls below shows that it is kept once, and a single
  // removal is enough to silence it.
  Target_UI_Currency::AddUpdateCallback(&callback);

  Target_UI_Currency::NotifySetValue(CurrencyEffectType::Cash, 10, {});
  Target_UI_Currency::NotifyUpdateValue(CurrencyEffectType::Cash, 12, {});
  EXPECT_EQ(cash->Value(), rt::Decimal(12));
  // The result goes to neither the counter's value, its listeners nor the callbacks. That is why
  // four notifications up to the one for SeasonalQuest leave only three entries in heard.
  Target_UI_Currency::NotifyUpdateResultValueBeforeComplete(CurrencyEffectType::Cash, 20, {});
  EXPECT_EQ(cash->Value(), rt::Decimal(12)) << "the result leaves Value";
  EXPECT_EQ(shown, (std::vector<rt::Decimal>{10, 12})) << "and raises nothing";
  Target_UI_Currency::NotifySetValue(CurrencyEffectType::SeasonalQuest, 3, {});
  ASSERT_EQ(callback.heard.size(), 3u) << "once per notification, a kind without counters too";
  EXPECT_EQ(callback.heard[2].first, CurrencyEffectType::SeasonalQuest);
  // The callback is a local object handed over by plain pointer, so it has to be removed before
  // the test ends.
  Target_UI_Currency::RemoveUpdateCallback(&callback);
  Target_UI_Currency::NotifySetValue(CurrencyEffectType::Cash, 1, {});
  EXPECT_EQ(callback.heard.size(), 3u);
}

TEST_F(TargetUICurrencyTest, AListenerMayDestroyCountersOfItsKindWhileTheyAreNotified) {
  // Table: which counter's listener destroys which (its own, the next in line, both).
  struct Case {
    const char* name;
    bool destroyOwn;
    bool destroyOther;
  };
  for (const Case& c :
       {Case{"its own", true, false}, Case{"the next", false, true}, Case{"both", true, true}}) {
    SCOPED_TRACE(c.name);
    Target_UI_Currency* older = Counter(CurrencyEffectType::Ticket, {100, 100}, false, "Older");
    // Created second, so it is notified first, and its listener can act while the older one is
    // still waiting for its turn.
    Target_UI_Currency* newer = Counter(CurrencyEffectType::Ticket, {200, 100}, false, "Newer");
    int olderHeard = 0;
    older->OnUpdateValueEvent().AddListener([&](rt::Decimal) { ++olderHeard; });
    // The objects are fetched beforehand and captured by value, so the listener need not go
    // through a counter that may already be destroyed.
    eng::SceneObject* newerObject = newer->GetSceneObject();
    eng::SceneObject* olderObject = older->GetSceneObject();
    newer->OnUpdateValueEvent().AddListener([&, newerObject, olderObject](rt::Decimal) {
      // Its own object goes last, because that also destroys the event this listener belongs to;
      // nothing captured is read afterwards.
      if (c.destroyOther) eng::DestroyImmediate(olderObject);
      if (c.destroyOwn) eng::DestroyImmediate(newerObject);
    });
    Target_UI_Currency::NotifyUpdateValue(CurrencyEffectType::Ticket, 5, {});
    // A counter destroyed before its turn must be skipped, so the older one hears nothing in the
    // second and third rows.
    EXPECT_EQ(olderHeard, c.destroyOther ? 0 : 1);
    EXPECT_EQ(Target_UI_Currency::FindAll(CurrencyEffectType::Ticket)->size(),
              2u - (c.destroyOwn ? 1u : 0u) - (c.destroyOther ? 1u : 0u));
    for (const auto& left : *Target_UI_Currency::FindAll(CurrencyEffectType::Ticket)) {
      eng::DestroyImmediate(left->GetSceneObject());
    }
  }
}

TEST_F(TargetUICurrencyTest, FinishingRoutinesRunSideBySideAndEndWithTheirCounters) {
  CurrencyInfo info = CurrencyInfo::Create(CurrencyEffectType::Gem, 1, 2);
  bool done = false;
  // The flag and the info are parameters rather than captures. A coroutine keeps its parameters in
  // its own frame, while captures would vanish with the temporary lambda if the task were
  // suspended.
  eng::task::Forget([](bool& flag, CurrencyInfo i) -> eng::task::Task<void> {
    co_await Target_UI_Currency::NotifyEffectBeforeComplete(i);
    flag = true;
  }(done, info));
  EXPECT_TRUE(done) << "no counters: at once";

  Counter(CurrencyEffectType::Gem, {100, 100});
  Counter(CurrencyEffectType::Gem, {200, 100});
  done = false;
  eng::task::Task<void> base = Target_UI_Currency::NotifyEffectBeforeComplete(info);
  EXPECT_TRUE(base.IsCompleted()) << "base routines end without waiting";

  // Slow counters: 3 and 6 frames; one destroys itself (its routine ends unfinished), one
  // destroys the other's object.
  struct Case {
    const char* name;
    bool destroySelf;
  };
  for (const Case& c : {Case{"a counter destroyed in its own routine", true},
                        Case{"one destroyed by another", false}}) {
    SCOPED_TRACE(c.name);
    auto* quick = Counter<SlowTarget>(CurrencyEffectType::CashMine, {100, 100}, false, "Quick");
    auto* slow = Counter<SlowTarget>(CurrencyEffectType::CashMine, {200, 100}, false, "Slow");
    // Three frames against six lets the check after five frames tell the two routines apart.
    quick->frames = 3;
    slow->frames = 6;
    eng::SceneObject* slowObject = slow->GetSceneObject();
    if (c.destroySelf) {
      slow->onStart = [slowObject] { eng::Destroy(slowObject); };
    } else {
      quick->onStart = [slowObject] { eng::Destroy(slowObject); };
    }
    eng::task::Task<void> all = Target_UI_Currency::NotifyEffectBeforeComplete(
        CurrencyInfo::Create(CurrencyEffectType::CashMine, 1, 1));
    // At least the quick counter is still waiting for its three frames, so the common task cannot
    // be complete yet.
    EXPECT_FALSE(all.IsCompleted());
    // Five frames are enough for the quick routine but not for the slow one's six. The common task
    // can be complete only because the slow routine ended along with its counter.
    driver.Tick(5);
    EXPECT_TRUE(all.IsCompleted()) << "the destroyed counter's routine counts as ended";
    EXPECT_EQ(quick->finished, 1);
    // The slow counter is already gone in both rows, so removing the quick one leaves no counter
    // of this kind for the next row.
    eng::DestroyImmediate(quick->GetSceneObject());
  }
}

TEST_F(TargetUICurrencyTest, ATemporaryCounterShowsItsStartValueAndKeepsOneListenerOfItsOwn) {
  eng::SceneObject* object = eng::SceneObject::Create("Temporary");
  object->SetActive(false);
  auto* target = object->AddComponent<Target_UI_Currency>();
  target->Type = CurrencyEffectType::Ticket;
  auto* amount = eng::SceneObject::Create("Amount", object)->AddComponent<eng::Label>();
  auto* temporary = object->AddComponent<Corvel::UIKit::Target_UI_Currency_Temporary>();
  temporary->AmountText = amount;
  temporary->AmountTextType = Corvel::Shared::REWARD_TYPE::TICKET;
  object->SetActive(true);
  // Nothing here calls SetIsDefault; the temporary component does so for the counter beside it
  // when the object is enabled.
  EXPECT_TRUE(target->GetIsDefault()) << "a temporary counter is its kind's default";
  EXPECT_EQ(temporary->CurrencyTarget(), target);
  EXPECT_TRUE(temporary->IsTypeOf(CurrencyEffectType::Ticket));

  // Two kinds of listener are attached: a persistent one, as a template would carry, and one added
  // from code. Show replaces only the second kind.
  int persistent = 0;
  int codeListener = 0;
  target->OnUpdateValueEvent().AddPersistentListener([&](rt::Decimal) { ++persistent; });
  target->OnUpdateValueEvent().AddListener([&](rt::Decimal) { ++codeListener; });
  // Hidden first, so the checks below prove that Show itself switches the object on and writes the
  // start value.
  temporary->SetActive(false);
  eng::task::Task<void> show = temporary->Show(7, {});
  EXPECT_TRUE(show.IsCompleted()) << "no animator: at once";
  EXPECT_TRUE(object->ActiveSelf());
  EXPECT_EQ(amount->Text(), "7");
  // A second Show must not stack another listener. The count of 1 covers listeners added from code
  // only, as the persistent one is still there and runs below.
  eng::task::Task<void> again = temporary->Show(8, {});
  EXPECT_EQ(target->OnUpdateValueEvent().ListenerCount(), 1);
  // One notification serves three checks: the temporary counter's own listener writes 9, the
  // replaced one stays silent, and the persistent one runs exactly once.
  Target_UI_Currency::NotifyUpdateValue(CurrencyEffectType::Ticket, 9, {});
  EXPECT_EQ(amount->Text(), "9");
  EXPECT_EQ(codeListener, 0) << "the code listener was replaced";
  EXPECT_EQ(persistent, 1) << "the template's wiring stays";
  eng::task::Task<void> hide = temporary->Hide();
  EXPECT_TRUE(hide.IsCompleted());
  EXPECT_FALSE(object->ActiveSelf());
}

}  // namespace target_ui_currency_test
