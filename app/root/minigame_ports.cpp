/*
 * Connects the mini-games to the code that offers them, in two independent steps.
 * RegisterMiniGamePorts installs a callback that maps an advertised type to the matching game's
 * static Open. RegisterMiniGameTemplates registers the builders of the screens and their parts,
 * where a screen receives the GUIDs of the parts it makes.
 */
#include "app/root/minigame_ports.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>

#include "app/root/prefab_template.h"
#include "app/root/top_common_menu_ports.h"
#include "cash/missions/mini_game_popup_manager.h"
#include "engine/assets/asset_registry.h"
#include "games/minigames/bumblebee_ui.h"
#include "games/minigames/game_ui_lucky_card.h"
#include "games/minigames/game_ui_roulette.h"
#include "games/minigames/minigame_templates.h"
#include "games/minigames/slice_ui_fruit.h"
#include "quests/minigames/mini_game_list_templates.h"

namespace Corvel::App {

namespace minigame_ports_detail {

// The GUIDs the content's resource map gives the templates.
constexpr const char* kMissionTopMenuGuid = "5e1a0c7d3b9f4e2a8d6c4b2a0f8e6d01";
// These strings are handed to the screen builders as references to other templates. Each must stay
// equal to the resource map's entry for its part, since a differing GUID would not lead to the
// template registered below.
constexpr const char* kRewardClaimGuid = "5e1a0c7d3b9f4e2a8d6c4b2a0f8e6d03";
constexpr const char* kBeeRewardGuid = "5e1a0c7d3b9f4e2a8d6c4b2a0f8e6d0a";
constexpr const char* kBeeGuideGuid = "5e1a0c7d3b9f4e2a8d6c4b2a0f8e6d10";
constexpr const char* kFruitItemGuid = "5e1a0c7d3b9f4e2a8d6c4b2a0f8e6d0d";
constexpr const char* kMiniGameIconGuid = "5e1a0c7d3b9f4e2a8d6c4b2a0f8e6d06";
// The roulette's wheels make their wedges by the template's own name.
constexpr const char* kRouletteWedgeTemplate = "ui/prefabs/reward_ui_roulette";

}  // namespace minigame_ports_detail

void RegisterMiniGamePorts() {
  // The bee game for the undersea banner, the roulette for the turntable, the lucky cards for
  // the flip-card banner and the fruit slice for the cut-fruit one.
  Mini_Game_Popup::SetMiniGameOpener([](MiniGameType type) {
    // The switch has no default, so a compiler that checks enum switches can point out a type
    // added later without a case.
    switch (type) {
      case MiniGameType::Undersea:
        MiniGame::Bumblebee_UI::Open();
        return;
      case MiniGameType::Turntable:
        MiniGame::Game_UI_Roulette::Open();
        return;
      case MiniGameType::FlipCard:
        MiniGame::Game_UI_Lucky_Card::Open();
        return;
      case MiniGameType::CutFruit:
        MiniGame::Slice_UI_Fruit::Open();
        return;
      // These two types have no game to open here, so the request ends without effect.
      case MiniGameType::Attendance:
      case MiniGameType::League:
        return;
    }
  });
}

void RegisterMiniGameTemplates() {
  using namespace minigame_ports_detail;
  namespace Games = MiniGame::Templates;
  namespace Strip = Quest::Templates;
  // The top menu's builder comes from this layer's menu ports, not from the mini-games' templates.
  // The card, fruit, bee and roulette screens refer to it by kMissionTopMenuGuid.
  RegisterPrefabTemplate(Games::MissionTopMenuName, &ShippedMissionTopMenu);
  RegisterPrefabTemplate(Games::RewardClaimName, &Games::RewardClaim);
  // Builders that need GUIDs are wrapped in a lambda to give the registration a callable without
  // arguments; those without parameters are passed directly. The constants have static storage, so
  // nothing is captured.
  RegisterPrefabTemplate(Games::LuckyCardGameName, [] {
    return Games::LuckyCardGame(kMissionTopMenuGuid, kRewardClaimGuid);
  });
  RegisterPrefabTemplate(Games::RouletteWedgeName, &Games::RouletteWedge);
  RegisterPrefabTemplate(Games::BeeRewardName, &Games::BeeReward);
  RegisterPrefabTemplate(Games::FruitItemName, &Games::FruitItem);
  RegisterPrefabTemplate(Games::FruitWaveName, &Games::FruitWave);
  RegisterPrefabTemplate(Games::FruitPrizeTextName, &Games::FruitPrizeText);
  RegisterPrefabTemplate(Games::FruitKnifeEffectName, &Games::FruitKnifeEffect);
  RegisterPrefabTemplate(Games::FruitSliceName, [] {
    return Games::FruitSlice(kMissionTopMenuGuid, kRewardClaimGuid, kFruitItemGuid);
  });
  RegisterPrefabTemplate(Games::BumblebeeGuideName, &Games::BumblebeeGuide);
  // The bee game takes its own reward template where the other three games take the shared reward
  // claim.
  RegisterPrefabTemplate(Games::BumblebeeName, [] {
    return Games::Bumblebee(kMissionTopMenuGuid, kBeeRewardGuid, kBeeGuideGuid);
  });
  // The third argument is a template path, not a GUID like the first two, so it has to follow the
  // name under which RouletteWedge is registered above.
  RegisterPrefabTemplate(Games::RouletteGameName, [] {
    return Games::RouletteGame(kMissionTopMenuGuid, kRewardClaimGuid, kRouletteWedgeTemplate);
  });
  // The strip refers to its icon by GUID, and the icon is registered just after it.
  RegisterPrefabTemplate(Strip::MiniGameListName,
                         [] { return Strip::MiniGameList(kMiniGameIconGuid); });
  RegisterPrefabTemplate(Strip::MiniGameIconName, &Strip::MiniGameIcon);
}

}  // namespace Corvel::App
