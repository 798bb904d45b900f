// The quest screens on the window stack against the loopback game server: the row, normal
// page and category button templates under their GUIDs, the quest list built as the lobby's
// quest tab holds it, the screens' port answered by the real flows (the flow driver with its
// per-call methods), a few English texts and quest records for the server to list.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/client/info_user_currency.h"
#include "data/client/info_user_login.h"
#include "data/client/manager_client_info.h"
#include "data/info/quest_containers.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "net/protocol/quest_records.h"
#include "outgame/tests/outgame_flow_fixture.h"
#include "quests/flows/quest_screen_flows.h"
#include "quests/quest/manager_lobby_quest_mission.h"
#include "quests/quest/renewal_ui_quest_list.h"
#include "quests/tests/quest_row_template.h"
#include "ui/kit/component_corvel_timer.h"
#include "ui/kit/ui_button.h"
#include "ui/kit/ui_text.h"
#include "foundation/util/foundation_ports.h"

namespace quest_screens_fixture {

namespace Q = Corvel::Quest;
namespace S = Corvel::Shared;
using Corvel::Data::Manager_Client_Info;

// The GUID values are free to choose, but each is used twice: once where SetUp registers the
// template and once in the prefab field of the widget that instantiates it. Using the constant in
// both places keeps them equal.
constexpr const char* kRowGuid = "g-quest-row";
constexpr const char* kPageGuid = "g-quest-page";
constexpr const char* kTabGuid = "g-quest-tab";
// The full service path is what the script needs for an answer; the tests' CallsOf looks calls up
// by the method name alone, such as GetLobbyQuest.
constexpr const char* kGetLobbyQuest = "ILobbyService/GetLobbyQuest";
constexpr const char* kComplete = "ILobbyService/Complete_Lobby_Quest_V2";

using quest_row_template::Child;
using quest_row_template::ChildWith;
using quest_row_template::RowTemplate;

// Returns a fresh page on each call, so pages made from it share no widgets. The fields are wired
// by hand in place of a loaded prefab: a field the page comes to read must also be given a child
// here.
inline eng::SceneObject* PageTemplate() {
  eng::SceneObject* root = Child("Page", nullptr);
  auto* page = root->AddComponent<Q::Page_UI_Quest_Normal_Tab>();
  page->ProgressRoot = Child("ProgressRoot", root);
  page->CloseRoot = Child("CloseRoot", root);
  page->CompleteRoot = Child("CompleteRoot", page->CloseRoot.Get());
  page->LockRoot = Child("LockRoot", page->CloseRoot.Get());
  page->LockDesc = ChildWith<eng::Label>("LockDesc", page->LockRoot.Get());
  page->MainQuestDescText = ChildWith<eng::Label>("MainDesc", page->ProgressRoot.Get());
  page->ProgressGauge = ChildWith<eng::Slider>("Gauge", page->ProgressRoot.Get());
  page->ProgressText = ChildWith<eng::Label>("GaugeText", page->ProgressRoot.Get());
  page->CompleteRewardBox = ChildWith<eng::Image>("Box", page->ProgressRoot.Get());
  // The texture's content does not matter, since the tests compare sprite pointers; what counts is
  // that FirstTerm, DescDaily and DescWeekly are three different objects.
  auto sprite = [](const char* name) {
    auto made = eng::Sprite::Create(std::make_shared<eng::Texture2D>(2, 2), eng::Rect(0, 0, 2, 2));
    made->SetName(name);
    return made;
  };
  page->FirstTerm = sprite("FirstTerm");
  page->DescDaily = sprite("DescDaily");
  page->DescWeekly = sprite("DescWeekly");
  page->SubQuestListRoot = Child("Rows", page->ProgressRoot.Get());
  // Rows are instantiated by this GUID under SubQuestListRoot, one for each goal of the quest.
  page->QuestSubComponentPrefab = kRowGuid;
  eng::SceneObject* iconObject = Child("MainIcon", page->ProgressRoot.Get());
  auto* icon = iconObject->AddComponent<Q::Icon_UI_Quest_Normal_Tab_Main_Reward>();
  icon->RewardRoot = Child("RewardRoot", iconObject);
  icon->CollectMainRewardButton = ChildWith<eng::Button>("CollectMain", iconObject);
  // The icon's own animator: its complete clip calls for the complete sound 0.05 s in.
  eng::Animator* animator = nullptr;
  // The names are the states the tests read back through StateOf: Progress at rest, Lock after a
  // press below the target, Press after a press that claims.
  minigame_popup_fixture::RecordedAnimator(iconObject, {"Progress", "Complete", "Press", "Lock"}, &animator);
  animator->RuntimeAnimatorController()->FindState("Complete")->clip->AddEvent(
      {0.05f, Q::Icon_UI_Quest_Normal_Tab_Main_Reward::CompleteSoundEvent, ""});
  icon->RewardAnim = animator;
  // Each sound has its own code, so a sound recorded in a test can be traced to the moment that
  // asked for it.
  icon->Reward_CollectSoundCode = "S_MAIN_COLLECT";
  icon->CompleteRewardSoundCode = "S_MAIN_COMPLETE";
  icon->LockRewardSoundCode = "S_MAIN_LOCK";
  page->MainRewardIcon = icon;
  return root;
}

// Makes one category button; the group instantiates one for each listed quest. Lock, New, Timer
// and On are separate children because the screens switch them one by one: a locked category shows
// Lock and hides its timer.
inline eng::SceneObject* TabTemplate() {
  eng::SceneObject* root = Child("Tab", nullptr);
  auto* toggle = root->AddComponent<Corvel::UI::Button_UI_Tab>();
  toggle->m_OnText = Corvel::UI::UIText(ChildWith<eng::Label>("OnText", root));
  toggle->m_OffText = Corvel::UI::UIText(ChildWith<eng::Label>("OffText", root));
  auto* tab = root->AddComponent<Q::Button_UI_Quest_Category_Tab>();
  tab->LockIcon = Child("Lock", root);
  tab->UnlockNoticeIcon = Child("New", root);
  auto* timer = ChildWith<Component_Corvel_Timer>("Timer", root);
  // The label is the countdown text that the tests read; an ended category leaves it empty.
  timer->_RemainTime = ChildWith<eng::Label>("TimerText", timer->GetSceneObject());
  tab->TimerText = timer;
  tab->Btn_On = Child("On", root);
  return root;
}

// The goal is of type PLAY, which gives a row the text Play {0} games and the object name suffix
// _PLAY. Received and reached are independent inputs: reached follows from current against target,
// so Goal(5, 1, 5, 5) is reached but not yet received.
inline S::QuestSubs Goal(int32_t quest, int32_t sub, int32_t current, int32_t target, bool received = false,
                        bool adRewards = false) {
  S::QuestSubs goal;
  goal.questIndex = quest;
  goal.subIndex = sub;
  goal.goalType = S::QUEST_GOAL_TYPE::PLAY;
  goal.goalValue = rt::NStr("");
  goal.currentValue = current;
  goal.targetValue = target;
  goal.isReceived = received;
  goal.subRewards = rt::NList<S::ItemTypeValue>(std::vector<S::ItemTypeValue>{S::ItemTypeValue(S::REWARD_TYPE::GEM, rt::Decimal(10))});
  // The advert list is filled just on request, because its presence is what brings up the doubling
  // button on a reached, unreceived goal.
  if (adRewards) {
    goal.subAdsRewards =
        rt::NList<S::ItemTypeValue>(std::vector<S::ItemTypeValue>{S::ItemTypeValue(S::REWARD_TYPE::GEM, rt::Decimal(20))});
  }
  return goal;
}

// The quest's own progress is separate from that of its goals: Quest(5, DAILY, 1, 1, 5, {Goal(5,
// 2, 5, 5)}) stands at 1 of 5 while its goal is already reached. The order argument decides the
// place among the category buttons, whatever the position in the server's list.
inline S::Mission_Quest Quest(int32_t index, S::QUEST_TYPE type, int32_t order, int32_t current, int32_t target,
                              std::vector<S::QuestSubs> subs = {}) {
  S::Mission_Quest quest;
  quest.questIndex = index;
  quest.questType = type;
  quest.order = order;
  quest.unlockLevel = 1;
  quest.currentValue = current;
  quest.targetValue = target;
  quest.questRewards = rt::NList<S::ItemTypeValue>(std::vector<S::ItemTypeValue>{S::ItemTypeValue(S::REWARD_TYPE::GEM, rt::Decimal(50))});
  quest.lstSubs = rt::NList<S::QuestSubs>(std::move(subs));
  // Still in the future for the length of a test. A test of an ended category sets it one day back
  // after the quest is made.
  quest.initTime = rt::DateTime::UtcNow().AddDays(1);
  return quest;
}

struct SignedIn final : Corvel::Util::ISignedInAccount {
  // A fixed id, so whatever asks for the signed-in account gets the same one in each test.
  std::string AccountUlid() override { return "01MINIGAMEPLAYER"; }
};

class QuestScreensTest : public outgame_flow_fixture::OutgameFlowTest {
 protected:
  // Runs anew before each test: templates, texts and account first, then Start, the flows, the
  // scripted answers and the client data. A test that needs other answers or another level changes
  // them after this has run.
  void SetUp() override {
    OutgameFlowTest::SetUp();
    Template(kRowGuid, "Renewal_UI_Quest_Sub_Component", [] { return RowTemplate(); });
    Template(kPageGuid, "Page_UI_Quest_Normal_Tab", [] { return PageTemplate(); });
    Template(kTabGuid, "Button_UI_Quest_Category_Tab", [] { return TabTemplate(); });
    // The expected strings in the tests come from these patterns: Lv.{0} with level 20 reads
    // Lv.20, and {0}/{1} with 3 and 5 reads 3/5.
    tables_->texts.insert({{"mission_goal_type_play", "Play {0} games"},
                           {"mission_repeat_progress_text", "{0}/{1}"},
                           {"mission_normal_desc_daily", "Daily quests"},
                           {"mission_normal_desc_weekly", "Weekly quests"},
                           {"missions_main_title_daily", "DAILY"},
                           {"missions_main_title_weekly", "WEEKLY"},
                           {"mission_unlock_title", "Lv.{0}"},
                           {"mission_seasonal_step", "Step {0}"},
                           {"mission_goal_repeat_time", " x{0}"}});
    Corvel::Util::FoundationPorts::SetSignedInAccount(std::make_shared<SignedIn>());
    Start();
    // Puts the real flows behind the screens. A test may swap in its own afterwards through
    // QuestScreenPorts::SetFlows.
    Corvel::Quest::RegisterQuestScreenFlows();
    script_->Answer("ILobbyService/ClearReddot", S::Base_Response{});
    script_->Answer("ILobbyService/GetMyWallet", S::MyWallet{});
    auto level = rt::New<S::InfoLevel>();
    // Level 10 lies between the default unlock level of 1 and the 20 that a test uses for a locked
    // category.
    level->level = 10;
    Manager_Client_Info::Instance().Info_User_Level().Set(level);
    Manager_Client_Info::Instance().Info_User_Tutorial().Set(S::TutorialStep::MISSION_TAB_TUTORIAL);
    Corvel::Outgame::Manager_Lobby_Quest_Mission::Instance().Init();
  }

  // The server's quest list.
  void ListQuests(std::vector<S::Mission_Quest> quests, std::vector<S::Seasonal_Quest> seasonal = {}) {
    S::LobbyQuest answer;
    answer.listMission_Quest = rt::NList<S::Mission_Quest>(std::move(quests));
    answer.listSeasonal_Quest = rt::NList<S::Seasonal_Quest>(std::move(seasonal));
    script_->Answer(kGetLobbyQuest, answer);
  }
  // The same quests straight into the client data.
  static void HoldQuests(const std::vector<S::Mission_Quest>& quests) {
    const rt::NList<S::Mission_Quest> list(quests);
    Manager_Client_Info::Instance().Container_Quest_Mission_Info()->Apply(&list);
  }

  // The quest list as the lobby's quest tab holds it.
  Q::Renewal_UI_Quest_List* MakeList() {
    eng::SceneObject* root = Child("Renewal_UI_Quest_List", nullptr);
    auto* list = root->AddComponent<Q::Renewal_UI_Quest_List>();
    list->QuestComponentRoot = Child("Pages", root);
    list->NormalTabPagePrefab = kPageGuid;
    list->CollectAllButton = ChildWith<eng::Button>("CollectAll", root);
    eng::SceneObject* tabs = Child("Tabs", root);
    auto* group = tabs->AddComponent<Q::Group_UI_Quest_Category_Tab_Button>();
    group->Root = Child("Buttons", tabs);
    group->TabButtonPrefab = kTabGuid;
    group->ListRoot = list->QuestComponentRoot;
    // Every category may be off at once (while the withdrawal task view shows).
    group->TabButtonGroup()->CanSwitchOff = true;
    group->TabButtonGroup()->Init();
    list->CategoryTabButtonGroup = group;
    return list;
  }

  // A null listener is enough for tests that look at the row's appearance; tests of a claim pass
  // one that records the call.
  Q::Renewal_UI_Quest_Sub_Component* MakeRow(std::shared_ptr<S::IMission_QuestSubInfo> goal,
                                            Q::Renewal_UI_Quest_Sub_Component::IListener* listener = nullptr) {
    auto* row = ResourcesLoader::Instance()->Instantiate<Q::Renewal_UI_Quest_Sub_Component>(kRowGuid, nullptr);
    row->Init(listener, std::move(goal), "");
    return row;
  }

  // Reads the state on layer 0 as it is now, so a test can check it right after a press without
  // letting a frame run.
  static std::string StateOf(eng::Animator* animator) { return animator->GetCurrentAnimatorStateInfo(0).name; }
  static bool Shown(const eng::ObjPtr<eng::SceneObject>& object) { return object && object->ActiveSelf(); }
  // Does for a component what Shown does for an object: null counts as hidden, otherwise the
  // owning object's own active flag decides.
  template <class T>
  static bool ShownOf(const eng::ObjPtr<T>& component) {
    return component && component->GetSceneObject()->ActiveSelf();
  }
};

}  // namespace quest_screens_fixture
