#include "account/profile/message_ui_ceremony.h"

#include <utility>

#include "data/tables/content_tables.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/tween/tweener.h"
#include "engine/ui/canvas_group.h"
#include "foundation/util/foundation_ports.h"

namespace Corvel::Account {

namespace ceremony_message {

eng::CanvasGroup* GroupOf(eng::SceneObject* object) {
  auto* group = object->GetComponent<eng::CanvasGroup>();
  return group ? group : object->AddComponent<eng::CanvasGroup>();
}

}  // namespace ceremony_message

void Message_UI_Ceremony::SetMessage(std::shared_ptr<Data::Data_Ceremony> basic,
                                     std::shared_ptr<Data::Data_Ceremony> special, bool hideSpecial) {
  if (BasicText) BasicText->SetText(basic ? Util::FoundationPorts::GetString(basic->LocalizeKey) : std::string());
  if (SpecialText) {
    SpecialText->GetSceneObject()->SetActive(!hideSpecial && special);
    SpecialText->SetText(special ? Util::FoundationPorts::GetString(special->LocalizeKey) : std::string());
  }
}

void Message_UI_Ceremony::Show() {
  GetSceneObject()->SetActive(true);
  ceremony_message::GroupOf(GetSceneObject())->SetAlpha(1.0f);
}

void Message_UI_Ceremony::Hide() {
  StopFade();
  GetSceneObject()->SetActive(false);
}

float Message_UI_Ceremony::Alpha() const {
  auto* group = GetSceneObject()->GetComponent<eng::CanvasGroup>();
  return group ? group->Alpha() : 1.0f;
}

void Message_UI_Ceremony::StopFade() {
  if (_fade) _fade->Kill();
  _fade = nullptr;
  _fadeStarted = false;
}

void Message_UI_Ceremony::StartFadeOut(float delay, float duration, std::function<void()> onEnd) {
  StopFade();
  eng::ObjPtr<eng::CanvasGroup> group(ceremony_message::GroupOf(GetSceneObject()));
  eng::ObjPtr<Message_UI_Ceremony> self(this);
  auto fade = eng::Tweens::To<float>([group] { return group ? group->Alpha() : 0.0f; },
                                     [group](float alpha) {
                                       if (group) group->SetAlpha(alpha);
                                     },
                                     0.0f, duration);
  fade->SetDelay(delay);
  fade->SetLink(GetSceneObject());
  fade->OnStart([self] {
    if (self) self->_fadeStarted = true;
  });
  fade->OnComplete([self, onEnd = std::move(onEnd)] {
    if (self) self->_fade = nullptr;
    if (onEnd) onEnd();
  });
  _fade = fade;
}

void Message_UI_Ceremony::OnDestroy() { StopFade(); }

}  // namespace Corvel::Account
