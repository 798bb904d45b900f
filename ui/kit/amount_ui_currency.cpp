/*
 * Shows one reward as an icon and an amount, looking up the sprite and the text style in
 * CurrencyAmountSettings by the widget's Key and the reward type. Set runs three independent steps
 * for icon, text and style, and each returns early when its own part is missing, so a widget
 * without an icon still shows its amount. The entries of a group are all given the same reward;
 * each shows or hides its own widget by comparing types.
 */
#include "ui/kit/amount_ui_currency.h"

#include "appcore/services/manager_localize.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "foundation/util/extension_format.h"
#include "ui/kit/currency_amount_settings.h"
#include "ui/kit/settings_currency_amount.h"

namespace Corvel::UIKit {

void Amount_UI_Currency::Init() {
  if (eng::Label* text = Text.Get()) text->SetText("");
  if (eng::Image* icon = Icon.Get()) icon->GetSceneObject()->SetActive(false);
}

void Amount_UI_Currency::Set(const Shared::ItemTypeValue* itemTypeValue) {
  if (!itemTypeValue) return;
  Set(itemTypeValue->type, itemTypeValue->value);
}

void Amount_UI_Currency::Set(Shared::REWARD_TYPE type, const rt::Decimal& value) {
  SetCurrencyImage(type);
  SetAmountText(type, value);
  SetAmountTextMaterial(type);
}

void Amount_UI_Currency::SetCurrencyImage(Shared::REWARD_TYPE type) {
  eng::Image* icon = Icon.Get();
  if (!icon) return;
  const auto settings = CurrencyAmountSettings::Get();
  // Missing settings and a missing sprite are treated alike: both lead to the hidden icon below.
  std::shared_ptr<eng::Sprite> sprite = settings ? settings->GetSprite(Key, type) : nullptr;
  if (!sprite) {
    icon->GetSceneObject()->SetActive(false);
    return;
  }
  icon->SetSprite(sprite);
  // Needed because Init, or an earlier type without a sprite, may have left the icon hidden.
  icon->GetSceneObject()->SetActive(true);
}

void Amount_UI_Currency::SetAmountText(Shared::REWARD_TYPE type, const rt::Decimal& value) {
  eng::Label* text = Text.Get();
  if (!text) return;
  std::string amount = Util::Extension::ToText_Currency(value, type, true, naturalAmount);
  // The currency text is made first and then becomes the argument of the localised format, so the
  // format must have a place for finished text, not for a number.
  if (!FormatLocalizeKey.empty())
    amount = Manager_Localize::Instance().GetStringFormat(FormatLocalizeKey, amount);
  text->SetText(amount);
}

void Amount_UI_Currency::SetAmountTextMaterial(Shared::REWARD_TYPE type) {
  eng::Label* text = Text.Get();
  if (!ApplyFont || !text) return;
  const auto settings = CurrencyAmountSettings::Get();
  eng::Label* style = settings ? settings->GetText(Key, type) : nullptr;
  // Without a template for the type the text keeps the look it has, which may be that of the type
  // set before.
  if (!style || isTextColor) return;
  text->SetFont(style->Font());
  text->SetSharedMaterial(style->SharedMaterial());
  text->SetEnableVertexGradient(style->EnableVertexGradient());
  text->SetColorGradient(style->ColorGradient());
  text->SetColor(style->GetColor());
  text->SetFaceColor(style->FaceColor());
}

void Amount_UI_Currency::SetCurrencyEnable(bool enable) {
  if (eng::SceneObject* object = GetSceneObject()) object->SetActive(enable);
}

// Icon and Text are the widget's references to other objects; a further ObjPtr field that has to
// follow a copy needs its own line here.
void Amount_UI_Currency::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(Icon);
  remap.Remap(Text);
}

void Define_UI_Currency_Amount::Set(const Shared::ItemTypeValue* itemTypeValue) const {
  if (!itemTypeValue) return;
  // The full name is required: inside this struct the plain name Amount_UI_Currency finds the
  // member, not the class.
  Corvel::UIKit::Amount_UI_Currency* amount = Amount_UI_Currency.Get();
  if (!amount) return;
  bool matches = Type == itemTypeValue->type;
  amount->GetSceneObject()->SetActive(matches);
  if (matches) amount->Set(itemTypeValue->type, itemTypeValue->value);
}

// A null reward leaves the widgets as they were. A reward whose type has no entry hides them all.
void Group_UI_Currency_Amount::Set(const Shared::ItemTypeValue* itemTypeValue) {
  if (!itemTypeValue) return;
  for (const Define_UI_Currency_Amount& entry : uICurrencyAmounts) entry.Set(itemTypeValue);
}

// The entries are plain structs, so the group remaps their widget pointers for them; the non-const
// reference makes the change reach the stored entry.
void Group_UI_Currency_Amount::RemapReferences(const eng::ObjectRemap& remap) {
  for (Define_UI_Currency_Amount& entry : uICurrencyAmounts) remap.Remap(entry.Amount_UI_Currency);
}

}  // namespace Corvel::UIKit
