// The reward collection: the trophy cabinet of timed events, one calendar year per page,
// newest first, with arrows between the years that hold earned rewards (the current year is
// always reachable). Rows of rewardsInGroup badges run in a recycling scroller; reward views
// are pooled per template and move between rows and their pool. Closing (the close or the
// back button) clears the newly-earned marks before the screen is dismissed.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/runtime/date_time.h"
#include "engine/text/label.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/recycling_scroller.h"
#include "engine/ui/scroll_view.h"
#include "framework/core/kvx_pool.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"
#include "framework/ui/widgets/kvx_button.h"
#include "meta/leagues/events/widget_zvm_event_icon.h"
#include "meta/leagues/events/zvm_event_contracts.h"

namespace KVX {
class KVXBackgroundDimmer;
}

namespace ZVM::Events::UI {

class Base_ZVM_Events_Reward_Collection_Reward
    : public eng::Cloneable<Base_ZVM_Events_Reward_Collection_Reward> {
 public:
  virtual void Init(const Data_ZVM_Events_Reward_Collection& argData) { (void)argData; }
};

// An earned badge: the widget tinted from the badge definition, the event's name and its
// start date in the culture's short form.
class Reward_ZVM_Events_Reward_Collection_Badge
    : public eng::Cloneable<Reward_ZVM_Events_Reward_Collection_Badge,
                            Base_ZVM_Events_Reward_Collection_Reward> {
 public:
  void Init(const Data_ZVM_Events_Reward_Collection& argData) override;

  eng::ObjPtr<Widget_ZVM_Event_Hub_Badge> badgeWidget;
  eng::ObjPtr<eng::Label> eventNameText;
  eng::ObjPtr<eng::Label> dateText;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

// The reward view template for each kind of event reward.
class SO_ZVM_Events_Reward_Collection_Prefabs {
 public:
  // The badge template when the rewards have a badge reward; none otherwise.
  const Base_ZVM_Events_Reward_Collection_Reward* GetPrefabForRewardType(
      const std::shared_ptr<Rewards_ZVM_Event>& argEventRewards) const;
  eng::ObjPtr<Reward_ZVM_Events_Reward_Collection_Badge> badgeRewardPrefab;
};

class Group_ZVM_Events_Reward_Collection
    : public eng::Cloneable<Group_ZVM_Events_Reward_Collection, eng::RecyclingScrollerCell> {
 public:
  using ReturnToPool = std::function<void(Base_ZVM_Events_Reward_Collection_Reward*)>;

  // Gives back what it holds, then holds the views, each initialised with its record.
  void SetRewardsInGroup(const std::vector<Data_ZVM_Events_Reward_Collection>& argData,
                         const std::vector<Base_ZVM_Events_Reward_Collection_Reward*>& argViews,
                         ReturnToPool argReturn);
  void ReturnAllRewards();

  int32_t rewardsInGroup = 2;
  eng::ObjPtr<eng::LayoutElement> layoutElement;
  eng::ObjPtr<eng::LayoutRect> rewardContainer;
  std::vector<eng::ObjPtr<Base_ZVM_Events_Reward_Collection_Reward>> rewardPrefabInstances;
  ReturnToPool delReturnRewardPrefabInstanceToPool;

 protected:
  // A recycled row gives back its views.
  void OnDisable() override { ReturnAllRewards(); }
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Elements_ZVM_Events_Reward_Collection
    : public eng::Cloneable<Elements_ZVM_Events_Reward_Collection, KVX::KVXMultiLayoutElementBase>,
      public eng::IRecyclingScrollerDataSource {
 public:
  using RecordList = std::vector<Data_ZVM_Events_Reward_Collection>;

  // The start time of a record's run or archive.
  static rt::DateTime StartTimeOf(const Data_ZVM_Events_Reward_Collection& argData);
  // Latest earned first; against a record without an earned time, latest start first.
  static bool ShowsBefore(const Data_ZVM_Events_Reward_Collection& a,
                          const Data_ZVM_Events_Reward_Collection& b);

  void Init(std::function<void()> argLeft, std::function<void()> argRight,
            std::function<void()> argClose);
  // Earned records by the year of their start; the viewable years widen from now.
  void SetRewardCollectionData(std::shared_ptr<SO_ZVM_Events_Reward_Collection_Prefabs> argPrefabs,
                               const RecordList& argData);
  void SetRewardsPageYearToShow(rt::DateTime argYear);
  // The masks take the safe area's insets (the top one the height above the safe area, the
  // bottom one the height below it), then the list goes back to its top and its rows refresh.
  void HandleLayoutChanged();
  // While the rows scroll (dragged or moving on).
  bool IsScrolling() const;

  int GetNumberOfCells(eng::RecyclingScroller& scroller) override;
  float GetCellViewSize(eng::RecyclingScroller& scroller, int dataIndex) override;
  eng::RecyclingScrollerCell* GetCellView(eng::RecyclingScroller& scroller, int dataIndex,
                                          int cellIndex) override;
  void ReturnRewardPrefabInstanceToPool(Base_ZVM_Events_Reward_Collection_Reward* argReward);

  eng::ObjPtr<eng::SceneObject> rewardScreenEmptyContainer;
  eng::ObjPtr<KVX::KVXButton> rewardPageLeftArrowButton;
  eng::ObjPtr<KVX::KVXButton> rewardPageRightArrowButton;
  eng::ObjPtr<eng::Label> rewardScreenYearText;
  eng::ObjPtr<Group_ZVM_Events_Reward_Collection> rewardsCollectionGroupPrefab;
  eng::ObjPtr<eng::RecyclingScroller> rewardScreenScroller;
  eng::ObjPtr<eng::ScrollView> rewardScreenScrollRect;
  eng::ObjPtr<KVX::KVXTMPButton> buttonClose;
  eng::ObjPtr<eng::LayoutRect> topMaskRect;
  eng::ObjPtr<eng::LayoutRect> bottomMaskRect;
  std::shared_ptr<SO_ZVM_Events_Reward_Collection_Prefabs> rewardCollectionPrefabs;
  std::map<int, RecordList> rewardsPerYear;
  std::vector<RecordList> currentYearGroupsOfRewardData;
  std::vector<std::vector<const Base_ZVM_Events_Reward_Collection_Reward*>>
      currentYearGroupsOfRewardPrefabs;
  // A pooled reward view (the pool holds shared handles).
  struct PooledReward {
    eng::ObjPtr<Base_ZVM_Events_Reward_Collection_Reward> view;
  };
  using RewardPool = KVX::KVXPool<PooledReward>;
  // One pool per template, made at the template's first request; its views wait deactivated.
  std::map<const Base_ZVM_Events_Reward_Collection_Reward*, std::shared_ptr<RewardPool>>
      rewardsPool;
  rt::DateTime currentYearShown;
  rt::DateTime oldestViewableYear;
  rt::DateTime newestViewableYear;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  Base_ZVM_Events_Reward_Collection_Reward* FetchFromPool(
      const Base_ZVM_Events_Reward_Collection_Reward* argTemplate);
  // Which template each pooled or lent view came from.
  std::map<const Base_ZVM_Events_Reward_Collection_Reward*,
           const Base_ZVM_Events_Reward_Collection_Reward*>
      templateOf_;
};

class Controller_ZVM_Events_Reward_Collection
    : public eng::Cloneable<Controller_ZVM_Events_Reward_Collection,
                            KVX::KVXMultiLayoutUI<Elements_ZVM_Events_Reward_Collection>>,
      public KVX::KVXIPresentableUIView,
      public KVX::KVXIDimmableView {
 public:
  Controller_ZVM_Events_Reward_Collection() = default;
  Controller_ZVM_Events_Reward_Collection(const Controller_ZVM_Events_Reward_Collection& other);

  using KVXMultiLayoutUI::Init;
  // Arrows step a year; close asks the hub manager to clear the marks and dismiss.
  void Init();
  void SetRewardCollectionData(std::shared_ptr<SO_ZVM_Events_Reward_Collection_Prefabs> argPrefabs,
                               const std::vector<Data_ZVM_Events_Reward_Collection>& argData);
  void SetRewardsPageYearToShow(rt::DateTime argYearToShow);
  // The newly-earned marks cleared, then the screen dismissed (the hub manager's part).
  void Close();

  void DoUpdate(KVX::KVXTimeVals) override {}
  void DoFirstUpdate() override {}
  // The displayed layout takes the current layout; the hidden ones rest where their
  // presentation tween ends.
  void ViewWillBeShown() override;
  // While shown, the app's frame-rate limiter does not lower the rate as the rows scroll.
  void ViewWasShown() override;
  void ViewWillBeDismissed() override;
  void ViewWasDismissed() override;
  // True while the displayed layout's rows scroll.
  bool ShouldBlockFrameRateLimiter();
  bool HandleBackButtonPressed() override {
    Close();
    return true;
  }
  const KVX::KVXPresentationParams* GetPresentationParams() override;
  eng::Transform* GetPresentationTarget() override;
  bool onlyDimTablet() const override { return false; }
  bool clickingDimmerDismissesView() const override { return false; }
  void ViewDismissedByClickingDimmer() override {}
  bool ShouldDoSafeAreaDim() override { return KVXMultiLayoutUI::ShouldDoSafeAreaDim(); }
  void HandleLayoutChanged(KVX::KVXLayout currentLayout) override;
  KVX::KVXBackgroundDimmer* dimmer() const { return _dimmer.Get(); }

  rt::DateTime rewardPageYearShown;
  eng::ObjPtr<KVX::KVXBackgroundDimmer> _dimmer;

 protected:
  // A screen destroyed while shown leaves no blocker behind.
  void OnDestroy() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void RemoveFrameRateBlocker();
  bool blockingFrameRate_ = false;
};

}  // namespace ZVM::Events::UI
