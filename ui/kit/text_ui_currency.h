// The component that writes a rich currency text (text_currency.h) into the text component
// of its own object. The text is given the icon sheet and rich text on first use; the text's
// font is the one the material check compares with.
//
//   text->Set({{GEM, 100}, {CASH, 2}});
//   text->Init(); text->Append(GEM, 5); text->Append(CASH, 1); text->Apply();
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/runtime/decimal.h"
#include "net/protocol/shared_values.h"
#include "ui/kit/text_currency.h"
#include "ui/kit/text_info.h"

namespace eng {
class Label;
}  // namespace eng

namespace Corvel::UIKit {

class Text_UI_Currency : public eng::Cloneable<Text_UI_Currency> {
 public:
  // Set on the template (none: the defaults).
  std::shared_ptr<Corvel::UIKit::TextInfo> TextInfo = std::make_shared<Corvel::UIKit::TextInfo>();
  std::shared_ptr<Corvel::UIKit::Info_Text_Tag> Info_Text_Tag;
  std::shared_ptr<Corvel::UIKit::Info_Text_Tag> IconTagInfo;

  // The text component of the object (none when it has none).
  eng::Label* Text();
  Text_Currency& GetText_Currency();

  void Init();
  void Append(const Shared::ItemTypeValue* itemTypeValue);
  void Append(Shared::REWARD_TYPE type, const rt::Decimal& value);
  void Apply();
  // Without a text component nothing happens.
  void Set(Shared::REWARD_TYPE type, const rt::Decimal& value);
  void Set(const Shared::ItemTypeValue* itemTypeValue);
  void Set(const std::vector<Shared::ItemTypeValue>& itemTypeValues);
  // Empties the text and destroys the text object's children.
  void Clear();

 protected:
  void OnCreate() override;
  // A copy gets records and a builder of its own, and its own text.
  void RemapReferences(const eng::ObjectRemap& remap) override;
  virtual std::unique_ptr<Text_Currency> CreateText_Currency();
  // The text's font name, for the material check.
  void TakeFontForCheck();

 private:
  eng::ObjPtr<eng::Label> _text;
  std::shared_ptr<Text_Currency> _currencyText;
};

class Cash_UI_Currency_Text_With_Bonus
    : public eng::Cloneable<Cash_UI_Currency_Text_With_Bonus, Text_UI_Currency> {
 public:
  std::shared_ptr<Corvel::UIKit::Info_Text_Tag> BonusCashTagInfo;
  TextNumericTagInfo BonusCashSpacing;

 protected:
  std::unique_ptr<Text_Currency> CreateText_Currency() override;
};

}  // namespace Corvel::UIKit
