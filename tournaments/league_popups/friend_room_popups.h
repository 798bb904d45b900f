// The friend-room popups of a friend battle. The create popup lets the host choose the number
// of players (which sets the gem stake), shows and copies the host's invitation code, shares
// an invitation message through the system share sheet and starts the game; the join popup
// takes the code a guest types and starts the game. Both only record the host or guest choice
// in the client's friend-battle state and hand the league back to the league list's listener
// (held weakly) once they have closed; the room itself is made by the game-entry flow.
//
// Both are opened with the reward popup's parameter keys "Data" (the league) and
// "OnClickListener" (the league list's listener).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/client/info_runtime.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "ui/kit/ui_corvel.h"
#include "ui/kit/windows/field_ui_input.h"

namespace eng {
class Animator;
class Button;
class Label;
class SceneObject;
class Tween;
}  // namespace eng

class Component_Corvel_Timer;

namespace Corvel::Data {
class LeagueInfo;
}

namespace Corvel::Lobby::LeagueList {
class IEventListener;
}

namespace Corvel::UI {

class Popup_UI_League_Create_Room : public UIKit::UICorvelPopup {
 public:
  enum class Param : int32_t { Data = 0, OnClickListener = 1 };
  // The constant-table keys of the share texts.
  static constexpr const char* ShareTitleKey = "Outgame_Share_GameCode_Dialog_Title";
  static constexpr const char* ShareSubjectKey = "Outgame_Share_GameCode_Dialog_Subject";
  static constexpr const char* ShareTextKey = "Outgame_Share_GameCode_Dialog_Text";
  static constexpr float CopyEffectSeconds = 0.5f;

  // Set in the asset; index 0 is 2 players, index i is i + 2 players.
  std::vector<eng::ObjPtr<eng::SceneObject>> listSelectPlayerOn;
  std::vector<eng::ObjPtr<eng::Label>> listOnText, listOffText;
  int32_t useDefaultGem = 100;
  eng::ObjPtr<eng::Label> textUseGem, textInviteCode;
  eng::ObjPtr<eng::SceneObject> _copiedText;
  eng::ObjPtr<eng::Label> _copiedTextEffect;
  eng::ObjPtr<eng::Animator> _playButtonAnimator;
  eng::ObjPtr<Component_Corvel_Timer> _createTimer;
  eng::ObjPtr<eng::SceneObject> _SelectPlayerAreaTitle, _SelectPlayerArea, _SelectPlayerInvalid;

  void OnEnter() override;
  void OnExit() override;
  bool OnBackButton() override;
  void OnClickedSelectPlayer(int32_t idx);
  void OnClickedRules();
  void OnClickedCopyCode();
  void OnClickedShare();
  void OnClickedEnterGame();

  // The share texts: the constant-table text with "{GameName}" replaced, filled with the
  // invitation code (the title with nothing).
  std::string GetTitleText() const;
  std::string GetSubjectText() const;
  std::string GetMessageText() const;
  // The invitation link; empty until the link service gives one.
  std::string GetUrl() const;

  int32_t PlayerCount() const { return _playerCount; }
  int32_t UseGem() const { return _useGem; }
  bool IsCreatable() const { return _isCreatable; }

 private:
  void Init();
  std::string InviteCode() const;
  std::string ShareText(const char* key, const std::string& argument) const;
  void ShowCopied(bool effect);

  std::weak_ptr<Lobby::LeagueList::IEventListener> _listener;
  std::shared_ptr<Data::LeagueInfo> _data;
  int32_t _useGem = 200;
  int32_t _playerCount = 2;
  eng::Color _copiedTextColor, _copiedTextStartColor;
  bool _isCreatable = false;
  std::shared_ptr<eng::Tween> _copyTween;
  int32_t _templateDefaultGem = -1;
};

class Popup_UI_League_Join_Room : public UIKit::UICorvelPopup {
 public:
  enum class Param : int32_t { Data = 0, OnClickListener = 1 };
  // The most characters the code field takes: the server's invitation codes are six, and a
  // code past this is no code of it (the field keeps the first ones typed).
  static constexpr int MaxCodeLength =
      static_cast<int>(Data::Info_User_Friend_Battle::MaxInviteCodeLength);
  // The error box's text for a code of other characters than the server's codes have.
  static constexpr const char* InvalidCodeTextKey = "error_popup_nopromocode_text";

  Field_UI_Input inputJoinCode;
  eng::ObjPtr<eng::Button> playButton;

  void OnEnter() override;
  bool OnBackButton() override;
  void OnValueChanged(const std::string& text);
  void OnClickedEnterGame();

 private:
  std::weak_ptr<Lobby::LeagueList::IEventListener> _listener;
  std::shared_ptr<Data::LeagueInfo> _data;
};

}  // namespace Corvel::UI
