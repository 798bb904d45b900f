// One card of the shop tab's deposit list: the price, the bonus cash and other bonuses, an
// extra-rate badge for the band its rate falls in, a picture chosen by the card's position and
// the most-popular animation driven through an animator integer. Pressing the deposit button
// hands the product to the tab.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/runtime/decimal.h"
#include "engine/runtime/event.h"
#include "engine/tasks/routine.h"
#include "foundation/ui/infinity_scroll_view.h"
#include "net/protocol/shop_products.h"
#include "shop/tab/lobby_tab_shop.h"

namespace eng {
class Animator;
class Button;
class ParticleSystem;
class Image;
class Label;
class LayoutRect;
class SceneObject;
}  // namespace eng

namespace Corvel::UI {
class Info_UI_Deposit_Button_Extra;
}

namespace Corvel::UIKit {
class Amount_UI_Currency;
}

namespace Corvel::UI::LobbyTab::Shop {

class Product_UI_Shop : public eng::Cloneable<Product_UI_Shop, InfinityCell>,
                        public eng::IAnimationEventReceiver {
 public:
  // A filled card's object is named "<NamePrefix>_<product id>".
  static constexpr const char* NamePrefix = "Product_UI_Shop";
  static constexpr const char* ProductIconName = "Shop_icon_Money_{0:00}";
  static constexpr int32_t ProductIconMin = 1;
  static constexpr int32_t ProductIconMax = 6;

  // A badge shown when MinRate < rate <= MaxRate.
  struct Extra_UI_Shop_Product {
    int32_t MinRate = 0;
    int32_t MaxRate = 0;
    eng::ObjPtr<eng::SceneObject> Root;
    eng::ObjPtr<eng::Label> RateText;
  };

  // Set on the template; any may be absent.
  eng::ObjPtr<UIKit::Amount_UI_Currency> DepositCurrencyAmount;
  eng::ObjPtr<eng::Button> ButtonDeposit;
  eng::ObjPtr<eng::Label> ButtonDepositText;
  eng::ObjPtr<eng::SceneObject> BonusRoot_Currency;
  std::vector<eng::ObjPtr<UIKit::Amount_UI_Currency>> BonusCurrencyAmounts;
  std::vector<eng::ObjPtr<eng::SceneObject>> PlusObjects;
  eng::ObjPtr<eng::Image> imgProduct;
  std::vector<Extra_UI_Shop_Product> ContentExtras;
  eng::ObjPtr<eng::SceneObject> goMostPopularLabel;
  std::string animMostPopular = "MostPopular";
  eng::ObjPtr<eng::Animator> animator;
  // Left to the card's animation; no step of the card plays it.
  std::string animOpenSoundCode = "S_STORE_DISCOUNT";
  eng::ObjPtr<eng::ParticleSystem> effectMostPopular;
  // The deposit button's rectangle, parent of the cashback ribbon, and its height without and
  // with the ribbon.
  eng::ObjPtr<eng::LayoutRect> ButtonDepositRect;
  float BaseButtonPosY = -92.0f;
  float EnableCashbackButtonPosY = -82.0f;

  // Fills the card: the product, the tab, the card's position (its cell index) and the list's
  // length.
  void SetData(const Shared::dashboard_product& product, ILobbyTab_Shop* listener, int32_t index,
               int32_t count);
  // As a cell of an infinite list: [product, listener, position, length]; a missing position
  // keeps the cell's index, a missing length is 0; nothing without a product.
  void SetData(const CellDatas& datas) override;
  void SetListner(ILobbyTab_Shop* listener) { _listener = listener; }
  const Shared::dashboard_product& Product() const { return _product; }
  bool HasProduct() const { return _hasProduct; }
  int32_t Count() const { return _count; }

  // After delay seconds of game time the animator's integer takes the product's banner
  // type; nothing on an inactive or disabled card.
  void MostPopular(float delay);
  // The animator's integer becomes 0 (a running most-popular wait is stopped).
  void Default();
  // The deposit button: the product goes to the tab, when there is one.
  void OnClick();
  // The most-popular effect shown and played again from its start (nothing without one); the
  // card's animation calls it through its clip event of that name.
  void StartMostPopularEffect();
  void OnAnimationEvent(const eng::AnimationEvent& event) override;

  // The picture name of the card at that position: 01 for the first, 06 from the sixth on.
  static std::string ProductImageName(int32_t index);
  // The extra rate: (total / price - 1) x 100 truncated when the price is above 1, else 0,
  // plus the personal cashback rate of the product.
  static rt::Decimal ExtraRate(const Shared::dashboard_product& product);
  // The picture shown ("" before the first fill).
  const std::string& ShownImage() const { return _shownImage; }

  // The cashback ribbon of the product: attached to the deposit button (which rises to
  // EnableCashbackButtonPosY) while the product has a personal cashback, refreshed when one is
  // attached already, removed (the button back at BaseButtonPosY) once it has none.
  void SetDepositButtonExtraInfo(const Shared::dashboard_product& product);
  // The same with the card's product; the card runs it on each refresh of the lobby events.
  void RefreshDepositButtonExtraInfo();
  Info_UI_Deposit_Button_Extra* DepositExtraInfo() const;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
  void OnDestroy() override;

 private:
  void SetUI();
  void SetBonusReward();
  void SetExtraText();
  void SetProductImage(int32_t number);

  ILobbyTab_Shop* _listener = nullptr;
  Shared::dashboard_product _product;
  bool _hasProduct = false;
  int32_t _count = 0;
  std::string _shownImage;
  eng::task::Routine _mostPopular;
  eng::ObjPtr<Info_UI_Deposit_Button_Extra> _depositExtraInfo;
  // Listens to the lobby events' refresh once the card has been filled.
  rt::Event<>::Handler _onRefreshEventInfo;
  void ListenToEventRefresh();
};

}  // namespace Corvel::UI::LobbyTab::Shop
