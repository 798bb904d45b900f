// The victory banner sequence: shows the victory view with its header and sub-header (blue
// for a new record, golden otherwise), then plays the view's victory clip once and completes,
// or, in reduced mode, shows the view without its decorations and completes after the clip's
// length without playing it. Cancelling hides the view and never calls the completion.
//
// The completion may destroy the sequence's owner: nothing of it is touched after.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/runtime/life_token.h"
#include "framework/core/kvx_sequence_queue.h"
#include "framework/core/kvx_tuple.h"
#include "meta/shell/fx/animation_zvm_victory.h"

namespace KVX {
class KVXTimerBase;
class KVXTweenerBase;
}  // namespace KVX

namespace ZVM::Shell {

// First item the maximum font size, second the minimum.
struct ZVM_Int_Tuple {
  int32_t item1 = 0;
  int32_t item2 = 0;
};

class Sequence_ZVM_Victory_Animation : public KVX::KVXISequence {
 public:
  Sequence_ZVM_Victory_Animation(Animation_ZVM_Victory* argVictoryUI, std::string argHeaderText,
                                 std::string argSubheaderText, bool argGotNewRecord,
                                 bool argReducedAnim, ZVM_Int_Tuple argStandardFont,
                                 ZVM_Int_Tuple argSmallFont);
  ~Sequence_ZVM_Victory_Animation() override;
  Sequence_ZVM_Victory_Animation(const Sequence_ZVM_Victory_Animation&) = delete;
  Sequence_ZVM_Victory_Animation& operator=(const Sequence_ZVM_Victory_Animation&) = delete;

  bool canBeSkipped() const override { return true; }
  bool canBeAutoSkipped() const override { return true; }
  void StartSequence(std::function<void()> argOnComplete) override;
  virtual void ShowVictoryUI();
  virtual void StartAnimation();
  void CancelSequence(bool argPerformCallback, bool argImmediate) override;
  virtual void OnAnimationComplete();
  // The length of the view's victory clip.
  float GetDuration() override;
  void SkipSequence() override {}
  void DoUpdate(KVX::KVXTimeVals) override {}
  void DoFirstUpdate() override {}

  std::function<void()> onSequenceComplete;
  std::shared_ptr<KVX::KVXTweenerBase> sequenceTweener;
  eng::ObjPtr<Animation_ZVM_Victory> victoryUI;
  std::string headerText, subheaderText;
  bool gotNewRecord = false;
  ZVM_Int_Tuple standardFontSize, smallFontSize;
  bool useReducedAnimMode = false;
  std::shared_ptr<KVX::KVXTimerBase> reduceAnimTimer;

 private:
  rt::LifeToken life_;
};

}  // namespace ZVM::Shell
