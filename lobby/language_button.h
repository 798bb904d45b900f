// One entry of the side menu's language list as the menu drives it; the application's
// language button (its name, its mark while its language is the current one, a tap that
// switches to it) answers it.
#pragma once

#include <functional>

namespace Corvel::Data {
struct Info_Localize;
}  // namespace Corvel::Data

namespace Corvel::Lobby {

class ILanguageButton {
 public:
  virtual ~ILanguageButton() = default;
  // Keeps the language and the action, which runs whenever the game's language changes, and
  // shows the entry.
  virtual void Show(const Data::Info_Localize& entry, std::function<void()> action) = 0;
  // Its selected mark and its language's name, as the current language stands.
  virtual void Renewal() = 0;
};

}  // namespace Corvel::Lobby
