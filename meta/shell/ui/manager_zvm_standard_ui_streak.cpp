// The standard UI manager's daily-streak prompts.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/services/localization/loc_key.h"
#include "meta/goals/streaks/manager_zvm_daily_streak.h"
#include "meta/shell/ui/controller_zvm_message_box.h"
#include "meta/shell/ui/manager_zvm_standard_ui.h"

namespace ZVM::Shell {

namespace {

std::string StreakText(std::string_view key) {
  return KVX::Localization::KVXLocalization::GetTranslatedValue(KVX::Localization::LocKeyFromName(key));
}

}  // namespace

bool Manager_ZVM_Standard_UI::AttemptToShowDailyStreakNewFeaturePrompt() {
  ZVM::Goals::Manager_ZVM_Daily_Streak* streak = ZVM::Goals::Manager_ZVM_Daily_Streak::instance().Get();
  if (!ZVM::Goals::Manager_ZVM_Daily_Streak::IsFeatureAvailable() || streak == nullptr ||
      !streak->shouldShowDailyStreakNewFeaturePopup)
    return false;
  Controller_ZVM_Message_Box* box = CreateMessageBox();
  if (box == nullptr) return false;
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(this);
  box->SetTitle(StreakText("ZVM_DAILY_STREAK_NEW_FEATURE_TITLE"))
      .SetImage(streak->GetNewFeatureBadgeTexture())
      .SetButton1(StreakText("ZVM_CLOSE"), [] {}, ButtonColor::Grey)
      .SetMainText(StreakText("ZVM_DAILY_STREAK_NEW_FEATURE_BODY"))
      .SetButton2(
          StreakText("ZVM_PLAY"),
          [self] {
            ZVM::Goals::Manager_ZVM_Daily_Streak* current = ZVM::Goals::Manager_ZVM_Daily_Streak::instance().Get();
            if (current == nullptr || current->IsGameInProgress()) return;
            current->lastKnownEntryPoint = "DailyStreakFirstPrompt";
            if (Manager_ZVM_Standard_UI* ui = self.Get()) ui->OnDailyStreakNewFeaturePromptPlayClicked();
          },
          ButtonColor::Blue);
  ShowView(box);
  if (!self) return true;
  if (ZVM::Goals::Manager_ZVM_Daily_Streak* current = ZVM::Goals::Manager_ZVM_Daily_Streak::instance().Get())
    current->shouldShowDailyStreakNewFeaturePopup = false;
  return true;
}

void Manager_ZVM_Standard_UI::OnDailyStreakNewFeaturePromptPlayClicked() {
  eng::Log::Error(
      "Missing appropriate override function for OnDailyStreakNewFeaturePromptPlayClicked()! Make sure to deal next "
      "game via game code's game logic");
}

namespace {

enum class RewardPrompt { Freeze, NoAds };

}  // namespace

static void ShowStreakRewardPrompt(Manager_ZVM_Standard_UI* ui, RewardPrompt kind,
                                   Manager_ZVM_Standard_UI::Action onDismissed) {
  ZVM::Goals::Manager_ZVM_Daily_Streak* streak = ZVM::Goals::Manager_ZVM_Daily_Streak::instance().Get();
  Controller_ZVM_Message_Box* box = ui->CreateMessageBox();
  ui->rewardPromptMessageBox = eng::ObjPtr<Controller_ZVM_Message_Box>(box);
  if (box == nullptr) return;
  if (kind == RewardPrompt::Freeze) {
    box->SetTitle(StreakText("ZVM_DAILY_STREAK_FREEZE_PROMPT_TITLE"))
        .SetMainText(StreakText("ZVM_DAILY_STREAK_FREEZE_PROMPT_BODY"));
    if (streak != nullptr) box->SetImage(streak->GetFrozenBadgeTexture());
  } else {
    box->SetTitle(StreakText("ZVM_DAILY_STREAK_NO_ADS_PROMPT_TITLE"))
        .SetMainText(StreakText("ZVM_DAILY_STREAK_NO_ADS_PROMPT_BODY"))
        .SetImage(std::string("Ads_messagebox_img_no"));
  }
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(ui);
  box->SetButton1(
      StreakText("ZVM_CLOSE"),
      [self, onDismissed = std::move(onDismissed)] {
        if (onDismissed) onDismissed();
        Manager_ZVM_Standard_UI* current = self.Get();
        if (current == nullptr) return;
        const eng::ObjPtr<Controller_ZVM_Message_Box> shown = current->rewardPromptMessageBox;
        current->rewardPromptMessageBox = nullptr;
        if (Controller_ZVM_Message_Box* prompt = shown.Get()) prompt->Dismiss();
      },
      ButtonColor::Grey);
  box->SetButton2Active(false);
  ui->ShowView(box);
  if (!self) return;
  if (ZVM::Goals::Manager_ZVM_Daily_Streak* current = ZVM::Goals::Manager_ZVM_Daily_Streak::instance().Get()) {
    if (kind == RewardPrompt::Freeze) current->seenFreezePrompt = true;
    if (kind == RewardPrompt::NoAds) current->seenNoAdsPrompt = true;
  }
}

void Manager_ZVM_Standard_UI::ShowDailyStreakFreezePopup(Action onDismissed) {
  ShowStreakRewardPrompt(this, RewardPrompt::Freeze, std::move(onDismissed));
}

void Manager_ZVM_Standard_UI::ShowDailyStreakNoAdsPopup(Action onDismissed) {
  ShowStreakRewardPrompt(this, RewardPrompt::NoAds, std::move(onDismissed));
}

}  // namespace ZVM::Shell
