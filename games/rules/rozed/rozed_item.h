// Items: good daubs charge an energy bar, a full bar puts an item into one of two slots, and a
// used item runs its effect (double score, bonus time, free daub, choice ball) until it runs
// out or is expired.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "games/rules/rozed/rozed_define.h"
#include "games/rules/rozed/rozed_statistics.h"

namespace Corvel::GameLogic {
class RozedGame;
}

namespace Corvel::GameLogic::Rozed {

struct RozedItem {
  int32_t Uid = 0;
  Rozed::ItemType ItemType = Rozed::ItemType::None;
};

struct ItemSlot {
  int32_t SlotIndex = 0;
  std::optional<Rozed::RozedItem> RozedItem;
};

struct Table_Item_Gen {
  Rozed::ItemType ItemType = Rozed::ItemType::None;
  int32_t IncludeMin = 0;
  int32_t ExcluseMax = 0;
};

struct ItemData {
  Rozed::ItemType ItemType = Rozed::ItemType::None;
  int32_t DurationMs = 0;
  // While the effect runs no ball is called and the game clock stands.
  bool IsBlockingGenerator = false;
};

class RozedItemGenerator {
 public:
  RozedItemGenerator(RozedGame& game, const GameDefine& define);

  void IncEnergy(int32_t amount);
  void ResetEnergy();
  // A full bar becomes an item.
  void Update();
  void CreateItem();
  void CreateItemInternal(ItemType type, ItemSlot& slot);
  ItemType GetItemType();
  ItemType GetTutorialItem();
  ItemSlot* GetEmptySlot();
  bool CanCreateItem() const;
  ItemSlot* GetSlot(int32_t uid);
  int32_t AssignUid() { return ++_uid; }
  // Ignored in the closing period and for a uid in no slot; otherwise the item is used up.
  void OnUseItem(int32_t uid);
  void AddStatistics(const ItemSlot& slot);
  int32_t Energy() const { return _energy; }
  const std::map<int32_t, ItemSlot>& Slots() const { return _itemSlot; }

 private:
  RozedGame& _rozedGame;
  const IGameVariables& _variables;
  std::map<int32_t, ItemSlot> _itemSlot;
  std::vector<Table_Item_Gen> _itemGenTableList;
  std::optional<std::deque<ItemType>> _reserveItemQueue;
  int32_t _uid = 0;
  int32_t _energy = 0;
};

class Operation_Item {
 public:
  virtual ~Operation_Item() = default;
  virtual bool IsValid() const { return true; }
  virtual void OnBegin() = 0;
  virtual void OnEnd() = 0;

  void Init(RozedGame& game, const RozedItem& item, const ItemData& data);
  void Begin();
  void End();
  void Update(int32_t dt) { ElapseMs += dt; }
  void SetExpire() { IsExpired = true; }
  void AddDurationMs(int32_t amount) { DurationMs += amount; }
  // Never in the tutorial, where effects do not run out.
  bool IsEnd() const;
  Rozed::ItemType ItemType() const { return Item.ItemType; }
  int32_t Uid() const { return Item.Uid; }
  int32_t RemainTimeMs() const { return DurationMs - ElapseMs; }

  RozedGame* Game = nullptr;
  RozedItem Item;
  Rozed::ItemData Data;
  int32_t ElapseMs = 0;
  int32_t DurationMs = 0;
  bool IsExpired = false;
};

class BonusScore : public Operation_Item, public IScoreModifier {
 public:
  void OnBegin() override;
  void OnEnd() override;
  int32_t Modify(int32_t score) const override { return score * 2; }
  int32_t GetModifierDurationMs() const override { return DurationMs; }
  void AddModifierDurationMs(int32_t amount) override { AddDurationMs(amount); }
};

class BonusTime : public Operation_Item {
 public:
  void OnBegin() override;
  void OnEnd() override {}
};

class FreeDaub : public Operation_Item {
 public:
  bool IsValid() const override;
  void OnBegin() override {}
  void OnEnd() override {}
};

class ChoiceBall : public Operation_Item {
 public:
  bool IsValid() const override;
  void OnBegin() override;
  void OnEnd() override;
  // The candidates; shuffled is set when they are to be shuffled (outside the tutorial).
  std::vector<int32_t> GetPickAbleList(bool& shuffled) const;
};

class RozedItemController {
 public:
  explicit RozedItemController(RozedGame& game);

  void Init();
  bool TryUseItem(const RozedItem& item);
  void Update(int32_t dt);
  bool IsBlockRozedBall() const;
  bool IsOperation_On(ItemType type) const;
  void SetExpire(ItemType type);
  std::shared_ptr<Operation_Item> CreateOperation(ItemType type) const;
  ItemData GetData(ItemType type) const;
  const std::vector<std::shared_ptr<Operation_Item>>& Operations() const { return Operation_Items; }

  std::vector<int32_t> PickNumbers;

 private:
  RozedGame& _rozedGame;
  std::map<ItemType, ItemData> Container_Item_Data;
  std::vector<std::shared_ptr<Operation_Item>> Operation_Items;
  std::vector<std::shared_ptr<Operation_Item>> tempList;
};

}  // namespace Corvel::GameLogic::Rozed
