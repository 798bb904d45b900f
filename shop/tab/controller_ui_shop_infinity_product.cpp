#include "shop/tab/controller_ui_shop_infinity_product.h"

#include <utility>

#include "engine/assets/object_template.h"
#include "engine/core/scene_object.h"
#include "engine/ui/layout_rect.h"

namespace Corvel::UI::LobbyTab::Shop {

void Controller_UI_Shop_Infinity_Product::Set(std::vector<Shared::dashboard_product> dataList,
                                              ILobbyTab_Shop* listener) {
  _dataList = std::move(dataList);
  _listener = listener;
}

void Controller_UI_Shop_Infinity_Product::Add(
    const std::vector<Shared::dashboard_product>& dataList) {
  _dataList.insert(_dataList.end(), dataList.begin(), dataList.end());
}

void Controller_UI_Shop_Infinity_Product::Clear(bool destroy) {
  if (InfinityScrollView* view = ScrollView()) view->ChildClear(destroy);
}

void Controller_UI_Shop_Infinity_Product::AddChild() {
  InfinityScrollView* view = ScrollView();
  if (!view || view->m_Prefabs.empty()) return;
  const eng::ObjPtr<InfinityScrollView> alive(view);
  // Copied: a cell's measuring call may end the list and this controller with it.
  const std::vector<Shared::dashboard_product> products = _dataList;
  ILobbyTab_Shop* const listener = _listener;
  const CellAsset asset = view->m_Prefabs.front();
  for (std::size_t i = 0; i < products.size(); ++i) {
    // The last cell takes the template's own rectangle; the others are measured as laid out.
    const eng::Rect rect = i + 1 == products.size() ? TemplateRect(asset) : eng::Rect();
    view->AddChild(asset, rect, CellDatas{rt::Box(products[i]), rt::Box(listener)});
    if (!alive) return;
  }
}

eng::Rect Controller_UI_Shop_Infinity_Product::TemplateRect(const CellAsset& asset) {
  // A fresh copy, not one of the list's pooled cells, which keep the layout they last had.
  eng::SceneObject* cell = asset ? eng::Instantiate(*asset) : nullptr;
  if (!cell) return eng::Rect();
  const eng::LayoutRect* layout = eng::LayoutRect::Of(cell);
  const eng::Vector2 size = layout ? layout->Size() : eng::Vector2();
  eng::DestroyImmediate(cell);
  return eng::Rect(0, 0, size.x, size.y);
}

}  // namespace Corvel::UI::LobbyTab::Shop
