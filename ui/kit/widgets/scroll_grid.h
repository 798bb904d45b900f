// A comparison table built from plain data records: one column per record, one row per field
// of the record type that carries a ScrollGridAttribute (its row header made from RowPrefab),
// one column header per record and ScrollColumAttribute field, and one cell per record and
// row field holding that field's value. The rows' order and which rows show are a subclass's
// choice (CalcOrder, IsOff); the fields are found on the record's description (describe.h).
//
//   struct Tier {
//     int32_t level;  int32_t bonus;
//     template <class V> static void Describe(V& v) {
//       static const ScrollGridAttribute kRow;  static const ScrollColumAttribute kCol;
//       v.Type(rt::RecordType("Corvel.Tier"));
//       v.Member(rt::Field("level", &Tier::level).Attribute(kCol));
//       v.Member(rt::Field("bonus", &Tier::bonus).Attribute(kRow));
//     }
//   };
//   grid.Init(tiers);   // cells record by record: cell i is column i / rows, row i % rows
//
// Items get Init with {attribute} (row headers) or {attribute, value} (column headers and
// cells), the attribute boxed as `const ScrollGridAttribute*` / `const ScrollColumAttribute*`.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/runtime/box.h"
#include "engine/runtime/member_attributes.h"
#include "ui/kit/widgets/base_scroll_grid_item.h"

namespace eng {
class GridLayoutGroup;
class ScrollView;
class SceneObject;
}  // namespace eng

namespace Corvel::UI::Scroll {

// On a field: the field is a column header value.
class ScrollColumAttribute : public rt::Attribute {};
// On a field: the field is a row of the table. Subclasses carry what a grid subclass orders
// and filters rows by.
class ScrollGridAttribute : public rt::Attribute {};

class ScrollGrid {
 public:
  ScrollGrid() = default;
  virtual ~ScrollGrid() = default;
  ScrollGrid(const ScrollGrid&) = delete;
  ScrollGrid& operator=(const ScrollGrid&) = delete;

  std::string ColPrefab;
  std::string RowPrefab;
  std::string GridPrefab;
  eng::ObjPtr<eng::ScrollView> HorizontalScrollRect;
  eng::ObjPtr<eng::ScrollView> VerticalScrollRect;
  eng::ObjPtr<eng::ScrollView> ContentsScrollRect;
  eng::ObjPtr<eng::GridLayoutGroup> ContentsGroup;

  // Rebuilds the whole table: the old items go first, then rows, column headers, cells.
  template <class T>
  void Init(const std::vector<T>& dataList) {
    ClearContents();
    CreateRows<T>();
    for (const T& data : dataList) CreateCols(data);
    for (const T& data : dataList) CreateGrid(data);
    OnInit();
  }

  template <class T>
  void CreateRows() {
    CreateRowItems(Collect<ScrollGridAttribute, T>());
  }
  template <class T>
  void CreateCols(const T& data) {
    CreateColumnItems(Values(data, Collect<ScrollColumAttribute, T>()));
  }
  template <class T>
  void CreateGrid(const T& data) {
    CreateGridItems(Values(data, Collect<ScrollGridAttribute, T>()));
  }

  Base_Scroll_Grid_Item* CreatePrefab(const std::string& guid, eng::SceneObject* parent);

  virtual void OnCreateColumItem(Base_Scroll_Grid_Item* item) { (void)item; }
  virtual void OnCreateRowItem(Base_Scroll_Grid_Item* item) { (void)item; }
  virtual void OnCreateGridItem(Base_Scroll_Grid_Item* item) { (void)item; }
  virtual int CalcOrder(const ScrollGridAttribute& attribute) {
    (void)attribute;
    return 0;
  }
  virtual bool IsOff(const ScrollGridAttribute& attribute) {
    (void)attribute;
    return false;
  }
  virtual void OnInit() {}
  virtual void Release() {}

 private:
  template <class A>
  struct Field {
    std::string_view name;
    const A* attribute = nullptr;
    rt::Box value;
  };
  template <class A, class T>
  static std::vector<Field<A>> Collect() {
    std::vector<Field<A>> fields;
    for (const auto& member : rt::MembersWithAttribute<A, T>())
      fields.push_back({member.name, member.attribute, {}});
    return fields;
  }
  template <class A, class T>
  static std::vector<Field<A>> Values(const T& data, std::vector<Field<A>> fields) {
    for (auto& field : fields) field.value = rt::GetFieldValue(data, field.name);
    return fields;
  }

  void ClearContents();
  // Drops the rows IsOff hides and orders the rest by CalcOrder, keeping declaration order
  // among equal orders.
  std::vector<Field<ScrollGridAttribute>> Visible(std::vector<Field<ScrollGridAttribute>> fields);
  void CreateRowItems(std::vector<Field<ScrollGridAttribute>> fields);
  void CreateColumnItems(const std::vector<Field<ScrollColumAttribute>>& fields);
  void CreateGridItems(std::vector<Field<ScrollGridAttribute>> fields);
  static eng::SceneObject* ContentOf(const eng::ObjPtr<eng::ScrollView>& view);
};

}  // namespace Corvel::UI::Scroll
