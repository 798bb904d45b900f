// The victory view ("you win") over the game at the end of a won game: a header and a
// sub-header, each drawn as a main, a back and a shadow label, in golden or (for a new record)
// blue materials, a victory clip, and decorations (shine, particles, vignette, stars) that the
// full animation shows and the reduced one hides. The shell's UI manager makes it from its
// template and initialises it; one view serves every layout.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/kvx_interfaces.h"
#include "framework/ui/views/kvx_layout.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"

namespace eng {
class Label;
class LayoutRect;
class Material;
class SceneObject;
}  // namespace eng

namespace ZVM::Shell {

class Animation_ZVM_Victory : public eng::Cloneable<Animation_ZVM_Victory>,
                              public KVX::KVXIMultiLayoutUI,
                              public virtual KVX::KVXIUpdatable {
 public:
  enum class VictoryColor : int32_t { Golden = 0, Blue = 1 };

  void Init(const KVX::KVXLayout& currentLayout, const KVX::KVXLayout& supportedLayouts) override {
    (void)currentLayout;
    (void)supportedLayouts;
  }
  void HandleLayoutChanged(KVX::KVXLayout currentLayout) override { (void)currentLayout; }
  void DoUpdate(KVX::KVXTimeVals argTimeVals) override { (void)argTimeVals; }
  void DoFirstUpdate() override {}
  bool ShouldDoSafeAreaDim() const { return false; }

  // Main, back and shadow label (each when present): sizes and material, then the text.
  void SetHeaderText(const std::string& text, VictoryColor color, int32_t maxFontSize,
                     int32_t minFontSize);
  void SetSubheaderText(const std::string& text, VictoryColor color, int32_t maxFontSize,
                        int32_t minFontSize);
  // Only with shouldOverrideFontMaterialAndSize: the sizes (the size itself at the maximum)
  // and, when given, the shared material.
  void SetTextFontIfNeeded(eng::Label* text, int32_t maxFontSize, int32_t minFontSize,
                           const std::shared_ptr<eng::Material>& material);
  void ShowForFullAnimations();
  // Turns the victory animation's automatic play off (stopping what showing the view has
  // started), hides the decorations and shows both texts at their full scale.
  void ShowForReducedAnimations();

  const std::shared_ptr<eng::AnimationClip>& victoryAnimationClip() const {
    return _victoryAnimationClip;
  }
  eng::Animation* victoryAnimation() const { return _victoryAnimation.Get(); }
  eng::Animation* iconAnimation() const { return _iconAnimation.Get(); }

  std::shared_ptr<eng::AnimationClip> _victoryAnimationClip;
  eng::ObjPtr<eng::Animation> _victoryAnimation;
  eng::ObjPtr<eng::Animation> _iconAnimation;
  bool shouldOverrideFontMaterialAndSize = true;
  std::shared_ptr<eng::Material> goldenMaterial, goldenBackMaterial, blueMaterial, blueBackMaterial;
  eng::ObjPtr<eng::Label> headerLabel, headerShadowLabel, headerBackLabel;
  eng::ObjPtr<eng::Label> subheaderLabel, subheaderShadowLabel, subheaderBackLabel;
  eng::ObjPtr<eng::LayoutRect> canvasSquare;
  eng::ObjPtr<eng::SceneObject> particleParent, shineCircle, vignette;
  std::vector<eng::ObjPtr<eng::LayoutRect>> quadStars;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void SetTexts(const std::string& text, VictoryColor color, int32_t maxFontSize,
                int32_t minFontSize, const eng::ObjPtr<eng::Label>& main,
                const eng::ObjPtr<eng::Label>& back, const eng::ObjPtr<eng::Label>& shadow);
  void SetDecorationsActive(bool active);
};

}  // namespace ZVM::Shell
