// The Rozed board's own sound player: plays codes through the sound manager while active and
// keeps the codes of the effects it started, so that the board can stop them all at once.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Corvel::UIKit {
class Player_Sound;
}

namespace Corvel::Game::Rozed {

class Controller_Sound {
 public:
  void SetActive(bool isActive) { _isActive = isActive; }
  bool IsActive() const { return _isActive; }
  // Nothing (and empty) while inactive; otherwise the started sound, its code kept when it is
  // no music.
  std::shared_ptr<UIKit::Player_Sound> PlaySound(std::string_view code, float delayScale = 1.0f);
  // Stops every kept code, in the order started, and forgets them.
  void StopAll();
  const std::vector<std::string>& EfxCodeList() const { return _efxCodeList; }

 private:
  bool _isActive = true;
  std::vector<std::string> _efxCodeList;
};

}  // namespace Corvel::Game::Rozed
