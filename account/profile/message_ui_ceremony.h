// The winner's ceremony message shown over a ranking row: the texts of a basic and a special
// ceremony, shown at once and faded out after a delay. The fade runs on the message's own
// canvas group; its end action runs once, while the message lives.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace eng {
class Label;
class Tween;
}  // namespace eng

namespace Corvel::Data {
struct Data_Ceremony;
}

namespace Corvel::Account {

class Message_UI_Ceremony : public eng::Cloneable<Message_UI_Ceremony> {
 public:
  // Set on the template; either may be missing.
  eng::ObjPtr<eng::Label> BasicText, SpecialText;

  void SetMessage(std::shared_ptr<Data::Data_Ceremony> basic, std::shared_ptr<Data::Data_Ceremony> special,
                  bool hideSpecial);
  // Shows the message fully opaque.
  void Show();
  void Hide();
  // After delay seconds the message fades to transparent over duration seconds, then onEnd
  // runs. A later call replaces the running fade (whose end action then never runs).
  void StartFadeOut(float delay, float duration, std::function<void()> onEnd);
  // The fade has passed its delay.
  bool IsFadeOutStarted() const { return _fadeStarted; }
  float Alpha() const;

 protected:
  void OnDestroy() override;

 private:
  void StopFade();

  std::shared_ptr<eng::Tween> _fade;
  bool _fadeStarted = false;
};

}  // namespace Corvel::Account
