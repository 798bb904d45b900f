// The invitation popup: the player's own invite code, the reward a friend's sign-up with it
// brings, and how many friends may use it. Its share button opens the system share sheet, its
// messenger button shares straight to the configured messenger app (a box when it is not
// installed), its copy button puts the code on the clipboard with a short feedback. The
// out-game flow opens it on the base layer with "InviteCode" (string), "Reward" (the shared
// reward list; only the first is shown and shared) and "MaxInviteCount" (int).
//
// The share texts come from the constant table: "{GameName}" becomes the game's name and {0}
// the reward's short text. A text that does not read as a format (a stray brace, a {1}) is
// logged by its key and shared with its "{0}" replaced as it stands.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "net/protocol/shared_values.h"
#include "services/device_utilities.h"
#include "ui/kit/ui_corvel.h"
#include "ui/kit/ui_text.h"

namespace eng {
class SceneObject;
class Tween;
}  // namespace eng

namespace Corvel::UIKit {
class Amount_UI_Currency;
}

namespace Corvel::Account {

class Popup_UI_Invite : public UIKit::UICorvelPopup {
 public:
  // The parameter keys.
  enum class Param : int32_t { InviteCode = 0, Reward = 1, MaxInviteCount = 2 };
  using RewardList = std::shared_ptr<const std::vector<Shared::ItemTypeValue>>;
  static constexpr float CopyFeedbackSeconds = 0.5f;

  void OnEnter() override;
  void OnExit() override;
  const std::string& InviteCode() const { return _inviteCode; }
  // Never null once open (an empty list without the parameter).
  const RewardList& Rewards() const { return _rewards; }
  int32_t MaxInviteCount() const { return _maxInviteCount; }

  void OnClicked_Invite();
  void OnClicked_InviteFB();
  void OnClicked_Copy();
  // The invitation link generated for the player's code; empty until generated.
  static std::string GetUrl();
  // The share record of the sheet (no packages, no share address).
  Plugins::ShareInfo ShareRecord() const;

  void OnClickClose() { Remove(); }
  bool OnBackButton() override {
    OnClickClose();
    return true;
  }

  // Set on the template; any may be absent.
  ::Corvel::UI::UIText _textInviteCode;
  eng::ObjPtr<eng::SceneObject> _copiedText;
  ::Corvel::UI::UIText _copiedTextEffect;
  std::vector<eng::ObjPtr<UIKit::Amount_UI_Currency>> _uiCurrencyAmounts;
  ::Corvel::UI::UIText _textMaxInviteCountDescription;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  std::string ShareText(int32_t key) const;
  void ShowCopied(bool effect);

  std::string _inviteCode;
  RewardList _rewards = std::make_shared<const std::vector<Shared::ItemTypeValue>>();
  std::optional<Shared::ItemTypeValue> _reward;
  int32_t _maxInviteCount = 0;
  eng::Color _copiedTextColor;
  eng::Color _copiedTextStartColor;
  std::shared_ptr<eng::Tween> _copyTween;
};

}  // namespace Corvel::Account
