/*
 * Fills and runs the screen shown after a game: header, score table, two buttons, result icon,
 * daily streak and the cross-promotion tray. Setters write to every layout, so a change of layout
 * finds its texts in place, while button actions are kept once in the controller and looked up
 * when pressed. Init must come before the buttons can respond, since it wires them. The view hooks
 * then attach, open and detach the tray, start and stop the flashing button and hold a frame rate
 * blocker until dismissal. Rows animate their own values and own the timers and tweens this takes.
 */
#include "meta/shell/popups/controller_zvm_results.h"

#include <algorithm>

#include "engine/anim/animation.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/platform/screen.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/app/kvx_app_manager.h"
#include "framework/core/kvx_timer.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/core/util/kvx_util_screen.h"
#include "framework/services/audio/kvx_audio_manager.h"
#include "framework/ui/animation/kvx_scalar_tweeners.h"
#include "framework/ui/animation/kvx_vector_tweeners.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "framework/ui/widgets/kvx_hot_swapper.h"
#include "framework/ui/widgets/kvx_image_flasher.h"
#include "meta/leagues/crosspromo/manager_zvm_cross_promo.h"
#include "meta/leagues/crosspromo/tray_zvm_cross_promo_result_screen.h"
#include "meta/progression/audio/hooks_zvm_audio.h"
#include "meta/progression/audio/manager_zvm_audio.h"
#include "meta/shell/ui/button_zvm_roundel_feature.h"
#include "meta/shell/ui/manager_zvm_standard_ui.h"
#include "meta/shell/ui/port_zvm_shell_daily_streak.h"

namespace ZVM::Shell {

namespace controller_zvm_results {

using Easing = KVX::KVXTweenerBase::TweenEasing;
using Style = KVX::KVXTweenerBase::PlayStyle;

// Null when there is no audio manager, so each caller tests the result. The hooks are fetched anew
// at each use and not kept across timer callbacks.
const Hooks_ZVM_Audio* Hooks() {
  Manager_ZVM_Audio* audio = Manager_ZVM_Audio::zvmInstance();
  return audio != nullptr ? audio->zvmAudioHooks() : nullptr;
}

// A hook may exist without a clip; both are needed before the count-up sound is planned.
bool HasClip(const Hook_ZVM_Audio_Ptr& hook) {
  return hook && hook->clip();
}

void Play(const Hook_ZVM_Audio_Ptr& hook) {
  if (KVX::Audio::KVXAudioManager* manager = KVX::Audio::KVXAudioManager::instance().Get())
    manager->PlayAudioHook(hook);
}

bool IsTabletLayout() {
  return KVX::KVXUIManager::currentLayout.device == KVX::KVXLayout::LayoutDevices::Tablet;
}

void SetLabel(const eng::ObjPtr<eng::Label>& label, const std::string& text) {
  if (eng::Label* view = label.Get()) view->SetText(text);
}

void Activate(eng::Component* component, bool active) {
  if (component != nullptr) component->GetSceneObject()->SetActive(active);
}

}  // namespace controller_zvm_results

// ---- Row_ZVM_Results_Elements ------------------------------------------------------------------

void Row_ZVM_Results_Elements::Configure(const Data_ZVM_Results::Row_ZVM_Result_Data& rowData,
                                         bool playScoreAudio) {
  namespace d = controller_zvm_results;
  d::SetLabel(rowTitle, rowData.rowTitle);
  const Hooks_ZVM_Audio* hooks = d::Hooks();
  // Set before the columns are filled, because SetColumnValue reads it to decide on timers. Both
  // clips must be present: a missing end sound turns off the ticking as well.
  shouldPlayScoreAudio = playScoreAudio && hooks != nullptr &&
                         d::HasClip(hooks->resultsScoreCountUp) &&
                         d::HasClip(hooks->resultsScoreCountUpDone);
  SetColumnValue(leftColumnValue.Get(), rowData.leftColumnValue);
  SetColumnValue(rightColumnValue.Get(), rowData.rightColumnValue);
}

void Row_ZVM_Results_Elements::SetVisible(bool visible) {
  GetSceneObject()->SetActive(visible);
}

// Ends both stages of the sound: start timers still waiting for their delay, and the interval
// timer that repeats the tick.
void Row_ZVM_Results_Elements::StopAudio() {
  for (const auto& timer : pendingTimers_) timer->Stop();
  pendingTimers_.clear();
  // The timer is moved out of the member first, so the row no longer refers to it while Stop runs.
  if (const auto timer = std::move(scoreCountUpAudioTimer)) timer->Stop();
  scoreCountUpAudioTimer.reset();
}

// Chooses by the value's type: a static value is written at once, a tweened one counts up from 0,
// and a missing or other kind leaves the label as it was.
void Row_ZVM_Results_Elements::SetColumnValue(eng::Label* label,
                                              const std::shared_ptr<ZVMIResultsValue>& value) {
  namespace d = controller_zvm_results;
  if (label == nullptr || !value) return;
  if (const auto* fixed = dynamic_cast<const Value_ZVM_Results_Static*>(value.get())) {
    label->SetText(fixed->text);
    return;
  }
  const auto* tweened = dynamic_cast<const Value_ZVM_Results_Tweened*>(value.get());
  if (tweened == nullptr) return;
  const eng::ObjPtr<Row_ZVM_Results_Elements> self(this);
  const eng::ObjPtr<eng::Label> target(label);
  if (shouldPlayScoreAudio && KVX::KVXTimerManager::instance().Get() != nullptr) {
    // The sound waits the same VALUE_COUNT_UP_DELAY as the number tween below, so that ticking
    // begins when the digits start to move. On firing, it plays the first tick at once and starts
    // the interval timer for the following ones.
    auto start = std::make_shared<KVX::KVXCountdownTimer>(
        VALUE_COUNT_UP_DELAY, [self](KVX::KVXTimerBase* timer) {
          Row_ZVM_Results_Elements* row = self.Get();
          if (row == nullptr) return;
          std::erase_if(row->pendingTimers_,
                        [timer](const auto& held) { return held.get() == timer; });
          const Hooks_ZVM_Audio* hooks = d::Hooks();
          if (hooks == nullptr) return;
          d::Play(hooks->resultsScoreCountUp);
          // Playing a sound runs other code, so the row is checked again before its timer member
          // is written.
          if (!self) return;
          row->scoreCountUpAudioTimer = std::make_shared<KVX::KVXIntervalTimer>(
              SCORE_COUNT_UP_AUDIO_INTERVAL_TIME, [](KVX::KVXTimerBase*) {
                // The tick captures nothing of the row and would not notice that the row is gone;
                // the end of the count or StopAudio has to stop it.
                if (const Hooks_ZVM_Audio* tick = d::Hooks()) d::Play(tick->resultsScoreCountUp);
              });
          row->scoreCountUpAudioTimer->Start();
        });
    pendingTimers_.push_back(start);
    start->Start();
  }
  const eng::Vector3 scale = label->GetTransform()->LocalScale();
  // Prepared here but started by the count-up's completion. It goes from the label's present scale
  // to that scale times the bounce amount and, with PingPongOnce, back again.
  std::shared_ptr<KVX::KVXTweenerBase> bounce = KVX::Animations::KVXScaleTweener::GetPooledTween(
      scale, scale * VALUE_COUNT_UP_END_BOUNCE_SCALE_AMOUNT, label->GetTransform(), false,
      VALUE_COUNT_UP_END_BOUNCE_DURATION, 0.0f, d::Easing::QuadOut, nullptr,
      d::Style::PingPongOnce);
  // Runs from 0 to the target after the delay. The completion holds a handle to the row and a
  // shared pointer to the bounce, which keeps the bounce alive until it is wanted.
  auto countUp = KVX::Animations::KVXNumericLabelTweener::GetPooledTween(
      0.0f, tweened->targetValue, label, tweened->valueFormatter, VALUE_COUNT_UP_DURATION,
      VALUE_COUNT_UP_DELAY, d::Easing::QuadOut, rt::Delegate<void()>([self, bounce] {
        Row_ZVM_Results_Elements* row = self.Get();
        if (row == nullptr) return;
        // The interval timer exists once the start timer has fired, so a silent row skips the end
        // sound and goes straight to the bounce.
        if (row->shouldPlayScoreAudio && row->scoreCountUpAudioTimer) {
          if (const auto timer = std::move(row->scoreCountUpAudioTimer)) timer->Stop();
          row->scoreCountUpAudioTimer.reset();
          if (const Hooks_ZVM_Audio* hooks = d::Hooks()) d::Play(hooks->resultsScoreCountUpDone);
          if (!self) return;
        }
        bounce->Start();
      }));
  countUp->Start();
  // Shows the formatted zero during the delay; otherwise the label would keep its former text
  // until the first step of the tween. With no formatter the text is left alone.
  if (tweened->valueFormatter) label->SetText(tweened->valueFormatter(0.0f));
}

// The star takes the place of the leaderboard ranking. Its clip plays once and then hands over to
// the endless spin; duration is the time of one full turn.
void Row_ZVM_Results_Elements::StartStarRotation(float duration) {
  eng::Animation* star = personalRecordStar.Get();
  if (star == nullptr) return;
  const eng::ObjPtr<Row_ZVM_Results_Elements> self(this);
  star->GetSceneObject()->SetActive(true);
  if (!self) return;
  if (eng::Label* ranking = leaderboardRanking.Get()) ranking->GetSceneObject()->SetActive(false);
  // The spin may start long after this call, when the clip ends, so it looks up both the row and
  // the star again.
  const eng::ObjPtr<eng::Animation> starHandle(star);
  auto spin = [self, starHandle, duration] {
    Row_ZVM_Results_Elements* row = self.Get();
    eng::Animation* live = starHandle.Get();
    if (row == nullptr || live == nullptr) return;
    // A turn from 0 to -360 degrees ends in the pose it began with, so the loop shows no jump.
    row->starRotationTweener = KVX::Animations::KVXRotationTweener::GetPooledTween(
        eng::Vector3{0, 0, 0}, eng::Vector3{0, 0, -360}, live->GetTransform(), false, duration,
        0.0f, controller_zvm_results::Easing::Linear, nullptr, controller_zvm_results::Style::Loop);
    row->starRotationTweener->Start();
  };
  const std::shared_ptr<eng::AnimationClip>& clip = star->Clip();
  // The spin starts directly when there is no clip or when PlayOnce reports false, so the star
  // turns in either case.
  if (!clip || !star->PlayOnce(clip->Name(), spin)) spin();
}

// Does nothing when no spin is running, so it can be called at any time, as OnDestroy does.
void Row_ZVM_Results_Elements::StopStarRotation() {
  if (const auto tween = std::move(starRotationTweener)) tween->Remove(false, false);
  starRotationTweener.reset();
}

// Timers and tweens run apart from the row's scene object, so they are ended here with it.
void Row_ZVM_Results_Elements::OnDestroy() {
  StopAudio();
  StopStarRotation();
}

void Row_ZVM_Results_Elements::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(rowTitle);
  remap.Remap(leftColumnValue);
  remap.Remap(rightColumnValue);
  remap.Remap(personalRecordStar);
  remap.Remap(leaderboardRanking);
}

// ---- Elements_ZVM_Results ---------------------------------------------------------------------

void Elements_ZVM_Results::Init() {
  namespace d = controller_zvm_results;
  // A flasher that is already set is kept; otherwise it is looked up on the second button's
  // object. It may stay null, which SetNextDealButtonFlashing allows for.
  if (!nextDealFlasher && buttonTwo)
    nextDealFlasher = buttonTwo->GetSceneObject()->GetComponent<KVX::KVXImageFlasher>();
  // These parts start hidden, and the setters reveal what a result needs: SetInfoText the
  // sub-header label, SetSubHeaderText either the banner or the leaderboard sub-header.
  d::Activate(leaderboardContainer.Get(), false);
  d::Activate(subHeaderLabel.Get(), false);
  d::Activate(leaderboardSubheaderLabel.Get(), false);
  if (eng::SceneObject* banner = subHeaderParentObject.Get()) banner->SetActive(false);
}

// A new reference field of the layout needs its own line here; arrays are remapped entry by entry,
// after the base class has done its part.
void Elements_ZVM_Results::RemapReferences(const eng::ObjectRemap& remap) {
  KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(headerLabel);
  remap.Remap(contentsContainer);
  remap.Remap(leaderboardContainer);
  remap.Remap(leaderboardButton);
  remap.Remap(leaderboardButtonView);
  remap.Remap(leaderboardSubheaderLabel);
  remap.Remap(subHeaderLabel);
  remap.Remap(subHeaderParentObject);
  for (auto& label : subHeaderLabelsBlue) remap.Remap(label);
  remap.Remap(leftColumnTitle);
  remap.Remap(rightColumnTitle);
  for (auto& row : resultRows) remap.Remap(row);
  remap.Remap(buttonOne);
  remap.Remap(buttonTwo);
  remap.Remap(newDealButtonSwapImage);
  remap.Remap(nextDealFlasher);
  for (auto& icon : resultIcons) remap.Remap(icon);
  remap.Remap(dailyStreakContainer);
}

// ---- Controller_ZVM_Results --------------------------------------------------------------------

Controller_ZVM_Results::Controller_ZVM_Results(const Controller_ZVM_Results& other)
    : KVXIUpdatable(other),
      Cloneable(other),
      KVX::KVXIPresentableUIView(other),
      KVX::KVXIDimmableView(other),
      alternatePrefabsForCrossPromoTraySupport(other.alternatePrefabsForCrossPromoTraySupport) {}

// Covers a view destroyed without ViewWasDismissed; after a normal dismissal the call finds
// nothing to remove.
Controller_ZVM_Results::~Controller_ZVM_Results() {
  RemoveFrameRateBlocker();
}

ZVM::CrossPromo::Tray_ZVM_Cross_Promo_Result_Screen*
Controller_ZVM_Results::resultsScreenCrossPromoTray() const {
  Manager_ZVM_Standard_UI* ui = Manager_ZVM_Standard_UI::zvmInstance();
  return ui != nullptr ? ui->resultsScreenCrossPromoTray.Get() : nullptr;
}

// All conditions must hold: the promotion manager asks for it, alternates exist, the tray is ready
// and the screen has room. The aspect ratio matters on phones alone; other devices pass without
// it.
bool Controller_ZVM_Results::ShouldUseAlternateResultsForCrossPromoTray() {
  ZVM::CrossPromo::Manager_ZVM_Cross_Promo* promo =
      ZVM::CrossPromo::Manager_ZVM_Cross_Promo::instance().Get();
  if (promo == nullptr || !promo->useAlternateResultScreenUIForCrossPromoTray) return false;
  if (alternatePrefabsForCrossPromoTraySupport.empty()) return false;
  ZVM::CrossPromo::Tray_ZVM_Cross_Promo_Result_Screen* tray = resultsScreenCrossPromoTray();
  if (tray == nullptr || !tray->IsResultScreenTrayReady()) return false;
  return KVX::KVXUIManager::currentLayout.device != KVX::KVXLayout::LayoutDevices::Phone ||
         KVX::KVXUtil::GetScreenAspectRatio() >= GAME_RESULTS_TRAY_SMALL_PHONE_CUTOFF;
}

// Tablets have room in either orientation. A landscape phone has it only with the alternate
// layouts, so the answer depends on what Init chose. In portrait the ratio decides: 1000 wide by
// 2000 high gives 2.0, which is compared with the cutoff. The width test keeps a zero width from
// being a divisor.
bool Controller_ZVM_Results::CurrentLayoutSupportsCrossPromoTray() {
  if (controller_zvm_results::IsTabletLayout()) return true;
  const int32_t width = eng::Screen::width();
  const int32_t height = eng::Screen::height();
  if (width > height) return usingAlternatePrefabs;
  return width > 0 && static_cast<float>(height) / static_cast<float>(width) >=
                          GAME_RESULTS_TRAY_SMALL_PHONE_CUTOFF;
}

void Controller_ZVM_Results::Init(const KVX::KVXLayout& currentLayout,
                                  const KVX::KVXLayout& supportedLayouts) {
  const eng::ObjPtr<Controller_ZVM_Results> self(this);
  // Reset first, since it is set again only if a template is really replaced; an alternate that
  // matches no template does not count.
  usingAlternatePrefabs = false;
  if (ShouldUseAlternateResultsForCrossPromoTray()) {
    for (const auto& alternative : alternatePrefabsForCrossPromoTraySupport) {
      Elements_ZVM_Results* replacement = alternative.Get();
      if (replacement == nullptr) continue;
      // An alternate replaces each template of the same device and orientation. This has to happen
      // before the base Init, which works from layoutPrefabs.
      for (auto& templ : layoutPrefabs) {
        Elements_ZVM_Results* original = templ.Get();
        if (original != nullptr &&
            original->layoutType().device == replacement->layoutType().device &&
            original->layoutType().orientation == replacement->layoutType().orientation) {
          templ = alternative;
          usingAlternatePrefabs = true;
        }
      }
    }
  }
  KVXMultiLayoutUI::Init(currentLayout, supportedLayouts);
  if (!self) return;
  ForEachLayout([self](Elements_ZVM_Results* layout) {
    layout->Init();
    if (KVX::KVXTMPButton* one = layout->buttonOne.Get()) {
      // The listener calls the controller and not a stored action, so SetupButtonOne can set or
      // change the action later without wiring the button again.
      one->OnClick().AddListener(rt::Delegate<void()>([self] {
        if (Controller_ZVM_Results* screen = self.Get()) screen->OnButtonOnePressed();
      }));
    }
    if (KVX::KVXTMPButton* two = layout->buttonTwo.Get()) {
      two->OnClick().AddListener(rt::Delegate<void()>([self] {
        if (Controller_ZVM_Results* screen = self.Get()) screen->OnButtonTwoPressed();
      }));
    }
  });
  if (!self) return;
  PositionLeaderboardButton();
}

// Works on the displayed layout alone, which is why HandleLayoutChanged calls it again. The layout
// is rebuilt first, then the leaderboard block becomes the last child of the contents; passing
// false keeps its local placement under the new parent.
void Controller_ZVM_Results::PositionLeaderboardButton() {
  Elements_ZVM_Results* layout = currentlyDisplayedElement();
  if (layout == nullptr || !layout->leaderboardContainer) return;
  eng::LayoutRebuilder::ForceRebuildLayoutImmediate(
      layout->GetSceneObject()->GetComponent<eng::LayoutRect>());
  if (eng::LayoutRect* contents = layout->contentsContainer.Get()) {
    layout->leaderboardContainer->SetParent(contents, false);
    layout->leaderboardContainer->SetAsLastSibling();
  }
}

void Controller_ZVM_Results::OnButtonOnePressed() {
  // A copy is called because the action may replace the member or destroy this screen while it
  // runs.
  const Action action = delOnButtonOnePressed;
  if (action) action();
}

void Controller_ZVM_Results::OnButtonTwoPressed() {
  const Action action = delOnButtonTwoPressed;
  if (action) action();
}

// An empty text hides the label and leaves its old words in it.
void Controller_ZVM_Results::SetHeaderText(const std::string& text) {
  ForEachLayout([&text](Elements_ZVM_Results* layout) {
    eng::Label* label = layout->headerLabel.Get();
    if (label == nullptr) return;
    label->GetSceneObject()->SetActive(!text.empty());
    if (!text.empty()) label->SetText(text);
  });
}

// The text goes to one of two places: the banner's labels for a new high score, the leaderboard
// sub-header otherwise. The two are switched in opposite directions, so a second call with the
// other flag leaves just one showing.
void Controller_ZVM_Results::SetSubHeaderText(const std::string& text, bool newHighScore) {
  ForEachLayout([&](Elements_ZVM_Results* layout) {
    if (eng::SceneObject* banner = layout->subHeaderParentObject.Get())
      banner->SetActive(newHighScore);
    if (newHighScore) {
      for (const auto& label : layout->subHeaderLabelsBlue)
        controller_zvm_results::SetLabel(label, text);
    } else {
      controller_zvm_results::SetLabel(layout->leaderboardSubheaderLabel, text);
    }
    controller_zvm_results::Activate(layout->leaderboardSubheaderLabel.Get(), !newHighScore);
  });
}

void Controller_ZVM_Results::SetInfoText(const std::string& text) {
  ForEachLayout([&text](Elements_ZVM_Results* layout) {
    controller_zvm_results::SetLabel(layout->subHeaderLabel, text);
    controller_zvm_results::Activate(layout->subHeaderLabel.Get(), true);
  });
}

// Row views are fixed in number and matched to the records by index. With four views and two
// records, rows 0 and 1 are filled and rows 2 and 3 hidden; with five records the fifth is not
// shown.
void Controller_ZVM_Results::InsertTableEntries(const Data_ZVM_Results& data) {
  ForEachLayout([&data](Elements_ZVM_Results* layout) {
    controller_zvm_results::SetLabel(layout->leftColumnTitle, data.leftColumnTitle);
    controller_zvm_results::SetLabel(layout->rightColumnTitle, data.rightColumnTitle);
    const bool layoutShown = layout->GetSceneObject()->ActiveInHierarchy();
    for (std::size_t i = 0; i < layout->resultRows.size(); ++i) {
      Row_ZVM_Results_Elements* row = layout->resultRows[i].Get();
      if (row == nullptr) continue;
      if (i < data.resultRows.size()) {
        row->SetVisible(true);
        // Sound is asked for by the first row of the layout on screen alone; otherwise every row
        // of every layout would tick at once. The row is made visible before it starts its
        // animation.
        row->Configure(data.resultRows[i], i == 0 && layoutShown);
      } else {
        row->SetVisible(false);
      }
    }
  });
}

// The action is stored once for all layouts, while the text goes to each one that has the button
// and a label.
void Controller_ZVM_Results::SetupButtonOne(const std::string& text, Action action) {
  delOnButtonOnePressed = std::move(action);
  ForEachLayout([&text](Elements_ZVM_Results* layout) {
    if (layout->buttonOne && layout->buttonOne->label) layout->buttonOne->label->SetText(text);
  });
}

void Controller_ZVM_Results::SetupButtonTwo(const std::string& text, Action action) {
  delOnButtonTwoPressed = std::move(action);
  ForEachLayout([&text](Elements_ZVM_Results* layout) {
    if (layout->buttonTwo && layout->buttonTwo->label) layout->buttonTwo->label->SetText(text);
  });
}

// The icon's numeric value is its index in the array: value 2 shows entry 2 and hides the rest. A
// value outside the array hides them all.
void Controller_ZVM_Results::SetResultIcon(ZVMResultIcons icon) {
  ForEachLayout([icon](Elements_ZVM_Results* layout) {
    for (std::size_t i = 0; i < layout->resultIcons.size(); ++i) {
      if (eng::SceneObject* object = layout->resultIcons[i].Get()) {
        object->SetActive(static_cast<int32_t>(i) == static_cast<int32_t>(icon));
      }
    }
  });
}

void Controller_ZVM_Results::SetNextDealButtonFlashing(bool flashing) {
  ForEachLayout([flashing](Elements_ZVM_Results* layout) {
    if (KVX::KVXImageFlasher* flasher = layout->nextDealFlasher.Get())
      flasher->SetFlashing(flashing, 0.8f, 1.5f, 0.2f, true);
  });
}

// Lifts the contents by half the tray's height: a tray of 200 gives a y of 100. The y is set, not
// added to, so repeated calls do not add up, and x is kept.
void Controller_ZVM_Results::MakeTrayRoom() {
  ZVM::CrossPromo::Tray_ZVM_Cross_Promo_Result_Screen* tray = resultsScreenCrossPromoTray();
  Elements_ZVM_Results* layout = currentlyDisplayedElement();
  if (tray == nullptr || layout == nullptr || !layout->contentsContainer) return;
  eng::LayoutRect* contents = layout->contentsContainer.Get();
  contents->SetAnchoredPosition(
      {contents->AnchoredPosition().x, tray->GetResultsTrayHeight(true) / 2.0f});
}

void Controller_ZVM_Results::ViewWillBeShown() {
  const eng::ObjPtr<Controller_ZVM_Results> self(this);
  if (KVX::KVXAppManager* app = KVX::KVXAppManager::instance().Get();
      app != nullptr && app->frameRateLimiter()) {
    // The flag keeps a second showing without a dismissal between from registering another
    // blocker.
    if (!frameRateBlocked_) {
      frameRateBlocker_ =
          KVX::KVXFrameRateLimiter::Blocker([alive = life_.Watch()] { return !alive.expired(); });
      app->frameRateLimiter()->AddFrameRateLimiterBlocker(frameRateBlocker_);
      frameRateBlocked_ = true;
    }
  }
  if (ZVM::CrossPromo::Tray_ZVM_Cross_Promo_Result_Screen* tray = resultsScreenCrossPromoTray();
      tray != nullptr && tray->IsResultScreenTrayReady()) {
    // A ready tray is attached even when the layout has no room for it; only the shift of the
    // contents depends on the room.
    tray->AttachCrossPromoTray();
    if (CurrentLayoutSupportsCrossPromoTray()) MakeTrayRoom();
  }
  const bool tablet = controller_zvm_results::IsTabletLayout();
  ForEachLayout([tablet](Elements_ZVM_Results* layout) {
    if (KVX::KVXHotSwapImage* image = layout->newDealButtonSwapImage.Get()) {
      image->SwapTo(tablet ? ButtonImages::GreenTab : ButtonImages::GreenPhone);
    }
  });
  // Attaching the tray and swapping images run other code, so the screen is checked before its
  // layouts are walked again.
  if (!self) return;
  const bool streak = Port_ZVM_Shell_Daily_Streak::FeatureAvailable();
  ForEachLayout([streak](Elements_ZVM_Results* layout) {
    eng::SceneObject* tracker = layout->dailyStreakContainer.Get();
    if (tracker == nullptr) return;
    // The tracker is switched on or off first and then configured, so it is active while the port
    // fills it. Without an installed port it is shown as it stands.
    tracker->SetActive(streak);
    Port_ZVM_Shell_Daily_Streak* port = Port_ZVM_Shell_Daily_Streak::installed();
    if (streak && port != nullptr) port->ConfigureResultsTracker(tracker);
  });
}

// Waits until the screen has finished appearing. The tray's opened position is updated before it
// opens, so that it moves to the right place for this layout.
void Controller_ZVM_Results::ViewWasShown() {
  SetNextDealButtonFlashing(true);
  ZVM::CrossPromo::Tray_ZVM_Cross_Promo_Result_Screen* tray = resultsScreenCrossPromoTray();
  if (tray != nullptr && tray->IsResultScreenTrayReady() && CurrentLayoutSupportsCrossPromoTray()) {
    tray->UpdateTrayOpenedPosition(false);
    tray->OpenCrossPromoTray();
  }
}

// The tray is detached whether or not it is ready or has room, since ViewWillBeShown may have
// attached it without opening it.
void Controller_ZVM_Results::ViewWillBeDismissed() {
  SetNextDealButtonFlashing(false);
  if (ZVM::CrossPromo::Tray_ZVM_Cross_Promo_Result_Screen* tray = resultsScreenCrossPromoTray())
    tray->DetachCrossPromoTray();
}

void Controller_ZVM_Results::ViewWasDismissed() {
  RemoveFrameRateBlocker();
}

// Reached from both the dismissal and the destructor; the flag lets the first call do the work and
// turns the next into nothing. It is cleared even when the app manager is already gone, as at
// shutdown.
void Controller_ZVM_Results::RemoveFrameRateBlocker() {
  if (!frameRateBlocked_) return;
  frameRateBlocked_ = false;
  if (KVX::KVXAppManager* app = KVX::KVXAppManager::instance().Get();
      app != nullptr && app->frameRateLimiter()) {
    app->frameRateLimiter()->RemoveFrameRateLimiterBlocker(frameRateBlocker_);
  }
}

// The base class must switch layouts first, because the leaderboard block and the room for the
// tray are both set on the displayed layout.
void Controller_ZVM_Results::HandleLayoutChanged(KVX::KVXLayout currentLayout) {
  const eng::ObjPtr<Controller_ZVM_Results> self(this);
  KVXMultiLayoutUI::HandleLayoutChanged(currentLayout);
  if (!self) return;
  PositionLeaderboardButton();
  ZVM::CrossPromo::Tray_ZVM_Cross_Promo_Result_Screen* tray = resultsScreenCrossPromoTray();
  // A screen that is not active leaves the tray alone.
  if (tray == nullptr || !tray->IsResultScreenTrayReady() || !GetSceneObject()->ActiveInHierarchy())
    return;
  const bool supports = CurrentLayoutSupportsCrossPromoTray();
  // Position and contents are adjusted only where there is room, but the visibility is updated in
  // both cases, so that a turn to a layout without room can hide the tray.
  if (supports) {
    tray->HandleTrayLayoutChanged();
    tray->UpdateTrayOpenedPosition(false);
    MakeTrayRoom();
  }
  tray->UpdateCrossPromoTrayVisibility(supports);
}

// Back acts as the first button. It counts as handled even when that button has no action, so the
// press goes no further.
bool Controller_ZVM_Results::HandleBackButtonPressed() {
  OnButtonOnePressed();
  return true;
}

// Null while no layout is displayed, so callers must allow for it, as for the target below.
const KVX::KVXPresentationParams* Controller_ZVM_Results::GetPresentationParams() {
  Elements_ZVM_Results* layout = currentlyDisplayedElement();
  return layout != nullptr ? layout->GetPresentationParams() : nullptr;
}

eng::Transform* Controller_ZVM_Results::GetPresentationTarget() {
  Elements_ZVM_Results* layout = currentlyDisplayedElement();
  return layout != nullptr ? layout->GetPresentationTarget() : nullptr;
}

}  // namespace ZVM::Shell
