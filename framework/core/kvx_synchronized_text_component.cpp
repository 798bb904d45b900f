#include "framework/core/kvx_synchronized_text_component.h"

#include "engine/runtime/delegate.h"

namespace KVX {

void KVXSynchronizedTextComponent::OnEnable() {
  if (!isSubscribedToGlobalEvent_) {
    eng::Label::TextChanged() +=
        rt::Bind(this, &KVXSynchronizedTextComponent::HandleOnTextChangedEvent);
    isSubscribedToGlobalEvent_ = true;
  }
  if (!attachedTextComponent) attachedTextComponent = GetComponent<eng::Label>();
  SynchronizeTextComponents();
}

void KVXSynchronizedTextComponent::OnDisable() {
  if (!isSubscribedToGlobalEvent_) return;
  eng::Label::TextChanged() -=
      rt::Bind(this, &KVXSynchronizedTextComponent::HandleOnTextChangedEvent);
  isSubscribedToGlobalEvent_ = false;
}

void KVXSynchronizedTextComponent::HandleOnTextChangedEvent(eng::Label* obj) {
  if (obj != nullptr && obj == targetTextComponent.Get()) SynchronizeTextComponents();
}

void KVXSynchronizedTextComponent::SynchronizeTextComponents() {
  eng::Label* target = targetTextComponent.Get();
  eng::Label* attached = attachedTextComponent.Get();
  if (target == nullptr || attached == nullptr) return;
  // A listener of the text change may destroy this component or either label: each is read
  // again through its handle afterwards.
  const eng::ObjPtr<const eng::Object> self(this);
  attached->SetText(target->Text());
  if (!self.IsAlive() || !syncFontSize) return;
  target = targetTextComponent.Get();
  attached = attachedTextComponent.Get();
  if (target != nullptr && attached != nullptr) attached->SetFontSize(target->FontSize());
  // Labels lay themselves out when read; there is no separate mesh to rebuild here.
}

}  // namespace KVX
