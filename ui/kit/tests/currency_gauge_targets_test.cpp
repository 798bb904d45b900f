// The gauge counters: the event gauge and its label, the experience label and level
// gauge, the cash-mine gauge, the VIP gauge over tiers, and the temporary event counter.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/client/info_user_currency.h"
#include "data/client/manager_client_info.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/text/label.h"
#include "engine/tween/tweener.h"
#include "engine/ui/slider.h"
#include "net/protocol/event_records.h"
#include "net/protocol/vip_records.h"
#include "ui/kit/currency_effect_ports.h"
#include "ui/kit/currency_gauge_targets.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/tests/editable_localize_tables.h"
#include "ui/kit/tests/sound_limits.h"

namespace currency_gauge_targets_test {

using Corvel::UIKit::CurrencyEffectType;
using Corvel::UIKit::CurrencyInfo;

// An event gauge that records its calls and completes its fill after a second.
class FakeGauge final : public eng::Cloneable<FakeGauge>,
                        public Corvel::UIKit::IGauge_UI_Lobby_Event {
 public:
  // The parent type is only recorded, so the fake behaves the same whichever place it is told it
  // sits in.
  void Init(Corvel::UIKit::EventGaugeParentType parentType) override { parent = parentType; }
  void Refresh(const Corvel::Shared::Mission_Event& m, int32_t lastValue) override {
    // Copied by value, so Mission() can hand out a pointer that stays good after the caller's
    // record has gone.
    mission = m;
    refreshedFrom = lastValue;
  }
  void UpdateEventPoint(const rt::Decimal& value) override { shown = value; }
  void IncreaseEventPoint(int32_t value, std::function<void()> onComplete) override {
    // The callback is stored and not called here. The routine that waits for the gauge stays
    // suspended until the test itself runs pending(), which gives the test control over the exact
    // moment of completion.
    increasedTo = value;
    pending = std::move(onComplete);
  }
  const Corvel::Shared::Mission_Event* Mission() const override { return &mission; }
  Corvel::UIKit::Target_UI_Currency* CurrencyTarget() override { return nullptr; }
  Corvel::Shared::Mission_Event mission;
  Corvel::UIKit::EventGaugeParentType parent = Corvel::UIKit::EventGaugeParentType::LobbyTab;
  int32_t refreshedFrom = -1;
  rt::Decimal shown;
  // Minus one means no call yet. The totals used here are not negative, so it cannot be mistaken
  // for a real one.
  int32_t increasedTo = -1;
  std::function<void()> pending;
};

// Set keeps just the experience it was given, and DoUpdateExp answers with an empty tween of half
// a second. That gives coIncreaseExp a real span of time to wait for, without a level display
// being drawn.
class FakeLevel final : public eng::Cloneable<FakeLevel>, public Corvel::UIKit::IUILevel {
 public:
  void Set(const Corvel::Shared::InfoLevel& infoLevel) override { set.push_back(infoLevel.curExp); }
  eng::TweenPtr DoUpdateExp(const Corvel::Shared::InfoLevel&) override {
    ++updates;
    return eng::Tweens::Interval(0.5f);
  }
  std::vector<int32_t> set;
  int updates = 0;
};

// A post-level-up step that does what its test scripts when it is asked to run.
class ScriptedStep final : public eng::Cloneable<ScriptedStep>,
                           public Corvel::Outgame::IUp_Post_LevelProcess {
 public:
  void OnUp_Post_LevelProcess(std::function<void()> onComplete) override {
    // Stored before the script runs, because a script may call held() at once. The script may also
    // destroy this step, so no member may be touched after onAsked returns.
    held = std::move(onComplete);
    if (onAsked) onAsked(*this);
  }
  // Left empty when the step should do nothing by itself; the call then just stores the callback
  // in held.
  std::function<void(ScriptedStep&)> onAsked;
  std::function<void()> held;
};

// Supplies a text table, a counted gauge sound, and helpers that put a component on a scene object
// of its own, so that the counters can be wired up by hand in each test.
class CurrencyGaugeTargetsTest : public editable_localize_tables::LocalizedTextTest {
 protected:
  CurrencyGaugeTargetsTest() : LocalizedTextTest({"en-us", 1.0f, "$", "USD"}) {}
  void SetUp() override {
    LocalizedTextTest::SetUp();
    // The count replaces {0}, so 50 reads "50 pickaxes". The cash-mine test compares whole strings
    // and depends on this wording.
    tables_->texts["event_cashmine_main_pickaxe"] = "{0} pickaxes";
    sound_limits::Allow();
    for (const char* code : {"S_EVENT_GAUGEUP"}) {
      auto& sounds = Corvel::UIKit::Manager_Sound::Instance();
      sounds.AddSound(code);
      // Playing the sound adds to gaugeSounds_, so a test can tell one play from several. The
      // action holds a pointer to the fixture and is meant to run only while the fixture lives.
      sounds.SetPlaySoundAction(code, [this] { ++gaugeSounds_; });
    }
  }
  // The component belongs to its scene object and the returned pointer owns nothing, so it must
  // not be used once that object is destroyed.
  template <class T>
  T* Make(const char* name) {
    eng::SceneObject* object = eng::SceneObject::Create(name);
    return object->AddComponent<T>();
  }
  eng::Label* Text(const char* name) {
    return eng::SceneObject::Create(name)->AddComponent<eng::Label>();
  }

  int gaugeSounds_ = 0;
};

TEST_F(CurrencyGaugeTargetsTest, AnEventCollectOfZeroShowsNoLabelButStillFillsTheGauge) {
  auto* target = Make<Corvel::UIKit::Event_UI_Currency_Target>("Event");
  auto* gauge = eng::SceneObject::Create("Gauge")->AddComponent<FakeGauge>();
  target->EventGuage = gauge;
  eng::Label* label = Text("Label");
  // A marker text: if it is still there after a collect of zero, the label was not written at all,
  // not even with "x0".
  label->SetText("unchanged");
  target->AddEventPointText = label;
  target->AddEventPointRoot = eng::SceneObject::Create("Root")->GetTransform();
  struct Case {
    int add;
    const char* label;
  };
  // The order of the rows matters. The zero row expects the root to be still active, while the row
  // for 7 ends with the root hidden, so swapping them would make the zero row fail.
  for (const Case& c : {Case{0, "unchanged"}, Case{7, "x7"}}) {
    SCOPED_TRACE(c.add);
    // Reset for each row, since both expect 40 and a value left over from the first row would let
    // the second pass without a call.
    gauge->increasedTo = -1;
    auto mission = rt::New<Corvel::Shared::Mission_Event>();
    eng::task::Task<void> finish =
        target->coEffectBeforeComplete(CurrencyInfo::Create(mission, c.add, 40));
    driver_.Tick(2);
    EXPECT_EQ(label->Text(), c.label);
    // The gauge is given the total after the change, 40, and not the amount added, which goes to
    // the label alone.
    EXPECT_EQ(gauge->increasedTo, 40);
    EXPECT_FALSE(finish.IsCompleted()) << "waits for the gauge";
    // Plays the part of the gauge finishing its fill; the two frames after it let the waiting
    // routine run to its end.
    gauge->pending();
    driver_.Tick(2);
    EXPECT_TRUE(finish.IsCompleted());
    EXPECT_EQ(target->AddEventPointRoot->GetSceneObject()->ActiveSelf(), c.add == 0)
        << "a zero leaves the label's root as it was; a label shown is hidden after it played";
  }
  // A plain update of the total goes straight to the gauge's shown value, without the label or a
  // fill.
  target->OnUpdateResultValue(55, {});
  EXPECT_EQ(gauge->shown, rt::Decimal(55));
}

TEST_F(CurrencyGaugeTargetsTest, TheExperienceLabelShowsTheAmountFollowedByExp) {
  auto* target = Make<Corvel::UIKit::Exp_UI_Currency_Target>("Exp");
  eng::Label* label = Text("AddExp");
  target->AddExpText = label;
  struct Case {
    const char* value;
    CurrencyEffectType type;
    const char* text;
  };
  // 12.5 shows as 12, without its fraction, and the percent sign depends on the kind and not on
  // the value. Unlike the event label, a zero is written out here.
  for (const Case& c : {Case{"12.5", CurrencyEffectType::ExpPercent, "12% exp"},
                        Case{"40", CurrencyEffectType::Exp, "40 exp"},
                        Case{"0", CurrencyEffectType::Exp, "0 exp"}}) {
    // The text is checked before any frame has passed, so the label has to be written before the
    // routine first suspends.
    eng::task::Task<void> shown = target->coEffectAddExp(rt::Decimal::Parse(c.value), c.type);
    EXPECT_EQ(label->Text(), c.text);
    driver_.Tick();
  }
}

TEST_F(CurrencyGaugeTargetsTest, TheLevelGaugeFollowsTheRecordAndTheMaximumLevelCallsBackAtOnce) {
  auto* target = Make<Corvel::UIKit::Exp_UI_Currency_Target>("Exp");
  auto* level = eng::SceneObject::Create("Level")->AddComponent<FakeLevel>();
  target->Level = level;
  auto record = rt::New<Corvel::Shared::InfoLevel>();
  record->level = 3;
  record->curExp = 70;
  record->maxExp = 100;
  // The gauge takes the value passed in and not the record's own 70. Its fraction is cut off: 64.9
  // gives 64, where rounding would give 65.
  target->OnSetValue(rt::Decimal::Parse("64.9"), rt::Box(record));
  EXPECT_EQ(level->set, (std::vector<int32_t>{64}));
  eng::task::Task<void> increase = target->coIncreaseExp(record);
  EXPECT_EQ(level->updates, 1);
  // The fake's tween lasts 0.5 s; the extra 0.1 s leaves room for the frame in which the routine
  // notices the end.
  driver_.TickFor(0.6);
  EXPECT_TRUE(increase.IsCompleted());

  auto& levels = Corvel::Data::Manager_Client_Info::Instance().Info_User_Level();
  auto max = rt::New<Corvel::Shared::InfoLevel>();
  max->level = 99;
  max->curExp = 5;
  max->maxExp = 0;
  // The call below gets a callback and no level, so the user's level is put into the shared client
  // data first.
  levels.Apply(max);
  bool called = false;
  // The flag is read with no frame in between, so a callback put off to a later frame would fail
  // here.
  target->OnUp_Post_LevelProcess([&] { called = true; });
  EXPECT_TRUE(called) << "synchronously at the maximum level";
  EXPECT_TRUE(target->coIncreaseExp(rt::New<Corvel::Shared::InfoLevel>()).IsCompleted())
      << "a maximum record moves nothing";
}

TEST_F(CurrencyGaugeTargetsTest, TheCashMineGaugeFillsFromTheCountBeforeToTheCountAfter) {
  auto* target = Make<Corvel::UIKit::Mine_UI_Currency_Target_Cash>("Mine");
  auto* slider = eng::SceneObject::Create("Slider")->AddComponent<eng::Slider>();
  eng::Label* text = Text("Pickaxes");
  target->ProgressGaugeSlider = slider;
  target->ProgressText = text;
  // The first argument is the amount added and the second the total after it. The start is 80 - 30
  // = 50, which is 0.5 of a slider that counts to 100, and the end is 0.8.
  eng::task::Task<void> fill = target->coIncreaseGauge(30, 80);
  EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
  EXPECT_EQ(text->Text(), "50 pickaxes");
  double start = eng::Time::TimeSinceStart();
  driver_.TickUntil([&] { return fill.IsCompleted(); }, 200);
  // The duration is measured on the engine's clock; the tolerance of 0.05 s absorbs the length of
  // the frames around the start and the end.
  EXPECT_NEAR(eng::Time::TimeSinceStart() - start, 0.8, 0.05);
  EXPECT_FLOAT_EQ(slider->Value(), 0.8f);
  EXPECT_EQ(text->Text(), "80 pickaxes");
  // One play for the whole fill, however many frames it takes.
  EXPECT_EQ(gaugeSounds_, 1);
  EXPECT_FALSE(Corvel::UIKit::Manager_Sound::Instance().IsPlayingSound(false, "S_EVENT_GAUGEUP"))
      << "stopped";

  // Adding 30 to reach 20 would put the start at -10. It is held at 0, for the slider and the text
  // alike, so no negative count is shown.
  eng::TweenPtr low = target->DoUpdateGauge(30, 20);
  EXPECT_FLOAT_EQ(slider->Value(), 0.0f) << "the start is never below empty";
  EXPECT_EQ(text->Text(), "0 pickaxes");
  driver_.TickFor(0.5);
}

TEST_F(CurrencyGaugeTargetsTest, TheVipGaugeFillsOncePerTierPassedThenToTheNewRatio) {
  auto* target = Make<Corvel::UIKit::Point_UI_Currency_Target_Purchase>("Vip");
  auto* bar = eng::SceneObject::Create("Bar")->AddComponent<eng::Slider>();
  eng::Label* text = Text("Percent");
  target->ProgressBar = bar;
  target->ProgressText = text;
  // The range is walked by the share of the bar being filled: a share of 0.6 takes 0.5 + 0.6 x 1.0
  // = 1.1 s, a full bar 1.5 s and a quarter 0.75 s.
  target->IncreaseDuration = Corvel::Util::Range<float>(0.5f, 1.5f);
  target->RankUpDelay = 0.3f;
  target->CompleteDelay = 0.2f;
  // Builds a record from the three fields that decide the gauge: the tier, the points within it,
  // and the points the next tier needs.
  auto vip = [](Corvel::Shared::VIP_TIER tier, int point, int next) {
    auto info = rt::New<Corvel::Shared::VipInfo>();
    info->VipTier = tier;
    info->PurchasePoint = point;
    info->NextTierPurchasePoint = next;
    return info;
  };
  // With 0 points to the next tier there is no ratio to form, and the answer is 0 instead of a
  // division by zero.
  EXPECT_FLOAT_EQ(Corvel::UIKit::Point_UI_Currency_Target_Purchase::GetValue(
                      vip(Corvel::Shared::VIP_TIER::GOLD, 5, 0).get()),
                  0.0f);
  std::vector<float> resets;
  // From silver at 40 of 100 to platinum at 25 of 100: the bar goes from 0.4 to full, then through
  // gold from empty to full, then from empty to 0.25.
  eng::task::Task<void> fill =
      target->coIncreaseGuage(vip(Corvel::Shared::VIP_TIER::SILVER, 40, 100),
                              vip(Corvel::Shared::VIP_TIER::PLATINUM, 25, 100));
  EXPECT_FLOAT_EQ(bar->Value(), 0.4f);
  EXPECT_EQ(text->Text(), "40%");
  float last = bar->Value();
  int drops = 0;
  double start = eng::Time::TimeSinceStart();
  // The planned steps add up to 4.15 s, so the limit of 10 s is reached only if the fill hangs;
  // the assertion after the loop then reports it.
  while (!fill.IsCompleted() && eng::Time::TimeSinceStart() - start < 10) {
    driver_.Tick();
    // A fill only raises the bar, so a fall of more than half within one frame can only be the
    // reset from full to empty. The last stretch from 0 to 0.25 adds no drop.
    if (bar->Value() + 0.5f < last) ++drops;
    last = bar->Value();
  }
  ASSERT_TRUE(fill.IsCompleted());
  EXPECT_EQ(drops, 2) << "one reset per tier passed";
  EXPECT_FLOAT_EQ(bar->Value(), 0.25f);
  EXPECT_EQ(text->Text(), "25%");
  // Fills of 1.1 s (from 40 %) and 1.5 s, the two rank-up delays, a fill of 0.75 s and the
  // completion delay.
  EXPECT_NEAR(eng::Time::TimeSinceStart() - start, 1.1 + 0.3 + 1.5 + 0.3 + 0.75 + 0.2, 0.1);

  // Within one tier the points go down from 60 to 50. The task is complete on return, before any
  // frame has passed.
  eng::task::Task<void> lower = target->coIncreaseGuage(
      vip(Corvel::Shared::VIP_TIER::GOLD, 60, 100), vip(Corvel::Shared::VIP_TIER::GOLD, 50, 100));
  EXPECT_TRUE(lower.IsCompleted()) << "nothing to animate";
}

TEST_F(CurrencyGaugeTargetsTest, ATemporaryEventCounterReplacesItsGaugeOnlyForAnotherEvent) {
  // A lobby that knows no templates and no earlier mission: the empty guid is the answer for "no
  // gauge to build", and 12 stands for the value shown last.
  class Lobby final : public Corvel::UIKit::ILobbyEventCurrency {
   public:
    std::string GetCurrencyEffectGuid(const std::string&) override { return ""; }
    std::string GetLobbyEventGaugeGuid(const std::string&) override { return ""; }
    std::shared_ptr<const Corvel::Shared::Mission_Event> GetLastMission_EventInfo(
        int32_t) override {
      return nullptr;
    }
    int32_t GetLastMission_EventValue(const Corvel::Shared::Mission_Event&) override { return 12; }
  };
  // The lobby is installed through a static call and not handed to the counter, so it is put in
  // place before Show runs.
  Corvel::UIKit::CurrencyEffectPorts::SetLobbyEvent(std::make_shared<Lobby>());
  eng::SceneObject* object = eng::SceneObject::Create("TempEvent");
  // The plain currency target sits on the same object and is added first; it is the one the
  // counter is expected to keep when no gauge replaces it.
  object->AddComponent<Corvel::UIKit::Target_UI_Currency>()->Type = CurrencyEffectType::EventPoint;
  auto* temporary = object->AddComponent<Corvel::UIKit::Event_UI_Currency_Temporary_Target>();
  // No gauge template: the counter keeps its own target and shows.
  auto mission = rt::New<Corvel::Shared::Mission_Event>();
  mission->eventIndex = 4;
  eng::task::Task<void> shown = temporary->Show(0, rt::Box(mission));
  EXPECT_TRUE(shown.IsCompleted());
  EXPECT_EQ(temporary->EventGauge(), nullptr);
  EXPECT_NE(temporary->CurrencyTarget(), nullptr);
}

}  // namespace currency_gauge_targets_test

namespace currency_gauge_targets_test {

// The level-up road waits on a step until it calls back, and no longer than the step's object
// lives: a step destroyed before calling back, also from inside its own call, ends the wait.
TEST_F(CurrencyGaugeTargetsTest, AStepsWaitEndsWhenItCallsBackOrWhenItsObjectGoes) {
  // A null whenAsked leaves the step silent when it is asked, and a null meanwhile leaves it alone
  // in the frame after. The flag ends tells whether the wait should be over before the clean-up
  // destroys the step.
  struct Case {
    const char* name;
    std::function<void(ScriptedStep&)> whenAsked;  // inside the step's own call
    std::function<void(ScriptedStep*)> meanwhile;  // a frame later, from outside
    bool ends;
  };
  const Case cases[] = {
      {"calls back at once", [](ScriptedStep& step) { step.held(); }, nullptr, true},
      {"calls back twice",
       [](ScriptedStep& step) {
         // The second call must do no harm: the wait has already been answered by the first one.
         step.held();
         step.held();
       },
       nullptr, true},
      {"calls back later", nullptr, [](ScriptedStep* step) { step->held(); }, true},
      {"never calls back", nullptr, nullptr, false},
      {"destroyed while it is held", nullptr,
       [](ScriptedStep* step) { eng::DestroyImmediate(step->GetSceneObject()); }, true},
      {"destroyed at the end of a frame", nullptr,
       [](ScriptedStep* step) { eng::Destroy(step->GetSceneObject()); }, true},
      {"destroys itself inside its call",
       [](ScriptedStep& step) { eng::DestroyImmediate(step.GetSceneObject()); }, nullptr, true},
      {"calls back, then destroys itself inside its call",
       [](ScriptedStep& step) {
         step.held();
         eng::DestroyImmediate(step.GetSceneObject());
       },
       nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* step = Make<ScriptedStep>("Step");
    // Some scripts destroy the step within its own call, which leaves the raw pointer dangling.
    // The handle turns null instead, so later access goes through it.
    const eng::ObjPtr<ScriptedStep> handle(step);
    step->onAsked = c.whenAsked;
    eng::task::Task<void> wait = Corvel::Outgame::RunUp_Post_LevelProcess(step);
    driver_.Tick();
    if (c.meanwhile && handle) {
      EXPECT_FALSE(wait.IsCompleted()) << "held until the step answers or goes";
      c.meanwhile(handle.Get());
    }
    // Destroy takes effect only at the end of a frame, unlike DestroyImmediate, so a second frame
    // is given for the wait to notice that the object has gone.
    driver_.Tick(2);
    EXPECT_EQ(wait.IsCompleted(), c.ends);
    // Whatever is left of the wait ends with the step's object.
    if (handle) eng::DestroyImmediate(handle->GetSceneObject());
    // This matters most for the step that never calls back: its wait was still open just above,
    // and destroying the object is what closes it.
    EXPECT_TRUE(wait.IsCompleted());
  }
  EXPECT_TRUE(Corvel::Outgame::RunUp_Post_LevelProcess(nullptr).IsCompleted())
      << "no step: nothing to wait for";
}

}  // namespace currency_gauge_targets_test
