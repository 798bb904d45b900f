/*
 * Shows a normal category's main quest and goals, and carries the player's claims on to the page's
 * listener. The base page stores the record through SetInfo_Quest_Mission, clears the old rows,
 * then has the main quest and the rows built from that record. Clicks come back through the two
 * listener interfaces the page implements: row claims are passed straight on, while the main
 * reward's claim is started together with its press animation. The last shown progress is kept
 * apart from the record, so that a later increase can count up from the number on screen.
 */
#include "quests/quest/page_ui_quest_normal_tab.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "appcore/services/manager_localize.h"
#include "data/client/info_user_login.h"
#include "data/client/manager_client_info.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/named_enum.h"
#include "engine/runtime/utf16.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/text/label.h"
#include "engine/tween/tweener.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/util/extension_components.h"
#include "quests/quest/quest_claim.h"
#include "quests/quest/quest_prefabs.h"
#include "quests/quest/quest_screen_ports.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/manager_sound.h"

namespace Corvel::Quest {

namespace Ext = ::Corvel::Util::Extension;

// The main reward icon.

void Icon_UI_Quest_Normal_Tab_Main_Reward::Init(IListener* listener) {
  // The click handler reads _listener when the click happens, not now, so a later Init with
  // another listener takes effect for handlers already set.
  _listener = listener;
  eng::ObjPtr<Icon_UI_Quest_Normal_Tab_Main_Reward> self(this);
  Ext::SetOnClickListener(CollectMainRewardButton.Get(), [self] {
    if (self && self->_listener) self->_listener->OnClickCollectMainReward();
  });
}

void Icon_UI_Quest_Normal_Tab_Main_Reward::SetMainQuestRewardItem(
    const std::vector<Shared::ItemTypeValue>& rewards, bool isComplete) {
  // Without rewards there is nothing to show, so the root is hidden and neither the amount nor the
  // animation is touched.
  if (rewards.empty()) {
    if (eng::SceneObject* root = RewardRoot.Get()) root->SetActive(false);
    return;
  }
  // Only the first reward has a place on the icon; further entries are not shown.
  if (UIKit::Amount_UI_Currency* amount = RewardAmount.Get()) amount->Set(&rewards.front());
  if (eng::Animator* animator = RewardAnim.Get())
    animator->Play(isComplete ? RewardAnimCompleteKey : RewardAnimProgressKey);
}

void Icon_UI_Quest_Normal_Tab_Main_Reward::PlayLockedAnimation() {
  eng::Animator* animator = RewardAnim.Get();
  // The sound starts only when the lock clip is not already playing, so quick repeated taps do not
  // stack it. Without an animator that cannot be told, and each tap plays it.
  if (!animator || !Ext::IsPlaying(animator, RewardAnimLockKey))
    UIKit::Manager_Sound::Instance().PlaySound(LockRewardSoundCode);
  if (animator) animator->Play(RewardAnimLockKey);
}

eng::task::Task<void> Icon_UI_Quest_Normal_Tab_Main_Reward::PlayCompleteAnim() {
  // Let go first, so the complete sound does not run on under the collect sound.
  ReleaseCompleteSound();
  UIKit::Manager_Sound::Instance().PlaySound(Reward_CollectSoundCode);
  int waitMs = 0;
  if (eng::Animator* animator = RewardAnim.Get()) {
    animator->Play(RewardAnimPressKey);
    // Rounded up to whole milliseconds so the wait is not shorter than the clip: 0.25 s gives 250,
    // 0.3335 s gives 334. Without an animator the wait stays 0.
    waitMs = static_cast<int>(
        std::ceil(static_cast<double>(Ext::GetClipLength(animator, RewardAnimPressKey)) * 1000.0));
  }
  return eng::task::DelayMs(waitMs);
}

void Icon_UI_Quest_Normal_Tab_Main_Reward::PlayCompleteSound() {
  if (!CanHearCompleteSound() || CompleteRewardSoundCode.empty()) return;
  // The player is kept so that ReleaseCompleteSound can stop this sound later.
  _completePlayer_Sound = UIKit::Manager_Sound::Instance().PlaySound(CompleteRewardSoundCode);
}

bool Icon_UI_Quest_Normal_Tab_Main_Reward::CanHearCompleteSound() const {
  std::shared_ptr<IQuestScreenFlows> flows = QuestScreenPorts::Flows();
  return flows->IsQuestTabCurrent() && !flows->IsOpenedPopup();
}

// The pointer is dropped after the release, so a second call, such as Clear after
// OnPreReleaseLobbyTab, does nothing.
void Icon_UI_Quest_Normal_Tab_Main_Reward::ReleaseCompleteSound() {
  if (_completePlayer_Sound) _completePlayer_Sound->Release();
  _completePlayer_Sound.reset();
}

void Icon_UI_Quest_Normal_Tab_Main_Reward::OnAnimationEvent(const eng::AnimationEvent& event) {
  if (event.functionName == CompleteSoundEvent) PlayCompleteSound();
}

void Icon_UI_Quest_Normal_Tab_Main_Reward::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(RewardRoot);
  remap.Remap(RewardAmount);
  remap.Remap(CollectMainRewardButton);
  remap.Remap(RewardAnim);
}

// The page.

void Page_UI_Quest_Normal_Tab::SetInfo_Quest_Mission(const Data::LobbyQuestRef& info) {
  // A null record, or one of another kind, leaves _questInfo null; the methods that read it test
  // for that first.
  _questInfo = std::dynamic_pointer_cast<Data::Info_Quest_Mission>(info);
}

// Complete here means received, not merely reached: a main quest at 10 of 10 whose reward is
// unclaimed keeps the progress view, where it can be claimed. IsCompleteMainQuestReward is the
// test for reached.
bool Page_UI_Quest_Normal_Tab::IsComplete() {
  return _questInfo && _questInfo->isReceived;
}

// The row list is emptied together with the objects under the root, so Rows never mixes rows of an
// earlier build with those of the next.
void Page_UI_Quest_Normal_Tab::Clear() {
  Ext::DestoryChild(SubQuestListRoot.Get());
  _questSubComponetList.clear();
  if (Icon_UI_Quest_Normal_Tab_Main_Reward* icon = MainRewardIcon.Get())
    icon->ReleaseCompleteSound();
}

// The share of the target, kept within 0 to 1: 30 of 120 gives 0.25 and 150 of 120 gives 1. A
// target below 1 is divided as 1, which avoids a division by zero; any value from 1 up then fills
// the gauge.
float Page_UI_Quest_Normal_Tab::GaugeRatio(int32_t value) const {
  if (!_questInfo) return 0;
  const float divisor =
      _questInfo->targetValue < 1 ? 1.0f : static_cast<float>(_questInfo->targetValue);
  const float ratio = static_cast<float>(value) / divisor;
  return ratio < 0 ? 0 : (ratio > 1 ? 1 : ratio);
}

std::string Page_UI_Quest_Normal_Tab::ProgressTextOf(int32_t value) const {
  return App::Manager_Localize::Instance().GetStringFormat(
      ProgressKey, value, _questInfo ? _questInfo->targetValue : 0);
}

void Page_UI_Quest_Normal_Tab::SetMainQuest() {
  if (!_questInfo) return;
  if (Icon_UI_Quest_Normal_Tab_Main_Reward* icon = MainRewardIcon.Get()) icon->Init(this);
  // The key ends in the quest type's name in lower case, so a type named DAILY reads
  // "mission_normal_desc_daily". A new quest type needs a text under its own key.
  const std::string key =
      DescKeyPrefix + rt::u16::ToLowerInvariant(rt::ToString(_questInfo->questType));
  if (eng::Label* desc = MainQuestDescText.Get())
    desc->SetText(App::Manager_Localize::Instance().GetString(key));
  if (eng::Image* box = CompleteRewardBox.Get()) {
    switch (_questInfo->questType) {
      case Shared::QUEST_TYPE::DAILY:
        box->SetSprite(DescDaily);
        break;
      case Shared::QUEST_TYPE::WEEKLY:
        box->SetSprite(DescWeekly);
        break;
      // Every type other than daily and weekly takes the first-term picture.
      default:
        box->SetSprite(FirstTerm);
        break;
    }
  }
  // The starting number for the next IncreaseMainProgress_Quest; it must match what the label
  // shows, or the count would jump.
  _lastMainProgress_Quest = _questInfo->currentValue;
  if (eng::Slider* gauge = ProgressGauge.Get())
    gauge->SetValue(GaugeRatio(_lastMainProgress_Quest));
  if (eng::Label* text = ProgressText.Get()) text->SetText(ProgressTextOf(_lastMainProgress_Quest));
  if (Icon_UI_Quest_Normal_Tab_Main_Reward* icon = MainRewardIcon.Get()) {
    icon->SetMainQuestRewardItem(_questInfo->questRewards.Items(),
                                 _questInfo->currentValue >= _questInfo->targetValue);
  }
}

void Page_UI_Quest_Normal_Tab::SortSubQuest(std::vector<Shared::QuestSubs>& subs,
                                            bool missionTutorial) {
  // Only the first goal's main quest index is looked at, so the list is expected to hold the goals
  // of one main quest.
  const bool tutorialOrder = missionTutorial && !subs.empty() && subs.front().questIndex == 1;
  // In the tutorial order goal 4 takes goal 3's place and goal 3 comes just after it.
  auto rank = [tutorialOrder](int32_t subIndex) -> double {
    // 2.5 falls between 2 and 3, so goals 1, 2, 3, 4, 5 come out as 1, 2, 4, 3, 5.
    if (tutorialOrder && subIndex == 4) return 2.5;
    return subIndex;
  };
  std::stable_sort(subs.begin(), subs.end(),
                   [&](const Shared::QuestSubs& a, const Shared::QuestSubs& b) {
                     // Received is compared before reached. A received goal has usually been
                     // reached too, and would otherwise rise above open goals still in progress.
                     if (a.isReceived != b.isReceived) return !a.isReceived;
                     const bool aReached = a.currentValue >= a.targetValue;
                     const bool bReached = b.currentValue >= b.targetValue;
                     if (aReached != bReached) return aReached;
                     return rank(a.subIndex) < rank(b.subIndex);
                   });
}

void Page_UI_Quest_Normal_Tab::SetSubQuestList() {
  if (!_questInfo || _questInfo->lstSubs.empty()) return;
  const bool tutorial =
      Data::Manager_Client_Info::IsValidInstance() &&
      Data::Manager_Client_Info::Instance().Info_User_Tutorial().CanMissionTutorial();
  // Sorts the list inside the record itself, which is shared with whoever passed it in, so other
  // holders see the new order as well.
  SortSubQuest(_questInfo->lstSubs.Mutable(), tutorial);
  const std::string resourceName = _questInfo->resourceName;
  for (const Shared::QuestSubs& sub : _questInfo->lstSubs) {
    auto* row = InstantiateQuestPrefab<Renewal_UI_Quest_Sub_Component>(QuestSubComponentPrefab,
                                                                       SubQuestListRoot.Get());
    if (!row) continue;
    // The row gets its own copy of the goal, so it does not point into the record's list.
    row->Init(this, std::make_shared<Shared::QuestSubs>(sub), resourceName);
    _questSubComponetList.emplace_back(row);
  }
  // A second pass, because a row's background depends on its place and on the final count. Rows
  // that could not be created are not in the list, so the numbering has no gaps.
  const int count = static_cast<int>(_questSubComponetList.size());
  for (int i = 0; i < count; ++i) {
    if (Renewal_UI_Quest_Sub_Component* row = _questSubComponetList[i].Get())
      row->SetBgLayout(i, count, true);
  }
  Ext::ForceRebuildLayoutImmediate(GetSceneObject());
}

void Page_UI_Quest_Normal_Tab::OnPreReleaseLobbyTab() {
  if (Icon_UI_Quest_Normal_Tab_Main_Reward* icon = MainRewardIcon.Get())
    icon->ReleaseCompleteSound();
}

void Page_UI_Quest_Normal_Tab::OnClickCollectAll() {
  for (const auto& row : _questSubComponetList) {
    if (row) row->SetCompleteRewardState();
  }
}

bool Page_UI_Quest_Normal_Tab::IsCompleteMainQuestReward() const {
  return _questInfo && _questInfo->currentValue >= _questInfo->targetValue;
}

// Adds the tab type, which the row does not pass but the quest list needs to find the category.
// Without a listener the click is dropped.
void Page_UI_Quest_Normal_Tab::OnClickCompleteSub(int32_t questMainIndex, int32_t questSubIndex,
                                                  bool rewardAds) {
  if (Page_UI_Quest_Base_Tab::IListener* listener = Listener())
    listener->OnClickCompleteSub(Mission_QuestType(), questMainIndex, questSubIndex, rewardAds);
}

void Page_UI_Quest_Normal_Tab::OnClickCollectMainReward() {
  if (!_questInfo) return;
  // Below the target the click only plays the locked animation; no claim is started.
  if (_questInfo->currentValue < _questInfo->targetValue) {
    if (Icon_UI_Quest_Normal_Tab_Main_Reward* icon = MainRewardIcon.Get())
      icon->PlayLockedAnimation();
    return;
  }
  eng::task::Forget(RequestReward(eng::ObjPtr<Page_UI_Quest_Normal_Tab>(this)));
}

eng::task::Task<void> Page_UI_Quest_Normal_Tab::RequestReward(
    eng::ObjPtr<Page_UI_Quest_Normal_Tab> self) {
  if (!self || !self->_questInfo) return eng::task::Task<void>::CompletedTask();
  // Taken now: the page may be rebuilt or go while the icon plays.
  Page_UI_Quest_Base_Tab::IListener* listener = self->Listener();
  const Data::Mission_QuestTabType tabType = self->Mission_QuestType();
  const int32_t questIndex = self->_questInfo->questIndex;
  // Held as an object reference and tested again when the animation is due, as the icon may be
  // gone by then. Without an icon the animation step is an already finished task.
  eng::ObjPtr<Icon_UI_Quest_Normal_Tab_Main_Reward> icon = self->MainRewardIcon;
  return ClaimBehindBlocker(
      [icon] { return icon ? icon->PlayCompleteAnim() : eng::task::Task<void>::CompletedTask(); },
      listener, ListenerObject(listener),
      [listener, tabType, questIndex] { listener->OnClickCompleteMain(tabType, questIndex); });
}

void Page_UI_Quest_Normal_Tab::IncreaseMainProgress_Quest(int32_t curVal,
                                                          std::function<void()> onComplete) {
  // Compares with the record, not with the number on screen. Without a record, or when nothing
  // rises, the caller is still answered, at once.
  if (!_questInfo || _questInfo->currentValue >= curVal) {
    if (onComplete) onComplete();
    return;
  }
  const float endRatio = GaugeRatio(curVal);
  eng::Label* text = ProgressText.Get();
  eng::Slider* gauge = ProgressGauge.Get();
  // Earlier tweens on the label and gauge are ended before the start value and the gauge's
  // position are read below, so the new run does not compete with them.
  if (text) eng::TweenManager::Kill(text, true);
  if (gauge) eng::TweenManager::Kill(gauge, true);
  // The text stops at the target: a curVal of 12 with a target of 10 counts to 10, as GaugeRatio
  // stops at 1.
  const int32_t targetValue = std::min(curVal, _questInfo->targetValue);
  const int32_t startValue = _lastMainProgress_Quest;
  // GaugeIncreaseDuration is the time for a whole gauge, and a part takes its share: from 0.25 to
  // 0.75 at a duration of 1 takes 0.5 s. A gauge already at or past the end gives 0. Without a
  // gauge the rise is measured from empty.
  const float rise = gauge ? std::max(0.0f, endRatio - gauge->Value()) : endRatio;
  const float duration = GaugeIncreaseDuration * rise;

  eng::ObjPtr<Page_UI_Quest_Normal_Tab> self(this);
  // A shared holder, because the sound is started in one callback and released in another. It
  // stays empty if the sequence is killed before its first step, hence the null test in OnKill.
  auto sound = std::make_shared<std::shared_ptr<UIKit::Player_Sound>>();
  const std::string soundCode = GaugeIncreaseSoundCode;
  eng::SequencePtr sequence = eng::Sequence::Create();
  sequence->AppendCallback(
      [sound, soundCode] { *sound = UIKit::Manager_Sound::Instance().PlaySound(soundCode); });
  eng::ObjPtr<eng::Label> label(text);
  auto counter = eng::Tweens::Counter(startValue, targetValue, duration, [self, label](int value) {
    if (self && label) label->SetText(self->ProgressTextOf(value));
  });
  // Stored only once the count completes, so the next increase starts from a number the label has
  // reached.
  counter->SetTarget(text).OnComplete([self, targetValue] {
    if (self) self->_lastMainProgress_Quest = targetValue;
  });
  sequence->Append(counter);
  // Joined to the counter with the same duration, so gauge and text move and stop together.
  if (gauge) sequence->Join(eng::UiTweens::Value(gauge, endRatio, duration));
  // The caller waits for onComplete: it runs once, also when the page goes mid-way.
  auto finish = std::make_shared<std::function<void()>>(std::move(onComplete));
  // The action is taken out and the holder emptied before it runs, so the second of the two calls,
  // at the sequence's end and on its kill, finds nothing to do, even if the action itself causes
  // the kill.
  auto runFinish = [finish] {
    std::function<void()> action = std::move(*finish);
    *finish = nullptr;
    if (action) action();
  };
  sequence->AppendCallback(runFinish);
  sequence->OnKill([sound, runFinish] {
    if (*sound && (*sound)->IsPlaying()) (*sound)->Release();
    runFinish();
  });
  // Ties the sequence to the page's object, so that it does not outlive the page; the kill then
  // stops the sound and answers the caller.
  sequence->SetLink(GetSceneObject());
}

void Page_UI_Quest_Normal_Tab::RemapReferences(const eng::ObjectRemap& remap) {
  // The base page's references are remapped by its own method; leaving out this call would skip
  // the roots, timers and scroll views.
  Page_UI_Quest_Base_Tab::RemapReferences(remap);
  remap.Remap(MainQuestDescText);
  remap.Remap(ProgressGauge);
  remap.Remap(ProgressText);
  remap.Remap(MainRewardIcon);
  remap.Remap(CompleteRewardBox);
  remap.Remap(SubQuestListRoot);
}

}  // namespace Corvel::Quest
