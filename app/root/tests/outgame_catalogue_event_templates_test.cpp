// The shipped out-game catalogue's bingo-ball event entry, opened as the event's Open opens it:
// the entry's GUID, through the shipped resource map, reaches the builder the composition root
// registers, and the popup shows the event's captions, the five letters' ball lists and its
// buttons; its rank button opens the rankings, and each close button removes its popup from
// inside its own press.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/root/outgame_catalogue_event_templates.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/json.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_picture.h"
#include "foundation/ui/ui_manager.h"
#include "games/session/rozed/ui_event_bingoball_ranking.h"
#include "games/session/rozed/ui_event_rozedball.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/player_ui_sound.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace outgame_catalogue_event_templates_test {

namespace fs = std::filesystem;
namespace RB = ::Scripts::Event::RozedBall;

std::string ReadShippedText(const std::string& relative) {
  const char* source = std::getenv("CORVEL_SOURCE_DIR");
  std::ifstream in(fs::path(source ? source : ".") / "content" / relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class OutgameCatalogueEventTemplatesTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    Corvel::App::RegisterOutgameCatalogueEventTemplates();
    const std::string catalogue =
        ReadShippedText("common/scriptableobject/path_outgame_prefab.json");
    const rt::Json resources = rt::Json::Parse(ReadShippedText("resource_map.json"));
    // The entry's GUID listed with the path the shipped resource map gives it.
    const rt::Json entries = rt::Json::Parse(catalogue);
    const std::string* guid = entries["EventRozedBall"]["Main"].TryGetString();
    ASSERT_NE(guid, nullptr);
    const std::string* path = resources[*guid].TryGetString();
    ASSERT_NE(path, nullptr) << *guid << " is in no resource map entry";
    map_.AddModify(*guid, AssetDataMP{*path, "", "", false});
    // The rankings popup the rank button opens, with the rows and indicator it names.
    for (const char* ranking :
         {"bingoball-ranking", "bingoball-ranking-row", "bingoball-ranking-top-1",
          "bingoball-ranking-top-2", "bingoball-ranking-top-3", "bingoball-ranking-refresh"}) {
      const std::string* shipped = resources[ranking].TryGetString();
      ASSERT_NE(shipped, nullptr) << ranking << " is in no resource map entry";
      map_.AddModify(ranking, AssetDataMP{*shipped, "", "", false});
    }
    Settings<Corvel::App::Path_Outgame_Prefab>(catalogue);
    Start();
    // The rankings' rows show cash in the player's currency.
    Corvel::UIKit::Manager_Currency::Instance().SetCurrencySettings({{"en-US", 1.0f, "$", "USD"}});
    Corvel::UIKit::RegisterFoundationPorts();
  }
};

TEST_F(OutgameCatalogueEventTemplatesTest, TheBingoBallMainPopupOpensFromTheShippedEntry) {
  const eng::ObjPtr<RB::UI_Event_Bingoball_Main> main(
      RB::UI_Event_Bingoball_Main::Open(RB::OpenData{}));
  ASSERT_TRUE(main);
  driver_.Tick();
  EXPECT_EQ(UIManager::Instance()->GetUIBase<RB::UI_Event_Bingoball_Main>(eUILayer::BASE),
            main.Get());
  EXPECT_EQ(main->ListsWalked(), 5);
  for (const auto& list : main->Container) {
    ASSERT_TRUE(list);
    EXPECT_EQ(list->LineContainer.size(), 3u);
  }
  // What the player reads over the popup's touch blocker: the captions (their values wait for
  // the event's data), the letters of the card and the buttons.
  EXPECT_EQ(eng::UiPicture::Of(*main->GetSceneObject()),
            "[TransparentInputBG(Clone)]\n"
            "\"Bingo Ball\"\n"
            "\"Collect bingo balls to earn trophies and win a share of the prize pool.\"\n"
            "\"Prize pool\"\n"
            "\"Estimated win\"\n"
            "\"Trophies\"\n"
            "\"Time left\"\n"
            "\"Today's trophies\"\n"
            "\"Current trophies\"\n"
            "\"B\"\n"
            "\"I\"\n"
            "\"N\"\n"
            "\"G\"\n"
            "\"O\"\n"
            "[Button_Bingoball_Rank] \"Ranking\"\n"
            "[Button_Bingoball_GiftBox] \"Gift box\"\n"
            "[Button_Bingoball_Close]\n");

  // The rank button opens the rankings over the popup, on the total tab with its podium; their
  // close button removes them from inside its own press.
  eng::SceneObject* root = main->GetSceneObject();
  root->FindChild("Button_Bingoball_Rank")->GetComponent<eng::Button>()->Press();
  driver_.Tick();
  const eng::ObjPtr<RB::UI_Event_Bingoball_Ranking> ranking(
      UIManager::Instance()->GetUIBase<RB::UI_Event_Bingoball_Ranking>(eUILayer::BASE));
  ASSERT_TRUE(ranking);
  EXPECT_EQ(UIManager::Instance()->GetLastUIBase(), ranking.Get());
  EXPECT_EQ(ranking->CurrTabType, RB::RankingTabType::Total);
  const std::string shown = eng::UiPicture::Of(*ranking->GetSceneObject());
  for (const char* text : {"\"Rankings\"", "[Toggle_Daily] \"Daily\"", "[Toggle_Total] \"Total\"",
                           "\"Prize pool\"", "[Button_Bingoball_Ranking_Close]"}) {
    EXPECT_NE(shown.find(text), std::string::npos) << text << "\n" << shown;
  }
  const RB::UI_Event_Bingoball_Ranking_Base* total = ranking->Toggles[1].Root.Get();
  ASSERT_NE(total, nullptr);
  ASSERT_FALSE(total->Rows().empty());
  const RB::UI_Event_Bingoball_Ranking_List& first = *total->Rows()[0];
  EXPECT_EQ(first.GetSceneObject()->Name(), "UI_Event_Bingoball_Ranking_Top_1(Clone)");
  EXPECT_EQ(first.GetSceneObject()->Parent()->Name(), "Top_1");
  EXPECT_EQ(first.Rank->Text(), "1");
  EXPECT_EQ(first.Nick->Text(), "0");
  EXPECT_EQ(first.Cash->Text(), "$0");
  ranking->GetSceneObject()
      ->FindChild("Button_Bingoball_Ranking_Close")
      ->GetComponent<eng::Button>()
      ->Press();
  driver_.Tick();
  EXPECT_EQ(UIManager::Instance()->GetUIBase<RB::UI_Event_Bingoball_Ranking>(eUILayer::BASE),
            nullptr);
  // The gift-box button does nothing yet; the close button removes the popup from inside its
  // own press.
  root->FindChild("Button_Bingoball_GiftBox")->GetComponent<eng::Button>()->Press();
  ASSERT_TRUE(main);
  root->FindChild("Button_Bingoball_Close")->GetComponent<eng::Button>()->Press();
  driver_.Tick();
  EXPECT_TRUE(!main || !main->GetSceneObject()->ActiveInHierarchy());
  EXPECT_EQ(UIManager::Instance()->GetUIBase<RB::UI_Event_Bingoball_Main>(eUILayer::BASE), nullptr);
}

}  // namespace outgame_catalogue_event_templates_test
