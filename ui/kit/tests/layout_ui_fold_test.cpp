// The fold layouts over real rectangles and tweens: positions and sizes, the state machine
// and its events, animated folds cancelled half-way, data merges, and listeners that destroy
// the layout from inside.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/rect_mask.h"
#include "testing/frame_driver.h"
#include "ui/kit/widgets/layout_ui_mask_fold.h"
#include "ui/kit/widgets/layout_ui_overlap_fold.h"

namespace layout_ui_fold_test {

using Corvel::UI::Component::Layout_UI_Mask_Fold;
using Corvel::UI::Component::Layout_UI_Overlap_Fold;
using namespace Corvel::UI::Component::FoldLayout;

using Log = std::vector<std::string>;

// Item data with an id for matching and a height for the spawned rectangle. The constructor is
// implicit, and every row reports the same prefab id, so rows differ by id and height alone.
struct Row : IItemData {
  Row(int id, float height = 100) : id(id), height(height) {}
  std::string PrefabGuid() const override { return "g-row"; }
  int id;
  float height;
};

// Item view that writes each move callback to the shared log as "event:id". Whole sequences can
// then be compared, including the order between views and state events.
class View : public eng::Cloneable<View>, public IItem {
 public:
  // Set by Spawner::Create right after the component is added. Note dereferences it unchecked, so
  // it must be set before the layout sends a move callback.
  Log* log = nullptr;
  int id = 0;
  eng::LayoutRect* RectTransform() const override { return eng::LayoutRect::Of(GetSceneObject()); }
  const IItemData* Data() const override { return nullptr; }
  // The id comes from here and not from the spawner, so the log shows the right row only if the
  // layout hands over the data. The unchecked cast holds because these tests pass nothing but Row.
  void SetData(const IItemData& data) override { id = static_cast<const Row&>(data).id; }
  void OnCreate() override {}
  void OnStartMove(bool fold, float) override { Note(fold ? "start-fold" : "start-unfold"); }
  void OnCompleteMove() override { Note("complete"); }
  void OnCancelMove() override { Note("cancel"); }
  void OnRelease() override {}
  void Note(const std::string& what) { log->push_back(what + ":" + std::to_string(id)); }
};

// Creates and releases the rows' views. It logs each release and counts creations, so a test can
// tell a kept view from one that was spawned again.
struct Spawner : IItemSpawner {
  explicit Spawner(Log& log) : log(log) {}
  IItem* Create(const IItemData& data) override {
    const Row& row = static_cast<const Row&>(data);
    eng::SceneObject* object = eng::SceneObject::Create("Row" + std::to_string(row.id));
    // The row's height goes in at creation, and the layout stacks the items using it. The width of
    // 200 equals that of the layout built by Make.
    object->AddComponent<eng::LayoutRect>()->SetSizeDelta({200, row.height});
    auto* view = object->AddComponent<View>();
    view->log = &log;
    ++created;
    return view;
  }
  void Release(IItem* item) override {
    auto* view = static_cast<View*>(item);
    log.push_back("release:" + std::to_string(view->id));
    // Detached first, so the row stops being a child of the layout at once, whenever Destroy takes
    // effect.
    view->GetSceneObject()->SetParent(nullptr, false);
    eng::Destroy(view->GetSceneObject());
  }
  Log& log;
  int created = 0;
};

class FoldTest : public ::testing::Test {
 protected:
  // Builds a layout with round numbers: rows of 100, a gap of 10 and borders of 5 and 7. It
  // returns after the first tick, so the layout has already loaded and settled folded or unfolded,
  // as foldOnBegin says.
  template <class L>
  L* Make(int minimum, std::vector<Row> rows, bool foldOnBegin = true) {
    eng::SceneObject* object = eng::SceneObject::Create("Fold");
    // Anchors and pivot are at the top centre, so items going down have negative y values measured
    // from the top edge. The height starts at 0 and is left to the layout.
    object->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0},
                                                       {200, 0});
    L* layout = object->AddComponent<L>();
    layout->MinimumItemCount = minimum;
    layout->FoldOnBegin = foldOnBegin;
    layout->Settings.Spacing = 10;
    layout->Settings.Border.top = 5;
    layout->Settings.Border.bottom = 7;
    layout->Settings.UnfoldDirection = Setting_Layout::Direction::Down;
    layout->Settings.AlignAnchor = Setting_Layout::Anchor::Center;
    // One second with linear ease and a linear curve makes progress proportional to time. Sizes
    // half-way through a move can then be worked out by hand.
    for (TweenOption* option : {&layout->FoldTweenOption, &layout->UnfoldTweenOption}) {
      option->BaseDuration = 1.0f;
      option->MoveEase = eng::Ease::Linear;
      option->DurationCurve = eng::AnimationCurve::Linear(0, 0, 1, 1);
    }
    // Rows are matched by id alone, so a height that differs does not make a row a new one.
    layout->UpdateDatas(rows, &spawner_,
                        std::function<bool(const Row&, const Row&)>(
                            [](const Row& a, const Row& b) { return a.id == b.id; }));
    // Attached before the first tick so that the loading events are logged too. In the logs 0 is
    // None, 1 Fold, 2 Unfold, 3 Folding and 4 Unfolding.
    layout->OnStateChanged().AddListener(
        [this](State s) { log_.push_back("state:" + std::to_string(int(s))); });
    driver_.Tick();  // starts: Reload
    return layout;
  }
  // Skips items without a view, so the number of values is also the number of spawned rows. A list
  // of three folded to one gives a single value.
  static std::vector<float> Ys(Layout_UI_Fold* layout) {
    std::vector<float> ys;
    for (int i = 0; i < layout->ItemCount(); ++i) {
      if (IItem* item = layout->GetAt(i)) ys.push_back(item->RectTransform()->AnchoredPosition().y);
    }
    return ys;
  }
  static float Height(Layout_UI_Fold* layout) { return layout->Root()->SizeDelta().y; }

  // A tick is 0.1 s, so Tick(5) is half of a one-second move and Tick(20) runs well past its end.
  testing_support::FrameDriver driver_{0.1};
  Log log_;
  // Declared after log_ because it keeps a reference to it: members are built in order and
  // destroyed in reverse.
  Spawner spawner_{log_};
};

const std::vector<Row> kThree = {Row(1), Row(2), Row(3)};

// With no rows there is no gap to count either, so the height is just the borders, 5 + 7 = 12.
TEST_F(FoldTest, AnEmptyListLoadsFoldedToItsBorders) {
  auto* mask = Make<Layout_UI_Mask_Fold>(1, {});
  EXPECT_EQ(mask->GetState(), State::Fold);
  EXPECT_FLOAT_EQ(Height(mask), 12.0f);
  EXPECT_NE(mask->GetSceneObject()->GetComponent<eng::RectMask>(), nullptr);  // added at run time
  auto* overlap = Make<Layout_UI_Overlap_Fold>(1, {});
  EXPECT_EQ(overlap->GetState(), State::Fold);
  EXPECT_FLOAT_EQ(Height(overlap), 12.0f);
}

// Each row starts one height and one gap below the last: -5, then -5 - 100 - 10 = -115, then -225.
// Folded to one row the height is 5 + 100 + 7 = 112, and the other two views are released.
TEST_F(FoldTest, ItemsStackWithOneSpacingPerGapAndFoldToTheMinimum) {
  auto* mask = Make<Layout_UI_Mask_Fold>(1, kThree, false);
  EXPECT_EQ(mask->GetState(), State::Unfold);
  EXPECT_EQ(Ys(mask), (std::vector<float>{-5, -115, -225}));
  EXPECT_FLOAT_EQ(Height(mask), 332.0f);  // 5 + 300 + 2 × 10 + 7: the stack's end
  EXPECT_FLOAT_EQ(mask->GetExpectedFullSize(), 332.0f);
  mask->FoldImmediately();
  EXPECT_FLOAT_EQ(Height(mask), 112.0f);
  EXPECT_EQ(Ys(mask), (std::vector<float>{-5}));
  EXPECT_EQ(log_.back(), "state:1");

  auto* overlap = Make<Layout_UI_Overlap_Fold>(1, kThree, false);
  EXPECT_FLOAT_EQ(Height(overlap), 332.0f);
}

// A stretched item's size delta is what it lacks against its parent: -(3 + 5) = -8. Its centre
// moves by half the difference of the borders, (3 - 5) / 2 = -1.
TEST_F(FoldTest, StretchedItemsKeepTheSideBordersAndCentreBetweenThem) {
  eng::SceneObject* object = eng::SceneObject::Create("Fold");
  object->AddComponent<eng::LayoutRect>()->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0},
                                                     {200, 0});
  auto* layout = object->AddComponent<Layout_UI_Mask_Fold>();
  layout->Settings.Border.left = 3;
  layout->Settings.Border.right = 5;
  layout->Settings.AlignAnchor = Setting_Layout::Anchor::Stretch;
  layout->FoldOnBegin = false;
  for (int id : {1, 2}) layout->Add(std::make_shared<Row>(id), &spawner_);
  driver_.Tick();
  for (int i = 0; i < 2; ++i) {
    eng::LayoutRect* rect = layout->GetAt(i)->RectTransform();
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, -1.0f);
    EXPECT_FLOAT_EQ(rect->SizeDelta().x, -8.0f);
    EXPECT_FLOAT_EQ(rect->Size().x, 192.0f);  // 200 less both borders
  }
}

// Three rows with a minimum of three leave nothing to fold, yet the layout still reports its
// states. The count check includes equality: three rows already count as under the minimum.
TEST_F(FoldTest, CountsStateEventsAndImmediateFoldsOfAFoldedLayout) {
  auto* mask = Make<Layout_UI_Mask_Fold>(3, kThree);
  EXPECT_TRUE(mask->HasItemUnderMinimumCount());
  EXPECT_EQ(mask->FoldItemCount(), 0);
  EXPECT_EQ(log_, (Log{"state:0", "state:1"}));  // Reload: None, then Fold
  const std::vector<float> ys = Ys(mask);
  // Folding a folded layout raises Fold once more, for a third log entry, but moves nothing and
  // spawns no view: created stays at 3.
  mask->FoldImmediately();
  EXPECT_EQ(log_.back(), "state:1");
  EXPECT_EQ(log_.size(), 3u);
  EXPECT_EQ(Ys(mask), ys);
  EXPECT_EQ(spawner_.created, 3);

  log_.clear();
  // The last argument asks for a reload, which happens only if something was removed. The reload
  // would show up as state events, so an empty log proves there was none.
  mask->Remove([](const IItemData& d) { return static_cast<const Row&>(d).id == 99; }, true);
  mask->RemoveAll([](const ItemHolder&) { return false; }, true);
  EXPECT_TRUE(log_.empty());  // no match: no reload
  mask->Remove([](const IItemData& d) { return static_cast<const Row&>(d).id == 2; }, true);
  // The view is released before the reload begins, and the reload then passes through None on its
  // way back to Fold.
  EXPECT_EQ(log_, (Log{"release:2", "state:0", "state:1"}));
  EXPECT_EQ(mask->ItemCount(), 2);
}

// Turning round half-way must neither jump to an end nor take the full second again. The log shows
// Folding, Unfolding and Unfold, with no settled state in between.
TEST_F(FoldTest, UnfoldingDuringAFoldGoesOnFromTheSizeReachedInTheShareOfTheTimeLeft) {
  auto* mask = Make<Layout_UI_Mask_Fold>(1, kThree, false);
  log_.clear();
  mask->Fold();
  EXPECT_EQ(mask->GetState(), State::Folding);
  driver_.Tick(5);  // half of one second: 332 → 222
  EXPECT_NEAR(Height(mask), 222.0f, 0.5f);
  mask->Unfold();
  EXPECT_EQ(mask->GetState(), State::Unfolding);
  // Half the range left: half the time, from the size reached.
  driver_.Tick(2);
  // The remaining 110 take the remaining 0.5 s, so 0.2 s covers 40 percent of them: 222 + 44 =
  // 266. Four more ticks bring the total to 0.6 s and finish the move.
  EXPECT_NEAR(Height(mask), 222.0f + 110.0f * 0.4f, 0.5f);
  driver_.Tick(4);
  EXPECT_EQ(mask->GetState(), State::Unfold);
  EXPECT_FLOAT_EQ(Height(mask), 332.0f);
  EXPECT_EQ(log_, (Log{"state:3", "state:4", "state:2"}));
  // Full and minimum the same size: curve time 1.
  auto* single = Make<Layout_UI_Mask_Fold>(1, {Row(7)});
  // With one row the folded and full heights are both 112, so there is no range to divide by and
  // the result is fixed at 1.
  EXPECT_FLOAT_EQ(single->GetCurveTime(single->Root()->SizeDelta()), 1.0f);
}

// Here the items move instead of being masked. Row 1 lies within the minimum, so it gets no start
// or complete, while rows 2 and 3 are released as each one arrives.
TEST_F(FoldTest, TheOverlapLayoutSlidesItemsUnderTheFirstAndBack) {
  auto* overlap = Make<Layout_UI_Overlap_Fold>(1, kThree, false);
  overlap->Offset = 0;
  log_.clear();
  overlap->Fold();
  driver_.Tick(20);
  EXPECT_EQ(overlap->GetState(), State::Fold);
  EXPECT_EQ(Ys(overlap), (std::vector<float>{-5}));
  // Folding is raised before any item starts, and Fold only after the last release. A listener to
  // Fold therefore finds the extra views already gone.
  EXPECT_EQ(log_, (Log{"state:3", "start-fold:2", "start-fold:3", "complete:2", "release:2",
                       "complete:3", "release:3", "state:1"}));
  EXPECT_FLOAT_EQ(Height(overlap), 112.0f);

  log_.clear();
  overlap->Unfold();
  driver_.Tick(3);
  // Index 2 is row 3, spawned again by Unfold after the fold had released it. After 0.3 s it is
  // somewhere between the top and its final -225.
  const float reached = overlap->GetAt(2)->RectTransform()->AnchoredPosition().y;
  EXPECT_LT(reached, 0.0f);
  EXPECT_GT(reached, -225.0f);
  overlap->Fold();  // cancelled: the fold goes on from where the items are
  // Compared exactly and without a tick in between: starting the opposite move must not shift the
  // item by itself.
  EXPECT_EQ(overlap->GetAt(2)->RectTransform()->AnchoredPosition().y, reached);
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "cancel:3"), 1);
  overlap->Unfold();
  driver_.Tick(20);
  EXPECT_EQ(overlap->GetState(), State::Unfold);
  EXPECT_EQ(Ys(overlap), (std::vector<float>{-5, -115, -225}));
}

// A listener must see None before the items hear of the cancel. The first cancel goes to row 1,
// although a fold sends no start to a row within the minimum, so OnCancelMove can arrive without
// an OnStartMove.
TEST_F(FoldTest, ReloadRaisesNoneBeforeItCancelsAndNothingBeyondTheMinimumSettlesAtOnce) {
  auto* overlap = Make<Layout_UI_Overlap_Fold>(1, kThree, false);
  overlap->Fold();
  driver_.Tick(2);
  log_.clear();
  overlap->Reload();
  ASSERT_GE(log_.size(), 2u);
  EXPECT_EQ(log_[0], "state:0");
  EXPECT_EQ(log_[1], "cancel:1");
  EXPECT_EQ(overlap->GetState(), State::Fold);

  auto* small = Make<Layout_UI_Overlap_Fold>(3, kThree);
  // Nothing lies beyond the minimum, so there is no distance to travel and the curve time is 0,
  // where the mask layout answers 1. Unfold and Fold then settle within the call, with no tick.
  EXPECT_FLOAT_EQ(small->GetMaxDistance(), 0.0f);
  EXPECT_FLOAT_EQ(small->GetCurveTime(*small->HolderContainer().back(), {0, 0}), 0.0f);
  small->Unfold();
  EXPECT_EQ(small->GetState(), State::Unfold);
  small->Fold();
  EXPECT_EQ(small->GetState(), State::Fold);
}

// Reload(false) asks for the unfolded state 0.3 s into a fold. The two seconds of ticks afterwards
// would let a surviving tween finish and fold the list again.
TEST_F(FoldTest, AReloadToAStateCancelsTheMoveThatWouldSettleInAnother) {
  auto* mask = Make<Layout_UI_Mask_Fold>(1, kThree, false);
  mask->Fold();
  driver_.Tick(3);
  mask->Reload(false);
  EXPECT_EQ(mask->GetState(), State::Unfold);
  driver_.Tick(20);  // the fold's tween is gone: nothing folds the list afterwards
  EXPECT_EQ(mask->GetState(), State::Unfold);
  EXPECT_FLOAT_EQ(Height(mask), 332.0f);
  EXPECT_EQ(Ys(mask).size(), 3u);
}

// Replaces 1, 2, 3 by 3, 4, 1. Rows with a matching id keep their view in the new place, and row 2
// is released. No state event is logged, so merging alone does not reload.
TEST_F(FoldTest, UpdateDatasReordersKeepsMatchedViewsAndReleasesTheRest) {
  auto* mask = Make<Layout_UI_Mask_Fold>(0, kThree, false);
  // Kept so the checks can compare pointers: the same view must return at the new index, not
  // another one with the same id.
  IItem* three = mask->GetAt(2);
  IItem* one = mask->GetAt(0);
  log_.clear();
  mask->UpdateDatas(std::vector<Row>{Row(3), Row(4), Row(1)}, &spawner_,
                    std::function<bool(const Row&, const Row&)>(
                        [](const Row& a, const Row& b) { return a.id == b.id; }));
  EXPECT_EQ(log_, (Log{"release:2"}));
  EXPECT_EQ(mask->GetAt(0), three);
  EXPECT_EQ(mask->GetAt(1), nullptr);  // new, not spawned until reloaded
  EXPECT_EQ(mask->GetAt(2), one);
  mask->Reload(false);
  EXPECT_EQ(Ys(mask), (std::vector<float>{-5, -115, -225}));
  EXPECT_EQ(mask->FindIndex([](const IItemData& d) { return static_cast<const Row&>(d).id == 4; }),
            1);
}

// Covers the calls beside folding: the size event, items spawned outside the list, lookups with
// and without a view, and Clear.
TEST_F(FoldTest, FreeItemsLookupsAndTheRectangleEvent) {
  auto* mask = Make<Layout_UI_Mask_Fold>(1, kThree, false);
  int changes = 0;
  mask->OnRectTransformChanged().AddListener([&] { ++changes; });
  mask->FoldImmediately();  // 332 → 112
  EXPECT_EQ(changes, 1);

  const Row loose(9, 50);
  // The view becomes a child of the layout's root with the top-centre pivot, but is not counted in
  // the list. The caller therefore has to hand it back through ReleaseItem.
  IItem* free = mask->SpawnItem(loose, &spawner_);
  ASSERT_NE(free, nullptr);
  EXPECT_EQ(free->RectTransform()->Parent(), mask->Root());
  EXPECT_EQ(free->RectTransform()->Pivot(), (eng::Vector2{0.5f, 1}));
  EXPECT_EQ(mask->ItemCount(), 3);  // outside the list
  log_.clear();
  mask->ReleaseItem(free, &spawner_);
  EXPECT_EQ(log_, (Log{"release:9"}));

  EXPECT_EQ(mask->GetAt(-1), nullptr);
  EXPECT_EQ(mask->GetAt(3), nullptr);
  // Find returns the view, not the data. Row 3 is still in the list while folded, but it has no
  // view, so the result is null, just as for no match.
  EXPECT_EQ(mask->Find([](const IItemData& d) { return static_cast<const Row&>(d).id == 3; }),
            nullptr);  // folded
  EXPECT_NE(mask->Find([](const IItemData& d) { return static_cast<const Row&>(d).id == 1; }),
            nullptr);
  log_.clear();
  // Only row 1 has a view at this point, so a single release is logged although three rows are
  // dropped. Clear raises no state event.
  mask->Clear();
  EXPECT_EQ(log_, (Log{"release:1"}));
  EXPECT_EQ(mask->ItemCount(), 0);
  EXPECT_EQ(mask->GetState(), State::Fold);  // left as it was
}

// Each spawned view is made the first child, so the children end up in reverse order of the data:
// row 3 first, row 1 last.
TEST_F(FoldTest, AReversedOverlapLayoutPutsEachSpawnedItemFirst) {
  eng::SceneObject* object = eng::SceneObject::Create("Fold");
  object->AddComponent<eng::LayoutRect>();
  auto* overlap = object->AddComponent<Layout_UI_Overlap_Fold>();
  overlap->Reverse = true;
  overlap->FoldOnBegin = false;
  for (int id : {1, 2, 3}) overlap->Add(std::make_shared<Row>(id), &spawner_);
  driver_.Tick();
  EXPECT_EQ(object->GetChild(0)->Name(), "Row3");
  EXPECT_EQ(object->GetChild(2)->Name(), "Row1");
  EXPECT_EQ(overlap->GetSiblingIndex(1), 2);
}

// The layout is destroyed inside its own event, so after raising a state it may not touch itself
// without checking that it still exists. Each state is tried with both layouts.
TEST_F(FoldTest, AStateListenerMayDestroyTheLayout) {
  struct Case {
    State at;
    std::function<void(Layout_UI_Fold*)> act;
  };
  // Each action is one that passes through the state in question. Fold itself is reached only
  // during the ticks after the call, and Unfolding first needs a folded layout.
  const std::vector<Case> cases = {
      {State::Folding, [](Layout_UI_Fold* l) { l->Fold(); }},
      {State::Fold, [](Layout_UI_Fold* l) { l->Fold(); }},
      {State::None, [](Layout_UI_Fold* l) { l->Reload(); }},
      {State::Unfolding,
       [](Layout_UI_Fold* l) {
         l->FoldImmediately();
         l->Unfold();
       }},
  };
  for (bool overlap : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(int(c.at)) + (overlap ? " overlap" : " mask"));
      Layout_UI_Fold* layout =
          overlap ? static_cast<Layout_UI_Fold*>(Make<Layout_UI_Overlap_Fold>(1, kThree, false))
                  : Make<Layout_UI_Mask_Fold>(1, kThree, false);
      eng::ObjPtr<eng::SceneObject> object(layout->GetSceneObject());
      const State at = c.at;
      // Captures the ObjPtr and not the raw pointer, because the listener can be called again once
      // the object is gone. The test on object then skips a second destroy.
      layout->OnStateChanged().AddListener([object, at](State s) {
        if (s == at && object) eng::DestroyImmediate(object.Get());
      });
      c.act(layout);
      // Lets the moves run to their end. This brings the Fold case to its state and gives a tween
      // left behind by the other cases the chance to run.
      driver_.Tick(20);
      EXPECT_FALSE(object.IsAlive());
    }
  }
}

}  // namespace layout_ui_fold_test
