/*
 * Fills the invitation popup from its open parameters and serves its share, messenger and copy
 * buttons. OnEnter sets the state the rest depends on: the code that copying uses, the first
 * reward that ShareText puts into the share texts, and the two colours between which the copy
 * feedback fades. Both share buttons start from ShareRecord, and the messenger one then adds its
 * package and address. OnExit stops a running fade and puts the label colour back, because the
 * next OnEnter reads that colour from the label again.
 */
#include "account/ui/popup_ui_invite.h"

#include <exception>
#include <utility>

#include "appcore/scenes/object_setting_scriptable.h"
#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/format.h"
#include "engine/tasks/forget.h"
#include "engine/text/label.h"
#include "engine/tween/tweener.h"
#include "foundation/util/extension_format.h"
#include "foundation/util/foundation_ports.h"
#include "foundation/util/util.h"
#include "services/plugins/invite_reward_link.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/error_message_box.h"

namespace Corvel::Account {

namespace invite {

// Replaces in place and resumes the search behind the inserted text, so a replacement that
// contains the pattern is not matched again. With "a{0}b{0}" and "10", the first match at 1 gives
// "a10b{0}", the search goes on from 3 and the second match at 4 gives "a10b10". The pattern must
// not be empty, since an empty one matches at every position and the loop would not end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace invite

void Popup_UI_Invite::OnEnter() {
  UICorvelPopup::OnEnter();
  // A reused popup keeps no code of an earlier showing.
  _inviteCode.clear();
  std::string code;
  if (TryGetParam("InviteCode", code)) {
    _inviteCode = code;
    if (_textInviteCode.GetComponent()) _textInviteCode.SetText(_inviteCode);
  }
  _rewards = GetParam<RewardList>("Reward");
  if (!_rewards) _rewards = std::make_shared<const std::vector<Shared::ItemTypeValue>>();
  // Cleared before the list is read, so an empty list leaves no reward from an earlier showing.
  // The amounts then get null, and the share texts get an empty string for the reward.
  _reward.reset();
  if (!_rewards->empty()) _reward = _rewards->front();
  for (const auto& amount : _uiCurrencyAmounts) {
    if (amount) amount->Set(_reward ? &*_reward : nullptr);
  }
  _maxInviteCount = 0;
  if (TryGetParam("MaxInviteCount", _maxInviteCount)) {
    if (_textMaxInviteCountDescription.GetComponent()) {
      std::string text = Util::FoundationPorts::GetString("gifts_invite_popup_limit");
      invite::ReplaceAll(text, "{0}", std::to_string(_maxInviteCount));
      _textMaxInviteCountDescription.SetText(text);
    }
  } else if (_textMaxInviteCountDescription.GetComponent()) {
    _textMaxInviteCountDescription.SetText("");
  }
  ShowCopied(false);
  if (_copiedText) {
    if (eng::Label* effect = dynamic_cast<eng::Label*>(_copiedTextEffect.GetComponent())) {
      _copiedTextColor = effect->GetColor();
      _copiedTextStartColor = _copiedTextColor;
      // The fade starts from the same colour with zero alpha, so only the opacity changes.
      _copiedTextStartColor.a = 0.0f;
    }
  }
}

void Popup_UI_Invite::OnExit() {
  if (_copyTween) _copyTween->Kill();
  _copyTween = nullptr;
  if (eng::Label* effect = dynamic_cast<eng::Label*>(_copiedTextEffect.GetComponent()))
    effect->SetColor(_copiedTextColor);
  UICorvelPopup::OnExit();
}

// Swaps the two labels: false shows the resting one, true the one that fades in after a copy.
// Either may be absent from the layout.
void Popup_UI_Invite::ShowCopied(bool effect) {
  if (_copiedText) _copiedText->SetActive(!effect);
  if (_copiedTextEffect.GetComponent())
    _copiedTextEffect.GetComponent()->GetSceneObject()->SetActive(effect);
}

std::string Popup_UI_Invite::ShareText(int32_t key) const {
  const auto& constants = Data::Manager_Table_Data::Instance().Container_Constant_Data();
  const auto constantKey = static_cast<Data::ConstantKey>(key);
  std::string text =
      constants ? constants->GetString(constantKey, rt::NStr("")).Value() : std::string();
  // Must run before the format call, which would otherwise meet "{GameName}" as a placeholder it
  // has no argument for.
  invite::ReplaceAll(text, "{GameName}",
                     ::Corvel::Util::Util::GetGameName(Util::FoundationPorts::GameCode()));
  const std::string reward =
      _reward ? Util::Extension::ToText_Currency(&*_reward, true) : std::string();
  try {
    return rt::Format(text, reward);
  } catch (const std::exception&) {
    // A constant that does not read as a format: logged by its key, never by its text.
    eng::Log::Warning("[Popup_UI_Invite] the share text " + rt::ToString(constantKey) +
                      " is not a format");
    invite::ReplaceAll(text, "{0}", reward);
    return text;
  }
}

// Built anew on each call, so a link generated while the popup is open is picked up by the next
// tap.
Plugins::ShareInfo Popup_UI_Invite::ShareRecord() const {
  Plugins::ShareInfo info;
  info.Title = ShareText(static_cast<int32_t>(Data::ConstantKey::Outgame_Share_Dialog_Title));
  info.Subject = ShareText(static_cast<int32_t>(Data::ConstantKey::Outgame_Share_Dialog_Subject));
  info.Message = ShareText(static_cast<int32_t>(Data::ConstantKey::Outgame_Share_Dialog_Text));
  info.Url = GetUrl();
  return info;
}

std::string Popup_UI_Invite::GetUrl() {
  return Plugins::Deeplink::InviteRewardLink::GetInviteRewardLink();
}

void Popup_UI_Invite::OnClicked_Invite() {
  Plugins::ShareDialog::ShareChooser(ShareRecord(), nullptr);
}

void Popup_UI_Invite::OnClicked_InviteFB() {
  Plugins::ShareInfo info = ShareRecord();
  const auto settings = App::Object_Setting_Scriptable::Instance();
  const std::string package = settings ? settings->Invite_Messenger_Package_Name : std::string();
  std::string address = settings ? settings->Invite_Messenger_Share_Url_Format : std::string();
  // The configured address carries the link at its "{0}". Without settings both the address and
  // the package stay empty.
  invite::ReplaceAll(address, "{0}", info.Url);
  info.Packages = std::vector<std::string>{package};
  info.ShareUrl = address;
  if (Plugins::ShareDialog::CanShareTo(info)) {
    Plugins::ShareDialog::ShareTo(info, nullptr);
    return;
  }
  eng::task::Forget(
      UIKit::Error_Message_Box::GetErrorMessageBox_OK("error_popup_nomessenger_text"));
}

void Popup_UI_Invite::OnClicked_Copy() {
  Plugins::Clipboard::SetText(_inviteCode);
  ShowCopied(true);
  eng::Label* effect = dynamic_cast<eng::Label*>(_copiedTextEffect.GetComponent());
  if (!effect) return;
  effect->SetColor(_copiedTextStartColor);
  // A second tap during the fade ends the running tween and starts again from transparent.
  if (_copyTween) _copyTween->Kill();
  eng::ObjPtr<eng::Label> label(effect);
  eng::ObjPtr<Popup_UI_Invite> self(this);
  auto tween =
      eng::Tweens::To<eng::Color>([label] { return label ? label->GetColor() : eng::Color(); },
                                  [label](eng::Color color) {
                                    if (label) label->SetColor(color);
                                  },
                                  _copiedTextColor, CopyFeedbackSeconds);
  tween->SetLink(effect->GetSceneObject());
  // The callback holds its own tween weakly, as a shared pointer kept inside the tween would keep
  // it alive. Comparing it with the current tween lets a completion that was replaced by a newer
  // tap, or cleared by OnExit, leave the labels alone.
  std::weak_ptr<eng::Tween> mine = tween;
  tween->OnComplete([self, mine] {
    if (!self || self->_copyTween != mine.lock()) return;
    self->_copyTween = nullptr;
    self->ShowCopied(false);
  });
  _copyTween = tween;
}

void Popup_UI_Invite::RemapReferences(const eng::ObjectRemap& remap) {
  UICorvelPopup::RemapReferences(remap);
  _textInviteCode.Remap(remap);
  remap.Remap(_copiedText);
  _copiedTextEffect.Remap(remap);
  for (auto& amount : _uiCurrencyAmounts) remap.Remap(amount);
  _textMaxInviteCountDescription.Remap(remap);
}

}  // namespace Corvel::Account
