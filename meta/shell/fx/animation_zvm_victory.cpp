/*
 * Fills in the victory view's texts and switches it between its full and reduced forms. Header and
 * sub-header calls both go through SetTexts, which picks materials by colour and writes the same
 * string to the main, back and shadow labels. The two show methods share SetDecorationsActive, and
 * the reduced one also stops the clip and resets the text scale. Switching objects on or off may
 * end this view's life, so the code checks a weak pointer to itself before touching members again.
 */
#include "meta/shell/fx/animation_zvm_victory.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"

namespace ZVM::Shell {

void Animation_ZVM_Victory::SetTextFontIfNeeded(eng::Label* text, int32_t maxFontSize,
                                                int32_t minFontSize,
                                                const std::shared_ptr<eng::Material>& material) {
  if (!shouldOverrideFontMaterialAndSize || text == nullptr) return;
  text->SetFontSizeMax(static_cast<float>(maxFontSize));
  text->SetFontSizeMin(static_cast<float>(minFontSize));
  text->SetFontSize(static_cast<float>(maxFontSize));
  if (material) text->SetSharedMaterial(material);
}

void Animation_ZVM_Victory::SetTexts(const std::string& text, VictoryColor color,
                                     int32_t maxFontSize, int32_t minFontSize,
                                     const eng::ObjPtr<eng::Label>& main,
                                     const eng::ObjPtr<eng::Label>& back,
                                     const eng::ObjPtr<eng::Label>& shadow) {
  // Any colour other than Blue gets the golden materials.
  const bool blue = color == VictoryColor::Blue;
  if (eng::Label* label = main.Get()) {
    SetTextFontIfNeeded(label, maxFontSize, minFontSize, blue ? blueMaterial : goldenMaterial);
    // The text is set even when shouldOverrideFontMaterialAndSize is off; the flag guards only
    // sizes and material.
    label->SetText(text);
  }
  if (eng::Label* label = back.Get()) {
    SetTextFontIfNeeded(label, maxFontSize, minFontSize,
                        blue ? blueBackMaterial : goldenBackMaterial);
    label->SetText(text);
  }
  if (eng::Label* label = shadow.Get()) {
    // Passing no material leaves the shadow with the one it has, whatever the colour.
    SetTextFontIfNeeded(label, maxFontSize, minFontSize, nullptr);
    label->SetText(text);
  }
}

void Animation_ZVM_Victory::SetHeaderText(const std::string& text, VictoryColor color,
                                          int32_t maxFontSize, int32_t minFontSize) {
  SetTexts(text, color, maxFontSize, minFontSize, headerLabel, headerBackLabel, headerShadowLabel);
}

void Animation_ZVM_Victory::SetSubheaderText(const std::string& text, VictoryColor color,
                                             int32_t maxFontSize, int32_t minFontSize) {
  SetTexts(text, color, maxFontSize, minFontSize, subheaderLabel, subheaderBackLabel,
           subheaderShadowLabel);
}

void Animation_ZVM_Victory::SetDecorationsActive(bool active) {
  // SetActive can run other components' code, which may destroy this view. The loops read members,
  // so they must stop as soon as self turns null.
  const eng::ObjPtr<Animation_ZVM_Victory> self(this);
  for (const eng::ObjPtr<eng::SceneObject>* object : {&shineCircle, &particleParent, &vignette}) {
    if (eng::SceneObject* shown = object->Get()) shown->SetActive(active);
    if (!self) return;
  }
  for (const auto& star : quadStars) {
    if (eng::LayoutRect* shown = star.Get()) shown->GetSceneObject()->SetActive(active);
    if (!self) return;
  }
}

void Animation_ZVM_Victory::ShowForFullAnimations() {
  SetDecorationsActive(true);
}

void Animation_ZVM_Victory::ShowForReducedAnimations() {
  const eng::ObjPtr<Animation_ZVM_Victory> self(this);
  if (eng::Animation* animation = _victoryAnimation.Get()) {
    animation->SetPlayAutomatically(false);
    // Showing the view has already started it when it played automatically; nothing has
    // been posed yet, and this mode shows the texts as they stand.
    animation->Stop();
  }
  SetDecorationsActive(false);
  // The labels below are members too, so they must not be read if hiding the decorations destroyed
  // the view.
  if (!self) return;
  for (const eng::ObjPtr<eng::Label>* label : {&headerLabel, &subheaderLabel}) {
    if (eng::Label* shown = label->Get()) {
      // The scale is reset on the label's parent, not on the label, so whatever else hangs under
      // that parent is reset with it. A label without a parent is skipped.
      if (eng::Transform* parent = shown->GetTransform()->Parent())
        parent->SetLocalScale({1, 1, 1});
    }
  }
}

// Covers each ObjPtr member; the clip and the materials are shared assets and stay as they are. A
// new ObjPtr member needs a line here, or it is left out of the remapping.
void Animation_ZVM_Victory::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(_victoryAnimation);
  remap.Remap(_iconAnimation);
  for (auto* label : {&headerLabel, &headerShadowLabel, &headerBackLabel, &subheaderLabel,
                      &subheaderShadowLabel, &subheaderBackLabel}) {
    remap.Remap(*label);
  }
  remap.Remap(canvasSquare);
  remap.Remap(particleParent);
  remap.Remap(shineCircle);
  remap.Remap(vignette);
  for (auto& star : quadStars) remap.Remap(star);
}

}  // namespace ZVM::Shell
