/*
 * Draws one goal of a quest as a row and carries its claim from the button to the listener. Init
 * stores the goal, wires the buttons and draws through SetQuestSubInfo, where GetQuestState turns
 * the numbers into the state that decides buttons, animation and colour. A click must pass
 * CanClaim; RequestReward then plays the row's animation and reports the claim, and the doubled
 * reward puts an advertisement before that. Normal goals are QuestSubs and seasonal ones
 * Subs_Quest_Season, told apart by dynamic_cast. The row's place in the list is set separately
 * through SetBgLayout.
 */
#include "quests/quest/renewal_ui_quest_sub_component.h"

#include <cmath>
#include <utility>

#include "appcore/scenes/activities.h"
#include "appcore/services/manager_localize.h"
#include "data/tables/manager_table_data.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/format.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "foundation/util/extension_components.h"
#include "quests/quest/extension.h"
#include "quests/quest/manager_lobby_quest_mission.h"
#include "quests/quest/quest_claim.h"
#include "quests/quest/quest_screen_ports.h"
#include "quests/quest/quest_view_helpers.h"
#include "services/manager_advertisement.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/manager_sound.h"

namespace Corvel::Quest {

namespace Ext = ::Corvel::Util::Extension;

namespace quest_sub_component {

void Text(const eng::ObjPtr<eng::Label>& label, std::string text) {
  if (eng::Label* l = label.Get()) l->SetText(std::move(text));
}
// Gives null for a goal of another kind, such as a seasonal one, so callers have to test the
// result.
const Shared::QuestSubs* NormalGoal(const Shared::IMission_QuestSubInfo& info) {
  return dynamic_cast<const Shared::QuestSubs*>(&info);
}

}  // namespace quest_sub_component

using quest_sub_component::NormalGoal;
using quest_sub_component::Text;
using QuestViews::Show;
using QuestViews::ShowOf;

// The listener is kept as a plain pointer and is not owned. The buttons are wired even without a
// goal, which is why the click handlers test subInfo themselves.
void Renewal_UI_Quest_Sub_Component::Init(
    IListener* listener, std::shared_ptr<Shared::IMission_QuestSubInfo> questSubInfo,
    const std::string& resourceName) {
  _listener = listener;
  subInfo = std::move(questSubInfo);
  eng::ObjPtr<Renewal_UI_Quest_Sub_Component> self(this);
  Ext::SetOnClickListener(CollectButton.Get(), [self] {
    if (self) self->OnClickCompleteSub();
  });
  Ext::SetOnClickListener(ShortCutButton.Get(), [self] {
    if (self) self->OnClickShortCut();
  });
  Ext::SetOnClickListener(DoubleAdButton.Get(), [self] {
    if (self) self->OnClickDoubleAdSub();
  });
  if (!subInfo) return;
  SetQuestSubInfo(*subInfo, resourceName);
  GetSceneObject()->SetName(rt::Format("{0}_{1}", ObjectName, rt::ToString(subInfo->GoalType())));
}

// Draws from the info passed in and leaves subInfo as it is, whereas CanClaim and the claims read
// subInfo.
void Renewal_UI_Quest_Sub_Component::SetQuestSubInfo(const Shared::IMission_QuestSubInfo& info,
                                                     const std::string& resourceName) {
  SetDescText(info);
  SetSubQuestStepText(info);
  SetProgressBar(info.CurrentValue(), info.TargetValue());
  SetLayout(info, resourceName);
}

void Renewal_UI_Quest_Sub_Component::SetDescText(const Shared::IMission_QuestSubInfo& info) {
  Text(DescText, Extension::GetDescText(info));
}

void Renewal_UI_Quest_Sub_Component::SetSubQuestStepText(
    const Shared::IMission_QuestSubInfo& info) {
  eng::Label* label = QuestStepText.Get();
  if (!label) return;
  const auto* seasonal = dynamic_cast<const Shared::Subs_Quest_Season*>(&info);
  // The label is switched on every draw, so a row that is reused for a normal goal loses the step
  // text.
  label->GetSceneObject()->SetActive(seasonal != nullptr);
  if (!seasonal) return;
  const auto& texts = App::Manager_Localize::Instance();
  label->SetText(seasonal->isPhaseMax
                     ? texts.GetString("mission_seasonal_max_step")
                     : texts.GetStringFormat("mission_seasonal_step", seasonal->phase));
}

void Renewal_UI_Quest_Sub_Component::SetProgressBar(int32_t curVal, int32_t targetVal) {
  // A goal of 0 would divide by zero: it counts as 1, as the page's gauge does.
  const float divisor = targetVal < 1 ? 1.0f : static_cast<float>(targetVal);
  if (eng::Slider* bar = ProgressBar.Get()) {
    float ratio = static_cast<float>(curVal) / divisor;
    // Only the bar is limited to 0..1; the text keeps the real numbers. 3 of 10 gives 0.3 and
    // "3/10", while 12 of 10 gives a full bar and "12/10".
    bar->SetValue(ratio < 0 ? 0 : (ratio > 1 ? 1 : ratio));
  }
  Text(ProgressText, rt::Format("{0}/{1}", curVal, targetVal));
}

// Received takes precedence over the numbers. Current 4 of 5 is Progress and 5 of 5 is Completed,
// but either is Received once the reward has been taken.
Renewal_UI_Quest_Sub_Component::QuestState Renewal_UI_Quest_Sub_Component::GetQuestState(
    int32_t currentValue, int32_t targetValue, bool isReceived) {
  if (isReceived) return QuestState::Received;
  return currentValue < targetValue ? QuestState::Progress : QuestState::Completed;
}

void Renewal_UI_Quest_Sub_Component::SetLayout(const Shared::IMission_QuestSubInfo& info,
                                               const std::string& resourceName) {
  const QuestState state =
      GetQuestState(info.CurrentValue(), info.TargetValue(), info.IsFinished());
  SetRewardState(info, state);
  SetBgColor(state);
  SetReward(info, resourceName);
  // Comes last because the steps before it show, hide and resize parts that the layout has to take
  // into account.
  Ext::ForceRebuildLayoutImmediate(GetSceneObject());
}

void Renewal_UI_Quest_Sub_Component::SetRewardState(const Shared::IMission_QuestSubInfo& info,
                                                    QuestState state) {
  eng::Animator* animator = RewardAnim.Get();
  const Shared::QuestSubs* goal = NormalGoal(info);
  // A goal that is not a QuestSubs, or a row without an animator, leaves here with its buttons,
  // counts and completion mark unchanged.
  if (!animator || !goal) return;
  // An offer needs a reached, unclaimed goal and at least one ad reward. That second condition is
  // what lets the block below read element 0.
  const bool adOffer = state == QuestState::Completed && !goal->subAdsRewards.empty();
  Show(CollectButtonRoot, state == QuestState::Completed);
  Show(ShortCutButtonRoot, state == QuestState::Progress);
  Show(DoubleAdButtonRoot, adOffer);
  if (adOffer) {
    const Shared::ItemTypeValue& ad = goal->subAdsRewards[0];
    Text(DoubleAdCountText, rt::Format("{0}", ad.value));
    if (eng::Image* icon = DoubleAdIcon.Get()) {
      // The first entry of the matching type supplies the icon; if none matches, the image keeps
      // the sprite it had.
      for (const RewardIconType& type : rewardIconTypes) {
        if (type.Type != ad.type) continue;
        icon->SetSprite(type.Root);
        break;
      }
    }
  }
  if (!goal->subRewards.empty())
    Text(CollectCountText, rt::Format("{0}", goal->subRewards[0].value));
  if (eng::LayoutElement* layout = CollectRootLayout.Get()) {
    // The height is set on every draw, so a row that had an ad offer shrinks back once the offer
    // is gone.
    layout->SetMinHeight(adOffer ? AdOfferCollectHeight : CollectHeight);
    layout->SetMinWidth(CollectWidth);
  }
  const bool received = state == QuestState::Received;
  // Progress and Completed share one animation; what sets them apart is the buttons shown above.
  animator->Play(received ? RewardAnimReceivedKey : RewardAnimProgressKey);
  Show(Complete, received);
}

void Renewal_UI_Quest_Sub_Component::SetBgColor(QuestState state) {
  for (const BgLayout& layout : BgLayoutList) {
    if (eng::Image* root = layout.Root.Get())
      root->SetColor(state == QuestState::Received ? CompleteBgColor : DefaultBgColor);
  }
}

// Picks the background by the row's place. Of four rows, index 0 is Top, 1 and 2 are Middle and 3
// is Bottom. The single row is tested first, since its index 0 would otherwise make it Top.
void Renewal_UI_Quest_Sub_Component::SetBgLayout(int curIndex, int totalCount, bool isNormal) {
  BgLayoutType target = BgLayoutType::Middle;
  if (totalCount == 1)
    target = BgLayoutType::Single;
  else if (curIndex == 0)
    target = BgLayoutType::Top;
  else if (curIndex == totalCount - 1)
    target = BgLayoutType::Bottom;
  const BgLayout* chosen = nullptr;
  for (const BgLayout& layout : BgLayoutList) {
    ShowOf(layout.Root, layout.Type == target);
    if (layout.Type == target) chosen = &layout;
  }
  // When no layout has the wanted type, the loop has hidden every root and there is no reward
  // background to choose.
  if (!chosen) return;
  Show(chosen->NormalRewardBg, isNormal);
  Show(chosen->SeasonalRewardBg, !isNormal);
}

void Renewal_UI_Quest_Sub_Component::SetReward(const Shared::IMission_QuestSubInfo& info,
                                               const std::string& resourceName) {
  if (const auto* seasonal = dynamic_cast<const Shared::Subs_Quest_Season*>(&info)) {
    Show(SeasonalEventRewardRoot, true);
    Show(CurrencyRewardRoot, false);
    if (eng::Image* icon = SeasonalEventRewardIcon.Get()) {
      // The icon is replaced only if a sprite was loaded; otherwise the previous one stays.
      if (auto sprite = Outgame::Manager_Lobby_Quest_Mission::Instance().LoadSeasonalEventIcon(
              resourceName)) {
        icon->SetSprite(sprite);
      }
    }
    // A number appears from 2 points upwards: 2 shows "2", while 1 leaves the text empty and the
    // icon stands alone.
    Text(SeasonalEventRewardText,
         seasonal->reward_point >= 2 ? rt::Format("{0}", seasonal->reward_point) : "");
    return;
  }
  Show(SeasonalEventRewardRoot, false);
  Show(CurrencyRewardRoot, true);
  const Shared::QuestSubs* goal = NormalGoal(info);
  UIKit::Amount_UI_Currency* amount = CurrencyRewardAmount.Get();
  if (!goal || !amount) return;
  if (goal->subRewards.empty()) {
    amount->GetSceneObject()->SetActive(false);
    return;
  }
  // Needed because an earlier draw with an empty reward list may have switched the amount off.
  amount->GetSceneObject()->SetActive(true);
  amount->Set(&goal->subRewards[0]);
}

// Puts the row into its claimed look without the claim animation or sound. It looks only at the
// numbers, not at IsFinished as CanClaim does, so a goal short of its target is left alone.
void Renewal_UI_Quest_Sub_Component::SetCompleteRewardState() {
  eng::Animator* animator = RewardAnim.Get();
  if (!animator || !subInfo || subInfo->CurrentValue() < subInfo->TargetValue()) return;
  Show(CollectButtonRoot, false);
  Show(ShortCutButtonRoot, false);
  Show(DoubleAdButtonRoot, false);
  animator->Play(RewardAnimReceivedKey, -1, 1.0f);
  Show(Complete, true);
}

// Not a coroutine: buttons, sound and animation are handled during the call itself, and only the
// wait is left to the returned task. Without an animator the sound and the completion mark still
// come and the wait is 0 ms.
eng::task::Task<void> Renewal_UI_Quest_Sub_Component::PlayCompleteAnim() {
  Show(CollectButtonRoot, false);
  Show(DoubleAdButtonRoot, false);
  int waitMs = 0;
  if (eng::Animator* animator = RewardAnim.Get()) {
    animator->Rebind();
    const double seconds = Ext::GetClipLength(animator, RewardAnimClickCompleteKey);
    // Rounded up so that the wait is not shorter than the clip: 0.8334 s is 833.4 ms and becomes
    // 834.
    waitMs = static_cast<int>(std::ceil(seconds * 1000.0));
  }
  UIKit::Manager_Sound::Instance().PlaySound(CompleteSoundCode);
  Show(Complete, true);
  if (eng::Animator* animator = RewardAnim.Get()) animator->Play(RewardAnimClickCompleteKey);
  return eng::task::DelayMs(waitMs);
}

// True in exactly the case that GetQuestState calls Completed, and false without a goal. It is
// asked at the click, so a button still visible after the state has changed starts nothing.
bool Renewal_UI_Quest_Sub_Component::CanClaim() const {
  return subInfo && !subInfo->IsFinished() && subInfo->CurrentValue() >= subInfo->TargetValue();
}

void Renewal_UI_Quest_Sub_Component::OnClickShortCut() {
  if (!subInfo) return;
  const auto& table = Data::Manager_Table_Data::Instance().Container_Shortcut_Data();
  // The goal type's text is the key into the shortcut table. A missing table or entry makes the
  // click do nothing.
  const auto entry = table ? table->GetData(rt::ToString(subInfo->GoalType())) : nullptr;
  if (!entry) return;
  App::Manager_Activity::Instance()->Run(entry->ActivityType, entry->ActivityValue);
}

void Renewal_UI_Quest_Sub_Component::OnClickCompleteSub() {
  if (!CanClaim()) return;
  eng::task::Forget(RequestReward(eng::ObjPtr<Renewal_UI_Quest_Sub_Component>(this), false));
}

void Renewal_UI_Quest_Sub_Component::OnClickDoubleAdSub() {
  // Tested before the advertisement starts, so none is played for a reward that cannot be claimed.
  if (!CanClaim()) return;
  eng::task::Forget(TaskDoubleAdsReward(eng::ObjPtr<Renewal_UI_Quest_Sub_Component>(this)));
}

eng::task::Task<void> Renewal_UI_Quest_Sub_Component::RequestReward(
    eng::ObjPtr<Renewal_UI_Quest_Sub_Component> self, bool rewardAds) {
  if (!self) return eng::task::Task<void>::CompletedTask();
  // What the claim needs is taken now: the row may go while its animation plays.
  IListener* listener = self->_listener;
  const int32_t questIndex = self->subInfo ? self->subInfo->QuestIndex() : 0;
  const int32_t subIndex = self->SubIndex();
  return ClaimBehindBlocker(
      [self] { return self ? self->PlayCompleteAnim() : eng::task::Task<void>::CompletedTask(); },
      listener, ListenerObject(listener),
      [listener, questIndex, subIndex, rewardAds] {
        listener->OnClickCompleteSub(questIndex, subIndex, rewardAds);
      });
}

eng::task::Task<void> Renewal_UI_Quest_Sub_Component::TaskDoubleAdsReward(
    eng::ObjPtr<Renewal_UI_Quest_Sub_Component> self) {
  constexpr auto placement = Plugins::RewardedPlacement::complete_mission;
  bool watched =
      co_await Plugins::Manager_Advertisement::instance().ShowRewardedVideoAsync(placement);
  if (!watched) {
    // A second chance when the first attempt brought no reward: the popup's result replaces
    // watched, and the claim is given up only if that is false too.
    std::shared_ptr<IQuestScreenFlows> flows = QuestScreenPorts::Flows();
    watched = co_await flows->ShowWaitingAdPopup(static_cast<int32_t>(placement));
  }
  if (!watched) {
    eng::Log::Error("[任务奖励翻倍] 播放广告失败");
    co_return;
  }
  // The row may have gone during the advertisement. RequestReward tests the handle first and then
  // returns a finished task without a claim.
  eng::task::Forget(RequestReward(self, true));
}

void Renewal_UI_Quest_Sub_Component::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(ProgressBar);
  remap.Remap(ProgressText);
  remap.Remap(DescText);
  remap.Remap(QuestStepText);
  remap.Remap(CurrencyRewardRoot);
  remap.Remap(SeasonalEventRewardRoot);
  remap.Remap(CurrencyRewardAmount);
  remap.Remap(SeasonalEventRewardIcon);
  remap.Remap(SeasonalEventRewardText);
  remap.Remap(CollectButtonRoot);
  remap.Remap(CollectButton);
  remap.Remap(RewardAnim);
  remap.Remap(ShortCutButtonRoot);
  remap.Remap(ShortCutButton);
  // Taken by reference so that the entries of the list themselves are remapped, not copies of
  // them.
  for (BgLayout& layout : BgLayoutList) {
    remap.Remap(layout.Root);
    remap.Remap(layout.NormalRewardBg);
    remap.Remap(layout.SeasonalRewardBg);
  }
  remap.Remap(DoubleAdButtonRoot);
  remap.Remap(DoubleAdButton);
  remap.Remap(DoubleAdIcon);
  remap.Remap(DoubleAdCountText);
  remap.Remap(CollectCountText);
  remap.Remap(Complete);
  remap.Remap(CollectRootLayout);
}

}  // namespace Corvel::Quest
