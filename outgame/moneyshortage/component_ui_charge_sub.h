// The rows of the charge popup. Component_UI_Charge_Sub is the plain reward row (also the
// charge part of a league card): the supplier's icon, text and button, whose press goes to the
// listener with the supplier, interactable while the supplier applies, and one of four
// backgrounds by the row's place in its group. Component_UI_Charge_League_Sub adds the league's
// entry fee. Component_UI_Charge_Shop_Row is what the popup asks of a shop product row; the
// shop's own row class implements it.
//
//   row->Init(supplier, listener);
//   row->SetBg(index, count);   // Top, Middle, Bottom, or Single for a lone row
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace eng {
class Image;
class SceneObject;
}  // namespace eng

namespace Corvel::Shared {
struct dashboard_product;
}

namespace Corvel::UIKit {
class Amount_UI_Currency;
}

namespace Corvel::UI {
class UIButton;
}

namespace Corvel::Outgame::MoneyShortage {

class ISupplier_Money;

// Hears the button of a reward row.
class ISupplier_MoneyListener {
 public:
  virtual ~ISupplier_MoneyListener() = default;
  virtual void OnShortcut(const std::shared_ptr<ISupplier_Money>& supplier) = 0;
};

class Component_UI_Charge_Sub : public eng::Cloneable<Component_UI_Charge_Sub> {
 public:
  // The folder of the row icons.
  static constexpr const char* IconPath =
      "Assets/Bundles/Common/Texture_Bundle/MoneyShortage_Bundle";

  eng::ObjPtr<eng::Image> Icon;
  // The row text (a label or text mesh).
  eng::ObjPtr<eng::Component> Text;
  eng::ObjPtr<UI::UIButton> Button;
  eng::ObjPtr<eng::SceneObject> TopBgRoot, MiddleBgRoot, BottomBgRoot, SingleBgRoot;

  Component_UI_Charge_Sub() = default;
  Component_UI_Charge_Sub(const Component_UI_Charge_Sub& other);

  // The listener is held weakly: a row outliving its popup calls nobody.
  virtual void Init(std::shared_ptr<ISupplier_Money> supplier,
                    std::weak_ptr<ISupplier_MoneyListener> listener);
  void SetIcon(const std::string& name);
  void SetText(const std::string& key);
  void SetButton(const std::shared_ptr<ISupplier_Money>& supplier);
  // Shows one background by the row's index among length rows; nothing out of range.
  void SetBg(int index, int length);

  const std::shared_ptr<ISupplier_Money>& Supplier() const { return _supplier; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  std::weak_ptr<ISupplier_MoneyListener> _listener;
  std::shared_ptr<ISupplier_Money> _supplier;
};

// The charge part of a league card: the row plus the league's entry fee.
class Component_UI_Charge_League_Sub
    : public eng::Cloneable<Component_UI_Charge_League_Sub, Component_UI_Charge_Sub> {
 public:
  eng::ObjPtr<UIKit::Amount_UI_Currency> EntryFeeGem;
  eng::ObjPtr<UIKit::Amount_UI_Currency> EntryFeeCash;

  void Init(std::shared_ptr<ISupplier_Money> supplier,
            std::weak_ptr<ISupplier_MoneyListener> listener) override;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

// Hears the press on a shop product row.
class IChargeProductListener {
 public:
  virtual ~IChargeProductListener() = default;
  virtual void OnClickProduct(const std::shared_ptr<Shared::dashboard_product>& product) = 0;
};

// What the charge popup asks of a shop product row.
class Component_UI_Charge_Shop_Row : public eng::Cloneable<Component_UI_Charge_Shop_Row> {
 public:
  // Shows the product as row index of count; its press goes to the listener.
  virtual void SetData(std::shared_ptr<Shared::dashboard_product> product,
                       std::weak_ptr<IChargeProductListener> listener, int index, int count);
  const std::shared_ptr<Shared::dashboard_product>& Product() const { return _product; }

 protected:
  std::shared_ptr<Shared::dashboard_product> _product;
  std::weak_ptr<IChargeProductListener> _listener;
};

}  // namespace Corvel::Outgame::MoneyShortage
