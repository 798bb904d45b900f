#include "meta/shell/ui/manager_zvm_standard_ui.h"


#include <algorithm>

#include "framework/core/kvx_timer.h"
#include "framework/core/kvx_timer_manager.h"
#include "meta/progression/levels/manager_zvm_progression.h"
#include "meta/shell/ui/controller_zvm_header.h"

namespace ZVM::Shell {

namespace manager_zvm_standard_ui {

std::string B(bool value) { return value ? "true" : "false"; }

}  // namespace manager_zvm_standard_ui

using manager_zvm_standard_ui::B;
using ZVM::Progression::Animations::Port_ZVM_Progression_Screens;
using ZVM::Progression::Animations::Sequence_ZVM_Experience_Animation;

Manager_ZVM_Standard_UI* Manager_ZVM_Standard_UI::zvmInstance() {
  return dynamic_cast<Manager_ZVM_Standard_UI*>(KVX::KVXUIManager::instance().Get());
}

Manager_ZVM_Standard_UI::~Manager_ZVM_Standard_UI() {
  Port_ZVM_Progression_Screens::Uninstall(this);
  for (const auto& timer : running_) timer->Stop();
}

void Manager_ZVM_Standard_UI::OnCreate() {
  KVX::KVXUIManager::OnCreate();
  // Only the registered UI manager shows the progression screens.
  if (KVX::KVXUIManager::instance().Get() == this) Port_ZVM_Progression_Screens::Install(this);
}

void Manager_ZVM_Standard_UI::OnDestroy() {
  Port_ZVM_Progression_Screens::Uninstall(this);
  KVX::KVXUIManager::OnDestroy();
}

void Manager_ZVM_Standard_UI::HandlePoppedView(KVX::KVXIPresentableUIView* view) {
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(this);
  KVX::KVXUIManager::HandlePoppedView(view);
  if (self && !WillAnyViewBeShowing()) onLastViewPopped.Trigger();
}

bool Manager_ZVM_Standard_UI::Config_Playfield_Banner_Ads_Layout::BannerAdEnabledForLayout(
    const KVX::KVXLayout& layout) const {
  using Devices = KVX::KVXLayout::LayoutDevices;
  const bool portrait = layout.IsOrientationMatch(KVX::KVXLayout::LayoutOrientations::Portrait);
  if (layout.IsDeviceMatch(Devices::Phone)) return portrait ? showBannerForPhonePortrait : showBannerForPhoneLandscape;
  if (layout.IsDeviceMatch(Devices::Tablet)) return portrait ? showBannerForTabletPortrait : showBannerForTabletLandscape;
  return false;
}

bool Manager_ZVM_Standard_UI::ShouldCurrentLayoutEnableHeaderBannerAds() {
  return headerBannerAdConfig.BannerAdEnabledForLayout(currentLayout);
}

Controller_ZVM_Header* Manager_ZVM_Standard_UI::header() const { return header_.Get(); }

void Manager_ZVM_Standard_UI::SetHeader(Controller_ZVM_Header* value) { header_ = value; }

void Manager_ZVM_Standard_UI::RecordShell(const std::string& line) const {
  if (shellRecorder_) shellRecorder_(line);
}

std::shared_ptr<Sequence_ZVM_Experience_Animation> Manager_ZVM_Standard_UI::CreateExperienceAnimationSequence(
    uint32_t argExperienceEarned, ClipType argClipType, bool argHideProgressionUIAtEnd,
    std::optional<ZVM::Progression::Result_ZVM_Game_Won_Exp> argResult) {
  return std::make_shared<Sequence_ZVM_Experience_Animation>(argExperienceEarned, argClipType,
                                                             argHideProgressionUIAtEnd, std::move(argResult));
}

void Manager_ZVM_Standard_UI::SetHUDButtonsInteractable(bool argInteractable) {
  hudButtonsInteractable = argInteractable;
  RecordShell("SetHUDButtonsInteractable(" + B(argInteractable) + ")");
}

void Manager_ZVM_Standard_UI::ShowExperienceHeader(const std::string& headerText, const std::string& bonusText,
                                                   ClipType clip) {
  std::string bonus = bonusText;
  std::replace(bonus.begin(), bonus.end(), '\n', '|');
  RecordShell("ShowExperienceHeader(" + headerText + ", " + bonus + ", " + std::to_string(static_cast<int>(clip)) + ")");
}

void Manager_ZVM_Standard_UI::HideExperienceHeader() { RecordShell("HideExperienceHeader"); }

float Manager_ZVM_Standard_UI::GetExperienceClipLength(ClipType clip) {
  return clip == ClipType::BonusLong ? experienceBonusClipLength : experienceStandardClipLength;
}

void Manager_ZVM_Standard_UI::ShowProgressionUI(bool interactable, std::function<void()> onShown) {
  progressionUIShowing = true;
  progressUIInteractable = interactable;
  RecordShell("ShowProgressionUI(" + B(interactable) + ")");
  if (!KVX::KVXTimerManager::instance()) {
    if (onShown) onShown();
    return;
  }
  const auto alive = life_.Watch();
  // The timer's own closure holds it weakly: a timer that never fires is not kept alive by it.
  auto holder = std::make_shared<std::weak_ptr<KVX::KVXTimerBase>>();
  auto timer = std::make_shared<KVX::KVXCountdownTimer>(
      std::max(progressionUIShowDuration, 0.0f), [this, alive, holder, onShown = std::move(onShown)](KVX::KVXTimerBase*) {
        if (alive.expired()) return;
        std::erase(running_, holder->lock());
        RecordShell("ProgressionUIShown");
        // The callback may destroy this manager; nothing of it is touched afterwards.
        if (onShown) onShown();
      });
  *holder = timer;
  running_.push_back(timer);
  timer->Start();
}

void Manager_ZVM_Standard_UI::HideProgressionUI() {
  progressionUIShowing = false;
  progressUIInteractable = false;
  RecordShell("HideProgressionUI");
}

void Manager_ZVM_Standard_UI::StartProgressionAnimation(uint32_t xpEarned) {
  RecordShell("StartProgressionAnimation(" + std::to_string(xpEarned) + ")");
}

void Manager_ZVM_Standard_UI::SetProgressUIInteractable(bool interactable) {
  progressUIInteractable = interactable;
  RecordShell("SetProgressUIInteractable(" + B(interactable) + ")");
}

void Manager_ZVM_Standard_UI::ShowLevelUpDialog(uint32_t level, const std::optional<std::string>& rewardText,
                                                std::function<void()> onDone) {
  levelUpDone_ = std::move(onDone);
  RecordShell("ShowLevelUpDialog(" + std::to_string(level) + (rewardText ? ", " + *rewardText : std::string()) + ")");
}

void Manager_ZVM_Standard_UI::ShowGenderPicker(std::function<void()> onDone) {
  genderPicked_ = std::move(onDone);
  RecordShell("ShowGenderPicker");
}

void Manager_ZVM_Standard_UI::PressLevelUpDone() {
  auto done = std::move(levelUpDone_);
  levelUpDone_ = nullptr;
  if (!done) return;
  RecordShell("LevelUpDone");
  done();
}

void Manager_ZVM_Standard_UI::PickGender(KVX::KVXGender gender) {
  auto picked = std::move(genderPicked_);
  genderPicked_ = nullptr;
  if (!picked) return;
  if (auto* progression = ZVM::Progression::Manager_ZVM_Progression::instance().Get()) progression->SetTitleGender(gender);
  RecordShell(gender == KVX::KVXGender::Male ? "genderPickMaleSound" : "genderPickFemaleSound");
  picked();
}

}  // namespace ZVM::Shell
