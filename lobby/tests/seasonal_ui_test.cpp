// Seasonal skins: which season is current (exclusive windows with their hour offset, the
// first active row winning), the swap and decoration looks with their change events and
// resets, the log lines of what cannot be applied, the tutorial hold-back, and a seasonal
// element destroyed by another's change event.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/tables/manager_table_data.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/layout_rect.h"
#include "foundation/util/foundation_ports.h"
#include "lobby/manager_seasonal_ui.h"
#include "lobby/seasonal_ui.h"
#include "lobby/settings_seasonal.h"
#include "ui/kit/tests/game_session_double.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace seasonal_ui_test {

namespace L = Corvel::Lobby;
namespace D = Corvel::Data;

// Season windows are written relative to this instant, which lets a test put an edge exactly on
// the current time.
const rt::DateTime kNow(2026, 12, 24, 12, 0, 0, rt::DateTimeKind::Utc);

struct Clock final : Corvel::Util::IServerClock {
  rt::DateTime GetCurrentTime() override { return kNow; }
  rt::DateTime GetCurrentTimePST() override { return kNow; }
};

class SeasonalTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<Clock>());
    L::RegisterSeasonalSettingsAssets();
    // Each prefab key stands for one outcome: P_Tree has a template, P_Empty has a blank GUID, and
    // P_Unbuilt has a GUID for which no template is registered. LUNAR is a season without any
    // prefab list.
    Settings<L::Settings_Seasonal>(
        R"({"CommonLobby": "", "SeasonalContainer": [{"Code": "XMAS", "List": [{"Key": "P_Tree", "PrefabGUID": "g-tree"},)"
        R"( {"Key": "P_Empty", "PrefabGUID": ""}, {"Key": "P_Unbuilt", "PrefabGUID": "g-none"}]}, {"Code": "LUNAR"}]})");
    // Copies recognises seasonal objects by this name, so the two have to stay in step.
    Template("g-tree", "SeasonTree", [] { return eng::SceneObject::Create("SeasonTree"); });
    Start();
    for (const auto& [key, prefab, inactive] :
         std::vector<std::tuple<std::string, std::string, bool>>{{"Tree", "P_Tree", false},
                                                                 {"Off", "P_Tree", true},
                                                                 {"Blank", "P_Empty", false},
                                                                 {"Unbuilt", "P_Unbuilt", false}}) {
      // The rows exist for XMAS only. "Off" points at the same working prefab as "Tree", so its
      // inactive flag is the one thing that can hold it back.
      auto row = std::make_shared<D::Data_Seasonal_Asset>();
      row->SeasonalCode = "XMAS";
      row->UIKey = key;
      row->PrefabKey = prefab;
      row->Inactive = inactive;
      D::Manager_Table_Data::Instance().Container_Seasonal_Asset_Data()->AddData(row);
    }
  }

  // Adds a row to the season table, where rows are tried in the order they were added. The tests
  // add their rows before Init picks the current season. `offset` is the number of hours the
  // written dates run ahead of UTC.
  static void Season(int32_t index, const std::string& code, rt::DateTime start, rt::DateTime end,
                     int32_t offset = 0) {
    auto row = std::make_shared<D::Data_Seasonal_Define>();
    row->Index = index;
    row->SeasonalCode = code;
    row->UtcHourOffset = offset;
    row->StartDate = start;
    row->EndDate = end;
    D::Manager_Table_Data::Instance().Container_Seasonal_Define_Data()->AddData(row);
  }
  // Empty when no season is current, which is also how an unknown code shows up.
  static std::string Current() {
    const auto& row = L::Manager_Seasonal_UI::Instance().GetSeasonalData();
    return row ? row->SeasonalCode : "";
  }

  // An element with its normal look under a root, and its seasonal component.
  template <class C>
  C* Element(const std::string& key, std::vector<eng::SceneObject*>* events = nullptr) {
    // Nothing is applied yet when this returns: the component applies its look when it starts, on
    // the next tick. A test can therefore still add listeners before the first change event.
    eng::SceneObject* root = eng::SceneObject::Create("Element");
    eng::SceneObject* original = eng::SceneObject::Create("Original", root);
    auto* seasonal = root->AddComponent<C>();
    seasonal->UIKey = key;
    seasonal->Root = root;
    // Only the swapping kind has an original to hide; the decorating kind adds its object beside
    // the normal look.
    if constexpr (std::is_same_v<C, L::Alter_Seasonal_UI>) seasonal->Original = original;
    if (events)
      seasonal->onChanged.AddListener(
          [events](eng::SceneObject* shown) { events->push_back(shown); });
    return seasonal;
  }
  // Counts direct children by name prefix, so a suffix on an instantiated copy's name does not
  // matter.
  static int Copies(eng::SceneObject* root) {
    int copies = 0;
    for (eng::SceneObject* child : root->Children())
      copies += child->Name().rfind("SeasonTree", 0) == 0 ? 1 : 0;
    return copies;
  }
};

TEST_F(SeasonalTest, TheFirstActiveRowWinsAndWindowsAreExclusiveAfterTheOffset) {
  auto hours = [](int n) { return rt::TimeSpan::FromHours(n); };
  // A window's start is exclusive: at the starting instant itself the season is not yet on.
  Season(1, "EDGE", kNow, kNow + hours(1));                         // starts exactly now
  // Written as 21:00 to 22:00 with an offset of 9, which is 12:00 to 13:00 UTC. It starts exactly
  // now and is excluded like the row before it; with the offset ignored it would lie hours ahead,
  // and with its sign turned round further still.
  Season(2, "SHIFTED_EDGE", kNow + hours(9), kNow + hours(10), 9);  // exactly now after +9 h
  Season(3, "ENDED", kNow - hours(1), kNow);                        // ends exactly now
  // XMAS and LUNAR are both running. XMAS wins by coming first in the table, although LUNAR began
  // earlier.
  Season(4, "XMAS", kNow - hours(1), kNow + hours(1));
  Season(5, "LUNAR", kNow - hours(2), kNow + hours(2));
  L::Manager_Seasonal_UI::Instance().Init();
  EXPECT_EQ(Current(), "XMAS");
  // A code set by hand picks its own row over the earlier XMAS one.
  L::Manager_Seasonal_UI::Instance().SetSeasonalCode("LUNAR");
  EXPECT_EQ(Current(), "LUNAR");
  // A code without a row leaves no season at all; it does not fall back to XMAS. The tests below
  // use this to end a season.
  L::Manager_Seasonal_UI::Instance().SetSeasonalCode("NOPE");
  EXPECT_EQ(Current(), "");
}

TEST_F(SeasonalTest, ASwapHidesTheOriginalUntilTheSeasonEndsAndADecorationIsNeverDoubled) {
  Season(4, "XMAS", kNow - rt::TimeSpan::FromHours(1), kNow + rt::TimeSpan::FromHours(1));
  eng::LogCapture logs;
  L::Manager_Seasonal_UI::Instance().Init();
  std::vector<eng::SceneObject*> swaps;
  auto* alter = Element<L::Alter_Seasonal_UI>("Tree", &swaps);
  std::vector<eng::SceneObject*> decos;
  auto* deco = Element<L::Deco_Seasonal_UI>("Tree", &decos);
  driver_.Tick();  // both start
  eng::SceneObject* original = alter->Original.Get();
  EXPECT_FALSE(original->ActiveSelf());
  ASSERT_NE(alter->Created(), nullptr);
  EXPECT_EQ(Copies(alter->GetSceneObject()), 1);
  // Applying starts with a reset, which reports the original, and then reports the copy. Two
  // entries also prove that starting applied the look just once.
  EXPECT_EQ(swaps, (std::vector<eng::SceneObject*>{original, alter->Created()}))
      << "reset, then the one copy";
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Info, "[SeasonalUI]Apply (XMAS, Tree)"));
  // The decoration was already applied when the component started, so this is the second time.
  deco->Apply();
  EXPECT_EQ(Copies(deco->GetSceneObject()), 1) << "applied twice, one decoration";
  // A decoration's event hands over the element itself and not the added object, unlike a swap's.
  EXPECT_EQ(decos.back(), deco->GetSceneObject());
  // Ending the season resets both elements at once, without a tick in between.
  L::Manager_Seasonal_UI::Instance().SetSeasonalCode("NOPE");
  EXPECT_TRUE(original->ActiveSelf());
  EXPECT_EQ(alter->Created(), nullptr);
  EXPECT_EQ(Copies(alter->GetSceneObject()), 0);
  EXPECT_EQ(swaps.back(), original);
  EXPECT_EQ(Copies(deco->GetSceneObject()), 0);
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Info, "[Manager_Seasonal_UI] OnChaged (XMAS)=>()"));
}

TEST_F(SeasonalTest, WhatCannotBeAppliedIsLoggedAndLeavesTheNormalLook) {
  Season(4, "XMAS", kNow - rt::TimeSpan::FromHours(1), kNow + rt::TimeSpan::FromHours(1));
  L::Manager_Seasonal_UI::Instance().Init();
  struct Case {
    const char* key;
    eng::LogLevel level;
    const char* line;
  };
  // The rows follow the lookup step by step: no key, no asset row, a row switched off, a blank
  // GUID, and a GUID that yields no object. Only the switched-off row is a normal state and logs
  // as information; the others are errors.
  for (const Case& c :
       {Case{"", eng::LogLevel::Error, "UIKey is null"},
        Case{"Gone", eng::LogLevel::Error, "Not Found Data_Seasonal_Asset ((XMAS, Gone))"},
        Case{"Off", eng::LogLevel::Info, "Is Inactive ((XMAS, Off))"},
        Case{"Blank", eng::LogLevel::Error, "Settings_Seasonal PrefabGUID is Null (P_Empty)"},
        Case{"Unbuilt", eng::LogLevel::Error, "Is Not Exist Asset (P_Unbuilt)"}}) {
    SCOPED_TRACE(c.key);
    // A fresh capture per case, so a line logged for an earlier element cannot satisfy a later
    // one.
    eng::LogCapture logs;
    auto* alter = Element<L::Alter_Seasonal_UI>(c.key);
    driver_.Tick();
    EXPECT_TRUE(logs.Contains(c.level, c.line));
    EXPECT_TRUE(alter->Original->ActiveSelf());
    EXPECT_EQ(alter->Created(), nullptr);
  }
}

TEST_F(SeasonalTest, ATutorialGameHoldsSeasonalLooksBackUntilItIsLeft) {
  Season(4, "XMAS", kNow - rt::TimeSpan::FromHours(1), kNow + rt::TimeSpan::FromHours(1));
  L::Manager_Seasonal_UI::Instance().Init();
  game_session_double::Installed session;
  // Set before OnChange is called, because the manager has to find the tutorial running when it
  // handles the change.
  session->tutorial = true;
  eng::LogCapture logs;
  L::Manager_Seasonal_UI::Instance().OnChange(false, true);
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Info, "[Manager_Seasonal_UI] SetActive (False)"));
  // Created while looks are held back, so its start must leave the original showing even though
  // XMAS is the current season.
  auto* inGame = Element<L::Alter_Seasonal_UI>("Tree");
  driver_.Tick();
  EXPECT_TRUE(inGame->Original->ActiveSelf()) << "plain in the tutorial";
  EXPECT_EQ(inGame->Created(), nullptr);
  // The tutorial flag drops before the second change is reported, the mirror of the order on the
  // way in.
  session->tutorial = false;
  L::Manager_Seasonal_UI::Instance().OnChange(true, false);
  EXPECT_TRUE(L::Manager_Seasonal_UI::Instance().IsActivated());
  // A new element, since one that starts after the hold is lifted is what shows that looks are
  // applied again.
  auto* back = Element<L::Alter_Seasonal_UI>("Tree");
  driver_.Tick();
  EXPECT_NE(back->Created(), nullptr);
}

TEST_F(SeasonalTest, AnElementDestroyedByAnotherOnesChangeEventIsSkipped) {
  Season(4, "XMAS", kNow - rt::TimeSpan::FromHours(1), kNow + rt::TimeSpan::FromHours(1));
  L::Manager_Seasonal_UI::Instance().Init();
  auto* first = Element<L::Alter_Seasonal_UI>("Tree");
  auto* second = Element<L::Alter_Seasonal_UI>("Tree");
  // Watches the second element's object, which is destroyed during the test and may not be reached
  // through `second` afterwards.
  eng::ObjPtr<eng::SceneObject> secondObject(second->GetSceneObject());
  driver_.Tick();
  // Added after the tick that applied both looks, so the first event it hears is the reset below.
  // The event fires again when XMAS returns, hence the check that the object still exists.
  first->onChanged.AddListener([&](eng::SceneObject*) {
    if (secondObject) eng::DestroyImmediate(secondObject.Get());
  });
  // The second element is destroyed while the manager is still working through this change, so the
  // manager must cope with an element that vanishes under it.
  L::Manager_Seasonal_UI::Instance().SetSeasonalCode("NOPE");
  EXPECT_FALSE(secondObject);
  EXPECT_TRUE(first->Original->ActiveSelf());
  // A further change after the loss: the destroyed element is passed over and the surviving one
  // still gets its copy.
  L::Manager_Seasonal_UI::Instance().SetSeasonalCode("XMAS");
  EXPECT_NE(first->Created(), nullptr);
}

}  // namespace seasonal_ui_test
