// The tab page of a normal quest category (first-term, daily or weekly): the main quest's
// sentence, gauge and reward icon above the goal rows. It sorts the goals, starts the main
// reward's claim after the icon's press animation, hands row claims to the quest list and,
// after a successful claim, raises the main gauge while its text counts up. One page serves
// every normal category.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tasks/task.h"
#include "quests/quest/page_ui_quest_base_tab.h"
#include "quests/quest/renewal_ui_quest_sub_component.h"

namespace eng {
class Animator;
class Button;
class Image;
class Label;
class SceneObject;
class Slider;
class Sprite;
}  // namespace eng

namespace Corvel::UIKit {
class Amount_UI_Currency;
class Player_Sound;
}  // namespace Corvel::UIKit

namespace Corvel::Quest {

// The main reward icon. Its complete clip, when it carries an event calling
// "PlayCompleteSound", plays the complete sound (heard only while the quest tab shows and no
// popup is open); the sound is let go when the page is cleared or left and when the press
// animation starts.
class Icon_UI_Quest_Normal_Tab_Main_Reward
    : public eng::Cloneable<Icon_UI_Quest_Normal_Tab_Main_Reward>,
      public eng::IAnimationEventReceiver {
 public:
  static constexpr const char* CompleteSoundEvent = "PlayCompleteSound";

  class IListener {
   public:
    virtual ~IListener() = default;
    virtual void OnClickCollectMainReward() = 0;
  };

  eng::ObjPtr<eng::SceneObject> RewardRoot;
  eng::ObjPtr<UIKit::Amount_UI_Currency> RewardAmount;
  eng::ObjPtr<eng::Button> CollectMainRewardButton;
  eng::ObjPtr<eng::Animator> RewardAnim;
  std::string RewardAnimProgressKey = "Progress";
  std::string RewardAnimCompleteKey = "Complete";
  std::string RewardAnimPressKey = "Press";
  std::string RewardAnimLockKey = "Lock";
  std::string Reward_CollectSoundCode;
  std::string CompleteRewardSoundCode;
  std::string LockRewardSoundCode;

  void Init(IListener* listener);
  void SetMainQuestRewardItem(const std::vector<Shared::ItemTypeValue>& rewards, bool isComplete);
  void PlayLockedAnimation();
  // Ends after the press clip's length.
  eng::task::Task<void> PlayCompleteAnim();
  // For the complete animation to call.
  void PlayCompleteSound();
  bool CanHearCompleteSound() const;
  void ReleaseCompleteSound();

 protected:
  void OnAnimationEvent(const eng::AnimationEvent& event) override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  std::shared_ptr<UIKit::Player_Sound> _completePlayer_Sound;
  IListener* _listener = nullptr;
};

class Page_UI_Quest_Normal_Tab
    : public eng::Cloneable<Page_UI_Quest_Normal_Tab, Page_UI_Quest_Base_Tab>,
      public Renewal_UI_Quest_Sub_Component::IListener,
      public Icon_UI_Quest_Normal_Tab_Main_Reward::IListener {
 public:
  static constexpr const char* DescKeyPrefix = "mission_normal_desc_";
  static constexpr const char* ProgressKey = "mission_repeat_progress_text";

  eng::ObjPtr<eng::Label> MainQuestDescText;
  eng::ObjPtr<eng::Slider> ProgressGauge;
  eng::ObjPtr<eng::Label> ProgressText;
  eng::ObjPtr<Icon_UI_Quest_Normal_Tab_Main_Reward> MainRewardIcon;
  eng::ObjPtr<eng::Image> CompleteRewardBox;
  std::shared_ptr<eng::Sprite> FirstTerm;
  std::shared_ptr<eng::Sprite> DescDaily;
  std::shared_ptr<eng::Sprite> DescWeekly;
  eng::ObjPtr<eng::SceneObject> SubQuestListRoot;
  std::string QuestSubComponentPrefab;
  std::string GaugeIncreaseSoundCode = "S_EXP_MISSION_GAUGE";
  float GaugeIncreaseDuration = 1;

  void SetInfo_Quest_Mission(const Data::LobbyQuestRef& info) override;
  bool IsComplete() override;
  void Clear() override;
  void SetMainQuest() override;
  void SetSubQuestList() override;
  void OnPreReleaseLobbyTab() override;
  void OnClickCollectAll() override;

  // Raises the main gauge to curVal, then runs onComplete (at once when the shown record is
  // already there).
  void IncreaseMainProgress_Quest(int32_t curVal, std::function<void()> onComplete);
  bool IsCompleteMainQuestReward() const;
  void OnClickCompleteSub(int32_t questMainIndex, int32_t questSubIndex, bool rewardAds) override;
  void OnClickCollectMainReward() override;

  // The goal order: unreceived first, then reached, then by index (in the mission tutorial on
  // main quest 1, goal 4 before goal 3).
  static void SortSubQuest(std::vector<Shared::QuestSubs>& subs, bool missionTutorial);
  const std::vector<eng::ObjPtr<Renewal_UI_Quest_Sub_Component>>& Rows() const {
    return _questSubComponetList;
  }
  int32_t LastMainProgress() const { return _lastMainProgress_Quest; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  float GaugeRatio(int32_t value) const;
  std::string ProgressTextOf(int32_t value) const;
  static eng::task::Task<void> RequestReward(eng::ObjPtr<Page_UI_Quest_Normal_Tab> self);

  int32_t _lastMainProgress_Quest = 0;
  std::shared_ptr<Data::Info_Quest_Mission> _questInfo;
  std::vector<eng::ObjPtr<Renewal_UI_Quest_Sub_Component>> _questSubComponetList;
};

}  // namespace Corvel::Quest
