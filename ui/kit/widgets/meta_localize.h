// Fills the text of its object with a localised string, or with the current language's
// name, when it starts and again on every language change until it is destroyed. Dollar
// amounts in the string are shown in the region's money: the first one exchanged at the
// region's rate, every "$" replaced by the region's symbol.
#pragma once

#include <string>

#include "appcore/services/manager_localize.h"
#include "engine/core/component.h"
#include "engine/runtime/life_token.h"

namespace Corvel::UI::Component {

class Meta_Localize : public eng::Cloneable<Meta_Localize, eng::Behaviour> {
 public:
  std::string LocalizeKey;
  // Shows the current language's name instead of a key's text.
  bool IsLocalize = false;

  Meta_Localize() = default;
  // A copy keeps the key and the switch, not the subscription.
  Meta_Localize(const Meta_Localize& other)
      : Cloneable(other), LocalizeKey(other.LocalizeKey), IsLocalize(other.IsLocalize) {}

  // Refills the text; an empty key or a missing text component leaves it unchanged.
  void ApplyLocalize();
  // The language-change handler.
  void OnChangeLanguage() { ApplyLocalize(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  ChangeLanguageEventHandler _changeLanguageHandler;
  rt::LifeToken _life;
};

}  // namespace Corvel::UI::Component
