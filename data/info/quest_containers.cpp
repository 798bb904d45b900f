/*
 * Counts what a user can claim from missions, achievements and seasonal quests, and indexes the
 * items that achievement sub-goals give. The three containers share the goal test but count by
 * different rules. The index maps slot and item id to a sub-goal and points into the stored
 * quests' own lists, so it must be rebuilt when those lists change.
 */
#include "data/info/quest_containers.h"

#include "engine/runtime/utf16.h"
#include "foundation/util/foundation_ports.h"

namespace Corvel::Data {

using Shared::QUEST_TYPE;

rt::DateTime QuestServerNow() {
  return Corvel::Util::FoundationPorts::CurrentServerTime();
}

namespace {

bool QuestGoalReached(int32_t current, int32_t target) {
  return current >= target;
}

// Sub-goals reached and not yet claimed.
int ReachedUnclaimedQuestSubs(const Shared::Mission_Quest& quest) {
  int count = 0;
  for (const Shared::QuestSubs& sub : quest.lstSubs) {
    if (!sub.isReceived && QuestGoalReached(sub.currentValue, sub.targetValue)) ++count;
  }
  return count;
}

}  // namespace

void Container_Quest_Mission_Info::Apply(const Shared::Mission_Quest& quest) {
  if (quest.questType == QUEST_TYPE::ACHIEVE) return;
  Container_Quest_Base::Apply(quest);
}

int Container_Quest_Mission_Info::GetCompleteCount(const Info_Quest_Mission* quest) const {
  if (!quest || quest->isReceived) return 0;
  // A goal at 5 of 5 with two reached sub-goals, one of them already received, gives 1 + 1 = 2.
  return (QuestGoalReached(quest->currentValue, quest->targetValue) ? 1 : 0) +
         ReachedUnclaimedQuestSubs(*quest);
}

std::vector<const Shared::QuestSubs*> Container_Quest_Mission_Info::GetCompleteSubsList(
    const Shared::Mission_Quest* quest) {
  // The pointers lead into the quest's own list and hold no ownership, so they are good only while
  // the quest lives and its list is unchanged.
  std::vector<const Shared::QuestSubs*> subs;
  if (!quest || quest->isReceived) return subs;
  for (const Shared::QuestSubs& sub : quest->lstSubs) {
    if (!sub.isReceived && QuestGoalReached(sub.currentValue, sub.targetValue))
      subs.push_back(&sub);
  }
  return subs;
}

void Container_Quest_Achieve_Mission_Info::Apply(const rt::NList<Shared::Mission_Quest>* quests) {
  Reset();
  if (!ApplyEach(quests)) return;
  // Has to follow ApplyEach, since the index is built from the stored quests.
  ApplyRewardItems();
}

int Container_Quest_Achieve_Mission_Info::GetCompleteCount(const Info_Quest_Mission* quest) const {
  if (!quest || quest->isReceived) return 0;
  // Sub-goals waiting to be claimed count as progress of the achievement itself.
  const int claimable = ReachedUnclaimedQuestSubs(*quest);
  // With 3 of 5 done and two sub-goals claimable, 3 + 2 reaches 5 and the result is 3; with one
  // claimable, 4 falls short and the result is 1.
  return claimable +
         (QuestGoalReached(quest->currentValue + claimable, quest->targetValue) ? 1 : 0);
}

void Container_Quest_Achieve_Mission_Info::ApplyRewardItems() {
  _rewardItemsMissionInfos.Clear();
  for (const Info& quest : GetValueList()) {
    if (quest->questType != QUEST_TYPE::ACHIEVE || quest->lstSubs.IsNull()) continue;
    std::vector<Shared::QuestSubs>& subs = quest->lstSubs.Mutable();
    for (Shared::QuestSubs& sub : subs) {
      for (const Shared::ItemTypeValue& reward : sub.subRewards) {
        // MAX stands for no slot; without a slot function every reward gets it and the index stays
        // empty.
        const Shared::INVENTORY slot = _slotOf ? _slotOf(reward) : Shared::INVENTORY::MAX;
        if (slot == Shared::INVENTORY::MAX) continue;
        int32_t itemId = 0;
        try {
          itemId = rt::Decimal::ToInt32(reward.value);
        } catch (const rt::OverflowException&) {
          continue;  // no item has such an id
        }
        QuestSubsByItem* items = _rewardItemsMissionInfos.Find(slot);
        if (!items) {
          _rewardItemsMissionInfos.Add(slot, QuestSubsByItem());
          items = _rewardItemsMissionInfos.Find(slot);
        }
        // The sub-goal met first keeps the item.
        if (!items->ContainsKey(itemId)) items->Add(itemId, QuestSubRef(quest, &sub));
      }
    }
  }
}

QuestSubRef Container_Quest_Achieve_Mission_Info::GetQuestSub(Shared::INVENTORY slot,
                                                              int32_t itemId) const {
  const QuestSubsByItem* items = _rewardItemsMissionInfos.Find(slot);
  if (!items) return nullptr;
  const QuestSubRef* sub = items->Find(itemId);
  return sub ? *sub : nullptr;
}

QuestSubsByItem Container_Quest_Achieve_Mission_Info::GetQuestSubsList(
    Shared::INVENTORY slot) const {
  const QuestSubsByItem* items = _rewardItemsMissionInfos.Find(slot);
  return items ? *items : QuestSubsByItem();
}

// Searches by sub-goal, not by item, but finds only sub-goals in the index: one without an indexed
// reward, or whose items were all taken by earlier sub-goals, gives null.
QuestSubRef Container_Quest_Achieve_Mission_Info::GetQuestSub(int32_t subIndex) const {
  for (const auto& [slot, items] : _rewardItemsMissionInfos) {
    for (const auto& [itemId, sub] : items) {
      if (sub->subIndex == subIndex) return sub;
    }
  }
  return nullptr;
}

int Container_Quest_Seasonal_Mission_Info::GetCompleteCount(
    const Info_Quest_Seasonal_Mission* quest) const {
  // Seasonal sub-goals use isClosed where the others use isReceived, and the quest itself adds
  // nothing: three reached with one closed gives 2.
  if (!quest || quest->IsComplete()) return 0;
  int count = 0;
  for (const Shared::Subs_Quest_Season& sub : quest->lstSubs) {
    if (!sub.isClosed && QuestGoalReached(sub.currentValue, sub.targetValue)) ++count;
  }
  return count;
}

std::shared_ptr<Info_Quest_Seasonal_Mission> Container_Quest_Seasonal_Mission_Info::GetDataByTitle(
    std::string_view title) const {
  if (title.empty()) return nullptr;
  const std::string wanted = rt::u16::ToLowerInvariant(title);
  for (const Info& quest : GetValueList()) {
    // Both titles are lowered, so case does not matter; the first match wins.
    if (!quest->title.empty() && rt::u16::ToLowerInvariant(quest->title.Value()) == wanted)
      return quest;
  }
  return nullptr;
}

// The containers' template members, compiled here once for every user.
template class Container_Base_Data<int32_t, Info_Quest_Mission>;
template class Container_Base_Info<int32_t, Info_Quest_Mission>;
template class Container_Quest_Base<Info_Quest_Mission, Shared::Mission_Quest>;
template class Container_Base_Data<int32_t, Info_Quest_Seasonal_Mission>;
template class Container_Base_Info<int32_t, Info_Quest_Seasonal_Mission>;
template class Container_Quest_Base<Info_Quest_Seasonal_Mission, Shared::Seasonal_Quest>;

}  // namespace Corvel::Data
