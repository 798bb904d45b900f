// The events hub: the full screen listing the timed events as cards (themed artwork, title,
// countdown, progress and a play button). The hub manager creates it once, shows and
// dismisses it, hands it the sorted list of events and reacts to its buttons; everything a
// card shows is asked of the event. Cards are never destroyed: a card of an event that left
// the list is deactivated and stacked for the next new event. About once per second the
// screen drops the cards of events that left the hub manager's list.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "engine/runtime/time_span.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"
#include "framework/ui/widgets/kvx_badge.h"
#include "framework/ui/widgets/kvx_button.h"
#include "meta/leagues/events/zvm_i_event_instance.h"

namespace ZVM::Events::UI {

class Card_ZVM_Events_Hub_Event : public eng::Cloneable<Card_ZVM_Events_Hub_Event> {
 public:
  using SelectCallback = std::function<void(const ZVMIEventInstancePtr&)>;

  // Title, theme, artwork, time line, playable status, progress bar and reward icon row.
  void Configure(const ZVMIEventInstancePtr& argEvent);
  // Time line and playable status again.
  void UpdateEventTimeState(const ZVMIEventInstancePtr& argEvent);
  // The play button and the artwork both report the card's event of the moment.
  void SetPlayButtonCallback(SelectCallback argCallback);
  const ZVMIEventInstancePtr& currentEventInstance() const { return currentEventInstance_; }

  // "<label> <value>": EVENTS_HUB_TIME_BEGIN and the time to the start for an upcoming
  // event, else ZVM_TIME_LEFT and the time remaining; hours and minutes below a day, else days
  // and hours.
  static std::string GetTimeText(const ZVMIEventInstancePtr& argEvent);
  static std::string FormatSpan(const rt::TimeSpan& argSpan);

  eng::ObjPtr<eng::Label> eventTitleText;
  eng::ObjPtr<eng::Label> eventTimerText;
  eng::ObjPtr<eng::Image> headerImage;
  eng::ObjPtr<eng::Image> footerImage;
  eng::ObjPtr<eng::Image> hubBackgroundImage;
  eng::ObjPtr<eng::Image> previewImage;
  eng::ObjPtr<eng::Image> previewShadow;
  eng::ObjPtr<eng::Image> previewLock;
  eng::ObjPtr<eng::Image> previewOverlayImage;
  eng::ObjPtr<KVX::KVXButton> previewImageButton;
  eng::ObjPtr<eng::SceneObject> eventCompletedImage;
  eng::ObjPtr<eng::SceneObject> eventComingSoonImage;
  eng::ObjPtr<KVX::KVXTMPButton> playButton;
  eng::ObjPtr<eng::Slider> progressionSlider;
  eng::ObjPtr<eng::Label> progressionText;
  eng::ObjPtr<eng::LayoutRect> iconProgressBarContainer;
  std::vector<eng::ObjPtr<eng::Image>> iconProgressBarList;
  eng::Vector2 iconValuesWidthHeight{100, 100};
  eng::ObjPtr<eng::LayoutRect> notificationBadgeContainer;
  eng::ObjPtr<KVX::KVXBadge> notificationBadge;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void SetPlayableStatus(const ZVMIEventInstancePtr& argEvent);
  void SetLocked(bool argLocked);
  void ConfigureIconRow(const ZVMIEventInstancePtr& argEvent);
  ZVMIEventInstancePtr currentEventInstance_;
};

class Elements_ZVM_Events_Hub
    : public eng::Cloneable<Elements_ZVM_Events_Hub, KVX::KVXMultiLayoutElementBase> {
 public:
  using Callback = std::function<void()>;
  using SelectCallback = Card_ZVM_Events_Hub_Event::SelectCallback;

  // Cards in list order: the event's own card, else a stacked one, else a new one.
  void Configure(const std::vector<ZVMIEventInstancePtr>& argEvents);
  // The cards of events not in the list go to the stack.
  void CleanUpEvents(const std::vector<ZVMIEventInstancePtr>& argEvents);
  void ClearAllEventCards();
  void UpdateEventHubBadges();
  // Own rectangle back to (0, 0) and no size, scrolled to the top.
  void HandleScreenSizeChanged();
  void SetCloseButtonCallback(Callback argCallback);
  void SetRewardScreenButtonCallback(Callback argCallback);
  void SetSelectButtonClickedCallback(SelectCallback argCallback) {
    eventSelected = std::move(argCallback);
  }
  KVX::KVXTMPButton* GetRewardsButton() const { return buttonRewardScreen.Get(); }
  // A stacked card, or none.
  Card_ZVM_Events_Hub_Event* GetInactiveEventCardIfAny();
  void HandleEventSelected(const ZVMIEventInstancePtr& argEvent);
  Card_ZVM_Events_Hub_Event* GetCardForEvent(const ZVMIEventInstancePtr& argEvent) const;

  eng::ObjPtr<KVX::KVXTMPButton> buttonClose;
  eng::ObjPtr<KVX::KVXTMPButton> buttonRewardScreen;
  eng::ObjPtr<Card_ZVM_Events_Hub_Event> hubEventCardPrefab;
  eng::ObjPtr<eng::SceneObject> hubCardsContainer;
  eng::ObjPtr<eng::ScrollView> hubScrollRect;
  float notificationBadgeEventHubScaleMultiplier = 1.4f;
  eng::Vector2 notificationBadgeEventHubAnchorMin{0.8f, 0.95f};
  eng::Vector2 notificationBadgeEventHubAnchorMax{0.8f, 0.95f};
  eng::Vector2 notificationBadgeEventHubPivot{0, 0};
  std::vector<eng::ObjPtr<Card_ZVM_Events_Hub_Event>> eventCardsStack;
  std::map<ZVMIEventInstancePtr, eng::ObjPtr<Card_ZVM_Events_Hub_Event>> activeEventInstanceCards;
  SelectCallback eventSelected;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Controller_ZVM_Events_Hub
    : public eng::Cloneable<Controller_ZVM_Events_Hub,
                            KVX::KVXMultiLayoutUI<Elements_ZVM_Events_Hub>>,
      public KVX::KVXIPresentableUIView {
 public:
  static constexpr float UPDATE_INTERVAL = 1.0f;

  void SetUpEventsHubButtonCallback(
      std::function<void()> argCloseButtonCallback, std::function<void()> argRewardsButtonCallback,
      Card_ZVM_Events_Hub_Event::SelectCallback argSelectButtonClickedCallback);
  void ConfigureEventInstances(const std::vector<ZVMIEventInstancePtr>& argEventInstances);
  void UpdateEventHubBadges();
  void CleanUpEvents(const std::vector<ZVMIEventInstancePtr>& argEventInstances);
  void ClearAllEventCards();

  // Once more than a second of real time passed, the cards of events that left the hub
  // manager's list go.
  void DoUpdate(KVX::KVXTimeVals argTimeVals) override;
  void DoFirstUpdate() override {}
  void ViewWillBeShown() override {}
  void ViewWasShown() override {}
  void ViewWillBeDismissed() override {}
  void ViewWasDismissed() override {}
  bool HandleBackButtonPressed() override { return false; }
  const KVX::KVXPresentationParams* GetPresentationParams() override;
  eng::Transform* GetPresentationTarget() override;
  bool IsCovering() const;
  void HandleLayoutChanged(KVX::KVXLayout currentLayout) override;

  float timeElapsed = 0.0f;
  float lastUpdateTime = 0.0f;
};

}  // namespace ZVM::Events::UI
