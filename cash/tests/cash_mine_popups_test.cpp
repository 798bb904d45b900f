// The cash mine's event and mining result popups through the window stack over the client's
// mine records and the constant table: the button group for 0 and 1 pickaxes with the stepped
// gauge, the common gauge texts, the start sound once per mine and account, the mining button
// queueing the mining request at the front once the popup is gone while the back key only
// closes, go-to-game queueing the leaderboard, no record: buttons only close; the result's
// picture and grade and its close after the animations, also when destroyed while it waits.
#include "cash/mine/popup_ui_cash_mine.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/scenes/path_system_resource.h"
#include "appcore/services/manager_haptic.h"
#include "cash/mine/cash_mine_templates.h"
#include "cash/tests/cash_list_templates.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_cash_mine_info.h"
#include "data/tables/haptic_ports.h"
#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/slider.h"
#include "events/queue/event_catalogue.h"
#include "events/queue/manager_event.h"
#include "foundation/ui/transparent_input_bg.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/foundation_ports.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace cash_mine_popups_test {

using Corvel::Cash::Popup_UI_Cash_Mine_Event;
using Corvel::Cash::Popup_UI_Cash_Mine_Mining_Result;
using Grade = Corvel::Cash::Cash_Mine_Grade;
namespace Ev = Corvel::Outgame::Event;
namespace S = Corvel::Shared;

// "<key> {0} {1}": a text shows its arguments.
struct Texts final : Corvel::Util::ILocalizedStrings {
  std::string GetString(std::string_view key) override {
    // The braces stay literal here and are filled by whoever formats the text. A text with both
    // arguments reads "<key> 80,000 100,000", one with a single argument ends in a space, and
    // braces still on screen mean that the text was used unformatted.
    return "<" + std::string(key) + "> {0} {1}";
  }
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override {
    // A fixed culture keeps the grouping of "80,000" the same whatever regional settings the test
    // machine has.
    return rt::Culture::Get("en-US");
  }
};

// Every haptic key asked for.
struct Haptics final : Game::IHapticDataTable {
  std::vector<std::string> keys;
  std::optional<Game::HapticDataRow> GetData(std::string_view key) override {
    // The key is noted before the empty answer, so a test can see which haptic was requested
    // although there is no row to play.
    keys.emplace_back(key);
    return std::nullopt;
  }
};

struct Account final : Corvel::Util::ISignedInAccount {
  // Changing this switches the signed-in account at once, because the port keeps holding the same
  // object.
  std::string ulid = "01ACCOUNT";
  std::string AccountUlid() override { return ulid; }
};

eng::Label* Text(eng::SceneObject* parent, const std::string& name) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  return object->AddComponent<eng::Label>();
}

// Builds a controller with one state. The curve's last key lies at the given seconds, which sets
// how long the clip runs; the animated scale itself is of no interest. The state name must equal
// the key the popup plays, "Mine" or "Score" below.
std::shared_ptr<eng::AnimatorController> Clip(const std::string& state, float seconds) {
  auto clip = std::make_shared<eng::AnimationClip>(state);
  clip->SetCurve("", eng::AnimatedProperty::LocalScaleX,
                 eng::AnimationCurve::Linear(0, 0, seconds, 1));
  auto controller = std::make_shared<eng::AnimatorController>(state);
  controller->AddState(state, clip);
  return controller;
}

// Opens the popups from templates built in code, through the window stack, event manager, sound
// manager and tables, with test ports behind the texts, the haptics and the account. Tests store
// records with Mine, run frames with OpenMine, Close or the driver, and read the outcome back
// through Queue, Heard and Shown.
class CashMinePopupsTest : public window_stack_fixture::WindowStackTest {
 protected:
  // Templates, pictures and path settings are registered before Start, so that the window stack
  // starts with them in place. The ports and constants set after it are in time because a popup is
  // first opened in the test body.
  void SetUp() override {
    WindowStackTest::SetUp();
    // The path settings further down name this popup by the same id, "g-mine"; the two must stay
    // equal for Open to find the template.
    Template("g-mine", "Popup_UI_Cash_Mine_Event", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Popup_UI_Cash_Mine_Event");
      root->AddComponent<eng::LayoutRect>();
      auto* popup = root->AddComponent<Popup_UI_Cash_Mine_Event>();
      popup->MiningPointText = Text(root, "Points");
      popup->PickaxeGaugeText = Text(root, "Pickaxes");
      popup->ProgressGauge.ProgressText = Text(root, "Progress");
      eng::SceneObject* prize = eng::SceneObject::Create("Prize", root);
      prize->AddComponent<eng::LayoutRect>();
      popup->ProgressGauge.PrizeCurrencyAmount =
          prize->AddComponent<Corvel::UIKit::Amount_UI_Currency>();
      popup->ProgressGauge.PrizeCurrencyAmount->Text = Text(prize, "PrizeText");
      eng::SceneObject* icon = eng::SceneObject::Create("Icon", root);
      icon->AddComponent<eng::LayoutRect>();
      popup->CurrentStepPickaxeIcon = icon->AddComponent<eng::Image>();
      // No picture is mapped to this id, so the default icon cannot be loaded either. The missing
      // picture test relies on that when it expects an icon without a sprite.
      popup->DefaultPickaxeIconSprite = "g-pick0";
      popup->MiningTooltipButtonTransform = icon->GetComponent<eng::LayoutRect>();
      popup->GotoGameButtonRoot = eng::SceneObject::Create("GotoGame", root);
      popup->MiningButtonRoot = eng::SceneObject::Create("Mining", root);
      eng::SceneObject* gauge = eng::SceneObject::Create("Gauge", root);
      popup->PickaxeGaugeRect = gauge->AddComponent<eng::LayoutRect>();
      // With a width of 100, marker positions read as hundredths of the gauge: 30 is 0.3 before
      // the line offset is taken off.
      popup->PickaxeGaugeRect->SetLayout({0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 10});
      popup->PickaxeGauge = gauge->AddComponent<eng::Slider>();
      // Markers are added in ascending order, at 30, 60 and 90. Step numbers start at 1, as in the
      // constant keys, while list indexes start at 0.
      for (int step = 1; step <= 3; ++step) {
        Corvel::Cash::Step_UI_Pickaxe marker;
        marker.Step = step;
        marker.PickaxeIconSprite = "g-pick" + std::to_string(step);
        eng::SceneObject* object = eng::SceneObject::Create("Step" + std::to_string(step), gauge);
        marker.Root = object->AddComponent<eng::LayoutRect>();
        marker.Root->SetAnchoredPosition({static_cast<float>(step * 30), 0});
        marker.ProgressRoot = eng::SceneObject::Create("Progress", object);
        marker.CompleteRoot = eng::SceneObject::Create("Complete", object);
        popup->PickaxeStepList.push_back(marker);
      }
      return root;
    });
    Template("g-result", "Popup_UI_Cash_Mine_Mining_Result", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Popup_UI_Cash_Mine_Mining_Result");
      root->AddComponent<eng::LayoutRect>();
      auto* popup = root->AddComponent<Popup_UI_Cash_Mine_Mining_Result>();
      popup->ScoreText = Text(root, "Score");
      popup->PerfectText = eng::SceneObject::Create("Perfect", root);
      popup->GoodText = eng::SceneObject::Create("Good", root);
      popup->MissText = eng::SceneObject::Create("Miss", root);
      popup->PickaxeStep0 = eng::SceneObject::Create("Pick0", root);
      popup->PickaxeStep1 = eng::SceneObject::Create("Pick1", root);
      popup->PickaxeStep2 = eng::SceneObject::Create("Pick2", root);
      popup->PickaxeStep3 = eng::SceneObject::Create("Pick3", root);
      popup->MiningAnim =
          eng::SceneObject::Create("MiningAnim", root)->AddComponent<eng::Animator>();
      // The mining clip runs 0.5 s and the score clip 0.3 s, so an opened result stays for about
      // 0.8 s. The waits in the result tests are chosen around these lengths and must change with
      // them.
      popup->MiningAnim->SetRuntimeAnimatorController(Clip("Mine", 0.5f));
      popup->MiningResultAnimKey = "Mine";
      popup->MiningResultSoundCode = "S_MINE";
      popup->ScoreAnim = eng::SceneObject::Create("ScoreAnim", root)->AddComponent<eng::Animator>();
      popup->ScoreAnim->SetRuntimeAnimatorController(Clip("Score", 0.3f));
      popup->ScoreAnimKey = "Score";
      popup->GoodSoundCode = "S_GOOD";
      eng::SceneObject* rock = eng::SceneObject::Create("Rock", root);
      auto* rect = rock->AddComponent<eng::LayoutRect>();
      rect->SetAnchoredPosition({6, 8});
      // The empty second target makes a shake pass over an entry that is not set. The first target
      // sits at (6, 8), away from zero, so that its starting point can be told from the place
      // where the shake ends.
      popup->ShakeTargets = {rect, nullptr};
      // The first value of an entry is the hit number that OnCrack looks for. Hit 1 has a haptic
      // key and a sound, hit 2 leaves both empty, and a number such as 7 matches no entry.
      popup->ShakeInfoList = {{1, 0.2f, 30, "Mine_Crack", "S_CRACK"}, {2, 0.1f, 50, "", ""}};
      return root;
    });
    Template("g-tooltip", "TooltipPopup", cash_list_templates::BuildTooltip);
    // The pickaxe pictures of steps 1 and 2; the others cannot be loaded.
    for (int step : {1, 2}) {
      auto sprite =
          eng::Sprite::Create(std::make_shared<eng::Texture2D>(2, 2), eng::Rect(0, 0, 2, 2));
      sprites_.push_back(sprite);
      // The registry name is the path mapped below without "assets/resources/" and ".png". Id,
      // path and name have to agree for the icon to load.
      eng::AssetRegistry::RegisterBuiltIn<eng::Sprite>("icons/pick" + std::to_string(step), sprite);
      map_.AddModify("g-pick" + std::to_string(step),
                     AssetDataMP{"assets/resources/icons/pick" + std::to_string(step) + ".png", "",
                                 "", false});
    }
    Settings<Corvel::App::Path_Outgame_Prefab>(
        R"({"m_cashMine": {"Popup_UI_Cash_Mine_Event": "g-mine", "Popup_UI_Cash_Mine_Mining_Result": "g-result"}})");
    Settings<Corvel::App::Path_System_Resource>(R"({"TooltipPopup": "g-tooltip"})");
    Start();
    Corvel::Util::FoundationPorts::SetCurrencyExchange(
        std::make_shared<Corvel::UIKit::CurrencyExchangePort>());
    // The switch is set here instead of being left to its default, so that a hit's key reaches the
    // recording table.
    Game::Manager_Haptic::Instance().Enabled = true;
    Game::HapticPorts::SetHapticDataTable(haptics_);
    Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<Texts>());
    Corvel::Util::FoundationPorts::SetSignedInAccount(account_);
    for (const char* sound : {"S_POPUP_CASHMINE_START", "S_MINE", "S_GOOD", "S_CRACK"})
      Corvel::UIKit::Manager_Sound::Instance().AddSound(sound);
    // One tick stands for 0.05 s from here on: Tick(2) covers 0.1 s, and TickFor(0.6) goes past
    // the 0.5 s mining clip.
    driver_.SetStep(0.05);
    // The helpers use the manager without checking it, so a failed start has to stop the test
    // here; after a fatal failure in SetUp the test body is not run.
    ASSERT_NE(UIManager::Instance(), nullptr);
    Events().Init();
    Events().SetCanRaiseEvent(true);
    // The counts are inclusive thresholds: 1 to 4 pickaxes reach step 1, 5 to 9 reach step 2, and
    // 10 or more reach step 3.
    Constant("cashmine_pickaxe_step_1_count", "1");
    Constant("cashmine_pickaxe_step_2_count", "5");
    Constant("cashmine_pickaxe_step_3_count", "10");
    // Each value holds the lower and upper bound of the points per pickaxe, with the upper one
    // excluded. 12 points fall into "10,20", which is grade 1, good.
    Constant("cashmine_mining_result_grade_0", "0,10");
    Constant("cashmine_mining_result_grade_1", "10,20");
    Constant("cashmine_mining_result_grade_2", "20,30");
  }
  // The constant table and the ports outlive the fixture, so whatever stayed in them would be seen
  // by the next test in the process.
  void TearDown() override {
    Constants()->Clear();
    Corvel::Util::FoundationPorts::SetSignedInAccount(nullptr);
    Game::HapticPorts::SetHapticDataTable(nullptr);
  }
  static std::shared_ptr<Corvel::Data::Container_Constant_Data> Constants() {
    return Corvel::Data::Manager_Table_Data::Instance().Container_Constant_Data();
  }
  // Values go in as text, single counts and "0,10" lists alike; parsing them is left to the code
  // under test.
  static void Constant(const std::string& key, const std::string& value) {
    auto record = std::make_shared<Corvel::Data::Data_Constant>();
    record->Key = key;
    record->Value = rt::NStr(value);
    Constants()->AddData(record);
  }
  static Ev::Manager_Event& Events() { return *Ev::Manager_Event::Instance(); }
  // A gauge of 80000 out of 100000 gives 80%. Mine 2 with 3 pickaxes has four different numbers in
  // index, group, pickaxes and score, so the text "mining 2 12 3 40" would give away two swapped
  // fields.
  static void Mine(int32_t index, int32_t pickaxes) {
    S::Info_Cash_Mine mine;
    mine.mineIdx = index;
    mine.groupId = 12;
    mine.myPickax = pickaxes;
    mine.myScore = 40;
    mine.currentMiningGauge = 80000;
    mine.maxMiningGauge = 100000;
    mine.totalRewards = rt::NList<S::ItemTypeValue>::Empty();
    mine.totalRewards.Add(S::ItemTypeValue(S::REWARD_TYPE::CASH, rt::Decimal(250)));
    Corvel::Data::Manager_Client_Info::Instance().Container_Cash_Mine_Info()->Apply(mine);
  }
  // The stored requests, front first.
  static std::vector<std::string> Queue() {
    std::vector<std::string> stored;
    for (const auto& event : Events().Stored()) {
      if (auto mining = std::dynamic_pointer_cast<Ev::Mining_Request_Cash_Mine>(event)) {
        stored.push_back(
            "mining " + std::to_string(mining->MineIndex) + " " + std::to_string(mining->GroupId) +
            " " + std::to_string(mining->MyPickAxeCount) + " " + std::to_string(mining->MyScore));
      } else if (auto board =
                     std::dynamic_pointer_cast<Ev::Popup_Open_Cash_Mine_Leaderboard>(event)) {
        stored.push_back("board " + std::to_string(board->MineIndex));
      } else {
        stored.push_back("other");
      }
    }
    return stored;
  }
  // Counts whole matches in the request list and does not empty it, so a later check in the same
  // test includes the earlier sounds, as with 2 and then 3 start sounds.
  static int Heard(const std::string& code) {
    int heard = 0;
    for (const auto& request : Corvel::UIKit::Manager_Sound::Instance().Requests())
      heard += request == "play " + code;
    return heard;
  }
  template <class T>
  static T* Shown() {
    return UIManager::Instance()->GetUIBase<T>(eUILayer::BASE);
  }
  // One frame runs after opening so that the popup can start before a test reads it. An index
  // without a record still yields a popup, which the test with mine 77 uses.
  Popup_UI_Cash_Mine_Event* OpenMine(int32_t index) {
    auto* popup = Popup_UI_Cash_Mine_Event::Open(index);
    driver_.Tick();
    return popup;
  }
  // A second of frames follows Remove, so that the popup is gone before a test opens the next one
  // of the same type.
  void Close(UIBase* popup) {
    popup->Remove();
    driver_.TickFor(1.0);
  }

  std::shared_ptr<Account> account_ = std::make_shared<Account>();
  std::shared_ptr<Haptics> haptics_ = std::make_shared<Haptics>();
  // Index 0 holds the picture of step 1 and index 1 that of step 2.
  std::vector<eng::SpritePtr> sprites_;
};

TEST_F(CashMinePopupsTest, NoPickaxeShowsTheGameGroupAndThreeFillHalfTheSegmentAfterTheFirstStep) {
  Mine(1, 0);
  Mine(2, 3);
  auto* none = OpenMine(1);
  ASSERT_NE(none, nullptr);
  EXPECT_TRUE(none->GotoGameButtonRoot->ActiveSelf());
  EXPECT_FALSE(none->MiningButtonRoot->ActiveSelf());
  EXPECT_EQ(none->MiningPointText->Text(), "<event_cashmine_main_mining> 80,000 100,000");
  EXPECT_EQ(none->ProgressGauge.ProgressText->Text(), "80%");
  Close(none);
  // With steps at 1 and 5 pickaxes, 3 of them lie halfway, (3 - 1) / (5 - 1) = 0.5, so half of the
  // stretch between the first two markers is filled.
  auto* some = OpenMine(2);
  EXPECT_FALSE(some->GotoGameButtonRoot->ActiveSelf());
  EXPECT_TRUE(some->MiningButtonRoot->ActiveSelf());
  std::vector<bool> complete;
  for (const auto& step : some->PickaxeStepList)
    complete.push_back(step.CompleteRoot->ActiveSelf());
  EXPECT_EQ(complete, (std::vector<bool>{true, false, false}));
  // Step 1 at 30 less the offset 4 fills 0.26; half of the next 30 adds 0.15.
  EXPECT_NEAR(some->PickaxeGauge->Value(), 0.41f, 1e-3f);
  // The text has two places and gets one argument; the second place becomes empty, which leaves
  // the space at the end.
  EXPECT_EQ(some->PickaxeGaugeText->Text(), "<event_cashmine_main_pickaxe> 3 ");
  // The gauge shows the pool's first prize; the icon is the picture of the last step reached.
  EXPECT_EQ(some->ProgressGauge.PrizeCurrencyAmount->Text->Text(), "$250");
  EXPECT_EQ(some->CurrentStepPickaxeIcon->GetSprite(), sprites_[0]);
}

TEST_F(CashMinePopupsTest, TheStartSoundPlaysOncePerMineAndAccount) {
  Mine(1, 0);
  Mine(2, 0);
  // The last mine announced is remembered for the account, so this order gives sound, silence,
  // sound, silence. The other account below has no mine noted yet, and mine 2 sounds again for it.
  for (int32_t index : {1, 1, 2, 2}) Close(OpenMine(index));
  EXPECT_EQ(Heard("S_POPUP_CASHMINE_START"), 2);
  account_->ulid = "01OTHER";
  Close(OpenMine(2));
  EXPECT_EQ(Heard("S_POPUP_CASHMINE_START"), 3);
}

TEST_F(CashMinePopupsTest,
       MiningQueuesTheRequestAtTheFrontOnceThePopupIsGoneAndTheBackKeyOnlyCloses) {
  Mine(2, 3);
  for (bool backKey : {false, true}) {
    SCOPED_TRACE(backKey);
    // Raised before the popup opens, so that a mining request merely appended would stand behind
    // this event for as long as it is stored.
    Events().RaiseEvent(std::make_shared<Ev::Complete_Lobby_Multi_Event>());
    auto* popup = OpenMine(2);
    if (backKey) {
      popup->OnBackButton();
    } else {
      popup->OnClickCollect();
    }
    // The request is queued after the popup has left the stack and not inside the click, so frames
    // must run before the queue is read.
    driver_.TickFor(1.0);
    EXPECT_EQ(Shown<Popup_UI_Cash_Mine_Event>(), nullptr);
    const std::vector<std::string> queue = Queue();
    // Comparing the count, not just the presence, also catches a request that was queued twice.
    EXPECT_EQ(std::count(queue.begin(), queue.end(), "mining 2 12 3 40"), backKey ? 0 : 1);
    if (!backKey) {
      ASSERT_FALSE(queue.empty());
      EXPECT_EQ(queue.front(), "mining 2 12 3 40");
    }
    // Without this the mining request of the first round would still be stored in the back key
    // round, where none is expected.
    Events().CancelAll();
  }
}

TEST_F(CashMinePopupsTest, GoToGameQueuesTheLeaderboardAndWithoutARecordTheButtonsOnlyClose) {
  Mine(1, 0);
  OpenMine(1)->OnClickGotoGame();
  driver_.TickFor(1.0);
  EXPECT_EQ(Queue(), (std::vector<std::string>{"board 1"}));
  Events().CancelAll();
  // There is no record for mine 77, so the popup has nothing to build a request from. The queue
  // was emptied just before, which makes the final check speak for these two clicks alone.
  OpenMine(77)->OnClickCollect();
  driver_.TickFor(1.0);
  OpenMine(77)->OnClickGotoGame();
  driver_.TickFor(1.0);
  EXPECT_EQ(Shown<Popup_UI_Cash_Mine_Event>(), nullptr);
  EXPECT_TRUE(Queue().empty());
}

TEST_F(CashMinePopupsTest, TheResultShowsItsPictureAndGradeAndClosesAfterBothAnimations) {
  ASSERT_NE(Popup_UI_Cash_Mine_Mining_Result::Open(5, 60), nullptr);  // 12 a pickaxe: good
  auto* popup = Shown<Popup_UI_Cash_Mine_Mining_Result>();
  ASSERT_NE(popup, nullptr);
  // No frame has run yet: grade, score text, picture and mining sound are settled within Open, and
  // only the score animation waits for its turn.
  EXPECT_EQ(popup->CurrentGrade(), Grade::Good);
  EXPECT_EQ(popup->ScoreText->Text(), "+60");
  EXPECT_TRUE(popup->GoodText->ActiveSelf());
  EXPECT_FALSE(popup->MissText->ActiveSelf());
  EXPECT_TRUE(popup->PickaxeStep2->ActiveSelf());
  EXPECT_FALSE(popup->ScoreAnim->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(Heard("S_MINE"), 1);
  // At 0.6 s the 0.5 s mining clip is over, so the score object is switched on and the grade's
  // sound has played, while the 0.3 s score clip is still running.
  driver_.TickFor(0.6);
  EXPECT_TRUE(popup->ScoreAnim->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(Heard("S_GOOD"), 1);
  EXPECT_NE(Shown<Popup_UI_Cash_Mine_Mining_Result>(), nullptr);
  // About 1.1 s in all, past the 0.8 s that both clips take together.
  driver_.TickFor(0.5);
  EXPECT_EQ(Shown<Popup_UI_Cash_Mine_Mining_Result>(), nullptr);
}

TEST_F(CashMinePopupsTest,
       AHitShakesTheTargetsBackToTheAnchorWithItsSoundAndAnUnknownHitDoesNothing) {
  auto* popup = Popup_UI_Cash_Mine_Mining_Result::Open(5, 60);
  ASSERT_NE(popup, nullptr);
  // This raw pointer holds only while the popup is open. The ticks below add up to 0.2 + 0.3 = 0.5
  // s, short of the 0.8 s after which the popup closes; longer waits would leave it dangling.
  eng::LayoutRect* rock = popup->ShakeTargets[0].Get();
  popup->OnCrack(7);
  driver_.Tick(2);
  EXPECT_FLOAT_EQ(rock->AnchoredPosition().x, 6.0f);
  EXPECT_EQ(Heard("S_CRACK"), 0);
  EXPECT_TRUE(haptics_->keys.empty());
  popup->OnCrack(1);
  // Checked before any tick, because sound and haptic go out in the call itself and only the
  // movement needs frames.
  EXPECT_EQ(Heard("S_CRACK"), 1);
  EXPECT_EQ(haptics_->keys, (std::vector<std::string>{"Mine_Crack"}));
  driver_.Tick(2);
  EXPECT_GT(eng::Vector2::Distance(rock->AnchoredPosition(), eng::Vector2(6, 8)), 0.0f)
      << "shaking";
  driver_.TickFor(0.3);
  // The shake ends at zero and not at the (6, 8) it started from: the anchor is the zero offset of
  // the layout.
  EXPECT_FLOAT_EQ(rock->AnchoredPosition().x, 0.0f);
  EXPECT_FLOAT_EQ(rock->AnchoredPosition().y, 0.0f);
}

TEST_F(CashMinePopupsTest, EachHitShakesTheShippedResultsPickaxesBackToTheirAnchor) {
  // The result comes straight from its builder and not through Open, so its own targets and hit
  // entries are tested instead of the fixture's. The targets rest at zero, so any distance from
  // zero is a shake.
  auto* popup =
      Corvel::Cash::Templates::MiningResult()->GetComponent<Popup_UI_Cash_Mine_Mining_Result>();
  // A fatal check, since with an empty list the loops below would pass without testing anything.
  ASSERT_EQ(popup->ShakeTargets.size(), 4u);
  for (int hit : {1, 2, 3}) {
    SCOPED_TRACE(hit);
    popup->OnCrack(hit);
    driver_.Tick(2);
    for (const auto& target : popup->ShakeTargets) {
      ASSERT_NE(target.Get(), nullptr);
      EXPECT_GT(eng::Vector2::Distance(target->AnchoredPosition(), eng::Vector2(0, 0)), 0.0f)
          << target->GetSceneObject()->Name() << " shaking";
    }
    // A shake has to be over 0.7 s after its hit, before the next one begins. The comparison with
    // zero is exact, so its end must set the anchor and not merely come close to it.
    driver_.TickFor(0.6);
    for (const auto& target : popup->ShakeTargets)
      EXPECT_EQ(target->AnchoredPosition(), eng::Vector2(0, 0));
  }
}

TEST_F(CashMinePopupsTest, NoPickaxeOrNoPointsMissAndAResultDestroyedWhileItWaitsIsLeftAlone) {
  // Without pickaxes there is no number to divide the points by, so that case must be settled
  // before the division; 0 points over 4 pickaxes is a miss as well.
  for (auto [used, score] : {std::pair{0, 50}, std::pair{4, 0}}) {
    auto* popup = Popup_UI_Cash_Mine_Mining_Result::Open(used, score);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->CurrentGrade(), Grade::Miss);
    EXPECT_TRUE(popup->MissText->ActiveSelf());
    driver_.Tick();
    // Destroys the popup past its own closing, while the mining clip still runs. The 1.5 s that
    // follow outlast both clips, so a waiting step that overlooked the dead object would touch it
    // then.
    eng::DestroyImmediate(popup->GetSceneObject());
    driver_.TickFor(1.5);
  }
  EXPECT_EQ(Shown<Popup_UI_Cash_Mine_Mining_Result>(), nullptr);
}

TEST_F(CashMinePopupsTest,
       AStepWhosePictureCannotLoadKeepsTheIconAndTheTooltipLiesOverTheInputCatcher) {
  Constant("cashmine_pickaxe_step_3_count", "12");
  Mine(3, 12);  // every step reached: step 3's picture is missing
  auto* popup = OpenMine(3);
  ASSERT_NE(popup, nullptr);
  // An empty sprite also shows that the popup did not fall back to the picture of step 2, which
  // could have been loaded.
  EXPECT_EQ(popup->CurrentStepPickaxeIcon->GetSprite(), nullptr) << "no picture could be loaded";
  popup->OnClickMiningToolTip();
  popup->OnClickMiningToolTip();  // the second replaces the first
  driver_.Tick();
  auto* tip = UIManager::Instance()->GetUIBase<Corvel::UI::Popup_UI_Tool_Tip>(eUILayer::SYSTEM);
  ASSERT_NE(tip, nullptr);
  // The braces are still there because the tooltip shows its text without formatting it.
  EXPECT_EQ(tip->Desc->Text(), "<event_cashmine_main_tooltip> {0} {1}");
  eng::SceneObject* catcher = UIManager::Instance()->InputBg()->GetSceneObject();
  EXPECT_EQ(catcher->Parent(), tip->GetSceneObject());
  // The first sibling is drawn first, so the catcher lies beneath the tooltip's other children.
  EXPECT_EQ(catcher->SiblingIndex(), 0);
  Close(popup);
  EXPECT_EQ(UIManager::Instance()->GetUIBase<Corvel::UI::Popup_UI_Tool_Tip>(eUILayer::SYSTEM),
            nullptr)
      << "the tooltip goes with the popup";
}

}  // namespace cash_mine_popups_test
