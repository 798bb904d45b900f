/*
 * Writes a label's text from the localisation tables and repeats it on each language change. Start
 * subscribes before the first fill, and OnDestroy unsubscribes with the same stored handler.
 */
#include "ui/kit/widgets/meta_localize.h"

#include <memory>

#include "data/tables/settings_localize.h"
#include "engine/text/label.h"
#include "ui/kit/manager_currency.h"

namespace Corvel::UI::Component {

void Meta_Localize::Start() {
  // The handler holds only a watch on this component: one destroyed while a language change
  // is being announced is skipped rather than called.
  _changeLanguageHandler = ChangeLanguageEventHandler([this, watch = _life.Watch()] {
    if (!watch.expired()) OnChangeLanguage();
  });
  Manager_Localize::Instance().AddChangeLanguageListener(_changeLanguageHandler);
  ApplyLocalize();
}

void Meta_Localize::OnDestroy() {
  // The handler is still null if Start never ran.
  if (!_changeLanguageHandler.IsNull()) {
    Manager_Localize::Instance().RemoveChangeLanguageListener(_changeLanguageHandler);
  }
}

void Meta_Localize::ApplyLocalize() {
  auto* text = GetComponent<eng::Label>();
  // The language name takes precedence: LocalizeKey isn't looked at in this mode, and a language
  // without an entry leaves the text as it was.
  if (IsLocalize) {
    if (!text) return;
    const auto settings = Data::Settings_Localize::Instance();
    const Data::Info_Localize* info =
        settings ? settings->GetInfo_Localize(Manager_Localize::Instance().CurrentLanguage())
                 : nullptr;
    if (info) text->SetText(info->Language);
    return;
  }
  if (LocalizeKey.empty() || !text) return;
  std::string value = Manager_Localize::TipsExchangeRateConversion(
      Manager_Localize::Instance().GetString(LocalizeKey));
  const std::string symbol = UIKit::Manager_Currency::Instance().ConfirmTheRegion().MonetarySymbol;
  std::string shown;
  shown.reserve(value.size());
  // Building a second string keeps a symbol that itself contains "$" from being replaced again:
  // with "A$", "$5 or $7" becomes "A$5 or A$7".
  for (char ch : value) {
    if (ch == '$') {
      shown += symbol;
    } else {
      shown += ch;
    }
  }
  text->SetText(std::move(shown));
}

}  // namespace Corvel::UI::Component
