#include "games/dice/screens/popup_roll_mere_display_score.h"

#include <utility>

namespace Rollmere {

Popup_Roll_Mere_Display_Score::Popup_Roll_Mere_Display_Score(
    int32_t score, int32_t timeBonus, int32_t coachScore, std::optional<Corvel::GameLogic::Yacht::AvatarMap> avatarInfo,
    bool canPlayAgain, std::function<void()> onClose, std::function<void()> onPlayAgain)
    : _score(score),
      _timeBonus(timeBonus),
      _coachScore(coachScore),
      _avatarInfo(std::move(avatarInfo)),
      _canPlayAgain(canPlayAgain),
      _onClose(std::move(onClose)),
      _onPlayAgain(std::move(onPlayAgain)) {}

void Popup_Roll_Mere_Display_Score::OnClickClose() {
  if (!_open) return;
  _open = false;
  // Taken out first: the action may destroy this popup's owner.
  const std::function<void()> action = std::move(_onClose);
  _onPlayAgain = nullptr;
  if (action) action();
}

void Popup_Roll_Mere_Display_Score::OnClickPlayAgain() {
  if (!_open || !_canPlayAgain) return;
  _open = false;
  const std::function<void()> action = std::move(_onPlayAgain);
  _onClose = nullptr;
  if (action) action();
}

}  // namespace Rollmere
