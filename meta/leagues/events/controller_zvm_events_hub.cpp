/*
 * Fills, recycles and clears the event cards of the hub screen and refreshes their badges.
 * Controller_ZVM_Events_Hub passes its calls to the elements of its layouts, and each
 * Elements_ZVM_Events_Hub keeps its own cards, so one event has a separate card in each layout. A
 * card in use is mapped to its event in activeEventInstanceCards, and a free one waits in
 * eventCardsStack. Badges are drawn on mapped cards, so they are refreshed after the cards are
 * configured. Several methods hold an ObjPtr to themselves and stop if it has gone null after a
 * call that may destroy them.
 */
#include "meta/leagues/events/controller_zvm_events_hub.h"

#include <algorithm>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/runtime/format.h"
#include "framework/core/extensions/scroll_rect_extensions.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "meta/leagues/events/manager_zvm_events_hub.h"
#include "meta/leagues/events/port_zvm_events_shell.h"
#include "meta/leagues/events/zvm_event_contracts.h"

namespace ZVM::Events::UI {

namespace {

namespace Loc = KVX::Localization;

std::string Text(const char* key) {
  return Loc::LocStringExtentions::Get(Loc::LocKeyFromName(key));
}

// Switches the whole scene object, children included, unlike SetEnabled, which acts on one
// component. A null component is ignored, so callers can pass an unassigned reference.
void SetActive(eng::Component* component, bool active) {
  if (component != nullptr) component->GetSceneObject()->SetActive(active);
}

}  // namespace

// ---- Card -----------------------------------------------------------------------------------

std::string Card_ZVM_Events_Hub_Event::FormatSpan(const rt::TimeSpan& argSpan) {
  // TotalHours is the whole span in hours, while Hours is only the part left over after full days.
  // A span of 23 h 59 min gives 23 and 59 here. A span of 26 h 30 min goes to the line below and
  // gives 1 day and 2 hours, with the minutes dropped. A negative span is also below 24 and takes
  // this branch.
  if (argSpan.TotalHours() < 24.0) {
    return Loc::LocStringExtentions::Get(
        Loc::LocKeyFromName("ZVM_EVENT_TIMER_FORMAT_HOURS_MINUTES"), argSpan.Hours(),
        argSpan.Minutes());
  }
  return Loc::LocStringExtentions::Get(Loc::LocKeyFromName("ZVM_EVENT_TIMER_FORMAT_DAYS_HOURS"),
                                       argSpan.Days(), argSpan.Hours());
}

// A null event gives an empty string, so a label set from it goes blank.
std::string Card_ZVM_Events_Hub_Event::GetTimeText(const ZVMIEventInstancePtr& argEvent) {
  if (!argEvent) return {};
  if (argEvent->IsEventUpcoming()) {
    return Text("EVENTS_HUB_TIME_BEGIN") + " " + FormatSpan(argEvent->GetTimeUntilEventStarts());
  }
  return Text("ZVM_TIME_LEFT") + " " + FormatSpan(argEvent->GetTimeRemainingInEvent());
}

// Called again for each event a recycled card takes over, so the bars, the shadow and the overlay
// are switched off as well as on. With a null event the card only forgets its old event and keeps
// its looks.
void Card_ZVM_Events_Hub_Event::Configure(const ZVMIEventInstancePtr& argEvent) {
  // Stored before anything else because the click listener reads this member to know which event
  // to report.
  currentEventInstance_ = argEvent;
  if (!argEvent) return;
  const std::shared_ptr<ZVMIEventDefinition> definition = argEvent->GetDefinition();
  if (eng::Label* title = eventTitleText.Get()) {
    title->SetText(definition ? Loc::LocStringExtentions::Get(definition->GetEventName())
                              : std::string());
  }
  if (const auto theme = argEvent->GetEventHubTheme()) {
    if (eng::Image* header = headerImage.Get()) header->SetColor(theme->headerColor);
    if (eng::Image* footer = footerImage.Get()) footer->SetColor(theme->footerColor);
    if (eng::Image* background = hubBackgroundImage.Get()) {
      background->SetType(theme->backgroundImageSettings.backgroundImageType);
      background->SetPreserveAspect(theme->backgroundImageSettings.preserveAspectRatio);
      background->SetPixelsPerUnitMultiplier(
          theme->backgroundImageSettings.pixelsPerUnitMultiplier);
    }
  }
  if (eng::Image* preview = previewImage.Get()) preview->SetSprite(argEvent->GetEventHubIcon());
  // The shadow decides for two images: without one, both the shadow and the locked overlay are
  // disabled, and whatever sprite they held before stays unseen.
  const auto shadow = argEvent->GetEventHubIconShadow();
  if (eng::Image* shadowImage = previewShadow.Get()) {
    if (shadow) shadowImage->SetSprite(shadow);
    shadowImage->SetEnabled(shadow != nullptr);
  }
  if (eng::Image* overlay = previewOverlayImage.Get()) {
    if (shadow) overlay->SetSprite(argEvent->GetEventHubIconLockedOverlay());
    // This enables only the image component. SetLocked switches the overlay's scene object, so the
    // overlay is seen only when both are on: the event has a shadow and the card is locked.
    overlay->SetEnabled(shadow != nullptr);
  }
  if (eng::Image* background = hubBackgroundImage.Get())
    background->SetSprite(argEvent->GetEventHubBackground());
  // Must follow the overlay sprite above: this call ends in SetLocked, which shows the overlay
  // only if it already has a sprite.
  UpdateEventTimeState(argEvent);

  // An event that has not started shows neither the progress bar nor the icon row, whatever its
  // own settings say.
  const bool upcoming = argEvent->IsEventUpcoming();
  const bool showBar = argEvent->ShouldShowProgressBarInEventsHub() && !upcoming;
  SetActive(progressionSlider.Get(), showBar);
  SetActive(progressionText.Get(), showBar);
  if (showBar) {
    if (eng::Label* text = progressionText.Get()) {
      // With a progress of 3 in an event of 10 levels the text reads "3/10".
      text->SetText(rt::Format("{0}/{1}", argEvent->GetEventProgress(),
                               argEvent->GetNumberOfLevelsInEvent()));
    }
    // The value is set without notifying, so filling the card does not run the slider's change
    // listeners as a player's drag would.
    if (eng::Slider* slider = progressionSlider.Get())
      slider->SetValueWithoutNotify(argEvent->GetEventProgressPercentage());
  }
  const bool showIcons = argEvent->ShouldShowIconProgressBarInEventsHub() && !upcoming;
  SetActive(iconProgressBarContainer.Get(), showIcons);
  if (showIcons) ConfigureIconRow(argEvent);
}

// Builds the row of reward icons: the earned ones first, then one empty icon for the next reward,
// the rest hidden. With a maximum of 5 and 2 earned, positions 0 and 1 show the event's icons,
// position 2 the empty one, and 3 and 4 are hidden. With 5 earned the row is full and no empty
// icon appears.
void Card_ZVM_Events_Hub_Event::ConfigureIconRow(const ZVMIEventInstancePtr& argEvent) {
  eng::LayoutRect* row = iconProgressBarContainer.Get();
  if (row == nullptr) return;
  const std::shared_ptr<ZVMIEventDefinition> definition = argEvent->GetDefinition();
  const std::shared_ptr<ZVMIEventAssets> assets = definition ? definition->assets() : nullptr;
  const auto emptyIcon = assets ? assets->eventHubIconBarEmptyIcon() : nullptr;
  // A negative maximum counts as 0, which hides the whole row.
  const int32_t maxIcons = std::max(argEvent->GetMaxNumberOfIconsToDisplayInEventsHub(), 0);
  // The row only grows. A card that had 5 icons and now needs 3 keeps all 5 objects, and the loop
  // further down hides the last two. One that needs 7 creates only positions 5 and 6.
  for (auto i = static_cast<int32_t>(iconProgressBarList.size()); i < maxIcons; ++i) {
    eng::SceneObject* object =
        eng::SceneObject::Create("Icon_" + std::to_string(i), row->GetSceneObject());
    auto* rect = object->AddComponent<eng::LayoutRect>();
    rect->SetSizeDelta(iconValuesWidthHeight);
    auto* image = object->AddComponent<eng::Image>();
    image->SetSprite(emptyIcon);
    // New icons start hidden; the passes below decide which of them are seen.
    object->SetActive(false);
    iconProgressBarList.emplace_back(image);
  }
  const std::shared_ptr<ZVMIEventRewardsStatus> status = argEvent->GetRewardsStatus();
  // Without a rewards status nothing counts as earned, so only the empty icon at position 0 can
  // show.
  const int32_t earned = status ? status->GetCurrentRewardStatusValue() : 0;
  for (size_t i = 0; i < iconProgressBarList.size(); ++i) {
    eng::Image* image = iconProgressBarList[i].Get();
    if (image == nullptr) continue;
    const auto index = static_cast<int32_t>(i);
    // The second test hides icons left over from an earlier event with a longer row.
    const bool shown = index < earned && index < maxIcons;
    if (shown) image->SetSprite(argEvent->GetEventHubBarIcon(index));
    image->GetSceneObject()->SetActive(shown);
  }
  // The next reward: the empty icon at position n, unless the row is full.
  if (emptyIcon && earned >= 0 && earned < maxIcons &&
      static_cast<size_t>(earned) < iconProgressBarList.size()) {
    // Runs after the loop because the loop has just hidden this position.
    if (eng::Image* next = iconProgressBarList[static_cast<size_t>(earned)].Get()) {
      next->SetSprite(emptyIcon);
      next->GetSceneObject()->SetActive(true);
    }
  }
}

// Refreshes only what changes with time, without touching artwork or progress. The null test here
// also covers SetPlayableStatus, which uses the event unchecked.
void Card_ZVM_Events_Hub_Event::UpdateEventTimeState(const ZVMIEventInstancePtr& argEvent) {
  if (!argEvent) return;
  if (eng::Label* timer = eventTimerText.Get()) timer->SetText(GetTimeText(argEvent));
  SetPlayableStatus(argEvent);
}

void Card_ZVM_Events_Hub_Event::SetPlayableStatus(const ZVMIEventInstancePtr& argEvent) {
  // Interactable is tested first and returns, so an event that can be opened gets its play button
  // even if it also reports itself completed or upcoming. Completed is then tested before
  // upcoming.
  if (argEvent->IsEventCardInteractable()) {
    if (KVX::KVXTMPButton* play = playButton.Get()) {
      play->GetSceneObject()->SetActive(true);
      if (eng::Label* label = play->label.Get()) label->SetText(argEvent->GetEventCardButtonText());
    }
    if (KVX::KVXButton* artwork = previewImageButton.Get()) artwork->SetInteractable(true);
    if (eng::SceneObject* soon = eventComingSoonImage.Get()) soon->SetActive(false);
    if (eng::SceneObject* done = eventCompletedImage.Get()) done->SetActive(false);
    SetLocked(false);
    return;
  }
  SetActive(playButton.Get(), false);
  // The artwork is a second way into the event, so it has to be blocked together with the play
  // button.
  if (KVX::KVXButton* artwork = previewImageButton.Get()) artwork->SetInteractable(false);
  if (argEvent->IsEventCompleted()) {
    if (eng::SceneObject* done = eventCompletedImage.Get()) done->SetActive(true);
    if (eng::SceneObject* soon = eventComingSoonImage.Get()) soon->SetActive(false);
    SetLocked(false);
  } else if (argEvent->IsEventUpcoming()) {
    if (eng::SceneObject* soon = eventComingSoonImage.Get()) soon->SetActive(true);
    if (eng::SceneObject* done = eventCompletedImage.Get()) done->SetActive(false);
    SetLocked(true);
  }
}

void Card_ZVM_Events_Hub_Event::SetLocked(bool argLocked) {
  if (eng::Image* overlay = previewOverlayImage.Get()) {
    // An overlay without a sprite stays hidden even when locked, since an image with no sprite
    // could show as a plain block. The lock symbol below does not depend on it.
    overlay->GetSceneObject()->SetActive(argLocked && overlay->GetSprite() != nullptr);
  }
  SetActive(previewLock.Get(), argLocked);
}

// Adds listeners and removes none, so calling it twice on one card reports each click twice. The
// hub calls it once, right after creating a card, and not when it reuses one.
void Card_ZVM_Events_Hub_Event::SetPlayButtonCallback(SelectCallback argCallback) {
  if (!argCallback) return;
  const eng::ObjPtr<Card_ZVM_Events_Hub_Event> self(this);
  const auto report = rt::Delegate<void()>([self, argCallback] {
    if (!self) return;
    // Read at click time, not when the listener was added, so a recycled card reports its present
    // event. The local copy keeps that event alive if the callback reconfigures the card.
    const ZVMIEventInstancePtr event = self->currentEventInstance_;
    argCallback(event);
  });
  if (KVX::KVXTMPButton* play = playButton.Get()) play->OnClick().AddListener(report);
  if (KVX::KVXButton* artwork = previewImageButton.Get()) artwork->OnClick().AddListener(report);
}

// Points the references of a copied card at the copy's own parts. The event is dropped, so a fresh
// copy stands for no event until Configure runs.
void Card_ZVM_Events_Hub_Event::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(eventTitleText);
  remap.Remap(eventTimerText);
  remap.Remap(headerImage);
  remap.Remap(footerImage);
  remap.Remap(hubBackgroundImage);
  remap.Remap(previewImage);
  remap.Remap(previewShadow);
  remap.Remap(previewLock);
  remap.Remap(previewOverlayImage);
  remap.Remap(previewImageButton);
  remap.Remap(eventCompletedImage);
  remap.Remap(eventComingSoonImage);
  remap.Remap(playButton);
  remap.Remap(progressionSlider);
  remap.Remap(progressionText);
  remap.Remap(iconProgressBarContainer);
  for (auto& icon : iconProgressBarList) remap.Remap(icon);
  remap.Remap(notificationBadgeContainer);
  remap.Remap(notificationBadge);
  currentEventInstance_.reset();
}

// ---- Elements -------------------------------------------------------------------------------

Card_ZVM_Events_Hub_Event* Elements_ZVM_Events_Hub::GetCardForEvent(
    const ZVMIEventInstancePtr& argEvent) const {
  // Null means either that the event has no card or that its card has been destroyed; Configure
  // treats both alike and finds another one.
  const auto found = activeEventInstanceCards.find(argEvent);
  return found == activeEventInstanceCards.end() ? nullptr : found->second.Get();
}

Card_ZVM_Events_Hub_Event* Elements_ZVM_Events_Hub::GetInactiveEventCardIfAny() {
  // Takes the card stacked last and discards entries whose card no longer exists, so the stack may
  // be emptied without yielding a card.
  while (!eventCardsStack.empty()) {
    eng::ObjPtr<Card_ZVM_Events_Hub_Event> card = eventCardsStack.back();
    eventCardsStack.pop_back();
    if (card) return card.Get();
  }
  return nullptr;
}

void Elements_ZVM_Events_Hub::Configure(const std::vector<ZVMIEventInstancePtr>& argEvents) {
  // Cleaning up first frees cards for the new events. Going from A, B to B, C stacks A's card,
  // leaves B its own and gives C the card A had, with nothing created.
  CleanUpEvents(argEvents);
  eng::SceneObject* container = hubCardsContainer.Get();
  // Shared by the click listeners of new cards, which may outlive this element, and by the check
  // inside the loop.
  const eng::ObjPtr<Elements_ZVM_Events_Hub> self(this);
  int index = 0;
  for (const ZVMIEventInstancePtr& event : argEvents) {
    if (!event) continue;
    Card_ZVM_Events_Hub_Event* card = GetCardForEvent(event);
    if (card == nullptr) card = GetInactiveEventCardIfAny();
    if (card == nullptr && hubEventCardPrefab && container != nullptr) {
      eng::SceneObject* made =
          eng::Instantiate(hubEventCardPrefab->GetSceneObject(), container, false);
      card = made != nullptr ? made->GetComponent<Card_ZVM_Events_Hub_Event>() : nullptr;
      if (card != nullptr) {
        // The listener goes through HandleEventSelected instead of holding the select callback
        // itself, so a callback set later also reaches cards that already exist.
        card->SetPlayButtonCallback([self](const ZVMIEventInstancePtr& selected) {
          if (self) self->HandleEventSelected(selected);
        });
      }
    }
    // An event without a card, like a null event, uses up no index, so the cards shown stay in an
    // unbroken order.
    if (card == nullptr) continue;
    // Mapped at once, so an event listed twice finds its card on the second pass and gets no
    // second one.
    activeEventInstanceCards[event] = card;
    card->Configure(event);
    card->GetSceneObject()->SetActive(true);
    // Activating the card may run code that destroys this element, so its members must not be
    // touched until this check has passed.
    if (!self) return;
    if (container != nullptr) {
      eng::Transform* transform = card->GetSceneObject()->GetTransform();
      if (transform->Parent() != container->GetTransform())
        transform->SetParent(container->GetTransform(), false);
      // Sibling order follows list order. Reused cards need this too, as they keep the place of
      // the event they showed before.
      transform->SetSiblingIndex(index);
    }
    ++index;
  }
  if (eng::ScrollView* scroll = hubScrollRect.Get()) KVX::ScrollRectExtensions::ResetToTop(*scroll);
}

// Events are matched by pointer, so a different instance describing the same event counts as a new
// one and the old card is stacked.
void Elements_ZVM_Events_Hub::CleanUpEvents(const std::vector<ZVMIEventInstancePtr>& argEvents) {
  // The keys are copied because erasing from the map while iterating over it would invalidate the
  // loop's iterator. The copies also keep each event alive until the end.
  std::vector<ZVMIEventInstancePtr> mapped;
  for (const auto& [event, card] : activeEventInstanceCards) mapped.push_back(event);
  for (const ZVMIEventInstancePtr& event : mapped) {
    if (std::find(argEvents.begin(), argEvents.end(), event) != argEvents.end()) continue;
    // The card is taken out before the erase, which destroys the map entry holding it.
    const eng::ObjPtr<Card_ZVM_Events_Hub_Event> card = activeEventInstanceCards[event];
    activeEventInstanceCards.erase(event);
    if (!card) continue;
    card->GetSceneObject()->SetActive(false);
    eventCardsStack.push_back(card);
  }
}

void Elements_ZVM_Events_Hub::ClearAllEventCards() {
  for (const auto& [event, card] : activeEventInstanceCards) {
    if (!card) continue;
    card->GetSceneObject()->SetActive(false);
    eventCardsStack.push_back(card);
  }
  activeEventInstanceCards.clear();
}

// Brings each mapped card's badge in line with its event's number: below 1 the badge goes,
// otherwise it is created if needed and its number rewritten. Cards without a preview image are
// skipped.
void Elements_ZVM_Events_Hub::UpdateEventHubBadges() {
  for (const auto& [event, cardPtr] : activeEventInstanceCards) {
    Card_ZVM_Events_Hub_Event* card = cardPtr.Get();
    if (card == nullptr || !card->previewImage || !event) continue;
    const int32_t number = event->GetEventHubBadgeNumber();
    eng::LayoutRect* container = card->notificationBadgeContainer.Get();
    if (number < 1) {
      if (card->notificationBadge && container != nullptr) KVX::KVXBadge::Remove(container);
      // Cleared so that the next positive number attaches a new badge instead of writing to the
      // removed one.
      card->notificationBadge = nullptr;
      continue;
    }
    if (container == nullptr) continue;
    if (!card->notificationBadge) {
      Port_ZVM_Events_Shell* shell = Port_ZVM_Events_Shell::Get();
      card->notificationBadge =
          KVX::KVXBadge::Attach(shell != nullptr ? shell->GetBadgeTemplate() : nullptr, container);
    }
    KVX::KVXBadge* badge = card->notificationBadge.Get();
    if (badge == nullptr) continue;
    badge->SetContent(std::to_string(number));
    eng::Transform* transform = badge->GetSceneObject()->GetTransform();
    const float scale = notificationBadgeEventHubScaleMultiplier;
    transform->SetLocalScale({scale, scale, scale});
    transform->SetLocalEulerAngles({0, 0, 0});
    // Both anchors are (0.8, 0.95) by default, which pins the container to one point of its parent
    // instead of stretching it. Scale and layout are set on each refresh, so changed settings take
    // effect on existing badges.
    container->SetLayout(notificationBadgeEventHubAnchorMin, notificationBadgeEventHubAnchorMax,
                         notificationBadgeEventHubPivot, {0, 0}, {0, 0});
  }
}

void Elements_ZVM_Events_Hub::HandleScreenSizeChanged() {
  if (eng::LayoutRect* rect = eng::LayoutRect::Of(GetSceneObject())) {
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({0, 0});
  }
  if (eng::ScrollView* scroll = hubScrollRect.Get()) KVX::ScrollRectExtensions::ResetToTop(*scroll);
}

// Each call adds one more listener and leaves earlier ones in place. A missing button or an empty
// callback is ignored.
void Elements_ZVM_Events_Hub::SetCloseButtonCallback(Callback argCallback) {
  KVX::KVXTMPButton* button = buttonClose.Get();
  if (button == nullptr || !argCallback) return;
  button->OnClick().AddListener(
      rt::Delegate<void()>([callback = std::move(argCallback)] { callback(); }));
}

void Elements_ZVM_Events_Hub::SetRewardScreenButtonCallback(Callback argCallback) {
  KVX::KVXTMPButton* button = buttonRewardScreen.Get();
  if (button == nullptr || !argCallback) return;
  button->OnClick().AddListener(
      rt::Delegate<void()>([callback = std::move(argCallback)] { callback(); }));
}

void Elements_ZVM_Events_Hub::HandleEventSelected(const ZVMIEventInstancePtr& argEvent) {
  // Runs a copy, so the handler may replace eventSelected or destroy this element while it runs.
  // An unset callback makes the click do nothing.
  if (const SelectCallback selected = eventSelected) selected(argEvent);
}

void Elements_ZVM_Events_Hub::RemapReferences(const eng::ObjectRemap& remap) {
  KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(buttonClose);
  remap.Remap(buttonRewardScreen);
  remap.Remap(hubEventCardPrefab);
  remap.Remap(hubCardsContainer);
  remap.Remap(hubScrollRect);
  // The stack and the map refer to the source's cards. A copy that kept them would reconfigure and
  // hide cards belonging to another screen.
  eventCardsStack.clear();
  activeEventInstanceCards.clear();
  eventSelected = nullptr;
}

// ---- Controller -----------------------------------------------------------------------------

void Controller_ZVM_Events_Hub::SetUpEventsHubButtonCallback(
    std::function<void()> argCloseButtonCallback, std::function<void()> argRewardsButtonCallback,
    Card_ZVM_Events_Hub_Event::SelectCallback argSelectButtonClickedCallback) {
  // The close and rewards callbacks are added as listeners, while the select callback replaces the
  // previous one. A second call would therefore run close and rewards twice per press but
  // selection once.
  ForEachLayout([&](Elements_ZVM_Events_Hub* element) {
    element->SetCloseButtonCallback(argCloseButtonCallback);
    element->SetRewardScreenButtonCallback(argRewardsButtonCallback);
    element->SetSelectButtonClickedCallback(argSelectButtonClickedCallback);
  });
}

void Controller_ZVM_Events_Hub::ConfigureEventInstances(
    const std::vector<ZVMIEventInstancePtr>& argEventInstances) {
  const eng::ObjPtr<Controller_ZVM_Events_Hub> self(this);
  ForEachLayout([&argEventInstances](Elements_ZVM_Events_Hub* element) {
    element->Configure(argEventInstances);
  });
  if (!self) return;
  // Comes last because it walks the cards that Configure has just mapped.
  UpdateEventHubBadges();
}

void Controller_ZVM_Events_Hub::UpdateEventHubBadges() {
  ForEachLayout([](Elements_ZVM_Events_Hub* element) { element->UpdateEventHubBadges(); });
}

void Controller_ZVM_Events_Hub::CleanUpEvents(
    const std::vector<ZVMIEventInstancePtr>& argEventInstances) {
  ForEachLayout([&argEventInstances](Elements_ZVM_Events_Hub* element) {
    element->CleanUpEvents(argEventInstances);
  });
}

void Controller_ZVM_Events_Hub::ClearAllEventCards() {
  ForEachLayout([](Elements_ZVM_Events_Hub* element) { element->ClearAllEventCards(); });
}

void Controller_ZVM_Events_Hub::DoUpdate(KVX::KVXTimeVals argTimeVals) {
  // Time is counted even while the view is inactive, so the first update after a longer pause
  // checks the list straight away.
  timeElapsed += argTimeVals.deltaRealTime();
  // The wait restarts at the time of the check, not at a round second: a check at 1.25 s is
  // followed by the next one after 2.25 s.
  if (!IsActiveAndEnabled() || timeElapsed - lastUpdateTime <= UPDATE_INTERVAL) return;
  lastUpdateTime = timeElapsed;
  Manager_ZVM_Events_Hub* hub = Manager_ZVM_Events_Hub::instance().Get();
  if (hub == nullptr) return;
  const eng::ObjPtr<Controller_ZVM_Events_Hub> self(this);
  const std::vector<ZVMIEventInstancePtr> events = hub->GetSortedListOfEventsForEventsHub();
  if (!self) return;
  // Only removes cards. Events that joined the list get theirs from ConfigureEventInstances.
  CleanUpEvents(events);
}

const KVX::KVXPresentationParams* Controller_ZVM_Events_Hub::GetPresentationParams() {
  // Params, target and covering state come from the element on display; with none shown the
  // answers are null, null and false.
  Elements_ZVM_Events_Hub* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationParams() : nullptr;
}

eng::Transform* Controller_ZVM_Events_Hub::GetPresentationTarget() {
  Elements_ZVM_Events_Hub* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationTarget() : nullptr;
}

bool Controller_ZVM_Events_Hub::IsCovering() const {
  Elements_ZVM_Events_Hub* shown = currentlyDisplayedElement();
  return shown != nullptr && shown->isCovering();
}

void Controller_ZVM_Events_Hub::HandleLayoutChanged(KVX::KVXLayout currentLayout) {
  const eng::ObjPtr<Controller_ZVM_Events_Hub> self(this);
  KVXMultiLayoutUI::HandleLayoutChanged(currentLayout);
  if (!self) return;
  // Asked for after the base class has handled the change, so that the element of the new layout
  // is the one reset to the top.
  if (Elements_ZVM_Events_Hub* shown = currentlyDisplayedElement())
    shown->HandleScreenSizeChanged();
  UpdateEventHubBadges();
}

}  // namespace ZVM::Events::UI
