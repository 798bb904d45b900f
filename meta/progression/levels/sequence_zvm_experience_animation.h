// The result-flow steps of the progression: the experience step shows "+<xp>" with the bonus
// lines, slides the bar in and fills it while the header clip plays, then takes the grant it
// showed off the manager's queue; the level-up step opens the level-up dialog for the level
// reached and ends when the player presses Done (and, for a player without a gender whose
// new title differs by gender, after the gender picker). Both ask the shell's screens through
// Port_ZVM_Progression_Screens.
//
// The completion handed to StartSequence runs at most once and may destroy anything,
// the step included (steps are shared handles; a late screen callback to a dropped step does
// nothing). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/kvx_sequence_queue.h"
#include "meta/progression/levels/port_zvm_progression_screens.h"
#include "meta/progression/levels/result_zvm_game_won_exp.h"

namespace KVX {
class KVXTimerBase;
}

namespace ZVM::Progression::Animations {

class Sequence_ZVM_Experience_Animation
    : public KVX::KVXISequence,
      public std::enable_shared_from_this<Sequence_ZVM_Experience_Animation> {
 public:
  // The bonus lines of a result: the texts of its perfect-game and nth-win bonuses, highest
  // type first, each followed by a line break.
  static std::string GetBonusXPString(const Result_ZVM_Game_Won_Exp& argResults);
  static std::string GetHeaderBonusText(Result_ZVM_Game_Won_Exp::BonusType bonusType);

  Sequence_ZVM_Experience_Animation(uint32_t argXpEarned, ClipType argClipType,
                                    bool argShouldHideProgressionUIAtEnd,
                                    std::optional<Result_ZVM_Game_Won_Exp> argResult);
  ~Sequence_ZVM_Experience_Animation() override;

  bool canBeSkipped() const override { return true; }
  bool canBeAutoSkipped() const override { return false; }
  void StartSequence(std::function<void()> argOnComplete) override;
  // Takes the grant off the queue and puts the screens back; the completion never runs.
  void CancelSequence(bool argPerformCallback, bool argImmediate) override;
  void SkipSequence() override {}
  float GetDuration() override;
  void DoUpdate(KVX::KVXTimeVals) override {}
  void DoFirstUpdate() override {}

  uint32_t xpEarned;
  ClipType clipType;
  bool shouldHideProgressionUIAtEnd;
  std::optional<Result_ZVM_Game_Won_Exp> result;
  std::string headerText;
  bool isStopping = false;

 private:
  void HandleProgresionUIShown();
  void OnAnimationComplete();
  void StopTimer();

  std::function<void()> onSequenceComplete;
  std::shared_ptr<KVX::KVXTimerBase> sequenceTweener;
};

class Sequence_ZVM_Level_Up_Animation
    : public KVX::KVXISequence,
      public std::enable_shared_from_this<Sequence_ZVM_Level_Up_Animation> {
 public:
  explicit Sequence_ZVM_Level_Up_Animation(uint32_t argNewLevel) : newLevel(argNewLevel) {}

  bool canBeSkipped() const override { return false; }
  bool canBeAutoSkipped() const override { return false; }
  void StartSequence(std::function<void()> argOnComplete) override;
  void CancelSequence(bool, bool) override {}
  void SkipSequence() override {}
  // It ends only by the player.
  float GetDuration() override { return std::numeric_limits<float>::max(); }
  void DoUpdate(KVX::KVXTimeVals) override {}
  void DoFirstUpdate() override {}

  uint32_t newLevel;

 private:
  void HandleLevelUpDonePressed();
  // The player opened the title list over the dialog: the dialog hears it.
  void OnTitleViewShown();
  void OnAnimationComplete();

  std::function<void()> onSequenceComplete;
};

}  // namespace ZVM::Progression::Animations
