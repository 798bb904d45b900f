// The lobby event assets' names, paths and keys from their banner types and resource names.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/util/foundation_ports.h"
#include "lobby/helper_lobby_event_resource.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace lobby_event_resource_test {

using Corvel::Data::LobbyEventBannerType;
using Corvel::Outgame::LobbyEvent::CorvelTourPopupType;
using H = Corvel::Outgame::LobbyEvent::Helper_Lobby_Event_Resource;

// Checks how banner types and resource names become prefab names, bundle paths and finally loader
// keys. The first tests need only strings, with this settings stub supplying the game code that
// goes into the notice popup's path. The keys are then tested twice: before a resources loader
// exists, and with a window-stack fixture whose asset map is filled by hand. The test without a
// loader depends on nothing in the process having created one earlier, since the loader is a
// shared instance.
class Rozed final : public Corvel::Util::IGameSettings {
 public:
  std::string Code() override { return "Rozed"; }
};

TEST(LobbyEventResourceTest, BannerNamesFollowTheirTypesAndResourceNames) {
  struct Case {
    LobbyEventBannerType type;
    const char* resource;
    const char* name;
  };
  // The usual name is the prefix, the type and the resource. Special products keep only the first
  // two parts between underscores, so "a_b_c" gives "a_b" while "abc" stays whole, and an empty
  // resource leaves the trailing underscore. Bundle offers share the special products' prefabs.
  // Tour and cash mine banners ignore the resource, having one prefab each.
  const Case cases[] = {
      {LobbyEventBannerType::Mission_Event, "Spring", "UI_LobbyEvent_Banner_Mission_Event_Spring"},
      {LobbyEventBannerType::SpecialProduct, "a_b_c", "UI_LobbyEvent_Banner_SpecialProduct_a_b"},
      {LobbyEventBannerType::BundleOffer, "a_b", "UI_LobbyEvent_Banner_SpecialProduct_a_b"},
      {LobbyEventBannerType::SpecialProduct, "abc", "UI_LobbyEvent_Banner_SpecialProduct_abc"},
      {LobbyEventBannerType::SpecialProduct, "", "UI_LobbyEvent_Banner_SpecialProduct_"},
      {LobbyEventBannerType::CorvelTour, "x", "UI_LobbyEvent_Banner_PrizesRanking"},
      {LobbyEventBannerType::CashMine, "x", "UI_LobbyEvent_Banner_CashMine"},
      {LobbyEventBannerType::Rakeback, "PiggyBank", "UI_LobbyEvent_Banner_Rakeback_PiggyBank"},
      {LobbyEventBannerType::Back_Personal_Cash, "AmazingCashback",
       "UI_LobbyEvent_Banner_Back_Personal_Cash_AmazingCashback"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(H::GetBannerPrefabName(c.type, c.resource), c.name);
    // The path is the folder plus the same name, without a file extension, so a change to the
    // naming rule moves both together.
    EXPECT_EQ(H::GetBannerPrefabPath(c.type, c.resource),
              std::string("Assets/Bundles/Common/Prefab_Bundle/Event_Bundle/") + c.name);
  }
}

TEST(LobbyEventResourceTest, TheNoticePopupLiesUnderTheGamesBundle) {
  // The code is read from these settings and appears twice in the path, as a folder and inside the
  // prefab's name.
  Corvel::Util::FoundationPorts::SetGameSettings(std::make_shared<Rozed>());
  EXPECT_EQ(H::GetNoticePopup(),
            "Assets/Bundles/Rozed/UI/Common_Bundle/Prefab/UI_Rozed_Notice_Popup");
}

TEST(LobbyEventResourceTest, BeforeTheLoaderExistsEveryEventKeyIsEmpty) {
  // Stops the test if a loader already exists, because the empty keys below would then prove
  // nothing.
  ASSERT_FALSE(ResourcesLoader::IsValidInstance());
  EXPECT_EQ(H::GetBannerGuid(LobbyEventBannerType::Mission_Event, "Spring"), "");
  EXPECT_EQ(H::GetCorvelTourPopupGuid(CorvelTourPopupType::Leaderboard), "");
  EXPECT_FALSE(ResourcesLoader::IsValidInstance()) << "the event keys do not start the loader";
  // Must stay after the event keys: this call creates the loader, and the check that they leave it
  // alone could no longer hold. The key is empty here too, as no such asset is known.
  EXPECT_EQ(H::GetResourceGuid("Assets/x.png"), "");
  EXPECT_TRUE(ResourcesLoader::IsValidInstance()) << "the full-path key asks the loader";
}

class LobbyEventKeysTest : public window_stack_fixture::WindowStackTest {
 protected:
  // Registers one asset under its key. The tests call it before Start(), so the map is complete by
  // the time the stack comes up.
  void Asset(const std::string& guid, const std::string& path) {
    map_.AddModify(guid, ::AssetDataMP{path, "", "", false});
  }
};

TEST_F(LobbyEventKeysTest, KeysAreTheLoadersIdsOfTheEventBundlesAssets) {
  const std::string root = "Assets/Bundles/Common/Prefab_Bundle/Event_Bundle/";
  Asset("g-banner", root + "UI_LobbyEvent_Banner_Mission_Event_Spring");
  Asset("g-lb", root + "UI_Event_PrizesRanking_LB_PopUp");
  Asset("g-entry", root + "UI_Event_PrizesRanking_Entry_Popup");
  Asset("g-last", root + "UI_Event_PrizesRanking_LastRanking");
  Asset("g-multi", root + "UI_MultiEvent_Popup_Spring");
  Asset("g-mission", root + "UI_Event_Mission_Popup_Spring");
  Asset("g-icon",
        "Assets/Bundles/Common/Texture_Bundle/EventRepeatMission_Bundle/MultiEvent_Spring_Bundle/"
        "Icon_Event_Icon_Lobby");  // the map keeps paths without their extensions
  Start();
  EXPECT_EQ(H::GetBannerGuid(LobbyEventBannerType::Mission_Event, "Spring"), "g-banner");
  // The name is well formed but no asset was registered for it, so the answer is an empty key and
  // not an error.
  EXPECT_EQ(H::GetBannerGuid(LobbyEventBannerType::Mission_Event, "Summer"), "");
  struct Tour {
    CorvelTourPopupType type;
    const char* guid;
  };
  // The leaderboard and the result share one popup, and None has no popup at all, so its key is
  // empty.
  for (const Tour t :
       {Tour{CorvelTourPopupType::Leaderboard, "g-lb"}, Tour{CorvelTourPopupType::Result, "g-lb"},
        Tour{CorvelTourPopupType::Entry, "g-entry"},
        Tour{CorvelTourPopupType::LastRanking, "g-last"}, Tour{CorvelTourPopupType::None, ""}}) {
    EXPECT_EQ(H::GetCorvelTourPopupGuid(t.type), t.guid);
  }
  // The goal type picks the prefab: a multi event has its own popup, while the level-up goal falls
  // to the mission popup. The resource name is the same in both, so only the type can make the
  // difference.
  EXPECT_EQ(H::GetMission_EventPopupGuid(Corvel::Shared::EVENT_GOAL_TYPE::MULTI_EVENT, "Spring"),
            "g-multi");
  EXPECT_EQ(H::GetMission_EventPopupGuid(Corvel::Shared::EVENT_GOAL_TYPE::LEVELUP, "Spring"),
            "g-mission");
  std::string icon, bg;
  // Fills both strings in one call, each looked up on its own: only the icon was registered, so
  // the background comes back empty without spoiling the icon.
  H::GetLobbyEventCurrencyIconSpriteGuid("Spring", icon, bg);
  EXPECT_EQ(icon, "g-icon");
  EXPECT_EQ(bg, "");
}

}  // namespace lobby_event_resource_test
