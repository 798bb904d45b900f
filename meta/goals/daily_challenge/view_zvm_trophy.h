// How the daily challenge's monthly trophies are drawn and how progress toward them shows: a
// month's trophy object (View_ZVM_Trophy_Month) coloured by its trophy's material and tinted; a
// placeholder (Proxy_ZVM_Trophy_View) that loads a month's trophy object, owns it and forwards
// colour and tint; a trophy marker of the meter (Trophy_ZVM_Trophy_Meter); and the meter
// (View_ZVM_Trophy_Meter): a crown counter, a bar of crowns over days, the three markers with
// their requirements, and the trophy-room button with its badge.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/runtime/date_time.h"
#include "framework/core/base/kvx_date_time.h"
#include "meta/goals/daily_challenge/config_zvm_daily_challenge_assets.h"

namespace eng {
class Animation;
class Button;
class EventTrigger;
class Image;
class Label;
class RawImage;
class SceneObject;
class Slider;
}  // namespace eng

namespace KVX {
class KVXBadge;
class KVXTweenerBase;
}  // namespace KVX

namespace ZVM::DailyChallenge {

class Archives_ZVM_Daily_Challenge;

namespace UI {

class View_ZVM_Trophy_Month : public eng::Cloneable<View_ZVM_Trophy_Month> {
 public:
  View_ZVM_Trophy_Month() = default;
  // A copy loads its own textures.
  View_ZVM_Trophy_Month(const View_ZVM_Trophy_Month& other);

  // Materials by the trophy type, textures loaded where an image has none, the wreath, crown
  // and background shown only withWreath, then the tint.
  void Initialize(const Config_ZVM_Trophy_Month& config, ZVMDailyChallengeTrophyType type,
                  bool withWreath);
  const eng::Color& tintColor() const { return tintColor_; }
  // An equal colour (squared distance below 1e-10) changes nothing.
  void SetTintColor(const eng::Color& color);
  // Bronze, Silver and Gold as they are; any other value logged and None.
  static ZVMDailyChallengeTrophyType ConvertDailyChallengeTrophyToViewColor(
      ZVMDailyChallengeTrophyType type);

  KVX::KVXMonth Month = KVX::KVXMonth::January;
  eng::ObjPtr<eng::RawImage> trophyMain;
  eng::ObjPtr<eng::RawImage> trophyStand;
  eng::ObjPtr<eng::RawImage> wreathLeft;
  eng::ObjPtr<eng::RawImage> wreathRight;
  eng::ObjPtr<eng::RawImage> crownTop;
  eng::ObjPtr<eng::RawImage> trophyBG;
  TrophyStandType standType = TrophyStandType::Normal;
  eng::Color bgTint{0.204f, 0.443f, 0.851f, 1.0f};

 protected:
  void OnDestroy() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void ApplyTint();
  void LoadInto(eng::RawImage* image, LoadedAsset<eng::Texture2D> texture);

  eng::Color tintColor_{1.0f, 1.0f, 1.0f, 1.0f};
  std::vector<LoadedAsset<eng::Texture2D>> loaded_;
};

class Proxy_ZVM_Trophy_View : public eng::Cloneable<Proxy_ZVM_Trophy_View> {
 public:
  enum class PlayModeLoadMode : int32_t {
    Script = 0,
    LoadConfigWhenActive = 1,
    LoadConfigWithCurrentMonthWhenActive = 2
  };

  Proxy_ZVM_Trophy_View() = default;
  // A copy loads its own trophy.
  Proxy_ZVM_Trophy_View(const Proxy_ZVM_Trophy_View& other);

  // The same month again only re-colours the loaded trophy; another month replaces it with
  // that month's object from the manager's trophies asset (nothing without one).
  void LoadTrophy(KVX::KVXMonth month, ZVMDailyChallengeTrophyType type, bool withWreath);
  void SetTintColor(const eng::Color& color);
  void UnloadResources();
  View_ZVM_Trophy_Month* loadedTrophy() const { return loaded_.Get(); }

  KVX::KVXMonth loadMonth = KVX::KVXMonth::January;
  ZVMDailyChallengeTrophyType loadTrophyColor = ZVMDailyChallengeTrophyType::Bronze;
  bool loadWreathVisible = false;
  PlayModeLoadMode loadModeType = PlayModeLoadMode::Script;

 protected:
  void OnEnable() override;
  void OnDestroy() override { UnloadResources(); }

 private:
  eng::ObjPtr<View_ZVM_Trophy_Month> loaded_;
  eng::ObjPtr<eng::SceneObject> loadedObject_;
  LoadedAsset<eng::ObjectTemplate> asset_;
  std::optional<KVX::KVXMonth> lastLoadMonth_;
};

class Trophy_ZVM_Trophy_Meter : public eng::Cloneable<Trophy_ZVM_Trophy_Meter> {
 public:
  void SetState(int32_t monthNumber, bool decorated);
  void SetCrownRequirement(int32_t crowns);
  void PlayEarnedAnimation();
  void UnloadResources();

  ZVMDailyChallengeTrophyType trophyType = ZVMDailyChallengeTrophyType::Bronze;
  eng::ObjPtr<Proxy_ZVM_Trophy_View> trophyView;
  eng::ObjPtr<eng::SceneObject> decorativeEffects;
  eng::ObjPtr<eng::Label> crownRequirementLabel;
  eng::ObjPtr<eng::Animation> stateTransitionAnimation;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class View_ZVM_Trophy_Meter : public eng::Cloneable<View_ZVM_Trophy_Meter> {
 public:
  static constexpr float SLIDER_ANIMATION_DURATION = 0.7f;
  static constexpr float SLIDER_ANIMATION_DELAY = 0.0f;

  void Init(std::shared_ptr<Archives_ZVM_Daily_Challenge> archives) {
    dailyChallengeArchives = std::move(archives);
  }
  // A tap on the meter or on the trophy-room button calls the callback.
  void SetInteractionCallback(std::function<void()> callback);
  // The month's crowns (plus the modifier) over its days, the markers without animation, the badge.
  void SetStateImmediate(const rt::DateTime& month, int32_t progressModifier);
  // The counter at once, the bar over 0.7 s, then the markers with animation and onComplete.
  void AnimateState(const rt::DateTime& month, int32_t progressModifier,
                    std::function<void()> onComplete);
  void UpdateCounterLabel(const rt::DateTime& month, int32_t progressModifier);
  void UpdateCrownCountLabel(int32_t crowns, int32_t days);
  // Badged from the first trophy earned until the manager's hasViewedFirstTrophy.
  void UpdateButtonBadge();
  eng::Vector3 GetParticleEffectTargetPosition() const;
  void UnloadResources();

  eng::ObjPtr<eng::Label> crownCountLabel;
  eng::ObjPtr<eng::Slider> progressBar;
  eng::ObjPtr<eng::EventTrigger> clickableArea;
  eng::ObjPtr<eng::Button> trophyRoomButton;
  eng::ObjPtr<eng::Image> crownIcon;
  eng::ObjPtr<Trophy_ZVM_Trophy_Meter> bronzeTrophyMeterTrophy;
  eng::ObjPtr<Trophy_ZVM_Trophy_Meter> silverTrophyMeterTrophy;
  eng::ObjPtr<Trophy_ZVM_Trophy_Meter> goldTrophyMeterTrophy;
  std::shared_ptr<Archives_ZVM_Daily_Challenge> dailyChallengeArchives;
  // The standard badge the host hands over (the shell's); without one no badge shows.
  eng::ObjPtr<KVX::KVXBadge> buttonBadge;

 protected:
  void OnDestroy() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void UpdateMarkers(const rt::DateTime& month, bool animated);

  std::shared_ptr<KVX::KVXTweenerBase> tween_;
};

}  // namespace UI
}  // namespace ZVM::DailyChallenge
