// The start-up road tests' shared set-up, compiled once for the test executable.
#include "app/state/tests/startup_road_fixture.h"
#include "data/client/info_user_local.h"
#include "meta/shell/popups/continue_game_template.h"
#include "tournaments/leaderboard/tournament_flow_port_fill.h"

namespace startup_road_fixture {

// Members declared in the header, the loopback servers among them, are built before this body
// runs, so their addresses and ports can already be read here. The body then sets up process-wide
// state step by step: configuration, ports, environment, client info, and last the scripted
// answers.
StartupRoadTest::StartupRoadTest() : driver_(0.05) {
  eng::RunConfig config;
  config.data_folder = folder_.Path().string();
  config.content_folder = PackageFolder().string();
  std::filesystem::create_directories(PackageFolder());
  eng::Application::Configure(config);
  eng::Application::SetInternetReachability(eng::NetworkReachability::ReachableViaLocalAreaNetwork);
  environment_->gateway = http_.BaseUrl() + "/connect";
  // The server clock (and the texts, replaced below) as the application fills them.
  App::RegisterFoundationPorts();
  // Has to follow RegisterFoundationPorts, which fills the same port with the application's own
  // texts and would otherwise win.
  Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<Strings>());
  Corvel::Data::RegisterNetworkPorts();
  Corvel::UIKit::RegisterNetworkPorts();
  Corvel::Plugins::RegisterNetworkPorts();
  App::RegisterNetworkPorts();
  App::RegisterLoginPorts();
  Corvel::UI::Popup::InstallTournamentFlowPort();
  N::Settings_Network::SetEnvironment(environment_);
  GeneratedClientInitializer::Register();
  Corvel::Plugins::Manager_Local_Notification::Instance().Initialize();
  // The client info is a singleton shared by the whole test executable, so it is cleared here and
  // again in the destructor to keep one test's account out of the next.
  Corvel::Data::Manager_Client_Info::Instance().Reset();
  AnswerGateway(200, Gateway(rpc_.Port()));
  // The patch address lists no bundle: the patch fetches its manifest and nothing else.
  const std::vector<uint8_t> manifest = eng::MessagePackSerializer::Serialize(
      AssetBundleMPManifest{}, eng::MessagePackSerializerOptions::Default());
  // The handler keeps its own copy of the bytes, because manifest is a local that ends with the
  // constructor while requests arrive later.
  bundles_.Handle("GET", "/bundles/assetbundledata-mp.data",
                  [body = std::string(manifest.begin(), manifest.end())](const HttpServerRequest&) {
                    HttpServerReply reply;
                    reply.body = body;
                    return reply;
                  });
  ScriptMainRoad();
}

StartupRoadTest::~StartupRoadTest() {
  // Comes first, while the server members still exist; they are destroyed only after this body
  // ends.
  SettleCalls();
  Corvel::UIKit::Manager_UI_Popup::CloseAll();
  Corvel::Data::Manager_Client_Info::Instance().Reset();
  // The bundle layer's web connections close before the patch address's server goes.
  AssetBundleManager::SetHttpClient(nullptr);
}

// Runs before the base destructor, whose SettleCalls still ticks frames. The machine holds raw
// pointers, so the watchers must be taken off its list before watchers_ frees them, or a late
// state change would call a dead object.
LaterFailureTest::~LaterFailureTest() {
  for (auto& watcher : watchers_) Machine().RemoveAppStateChangeListener(watcher.get());
}

std::string Environment::GameServerAddr() {
  return "127.0.0.1";
}

int32_t Environment::GameServerPort() {
  return 0;
}

bool Environment::UseSSL() {
  return false;
}

// Reads the field at each call, so a test can point gateway elsewhere after set-up and the next
// call returns the new address.
std::string Environment::GatewayDataUrl() {
  return gateway;
}

// Echoes the key in angle brackets, so a test can check which text was asked for without depending
// on a translation: "Retry" gives "<Retry>".
std::string Strings::GetString(std::string_view key) {
  return "<" + std::string(key) + ">";
}

std::shared_ptr<const rt::Culture> Strings::CurrentCultureInfo() {
  return rt::Culture::Get("en-US");
}

// Builds one log entry per event from its name, plus the detail a test needs to tell two events of
// the same class apart. The casts are independent checks: the first two append to the name, the
// later three replace it. The event must not be null.
void RecordingHandler::HandleEvent(const std::shared_ptr<Ev::IEvent>& iEvent) {
  auto* event = dynamic_cast<Ev::Lobby_Start_Event*>(iEvent.get());
  std::string name = event ? event->Name() : iEvent->ClassName();
  // With the flag set, the entry ends in "(today)", the form kCommonStartEvents lists; otherwise
  // the name stays bare.
  if (auto* attendance = dynamic_cast<Ev::Reward_Attendance*>(iEvent.get())) {
    name += attendance->TodayReceiveCheck ? "(today)" : "";
  }
  if (auto* payment = dynamic_cast<Ev::Compancation*>(iEvent.get()))
    name += "(" + std::to_string(payment->payIdx) + ")";
  if (auto* popup = dynamic_cast<Ev::Popup_Reserve_Lobby_Event*>(iEvent.get())) {
    name = "Popup_Reserve_Lobby_Event(" + std::to_string(popup->Eventindex) + ")";
  }
  if (auto* cashback = dynamic_cast<Ev::Reward_Personal_Cash_Back*>(iEvent.get())) {
    name = "Reward_Personal_Cash_Back(" + std::to_string(cashback->payBackId) + ")";
  }
  if (auto* recommend = dynamic_cast<Ev::Up_Recommend_Sign*>(iEvent.get())) {
    name = "Up_Recommend_Sign(" + recommend->Cash.ToString() + ")";
  }
  log_->push_back(name);
  // The event is marked complete at once, since this handler opens no window whose closing would
  // do it.
  iEvent->SetComplete();
}

// Looks for the bytes as one unbroken run. An empty pattern is found in any non-empty body, but
// not in an empty one, where begin and end coincide.
bool HasBytes(const std::vector<uint8_t>& body, std::vector<uint8_t> bytes) {
  return std::search(body.begin(), body.end(), bytes.begin(), bytes.end()) != body.end();
}

// Any new request restarts the count: one seen at the 20th quiet check means 30 more are needed.
// Checks made during a wallet refresh still count, so the wait can end as soon as the refresh
// does. After 3 seconds it gives up without reporting it.
void StartupRoadTest::SettleCalls() {
  std::size_t seen = rpc_.RequestCount();
  int quiet = 0;
  driver_.TickUntilWithin(
      [&] {
        const std::size_t now = rpc_.RequestCount();
        if (now != seen) {
          seen = now;
          quiet = 0;
          return false;
        }
        return ++quiet >= 30 && !Corvel::Outgame::Process_Outgame::Instance().IsRefreshingWallet();
      },
      3);
}

void StartupRoadTest::AnswerGateway(int status, std::string body, int delayMs) {
  http_.Handle("POST", "/connect", [status, body, delayMs](const HttpServerRequest&) {
    HttpServerReply reply;
    reply.status = status;
    reply.content_type = "application/json";
    reply.body = body;
    reply.delay_ms = delayMs;
    return reply;
  });
}

// Each window needs two matching entries in the map: a template under a GUID, and a catalogue
// override giving that GUID for the window's name. "g-fanpage", for example, must read the same in
// both places.
void StartupRoadTest::InstallWindowAssets() {
  AssetGUIDToPathMP map;
  packed_assets::AddPrefabTemplate(map, "g-fanpage", "UIFanpageBonusPopup", [] {
    eng::SceneObject* root = eng::SceneObject::Create("UIFanpageBonusPopup");
    root->AddComponent<eng::LayoutRect>();
    auto* bonus = root->AddComponent<Corvel::Outgame::Popup_UI_Fan_Page_Bonus>();
    for (auto type : {Corvel::Shared::REWARD_TYPE::GEM, Corvel::Shared::REWARD_TYPE::CASH,
                      Corvel::Shared::REWARD_TYPE::REAL_CASH}) {
      Corvel::Outgame::Popup_UI_Fan_Page_Bonus::Setting setting;
      setting.Type = type;
      bonus->Settings.push_back(setting);
    }
    return root;
  });
  packed_assets::AddPrefabTemplate(map, "g-leaderboard", "Popup_UI_Leaderboard", [] {
    eng::SceneObject* root = eng::SceneObject::Create("Popup_UI_Leaderboard");
    root->AddComponent<eng::LayoutRect>();
    auto* popup = root->AddComponent<Corvel::UI::Popup::Popup_UI_Leaderboard>();
    popup->CloseWindowButton = eng::SceneObject::Create("CloseWindowButton", root);
    return root;
  });
  packed_assets::AddPrefabTemplate(map, "g-continue", "UIPopup_Continue_Game",
                                   &Corvel::Game::Templates::ContinueGamePopup);
  packed_assets::AddSettingsOverride<App::Path_System_Resource>(
      map, PackageFolder(), R"({"UIPopup_Continue_Game":"g-continue"})");
  packed_assets::AddSettingsOverride<App::Path_Outgame_Prefab>(
      map, PackageFolder(),
      R"({"UIFanpageBonusPopup":"g-fanpage","Popup_UI_Leaderboard":"g-leaderboard"})");
  // Comes last because the map is serialized as it stands; entries added afterwards would not
  // reach the file.
  InstallPackedMap(map);
}

void StartupRoadTest::InstallPackedMap(const AssetGUIDToPathMP& map) {
  MessagePackInitializer::SetResolver(MessagePackInitializer::ResolverSlot::Resources,
                                      &ResourcesMessagePackResolver::Instance());
  MessagePackInitializer::RegisterResolvers();
  App::RegisterSettingsAssets();
  const std::vector<uint8_t> bytes =
      eng::MessagePackSerializer::Serialize(map, eng::MessagePackSerializerOptions::Default());
  testing_support::WriteFileText(
      PackageFolder() / std::string(ResourcesLoader::RESOURCES_GUID_TO_ASSET),
      std::string(bytes.begin(), bytes.end()));
  // The packed map must already be on disk when the loader initializes.
  ResourcesLoader::Instance()->Initialized();
}

Corvel::Game::Popup_Continue_Game* StartupRoadTest::OpenContinuePopup() {
  if (!UIManager::IsValidInstance()) return nullptr;
  auto* popup = UIManager::Instance()->GetUIBase<Corvel::Game::Popup_Continue_Game>(eUILayer::BASE);
  return popup && popup->IsOpen() ? popup : nullptr;
}

App::AppUpdater_State& StartupRoadTest::Machine() {
  return *App::AppUpdater_State::Instance();
}

// Gives an empty string while the machine has no current state.
std::string StartupRoadTest::CurrentName() {
  auto state = Machine().CurrentState();
  return state ? state->TypeName() : "";
}

// The listener is added before the machine is initialized, so the first state is recorded too.
// Repeats in a row collapse: A, A, B, A is kept as A, B, A. A null next state is recorded as
// "null".
void StartupRoadTest::Start() {
  struct Listener final : App::IAppStateChangeListener {
    std::vector<std::string>* names;
    void OnChange(const std::shared_ptr<St::Base_App_State>&,
                  const std::shared_ptr<St::Base_App_State>& next) override {
      const std::string name = next ? next->TypeName() : "null";
      if (names->empty() || names->back() != name) names->push_back(name);
    }
  };
  listener_ = std::make_unique<Listener>();
  // listener_ is typed as the interface because Listener is local to this function, hence the cast
  // to reach names.
  static_cast<Listener*>(listener_.get())->names = &states_;
  Machine().AddAppStateChangeListener(listener_.get());
  driver_.Tick();
  App::Initializer::InitializeOnLoad();
}

// Sees only the state current at each check. One entered and left between two checks is missed
// here, though states_ still records it.
bool StartupRoadTest::TickUntilState(const std::string& name, double seconds) {
  return driver_.TickUntilWithin([&] { return CurrentName() == name; }, seconds);
}

std::string StartupRoadTest::Calls() const {
  std::string text;
  for (const std::string& path : CallPaths()) text += path + "\n";
  return text;
}

std::string StartupRoadTest::Problems() const {
  std::string text;
  for (const eng::LogEntry& entry : log_.Entries()) {
    if (entry.level == eng::LogLevel::Warning || entry.level == eng::LogLevel::Error)
      text += entry.message + "\n";
  }
  return text;
}

std::vector<std::string> StartupRoadTest::CallPaths() const {
  std::vector<std::string> paths;
  for (const RpcRequest& request : rpc_.Requests()) paths.push_back(request.method);
  return paths;
}

std::string StartupRoadTest::OpenBoxTexts() {
  std::string text;
  for (auto& box : Corvel::UIKit::Manager_UI_Popup::OpenBoxes())
    text += box->TitleKey() + ": " + box->MessageText() + "\n";
  return text;
}

// Stops at the first box with the title. If that box is of another class the cast gives null, so
// null does not prove that no such box is open.
Corvel::UIKit::Ok_UI_Message_Box_2Core* StartupRoadTest::OpenBox(const std::string& titleKey) {
  for (auto& box : Corvel::UIKit::Manager_UI_Popup::OpenBoxes()) {
    if (box->TitleKey() == titleKey)
      return dynamic_cast<Corvel::UIKit::Ok_UI_Message_Box_2Core*>(box);
  }
  return nullptr;
}

// Can be called several times; each call adds another listener. Unlike the one in Start, it passes
// on every notification, repeats included. The function must not be empty, as calling an empty
// std::function throws.
void LaterFailureTest::Watch(Change change) {
  struct Watcher final : App::IAppStateChangeListener {
    Change change;
    void OnChange(const std::shared_ptr<St::Base_App_State>& previous,
                  const std::shared_ptr<St::Base_App_State>& next) override {
      change(previous, next);
    }
  };
  auto watcher = std::make_unique<Watcher>();
  watcher->change = std::move(change);
  Machine().AddAppStateChangeListener(watcher.get());
  // Moving the unique_ptr leaves the watcher at the same address, so the pointer given to the
  // machine stays valid.
  watchers_.push_back(std::move(watcher));
}

// The counter is shared so that copies of the handler advance together. With two replies, three
// calls get indexes 0, 1 and 1. The list needs at least one reply, since size() - 1 wraps round
// for an empty one.
void LaterFailureTest::AnswerInTurn(const std::string& path, std::vector<RpcReply> replies) {
  auto next = std::make_shared<std::atomic<std::size_t>>(0);
  rpc_.Handle("/" + path, [replies = std::move(replies), next](const RpcRequest&) {
    return replies[std::min(next->fetch_add(1), replies.size() - 1)];
  });
}

std::vector<RpcRequest> LaterFailureTest::CallsTo(const std::string& method) const {
  std::vector<RpcRequest> found;
  for (const RpcRequest& request : rpc_.Requests()) {
    if (request.method == method) found.push_back(request);
  }
  return found;
}

std::string LaterFailureTest::SessionName() {
  return eng::Application::identifier() + "." + Corvel::Data::Info_User_Local::BuildType() +
         ".SessionKeyV2";
}

std::string LaterFailureTest::LoginPlatformName() {
  return eng::Application::identifier() + "." + Corvel::Data::Info_User_Local::BuildType() +
         ".LoginPlatform";
}

// Scans the raw MessagePack bytes instead of decoding the request: 0x00 followed by 0xa0 is the
// number 0 and then an empty string, while 0xa1 'K' is the one-letter string "K", the scripted
// guest's key.
bool LaterFailureTest::GuestWithEmptyKey(const RpcRequest& request) {
  return HasBytes(request.body, {0x00, 0xa0}) && !HasBytes(request.body, {0xa1, 'K'});
}

// All the handlers share one list, so it shows the order across event classes. Call it before the
// events are handled; the factories hold the list too, so it outlives the caller's pointer.
std::shared_ptr<std::vector<std::string>> StartEventTest::RecordStartEvents() {
  auto handled = std::make_shared<std::vector<std::string>>();
  for (const char* name :
       {"Event_Enter_Lobby", "Event_Level_Up", "Reward_Attendance", "Reward_Invitee",
        "Reward_Fan_Page", "Reward_Inviter", "Pooling_Start_In_Game_Notice", "Complete_Achieve",
        "Start_Rolling", "VIPNotice", "Compancation", "Reward_Collect"}) {
    Ev::Manager_Event::RegisterHandlerClass(
        std::string("Corvel.Outgame.Event.Handler_") + name,
        [handled] { return std::make_shared<RecordingHandler>(handled); });
  }
  return handled;
}

// Compares whole entries: "Reward_Attendance" does not match "Reward_Attendance(today)".
bool StartEventTest::Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Does not look at IsOpen, unlike OpenContinuePopup, so a non-null result alone does not show that
// the popup is open.
Corvel::Outgame::Popup_UI_Fan_Page_Bonus* StartEventTest::OpenFanPagePopup() {
  if (!UIManager::IsValidInstance()) return nullptr;
  return UIManager::Instance()->GetUIBase<Corvel::Outgame::Popup_UI_Fan_Page_Bonus>(eUILayer::BASE);
}

}  // namespace startup_road_fixture
