// The item guide popup and the league-tutorial pause it belongs to: what the shipped popup shows
// for each item and slot, its one-shot enter and exit calls (also when they destroy it), and the
// shipped board's tooltip, whose close by the player (its OK) ends the rules' pause with one
// record while a pause ended by the rules closes it without any.
#include "rozed_fixture.h"

#include "engine/anim/animator.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/selectable.h"
#include "foundation/ui/ui_base.h"
#include "foundation/ui/ui_manager.h"
#include "games/rules/rozed/rozed_define.h"
#include "games/rules/rozed/rozed_game.h"
#include "games/rules/rozed/rozed_game_log.h"
#include "games/rules/rozed/rozed_item.h"
#include "games/session/common/game_instances.h"
#include "games/session/rozed/match_game.h"
#include "games/session/rozed/rozed_guide_templates.h"
#include "games/session/rozed/ui_rozed_gameboard.h"
#include "games/session/tutorial/guide_ui_tutorial_popup_item.h"

namespace {

using namespace rozed_fixture;
using Popup = Corvel::Data::Guide_UI_Tutorial_Popup_Item;

// The shipped guide, as the tests' bundle names it, and a test's own variant of it.
constexpr const char* kGuideAsset = "g-itemguide";
// The variant has a name and path of its own, so a test can swap its builder without touching the
// shipped guide that the other tests open. SetUp registers it under this name; the enter-callback
// test then registers another builder under kVariantPath.
constexpr const char* kVariantAsset = "g-guide-variant";
constexpr const char* kVariantPath = "ui/prefabs/guide_variant";

// Builds a guide by hand with one setting for each of the four items. Each setting holds two scene
// objects named after the item, so Choice gets "ChoicePicture" and "ChoiceIcon". ShownPictures
// reports these names, which lets a failed comparison say which item's picture was wrong.
eng::SceneObject* BuildGuide() {
  eng::SceneObject* root = eng::SceneObject::Create("Guide_UI_Tutorial_Popup_Item");
  Stretch(root);
  auto* popup = root->AddComponent<Popup>();
  popup->Desc = LabelUnder(root, "Desc");
  popup->Tip = LabelUnder(root, "Tip");
  for (auto type : {R::ItemType::BonusScore, R::ItemType::FreeDaub, R::ItemType::Choice,
                    R::ItemType::BonusTime}) {
    Popup::Setting_Guilde setting;
    setting.ItemType = type;
    const std::string name(rt::ToString(type));
    setting.Transforms.push_back(eng::SceneObject::Create(name + "Picture", root));
    setting.Transforms.push_back(eng::SceneObject::Create(name + "Icon", root));
    popup->SettingList.push_back(setting);
  }
  return root;
}

class ItemTooltipTest : public RozedTest {
 protected:
  void SetUp() override {
    Template(kVariantAsset, "Guide_Variant", [] { return BuildGuide(); });
    RozedTest::SetUp();
  }

  // Opens a guide on the BASE layer. Without data the key is left unset rather than set to a
  // default, which is how the case with no opening parameter is made. The result can be null even
  // though the template exists: an enter callback may destroy the popup during the open, so
  // callers check it.
  static Popup* OpenGuide(std::optional<Popup::OpenData> data, const char* asset = kGuideAsset) {
    return UIManager::Instance()->AddWithParam<Popup>(
        asset,
        [data](UIParams& params) {
          if (data) params.Set(Popup::OpenDataKey, *data);
        },
        eUILayer::BASE);
  }
  // Looks the popup up by type on the layer OpenGuide uses. It gives null once the popup has left,
  // so the tests poll it to wait for an opening or a closing.
  static Popup* OpenTooltip() { return UIManager::Instance()->GetUIBase<Popup>(eUILayer::BASE); }

  // The names of the pictures shown.
  static std::vector<std::string> ShownPictures(const Popup& popup) {
    // Names come in the order of the settings and then of their objects, so a comparison with a
    // vector also fails on an extra picture or another order. ActiveSelf reads the object's own
    // switch, not that of its parents.
    std::vector<std::string> shown;
    for (const auto& setting : popup.SettingList) {
      for (const auto& object : setting.Transforms) {
        if (object->ActiveSelf()) shown.push_back(object->Name());
      }
    }
    return shown;
  }

  // Starts a league-tutorial match on the scene and ticks until the game takes updates. A driver
  // of another type gives null, so each caller asserts the result before using it. The other
  // checks here are EXPECTs: when one fails the game is still returned, and the test goes on with
  // the failure recorded.
  std::shared_ptr<RZ::MatchGame> StartLeagueTutorial() {
    Connected();
    Context().StartMatch(S::LEAGUE_CATEGORY::LEAGUE_TUTORIAL, nullptr, StartRecord(Seeds(), {}));
    instance = StartScene();
    auto game = std::dynamic_pointer_cast<RZ::MatchGame>(instance->Driver());
    if (!game) return nullptr;
    EXPECT_EQ(Board()->ItemGuidePopup, kGuideAsset) << "the shipped board names the guide";
    driver.SetStep(0.1);
    EXPECT_TRUE(driver.TickUntil([&] { return game->IsUpdateReady(); }, 200));
    return game;
  }

  // Picks the pause-end records out of the whole log, oldest first. The list covers the game since
  // its start, so after a second pause the count still includes the record of the first.
  static std::vector<std::shared_ptr<R::Pause_End_Game>> PauseEnds(const RZ::MatchGame& game) {
    std::vector<std::shared_ptr<R::Pause_End_Game>> found;
    for (const auto& log : game.RozedGame()->GetLogs()) {
      if (auto end = std::dynamic_pointer_cast<R::Pause_End_Game>(log)) found.push_back(end);
    }
    return found;
  }

  // The rules pause for an item's tooltip; the board opens it when the step's events arrive.
  Popup* PauseFor(RZ::MatchGame& game, R::ItemType type, int32_t slot) {
    // OnItemGen pauses the rules within the call, which is why the pause is checked before any
    // tick. The popup needs ticks to appear. If it does not come, the failure is only recorded and
    // null is returned, so callers assert the pointer.
    game.RozedGame()->OnItemGen(type, slot);
    EXPECT_TRUE(game.RozedGame()->IsGamePause());
    EXPECT_TRUE(driver.TickUntil([] { return OpenTooltip() != nullptr; }, 20));
    return OpenTooltip();
  }

  // A plain pointer to the scene instance, set by StartLeagueTutorial. A test that destroys the
  // instance itself must set this to null, or it would point at a dead object.
  G::RozedInstance* instance = nullptr;
};

// The animation number is the slot plus one, padded to two digits: slot 0 gives "_01" and slot 11
// gives "_12". The text number follows the item and not the slot: BonusScore 01, Choice 02,
// BonusTime 03, FreeDaub 04.
TEST_F(ItemTooltipTest, TheGuideShowsTheItemsPicturesAndTextsAndNamesItsAnimationsAfterTheSlot) {
  struct Case {
    const char* name;
    std::optional<Popup::OpenData> data;
    R::ItemType type;
    const char* open;
    const char* close;
    const char* desc;
    const char* tip;
    std::vector<std::string> pictures;
  };
  // The last two cases are the fallbacks. Item 9 has no setting, so texts and pictures stay empty,
  // yet slot 2 still names animation 03. Without a parameter the popup reports ItemType::None and
  // uses the names of the first slot.
  for (const Case& c : std::vector<Case>{{"choice in the first slot",
                                          Popup::OpenData{R::ItemType::Choice, 0, 5.0f},
                                          R::ItemType::Choice,
                                          "Guide_PopUp_Open_01",
                                          "Guide_PopUp_Close_01",
                                          "@Tutorial_boost_02_text",
                                          "@Tutorial_boost_02_tip",
                                          {"ChoicePicture", "ChoiceIcon"}},
                                         {"double score in the second slot",
                                          Popup::OpenData{R::ItemType::BonusScore, 1, 5.0f},
                                          R::ItemType::BonusScore,
                                          "Guide_PopUp_Open_02",
                                          "Guide_PopUp_Close_02",
                                          "@Tutorial_boost_01_text",
                                          "@Tutorial_boost_01_tip",
                                          {"BonusScorePicture", "BonusScoreIcon"}},
                                         {"free daub",
                                          Popup::OpenData{R::ItemType::FreeDaub, 0, 0},
                                          R::ItemType::FreeDaub,
                                          "Guide_PopUp_Open_01",
                                          "Guide_PopUp_Close_01",
                                          "@Tutorial_boost_04_text",
                                          "@Tutorial_boost_04_tip",
                                          {"FreeDaubPicture", "FreeDaubIcon"}},
                                         {"bonus time in a two-digit slot",
                                          Popup::OpenData{R::ItemType::BonusTime, 11, 0},
                                          R::ItemType::BonusTime,
                                          "Guide_PopUp_Open_12",
                                          "Guide_PopUp_Close_12",
                                          "@Tutorial_boost_03_text",
                                          "@Tutorial_boost_03_tip",
                                          {"BonusTimePicture", "BonusTimeIcon"}},
                                         {"an item without a guide",
                                          Popup::OpenData{static_cast<R::ItemType>(9), 2, 0},
                                          static_cast<R::ItemType>(9),
                                          "Guide_PopUp_Open_03",
                                          "Guide_PopUp_Close_03",
                                          "",
                                          "",
                                          {}},
                                         {"no opening parameter",
                                          std::nullopt,
                                          R::ItemType::None,
                                          "Guide_PopUp_Open_01",
                                          "Guide_PopUp_Close_01",
                                          "",
                                          "",
                                          {}}}) {
    SCOPED_TRACE(c.name);
    Popup* popup = OpenGuide(c.data);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ItemType(), c.type);
    EXPECT_EQ(popup->OpenAnimation(), c.open);
    EXPECT_EQ(popup->CloseAnimation(), c.close);
    EXPECT_EQ(Shown(popup->Desc), c.desc);
    EXPECT_EQ(Shown(popup->Tip), c.tip);
    EXPECT_EQ(ShownPictures(*popup), c.pictures);
    EXPECT_TRUE(popup->IsPopup());
    EXPECT_TRUE(popup->IgnoreTransparentBack());
    // Each case removes its popup, so the next one opens its guide without this one still on the
    // layer.
    UIManager::Instance()->Remove(popup, true);
  }
}

TEST_F(ItemTooltipTest, TheShippedGuideGrowsAndShrinksWithTheAnimationsOfItsSlot) {
  for (int32_t slot : {0, 1}) {
    SCOPED_TRACE(slot);
    const std::string number = slot == 0 ? "01" : "02";
    Popup* popup = OpenGuide(Popup::OpenData{R::ItemType::FreeDaub, slot, 5.0f});
    ASSERT_NE(popup, nullptr);
    eng::Animator* animator = popup->WindowAnimator();
    ASSERT_NE(animator, nullptr) << "the shipped guide has no animator";
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Guide_PopUp_Open_" + number);
    // A normalized time of 1 means the opening has played through once, so the close below starts
    // from a fully grown window.
    ASSERT_TRUE(driver.TickUntil(
        [&] { return animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f; }, 20));
    // Remove only starts the shrinking. The close state is checked before any tick, so the switch
    // must happen within the call, while the manager still returns the same popup.
    popup->Remove();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Guide_PopUp_Close_" + number);
    EXPECT_EQ(OpenTooltip(), popup) << "it stays while it shrinks";
    // The popup must be gone before the next slot opens its own, or OpenTooltip could find the old
    // one.
    ASSERT_TRUE(driver.TickUntil([] { return OpenTooltip() == nullptr; }, 20));
  }
}

TEST_F(ItemTooltipTest, AReopenedGuideShowsOnlyTheNewItem) {
  Popup* popup = OpenGuide(Popup::OpenData{R::ItemType::Choice, 0, 0});
  ASSERT_NE(popup, nullptr);
  // No tick runs between this removal and the next open, so the second guide must come up right on
  // top of the first one's exit. The Choice pictures must be off, and text and animation must be
  // those of FreeDaub in slot 1.
  UIManager::Instance()->Remove(popup);
  popup = OpenGuide(Popup::OpenData{R::ItemType::FreeDaub, 1, 0});
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(ShownPictures(*popup), (std::vector<std::string>{"FreeDaubPicture", "FreeDaubIcon"}));
  EXPECT_EQ(popup->OpenAnimation(), "Guide_PopUp_Open_02");
  EXPECT_EQ(Shown(popup->Desc), "@Tutorial_boost_04_text");
}

TEST_F(ItemTooltipTest, TheExitCallbackRunsOnceOnCloseAndMayDestroyThePopup) {
  Popup* popup = OpenGuide(Popup::OpenData{R::ItemType::Choice, 0, 0});
  ASSERT_NE(popup, nullptr);
  // The callback destroys the popup, after which the plain pointer must not be used. The ObjPtr
  // turns false when its object dies and can still be asked.
  eng::ObjPtr<Popup> alive(popup);
  int calls = 0;
  popup->OnExitCallback = [&calls, popup] {
    ++calls;
    // The callback is a member of the popup it destroys. Code that calls it therefore cannot touch
    // the popup afterwards, and the destruction must not lead to a second exit call.
    eng::DestroyImmediate(popup->GetSceneObject());
  };
  UIManager::Instance()->Remove(popup);
  driver.Tick(2);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(alive);
  EXPECT_EQ(OpenTooltip(), nullptr);
}

TEST_F(ItemTooltipTest, TheEnterCallbackMayDestroyThePopupBeforeItIsShown) {
  // The enter callback is set on the template, so that it runs during the open.
  int enters = 0;
  eng::ObjPtr<Popup> opened;
  eng::AssetRegistry::RegisterTemplate(kVariantPath, [&] {
    eng::SceneObject* root = BuildGuide();
    Popup* popup = root->GetComponent<Popup>();
    popup->OnEnterCallback = [&enters, popup] {
      ++enters;
      eng::DestroyImmediate(popup->GetSceneObject());
    };
    // The open returns null in this test, so the handle has to be taken here, in the builder, to
    // check later that the popup is dead.
    opened = popup;
    return root;
  });
  // The popup is destroyed while it is being opened, so the manager must hand back null and not a
  // pointer to the dead popup.
  EXPECT_EQ(OpenGuide(Popup::OpenData{R::ItemType::Choice, 0, 0}, kVariantAsset), nullptr);
  driver.Tick(2);
  EXPECT_EQ(enters, 1);
  EXPECT_FALSE(opened);
  EXPECT_EQ(OpenTooltip(), nullptr);
}

TEST_F(
    ItemTooltipTest,
    TheLeagueTutorialTooltipSendsOnePauseEndWhenThePlayerClosesItAndNoneWhenTheRulesEndThePause) {
  auto game = StartLeagueTutorial();
  ASSERT_TRUE(game);
  // The player closes the tooltip.
  Popup* popup = PauseFor(*game, R::ItemType::Choice, 0);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->ItemType(), R::ItemType::Choice);
  EXPECT_EQ(popup->OpenAnimation(), "Guide_PopUp_Open_01");
  EXPECT_EQ(Shown(popup->Desc), "@Tutorial_boost_02_text");
  EXPECT_EQ(Shown(popup->Tip), "@Tutorial_boost_02_tip");
  // The player's OK closes it.
  eng::SceneObject* ok =
      popup->GetSceneObject()->FindChild(Corvel::Game::Rozed::Templates::ItemGuideOkName);
  ASSERT_NE(ok, nullptr);
  // Pressing the button takes the player's way out, so the wiring from OK to the close is tested
  // along with the close itself.
  ok->GetComponent<eng::Button>()->Press();
  ASSERT_TRUE(driver.TickUntil([] { return OpenTooltip() == nullptr; }, 20));
  ASSERT_TRUE(driver.TickUntil([&] { return !game->RozedGame()->IsGamePause(); }, 20));
  // The spare ticks give a wrong second record time to show up before the count is taken.
  driver.Tick(5);
  auto ends = PauseEnds(*game);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0]->ItemType, R::ItemType::Choice);

  // The rules end the next pause themselves.
  popup = PauseFor(*game, R::ItemType::FreeDaub, 1);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->OpenAnimation(), "Guide_PopUp_Open_02");
  eng::ObjPtr<Popup> tooltip(popup);
  // Here the rules lift the pause and the tooltip has to follow. The count below stays at 1, the
  // record from the player's close above, so this close added none.
  game->RozedGame()->EndItemPause(R::ItemType::FreeDaub);
  ASSERT_TRUE(driver.TickUntil([] { return OpenTooltip() == nullptr; }, 20));
  driver.Tick(5);
  EXPECT_EQ(PauseEnds(*game).size(), 1u);
  EXPECT_FALSE(game->RozedGame()->IsGamePause());
}

// A tooltip that cannot open (its asset missing) would leave the game standing in its pause: the
// pause ends at once, with its one record, and the game goes on.
TEST_F(ItemTooltipTest, ATooltipThatCannotOpenEndsThePauseAtOnce) {
  auto game = StartLeagueTutorial();
  ASSERT_TRUE(game);
  // The name is changed after the start, because StartLeagueTutorial checks the shipped one, and
  // before the item appears, because that is when the board needs it.
  Board()->ItemGuidePopup = "g-no-such-guide";
  // PauseFor is not used here, since it waits for a tooltip and would record a failure when none
  // opens.
  game->RozedGame()->OnItemGen(R::ItemType::BonusTime, 1);
  ASSERT_TRUE(game->RozedGame()->IsGamePause());
  ASSERT_TRUE(driver.TickUntil([&] { return !game->RozedGame()->IsGamePause(); }, 20))
      << "the game stood";
  EXPECT_EQ(OpenTooltip(), nullptr);
  ASSERT_EQ(PauseEnds(*game).size(), 1u);
  EXPECT_EQ(PauseEnds(*game)[0]->ItemType, R::ItemType::BonusTime);
  // An ended pause alone does not prove that the game runs, so the clock must also have moved
  // after a few more ticks.
  const int32_t time = game->RozedGame()->GameTimeMs;
  driver.Tick(5);
  EXPECT_GT(game->RozedGame()->GameTimeMs, time) << "the game goes on";
}

TEST_F(ItemTooltipTest, ThePauseEndOfAnotherItemLeavesTheTooltipOpen) {
  auto game = StartLeagueTutorial();
  ASSERT_TRUE(game);
  Popup* popup = PauseFor(*game, R::ItemType::BonusTime, 0);
  ASSERT_NE(popup, nullptr);
  // The pause stands for BonusTime, so ending one for Choice must neither close the tooltip nor
  // leave a record. The single BonusTime record after the real close shows both.
  game->RozedGame()->EndItemPause(R::ItemType::Choice);
  driver.Tick(5);
  EXPECT_EQ(OpenTooltip(), popup);
  popup->Remove();
  ASSERT_TRUE(driver.TickUntil([&] { return PauseEnds(*game).size() == 1u; }, 20));
  EXPECT_EQ(PauseEnds(*game)[0]->ItemType, R::ItemType::BonusTime);
}

TEST_F(ItemTooltipTest, TheTooltipsExitMayDestroyTheBoardAndThePopup) {
  auto game = StartLeagueTutorial();
  ASSERT_TRUE(game);
  Popup* popup = PauseFor(*game, R::ItemType::Choice, 0);
  ASSERT_NE(popup, nullptr);
  eng::ObjPtr<Popup> alive(popup);
  eng::ObjPtr<RUI::UI_Rozed_Gameboard> board(Board());
  // The callback already on the popup is copied out, because the replacement destroys the popup
  // that holds it and still has to call it afterwards.
  std::function<void()> sendEnd = popup->OnExitCallback;
  ASSERT_TRUE(sendEnd);
  // The order is the point: popup, scene instance and every other UI go first, and the pause end
  // is sent last. The send can therefore lean on neither the popup nor the board. The game object
  // itself lives on through the test's own shared pointer.
  popup->OnExitCallback = [this, popup, sendEnd] {
    eng::DestroyImmediate(popup->GetSceneObject());
    eng::DestroyImmediate(instance->GetSceneObject());
    instance = nullptr;
    UIManager::Instance()->Clear(true);
    sendEnd();
  };
  popup->Remove();
  driver.Tick(3);
  EXPECT_FALSE(alive);
  EXPECT_FALSE(board);
}

TEST_F(ItemTooltipTest, ClosingTheTooltipAfterTheBoardIsGoneStillHandsThePauseEndToTheGame) {
  auto game = StartLeagueTutorial();
  ASSERT_TRUE(game);
  Popup* popup = PauseFor(*game, R::ItemType::FreeDaub, 0);
  ASSERT_NE(popup, nullptr);
  eng::ObjPtr<Popup> alive(popup);
  eng::ObjPtr<RUI::UI_Rozed_Gameboard> board(Board());
  // Only the board is removed. The tooltip has to survive that, as the asserts below check, so
  // that its later exit runs with no board to pass the pause end through.
  UIManager::Instance()->Remove(board.Get(), true);
  driver.Tick(1);
  ASSERT_FALSE(board);
  ASSERT_TRUE(alive);
  alive->Remove();
  // The pause ends as the tooltip leaves, once it has shrunk away.
  ASSERT_TRUE(driver.TickUntil([&] { return !PauseEnds(*game).empty(); }, 20));
  auto ends = PauseEnds(*game);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0]->ItemType, R::ItemType::FreeDaub);
}

}  // namespace
