#include "shop/tab/controller_ui_shop_infinity_product.h"

#include <utility>

namespace Corvel::UI::LobbyTab::Shop {

void Controller_UI_Shop_Infinity_Product::Set(std::vector<Shared::dashboard_product> dataList,
                                              ILobbyTab_Shop* listener) {
  _dataList = std::move(dataList);
  _listener = listener;
}

void Controller_UI_Shop_Infinity_Product::Add(const std::vector<Shared::dashboard_product>& dataList) {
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
  for (const Shared::dashboard_product& product : products) {
    view->AddChild(asset, eng::Rect(), CellDatas{rt::Box(product), rt::Box(listener)});
    if (!alive) return;
  }
}

}  // namespace Corvel::UI::LobbyTab::Shop
