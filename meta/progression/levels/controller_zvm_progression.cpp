/*
 * Drives the progression bar and its title list. The controller keeps the state its layouts share
 * (popup open, scroll position, visibility) and is the data source they read from; each Elements
 * object draws that state and runs its own animation. ShowProgressionUI has to make a layout
 * current before StartProgressionAnimation can do anything. DoUpdate then steps that layout
 * through Start, Award, Ending and Done and runs the completion callback at the end. Calls that
 * can run outside code are followed by a test of an ObjPtr, because that code may destroy the
 * caller.
 */
#include "meta/progression/levels/controller_zvm_progression.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/animation.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/graphics/material.h"
#include "engine/platform/screen.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "framework/core/app/kvx_app_manager.h"
#include "framework/core/app/kvx_frame_rate_limiter.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/services/localization/localize_text.h"
#include "framework/ui/animation/kvx_generic_tweener.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "framework/ui/widgets/kvx_badge.h"
#include "framework/ui/widgets/kvx_button.h"
#include "framework/ui/widgets/kvx_horizontal_fill.h"
#include "meta/progression/levels/data_zvm_progression_title.h"
#include "meta/progression/levels/list_zvm_title_scroll.h"
#include "meta/progression/levels/manager_zvm_progression.h"
#include "meta/progression/levels/particles_zvm_progression.h"
#include "meta/progression/levels/port_zvm_progression_audio.h"
#include "meta/progression/levels/port_zvm_progression_streak.h"

namespace ZVM::Progression::UI {

namespace controller_zvm_progression {

// Null when there is no manager, so callers test it or check IsInitialized first.
Manager_ZVM_Progression* Progression() {
  return Manager_ZVM_Progression::instance().Get();
}

KVX::KVXFrameRateLimiter* Limiter() {
  KVX::KVXAppManager* app = KVX::KVXAppManager::instance().Get();
  return app != nullptr ? app->frameRateLimiter() : nullptr;
}

// The safe area in canvas units: the UI manager's when there is one, else the screen's.
eng::Rect SafeAreaInUISpace() {
  if (KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get())
    return ui->GetSafeAreaInUISpace();
  return eng::Screen::safeArea();
}

KVX::Localization::LocKey Key(const char* name) {
  return KVX::Localization::LocKeyFromName(name);
}

// A started tween that calls step with its eased progress and done at its end.
std::shared_ptr<KVX::KVXTweenerBase> Tween(std::function<void(float)> step, float duration,
                                           KVX::KVXITweener::TweenEasing easing,
                                           std::function<void()> done) {
  // The completion is wrapped so that an empty done is accepted. The tween is already started when
  // it is returned, and callers keep the pointer so that they can remove it early.
  auto tween = std::make_shared<KVX::Animations::KVXGenericTweener>(
      KVX::Animations::KVXGenericTweener::TweenAction(std::move(step)), duration, 0.0f, easing,
      KVX::KVXTweenerBase::OnTweenCompletedCallback([done = std::move(done)] {
        if (done) done();
      }));
  tween->Start();
  return tween;
}

}  // namespace controller_zvm_progression

using controller_zvm_progression::Progression;
using State = Elements_ZVM_Progression::AnimState;

// ---- Elements --------------------------------------------------------------------------------

Elements_ZVM_Progression::Elements_ZVM_Progression(const Elements_ZVM_Progression& other)
    : eng::Cloneable<Elements_ZVM_Progression, KVX::KVXMultiLayoutElementBase>(other),
      showHideCanvasGroup(other.showHideCanvasGroup),
      showHideOffsetY(other.showHideOffsetY),
      barContainer(other.barContainer),
      textCurrentTitle(other.textCurrentTitle),
      titleBadge(other.titleBadge),
      barLvlLabel(other.barLvlLabel),
      barXPLabel(other.barXPLabel),
      interactableGraphics(other.interactableGraphics),
      sliderXP(other.sliderXP),
      experienceParticles(other.experienceParticles),
      levelUpAnim(other.levelUpAnim),
      progressBarMaterial(other.progressBarMaterial),
      xpProgressCoinIcon(other.xpProgressCoinIcon),
      progressBarFadeAnimation(other.progressBarFadeAnimation),
      progressBarFadeDurationSeconds(other.progressBarFadeDurationSeconds),
      xpCoinAnimation(other.xpCoinAnimation),
      titlesCanvasGroup(other.titlesCanvasGroup),
      titlesShowHideDuration(other.titlesShowHideDuration),
      titleList(other.titleList),
      titlesDarkeningBG(other.titlesDarkeningBG),
      titlesListButton(other.titlesListButton),
      dailyStreakContainer(other.dailyStreakContainer),
      dailyStreakBadgeContainer(other.dailyStreakBadgeContainer),
      layoutGroupTransform(other.layoutGroupTransform),
      landscapeContentSafeArea(other.landscapeContentSafeArea) {}

// Both blockers are bound to this object, so they must leave the limiter before it goes. Each call
// does nothing when its blocker was not added.
Elements_ZVM_Progression::~Elements_ZVM_Progression() {
  RemoveBlocker();
  SetTitlesListBlocker(false);
}

void Elements_ZVM_Progression::RemapReferences(const eng::ObjectRemap& remap) {
  KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(showHideCanvasGroup);
  remap.Remap(barContainer);
  remap.Remap(textCurrentTitle);
  remap.Remap(titleBadge);
  remap.Remap(barLvlLabel);
  remap.Remap(barXPLabel);
  for (auto& graphic : interactableGraphics) remap.Remap(graphic);
  remap.Remap(sliderXP);
  remap.Remap(experienceParticles);
  remap.Remap(levelUpAnim);
  remap.Remap(xpProgressCoinIcon);
  remap.Remap(xpCoinAnimation);
  remap.Remap(titlesCanvasGroup);
  remap.Remap(titleList);
  remap.Remap(titlesDarkeningBG);
  remap.Remap(titlesListButton);
  remap.Remap(dailyStreakContainer);
  remap.Remap(dailyStreakBadgeContainer);
  remap.Remap(layoutGroupTransform);
  remap.Remap(landscapeContentSafeArea);
}

void Elements_ZVM_Progression::ShowDailyStreakUITracker() {
  Port_ZVM_Progression_Streak* streak = Port_ZVM_Progression_Streak::installed();
  if (dailyStreakContainer) {
    dailyStreakContainer->SetActive(true);
    const eng::ObjPtr<Elements_ZVM_Progression> self(this);
    if (streak != nullptr) streak->ConfigureUITracker(dailyStreakContainer.Get());
    // Configuring the tracker runs the streak port's code, which may destroy this element, so
    // members are not touched until it has been tested.
    if (!self) return;
  }
  if (streak != nullptr && streak->ShouldShowTrackerBadge()) {
    AttachBadgeToUITracker();
  } else {
    RemoveUITrackerBadge();
  }
}

void Elements_ZVM_Progression::HideDailyStreakUITracker() {
  if (dailyStreakContainer) dailyStreakContainer->SetActive(false);
}

void Elements_ZVM_Progression::AttachBadgeToUITracker() {
  Port_ZVM_Progression_Streak* streak = Port_ZVM_Progression_Streak::installed();
  if (!dailyStreakContainer || !dailyStreakBadgeContainer || streak == nullptr) return;
  KVX::KVXBadge::Attach(streak->BadgeTemplate(), dailyStreakBadgeContainer->GetTransform());
}

void Elements_ZVM_Progression::RemoveUITrackerBadge() {
  if (dailyStreakContainer && dailyStreakBadgeContainer)
    KVX::KVXBadge::Remove(dailyStreakBadgeContainer->GetTransform());
}

void Elements_ZVM_Progression::Init(ZVMIProgressionElementsDataSource* argSource) {
  const eng::ObjPtr<Elements_ZVM_Progression> self(this);
  if (titleList) {
    // The list keeps these callbacks, so they hold an ObjPtr and do nothing once the element is
    // gone.
    titleList->titleSelected = [self](const Data_ZVM_Title& title) {
      if (self) self->HandleTitleViewItemSelected(title);
    };
    titleList->genderSelected = [self](KVX::KVXGender gender) {
      if (self) self->HandleTitleGenderSelected(gender);
    };
    titleList->scrollPercentChanged = [self](float percent) {
      if (self) self->HandleTitleScrollChanged(percent);
    };
  }
  dataSource = argSource;
  // Runs once per element: a second Init keeps the existing copy. The copy constructor leaves this
  // member out, so a clone makes a material of its own.
  if (!editableProgressMaterial_ && progressBarMaterial) {
    // The bar's own copy: its stripes fade without touching the shared material.
    editableProgressMaterial_ = std::make_shared<eng::Material>(*progressBarMaterial);
    if (sliderXP) sliderXP->ApplyMaterialToBar(editableProgressMaterial_);
  }
  if (titlesListButton) {
    // Old listeners are cleared first because Init can run again. Two toggles on one button would
    // open the list and close it again on a single tap.
    titlesListButton->OnClick().RemoveAllListeners();
    titlesListButton->OnClick().AddListener(rt::Delegate<void()>([self] {
      if (self) self->ToggleShowHideTitlesList();
    }));
  }
  if (titlesDarkeningBG) {
    // A tap on the darkening below the open list closes the list.
    if (auto* button = titlesDarkeningBG->GetSceneObject()->GetComponent<eng::Button>()) {
      button->OnClick().RemoveAllListeners();
      button->OnClick().AddListener(rt::Delegate<void()>([self] {
        if (self) self->HandleTitleDarkeningClicked();
      }));
    }
    // The list starts closed, so the darkening is invisible and lets taps through to what lies
    // beneath it.
    titlesDarkeningBG->SetAlpha(0.0f);
    titlesDarkeningBG->SetInteractable(false);
    titlesDarkeningBG->SetBlocksRaycasts(false);
  }
  // Comes last because it reads the data source and sets the bar's fill, after the source is
  // stored and the bar has its own material.
  ReloadViewData();
}

void Elements_ZVM_Progression::ReloadViewData() {
  if (dataSource == nullptr) return;
  if (textCurrentTitle) textCurrentTitle->SetText(dataSource->GetCurrentTitle());
  ShowLevel(dataSource->GetCurrentLevel());
  const uint32_t since = dataSource->GetXpSinceLevel();
  const uint32_t next = dataSource->GetXpToNextLevel();
  if (barXPLabel)
    barXPLabel->SetOverrideId(controller_zvm_progression::Key("ZVM_PROGRESSION_BAR_XP"), since,
                              next);
  // With 40 XP since the level and 100 to the next, the bar fills to 0.4. More XP than needed is
  // capped at 1, and a threshold of 0 shows a full bar instead of dividing by zero.
  if (sliderXP)
    sliderXP->SetFillAmount(
        next == 0 ? 1.0f : std::min(static_cast<float>(since) / static_cast<float>(next), 1.0f));
  SetInteractable(dataSource->CanTitleBeChanged());
  // The open state lives in the data source, so a reload brings this layout into line with it at
  // once, without a fade or a sound.
  if (dataSource->IsTitlePopupVisible()) {
    ShowTitlesView(false);
  } else {
    HideTitlesView(false);
  }
  // This only takes the badge away. SetInteractable above is what shows it when there are new
  // titles and the title can be changed.
  if (Manager_ZVM_Progression* progression = Progression();
      progression != nullptr && progression->GetNumNewTitles() == 0) {
    HideNewTitlesBadge();
  }
}

void Elements_ZVM_Progression::ShowLevel(uint32_t level) {
  if (barLvlLabel)
    barLvlLabel->SetOverrideId(controller_zvm_progression::Key("ZVM_PROGRESSION_BAR_LEVEL"), level);
}

void Elements_ZVM_Progression::ShowXp(uint32_t shown, uint32_t ofLevel) {
  if (barXPLabel)
    barXPLabel->SetOverrideId(controller_zvm_progression::Key("ZVM_PROGRESSION_BAR_XP"), shown,
                              ofLevel);
  // A threshold of 0 gives a full bar. The fraction is not capped here, so the caller passes a
  // shown value no greater than the level's threshold.
  if (sliderXP)
    sliderXP->SetFillAmount(ofLevel == 0 ? 1.0f
                                         : static_cast<float>(shown) / static_cast<float>(ofLevel));
}

void Elements_ZVM_Progression::SetInteractable(bool isInteractable) {
  for (const auto& graphic : interactableGraphics) {
    if (graphic) graphic->SetEnabled(isInteractable);
  }
  Manager_ZVM_Progression* progression = Progression();
  // A bar that cannot be used shows no badge. Becoming usable shows it only when there are new
  // titles; with none, the badge is left as it is.
  if (!isInteractable) {
    HideNewTitlesBadge();
  } else if (progression != nullptr && progression->GetNumNewTitles() > 0) {
    ShowNewTitlesBadge();
  }
  if (showHideCanvasGroup) showHideCanvasGroup->SetInteractable(isInteractable);
}

void Elements_ZVM_Progression::ShowNewTitlesBadge() {
  if (titleBadge) titleBadge->SetActive(true);
}

void Elements_ZVM_Progression::HideNewTitlesBadge() {
  if (titleBadge) titleBadge->SetActive(false);
}

// Rereads the title from the data source and changes nothing else. It also serves after a title is
// picked or the gender is changed.
void Elements_ZVM_Progression::TriggerNewTitlesAwarded() {
  if (dataSource != nullptr && textCurrentTitle)
    textCurrentTitle->SetText(dataSource->GetCurrentTitle());
}

void Elements_ZVM_Progression::ToggleVisibility(bool visible) {
  // A call that changes nothing returns here, so it does not cancel a running XP animation.
  if (GetSceneObject()->ActiveSelf() == visible) return;
  const eng::ObjPtr<Elements_ZVM_Progression> self(this);
  // A running animation is ended before the object is switched, so its particles, blocker and
  // stripes do not outlast the change.
  AnimationCompleted(true);
  if (!self) return;
  GetSceneObject()->SetActive(visible);
  if (!self) return;
  if (showHideCanvasGroup) showHideCanvasGroup->SetAlpha(visible ? 1.0f : 0.0f);
  // Called for its side effect as well: it fits the sizes to the safe area before the position is
  // applied.
  const eng::Vector2 shownAt = GetFinalAnchorPosition();
  if (auto* rect = presentationTarget
                       ? presentationTarget->GetSceneObject()->GetComponent<eng::LayoutRect>()
                       : nullptr) {
    rect->SetAnchoredPosition(shownAt);
  }
}

void Elements_ZVM_Progression::HandleScreenSizeChanged() {
  // Clearing the flag makes the next call measure again; otherwise it would return at once with
  // the sizes of the old screen.
  updatedHeightForSafeArea = false;
  UpdateSizesForSafeArea();
  if (layoutGroupTransform)
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(layoutGroupTransform.Get());
}

void Elements_ZVM_Progression::UpdateSizesForSafeArea() {
  if (updatedHeightForSafeArea) return;
  eng::LayoutRect* target =
      presentationTarget ? eng::LayoutRect::Of(presentationTarget->GetSceneObject()) : nullptr;
  // The authored height is read on the first pass alone. Reading it again later would add the
  // inset to a height that already includes it, and the bar would grow with each change of screen
  // size.
  if (!storedOriginalSizes && target != nullptr) originalElementsHeight = target->GetRect().height;
  const eng::Rect safe = controller_zvm_progression::SafeAreaInUISpace();
  const eng::Vector2 canvas = KVX::KVXUIManager::CanvasSizeOrScreen();
  // Example: a canvas 1000 high with a safe area of height 920 at y 30 leaves 50 above it, so a
  // bar authored at 100 becomes 150.
  if (target != nullptr) {
    // The bar reaches up under the inset above the safe area.
    target->SetSizeWithCurrentAnchors(eng::LayoutRect::Axis::Vertical,
                                      canvas.y - safe.height - safe.y + originalElementsHeight);
  }
  if (landscapeContentSafeArea) {
    // Both stored values are x offsets, of the left and the right edge, despite the name of the
    // second. They are kept once so that later passes start from the authored layout.
    if (!storedOriginalSizes) {
      originalElementsOffsetXMin = landscapeContentSafeArea->OffsetMin().x;
      originalElementsOffsetYMax = landscapeContentSafeArea->OffsetMax().x;
    }
    // The width outside the safe area is split evenly between both sides: a canvas of 2400 and a
    // safe width of 2200 move each edge in by 100. The y offsets are written back unchanged.
    const float inset = std::fabs(canvas.x - safe.width) / 2.0f;
    const eng::Vector2 min = landscapeContentSafeArea->OffsetMin();
    const eng::Vector2 max = landscapeContentSafeArea->OffsetMax();
    landscapeContentSafeArea->SetOffsetMin({originalElementsOffsetXMin + inset, min.y});
    landscapeContentSafeArea->SetOffsetMax({originalElementsOffsetYMax - inset, max.y});
    if (eng::LayoutRect* list =
            titleList ? eng::LayoutRect::Of(titleList->GetSceneObject()) : nullptr) {
      // The list's left edge follows the content's left edge; its other offsets are not touched
      // here.
      list->SetOffsetMin({landscapeContentSafeArea->OffsetMin().x, list->OffsetMin().y});
    }
  }
  // Done after the bar is resized, because the darkening is placed from the bar's height.
  if (titlesDarkeningBG) ResizeDarkeningBackground();
  // This flag stays set for the life of the element, while the one below is cleared by
  // HandleScreenSizeChanged to ask for a new pass.
  storedOriginalSizes = true;
  updatedHeightForSafeArea = true;
}

void Elements_ZVM_Progression::ResizeDarkeningBackground() {
  eng::LayoutRect* dark =
      titlesDarkeningBG ? eng::LayoutRect::Of(titlesDarkeningBG->GetSceneObject()) : nullptr;
  if (dark == nullptr) return;
  const float barHeight = GetHeight();
  // The darkening starts at the bar's lower edge and fills the rest of the canvas. A bar of 150 on
  // a canvas of 1000 puts it at y -150 with a height of 850.
  dark->SetAnchoredPosition({0.0f, -barHeight});
  dark->SetSizeWithCurrentAnchors(eng::LayoutRect::Axis::Vertical,
                                  KVX::KVXUIManager::CanvasSizeOrScreen().y - barHeight);
}

// The resting position is always the origin. Callers also rely on the sizing done first, and some
// ignore the returned value.
eng::Vector2 Elements_ZVM_Progression::GetFinalAnchorPosition() {
  UpdateSizesForSafeArea();
  return {0.0f, 0.0f};
}

float Elements_ZVM_Progression::GetHeight() const {
  return barContainer ? barContainer->GetRect().height : 0.0f;
}

void Elements_ZVM_Progression::SetGenderSelectionAvailable(bool argIsAvailable) {
  if (titleList) titleList->SetTabAreaVisible(argIsAvailable);
}

void Elements_ZVM_Progression::ToggleShowHideTitlesList() {
  if (dataSource == nullptr) return;
  // During a closing fade the popup still counts as visible, because the flag is cleared only when
  // the fade has ended. A toggle in that time starts another hide.
  if (dataSource->IsTitlePopupVisible()) {
    HideTitlesView(true);
  } else {
    ShowTitlesView(true);
  }
}

void Elements_ZVM_Progression::FadeTitles(float from, float to, std::function<void()> done) {
  // A fade still running is removed first, so two tweens never set the same alphas.
  if (titlesFade_) titlesFade_->Remove(false, false);
  const eng::ObjPtr<Elements_ZVM_Progression> self(this);
  titlesFade_ = controller_zvm_progression::Tween(
      [self, from, to](float t) {
        if (!self) return;
        // Linear from one value to the other: from 0.6 to 0, half way through gives 0.3. List and
        // darkening share the value.
        const float alpha = from + (to - from) * t;
        if (self->titlesCanvasGroup) self->titlesCanvasGroup->SetAlpha(alpha);
        if (self->titlesDarkeningBG) self->titlesDarkeningBG->SetAlpha(alpha);
      },
      titlesShowHideDuration, KVX::KVXITweener::TweenEasing::Linear,
      [self, done = std::move(done)] {
        if (!self) return;
        // Cleared before done runs, because done may call HideTitlesView, which would otherwise
        // try to remove the tween that is just finishing.
        self->titlesFade_ = nullptr;
        if (done) done();
      });
}

void Elements_ZVM_Progression::ShowTitlesView(bool withAnimation) {
  const eng::ObjPtr<Elements_ZVM_Progression> self(this);
  if (titleList) {
    // The list is set up the first time it is opened, not in Init, and only once per element.
    if (!hasInitializedList) {
      hasInitializedList = true;
      titleList->Init();
      if (!self) return;
    }
    // The rows are generated again at each opening, so they follow the current titles. This comes
    // before scrolling, which needs the rows in place.
    titleList->GenerateListData();
    titleList->ReloadListData();
    if (!self) return;
    // A negative percentage means no position is stored, so the list goes to the selected title.
    // Otherwise it returns to the stored position, which lets another layout carry on where the
    // last one was.
    if (dataSource != nullptr && dataSource->GetTitlesScrollPercent() < 0.0f) {
      titleList->ScrollToSelectedItem();
    } else if (dataSource != nullptr) {
      titleList->ScrollToPercent(dataSource->GetTitlesScrollPercent());
    }
  }
  hasShownTitlesList = true;
  // Opening the popup can run the controller's titlePopupOpened callback, which may destroy this
  // element, hence the test that follows.
  if (dataSource != nullptr) dataSource->SetTitlePopupVisible(true);
  if (!self) return;
  if (titlesCanvasGroup) titlesCanvasGroup->GetSceneObject()->SetActive(true);
  if (withAnimation) {
    KVX::Audio::KVXAudioHookExtensions::PlayNullCheck(
        Port_ZVM_Progression_Audio::CurrentBarSounds().progressionTitlePickerShow);
    FadeTitles(0.0f, 1.0f, nullptr);
  } else {
    if (titlesCanvasGroup) titlesCanvasGroup->SetAlpha(1.0f);
    if (titlesDarkeningBG) titlesDarkeningBG->SetAlpha(1.0f);
  }
  if (titlesDarkeningBG) {
    titlesDarkeningBG->SetInteractable(true);
    titlesDarkeningBG->SetBlocksRaycasts(true);
  }
  SetTitlesListBlocker(true);
}

// An animated hide has two steps. The first call resets the scroll position, plays the sound and
// starts the fade; when the fade ends, it calls this method again without animation, and that call
// stops the list, clears the popup flag and switches the object off.
void Elements_ZVM_Progression::HideTitlesView(bool withAnimation) {
  // Titles count as seen only if this element has opened the list since the last hide.
  // ReloadViewData also hides a closed list, and without this test a plain refresh would mark new
  // titles as seen.
  if (hasShownTitlesList) {
    if (Manager_ZVM_Progression* progression = Progression()) progression->MarkAllTitlesAsSeen();
    HideNewTitlesBadge();
    hasShownTitlesList = false;
  }
  if (withAnimation) {
    if (dataSource != nullptr) dataSource->SetTitlesScrollPercent(-1.0f);
    KVX::Audio::KVXAudioHookExtensions::PlayNullCheck(
        Port_ZVM_Progression_Audio::CurrentBarSounds().progressionTitlePickerHide);
    // The fade starts from the present alpha, so closing a list that is still fading in does not
    // make it jump to full.
    const float from = titlesCanvasGroup ? titlesCanvasGroup->Alpha() : 1.0f;
    const eng::ObjPtr<Elements_ZVM_Progression> self(this);
    FadeTitles(from, 0.0f, [self] {
      if (self) self->HideTitlesView(false);
    });
  } else {
    if (titlesFade_) {
      // The tween is moved to a local first, so the member is already empty while Remove runs.
      auto fade = std::move(titlesFade_);
      titlesFade_ = nullptr;
      fade->Remove(false, false);
    }
    if (titleList) titleList->StopScrolling();
    if (titlesCanvasGroup) titlesCanvasGroup->SetAlpha(0.0f);
    if (titlesDarkeningBG) titlesDarkeningBG->SetAlpha(0.0f);
    const eng::ObjPtr<Elements_ZVM_Progression> self(this);
    // In the controller this also drops the stored scroll position. It comes before the object is
    // switched off and is followed by a test, as it leaves this class.
    if (dataSource != nullptr) dataSource->SetTitlePopupVisible(false);
    if (!self) return;
    if (titlesCanvasGroup) titlesCanvasGroup->GetSceneObject()->SetActive(false);
    SetTitlesListBlocker(false);
  }
  // Runs for both kinds of hide, so the darkening stops taking taps as soon as an animated hide
  // begins, not when its fade ends.
  if (titlesDarkeningBG) {
    titlesDarkeningBG->SetInteractable(false);
    titlesDarkeningBG->SetBlocksRaycasts(false);
  }
}

void Elements_ZVM_Progression::HandleTitleViewItemSelected(const Data_ZVM_Title& titleData) {
  Manager_ZVM_Progression* progression = Progression();
  if (progression == nullptr) return;
  // The title worn: the table's first for a player who never picked one, as the bar shows.
  const Data_ZVM_Title* worn =
      progression->titles ? progression->titles->GetTitleForIDOrDefault(progression->titleId)
                          : nullptr;
  // Picking the title already worn closes the list. Picking another one selects it, updates the
  // bar and plays the pick sound, and the list stays open.
  if ((worn ? worn->titleId : progression->titleId) == titleData.titleId) {
    HideTitlesView(true);
    return;
  }
  const eng::ObjPtr<Elements_ZVM_Progression> self(this);
  progression->SetSelectedTitleID(titleData.titleId);
  if (!self) return;
  TriggerNewTitlesAwarded();
  KVX::Audio::KVXAudioHookExtensions::PlayNullCheck(
      Port_ZVM_Progression_Audio::CurrentBarSounds().progressionTitlePickerPick);
}

void Elements_ZVM_Progression::HandleTitleGenderSelected(KVX::KVXGender selectedGender) {
  const ZVMProgressionBarSounds sounds = Port_ZVM_Progression_Audio::CurrentBarSounds();
  // The sound needs a list that has practically finished fading in. A gender reported while it is
  // closed or still fading is applied below without a sound.
  if (titlesCanvasGroup && titlesCanvasGroup->Alpha() > 0.99f) {
    KVX::Audio::KVXAudioHookExtensions::PlayNullCheck(selectedGender == KVX::KVXGender::Male
                                                          ? sounds.progressionGenderMalePicked
                                                          : sounds.progressionGenderFemalePicked);
  }
  if (Manager_ZVM_Progression* progression = Progression())
    progression->SetTitleGender(selectedGender);
  TriggerNewTitlesAwarded();
}

void Elements_ZVM_Progression::HandleTitleScrollChanged(float newPercent) {
  if (dataSource != nullptr) dataSource->SetTitlesScrollPercent(newPercent);
}

void Elements_ZVM_Progression::SetTitlesListBlocker(bool registered) {
  // The flag keeps adding and removing in pairs. It changes only when a limiter is present, so an
  // add that found none can be tried again later.
  if (registered == titlesBlockerAdded_) return;
  KVX::KVXFrameRateLimiter* limiter = controller_zvm_progression::Limiter();
  if (limiter == nullptr) return;
  titlesBlockerAdded_ = registered;
  const auto blocker = rt::Bind(this, &Elements_ZVM_Progression::TitlesListBlocker);
  if (registered) {
    limiter->AddFrameRateLimiterBlocker(blocker);
  } else {
    limiter->RemoveFrameRateLimiterBlocker(blocker);
  }
}

bool Elements_ZVM_Progression::TitlesListBlocker() const {
  return titleList && titleList->TitlesListFrameRateBlocker();
}

void Elements_ZVM_Progression::AddBlocker() {
  KVX::KVXFrameRateLimiter* limiter = controller_zvm_progression::Limiter();
  // Repeated starts register the blocker once, which matches the single removal in RemoveBlocker.
  if (limiter == nullptr || blockerAdded_) return;
  blockerAdded_ = true;
  limiter->AddFrameRateLimiterBlocker(rt::Bind(this, &Elements_ZVM_Progression::FrameRateBlocker));
}

void Elements_ZVM_Progression::RemoveBlocker() {
  if (!blockerAdded_) return;
  blockerAdded_ = false;
  if (KVX::KVXFrameRateLimiter* limiter = controller_zvm_progression::Limiter()) {
    limiter->RemoveFrameRateLimiterBlocker(
        rt::Bind(this, &Elements_ZVM_Progression::FrameRateBlocker));
  }
}

void Elements_ZVM_Progression::StartProgressAnimation(eng::Transform* startPos, uint32_t xpAmount) {
  if (dataSource == nullptr) return;
  const eng::ObjPtr<Elements_ZVM_Progression> self(this);
  // Set before the particles start, because their callback leads to StartAwardAnimation, which
  // refuses any state but Start.
  currentAnimationState = State::Start;
  // The starting level and XP are taken once here. From then on the animation counts in its own
  // cycle fields, not in the data source's current values.
  cycleLevel = dataSource->GetCurrentLevel();
  cycleXpStart = dataSource->GetXpSinceLevel();
  remainingXpToAward = xpAmount;
  remainingDuration = 0.0f;
  if (experienceParticles) {
    experienceParticles->StartUp(
        startPos, xpAmount,
        [self] {
          if (self) self->StartAwardAnimation();
        },
        nullptr);
    // The bar fills over the time the particles take to spawn. Without particles the duration
    // stays 0 and the award finishes on the first step of each cycle.
    remainingDuration = experienceParticles->particleSpawnDuration();
  }
  // Must follow the duration above, since it shares that time out among the cycles.
  CalculateXpCycle();
  AddBlocker();
  // Without particles nothing reaches the bar: it fills at once.
  if (!experienceParticles) StartAwardAnimation();
}

void Elements_ZVM_Progression::StartAwardAnimation() {
  // A repeated callback, or one that arrives after the animation was cancelled, has no effect.
  if (currentAnimationState != State::Start) return;
  if (xpCoinAnimation) xpCoinAnimation->Play();
  currentAnimationState = State::Award;
}

// Takes the next part of the award, at most up to the next level, with its share of the time.
// Example: 80 of 100 XP, an award of 50 and 2 seconds. The first cycle gets 20 XP and 0.8 seconds,
// leaving 30 XP and 1.2 seconds for the following level, which starts from 0.
void Elements_ZVM_Progression::CalculateXpCycle() {
  cycleTime = 0.0f;
  // The subtraction is unsigned, so the starting XP must not exceed the level's threshold; a
  // larger value would wrap to a huge need.
  const uint32_t need =
      dataSource != nullptr ? dataSource->GetXpForLevel(cycleLevel + 1) - cycleXpStart : 0;
  // An award that exactly reaches the threshold takes the other branch and leaves nothing over.
  // AnimateAward still sees the level as reached, because it compares with "at least". This branch
  // also guarantees that the divisor is above 0.
  if (need < remainingXpToAward) {
    cycleXpAward = need;
    cycleDuration =
        remainingDuration * static_cast<float>(need) / static_cast<float>(remainingXpToAward);
    remainingXpToAward -= need;
    remainingDuration -= cycleDuration;
  } else {
    cycleXpAward = remainingXpToAward;
    cycleDuration = remainingDuration;
    remainingXpToAward = 0;
    remainingDuration = 0.0f;
  }
}

void Elements_ZVM_Progression::AnimationUpdate(KVX::KVXTimeVals timeVals) {
  if (currentAnimationState == State::Done) return;
  const eng::ObjPtr<Elements_ZVM_Progression> self(this);
  if (experienceParticles) {
    // The particles also run in the Start state, before the bar moves. Their update may trigger
    // the award callback, so the state is read again below and the bar can start in the same
    // frame.
    experienceParticles->ParticleUpdate(timeVals);
    if (!self) return;
  }
  const float dt = timeVals.deltaGameTime();
  if (currentAnimationState == State::Award) {
    UpdateProgressBarStripeFade(dt, 1.0f);
    AnimateAward(dt);
  } else if (currentAnimationState == State::Ending) {
    UpdateProgressBarStripeFade(dt, -1.0f);
    // The stripes have to fade out completely before the animation counts as finished.
    if (stripeAlphaTime <= 0.0f) AnimationCompleted(false);
  }
}

void Elements_ZVM_Progression::AnimateAward(float dt) {
  if (dataSource == nullptr) return;
  cycleTime += dt;
  float t = 1.0f;
  // Progress within a cycle is linear. A duration of 0 skips the division and goes straight to the
  // end of the cycle.
  if (cycleTime <= cycleDuration && cycleDuration > 0.0f) {
    t = cycleTime / cycleDuration;
  } else {
    t = 1.0f;
    // True when this cycle filled the level: 80 at the start plus 20 awarded reaches 100.
    if (cycleXpStart + cycleXpAward >= dataSource->GetXpForLevel(cycleLevel + 1)) {
      cycleLevel += 1;
      if (levelUpAnim) {
        levelUpAnim->GetSceneObject()->SetActive(true);
        levelUpAnim->Play();
      }
      KVX::Audio::KVXAudioHookExtensions::PlayNullCheck(
          Port_ZVM_Progression_Audio::CurrentBarSounds().progressionBarLevelUp);
      ShowLevel(cycleLevel);
      // The new level starts empty. Zeroing start and award together with t shows 0 in this frame,
      // and keeps the next frame from counting the same level again while the animation waits
      // below.
      cycleXpStart = 0;
      cycleXpAward = 0;
      t = 0.0f;
    }
    // XP is left over only after a level was filled. The new cycle restarts its clock, so time
    // beyond the end of the old one is dropped.
    if (remainingXpToAward > 0) {
      CalculateXpCycle();
    } else {
      // This branch can run for many frames while the level-up animation plays. Testing that the
      // coin is still moving makes the closing sound play once.
      if (xpCoinAnimation && xpCoinAnimation->IsPlaying()) {
        xpCoinAnimation->Stop();
        const ZVMProgressionBarSounds sounds = Port_ZVM_Progression_Audio::CurrentBarSounds();
        if (!sounds.shouldProgressionBarXpAddedLoop) {
          KVX::Audio::KVXAudioHookExtensions::PlayNullCheck(sounds.progressionBarXpAddDone);
        }
      }
      if (xpProgressCoinIcon) xpProgressCoinIcon->SetLocalScale(eng::Vector3(1.0f, 1.0f, 1.0f));
      // The award state holds until the level-up animation has finished, so the bar does not fade
      // its stripes under it.
      if (!levelUpAnim || !levelUpAnim->IsPlaying()) currentAnimationState = State::Ending;
    }
  }
  // The count is cut down to whole XP: 80 plus a third of 20 shows 86. The threshold passed on
  // belongs to cycleLevel, which may have risen just above.
  const auto shown = static_cast<uint32_t>(static_cast<float>(cycleXpStart) +
                                           t * static_cast<float>(cycleXpAward));
  ShowXp(shown, dataSource->GetXpForLevel(cycleLevel + 1));
}

void Elements_ZVM_Progression::UpdateProgressBarStripeFade(float dt, float direction) {
  // Only the sign of direction matters. The time is shared by both fades, so stripes that were 0.2
  // seconds into fading in take 0.2 seconds to fade out.
  if (direction < 0.0f) {
    stripeAlphaTime = std::max(stripeAlphaTime - dt, 0.0f);
  } else {
    stripeAlphaTime = std::min(stripeAlphaTime + dt, progressBarFadeDurationSeconds);
  }
  // A fade duration of 0 uses fraction 0 instead of dividing by zero.
  const float fraction = progressBarFadeDurationSeconds > 0.0f
                             ? stripeAlphaTime / progressBarFadeDurationSeconds
                             : 0.0f;
  SetStripeAlpha(progressBarFadeAnimation.Evaluate(fraction));
}

void Elements_ZVM_Progression::SetStripeAlpha(float alpha) {
  if (editableProgressMaterial_) editableProgressMaterial_->SetFloat(STRIPE_ALPHA, alpha);
}

void Elements_ZVM_Progression::AnimationCompleted(bool argCancelledEarly) {
  // Set first, so a particle callback during the shutdown below cannot start the award again. This
  // method serves both the normal end and a cancellation; the argument is only passed on to the
  // particles.
  currentAnimationState = State::Done;
  if (xpCoinAnimation) xpCoinAnimation->Stop();
  if (levelUpAnim) {
    levelUpAnim->Stop();
    levelUpAnim->GetSceneObject()->SetActive(false);
  }
  if (xpProgressCoinIcon) xpProgressCoinIcon->SetLocalScale(eng::Vector3(1.0f, 1.0f, 1.0f));
  const eng::ObjPtr<Elements_ZVM_Progression> self(this);
  if (experienceParticles) {
    experienceParticles->Shutdown(argCancelledEarly);
    if (!self) return;
  }
  stripeAlphaTime = 0.0f;
  SetStripeAlpha(0.0f);
  RemoveBlocker();
}

// ---- Controller ------------------------------------------------------------------------------

Controller_ZVM_Progression::Controller_ZVM_Progression(const Controller_ZVM_Progression& other)
    : eng::Cloneable<Controller_ZVM_Progression, KVX::KVXMultiLayoutUI<Elements_ZVM_Progression>>(
          other),
      showHideDuration(other.showHideDuration),
      tweenAlpha(other.tweenAlpha),
      tweenPosition(other.tweenPosition) {}

Controller_ZVM_Progression::~Controller_ZVM_Progression() {
  StopTweens();
}

void Controller_ZVM_Progression::StopTweens() {
  // The list is moved out before the loop, so code run by Remove cannot change the vector being
  // walked.
  std::vector<std::shared_ptr<KVX::KVXTweenerBase>> tweens = std::move(tweens_);
  tweens_.clear();
  for (const auto& tween : tweens) tween->Remove(false, false);
}

void Controller_ZVM_Progression::Init(const KVX::KVXLayout& currentLayout,
                                      const KVX::KVXLayout& supportedLayouts) {
  const eng::ObjPtr<Controller_ZVM_Progression> self(this);
  KVXMultiLayoutUI::Init(currentLayout, supportedLayouts);
  if (!self) return;
  Manager_ZVM_Progression* progression = Progression();
  ForEachLayout([&](Elements_ZVM_Progression* e) {
    // The layouts keep this controller as a plain pointer to their data source, so it has to
    // outlive their use of it. Each one is filled and then switched off until ShowProgressionUI
    // turns it on.
    e->Init(this);
    if (progression != nullptr && progression->GetNumNewTitles() > 0) e->ShowNewTitlesBadge();
    e->GetSceneObject()->SetActive(false);
  });
}

void Controller_ZVM_Progression::Slide(Elements_ZVM_Progression* e, bool in, float fromY, float toY,
                                       std::function<void()> done) {
  // A show and a hide share these tweens, so the earlier slide is stopped before the new one
  // begins.
  StopTweens();
  const eng::ObjPtr<Elements_ZVM_Progression> layout(e);
  const float fromAlpha = in ? 0.0f : 1.0f;
  const float toAlpha = in ? 1.0f : 0.0f;
  tweens_.push_back(controller_zvm_progression::Tween(
      [layout, fromAlpha, toAlpha](float t) {
        if (layout && layout->showHideCanvasGroup)
          layout->showHideCanvasGroup->SetAlpha(fromAlpha + (toAlpha - fromAlpha) * t);
      },
      showHideDuration, tweenAlpha, nullptr));
  eng::LayoutRect* rect =
      e->presentationTarget
          ? e->presentationTarget->GetSceneObject()->GetComponent<eng::LayoutRect>()
          : nullptr;
  const eng::ObjPtr<eng::LayoutRect> target(rect);
  const float x = rect != nullptr ? rect->AnchoredPosition().x : 0.0f;
  // The done callback hangs on the position tween alone, so one slide reports its end once, not
  // once per tween.
  tweens_.push_back(controller_zvm_progression::Tween(
      [target, x, fromY, toY, in](float t) {
        // Sliding in puts x at 0, while sliding out keeps the x the bar had at the start.
        if (target)
          target->SetAnchoredPosition(eng::Vector2(in ? 0.0f : x, fromY + (toY - fromY) * t));
      },
      showHideDuration, tweenPosition, std::move(done)));
}

void Controller_ZVM_Progression::ShowProgressionUI(const KVX::KVXLayout& currentLayout,
                                                   bool argIsInteractable,
                                                   std::function<void()> onShowDoneCallback) {
  const eng::ObjPtr<Controller_ZVM_Progression> self(this);
  if (currentlyDisplayedElement() == nullptr) {
    ShowLayout(currentLayout);
    if (!self) return;
  }
  Elements_ZVM_Progression* e = currentlyDisplayedElement();
  isInteractable = argIsInteractable;
  BringToFront();
  // Without a layout nothing is shown, and the done callback is neither stored nor run.
  if (e == nullptr) return;
  e->GetSceneObject()->SetActive(true);
  if (!self) return;
  e->ReloadViewData();
  if (!self) return;
  showCompleteCallback = std::move(onShowDoneCallback);
  // A show that interrupts a hide drops the hide's callback, as HideProgressionUI does with the
  // show's.
  hideCompleteCallback = nullptr;
  visible_ = true;
  // Called for its sizing only, so the bar has its final height before it starts to move.
  e->GetFinalAnchorPosition();
  Slide(e, true, e->showHideOffsetY, 0.0f, [self] {
    if (!self) return;
    // Taken out of the member before it runs, so it runs once and may itself start another show or
    // hide.
    auto done = std::move(self->showCompleteCallback);
    self->showCompleteCallback = nullptr;
    if (done) done();
  });
  UpdateDailyStreakUITracker();
}

void Controller_ZVM_Progression::HideProgressionUI(std::function<void()> onHideDoneCallback) {
  Elements_ZVM_Progression* e = currentlyDisplayedElement();
  // Hiding a bar that is not visible returns without running the given callback.
  if (e == nullptr || !visible_) return;
  visible_ = false;
  hideCompleteCallback = std::move(onHideDoneCallback);
  showCompleteCallback = nullptr;
  const eng::ObjPtr<Controller_ZVM_Progression> self(this);
  const eng::ObjPtr<Elements_ZVM_Progression> layout(e);
  eng::LayoutRect* rect =
      e->presentationTarget
          ? e->presentationTarget->GetSceneObject()->GetComponent<eng::LayoutRect>()
          : nullptr;
  const float y = rect != nullptr ? rect->AnchoredPosition().y : 0.0f;
  e->GetFinalAnchorPosition();
  Slide(e, false, 0.0f, y + e->showHideOffsetY, [self, layout] {
    if (!self) return;
    // Visibility is tested again at the end of the slide, so a bar that has been shown in the
    // meantime is not switched off.
    if (!self->visible_) {
      self->titlePopupVisible = false;
      if (layout) layout->GetSceneObject()->SetActive(false);
      if (!self) return;
    }
    auto done = std::move(self->hideCompleteCallback);
    self->hideCompleteCallback = nullptr;
    if (done) done();
  });
}

void Controller_ZVM_Progression::ReloadView() {
  if (Elements_ZVM_Progression* e = currentlyDisplayedElement()) e->ReloadViewData();
}

void Controller_ZVM_Progression::SetInteractable(bool argIsInteractable) {
  isInteractable = argIsInteractable;
  ForEachLayout(
      [argIsInteractable](Elements_ZVM_Progression* e) { e->SetInteractable(argIsInteractable); });
}

void Controller_ZVM_Progression::ShowTitlesUnlocked() {
  ForEachLayout([](Elements_ZVM_Progression* e) { e->TriggerNewTitlesAwarded(); });
}

void Controller_ZVM_Progression::BringToFront() {
  // Being the last sibling draws the bar above the others under the same parent.
  GetTransform()->SetAsLastSibling();
}

void Controller_ZVM_Progression::StartProgressionAnimation(
    eng::Transform* particleOrigin, uint32_t amount,
    std::function<void()> argAnimCompleteCallback) {
  Elements_ZVM_Progression* e = currentlyDisplayedElement();
  // A start during a running animation is refused, and the callback of the running one is kept.
  if (e == nullptr || e->isAnimating()) return;
  animationCompleteCallback = std::move(argAnimCompleteCallback);
  e->StartProgressAnimation(particleOrigin, amount);
}

void Controller_ZVM_Progression::CancelAnimation(bool useOnCompleteCallback) {
  const eng::ObjPtr<Controller_ZVM_Progression> self(this);
  // Goes through all layouts, not just the displayed one, since another may still be animating
  // after a layout change. The stored callback is then run or dropped as the caller asks.
  ForEachLayout([](Elements_ZVM_Progression* e) {
    if (e->isAnimating()) e->AnimationCompleted(true);
  });
  if (!self) return;
  if (useOnCompleteCallback) {
    DoOnProgressionAnimationComplete();
  } else {
    animationCompleteCallback = nullptr;
  }
}

void Controller_ZVM_Progression::DoOnProgressionAnimationComplete() {
  // Moved out before the call, so it runs once and may start the next animation, which stores a
  // callback of its own.
  auto done = std::move(animationCompleteCallback);
  animationCompleteCallback = nullptr;
  if (done) done();
}

void Controller_ZVM_Progression::UpdateDailyStreakUITracker() {
  Port_ZVM_Progression_Streak* streak = Port_ZVM_Progression_Streak::installed();
  const bool available = streak != nullptr && streak->IsFeatureAvailable();
  ForEachLayout([available](Elements_ZVM_Progression* e) {
    if (available) {
      e->ShowDailyStreakUITracker();
    } else {
      e->HideDailyStreakUITracker();
    }
  });
}

void Controller_ZVM_Progression::AttachBadgeToUITracker() {
  Port_ZVM_Progression_Streak* streak = Port_ZVM_Progression_Streak::installed();
  if (streak == nullptr || !streak->IsFeatureAvailable()) return;
  ForEachLayout([](Elements_ZVM_Progression* e) { e->AttachBadgeToUITracker(); });
}

void Controller_ZVM_Progression::RemoveUITrackerBadge() {
  Port_ZVM_Progression_Streak* streak = Port_ZVM_Progression_Streak::installed();
  if (streak == nullptr || !streak->IsFeatureAvailable()) return;
  ForEachLayout([](Elements_ZVM_Progression* e) { e->RemoveUITrackerBadge(); });
}

void Controller_ZVM_Progression::SetGenderSelectionAvailable(bool argIsAvailable) {
  ForEachLayout([argIsAvailable](Elements_ZVM_Progression* e) {
    e->SetGenderSelectionAvailable(argIsAvailable);
  });
}

std::string Controller_ZVM_Progression::GetCurrentTitle() {
  if (!Manager_ZVM_Progression::IsInitialized()) {
    return KVX::Localization::LocStringExtentions::Get(
        controller_zvm_progression::Key("ZVM_ANONYMOUS"));
  }
  return Progression()->GetPlayerTitleWithLevel(false);
}

uint32_t Controller_ZVM_Progression::GetXpSinceLevel() {
  // Until the manager is initialised the getters return fixed values: 40 of 100 XP at level 1,
  // which draws the bar 0.4 full.
  return Manager_ZVM_Progression::IsInitialized() ? Progression()->GetDeltaExpSinceLevel() : 40;
}

uint32_t Controller_ZVM_Progression::GetXpToNextLevel() {
  if (!Manager_ZVM_Progression::IsInitialized()) return 100;
  Manager_ZVM_Progression* progression = Progression();
  // Thresholds are looked up by the level being worked towards, so the bar at level 4 asks for
  // that of level 5. CalculateXpCycle and AnimateAward count the same way.
  return progression->GetExpThresholdForLevel(progression->GetDeltaCurrentLevel() + 1);
}

uint32_t Controller_ZVM_Progression::GetCurrentLevel() {
  return Manager_ZVM_Progression::IsInitialized() ? Progression()->GetDeltaCurrentLevel() : 1;
}

uint32_t Controller_ZVM_Progression::GetXpForLevel(uint32_t playerLevel) {
  return Manager_ZVM_Progression::IsInitialized()
             ? Progression()->GetExpThresholdForLevel(playerLevel)
             : 100;
}

void Controller_ZVM_Progression::SetTitlePopupVisible(bool isVisible) {
  // Layouts report their state on each reload, so an unchanged value must return here; otherwise
  // the opened callback would run again for a list already open.
  if (isVisible == titlePopupVisible) return;
  titlePopupVisible = isVisible;
  if (isVisible) {
    if (auto opened = titlePopupOpened) opened();
  } else {
    // -1 means no stored position, so the next opening scrolls to the selected title.
    titlePopupScroll = -1.0f;
  }
}

eng::Transform* Controller_ZVM_Progression::GetPresentationTarget() {
  Elements_ZVM_Progression* e = currentlyDisplayedElement();
  return e != nullptr ? e->GetPresentationTarget() : nullptr;
}

void Controller_ZVM_Progression::HandleLayoutChanged(KVX::KVXLayout currentLayout) {
  const eng::ObjPtr<Controller_ZVM_Progression> self(this);
  KVXMultiLayoutUI::HandleLayoutChanged(currentLayout);
  if (!self) return;
  Elements_ZVM_Progression* e = currentlyDisplayedElement();
  if (e == nullptr) return;
  const eng::ObjPtr<Elements_ZVM_Progression> layout(e);
  // The new layout takes over the shown or hidden state kept here. Its sizes are worked out
  // afterwards, and only if both objects survived the switch.
  e->ToggleVisibility(visible_);
  if (self && layout) e->HandleScreenSizeChanged();
}

void Controller_ZVM_Progression::DoUpdate(KVX::KVXTimeVals argTimeVals) {
  Elements_ZVM_Progression* e = currentlyDisplayedElement();
  // An idle bar costs nothing per frame, and the completion below can only follow a step that was
  // really animating.
  if (e == nullptr || !e->isAnimating()) return;
  const eng::ObjPtr<Controller_ZVM_Progression> self(this);
  const eng::ObjPtr<Elements_ZVM_Progression> layout(e);
  e->AnimationUpdate(argTimeVals);
  if (!self || !layout) return;
  // Checked straight after the step, so the callback runs in the frame in which the animation
  // ends.
  if (!e->isAnimating()) DoOnProgressionAnimationComplete();
}

}  // namespace ZVM::Progression::UI
