// The ceremony widget: a basic ceremony message and, optionally, its special element (an
// emoji, or an achievement badge with its text). SetMessage always shows the widget fully
// opaque and stops a running fade; FadeOut fades it to transparent and hides it at the end.
// A fade that is stopped (by SetMessage, a new FadeOut or OnTweenKill) never calls its callback
// and never hides the widget; a destroyed widget stops its fade.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "account/login/process/account_params.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace eng {
class Button;
class CanvasGroup;
class Label;
class Tween;
}  // namespace eng

namespace Corvel::Data {
struct Data_Ceremony;
}

namespace Corvel::Account {

class Icon_UI_Achievement;
class UIEmoji;

class Message_UI_Ceremony : public eng::Cloneable<Message_UI_Ceremony>, public ICeremonyProfile {
 public:
  using CeremonyRef = std::shared_ptr<const Data::Data_Ceremony>;

  // The Index of the basic entry shown last (0 before any).
  int32_t CeremonyIndex() const override;
  // The Index of the special entry, 0 when there is none.
  int32_t CeremonySpecialIndex() const override;
  // From the moment a fade has started (after its delay) until the next SetMessage.
  bool IsFadeOutStart() const { return _isFadeOutStart; }

  // Without a basic entry the text is emptied and the last basic entry is kept; without a
  // special entry the badge and the emoji are hidden. The edit button (when present) is
  // interactable exactly when isEdit.
  void SetMessage(CeremonyRef basic, CeremonyRef special, bool isEdit);
  // After delay seconds the opacity goes to 0 over duration seconds; then the callback runs
  // and the widget hides.
  void FadeOut(float delay, float duration, std::function<void()> onComplete);
  // Stops a running fade without completing it.
  void OnTweenKill();

  // The opacity of the whole widget.
  float Alpha() const;
  const CeremonyRef& CeremonyData() const { return _ceremonyData; }
  const CeremonyRef& CeremonySpecialData() const { return _ceremonySpecialData; }

  // Set on the template; any may be missing.
  eng::ObjPtr<eng::CanvasGroup> _canvasGroup;
  eng::ObjPtr<Icon_UI_Achievement> _achievement;
  eng::ObjPtr<UIEmoji> _emoji;
  eng::ObjPtr<eng::Label> _ceremonySpecialText;
  eng::ObjPtr<eng::Label> _ceremonyText;
  eng::ObjPtr<eng::Button> _EditBtn;

 protected:
  void OnDestroy() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  eng::CanvasGroup* Group();

  CeremonyRef _ceremonyData;
  CeremonyRef _ceremonySpecialData;
  bool _isFadeOutStart = false;
  // Counts SetMessage calls, so that a fade's callback that shows the widget again keeps it.
  uint64_t _shows = 0;
  std::shared_ptr<eng::Tween> _tween;
};

}  // namespace Corvel::Account
