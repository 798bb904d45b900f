// The settings asset of the mini-games: the asset keys of their popups on the window stack.
// No built-in values: every key comes from the asset.
#pragma once

#include <string>

#include "appcore/core/object_singleton_scriptable.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/json_record.h"

namespace Corvel::MiniGame {

struct Path_Minigame_Resources : Corvel::Object_Singleton_Scriptable<Path_Minigame_Resources> {
  static constexpr CorvelAssetClassifyAttribute AssetClassify{.IsCommon = true};

  std::string LuckyCardGame;
  std::string RouletteGame;
  std::string EventRoulette;
  std::string FruitSlice;
  std::string Bumblebee;

  // Makes the asset known to the settings-asset loader; once.
  static void Register();

  template <class V>
  static void Describe(V& v) {
    using P = Path_Minigame_Resources;
    v.Type(rt::RecordType("Corvel.Path_Minigame_Resources"));
    v.Member(rt::Field("LuckyCardGame", &P::LuckyCardGame));
    v.Member(rt::Field("RouletteGame", &P::RouletteGame));
    v.Member(rt::Field("EventRoulette", &P::EventRoulette));
    v.Member(rt::Field("FruitSlice", &P::FruitSlice));
    v.Member(rt::Field("Bumblebee", &P::Bumblebee));
  }
};
RT_JSON_DECLARE(Path_Minigame_Resources)

}  // namespace Corvel::MiniGame
