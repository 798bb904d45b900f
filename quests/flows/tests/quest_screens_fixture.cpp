/*
 * Builds the widgets and records that the quest screen tests run on. SetUp registers three
 * templates under GUIDs, and the page and list built here name the same GUIDs as their prefabs, so
 * the rows, pages and category buttons the screens instantiate come from these functions. Goal and
 * Quest make records, which ListQuests hands to the scripted server and HoldQuests applies
 * straight to the client data. The base set-up, Start and the flow registration have all run by
 * the time a test body makes a list.
 */
#include "quests/flows/tests/quest_screens_fixture.h"

namespace quest_screens_fixture {

eng::SceneObject* PageTemplate() {
  eng::SceneObject* root = Child("Page", nullptr);
  auto* page = root->AddComponent<Q::Page_UI_Quest_Normal_Tab>();
  page->ProgressRoot = Child("ProgressRoot", root);
  page->CloseRoot = Child("CloseRoot", root);
  // The complete and lock marks sit under CloseRoot, while the gauge, texts, rows and main icon
  // sit under ProgressRoot, so the page can swap the two looks as a whole.
  page->CompleteRoot = Child("CompleteRoot", page->CloseRoot.Get());
  page->LockRoot = Child("LockRoot", page->CloseRoot.Get());
  page->LockDesc = ChildWith<eng::Label>("LockDesc", page->LockRoot.Get());
  page->MainQuestDescText = ChildWith<eng::Label>("MainDesc", page->ProgressRoot.Get());
  page->ProgressGauge = ChildWith<eng::Slider>("Gauge", page->ProgressRoot.Get());
  page->ProgressText = ChildWith<eng::Label>("GaugeText", page->ProgressRoot.Get());
  page->CompleteRewardBox = ChildWith<eng::Image>("Box", page->ProgressRoot.Get());
  // Each call makes a separate sprite object, so a test can compare pointers to tell the daily
  // picture from the weekly one.
  auto sprite = [](const char* name) {
    auto made = eng::Sprite::Create(std::make_shared<eng::Texture2D>(2, 2), eng::Rect(0, 0, 2, 2));
    made->SetName(name);
    return made;
  };
  page->FirstTerm = sprite("FirstTerm");
  page->DescDaily = sprite("DescDaily");
  page->DescWeekly = sprite("DescWeekly");
  page->SubQuestListRoot = Child("Rows", page->ProgressRoot.Get());
  // Must be the GUID under which SetUp registers RowTemplate, or the page would have no row to
  // instantiate.
  page->QuestSubComponentPrefab = kRowGuid;
  eng::SceneObject* iconObject = Child("MainIcon", page->ProgressRoot.Get());
  auto* icon = iconObject->AddComponent<Q::Icon_UI_Quest_Normal_Tab_Main_Reward>();
  icon->RewardRoot = Child("RewardRoot", iconObject);
  icon->CollectMainRewardButton = ChildWith<eng::Button>("CollectMain", iconObject);
  // The icon's own animator: its complete clip calls for the complete sound 0.05 s in.
  eng::Animator* animator = nullptr;
  // Hands the animator back through its last argument, so the lines that use it have to follow.
  // The tests compare these state names, and Complete must stay in the list because the next
  // statement adds an event to its clip.
  minigame_popup_fixture::RecordedAnimator(iconObject, {"Progress", "Complete", "Press", "Lock"}, &animator);
  animator->RuntimeAnimatorController()->FindState("Complete")->clip->AddEvent(
      {0.05f, Q::Icon_UI_Quest_Normal_Tab_Main_Reward::CompleteSoundEvent, ""});
  icon->RewardAnim = animator;
  icon->Reward_CollectSoundCode = "S_MAIN_COLLECT";
  icon->CompleteRewardSoundCode = "S_MAIN_COMPLETE";
  icon->LockRewardSoundCode = "S_MAIN_LOCK";
  page->MainRewardIcon = icon;
  return root;
}

eng::SceneObject* TabTemplate() {
  eng::SceneObject* root = Child("Tab", nullptr);
  // The toggle and the category button share one object: the toggle holds the on and off titles,
  // the category button holds the marks, the countdown and the on look.
  auto* toggle = root->AddComponent<Corvel::UI::Button_UI_Tab>();
  toggle->m_OnText = Corvel::UI::UIText(ChildWith<eng::Label>("OnText", root));
  toggle->m_OffText = Corvel::UI::UIText(ChildWith<eng::Label>("OffText", root));
  auto* tab = root->AddComponent<Q::Button_UI_Quest_Category_Tab>();
  tab->LockIcon = Child("Lock", root);
  tab->UnlockNoticeIcon = Child("New", root);
  auto* timer = ChildWith<Component_Corvel_Timer>("Timer", root);
  timer->_RemainTime = ChildWith<eng::Label>("TimerText", timer->GetSceneObject());
  tab->TimerText = timer;
  tab->Btn_On = Child("On", root);
  return root;
}

S::QuestSubs Goal(int32_t quest, int32_t sub, int32_t current, int32_t target, bool received,
                  bool adRewards) {
  S::QuestSubs goal;
  goal.questIndex = quest;
  goal.subIndex = sub;
  goal.goalType = S::QUEST_GOAL_TYPE::PLAY;
  goal.goalValue = rt::NStr("");
  goal.currentValue = current;
  goal.targetValue = target;
  goal.isReceived = received;
  goal.subRewards = rt::NList<S::ItemTypeValue>(std::vector<S::ItemTypeValue>{S::ItemTypeValue(S::REWARD_TYPE::GEM, rt::Decimal(10))});
  // The advert amount is 20 against the plain 10, so a label that reads the wrong list shows a
  // different number. Without the flag the advert list keeps its default, and the row tests then
  // expect no advert button.
  if (adRewards) {
    goal.subAdsRewards =
        rt::NList<S::ItemTypeValue>(std::vector<S::ItemTypeValue>{S::ItemTypeValue(S::REWARD_TYPE::GEM, rt::Decimal(20))});
  }
  return goal;
}

S::Mission_Quest Quest(int32_t index, S::QUEST_TYPE type, int32_t order, int32_t current, int32_t target,
                       std::vector<S::QuestSubs> subs) {
  S::Mission_Quest quest;
  quest.questIndex = index;
  quest.questType = type;
  quest.order = order;
  // Level 1 lies below the player level of 10 given in SetUp, so a quest starts unlocked; a test
  // that needs a locked one raises this value, for instance to 20.
  quest.unlockLevel = 1;
  quest.currentValue = current;
  quest.targetValue = target;
  quest.questRewards = rt::NList<S::ItemTypeValue>(std::vector<S::ItemTypeValue>{S::ItemTypeValue(S::REWARD_TYPE::GEM, rt::Decimal(50))});
  quest.lstSubs = rt::NList<S::QuestSubs>(std::move(subs));
  // One day ahead, so the category has not ended while a test runs.
  quest.initTime = rt::DateTime::UtcNow().AddDays(1);
  return quest;
}

std::string SignedIn::AccountUlid() { return "01MINIGAMEPLAYER"; }

QuestScreensTest::QuestScreensTest() = default;
QuestScreensTest::~QuestScreensTest() = default;

void QuestScreensTest::SetUp() {
  // Has to come first: tables_ and script_, used below, belong to the base fixture.
  OutgameFlowTest::SetUp();
  Template(kRowGuid, "Renewal_UI_Quest_Sub_Component", [] { return RowTemplate(); });
  Template(kPageGuid, "Page_UI_Quest_Normal_Tab", [] { return PageTemplate(); });
  Template(kTabGuid, "Button_UI_Quest_Category_Tab", [] { return TabTemplate(); });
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
  Corvel::Quest::RegisterQuestScreenFlows();
  // A claim clears the badge before it is sent and a seasonal claim also reads the wallet, so both
  // calls get a plain answer here and tests need to script just the call they are about.
  script_->Answer("ILobbyService/ClearReddot", S::Base_Response{});
  script_->Answer("ILobbyService/GetMyWallet", S::MyWallet{});
  auto level = rt::New<S::InfoLevel>();
  level->level = 10;
  Manager_Client_Info::Instance().Info_User_Level().Set(level);
  // With this step a reload keeps the selected category; with T2_END it goes back to the first
  // one, which a list test checks by changing the step.
  Manager_Client_Info::Instance().Info_User_Tutorial().Set(S::TutorialStep::MISSION_TAB_TUTORIAL);
  Corvel::Outgame::Manager_Lobby_Quest_Mission::Instance().Init();
}

void QuestScreensTest::ListQuests(std::vector<S::Mission_Quest> quests, std::vector<S::Seasonal_Quest> seasonal) {
  S::LobbyQuest answer;
  answer.listMission_Quest = rt::NList<S::Mission_Quest>(std::move(quests));
  answer.listSeasonal_Quest = rt::NList<S::Seasonal_Quest>(std::move(seasonal));
  // Takes effect at the next load; what the client already holds does not change here.
  script_->Answer(kGetLobbyQuest, answer);
}
void QuestScreensTest::HoldQuests(const std::vector<S::Mission_Quest>& quests) {
  const rt::NList<S::Mission_Quest> list(quests);
  // Apply gets the address of a local list, which is valid just for the duration of this call.
  Manager_Client_Info::Instance().Container_Quest_Mission_Info()->Apply(&list);
}

Q::Renewal_UI_Quest_List* QuestScreensTest::MakeList() {
  eng::SceneObject* root = Child("Renewal_UI_Quest_List", nullptr);
  auto* list = root->AddComponent<Q::Renewal_UI_Quest_List>();
  list->QuestComponentRoot = Child("Pages", root);
  list->NormalTabPagePrefab = kPageGuid;
  list->CollectAllButton = ChildWith<eng::Button>("CollectAll", root);
  eng::SceneObject* tabs = Child("Tabs", root);
  auto* group = tabs->AddComponent<Q::Group_UI_Quest_Category_Tab_Button>();
  group->Root = Child("Buttons", tabs);
  group->TabButtonPrefab = kTabGuid;
  // The group and the list share this root, so when the group hides its ListRoot for the task
  // view, the list's pages disappear with it.
  group->ListRoot = list->QuestComponentRoot;
  // Every category may be off at once (while the withdrawal task view shows).
  group->TabButtonGroup()->CanSwitchOff = true;
  group->TabButtonGroup()->Init();
  list->CategoryTabButtonGroup = group;
  return list;
}

Q::Renewal_UI_Quest_Sub_Component* QuestScreensTest::MakeRow(std::shared_ptr<S::IMission_QuestSubInfo> goal,
                                                              Q::Renewal_UI_Quest_Sub_Component::IListener* listener) {
  // Goes through the registered row template, so it works only after SetUp has run.
  auto* row = ResourcesLoader::Instance()->Instantiate<Q::Renewal_UI_Quest_Sub_Component>(kRowGuid, nullptr);
  row->Init(listener, std::move(goal), "");
  return row;
}

std::string QuestScreensTest::StateOf(eng::Animator* animator) { return animator->GetCurrentAnimatorStateInfo(0).name; }
// A null pointer counts as not shown, so a widget that was never created and one that is switched
// off read alike.
bool QuestScreensTest::Shown(const eng::ObjPtr<eng::SceneObject>& object) { return object && object->ActiveSelf(); }

}  // namespace quest_screens_fixture
