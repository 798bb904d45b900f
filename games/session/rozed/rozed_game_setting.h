// The tuning values of the bingo screens: delays and lengths of the board's effects, how many
// called balls show, the score popups, the music pitch of the last seconds, the opening
// pattern animation, the time vibrations, and the sprites of balls, the bingo button and the
// items under ImageRoot. A settings-asset singleton; the member initialisers are the values
// used where the asset leaves a field out.
//
// The test switch IsTest (daub an uncalled number for the full score) is honoured only in
// development builds: a build for the live environment reads it as false whatever the asset
// holds (ReadIsTest).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "appcore/core/object_singleton_scriptable.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/json.h"
#include "engine/runtime/named_enum.h"

namespace eng {
class Sprite;
}

namespace Game::Rozed::GameData {

// One entry of the opening pattern animation: a constant-table key listing card indices.
struct Info_Patten_Anim {
  std::string Patten;
  int32_t Order = 0;
  int32_t StartDelayMs = 0;
  int32_t PerDelyMs = 0;
  int32_t WaitMs = 0;
  int32_t EndDelayMs = 0;

  template <class V>
  static void Describe(V& v) {
    using R = Info_Patten_Anim;
    v.Type(rt::RecordType("Game.Rozed.GameData.Info_Patten_Anim"));
    v.Member(rt::Field("Patten", &R::Patten));
    v.Member(rt::Field("Order", &R::Order));
    v.Member(rt::Field("StartDelayMs", &R::StartDelayMs));
    v.Member(rt::Field("PerDelyMs", &R::PerDelyMs));
    v.Member(rt::Field("WaitMs", &R::WaitMs));
    v.Member(rt::Field("EndDelayMs", &R::EndDelayMs));
  }
};

// A vibration at a shown remaining second.
struct Option_Vibration {
  int32_t Seconds = 0;
  std::string HapticKey;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Game.Rozed.GameData.Option_Vibration"));
    v.Member(rt::Field("Seconds", &Option_Vibration::Seconds));
    v.Member(rt::Field("HapticKey", &Option_Vibration::HapticKey));
  }
};

RT_ENUM(RozedScoreType, int32_t, (Top, 0)(Board, 1)(Both, 2))

struct RozedGameSetting : Corvel::Object_Singleton_Scriptable<RozedGameSetting> {
  static constexpr Corvel::CorvelAssetClassifyAttribute AssetClassify{.IsCommon = false};
  using eScoreType = RozedScoreType;

  bool IsTest = false;
  float RozedGaugeDiffLimit = 0.1f;
  float RozedGaugeMulti = 3.0f;
  float RozedEnergyDelay = 0.1f;
  float RozedTileDelay = 0.1f;
  float RozedTileRotateDelay = 0.3f;
  float RozedFxCorrectDelay = 1.0f;
  float RozedEffectDelay = 1.0f;
  float FullHouseAnimLen = 3.0f;
  float ResultPopupDelay = 0.5f;
  float ResultScoreCountUpDuration = 2.0f;
  int32_t MaxShowingBall = 6;
  std::string ImageRoot = "Assets/Bundles/Rozed/Ingame_Bundle/Texture/";
  std::vector<Info_Patten_Anim> Info_Patten_AnimList;
  std::vector<Option_Vibration> Option_Vibrations;
  eng::Color ResultTextPositive;
  eng::Color ResultTextNegative;
  eScoreType ShowScoreType = eScoreType::Top;
  bool ShowRozedButtonScore = false;
  eng::Vector3 BoardScorePosOffet;
  eng::Vector3 RozedScorePosOffet;
  float BgmPitch = 1.12f;
  float UpPitch = 0.12f;
  float DownPitch = -0.12f;

  // The asset, or the start values without one. Never null.
  static std::shared_ptr<RozedGameSetting> InstanceOrDefaults();

  // IsTest in a development build; always false in a build for the live environment.
  bool ReadIsTest() const;
  // The sprite at an asset path; empty, with the error line "Path : <path>", when none loads.
  static std::shared_ptr<eng::Sprite> GetSprite(const std::string& path);
  // The path of "Rozed_Ingame_Ball_Bg_{n}" with n = (number - 1) / 15 + 1, and its sprite.
  std::string BallSpritePath(int32_t number) const;
  std::shared_ptr<eng::Sprite> GetBallSprite(int32_t number) const;
  // "Rozed_Ingame_Button1_Bg" for a bingo, "Rozed_Ingame_Button2_Bg" otherwise.
  std::shared_ptr<eng::Sprite> GetRozedButtonImage(bool isBingo) const;
  std::shared_ptr<eng::Sprite> GetRozedItemImage(int32_t spriteNumber) const;
  // ImageRoot joined with a file name.
  std::string ImagePath(const std::string& name) const;

  template <class V>
  static void Describe(V& v) {
    using S = RozedGameSetting;
    v.Type(rt::RecordType("Game.Rozed.GameData.RozedGameSetting"));
    v.Member(rt::Field("IsTest", &S::IsTest));
    v.Member(rt::Field("RozedGaugeDiffLimit", &S::RozedGaugeDiffLimit));
    v.Member(rt::Field("RozedGaugeMulti", &S::RozedGaugeMulti));
    v.Member(rt::Field("RozedEnergyDelay", &S::RozedEnergyDelay));
    v.Member(rt::Field("RozedTileDelay", &S::RozedTileDelay));
    v.Member(rt::Field("RozedTileRotateDelay", &S::RozedTileRotateDelay));
    v.Member(rt::Field("RozedFxCorrectDelay", &S::RozedFxCorrectDelay));
    v.Member(rt::Field("RozedEffectDelay", &S::RozedEffectDelay));
    v.Member(rt::Field("FullHouseAnimLen", &S::FullHouseAnimLen));
    v.Member(rt::Field("ResultPopupDelay", &S::ResultPopupDelay));
    v.Member(rt::Field("ResultScoreCountUpDuration", &S::ResultScoreCountUpDuration));
    v.Member(rt::Field("MaxShowingBall", &S::MaxShowingBall));
    v.Member(rt::Field("ImageRoot", &S::ImageRoot));
    v.Member(rt::Field("Info_Patten_AnimList", &S::Info_Patten_AnimList));
    v.Member(rt::Field("Option_Vibrations", &S::Option_Vibrations));
    v.Member(rt::Field("ResultTextPositive", &S::ResultTextPositive));
    v.Member(rt::Field("ResultTextNegative", &S::ResultTextNegative));
    v.Member(rt::Field("ShowScoreType", &S::ShowScoreType));
    v.Member(rt::Field("ShowRozedButtonScore", &S::ShowRozedButtonScore));
    v.Member(rt::Field("BoardScorePosOffet", &S::BoardScorePosOffet));
    v.Member(rt::Field("RozedScorePosOffet", &S::RozedScorePosOffet));
    v.Member(rt::Field("BgmPitch", &S::BgmPitch));
    v.Member(rt::Field("UpPitch", &S::UpPitch));
    v.Member(rt::Field("DownPitch", &S::DownPitch));
  }
};
RT_JSON_DECLARE(Info_Patten_Anim)
RT_JSON_DECLARE(Option_Vibration)
RT_JSON_DECLARE(RozedGameSetting)

// Registers both Rozed settings assets at their packed resource paths (with their JSON
// overrides in the content folder).
void RegisterRozedSettingsAssets();

}  // namespace Game::Rozed::GameData
