/*
 * Drives a virtualised scroll list through filling, scrolling, snapping, dragging and destruction,
 * and checks which cells exist and where the content sits. MakeList builds the list and its
 * controller on one scene object, Fill feeds it a cell count, and ScrollTo moves the content
 * without waiting for a frame. TestCell forwards the list's calls to the fixture's CellHooks, so a
 * test can count cells or act in the middle of the list's work. Standard cells are 400 by 100 in a
 * 400 by 800 viewport, so a list at rest shows eight rows and the expected positions follow from
 * multiples of 100.
 */
#include "foundation/ui/infinity_scroll_view.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/object_template.h"
#include "engine/core/log.h"
#include "engine/core/message_registry.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "foundation/util/extension_components.h"
#include "testing/frame_driver.h"

namespace {

// Callbacks and a counter shared by the cells of a test. An empty callback means the cell does
// nothing at that point.
struct CellHooks {
  int created = 0;
  std::function<void(InfinityCell&)> onSetData, onNormalize, onMeasure;
};
// Global because cells are default-constructed by the template factory and cannot be handed the
// fixture. While it is null, cells count nothing and call nothing.
CellHooks* hooks = nullptr;

class TestCell : public InfinityCell {
 public:
  TestCell() {
    if (hooks) ++hooks->created;
  }
  // The measuring call, made so that the list can learn a cell's size; the "measuring call" case
  // below destroys the list from here.
  void SetRectCalculator(const CellDatas&) override { Run(hooks ? hooks->onMeasure : nullptr); }
  void SetData(const CellDatas&) override { Run(hooks ? hooks->onSetData : nullptr); }
  void OnNormalize(float, eng::Vector2) override { Run(hooks ? hooks->onNormalize : nullptr); }

 private:
  void Run(const std::function<void(InfinityCell&)>& hook) {
    if (hook) {
      // A hook may destroy the list and this cell with it. The local copy keeps the callable valid
      // until it returns, and nothing after the call touches the cell.
      auto copy = hook;
      copy(*this);
    }
  }
};

class CountController : public InfinityScrollViewController {};

class InfinityScrollViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks = &hooks_;
    // The factory runs for each instance made from the template, so every cell starts with this
    // size and a TestCell that reports to the hooks.
    eng::TemplateRegistry::Register("ListCell", [] {
      eng::SceneObject* cell = eng::SceneObject::Create("ListCell");
      cell->AddComponent<eng::LayoutRect>()->SetSizeDelta({400, 100});
      cell->AddComponent<TestCell>();
      return cell;
    });
    // The second argument is the name registered above, which ties the asset to its factory.
    cellAsset_ = std::make_shared<eng::ObjectTemplate>("Assets/UI/ListCell.prefab", "ListCell");
    canvas_ = eng::SceneObject::Create("Canvas");
    canvas_->AddComponent<eng::LayoutRect>();
    canvas_->AddComponent<eng::Canvas>();
  }
  // Members are destroyed in reverse order, so hooks_ is gone before driver_. Clearing the pointer
  // here keeps any cell handled after that from reaching a dead fixture.
  void TearDown() override { hooks = nullptr; }

  // Defaults describe a vertical single-column list; tests name just the values they change.
  struct Setup {
    InfinityScrollView::ScrollDirection direction = InfinityScrollView::ScrollDirection::Vertical;
    int columns = 1;
    float startPadding = 0;
    float endPadding = 0;
    bool snapping = false;
    eng::Vector2 viewport{400, 800};
  };
  // The returned view is owned by its scene object, so destroying that object ends it. Each call
  // also points controller_ at the new list, which means Fill acts on the latest list made.
  InfinityScrollView* MakeList(const Setup& setup) {
    eng::SceneObject* object = eng::SceneObject::Create("List", canvas_);
    object->AddComponent<eng::LayoutRect>()->SetSizeDelta(setup.viewport);
    object->AddComponent<eng::ScrollView>();
    auto* view = object->AddComponent<InfinityScrollView>();
    view->m_ScrollDirection = setup.direction;
    view->m_StartAnchor = InfinityScrollView::eAnchor::UpperLeft;
    view->m_ColumOrRow = setup.columns;
    view->scrollContentPadding = {setup.startPadding, setup.endPadding};
    view->m_Snapping = setup.snapping ? InfinityScrollView::eSnappingType::SNAPPING
                                      : InfinityScrollView::eSnappingType::NONE;
    view->m_Prefabs = {cellAsset_};
    controller_ = object->AddComponent<CountController>();
    return view;
  }
  // With reset the content returns to the start; without it the current offset is kept.
  void Fill(int count, bool reset = false) {
    controller_->SetDataCount(count);
    controller_->ReLoadData(reset);
  }
  static void ScrollTo(InfinityScrollView& view, eng::Vector2 position) {
    view.ContentsRectTransform()->SetAnchoredPosition(position);
    // Called by hand because setting the position alone, with no frame in between, would not give
    // the list a chance to update its cells.
    view.OnValueChanged(position);
  }
  // Counts entries that have an active cell, so recycled or inactive ones do not show up as
  // visible.
  static std::set<int> Live(const InfinityScrollView& view) {
    std::set<int> live;
    for (const auto& [index, cell] : view.DrawObject()) {
      if (cell && cell->GetSceneObject()->ActiveInHierarchy()) live.insert(index);
    }
    return live;
  }
  // Both ends are included: Range(0, 7) holds eight indexes.
  static std::set<int> Range(int from, int to) {
    std::set<int> range;
    for (int i = from; i <= to; ++i) range.insert(i);
    return range;
  }

  testing_support::FrameDriver driver_;
  CellHooks hooks_;
  std::shared_ptr<eng::ObjectTemplate> cellAsset_;
  eng::SceneObject* canvas_ = nullptr;
  CountController* controller_ = nullptr;
};

TEST_F(InfinityScrollViewTest, TenThousandCellsKeepOnlyTheVisibleOnesAlive) {
  InfinityScrollView* view = MakeList({});
  Fill(10000);
  ASSERT_EQ(view->MaxIndex(), 9999);
  EXPECT_EQ(view->ContentsRectTransform()->SizeDelta(), eng::Vector2(400, 1000000));
  EXPECT_EQ(Live(*view), Range(0, 7));
  // Half a row down, the viewport covers 50 to 850 and so touches rows 0 to 8, nine in all.
  ScrollTo(*view, {0, 50});
  EXPECT_EQ(Live(*view), Range(0, 8));
  ScrollTo(*view, {0, 0});
  EXPECT_EQ(Live(*view), Range(0, 8));  // only indexes past the end index are recycled
  EXPECT_EQ(view->DrawObject().at(8)->Index(), 8);

  std::size_t most = 0;
  // The step of 373 is no multiple of the row height, so the offsets cut rows at varying points,
  // and it skips more than three rows at a time. Sums of whole numbers in this range are exact in
  // a float, so y / 100 gives the true first row: 373 yields row 3.
  for (float y = 0; y <= 1000000 - 800; y += 373.0f) {
    ScrollTo(*view, {0, y});
    most = std::max(most, view->DrawObject().size());
    const int first = static_cast<int>(y / 100);
    ASSERT_TRUE(view->DrawObject().count(first)) << y;
  }
  // The loop's last offset is 998894, which shows rows only up to 9996, so the very end needs its
  // own scroll.
  ScrollTo(*view, {0, 1000000 - 800});
  EXPECT_TRUE(Live(*view).count(9999));
  // Nine is the most an 800 viewport can touch: at 373 it covers 373 to 1173, which is rows 3 to
  // 11.
  EXPECT_LE(most, 9u);
  EXPECT_LE(hooks_.created, 10);  // the measuring copy and the live ones, reused throughout
}

TEST_F(InfinityScrollViewTest, ReloadKeepsOrResetsTheContentPosition) {
  InfinityScrollView* view = MakeList({});
  Fill(50);
  ScrollTo(*view, {0, 1230});
  Fill(50, false);
  EXPECT_EQ(view->ContentsRectTransform()->AnchoredPosition(), eng::Vector2(0, 1230));
  // The viewport covers 1230 to 2030 after the reload, hence rows 12 to 20: keeping the offset
  // also has to bring back the matching cells.
  EXPECT_EQ(Live(*view), Range(12, 20));
  Fill(50, true);
  EXPECT_EQ(view->ContentsRectTransform()->AnchoredPosition(), eng::Vector2(0, 0));
  EXPECT_EQ(Live(*view), Range(0, 7));
}

// The height is five rows of 100 plus 30, or 530. Repeated reloads must not add the 30 again, and
// one more cell brings it to 630.
TEST_F(InfinityScrollViewTest, TheEndPaddingIsAddedOncePerFill) {
  InfinityScrollView* view = MakeList({.endPadding = 30});
  Fill(5);
  EXPECT_EQ(view->ContentsRectTransform()->SizeDelta().y, 530);
  view->ReLoadData();
  view->ReLoadData(true);
  EXPECT_EQ(view->ContentsRectTransform()->SizeDelta().y, 530);
  Fill(5);  // the controller's clear, add, reload
  EXPECT_EQ(view->ContentsRectTransform()->SizeDelta().y, 530);
  // The empty rect supplies no size, yet the content grows by 100, the height of the template.
  view->AddChild(cellAsset_, eng::Rect(), {});
  view->ReLoadData();
  EXPECT_EQ(view->ContentsRectTransform()->SizeDelta().y, 630);
}

TEST_F(InfinityScrollViewTest, CellsAreLaidOutFromTheStartCornerWithPaddingAndColumns) {
  {
    InfinityScrollView* view = MakeList({.startPadding = 20, .endPadding = 5});
    Fill(1);
    ASSERT_EQ(view->CellArray().size(), 1u);
    // Cell y runs downward as negative values, so a start padding of 20 puts the first cell at
    // -20. The content height is 20 + 100 + 5 = 125.
    EXPECT_EQ(view->CellArray()[0].rect, eng::Rect(0, -20, 400, 100));
    EXPECT_EQ(view->ContentsRectTransform()->SizeDelta(), eng::Vector2(400, 125));
    EXPECT_EQ(view->DrawObject().at(0)->RectTrans()->AnchoredPosition(), eng::Vector2(0, -20));
    eng::DestroyImmediate(view->GetSceneObject());
  }
  {
    InfinityScrollView* view = MakeList({.columns = 3, .viewport = {1200, 800}});
    // x is the gap between columns and y the gap between rows. The columns start at 0, 410 and
    // 820, and the fourth cell wraps to the next row at -(100 + 7).
    view->m_padding = {10, 7};
    Fill(4);
    const auto& cells = view->CellArray();
    EXPECT_EQ(cells[0].rect, eng::Rect(0, 0, 400, 100));
    EXPECT_EQ(cells[1].rect, eng::Rect(410, 0, 400, 100));
    EXPECT_EQ(cells[2].rect, eng::Rect(820, 0, 400, 100));
    EXPECT_EQ(cells[3].rect, eng::Rect(0, -107, 400, 100));
    eng::DestroyImmediate(view->GetSceneObject());
  }
  {
    InfinityScrollView* view = MakeList({.endPadding = 15, .snapping = true});
    // An empty list keeps just its end padding as height, and snapping has to cope with having no
    // cell to aim for.
    Fill(0);
    EXPECT_EQ(view->MaxIndex(), -1);
    EXPECT_TRUE(view->DrawObject().empty());
    EXPECT_EQ(view->ContentsRectTransform()->SizeDelta(), eng::Vector2(0, 15));
    EXPECT_EQ(view->ContentsRectTransform()->AnchoredPosition(), eng::Vector2(0, 0));
  }
}

TEST_F(InfinityScrollViewTest, MoveIndexBringsACellIntoViewWithinTheScrollRange) {
  InfinityScrollView* view = MakeList({});
  Fill(100);
  // An index outside 0 to 99 is ignored: neither the current index nor the content moves.
  view->MoveIndex(100, InfinityScrollView::eMoveAnchor::CENTER, false);  // past the last cell
  EXPECT_EQ(view->CurIndex(), 0);
  EXPECT_EQ(view->ContentsRectTransform()->AnchoredPosition(), eng::Vector2(0, 0));
  view->MoveIndex(-1, InfinityScrollView::eMoveAnchor::CENTER, false);
  EXPECT_EQ(view->CurIndex(), 0);
  // Centring cell 99 would need 9950 - 400 = 9550, beyond the last valid offset of 10000 - 800 =
  // 9200, so the position is clamped while the index still becomes 99.
  view->MoveIndex(99, InfinityScrollView::eMoveAnchor::CENTER, false);
  EXPECT_EQ(view->CurIndex(), 99);
  EXPECT_EQ(view->ContentsRectTransform()->AnchoredPosition(), eng::Vector2(0, 10000 - 800));
  // The centre of cell 50 lies at 5050 and half the viewport is 400, so the offset 4650 needs no
  // clamping.
  view->MoveIndex(50, InfinityScrollView::eMoveAnchor::CENTER, false);
  EXPECT_EQ(view->ContentsRectTransform()->AnchoredPosition(), eng::Vector2(0, 5050 - 400));
  // A glide reaches the target exactly.
  view->MoveIndex(10, InfinityScrollView::eMoveAnchor::FIRST, true);
  EXPECT_TRUE(view->IsGliding());
  driver_.TickFor(0.5);
  EXPECT_FALSE(view->IsGliding());
  EXPECT_EQ(view->ContentsRectTransform()->AnchoredPosition(), eng::Vector2(0, 1000));
  EXPECT_TRUE(Live(*view).count(10));
}

// Three rows make 300, less than the 800 viewport, so there is nothing to scroll and even the LAST
// anchor gives offset 0.
TEST_F(InfinityScrollViewTest, AShortContentAlwaysMovesToTheStart) {
  InfinityScrollView* view = MakeList({});
  Fill(3);
  view->MoveIndex(2, InfinityScrollView::eMoveAnchor::LAST, false);
  EXPECT_EQ(view->ContentsRectTransform()->AnchoredPosition(), eng::Vector2(0, 0));
}

// The offsets bound the search for the cell to snap to, relative to a cell near the current one,
// and have to be kept inside 0 to 19. In the second case the centre lies at 50 + 400 = 450, which
// falls in cell 4.
TEST_F(InfinityScrollViewTest, SnappingSearchOffsetsOutsideTheCellsAreClamped) {
  struct Case {
    int minOffset, maxOffset;
    float contentY;
    int expected;
  };
  const Case cases[] = {
      {-5, 5, 99999, 19},  // far past the end: the last cell
      {-5, 0, 50, 4},      // the cell under the centre (content 50 + half the viewport)
      {30, 40, 0, 19},     // a start past the end: the last cell
      {0, -40, 0, 0},      // an end before the start: the first cell
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.minOffset);
    InfinityScrollView* view = MakeList({.snapping = true});
    view->_SnappingSearchMinOffset = c.minOffset;
    view->_SnappingSearchMaxOffset = c.maxOffset;
    Fill(20);
    view->Scroll()->SetEnabled(false);  // the content stays where the drag left it
    view->ContentsRectTransform()->SetAnchoredPosition({0, c.contentY});
    eng::PointerEventData data;
    view->OnEndDrag(data);
    driver_.Tick();
    EXPECT_EQ(view->CurIndex(), c.expected);
    eng::DestroyImmediate(view->GetSceneObject());
  }
}

TEST_F(InfinityScrollViewTest, AStretchingCellBecomesOneViewportAndDragsReportTheEnd) {
  eng::TemplateRegistry::Register("PageCell", [] {
    eng::SceneObject* cell = eng::SceneObject::Create("PageCell");
    auto* rect = cell->AddComponent<eng::LayoutRect>();
    // Anchors that span the parent with a zero size leave the cell no size of its own, so the list
    // has to supply one.
    rect->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    cell->AddComponent<TestCell>();
    return cell;
  });
  InfinityScrollView* view = MakeList({});
  view->AddChild(std::make_shared<eng::ObjectTemplate>("Assets/UI/PageCell.prefab", "PageCell"),
                 eng::Rect(0, 0, 400, 800), {});
  view->AddChild(cellAsset_, eng::Rect(), {});
  view->ReLoadData();
  EXPECT_EQ(view->DrawObject().at(0)->RectTrans()->SizeDelta(), eng::Vector2(400, 800));
  EXPECT_EQ(view->DrawObject().at(0)->GetSceneObject()->Name(), "PageCell_Cell_0");
  // The page of 800 plus a row of 100 makes 900 of content; minus the 800 viewport, 100 remains to
  // scroll.
  EXPECT_EQ(view->EndScrollPos(), eng::Vector2(0, 100));

  int begin = 0, moves = 0, ends = 0;
  view->m_BeginScrollCallback = [&] { ++begin; };
  view->m_ScrollCallback = [&] { ++moves; };
  view->m_EndScrollCallback = [&] { ++ends; };
  eng::PointerEventData data;
  view->OnBeginDrag(data);
  view->OnDrag(data);  // at the start: not the end
  // This is exactly the end position, so both drags that follow count as being at the end; the
  // first drag, at 0, did not.
  view->ContentsRectTransform()->SetAnchoredPosition({0, 100});
  view->OnDrag(data);
  view->OnDrag(data);
  EXPECT_EQ(begin, 1);
  EXPECT_EQ(moves, 3);
  EXPECT_EQ(ends, 2);  // on every drag event while at the end
}

class OwnerScreen : public eng::Behaviour {
 public:
  int selected = 0;
  void OnSelectCell() { ++selected; }
};

TEST_F(InfinityScrollViewTest, CellsReachTheMessageObjectByName) {
  eng::MessageRegistry::Register("OnSelectCell", &OwnerScreen::OnSelectCell);
  InfinityScrollView* view = MakeList({});
  Fill(3);
  // No message object is set yet, so the send is logged as an error and reaches nobody.
  eng::LogCapture capture;
  view->DrawObject().at(1)->SendMessageObject("OnSelectCell");
  EXPECT_TRUE(capture.Contains(eng::LogLevel::Error, "Null MessageObj"));
  auto* owner = eng::SceneObject::Create("Owner")->AddComponent<OwnerScreen>();
  // Set after the cells were drawn: a cell that is already live must pick up the new target, so
  // the second send arrives and selected is 1.
  view->SetMessageObj(owner->GetSceneObject());
  view->DrawObject().at(1)->SendMessageObject("OnSelectCell");
  EXPECT_EQ(owner->selected, 1);
}

// Cell callbacks, listeners and callbacks that destroy the list while it works.
TEST_F(InfinityScrollViewTest, AListDestroyedByItsOwnCallbacksStopsSafely) {
  struct Listener : IInfinityScrollListener {
    std::function<void()> lerpEnd;
    void OnScrollEnd() override {}
    void OnLerpEnd() override {
      if (lerpEnd) lerpEnd();
    }
  };
  // When the cell has no view to ask, the list is found by climbing two parents from the cell.
  auto destroyList = [](InfinityCell& cell) {
    eng::DestroyImmediate(cell.ScrollView() ? cell.ScrollView()->GetSceneObject()
                                            : cell.GetSceneObject()->Parent()->Parent());
  };
  // arm installs the callback that destroys the list, and act then does the ordinary operation
  // that sets it off.
  struct Case {
    const char* name;
    std::function<void(InfinityScrollView&, Listener&)> arm;
    std::function<void(InfinityScrollView&)> act;
  };
  const Case cases[] = {
      {"SetData destroys the list", [&](auto&, auto&) { hooks_.onSetData = destroyList; },
       [](InfinityScrollView& v) {
         // Offset 950 shows rows 9 to 17, none of which was drawn at the start, so cells must be
         // given new data and onSetData fires.
         ScrollTo(v, {0, 950});
       }},
      {"OnNormalize destroys the list", [&](auto&, auto&) { hooks_.onNormalize = destroyList; },
       [](InfinityScrollView& v) {
         ScrollTo(v, {0, 120});
       }},
      {"the measuring call destroys the list",
       [&](auto&, auto&) { hooks_.onMeasure = destroyList; },
       [this](InfinityScrollView&) { Fill(40); }},
      {"the snap callback destroys the list",
       [](InfinityScrollView& v, auto&) {
         // The jump below is not animated, so the snap callback runs inside MoveIndex, and
         // MoveIndex has to return through a list that no longer exists.
         v.m_SnapComplateCallback = [&v] { eng::DestroyImmediate(v.GetSceneObject()); };
       },
       [](InfinityScrollView& v) {
         v.MoveIndex(30, InfinityScrollView::eMoveAnchor::CENTER, false);
       }},
      {"a listener destroys the list at the glide's end",
       [](InfinityScrollView& v, Listener& l) {
         l.lerpEnd = [&v] { eng::DestroyImmediate(v.GetSceneObject()); };
         v.AddListener(&l);
       },
       [this](InfinityScrollView& v) {
         // Here the move is a glide, so the list is destroyed from within a frame update and not
         // from a direct call.
         v.MoveIndex(30, InfinityScrollView::eMoveAnchor::CENTER, true);
         driver_.TickFor(0.5);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The hooks are cleared before the list is built and filled; one left from the previous case
    // would destroy the new list too early.
    hooks_.onSetData = hooks_.onNormalize = hooks_.onMeasure = nullptr;
    InfinityScrollView* view = MakeList({});
    Fill(40);
    // Tracks the view without owning it. After act the raw pointer is dangling, so survival can be
    // asked of this reference alone.
    const eng::ObjPtr<InfinityScrollView> alive(view);
    Listener listener;
    c.arm(*view, listener);
    c.act(*view);
    EXPECT_FALSE(alive.IsAlive());
    // Runs one more frame with the list gone, so work it may have left behind would show up in the
    // case that caused it.
    driver_.Tick();
  }
}

TEST_F(InfinityScrollViewTest, ReloadAndMoveCenterCentresANarrowerRowFromEitherSide) {
  eng::TemplateRegistry::Register("NarrowCell", [] {
    eng::SceneObject* cell = eng::SceneObject::Create("NarrowCell");
    cell->AddComponent<eng::LayoutRect>()->SetSizeDelta({100, 100});
    cell->AddComponent<TestCell>();
    return cell;
  });
  // Must come before MakeList, which copies cellAsset_ into the new list's prefabs.
  cellAsset_ = std::make_shared<eng::ObjectTemplate>("Assets/UI/NarrowCell.prefab", "NarrowCell");
  struct Case {
    InfinityScrollView::eAnchor anchor;
    int cells;
    float shift;  // content 100 per cell, view 500
  };
  // The shift is half of the free width: three cells give (500 - 300) / 2 = 100, and seven give
  // (500 - 700) / 2 = -100. A row anchored on the right starts at the other edge, so it moves by
  // -100.
  const Case cases[] = {
      {InfinityScrollView::eAnchor::UpperLeft, 3, 100.0f},
      {InfinityScrollView::eAnchor::LowerLeft, 3, 100.0f},
      {InfinityScrollView::eAnchor::UpperRight, 3, -100.0f},
      {InfinityScrollView::eAnchor::UpperLeft, 7, -100.0f}};  // wider: the other way
  for (const Case& c : cases) {
    Setup setup;
    setup.direction = InfinityScrollView::ScrollDirection::Horizontal;
    setup.viewport = {500, 100};
    InfinityScrollView* view = MakeList(setup);
    // Replaces the anchor set by MakeList, and does so before the fill, which lays the cells out
    // from it.
    view->m_StartAnchor = c.anchor;
    controller_->SetDataCount(c.cells);
    controller_->ReLoadData(true);
    // The resting position depends on the anchor, so the test compares the change and not the
    // final value.
    const float before = view->ContentsRectTransform()->LocalPosition().x;
    ASSERT_FLOAT_EQ(view->ContentsRectTransform()->GetRect().width,
                    100.0f * static_cast<float>(c.cells));
    Corvel::Util::Extension::ReloadAndMoveCenter(controller_, true);
    EXPECT_FLOAT_EQ(view->ContentsRectTransform()->LocalPosition().x - before, c.shift) << c.cells;
    eng::DestroyImmediate(view->GetSceneObject());
  }
  // A null controller must be accepted and do nothing.
  Corvel::Util::Extension::ReloadAndMoveCenter(nullptr, true);
}

TEST_F(InfinityScrollViewTest, APullPastTheEndIsMeasuredAndTheHeldContentStaysPut) {
  InfinityScrollView* view = MakeList({});
  Fill(20);  // 2000 tall in an 800 viewport: 1200 of scrolling
  ScrollTo(*view, {0, 1200});
  EXPECT_EQ(view->Overscroll(), 0);
  // Overscroll is the offset minus the scroll range: 1235 - 1200 = 35 beyond the end. It goes
  // negative before the end, as in 400 - 1200 = -800.
  ScrollTo(*view, {0, 1235});
  EXPECT_EQ(view->Overscroll(), 35);
  ScrollTo(*view, {0, 400});
  EXPECT_EQ(view->Overscroll(), -800);

  // Gives the scroll view some speed so that the check below can show that disabling also stops
  // the motion.
  view->Scroll()->SetVelocity({0, 500});
  view->SetScrollingEnabled(false);
  EXPECT_FALSE(view->Scroll()->Enabled());
  EXPECT_EQ(view->Scroll()->Velocity(), eng::Vector2(0, 0));
  // 1330 lies 130 beyond the end. With scrolling disabled, the hold keeps the content there.
  view->HoldPosition({0, 1330});
  driver_.Tick();
  EXPECT_EQ(view->ContentsRectTransform()->AnchoredPosition(), eng::Vector2(0, 1330));
  EXPECT_TRUE(Live(*view).count(19));  // the cells follow the held content
  // Moves the content away by hand; the next frame has to put it back, so the hold is applied
  // again on later frames and not just once.
  view->ContentsRectTransform()->SetAnchoredPosition({0, 900});
  driver_.Tick();
  EXPECT_EQ(view->ContentsRectTransform()->AnchoredPosition(), eng::Vector2(0, 1330));
  view->ReleasePosition();
  view->SetScrollingEnabled(true);
  EXPECT_TRUE(view->Scroll()->Enabled());
  // The same displacement after the release: this time the frame must not return the content to
  // 1330.
  view->ContentsRectTransform()->SetAnchoredPosition({0, 900});
  driver_.Tick();
  EXPECT_NE(view->ContentsRectTransform()->AnchoredPosition(), eng::Vector2(0, 1330));
}

}  // namespace
