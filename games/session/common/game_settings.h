// The settings assets of the game sessions: the bubble shooter's main window, and the
// Solitaire limits and board feel. Each reads from its game's settings folder; without the
// asset callers use the defaults of Defaults().
#pragma once

#include <memory>
#include <string>

#include "account/login/core/object_singleton_scriptable.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/json_record.h"

namespace Corvel::Game {

struct BubbleGameSetting : Corvel::Object_Singleton_Scriptable<BubbleGameSetting> {
  static constexpr CorvelAssetClassifyAttribute AssetClassify{.IsCommon = false};

  // The GUID of the bubble shooter's main window, which also listens to the replay bar.
  std::string BubbleMainGame;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Game.BubbleGameSetting"));
    v.Member(rt::Field("BubbleMainGame", &BubbleGameSetting::BubbleMainGame));
  }
};
RT_JSON_DECLARE(BubbleGameSetting)

struct SolitaireGameSetting : Corvel::Object_Singleton_Scriptable<SolitaireGameSetting> {
  static constexpr CorvelAssetClassifyAttribute AssetClassify{.IsCommon = false};

  int LIMITRED_UNDO_COUNT = 3;
  int CONTINUED_UNDO_COUNT = 1;
  int LIMITED_FREE_USE_RELOAD = 1;
  float DropCardWeight_Y = 1.0f;
  float DurationResultTotalScoreCount = 1.0f;

  // The asset, or the defaults above without one. Never null.
  static std::shared_ptr<SolitaireGameSetting> InstanceOrDefaults();

  template <class V>
  static void Describe(V& v) {
    using S = SolitaireGameSetting;
    v.Type(rt::RecordType("Corvel.Game.SolitaireGameSetting"));
    v.Member(rt::Field("LIMITRED_UNDO_COUNT", &S::LIMITRED_UNDO_COUNT));
    v.Member(rt::Field("CONTINUED_UNDO_COUNT", &S::CONTINUED_UNDO_COUNT));
    v.Member(rt::Field("LIMITED_FREE_USE_RELOAD", &S::LIMITED_FREE_USE_RELOAD));
    v.Member(rt::Field("DropCardWeight_Y", &S::DropCardWeight_Y));
    v.Member(rt::Field("DurationResultTotalScoreCount", &S::DurationResultTotalScoreCount));
  }
};
RT_JSON_DECLARE(SolitaireGameSetting)

}  // namespace Corvel::Game
