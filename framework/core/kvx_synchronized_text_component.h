// Mirrors one text element (the target, controlled in code) into the text element on its own
// object, optionally with the font size, whenever the target's text changes.
#pragma once

#include "engine/core/component.h"
#include "engine/text/label.h"

namespace KVX {

class KVXSynchronizedTextComponent : public eng::Cloneable<KVXSynchronizedTextComponent> {
 public:
  void SynchronizeTextComponents();
  void HandleOnTextChangedEvent(eng::Label* obj);

  eng::ObjPtr<eng::Label> targetTextComponent;
  bool syncFontSize = false;
  eng::ObjPtr<eng::Label> attachedTextComponent;

  bool isSubscribedToGlobalEvent() const { return isSubscribedToGlobalEvent_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void RemapReferences(const eng::ObjectRemap& remap) override {
    remap.Remap(targetTextComponent);
    remap.Remap(attachedTextComponent);
  }

 private:
  bool isSubscribedToGlobalEvent_ = false;
};

}  // namespace KVX
