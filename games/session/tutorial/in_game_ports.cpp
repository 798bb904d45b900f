/*
 * Holds the current tutorial port of each game in one static set of slots, which the setters fill
 * and the tutorial commands read.
 */
#include "games/session/tutorial/in_game_ports.h"

#include "engine/runtime/static_reset.h"

namespace Corvel::Data::Tutorial {

namespace in_game_ports {

struct Slots {
  std::shared_ptr<ISolitaireTutorialPort> solitaire;
  std::shared_ptr<IRozedTutorialPort> rozed;
  std::shared_ptr<IBubbleTutorialPort> bubble;
};

Slots& Get() {
  static Slots slots;
  // Being a static, this registers the reset once, on first use; the reset releases all three
  // ports.
  static const bool registered = rt::StaticReset::Register([] { slots = Slots{}; });
  (void)registered;
  return slots;
}

}  // namespace in_game_ports

void SetSolitaireTutorialPort(std::shared_ptr<ISolitaireTutorialPort> port) {
  in_game_ports::Get().solitaire = std::move(port);
}
// Borrowed from the slot and null when none is set; setting another port may destroy this one.
ISolitaireTutorialPort* SolitaireTutorialPort() {
  return in_game_ports::Get().solitaire.get();
}
void SetRozedTutorialPort(std::shared_ptr<IRozedTutorialPort> port) {
  in_game_ports::Get().rozed = std::move(port);
}
IRozedTutorialPort* RozedTutorialPort() {
  return in_game_ports::Get().rozed.get();
}
void SetBubbleTutorialPort(std::shared_ptr<IBubbleTutorialPort> port) {
  in_game_ports::Get().bubble = std::move(port);
}
IBubbleTutorialPort* BubbleTutorialPort() {
  return in_game_ports::Get().bubble.get();
}

}  // namespace Corvel::Data::Tutorial
