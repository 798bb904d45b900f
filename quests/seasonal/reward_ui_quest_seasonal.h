// The point track at the top of a seasonal quest page: the event points collected against the
// track's total, a scrollable row of reward steps (each unlocked at a number of points, with
// its rewards as icons) and a gauge under them. After a claim has earned points the track
// plays the advance: it brings the current step into view, raises the counter and the gauge
// to every step the new total reaches, turns each to received and hands its rewards out,
// scrolls on to the next step and makes it active, and raises the gauge to the new total
// inside the section where it stops. Touches are blocked during each animation step.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tasks/task.h"
#include "net/protocol/account_records.h"
#include "net/protocol/quest_records.h"

namespace Corvel::UIKit {
class Disabler_Touch;
}  // namespace Corvel::UIKit

namespace eng {
class Animator;
class HorizontalLayoutGroup;
class Image;
class Label;
class LayoutRect;
class SceneObject;
class ScrollView;
class Sequence;
class Slider;
class Tween;
}  // namespace eng

namespace Corvel::UIKit {
class Amount_UI_Currency;
class Player_Sound;
}  // namespace Corvel::UIKit

namespace Corvel::Item::UI {
class UIItemBase;
}

namespace Corvel::UI {

// The out-game steps a seasonal claim's animation awaits: the track's rewards handed out
// (each added to the client data and shown) and the event points' flight. Filled with the
// out-game driver's flows; tests put recorders in.
struct SeasonalRewardFlows {
  using Rewards = std::vector<std::optional<Shared::ItemTypeValue>>;
  std::function<eng::task::Task<void>(Rewards)> collectSeasonalReward;
  // The points' flight: the quest before the claim, the points earned, the total after it.
  std::function<eng::task::Task<void>(rt::Ref<Shared::Seasonal_Quest>, int32_t added,
                                      int32_t result)>
      collectPoints;

  static SeasonalRewardFlows& Get();
  // The out-game driver's CollectSeasonalReward and the currency collect effect.
  static void SetDefaults();
};

class IListener_Seasonal_Reward_Icon {
 public:
  virtual ~IListener_Seasonal_Reward_Icon() = default;
  virtual void OnClickRewardItemIcon(Shared::INVENTORY invenType,
                                     eng::LayoutRect* targetRewardIconRoot) = 0;
};

// One reward of a step: a currency amount or an item.
class Icon_UI_Quest_Seasonal_Reward : public eng::Cloneable<Icon_UI_Quest_Seasonal_Reward> {
 public:
  enum class RewardState : int32_t { None = 0, Normal = 1, Active = 2, Received = 3 };

  eng::ObjPtr<eng::LayoutRect> Root;
  eng::ObjPtr<UIKit::Amount_UI_Currency> CurrencyRewardAmount;
  eng::ObjPtr<eng::SceneObject> ItemRewardRoot;
  eng::ObjPtr<Item::UI::UIItemBase> ItemRewardIcon;
  eng::ObjPtr<eng::SceneObject> DefaultProfile;
  eng::ObjPtr<eng::SceneObject> DefaultBackground;
  eng::ObjPtr<eng::Animator> RewardIconAnim;
  std::string RewardIconAnimNormalKey, RewardIconAnimActiveKey, RewardIconAnimReceivedKey;

  void Init(IListener_Seasonal_Reward_Icon* listener, const Shared::ItemTypeValue& info,
            RewardState state);
  // Plays the state from its start and records it, when it differs from the recorded one.
  void SetState(RewardState state);
  // The tap on the icon: an item reward with item data tells the listener its slot.
  void OnClickItemIcon();
  RewardState State() const { return _curState; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void PlayState(RewardState state, float normalizedTime);

  Shared::ItemTypeValue _rewardItemInfo;
  RewardState _curState = RewardState::None;
  IListener_Seasonal_Reward_Icon* _listener = nullptr;
};

// One step of the track: its threshold label and its reward icons.
class Component_UI_Quest_Seasonal_Reward
    : public eng::Cloneable<Component_UI_Quest_Seasonal_Reward>,
      public IListener_Seasonal_Reward_Icon {
 public:
  enum class RewardState : int32_t { None = 0, Start = 1, Normal = 2, Active = 3, Received = 4 };

  eng::ObjPtr<eng::LayoutRect> Root;
  float BaseRootWidth = 150;
  eng::ObjPtr<eng::SceneObject> ReceivedDimRoot;
  eng::ObjPtr<eng::LayoutRect> IconRoot;
  std::string RewardIconPrefab;
  eng::ObjPtr<eng::Animator> RewardAnim;
  std::string RewardAnimStartKey, RewardAnimNormalKey, RewardAnimActiveKey, RewardAnimReceivedKey;
  eng::ObjPtr<eng::Label> PointerText;

  // The start marker: no reward, state Start shown at its end, label "0", the base width.
  void InitStartComponent();
  void Init(IListener_Seasonal_Reward_Icon* listener, const Shared::Rewards_Quest_Seasonal& info,
            bool isActiveReward);
  void SetRewardComponentState(RewardState state);
  // 0 for the recorded state, else the length of the state's clip.
  float GetRewardComponentAnimLength(RewardState state) const;
  void OnClickRewardItemIcon(Shared::INVENTORY invenType,
                             eng::LayoutRect* targetRewardIconRoot) override;

  RewardState State() const { return _curState; }
  const std::optional<Shared::Rewards_Quest_Seasonal>& RewardInfo() const { return _rewardInfo; }
  const std::vector<eng::ObjPtr<Icon_UI_Quest_Seasonal_Reward>>& Icons() const {
    return _rewardIconList;
  }
  float Width() const;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  const std::string& StateKey(RewardState state) const;
  void PlayState(RewardState state, float normalizedTime);

  RewardState _curState = RewardState::None;
  std::optional<Shared::Rewards_Quest_Seasonal> _rewardInfo;
  IListener_Seasonal_Reward_Icon* _listener = nullptr;
  float _rewardIconWidth = 0;
  std::vector<eng::ObjPtr<Icon_UI_Quest_Seasonal_Reward>> _rewardIconList;
};

class Reward_UI_Quest_Seasonal : public eng::Cloneable<Reward_UI_Quest_Seasonal>,
                                 public IListener_Seasonal_Reward_Icon {
 public:
  struct Settings_Reward_Icon_Scroll {
    int32_t Count = 0;
    float Spacing = 0;
    bool AllowGreater = false;
    bool EnableScroll = true;
  };
  using IListener = IListener_Seasonal_Reward_Icon;

  eng::ObjPtr<eng::SceneObject> EventPointRoot;
  eng::ObjPtr<eng::Image> EventPointIconImage;
  eng::ObjPtr<eng::Label> EventPointText;
  eng::ObjPtr<eng::ScrollView> ScrollView;
  eng::ObjPtr<eng::LayoutRect> RewardIconRoot;
  eng::ObjPtr<eng::HorizontalLayoutGroup> LayoutGroup;
  eng::ObjPtr<eng::SceneObject> ScrollShadowLeft, ScrollShadowRight;
  eng::ObjPtr<eng::Slider> ProgressGauge;
  eng::ObjPtr<eng::LayoutRect> ProgressGaugeRect;
  std::string Seasonal_QuestRewardComponentPrefab;
  std::vector<Settings_Reward_Icon_Scroll> ScrollSettings;
  std::string GaugeIncreaseSoundCode = "S_EXP_MISSION_GAUGE";
  float GaugeIncreaseDuration = 1.0f;
  float GaugeIncreaseDelay = 0.5f;
  float ScrollMoveDuration = 1.0f;
  float ScrollMoveDelay = 1.5f;
  float ResetScrollPositionDuration = 1.0f;
  float ResetScrollPositionDelay = 1.5f;

  static constexpr const char* PointProgressKey = "mission_seasonal_point_progress";

  void Init(IListener* listener, int32_t curPoint, int32_t maxPoint,
            const std::string& resourceName,
            const std::vector<Shared::Rewards_Quest_Seasonal>& questSeasonalRewards);
  // The advance to the new total; ends when its last animation step has.
  eng::task::Task<void> IncreaseEventPoint(int32_t targetValue);
  // Brings the current step into view first (a scroll and a wait when it is not).
  eng::task::Task<void> InitScrollPosition();
  void OnScrollValueChanged();
  void OnClickRewardItemIcon(Shared::INVENTORY invenType,
                             eng::LayoutRect* targetRewardIconRoot) override;

  // The gauge value for that many points.
  float GetEventPointRatio(int32_t point) const;
  float GetSectionRatio(int32_t index) const;
  bool IsCurrentActiveRewardVisible() const;
  int32_t CurPoint() const { return _curPoint; }
  int32_t CurProgressRewardIndex() const { return _curProgressRewardIndex; }
  float MaxDisablerExpireTime() const { return _maxDisablerExpireTime; }
  const std::vector<eng::ObjPtr<Component_UI_Quest_Seasonal_Reward>>& Steps() const {
    return _seasonalRewardComponentList;
  }
  // The scroll target that centres the view, clamped to the content.
  float ScrollTargetX(Component_UI_Quest_Seasonal_Reward* view) const;

 protected:
  void OnDisable() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void SetRewardIcon(const std::vector<Shared::Rewards_Quest_Seasonal>& rewards);
  void SetGaugeGeometry();
  void SetPointText(int32_t point);
  Component_UI_Quest_Seasonal_Reward* GetRewardComponent(int32_t index) const;
  void RewardListScrollMove(Component_UI_Quest_Seasonal_Reward* view, bool immediately,
                            float duration);
  void UpdateScrollShadow();
  void AddTouchDisabler();
  void RemoveTouchDisabler();
  void StopGaugeSound();
  // The blocker and the gauge sound that start a rise, and its counter.
  void StartRise();
  std::shared_ptr<eng::Tween> PointCounter(int32_t start, int32_t end);
  // The three animation steps, each a timeline started at once.
  std::shared_ptr<eng::Sequence> StepRise(int32_t start, int32_t end, float ratio,
                                          Component_UI_Quest_Seasonal_Reward* view);
  std::shared_ptr<eng::Sequence> NextStep(Component_UI_Quest_Seasonal_Reward* view);
  std::shared_ptr<eng::Sequence> RemainingRise(int32_t start, int32_t end, float ratio);
  static eng::task::Task<void> UpdateUi(eng::ObjPtr<Reward_UI_Quest_Seasonal> self,
                                        eng::ObjPtr<Component_UI_Quest_Seasonal_Reward> view);
  static eng::task::Task<void> Advance(eng::ObjPtr<Reward_UI_Quest_Seasonal> self,
                                       int32_t targetValue);
  static eng::task::Task<void> ScrollIntoView(eng::ObjPtr<Reward_UI_Quest_Seasonal> self);

  std::shared_ptr<UIKit::Disabler_Touch> _touchDisabler;
  bool _initRewardList = false;
  bool _showScrollShadowLeft = false;
  bool _showScrollShadowRight = false;
  int32_t _curPoint = 0;
  int32_t _maxCollrectPoint = 0;
  int32_t _curProgressRewardIndex = -1;
  float _progressGaugeWidth = 0;
  float _rewardComponentWidth = 150;
  float _maxDisablerExpireTime = 10;
  float _spacing = 0;
  std::vector<float> _sectionRatioList;
  IListener* _listener = nullptr;
  std::vector<eng::ObjPtr<Component_UI_Quest_Seasonal_Reward>> _seasonalRewardComponentList;
  std::shared_ptr<UIKit::Player_Sound> _gaugeSound;
};

}  // namespace Corvel::UI
