// A feeder of deposit cards for an infinite list: it holds the products and the shop tab and
// adds one cell per product, from the list's first cell asset, with the product and the tab as
// the cell's data. The list measures each cell as laid out, except the last, which takes the
// cell template's own rectangle.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "foundation/ui/infinity_scroll_view.h"
#include "net/protocol/shop_products.h"
#include "shop/tab/lobby_tab_shop.h"

namespace Corvel::UI::LobbyTab::Shop {

class Controller_UI_Shop_Infinity_Product
    : public eng::Cloneable<Controller_UI_Shop_Infinity_Product, InfinityScrollViewController> {
 public:
  void Set(std::vector<Shared::dashboard_product> dataList, ILobbyTab_Shop* listener);
  void Add(const std::vector<Shared::dashboard_product>& dataList);
  // Empties the list's cells (destroying them when asked).
  void Clear(bool destroy);
  void AddChild() override;
  const std::vector<Shared::dashboard_product>& DataList() const { return _dataList; }
  // The rectangle of a fresh cell of the template, before any layout (empty without one).
  static eng::Rect TemplateRect(const CellAsset& asset);

 private:
  std::vector<Shared::dashboard_product> _dataList;
  ILobbyTab_Shop* _listener = nullptr;
};

}  // namespace Corvel::UI::LobbyTab::Shop
