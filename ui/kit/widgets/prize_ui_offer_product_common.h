// The prize row of the offer popups and the lobby's offer banners: what an offer grants, one
// currency entry per prize in a fixed order (real cash, bonus cash, gems, experience, tickets),
// each entry after the first led by a plus sign. Once the row is laid out at the end of the
// frame, an animator state chosen by the number of prizes opens it.
//
//   row->SetPrizeInfo(*product);   // e.g. "$10" "+ 50 gems" "+ 2 tickets", then "Prize3" opens
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/runtime/decimal.h"
#include "net/protocol/shared_values.h"

namespace eng {
class Animator;
class Label;
class LayoutRect;
class SceneObject;
}  // namespace eng

namespace Corvel::UIKit {
class Amount_UI_Currency;
}

namespace Corvel::Shared {
struct dashboard_product;
}

namespace Corvel::Data {
class Info_Special_Product;
}

namespace Corvel::UI::Popup {

// One entry of the row: the currency's icon holder, the plus sign in front, an optional title
// and the amount widget.
struct Currency_UI_Special_Product_Comon_Prize {
  eng::ObjPtr<eng::SceneObject> IconRoot;
  eng::ObjPtr<eng::SceneObject> PlusRoot;
  eng::ObjPtr<eng::Label> CurrencyTitle;
  eng::ObjPtr<UIKit::Amount_UI_Currency> CurrencyAmount;

  // Shows the amount of that currency, the icon holder exactly when the amount widget shows
  // its icon, the plus sign exactly when isPrevCurrencyShow, then the title.
  void Set(Shared::REWARD_TYPE type, const rt::Decimal& amount, bool isPrevCurrencyShow);
  // The currency's localised name in the title, drawn like the amount (font, material,
  // gradient and colours); nothing without a title.
  void SetCurrencyTitleMaterial(Shared::REWARD_TYPE type);
  // Icon holder, plus sign, amount and title off.
  void HIde();
  void RemapReferences(const eng::ObjectRemap& remap);
};

class Prize_UI_Special_Product_Common : public eng::Cloneable<Prize_UI_Special_Product_Common> {
 public:
  // Set on the template. The animator may be absent; the keys are its state names for two to
  // five prizes ("None" or empty plays nothing).
  eng::ObjPtr<eng::LayoutRect> Root;
  eng::ObjPtr<eng::Animator> Anim;
  std::string Prize2OpenAnimKey = "Open";
  std::string Prize3OpenAnimKey = "Close";
  std::string Prize4OpenAnimKey = "Close";
  std::string Prize5OpenAnimKey = "Close";
  std::vector<Currency_UI_Special_Product_Comon_Prize> PrizeCurrencyList;

  // The number of entries.
  int32_t PrizeCount() const { return static_cast<int32_t>(PrizeCurrencyList.size()); }
  // The prizes of the shown offer.
  int32_t ShownPrizeCount() const { return _prizeCount; }

  // Shows or hides the row (its root, else the row's own object).
  void SetVisible(bool visible);
  void SetPrizeInfo(const Data::Info_Special_Product& product);
  // Hides every entry, fills them in the prize order (prizes of 0 or less skipped, prizes
  // beyond the last entry dropped), then at the end of the frame rebuilds the root's layout
  // and opens the row. A row destroyed before then is left alone.
  void SetPrizeInfo(const Shared::dashboard_product& product);
  // One for each of deposit, bonus cash, gems, experience (points or percentage) and tickets
  // above 0.
  static int32_t GetProductPrizeCount(const Shared::dashboard_product& product);
  // Resets the animator and plays the state of the shown number of prizes.
  void PlayPrizeAnim();
  // The state PlayPrizeAnim plays for that many prizes; empty for fewer than two or more than
  // five.
  std::string GetPrizeAnimKey(int32_t prizeCount) const;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void AddPrize(Shared::REWARD_TYPE type, const rt::Decimal& amount, bool isPrevCurrencyShow);

  int32_t _currentPrizeComponentIndex = 0;
  int32_t _prizeCount = 0;
};

}  // namespace Corvel::UI::Popup
