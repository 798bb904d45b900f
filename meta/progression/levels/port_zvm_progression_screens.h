// What the experience and level-up steps ask of the game shell's screens: the experience
// header, the progression bar and the level-up dialog. The shell's UI manager fills the slot
// while it lives (Install/Uninstall); with no screens installed the steps still run their
// timing and end. Callbacks handed over may destroy the screens' owner.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace eng {
class Texture2D;
}

namespace ZVM::Progression::Animations {

// The header's two clips.
enum class ClipType : int32_t { Standard = 0, BonusLong = 1 };

class Port_ZVM_Progression_Screens {
 public:
  virtual ~Port_ZVM_Progression_Screens() = default;

  static Port_ZVM_Progression_Screens* installed();
  static void Install(Port_ZVM_Progression_Screens* screens);
  // Clears the slot only when it holds the given screens.
  static void Uninstall(const Port_ZVM_Progression_Screens* screens);

  // The experience header: "+<xp>", the bonus lines (empty: hidden) and the clip it plays.
  virtual void ShowExperienceHeader(const std::string& headerText, const std::string& bonusText,
                                    ClipType clip) = 0;
  virtual void HideExperienceHeader() = 0;
  // Seconds of the header's clip.
  virtual float GetExperienceClipLength(ClipType clip) = 0;
  virtual void PlayBonusXPMessageSound() = 0;
  // The progression bar; onShown runs once it has slid in.
  virtual void ShowProgressionUI(bool interactable, std::function<void()> onShown) = 0;
  virtual void HideProgressionUI() = 0;
  virtual void StartProgressionAnimation(uint32_t xpEarned) = 0;
  virtual void CancelProgressionAnimation() = 0;
  virtual void ReloadProgressionView() = 0;
  virtual void SetProgressUIInteractable(bool interactable) = 0;
  // The level-up dialog with the level's reward picture (none: the default one) and text;
  // onDone runs when the player presses Done.
  virtual void ShowLevelUpDialog(uint32_t level,
                                 const std::shared_ptr<eng::Texture2D>& rewardPicture,
                                 const std::optional<std::string>& rewardText,
                                 std::function<void()> onDone) = 0;
  // The gender picker; onDone runs once a gender is picked.
  virtual void ShowGenderPicker(std::function<void()> onDone) = 0;
  // The bar re-reads the player's title (after a level-up moved it up); nothing by default.
  virtual void ShowProgressionAutomaticTitle() {}
  // onShown runs each time the player opens the bar's title list (it replaces the one before);
  // nothing by default, for screens without a bar.
  virtual void SetOnTitleListShown(std::function<void()> onShown) { (void)onShown; }
  // The level-up dialog, while one is open, hears that the title list was opened over it (its
  // celebration stops); nothing by default, for screens without the dialog.
  virtual void LevelUpTitleListShown() {}
};

}  // namespace ZVM::Progression::Animations
