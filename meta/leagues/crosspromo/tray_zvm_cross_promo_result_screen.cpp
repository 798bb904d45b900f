/*
 * Runs the promotion strip on the results screen. The tray component copies strip templates that
 * suit the device, then attaches, opens, places and hides the copies; a strip filters its buttons,
 * plays its opening animation and reports what the player sees. The expected order is setup,
 * attach, open, detach, and calls made too early mostly return without effect. Scrolling leads
 * from OnScroll to the impression check, which asks the tray through a callback, so the strips
 * share one record of reported indexes. Calls that may run outside code are followed by a test of
 * a weak self pointer, because the object may be gone by then.
 */
#include "meta/leagues/crosspromo/tray_zvm_cross_promo_result_screen.h"

#include <algorithm>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "framework/core/app/kvx_app_screen_manager.h"
#include "framework/core/util/kvx_util_screen.h"
#include "framework/ui/animation/kvx_tween_sequencer.h"
#include "framework/ui/animation/kvx_vector_tweeners.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "framework/ui/widgets/kvx_button.h"
#include "meta/leagues/leagues/port_zvm_leagues_shell.h"

namespace ZVM::CrossPromo {

namespace {

// Can be null, so callers test the result before use.
Manager_ZVM_Cross_Promo* Promo() {
  return Manager_ZVM_Cross_Promo::instance().Get();
}

// Without a screen manager the device counts as a phone, which also makes the aspect ratio test in
// SetupCrossPromoResultsTray apply.
bool IsTablet() {
  const KVX::KVXAppScreenManager* screen = KVX::KVXAppScreenManager::instance().Get();
  return screen != nullptr && screen->isTablet();
}

// Reads the orientation of the layout the UI manager has in use, not the screen's measurements.
bool IsLandscapeLayout() {
  return KVX::KVXUIManager::currentLayout.orientation ==
         KVX::KVXLayout::LayoutOrientations::Landscape;
}

}  // namespace

// ---- Element_ZVM_Cross_Promo_Tray_Scrolling_Results --------------------------------------

Element_ZVM_Cross_Promo_Tray_Scrolling_Results::Element_ZVM_Cross_Promo_Tray_Scrolling_Results()
    : resultsTrayOpenAnimSelector(
          &Element_ZVM_Cross_Promo_Tray_Scrolling_Results::DefaultSelector) {}

// Fields are copied by name, so a new field must be added here or the copy starts with its
// default. The impression callback is left out on purpose of ownership: it belongs to one tray,
// and MakeVariant binds a new one.
Element_ZVM_Cross_Promo_Tray_Scrolling_Results::Element_ZVM_Cross_Promo_Tray_Scrolling_Results(
    const Element_ZVM_Cross_Promo_Tray_Scrolling_Results& other)
    : eng::Cloneable<Element_ZVM_Cross_Promo_Tray_Scrolling_Results,
                     UI::Element_ZVM_Cross_Promo_Tray_Scrolling>(other),
      trayBackground(other.trayBackground),
      trayBackgroundImg(other.trayBackgroundImg),
      inputBlocker(other.inputBlocker),
      pipsEnabled(other.pipsEnabled),
      shouldAutoScroll(other.shouldAutoScroll),
      resultsTrayOpenAnimSelector(&Element_ZVM_Cross_Promo_Tray_Scrolling_Results::DefaultSelector),
      bounce(other.bounce) {}

// Turns the copied pointers from the source's child objects to the copy's own. A new pointer to a
// child needs a line here, or the copy would act on the template's object, for example by
// colouring its background.
void Element_ZVM_Cross_Promo_Tray_Scrolling_Results::RemapReferences(
    const eng::ObjectRemap& remap) {
  UI::Element_ZVM_Cross_Promo_Tray_Scrolling::RemapReferences(remap);
  remap.Remap(trayBackground);
  remap.Remap(trayBackgroundImg);
  remap.Remap(inputBlocker);
}

// Auto scroll wins when the manager's pulse flag is set as well. A null element skips the scroll
// test and can still give Bounce.
ResultsTrayOpenAnimType Element_ZVM_Cross_Promo_Tray_Scrolling_Results::DefaultSelector(
    Element_ZVM_Cross_Promo_Tray_Scrolling_Results* element) {
  if (element != nullptr && element->shouldAutoScroll) return ResultsTrayOpenAnimType::Scroll;
  const Manager_ZVM_Cross_Promo* promo = Promo();
  if (promo != nullptr && promo->pulseAnimationOnResultsScreenPromo)
    return ResultsTrayOpenAnimType::Bounce;
  return ResultsTrayOpenAnimType::None;
}

ResultsTrayOpenAnimType Element_ZVM_Cross_Promo_Tray_Scrolling_Results::SelectOpenAnimType() {
  // The call goes through a copy, so a selector that replaces resultsTrayOpenAnimSelector while
  // running does not destroy itself. An empty selector means no animation.
  // GetTrayOpenImpressionAnimationType calls this too, so a selector should have no side effects.
  const ResultsTrayOpenAnimTypeSelector selector = resultsTrayOpenAnimSelector;
  return selector ? selector(this) : ResultsTrayOpenAnimType::None;
}

// The tags are changed before the base class's Init, which initialises the buttons, so that they
// start with their results tags.
void Element_ZVM_Cross_Promo_Tray_Scrolling_Results::Init(Callback readyCallback,
                                                          Callback closedCallback) {
  const std::string prefix = RESULTS_SCREEN_TAG_PREFIX;
  for (const auto& entry : crossPromoButtons) {
    UI::Button_ZVM_Cross_Promo* button = entry.Get();
    // rfind with position 0 is a test for "starts with". "tray0" becomes "results-tray0", and a
    // second Init leaves it alone instead of adding the prefix twice.
    if (button != nullptr && button->crossPromoTag.rfind(prefix, 0) != 0)
      button->crossPromoTag = prefix + button->crossPromoTag;
  }
  // The base Init may run code that destroys this strip, so members are touched again only after
  // this pointer has been tested.
  const eng::ObjPtr<Element_ZVM_Cross_Promo_Tray_Scrolling_Results> self(this);
  if (!pipsEnabled) pipParent = nullptr;  // no markers are collected
  UI::Element_ZVM_Cross_Promo_Tray_Scrolling::Init(std::move(readyCallback),
                                                   std::move(closedCallback));
  if (!self) return;
  trayIsForResultsScreen = true;
  // The blocker takes the touches that land on the strip while its buttons bounce.
  if (KVX::KVXNonDrawableGraphic* blocker = inputBlocker.Get()) {
    if (auto* press = blocker->GetSceneObject()->GetComponent<eng::Button>()) {
      // Clearing first keeps a repeated Init from reporting one touch twice. It also removes
      // listeners added to this button elsewhere.
      press->OnClick().RemoveAllListeners();
      press->OnClick().AddListener(rt::Delegate<void()>([self] {
        if (self) self->OnTrayClickedDuringAnimation();
      }));
    }
  }
  if (pipsEnabled && pipParent) {
    pipParent->SetActive(true);
    if (!self) return;
    SetActivePip(0);
  }
}

void Element_ZVM_Cross_Promo_Tray_Scrolling_Results::OnTrayClickedDuringAnimation() {
  if (Manager_ZVM_Cross_Promo* promo = Promo()) promo->trayClickedDuringAnimation.Trigger();
}

// Only the graphic is switched. The blocker's object and its Button stay as they are, so the
// listener bound in Init is kept.
void Element_ZVM_Cross_Promo_Tray_Scrolling_Results::SetInputBlockerEnabled(bool enabled) {
  if (KVX::KVXNonDrawableGraphic* blocker = inputBlocker.Get()) blocker->SetEnabled(enabled);
}

void Element_ZVM_Cross_Promo_Tray_Scrolling_Results::OnTrayWillOpen() {
  // A new opening starts with touches let through, whatever state an earlier bounce left;
  // StartBounceSequence turns the blocker on again if needed.
  SetInputBlockerEnabled(false);
  // With markers, the buttons and markers of the first opening stay for the tray's life.
  if (pipsEnabled && hasSetUpPips) return;
  // Starts from the full list and takes out what is not ready, which keeps the order. With tray1
  // not ready the list is tray0, tray2, so tray2 has index 1 for the bounce delay and the
  // impression record.
  activeCrossPromoButtons = crossPromoButtons;
  const eng::ObjPtr<Element_ZVM_Cross_Promo_Tray_Scrolling_Results> self(this);
  for (const auto& entry : crossPromoButtons) {
    UI::Button_ZVM_Cross_Promo* button = entry.Get();
    if (button == nullptr) continue;
    const bool ready = button->IsCrossPromoButtonReady();
    button->GetSceneObject()->SetActive(ready);
    if (!self) return;
    // Erases from the second list, so the loop over crossPromoButtons stays valid.
    if (!ready) std::erase(activeCrossPromoButtons, entry);
  }
  // The loop skips null entries without removing them; they go here, so that the list's size,
  // which divides the row in the impression check, counts real buttons.
  std::erase_if(activeCrossPromoButtons,
                [](const auto& button) { return button.Get() == nullptr; });
  if (eng::LayoutRect* content = scrollingContent.Get())
    content->SetAnchoredPosition(eng::Vector2(0.0f, 0.0f));
  if (pipsEnabled) {
    SetupPips();
    hasSetUpPips = true;
  }
}

void Element_ZVM_Cross_Promo_Tray_Scrolling_Results::OnTrayOpen() {
  // A new opening may report one player scroll again. The old animation is stopped before the next
  // is chosen, so that two sequences never move the same content.
  hasSentAnalyticsEvent = false;
  CancelOpenAnimation();
  switch (SelectOpenAnimType()) {
    case ResultsTrayOpenAnimType::Bounce:
      StartBounceSequence();
      break;
    case ResultsTrayOpenAnimType::Scroll:
      StartScrollSequence();
      break;
    case ResultsTrayOpenAnimType::None:
      break;
  }
}

void Element_ZVM_Cross_Promo_Tray_Scrolling_Results::StartScrollSequence() {
  eng::LayoutRect* content = scrollingContent.Get();
  if (content == nullptr) return;
  auto sequence = KVX::KVXTweenSequencer::Create();
  // The content starts a quarter of its width to the left and slides to 0 in SCROLL_SECONDS: a
  // width of 600 starts at -150.
  const eng::Vector2 from(-0.25f * content->SizeDelta().x, 0.0f);
  // Set at once, so the content is already at the start place before the tween first runs.
  content->SetAnchoredPosition(from);
  sequence->AddTweener(KVX::Animations::KVXAnchoredPositionTweener::GetPooledTween(
      from, eng::Vector2(0.0f, 0.0f), content, SCROLL_SECONDS, 0.0f,
      KVX::KVXTweenerBase::TweenEasing::QuadOut));
  // The callback is stored inside the sequence. A strong pointer there would make the sequence own
  // itself and never be freed.
  const std::weak_ptr<KVX::KVXTweenSequencer> started = sequence;
  const eng::ObjPtr<Element_ZVM_Cross_Promo_Tray_Scrolling_Results> self(this);
  sequence->onSequenceCompleted +=
      KVX::KVXTweenSequencer::SequenceCompleteCallback([self, started](bool, bool) {
        // Lets go only if this sequence is still the stored one; a later opening may have put
        // another in its place.
        if (self && self->openTweenSequenceController_ == started.lock())
          self->openTweenSequenceController_.reset();
      });
  // Stored before the start, so a sequence that completes during StartSequence is still found and
  // released by its callback.
  openTweenSequenceController_ = sequence;
  sequence->StartSequence();
}

void Element_ZVM_Cross_Promo_Tray_Scrolling_Results::StartBounceSequence() {
  auto sequence = KVX::KVXTweenSequencer::Create();
  // From here touches on the strip go to the blocker, until the sequence's completion or the next
  // opening turns it off.
  SetInputBlockerEnabled(true);
  // At most five buttons bounce; with three active ones the count is 3, which also keeps the index
  // inside the list.
  const size_t count =
      std::min<size_t>(PULSE_ANIMATION_BUTTON_COUNT, activeCrossPromoButtons.size());
  for (size_t i = 0; i < count; ++i) {
    UI::Button_ZVM_Cross_Promo* button = activeCrossPromoButtons[i].Get();
    if (button == nullptr) continue;
    UI::ButtonPulse pulse;
    // The delay grows with the place in the list, so with 0.3 and 0.5 the third button starts at
    // 0.3 + 2 x 0.5 = 1.3 seconds. A button that is gone leaves its gap in the timing.
    pulse.delay = bounce.startAnimDelay + static_cast<float>(i) * bounce.buttonAnimInBetweenDelay;
    pulse.height1 = bounce.buttonAnimHeight1;
    pulse.height2 = bounce.buttonAnimHeight2;
    pulse.dropHeight = bounce.buttonDropHeight;
    pulse.up1Duration = bounce.buttonAnimUp1Duration;
    pulse.up2Duration = bounce.buttonAnimUp2Duration;
    pulse.dropDuration = bounce.buttonAnimDropDuration;
    pulse.easing = bounce.buttonAnimEasing;
    // The pulses share one sequence, so a single cancel stops them together.
    button->AnimateButtonPulse(*sequence, pulse);
  }
  const std::weak_ptr<KVX::KVXTweenSequencer> started = sequence;
  const eng::ObjPtr<Element_ZVM_Cross_Promo_Tray_Scrolling_Results> self(this);
  sequence->onSequenceCompleted +=
      KVX::KVXTweenSequencer::SequenceCompleteCallback([self, started](bool, bool) {
        if (!self) return;
        // Done before the match test, because CancelOpenAnimation empties the stored pointer
        // first; if a cancel raises this callback, touches must still be let through.
        self->SetInputBlockerEnabled(false);
        if (self->openTweenSequenceController_ == started.lock())
          self->openTweenSequenceController_.reset();
      });
  openTweenSequenceController_ = sequence;
  sequence->StartSequence();
}

void Element_ZVM_Cross_Promo_Tray_Scrolling_Results::CancelOpenAnimation() {
  if (!openTweenSequenceController_) return;
  // Moving the pointer out empties the member first, so a callback that calls back in here returns
  // at the top. The local pointer keeps the sequence alive until the cancel is done.
  const std::shared_ptr<KVX::KVXTweenSequencer> sequence = std::move(openTweenSequenceController_);
  if (sequence->isPlaying()) sequence->CancelSequence(false, false);
}

bool Element_ZVM_Cross_Promo_Tray_Scrolling_Results::IsOpenAnimationPlaying() const {
  return openTweenSequenceController_ && openTweenSequenceController_->isPlaying();
}

void Element_ZVM_Cross_Promo_Tray_Scrolling_Results::OnTrayClose() {
  CancelOpenAnimation();
}

// Runs on scroll notifications, whether the player or the opening animation moved the content; the
// pointer test below tells the two apart.
void Element_ZVM_Cross_Promo_Tray_Scrolling_Results::OnScroll(
    const eng::Vector2& normalisedPosition) {
  HoldFrameRateWhileScrolling();
  if (pipsEnabled) LightPipForPosition(normalisedPosition.x);
  if (!hasSentAnalyticsEvent && IsPointerHeldOnTray()) {
    // Set before the trigger, so a listener that causes another scroll does not lead to a second
    // report. OnTrayOpen clears it.
    hasSentAnalyticsEvent = true;
    const eng::ObjPtr<Element_ZVM_Cross_Promo_Tray_Scrolling_Results> self(this);
    if (Manager_ZVM_Cross_Promo* promo = Promo()) promo->trayScrolled.Trigger();
    if (!self) return;
  }
  TriggerImpressionOnVisibleButtons();
}

// Finds the active buttons in view and reports those the tray has not yet counted in this showing.
// Without a callback, as on a template, it reports nothing.
void Element_ZVM_Cross_Promo_Tray_Scrolling_Results::TriggerImpressionOnVisibleButtons() {
  if (!attemptPromoImpressionAction || !GetSceneObject()->ActiveInHierarchy()) return;
  const eng::LayoutRect* content = scrollingContent.Get();
  const eng::LayoutRect* viewport = nullptr;
  if (const eng::ScrollView* view = scrollView.Get()) viewport = view->Viewport();
  if (content == nullptr || viewport == nullptr) return;
  const int n = static_cast<int>(activeCrossPromoButtons.size());
  if (n == 0) return;
  const float x0 = content->AnchoredPosition().x;
  const float a = viewport->GetRect().width;
  const float c = content->GetRect().width;
  const eng::ObjPtr<Element_ZVM_Cross_Promo_Tray_Scrolling_Results> self(this);
  // Works on copies of the list and the callback, since ImpressionAction may run code that changes
  // or destroys the originals.
  const auto active = activeCrossPromoButtons;
  const auto allow = attemptPromoImpressionAction;
  for (int i = 0; i < n; ++i) {
    UI::Button_ZVM_Cross_Promo* button = active[static_cast<size_t>(i)].Get();
    if (button == nullptr) continue;
    // Each button has an equal share of the row and is tested at three quarters of it. Three
    // buttons on a width of 600 give 150, 350 and 550. A viewport of 400 at x0 = 0 covers 0 to
    // 400, so buttons 0 and 1 count; at x0 = -200 it covers 200 to 600, so 1 and 2 do.
    const float point = (static_cast<float>(i) + 0.75f) / static_cast<float>(n) * c;
    if (!(-x0 < point && point < a - x0)) continue;
    // Asked last because a yes also marks the index as used; asking for a button out of view would
    // spend its one report.
    if (!allow(i)) continue;
    button->ImpressionAction();
    if (!self) return;
  }
}

void Element_ZVM_Cross_Promo_Tray_Scrolling_Results::SetBackgroundColor(const eng::Color& color) {
  if (eng::Image* background = trayBackgroundImg.Get()) background->SetColor(color);
}

// Gives 0 when the background or its rectangle is missing, so height sums still work.
float Element_ZVM_Cross_Promo_Tray_Scrolling_Results::GetBackgroundHeight() const {
  const eng::SceneObject* background = trayBackground.Get();
  const eng::LayoutRect* rect =
      background != nullptr ? background->GetComponent<eng::LayoutRect>() : nullptr;
  return rect != nullptr ? rect->GetRect().height : 0.0f;
}

void Element_ZVM_Cross_Promo_Tray_Scrolling_Results::OnDestroy() {
  // Stops the animation before the base class tears down, so no tween goes on moving objects of a
  // destroyed strip.
  CancelOpenAnimation();
  UI::Element_ZVM_Cross_Promo_Tray_Scrolling::OnDestroy();
}

// ---- Tray_ZVM_Cross_Promo_Result_Screen -------------------------------------------------

Tray_ZVM_Cross_Promo_Result_Screen::Tray_ZVM_Cross_Promo_Result_Screen(
    const Tray_ZVM_Cross_Promo_Result_Screen& other)
    : eng::Cloneable<Tray_ZVM_Cross_Promo_Result_Screen>(other),
      scrollingTrayPhonePortraitPrefab(other.scrollingTrayPhonePortraitPrefab),
      scrollingTrayPhoneLandscapePrefab(other.scrollingTrayPhoneLandscapePrefab),
      scrollingTrayTabletPrefab(other.scrollingTrayTabletPrefab),
      scrollingTrayTabletLandscapePrefab(other.scrollingTrayTabletLandscapePrefab),
      bufferAboveToolbar(other.bufferAboveToolbar),
      bounce(other.bounce) {}

// The four template pointers are not remapped, so a copied tray goes on making its strips from the
// same templates as its source.
void Tray_ZVM_Cross_Promo_Result_Screen::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(crossPromoTray);
  remap.Remap(optionalLandscapeCrossPromoTray);
  remap.Remap(optionalTabletLandscapeCrossPromoTray);
}

// Lists the strips that exist, the main one first. It is empty before setup or when no strip was
// made, which turns the loops over it into no-ops.
std::vector<Element_ZVM_Cross_Promo_Tray_Scrolling_Results*>
Tray_ZVM_Cross_Promo_Result_Screen::Variants() const {
  std::vector<Element_ZVM_Cross_Promo_Tray_Scrolling_Results*> made;
  for (const auto* entry : {&crossPromoTray, &optionalLandscapeCrossPromoTray,
                            &optionalTabletLandscapeCrossPromoTray}) {
    if (Element_ZVM_Cross_Promo_Tray_Scrolling_Results* variant = entry->Get())
      made.push_back(variant);
  }
  return made;
}

Element_ZVM_Cross_Promo_Tray_Scrolling_Results* Tray_ZVM_Cross_Promo_Result_Screen::MakeVariant(
    const Element_ZVM_Cross_Promo_Tray_Scrolling_Results* templ) {
  Element_ZVM_Cross_Promo_Tray_Scrolling_Results* made =
      eng::InstantiateComponent(templ, GetSceneObject(), false);
  if (made == nullptr) return nullptr;
  const eng::ObjPtr<Tray_ZVM_Cross_Promo_Result_Screen> self(this);
  // Bound before Init, so it is in place for anything Init sets off. The weak pointer makes it
  // answer false once the tray is gone.
  made->attemptPromoImpressionAction = [self](int32_t index) {
    return self && self->AttemptTriggerPromoImpression(index);
  };
  // Replaces the settings copied from the template, so the tray's own values are the ones that
  // count.
  made->bounce = bounce;
  made->Init(nullptr, nullptr);
  return made;
}

void Tray_ZVM_Cross_Promo_Result_Screen::SetupCrossPromoResultsTray() {
  const Manager_ZVM_Cross_Promo* promo = Promo();
  const bool tablet = IsTablet();
  // 1.75 stands in when there is no manager. A phone at 1.78 gets a strip and one at 1.6 does not;
  // tablets skip the test.
  const float minAspect = promo != nullptr ? promo->resultsScreenTrayMinAspectRatioPhone : 1.75f;
  if (!tablet && KVX::KVXUtil::GetScreenAspectRatio() < minAspect)
    return;  // no tray on a squat phone
  const eng::ObjPtr<Tray_ZVM_Cross_Promo_Result_Screen> self(this);
  // An existing strip is kept, so setup can be called again without making a second copy.
  if (!crossPromoTray) {
    const auto& templ = tablet ? scrollingTrayTabletPrefab : scrollingTrayPhonePortraitPrefab;
    if (templ) crossPromoTray = MakeVariant(templ.Get());
    if (!self) return;
  }
  if (promo != nullptr && promo->useAlternateResultScreenUIForCrossPromoTray) {
    // A reference to the field, so that the assignment below stores the new strip in the tray. One
    // setup call makes at most two strips: the main one and the landscape one for this kind of
    // device.
    auto& landscape =
        tablet ? optionalTabletLandscapeCrossPromoTray : optionalLandscapeCrossPromoTray;
    const auto& templ =
        tablet ? scrollingTrayTabletLandscapePrefab : scrollingTrayPhoneLandscapePrefab;
    if (!landscape && templ) landscape = MakeVariant(templ.Get());
    if (!self) return;
  }
  // Also hides a strip that was showing when setup is called again; OpenCrossPromoTray shows it.
  HideAll();
}

// Deactivates the strips without toggling them closed; DetachCrossPromoTray does the closing.
void Tray_ZVM_Cross_Promo_Result_Screen::HideAll() {
  const eng::ObjPtr<Tray_ZVM_Cross_Promo_Result_Screen> self(this);
  for (Element_ZVM_Cross_Promo_Tray_Scrolling_Results* variant : Variants()) {
    variant->GetSceneObject()->SetActive(false);
    if (!self) return;
  }
}

void Tray_ZVM_Cross_Promo_Result_Screen::AttachCrossPromoTray() {
  // Attaching needs the main strip, so setup has to come first. Opening and placing check the flag
  // set here.
  if (!crossPromoTray) return;
  trayIsAttached = true;
  GetTransform()->SetAsLastSibling();
}

bool Tray_ZVM_Cross_Promo_Result_Screen::IsResultScreenTrayReady() const {
  Element_ZVM_Cross_Promo_Tray_Scrolling_Results* main = crossPromoTray.Get();
  return main != nullptr && main->IsCrossPromoTrayReady();
}

// Tests that a landscape strip exists and the layout is landscape; whether its promotions are
// ready is not asked.
bool Tray_ZVM_Cross_Promo_Result_Screen::ScreenIsLandscapeWithOptionalTrayReady() const {
  return (optionalLandscapeCrossPromoTray || optionalTabletLandscapeCrossPromoTray) &&
         IsLandscapeLayout();
}

Element_ZVM_Cross_Promo_Tray_Scrolling_Results* Tray_ZVM_Cross_Promo_Result_Screen::VisibleVariant()
    const {
  if (ScreenIsLandscapeWithOptionalTrayReady()) {
    Element_ZVM_Cross_Promo_Tray_Scrolling_Results* landscape =
        IsTablet() ? optionalTabletLandscapeCrossPromoTray.Get()
                   : optionalLandscapeCrossPromoTray.Get();
    // Falls back to the main strip when the landscape one for this kind of device was not made.
    if (landscape != nullptr) return landscape;
  }
  return crossPromoTray.Get();
}

void Tray_ZVM_Cross_Promo_Result_Screen::OpenCrossPromoTray() {
  if (!IsResultScreenTrayReady() || !trayIsAttached) return;
  const eng::ObjPtr<Tray_ZVM_Cross_Promo_Result_Screen> self(this);
  // The variant that suits the screen shows first, so that its opening (at once) reports itself
  // and starts its animation; the hidden ones open silently.
  Element_ZVM_Cross_Promo_Tray_Scrolling_Results* visible = VisibleVariant();
  for (Element_ZVM_Cross_Promo_Tray_Scrolling_Results* variant : Variants()) {
    variant->GetSceneObject()->SetActive(variant == visible);
    if (!self) return;
  }
  Element_ZVM_Cross_Promo_Tray_Scrolling_Results* main = crossPromoTray.Get();
  // The main strip stands for the rest, as they are opened and closed together. If it is open
  // already, only the visible strip was swapped above: no new showing, and the impression record
  // is kept.
  if (main == nullptr || main->IsTrayOpen()) return;
  // Cleared before the toggles, because opening may already lead to impressions, which would
  // otherwise be refused or wiped.
  promoImpressionArray.fill(false);
  for (Element_ZVM_Cross_Promo_Tray_Scrolling_Results* variant : Variants()) {
    variant->ToggleCrossPromoTray(0.0f);
    if (!self) return;
  }
}

void Tray_ZVM_Cross_Promo_Result_Screen::DetachCrossPromoTray() {
  if (!crossPromoTray) return;
  const eng::ObjPtr<Tray_ZVM_Cross_Promo_Result_Screen> self(this);
  for (Element_ZVM_Cross_Promo_Tray_Scrolling_Results* variant : Variants()) {
    // The call is a toggle, so a closed strip must be skipped or it would open.
    if (variant->IsTrayOpen()) variant->ToggleCrossPromoTray(0.0f);
    if (!self) return;
  }
  HideAll();
  if (!self) return;
  trayIsAttached = false;
}

void Tray_ZVM_Cross_Promo_Result_Screen::UpdateCrossPromoTrayVisibility(bool show) {
  if (trayIsAttached && show) {
    OpenCrossPromoTray();
  } else {
    // Also taken when show is true but the tray is not attached.
    HideAll();
  }
}

// Moves the visible strip alone, so it has to be called again when another strip becomes the
// visible one. Calls before attaching are ignored.
void Tray_ZVM_Cross_Promo_Result_Screen::UpdateTrayOpenedPosition(bool aboveToolbar) {
  if (!trayIsAttached) return;
  Element_ZVM_Cross_Promo_Tray_Scrolling_Results* visible = VisibleVariant();
  if (visible == nullptr) return;
  float y = 0.0f;
  if (Leagues::Port_ZVM_Leagues_Shell* shell = Leagues::Port_ZVM_Leagues_Shell::Get()) {
    // With the toolbar's top at 120 and the buffer of 20, y is 140. Otherwise the toolbar's offset
    // is used, or 0 if it has none.
    y = aboveToolbar ? shell->GetToolbarTop() + bufferAboveToolbar
                     : shell->GetToolbarOffsetY().value_or(0.0f);
  } else if (aboveToolbar) {
    y = bufferAboveToolbar;
  }
  visible->SetTrayOpenPosition(eng::Vector2(0.0f, y));
}

void Tray_ZVM_Cross_Promo_Result_Screen::UpdateTrayOpenedPosition(const eng::Vector2& position) {
  if (!trayIsAttached) return;
  if (Element_ZVM_Cross_Promo_Tray_Scrolling_Results* visible = VisibleVariant())
    visible->SetTrayOpenPosition(position);
}

void Tray_ZVM_Cross_Promo_Result_Screen::UpdateTrayBackgroundColor(const eng::Color& color) {
  if (!crossPromoTray) return;
  for (Element_ZVM_Cross_Promo_Tray_Scrolling_Results* variant : Variants())
    variant->SetBackgroundColor(color);
}

// Needs the main strip but not attachment. A background of 160 and a toolbar offset of 90 give 250
// with includeOffset, else 160.
float Tray_ZVM_Cross_Promo_Result_Screen::GetResultsTrayHeight(bool includeOffset) const {
  if (!crossPromoTray) return 0.0f;
  const Element_ZVM_Cross_Promo_Tray_Scrolling_Results* visible = VisibleVariant();
  float height = visible != nullptr ? visible->GetBackgroundHeight() : 0.0f;
  if (includeOffset) {
    if (Leagues::Port_ZVM_Leagues_Shell* shell = Leagues::Port_ZVM_Leagues_Shell::Get()) {
      height += shell->GetToolbarOffsetY().value_or(0.0f);
    }
  }
  return height;
}

// Stops running animations only; choosing and placing the strip for the new layout is left to the
// caller.
void Tray_ZVM_Cross_Promo_Result_Screen::HandleTrayLayoutChanged() {
  for (Element_ZVM_Cross_Promo_Tray_Scrolling_Results* variant : Variants())
    variant->CancelOpenAnimation();
}

// Reaches the strips made so far, so it must follow setup; a strip made later starts from its
// template's value.
void Tray_ZVM_Cross_Promo_Result_Screen::SetAutoScrolling(bool autoScroll) {
  for (Element_ZVM_Cross_Promo_Tray_Scrolling_Results* variant : Variants())
    variant->shouldAutoScroll = autoScroll;
}

// Also for existing strips only. An empty selector is stored as given and means no animation, not
// the default choice.
void Tray_ZVM_Cross_Promo_Result_Screen::SetTrayOpenAnimTypeSelector(
    const ResultsTrayOpenAnimTypeSelector& selector) {
  for (Element_ZVM_Cross_Promo_Tray_Scrolling_Results* variant : Variants())
    variant->resultsTrayOpenAnimSelector = selector;
}

void Tray_ZVM_Cross_Promo_Result_Screen::UpdatePipAmount() {
  for (Element_ZVM_Cross_Promo_Tray_Scrolling_Results* variant : Variants()) {
    if (variant->pipsEnabled) variant->SetupPips();
  }
}

// Runs the selector again instead of remembering what was played, so the answer follows the flags
// as they are now.
std::string Tray_ZVM_Cross_Promo_Result_Screen::GetTrayOpenImpressionAnimationType() {
  Element_ZVM_Cross_Promo_Tray_Scrolling_Results* visible = VisibleVariant();
  if (visible == nullptr) return "None";
  switch (visible->SelectOpenAnimType()) {
    case ResultsTrayOpenAnimType::Scroll:
      return "Scroll";
    case ResultsTrayOpenAnimType::Bounce:
      return "Bounce";
    default:
      return "None";
  }
}

// The index is a place in a strip's active list, and the strips share the record. Index 1 gives
// true once, then false from any strip until the next opening clears it; index 10 gives false.
bool Tray_ZVM_Cross_Promo_Result_Screen::AttemptTriggerPromoImpression(int32_t index) {
  if (index < 0 || index >= PROMO_IMPRESSION_ARRAY_SIZE) return false;
  bool& reported = promoImpressionArray[static_cast<size_t>(index)];
  if (reported) return false;
  reported = true;
  return true;
}

}  // namespace ZVM::CrossPromo
