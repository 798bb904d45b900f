// The standard currency widget: an icon followed by an amount, both styled per reward type
// from the currency display settings (currency_amount_settings.h) under the widget's key.
// A group holds one widget per reward type and shows only the one of a given reward.
//
//   amount->Set(Shared::REWARD_TYPE::GEM, rt::Decimal(1500));   // gem icon, "1.50K"
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/runtime/decimal.h"
#include "net/protocol/shared_values.h"

namespace eng {
class Image;
class Label;
}  // namespace eng

namespace Corvel::UIKit {

class Amount_UI_Currency : public eng::Cloneable<Amount_UI_Currency> {
 public:
  // Set on the template.
  std::string Key;
  eng::ObjPtr<eng::Image> Icon;
  eng::ObjPtr<eng::Label> Text;
  // When not empty, the localised format the amount is shown in.
  std::string FormatLocalizeKey;
  // Copy the font, material and colours of the reward type's text template.
  bool ApplyFont = false;
  // The amount unabbreviated.
  bool naturalAmount = false;
  // Keep the text's own font and colours even with ApplyFont.
  bool isTextColor = false;

  eng::Image* IconImage() const { return Icon.Get(); }
  eng::Label* AmountText() const { return Text.Get(); }

  // Empties the text and hides the icon.
  void Init();
  // Nothing for a null reward.
  void Set(const Shared::ItemTypeValue* itemTypeValue);
  void Set(Shared::REWARD_TYPE type, const rt::Decimal& value);
  // The type's sprite under Key; without one the icon is hidden.
  void SetCurrencyImage(Shared::REWARD_TYPE type);
  // The short amount text (natural with naturalAmount), inside FormatLocalizeKey when set.
  void SetAmountText(Shared::REWARD_TYPE type, const rt::Decimal& value);
  // With ApplyFont and not isTextColor: font, material, vertex gradient switch, corner
  // gradient, colour and face colour of the type's text template, in that order.
  void SetAmountTextMaterial(Shared::REWARD_TYPE type);
  // Shows or hides the whole amount (icon and text): the shop's product cells hide the bonus
  // slots they leave unfilled, so no stale amount of an earlier product stays in view.
  void SetCurrencyEnable(bool enable);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

struct Define_UI_Currency_Amount {
  Shared::REWARD_TYPE Type = Shared::REWARD_TYPE::_UNKNOWN;
  eng::ObjPtr<Corvel::UIKit::Amount_UI_Currency> Amount_UI_Currency;

  // Shows the widget exactly when the reward is of this entry's type, and sets it then.
  void Set(const Shared::ItemTypeValue* itemTypeValue) const;
};

class Group_UI_Currency_Amount : public eng::Cloneable<Group_UI_Currency_Amount> {
 public:
  std::vector<Define_UI_Currency_Amount> uICurrencyAmounts;

  // Nothing for a null reward.
  void Set(const Shared::ItemTypeValue* itemTypeValue);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

}  // namespace Corvel::UIKit
