// The score popup of a finished five-dice match: the player's score, the time bonus and the
// bot's score, the player's avatar, and two buttons. Close runs the close action; play again
// (offered only when allowed) runs the play-again action. Either button closes the popup
// first, so a second press does nothing, and an action may destroy whatever opened it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "games/rules/dice/yacht_records.h"

namespace Rollmere {

class Popup_Roll_Mere_Display_Score {
 public:
  Popup_Roll_Mere_Display_Score(int32_t score, int32_t timeBonus, int32_t coachScore,
                                std::optional<Corvel::GameLogic::Yacht::AvatarMap> avatarInfo, bool canPlayAgain,
                                std::function<void()> onClose, std::function<void()> onPlayAgain);

  int32_t Score() const { return _score; }
  int32_t TimeBonus() const { return _timeBonus; }
  int32_t CoachScore() const { return _coachScore; }
  const std::optional<Corvel::GameLogic::Yacht::AvatarMap>& AvatarInfo() const { return _avatarInfo; }
  // Whether the play-again button is shown.
  bool CanPlayAgain() const { return _canPlayAgain; }
  bool IsOpen() const { return _open; }

  void OnClickClose();
  // Nothing when playing again is not offered.
  void OnClickPlayAgain();

 private:
  int32_t _score, _timeBonus, _coachScore;
  std::optional<Corvel::GameLogic::Yacht::AvatarMap> _avatarInfo;
  bool _canPlayAgain;
  bool _open = true;
  std::function<void()> _onClose, _onPlayAgain;
};

}  // namespace Rollmere
