#include "app/root/composition_root.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>
#include <utility>

#include "account/login/process/process_login.h"
#include "account/login/process/settings_login.h"
#include "app/event_handlers/game/base_handler_enter_game.h"
#include "app/event_handlers/registry/event_handlers.h"
#include "app/quest_flows/quest_screen_flows.h"
#include "app/root/account_activity_ports.h"
#include "app/root/charge_offer_port.h"
#include "app/root/dice_game_scenes.h"
#include "app/root/event_queue_port_fill.h"
#include "app/root/event_screen_templates.h"
#include "app/root/game_session_port_fill.h"
#include "app/root/game_shells.h"
#include "app/root/kit_box_templates.h"
#include "app/root/launch_links.h"
#include "app/root/league_spin_templates.h"
#include "app/root/lobby_vip_rank_name_fill.h"
#include "app/root/location_refusal_notice.h"
#include "app/root/login_screen_ports.h"
#include "app/root/matching_screen_ports.h"
#include "app/root/minigame_ports.h"
#include "app/root/offer_quest_page_templates.h"
#include "app/root/outgame_catalogue_account_templates.h"
#include "app/root/outgame_catalogue_event_templates.h"
#include "app/root/outgame_catalogue_lobby_templates.h"
#include "app/root/outgame_flow_ports.h"
#include "app/root/outgame_road_templates.h"
#include "app/root/platform_service_hosts.h"
#include "app/root/prefab_template.h"
#include "app/root/product_port_fills.h"
#include "app/root/promo_templates.h"
#include "app/root/server_time_feed.h"
#include "app/root/shop_flow_port_fill.h"
#include "app/root/top_common_menu_ports.h"
#include "app/root/withdraw_wizard_ports.h"
#include "app/scenes/shells/data_activity_ports.h"
#include "app/scenes/shells/game_scenes.h"
#include "app/scenes/shells/lobby_scene.h"
#include "app/scenes/shells/logo_scene.h"
#include "app/scenes/shells/scene_registration.h"
#include "app/services/debug/sr_options.h"
#include "app/state/app_states.h"
#include "app/state/app_updater_state.h"
#include "appcore/location/client_data_ports.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/scenes/scriptable_settings.h"
#include "appcore/scenes/settings_currency.h"
#include "appcore/services/asset_registration.h"
#include "appcore/services/manager_localize.h"
#include "appcore/settings/settings_game.h"
#include "cash/events/cash_mine_progress.h"
#include "cash/mine/popup_ui_cash_mine.h"
#include "cash/missions/cash_mission_configs_manager.h"
#include "cash/missions/lobby_cash_missions_port.h"
#include "cash/missions/lobby_spin_go_button_port_cash.h"
#include "cash/missions/mini_game_popup_manager.h"
#include "cash/missions/small_components.h"
#include "data/client/manager_client_info.h"
#include "data/info/league_containers.h"
#include "data/tables/container_localize.h"
#include "data/tables/haptic_table_port.h"
#include "data/tables/settings_localize.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/assets/asset_registry.h"
#include "engine/assets/text_asset.h"
#include "engine/audio/audio_assets.h"
#include "engine/core/camera.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/time.h"
#include "engine/graphics/sprite.h"
#include "engine/input/input.h"
#include "engine/input/soft_keyboard.h"
#include "engine/net/net_activity.h"
#include "engine/platform/application.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/form_url.h"
#include "engine/runtime/format.h"
#include "engine/runtime/random.h"
#include "engine/scene/scene_loader.h"
#include "engine/sdk/gallery_sdk.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/worker_pool.h"
#include "engine/text/label.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_utility.h"
#include "engine/ui/snap_page_view.h"
#include "engine/ui/text_utility.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_picture.h"
#include "foundation/resources/resources_message_pack_resolver.h"
#include "foundation/resources/scene_management.h"
#include "foundation/ui/resolution_manager.h"
#include "foundation/ui/transparent_input_bg.h"
#include "foundation/ui/ui_base.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/foundation_ports.h"
#include "framework/services/kvx_framework_services_registration.h"
#include "framework/ui/kvx_framework_ui_registration.h"
#include "framework/ui/widgets/controller_zvm_loading_screen.h"
#include "games/minigames/roulette_ui_gemto_cash.h"
#include "games/session/bubble/screen/bubble_templates.h"
#include "games/session/common/app_flow_port.h"
#include "games/session/rozed/rozed_session.h"
#include "games/session/rozed/rozed_templates.h"
#include "games/session/tutorial/tutorial_port_fill.h"
#include "games/session/tutorial/tutorial_templates.h"
#include "games/session/widgets/game_widgets.h"
#include "lobby/desc_ui_lobby_event_banners.h"
#include "lobby/helper_lobby_event_resource.h"
#include "lobby/lobby_activity_ports.h"
#include "lobby/lobby_banner_desc_templates.h"
#include "lobby/lobby_currency_effects.h"
#include "lobby/lobby_event_popup_ports.h"
#include "lobby/lobby_menus.h"
#include "lobby/lobby_popup_templates.h"
#include "lobby/lobby_templates.h"
#include "lobby/manager_lobby_event_popup.h"
#include "lobby/matching_windows.h"
#include "lobby/popup_ui_lobby_event_banner_list.h"
#include "lobby/vip_strip_template.h"
#include "net/wire/generated_client_initializer.h"
#include "net/wire/message_pack_initializer.h"
#include "netclient/settings/settings_network.h"
#include "outgame/process_outgame.h"
#include "quests/missions/event_mission_popup_templates.h"
#include "quests/quest/item_quest_ports.h"
#include "quests/quest/quest_tab_templates.h"
#include "quests/quest/seasonal_currency_effect.h"
#include "quests/reddot/item_badge_ports.h"
#include "services/attribution_milestones.h"
#include "services/client_data_ports.h"
#include "services/manager_local_notification.h"
#include "services/plugins/apple_sign_in_plugin.h"
#include "services/plugins/facebook_plugin.h"
#include "services/plugins/google_sign_in_plugin.h"
#include "services/plugins_provider.h"
#include "shop/ads/advertising_reward_collection_templates.h"
#include "shop/ads/popup_ui_waiting_interstiital.h"
#include "shop/payment/shop_payment_templates.h"
#include "shop/tab/shop_tab_templates.h"
#include "shop/vip/bounce_back/bounce_back_templates.h"
#include "shop/vip/bounce_back/popup_ui_vip_cash_bounce_back.h"
#include "shop/vip/exchange/popup_uivip_exchange_effect.h"
#include "shop/vip/lounge/ui_vip_main.h"
#include "shop/vip/vip_rank_text_port_fill.h"
#include "tournaments/help/popup_ui_help.h"
#include "tournaments/leaderboard/leaderboard_templates.h"
#include "tournaments/leaderboard/tournament_flow_port_fill.h"
#include "tournaments/league_popups/league_popup_templates.h"
#include "tournaments/leagues/banners/league_banner_controllers.h"
#include "tournaments/results/popup_ui_prizes_ranking_popups.h"
#include "tournaments/results/prizes_ranking_popup_templates.h"
#include "tournaments/results/results_list_templates.h"
#include "tournaments/rewards/attendance_templates.h"
#include "tournaments/rewards/shop_daily_bonus_template.h"
#include "ui/kit/countdown_timers.h"
#include "ui/kit/holder_animation_clip.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/player_ui_sound.h"
#include "ui/kit/popups/collect_ui_currency.h"
#include "ui/kit/popups/collect_ui_currency_templates.h"
#include "ui/kit/popups/currency_effect_templates.h"
#include "ui/kit/popups/popup_ui_base_event.h"
#include "ui/kit/popups/popup_ui_common_prize_templates.h"
#include "ui/kit/popups/popup_ui_notice.h"
#include "ui/kit/popups/popup_ui_notice_templates.h"
#include "ui/kit/popups/view_ui_common_web.h"
#include "ui/kit/popups/window_ui_title.h"
#include "ui/kit/theme/settings_theme.h"
#include "ui/kit/windows/base_ui_top_notice.h"
#include "ui/kit/windows/top_common_menu.h"
#include "ui/kit/windows/top_common_menu_templates.h"

namespace Corvel::App {

namespace composition_root_detail {

namespace fs = std::filesystem;

constexpr const char* kLogoScene = "LogoScene";
constexpr const char* kLobbyScene = "LobbyScene";
constexpr const char* kLoadingScene = "Scene_Loading";
constexpr const char* kGameScene = "GameScene";
// The lobby scene's tab container, by its GUID in the content's resource map.
constexpr const char* kLobbyTabContainerGuid = "9ff203591184965efa95a18b424685e0";
// The league list's category and card templates, by their GUIDs there.
constexpr const char* kLeagueCategoryGuid = "0b5e3f6a8c1d4e2f9a7b6c5d4e3f2a10";
// The side menu the top bar's settings button opens.
constexpr const char* kSideMenuGuid = "a1090acc5e7d4c2b9f6a0d3e8b1c4f01";
constexpr const char* kLeagueCardGuid = "1c6f4a7b9d2e4f3a8b7c6d5e4f3a2b21";
// The league tab's broadcast ticker's line, by its GUID there.
constexpr const char* kBroadcastTickerItemGuid = "7c2e5a9f1b3d4e6a8f0c2b4d6e8a1c35";
constexpr const char* kShopProductCardGuid = "8d3a6f1c2b5e4a7d9c0b1e2f3a4d5c61";
// The quest tab's normal category page, its goal row and its category button.
constexpr const char* kQuestNormalPageGuid = "4e7b2c9d1a3f4b6e8c5d0a1b2c3d4e71";
constexpr const char* kQuestRowGuid = "5f8c3d0e2b4a4c7f9d6e1b2c3d4e5f82";
constexpr const char* kQuestCategoryButtonGuid = "6a9d4e1f3c5b4d8a0e7f2c3d4e5f6a93";
// The league reward popup's prize row, by its GUID there.
constexpr const char* kRewardRowGuid = "6b1e9f2a4c7d4e8f3a2b1c0d9e8f7a76";
// The reward claim popup the attendance calendar's collect opens.
constexpr const char* kRewardClaimPopupGuid = "7d2f5a8c1e4b4f6a9c3d0e1f2a3b4c95";
// The lobby events whose banners the client ships built in, by resource name.
constexpr const char* kEventBannerResources[] = {"Spring"};
// The multi-round events whose gauges the client ships built in, by resource name.
constexpr const char* kEventGaugeResources[] = {"Spring", "GoldenKey"};
// The event themes whose mission popup the content's event bundle ships.
constexpr const char* kEventMissionPopupResources[] = {"Autumn"};

// The run's clock in fixed steps: real time advances by each frame's step, not by the wall.
class StepClock final : public eng::Clock {
 public:
  double NowSeconds() const override { return now_; }
  void Advance(double seconds) { now_ += seconds; }

 private:
  double now_ = 0.0;
};

// The servers of a non-live run, as the network settings read the environment.
class RunEnvironment final : public Client::Network::INetworkEnvironment {
 public:
  explicit RunEnvironment(RunServers servers) : servers_(std::move(servers)) {}
  std::string GameServerAddr() override { return servers_.game_server_addr; }
  int32_t GameServerPort() override { return servers_.game_server_port; }
  bool UseSSL() override { return false; }
  std::string GatewayDataUrl() override { return servers_.gateway_url; }

 private:
  RunServers servers_;
};

// A live build talks to the servers of its settings whatever the run names: says which
// servers those are, with a warning naming each one the run names differently (what the run
// leaves unnamed is not compared).
void ReportLiveServers(const RunServers& run) {
  const auto settings = Client::Network::Settings_Network::Instance();
  if (!settings) return;
  const std::string game =
      settings->GameServerAddr() + ":" + std::to_string(settings->GameServerPort());
  const std::string runGame =
      run.game_server_port > 0 ? run.game_server_addr + ":" + std::to_string(run.game_server_port)
                               : std::string();
  std::string differences;
  auto compare = [&differences](const char* what, const std::string& used,
                                const std::string& named) {
    if (named.empty() || used == named) return;
    differences += std::string(differences.empty() ? "" : "; ") + what + " " +
                   (used.empty() ? "(none)" : used) + " (the run names " + named + ")";
  };
  compare("gateway", settings->GetConnectURL(), run.gateway_url);
  compare("game server", game, runGame);
  compare("init log", settings->GetInitLogURL(), run.init_log_url);
  compare("event log", settings->GetEventLogURL(), run.event_log_url);
  if (differences.empty()) {
    eng::Log::Info(
        "client: a live build uses the servers of its settings, which are the run's: gateway " +
        settings->GetConnectURL() + ", game server " + game);
  } else {
    eng::Log::Warning("client: a live build uses the servers of its settings, not the run's: " +
                      differences);
  }
}

// The scene a state shows once entered.
std::string SceneOf(const std::string& state) {
  if (state == "AppState_Lobby") return kLobbyScene;
  if (state == "AppState_Game") return kGameScene;
  return kLogoScene;
}

// The first active object of that name (or of that name with the "(Clone)" an instantiation
// adds, as the window stack's windows are named) in the loaded scenes, roots in order, depth
// first.
eng::SceneObject* FindActiveBelow(eng::SceneObject* object, const std::string& name) {
  if (!object || !object->ActiveInHierarchy()) return nullptr;
  if (object->Name() == name || object->Name() == name + "(Clone)") return object;
  for (eng::SceneObject* child : object->Children()) {
    if (eng::SceneObject* found = FindActiveBelow(child, name)) return found;
  }
  return nullptr;
}

// Every active object of that name (or of that name with the "(Clone)" an instantiation adds)
// at or below the object, depth first.
void FindAllActiveBelow(eng::SceneObject* object, const std::string& name,
                        std::vector<eng::SceneObject*>& found) {
  if (!object || !object->ActiveInHierarchy()) return;
  if (object->Name() == name || object->Name() == name + "(Clone)") found.push_back(object);
  for (eng::SceneObject* child : object->Children()) FindAllActiveBelow(child, name, found);
}

// The centre of the object's rectangle on the screen, as the camera its canvas sees events
// through shows it (none for an overlay canvas).
eng::Vector2 ScreenCentre(const eng::SceneObject& object) {
  eng::Canvas::ForceUpdateCanvases();
  eng::LayoutRect* rect = eng::LayoutRect::Of(&object);
  if (!rect) return {};
  eng::Camera* camera = eng::RectUtility::EventCameraFor(*rect);
  eng::Vector2 sum;
  for (const eng::Vector3& corner : rect->WorldCorners())
    sum = sum + eng::RectUtility::WorldToScreenPoint(camera, corner);
  return sum * 0.25f;
}

// The first active object of that name in the loaded scenes; "Parent/Name" the first one below
// an active object called Parent.
eng::SceneObject* FindActive(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  const std::string parent = slash == std::string::npos ? std::string() : name.substr(0, slash);
  const std::string leaf = slash == std::string::npos ? name : name.substr(slash + 1);
  std::vector<eng::Scene> scenes;
  for (int i = 0; i < eng::SceneManager::SceneCount(); ++i)
    scenes.push_back(eng::SceneManager::GetSceneAt(i));
  scenes.push_back(eng::SceneManager::DontDestroyOnLoadScene());
  for (const eng::Scene& scene : scenes) {
    if (!scene.IsValid()) continue;
    for (eng::SceneObject* root : scene.GetRootObjects()) {
      if (parent.empty()) {
        if (eng::SceneObject* found = FindActiveBelow(root, leaf)) return found;
        continue;
      }
      std::vector<eng::SceneObject*> parents;
      FindAllActiveBelow(root, parent, parents);
      for (eng::SceneObject* each : parents) {
        for (eng::SceneObject* child : each->Children()) {
          if (eng::SceneObject* found = FindActiveBelow(child, leaf)) return found;
        }
      }
    }
  }
  return nullptr;
}

// No popup is open but touch-block indicators (which a tap waits out on its own) and the currency
// collect overlay (which stays open over the base layer once a fly-in has run, asking nothing), or
// the object stands in the topmost popup.
bool WithinReach(const eng::SceneObject& object) {
  UIManager* ui = UIManager::Instance();
  if (!ui) return true;
  UIBase* topmost = nullptr;
  for (UIBase* popup : ui->GetOpenedPopup()) {
    if (popup && !dynamic_cast<UIKit::Indicator_UI*>(popup) &&
        !dynamic_cast<UIKit::Collect_UI_Currency*>(popup))
      topmost = popup;
  }
  return !topmost || object.IsChildOf(topmost->GetSceneObject()) ||
         &object == topmost->GetSceneObject();
}

// Each page view above the object stands still on the page that holds it: a player taps what
// the paging has brought into view, not a page still sliding in or scrolled away.
bool OnShownPage(const eng::SceneObject& object) {
  for (const eng::SceneObject* above = object.Parent(); above; above = above->Parent()) {
    const auto* pages = above->GetComponent<eng::SnapPageView>();
    if (!pages || !pages->IsActiveAndEnabled()) continue;
    if (pages->IsSnapping()) return false;
    const eng::SceneObject* shown = pages->Panel(pages->CenteredPanel());
    if (!shown || (&object != shown && !object.IsChildOf(shown))) return false;
  }
  return true;
}

// Whether a live page view of the loaded scenes answers the question.
template <class Question>
bool AnyPageView(const Question& question) {
  std::vector<eng::Scene> scenes;
  for (int i = 0; i < eng::SceneManager::SceneCount(); ++i)
    scenes.push_back(eng::SceneManager::GetSceneAt(i));
  scenes.push_back(eng::SceneManager::DontDestroyOnLoadScene());
  for (const eng::Scene& scene : scenes) {
    if (!scene.IsValid()) continue;
    for (eng::SceneObject* root : scene.GetRootObjects()) {
      for (const eng::SnapPageView* pages : root->GetComponentsInChildren<eng::SnapPageView>()) {
        if (pages->IsActiveAndEnabled() && question(*pages)) return true;
      }
    }
  }
  return false;
}

// A page view of the loaded scenes is still sliding to a page it was sent to (a tap's, a
// swipe's): the screen has not settled. A strip turning on its own timer is not counted here.
bool Paging() {
  return AnyPageView(
      [](const eng::SnapPageView& pages) { return pages.IsSnapping() && !pages.IsRolling(); });
}

// A strip of pages turns by itself (a banner strip rolled every few seconds), which a player
// sees as a screen resting between its turns.
bool Rolling() {
  return AnyPageView([](const eng::SnapPageView& pages) { return pages.IsRolling(); });
}

// The wait indicator stands over the screen (an entry still held, or its window not yet hidden
// by its periodic check): a player's touches land on it, so a player waits until it has gone.
bool IndicatorShown() {
  return UIKit::Manager_Indicator::Covering();
}

// Real work a frame may be waiting on, which takes wall time whatever the frame's step: calls and
// transfers in flight, and jobs on the worker threads.
bool RealWorkUnderWay() {
  return eng::NetActivity::InFlight() > 0 || eng::task::WorkerPool::PendingCount() > 0;
}

// The loaded scenes' picture with every digit as "0": a ticking clock or a timer's count leaves
// it as it was, a window opening, closing or changing its texts does not.
std::string SettlePicture() {
  std::string picture;
  std::vector<eng::Scene> scenes;
  for (int i = 0; i < eng::SceneManager::SceneCount(); ++i)
    scenes.push_back(eng::SceneManager::GetSceneAt(i));
  scenes.push_back(eng::SceneManager::DontDestroyOnLoadScene());
  for (const eng::Scene& scene : scenes) {
    if (!scene.IsValid()) continue;
    for (eng::SceneObject* root : scene.GetRootObjects()) picture += eng::UiPicture::Of(*root);
  }
  for (char& c : picture) {
    if (c >= '0' && c <= '9') c = '0';
  }
  return picture;
}

}  // namespace composition_root_detail

namespace detail = composition_root_detail;

struct CompositionRoot::Impl : std::enable_shared_from_this<Impl> {
  RootOptions options;
  RunOutcome outcome;
  bool built = false;
  bool started = false;
  bool finished = false;
  std::chrono::steady_clock::time_point wallStart{};
  double wallClockStart = 0;
  std::chrono::steady_clock::time_point lastFrameWall{};
  // How long (on the run's clock) the screen has stood settled, and the picture it showed.
  double settledFor = 0.0;
  std::string settledPicture;
  // Run-clock time since the picture was last drawn for the settle watch.
  double sinceSettlePicture = 0.0;
  // A strip's own turn is under way, or the animations that came with it still play.
  bool turnHeld = false;
  std::shared_ptr<detail::StepClock> stepClock;
  std::shared_ptr<eng::SteadyClock> steadyClock;
  double lastReal = 0.0;
  // The boxes already recorded, each with the title it showed (a kept box opened again with
  // another title is a new showing).
  std::vector<std::pair<eng::ObjPtr<UIKit::Box_UI_Message2Core>, std::string>> seenBoxes;
  std::size_t tapsMade = 0;

  void OnStateChange(const std::string& next) {
    if (next.empty()) return;
    if (outcome.states.empty() || outcome.states.back() != next) outcome.states.push_back(next);
    outcome.last_state = next;
  }

  void AnswerBoxes() {
    // By liveness handle: a press may close or destroy the other boxes.
    std::vector<eng::ObjPtr<UIKit::Box_UI_Message2Core>> boxes;
    for (UIKit::Box_UI_Message2Core* box : UIKit::Manager_UI_Popup::OpenBoxes())
      boxes.emplace_back(box);
    for (const eng::ObjPtr<UIKit::Box_UI_Message2Core>& box : boxes) {
      if (!box || !box->IsOpen()) continue;
      const std::pair<eng::ObjPtr<UIKit::Box_UI_Message2Core>, std::string> seen{box,
                                                                                 box->TitleKey()};
      if (std::find(seenBoxes.begin(), seenBoxes.end(), seen) == seenBoxes.end()) {
        seenBoxes.push_back(seen);
        outcome.shown_box_keys.push_back(box->TitleKey());
        eng::Log::Info("client: box \"" + box->TitleKey() + "\": " + box->MessageText());
      }
      for (const BoxAnswer& answer : options.answers) {
        if (answer.title_key != box->TitleKey() || !box->IsOpen()) continue;
        switch (answer.press) {
          case BoxAnswer::Press::Ok:
            box->PressOk();
            break;
          case BoxAnswer::Press::No:
            box->PressNo();
            break;
          case BoxAnswer::Press::Close:
            box->PressClose();
            break;
        }
        break;
      }
    }
  }

  // What a phone would hand to other applications, as the run's log shows it: each share sheet
  // the client asks for (its title and text), once.
  std::size_t sharesSeen = 0;
  void RecordShares() {
    const auto& shares = eng::sdk::ShareSdk::Requests();
    for (; sharesSeen < shares.size(); ++sharesSeen) {
      const eng::sdk::ShareSdk::Request& share = shares[sharesSeen];
      eng::Log::Info("client: share sheet \"" + share.title + "\": " + share.text);
    }
  }

  // Each mail draft handed to the mail application: its address, its subject and the names of
  // its body's "Name : value" lines, never their values (ids of the player and the device).
  std::size_t linksSeen = 0;
  void RecordMailDrafts() {
    const auto& opened = eng::Application::openedURLs();
    if (linksSeen > opened.size()) linksSeen = 0;
    for (; linksSeen < opened.size(); ++linksSeen) {
      const std::string& url = opened[linksSeen];
      constexpr std::string_view scheme = "mailto:";
      if (url.rfind(scheme, 0) != 0) continue;
      const std::size_t query = url.find('?');
      const std::string address = url.substr(scheme.size(), query - scheme.size());
      std::string subject, names;
      for (std::size_t at = query; at != std::string::npos && at < url.size();) {
        const std::size_t end = url.find('&', at + 1);
        const std::string pair = url.substr(at + 1, end == std::string::npos ? end : end - at - 1);
        at = end;
        const std::size_t equals = pair.find('=');
        if (equals == std::string::npos) continue;
        const std::string value = rt::FormUrl::Unescape(pair.substr(equals + 1));
        if (pair.compare(0, equals, "subject") == 0) subject = value;
        if (pair.compare(0, equals, "body") != 0) continue;
        std::size_t line = 0;
        while (line < value.size()) {
          const std::size_t next = value.find('\n', line);
          const std::string text =
              value.substr(line, next == std::string::npos ? next : next - line);
          line = next == std::string::npos ? value.size() : next + 1;
          const std::size_t colon = text.find(" : ");
          if (colon != std::string::npos)
            names += (names.empty() ? "" : ", ") + text.substr(0, colon);
        }
      }
      eng::Log::Info("client: mail draft to " + address + ", subject \"" + subject +
                     "\", lines: " + names);
    }
  }

  // The finger of a drag step, apart from the mouse the taps stand for and the touches a game's
  // headless player makes.
  static constexpr int kDragFinger = 9;
  // A drag under way: its touches, one a frame (a phase, or none for a frame held still).
  struct DragTouch {
    std::optional<eng::TouchPhase> phase;
    eng::Vector2 at;
  };
  std::deque<DragTouch> dragTouches;
  // What the drag under way is recorded as once its finger lifts.
  std::string dragMade;

  void StepDrag() {
    const DragTouch touch = dragTouches.front();
    dragTouches.pop_front();
    if (touch.phase) eng::Input::InjectTouch(kDragFinger, *touch.phase, touch.at);
    if (dragTouches.empty()) outcome.taps.push_back(std::exchange(dragMade, std::string()));
  }

  // A drag step from the target's centre: down, its moves, a frame held still, up.
  void StartDrag(const ScriptedInput& step, const eng::SceneObject& target) {
    const eng::Vector2 from = detail::ScreenCentre(target);
    const eng::Vector2 by{step.drag_x, step.drag_y};
    const int steps = std::max(1, step.drag_frames);
    dragTouches.push_back({eng::TouchPhase::Began, from});
    for (int i = 1; i <= steps; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      dragTouches.push_back({eng::TouchPhase::Moved, from + by * t});
    }
    dragTouches.push_back({std::nullopt, from + by});
    dragTouches.push_back({eng::TouchPhase::Ended, from + by});
    StepDrag();
  }

  // The next tap, once its object is within reach; one tap a frame. A drag under way goes on
  // first, one touch a frame.
  void Tap() {
    if (!dragTouches.empty()) {
      StepDrag();
      return;
    }
    if (tapsMade >= options.taps.size()) return;
    const ScriptedInput step = options.taps[tapsMade];
    const std::string& name = step.name;
    eng::SceneObject* target = composition_root_detail::FindActive(name);
    if (!target || !composition_root_detail::WithinReach(*target) ||
        !composition_root_detail::OnShownPage(*target))
      return;
    // A control still switched off (a step waiting for its server's answer) is tapped once it
    // turns on, as a player would.
    if (eng::UiPicture::SwitchedOff(*target)) return;
    // A player acts on what the screen shows once it has what it asked for: no tap lands while a
    // call or download the screen waits on travels, or a scene loads, however slow the server.
    if (detail::RealWorkUnderWay() || eng::SceneLoader::PendingLoads() > 0) return;
    // Nor while the wait indicator covers the screen: on a phone the touch would land on it.
    if (detail::IndicatorShown()) return;
    // Typing waits for the field itself, not for another object of its name.
    if (step.text && !target->GetComponent<eng::InputField>()) return;
    if (options.tap_ready && !options.tap_ready(*target)) return;
    eng::PointerEventData data;
    if (!step.link.empty()) {
      // A link is tapped where the text shows it, once it does.
      const eng::Label* label = target->GetComponent<eng::Label>();
      const eng::LayoutRect* rect = eng::LayoutRect::Of(target);
      const std::optional<eng::Vector2> point =
          label && rect ? eng::TextUtility::LinkScreenPoint(*label, step.link,
                                                            eng::RectUtility::EventCameraFor(*rect))
                        : std::nullopt;
      if (!point) return;
      data.position = *point;
    }
    ++tapsMade;
    if (step.drag) {
      const std::string by = rt::Format("{0},{1}", step.drag_x, step.drag_y);
      dragMade = "drag " + name + " by " + by;
      eng::Log::Info("client: drag " + name + " by " + by + " in " +
                     std::to_string(step.drag_frames) + " frames");
      StartDrag(step, *target);
      return;
    }
    if (step.background) {
      outcome.taps.push_back("background at " + name);
      eng::Log::Info("client: the app goes to the background at " + name + " and comes back");
      // As a phone reports it: the focus goes first, then the pause; back in the same order.
      eng::Engine::SendApplicationFocus(false);
      eng::Engine::SendApplicationPause(true);
      eng::Engine::SendApplicationPause(false);
      eng::Engine::SendApplicationFocus(true);
      return;
    }
    outcome.taps.push_back(step.link.empty() ? name : name + "=" + step.link);
    // What is typed may be a password: the log tells its length only.
    eng::Log::Info(step.text ? "client: type " + name + " (" + std::to_string(step.text->size()) +
                                   " bytes)"
                   : step.link.empty() ? "client: tap " + name
                                       : "client: tap " + name + " link " + step.link);
    const eng::ObjPtr<eng::SceneObject> live(target);
    if (step.text) {
      // The keyboard's text and done key wait for the field the tap focuses, which takes them on
      // its next update.
      eng::SoftKeyboard::Type(*step.text);
      eng::SoftKeyboard::Submit();
    }
    data.button = eng::PointerButton::Left;
    data.pointerPress = target;
    eng::ExecuteEvents::ExecuteHierarchy<eng::IPointerDownHandler>(
        target, [&](eng::IPointerDownHandler& h) { h.OnPointerDown(data); });
    if (!live) return;
    eng::ExecuteEvents::ExecuteHierarchy<eng::IPointerUpHandler>(
        target, [&](eng::IPointerUpHandler& h) { h.OnPointerUp(data); });
    if (!live) return;
    eng::ExecuteEvents::ExecuteHierarchy<eng::IPointerClickHandler>(
        target, [&](eng::IPointerClickHandler& h) { h.OnPointerClick(data); });
  }

  bool HasGoal() const {
    return !options.goal_state.empty() || !options.goal_window.empty() || options.goal_settled;
  }

  double WallSeconds() const {
    if (options.wall_clock) return options.wall_clock() - wallClockStart;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  }

  // What the screen is still waiting for, "" when nothing: the taps left, then whatever is under
  // way, then what still moves.
  std::string Busy() const {
    if (std::string working = Working(); !working.empty()) return working;
    return Moving();
  }

  // The taps left and the work under way.
  std::string Working() const {
    if (!dragTouches.empty()) return "a drag under way";
    if (tapsMade < options.taps.size())
      return "tap " + std::to_string(tapsMade + 1) + " of " + std::to_string(options.taps.size()) +
             " (" + options.taps[tapsMade].name + ")";
    if (options.player_busy) {
      if (std::string playing = options.player_busy(); !playing.empty()) return playing;
    }
    if (const int calls = eng::NetActivity::InFlight(); calls > 0)
      return std::to_string(calls) + " call(s) or download(s) in flight";
    if (eng::task::WorkerPool::PendingCount() > 0) return "work on the worker threads";
    if (eng::SceneLoader::PendingLoads() > 0) return "a scene load";
    if (detail::IndicatorShown()) return "the wait indicator shown";
    return {};
  }

  // A page sent somewhere still sliding, or an animation of a set length playing.
  static std::string Moving() {
    if (detail::Paging()) return "a page sliding into view";
    if (eng::TweenManager::FinitePlayingCount() > 0) return "an animation playing";
    return {};
  }

  // Once a frame: how long the screen has stood settled, on the run's clock. A settled screen
  // counts only once the goal state (where one is given) holds, and the picture, which is costly
  // to draw on a large tree, is compared a few times a second of the run's clock rather than
  // every frame; the quiet time between two alike pictures counts whole.
  //
  // A strip that turns by itself (the lobby's banners roll on every few seconds, for as long as
  // the lobby stands) would otherwise keep any screen that holds it from ever settling. Its
  // turn holds the watch instead, from its start until its page and the animations that came
  // with it (its page marks') have come to rest: the quiet time neither grows nor starts over
  // meanwhile, and the picture drawn after the turn is compared with the one before, so a turn
  // that changed what the screen shows does start it over. Work under way and a page sent
  // somewhere start it over even during a turn.
  static constexpr double kSettlePictureSeconds = 0.1;
  void WatchSettling(double dt) {
    if (options.goal_window.empty() && !options.goal_settled) return;
    const auto startOver = [this] {
      settledFor = 0.0;
      settledPicture.clear();
      sinceSettlePicture = 0.0;
      turnHeld = false;
    };
    if (!Working().empty() || (!options.goal_state.empty() && !StateGoalReached()) ||
        detail::Paging()) {
      startOver();
      return;
    }
    if (detail::Rolling()) {
      turnHeld = true;
      return;
    }
    if (!Moving().empty()) {
      if (!turnHeld) startOver();
      return;
    }
    turnHeld = false;
    sinceSettlePicture += dt;
    if (settledFor > 0.0 && sinceSettlePicture < kSettlePictureSeconds) return;
    std::string picture = detail::SettlePicture();
    if (settledFor > 0.0 && picture == settledPicture) {
      settledFor += sinceSettlePicture;
    } else {
      settledPicture = std::move(picture);
      // The first quiet frame counts: a screen that stays so for the whole window has settled.
      settledFor = sinceSettlePicture > 0.0 ? sinceSettlePicture : 1e-9;
    }
    sinceSettlePicture = 0.0;
  }

  bool Settled() const { return settledFor >= options.settle_seconds; }

  bool StateGoalReached() const {
    if (options.goal_state.empty() || outcome.last_state != options.goal_state) return false;
    if (tapsMade < options.taps.size() || !dragTouches.empty()) return false;
    if (eng::SceneLoader::PendingLoads() > 0) return false;
    // The last tap's page change is part of what it did: the run ends once the page is shown.
    if (detail::Paging()) return false;
    return eng::SceneLoader::GetActiveScene().Name() == detail::SceneOf(options.goal_state);
  }

  // Every goal given holds at once: the state (with its scene loaded), then, where asked, the
  // object shown on a settled screen.
  bool GoalReached() const {
    if (!HasGoal()) return false;
    if (!options.goal_state.empty() && !StateGoalReached()) return false;
    if (options.goal_window.empty() && !options.goal_settled) return true;
    if (!Settled()) return false;
    return options.goal_window.empty() || detail::FindActive(options.goal_window) != nullptr;
  }

  // For a run that ends without its goal: the goals and what stood between the run and them.
  std::string WaitingFor() const {
    std::string goals;
    auto add = [&](const std::string& goal) { goals += (goals.empty() ? "" : ", then ") + goal; };
    if (!options.goal_state.empty()) add(options.goal_state);
    if (!options.goal_window.empty()) add("'" + options.goal_window + "' shown");
    if (options.goal_settled) add("a settled screen");
    if (goals.empty()) return "none, so the run stood where its bounds stopped it";
    const std::string busy = Busy();
    if (!busy.empty()) return goals + ", still waiting for " + busy;
    if (!options.goal_window.empty() && !detail::FindActive(options.goal_window))
      return goals + ", '" + options.goal_window + "' not shown";
    return goals;
  }

  void Finish(RunEnd end) {
    finished = true;
    outcome.end = end;
    outcome.wall_seconds = started ? WallSeconds() : 0.0;
    outcome.waiting_for = end == RunEnd::GoalReached ? std::string() : WaitingFor();
    outcome.open_box_keys.clear();
    for (const auto& box : UIKit::Manager_UI_Popup::OpenBoxes())
      outcome.open_box_keys.push_back(box->TitleKey());
    if (Data::Manager_Client_Info::IsValidInstance()) {
      if (const auto& leagues = Data::Manager_Client_Info::Instance().Container_League_Info()) {
        outcome.cash_leagues =
            leagues->GetLeagueList(Shared::LOBBY_CLASSIFICATION_TYPE::CASH).size();
        outcome.gem_leagues = leagues->GetLeagueList(Shared::LOBBY_CLASSIFICATION_TYPE::GEM).size();
      }
    }
    switch (end) {
      case RunEnd::GoalReached:
        outcome.exit_code = 0;
        break;
      case RunEnd::Quit: {
        const int code = eng::Application::quitExitCode();
        // A run with a goal that quits first has failed, whatever code the quit carried.
        outcome.exit_code = !HasGoal() ? code : (code != 0 ? code : 3);
        break;
      }
      // A run without a goal ends at its bounds as asked; one with a goal has failed there.
      case RunEnd::FrameLimit:
        outcome.exit_code = !HasGoal() ? 0 : 4;
        break;
      case RunEnd::TimedOut:
        outcome.exit_code = !HasGoal() ? 0 : 5;
        break;
      case RunEnd::Stopped:
        outcome.exit_code = 6;
        break;
      case RunEnd::NotStarted:
        outcome.exit_code = 1;
        break;
    }
    eng::Log::Info("client: " + outcome.Describe());
  }
};

namespace composition_root_detail {

// The lobby event area's hold on the open banner list popup: the popup's listener while it is
// open; dropped, it leaves the popup without a listener.
class LobbyEventBannerListHandle final
    : public Outgame::LobbyEvent::ILobbyEventBannerList,
      public UI::Popup::Popup_UI_Lobby_Event_Banner_List::IListener {
 public:
  using Popup = UI::Popup::Popup_UI_Lobby_Event_Banner_List;
  LobbyEventBannerListHandle(
      Popup* popup, Outgame::LobbyEvent::LobbyEventPopupPorts::BannerListCallbacks callbacks)
      : popup_(popup), callbacks_(std::move(callbacks)) {}
  ~LobbyEventBannerListHandle() override {
    if (Popup* popup = popup_.Get()) popup->Init(nullptr);
  }
  LobbyEventBannerListHandle(const LobbyEventBannerListHandle&) = delete;
  LobbyEventBannerListHandle& operator=(const LobbyEventBannerListHandle&) = delete;

  bool IsActive() const override {
    Popup* popup = popup_.Get();
    return popup && popup->GetSceneObject()->ActiveInHierarchy();
  }
  void Refresh(std::vector<InfoRef>& banners, Data::LobbyEventBannerType selectedType,
               int32_t selectedIndex) override {
    if (Popup* popup = popup_.Get()) popup->RefreshBannerList(banners, selectedType, selectedIndex);
  }
  void Close() override {
    Popup* popup = popup_.Get();
    UIManager* ui = UIManager::Instance();
    if (popup && ui) ui->Remove(popup);
  }
  void OnClickOpenEventPopup(const InfoRef& bannerInfo) override {
    const auto onClick = callbacks_.onClick;
    if (onClick) onClick(bannerInfo);
  }
  void OnClose() override {
    const auto onClose = callbacks_.onClose;
    if (onClose) onClose();
  }

 private:
  eng::ObjPtr<Popup> popup_;
  Outgame::LobbyEvent::LobbyEventPopupPorts::BannerListCallbacks callbacks_;
};

// The lobby's event popups, banner list, roulette, cash mine and mini-game offer, whose classes
// live above it.
void RegisterLobbyEventPopupPorts() {
  using Ports = Outgame::LobbyEvent::LobbyEventPopupPorts;
  using Popups = Outgame::LobbyEvent::Manager_Lobby_Event_Popup;
  Ports::SetPopupOpener([](Outgame::LobbyEvent::LobbyEventPopupClass popupClass,
                           const std::string& guid, const UIParams& param) {
    if (popupClass == Outgame::LobbyEvent::LobbyEventPopupClass::TourEntry) {
      Popups::OpenPopupInternal<UI::Popup::Popup_UI_Prizes_Ranking_Entry>(guid, param);
    } else {
      Popups::OpenPopupInternal<UI::Popup::Popup_UI_Base_Event>(guid, param);
    }
  });
  Ports::SetBannerListOpener([](Ports::BannerListCallbacks callbacks)
                                 -> std::shared_ptr<Outgame::LobbyEvent::ILobbyEventBannerList> {
    const auto paths = Path_Outgame_Prefab::Instance();
    UIManager* ui = UIManager::Instance();
    if (!paths || !ui || paths->Popup_UI_Lobby_Event_Banner_List.empty()) return nullptr;
    auto* popup = ui->Add<UI::Popup::Popup_UI_Lobby_Event_Banner_List>(
        paths->Popup_UI_Lobby_Event_Banner_List, eUILayer::BASE);
    if (!popup) return nullptr;
    auto handle = std::make_shared<LobbyEventBannerListHandle>(popup, std::move(callbacks));
    popup->Init(handle.get());
    return handle;
  });
  Ports::SetRouletteOpener(
      [](int32_t eventIndex) { MiniGame::Roulette_UI_Gemto_Cash::Open(eventIndex); });
  Ports::SetCashMineOpener(
      [](int32_t mineIndex) { Cash::Popup_UI_Cash_Mine_Event::Open(mineIndex); });
  Ports::SetCashMineGauge([](const Ports::CashMineGaugeParts& parts, int32_t current, int32_t max,
                             const Shared::ItemTypeValue* prize) {
    Cash::Gauge_UI_Cash_Mine_Progress gauge;
    gauge.ProgressGaugeSlider = parts.slider;
    gauge.ProgressText = parts.text;
    gauge.PrizeCurrencyAmount = parts.prize;
    gauge.Set(current, max, prize);
  });
  Ports::SetCashbackOpener([](bool choose, int32_t paybackId) {
    auto& flows = Outgame::Process_Outgame::Instance();
    eng::task::Forget(choose ? flows.OpenCashBackChooseBonusPopup(paybackId)
                             : flows.OpenReceiveCashBackPopup(paybackId));
  });
  UI::Desc_UI_Lobby_Rakeback_Banner::SetProgressCurve([](float ratio) {
    const auto settings = Settings_Rakeback::Instance();
    return settings ? settings->EvaluateProgress(ratio) : ratio;
  });
  Ports::SetMiniGameTrigger([] {
    Mini_Game_Popup_Manager* manager = Mini_Game_Popup_Manager::Instance();
    if (!manager || !manager->Trigger()) return false;
    manager->ResetCurrentBattleCount();
    return true;
  });
  InstallChargeOfferPort();
}

// The one listener of the state machine: it outlives every root (the machine keeps plain
// pointers and drops them only at the end of a later frame) and reaches the current root
// through a weak reference, kept strong across the call.
class StateListener final : public IAppStateChangeListener {
 public:
  static StateListener& Get() {
    static StateListener listener;
    return listener;
  }
  void Attach(const std::shared_ptr<CompositionRoot::Impl>& root) { root_ = root; }
  // Forgets the root unless another one has attached since.
  void Detach(const CompositionRoot::Impl* root) {
    if (root_.expired() || root_.lock().get() == root) root_.reset();
  }
  void OnChange(const std::shared_ptr<State::Base_App_State>&,
                const std::shared_ptr<State::Base_App_State>& next) override {
    std::shared_ptr<CompositionRoot::Impl> root = root_.lock();
    if (!root || root->finished) return;
    root->OnStateChange(next ? next->TypeName() : std::string());
  }

 private:
  std::weak_ptr<CompositionRoot::Impl> root_;
};

void RegisterAssets() {
  RegisterAppAssets();
  eng::RegisterAudioAssets();
  BuildScript::RegisterGameSettings();
  Data::Settings_Localize::Register();
  KVX::RegisterFrameworkServicesAssets();
  Corvel::UI::Theme::Settings_Theme::Register();
  ::UI::Popup::Setting_Web_View::Register();
  UIKit::Setting_Top_Notice::Register();
  Plugins::RegisterAttributionMilestonesAssets();
  ::Plugins::RegisterPluginSettingsAsset();
}

void RegisterLoginPlugins() {
  auto* provider = Plugins::PluginsProvider::Instance();
  if (provider == nullptr) return;
  auto install = [provider](Shared::LOGIN_PLATFORM_TYPE type, auto make) {
    if (!provider->GetLoginPlugin(type)) provider->SetLoginPlugin(type, make());
  };
  install(Shared::LOGIN_PLATFORM_TYPE::GOOGLE,
          [] { return std::make_shared<::Plugins::GoogleSignInPlugin>(); });
  install(Shared::LOGIN_PLATFORM_TYPE::FACEBOOK,
          [] { return std::make_shared<::Plugins::FacebookPlugin>(); });
  install(Shared::LOGIN_PLATFORM_TYPE::APPLE,
          [] { return std::make_shared<::Plugins::AppleSignInPlugin>(); });
}

void FillPorts() {
  // The foundation's: texts, server clock and sprite tables; game settings; data and kit.
  RegisterFoundationPorts();
  Util::FoundationPorts::SetGameSettings(std::make_shared<BuildScript::GameSettingsPort>());
  Data::RegisterFoundationPorts();
  UIKit::RegisterFoundationPorts();
  // The network wrapper's: client data, kit, plug-ins, application state and environment.
  Data::RegisterNetworkPorts();
  UIKit::RegisterNetworkPorts();
  Plugins::RegisterNetworkPorts();
  RegisterNetworkPorts();
  // The framework's server clock takes the game server's time stamps.
  InstallServerTimeFeed();
  // The kit's help popup.
  UI::RegisterHelpPopupPort();
  // The sign-in providers' plug-ins, where none was installed before (each reads its own
  // settings to say whether it offers sign-in on this build).
  RegisterLoginPlugins();
  // The sign-in process's.
  RegisterLoginPorts();
  // The login screens' account popups.
  RegisterLoginScreenPorts();
  // The data model's.
  Account::RegisterClientDataPorts();
  Plugins::RegisterClientDataPorts();
  RegisterPlatformServiceHosts();
  RegisterClientDataPorts();
  UI::Popup::RegisterClientDataPorts();
  RegisterLocationRefusalNotice();
  ::UI::Popup::RegisterNoticeMarksPort();
  RedDot::RegisterItemBadgePorts();
  Quest::RegisterItemQuestPorts();
  UIKit::RegisterItemViewPorts();
  Data::RegisterLocalizePorts();
  // A language change restarts the application states; the help contact form and the other
  // e-mail checks use the account screens' pattern; the five-dice rules read the saved profile.
  RegisterAppRestartPort();
  RegisterEmailValidationPort();
  RegisterDiceProfileItemsPort();
  Data::RegisterHapticPorts();
  Data::RegisterDataActivityPorts();
  Lobby::RegisterLobbyActivityPorts();
  InstallLobbyVipRankNamePort();
  RegisterAccountActivityPorts();
  // The profile popups' shortcuts drop the queued events.
  InstallEventQueuePort();
  // The screens above the kit start the scripted tutorials, whose window the content's common
  // prefab bundle names under its asset path.
  Data::InstallTutorialPort();
  Data::TutorialTemplates::RegisterTutorialTemplates();
  // The kit's and the lobby's VIP rank widgets show the VIP records' rank names and fonts.
  VIP::InstallVipRankTextPort();
  // The kit's and the sign-in's calls into the out-game flow driver.
  RegisterOutgameFlowPorts();
  // The out-game flows' calls into the shop and the tutorial.
  RegisterShopFlowPort();
  // The out-game flows' room leaderboard and results list.
  UI::Popup::InstallTournamentFlowPort();
  // The kit's top bar: the lobby's menus, the account widgets, the location check.
  RegisterTopCommonMenuPort();
  // The withdrawal wizard's sign-in, location and achievement calls.
  RegisterWithdrawWizardPort();
  // The lobby's day of login and completed withdrawals through the cash missions.
  RegisterLobbyCashMissionsPort();
  // The matching screen's countdown ring.
  RegisterMatchingScreenPort();
  // The lobby's and the out-game flows' questions about the current game, and their replays.
  RegisterGameSessionPort();
  // The currency effects' templates and counters above the kit: the lobby event's, the seasonal
  // quests' and the VIP exchange's.
  Outgame::LobbyEvent::RegisterLobbyCurrencyPorts();
  detail::RegisterLobbyEventPopupPorts();
  // The mini-game offer opens the mini-game it advertises.
  RegisterMiniGamePorts();
  Quest::RegisterSeasonalQuestCurrencyPorts();
  // The quest screens' flows (claims, tutorial, withdrawal tab, lobby tab) and the mini-game
  // strip's openers.
  Quest::RegisterQuestScreenFlows();
  UI::Popup::VIP::RegisterVipExchangeEffectPorts();
  // The lounge's bounce-back button opens the bounce-back's information popup.
  struct BounceBackInfoOpener final : UI::VIP::IVipCashBounceBackInfoOpener {
    void OpenInfo() override { UI::VIP::Popup_UI_Vip_Cash_Bounce_Back_Info::Open(); }
  };
  UI::VIP::UIVIPMain::SetCashBounceBackInfoOpener(std::make_shared<BounceBackInfoOpener>());
  // The lobby's league cards: their controllers from the league list, and the cash missions'
  // spin-and-go button event they follow.
  UI::LeagueList::RegisterLeagueBannerControllers();
  Cash::RegisterLobbySpinGoButtonPort();
  // The Rozed game's drivers on the scene's instance and its screens' builders, which the
  // content's Rozed prefab bundle names under the screens' asset paths; the bubble shooter's
  // screens, which its settings name by the GUIDs of the content's resource map.
  Game::Rozed::InstallRozedSession();
  // The game screens leave the game and start it over through the application states.
  struct GameAppFlow final : Game::IAppFlow {
    void ExitGame() override { AppUpdater_State::ExitGame(); }
    void ReloadGame() override { AppUpdater_State::ReloadGame(); }
  };
  Game::AppFlowPort::Set(std::make_shared<GameAppFlow>());
  Game::Rozed::Templates::RegisterRozedTemplates();
  // The room leaderboard popup a game's end opens, which the content's common prefab bundle
  // names under its asset path, with its rows.
  UI::Leaderboard::Templates::RegisterLeaderboardTemplates();
  ::Game::Bubble::RegisterBubbleTemplates();
  // The framework's manager chain and services.
  KVX::InstallFrameworkUiManagers();
  KVX::InstallFrameworkServicesPort();
  // The event queue's handler classes, before the lobby raises its first event, and the
  // developer options' seed for test games.
  Outgame::Event::RegisterEventHandlers();
  Outgame::Event::EnterGameCore::SetTestGameSeedSource(&App::SROptions::TestGameSeedInForce);
}

// The files under the content folder's "Resources" are the built-in text assets, by their path
// there without the extension ("Resources/localizebasic/English/Localize_Basic.json" is
// "localizebasic/English/Localize_Basic"), read when first loaded.
void RegisterContentResources(const std::string& contentFolder) {
  if (contentFolder.empty()) return;
  const fs::path root = fs::path(contentFolder) / "Resources";
  std::error_code error;
  if (!fs::is_directory(root, error)) return;
  for (auto it = fs::recursive_directory_iterator(root, error);
       !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    const fs::path file = it->path();
    fs::path relative = fs::relative(file, root, error);
    if (error) break;
    relative.replace_extension();
    const std::string name = file.filename().string();
    eng::AssetRegistry::RegisterBuiltInFactory<eng::TextAsset>(
        relative.generic_string(), [file, name] {
          std::ifstream in(file, std::ios::binary);
          std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
          return std::make_shared<eng::TextAsset>(name, std::move(bytes));
        });
  }
}

// The sprites of the settings' GUIDs that resolve; a GUID that does not is logged and skipped.
std::vector<std::shared_ptr<eng::Sprite>> LanguageIcons(const std::vector<std::string>& guids) {
  std::vector<std::shared_ptr<eng::Sprite>> icons;
  for (const std::string& guid : guids) {
    if (auto sprite = eng::AssetRegistry::LoadByGuid<eng::Sprite>(guid)) {
      icons.push_back(std::move(sprite));
    } else {
      eng::Log::Warning("[CompositionRoot] no region icon for " + guid);
    }
  }
  return icons;
}

// The shop tab's page and its product card.
void RegisterShopTabTemplates() {
  namespace ShopTemplates = UI::LobbyTab::Shop::Templates;
  // The page carries the daily-bonus row of the attendance calendar after its free-bonus row.
  RegisterPrefabTemplate(ShopTemplates::ShopTabName, [] {
    eng::SceneObject* page = ShopTemplates::ShopTab(kShopProductCardGuid);
    UI::Templates::AddShopDailyBonus(page);
    return page;
  });
  RegisterPrefabTemplate(ShopTemplates::ProductCardName, &ShopTemplates::ProductCard);
}

// The payment method popup a product's purchase opens.
void RegisterShopPaymentTemplates() {
  RegisterPrefabTemplate(Shop::Templates::PaymentPopupName, &Shop::Templates::PaymentPopup);
  // The collect popup its granted reward flies into the top bar's amounts through, with the
  // currencies' icons, fly windows and display settings.
  RegisterPrefabTemplate(UI::Templates::CollectCurrencyName, &UI::Templates::CollectCurrency);
  UI::Templates::RegisterCurrencyEffects();
}

// The quest tab's page with its quest list, the normal category's page, its goal row and the
// category button.
void RegisterQuestTabTemplates() {
  namespace QuestTemplates = Quest::Templates;
  RegisterPrefabTemplate(QuestTemplates::QuestTabName, [] {
    return Quest::AttachWithdrawalTask(
        QuestTemplates::QuestTab(kQuestNormalPageGuid, kQuestCategoryButtonGuid));
  });
  RegisterPrefabTemplate(QuestTemplates::NormalPageName,
                         [] { return QuestTemplates::NormalPage(kQuestRowGuid); });
  RegisterPrefabTemplate(QuestTemplates::QuestRowName, &QuestTemplates::QuestRow);
  RegisterPrefabTemplate(QuestTemplates::CategoryButtonName, &QuestTemplates::CategoryButton);
}

// The popups the lobby opens at entry: the attendance calendar, the claim popup its collect
// goes through, the server's notices and the event popups.
void RegisterLobbyEntryPopupTemplates() {
  RegisterPrefabTemplate(UI::Templates::AttendanceCalendarName,
                         [] { return UI::Templates::AttendanceCalendar(kRewardClaimPopupGuid); });
  RegisterPrefabTemplate(UI::Templates::VipAttendanceCalendarName, [] {
    return UI::Templates::VipAttendanceCalendar(kRewardClaimPopupGuid);
  });
  RegisterPrefabTemplate(UI::Templates::AttendanceSpecialBoxName,
                         &UI::Templates::AttendanceSpecialBox);
  RegisterPrefabTemplate(UI::Popup::Templates::RewardClaimPopupName,
                         &UI::Popup::Templates::RewardClaimPopup);
  RegisterPrefabTemplate(UI::Templates::NoticePopupName, &UI::Templates::NoticePopup);
  // The compensation the operators granted, which the lobby opens for each pending payment.
  RegisterPrefabTemplate(UI::Templates::CommonPrizePopupName, &UI::Templates::CommonPrizePopup);
  // The event popups the event queue opens: each theme's mission popup, named by its asset
  // path in the event bundle.
  using Resources = Outgame::LobbyEvent::Helper_Lobby_Event_Resource;
  for (const char* resource : kEventMissionPopupResources) {
    eng::TemplateRegistry::Register(
        Resources::GetEventPrefabPath(rt::Format(Resources::BaseMissionPopupPrefabName, resource)),
        &UI::Popup::Templates::EventMissionPopup);
  }
  // The prize ranking's announcement, which the lobby opens once a day for a running tour the
  // player has not joined yet, and the final rank of an ended one the player placed in.
  eng::TemplateRegistry::Register(
      Resources::GetEventPrefabPath(Resources::PrizesRankingEntryPopupPrefabName),
      &UI::Popup::Templates::PrizesRankingEntryPopup);
  eng::TemplateRegistry::Register(
      Resources::GetEventPrefabPath(Resources::PrizesRankingLastRankingPopupPrefabName),
      &UI::Popup::Templates::PrizesRankingLastRankingPopup);
}

// The window stack's root, its input blocker, the title window and the lobby's frame, as the
// content's resource map names them.
void RegisterTemplates() {
  eng::AssetRegistry::RegisterTemplate("ui/prefabs/uiroot", [] {
    eng::SceneObject* root = eng::SceneObject::Create("UIRoot");
    eng::SceneObject::Create("UICamera", root)->AddComponent<eng::Camera>();
    eng::SceneObject::Create("EventSystem", root)->AddComponent<eng::EventSystem>();
    for (eUILayer layer :
         {eUILayer::BASE, eUILayer::DEPTH_1, eUILayer::DEPTH_2, eUILayer::SYSTEM}) {
      eng::SceneObject* canvas =
          eng::UiBuilder::Stretched(root, "Canvas_" + std::to_string(static_cast<int>(layer)));
      canvas->AddComponent<eng::Canvas>()->SetSortingOrder(static_cast<int>(layer));
    }
    return root;
  });
  eng::AssetRegistry::RegisterTemplate("ui/prefabs/transparentinputbg", [] {
    eng::SceneObject* blocker = eng::UiBuilder::Panel(nullptr, "TransparentInputBG");
    blocker->AddComponent<TransparentInputBG>();
    return blocker;
  });
  // The lobby's frame: its tab container (named by the lobby scene) and the match, bottom and
  // top bars (named by the outgame screen catalogue).
  // The tabs page sideways: a tap on a bottom bar's button pages to its tab, which is picked
  // as the one before it is let go.
  eng::AssetRegistry::RegisterTemplate("ui/prefabs/container_ui_lobby_tab",
                                       &Lobby::Templates::TabContainer);
  // The tab container's pages. The shop page is the shop's own with its product cards; the
  // quest page the quests' own with its quest list; the results page holds the results
  // list; the league page is the lobby's own, its categories, cards, event banner strip and the
  // scenario's event banner by the content's resource map.
  RegisterShopTabTemplates();
  RegisterShopPaymentTemplates();
  RegisterQuestTabTemplates();
  RegisterLobbyEntryPopupTemplates();
  RegisterEventScreenTemplates();
  UI::Results::Templates::RegisterResultsListCells();
  eng::AssetRegistry::RegisterTemplate("ui/prefabs/ranking_ui_lobby_tab", [] {
    eng::SceneObject* page = eng::UiBuilder::Stretched(nullptr, "Ranking_UI_Lobby_Tab");
    UI::Results::Templates::ResultsList()->SetParent(page, false);
    return page;
  });
  namespace LobbyTemplates = Lobby::Templates;
  // The League tab's page carries the VIP cash bounce-back button.
  RegisterPrefabTemplate(LobbyTemplates::LeagueTabName, [] {
    eng::SceneObject* page = LobbyTemplates::LeagueTab(kLeagueCategoryGuid, kLeagueCardGuid);
    UI::VIP::Templates::AddBounceBackButton(page);
    LobbyTemplates::AddBroadcastTicker(page, kBroadcastTickerItemGuid);
    return page;
  });
  RegisterPrefabTemplate(LobbyTemplates::BroadcastTickerItemName,
                         &LobbyTemplates::BroadcastTickerItem);
  RegisterPrefabTemplate(LobbyTemplates::LeagueRefreshIndicatorName,
                         &LobbyTemplates::LeagueRefreshIndicator);
  RegisterPrefabTemplate(LobbyTemplates::LeagueCategoryName, &LobbyTemplates::LeagueCategory);
  RegisterPrefabTemplate(LobbyTemplates::LeagueCardName, [] {
    return UI::LeagueList::WithBannerParts(LobbyTemplates::LeagueCard());
  });
  RegisterPrefabTemplate(LobbyTemplates::EventBannerStripName, &LobbyTemplates::EventBannerStrip);
  for (const char* resource : kEventBannerResources) {
    RegisterPrefabTemplate(std::string(LobbyTemplates::EventBannerNamePrefix) + resource,
                           &LobbyTemplates::EventBanner);
  }
  for (const LobbyTemplates::BannerDescTemplate& banner : LobbyTemplates::BannerDescTemplates())
    RegisterPrefabTemplate(banner.name, banner.build);
  for (const char* resource : kEventGaugeResources) {
    RegisterPrefabTemplate(std::string(UI::Templates::EventGaugeNamePrefix) + resource,
                           &UI::Templates::EventGauge);
  }
  // The league information popup a card's tap opens, and its prize rows.
  RegisterPrefabTemplate(UI::Templates::RewardRowName, &UI::Templates::RewardRow);
  RegisterPrefabTemplate(UI::Templates::RewardPopupName,
                         [] { return UI::Templates::RewardPopup(kRewardRowGuid); });
  // The matching screen between the lobby and a game, with the game screens' countdown ring,
  // and its player card: builders the content's common prefab bundle names.
  eng::TemplateRegistry::Register(LobbyTemplates::MatchingScreenName, &ShippedMatchingScreen);
  eng::TemplateRegistry::Register(LobbyTemplates::MatchingCardName, &LobbyTemplates::MatchingCard);
  // The in-game notices over the lobby: the victory banner and the common one.
  RegisterPrefabTemplate(LobbyTemplates::VictoryNoticeName, [] {
    return LobbyTemplates::NoticeBanner(LobbyTemplates::VictoryNoticeName,
                                        Shared::NoticeType::GAME_WIN);
  });
  RegisterPrefabTemplate(LobbyTemplates::CommonNoticeName, [] {
    return LobbyTemplates::NoticeBanner(LobbyTemplates::CommonNoticeName, Shared::NoticeType::NONE);
  });
  // The quick-match panel with its offer card, over the whole screen.
  eng::AssetRegistry::RegisterTemplate("ui/prefabs/league_ui_lobbymatch", [] {
    eng::SceneObject* window = LobbyTemplates::MatchPanel();
    window->GetComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0},
                                                       {0, 0});
    return window;
  });
  // The bottom bar's buttons switch the tabs and carry the tabs' badges.
  eng::AssetRegistry::RegisterTemplate("ui/prefabs/bottom_common_menu", &LobbyTemplates::BottomBar);
  // The top bar with the player's avatar and level, and the lobby's rolling VIP strip with its
  // rank badge in its VIP button.
  RegisterPrefabTemplate(UI::Templates::TopCommonMenuName,
                         [] { return ShippedTopCommonMenu(kSideMenuGuid); });
  eng::AssetRegistry::RegisterTemplate("ui/prefabs/title", [] {
    eng::SceneObject* window = eng::UiBuilder::Stretched(nullptr, "Window_UI_Title");
    // The title's artwork, whose intro clip (the picture settling from 96% to its size over a
    // second) the state machine waits for.
    eng::SceneObject* artwork = eng::UiBuilder::Stretched(window, "TitleRoot");
    auto intro = std::make_shared<eng::AnimationClip>("Intro");
    for (const eng::AnimatedProperty scale :
         {eng::AnimatedProperty::LocalScaleX, eng::AnimatedProperty::LocalScaleY})
      intro->SetCurve("Background", scale, eng::AnimationCurve::Linear(0, 0.96f, 1, 1));
    auto looks = std::make_shared<eng::AnimatorController>("Window_UI_Title");
    looks->AddState("Intro", intro, false);
    artwork->AddComponent<eng::Animator>()->SetRuntimeAnimatorController(looks);
    artwork->AddComponent<Holder_Animation_Clip>()->ClipPairContainer.push_back({"Intro", "Intro"});
    // The title picture lies exactly over the canvas, whatever the screen's shape.
    eng::SceneObject* picture = eng::UiBuilder::Node(artwork, "Background", {0, 0}, {1080, 1920});
    picture->AddComponent<eng::Image>()->SetRaycastTarget(false);
    picture->AddComponent<StrechImage>();
    eng::UiBuilder::Stretched(window, "Version")->AddComponent<eng::Label>();
    eng::UiBuilder::Stretched(window, "LoadingText")->AddComponent<eng::Label>();
    window->AddComponent<UIKit::Window_UI_Title>();
    return window;
  });
}

// The scenes, each a root object carrying its shell: the logo scene opens the title window,
// whose intro starts the state machine, and follows the machine to the lobby.
void RegisterScenes() {
  eng::SceneLoader::RegisterScene(
      kLogoScene, [] { eng::SceneObject::Create(kLogoScene)->AddComponent<LogoScene>(); });
  eng::SceneLoader::RegisterScene(kLobbyScene, [] {
    eng::SceneObject::Create(kLobbyScene)->AddComponent<LobbyScene>()->Container_UI_Lobby_Tab =
        kLobbyTabContainerGuid;
    // The dice game's loading screen beside the lobby, through which the quest tab opens it.
    LoadDiceLoadingScene();
  });
  RegisterDiceGameScenes();
  eng::SceneLoader::RegisterScene(kLoadingScene, [] {
    eng::SceneObject::Create(kLoadingScene)->AddComponent<Scene_Loading>();
  });
  // The build's game code picks the game scene's shell.
  eng::SceneLoader::RegisterScene(kGameScene,
                                  [] { AddGameShell(*eng::SceneObject::Create(kGameScene)); });
  ReportBuildGame();
  // The lobby state goes on once the lobby scene is the active one.
  State::AppState_Lobby::SetLobbySceneLoaded([] {
    return eng::SceneLoader::PendingLoads() == 0 &&
           eng::SceneLoader::GetActiveScene().Name() == kLobbyScene;
  });
}

}  // namespace composition_root_detail

std::optional<ScriptedInput> ScriptedInput::ParseTyping(const std::string& text) {
  const std::size_t at = text.find('=');
  if (at == std::string::npos || at == 0) return std::nullopt;
  return ScriptedInput(text.substr(0, at), text.substr(at + 1));
}

std::optional<ScriptedInput> ScriptedInput::ParseLinkTap(const std::string& text) {
  const std::size_t at = text.find('=');
  if (at == std::string::npos || at == 0 || at + 1 == text.size()) return std::nullopt;
  ScriptedInput step(text.substr(0, at));
  step.link = text.substr(at + 1);
  return step;
}

std::optional<ScriptedInput> ScriptedInput::ParseDrag(const std::string& text) {
  const std::size_t at = text.find('=');
  if (at == std::string::npos || at == 0) return std::nullopt;
  std::vector<std::string> parts;
  for (std::size_t from = at + 1;;) {
    const std::size_t comma = text.find(',', from);
    parts.push_back(text.substr(from, comma == std::string::npos ? comma : comma - from));
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  if (parts.size() != 2 && parts.size() != 3) return std::nullopt;
  const auto number = [](const std::string& part, double& value) {
    char* end = nullptr;
    errno = 0;
    value = std::strtod(part.c_str(), &end);
    return !part.empty() && *end == '\0' && errno == 0 && std::isfinite(value) &&
           std::abs(value) <= 100000.0;
  };
  double x = 0, y = 0, frames = kDragFrames;
  if (!number(parts[0], x) || !number(parts[1], y)) return std::nullopt;
  if (parts.size() == 3 &&
      (!number(parts[2], frames) || frames < 1 || frames > 600 || frames != std::floor(frames)))
    return std::nullopt;
  ScriptedInput step(text.substr(0, at));
  step.drag = true;
  step.drag_x = static_cast<float>(x);
  step.drag_y = static_cast<float>(y);
  step.drag_frames = static_cast<int>(frames);
  return step;
}

std::optional<BoxAnswer> BoxAnswer::Parse(const std::string& text) {
  BoxAnswer answer;
  const std::size_t at = text.rfind('=');
  answer.title_key = text.substr(0, at);
  if (answer.title_key.empty()) return std::nullopt;
  if (at == std::string::npos) return answer;
  const std::string press = text.substr(at + 1);
  if (press == "ok") {
    answer.press = Press::Ok;
  } else if (press == "no") {
    answer.press = Press::No;
  } else if (press == "close") {
    answer.press = Press::Close;
  } else {
    return std::nullopt;
  }
  return answer;
}

bool RunServers::SetGameServer(const std::string& hostAndPort) {
  const std::size_t colon = hostAndPort.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  const std::string portText = hostAndPort.substr(colon + 1);
  if (portText.empty() || portText.size() > 5 ||
      !std::all_of(portText.begin(), portText.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return false;
  }
  const long port = std::strtol(portText.c_str(), nullptr, 10);
  if (port < 1 || port > 65535) return false;
  game_server_addr = hostAndPort.substr(0, colon);
  game_server_port = static_cast<int32_t>(port);
  return true;
}

std::string RunOutcome::Describe() const {
  std::string text;
  switch (end) {
    case RunEnd::GoalReached:
      text = "reached";
      break;
    case RunEnd::Quit:
      text = "quit";
      break;
    case RunEnd::TimedOut:
      text = "timed out";
      break;
    case RunEnd::FrameLimit:
      text = "frame limit";
      break;
    case RunEnd::Stopped:
      text = "stopped";
      break;
    case RunEnd::NotStarted:
      text = "not started";
      break;
  }
  char wall[32];
  std::snprintf(wall, sizeof wall, "%.1f", wall_seconds);
  text += " after " + std::to_string(frames) + " frames (" + wall + " s)";
  if (!waiting_for.empty()) text += "; goal " + waiting_for;
  text += "; last state " + (last_state.empty() ? std::string("(none)") : last_state);
  text += "; leagues cash " + std::to_string(cash_leagues) + ", gem " + std::to_string(gem_leagues);
  text += "; open boxes [";
  for (std::size_t i = 0; i < open_box_keys.size(); ++i) text += (i ? ", " : "") + open_box_keys[i];
  text += "]";
  return text;
}

CompositionRoot::CompositionRoot(RootOptions options) : impl_(std::make_shared<Impl>()) {
  impl_->options = std::move(options);
}

CompositionRoot::~CompositionRoot() {
  if (!impl_) return;
  detail::StateListener::Get().Detach(impl_.get());
  if (impl_->started) LaunchLinks::Disconnect();
}

void CompositionRoot::Build() {
  std::shared_ptr<Impl> self = impl_;
  Impl& impl = *self;
  if (impl.built) return;
  eng::Application::Configure(impl.options.run);
  if (impl.options.fixed_dt > 0.0) {
    impl.stepClock = std::make_shared<detail::StepClock>();
    eng::Time::SetClock(impl.stepClock);
  } else {
    impl.steadyClock = std::make_shared<eng::SteadyClock>();
    eng::Time::SetClock(impl.steadyClock);
    impl.lastReal = impl.steadyClock->NowSeconds();
  }
  rt::Random::SetMatchSeed(impl.options.match_seed);
  if (impl.options.clock_start_utc_ticks) {
    const int64_t start = *impl.options.clock_start_utc_ticks;
    const double origin = eng::Time::RealtimeSinceStartup();
    rt::DateTime::SetClock([start, origin] {
      return start + static_cast<int64_t>((eng::Time::RealtimeSinceStartup() - origin) * 1e7);
    });
  }
  detail::RegisterAssets();
  BuildScript::ApplyLocalSaveKey();
  detail::FillPorts();
  // After the ports: a game's own settings sit in the folder of the build's game code, which
  // the filled ports name.
  RegisterSceneShells();
  // Outside live builds the run names the servers; live builds keep the ones of their settings.
  if (impl.options.servers) {
    if (::Util::Runtime::Util::GetEnumBuildType() == ::Util::Runtime::Util::eBuildType::Live) {
      detail::ReportLiveServers(*impl.options.servers);
    } else {
      const RunServers& servers = *impl.options.servers;
      Client::Network::Settings_Network::SetEnvironment(
          std::make_shared<detail::RunEnvironment>(servers));
      if (auto settings = Client::Network::Settings_Network::Instance()) {
        settings->_initLogDataUrl = servers.init_log_url;
        settings->_eventLogDataUrl = servers.event_log_url;
      }
    }
  }
  // The load hooks, in order: the message-pack resolvers at load, the generated clients before
  // the first scene, then the resources loader and bundle manager as the first scene loads.
  MessagePackInitializer::SetResolver(MessagePackInitializer::ResolverSlot::Resources,
                                      &ResourcesMessagePackResolver::Instance());
  MessagePackInitializer::RegisterResolvers();
  GeneratedClientInitializer::Register();
  SceneManagement::RegisterStartupHooks();
  // The dice game's loading screen turns the engine's analytics off before the first scene.
  ZVM::Controller_ZVM_Loading_Screen::RegisterStartupHook();
  // The developer options join the debug console as the first scene loads (not in Live builds).
  App::SROptions::RegisterStartup(::Util::Runtime::Util::GetEnumBuildType());
  // The screen-size watcher from load on: its first frame tells every listener the screen's size.
  eng::SceneLoader::AddStartupHook(
      eng::SceneLoadHook::BeforeSceneLoad,
      &RenderManager::Runtime::Render::Common::ResolutionManager::InitializeOnLoad);
  // Notifications are ready before any state cancels them.
  Plugins::Manager_Local_Notification::Instance().Initialize();
  detail::RegisterContentResources(impl.options.run.content_folder);
  // The cash missions' templates and levels the content ships, before any screen asks for them.
  CashMissionConfigsManager::RegisterShipped();
  CashMissionConfigsManager::LoadShipped();
  // The currency regions cash amounts are shown in (the first one unless the culture names
  // another).
  UIKit::Manager_Currency::Instance().SetCurrencySettings(
      Settings_Currency::Instance()->info_Currency);
  detail::RegisterTemplates();
  // The region icons the currency settings list (built in with the currency effects), for the
  // screens that show a region's variant of an icon.
  UIKit::Manager_Currency::Instance().SetLanguageIcons(
      detail::LanguageIcons(Settings_Currency::Instance()->LanguageIcons));
  RegisterGameTemplates(impl.options.run.content_folder);
  RegisterOutgameRoadTemplates();
  RegisterOutgameCatalogueLobbyTemplates();
  RegisterOutgameCatalogueAccountTemplates();
  RegisterOutgameCatalogueEventTemplates();
  RegisterOfferQuestPageTemplates();
  RegisterKitBoxTemplates();
  RegisterPromoTemplates();
  RegisterLeagueSpinTemplates();
  // Which sign-in platforms the account screens offer.
  RegisterScriptableSettings<Settings_Login>();
  detail::RegisterScenes();
  detail::StateListener::Get().Attach(self);
  impl.built = true;
}

void CompositionRoot::Start() {
  std::shared_ptr<Impl> self = impl_;
  if (!self->built || self->started) return;
  self->started = true;
  self->wallStart = std::chrono::steady_clock::now();
  if (self->options.wall_clock) self->wallClockStart = self->options.wall_clock();
  self->lastFrameWall = self->wallStart;
  AppUpdater_State::Instance()->AddAppStateChangeListener(&detail::StateListener::Get());
  // Before the first scene: a restore link the app was opened with waits for its feature.
  LaunchLinks::Connect();
  eng::SceneLoader::LoadScene(detail::kLogoScene);
}

bool CompositionRoot::Step() {
  std::shared_ptr<Impl> self = impl_;
  if (self->options.fixed_dt > 0.0) return Step(self->options.fixed_dt);
  // Real time, paced to the frame-rate target.
  const double frame = 1.0 / eng::Time::EffectiveFrameRate();
  const double passed = self->steadyClock->NowSeconds() - self->lastReal;
  if (passed < frame) std::this_thread::sleep_for(std::chrono::duration<double>(frame - passed));
  const double now = self->steadyClock->NowSeconds();
  const double dt = now - self->lastReal;
  self->lastReal = now;
  return Step(dt);
}

bool CompositionRoot::Step(double dt) {
  // Held across the frame: a box answer or state change may end this root's owner.
  std::shared_ptr<Impl> self = impl_;
  Impl& impl = *self;
  if (impl.finished) return false;
  if (!impl.started) {
    impl.Finish(RunEnd::NotStarted);
    return false;
  }
  if (impl.options.stop_requested && impl.options.stop_requested()) {
    impl.Finish(RunEnd::Stopped);
    return false;
  }
  if (impl.stepClock) {
    // While a real answer travels a step takes at least its own length of wall time: the run's
    // clock keeps pace with the servers instead of spending its waits in a burst of frames.
    if (detail::RealWorkUnderWay())
      std::this_thread::sleep_until(impl.lastFrameWall + std::chrono::duration<double>(dt));
    impl.lastFrameWall = std::chrono::steady_clock::now();
    impl.stepClock->Advance(dt);
  }
  eng::Engine::Tick(dt);
  // The state the machine is in, for a state entered before the listener was in place.
  if (AppUpdater_State::IsValidInstance()) {
    if (auto state = AppUpdater_State::Instance()->CurrentState()) {
      const std::string name = state->TypeName();
      if (std::find(impl.outcome.states.begin(), impl.outcome.states.end(), name) ==
              impl.outcome.states.end() &&
          impl.outcome.last_state.empty()) {
        impl.OnStateChange(name);
      }
    }
  }
  ++impl.outcome.frames;
  if (impl.finished) return false;
  impl.AnswerBoxes();
  if (impl.finished) return false;
  impl.RecordShares();
  impl.RecordMailDrafts();
  impl.Tap();
  if (impl.finished) return false;
  impl.WatchSettling(dt);
  if (impl.GoalReached()) {
    impl.Finish(RunEnd::GoalReached);
  } else if (eng::Application::quitRequested()) {
    impl.Finish(RunEnd::Quit);
  } else if (impl.options.timeout_seconds > 0 &&
             impl.WallSeconds() >= impl.options.timeout_seconds) {
    impl.Finish(RunEnd::TimedOut);
  } else if (impl.options.max_frames >= 0 && impl.outcome.frames >= impl.options.max_frames) {
    impl.Finish(RunEnd::FrameLimit);
  }
  return !impl.finished;
}

RunOutcome CompositionRoot::Run(const std::function<void()>& afterEachFrame) {
  std::shared_ptr<Impl> self = impl_;
  try {
    Build();
  } catch (const std::exception& failure) {
    eng::Log::Exception(failure);
    self->Finish(RunEnd::NotStarted);
    return self->outcome;
  }
  Start();
  for (bool more = true; more;) {
    more = Step();
    if (afterEachFrame) afterEachFrame();
  }
  // The platform's quit: every behaviour hears it and the stored settings are saved; the
  // loads still under way end with the run.
  eng::Application::NotifyQuit();
  eng::task::WorkerPool::Shutdown();
  return self->outcome;
}

const RunOutcome& CompositionRoot::Outcome() const {
  return impl_->outcome;
}

bool CompositionRoot::Finished() const {
  return impl_->finished;
}

}  // namespace Corvel::App
