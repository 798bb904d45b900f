/*
 * Shows the contents of a product offer as a row of currency entries joined by plus signs.
 * SetPrizeInfo hides all entries, counts the kinds of prize, fills the entries from the front in a
 * fixed order and leaves the layout and opening animation to a task at the end of the frame. The
 * count picks the animation, while a separate index tracks the next free entry.
 */
#include "ui/kit/widgets/prize_ui_offer_product_common.h"

#include "appcore/services/manager_localize.h"
#include "data/info/product_offer_containers.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "foundation/util/extension_components.h"
#include "foundation/util/extension_format.h"
#include "net/protocol/shop_products.h"
#include "ui/kit/amount_ui_currency.h"

namespace Corvel::UI::Popup {

namespace {

using Shared::REWARD_TYPE;

template <class T>
void Show(const eng::ObjPtr<T>& part, bool shown) {
  // Parts that are unset or already destroyed are skipped, so an entry may lack some of them.
  if (T* live = part.Get()) live->GetSceneObject()->SetActive(shown);
}
void Show(const eng::ObjPtr<eng::SceneObject>& part, bool shown) {
  if (eng::SceneObject* live = part.Get()) live->SetActive(shown);
}

// Waits for the end of the frame, then lays the row out and opens it; holds only a handle,
// so a row destroyed meanwhile is not touched.
eng::task::Task<void> LayOutAtEndOfFrame(eng::ObjPtr<Prize_UI_Special_Product_Common> row) {
  co_await eng::task::WaitForEndOfFrame();
  Prize_UI_Special_Product_Common* live = row.Get();
  if (!live || !live->Root) co_return;
  // The layout is rebuilt before the animation starts. The animation reads the count at this
  // point, so after two fills in one frame both tasks use the later one.
  Util::Extension::ForceRebuildLayoutImmediate(live->Root.Get());
  live->PlayPrizeAnim();
}

}  // namespace

void Currency_UI_Special_Product_Comon_Prize::Set(REWARD_TYPE type, const rt::Decimal& amount,
                                                  bool isPrevCurrencyShow) {
  bool iconShown = false;
  if (UIKit::Amount_UI_Currency* widget = CurrencyAmount.Get()) {
    widget->GetSceneObject()->SetActive(true);
    widget->Set(type, amount);
    eng::Image* icon = widget->IconImage();
    // Read after the widget's Set, so the icon's root follows whatever state the icon has by then.
    // Without a widget or an icon the root is hidden.
    iconShown = icon && icon->GetSceneObject()->ActiveSelf();
  }
  Show(IconRoot, iconShown);
  Show(PlusRoot, isPrevCurrencyShow);
  SetCurrencyTitleMaterial(type);
}

// Also switches the title on and fills in the currency's localised name. The look is copied from
// the amount text so that both match; without an amount text the title keeps its own style.
void Currency_UI_Special_Product_Comon_Prize::SetCurrencyTitleMaterial(REWARD_TYPE type) {
  eng::Label* title = CurrencyTitle.Get();
  if (!title) return;
  title->GetSceneObject()->SetActive(true);
  title->SetText(
      Manager_Localize::Instance().GetString(Util::Extension::GetCurrencyLocalKey(type)));
  const eng::Label* amount = CurrencyAmount ? CurrencyAmount->AmountText() : nullptr;
  if (!amount) return;
  title->SetFont(amount->Font());
  title->SetSharedMaterial(amount->SharedMaterial());
  title->SetEnableVertexGradient(amount->EnableVertexGradient());
  title->SetColorGradient(amount->ColorGradient());
  title->SetColor(amount->GetColor());
  title->SetFaceColor(amount->FaceColor());
}

void Currency_UI_Special_Product_Comon_Prize::HIde() {
  Show(IconRoot, false);
  Show(PlusRoot, false);
  Show(CurrencyAmount, false);
  Show(CurrencyTitle, false);
}

void Currency_UI_Special_Product_Comon_Prize::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(IconRoot);
  remap.Remap(PlusRoot);
  remap.Remap(CurrencyTitle);
  remap.Remap(CurrencyAmount);
}

void Prize_UI_Special_Product_Common::SetVisible(bool visible) {
  if (eng::LayoutRect* root = Root.Get()) {
    root->GetSceneObject()->SetActive(visible);
  } else {
    GetSceneObject()->SetActive(visible);
  }
}

void Prize_UI_Special_Product_Common::SetPrizeInfo(const Data::Info_Special_Product& product) {
  // The cast selects the overload for the base type; without it this method would call itself.
  SetPrizeInfo(static_cast<const Shared::dashboard_product&>(product));
}

int32_t Prize_UI_Special_Product_Common::GetProductPrizeCount(
    const Shared::dashboard_product& product) {
  const rt::Decimal zero;
  int32_t count = 0;
  if (product.deposit > zero) ++count;
  if (product.bonus_cash > zero) ++count;
  if (product.bonus_reward_gem > 0) ++count;
  // The two experience fields make one prize, as only one of them gets an entry.
  if (product.bonus_reward_exp > 0 || product.bonus_reward_expper > 0) ++count;
  if (product.bonus_reward_ticket > 0) ++count;
  return count;
}

void Prize_UI_Special_Product_Common::AddPrize(REWARD_TYPE type, const rt::Decimal& amount,
                                               bool isPrevCurrencyShow) {
  // An amount of zero or less takes no entry, so the shown entries stay next to each other.
  // Callers can therefore pass every kind without testing it first.
  if (amount <= rt::Decimal()) return;
  if (_currentPrizeComponentIndex >= PrizeCount()) return;
  PrizeCurrencyList[static_cast<std::size_t>(_currentPrizeComponentIndex++)].Set(
      type, amount, isPrevCurrencyShow);
}

void Prize_UI_Special_Product_Common::SetPrizeInfo(const Shared::dashboard_product& product) {
  // Entries from an earlier product would otherwise stay visible when this one has fewer prizes.
  for (auto& entry : PrizeCurrencyList) entry.HIde();
  _prizeCount = GetProductPrizeCount(product);
  _currentPrizeComponentIndex = 0;

  const rt::Decimal zero;
  const bool cash = product.deposit > zero;
  const bool bonus = product.bonus_cash > zero;
  const bool gem = product.bonus_reward_gem > 0;
  const bool exp = product.bonus_reward_exp > 0 || product.bonus_reward_expper > 0;
  // The last argument tells whether an earlier kind is present and so whether a plus sign is
  // shown. A deposit of 10, 5 gems and 1 ticket fill entries 0, 1 and 2, the last two with a plus,
  // and the count of 3 selects Prize3OpenAnimKey.
  AddPrize(REWARD_TYPE::REAL_CASH, product.deposit, false);
  AddPrize(REWARD_TYPE::CASH, product.bonus_cash, cash);
  AddPrize(REWARD_TYPE::GEM, rt::Decimal(product.bonus_reward_gem), cash || bonus);
  // A plain experience amount wins over the EXP_PER one when a product has both.
  if (product.bonus_reward_exp >= 1) {
    AddPrize(REWARD_TYPE::EXP, rt::Decimal(product.bonus_reward_exp), cash || bonus || gem);
  } else {
    AddPrize(REWARD_TYPE::EXP_PER, rt::Decimal(product.bonus_reward_expper), cash || bonus || gem);
  }
  AddPrize(REWARD_TYPE::TICKET, rt::Decimal(product.bonus_reward_ticket),
           cash || bonus || gem || exp);

  eng::task::Forget(LayOutAtEndOfFrame(eng::ObjPtr<Prize_UI_Special_Product_Common>(this)));
}

std::string Prize_UI_Special_Product_Common::GetPrizeAnimKey(int32_t prizeCount) const {
  switch (prizeCount) {
    case 2:
      return Prize2OpenAnimKey;
    case 3:
      return Prize3OpenAnimKey;
    case 4:
      return Prize4OpenAnimKey;
    case 5:
      return Prize5OpenAnimKey;
    default:
      // Counts below 2 or above 5 have no opening animation; the empty name makes PlayPrizeAnim
      // return early.
      return std::string();
  }
}

void Prize_UI_Special_Product_Common::PlayPrizeAnim() {
  eng::Animator* animator = Anim.Get();
  if (!animator) return;
  const std::string state = GetPrizeAnimKey(_prizeCount);
  // The text "None" in a key field switches the animation off for that count, just as an empty key
  // does.
  if (state.empty() || state == "None") return;
  animator->Rebind();
  animator->Play(state);
}

void Prize_UI_Special_Product_Common::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(Root);
  remap.Remap(Anim);
  // The entries aren't remapped by themselves here; the row passes the remap on to each, so that a
  // copied row points at its own parts.
  for (auto& entry : PrizeCurrencyList) entry.RemapReferences(remap);
}

}  // namespace Corvel::UI::Popup
