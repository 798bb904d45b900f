// The quest tab's containers, keyed by quest index: the normal quests (every kind but
// achievements), the achievements with an index from reward item to the sub-goal granting it,
// and the seasonal quests (also as the seasonal part of the achievements answer). Screens see
// every container through ILobbyContainer_Quest_Mission_Info and every quest through
// ILobbyInfo_Quest_Mission; the claimable counts feed the quest tab's badge.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/info/container_base_info.h"
#include "engine/runtime/dictionary.h"
#include "engine/runtime/named_enum.h"
#include "net/protocol/account_records.h"
#include "net/protocol/quest_records.h"

namespace Corvel::Data {

RT_ENUM(Mission_QuestTabType, int32_t, (None, 0)(Normal, 1)(Seasonal, 2))

class ILobbyInfo_Quest_Mission {
 public:
  virtual ~ILobbyInfo_Quest_Mission() = default;
  virtual int32_t Index() const = 0;
  virtual int32_t UnlockLevel() const = 0;
  virtual int32_t Order() const = 0;
  virtual Shared::QUEST_TYPE QuestType() const = 0;
  virtual Mission_QuestTabType QuestTabType() const = 0;
  virtual rt::DateTime EndTime() const = 0;
  virtual std::string ResourceName() const = 0;
  virtual bool IsComplete() const = 0;
};

using LobbyQuestRef = std::shared_ptr<ILobbyInfo_Quest_Mission>;
using LobbyQuestList = std::vector<LobbyQuestRef>;

class ILobbyContainer_Quest_Mission_Info {
 public:
  virtual ~ILobbyContainer_Quest_Mission_Info() = default;
  virtual Mission_QuestTabType QuestTabType() const = 0;
  virtual LobbyQuestRef GetInfo_Quest_Mission(int32_t questIndex) const = 0;
  // None when no quest qualifies.
  virtual std::unique_ptr<LobbyQuestList> GetInfo_Quest_MissionList() const = 0;
  virtual int GetTotalCompleteCount() const = 0;
  virtual int GetCompleteCount(int32_t questIndex) const = 0;
  virtual void ForEach(const std::function<void(const LobbyQuestRef&)>& action) const = 0;
};

class Info_Quest_Mission : public Shared::Mission_Quest,
                           public ILobbyInfo_Quest_Mission,
                           public IDataKey<int32_t> {
 public:
  Info_Quest_Mission() = default;
  explicit Info_Quest_Mission(const Shared::Mission_Quest& record)
      : Shared::Mission_Quest(record) {}

  int32_t Key() const { return questIndex; }
  int32_t DataKey() const override { return questIndex; }
  int32_t Index() const override { return questIndex; }
  int32_t UnlockLevel() const override { return unlockLevel; }
  int32_t Order() const override { return order; }
  Shared::QUEST_TYPE QuestType() const override { return questType; }
  // Achievements too show in the normal tab.
  Mission_QuestTabType QuestTabType() const override { return Mission_QuestTabType::Normal; }
  rt::DateTime EndTime() const override { return initTime; }
  std::string ResourceName() const override { return resourceName; }
  // The quest's own reward is collected.
  bool IsComplete() const override { return isReceived; }
};

class Info_Quest_Seasonal_Mission : public Shared::Seasonal_Quest,
                                    public ILobbyInfo_Quest_Mission,
                                    public IDataKey<int32_t> {
 public:
  Info_Quest_Seasonal_Mission() = default;
  explicit Info_Quest_Seasonal_Mission(const Shared::Seasonal_Quest& record)
      : Shared::Seasonal_Quest(record) {}

  int32_t Key() const { return questIndex; }
  int32_t DataKey() const override { return questIndex; }
  int32_t Index() const override { return questIndex; }
  int32_t UnlockLevel() const override { return 1; }
  int32_t Order() const override { return order; }
  Shared::QUEST_TYPE QuestType() const override { return Shared::QUEST_TYPE::SEASONAL; }
  Mission_QuestTabType QuestTabType() const override { return Mission_QuestTabType::Seasonal; }
  rt::DateTime EndTime() const override { return questEndTime; }
  std::string ResourceName() const override { return resourceName; }
  // Every point of the quest is collected.
  bool IsComplete() const override { return currentCollectPoint >= maxCollrectPoint; }
};

// The server clock the quest lists read.
rt::DateTime QuestServerNow();

// What the quest containers share; TRecord is the server record that TInfo wraps.
template <class TInfo, class TRecord>
class Container_Quest_Base : public Container_Base_Info<int32_t, TInfo>,
                             public ILobbyContainer_Quest_Mission_Info {
 public:
  using Info = std::shared_ptr<TInfo>;
  using Base = Container_Base_Info<int32_t, TInfo>;
  using Base::Apply;
  using Base::ForEach;

  // Replaces the whole content with the list (an absent list empties the container).
  virtual void Apply(const rt::NList<TRecord>* quests) {
    this->Reset();
    ApplyEach(quests);
  }
  // A copy of the quest, replacing the quest of the same index; the observers hear it.
  virtual void Apply(const TRecord& quest) { Base::Apply(std::make_shared<TInfo>(quest)); }
  // Merges the changed quests into the content.
  void ApplyChangedQuest(const rt::NList<TRecord>* quests) {
    if (quests && !quests->empty()) ApplyEach(quests);
  }

  // The quests that have not ended on the server clock, by order; none when there is none.
  std::unique_ptr<std::vector<Info>> GetQuestInfoList() const;

  LobbyQuestRef GetInfo_Quest_Mission(int32_t questIndex) const override {
    return this->GetData(questIndex);
  }
  std::unique_ptr<LobbyQuestList> GetInfo_Quest_MissionList() const override {
    auto list = std::make_unique<LobbyQuestList>();
    for (const Info& quest : this->GetValueList()) {
      if (Lists(*quest)) list->push_back(quest);
    }
    if (list->empty()) return nullptr;
    return list;
  }
  void ForEach(const std::function<void(const LobbyQuestRef&)>& action) const override {
    for (const Info& quest : this->GetValueList()) action(quest);
  }
  // The goals of the quest that can be claimed now; 0 for no quest.
  virtual int GetCompleteCount(const TInfo* quest) const = 0;
  int GetCompleteCount(int32_t questIndex) const override {
    return GetCompleteCount(this->GetData(questIndex).get());
  }
  int GetTotalCompleteCount() const override {
    int total = 0;
    for (const Info& quest : this->GetValueList()) total += GetCompleteCount(quest.get());
    return total;
  }

 protected:
  // Whether GetInfo_Quest_MissionList takes the quest.
  virtual bool Lists(const TInfo&) const { return true; }
  void OnChanged(const int32_t&, const Info&, const Info& current) override {
    if (current) this->AnnounceToObservers(current);
  }
  // Each quest of the list in order; false when an observer let the container go.
  bool ApplyEach(const rt::NList<TRecord>* quests) {
    if (!quests) return true;
    const std::shared_ptr<bool> alive = this->AliveToken();
    for (const TRecord& quest : *quests) {
      Apply(quest);
      if (!*alive) return false;
    }
    return true;
  }
};

extern template class Container_Base_Data<int32_t, Info_Quest_Mission>;
extern template class Container_Base_Info<int32_t, Info_Quest_Mission>;
extern template class Container_Quest_Base<Info_Quest_Mission, Shared::Mission_Quest>;
extern template class Container_Base_Data<int32_t, Info_Quest_Seasonal_Mission>;
extern template class Container_Base_Info<int32_t, Info_Quest_Seasonal_Mission>;
extern template class Container_Quest_Base<Info_Quest_Seasonal_Mission, Shared::Seasonal_Quest>;

class Container_Quest_Mission_Info
    : public Container_Quest_Base<Info_Quest_Mission, Shared::Mission_Quest> {
 public:
  using Container_Quest_Base::Apply;
  using Container_Quest_Base::GetCompleteCount;
  // Achievements never enter the normal container.
  void Apply(const Shared::Mission_Quest& quest) override;

  Mission_QuestTabType QuestTabType() const override { return Mission_QuestTabType::Normal; }
  // The quest's own goal when reached, and each reached sub-goal not yet claimed; 0 once the
  // quest's reward is collected.
  int GetCompleteCount(const Info_Quest_Mission* quest) const override;
  // The reached sub-goals not yet claimed; empty for no quest or a collected one.
  static std::vector<const Shared::QuestSubs*> GetCompleteSubsList(
      const Shared::Mission_Quest* quest);

 protected:
  bool Lists(const Info_Quest_Mission& quest) const override {
    return quest.questType != Shared::QUEST_TYPE::ACHIEVE;
  }
};

using QuestSubRef = std::shared_ptr<Shared::QuestSubs>;
using QuestSubsByItem = rt::Dictionary<int32_t, QuestSubRef>;
// The inventory slot a reward fills; MAX for a reward that is no item or an unknown item.
using RewardInventorySlot = std::function<Shared::INVENTORY(const Shared::ItemTypeValue& reward)>;

class Container_Quest_Achieve_Mission_Info
    : public Container_Quest_Base<Info_Quest_Mission, Shared::Mission_Quest> {
 public:
  using Container_Quest_Base::Apply;
  using Container_Quest_Base::GetCompleteCount;

  // The item slots of rewards, asked while the reward index is rebuilt (the item helper's
  // answer); without it no reward is indexed.
  void SetRewardInventorySlot(RewardInventorySlot slotOf) { _slotOf = std::move(slotOf); }

  // Replaces the content and rebuilds the reward index.
  void Apply(const rt::NList<Shared::Mission_Quest>* quests) override;

  Mission_QuestTabType QuestTabType() const override { return Mission_QuestTabType::Normal; }
  // The reached sub-goals not yet claimed, and the achievement itself when its own counter
  // plus those reaches its target; 0 once its reward is collected.
  int GetCompleteCount(const Info_Quest_Mission* quest) const override;

  // The sub-goal that grants that item; none when no achievement does.
  QuestSubRef GetQuestSub(Shared::INVENTORY slot, int32_t itemId) const;
  // The slot's items and the sub-goals granting them; an empty map (not kept) when none.
  QuestSubsByItem GetQuestSubsList(Shared::INVENTORY slot) const;
  // The first indexed sub-goal with that index, slots and items in the order indexed.
  QuestSubRef GetQuestSub(int32_t subIndex) const;

 protected:
  bool Lists(const Info_Quest_Mission& quest) const override {
    return quest.questType == Shared::QUEST_TYPE::ACHIEVE;
  }

 private:
  void ApplyRewardItems();

  rt::Dictionary<Shared::INVENTORY, QuestSubsByItem> _rewardItemsMissionInfos;
  RewardInventorySlot _slotOf;
};

class Container_Quest_Seasonal_Mission_Info
    : public Container_Quest_Base<Info_Quest_Seasonal_Mission, Shared::Seasonal_Quest> {
 public:
  using Container_Quest_Base::Apply;
  using Container_Quest_Base::GetCompleteCount;

  Mission_QuestTabType QuestTabType() const override { return Mission_QuestTabType::Seasonal; }
  // The reached sub-goals not yet closed; 0 once every point is collected.
  int GetCompleteCount(const Info_Quest_Seasonal_Mission* quest) const override;
  // The first quest, in store order, whose title equals the given one ignoring letter case;
  // none for an empty title.
  std::shared_ptr<Info_Quest_Seasonal_Mission> GetDataByTitle(std::string_view title) const;
};

template <class TInfo, class TRecord>
std::unique_ptr<std::vector<std::shared_ptr<TInfo>>>
Container_Quest_Base<TInfo, TRecord>::GetQuestInfoList() const {
  const rt::DateTime now = QuestServerNow();
  auto list = std::make_unique<std::vector<Info>>();
  for (const Info& quest : this->GetValueList()) {
    if ((quest->EndTime() - now).TotalSeconds() > 0) list->push_back(quest);
  }
  if (list->empty()) return nullptr;
  std::sort(list->begin(), list->end(),
            [](const Info& a, const Info& b) { return a->order < b->order; });
  return list;
}

// The seasonal part of the achievements answer.
class Container_Quest_Achieve_Seasonal_Mission_Info : public Container_Quest_Seasonal_Mission_Info {
};

}  // namespace Corvel::Data
