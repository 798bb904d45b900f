/*
 * Drives the look of a round feature button through handles to its parts, where a missing part is
 * skipped. SetMeterFill is the one path to the meter image: direct calls and the awarding tweens
 * both go through it, and it keeps the raw progress from which the next awarding sequence starts.
 * Derived buttons shape that sequence through the virtual timings, which are read while the
 * sequence is built.
 */
#include "meta/shell/ui/button_zvm_roundel_feature.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/util/kvx_util_screen.h"
#include "framework/ui/animation/kvx_generic_tweener.h"

namespace ZVM::Shell {

namespace button_zvm_roundel_feature {

// Turns handles into plain pointers and leaves out those whose object is gone, so the result can
// be shorter than the input.
std::vector<eng::SceneObject*> Objects(const std::vector<eng::ObjPtr<eng::SceneObject>>& handles) {
  std::vector<eng::SceneObject*> objects;
  for (const auto& handle : handles) {
    if (eng::SceneObject* object = handle.Get()) objects.push_back(object);
  }
  return objects;
}

}  // namespace button_zvm_roundel_feature

// Listeners add up: adding the same action twice adds a second listener. Without a button the
// action is dropped.
void Button_ZVM_Roundel_Feature::AddOnClickListener(const Action& argOnClickAction) {
  if (KVX::KVXLongPressTMPButton* view = button.Get())
    view->OnClick().AddListener(argOnClickAction);
}

void Button_ZVM_Roundel_Feature::SetButtonVisible(bool visible) {
  GetSceneObject()->SetActive(visible);
}

bool Button_ZVM_Roundel_Feature::IsButtonVisible() const {
  // Reads the object's own switch, so a button under a hidden parent still counts as visible.
  return GetSceneObject()->ActiveSelf();
}

void Button_ZVM_Roundel_Feature::SetBadgeVisible(bool visible) {
  if (eng::SceneObject* object = badge.Get()) object->SetActive(visible);
}

void Button_ZVM_Roundel_Feature::SetBannerText(const std::string& text) {
  if (eng::Label* label = bannerText.Get()) label->SetText(text);
}

void Button_ZVM_Roundel_Feature::UpdateBannerTextMaxFontSize(float size) {
  if (eng::Label* label = bannerText.Get()) label->SetFontSizeMax(size);
}

void Button_ZVM_Roundel_Feature::SetMeterFill(float fill) {
  // The raw value is stored before clamping. With the range 0.1 to 0.9, a fill of 0.5 draws 0.1 +
  // 0.5 × 0.8 = 0.5, while 1.5 draws 0.9 and rawFillPercent stays 1.5.
  rawFillPercent = fill;
  if (eng::Image* image = meterFillImage.Get()) {
    image->SetFillAmount(meterFillRange.x +
                         std::clamp(fill, 0.0f, 1.0f) * (meterFillRange.y - meterFillRange.x));
  }
}

void Button_ZVM_Roundel_Feature::DisableImageSaturation() {
  for (const auto& image : imagesToApplyGrayScaleMaterial) {
    if (eng::Image* view = image.Get()) view->SetMaterial(grayScaleMaterial);
  }
}

void Button_ZVM_Roundel_Feature::EnableImageSaturation() {
  for (const auto& image : imagesToApplyGrayScaleMaterial) {
    // The material an image had before greying is not remembered; the way back is to set none.
    if (eng::Image* view = image.Get()) view->SetMaterial(nullptr);
  }
}

void Button_ZVM_Roundel_Feature::UpdateButtonForFeatureTease(bool argShouldTease) {
  if (argShouldTease) {
    DisableImageSaturation();
  } else {
    EnableImageSaturation();
  }
  KVX::KVXUtil::SetActiveAndInactiveObjects(
      button_zvm_roundel_feature::Objects(teaseEnabledElements),
      button_zvm_roundel_feature::Objects(teaseDisabledElements), argShouldTease);
}

void Button_ZVM_Roundel_Feature::SetTeaseLevelText() {
  if (eng::Label* label = teaseLevelText.Get()) label->SetText(GetTeaseLevelText());
}

std::shared_ptr<KVX::KVXSequenceTweener> Button_ZVM_Roundel_Feature::GetAwardingAnimations(
    int32_t rewardCount, float endFill) {
  auto sequence = KVX::KVXTweenSequencer::Create();
  // Read once for the whole sequence, so each tween runs from this same value to endFill and not
  // over a share of the distance.
  const float startFill = rawFillPercent;
  // The tweens hold a handle and not the bare pointer, since the sequence is handed to the caller
  // and may outlast the button.
  const eng::ObjPtr<Button_ZVM_Roundel_Feature> self(this);
  for (int32_t i = 0; i < rewardCount; ++i) {
    auto fill = std::make_shared<KVX::Animations::KVXGenericTweener>(
        KVX::Animations::KVXGenericTweener::PerformTweenFunction([self, startFill, endFill](float t,
                                                                                            bool) {
          if (Button_ZVM_Roundel_Feature* roundel = self.Get()) {
            roundel->SetMeterFill(startFill + std::clamp(t, 0.0f, 1.0f) * (endFill - startFill));
          }
        }),
        GetFillAnimationDuration(),
        static_cast<float>(i) * GetDelayBetweenRewardObjects() + GetRewardObjectFillDelay(),
        KVX::KVXTweenerBase::TweenEasing::Linear, nullptr, KVX::KVXTweenerBase::PlayStyle::Once,
        nullptr, KVX::KVXTweenerBase::NO_RUNTIME_LIMIT);
    fill->AddOnTweenBegan(rt::Delegate<void()>([self] {
      if (Button_ZVM_Roundel_Feature* roundel = self.Get()) roundel->OnBeginMeterFill();
    }));
    sequence->AddTweener(fill);
  }
  return std::make_shared<KVX::KVXSequenceTweener>(sequence, 0.0f);
}

// Points a copy's handles at its own parts. A new handle field needs a line here, or the copy
// would go on driving the original's object. The grey material is shared between copies and needs
// none.
void Button_ZVM_Roundel_Feature::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(button);
  remap.Remap(bannerText);
  remap.Remap(badge);
  remap.Remap(meterFillImage);
  remap.Remap(teaseLevelText);
  for (auto& image : imagesToApplyGrayScaleMaterial) remap.Remap(image);
  for (auto& object : teaseEnabledElements) remap.Remap(object);
  for (auto& object : teaseDisabledElements) remap.Remap(object);
}

void Data_ZVMUI_Rect_Transform_Snapshot::Recalculate() {
  // While playing, the call does nothing, so the recorded size is not overwritten by the running
  // layout.
  if (eng::Application::isPlaying()) return;
  if (auto* rect = GetSceneObject()->GetComponent<eng::LayoutRect>()) {
    _width = rect->GetRect().width;
    _height = rect->GetRect().height;
  }
}

}  // namespace ZVM::Shell
