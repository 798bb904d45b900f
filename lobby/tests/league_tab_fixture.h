// The lobby's league tab against a loopback game server: the tab and its league list built
// from the lobby's templates, the server's lobby, league list and event answers scripted, the
// clock, haptics, group icons and entered games recorded.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/login/process/login_ports.h"
#include "appcore/scenes/object_application_event.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/scenes/path_system_resource.h"
#include "appcore/scenes/settings_outgame.h"
#include "appcore/services/manager_haptic.h"
#include "appcore/services/manager_time.h"
#include "appcore/settings/sprite_settings.h"
#include "data/client/info_runtime.h"
#include "data/client/info_user_lobby.h"
#include "data/client/info_user_local.h"
#include "data/client/info_user_withdraw.h"
#include "data/client/manager_client_info.h"
#include "data/info/league_containers.h"
#include "data/info/league_info.h"
#include "data/info/product_offer_containers.h"
#include "data/tables/haptic_ports.h"
#include "engine/anim/animator.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "events/queue/event_base.h"
#include "events/queue/event_catalogue.h"
#include "events/queue/manager_event.h"
#include "foundation/core/manager_game_object_pool.h"
#include "foundation/util/foundation_ports.h"
#include "lobby/league_ui_lobby.h"
#include "lobby/league_ui_lobby_tab.h"
#include "lobby/lobby_templates.h"
#include "lobby/manager_lobby_event.h"
#include "lobby/manager_lobby_event_popup.h"
#include "net/protocol/lobby_records.h"
#include "testing/animator_states.h"
#include "ui/kit/holder_animation_clip.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/manager_ui_scroll_conflict.h"
#include "ui/kit/meta_corvel_image.h"
#include "ui/kit/tests/popup_server_fixture.h"
#include "ui/kit/ui_corvel.h"
#include "ui/kit/widgets/layout_ui_mask_fold.h"
#include "ui/kit/widgets/view_ui_refresh_scroll.h"

namespace league_tab_fixture {

namespace L = Corvel::Lobby;
namespace S = Corvel::Shared;
namespace D = Corvel::Data;
namespace Ev = Corvel::Outgame::Event;
using Corvel::UI::Component::FoldLayout::State;
using D::LeagueGroup;
using D::LeagueType;

// Request paths used as keys for the scripted answers. The first two carry the same leagues, set
// together by AnswerLeagues; the other two get default-constructed responses in SetUp, so that
// opening the tab or folding a group finds an answer waiting.
const char* const kLite = "ILobbyService/LobbyEnter_Lite";
const char* const kList = "ILobbyService/GetLeagueList";
const char* const kEvents = "ILobbyService/GetLobbyEvent";
const char* const kFoldEvent = "IAccountService/AppsflyerEventSet";

// Notes each haptic key asked for and reports no row for it, so a test can check which feedback
// was requested without any haptic data.
struct Haptics final : Game::IHapticDataTable {
  std::vector<std::string> asked;
  std::optional<Game::HapticDataRow> GetData(std::string_view key) override {
    asked.emplace_back(key);
    return std::nullopt;
  }
};

// Time stands still at noon UTC on a fixed day, and both getters return the same moment, so
// results don't depend on when the tests run.
struct Clock final : Corvel::Util::IServerClock {
  rt::DateTime GetCurrentTime() override {
    return rt::DateTime(2026, 12, 30, 12, 0, 0, rt::DateTimeKind::Utc);
  }
  rt::DateTime GetCurrentTimePST() override { return GetCurrentTime(); }
};

// Counts wallet updates so a test can tell whether the tab asked for one; opening the help page
// does nothing.
struct Outgame final : Corvel::Account::ILoginOutgamePort {
  int wallets = 0;
  void OpenHelpCS() override {}
  void UpdateWallet() override { ++wallets; }
};

// A popup that keeps its parameters.
class Kept : public eng::Cloneable<Kept, Corvel::UIKit::UICorvelPopup> {};

// Records entered games.
class EnterGame final : public Ev::Base_Handler<Ev::Event_Enter_Game> {
 public:
  // One line per entered game: the league id, a space and the entry point's name, so league 5
  // gives a line beginning with "5 ".
  std::vector<std::string> entered;

 protected:
  void Handle(const std::shared_ptr<Ev::Event_Enter_Game>& target) override {
    entered.push_back(std::to_string(target->LeagueId) + " " +
                      Ev::Event_Enter_Game::EntryPointName(target->Entry));
    // No game is really entered, so the event is completed as soon as it has been recorded.
    SetComplete(target);
  }
};

// The icons' sprite table: records the names asked for, lists none.
struct Icons final : Corvel::Util::ISpritePathTable {
  std::string GetGUID(std::string_view name) const override {
    asked.emplace_back(name);
    return "";
  }
  // Mutable because GetGUID is const and still has to record the name.
  mutable std::vector<std::string> asked;
};
// One table serves the whole test process, so the recorded names carry over from test to test.
// Clear them, or compare from a known starting size, before checking what one test asked for.
inline std::shared_ptr<Icons> IconTable() {
  static auto table = std::make_shared<Icons>();
  return table;
}

// Only these three fields are set; the rest of the record keeps its defaults.
inline S::League LeagueRecord(int32_t id, S::LEAGUE_CATEGORY category, int32_t capacity = 0) {
  S::League league;
  league.Id = id;
  league.Category = category;
  league.Capacity = capacity;
  return league;
}

// Sets up everything the league tab looks up, then lets each test create the tab itself through
// Build. Tests drive it with Frames or Settles and read the outcome through Banners, ShadowState
// and the recorders held as members.
class LeagueTabTest : public popup_server_fixture::PopupServerTest {
 public:
  void SetUp() override {
    PopupServerTest::SetUp();
    Template("g-category", "Category", [this] {
      eng::SceneObject* root = L::Templates::LeagueCategory();
      // The flag is read when the factory runs, not when it is registered, because the lambda
      // captures the fixture. With it set, the title icon gets the recording table, so sprite
      // names asked for through it can be checked.
      if (presetIconTable_) {
        auto* icon =
            root->GetComponent<L::Category_UI_Lobby_League>()->TitleIconImage->GetSceneObject();
        icon->AddComponent<Corvel::UIKit::Meta_Corvel_Image>()->scriptableObject = IconTable();
      }
      return root;
    });
    Template("g-banner", "Banner", [] { return L::Templates::LeagueCard(); });
    // The six popups share one plain shape and differ only in name, which is the guid itself. The
    // lambda may copy the pointer, since string literals outlive the loop.
    for (const char* guid : {"g-rules", "g-spin", "g-freeroll", "g-reward", "g-create", "g-join"}) {
      Template(guid, guid, [guid] {
        eng::SceneObject* root = eng::SceneObject::Create(guid);
        root->AddComponent<eng::LayoutRect>();
        root->AddComponent<Kept>();
        return root;
      });
    }
    // Ties each popup setting to a template registered above; the guids in both places must match.
    Settings<Corvel::App::Path_Outgame_Prefab>(
        R"({"Popup_UI_League_Rules": "g-rules", "UILeagueSpinAndGoPopup": "g-spin", "UILeagueFreeRollPopup": "g-freeroll",)"
        R"( "Popup_UI_League_Reward": "g-reward", "Popup_UI_League_Create_Room": "g-create", "Popup_UI_League_Join_Room": "g-join"})");
    Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<Clock>());
    haptics_ = std::make_shared<Haptics>();
    Game::HapticPorts::SetHapticDataTable(haptics_);
    Game::Manager_Haptic::Instance().Enabled = true;
    outgame_ = std::make_shared<Outgame>();
    Corvel::Account::LoginPorts::SetOutgame(outgame_);
    Answer(kEvents, S::LobbyEvent{});
    Answer(kFoldEvent, S::Base_Response{});
    // The default list holds two free-entry leagues, 1 and 2, and two basic leagues for two
    // players, 5 and 6.
    AnswerLeagues({LeagueRecord(1, S::LEAGUE_CATEGORY::FREE_ENTRY),
                   LeagueRecord(2, S::LEAGUE_CATEGORY::FREE_ENTRY),
                   LeagueRecord(5, S::LEAGUE_CATEGORY::BASIC, 2),
                   LeagueRecord(6, S::LEAGUE_CATEGORY::BASIC, 2)});
    // The hook runs after the default answers and before Start and Connect, so a derived fixture
    // can replace what the lobby receives from its very first request.
    BeforeStart();
    Start();
    Connect();
    S::Info_Account account;
    account.accountUlid = "league-tab-player";
    D::Manager_Client_Info::Instance().Info_User_Local().ApplyInfo_Account(account);
  }
  // The tab goes first, while the event manager and the UI manager it works with still exist. The
  // base fixture is torn down last, after the popups are cleared and the login port no longer
  // refers to this test's object.
  void TearDown() override {
    if (tab_) eng::DestroyImmediate(tab_->GetSceneObject());
    if (auto* events = Ev::Manager_Event::Instance())
      eng::DestroyImmediate(events->GetSceneObject());
    UIManager::Instance()->Clear(true);
    Corvel::Account::LoginPorts::SetOutgame(nullptr);
    PopupServerTest::TearDown();
  }

  virtual void BeforeStart() {}

  // Puts the same leagues into the list answer and the lobby entry answer, so both routes by which
  // the client can load leagues agree.
  void AnswerLeagues(std::vector<S::League> leagues) {
    S::ListLeague list;
    list.listLeagues = rt::NList<S::League>(leagues);
    Answer(kList, list);
    S::Lite_Lobby_Info lite;
    lite.listLeagues = rt::NList<S::League>(leagues);
    Answer(kLite, lite);
  }

  // Replaces the whole lobby info with one that holds just these switches, given as key and on
  // value. A key not passed is absent, which is not the same as being switched off.
  void Dashboard(std::vector<std::pair<std::string, int>> switches) {
    auto lobby = rt::New<S::LobbyInfo>();
    std::vector<S::Contents> entries;
    for (auto& [key, on] : switches) {
      S::Contents entry;
      entry.key = key;
      entry.is_on = on;
      entries.push_back(entry);
    }
    lobby->contents = rt::NList<S::Contents>(entries);
    D::Manager_Client_Info::Instance().Info_User_Lobby().Set(lobby);
  }

  // Fills the league container directly as cash leagues, without a server request. Each record is
  // copied into its own reference, so the caller's records are not shared.
  void LoadLeagues(std::vector<S::League> leagues) {
    std::vector<rt::Ref<S::League>> refs;
    for (auto& league : leagues) refs.push_back(rt::New<S::League>(league));
    D::Manager_Client_Info::Instance().LeagueContainer()->Apply(&refs,
                                                                S::LOBBY_CLASSIFICATION_TYPE::CASH);
  }

  // The tab as its template holds it: switches, the pull-to-refresh view and a league list.
  L::League_UI_Lobby_Tab* Build(
      const std::function<void(L::League_UI_Lobby_Tab*)>& beforeInit = {}) {
    // The two guids are those registered in SetUp. Build once per test, because TearDown destroys
    // only the tab that tab_ holds at the end.
    eng::SceneObject* root = L::Templates::LeagueTab("g-category", "g-banner");
    tab_ = root->GetComponent<L::League_UI_Lobby_Tab>();
    list_ = root->GetComponentInChildren<L::League_UI_Lobby>();
    // Runs with tab_ and list_ already set but before Init, so a test can alter the tab while its
    // setup still lies ahead. An empty function is skipped.
    if (beforeInit) beforeInit(tab_);
    tab_->Init();
    return tab_;
  }

  // The container's per-frame call while the tab is current.
  void Frames(double seconds) {
    // Counts unscaled time, so a changed time scale does not stretch the wait. The engine ticks
    // first, so the tab receives that frame's own delta. The last frame may overshoot: 0.5 seconds
    // from time 10 stops at the first frame at or past 10.5.
    const double until = eng::Time::UnscaledTime() + seconds;
    while (eng::Time::UnscaledTime() < until) {
      driver_.Tick();
      if (tab_) tab_->OnUpdate(static_cast<float>(eng::Time::DeltaTime()));
    }
  }
  // Updates the tab with a zero delta before each check, so it can react to arrived answers
  // without its own time moving on. The result tells whether the condition came true.
  bool Settles(std::function<bool()> condition) {
    return TickUntil([&] {
      if (tab_) tab_->OnUpdate(0.0f);
      return condition();
    });
  }

  // Lists the object names of a group's banners in layout order. A missing list, a missing
  // category and a category without banners all give an empty result, so check FindCategory where
  // the difference matters.
  std::vector<std::string> Banners(LeagueGroup group) const {
    std::vector<std::string> names;
    L::Category_UI_Lobby_League* category = list_ ? list_->FindCategory(group) : nullptr;
    if (!category) return names;
    auto* layout = category->FoldLayout.Get();
    for (int i = 0; i < layout->ItemCount(); ++i) {
      // An item may have no object at the moment; it is skipped, so the result can be shorter than
      // ItemCount.
      if (auto* item = layout->GetAt(i))
        names.push_back(item->RectTransform()->GetSceneObject()->Name());
    }
    return names;
  }

  static std::string ShadowState(const L::Category_UI_Lobby_League& category) {
    return category.FoldAnimator->GetCurrentAnimatorStateInfo(0).name;
  }

  // The same objects are handed to the ports in SetUp, so tests read here what the code under test
  // triggered.
  std::shared_ptr<Haptics> haptics_;
  std::shared_ptr<Outgame> outgame_;
  bool presetIconTable_ = true;
  // Both pointers are null until Build and do not own their objects; the list belongs to the tab's
  // hierarchy and goes with it.
  L::League_UI_Lobby_Tab* tab_ = nullptr;
  L::League_UI_Lobby* list_ = nullptr;
};

}  // namespace league_tab_fixture
