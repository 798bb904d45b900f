// The quest screen's page of one seasonal quest (one seasonal event): the event's point track
// at the top and one chapter view per chapter below it. A chapter whose start has not come
// shows a locked cover with a countdown and opens by itself when its time passes; a chapter
// whose sub-quests are all closed shows a completed cover; any other lists its sub-quests as
// quest rows. After the server has accepted a claim the page plays its client side: the
// earned points fly into the track, the track advances and hands out every track reward the
// new total reaches; the quest list then applies the answer and rebuilds the page.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/info/quest_containers.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/ref.h"
#include "engine/tasks/task.h"
#include "net/protocol/quest_records.h"
#include "quests/quest/page_ui_quest_base_tab.h"
#include "quests/quest/renewal_ui_quest_sub_component.h"
#include "quests/seasonal/reward_ui_quest_seasonal.h"

namespace eng {
class Label;
class LayoutRect;
class SceneObject;
}  // namespace eng

namespace Corvel::UI {

class Popup_UI_Tool_Tip;

// Its rows are quest rows (Renewal_UI_Quest_Sub_Component) with the seasonal reward background;
// their claims come back here and go on to the page.
class Component_UI_Quest_Seasonal_Chapter
    : public eng::Cloneable<Component_UI_Quest_Seasonal_Chapter>,
      public Quest::Renewal_UI_Quest_Sub_Component::IListener {
 public:
  enum class ChapterState : int32_t { None = 0, Progressing = 1, Locked = 2, Complete = 3 };

  class IListener {
   public:
    virtual ~IListener() = default;
    virtual void OnClickCompleteSub(int32_t questMainIndex, int32_t questSubIndex,
                                    bool rewardAds) = 0;
  };

  static constexpr const char* TitleKey = "mission_seasonal_chapter_title";
  static constexpr const char* UnlocksKey = "mission_seasonal_unlocks";

  eng::ObjPtr<eng::LayoutRect> Root;
  eng::ObjPtr<eng::Label> TitleText;
  eng::ObjPtr<eng::SceneObject> SubQuestListRoot;
  std::string QuestSubComponentPrefab;
  eng::ObjPtr<eng::SceneObject> CloseRoot;
  eng::ObjPtr<eng::SceneObject> CompleteRoot;
  eng::ObjPtr<eng::SceneObject> LockRoot;
  eng::ObjPtr<eng::Label> LockRemainTimeText;

  void Init(IListener* listener, const std::string& resourceName,
            const Shared::Chapter_Quest_Season& chapterInfo,
            const std::vector<Shared::Subs_Quest_Season>& subInfoList);
  // Only a locked chapter changes by itself: once its start has passed it opens its rows.
  void OnUpdate(float deltaTime);
  // Every row whose goal reached its target shows its received look at once.
  void SetCompleteRewardState();
  // A row's claim, forwarded unchanged.
  void OnClickCompleteSub(int32_t questMainIndex, int32_t questSubIndex, bool rewardAds) override;

  // The two parts of the countdown: days and hours, hours and minutes, or minutes and seconds.
  static std::pair<std::string, std::string> LockRemainTimeParts(rt::TimeSpan remain);
  // Open and finished first, then open and unfinished, then closed; ties by subIndex.
  static void SortSubQuest(std::vector<Shared::Subs_Quest_Season>& subs);

  ChapterState State() const { return _chapterState; }
  int32_t Chapter() const { return _chapter; }
  const std::vector<Shared::Subs_Quest_Season>& SubList() const { return _seasonalSubList; }
  const std::vector<eng::ObjPtr<Quest::Renewal_UI_Quest_Sub_Component>>& Rows() const {
    return _questSubComponetList;
  }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void Clear();
  void UpdateLockRemainTime();
  ChapterState GetState() const;
  bool IsComplete() const;
  void SetLayout(ChapterState state);
  void SetSubQuestList();
  void SetSubQuestListLayout();

  IListener* _listener = nullptr;
  ChapterState _chapterState = ChapterState::None;
  rt::TimeSpan _lockRemainTime;
  rt::DateTime _seasonalStartTime;
  int32_t _chapter = 0;
  std::string _resourceName;
  std::vector<Shared::Subs_Quest_Season> _seasonalSubList;
  std::vector<eng::ObjPtr<Quest::Renewal_UI_Quest_Sub_Component>> _questSubComponetList;
};

// One of the quest list's pages: its claims go to the list through the page base's listener.
class Page_UI_Quest_Seasonal_Tab
    : public eng::Cloneable<Page_UI_Quest_Seasonal_Tab, Quest::Page_UI_Quest_Base_Tab>,
      public Component_UI_Quest_Seasonal_Chapter::IListener,
      public Reward_UI_Quest_Seasonal::IListener {
 public:
  // The quest list, where the page's claims go.
  using IListener = Quest::Page_UI_Quest_Base_Tab::IListener;

  static constexpr const char* TooltipTitleKey = "seasonal_item_reward_tooltip_title_";
  static constexpr const char* TooltipDescKey = "seasonal_item_reward_tooltip_desc";

  eng::ObjPtr<eng::SceneObject> SeasonalRewardRoot;
  eng::ObjPtr<Reward_UI_Quest_Seasonal> SeasonalReward;
  eng::ObjPtr<eng::SceneObject> ChapterListRoot;
  std::string Seasonal_QuestChapterComponentPrefab;

  // The build steps, in the order a build runs them.
  void SetInfo_Quest_Mission(const Data::LobbyQuestRef& questInfo) override;
  bool IsComplete() override;
  void Clear() override;
  void SetMainQuest() override;
  void SetSubQuestList() override;
  // The page's own content build, without the base's lock and countdown states: the record,
  // then for an unfinished quest the track and chapters.
  void Build(const Data::LobbyQuestRef& questInfo);

  void OnUpdate(float deltaTime) override;
  void OnClickCollectAll() override;
  // The points and track animation of a successful claim.
  eng::task::Task<void> CollectEventReward(
      rt::Ref<Shared::Complete_Lobby_Seasonal> response) override;

  void OnClickCompleteSub(int32_t questMainIndex, int32_t questSubIndex, bool rewardAds) override;
  void OnClickRewardItemIcon(Shared::INVENTORY invenType,
                             eng::LayoutRect* targetRewardIconRoot) override;
  void ShowRewardItemInfoTooltip(Shared::INVENTORY invenType,
                                 eng::LayoutRect* targetRewardIconRoot);
  void RemoveTooltip();

  const std::shared_ptr<const Shared::Seasonal_Quest>& SeasonalInfo() const {
    return _seasonalInfo;
  }
  const std::vector<eng::ObjPtr<Component_UI_Quest_Seasonal_Chapter>>& Chapters() const {
    return _chapterComponentList;
  }
  Popup_UI_Tool_Tip* Tooltip() const { return _tooltip.Get(); }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  static eng::task::Task<void> PlayCollect(eng::ObjPtr<Page_UI_Quest_Seasonal_Tab> self,
                                           rt::Ref<Shared::Complete_Lobby_Seasonal> response);

  std::shared_ptr<const Shared::Seasonal_Quest> _seasonalInfo;
  std::vector<eng::ObjPtr<Component_UI_Quest_Seasonal_Chapter>> _chapterComponentList;
  eng::ObjPtr<Popup_UI_Tool_Tip> _tooltip;
};

}  // namespace Corvel::UI
