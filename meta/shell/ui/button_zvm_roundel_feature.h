// The round button of a meta-game feature on the game screen: a long-press button with a
// caption banner, a badge, a circular meter filling towards a reward (progress 0..1 drawn
// within meterFillRange), a grey "tease" look for a feature not open yet, and a sequence that
// fills the meter once per reward being awarded. Feature buttons derive from it: the timings
// and reward hooks are virtual and answer 0 or do nothing here.
//
// Beside it: the rectangle snapshot recorded while the scene is edited, and the typed image
// banks of selected states and of button colours.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "engine/runtime/named_enum.h"
#include "framework/ui/animation/kvx_tween_sequencer.h"
#include "framework/ui/widgets/kvx_hot_swap_bank.h"
#include "framework/ui/widgets/kvx_long_press_button.h"

namespace eng {
class Image;
class Label;
class Material;
class SceneObject;
}  // namespace eng

namespace ZVM::Shell {

class Button_ZVM_Roundel_Feature : public eng::Cloneable<Button_ZVM_Roundel_Feature> {
 public:
  using Action = rt::Delegate<void()>;

  void AddOnClickListener(const Action& argOnClickAction);
  void SetButtonVisible(bool visible);
  bool IsButtonVisible() const;
  void SetBadgeVisible(bool visible);
  void SetBannerText(const std::string& text);
  void UpdateBannerTextMaxFontSize(float size);
  // Stores the progress and shows it, held to 0..1, within meterFillRange.
  void SetMeterFill(float fill);
  // Greys the images out and shows the tease elements, or the reverse.
  void UpdateButtonForFeatureTease(bool argShouldTease);
  void SetTeaseLevelText();

  virtual void OnBeginMeterFill() {}
  virtual void AnimateCompletionOfReward() {}
  virtual float GetFillAmount() { return rawFillPercent; }
  virtual float GetFillAnimationDuration() { return 0.0f; }
  virtual float GetDelayBetweenRewardObjects() { return 0.0f; }
  virtual float GetRewardObjectTranslateDuration() { return 0.0f; }
  virtual float GetRewardObjectFillDelay() { return 0.0f; }
  virtual void OnBeginAwardFloatBurstItemAnimation(int32_t index) { (void)index; }
  // One fill tween per reward, from the progress now to endFill, the i-th after
  // i × GetDelayBetweenRewardObjects() + GetRewardObjectFillDelay(); not started.
  virtual std::shared_ptr<KVX::KVXSequenceTweener> GetAwardingAnimations(int32_t rewardCount,
                                                                         float endFill);
  virtual std::string GetTeaseLevelText() { return std::string(); }

  eng::ObjPtr<KVX::KVXLongPressTMPButton> button;
  eng::ObjPtr<eng::Label> bannerText;
  eng::ObjPtr<eng::SceneObject> badge;
  eng::ObjPtr<eng::Image> meterFillImage;
  eng::Vector2 meterFillRange{0.1f, 0.9f};
  std::shared_ptr<eng::Material> grayScaleMaterial;
  std::vector<eng::ObjPtr<eng::Image>> imagesToApplyGrayScaleMaterial;
  eng::ObjPtr<eng::Label> teaseLevelText;
  std::vector<eng::ObjPtr<eng::SceneObject>> teaseEnabledElements, teaseDisabledElements;
  float rawFillPercent = 0.0f;

 protected:
  void DisableImageSaturation();
  void EnableImageSaturation();
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

// A rectangle's size recorded while the scene is edited; at run time the stored values stay.
class Data_ZVMUI_Rect_Transform_Snapshot
    : public eng::Cloneable<Data_ZVMUI_Rect_Transform_Snapshot> {
 public:
  float width() const { return _width; }
  float height() const { return _height; }
  void Recalculate();

  float _width = 0.0f;
  float _height = 0.0f;
};

RT_ENUM(SelectedImages, int32_t, (Selected, 0)(NotSelected, 1))
RT_ENUM(ButtonImages, int32_t,
        (None, 0)(GreenPhone, 1)(YellowPhone, 2)(BluePhone, 3)(GreenTab, 4)(YellowTab, 5)(BlueTab,
                                                                                          6))

class Bank_ZVM_Selected_Image : public KVX::KVXTypedHotSwapImageBank<SelectedImages> {};
class Bank_ZVM_Button_Image : public KVX::KVXTypedHotSwapImageBank<ButtonImages> {};

}  // namespace ZVM::Shell
