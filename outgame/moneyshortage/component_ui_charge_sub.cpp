/*
 * Fills the popup's rows from a supplier and sends their button presses back. Init stores the
 * supplier and listener, then sets the icon, text and button; SetBg is called separately, once the
 * number of rows is known. The league variant runs the same Init and then reads the entry fee from
 * the supplier's extra data. Rows are reused through a pool, so Init can run many times on one
 * object.
 */
#include "outgame/moneyshortage/component_ui_charge_sub.h"

#include "data/info/league_info.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "foundation/resources/resources_loader.h"
#include "net/protocol/shop_products.h"
#include "outgame/moneyshortage/supplier_money.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/ui_button.h"
#include "ui/kit/ui_text.h"

namespace Corvel::Outgame::MoneyShortage {

// The copy starts without the original's supplier and listener.
Component_UI_Charge_Sub::Component_UI_Charge_Sub(const Component_UI_Charge_Sub& other)
    : eng::Cloneable<Component_UI_Charge_Sub>(other),
      Icon(other.Icon),
      Text(other.Text),
      Button(other.Button),
      TopBgRoot(other.TopBgRoot),
      MiddleBgRoot(other.MiddleBgRoot),
      BottomBgRoot(other.BottomBgRoot),
      SingleBgRoot(other.SingleBgRoot) {}

void Component_UI_Charge_Sub::Init(std::shared_ptr<ISupplier_Money> supplier,
                                   std::weak_ptr<ISupplier_MoneyListener> listener) {
  // Both are stored before the null check, so Init with a null supplier also drops the former one,
  // and a later press on the row then does nothing.
  _supplier = std::move(supplier);
  _listener = std::move(listener);
  if (!_supplier) return;
  SetIcon(_supplier->IconName().value_or(""));
  if (Text) SetText(_supplier->LocalizeKey().value_or(""));
  SetButton(_supplier);
}

void Component_UI_Charge_Sub::SetIcon(const std::string& name) {
  if (!Icon || name.empty()) return;
  eng::SpritePtr sprite;
  if (auto* loader = ::ResourcesLoader::Instance()) {
    // The name is appended to the folder: "abc" loads IconPath + "/abc".
    sprite = loader->LoadByPath<eng::Sprite>(std::string(IconPath) + "/" + name);
  }
  Icon->SetSprite(std::move(sprite));
}

void Component_UI_Charge_Sub::SetText(const std::string& key) {
  if (Text) UI::UIText(Text.Get()).SetLocalizeKey(key);
}

void Component_UI_Charge_Sub::SetButton(const std::shared_ptr<ISupplier_Money>& supplier) {
  if (!Button || !supplier) return;
  Button->SetLocalizeKey(supplier->ButtonLocalizeKey().value_or(""));
  // Init runs again on a reused row. Without this removal the handlers would pile up, and one
  // press would call OnShortcut several times.
  Button->OnClick().RemoveAllListeners();
  // The row may be pooled or gone by the time a press arrives: each is looked up then.
  eng::ObjPtr<Component_UI_Charge_Sub> self(this);
  Button->OnClick().AddListener([self] {
    if (!self) return;
    auto listener = self->_listener.lock();
    // These local copies keep the listener and supplier alive through the call, even if OnShortcut
    // leads to this row being released or given another supplier.
    auto pressed = self->_supplier;
    if (listener && pressed) listener->OnShortcut(pressed);
  });
  // The condition is read once here; a later change shows only when SetButton runs again.
  Button->SetInteractable(supplier->IsActiveCondition(), false);
}

void Component_UI_Charge_Sub::SetBg(int index, int length) {
  if (length < 1 || index < 0 || index >= length) return;
  eng::ObjPtr<eng::SceneObject>* shown = &MiddleBgRoot;
  // The lone row is tested first because index 0 of 1 is also the first and the last. With three
  // rows the result is Top, Middle, Bottom; with two it is Top, Bottom.
  if (length == 1) {
    shown = &SingleBgRoot;
  } else if (index == 0) {
    shown = &TopBgRoot;
  } else if (index == length - 1) {
    shown = &BottomBgRoot;
  }
  for (eng::ObjPtr<eng::SceneObject>* root :
       {&TopBgRoot, &MiddleBgRoot, &BottomBgRoot, &SingleBgRoot}) {
    // The comparison is between field addresses, not the objects they refer to, so it also works
    // when some backgrounds are unset.
    if (*root) (*root)->SetActive(root == shown);
  }
}

// The copy constructor takes these references over as they are, so they need remapping to the
// copy's own parts. A new reference field must be added both here and in that constructor.
void Component_UI_Charge_Sub::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(Icon);
  remap.Remap(Text);
  remap.Remap(Button);
  remap.Remap(TopBgRoot);
  remap.Remap(MiddleBgRoot);
  remap.Remap(BottomBgRoot);
  remap.Remap(SingleBgRoot);
}

void Component_UI_Charge_League_Sub::Init(std::shared_ptr<ISupplier_Money> supplier,
                                          std::weak_ptr<ISupplier_MoneyListener> listener) {
  // The supplier is copied rather than moved, since it is still read below.
  Component_UI_Charge_Sub::Init(supplier, std::move(listener));
  if (!supplier) return;
  const std::any extra = supplier->ExtraData();
  // The cast gives null unless the stored type is exactly LeagueRef. The pointer reaches into
  // extra, which must therefore stay alive until the end.
  const auto* league = std::any_cast<LeagueRef>(&extra);
  if (!league || !*league) return;
  if ((*league)->IsEntryFeeCash() && EntryFeeCash) {
    EntryFeeCash->Set(Shared::REWARD_TYPE::CASH, (*league)->EntryFeeCash());
  } else if ((*league)->IsEntryFeeGem() && EntryFeeGem) {
    EntryFeeGem->Set(Shared::REWARD_TYPE::GEM, rt::Decimal((*league)->EntryFeeGem()));
  }
}

void Component_UI_Charge_League_Sub::RemapReferences(const eng::ObjectRemap& remap) {
  Component_UI_Charge_Sub::RemapReferences(remap);
  remap.Remap(EntryFeeGem);
  remap.Remap(EntryFeeCash);
}

void Component_UI_Charge_Shop_Row::SetData(std::shared_ptr<Shared::dashboard_product> product,
                                           std::weak_ptr<IChargeProductListener> listener, int,
                                           int) {
  // The base only stores the two values; the row's position is ignored here and left to an
  // override.
  _product = std::move(product);
  _listener = std::move(listener);
}

}  // namespace Corvel::Outgame::MoneyShortage
