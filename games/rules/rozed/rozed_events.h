// The events of a Rozed game: each carries the game time at which it was raised and reaches
// the game's listener (its event router) at the end of the update step, except the card
// event, which is delivered while the game is built.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/runtime/named_enum.h"
#include "games/rules/common/game_event.h"
#include "games/rules/rozed/rozed_define.h"

namespace Corvel::GameLogic::Rozed {

// The card: each cell's number and daub mark in index order, with the first "misc" draw.
struct Board_On_Init : Base_Game_Event {
  int32_t MiscRandValue = 0;
  std::vector<std::pair<int32_t, bool>> TileList;
};

struct OnGenRozedBall : Base_Game_Event {
  // A ball chosen with the choice-ball item rather than called.
  bool IsPickABall = false;
  int32_t Index = 0;
  int32_t Num = 0;
};

struct OnMarking : Base_Game_Event {
  int32_t Num = 0;
  // Daubed by the free-daub item.
  bool IsWild = false;
  // Daubed as a chosen ball.
  bool IsChoice = false;
};

struct OnMissing : Base_Game_Event {
  int32_t Num = 0;
};

struct OnRozed : Base_Game_Event {
  std::vector<int32_t> Indicies;
  std::vector<int32_t> AnimExceptIndicies;
};

struct House_On_Full : Base_Game_Event {};

struct OnNotice : Base_Game_Event {
  RT_NESTED_ENUM(Type, int32_t,
                 (None, 0)(Amazing, 1)(Great, 2)(Good, 3)(Rozed, 4)(NotCalled, 5)(NoRozed, 6)(
                     TimeBonus, 7)(BonusScore, 8))
  Type Notice = Type::None;
};

struct Score_On_Change : Base_Game_Event {
  RT_NESTED_ENUM(Type, int32_t, (Rozed, 0)(NoBigno, 1)(Daub, 2)(Miss, 3))
  int32_t Value = 0;
  Type ChangeType = Type::Rozed;
  int32_t Pre = 0;
  int32_t Curr = 0;
};

struct Energy_On_Change : Base_Game_Event {
  int32_t Pre = 0;
  int32_t Curr = 0;
  int32_t Max = 0;
  float GetProgress() const {
    return Max == 0 ? 0.0f : static_cast<float>(Curr) / static_cast<float>(Max);
  }
};

struct OnItemBase : Base_Game_Event {
  int32_t Uid = 0;
  int32_t SlotIndex = 0;
  Rozed::ItemType ItemType = Rozed::ItemType::None;
};
struct OnGenItem : OnItemBase {};
struct OnUseItem : OnItemBase {
  // False when the item's effect did not start (the item is used up all the same).
  bool IsActivated = false;
};

struct Operation_On : Base_Game_Event {
  int32_t Uid = 0;
  Rozed::ItemType ItemType = Rozed::ItemType::None;
};
struct Operation_On_Begin : Operation_On {};
struct Operation_On_End : Operation_On {};

// The tooltip pause of the tutorial league.
struct Pause_On_Game : Base_Game_Event {
  RT_NESTED_ENUM(GamePauseType, int32_t, (ItemTooltip, 0))
  GamePauseType Type = GamePauseType::ItemTooltip;
  bool IsPause = false;
  Rozed::ItemType ItemType = Rozed::ItemType::None;
  int32_t SlotIndex = 0;
};

// A pause save's end has been reached in a continued game.
struct OnPause : Base_Game_Event {};

}  // namespace Corvel::GameLogic::Rozed
