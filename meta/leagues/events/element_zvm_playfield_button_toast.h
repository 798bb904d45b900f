// The toast element of the events playfield button: a toast that grows out of the button, on
// its left or its right (toastRect is the side in use). The toast view of the shell derives
// its layouts from it over its own toast element, which is the Base here; the record type only
// needs a text.
//
// The element's scale tween is its own; CancelTweener hides the element and ends it. The
// standard UI's background camera is the shell's to bring forward and send back around these
// calls.
#pragma once

#include <memory>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "framework/ui/animation/kvx_vector_tweeners.h"

namespace ZVM::Events::UI {

template <class Base>
class Element_ZVM_Playfield_Button_Toast
    : public eng::Cloneable<Element_ZVM_Playfield_Button_Toast<Base>, Base> {
 public:
  static constexpr float TOAST_DELAY = 0.2f;
  static constexpr float TOAST_DURATION = 0.2f;
  static constexpr float TOAST_SCALE_DELAY = TOAST_DELAY;
  static constexpr float TOAST_SCALE_DURATION = TOAST_DURATION;

  // Both labels show the text in the normal style.
  template <class Record>
  void SetToastTextOnLabels(const Record& record) {
    for (eng::Label* label : {this->toastLabel.Get(), toastLabelLeftPosition.Get()}) {
      if (label == nullptr) continue;
      label->SetText(record.text);
      label->SetFontStyleNormal();
    }
  }

  // Shown first among its siblings at its anchored origin; toastRect grows from (0, 1, 0).
  template <class Record>
  void HandleToastForAnimation(const Record& record) {
    const eng::ObjPtr<eng::Component> self(this);
    this->GetSceneObject()->SetActive(true);
    if (!self) return;
    this->GetTransform()->SetAsFirstSibling();
    if (auto* rect = this->GetSceneObject()->template GetComponent<eng::LayoutRect>())
      rect->SetAnchoredPosition({0, 0});
    EndScaleTween();
    if (eng::LayoutRect* target = toastRect.Get()) target->SetLocalScale({0, 1, 0});
    SetToastTextOnLabels(record);
    StartSlideAnimation();
  }

  // toastRect scales from where it stands to (1, 1, 1) in TOAST_DURATION after TOAST_DELAY.
  void StartSlideAnimation() {
    eng::LayoutRect* target = toastRect.Get();
    if (target == nullptr) return;
    EndScaleTween();
    scaleTween_ = KVX::Animations::KVXScaleTweener::GetPooledTween(
        target->LocalScale(), eng::Vector3{1, 1, 1}, target, false, TOAST_DURATION, TOAST_DELAY,
        KVX::KVXTweenerBase::TweenEasing::Linear);
    scaleTween_->Start();
  }
  // Whether the slide animation runs.
  bool HasRunningTweener() const { return scaleTween_ != nullptr; }

  // The clickable area moves into toastRect and stretches over it.
  void AdjustClickableAreaToToastRect() {
    eng::LayoutRect* target = toastRect.Get();
    if (target == nullptr || !this->clickableArea) return;
    auto* area = this->clickableArea->GetSceneObject()->template GetComponent<eng::LayoutRect>();
    if (area == nullptr) return;
    area->GetSceneObject()->SetActive(true);
    area->SetParent(target, false);
    area->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  }

  void CancelTweener() {
    const eng::ObjPtr<eng::Component> self(this);
    this->GetSceneObject()->SetActive(false);
    if (!self) return;
    EndScaleTween();
  }

  eng::ObjPtr<eng::LayoutRect> toastRect;
  eng::ObjPtr<eng::LayoutRect> leftPosition;
  eng::ObjPtr<eng::LayoutRect> rightPosition;
  eng::ObjPtr<eng::Label> toastLabelLeftPosition;
  eng::ObjPtr<eng::LayoutRect> rectTransform;
  eng::ObjPtr<eng::SceneObject> circle;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override {
    Base::RemapReferences(remap);
    remap.Remap(toastRect);
    remap.Remap(leftPosition);
    remap.Remap(rightPosition);
    remap.Remap(toastLabelLeftPosition);
    remap.Remap(rectTransform);
    remap.Remap(circle);
  }

 private:
  void EndScaleTween() {
    const std::shared_ptr<KVX::KVXTweenerBase> tween = std::move(scaleTween_);
    scaleTween_.reset();
    if (tween) tween->Remove(true, false);
  }

  std::shared_ptr<KVX::KVXTweenerBase> scaleTween_;
};

}  // namespace ZVM::Events::UI
