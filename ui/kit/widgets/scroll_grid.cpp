/*
 * Turns the field lists gathered by the header's templates into items under the content objects of
 * three scroll views. Row headers and cells both pass through Visible, which keeps them in step;
 * column headers keep the order they are given. Each item is initialised before the subclass's
 * OnCreate hook sees it.
 */
#include "ui/kit/widgets/scroll_grid.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/util/extension_components.h"

namespace Corvel::UI::Scroll {

eng::SceneObject* ScrollGrid::ContentOf(const eng::ObjPtr<eng::ScrollView>& view) {
  if (!view || !view->Content()) return nullptr;
  return view->Content()->GetSceneObject();
}

void ScrollGrid::ClearContents() {
  for (const auto* view : {&HorizontalScrollRect, &VerticalScrollRect, &ContentsScrollRect}) {
    if (eng::SceneObject* content = ContentOf(*view)) Util::Extension::DestoryChild(content);
  }
}

Base_Scroll_Grid_Item* ScrollGrid::CreatePrefab(const std::string& guid, eng::SceneObject* parent) {
  ResourcesLoader* loader = ResourcesLoader::Instance();
  if (!loader) return nullptr;
  return loader->Instantiate<Base_Scroll_Grid_Item>(guid, parent);
}

// Runs once for the row headers and again for each record's cells, so IsOff and CalcOrder must
// answer alike throughout a build or cells would land in the wrong rows. Fields a, b, c with
// orders 2, 0, 2 come out as b, a, c.
std::vector<ScrollGrid::Field<ScrollGridAttribute>> ScrollGrid::Visible(
    std::vector<Field<ScrollGridAttribute>> fields) {
  std::erase_if(
      fields, [this](const Field<ScrollGridAttribute>& field) { return IsOff(*field.attribute); });
  std::vector<std::pair<int, Field<ScrollGridAttribute>>> ordered;
  ordered.reserve(fields.size());
  for (auto& field : fields) ordered.emplace_back(CalcOrder(*field.attribute), std::move(field));
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Field<ScrollGridAttribute>> result;
  result.reserve(ordered.size());
  for (auto& entry : ordered) result.push_back(std::move(entry.second));
  return result;
}

void ScrollGrid::CreateRowItems(std::vector<Field<ScrollGridAttribute>> fields) {
  int rows = 0;
  for (const auto& field : Visible(std::move(fields))) {
    Base_Scroll_Grid_Item* item = CreatePrefab(RowPrefab, ContentOf(VerticalScrollRect));
    // Counted before the null check, so the grid's row count follows the visible fields even when
    // a header could not be created.
    ++rows;
    if (!item) continue;
    item->Init({rt::Box(field.attribute)});
    OnCreateRowItem(item);
  }
  // Init creates the cells after this, record by record. With 3 visible fields and 2 records, cell
  // 4 belongs to column 4 / 3 = 1, row 4 % 3 = 1.
  if (ContentsGroup) {
    ContentsGroup->SetConstraint(eng::GridLayoutGroup::Constraint::FixedRowCount);
    ContentsGroup->SetConstraintCount(rows);
  }
}

void ScrollGrid::CreateColumnItems(const std::vector<Field<ScrollColumAttribute>>& fields) {
  for (const auto& field : fields) {
    Base_Scroll_Grid_Item* item = CreatePrefab(ColPrefab, ContentOf(HorizontalScrollRect));
    if (!item) continue;
    item->Init({rt::Box(field.attribute), field.value});
    OnCreateColumItem(item);
  }
}

void ScrollGrid::CreateGridItems(std::vector<Field<ScrollGridAttribute>> fields) {
  for (const auto& field : Visible(std::move(fields))) {
    Base_Scroll_Grid_Item* item = CreatePrefab(GridPrefab, ContentOf(ContentsScrollRect));
    if (!item) continue;
    item->Init({rt::Box(field.attribute), field.value});
    OnCreateGridItem(item);
  }
}

}  // namespace Corvel::UI::Scroll
