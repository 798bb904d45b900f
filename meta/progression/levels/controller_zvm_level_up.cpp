/*
 * Loads a level and its reward into the layouts of the level-up screen and runs its closing and
 * its delayed title refresh. SetData passes the same data to each layout and routes their Done
 * buttons to HandleDialogCloseClicked, which runs the stored done callback. ViewWillBeShown
 * registers a frame rate blocker and ViewWasShown starts the countdown that ends in
 * HandleRefreshUITitle. Dismissal undoes both, and the destructor repeats that cleanup for a
 * screen destroyed without being dismissed. Callbacks hold an ObjPtr and test it, since the screen
 * may be gone when they run.
 */
#include "meta/progression/levels/controller_zvm_level_up.h"

#include <utility>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "framework/core/app/kvx_app_manager.h"
#include "framework/core/app/kvx_frame_rate_limiter.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/services/audio/kvx_audio_manager.h"
#include "framework/services/localization/localize_text.h"
#include "framework/ui/views/kvx_background_dimmer.h"
#include "framework/ui/widgets/kvx_button.h"
#include "meta/progression/levels/manager_zvm_progression.h"
#include "meta/progression/levels/port_zvm_progression_audio.h"
#include "meta/progression/levels/port_zvm_progression_screens.h"

namespace ZVM::Progression::UI {

namespace controller_zvm_level_up {

// Null when there is no app manager, so callers test the result before using it.
KVX::KVXFrameRateLimiter* Limiter() {
  KVX::KVXAppManager* app = KVX::KVXAppManager::instance().Get();
  return app != nullptr ? app->frameRateLimiter() : nullptr;
}

}  // namespace controller_zvm_level_up

void Elements_ZVM_Level_Up::LoadData(uint32_t levelEarned, bool isSignificantLevel,
                                     std::shared_ptr<eng::Texture2D> argTexture,
                                     const std::string& rewardText) {
  // This sets the standard text. A later OverrideLevelText can replace it, and another LoadData
  // puts it back.
  OverrideLevelText(levelEarned, KVX::Localization::LocKeyFromName("ZVM_YOUVE_REACHED_LEVEL_X"));
  const bool hasTexture = argTexture != nullptr;
  if (customRewardImage) {
    if (hasTexture) {
      const auto width = static_cast<float>(argTexture->Width());
      const auto height = static_cast<float>(argTexture->Height());
      // The sprite covers the whole texture: one of 256 by 128 gets the rectangle 0, 0, 256, 128.
      customRewardImage->SetSprite(
          eng::Sprite::Create(argTexture, eng::Rect(0.0f, 0.0f, width, height)));
    }
    customRewardImage->GetSceneObject()->SetActive(hasTexture);
  }
  if (defaultRewardImage) defaultRewardImage->SetActive(!hasTexture);
  if (txtReward) {
    txtReward->GetSceneObject()->SetActive(!rewardText.empty());
    txtReward->SetText(rewardText);
  }
  if (reorderContentsForImageType) {
    // Sibling order sets the order of the contents. With a texture the reward text goes first and
    // the level text last; without one the graphic goes first and the reward text last. Siblings
    // not named here keep their order among themselves.
    if (hasTexture) {
      if (txtReward) txtReward->GetTransform()->SetAsFirstSibling();
      if (levelTextParent) levelTextParent->GetTransform()->SetAsLastSibling();
    } else {
      if (graphicParent) graphicParent->GetTransform()->SetAsFirstSibling();
      if (txtReward) txtReward->GetTransform()->SetAsLastSibling();
    }
  }
  if (isSignificantLevel) {
    if (KVX::KVXFrameRateLimiter* limiter = controller_zvm_level_up::Limiter())
      limiter->ResetTimer(significantLevelAnimationLength);
    if (significantLevelObject) significantLevelObject->SetActive(true);
  }
  // The listener is added once even if the data is loaded again; a second one would run the close
  // callback twice for one press.
  if (doneButton && !doneWired_) {
    doneWired_ = true;
    const eng::ObjPtr<Elements_ZVM_Level_Up> self(this);
    doneButton->OnClick().AddListener([self] {
      if (self) self->HandleDoneButtonCallback();
    });
  }
}

void Elements_ZVM_Level_Up::OverrideLevelText(uint32_t levelEarned,
                                              KVX::Localization::LocKey levelUpText) {
  if (txtLevelShadow) txtLevelShadow->SetOverrideId(levelUpText, levelEarned);
  if (txtLevel) txtLevel->SetOverrideId(levelUpText, levelEarned);
}

void Elements_ZVM_Level_Up::StopSignificantLevelCelebration() {
  if (significantLevelObject) significantLevelObject->SetActive(false);
}

void Elements_ZVM_Level_Up::HandleDoneButtonCallback() {
  // The callback is copied to a local because it may destroy this element, and the member with it,
  // while it is still running.
  if (auto close = onCloseCallback) close();
}

void Elements_ZVM_Level_Up::RemapReferences(const eng::ObjectRemap& remap) {
  KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(txtLevel);
  remap.Remap(txtLevelShadow);
  remap.Remap(txtReward);
  remap.Remap(customRewardImage);
  remap.Remap(defaultRewardImage);
  remap.Remap(levelTextParent);
  remap.Remap(graphicParent);
  remap.Remap(significantLevelObject);
  remap.Remap(doneButton);
}

// Copies the authored values of this class and leaves the level, reward, callback, countdown and
// blocker flag at their defaults. A copied blockerAdded_ would make the clone remove a blocker it
// never registered.
Controller_ZVM_Level_Up::Controller_ZVM_Level_Up(const Controller_ZVM_Level_Up& other)
    : eng::Cloneable<Controller_ZVM_Level_Up, KVX::KVXMultiLayoutUI<Elements_ZVM_Level_Up>>(other),
      bgDim(other.bgDim),
      delayBeforeAutoProgressionRefresh(other.delayBeforeAutoProgressionRefresh) {}

Controller_ZVM_Level_Up::~Controller_ZVM_Level_Up() {
  StopCountdown();
  RemoveBlocker();
}

void Controller_ZVM_Level_Up::SetData(uint32_t argLevel,
                                      std::shared_ptr<eng::Texture2D> argRewardTexture,
                                      std::string argRewardText, std::function<void()> argOnDone) {
  level = argLevel;
  Manager_ZVM_Progression* progression = Manager_ZVM_Progression::instance().Get();
  // Without a progression manager no level counts as significant.
  const bool significant = progression != nullptr && progression->GetIsOnSignificantLevel(argLevel);
  if (significant) {
    if (auto* audio = KVX::Audio::KVXAudioManager::instance().Get()) {
      const auto celebration =
          Port_ZVM_Progression_Audio::CurrentBarSounds().progressionLevelUpPopupCelebration;
      // Preloaded here because HandleRefreshUITitle plays this sound after the delay.
      if (celebration) audio->PreloadAudioHook(celebration);
    }
  }
  // The arguments are moved into members first, and the layouts then read the members; the
  // moved-from arguments must not be used below.
  rewardTexture = std::move(argRewardTexture);
  rewardText = std::move(argRewardText);
  const eng::ObjPtr<Controller_ZVM_Level_Up> self(this);
  ForEachLayout([&](Elements_ZVM_Level_Up* e) {
    e->LoadData(argLevel, significant, rewardTexture, rewardText);
    e->SetCloseCallback([self] {
      if (self) self->HandleDialogCloseClicked();
    });
  });
  handleDismissedCallback = std::move(argOnDone);
}

void Controller_ZVM_Level_Up::OverrideLevelText(uint32_t argLevelEarned,
                                                KVX::Localization::LocKey argLevelUpText) {
  ForEachLayout(
      [&](Elements_ZVM_Level_Up* e) { e->OverrideLevelText(argLevelEarned, argLevelUpText); });
}

void Controller_ZVM_Level_Up::TitleListShown() {
  ForEachLayout([](Elements_ZVM_Level_Up* e) { e->StopSignificantLevelCelebration(); });
}

void Controller_ZVM_Level_Up::HandleDialogCloseClicked() {
  // Held by value: the callback may destroy this screen.
  if (const std::function<void()> callback = handleDismissedCallback) callback();
}

bool Controller_ZVM_Level_Up::HandleBackButtonPressed() {
  HandleDialogCloseClicked();
  return true;
}

void Controller_ZVM_Level_Up::HandleRefreshUITitle() {
  countdownNewTitle = nullptr;
  const eng::ObjPtr<Controller_ZVM_Level_Up> self(this);
  if (auto* screens = Animations::Port_ZVM_Progression_Screens::installed())
    screens->ShowProgressionAutomaticTitle();
  // Showing the title runs code outside this class that may destroy the screen. In that case the
  // sounds are skipped.
  if (!self) return;
  const ZVMProgressionBarSounds sounds = Port_ZVM_Progression_Audio::CurrentBarSounds();
  KVX::Audio::KVXAudioHookExtensions::PlayNullCheck(sounds.progressionLevelUpPopup);
  Manager_ZVM_Progression* progression = Manager_ZVM_Progression::instance().Get();
  if (progression != nullptr && progression->GetIsOnSignificantLevel(progression->playerLevel)) {
    KVX::Audio::KVXAudioHookExtensions::PlayNullCheck(sounds.progressionLevelUpPopupCelebration);
  }
}

void Controller_ZVM_Level_Up::ViewWillBeShown() {
  if (KVX::KVXFrameRateLimiter* limiter = controller_zvm_level_up::Limiter();
      limiter != nullptr && !blockerAdded_) {
    limiter->AddFrameRateLimiterBlocker(rt::Bind(this, &Controller_ZVM_Level_Up::FrameRateBlocker));
    blockerAdded_ = true;
  }
}

void Controller_ZVM_Level_Up::ViewWasShown() {
  // Showing the view again restarts the delay instead of leaving two countdowns running.
  StopCountdown();
  KVX::KVXTimerManager* timers = KVX::KVXTimerManager::instance().Get();
  // Without a timer manager no countdown starts, so the automatic title refresh does not happen.
  if (timers == nullptr) return;
  const eng::ObjPtr<Controller_ZVM_Level_Up> self(this);
  countdownNewTitle = std::make_shared<KVX::KVXCountdownTimer>(
      delayBeforeAutoProgressionRefresh,
      KVX::KVXTimerBase::OnTimerCompleteCallback([self](KVX::KVXTimerBase*) {
        if (self) self->HandleRefreshUITitle();
      }));
  timers->StartTimer(countdownNewTitle);
}

void Controller_ZVM_Level_Up::ViewWillBeDismissed() {
  // Stopped before the dismissal proceeds, so the title is not refreshed by a screen that is
  // leaving.
  StopCountdown();
}

void Controller_ZVM_Level_Up::ViewWasDismissed() {
  // The blocker is bound to this object, so it is removed before the scene object is destroyed.
  RemoveBlocker();
  rewardTexture = nullptr;
  eng::Destroy(GetSceneObject());
}

void Controller_ZVM_Level_Up::StopCountdown() {
  if (countdownNewTitle) countdownNewTitle->Stop();
  countdownNewTitle = nullptr;
}

void Controller_ZVM_Level_Up::RemoveBlocker() {
  if (!blockerAdded_) return;
  // Cleared before the limiter is looked up, so the destructor's second call returns at once, even
  // when no limiter was found. The delegate passed below has to name the same object and method as
  // the one added.
  blockerAdded_ = false;
  if (KVX::KVXFrameRateLimiter* limiter = controller_zvm_level_up::Limiter()) {
    limiter->RemoveFrameRateLimiterBlocker(
        rt::Bind(this, &Controller_ZVM_Level_Up::FrameRateBlocker));
  }
}

const KVX::KVXPresentationParams* Controller_ZVM_Level_Up::GetPresentationParams() {
  Elements_ZVM_Level_Up* layout = currentlyDisplayedElement();
  return layout != nullptr ? layout->GetPresentationParams() : nullptr;
}

eng::Transform* Controller_ZVM_Level_Up::GetPresentationTarget() {
  Elements_ZVM_Level_Up* layout = currentlyDisplayedElement();
  return layout != nullptr ? layout->GetPresentationTarget() : nullptr;
}

void Controller_ZVM_Level_Up::RemapReferences(const eng::ObjectRemap& remap) {
  KVXMultiLayoutUI::RemapReferences(remap);
  remap.Remap(bgDim);
}

}  // namespace ZVM::Progression::UI
