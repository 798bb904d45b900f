/*
 * Carries an item from energy to effect. The generator collects energy, trades a full bar for an
 * item in a free slot and, when that item is used, hands it to the controller, which starts an
 * effect and steps it until its time is up or it is expired. Effects act on the game's shared
 * state: the statistics, the additional time and the controller's PickNumbers. Random choices are
 * drawn through the game, so the number and order of draws must stay the same for a replay to
 * match.
 */
#include "games/rules/rozed/rozed_item.h"

#include <algorithm>

#include "games/rules/common/util.h"
#include "games/rules/rozed/rozed_events.h"
#include "games/rules/rozed/rozed_game.h"

namespace Corvel::GameLogic::Rozed {
namespace {

ResultAttrID GenAttr(ItemType type) {
  switch (type) {
    case ItemType::Choice:
      return ResultAttrID::Choice;
    case ItemType::FreeDaub:
      return ResultAttrID::FreeDaub;
    case ItemType::BonusTime:
      return ResultAttrID::TimeBonus;
    case ItemType::BonusScore:
      return ResultAttrID::DoubleScore;
    default:
      return ResultAttrID::None;
  }
}

ResultAttrID UseAttr(ItemType type) {
  switch (type) {
    case ItemType::Choice:
      return ResultAttrID::UseChoice;
    case ItemType::FreeDaub:
      return ResultAttrID::UseFreeDaub;
    case ItemType::BonusTime:
      return ResultAttrID::UseTimeBonus;
    case ItemType::BonusScore:
      return ResultAttrID::UseDoubleScore;
    default:
      return ResultAttrID::None;
  }
}

}  // namespace

// Binds a reference into the game's GameVariables, so these must be set before the generator is
// built and must not be replaced while it lives.
RozedItemGenerator::RozedItemGenerator(RozedGame& game, const GameDefine& define)
    : _rozedGame(game), _variables(*game.GameVariables) {
  for (int32_t i = 0; i < _variables.ItemMax(); ++i) _itemSlot[i] = ItemSlot{i, std::nullopt};
  // Rows are half-open and leave no gap from 0 to 99: a roll of 39 is FreeDaub, 40 is Choice, 90
  // is BonusTime. A changed share means moving the neighbouring row's bound too.
  _itemGenTableList = {{ItemType::FreeDaub, 0, 40},
                       {ItemType::Choice, 40, 80},
                       {ItemType::BonusScore, 80, 90},
                       {ItemType::BonusTime, 90, 100}};
  if (!define.ItemGenList.IsNull()) {
    _reserveItemQueue.emplace(define.ItemGenList.begin(), define.ItemGenList.end());
  }
}

// Energy is gained only while a slot is free, and anything above the maximum is lost: with a
// maximum of 100, 90 plus 20 gives 100. No event is raised when the value stays the same.
void RozedItemGenerator::IncEnergy(int32_t amount) {
  if (!_rozedGame.CanCreateItem() || !CanCreateItem()) return;
  const int32_t pre = _energy;
  _energy = std::min(pre + amount, _variables.RequireEnergyGenItem());
  if (_energy == pre) return;
  auto event = std::make_shared<Energy_On_Change>();
  event->Pre = pre;
  event->Curr = _energy;
  event->Max = _variables.RequireEnergyGenItem();
  _rozedGame.RaiseEvent(std::move(event));
}

void RozedItemGenerator::ResetEnergy() {
  const int32_t pre = _energy;
  _energy = 0;
  if (pre == 0) return;
  auto event = std::make_shared<Energy_On_Change>();
  event->Pre = pre;
  event->Curr = 0;
  event->Max = _variables.RequireEnergyGenItem();
  _rozedGame.RaiseEvent(std::move(event));
}

// The event is built before the reset because Pre needs the full value. The bar is spent whatever
// CreateItem then yields.
void RozedItemGenerator::Update() {
  if (_energy < _variables.RequireEnergyGenItem()) return;
  auto event = std::make_shared<Energy_On_Change>();
  event->Pre = _energy;
  event->Curr = 0;
  event->Max = _variables.RequireEnergyGenItem();
  _rozedGame.RaiseEvent(std::move(event));
  _energy = 0;
  CreateItem();
}

// The tutorial gives Choice each time. The tutorial league uses up its reserved list from the
// front, and None afterwards sends GetItemType to the random table. A reserved item takes no
// random draw.
ItemType RozedItemGenerator::GetTutorialItem() {
  if (_rozedGame.IsTutorial()) return ItemType::Choice;
  if (_rozedGame.IsTutorialLeague() && _reserveItemQueue && !_reserveItemQueue->empty()) {
    const ItemType type = _reserveItemQueue->front();
    _reserveItemQueue->pop_front();
    return type;
  }
  return ItemType::None;
}

ItemType RozedItemGenerator::GetItemType() {
  const ItemType tutorial = GetTutorialItem();
  if (tutorial != ItemType::None) return tutorial;
  const int32_t roll = _rozedGame.GetItemRandom(0, 100);
  for (const auto& row : _itemGenTableList) {
    if (row.IncludeMin <= roll && roll < row.ExcluseMax) return row.ItemType;
  }
  return ItemType::None;
}

// The type is settled before a slot is looked for, so a call with full slots still uses up a draw
// or a reserved item.
void RozedItemGenerator::CreateItem() {
  const ItemType type = GetItemType();
  if (type == ItemType::None) return;
  ItemSlot* slot = GetEmptySlot();
  if (slot == nullptr) return;
  CreateItemInternal(type, *slot);
}

// The slot is filled first, so OnItemGen and the statistics run with the item already in place.
// Uids count up from 1 and are not reused when a slot is refilled.
void RozedItemGenerator::CreateItemInternal(ItemType type, ItemSlot& slot) {
  slot.RozedItem = RozedItem{AssignUid(), type};
  auto event = std::make_shared<OnGenItem>();
  event->Uid = slot.RozedItem->Uid;
  event->SlotIndex = slot.SlotIndex;
  event->ItemType = type;
  _rozedGame.RaiseEvent(std::move(event));
  _rozedGame.RozedStatistics->Add(ResultAttrID::ItemTotal);
  _rozedGame.RozedStatistics->Add(GenAttr(type));
  _rozedGame.OnItemGen(type, slot.SlotIndex);
}

// Slots are walked in index order, so the lowest free one is filled first. The pointer stays good
// because the map's entries are not moved.
ItemSlot* RozedItemGenerator::GetEmptySlot() {
  for (auto& [index, slot] : _itemSlot) {
    if (!slot.RozedItem) return &slot;
  }
  return nullptr;
}

bool RozedItemGenerator::CanCreateItem() const {
  return std::any_of(_itemSlot.begin(), _itemSlot.end(),
                     [](const auto& entry) { return !entry.second.RozedItem; });
}

ItemSlot* RozedItemGenerator::GetSlot(int32_t uid) {
  for (auto& [index, slot] : _itemSlot) {
    if (slot.RozedItem && slot.RozedItem->Uid == uid) return &slot;
  }
  return nullptr;
}

void RozedItemGenerator::OnUseItem(int32_t uid) {
  if (_rozedGame.IsEnding()) return;
  ItemSlot* slot = GetSlot(uid);
  if (slot == nullptr || !slot->RozedItem) return;
  // Copied because the slot is emptied below, while the event and the mission still need the type.
  const RozedItem item = *slot->RozedItem;
  // The effect starts before the use event is raised, so Operation_On_Begin is queued ahead of
  // OnUseItem. A false result is only reported in IsActivated; the item is spent all the same.
  const bool activated = _rozedGame.RozedItemController->TryUseItem(item);
  auto event = std::make_shared<Rozed::OnUseItem>();
  event->Uid = uid;
  event->SlotIndex = slot->SlotIndex;
  event->ItemType = item.ItemType;
  event->IsActivated = activated;
  _rozedGame.RaiseEvent(std::move(event));
  _rozedGame.RozedMission->OnUseItem(item.ItemType);
  // Reads the item out of the slot, so it must come before the reset.
  AddStatistics(*slot);
  slot->RozedItem.reset();
}

void RozedItemGenerator::AddStatistics(const ItemSlot& slot) {
  if (slot.RozedItem) _rozedGame.RozedStatistics->Add(UseAttr(slot.RozedItem->ItemType));
}

// Must run before any other call, since the effects reach everything through Game. DurationMs is a
// copy of its own, so extending one effect leaves Data unchanged.
void Operation_Item::Init(RozedGame& game, const RozedItem& item, const ItemData& data) {
  Game = &game;
  Item = item;
  Data = data;
  DurationMs = data.DurationMs;
}

void Operation_Item::Begin() {
  auto event = std::make_shared<Operation_On_Begin>();
  event->Uid = Uid();
  event->ItemType = ItemType();
  Game->RaiseEvent(std::move(event));
  OnBegin();
}

// The end event is queued before OnEnd, so events that OnEnd causes, such as those of an automatic
// pick, follow it.
void Operation_Item::End() {
  auto event = std::make_shared<Operation_On_End>();
  event->Uid = Uid();
  event->ItemType = ItemType();
  Game->RaiseEvent(std::move(event));
  OnEnd();
}

bool Operation_Item::IsEnd() const {
  return !Game->IsTutorial() && ElapseMs >= DurationMs;
}

// When the statistics return false, the effect is marked expired, and the controller ends it at
// its next update instead of letting it run its time.
void BonusScore::OnBegin() {
  if (!Game->RozedStatistics->AddScoreModifier(this)) SetExpire();
}

// The effect registered itself by plain pointer, so it has to be withdrawn before the controller
// lets go of it.
void BonusScore::OnEnd() {
  Game->RozedStatistics->RemoveScoreModifier(this);
}

// The whole bonus is granted at the start; the duration only sets how long the effect stays listed
// as running.
void BonusTime::OnBegin() {
  Game->AddtionalTimeMs += Game->GameVariables->BonusTimeMs();
}

bool FreeDaub::IsValid() const {
  const auto& cells = Game->RozedBoard->GetTileList();
  return std::any_of(cells.begin(), cells.end(), [](const auto& cell) { return !cell->IsMark; });
}

// The tutorial's candidates are a fixed list in a fixed order, whatever the card looks like.
// Elsewhere a number qualifies when its cell is unmarked and its ball has not been created.
std::vector<int32_t> ChoiceBall::GetPickAbleList(bool& shuffled) const {
  if (Game->IsTutorial()) {
    shuffled = false;
    return {50, 29, 11, 63};
  }
  shuffled = true;
  std::vector<int32_t> list;
  for (const auto& cell : Game->RozedBoard->GetTileList()) {
    if (!cell->IsMark && !Game->RozedBallGenerator->IsCreatedBall(cell->Num))
      list.push_back(cell->Num);
  }
  return list;
}

bool ChoiceBall::IsValid() const {
  bool shuffled = false;
  return !GetPickAbleList(shuffled).empty();
}

void ChoiceBall::OnBegin() {
  auto& picks = Game->RozedItemController->PickNumbers;
  picks.clear();
  bool shuffled = false;
  std::vector<int32_t> list = GetPickAbleList(shuffled);
  if (shuffled) {
    for (int32_t i = 0; i < Constant::ShuffleCount; ++i) {
      Util::Shuffle(list, [this](int32_t min, int32_t max) { return Game->GetRandom(min, max); });
    }
  }
  // Cut after the shuffle, so the candidates are a random part of the list and not its first
  // cells. With a limit of 4, ten numbers become 4 and three stay 3; a negative limit counts as 0.
  const std::size_t limit =
      static_cast<std::size_t>(std::max(0, Game->GameVariables->ChoiceBallLimit()));
  list.resize(std::min(list.size(), limit));
  picks = std::move(list);
}

// Candidates still present at the end mean one is picked for the player: with 4 of them, j is 0 to
// 3. An empty list takes no random draw.
void ChoiceBall::OnEnd() {
  const auto& picks = Game->RozedItemController->PickNumbers;
  if (picks.empty()) return;
  const int32_t j = Game->GetRandom(0, static_cast<int32_t>(picks.size()));
  Game->PickNumber(picks[static_cast<std::size_t>(j)]);
}

RozedItemController::RozedItemController(RozedGame& game) : _rozedGame(game) {
  Init();
}

void RozedItemController::Init() {
  Container_Item_Data.clear();
  const int32_t doubleScore = _rozedGame.GameVariables->DoubleScoreDurationMs();
  // The last value says whether the effect blocks: the two bonus items let play go on, while
  // FreeDaub and Choice hold it for up to 10000 ms.
  Container_Item_Data[ItemType::BonusScore] = ItemData{ItemType::BonusScore, doubleScore, false};
  Container_Item_Data[ItemType::BonusTime] = ItemData{ItemType::BonusTime, 2000, false};
  Container_Item_Data[ItemType::FreeDaub] = ItemData{ItemType::FreeDaub, 10000, true};
  Container_Item_Data[ItemType::Choice] = ItemData{ItemType::Choice, 10000, true};
}

std::shared_ptr<Operation_Item> RozedItemController::CreateOperation(ItemType type) const {
  switch (type) {
    case ItemType::BonusScore:
      return std::make_shared<BonusScore>();
    case ItemType::BonusTime:
      return std::make_shared<BonusTime>();
    case ItemType::FreeDaub:
      return std::make_shared<FreeDaub>();
    case ItemType::Choice:
      return std::make_shared<ChoiceBall>();
    default:
      return nullptr;
  }
}

ItemData RozedItemController::GetData(ItemType type) const {
  const auto found = Container_Item_Data.find(type);
  return found == Container_Item_Data.end() ? ItemData{type, 0, false} : found->second;
}

bool RozedItemController::TryUseItem(const RozedItem& item) {
  std::shared_ptr<Operation_Item> effect = CreateOperation(item.ItemType);
  // An item of no known type has no effect to start.
  if (!effect) return false;
  effect->Init(_rozedGame, item, GetData(item.ItemType));
  // Checked after Init, which sets the Game pointer the checks use, and before Begin, so a refused
  // item raises no begin event.
  if (!effect->IsValid()) return false;
  effect->Begin();
  // An effect without duration begins and ends within this call and is never listed.
  if (effect->DurationMs != 0) {
    Operation_Items.push_back(std::move(effect));
  } else {
    effect->End();
  }
  return true;
}

void RozedItemController::Update(int32_t dt) {
  tempList.clear();
  // By position: an ending effect may expire others (a choice made) but adds none.
  for (std::size_t i = 0; i < Operation_Items.size(); ++i) {
    const std::shared_ptr<Operation_Item> effect = Operation_Items[i];
    // The check comes before time is added: at 50 ms a step, a 2000 ms effect is advanced by 40
    // updates and ended by the 41st. An effect expired during this pass ends in it if its position
    // is still ahead, otherwise in the next.
    if (effect->IsEnd() || effect->IsExpired) {
      effect->End();
      tempList.push_back(effect);
    } else {
      effect->Update(dt);
    }
  }
  // Removal waits until the loop is done, so positions do not shift under it.
  for (const auto& ended : tempList) {
    Operation_Items.erase(std::remove(Operation_Items.begin(), Operation_Items.end(), ended),
                          Operation_Items.end());
  }
  tempList.clear();
}

// An expired effect still blocks until Update removes it, whereas IsOperation_On stops counting it
// at once.
bool RozedItemController::IsBlockRozedBall() const {
  return std::any_of(Operation_Items.begin(), Operation_Items.end(),
                     [](const auto& effect) { return effect->Data.IsBlockingGenerator; });
}

bool RozedItemController::IsOperation_On(ItemType type) const {
  return std::any_of(Operation_Items.begin(), Operation_Items.end(), [type](const auto& effect) {
    return effect->ItemType() == type && !effect->IsExpired;
  });
}

// Only marks the effects of this type; their End runs from Update.
void RozedItemController::SetExpire(ItemType type) {
  for (const auto& effect : Operation_Items) {
    if (effect->ItemType() == type) effect->SetExpire();
  }
}

}  // namespace Corvel::GameLogic::Rozed
