/*
 * Builds a seasonal quest's page from its record and keeps it current between builds. Build stores
 * the record, clears the old views and, for an unfinished quest, fills the point track and takes
 * one pooled chapter view per chapter. A chapter picks its own sub-quests out of the full list,
 * then derives its state from the remaining lock time and the closed count, and that state decides
 * between rows and a cover. Per-frame updates run from the page into the chapters, while claims
 * travel from row to chapter to page to the quest list. The claim animation runs as a coroutine
 * that checks after waiting whether the page still exists.
 */
#include "quests/seasonal/page_ui_quest_seasonal_tab.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "appcore/services/manager_time.h"
#include "data/items/item_helper.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/runtime/format.h"
#include "engine/runtime/utf16.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "foundation/core/manager_game_object_pool.h"
#include "foundation/ui/transparent_input_bg.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_components.h"
#include "foundation/util/foundation_ports.h"
#include "quests/quest/quest_prefabs.h"
#include "quests/quest/renewal_ui_quest_sub_component.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"

namespace Corvel::UI {

namespace {

using Util::FoundationPorts;
using ChapterState = Component_UI_Quest_Seasonal_Chapter::ChapterState;

void SetObjectActive(const eng::ObjPtr<eng::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

// --- Chapter view ---

std::pair<std::string, std::string> Component_UI_Quest_Seasonal_Chapter::LockRemainTimeParts(
    rt::TimeSpan remain) {
  // The two largest useful units are shown. 26 hours 30 minutes gives "1D" and "2H", 90 minutes
  // gives "1H" and "30M", and 45 seconds gives "0M" and "45S". Exactly 24 hours already counts as
  // days: "1D" and "0H".
  if (remain.TotalSeconds() >= 24 * 3600) {
    return {rt::Format("{0}D", remain.Days()), rt::Format("{0}H", remain.Hours())};
  }
  if (remain.TotalSeconds() >= 3600) {
    return {rt::Format("{0}H", remain.Hours()), rt::Format("{0}M", remain.Minutes())};
  }
  // The countdown is also computed for chapters that have already started, so a negative seconds
  // part is raised to 0.
  return {rt::Format("{0}M", remain.Minutes()), rt::Format("{0}S", std::max(0, remain.Seconds()))};
}

void Component_UI_Quest_Seasonal_Chapter::SortSubQuest(
    std::vector<Shared::Subs_Quest_Season>& subs) {
  // For example, sub 1 at 3/5, sub 2 at 5/5 and a closed sub 3 come out as 2, 1, 3. The stable
  // sort keeps the incoming order of entries that tie on subIndex as well.
  std::stable_sort(subs.begin(), subs.end(), [](const auto& a, const auto& b) {
    if (a.isClosed != b.isClosed) return !a.isClosed;
    const bool aDone = a.currentValue >= a.targetValue;
    const bool bDone = b.currentValue >= b.targetValue;
    if (aDone != bDone) return aDone;
    return a.subIndex < b.subIndex;
  });
}

void Component_UI_Quest_Seasonal_Chapter::Init(
    IListener* listener, const std::string& resourceName,
    const Shared::Chapter_Quest_Season& chapterInfo,
    const std::vector<Shared::Subs_Quest_Season>& subInfoList) {
  // The listener is kept as a plain pointer, so it has to outlive the view's use of it.
  _listener = listener;
  _resourceName = resourceName;
  _seasonalStartTime = chapterInfo.chapterStart;
  _chapter = chapterInfo.chapter;
  // The view comes from a pool and may still hold the rows of an earlier chapter.
  Clear();
  _seasonalSubList.clear();
  // The caller passes the sub-quests of the whole event, so the chapter number set above must be
  // in place before this filter runs.
  for (const auto& sub : subInfoList)
    if (sub.chapter == _chapter) _seasonalSubList.push_back(sub);
  // GetState reads the stored remaining time rather than the clock, so the time has to be
  // refreshed first. Without this a reused view would judge the lock by its former chapter.
  UpdateLockRemainTime();
  _chapterState = GetState();
  SetLayout(_chapterState);
  if (TitleText) TitleText->SetText(FoundationPorts::GetStringFormat(TitleKey, _chapter));
}

void Component_UI_Quest_Seasonal_Chapter::Clear() {
  // This empties the list root by its children, not by the row list, so anything else placed under
  // that root goes too.
  if (SubQuestListRoot) Util::Extension::DestoryChild(SubQuestListRoot.Get());
  _questSubComponetList.clear();
}

void Component_UI_Quest_Seasonal_Chapter::UpdateLockRemainTime() {
  // A positive result means the start is still ahead. The value is stored because GetState decides
  // on it.
  _lockRemainTime = _seasonalStartTime - App::Manager_Time::Instance().GetCurrentTime();
  const auto [first, second] = LockRemainTimeParts(_lockRemainTime);
  if (LockRemainTimeText)
    LockRemainTimeText->SetText(FoundationPorts::GetStringFormat(UnlocksKey, first, second));
}

bool Component_UI_Quest_Seasonal_Chapter::IsComplete() const {
  const auto closed = std::count_if(_seasonalSubList.begin(), _seasonalSubList.end(),
                                    [](const auto& sub) { return sub.isClosed; });
  // A chapter without sub-quests compares 0 with 0 and counts as complete, so it gets the
  // completed cover once it has started.
  return static_cast<std::size_t>(closed) >= _seasonalSubList.size();
}

ChapterState Component_UI_Quest_Seasonal_Chapter::GetState() const {
  // The lock is tested before completion, so a chapter whose sub-quests are all closed still shows
  // as locked until its start. At exactly 0 seconds left it is open.
  if (_lockRemainTime.TotalSeconds() > 0) return ChapterState::Locked;
  return IsComplete() ? ChapterState::Complete : ChapterState::Progressing;
}

void Component_UI_Quest_Seasonal_Chapter::SetLayout(ChapterState state) {
  if (state == ChapterState::Progressing) {
    // Switching both roots in both directions matters for pooled views, which may arrive showing
    // the other layout.
    SetObjectActive(SubQuestListRoot, true);
    SetObjectActive(CloseRoot, false);
    SetSubQuestList();
    return;
  }
  // The two covers share CloseRoot, so it is turned on for either, and the branches below pick
  // which one is visible.
  SetObjectActive(CloseRoot, true);
  SetObjectActive(SubQuestListRoot, false);
  if (state == ChapterState::Complete) {
    SetObjectActive(CompleteRoot, true);
    SetObjectActive(LockRoot, false);
  } else if (state == ChapterState::Locked) {
    SetObjectActive(LockRoot, true);
    SetObjectActive(CompleteRoot, false);
    UpdateLockRemainTime();
  }
}

void Component_UI_Quest_Seasonal_Chapter::SetSubQuestList() {
  if (_seasonalSubList.empty()) return;
  // Rows are created in list order, so sorting first is what puts claimable sub-quests on top.
  SortSubQuest(_seasonalSubList);
  // Rows are appended without removing older ones. That holds because Init clears the list
  // beforehand, and a chapter that opens from its locked state has not made rows yet.
  for (const auto& sub : _seasonalSubList) {
    auto* row = Quest::InstantiateQuestPrefab<Quest::Renewal_UI_Quest_Sub_Component>(
        QuestSubComponentPrefab, SubQuestListRoot.Get());
    if (!row) continue;
    // The row receives its own copy of the record, so it does not depend on the chapter's list,
    // which the next Init empties.
    row->Init(this, std::make_shared<Shared::Subs_Quest_Season>(sub), _resourceName);
    _questSubComponetList.emplace_back(row);
  }
  // The backgrounds depend on position and total, and the total is known only now because a row
  // that could not be created is skipped.
  SetSubQuestListLayout();
}

void Component_UI_Quest_Seasonal_Chapter::SetSubQuestListLayout() {
  const int count = static_cast<int>(_questSubComponetList.size());
  for (int i = 0; i < count; ++i) {
    if (Quest::Renewal_UI_Quest_Sub_Component* row = _questSubComponetList[i].Get())
      row->SetBgLayout(i, count, false);
  }
  // The rows have just changed the content, so the layout is rebuilt now instead of being left at
  // its old size.
  if (Root) Util::Extension::ForceRebuildLayoutImmediate(Root.Get());
}

void Component_UI_Quest_Seasonal_Chapter::OnUpdate(float deltaTime) {
  (void)deltaTime;
  // Once the state has left Locked, the per-frame work ends here, and a later change in progress
  // waits for the next Init.
  if (_chapterState != ChapterState::Locked) return;
  UpdateLockRemainTime();
  const ChapterState state = GetState();
  if (state == _chapterState) return;
  // Opening shows the rows; a chapter that closed meanwhile keeps its cover until the rebuild.
  if (state == ChapterState::Progressing) SetLayout(ChapterState::Progressing);
  _chapterState = state;
}

void Component_UI_Quest_Seasonal_Chapter::SetCompleteRewardState() {
  for (const auto& row : _questSubComponetList)
    if (row) row->SetCompleteRewardState();
}

void Component_UI_Quest_Seasonal_Chapter::OnClickCompleteSub(int32_t questMainIndex,
                                                             int32_t questSubIndex,
                                                             bool rewardAds) {
  if (_listener) _listener->OnClickCompleteSub(questMainIndex, questSubIndex, rewardAds);
}

void Component_UI_Quest_Seasonal_Chapter::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(Root);
  remap.Remap(TitleText);
  remap.Remap(SubQuestListRoot);
  remap.Remap(CloseRoot);
  remap.Remap(CompleteRoot);
  remap.Remap(LockRoot);
  remap.Remap(LockRemainTimeText);
  for (auto& row : _questSubComponetList) remap.Remap(row);
}

// --- Page ---

void Page_UI_Quest_Seasonal_Tab::SetInfo_Quest_Mission(const Data::LobbyQuestRef& questInfo) {
  // A record of another quest type makes the cast yield null, which also replaces an earlier
  // record. The build steps treat null as nothing to show.
  _seasonalInfo = std::dynamic_pointer_cast<Data::Info_Quest_Seasonal_Mission>(questInfo);
}

bool Page_UI_Quest_Seasonal_Tab::IsComplete() {
  // A missing record is not complete, whereas a record with no track rewards compares 0 with 0 and
  // is.
  if (!_seasonalInfo) return false;
  const auto received =
      std::count_if(_seasonalInfo->lstRewards.begin(), _seasonalInfo->lstRewards.end(),
                    [](const auto& reward) { return reward.isReceived; });
  return static_cast<std::size_t>(received) >= _seasonalInfo->lstRewards.size();
}

void Page_UI_Quest_Seasonal_Tab::Clear() {
  // The tooltip is opened over an icon of this page, so it is taken down before the content is
  // replaced.
  RemoveTooltip();
  _chapterComponentList.clear();
  // Views go back to the pool by prefab in one call, which is why the list above is just emptied
  // without releasing its entries singly.
  if (auto* pool = ::Util::ObjectPool::Manager_Game_Object_Pool::Instance())
    pool->ReleaseAll<Component_UI_Quest_Seasonal_Chapter>(Seasonal_QuestChapterComponentPrefab);
}

void Page_UI_Quest_Seasonal_Tab::SetMainQuest() {
  if (!_seasonalInfo || !SeasonalReward) return;
  SeasonalReward->Init(this, _seasonalInfo->currentCollectPoint, _seasonalInfo->maxCollrectPoint,
                       _seasonalInfo->resourceName.Value(),
                       std::vector<Shared::Rewards_Quest_Seasonal>(
                           _seasonalInfo->lstRewards.begin(), _seasonalInfo->lstRewards.end()));
}

void Page_UI_Quest_Seasonal_Tab::SetSubQuestList() {
  if (!_seasonalInfo) return;
  auto* pool = ::Util::ObjectPool::Manager_Game_Object_Pool::Instance();
  if (!pool) return;
  const std::vector<Shared::Subs_Quest_Season> subs(_seasonalInfo->lstSubs.begin(),
                                                    _seasonalInfo->lstSubs.end());
  // Every chapter gets the complete sub-quest list and filters it in its own Init.
  for (const auto& chapter : _seasonalInfo->chapterTime) {
    auto* view =
        pool->Get<Component_UI_Quest_Seasonal_Chapter>(Seasonal_QuestChapterComponentPrefab);
    if (!view) continue;
    if (ChapterListRoot) view->GetSceneObject()->SetParent(ChapterListRoot.Get());
    // Scale and position are reset after the parent is set, since they are relative to it and a
    // pooled view may carry values from earlier use.
    view->GetTransform()->SetLocalScale(eng::Vector3::One());
    view->GetTransform()->SetLocalPosition(eng::Vector3::Zero());
    view->GetSceneObject()->SetActive(true);
    view->Init(this, _seasonalInfo->resourceName.Value(), chapter, subs);
    _chapterComponentList.emplace_back(view);
  }
}

void Page_UI_Quest_Seasonal_Tab::Build(const Data::LobbyQuestRef& questInfo) {
  SetInfo_Quest_Mission(questInfo);
  // Completion is evaluated on the new record, but the old content is cleared before the early
  // return, so a finished quest leaves an empty page rather than the previous one.
  const bool complete = IsComplete();
  Clear();
  if (complete || !_seasonalInfo) return;
  SetMainQuest();
  SetSubQuestList();
}

void Page_UI_Quest_Seasonal_Tab::OnUpdate(float deltaTime) {
  // A copy: an update may rebuild the page.
  const auto chapters = _chapterComponentList;
  for (const auto& chapter : chapters)
    if (chapter) chapter->OnUpdate(deltaTime);
}

void Page_UI_Quest_Seasonal_Tab::OnClickCollectAll() {
  // This changes the look of the rows and sends no claim from here.
  for (const auto& chapter : _chapterComponentList)
    if (chapter) chapter->SetCompleteRewardState();
}

void Page_UI_Quest_Seasonal_Tab::OnClickCompleteSub(int32_t questMainIndex, int32_t questSubIndex,
                                                    bool rewardAds) {
  if (IListener* listener = Listener()) {
    // The page adds the tab type, because the quest list receives claims from more than this kind
    // of page.
    listener->OnClickCompleteSub(Data::Mission_QuestTabType::Seasonal, questMainIndex,
                                 questSubIndex, rewardAds);
  }
}

void Page_UI_Quest_Seasonal_Tab::OnClickRewardItemIcon(Shared::INVENTORY invenType,
                                                       eng::LayoutRect* targetRewardIconRoot) {
  ShowRewardItemInfoTooltip(invenType, targetRewardIconRoot);
}

void Page_UI_Quest_Seasonal_Tab::RemoveTooltip() {
  if (auto* tooltip = _tooltip.Get()) tooltip->Remove();
  _tooltip = nullptr;
}

void Page_UI_Quest_Seasonal_Tab::ShowRewardItemInfoTooltip(Shared::INVENTORY invenType,
                                                           eng::LayoutRect* targetRewardIconRoot) {
  // Removing the previous tooltip first keeps at most one open per page.
  RemoveTooltip();
  const std::string title = _seasonalInfo ? _seasonalInfo->title.Value() : std::string();
  // The key is built from the lower-cased quest title: a title of "Spring" looks up
  // "seasonal_item_reward_tooltip_title_spring". Renaming a quest therefore needs a matching text
  // entry.
  const std::string titleText =
      FoundationPorts::GetString(TooltipTitleKey + rt::u16::ToLowerInvariant(title));
  const std::string typeText = Item::ItemHelper::GetItemInventoryTypeText(invenType);
  const std::string desc = FoundationPorts::GetStringFormat(TooltipDescKey, titleText, typeText);
  auto* tooltip =
      Popup_UI_Tool_Tip::GetUITooltip(targetRewardIconRoot, desc, eUILayer::SYSTEM,
                                      eng::HorizontalTextAlignment::Center, false, 0.0f, false);
  _tooltip = tooltip;
  if (!tooltip || !UIManager::IsValidInstance()) return;
  // The shared input background is moved under the tooltip's object, which is possible only when
  // both the tooltip and the UI manager exist.
  if (TransparentInputBG* catcher = UIManager::Instance()->InputBg())
    catcher->SetParent(tooltip->GetSceneObject(), false, true);
}

eng::task::Task<void> Page_UI_Quest_Seasonal_Tab::CollectEventReward(
    rt::Ref<Shared::Complete_Lobby_Seasonal> response) {
  // The coroutine is static and takes an object pointer instead of using this, so it can tell
  // after a wait that the page has been destroyed.
  return PlayCollect(eng::ObjPtr<Page_UI_Quest_Seasonal_Tab>(this), std::move(response));
}

eng::task::Task<void> Page_UI_Quest_Seasonal_Tab::PlayCollect(
    eng::ObjPtr<Page_UI_Quest_Seasonal_Tab> self,
    rt::Ref<Shared::Complete_Lobby_Seasonal> response) {
  // A refused claim earned nothing: no points fly and the track stays.
  if (!response || response->errorCode != Shared::ErrorCode::SUCCESS ||
      response->seasonalList.empty())
    co_return;
  if (!self->_seasonalInfo) co_return;
  // The answer may list several seasonal quests, so the one shown here is found by its index. If
  // it is absent, nothing is animated.
  const auto found = std::find_if(
      response->seasonalList.begin(), response->seasonalList.end(),
      [&](const auto& quest) { return quest.questIndex == self->_seasonalInfo->questIndex; });
  if (found == response->seasonalList.end()) co_return;
  // The total is read before the first wait and stays valid even if the page's record is replaced
  // meanwhile.
  const int32_t total = found->currentCollectPoint;
  // A copy of the record from before the claim goes to the points animation, along with the points
  // earned and the new total.
  auto before = rt::New<Shared::Seasonal_Quest>(*self->_seasonalInfo);
  // The points have to arrive before the track moves, so the track's advance waits for this to
  // finish.
  co_await SeasonalRewardFlows::Get().collectPoints(before, response->collectPoint, total);
  if (!self || !self->SeasonalReward) co_return;
  co_await self->SeasonalReward->IncreaseEventPoint(total);
}

void Page_UI_Quest_Seasonal_Tab::RemapReferences(const eng::ObjectRemap& remap) {
  // The base page holds references of its own. A reference field added to this class needs its own
  // line here to follow a clone.
  Quest::Page_UI_Quest_Base_Tab::RemapReferences(remap);
  remap.Remap(SeasonalRewardRoot);
  remap.Remap(SeasonalReward);
  remap.Remap(ChapterListRoot);
  for (auto& chapter : _chapterComponentList) remap.Remap(chapter);
}

}  // namespace Corvel::UI
