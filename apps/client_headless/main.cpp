// The client without a phone: reads the run from its flags and hands over to the composition
// root, which builds the engine, runs the start-up and ticks frames, either in real time
// (paced to the target frame rate) or in fixed steps (--dt; a step waiting on a real answer
// takes its length of wall time), until its goals hold, the frame limit, the wall-time bound
// or a quit request.
//
//   client_headless [--data DIR] [--content DIR] [--device PROFILE.json] [--dt SECONDS]
//                   [--frames N] [--timeout SECONDS] [--until STATE] [--until-window NAME]
//                   [--settle] [--settle-seconds SECONDS] [--answer KEY[=ok|no|close]]...
//                   [--tap OBJECT_NAME]... [--type FIELD_NAME=TEXT]... [--background-at NAME]...
//                   [--drag OBJECT_NAME=DX,DY[,FRAMES]]...
//                   [--gateway URL] [--init-log URL] [--event-log URL] [--game-server HOST:PORT]
//                   [--show] [--autoplay] [--quiet] [--rewarded-ads SECONDS] [--match-seed N]
//                   [--sign-in google=USER_ID]...
//
// With --autoplay a headless player makes the player's moves in the running game through the
// touch input the screens take (autoplay.h).
//
// Goals, which hold together and count only after the last tap: --until STATE, the state
// entered with its scene loaded; --until-window NAME, an active object of that name (a window,
// a popup, "Parent/Name") on a settled screen; --settle, a settled screen: no game-server call
// or download in flight, no scene load, no wait indicator shown, no page sliding, no animation
// that ends by itself, and the picture unchanged but for its digits for --settle-seconds (5) on the
// run's clock (a banner strip rolling by itself rests between its turns).
// --timeout is wall time (120 s when not given); --frames is a last bound only. --clock starts
// the client's UTC clock at that instant, advancing with the run's clock (the stand-in takes the
// same flag, so both agree on the server's day). --match-seed N starts every dice match of the
// run from the seed N (a dice match logs "game: the dice match starts from match seed N" as it
// is dealt, so a match is replayed with its seed); without it each match draws a fresh one.
//
// Exit status: 0 once the goals hold (or, without a goal, at a bound or a quit with code 0);
// 2 for wrong arguments; otherwise non-zero, after a last line naming how the run ended, what
// it was still waiting for, the last state and the boxes left open.
//
// While it runs it watches the lobby: each lobby built logs "Lobby built: tabs <tab,...> current
// <tab>", and a run that reached a lobby ends with a "client_headless: lobby current <tab>; gems
// <amount>; cash <amount>; categories <Group[id,...]>...; banners <Type:index>...; results
// <room#rank>..." line (the amounts as the top bar shows them) and each of its tab pages as its
// text picture ("Lobby tab <tab>: <line>", see engine/ui/ui_picture.h) before the last line. An
// open matching screen logs "Matching: timer <text>; cards <(own), a name or (searching)>,..." at
// each change, and a notice banner "Notice <type>: shown at (x, y)" each time it comes to rest in
// view. A tap on an object of a notice banner waits until the banner rests in view.
//
// --tap, --tap-link, --type, --drag and --background-at steps run in their order: --tap-link taps
// the link LINK_ID of the named text where the text shows it (a --tap lands on no link); --type
// taps the named input field once it is within reach (as --tap does) and enters TEXT on the soft
// keyboard with its done key, which the field takes on its next update; the log names the field
// and the text's length, never the text. --background-at, once the named object is within reach (as
// for a tap), leaves the app and comes back to it, as a phone's home key and a return do (a game in
// play pauses behind its continue popup). --drag, once the named object is within reach (as for a
// tap), puts a finger down on its centre and moves it by DX, DY screen pixels (y upwards: a pull
// down is a negative DY) over FRAMES frames (12 when not given), holds it still a frame and lifts
// it, through the touch input the screens' event system reads (a pull on a list, a swipe).
//
// --rewarded-ads SECONDS makes the ad network fill each rewarded advert SECONDS of the run's
// clock after it was asked for, and play each one shown to its reward; without it no rewarded
// advert is ever in stock, as for a player the network has none for.
//
// --sign-in google=USER_ID makes the Google sign-in SDK's next interactive sign-in end with that
// user (its ID token and auth code made from the id, never logged), as a player choosing the
// account does; each flag scripts one sign-in. Without it the chooser is closed by the player
// (the sign-in is cancelled).
//
// --show prints the screen's text picture at each state entered, after each tap and at the
// end: the windows open on each layer from the top, then the scenes, each with its visible
// texts and tappable objects ("[Name]", a name --tap takes), indented by depth (screen_show.h);
// with --autoplay also where the player's game calls for it (the dice match's end among them).
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/root/composition_root.h"
#include "apps/client_headless/autoplay.h"
#include "apps/client_headless/screen_show.h"
#include "data/client/info_user_currency.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_game_room_result_info.h"
#include "data/info/league_containers.h"
#include "data/info/lobby_event_banner.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/culture.h"
#include "engine/runtime/date_time.h"
#include "engine/sdk/ad_mediation_sdk.h"
#include "engine/sdk/google_sign_in_sdk.h"
#include "engine/sdk/payment_gateway_sdk.h"
#include "engine/sdk/web_view_sdk.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_picture.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_format.h"
#include "framework/ui/animation/kvx_tween_tracker.h"
#include "games/dice/match/logic_roll_mere_game.h"
#include "games/dice/screens/board/controller_roll_mere_action_button.h"
#include "games/dice/screens/manager_roll_mere_ui.h"
#include "games/session/rozed/ui_rozed_guide_pattern_01_popup.h"
#include "games/session/tutorial/ui_focus.h"
#include "lobby/banner_ui_lobby_event.h"
#include "lobby/league_ui_lobby.h"
#include "lobby/lobby_menus.h"
#include "lobby/matching_windows.h"
#include "lobby/notice_ui_victory.h"
#include "lobby/slot_spin_and_go.h"
#include "shop/payment/setting_payments.h"
#include "ui/kit/amount_ui_currency.h"

namespace client_headless {

// The wall-time bound of a run that names none.
constexpr double kDefaultTimeoutSeconds = 120.0;

volatile std::sig_atomic_t quit_signal = 0;

void OnSignal(int) {
  quit_signal = 1;
}

void Usage() {
  std::fprintf(
      stderr,
      "usage: client_headless [--data DIR] [--content DIR] [--device PROFILE.json]\n"
      "                       [--dt SECONDS] [--frames N] [--timeout SECONDS] [--until STATE]\n"
      "                       [--until-window NAME] [--settle] [--settle-seconds SECONDS]\n"
      "                       [--clock YYYY-MM-DDTHH:MM:SSZ] [--match-seed N]\n"
      "                       [--answer KEY[=ok|no|close]]... [--tap OBJECT_NAME]...\n"
      "                       [--type FIELD_NAME=TEXT]... [--background-at OBJECT_NAME]...\n"
      "                       [--tap-link TEXT_NAME=LINK_ID]...\n"
      "                       [--drag OBJECT_NAME=DX,DY[,FRAMES]]...\n"
      "                       [--gateway URL] [--init-log URL]\n"
      "                       [--event-log URL] [--game-server HOST:PORT] [--show] [--autoplay] "
      "[--quiet]\n"
      "                       [--payment METHOD=pay|cancel|fail]... [--web-pay URL]\n"
      "                       [--web-page MESSAGE]...\n"
      "                       [--rewarded-ads SECONDS] [--sign-in google=USER_ID]...\n"
      "                       [--die-at-log TEXT] [--show-at-log TEXT]...\n");
}

const char* TabName(Corvel::Lobby::eLobbyTabType tab) {
  using Corvel::Lobby::eLobbyTabType;
  switch (tab) {
    case eLobbyTabType::Shop:
      return "Shop";
    case eLobbyTabType::Result:
      return "Result";
    case eLobbyTabType::League:
      return "League";
    case eLobbyTabType::Quest:
      return "Quest";
    case eLobbyTabType::Max:
      break;
  }
  return "none";
}

// What stands on the dice board takes a tap once the board shows it and stands still: no deal,
// dice, score card or action button animation running, as a player waits for the dice to land
// and the card to show before touching it.
bool DiceBoardStill(const eng::SceneObject& object) {
  const auto ui = Rollmere::Manager_Roll_Mere_UI::gameInstance();
  const eng::LayoutRect* board = ui ? ui->gameContainer().rectTransform.Get() : nullptr;
  if (board == nullptr || !object.IsChildOf(board->GetSceneObject())) return true;
  if (!eng::UiPicture::Visible(object) || ui->gameContainer().HasActiveTweeners()) return false;
  const Rollmere::Controller_Roll_Mere_Action_Button* buttons = ui->actionButtonController.Get();
  if (buttons != nullptr && buttons->actionButtonTweenTracker &&
      buttons->actionButtonTweenTracker->HasActiveTweeners())
    return false;
  const Rollmere::Logic_Roll_Mere_Game* logic = Rollmere::Logic_Roll_Mere_Game::instance().Get();
  return logic == nullptr ||
         logic->GetTurnState() != Rollmere::Logic_Roll_Mere_Game::TurnState::Dealing;
}

// The Rozed pattern guide, looked at after each frame as a player reads it while it loops through
// its pictures: with --show each title it comes to is printed with the screen's picture
// ("screen: Rozed pattern guide shows "<title>""), and what stands on it is tapped only once it
// has shown every picture's title.
class PatternGuideWatch {
 public:
  using Guide = Corvel::Game::Rozed::UI::UI_Rozed_Guide_Pattern_01_Popup;

  void Look(bool show) {
    UIManager* ui = UIManager::Instance();
    const Guide* guide = ui ? ui->GetUIBase<Guide>(eUILayer::BASE) : nullptr;
    if (!guide || !guide->Title) {
      titles_.clear();
      last_.clear();
      return;
    }
    const std::string& title = guide->Title->Text();
    if (title == last_) return;
    last_ = title;
    if (std::find(titles_.begin(), titles_.end(), title) == titles_.end()) titles_.push_back(title);
    if (show) ScreenShow::Show("Rozed pattern guide shows \"" + title + "\"");
  }

  bool SeenEveryTitle(const Guide& guide) const { return titles_.size() >= guide.TitleKey.size(); }

 private:
  std::vector<std::string> titles_;
  std::string last_;
};

// The lobby as the player sees it, read between frames from the loaded scenes.
class LobbyWatch {
  // The active components of the kinds the watch reads, in every loaded scene (roots in order,
  // depth first), found in one walk of the tree a frame.
  struct Sight {
    std::vector<Corvel::Lobby::Matching_UI_Common*> matching;
    std::vector<Corvel::Lobby::Notice_UI_Victory*> notices;
    std::vector<Corvel::Lobby::Container_UI_Lobby_Tab*> containers;
    std::vector<Corvel::Lobby::League_UI_Lobby*> leagues;
    std::vector<Corvel::UI::Banner_UI_Lobby_Event*> banners;
    std::vector<Corvel::Lobby::Go_UI_League_Spin*> spins;
  };
  static bool Watched(const eng::Component* c) {
    return eng::Component::IsA<Corvel::Lobby::Matching_UI_Common>(c) ||
           eng::Component::IsA<Corvel::Lobby::Notice_UI_Victory>(c) ||
           eng::Component::IsA<Corvel::Lobby::Container_UI_Lobby_Tab>(c) ||
           eng::Component::IsA<Corvel::Lobby::League_UI_Lobby>(c) ||
           eng::Component::IsA<Corvel::UI::Banner_UI_Lobby_Event>(c) ||
           eng::Component::IsA<Corvel::Lobby::Go_UI_League_Spin>(c);
  }
  template <class T>
  static void Keep(eng::Component* c, std::vector<T*>& into) {
    if (T* found = dynamic_cast<T*>(c)) into.push_back(found);
  }
  static Sight See() {
    std::vector<eng::Scene> scenes;
    for (int i = 0; i < eng::SceneManager::SceneCount(); ++i)
      scenes.push_back(eng::SceneManager::GetSceneAt(i));
    scenes.push_back(eng::SceneManager::DontDestroyOnLoadScene());
    Sight sight;
    for (const eng::Scene& scene : scenes) {
      if (!scene.IsValid()) continue;
      for (eng::SceneObject* root : scene.GetRootObjects()) {
        if (!root) continue;
        for (eng::Component* c :
             root->CollectComponents(&Watched, eng::Component::Scope::Children, false)) {
          Keep(c, sight.matching);
          Keep(c, sight.notices);
          Keep(c, sight.containers);
          Keep(c, sight.leagues);
          Keep(c, sight.banners);
          Keep(c, sight.spins);
        }
      }
    }
    return sight;
  }

 public:
  // Once a frame: logs each lobby built (a tab container seen with its tabs for the first time)
  // and each change of an open matching screen, and keeps what the lobby shows.
  void Look() {
    const Sight sight = See();
    LookAtMatching(sight);
    LookAtNotices(sight);
    LookAtSpins(sight);
    Corvel::Lobby::Container_UI_Lobby_Tab* container =
        sight.containers.empty() ? nullptr : sight.containers.front();
    if (!container || container->Tabs().empty()) return;
    if (container != built_.Get()) {
      built_ = container;
      std::string tabs;
      for (Corvel::Lobby::eLobbyTabType tab : container->Tabs())
        tabs += (tabs.empty() ? "" : ",") + std::string(TabName(tab));
      eng::Log::Info("Lobby built: tabs " + tabs + " current " + TabName(container->CurrentTab()));
    }
    namespace Ext = Corvel::Util::Extension;
    using Corvel::Data::Manager_Client_Info;
    std::shared_ptr<Corvel::Data::Info_User_Currency> currency;
    if (Manager_Client_Info::IsValidInstance())
      currency = Manager_Client_Info::Instance().CurrencyRecord();
    shown_ = std::string("lobby current ") + TabName(container->CurrentTab()) + "; gems " +
             Ext::ToGemTextShort(currency ? currency->Gem() : 0) + "; cash " +
             Ext::ToCashText(currency ? currency->Cash() : rt::Decimal(), true) + "; categories " +
             Categories(sight) + "; banners " + Banners(sight) + "; results " + Results();
  }
  // "" before any lobby was built.
  const std::string& Shown() const { return shown_; }

  // Each tab page of the last lobby as its text picture, a "Lobby tab <tab>: <line>" line each
  // ("Lobby tab <tab>: (nothing shown)" for an empty page); "" without a lobby.
  std::string TabPictures() const {
    const Corvel::Lobby::Container_UI_Lobby_Tab* container = built_.Get();
    if (!container) return "";
    std::string out;
    for (Corvel::Lobby::eLobbyTabType tab : container->Tabs()) {
      const std::string head = "Lobby tab " + std::string(TabName(tab)) + ": ";
      const eng::Component* page = container->TabPage(tab);
      const std::string picture =
          page ? eng::UiPicture::Of(*page->GetSceneObject()) : std::string();
      if (picture.empty()) out += head + "(nothing shown)\n";
      for (std::size_t start = 0; start < picture.size();) {
        const std::size_t end = picture.find('\n', start);
        out += head + picture.substr(start, end - start) + "\n";
        start = end + 1;
      }
    }
    return out;
  }

  // The banner has slid in and rests at its shown place.
  static bool Resting(const Corvel::Lobby::Notice_UI_Victory& banner) {
    const eng::LayoutRect* root = banner.RootRectTransform.Get();
    if (!root) return false;
    const eng::Vector2 at = root->AnchoredPosition();
    return at.x == banner._outPosition.x && at.y == banner._outPosition.y;
  }

 private:
  // "Matching: timer <text>; cards <(own)|name|(searching)>,...", logged when it changes.
  void LookAtMatching(const Sight& sight) {
    if (sight.matching.empty()) return;
    Corvel::Lobby::Matching_UI_Common* screen = sight.matching.front();
    std::string cards;
    for (Corvel::Lobby::List_Common_Matching* card :
         screen->GetSceneObject()->GetComponentsInChildren<Corvel::Lobby::List_Common_Matching>()) {
      const std::string name = card->IsMe()                ? "(own)"
                               : card->ShownName().empty() ? "(searching)"
                                                           : card->ShownName();
      cards += (cards.empty() ? "" : ",") + name;
    }
    const std::string line = "Matching: timer " +
                             std::string(screen->Timer ? screen->Timer->Text() : std::string()) +
                             "; cards " + cards;
    if (line == matching_) return;
    matching_ = line;
    eng::Log::Info(line);
  }

  // "Notice <type>: shown at (x, y)" each time a notice banner comes to rest at its shown place.
  void LookAtNotices(const Sight& sight) {
    std::vector<eng::ObjPtr<Corvel::Lobby::Notice_UI_Victory>> resting;
    for (Corvel::Lobby::Notice_UI_Victory* banner : sight.notices) {
      if (!Resting(*banner)) continue;
      resting.emplace_back(banner);
      if (std::find(resting_.begin(), resting_.end(), resting.back()) != resting_.end()) continue;
      const eng::Vector2 at = banner->RootRectTransform->AnchoredPosition();
      eng::Log::Info("Notice " + std::string(rt::ToString(banner->NoticeType)) + ": shown at (" +
                     Number(at.x) + ", " + Number(at.y) + ")");
    }
    resting_ = std::move(resting);
  }
  // "Spin and go: winner <amount>; prize <amount>; reel at <amount> (prize <idx>)", logged once a
  // screen, when its sequence has ended with its reel at rest: the winner reward's and the
  // resulting prize's amounts as the screen shows them, and the prize at the reel's origin.
  void LookAtSpins(const Sight& sight) {
    namespace R = Corvel::Slot::Render;
    for (Corvel::Lobby::Go_UI_League_Spin* screen : sight.spins) {
      const eng::ObjPtr<Corvel::Lobby::Go_UI_League_Spin> held(screen);
      if (!screen->IsEndAnim() || !screen->Slot ||
          std::find(spun_.begin(), spun_.end(), held) != spun_.end())
        continue;
      const auto reels = screen->Slot->Reels();
      auto* reel = reels.empty() ? nullptr : dynamic_cast<R::Reel_Spin_And_Go*>(reels.front());
      if (!reel || reel->GetStateName() != "ReelState_Ready") continue;
      spun_.push_back(held);
      const auto symbols = reel->Symbols();
      const std::size_t origin = static_cast<std::size_t>(reel->ReelData_.PaddingCount);
      auto* symbol =
          origin < symbols.size() ? dynamic_cast<R::Symbol_Spin_And_Go*>(symbols[origin]) : nullptr;
      std::string at = "(none)";
      if (symbol) {
        at = ShownAmount(symbol->GetSceneObject()) + " (prize " +
             std::to_string(symbol->CurrentValue().idx) + ")";
      }
      eng::Log::Info("Spin and go: winner " + ShownAmount(screen->RewardRoots) + "; prize " +
                     ShownAmount(screen->ResultRoots) + "; reel at " + at);
    }
  }
  // The text of the first shown amount display of the displays, quoted; "(none)" without one.
  static std::string ShownAmount(
      const std::vector<Corvel::Lobby::Go_UI_League_Spin::RewardRoot>& roots) {
    for (const auto& root : roots) {
      if (root.Root && root.Root->ActiveInHierarchy() && root.Amount && root.Amount->AmountText())
        return "\"" + root.Amount->AmountText()->Text() + "\"";
    }
    return "(none)";
  }
  static std::string ShownAmount(eng::SceneObject* object) {
    for (auto* amount : object->GetComponentsInChildren<Corvel::UIKit::Amount_UI_Currency>()) {
      if (amount->AmountText()) return "\"" + amount->AmountText()->Text() + "\"";
    }
    return "(none)";
  }
  static std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
  }

  // "Free[2] Versus[3]": the league list's categories in their order with their leagues' ids.
  static std::string Categories(const Sight& sight) {
    std::string text;
    for (Corvel::Lobby::League_UI_Lobby* list : sight.leagues) {
      for (const auto& [group, category] : list->CategoryContainer()) {
        if (!category.Get() || category->LeagueContainer().empty()) continue;
        std::string ids;
        for (const auto& entry : category->LeagueContainer())
          ids += (ids.empty() ? "" : ",") + std::to_string(entry.first);
        text += (text.empty() ? "" : " ") + std::string(rt::ToString(group)) + "[" + ids + "]";
      }
    }
    return text.empty() ? "none" : text;
  }

  // "Mission_Event:11": the event banners shown, as type and event index.
  static std::string Banners(const Sight& sight) {
    std::string text;
    for (Corvel::UI::Banner_UI_Lobby_Event* banner : sight.banners) {
      if (!banner->Info()) continue;
      text += (text.empty() ? "" : " ") +
              std::string(rt::ToString(banner->Info()->EventBannerType())) + ":" +
              std::to_string(banner->Info()->Index());
    }
    return text.empty() ? "none" : text;
  }

  // "R7#1": the results list's rooms (current ones first) with the player's rank.
  static std::string Results() {
    using Corvel::Data::Manager_Client_Info;
    if (!Manager_Client_Info::IsValidInstance()) return "none";
    const auto& results = Manager_Client_Info::Instance().Container_Game_Room_Result_Info();
    if (!results) return "none";
    std::vector<Corvel::Data::GameRoomResultRef> current;
    std::vector<Corvel::Data::GameRoomResultRef> completed;
    results->GetList_Game_Room_Result_Info(false, current, completed);
    current.insert(current.end(), completed.begin(), completed.end());
    std::string text;
    for (const auto& result : current) {
      if (!result) continue;
      text +=
          (text.empty() ? "" : " ") + result->room_id.Value() + "#" + std::to_string(result->rank);
    }
    return text.empty() ? "none" : text;
  }

  eng::ObjPtr<Corvel::Lobby::Container_UI_Lobby_Tab> built_;
  std::string shown_;
  std::string matching_;
  std::vector<eng::ObjPtr<Corvel::Lobby::Notice_UI_Victory>> resting_;
  std::vector<eng::ObjPtr<Corvel::Lobby::Go_UI_League_Spin>> spun_;
};

bool Number(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return !text.empty() && *end == '\0' && out > 0.0;
}

// "--payment PayPal=pay": the payment gateway's next checkouts of the method (PayPal, Venmo,
// GooglePay, ApplePay) hand over a nonce ("pay"), are cancelled by the player ("cancel") or
// fail ("fail"); without it every wallet method is unsupported, as on a device without one.
bool ScriptPayment(const std::string& text) {
  using Gateway = eng::sdk::PaymentGatewaySdk;
  const size_t equals = text.find('=');
  if (equals == std::string::npos) return false;
  const std::string name = text.substr(0, equals);
  const std::string outcome = text.substr(equals + 1);
  for (Gateway::Method method : {Gateway::Method::PayPal, Gateway::Method::Venmo,
                                 Gateway::Method::GooglePay, Gateway::Method::ApplePay}) {
    if (name != Gateway::MethodName(method)) continue;
    if (outcome == "pay") {
      Gateway::ScriptNonce(method, "headless-" + name + "-nonce");
    } else if (outcome == "cancel") {
      Gateway::ScriptCancel(method);
    } else if (outcome == "fail") {
      Gateway::ScriptFailure(method, "declined");
    } else {
      return false;
    }
    return true;
  }
  return false;
}

// "--sign-in google=USER_ID": the Google sign-in SDK's next interactive sign-in ends with the
// user; the tokens stand for the ones Google would give and name the id only.
bool ScriptSignIn(const std::string& text) {
  const size_t equals = text.find('=');
  if (equals == std::string::npos || equals + 1 >= text.size()) return false;
  if (text.substr(0, equals) != "google") return false;
  eng::sdk::GoogleSignInUser user;
  user.UserId = text.substr(equals + 1);
  user.IdToken = "headless-id-token-" + user.UserId;
  user.AuthCode = "headless-auth-code-" + user.UserId;
  user.DisplayName = "Player " + user.UserId;
  eng::sdk::GoogleSignInSdk::DefaultInstance().ScriptSignIn(
      {.outcome = eng::sdk::GoogleSignInSdk::Outcome::Completed, .user = user, .failure = {}});
  return true;
}

struct Flags {
  // Seconds the ad network takes to fill a rewarded advert; negative: it fills none.
  double rewardedFillSeconds = -1;
  // The process ends at once, as a kill would end it, when a line containing this is logged:
  // how a test stands for a phone whose app dies at that point of a flow.
  std::string dieAtLog;
  // A picture is printed at the end of the frame in which a line containing one of these is
  // logged: how a road looks at a screen that never settles while it shows (a line rolling by).
  std::vector<std::string> showAtLog;
  bool quiet = false;
  bool show = false;
  bool autoplay = false;
};

bool Parse(int argc, char** argv, Corvel::App::RootOptions& options, Flags& flags) {
  for (int i = 1; i < argc; ++i) {
    std::string_view flag = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    auto servers = [&]() -> Corvel::App::RunServers& {
      if (!options.servers) options.servers.emplace();
      return *options.servers;
    };
    std::string text;
    if (flag == "--data") {
      if (!value(options.run.data_folder)) return false;
    } else if (flag == "--content") {
      if (!value(options.run.content_folder)) return false;
    } else if (flag == "--device") {
      if (!value(options.run.device_profile)) return false;
    } else if (flag == "--dt") {
      if (!value(text) || !Number(text, options.fixed_dt)) return false;
    } else if (flag == "--timeout") {
      if (!value(text) || !Number(text, options.timeout_seconds) || options.timeout_seconds <= 0)
        return false;
    } else if (flag == "--frames") {
      if (!value(text)) return false;
      char* end = nullptr;
      options.max_frames = std::strtol(text.c_str(), &end, 10);
      if (text.empty() || *end != '\0' || options.max_frames < 0) return false;
    } else if (flag == "--until") {
      if (!value(options.goal_state) || options.goal_state.empty()) return false;
    } else if (flag == "--until-window") {
      if (!value(options.goal_window) || options.goal_window.empty()) return false;
    } else if (flag == "--clock") {
      rt::DateTime start;
      if (!value(text) ||
          !rt::DateTime::TryParseExact(text, "yyyy-MM-dd'T'HH:mm:ss'Z'", rt::Culture::Invariant(),
                                       rt::DateTimeStyles::None, start))
        return false;
      options.clock_start_utc_ticks = start.Ticks();
    } else if (flag == "--match-seed") {
      if (!value(text)) return false;
      char* end = nullptr;
      errno = 0;
      const long long seed = std::strtoll(text.c_str(), &end, 10);
      if (text.empty() || *end != '\0' || errno != 0 || seed < INT32_MIN || seed > INT32_MAX)
        return false;
      options.match_seed = static_cast<int32_t>(seed);
    } else if (flag == "--settle") {
      options.goal_settled = true;
    } else if (flag == "--settle-seconds") {
      if (!value(text) || !Number(text, options.settle_seconds) || options.settle_seconds <= 0)
        return false;
    } else if (flag == "--answer") {
      if (!value(text)) return false;
      auto answer = Corvel::App::BoxAnswer::Parse(text);
      if (!answer) return false;
      options.answers.push_back(*answer);
    } else if (flag == "--tap") {
      if (!value(text) || text.empty()) return false;
      options.taps.push_back(text);
    } else if (flag == "--tap-link") {
      if (!value(text)) return false;
      auto tap = Corvel::App::ScriptedInput::ParseLinkTap(text);
      if (!tap) return false;
      options.taps.push_back(*tap);
    } else if (flag == "--drag") {
      if (!value(text)) return false;
      auto drag = Corvel::App::ScriptedInput::ParseDrag(text);
      if (!drag) return false;
      options.taps.push_back(*drag);
    } else if (flag == "--background-at") {
      if (!value(text) || text.empty()) return false;
      options.taps.push_back(Corvel::App::ScriptedInput::Backgrounding(text));
    } else if (flag == "--payment") {
      if (!value(text) || !ScriptPayment(text)) return false;
    } else if (flag == "--sign-in") {
      if (!value(text) || !ScriptSignIn(text)) return false;
    } else if (flag == "--rewarded-ads") {
      char* end = nullptr;
      if (!value(text) || text.empty()) return false;
      flags.rewardedFillSeconds = std::strtod(text.c_str(), &end);
      if (*end != '\0' || flags.rewardedFillSeconds < 0) return false;
    } else if (flag == "--web-pay") {
      // A web-payment build: the shop's purchases go through the payment page at URL.
      if (!value(text) || text.empty()) return false;
      Corvel::Shop::Setting_Payments::SetWebView(true);
      Corvel::Shop::Setting_Payments::SetUrl(text);
    } else if (flag == "--web-page") {
      // What the next page to load posts from its script once loaded: the player's doing on a
      // page no headless web view can run ("success", "cancel", "error" on the payment page).
      if (!value(text) || text.empty()) return false;
      eng::sdk::WebViewObject::ScriptPageMessage(text);
    } else if (flag == "--type") {
      if (!value(text)) return false;
      auto typing = Corvel::App::ScriptedInput::ParseTyping(text);
      if (!typing) return false;
      options.taps.push_back(*typing);
    } else if (flag == "--gateway") {
      if (!value(servers().gateway_url)) return false;
    } else if (flag == "--init-log") {
      if (!value(servers().init_log_url)) return false;
    } else if (flag == "--event-log") {
      if (!value(servers().event_log_url)) return false;
    } else if (flag == "--game-server") {
      if (!value(text) || !servers().SetGameServer(text)) return false;
    } else if (flag == "--die-at-log") {
      if (!value(flags.dieAtLog) || flags.dieAtLog.empty()) return false;
    } else if (flag == "--show-at-log") {
      if (!value(text) || text.empty()) return false;
      flags.showAtLog.push_back(text);
    } else if (flag == "--quiet") {
      flags.quiet = true;
    } else if (flag == "--show") {
      flags.show = true;
    } else if (flag == "--autoplay") {
      flags.autoplay = true;
    } else if (flag == "--help" || flag == "-h") {
      Usage();
      std::exit(0);
    } else {
      return false;
    }
  }
  return true;
}

int Run(const Corvel::App::RootOptions& options, const Flags& flags) {
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  const std::string mode = options.fixed_dt > 0.0
                               ? "fixed step " + std::to_string(options.fixed_dt) + " s"
                               : std::string("real time");
  eng::Log::Info("client_headless: started (" + mode + ", data '" + options.run.data_folder +
                 "', device '" + options.run.device_profile + "')");
  Corvel::App::RootOptions run = options;
  run.stop_requested = [] { return quit_signal != 0; };
  // What stands on a notice banner is tapped once the banner has slid in and rests there. A
  // tutorial's focus hole takes a touch only while the tutorial waits for one there, and is
  // tapped once it does, as a player follows the tutorial's steps. What stands on the dice board
  // is tapped once the board stands still.
  // What stands on the Rozed pattern guide is tapped once the guide has shown all its titles.
  auto guides = std::make_shared<PatternGuideWatch>();
  run.tap_ready = [guides](const eng::SceneObject& object) {
    if (!DiceBoardStill(object)) return false;
    if (const auto* hole = object.GetComponent<Corvel::Data::Unit_UI_Focus>())
      return hole->FocusImage && hole->FocusImage->RaycastTarget();
    if (const auto* guide = object.GetComponentInParent<PatternGuideWatch::Guide>())
      return guides->SeenEveryTitle(*guide);
    const auto* banner = object.GetComponentInParent<Corvel::Lobby::Notice_UI_Victory>();
    return !banner || LobbyWatch::Resting(*banner);
  };
  // The ad network answers as one in test mode does: an interstitial is always in stock, so the
  // flows that show one before they go on (the cash button, a game's end) see it shown and closed.
  eng::sdk::AdMediationSdk::ServeTestInterstitials(true);
  eng::sdk::AdMediationSdk::ServeTestRewardedAds(flags.rewardedFillSeconds);
  // The web view fetches the pages it is told to load and reports them loaded or failed, as the
  // device's would; it draws nothing and runs no script.
  eng::sdk::WebViewObject::LoadPages(true);
  // The headless player's road, while it is on one, holds the screen from settling.
  auto player = std::make_shared<std::unique_ptr<autoplay::Autoplayer>>();
  run.player_busy = [player] { return *player ? (*player)->Road() : std::string(); };
  Corvel::App::CompositionRoot root(std::move(run));
  // The root's run, with the lobby looked at after each frame, the last one too.
  LobbyWatch lobby;
  ScreenShow screen;
  if (flags.autoplay) {
    std::function<void(const std::string&)> show;
    if (flags.show) show = [](const std::string& when) { ScreenShow::Show(when); };
    *player = std::make_unique<autoplay::Autoplayer>(std::move(show));
  }
  // The texts of --show-at-log met by a logged line, shown once the frame is over (never from
  // inside the log call, which may come from the middle of a scene change).
  auto met = std::make_shared<std::vector<std::string>>();
  if (!flags.showAtLog.empty()) {
    eng::Log::AddSink([texts = flags.showAtLog, met](const eng::LogEntry& entry) {
      for (const std::string& text : texts) {
        if (entry.message.find(text) != std::string::npos) met->push_back(text);
      }
    });
  }
  std::string tabPictures;
  const Corvel::App::RunOutcome outcome = root.Run([&] {
    for (const std::string& text : std::exchange(*met, {}))
      ScreenShow::Show("at the log line \"" + text + "\"");
    lobby.Look();
    guides->Look(flags.show);
    if (*player) (*player)->Frame();
    if (flags.show) screen.AfterFrame(root.Outcome(), root.Finished());
    // The last lobby's pages while they still stand.
    if (root.Finished()) tabPictures = lobby.TabPictures();
  });
  std::fputs(tabPictures.c_str(), stdout);
  if (!lobby.Shown().empty()) std::fprintf(stdout, "client_headless: %s\n", lobby.Shown().c_str());
  std::fprintf(stdout, "client_headless: %s\n", outcome.Describe().c_str());
  std::fflush(stdout);
  return outcome.exit_code;
}

}  // namespace client_headless

int main(int argc, char** argv) {
  // Whole lines on both streams, so a log sent to one file keeps each line whole.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  std::setvbuf(stderr, nullptr, _IOLBF, 0);
  Corvel::App::RootOptions options;
  client_headless::Flags flags;
  if (!client_headless::Parse(argc, argv, options, flags)) {
    client_headless::Usage();
    return 2;
  }
  // No run goes on for ever: without a bound of its own it ends after this much wall time.
  if (options.timeout_seconds <= 0)
    options.timeout_seconds = client_headless::kDefaultTimeoutSeconds;
  if (flags.quiet) eng::Log::SetConsoleEnabled(false);
  if (!flags.dieAtLog.empty()) {
    eng::Log::AddSink([text = flags.dieAtLog](const eng::LogEntry& entry) {
      if (entry.message.find(text) == std::string::npos) return;
      std::fprintf(stderr, "client_headless: dying at the log line \"%s\"\n",
                   entry.message.c_str());
      std::fflush(nullptr);
      // No destructor, no save on quit: what is on disk is what a killed app leaves.
      std::_Exit(137);
    });
  }
  return client_headless::Run(options, flags);
}
