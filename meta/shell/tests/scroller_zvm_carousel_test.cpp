// The carousel over the engine's recycling scroller: cells decorated by their distance from
// the centre, snapping only after a drag, and a delegate that destroys the carousel.
#include "meta/shell/profile/scroller_zvm_carousel.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/ui/tests/ui_test_tree.h"
#include "testing/frame_driver.h"

namespace scroller_zvm_carousel_test {

using ZVM::Shell::Scroller_ZVM_Carousel;
using ZVM::Shell::View_ZVM_Carousel_Scroller_Cell;

// Ten cells of 300 in a 900 wide looping carousel; records the last distance of each cell.
class Source : public ZVM::Shell::ZVMICarouselScrollerDelegate,
               public eng::IRecyclingScrollerDataSource {
 public:
  int GetNumberOfCells(eng::RecyclingScroller&) override { return 10; }
  float GetCellViewSize(eng::RecyclingScroller&, int) override { return 300; }
  eng::RecyclingScrollerCell* GetCellView(eng::RecyclingScroller& scroller, int, int) override {
    return scroller.GetCellView(*cellTemplate);
  }
  void DecorateCellView(Scroller_ZVM_Carousel&, eng::RecyclingScrollerCell&, float argDistance,
                        int dataIndex, int) override {
    distances[dataIndex] = argDistance;
    ++decorations;
    if (onDecorate) onDecorate();
  }
  View_ZVM_Carousel_Scroller_Cell* cellTemplate = nullptr;
  std::map<int, float> distances;
  int decorations = 0;
  std::function<void()> onDecorate;
};

class CarouselTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::ScreenSize::Set(1000, 1000);
    ui_test_tree::MakeEventSystem();
    eng::Canvas* canvas = ui_test_tree::OverlayCanvas("Canvas");
    eng::LayoutRect* rect =
        ui_test_tree::Centered(canvas->GetSceneObject(), "Carousel", {0, 0}, {900, 400});
    rect->GetSceneObject()->AddComponent<eng::Image>();
    carousel = rect->GetSceneObject()->AddComponent<Scroller_ZVM_Carousel>();
    carousel->loop = true;
    carousel->snapTweenTime = 0.1f;
    eng::SceneObject* cell = eng::SceneObject::Create("Cell");
    cell->AddComponent<eng::LayoutRect>();
    source.cellTemplate = cell->AddComponent<View_ZVM_Carousel_Scroller_Cell>();
    cell->SetActive(false);
    carousel->SetDataSource(&source);
    carousel->SetCarouselDelegate(&source);
    carousel->ReloadData();
    driver.Tick();
  }

  testing_support::FrameDriver driver{0.02};
  Scroller_ZVM_Carousel* carousel = nullptr;
  Source source;
};

TEST_F(CarouselTest, ACentredCellIsDecoratedWith0AndOneAtTheEdgeWith1) {
  // Cell 2 centred (its centre 750 at 300 + 450); cell 0's centre lies 600 off, past the edge.
  carousel->SetScrollPosition(300);
  carousel->DecorateActiveCells();
  EXPECT_NEAR(source.distances.at(2), 0.0f, 1e-4f);
  EXPECT_NEAR(source.distances.at(1), 300.0f / 450.0f, 1e-4f);
  EXPECT_NEAR(source.distances.at(3), 300.0f / 450.0f, 1e-4f);
  // Cells 0 and 3 at the visible edges, 450 from the centre.
  carousel->SetScrollPosition(150);
  carousel->DecorateActiveCells();
  EXPECT_NEAR(source.distances.at(0), 1.0f, 1e-4f);
  EXPECT_NEAR(source.distances.at(3), 1.0f, 1e-4f);
  EXPECT_NEAR(source.distances.at(1), 150.0f / 450.0f, 1e-4f);
}

TEST_F(CarouselTest, ReleasingADragSnapsScrollingByCodeNever) {
  carousel->SetScrollPosition(100);
  driver.Tick(30);
  EXPECT_EQ(carousel->ScrollPosition(), 100.0f) << "moved by code: left where it was put";
  EXPECT_FALSE(carousel->snapping);
  int dragEnds = 0;
  carousel->onDragEndedAction = [&] { ++dragEnds; };
  ui_test_tree::Drag(driver, {500, 500}, {380, 500}, 4);
  EXPECT_EQ(dragEnds, 1);
  // Inertia first; the snap once it has slowed down.
  driver.Tick(150);
  // The cell under the centre has its centre there, and snapping is off again.
  const float centre = carousel->ScrollPosition() + 450;
  EXPECT_NEAR(std::fmod(centre, 300.0f), 150.0f, 0.01f);
  EXPECT_FALSE(carousel->snapping);
  EXPECT_GT(source.decorations, 0) << "decorated while it moved";
}

TEST_F(CarouselTest, ADelegateThatDestroysTheCarouselEndsTheDecorating) {
  eng::ObjPtr<eng::SceneObject> object(carousel->GetSceneObject());
  source.onDecorate = [&] {
    if (object) eng::DestroyImmediate(object.Get());
  };
  carousel->DecorateActiveCells();
  EXPECT_FALSE(object);
  EXPECT_EQ(source.decorations, 1);
}

}  // namespace scroller_zvm_carousel_test
