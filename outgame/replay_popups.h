// The replay question of a leaderboard row and the winners' tip of a finished room. The
// replay popup's result is Ok when the player chose to watch the replay and Close when the
// popup was closed; the caller starts the replay only for Ok. The winners' tip shows its
// texts and the winner's profile ("TipText", "Profile", "SubText"; empty without them) and
// closes on the back key.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "net/protocol/shared_values.h"
#include "ui/kit/popups/box_ui_message2.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Label;
}

namespace Corvel::Account {
class UIAvatar;
}

namespace Corvel::UI::Popup {

class Popup_UI_Common_Replay : public UIKit::UICorvelPopupT<UIKit::eBox_UI_Message2_Result> {
 public:
  eng::ObjPtr<eng::Label> Title, Text, BottomText, ScoreText, Score, ButtonTitle;

  void SetTitle(std::string text);
  void SetText(std::string text);
  void SetBottomText(std::string text);
  void SetButton(std::string text);
  void SetScoreText(std::string text);
  void SetScore(std::string text);
  void OnClickReplay();
  void OnClickClose();
};

class Popup_UI_Common_Winners_Tip : public UIKit::UICorvelPopup {
 public:
  enum class Param : int32_t { TipText = 0, Profile = 1, SubText = 2 };
  static std::string ParamKey(Param param);

  eng::ObjPtr<eng::Label> TipText;
  eng::ObjPtr<Account::UIAvatar> Avatar;
  eng::ObjPtr<eng::Label> NicknameText;
  eng::ObjPtr<eng::Label> SubText;

  void OnEnter() override;
  bool OnBackButton() override;
  void SetText();
  void SetProfile();
  void SetAvatar(const std::shared_ptr<Shared::Profile_User>& profile);
  void SetNickname(const std::shared_ptr<Shared::Profile_User>& profile);
};

}  // namespace Corvel::UI::Popup
