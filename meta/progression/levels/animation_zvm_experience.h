// The experience header of the result screen: "+" and the XP earned over the results, the
// bonus lines of the game, and the clip it plays (standard, or the long one of a game with an
// extra bonus). The shell's UI manager makes it from its template at its first update and
// initialises it; its layout hooks and frame steps do nothing (one view serves every layout).
//
//   header->SetClipType(ClipType::BonusLong);
//   header->SetExperienceText("+150", 200, 100);
//   header->SetExperienceBonusText(result);
//   header->victoryAnimation()->PlayOnce(header->GetClipForType(ClipType::BonusLong)->Name(), ...);
//
// Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/kvx_interfaces.h"
#include "framework/ui/views/kvx_layout.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"
#include "meta/progression/levels/port_zvm_progression_screens.h"
#include "meta/progression/levels/result_zvm_game_won_exp.h"

namespace eng {
class Animation;
class AnimationClip;
class Label;
class SceneObject;
class Transform;
}  // namespace eng

namespace ZVM::Progression::Animations {

class Animation_ZVM_Experience : public eng::Cloneable<Animation_ZVM_Experience>,
                                 public KVX::KVXIMultiLayoutUI,
                                 public virtual KVX::KVXIUpdatable {
 public:
  // The bonus lines of a result: the texts of its perfect-game and nth-win bonuses, highest
  // type first, each followed by a line break (subscriber and XP-event bonuses get none).
  static std::string GetBonusXPString(const Result_ZVM_Game_Won_Exp& argResults);
  // The line's text of one bonus type; the invalid key's text for a type without a line.
  static std::string GetHeaderBonusText(Result_ZVM_Game_Won_Exp::BonusType bonusType);

  // The clip of a type becomes the animation player's clip.
  void SetClipType(ClipType argClipType);
  const std::shared_ptr<eng::AnimationClip>& GetClipForType(ClipType argClipType) const;
  // Seconds of the clip now set on the animation player; 0 without one.
  float CurrentClipLength() const;
  // The three stacked header labels show the text, at the given font sizes when overriding.
  void SetExperienceText(const std::string& experienceText, int argMaxFontSize, int argMinFontSize);
  void SetExperienceFont(int argMaxFontSize, int argMinFontSize);
  // The bonus lines show when the result's priority bonus is a perfect game or an nth win;
  // otherwise (no result included) they hide.
  void SetExperienceBonusText(const std::optional<Result_ZVM_Game_Won_Exp>& argResults);
  // The same with the lines already made; empty hides them.
  void ShowBonusLines(const std::string& bonusText);

  void Init(const KVX::KVXLayout& currentLayout, const KVX::KVXLayout& supportedLayouts) override {
    (void)currentLayout;
    (void)supportedLayouts;
  }
  void HandleLayoutChanged(KVX::KVXLayout currentLayout) override { (void)currentLayout; }
  void DoUpdate(KVX::KVXTimeVals argTimeVals) override { (void)argTimeVals; }
  void DoFirstUpdate() override {}
  bool ShouldDoSafeAreaDim() const { return false; }

  eng::Animation* victoryAnimation() const { return _victoryAnimation.Get(); }
  // Where the XP particles leave from: the authored point, else the header itself.
  eng::Transform* particleSpawnPos() const;

  // Authored.
  eng::ObjPtr<eng::Animation> _victoryAnimation;
  bool shouldOverrideFontSize = true;
  eng::ObjPtr<eng::Label> headerLabel;
  eng::ObjPtr<eng::Label> headerShadowLabel;
  eng::ObjPtr<eng::Label> headerBackLabel;
  eng::ObjPtr<eng::SceneObject> xpBonusLabelParent;
  std::vector<eng::ObjPtr<eng::Label>> xpBonusLabels;
  std::shared_ptr<eng::AnimationClip> standardAnimationClip;
  std::shared_ptr<eng::AnimationClip> bonusAnimationClip;
  eng::ObjPtr<eng::Transform> _particleSpawnPos;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

}  // namespace ZVM::Progression::Animations
