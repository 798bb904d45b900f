// The scroll grid over real scroll views and item templates: rows from the marked fields in
// their order (hidden ones left out), column headers per record, cells record by record.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "ui/kit/tests/window_stack_fixture.h"
#include "ui/kit/widgets/scroll_grid.h"

namespace scroll_grid_test {

using Corvel::UI::Scroll::ScrollColumAttribute;
using Corvel::UI::Scroll::ScrollGrid;
using Corvel::UI::Scroll::ScrollGridAttribute;

// A row attribute with the data the grid below orders and filters by.
struct Row : ScrollGridAttribute {
  Row(int order, bool off) : order(order), off(off) {}
  int order;
  bool off;
};

inline const ScrollColumAttribute kColumn;
inline const Row kSpeed{2, false};
inline const Row kPower{1, false};
inline const Row kHidden{0, true};
inline const Row kLuck{1, false};  // the same order as kPower, declared after it

struct Tier {
  std::string name;
  int32_t speed = 0;
  int32_t power = 0;
  int32_t hidden = 0;
  int32_t luck = 0;
  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Test.Tier"));
    v.Member(rt::Field("name", &Tier::name).Attribute(kColumn));
    v.Member(rt::Field("speed", &Tier::speed).Attribute(kSpeed));
    v.Member(rt::Field("power", &Tier::power).Attribute(kPower));
    v.Member(rt::Field("hidden", &Tier::hidden).Attribute(kHidden));
    v.Member(rt::Field("luck", &Tier::luck).Attribute(kLuck));
  }
};

struct Plain {
  std::string name;
  std::string title;
  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Test.Plain"));
    v.Member(rt::Field("name", &Plain::name).Attribute(kColumn));
    v.Member(rt::Field("title", &Plain::title).Attribute(kColumn));
  }
};

// Shows what it was given as its object's name.
class Probe : public eng::Cloneable<Probe, Base_Scroll_Grid_Item> {
 public:
  void Init(const std::vector<rt::Box>& value) override {
    std::string text;
    if (const auto* row = value[0].TryGet<const ScrollGridAttribute*>()) {
      text = "row" + std::to_string(static_cast<const Row*>(*row)->order);
    } else {
      text = "col";
    }
    if (value.size() > 1) {
      text += "=" + (value[1].Is<std::string>() ? value[1].Get<std::string>()
                                                : std::to_string(value[1].Get<int32_t>()));
    }
    GetSceneObject()->SetName(text);
  }
};

class OrderedGrid : public ScrollGrid {
 public:
  int CalcOrder(const ScrollGridAttribute& attribute) override {
    return static_cast<const Row&>(attribute).order;
  }
  bool IsOff(const ScrollGridAttribute& attribute) override {
    return static_cast<const Row&>(attribute).off;
  }
  void OnInit() override { ++inits; }
  int inits = 0;
};

class ScrollGridTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    for (const char* guid : {"g-col", "g-row", "g-cell"}) {
      Template(guid, std::string("Grid_") + guid, [] {
        eng::SceneObject* object = eng::SceneObject::Create("Item");
        object->AddComponent<eng::LayoutRect>();
        object->AddComponent<Probe>();
        return object;
      });
    }
    Start();
    grid_.ColPrefab = "g-col";
    grid_.RowPrefab = "g-row";
    grid_.GridPrefab = "g-cell";
    grid_.HorizontalScrollRect = View("Columns");
    grid_.VerticalScrollRect = View("Rows");
    grid_.ContentsScrollRect = View("Cells");
    grid_.ContentsGroup =
        grid_.ContentsScrollRect->Content()->GetSceneObject()->AddComponent<eng::GridLayoutGroup>();
  }
  static eng::ScrollView* View(const char* name) {
    eng::SceneObject* object = eng::SceneObject::Create(name);
    object->AddComponent<eng::LayoutRect>();
    auto* view = object->AddComponent<eng::ScrollView>();
    view->SetContent(eng::SceneObject::Create("Content", object)->AddComponent<eng::LayoutRect>());
    return view;
  }
  static std::vector<std::string> Names(const eng::ObjPtr<eng::ScrollView>& view) {
    std::vector<std::string> names;
    eng::SceneObject* content = view->Content()->GetSceneObject();
    for (int i = 0; i < content->ChildCount(); ++i) names.push_back(content->GetChild(i)->Name());
    return names;
  }

  OrderedGrid grid_;
};

TEST_F(ScrollGridTest, RowsFollowTheirOrderStablyAndCellsComeRecordByRecord) {
  grid_.Init(std::vector<Tier>{{"bronze", 1, 2, 3, 4}, {"silver", 5, 6, 7, 8}});
  // Hidden leaves no row; power and luck share an order and keep their declaration order.
  EXPECT_EQ(Names(grid_.VerticalScrollRect), (std::vector<std::string>{"row1", "row1", "row2"}));
  EXPECT_EQ(Names(grid_.HorizontalScrollRect),
            (std::vector<std::string>{"col=bronze", "col=silver"}));
  const std::vector<std::string> cells = Names(grid_.ContentsScrollRect);
  EXPECT_EQ(cells,
            (std::vector<std::string>{"row1=2", "row1=4", "row2=1", "row1=6", "row1=8", "row2=5"}));
  EXPECT_EQ(grid_.ContentsGroup->GetConstraint(), eng::GridLayoutGroup::Constraint::FixedRowCount);
  EXPECT_EQ(grid_.ContentsGroup->ConstraintCount(), 3);
  // Cell i: column i / rows (the record), row i % rows.
  EXPECT_EQ(cells[1 * 3 + 2], "row2=5");
  EXPECT_EQ(grid_.inits, 1);
}

TEST_F(ScrollGridTest, TablesWithoutRowsRecordsOrAfterARebuildHoldOnlyWhatTheyShould) {
  struct Case {
    const char* name;
    std::function<void(OrderedGrid&)> init;
    std::vector<std::string> rows, cols;
    size_t cells;
  };
  const std::vector<Case> cases = {
      {"no row fields",
       [](OrderedGrid& g) {
         g.Init(std::vector<Plain>{{"a", "x"}, {"b", "y"}});
       },
       {},
       {"col=a", "col=x", "col=b", "col=y"},
       0},
      {"no records",
       [](OrderedGrid& g) { g.Init(std::vector<Tier>{}); },
       {"row1", "row1", "row2"},
       {},
       0},
      {"a second init",
       [](OrderedGrid& g) {
         g.Init(std::vector<Tier>{{"bronze", 1, 2, 3, 4}, {"silver", 5, 6, 7, 8}});
         g.Init(std::vector<Tier>{{"gold", 9, 9, 9, 9}});
       },
       {"row1", "row1", "row2"},
       {"col=gold"},
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.init(grid_);
    // Items are destroyed at the frame's end: count the live ones after it.
    driver_.Tick();
    EXPECT_EQ(Names(grid_.VerticalScrollRect), c.rows);
    EXPECT_EQ(Names(grid_.HorizontalScrollRect), c.cols);
    EXPECT_EQ(Names(grid_.ContentsScrollRect).size(), c.cells);
  }
  // A grid without row fields is fixed to rows (the layout keeps at least one).
  grid_.Init(std::vector<Plain>{});
  EXPECT_EQ(grid_.ContentsGroup->GetConstraint(), eng::GridLayoutGroup::Constraint::FixedRowCount);
}

}  // namespace scroll_grid_test
