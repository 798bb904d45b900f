/*
 * Shows a month's trophy and the meter that measures crowns against the bronze, silver and gold
 * requirements. The meter reads its numbers from the daily challenge manager, sets or tweens the
 * bar, then has its three markers load their trophies through a proxy, which instantiates the
 * month's template and lets the trophy view fill in materials and textures. Loaded assets are held
 * by handle: the proxy keeps the template and its instance until UnloadResources, and the trophy
 * view keeps its textures until it is destroyed. Without a manager the meter leaves its display as
 * it is.
 */
#include "meta/goals/daily_challenge/view_zvm_trophy.h"

#include <array>
#include <string>
#include <utility>

#include "engine/anim/animation.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "framework/core/assets/kvx_asset.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/services/audio/kvx_audio_manager.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/services/localization/loc_key.h"
#include "framework/ui/animation/kvx_scalar_tweeners.h"
#include "framework/ui/widgets/kvx_badge.h"
#include "meta/goals/daily_challenge/manager_zvm_daily_challenge.h"
#include "meta/shell/ui/manager_zvm_standard_ui.h"

namespace ZVM::DailyChallenge::UI {

namespace trophy_view_detail {

using Type = ZVMDailyChallengeTrophyType;

Manager_ZVM_Daily_Challenge* DailyChallenge() {
  return Manager_ZVM_Daily_Challenge::instance().Get();
}

std::string Text(const char* key) {
  return KVX::Localization::KVXLocalization::GetTranslatedValue(
      KVX::Localization::LocKeyFromName(key));
}

bool SameColor(const eng::Color& a, const eng::Color& b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

void SetMaterial(eng::RawImage* image, const std::shared_ptr<eng::Material>& material) {
  if (image != nullptr) image->SetMaterial(material);
}

void SetEnabled(eng::RawImage* image, bool enabled) {
  if (image != nullptr) image->SetEnabled(enabled);
}

}  // namespace trophy_view_detail

namespace tvd = trophy_view_detail;

// ---- trophy of a month ----

View_ZVM_Trophy_Month::View_ZVM_Trophy_Month(const View_ZVM_Trophy_Month& other)
    : Cloneable(other),
      Month(other.Month),
      trophyMain(other.trophyMain),
      trophyStand(other.trophyStand),
      wreathLeft(other.wreathLeft),
      wreathRight(other.wreathRight),
      crownTop(other.crownTop),
      trophyBG(other.trophyBG),
      standType(other.standType),
      bgTint(other.bgTint),
      tintColor_(other.tintColor_) {}

ZVMDailyChallengeTrophyType View_ZVM_Trophy_Month::ConvertDailyChallengeTrophyToViewColor(
    ZVMDailyChallengeTrophyType type) {
  switch (type) {
    case tvd::Type::Bronze:
    case tvd::Type::Silver:
    case tvd::Type::Gold:
      return type;
    default:
      KVX::KVXLogger::LogErrorFormat("Unable to convert ZVMDailyChallengeTrophyType {0}",
                                     static_cast<int32_t>(type));
      return tvd::Type::None;
  }
}

void View_ZVM_Trophy_Month::LoadInto(eng::RawImage* image, LoadedAsset<eng::Texture2D> texture) {
  if (image == nullptr || image->GetTexture() != nullptr) return;
  if (texture && texture->asset()) image->SetTexture(texture->asset());
  // The handle is kept even if its asset came back empty, so that OnDestroy unloads it along with
  // the rest.
  if (texture) loaded_.push_back(std::move(texture));
}

void View_ZVM_Trophy_Month::Initialize(const Config_ZVM_Trophy_Month& config,
                                       ZVMDailyChallengeTrophyType type, bool withWreath) {
  // Can run again on a live view: the materials are replaced on each call, which is how a trophy
  // changes from bronze to silver, while an image that has its texture keeps it. A view first
  // shown without its wreath loads the wreath, crown and background textures on the first call
  // that asks for them.
  const std::shared_ptr<eng::Material> material = config.GetMaterialForTrophyType(type);
  const int32_t month = static_cast<int32_t>(Month);
  tvd::SetMaterial(trophyMain.Get(), material);
  // Tested here as well as in LoadInto, because the config would otherwise start a load before
  // LoadInto could refuse it.
  if (trophyMain && trophyMain->GetTexture() == nullptr)
    LoadInto(trophyMain.Get(), config.LoadTrophyTexture(month));
  tvd::SetMaterial(trophyStand.Get(), material);
  if (trophyStand && trophyStand->GetTexture() == nullptr) {
    LoadInto(trophyStand.Get(), config.LoadTrophyStandTexture(standType));
  }
  if (withWreath) {
    for (eng::RawImage* wreath : {wreathLeft.Get(), wreathRight.Get()}) {
      tvd::SetMaterial(wreath, material);
      if (wreath != nullptr && wreath->GetTexture() == nullptr)
        LoadInto(wreath, config.LoadWreathTexture(month));
    }
    tvd::SetMaterial(crownTop.Get(), material);
    if (crownTop && crownTop->GetTexture() == nullptr)
      LoadInto(crownTop.Get(), config.LoadCrownTexture());
    if (trophyBG && trophyBG->GetTexture() == nullptr)
      LoadInto(trophyBG.Get(), config.LoadBackgroundTexture());
  }
  // Runs in both cases, so a later call without the wreath hides what an earlier one showed.
  for (eng::RawImage* image :
       {wreathLeft.Get(), wreathRight.Get(), trophyBG.Get(), crownTop.Get()}) {
    tvd::SetEnabled(image, withWreath);
  }
  ApplyTint();
}

void View_ZVM_Trophy_Month::SetTintColor(const eng::Color& color) {
  if (tvd::SameColor(color, tintColor_)) return;
  tintColor_ = color;
  ApplyTint();
}

void View_ZVM_Trophy_Month::ApplyTint() {
  for (eng::RawImage* image :
       {trophyMain.Get(), trophyStand.Get(), wreathLeft.Get(), wreathRight.Get(), crownTop.Get()}) {
    if (image != nullptr) image->SetColor(tintColor_);
  }
  if (eng::RawImage* bg = trophyBG.Get()) {
    // The background has a base colour of its own, so the tint is multiplied in: a base red of 0.5
    // under a tint of 0.8 gives 0.4. The other images take the tint as it is.
    bg->SetColor(eng::Color(bgTint.r * tintColor_.r, bgTint.g * tintColor_.g,
                            bgTint.b * tintColor_.b, bgTint.a * tintColor_.a));
  }
}

void View_ZVM_Trophy_Month::OnDestroy() {
  for (auto& handle : loaded_) KVX::AssetManagement::UnloadSafely(handle);
  loaded_.clear();
}

void View_ZVM_Trophy_Month::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(trophyMain);
  remap.Remap(trophyStand);
  remap.Remap(wreathLeft);
  remap.Remap(wreathRight);
  remap.Remap(crownTop);
  remap.Remap(trophyBG);
}

// ---- placeholder ----

Proxy_ZVM_Trophy_View::Proxy_ZVM_Trophy_View(const Proxy_ZVM_Trophy_View& other)
    : Cloneable(other),
      loadMonth(other.loadMonth),
      loadTrophyColor(other.loadTrophyColor),
      loadWreathVisible(other.loadWreathVisible),
      loadModeType(other.loadModeType) {}

void Proxy_ZVM_Trophy_View::LoadTrophy(KVX::KVXMonth month, ZVMDailyChallengeTrophyType type,
                                       bool withWreath) {
  Manager_ZVM_Daily_Challenge* manager = tvd::DailyChallenge();
  // Same month and view still alive: the loaded template is reused and just restyled. If the view
  // has been destroyed from outside, loaded_ reads as null and the month is loaded afresh.
  if (lastLoadMonth_ == month && loaded_) {
    if (manager != nullptr && manager->trophies)
      loaded_->Initialize(*manager->trophies, type, withWreath);
    return;
  }
  // The old trophy goes before the manager is checked, so a change of month without a manager
  // leaves the proxy empty instead of showing the wrong month.
  UnloadResources();
  if (manager == nullptr || !manager->trophies) return;
  const std::shared_ptr<Config_ZVM_Trophy_Month> trophies = manager->trophies;
  asset_ = trophies->LoadTrophyTemplateForMonth(static_cast<int32_t>(month));
  if (!asset_ || !asset_->asset()) {
    KVX::AssetManagement::UnloadSafely(asset_);
    asset_.reset();
    return;
  }
  const eng::ObjPtr<Proxy_ZVM_Trophy_View> self(this);
  eng::SceneObject* object = eng::Instantiate(*asset_->asset(), GetSceneObject());
  if (!self) {
    // With the proxy gone nothing would own the new instance, so it is destroyed here, and no
    // member may be touched after this point.
    if (object != nullptr) eng::DestroyImmediate(object);
    return;
  }
  loadedObject_ = object;
  View_ZVM_Trophy_Month* view =
      object != nullptr ? object->GetComponentInChildren<View_ZVM_Trophy_Month>(true) : nullptr;
  loaded_ = view;
  lastLoadMonth_ = month;
  if (view != nullptr) view->Initialize(*trophies, type, withWreath);
}

void Proxy_ZVM_Trophy_View::SetTintColor(const eng::Color& color) {
  if (View_ZVM_Trophy_Month* view = loaded_.Get()) view->SetTintColor(color);
}

void Proxy_ZVM_Trophy_View::UnloadResources() {
  // The instance is destroyed before its template asset is unloaded, as it may still be using it.
  // Clearing the month as well makes the next LoadTrophy load in full, even for the same month.
  if (eng::SceneObject* object = loadedObject_.Get()) eng::DestroyImmediate(object);
  loadedObject_ = nullptr;
  loaded_ = nullptr;
  lastLoadMonth_.reset();
  if (asset_) KVX::AssetManagement::UnloadSafely(asset_);
  asset_.reset();
}

void Proxy_ZVM_Trophy_View::OnEnable() {
  switch (loadModeType) {
    case PlayModeLoadMode::Script:
      return;
    case PlayModeLoadMode::LoadConfigWithCurrentMonthWhenActive:
      // Overwrites loadMonth and then falls through to load it; Script mode above leaves loading
      // to a caller of LoadTrophy.
      loadMonth = static_cast<KVX::KVXMonth>(KVX::KVXDateTime::Now().Month());
      [[fallthrough]];
    case PlayModeLoadMode::LoadConfigWhenActive:
      LoadTrophy(loadMonth, loadTrophyColor, loadWreathVisible);
      return;
  }
}

// ---- marker ----

void Trophy_ZVM_Trophy_Meter::SetState(int32_t monthNumber, bool decorated) {
  const eng::ObjPtr<Trophy_ZVM_Trophy_Meter> self(this);
  if (Proxy_ZVM_Trophy_View* view = trophyView.Get()) {
    // Markers show the trophy without wreath, crown or background. trophyType has to be bronze,
    // silver or gold; the conversion logs an error for other values.
    view->LoadTrophy(static_cast<KVX::KVXMonth>(monthNumber),
                     View_ZVM_Trophy_Month::ConvertDailyChallengeTrophyToViewColor(trophyType),
                     false);
  }
  if (!self) return;
  if (eng::SceneObject* effects = decorativeEffects.Get()) effects->SetActive(decorated);
}

void Trophy_ZVM_Trophy_Meter::SetCrownRequirement(int32_t crowns) {
  if (eng::Label* label = crownRequirementLabel.Get()) label->SetText(std::to_string(crowns));
}

void Trophy_ZVM_Trophy_Meter::PlayEarnedAnimation() {
  if (eng::Animation* animation = stateTransitionAnimation.Get()) animation->Play();
}

void Trophy_ZVM_Trophy_Meter::UnloadResources() {
  if (Proxy_ZVM_Trophy_View* view = trophyView.Get()) view->UnloadResources();
}

void Trophy_ZVM_Trophy_Meter::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(trophyView);
  remap.Remap(decorativeEffects);
  remap.Remap(crownRequirementLabel);
  remap.Remap(stateTransitionAnimation);
}

// ---- meter ----

void View_ZVM_Trophy_Meter::SetInteractionCallback(std::function<void()> callback) {
  // Setting a callback drops every trigger on the area, not just click ones. Both handlers hold
  // their own copy of the callback, so they do not reach back into the meter, and an empty one
  // makes a click do nothing.
  if (eng::EventTrigger* area = clickableArea.Get()) {
    area->triggers.clear();
    area->AddListener(eng::EventTriggerType::PointerClick, [callback](eng::PointerEventData&) {
      if (callback) callback();
    });
  }
  if (eng::Button* button = trophyRoomButton.Get()) {
    button->OnClick().AddListener([callback] {
      if (callback) callback();
    });
  }
}

void View_ZVM_Trophy_Meter::UpdateCrownCountLabel(int32_t crowns, int32_t days) {
  if (eng::Label* label = crownCountLabel.Get()) {
    label->SetText(KVX::Localization::LocStringExtentions::Format(
        KVX::Localization::LocKeyFromName("ZVM_CROWN_COUNTER"), crowns, days));
  }
}

// progressModifier shifts the stored count for display alone: 12 crowns in the manager with a
// modifier of -1 are shown as 11.
void View_ZVM_Trophy_Meter::UpdateCounterLabel(const rt::DateTime& month,
                                               int32_t progressModifier) {
  Manager_ZVM_Daily_Challenge* manager = tvd::DailyChallenge();
  if (manager == nullptr) return;
  UpdateCrownCountLabel(manager->GetNumCrownsEarnedInMonth(month) + progressModifier,
                        Manager_ZVM_Daily_Challenge::GetMaxNumCrownsInMonth(month));
}

void View_ZVM_Trophy_Meter::SetStateImmediate(const rt::DateTime& month, int32_t progressModifier) {
  Manager_ZVM_Daily_Challenge* manager = tvd::DailyChallenge();
  if (manager == nullptr) return;
  const int32_t crowns = manager->GetNumCrownsEarnedInMonth(month) + progressModifier;
  const int32_t days = Manager_ZVM_Daily_Challenge::GetMaxNumCrownsInMonth(month);
  const eng::ObjPtr<View_ZVM_Trophy_Meter> self(this);
  if (eng::Slider* bar = progressBar.Get()) {
    // The fill object is switched off at zero crowns; AnimateState switches it on again when its
    // tween begins.
    if (eng::LayoutRect* fill = bar->FillRect()) fill->GetSceneObject()->SetActive(crowns > 0);
    if (!self) return;
    // Cast before dividing, as 12 / 30 in integers would be 0 instead of 0.4. Setting the value
    // can notify listeners, hence the test after it.
    bar->SetValue(static_cast<float>(crowns) / static_cast<float>(days));
    if (!self) return;
  }
  UpdateCrownCountLabel(crowns, days);
  UpdateMarkers(month, false);
  if (self) UpdateButtonBadge();
}

// The label jumps to the new count at once, while the bar moves from whatever value it has now and
// the markers follow when it arrives. To animate a gain, put the bar at the old count first:
// SetStateImmediate with a modifier of -1 sets it to 11/30, and a modifier of 0 here then moves it
// to 12/30.
void View_ZVM_Trophy_Meter::AnimateState(const rt::DateTime& month, int32_t progressModifier,
                                         std::function<void()> onComplete) {
  Manager_ZVM_Daily_Challenge* manager = tvd::DailyChallenge();
  if (manager == nullptr) return;
  const int32_t crowns = manager->GetNumCrownsEarnedInMonth(month) + progressModifier;
  const int32_t days = Manager_ZVM_Daily_Challenge::GetMaxNumCrownsInMonth(month);
  UpdateCrownCountLabel(crowns, days);
  const eng::ObjPtr<View_ZVM_Trophy_Meter> self(this);
  // Shared by the path with a bar and the one without. onComplete runs even if the view has been
  // destroyed in the meantime, so the caller's callback must not assume the meter exists.
  auto finish = [self, month, onComplete = std::move(onComplete)] {
    if (self) self->UpdateMarkers(month, true);
    if (onComplete) onComplete();
  };
  eng::Slider* bar = progressBar.Get();
  if (bar == nullptr) {
    finish();
    return;
  }
  auto tween = KVX::Animations::KVXSliderValueTweener::GetPooledTween(
      bar->Value(), static_cast<float>(crowns) / static_cast<float>(days), bar,
      SLIDER_ANIMATION_DURATION, SLIDER_ANIMATION_DELAY, KVX::KVXTweenerBase::TweenEasing::QuadIn,
      KVX::KVXTweenerBase::OnTweenCompletedCallback([finish] { finish(); }));
  tween->AddOnTweenBegan(KVX::KVXTweenerBase::OnTweenBeganCallback([self] {
    if (!self) return;
    if (eng::Slider* slider = self->progressBar.Get()) {
      if (eng::LayoutRect* fill = slider->FillRect()) fill->GetSceneObject()->SetActive(true);
    }
  }));
  // Stored before Start so that OnDestroy can end the tween while it is running.
  tween_ = tween;
  tween->Start();
}

void View_ZVM_Trophy_Meter::UpdateMarkers(const rt::DateTime& month, bool animated) {
  Manager_ZVM_Daily_Challenge* manager = tvd::DailyChallenge();
  if (manager == nullptr) return;
  const eng::ObjPtr<View_ZVM_Trophy_Meter> self(this);
  const ZVMDailyChallengeTrophyType earned = manager->GetTrophyTypeEarnedInMonth(month);
  // The braces hold copies of the three handles, so marker can still be tested after the meter
  // itself has been destroyed inside the loop.
  for (const eng::ObjPtr<Trophy_ZVM_Trophy_Meter>& marker :
       {bronzeTrophyMeterTrophy, silverTrophyMeterTrophy, goldTrophyMeterTrophy}) {
    if (!self) return;
    Trophy_ZVM_Trophy_Meter* trophy = marker.Get();
    if (trophy == nullptr) continue;
    trophy->SetState(month.Month(), earned == trophy->trophyType);
    if (!self || !marker) return;
    const int32_t need =
        Manager_ZVM_Daily_Challenge::GetNumCrownsNeededForTrophyType(trophy->trophyType, month);
    if (animated && earned == trophy->trophyType && dailyChallengeArchives) {
      Archive_ZVM_Daily_Challenge_Month* archive =
          dailyChallengeArchives->GetArchiveForMonth(month, true);
      // The count must equal the requirement exactly, so the animation and sound belong to the
      // crown that reaches the trophy: with a requirement of 10, a count of 10 plays them and 11
      // does not.
      if (archive->GetNumChallengesWithStatus(ZVMDailyChallengeDayStatus::CompletedLate, true) ==
          need) {
        trophy->PlayEarnedAnimation();
        if (KVX::Audio::KVXAudioManager* audio = KVX::Audio::KVXAudioManager::instance().Get()) {
          if (manager->audioHooks.trophyEarnedOnMeter)
            audio->PlayAudioHook(manager->audioHooks.trophyEarnedOnMeter, nullptr, 0.0f, 1);
        }
      }
    }
    if (!self || !marker) return;
    trophy->SetCrownRequirement(need);
  }
}

void View_ZVM_Trophy_Meter::UpdateButtonBadge() {
  eng::Button* button = trophyRoomButton.Get();
  Manager_ZVM_Daily_Challenge* manager = tvd::DailyChallenge();
  if (button == nullptr || manager == nullptr) return;
  const bool due =
      manager->GetNumTrophiesOfTypeEarned(ZVMDailyChallengeTrophyType::Bronze, true) >= 1 &&
      !manager->hasViewedFirstTrophy;
  if (!due) {
    if (buttonBadge) eng::DestroyImmediate(buttonBadge->GetSceneObject());
    buttonBadge = nullptr;
    return;
  }
  // An existing badge is kept, so repeated state updates do not stack a second one on the button.
  if (buttonBadge) return;
  // The shell's standard badge.
  ZVM::Shell::Manager_ZVM_Standard_UI* shell = ZVM::Shell::Manager_ZVM_Standard_UI::zvmInstance();
  const KVX::KVXBadge* templ = shell != nullptr ? shell->GetBadgeTemplate() : nullptr;
  if (templ == nullptr) return;
  KVX::KVXBadge* badge = KVX::KVXBadge::Attach(templ, button);
  buttonBadge = badge;
  if (badge != nullptr) badge->SetContent(tvd::Text("ZVM_TROPHY_BADGE_TEXT"));
}

eng::Vector3 View_ZVM_Trophy_Meter::GetParticleEffectTargetPosition() const {
  const eng::Slider* bar = progressBar.Get();
  const eng::LayoutRect* fill = bar != nullptr ? bar->FillRect() : nullptr;
  if (fill == nullptr) return eng::Vector3();
  const std::array<eng::Vector3, 4> corners =
      fill->WorldCorners();  // bottom-left, top-left, top-right, bottom-right
  const eng::Vector3 position = fill->GetTransform()->Position();
  return eng::Vector3((corners[2].x + corners[3].x) / 2.0f, position.y,
                      (corners[2].z + corners[3].z) / 2.0f);
}

// Releases the three trophies but not the meter's labels, bar or badge. The next SetStateImmediate
// or finished AnimateState loads the trophies again through the markers' SetState.
void View_ZVM_Trophy_Meter::UnloadResources() {
  for (const eng::ObjPtr<Trophy_ZVM_Trophy_Meter>& marker :
       {bronzeTrophyMeterTrophy, silverTrophyMeterTrophy, goldTrophyMeterTrophy}) {
    if (Trophy_ZVM_Trophy_Meter* trophy = marker.Get()) trophy->UnloadResources();
  }
}

void View_ZVM_Trophy_Meter::OnDestroy() {
  // tween_ is emptied before EndTween is called, so code reached from that call finds no tween
  // left in the field.
  if (std::shared_ptr<KVX::KVXTweenerBase> tween = std::exchange(tween_, nullptr))
    tween->EndTween(false, false);
}

void View_ZVM_Trophy_Meter::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(crownCountLabel);
  remap.Remap(progressBar);
  remap.Remap(clickableArea);
  remap.Remap(trophyRoomButton);
  remap.Remap(crownIcon);
  remap.Remap(bronzeTrophyMeterTrophy);
  remap.Remap(silverTrophyMeterTrophy);
  remap.Remap(goldTrophyMeterTrophy);
  remap.Remap(buttonBadge);
}

}  // namespace ZVM::DailyChallenge::UI
