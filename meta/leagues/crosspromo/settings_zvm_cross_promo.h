// What the host hands the cross-promotion manager, shipped as a settings asset
// (Settings/Dice/CrossPromo): the placement tags of the trays' buttons, the results tray's
// switch and bounce, the image sizes the promotion service is asked for, and the two values the
// manager otherwise only reads back from storage: the promotion service's endpoint template and
// whether the trays take their promotions from its configuration. The promotions themselves
// (the platform's other games, their titles, pictures and store pages) are the service's answer.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/json_record.h"

namespace ZVM::CrossPromo {

class Manager_ZVM_Cross_Promo;

class Settings_ZVM_Cross_Promo {
 public:
  static constexpr std::string_view SETTINGS_PATH = "Settings/Dice/CrossPromo";
  // The shipped asset; none when it is missing or does not read.
  static std::shared_ptr<Settings_ZVM_Cross_Promo> Load();

  std::vector<std::string> crossPromoAdTags;
  bool resultsScreenTrayEnabled = false;
  bool pulseAnimationOnResultsScreenPromo = false;
  float phoneTrayImageWidth = 0.0f;
  float phoneTrayImageHeight = 0.0f;
  float phoneResultsImageWidth = 0.0f;
  float phoneResultsImageHeight = 0.0f;
  float tabletTrayImageWidth = 0.0f;
  float tabletTrayImageHeight = 0.0f;
  float tabletResultsImageWidth = 0.0f;
  float tabletResultsImageHeight = 0.0f;
  std::string endpointUrl;
  bool useCpxForTray = false;

  // The scene settings, and the endpoint and tray flag as the manager's stored values (an
  // empty endpoint turns the feature off, as the manager's own rule has it).
  void ApplyTo(Manager_ZVM_Cross_Promo& manager) const;

  template <class V>
  static void Describe(V& v) {
    using S = Settings_ZVM_Cross_Promo;
    v.Type(rt::RecordType("Settings_ZVM_Cross_Promo"));
    v.Member(rt::Field("crossPromoAdTags", &S::crossPromoAdTags));
    v.Member(rt::Field("resultsScreenTrayEnabled", &S::resultsScreenTrayEnabled));
    v.Member(
        rt::Field("pulseAnimationOnResultsScreenPromo", &S::pulseAnimationOnResultsScreenPromo));
    v.Member(rt::Field("phoneTrayImageWidth", &S::phoneTrayImageWidth));
    v.Member(rt::Field("phoneTrayImageHeight", &S::phoneTrayImageHeight));
    v.Member(rt::Field("phoneResultsImageWidth", &S::phoneResultsImageWidth));
    v.Member(rt::Field("phoneResultsImageHeight", &S::phoneResultsImageHeight));
    v.Member(rt::Field("tabletTrayImageWidth", &S::tabletTrayImageWidth));
    v.Member(rt::Field("tabletTrayImageHeight", &S::tabletTrayImageHeight));
    v.Member(rt::Field("tabletResultsImageWidth", &S::tabletResultsImageWidth));
    v.Member(rt::Field("tabletResultsImageHeight", &S::tabletResultsImageHeight));
    v.Member(rt::Field("endpointUrl", &S::endpointUrl));
    v.Member(rt::Field("useCpxForTray", &S::useCpxForTray));
  }
};
RT_JSON_DECLARE(Settings_ZVM_Cross_Promo)

// The host's start of the manager: the settings applied, then Initialize (the cached
// configuration's bursts and the advertising id's request) and HandleAdParamsReady, so that
// the first fetch runs once the advertising id has answered. Nothing when the manager goes
// away on the way.
void FeedCrossPromo(Manager_ZVM_Cross_Promo& manager, const Settings_ZVM_Cross_Promo& settings,
                    const std::string& analyticsUserId);

}  // namespace ZVM::CrossPromo
