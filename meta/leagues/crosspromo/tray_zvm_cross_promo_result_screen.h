// The promotion strip above the toolbar on the game results screen. The tray makes up to three
// variants of it (portrait phone or tablet, and with the alternate results screen a landscape
// one), shows the one that suits the screen, places it above the toolbar and lets each of the
// first ten buttons report its impression once per showing. Each variant opens at once and then
// plays its opening: a scroll of its content, a bounce of its first five buttons, or nothing, as
// its selector decides. No tray is made on a phone narrower than 1.75 : 1; every call on such a
// tray is harmless.
//
// The results screens attach, open, detach and measure the tray. Variants destroyed with the
// tray stop their animations; selectors and impressions never outlive them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "framework/ui/animation/kvx_tweener_base.h"
#include "meta/leagues/crosspromo/elements_zvm_cross_promo_tray.h"
#include "meta/leagues/crosspromo/manager_zvm_cross_promo.h"

namespace KVX {
class KVXNonDrawableGraphic;
class KVXTweenSequencer;
}  // namespace KVX

namespace ZVM::CrossPromo {

class Element_ZVM_Cross_Promo_Tray_Scrolling_Results;

// Chooses how a results variant opens.
using ResultsTrayOpenAnimTypeSelector =
    std::function<ResultsTrayOpenAnimType(Element_ZVM_Cross_Promo_Tray_Scrolling_Results*)>;

// The bounce's timing and heights, set on the tray.
struct ResultsTrayBounceSettings {
  float startAnimDelay = 0.0f;
  float buttonAnimHeight1 = 0.0f;
  float buttonAnimHeight2 = 0.0f;
  float buttonDropHeight = 0.0f;
  float buttonAnimUp1Duration = 0.0f;
  float buttonAnimUp2Duration = 0.0f;
  float buttonAnimDropDuration = 0.0f;
  KVX::KVXTweenerBase::TweenEasing buttonAnimEasing = KVX::KVXTweenerBase::TweenEasing::QuadOut;
  float buttonAnimInBetweenDelay = 0.0f;
};

class Element_ZVM_Cross_Promo_Tray_Scrolling_Results
    : public eng::Cloneable<Element_ZVM_Cross_Promo_Tray_Scrolling_Results,
                            UI::Element_ZVM_Cross_Promo_Tray_Scrolling> {
 public:
  static constexpr const char* RESULTS_SCREEN_TAG_PREFIX = "results-";
  static constexpr int32_t PULSE_ANIMATION_BUTTON_COUNT = 5;
  static constexpr float SCROLL_SECONDS = 1.0f;

  eng::ObjPtr<eng::SceneObject> trayBackground;
  eng::ObjPtr<eng::Image> trayBackgroundImg;
  eng::ObjPtr<KVX::KVXNonDrawableGraphic> inputBlocker;
  bool pipsEnabled = false;
  bool shouldAutoScroll = false;
  std::function<bool(int32_t)> attemptPromoImpressionAction;
  ResultsTrayOpenAnimTypeSelector resultsTrayOpenAnimSelector;
  ResultsTrayBounceSettings bounce;

  Element_ZVM_Cross_Promo_Tray_Scrolling_Results();
  // A copy plays nothing and has no impression callback; the selector is the default one.
  Element_ZVM_Cross_Promo_Tray_Scrolling_Results(
      const Element_ZVM_Cross_Promo_Tray_Scrolling_Results& other);

  // Results tags on every button, the scroll notification, the markers when enabled, then the
  // tray's own initialisation (closed, buttons initialised).
  void Init(Callback readyCallback, Callback closedCallback) override;
  void OnTrayWillOpen() override;
  void OnTrayOpen() override;
  void OnTrayClose() override;
  void OnScroll(const eng::Vector2& normalisedPosition) override;
  void TriggerImpressionOnVisibleButtons() override;

  // Stops the opening animation where it stands, puts the pulsed images back and lets go of it.
  void CancelOpenAnimation();
  bool IsOpenAnimationPlaying() const;
  ResultsTrayOpenAnimType SelectOpenAnimType();
  // A touch on the strip while its buttons bounce: the input blocker's press reports it to the
  // manager (Init binds it).
  void OnTrayClickedDuringAnimation();
  void SetBackgroundColor(const eng::Color& color);
  float GetBackgroundHeight() const;

  // Scroll unless told not to, else bounce when the manager pulses results promotions, else
  // nothing.
  static ResultsTrayOpenAnimType DefaultSelector(
      Element_ZVM_Cross_Promo_Tray_Scrolling_Results* element);

 protected:
  void OnDestroy() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void StartScrollSequence();
  void StartBounceSequence();
  void SetInputBlockerEnabled(bool enabled);

  std::shared_ptr<KVX::KVXTweenSequencer> openTweenSequenceController_;
};

class Tray_ZVM_Cross_Promo_Result_Screen
    : public eng::Cloneable<Tray_ZVM_Cross_Promo_Result_Screen> {
 public:
  static constexpr int32_t PROMO_IMPRESSION_ARRAY_SIZE = 10;

  eng::ObjPtr<Element_ZVM_Cross_Promo_Tray_Scrolling_Results> scrollingTrayPhonePortraitPrefab;
  eng::ObjPtr<Element_ZVM_Cross_Promo_Tray_Scrolling_Results> scrollingTrayPhoneLandscapePrefab;
  eng::ObjPtr<Element_ZVM_Cross_Promo_Tray_Scrolling_Results> scrollingTrayTabletPrefab;
  eng::ObjPtr<Element_ZVM_Cross_Promo_Tray_Scrolling_Results> scrollingTrayTabletLandscapePrefab;
  float bufferAboveToolbar = 20.0f;
  ResultsTrayBounceSettings bounce;

  eng::ObjPtr<Element_ZVM_Cross_Promo_Tray_Scrolling_Results> crossPromoTray;
  eng::ObjPtr<Element_ZVM_Cross_Promo_Tray_Scrolling_Results> optionalLandscapeCrossPromoTray;
  eng::ObjPtr<Element_ZVM_Cross_Promo_Tray_Scrolling_Results> optionalTabletLandscapeCrossPromoTray;
  bool trayIsAttached = false;
  std::array<bool, PROMO_IMPRESSION_ARRAY_SIZE> promoImpressionArray{};

  Tray_ZVM_Cross_Promo_Result_Screen() = default;
  // A copy has made no variants and is not attached.
  Tray_ZVM_Cross_Promo_Result_Screen(const Tray_ZVM_Cross_Promo_Result_Screen& other);

  // Makes the variants the device calls for and hides them.
  void SetupCrossPromoResultsTray();
  void AttachCrossPromoTray();
  // Opens every variant at once (a new showing: no impressions reported yet) and shows the one
  // that suits the screen; only when ready and attached.
  void OpenCrossPromoTray();
  void DetachCrossPromoTray();
  void UpdateCrossPromoTrayVisibility(bool show);
  bool IsResultScreenTrayReady() const;
  bool ScreenIsLandscapeWithOptionalTrayReady() const;
  // Above the toolbar's top (with the buffer) or at the toolbar's offset.
  void UpdateTrayOpenedPosition(bool aboveToolbar);
  void UpdateTrayOpenedPosition(const eng::Vector2& position);
  void UpdateTrayBackgroundColor(const eng::Color& color);
  float GetResultsTrayHeight(bool includeOffset) const;
  void HandleTrayLayoutChanged();
  void SetAutoScrolling(bool autoScroll);
  void SetTrayOpenAnimTypeSelector(const ResultsTrayOpenAnimTypeSelector& selector);
  void UpdatePipAmount();
  // "None", "Scroll" or "Bounce": how the visible variant opens.
  std::string GetTrayOpenImpressionAnimationType();
  // Each of the first ten indexes once per showing, no other.
  bool AttemptTriggerPromoImpression(int32_t index);
  // The variant the screen shows.
  Element_ZVM_Cross_Promo_Tray_Scrolling_Results* VisibleVariant() const;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  Element_ZVM_Cross_Promo_Tray_Scrolling_Results* MakeVariant(
      const Element_ZVM_Cross_Promo_Tray_Scrolling_Results* templ);
  std::vector<Element_ZVM_Cross_Promo_Tray_Scrolling_Results*> Variants() const;
  void HideAll();
};

}  // namespace ZVM::CrossPromo
