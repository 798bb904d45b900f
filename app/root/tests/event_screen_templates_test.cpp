// The lobby event screens the composition root registers under the event bundle: each shipped
// ".prefab" file of the bundle names a builder registered under its own path, and that builder
// makes the screen's popup (or piece) with its component.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/root/event_screen_templates.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "events/popups/multi_event_themes.h"
#include "events/popups/popup_ui_multi_event_complete_round.h"
#include "events/popups/scrolled_multi_event_popups.h"
#include "lobby/helper_lobby_event_resource.h"
#include "quests/missions/popup_ui_level_up_event_mission.h"
#include "quests/missions/popup_ui_repeat_event_mission.h"
#include "tournaments/results/popup_ui_prizes_ranking_leaderboard.h"
#include "tournaments/results/prizes_ranking_list.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace event_screen_templates_test {

namespace fs = std::filesystem;
namespace P = Corvel::UI::Popup;
using Resources = Corvel::Outgame::LobbyEvent::Helper_Lobby_Event_Resource;

// Walks a table of screen names and, for each one, compares the text of the prefab file on disk
// with the path the resource helper gives, then instantiates the template registered under that
// path and runs the row's predicate on the root object. The fixture fills the template registry
// before the window stack starts, and the test relies on that. Files are read from the tree named
// by CORVEL_SOURCE_DIR, or from the working directory when it is unset. A file that cannot be
// opened reads as an empty string, so the comparison in the test is what reports it.
std::string ShippedPrefab(const std::string& name) {
  const char* source = std::getenv("CORVEL_SOURCE_DIR");
  std::ifstream in(fs::path(source ? source : ".") / "content" / "Assets" / "Bundles" / "Common" /
                   "Prefab_Bundle" / "Event_Bundle" / (name + ".prefab"));
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Turns a component type into a predicate, so that rows checking different types can share one
// std::function signature. The root is dereferenced without a check; the test asserts it is not
// null before calling.
template <class T>
std::function<bool(eng::SceneObject*)> Has() {
  return [](eng::SceneObject* root) { return root->GetComponent<T>() != nullptr; };
}

class EventScreenTemplatesTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    Corvel::App::RegisterEventScreenTemplates();
    Start();
  }
};

TEST_F(EventScreenTemplatesTest, EachShippedEventScreenIsBuiltByTheBuilderItsPrefabNames) {
  struct Case {
    std::string name;
    std::function<bool(eng::SceneObject*)> built;
  };
  std::vector<Case> cases = {
      {"UI_Event_PrizesRanking_LB_PopUp", Has<P::Popup_UI_Prizes_Ranking_Leaderboard>()},
      {"PrizesRankingBannerRow", Has<Corvel::UI::Results::Component_UI_Prizes_Ranking_Rank>()},
      {"UI_Event_Mission_Popup_Repeat", Has<P::Popup_UI_Repeat_Event_Mission>()},
      {"UI_Event_Mission_Popup_LevelUp", Has<P::Popup_UI_Level_Up_Event_Mission>()},
      {"UI_MultiEvent_Popup_GoldenKey", Has<P::Key_UI_Multi_Event_Popup_Golden>()},
      {"UI_MultiEvent_GoldenKey_Round", Has<P::Event::RoundUnit>()},
      {"UI_MultiEvent_Popup_CashoutElevator", Has<P::Elevator_UI_Multi_Event_Popup_Cashout>()},
      {"UI_MultiEvent_CashoutElevator_Top", Has<P::Top_UI_Multi_Event_Popup_Cashout_Elevator>()},
      {"UI_MultiEvent_CashoutElevator_Round",
       Has<P::Unit_UI_Multi_Event_Popup_Cashout_Elevator_Round>()},
      {"UI_MultiEvent_Popup_CashoutFestival", Has<P::Festival_UI_Multi_Event_Popup_Cashout>()},
      {"UI_MultiEvent_Popup_MysteriousFlower", Has<P::Flower_UI_Multi_Event_Popup_Mysterious>()},
      {"UI_MultiEvent_Popup_MagicHouse", Has<P::House_UI_Multi_Event_Popup_Magic>()},
      {"UI_MultiEvent_Popup_DivedadaCashout", Has<P::Cashout_UI_Multi_Event_Popup_Divedada>()},
      {"UI_MultiEvent_Popup_WelcomeCashout", Has<P::Cashout_UI_Multi_Event_Popup_Welcome>()},
      // The festival's own variant, with its three-round list.
      {"UI_MultiEvent_Popup_CashoutFestival_Complete_Round", [](eng::SceneObject* root) {
         // The component is looked up first, so a root without it gives false instead of a read
         // through null. The list must hold exactly three entries.
         auto* festival =
             root->GetComponent<P::Popup_UI_Multi_Event_Cashout_Festival_Complete_Round>();
         return festival && festival->Complete3RoundAnimList.size() == 3u;
       }}};
  // Each theme adds two rows: "GoldenKey" gives UI_MultiEvent_Popup_GoldenKey_Complete_Round and
  // UI_MultiEvent_Popup_GoldenKey. A name already in the table is built a second time and checked
  // against the shared popup type as well as its own, while a theme such as Fireworks gets only
  // the shared checks.
  for (const char* theme : {"GoldenKey", "CashoutElevator", "CashoutFestival", "Fireworks",
                            "MysteriousFlower", "ShinyPearl", "GoldmineRush", "KingdomQuest",
                            "MagicHouse", "DivedadaCashout", "WelcomeCashout"}) {
    cases.push_back({std::string("UI_MultiEvent_Popup_") + theme + "_Complete_Round",
                     Has<P::Popup_UI_Multi_Event_Complete_Round>()});
    cases.push_back(
        {std::string("UI_MultiEvent_Popup_") + theme, Has<P::Popup_UI_Base_Multi_Event>()});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Resources::GetEventPrefabPath(c.name);
    // The whole file must equal the path, so even a trailing newline fails. EXPECT lets the row go
    // on to its builder.
    EXPECT_EQ(ShippedPrefab(c.name), path) << "the bundle's file names its builder";
    // ASSERT leaves the whole test, not just this row, so the rows after an unregistered path go
    // unchecked in that run.
    ASSERT_TRUE(eng::TemplateRegistry::Contains(path));
    eng::SceneObject* root = eng::Instantiate(path);
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(c.built(root));
    eng::DestroyImmediate(root);
  }
}

}  // namespace event_screen_templates_test
