/*
 * Sets up the client and the scripted server answers that the quest screen tests share. SetUp
 * registers the row, page and tab templates, starts the client, installs the real quest flows and
 * signs in a level 10 player. A test then builds quests with Goal and Quest, either scripts them
 * as a server answer with ListQuests or puts them straight into the client data with HoldQuests,
 * and creates the list or a single row to look at.
 */
#include "app/quest_flows/tests/quest_screens_fixture.h"

namespace quest_screens_fixture {

// The shipped page with the sound codes the tests listen for on its main reward icon.
eng::SceneObject* PageTemplate() {
  eng::SceneObject* root = Q::Templates::NormalPage(kRowGuid);
  auto* icon = root->GetComponent<Q::Page_UI_Quest_Normal_Tab>()->MainRewardIcon.Get();
  // Three different codes, so a test can tell which of the icon's sounds was asked for.
  icon->Reward_CollectSoundCode = "S_MAIN_COLLECT";
  icon->CompleteRewardSoundCode = "S_MAIN_COMPLETE";
  icon->LockRewardSoundCode = "S_MAIN_LOCK";
  return root;
}

eng::SceneObject* TabTemplate() {
  return Q::Templates::CategoryButton();
}

// Every goal carries a reward of 10 gems. The ad reward of 20 gems is set only when adRewards is
// true; otherwise that list keeps its default. With current 3 and target 5 the goal is unfinished,
// and received is stored as given without being checked against them.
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
  goal.subRewards = rt::NList<S::ItemTypeValue>(
      std::vector<S::ItemTypeValue>{S::ItemTypeValue(S::REWARD_TYPE::GEM, rt::Decimal(10))});
  if (adRewards) {
    goal.subAdsRewards = rt::NList<S::ItemTypeValue>(
        std::vector<S::ItemTypeValue>{S::ItemTypeValue(S::REWARD_TYPE::GEM, rt::Decimal(20))});
  }
  return goal;
}

S::Mission_Quest Quest(int32_t index, S::QUEST_TYPE type, int32_t order, int32_t current,
                       int32_t target, std::vector<S::QuestSubs> subs) {
  S::Mission_Quest quest;
  quest.questIndex = index;
  quest.questType = type;
  quest.order = order;
  // Below the level 10 that SetUp gives the player, so a quest made here is unlocked unless the
  // test raises this value.
  quest.unlockLevel = 1;
  quest.currentValue = current;
  quest.targetValue = target;
  quest.questRewards = rt::NList<S::ItemTypeValue>(
      std::vector<S::ItemTypeValue>{S::ItemTypeValue(S::REWARD_TYPE::GEM, rt::Decimal(50))});
  quest.lstSubs = rt::NList<S::QuestSubs>(std::move(subs));
  // A day ahead of the present, so the time can't pass while a test runs.
  quest.initTime = rt::DateTime::UtcNow().AddDays(1);
  return quest;
}

std::string SignedIn::AccountUlid() {
  return "01MINIGAMEPLAYER";
}

QuestScreensTest::QuestScreensTest() = default;
QuestScreensTest::~QuestScreensTest() = default;

void QuestScreensTest::SetUp() {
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
  // Runs after Start() and before the test body, so an opener that a test sets itself replaces the
  // one installed here.
  Corvel::Quest::RegisterQuestScreenFlows();
  script_->Answer("ILobbyService/ClearReddot", S::Base_Response{});
  script_->Answer("ILobbyService/GetMyWallet", S::MyWallet{});
  auto level = rt::New<S::InfoLevel>();
  level->level = 10;
  Manager_Client_Info::Instance().Info_User_Level().Set(level);
  Manager_Client_Info::Instance().Info_User_Tutorial().Set(S::TutorialStep::MISSION_TAB_TUTORIAL);
  // Comes last, when the account, the scripted answers, the level and the tutorial step are all in
  // place.
  Corvel::Outgame::Manager_Lobby_Quest_Mission::Instance().Init();
}

// Only prepares the answer to the lobby quest request: the client holds none of these quests until
// something sends that request.
void QuestScreensTest::ListQuests(std::vector<S::Mission_Quest> quests,
                                  std::vector<S::Seasonal_Quest> seasonal) {
  S::LobbyQuest answer;
  answer.listMission_Quest = rt::NList<S::Mission_Quest>(std::move(quests));
  answer.listSeasonal_Quest = rt::NList<S::Seasonal_Quest>(std::move(seasonal));
  script_->Answer(kGetLobbyQuest, answer);
}
// Fills the client's quest container directly, for tests that need the quests without a request.
void QuestScreensTest::HoldQuests(const std::vector<S::Mission_Quest>& quests) {
  const rt::NList<S::Mission_Quest> list(quests);
  Manager_Client_Info::Instance().Container_Quest_Mission_Info()->Apply(&list);
}

// The two GUIDs lead to the page and tab templates registered in SetUp, so this works only after
// it has run.
Q::Renewal_UI_Quest_List* QuestScreensTest::MakeList() {
  return Q::Templates::QuestList(kPageGuid, kTabGuid)->GetComponent<Q::Renewal_UI_Quest_List>();
}

Q::Renewal_UI_Quest_Sub_Component* QuestScreensTest::MakeRow(
    std::shared_ptr<S::IMission_QuestSubInfo> goal,
    Q::Renewal_UI_Quest_Sub_Component::IListener* listener) {
  auto* row = ResourcesLoader::Instance()->Instantiate<Q::Renewal_UI_Quest_Sub_Component>(kRowGuid,
                                                                                          nullptr);
  row->Init(listener, std::move(goal), "");
  return row;
}

std::string QuestScreensTest::StateOf(eng::Animator* animator) {
  return animator->GetCurrentAnimatorStateInfo(0).name;
}
// Looks at the object's own switch only: one that is on under a hidden parent still counts as
// shown. A null pointer counts as not shown.
bool QuestScreensTest::Shown(const eng::ObjPtr<eng::SceneObject>& object) {
  return object && object->ActiveSelf();
}

}  // namespace quest_screens_fixture
