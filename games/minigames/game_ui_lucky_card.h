// The card-flip mini-game's popup: a row of prize cards over the lobby, paid with tickets.
// Open asks the game server for the prizes on offer and opens the popup with them.
#pragma once

#include <cstdint>
#include <memory>

#include "ui/kit/ui_corvel.h"

namespace Corvel::Shared {
struct Card_Res_Minigame_Component_Lucky;
}

namespace Corvel::MiniGame {

class Game_UI_Lucky_Card : public UIKit::UICorvelPopup {
 public:
  // The popup parameters; the opener passes each under its name.
  enum class ParamType : int32_t { MINIGAME_LUCKY_CARD_COMPONENT = 0 };
  static constexpr const char* kComponentParam = "MINIGAME_LUCKY_CARD_COMPONENT";

  // Starts the opening without waiting: a loading block while the prizes are asked for,
  // then the popup on the base layer with them; nothing opens on a failed or refused answer.
  static void Open();

  bool IgnoreTransparentBack() const override { return true; }
  void OnEnter() override;

  // The prizes on offer and the ticket cost the popup was opened with; none before.
  const std::shared_ptr<Shared::Card_Res_Minigame_Component_Lucky>& Component() const {
    return _minigameComponent_Lucky_Card;
  }

 private:
  std::shared_ptr<Shared::Card_Res_Minigame_Component_Lucky> _minigameComponent_Lucky_Card;
};

}  // namespace Corvel::MiniGame
