/*
 * Fills the labels of two popups and closes them on the player's input. Label writes go through
 * one helper that tolerates a missing label. The replay popup is filled from outside through its
 * setters and hands back a result, while the winners' tip reads its own parameters when it is
 * entered.
 */
#include "outgame/replay_popups.h"

#include <utility>

#include "account/profile/ui_avatar.h"
#include "engine/text/label.h"
#include "ui/kit/manager_sound.h"

namespace Corvel::UI::Popup {

namespace replay_popups {

// A label that is not wired in, or is already gone, is skipped, so a prefab may leave some out.
void Write(const eng::ObjPtr<eng::Label>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

}  // namespace replay_popups

void Popup_UI_Common_Replay::SetTitle(std::string text) {
  replay_popups::Write(Title, std::move(text));
}
void Popup_UI_Common_Replay::SetText(std::string text) {
  replay_popups::Write(Text, std::move(text));
}
void Popup_UI_Common_Replay::SetBottomText(std::string text) {
  replay_popups::Write(BottomText, std::move(text));
}
void Popup_UI_Common_Replay::SetButton(std::string text) {
  replay_popups::Write(ButtonTitle, std::move(text));
}
void Popup_UI_Common_Replay::SetScoreText(std::string text) {
  replay_popups::Write(ScoreText, std::move(text));
}
void Popup_UI_Common_Replay::SetScore(std::string text) {
  replay_popups::Write(Score, std::move(text));
}

void Popup_UI_Common_Replay::OnClickReplay() {
  // The result is set before Remove, so it is already in place when the popup goes and whoever
  // awaits it reads the choice.
  SetResult(UIKit::eBox_UI_Message2_Result::Ok);
  Remove();
}

void Popup_UI_Common_Replay::OnClickClose() {
  SetResult(UIKit::eBox_UI_Message2_Result::Close);
  Remove();
}

std::string Popup_UI_Common_Winners_Tip::ParamKey(Param param) {
  switch (param) {
    case Param::TipText:
      return "TipText";
    case Param::Profile:
      return "Profile";
    case Param::SubText:
      return "SubText";
  }
  // Reached only by a value cast from outside the enum.
  return {};
}

void Popup_UI_Common_Winners_Tip::OnEnter() {
  UIKit::UICorvelPopup::OnEnter();
  SetText();
  SetProfile();
}

void Popup_UI_Common_Winners_Tip::SetText() {
  // Both strings start empty and are written even when the parameter is absent, which clears any
  // text the prefab came with.
  std::string text;
  TryGetParam(ParamKey(Param::TipText), text);
  replay_popups::Write(TipText, text);
  std::string sub;
  TryGetParam(ParamKey(Param::SubText), sub);
  replay_popups::Write(SubText, sub);
}

void Popup_UI_Common_Winners_Tip::SetProfile() {
  std::shared_ptr<Shared::Profile_User> profile;
  TryGetParam(ParamKey(Param::Profile), profile);
  SetAvatar(profile);
  SetNickname(profile);
}

// Without a profile the avatar keeps what it shows, whereas SetNickname clears its label.
void Popup_UI_Common_Winners_Tip::SetAvatar(const std::shared_ptr<Shared::Profile_User>& profile) {
  if (Avatar && profile) Avatar->Set(profile);
}

void Popup_UI_Common_Winners_Tip::SetNickname(
    const std::shared_ptr<Shared::Profile_User>& profile) {
  replay_popups::Write(NicknameText, profile ? profile->nickname.Value() : std::string());
}

bool Popup_UI_Common_Winners_Tip::OnBackButton() {
  Remove();
  UIKit::Manager_Sound::Instance().PlaySound("UI_BUTTON_NEGATIVE", 1.0f);
  return false;
}

}  // namespace Corvel::UI::Popup
