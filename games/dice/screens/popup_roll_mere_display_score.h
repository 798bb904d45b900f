// The score popup of a finished five-dice match, as the dice screens open it: the shell's
// display-score popup (Controller_ZVM_DisplayScore) made from the dice template, shown on the
// framework UI manager and filled with the player's score, the time bonus, the bot's score and
// the player's avatar. Close (the confirm path) runs the close action, then the popup goes;
// play again (offered only when allowed) runs the play-again action and the popup dismisses
// itself. Either button disables both, so a second press does nothing. Without a UI manager
// nothing shows and the two presses still run the actions.
//
// An action may destroy whatever opened the popup, this object included.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/object.h"
#include "engine/runtime/life_token.h"
#include "games/rules/dice/yacht_records.h"

namespace ZVM::Shell {
class Controller_ZVM_DisplayScore;
}
namespace KVX {
class KVXStringBackedAsset;
}

namespace Rollmere {

class Popup_Roll_Mere_Display_Score {
 public:
  Popup_Roll_Mere_Display_Score(int32_t score, int32_t timeBonus, int32_t coachScore,
                                std::optional<Corvel::GameLogic::Yacht::AvatarMap> avatarInfo,
                                bool canPlayAgain, std::function<void()> onClose,
                                std::function<void()> onPlayAgain,
                                const KVX::KVXStringBackedAsset* templatePath = nullptr);
  // The popup's template, under the name and asset path the UI manager's paths name it by.
  static constexpr const char* TemplateName = "UI/Dice/DisplayScore";
  static constexpr const char* TemplateAssetPath =
      "Assets/Game/Resources/UI/Dice/DisplayScore.prefab";
  // Registers the template's builder under TemplateName; registering again replaces it.
  static void RegisterTemplate();
  // Takes the popup's view away.
  ~Popup_Roll_Mere_Display_Score();
  Popup_Roll_Mere_Display_Score(const Popup_Roll_Mere_Display_Score&) = delete;
  Popup_Roll_Mere_Display_Score& operator=(const Popup_Roll_Mere_Display_Score&) = delete;

  int32_t Score() const { return _score; }
  int32_t TimeBonus() const { return _timeBonus; }
  int32_t CoachScore() const { return _coachScore; }
  const std::optional<Corvel::GameLogic::Yacht::AvatarMap>& AvatarInfo() const {
    return _avatarInfo;
  }
  // Whether the play-again button is shown.
  bool CanPlayAgain() const { return _canPlayAgain; }
  bool IsOpen() const { return _open; }
  // The shell popup on screen, or none.
  ZVM::Shell::Controller_ZVM_DisplayScore* View() const { return _view.Get(); }

  // The confirm path.
  void OnClickClose();
  // Nothing when playing again is not offered.
  void OnClickPlayAgain();

 private:
  void Closed();
  void PlayAgain();

  int32_t _score, _timeBonus, _coachScore;
  std::optional<Corvel::GameLogic::Yacht::AvatarMap> _avatarInfo;
  bool _canPlayAgain;
  bool _open = true;
  std::function<void()> _onClose, _onPlayAgain;
  eng::ObjPtr<ZVM::Shell::Controller_ZVM_DisplayScore> _view;
  rt::LifeToken _life;
};

}  // namespace Rollmere
