/*
 * Finds the label on its own object, prepares it for rich text and fills it with what a currency
 * text builder returns. The builder is made on first use from the option records and then kept. A
 * text is written either in one step through Set, or by Init, some Append calls and a final Apply.
 */
#include "ui/kit/text_ui_currency.h"

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/text/text_assets.h"
#include "foundation/util/extension_components.h"

namespace Corvel::UIKit {

void Text_UI_Currency::OnCreate() {
  Text();
}

// The font name is later written into TextInfo, so a copy sharing that record would change its
// source's options. Dropping the builder makes the next use build one from the copy's own record.
void Text_UI_Currency::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(_text);
  _currencyText.reset();
  if (TextInfo) TextInfo = std::make_shared<Corvel::UIKit::TextInfo>(*TextInfo);
}

// The label is set up only when it is looked up, and a sprite asset it already has is kept.
eng::Label* Text_UI_Currency::Text() {
  if (!_text) {
    _text = GetSceneObject() ? GetSceneObject()->GetComponent<eng::Label>() : nullptr;
    if (eng::Label* text = _text.Get()) {
      if (!text->GetSpriteAsset()) text->SetSpriteAsset(Text_Currency::SpriteAsset());
      if (!text->RichText()) text->SetRichText(true);
    }
  }
  return _text.Get();
}

void Text_UI_Currency::TakeFontForCheck() {
  if (!TextInfo) TextInfo = std::make_shared<Corvel::UIKit::TextInfo>();
  eng::Label* text = Text();
  TextInfo->SetFontForCheckMaterial(text ? text->Font() : std::string());
}

// TakeFontForCheck has to run first: it creates TextInfo when there is none, so the builder gets a
// record.
std::unique_ptr<Text_Currency> Text_UI_Currency::CreateText_Currency() {
  TakeFontForCheck();
  return std::make_unique<Text_Currency>(TextInfo, Info_Text_Tag, IconTagInfo);
}

Text_Currency& Text_UI_Currency::GetText_Currency() {
  if (!_currencyText) _currencyText = CreateText_Currency();
  return *_currencyText;
}

void Text_UI_Currency::Init() {
  GetText_Currency().Init();
}
void Text_UI_Currency::Append(const Shared::ItemTypeValue* itemTypeValue) {
  GetText_Currency().Append(itemTypeValue);
}
void Text_UI_Currency::Append(Shared::REWARD_TYPE type, const rt::Decimal& value) {
  GetText_Currency().Append(type, value);
}

// Without a label the builder is not asked for its text either.
void Text_UI_Currency::Apply() {
  if (eng::Label* text = Text()) text->SetText(GetText_Currency().Apply());
}

void Text_UI_Currency::Set(Shared::REWARD_TYPE type, const rt::Decimal& value) {
  if (eng::Label* text = Text()) text->SetText(GetText_Currency().Create(type, value));
}

void Text_UI_Currency::Set(const Shared::ItemTypeValue* itemTypeValue) {
  if (eng::Label* text = Text()) text->SetText(GetText_Currency().Create(itemTypeValue));
}

void Text_UI_Currency::Set(const std::vector<Shared::ItemTypeValue>& itemTypeValues) {
  if (eng::Label* text = Text()) text->SetText(GetText_Currency().Create(itemTypeValues));
}

void Text_UI_Currency::Clear() {
  eng::Label* text = Text();
  if (!text) return;
  text->SetText("");
  Util::Extension::DestoryChild(text->GetSceneObject());
}

// Replaces the base version entirely, so it has to take the font name itself.
std::unique_ptr<Text_Currency> Cash_UI_Currency_Text_With_Bonus::CreateText_Currency() {
  TakeFontForCheck();
  return std::make_unique<Cash_Currency_Text_With_Bonus>(TextInfo, Info_Text_Tag, IconTagInfo,
                                                         BonusCashTagInfo, BonusCashSpacing);
}

}  // namespace Corvel::UIKit
