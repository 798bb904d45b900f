/*
 * Lists debug console options that read and change settings, start replays and inject test events,
 * in builds other than Live. RegisterStartup adds a scene-load hook, the hook runs OnStartup, and
 * that creates the single SROptions object, lists it through Options and links the replay ports.
 * The object, its console group, the vibration steps and the download client share one store that
 * the static reset clears. Callbacks and coroutines can outlast the object, so they copy what they
 * need or check its alive_ token. Replays from pasted text, storage or the server all end in the
 * startReplay port.
 */
#include "app/services/debug/sr_options.h"

#include <cctype>
#include <exception>
#include <utility>

#include "app/state/app_updater_state.h"
#include "appcore/services/haptic_patterns.h"
#include "appcore/services/manager_time.h"
#include "appcore/settings/settings_game.h"
#include "cash/missions/data_cash_exchange.h"
#include "cash/notification/common_notification_permission_popup.h"
#include "data/client/info_runtime.h"
#include "data/client/info_user_local.h"
#include "data/client/info_user_profile.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_lobby_event_mission_info.h"
#include "engine/core/log.h"
#include "engine/net/http_client.h"
#include "engine/net/http_task.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/platform/application.h"
#include "engine/platform/link_address.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/json_record.h"
#include "engine/runtime/static_reset.h"
#include "engine/scene/scene_loader.h"
#include "engine/sdk/debug_console.h"
#include "engine/tasks/forget.h"
#include "events/queue/event_records.h"
#include "foundation/core/player_prefs.h"
#include "framework/core/base/debug_log.h"
#include "framework/core/util/kvx_util_encoding.h"
#include "games/minigames/game_ui_lucky_card.h"
#include "games/rules/common/corvel_module.h"
#include "games/session/common/context_game.h"
#include "games/session/rozed/rozed_game_setting.h"
#include "netclient/settings/settings_network.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "services/notifications/application_local_notification.h"
#include "ui/kit/popups/effect_ui_currency.h"
#include "ui/kit/windows/base_ui_top_notice.h"

namespace Corvel::App {

// The JSON of a stored replay file.
namespace replay_file {
// Download parses the file's text into this record and hands on Base64String; nothing here reads
// Score afterwards. The strings passed to Field are the JSON keys, so changing one would stop
// existing files from filling that member.
struct JsonData {
  int32_t Score = 0;
  std::string Base64String;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("SROptions.JsonData"));
    v.Member(rt::Field("Score", &JsonData::Score));
    v.Member(rt::Field("Base64String", &JsonData::Base64String));
  }
};
RT_JSON_DECLARE(JsonData)
RT_JSON_DEFINE(JsonData)
}  // namespace replay_file

namespace {

using eng::sdk::MakeOption;
using eng::sdk::OptionContainer;
using eng::sdk::OptionDefinition;
using eng::sdk::OptionKind;
using eng::sdk::OptionValue;
using replay_file::JsonData;

// The replay storage of this build.
constexpr const char* kReplayStorageHost = "https://replay.corvel.app";

// A null current means that no options exist, as in a Live build. group is kept so that OnShutdown
// can remove the same container that was added. A null http selects a curl client in
// HttpForDownload. The vibration steps sit here rather than in the object, so callbacks that hold
// no object pointer can reach them through the static VibrationTimes.
struct OptionsState {
  std::unique_ptr<SROptions> current;
  std::shared_ptr<OptionContainer> group;
  std::shared_ptr<eng::IHttpClient> http;
  std::string replayHost = kReplayStorageHost;
  std::vector<SROptions::Time_Vibration> vibrationTimes;
  bool startupRegistered = false;
};

// The reset is registered once, on the first call. It clears the fields in place, and replayHost
// goes back to the built-in host rather than to an empty text. Clearing startupRegistered lets
// RegisterStartup add its hook again after a reset.
OptionsState& OptionsStore() {
  static OptionsState state;
  static const bool registered = rt::StaticReset::Register([] {
    state.vibrationTimes.clear();
    state.group.reset();
    state.current.reset();
    state.http.reset();
    state.replayHost = kReplayStorageHost;
    state.startupRegistered = false;
  });
  (void)registered;
  return state;
}

// The network settings' server override, served by the options object.
class OptionsForcedConnection final : public Client::Network::IForcedConnection {
 public:
  // Looks the options object up on each call, so this object may stay installed in the network
  // settings while the options come and go. Without options it reports no override, an empty
  // address and port 0, and SwitchOff does nothing.
  bool ForcedConnection() override {
    return SROptions::Current() && SROptions::Current()->ForcedConnection();
  }
  std::string ServerIP() override {
    return SROptions::Current() ? SROptions::Current()->ServerIP() : std::string();
  }
  int32_t ServerPort() override {
    return SROptions::Current() ? SROptions::Current()->ServerPort() : 0;
  }
  void SwitchOff() override {
    if (SROptions::Current()) SROptions::Current()->SetForcedConnection(false);
  }
};

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

// The id as one path segment: every byte outside the unreserved set percent-encoded, so a
// '/', '?', '#' or '%' in a typed id never changes which file is asked for.
std::string EncodeSegment(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char ch : text) {
    // char may be signed, and a byte such as 0xE4 would then be negative and give a negative table
    // index. As an unsigned value 0xE4 splits into 14 and 4 and becomes "%E4"; a '/' (0x2F)
    // becomes "%2F".
    const auto c = static_cast<unsigned char>(ch);
    if (IsUnreserved(c)) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// Plain http is accepted when the link's host is a loopback address, which lets a local server
// answer without TLS; for other hosts the request is limited to https.
std::vector<std::string> SchemesFor(const std::string& url) {
  if (eng::IsLoopbackLinkHost(eng::LinkHost(url))) return {"https", "http"};
  return {"https"};
}

// A client installed with SetHttpClient wins. Otherwise each call makes a new curl client and
// attaches it to the frame loop, and the caller has to hold the returned pointer while the
// transfer runs.
std::shared_ptr<eng::IHttpClient> HttpForDownload() {
  if (OptionsStore().http) return OptionsStore().http;
  auto curl = std::make_shared<eng::CurlHttpClient>();
  curl->AttachToFrameLoop();
  return curl;
}

// One GET of a replay file: its game data's Base64 text, or none (logged).
eng::task::Task<std::optional<std::string>> Download(std::shared_ptr<eng::IHttpClient> http,
                                                     std::string url) {
  // http and url are parameters by value, so the coroutine frame keeps the client and the address
  // alive across the wait below, whatever the caller does with its own copies.
  eng::Log::Write(eng::LogLevel::Info, url);
  eng::HttpRequest request;
  request.url = url;
  request.allowed_schemes = SchemesFor(url);
  // Caps the body at 8 MiB (8 * 1024 * 1024 = 8388608 bytes) and the request at 30 seconds, so a
  // wrong address or a stalled server can neither fill memory nor leave the download pending
  // without end.
  request.max_body_bytes = 8 * 1024 * 1024;
  request.timeout_seconds = 30;
  auto operation = co_await eng::SendAsync(*http, std::move(request));
  std::string failure;
  if (operation->Result() != eng::HttpResult::Success) {
    failure = operation->Error();
  } else {
    // The handler is reached through its base type, so the cast can give null; the text is then
    // taken as empty instead of dereferencing a null pointer. An exception while parsing becomes
    // the logged failure text, and the caller gets no value, the same as for a failed request.
    auto* buffer = dynamic_cast<eng::DownloadHandlerBuffer*>(&operation->Handler());
    try {
      JsonData data;
      FromJson(rt::Json::Parse(buffer ? buffer->Text() : std::string()), data);
      co_return data.Base64String;
    } catch (const std::exception& error) {
      failure = error.what();
    }
  }
  DebugLog::Log("Exception : " + url + " - " + failure);
  co_return std::nullopt;
}

// Common end of the text-based replays: Base64 to bytes, then the startReplay port. It lets
// exceptions through, so callers wrap it in a try block. With no port linked the bytes are decoded
// and dropped.
void StartReplayOf(const std::string& base64) {
  // Bytes that are not Base64 and records the decoder refuses end here as an exception.
  const std::vector<uint8_t> bytes = KVX::KVXUtil::FromBase64(base64);
  auto& ports = DebugReplayPorts::Current();
  if (ports.startReplay) ports.startReplay(bytes);
}

// BoolOption, IntOption and TextOption turn typed callbacks into the console's OptionValue
// callbacks. An empty set leaves option.set unassigned, which is how LeagueCollectCount is listed
// without a way to change it. This helper takes no sort or label, so a caller that needs them sets
// the fields on the returned option, as DebugAddValue does.
OptionDefinition BoolOption(const char* name, const char* category, std::function<bool()> get,
                            std::function<void(bool)> set) {
  auto option = MakeOption(name, category, OptionKind::Bool);
  option.get = [get] { return OptionValue(get()); };
  if (set) option.set = [set](const OptionValue& v) { set(std::get<bool>(v)); };
  return option;
}

OptionDefinition IntOption(const char* name, const char* category, std::function<int32_t()> get,
                           std::function<void(int32_t)> set, int32_t sort = 0,
                           const char* label = "") {
  auto option = MakeOption(name, category, OptionKind::Int, sort, label);
  option.get = [get] { return OptionValue(get()); };
  if (set) option.set = [set](const OptionValue& v) { set(std::get<int32_t>(v)); };
  return option;
}

OptionDefinition TextOption(const char* name, const char* category,
                            std::function<std::string()> get, std::function<void(std::string)> set,
                            int32_t sort = 0, const char* label = "") {
  auto option = MakeOption(name, category, OptionKind::Text, sort, label);
  option.get = [get] { return OptionValue(get()); };
  if (set) option.set = [set](const OptionValue& v) { set(std::get<std::string>(v)); };
  return option;
}

OptionDefinition Action(const char* name, const char* category, std::function<void()> invoke,
                        int32_t sort = 0, const char* label = "") {
  auto option = MakeOption(name, category, OptionKind::Action, sort, label);
  option.invoke = std::move(invoke);
  return option;
}

}  // namespace

// The ports are function objects through which the replay options reach the game session, the
// lobby and the clipboard. The code here tests a port before calling it, because a static reset
// takes them back to their defaults and a test may link just some of them.
DebugReplayPorts& DebugReplayPorts::Current() {
  static DebugReplayPorts ports;
  static const bool registered = rt::StaticReset::Register([] { ports = DebugReplayPorts{}; });
  (void)registered;
  return ports;
}

// Fills just the ports that are still empty, so one installed beforehand stays in place and a
// second call changes nothing.
void DebugReplayPorts::LinkGameSession() {
  auto& ports = Current();
  if (!ports.startReplay) {
    ports.startReplay = [](std::span<const uint8_t> bytes) {
      const auto data = eng::MessagePackSerializer::Deserialize<Shared::GameData>(bytes);
      Game::Context_Game::Instance().StartReplay(data);
    };
  }
  if (!ports.lastGameData) {
    // Prefers the data of the ended game and falls back to the current game object's data. An
    // empty vector means that neither exists, and CopyGameDataToClipboard then leaves the
    // clipboard as it was.
    ports.lastGameData = []() -> std::vector<uint8_t> {
      auto& context = Game::Context_Game::Instance();
      const auto& end = context.GameEnd().EndGameData;
      std::shared_ptr<Shared::GameData> data = end ? end->GameData : nullptr;
      if (!data && context.GetGameImpl()) data = context.GetGameImpl()->SharedGameData();
      if (!data) return {};
      return eng::MessagePackSerializer::Serialize(*data);
    };
  }
  if (!ports.currentModule) {
    // Gives two path parts of a stored replay, the upper-cased game type and the module's version.
    // Without a current game that has a module there is no value, and ReplayFromS3 logs an error
    // and stops.
    ports.currentModule = []() -> std::optional<std::pair<std::string, int32_t>> {
      const auto& impl = Game::Context_Game::Instance().GetGameImpl();
      auto module = impl ? impl->GetModule() : nullptr;
      if (!module) return std::nullopt;
      std::string code = rt::ToString(Data::Manager_Client_Info::Instance().GameType());
      // toupper is undefined for negative values other than EOF, and char may be signed, hence the
      // cast to unsigned char first.
      for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      return std::make_pair(code, module->GetVersion());
    };
  }
}

SROptions::SROptions() = default;
SROptions::~SROptions() = default;

// The pointer is borrowed and is null before OnStartup, after OnShutdown and in Live builds, so
// callers test it and look it up again after a wait.
SROptions* SROptions::Current() {
  return OptionsStore().current.get();
}

// Does nothing in a Live build or when the object already exists, so a repeated call does not list
// the options twice. The same group goes to the console and to the store, where OnShutdown finds
// it.
void SROptions::OnStartup(::Util::Runtime::Util::eBuildType build) {
  if (build == ::Util::Runtime::Util::eBuildType::Live) return;
  auto& state = OptionsStore();
  if (state.current) return;
  state.current = std::make_unique<SROptions>();
  auto& console = eng::sdk::DebugConsole::Shared();
  state.group = state.current->Options();
  console.AddContainer(state.group);
  // The console shows a changed value once it hears of the change.
  state.current->PropertyChanged +=
      [](SROptions*, std::string name) { eng::sdk::DebugConsole::Shared().NotifyChanged(name); };
  Client::Network::Settings_Network::SetForcedConnection(
      std::make_shared<OptionsForcedConnection>());
  DebugReplayPorts::LinkGameSession();
  DebugReplayPorts::LinkLobby();
}

// Takes the main group and the vibration groups out of the console before the store forgets them,
// because RemoveContainer is given the pointers kept here. The replay ports and the startup hook
// stay as they are.
void SROptions::OnShutdown() {
  auto& state = OptionsStore();
  if (!state.current) return;
  eng::sdk::DebugConsole::Shared().RemoveContainer(state.group);
  for (auto& step : state.vibrationTimes)
    eng::sdk::DebugConsole::Shared().RemoveContainer(step._OptionContainer);
  state.vibrationTimes.clear();
  // Moving current into a local below leaves the store null at once, so lookups through Current()
  // during the destruction find no object, while the object itself lives until this function
  // returns.
  state.group.reset();
  Client::Network::Settings_Network::SetForcedConnection(nullptr);
  // Destroyed last: this may run inside a notice the instance is raising.
  auto ending = std::move(state.current);
}

// The flag keeps a second call from adding a second hook; the build given first is the one
// captured and used.
void SROptions::RegisterStartup(::Util::Runtime::Util::eBuildType build) {
  auto& state = OptionsStore();
  if (state.startupRegistered) return;
  state.startupRegistered = true;
  eng::SceneLoader::AddStartupHook(eng::SceneLoadHook::AfterSceneLoad,
                                   [build] { OnStartup(build); });
}

// Reads the seed through the live object, so it falls back to 0 in a Live build or after
// OnShutdown. The seed is a member and is lost with the object, unlike the server override, which
// is kept in player prefs.
int32_t SROptions::TestGameSeedInForce() {
  return Current() ? Current()->TestGameSeed() : 0;
}

// Hands out the stored text itself, so assigning to the result changes the host for later
// downloads; a download under way keeps the copy it made. The appended path begins with '/', so
// the host must not end with one.
std::string& SROptions::ReplayStorageHost() {
  return OptionsStore().replayHost;
}

void SROptions::SetHttpClient(std::shared_ptr<eng::IHttpClient> client) {
  OptionsStore().http = std::move(client);
}

// OnStartup's listener forwards the name to the console's NotifyChanged. Setters store the new
// value before calling this, so a listener that reads the option back gets the new value.
void SROptions::OnPropertyChanged(const std::string& name) {
  PropertyChanged.Invoke(this, name);
}

// ---- SERVER

bool SROptions::ForcedConnection() {
  return ::Util::Runtime::PlayerPrefsBool("ForceServerUse", false).Value();
}

void SROptions::SetForcedConnection(bool value) {
  ::Util::Runtime::PlayerPrefsBool("ForceServerUse", false).SetValue(value);
  OnPropertyChanged("ServerPort");
}

std::string SROptions::ServerIP() {
  return ::Util::Runtime::PlayerPrefsString("ForceServerIP", "").Value();
}

void SROptions::SetServerIP(std::string_view value) {
  ::Util::Runtime::PlayerPrefsString("ForceServerIP", "").SetValue(value);
  OnPropertyChanged("ServerIP");
}

int32_t SROptions::ServerPort() {
  return ::Util::Runtime::PlayerPrefsInt("ForceServerPort", 0).Value();
}

void SROptions::SetServerPort(int32_t value) {
  ::Util::Runtime::PlayerPrefsInt("ForceServerPort", 0).SetValue(value);
  OnPropertyChanged("ServerPort");
}

void SROptions::SetTestGameSeed(int32_t value) {
  _gameSeed = value;
  OnPropertyChanged("TestGameSeed");
}

// ---- ELO

void SROptions::SetGameCode() {
  // The match is exact and case-sensitive: "Bubble" is taken, while "bubble" leaves the settings'
  // code unchanged. Both ways go on to SetGameCodeStr, so a change is announced even when the
  // typed text was refused.
  if (gameTypeTemp == "Solitaire" || gameTypeTemp == "Bubble" || gameTypeTemp == "Rozed") {
    BuildScript::Settings_Game::Instance()->Code = gameTypeTemp;
  }
  SetGameCodeStr(BuildScript::Settings_Game::Instance()->Code);
}

std::string SROptions::GameCodeStr() const {
  return BuildScript::Settings_Game::Instance()->Code;
}

void SROptions::SetGameCodeStr(std::string value) {
  (void)value;  // the shown value always reads the settings' code
  OnPropertyChanged("GameTypeStr");
}

// ---- Utilities

void SROptions::ClearPlayerPrefs() {
  DebugLog::Log("Clearing PlayerPrefs");
  eng::StoredSettings::Shared().DeleteAll();
}

bool SROptions::AllowLocationCheck() const {
  return Data::Manager_Client_Info::Instance().Info_Runtime_Static().UseAdditionalLocationCode();
}

void SROptions::SetAllowLocationCheck(bool value) {
  Data::Manager_Client_Info::Instance().Info_Runtime_Static().SetUseAdditionalLocationCode(value);
  OnPropertyChanged("AllowLocationCheck");
}

// ---- Replay

void SROptions::CopyGameDataToClipboard() {
  auto& ports = DebugReplayPorts::Current();
  if (!ports.lastGameData || !ports.setClipboard) return;
  const auto bytes = ports.lastGameData();
  if (bytes.empty()) return;
  ports.setClipboard(KVX::KVXUtil::ToBase64(bytes));
}

// Shared by the clipboard and the typed code; emptyMessage tells which source was empty.
// Exceptions from bad Base64 or a refused record are logged here, so they do not escape into the
// console's callback.
void SROptions::ReplayFromCode(const std::string& code, const char* emptyMessage) {
  if (code.empty()) {
    DebugLog::LogError(emptyMessage);
    return;
  }
  try {
    StartReplayOf(code);
  } catch (const std::exception& failure) {
    DebugLog::LogError(std::string("Exception e : ") + failure.what());
  }
}

void SROptions::ReplayFromClipboard() {
  auto& ports = DebugReplayPorts::Current();
  ReplayFromCode(ports.getClipboard ? ports.getClipboard() : std::string(),
                 "text is null or empty");
}

// The one text serves three actions: Base64 data for Replay, a stored file's name for ReplayFromS3
// and a replay id for ReplayByID.
void SROptions::SetCode(std::string value) {
  _replayCode = std::move(value);
  OnPropertyChanged("Code");
}

void SROptions::Replay() {
  ReplayFromCode(_replayCode, "replayCode is null or empty");
}

void SROptions::Clear() {
  SetCode("");
}

// Builds the path below the storage host. The dot names need their own check because EncodeSegment
// leaves '.' unchanged and would let them through. Whether there is a result depends on id alone;
// gameCode and version do not affect it.
std::optional<std::string> SROptions::ReplayPath(bool failure, std::string_view gameCode,
                                                 int32_t version, std::string_view id) {
  // "", "." and ".." would name the folder or its parent rather than a file.
  if (id.empty() || id == "." || id == "..") return std::nullopt;
  // With failure false, game code "SOLITAIRE", version 3 and id "a/b" this gives
  // "/replaydata/SOLITAIRE/3/a%2Fb.replay"; with failure true the same name is looked for under
  // "/replaydata/failure/".
  return std::string(failure ? "/replaydata/failure/" : "/replaydata/") + EncodeSegment(gameCode) +
         "/" + std::to_string(version) + "/" + EncodeSegment(id) + ".replay";
}

// Looks for the typed id first among the normal replays and then, when that download yields
// nothing, in the failure folder. Game code and version come from the current game, so a replay
// stored under another type or version is not found this way.
eng::task::Task<void> SROptions::ReplayFromS3() {
  // Everything the download needs is copied here: the options object may go meanwhile.
  const std::string id = _replayCode;
  auto& ports = DebugReplayPorts::Current();
  const auto module = ports.currentModule ? ports.currentModule() : std::nullopt;
  if (!module) {
    eng::Log::Write(eng::LogLevel::Error, "module == null");
    co_return;
  }
  const auto path = ReplayPath(false, module->first, module->second, id);
  if (!path) {
    DebugLog::LogError("replay id is not a file name: \"" + id + "\"");
    co_return;
  }
  // Host, path parts and client are local copies, and no member is read after the first wait, so
  // the transfer does not depend on the options object.
  const std::string host = OptionsStore().replayHost;
  auto http = HttpForDownload();
  // Without a value the second request goes out on the same client. Its path is dereferenced
  // unchecked because ReplayPath refuses nothing but certain ids, and this id has already passed
  // above.
  auto base64 = co_await Download(http, host + *path);
  if (!base64)
    base64 = co_await Download(http, host + *ReplayPath(true, module->first, module->second, id));
  try {
    StartReplayOf(base64 ? *base64 : std::string());
  } catch (const std::exception& failure) {
    DebugLog::LogError(std::string("Exception e : ") + failure.what());
  }
}

// Asks the game server for the replay whose id is the typed code. No wrapper or no answer ends
// silently, and an error code is logged. An answer without game data is turned into an exception,
// so the catch below logs it like a failed decode. The record is serialized again because the port
// takes bytes.
eng::task::Task<void> SROptions::ReplayByID() {
  // Copied first: the options object may go while the answer is on its way.
  const std::string id = _replayCode;
  auto* wrapper = Client::Network::Wrapper_Magic_Onion_Service::Instance();
  if (!wrapper) co_return;
  eng::task::Task<rt::Ref<Shared::Data_Game_Replay>> request = wrapper->GetReplayData(rt::NStr(id));
  rt::Ref<Shared::Data_Game_Replay> answer = co_await request;
  if (!answer) co_return;
  if (answer->errorCode != Shared::ErrorCode::SUCCESS) {
    DebugLog::LogError("Get Reaply Data Fail : " + rt::ToString(answer->errorCode));
    co_return;
  }
  try {
    if (!answer->gameData) throw std::runtime_error("the answer holds no game data");
    auto& ports = DebugReplayPorts::Current();
    if (ports.startReplay)
      ports.startReplay(eng::MessagePackSerializer::Serialize(*answer->gameData));
  } catch (const std::exception& failure) {
    DebugLog::LogError(std::string("Exception e : ") + failure.what());
  }
}

namespace {

// The options object, while it lives; each step after a wait looks it up again.
SROptions* LiveOptions(const std::weak_ptr<bool>& alive) {
  // The token belongs to one particular object. If the options were shut down and created again
  // during a wait, Current() is non-null but the old token has expired, so a late answer is not
  // written into the new object.
  return alive.expired() ? nullptr : SROptions::Current();
}

// Compares the settings' spelling exactly; "Solitaire" and any code not listed here map to
// SOLITAIRE.
Shared::GameType GameTypeOfCode(const std::string& code) {
  if (code == "Bubble") return Shared::GameType::BUBBLE;
  if (code == "Rozed") return Shared::GameType::ROZED;
  return Shared::GameType::SOLITAIRE;
}

}  // namespace

void SROptions::SetUserELO(std::string value) {
  _userELO = std::move(value);
  OnPropertyChanged("UserELO");
}

void SROptions::SetRoomELO(std::string value) {
  _roomELO = std::move(value);
  OnPropertyChanged("RoomELO");
}

// Fills UserELO and then RoomELO, one request after the other, with the two texts doubling as
// status lines. The game type is read before the first wait, so changing the code meanwhile does
// not bring in another game's ratings. After each wait self takes the place of this and has to be
// tested before use.
eng::task::Task<void> SROptions::GetUserELO() {
  const std::weak_ptr<bool> alive = alive_;
  const Shared::GameType gameType = GameTypeOfCode(BuildScript::Settings_Game::Instance()->Code);
  auto& client = Data::Manager_Client_Info::Instance();
  const rt::Ref<Shared::Profile_User> profile = client.Info_User_Profile().Get();
  if (!profile) {
    SetUserELO("not found userInfo.");
    co_return;
  }
  SetUserELO("communicating...");
  auto* wrapper = Client::Network::Wrapper_Magic_Onion_Service::Instance();
  if (!wrapper) co_return;
  eng::task::Task<rt::Ref<Shared::Profile_Res_User>> profileRequest =
      wrapper->GetProfile_User(profile->accountUlid);
  rt::Ref<Shared::Profile_Res_User> answer = co_await profileRequest;
  SROptions* self = LiveOptions(alive);
  if (!self) co_return;
  std::string lines;
  if (answer && answer->userProfile && answer->userProfile->eloInfo &&
      !answer->userProfile->eloInfo->empty()) {
    // A map without an entry for the game reads as no ratings.
    if (const auto* ratings = answer->userProfile->eloInfo->Find(gameType)) {
      for (const auto& [feeType, rating] : *ratings) {
        // Adds one line per fee type: its name in brackets, the rating and a line break. If no
        // line was added, for whatever reason, the field says that nothing was found.
        lines += "[" + rt::ToString(feeType) + "]" + std::to_string(rating) + "\n";
      }
    }
  }
  self->SetUserELO(lines.empty() ? std::string("not found eloInfo.") : lines);

  const rt::Ref<Shared::MatchInfo> match =
      Data::Manager_Client_Info::Instance().Info_Matched_Game().Get();
  if (!match) {
    self->SetRoomELO("not found matchInfo.");
    co_return;
  }
  self->SetRoomELO("communicating...");
  eng::task::Task<rt::Ref<Shared::Elo_Game_Room_Avg>> roomRequest =
      wrapper->Elo_Game_Room_Avg(match->leagueId, match->roomId);
  rt::Ref<Shared::Elo_Game_Room_Avg> room = co_await roomRequest;
  self = LiveOptions(alive);
  if (!self) co_return;
  self->SetRoomELO(room ? std::to_string(room->roomAvgElo) : std::string("not found eloInfo."));
}

// Sends a lobby entry with the player's stored classification and logs the result; nothing here
// applies the answer to the client data. "send complete" is logged even when no answer came.
eng::task::Task<void> SROptions::SendTestLobbyEnter() {
  auto* wrapper = Client::Network::Wrapper_Magic_Onion_Service::Instance();
  if (!wrapper) co_return;
  const auto classification =
      Data::Manager_Client_Info::Instance().Info_User_Local().LobbyClassificationType();
  eng::task::Task<rt::Ref<Shared::LobbyInfo>> request = wrapper->LobbyEnter(classification);
  rt::Ref<Shared::LobbyInfo> answer = co_await request;
  if (answer) DebugLog::Log(rt::ToString(answer->errorCode));
  DebugLog::Log("send complete");
}

// ---- NOTICE

void SROptions::SetNoticeID(int32_t value) {
  _notice_id = value;
  OnPropertyChanged("NoticeID");
}

// Feeds a made-up GAME_WIN alarm into the client data, so no match has to be won. The id comes
// from the NoticeID option, and data gets an empty record rather than staying null.
void SROptions::ShowVictoryNotice() {
  Shared::Alarm_Ingame alarm;
  alarm.alarmType = Shared::NoticeType::GAME_WIN;
  alarm.id = _notice_id;
  alarm.text = std::string("test notice");
  alarm.startTime = rt::DateTime::UtcNow();
  alarm.data = rt::New<Shared::AlarmData>();
  Data::ClientInfoNetworkData().ApplyAlarms({alarm});
}

void SROptions::SetGameEndNotice() {
  Shared::RedDotInfo dot;
  dot.reddotType = Shared::RedDotType::VIP_CASH_BOUNCE_BACK;
  dot.reddot = 1;
  Data::ClientInfoNetworkData().ApplyRedDots({dot});
}

// ---- MultiEvent

void SROptions::SetEventID(int32_t value) {
  _EventID = value;
  OnPropertyChanged("EventID");
}
void SROptions::SetRound(int32_t value) {
  _Round = value;
  OnPropertyChanged("Round");
}
void SROptions::SetMaxRound(int32_t value) {
  _MaxRound = value;
  OnPropertyChanged("MaxRound");
}
void SROptions::SetCurrentValue(int32_t value) {
  _CurrentValue = value;
  OnPropertyChanged("CurrentValue");
}
void SROptions::SetResourceName(std::string value) {
  _ResourceName = std::move(value);
  OnPropertyChanged("_ResourceName");
}
void SROptions::SetReceived(bool value) {
  _Received = value;
  OnPropertyChanged("Received");
}

// Puts a made-up multi-round event and one sub-mission into the lobby's missions, using the round,
// maximum, current value and resource name typed in the console. The event id is set to 199900
// here, so an EventID typed before is replaced; the sub-mission takes 199901. Both ids are removed
// before they are applied, so the button can be pressed again with other values.
void SROptions::SetDummyMultiEventInfo() {
  auto& ports = DebugReplayPorts::Current();
  auto* missions = ports.lobbyEventMissions ? ports.lobbyEventMissions() : nullptr;
  if (!missions) return;
  SetEventID(199900);
  if (ports.forceRemoveGauge) ports.forceRemoveGauge(_EventID, _ResourceName);
  missions->Remove(_EventID);

  auto& client = Data::Manager_Client_Info::Instance();
  const rt::DateTime now = Manager_Time::Instance().GetCurrentTime();
  Shared::Mission_Event master;
  master.eventIndex = _EventID;
  master.resourceName = _ResourceName;
  master.multiRoundCurrent = _Round;
  master.currentValue = _CurrentValue;
  master.classification = client.Info_User_Local().LobbyClassificationType();
  master.eventType = Shared::EVENT_GOAL_TYPE::MULTI_EVENT;
  master.eventStartTime = now;
  master.eventEndTime = now.AddSeconds(86400);
  master.multiRoundMax = _MaxRound;
  std::vector<Shared::Reward_Multi_Event_Round_Goal> goals;
  // i counts from 0 while rounds count from 1. With _MaxRound 3 the rounds need 5, 8 and 11 and
  // pay 10, 20 and 30 gems. A maximum of 0 or less gives no goals at all.
  for (int32_t i = 0; i < _MaxRound; ++i) {
    Shared::Reward_Multi_Event_Round_Goal goal;
    goal.round = i + 1;
    goal.goalCount = i * _MaxRound + 5;
    goal.rewards = {Shared::ItemTypeValue(Shared::REWARD_TYPE::GEM, rt::Decimal(i * 10 + 10))};
    goals.push_back(goal);
  }
  // Copies the chosen round's reward and target into the event itself: round 2 of 3 gives target 8
  // and 20 gems. A round outside 1 to _MaxRound matches nothing, and both fields keep their
  // defaults. goals is moved away after this loop because the loop still reads it.
  for (const auto& goal : goals) {
    if (goal.round != _Round) continue;
    master.multiRoundRewards = {goal.rewards[0]};
    master.targetValue = goal.goalCount;
  }
  master.multiRoundRewardsTotal = std::move(goals);
  missions->Apply(master);

  missions->Remove(_EventID + 1);
  Shared::Mission_Event sub;
  sub.eventIndex = _EventID + 1;
  sub.masterEvent = _EventID;
  sub.targetValue = 1;
  sub.eventType = Shared::EVENT_GOAL_TYPE::LEAGUEPLAY;
  sub.rewards = {Shared::ItemTypeValue(Shared::REWARD_TYPE::EVENTPOINT, rt::Decimal(1))};
  sub.enableCategory = {Shared::LEAGUE_CATEGORY::BASIC, Shared::LEAGUE_CATEGORY::EVENT,
                        Shared::LEAGUE_CATEGORY::RECOMMEND, Shared::LEAGUE_CATEGORY::SPIN_N_GO,
                        Shared::LEAGUE_CATEGORY::TIME_GUARANTEED};
  missions->Apply(sub);
  if (ports.forceRefreshLobbyEvents) ports.forceRefreshLobbyEvents(master.currentValue);
}

// ---- VIP and PersonalCashback

void SROptions::CashbackCollect() {
  if (auto* events = Outgame::Event::Manager_Event::Instance()) {
    events->RaiseEvent(std::make_shared<Outgame::Event::Collect_Cash_Back>());
  }
}

// Uses the same id, -1, as PersonalCashbackCollect, so the two test events refer to one entry and
// have to change together. Mind the spelling: payBackId in this event, PayBackId in the other.
void SROptions::PersonalCashbackSettings() {
  auto event = std::make_shared<Outgame::Event::Reward_Personal_Cash_Back>();
  event->payBackId = -1;
  if (auto* events = Outgame::Event::Manager_Event::Instance()) events->RaiseEvent(event);
}

void SROptions::PersonalCashbackCollect() {
  auto event = std::make_shared<Outgame::Event::Collect_Personal_Cash_Back>();
  event->PayBackId = -1;
  if (auto* events = Outgame::Event::Manager_Event::Instance()) events->RaiseEvent(event);
}

// ---- Vibration_Custom

std::vector<SROptions::Time_Vibration>& SROptions::VibrationTimes() {
  return OptionsStore().vibrationTimes;
}

// Builds a console group with a time and an amplitude value for one step and records it in step,
// so that RemoveTime and OnShutdown can take it out again. step has to be the element in the list
// and not a copy, or the recorded group would be lost with the copy.
void SROptions::AddVibrationGroup(Time_Vibration& step) {
  auto group = std::make_shared<OptionContainer>();
  const int32_t index = step.index;
  // The options find their step by index: the list may move its steps as it grows.
  const auto find = [index]() -> Time_Vibration* {
    for (auto& s : VibrationTimes()) {
      if (s.index == index) return &s;
    }
    return nullptr;
  };
  auto time = MakeOption("Time_" + std::to_string(index), "Vibration_Custom", OptionKind::Float, 1);
  // Time runs from 0 to 30 and amplitude from 0 to 1, both in increments of 0.01. Once the step is
  // gone, get answers 0 and set is ignored, so an option that is still held does not reach freed
  // memory.
  time.minimum = 0;
  time.maximum = 30;
  time.increment = 0.01;
  time.get = [find] { return OptionValue(find() ? find()->time : 0.0f); };
  time.set = [find](const OptionValue& v) {
    if (auto* s = find()) s->time = std::get<float>(v);
  };
  group->AddOption(time);
  auto amplitude =
      MakeOption("amplitude_" + std::to_string(index), "Vibration_Custom", OptionKind::Float, 1);
  amplitude.minimum = 0;
  amplitude.maximum = 1;
  amplitude.increment = 0.01;
  amplitude.get = [find] { return OptionValue(find() ? find()->amplitude : 0.0f); };
  amplitude.set = [find](const OptionValue& v) {
    if (auto* s = find()) s->amplitude = std::get<float>(v);
  };
  group->AddOption(amplitude);
  step._OptionContainer = group;
  eng::sdk::DebugConsole::Shared().AddContainer(group);
}

void SROptions::AddTime() {
  auto& steps = VibrationTimes();
  Time_Vibration step;
  // Indices start at 1 and stay gapless because RemoveTime takes from the end: with steps 1, 2 and
  // 3, removing and adding gives 3 again. Removing step 2 instead would make the next index a
  // second 3, and the lookup in AddVibrationGroup would find the first one for both.
  step.index = static_cast<int32_t>(steps.size()) + 1;
  if (!steps.empty()) {
    step.time = steps.back().time;
    step.amplitude = steps.back().amplitude;
  }
  // push_back comes first, because it may move the steps and AddVibrationGroup writes into the
  // element that stays in the list.
  steps.push_back(step);
  AddVibrationGroup(steps.back());
}

void SROptions::RemoveTime() {
  auto& steps = VibrationTimes();
  if (steps.empty()) return;
  // Copied before pop_back destroys the step that holds it; the console is given this pointer to
  // remove the group.
  auto group = steps.back()._OptionContainer;
  steps.pop_back();
  eng::sdk::DebugConsole::Shared().RemoveContainer(group);
}

// Splits the steps into two lists of equal length, where entry i of both belongs to step i, which
// is the form Pattern takes. CopyCustom does the same but puts the pattern on the clipboard as
// text instead of playing it.
void SROptions::OnPlayPresetCustom() {
  const auto& steps = VibrationTimes();
  if (steps.empty()) return;
  std::vector<float> times;
  std::vector<float> amplitudes;
  for (const auto& s : steps) {
    times.push_back(s.time);
    amplitudes.push_back(s.amplitude);
  }
  const ::Game::HapticPatterns::Pattern pattern(times, amplitudes);
  ::Game::HapticPatterns::PlayPattern(&pattern);
}

void SROptions::CopyCustom() {
  const auto& steps = VibrationTimes();
  auto& ports = DebugReplayPorts::Current();
  if (steps.empty() || !ports.setClipboard) return;
  std::vector<float> times;
  std::vector<float> amplitudes;
  for (const auto& s : steps) {
    times.push_back(s.time);
    amplitudes.push_back(s.amplitude);
  }
  ports.setClipboard(
      ::Game::HapticPatterns::ToClip(::Game::HapticPatterns::Pattern(times, amplitudes)));
}

// ---- 推送通知 and Test

void SROptions::SetDebugNotification() {
  LocalNotification::Application_Local_Notification::Instance().ApplicationPause(true);
}

void SROptions::SetDebugSetTime() {
  Manager_Time::Instance().SetServerTime(minute);
}

void SROptions::SetDebugDelete() {
  Cash::Common_Notification_Permission_Popup::DeleteClaimData();
}

// ---- Minigame

void SROptions::LuckyCard() {
  MiniGame::Game_UI_Lucky_Card::Open();
}

// Without a settings instance this reads as false, and the setter below drops the value.
bool SROptions::RozedGameSettingIsTest() const {
  const auto settings = ::Game::Rozed::GameData::RozedGameSetting::Instance();
  return settings && settings->IsTest;
}

void SROptions::SetRozedGameSettingIsTest(bool value) {
  if (const auto settings = ::Game::Rozed::GameData::RozedGameSetting::Instance())
    settings->IsTest = value;
}

void SROptions::ApplicationQuit() {
  eng::Application::Quit();
}
void SROptions::GameRestart() {
  AppUpdater_State::Restart();
}
void SROptions::Relogin() {
  AppUpdater_State::Relogin();
}

// ---- the console's listing

std::shared_ptr<OptionContainer> SROptions::Options() {
  // The callbacks built here go to a console that may keep them after the object is gone. self
  // therefore pairs the raw pointer with the alive_ token, and an expired token turns a read into
  // its fallback and a write or an action into nothing.
  auto group = std::make_shared<OptionContainer>();
  const std::weak_ptr<bool> alive = alive_;
  // Each option reaches the object only while it lives.
  const auto self = [this, alive]() -> SROptions* { return alive.expired() ? nullptr : this; };
  // Wraps setters and actions alike: the console's arguments are passed on after the object, so an
  // action's fn takes just SROptions& and a setter's also takes the value.
  const auto with = [self](auto fn) {
    return [self, fn](auto&&... args) {
      if (auto* o = self()) fn(*o, std::forward<decltype(args)>(args)...);
    };
  };
  // fn and fallback have to agree on a type, since both feed one conditional expression; text
  // options pass std::string() for this reason, and DebugValue passes a ready OptionValue.
  const auto read = [self](auto fn, auto fallback) {
    return [self, fn, fallback] { return self() ? fn(*self()) : fallback; };
  };

  group->AddOption(BoolOption("ForcedConnection", "SERVER",
                              read([](SROptions& o) { return o.ForcedConnection(); }, false),
                              with([](SROptions& o, bool v) { o.SetForcedConnection(v); })));
  group->AddOption(TextOption("ServerIP", "SERVER",
                              read([](SROptions& o) { return o.ServerIP(); }, std::string()),
                              with([](SROptions& o, std::string v) { o.SetServerIP(v); })));
  group->AddOption(IntOption("ServerPort", "SERVER",
                             read([](SROptions& o) { return o.ServerPort(); }, 0),
                             with([](SROptions& o, int32_t v) { o.SetServerPort(v); })));
  group->AddOption(IntOption("TestGameSeed", "SOLITAIRE",
                             read([](SROptions& o) { return o.TestGameSeed(); }, 0),
                             with([](SROptions& o, int32_t v) { o.SetTestGameSeed(v); })));

  group->AddOption(
      TextOption("UserELO", "ELO", read([](SROptions& o) { return o.UserELO(); }, std::string()),
                 with([](SROptions& o, std::string v) { o.SetUserELO(std::move(v)); })));
  group->AddOption(
      TextOption("RoomELO", "ELO", read([](SROptions& o) { return o.RoomELO(); }, std::string()),
                 with([](SROptions& o, std::string v) { o.SetRoomELO(std::move(v)); })));
  // GetUserELO is a coroutine, and a console callback has nothing to await it with, so the task
  // goes to Forget. Such coroutines have to guard themselves against the object going away,
  // because the check in with happens once, at the start.
  group->AddOption(
      Action("GetUserELO", "ELO", with([](SROptions& o) { eng::task::Forget(o.GetUserELO()); })));
  group->AddOption(
      Action("SetGameCode", "ELO", with([](SROptions& o) { o.SetGameCode(); }), 2, "设置游戏类型"));
  group->AddOption(TextOption(
      "GameTypeStr", "ELO", read([](SROptions& o) { return o.GameTypeStr(); }, std::string()),
      with([](SROptions& o, std::string v) { o.SetGameTypeStr(std::move(v)); }), 2, "游戏类型"));
  group->AddOption(TextOption(
      "GameCodeStr", "ELO", read([](SROptions& o) { return o.GameCodeStr(); }, std::string()),
      with([](SROptions& o, std::string v) { o.SetGameCodeStr(std::move(v)); }), 3,
      "当前游戏类型"));

  group->AddOption(
      Action("ClearPlayerPrefs", "Utilities", with([](SROptions& o) { o.ClearPlayerPrefs(); })));
  group->AddOption(TextOption(
      "PushToken", "Utilities", read([](SROptions& o) { return o.PushToken(); }, std::string()),
      with([](SROptions& o, std::string v) { o.SetPushToken(std::move(v)); })));
  group->AddOption(
      Action("CurrentPushToken", "Utilities", with([](SROptions& o) { o.CurrentPushToken(); })));
  group->AddOption(BoolOption("AllowLocationCheck", "Utilities",
                              read([](SROptions& o) { return o.AllowLocationCheck(); }, false),
                              with([](SROptions& o, bool v) { o.SetAllowLocationCheck(v); })));

  group->AddOption(Action("CopyGameDataToClipboard", "Replay",
                          with([](SROptions& o) { o.CopyGameDataToClipboard(); })));
  group->AddOption(
      Action("ReplayFromClipboard", "Replay", with([](SROptions& o) { o.ReplayFromClipboard(); })));
  group->AddOption(TextOption("Code", "Replay",
                              read([](SROptions& o) { return o.Code(); }, std::string()),
                              with([](SROptions& o, std::string v) { o.SetCode(std::move(v)); })));
  group->AddOption(Action("Replay", "Replay", with([](SROptions& o) { o.Replay(); })));
  group->AddOption(Action("Clear", "Replay", with([](SROptions& o) { o.Clear(); })));
  group->AddOption(Action("ReplayFromS3", "Replay",
                          with([](SROptions& o) { eng::task::Forget(o.ReplayFromS3()); })));
  group->AddOption(Action("ReplayByID", "Replay",
                          with([](SROptions& o) { eng::task::Forget(o.ReplayByID()); })));
  group->AddOption(Action("SendTestLobbyEnter", "Test Network",
                          with([](SROptions& o) { eng::task::Forget(o.SendTestLobbyEnter()); })));

  group->AddOption(BoolOption("RozedGameSettingIsTest", "Test",
                              read([](SROptions& o) { return o.RozedGameSettingIsTest(); }, false),
                              with([](SROptions& o, bool v) { o.SetRozedGameSettingIsTest(v); })));
  group->AddOption(
      Action("ApplicationQuit", "Test", with([](SROptions& o) { o.ApplicationQuit(); })));
  group->AddOption(Action("GameRestart", "Test", with([](SROptions& o) { o.GameRestart(); })));
  group->AddOption(Action("Relogin", "Test", with([](SROptions& o) { o.Relogin(); })));
  group->AddOption(Action("TestSoundPopup", "Test",
                          with([](SROptions& o) { eng::task::Forget(o.TestSoundPopup()); })));
  group->AddOption(Action("TestPopup_Recommend_Push", "Test", with([](SROptions& o) {
                            eng::task::Forget(o.TestPopup_Recommend_Push());
                          })));
  group->AddOption(
      Action("CopyInviteRewardLink", "Test", with([](SROptions& o) { o.CopyInviteRewardLink(); })));
  group->AddOption(
      Action("CopyInviteGameLink", "Test", with([](SROptions& o) { o.CopyInviteGameLink(); })));
  group->AddOption(Action("GotoNotificationPermission", "Test",
                          with([](SROptions& o) { o.GotoNotificationPermission(); })));
  group->AddOption(Action("StoreReview", "Test",
                          with([](SROptions& o) { eng::task::Forget(o.StoreReview()); })));
  group->AddOption(Action("TestWinnersTipPopup", "Test",
                          with([](SROptions& o) { eng::task::Forget(o.TestWinnersTipPopup()); })));
  group->AddOption(
      Action("Withdraw_UI_Common", "Test", with([](SROptions& o) { o.Withdraw_UI_Common(); })));

  // The currency test values are static, so their callbacks need no object check. CurrencyInterval
  // and CurrencyValue are built by hand below because the helpers cover Bool, Int, Text and Action
  // but not Float.
  group->AddOption(BoolOption(
      "CurrencyTest", "CurrencyTest", [] { return UIKit::Effect_UI_Currency::CurrencyTest; },
      [](bool v) { UIKit::Effect_UI_Currency::CurrencyTest = v; }));
  group->AddOption(TextOption(
      "CurrencyTestValue", "CurrencyTest",
      [] { return UIKit::Effect_UI_Currency::CurrencyTestValue; },
      [](std::string v) { UIKit::Effect_UI_Currency::CurrencyTestValue = std::move(v); }));
  {
    auto interval = MakeOption("CurrencyInterval", "CurrencyTest", OptionKind::Float);
    interval.get = [] { return OptionValue(UIKit::Effect_UI_Currency::CurrencyInterval); };
    interval.set = [](const OptionValue& v) {
      UIKit::Effect_UI_Currency::CurrencyInterval = std::get<float>(v);
    };
    group->AddOption(interval);
    auto value = MakeOption("CurrencyValue", "CurrencyTest", OptionKind::Float);
    value.get = [] { return OptionValue(CurrencyValue()); };
    value.set = [](const OptionValue& v) { CurrencyValue() = std::get<float>(v); };
    group->AddOption(value);
  }
  group->AddOption(
      Action("AddGem", "CurrencyTest", with([](SROptions& o) { eng::task::Forget(o.AddGem()); })));
  group->AddOption(Action("AddCash", "CurrencyTest",
                          with([](SROptions& o) { eng::task::Forget(o.AddCash()); })));
  group->AddOption(
      Action("AddExp", "CurrencyTest", with([](SROptions& o) { eng::task::Forget(o.AddExp()); })));
  group->AddOption(Action("AddTicket", "CurrencyTest",
                          with([](SROptions& o) { eng::task::Forget(o.AddTicket()); })));
  group->AddOption(Action("AddVipPoint", "CurrencyTest",
                          with([](SROptions& o) { eng::task::Forget(o.AddVipPoint()); })));

  group->AddOption(BoolOption("IsProduct", "Braintree",
                              read([](SROptions& o) { return o.IsProduct(); }, false),
                              with([](SROptions& o, bool v) { o.SetIsProduct(v); })));
  group->AddOption(
      IntOption("FriendRoomNumberOfPlayer", "Friend",
                read([](SROptions& o) { return o.FriendRoomNumberOfPlayer(); }, 0),
                with([](SROptions& o, int32_t v) { o.SetFriendRoomNumberOfPlayer(v); })));
  group->AddOption(
      TextOption("FriendRoomJoinCode", "Friend",
                 read([](SROptions& o) { return o.FriendRoomJoinCode(); }, std::string()),
                 with([](SROptions& o, std::string v) { o.SetFriendRoomJoinCode(std::move(v)); })));
  group->AddOption(BoolOption("IsFriendJoin", "Friend",
                              read([](SROptions& o) { return o.IsFriendJoin(); }, false),
                              with([](SROptions& o, bool v) { o.SetIsFriendJoin(v); })));

  group->AddOption(IntOption("NoticeID", "NOTICE",
                             read([](SROptions& o) { return o.NoticeID(); }, 0),
                             with([](SROptions& o, int32_t v) { o.SetNoticeID(v); })));
  group->AddOption(
      Action("ShowVictoryNotice", "NOTICE", with([](SROptions& o) { o.ShowVictoryNotice(); })));
  group->AddOption(
      Action("SetGameEndNotice", "NOTICE", with([](SROptions& o) { o.SetGameEndNotice(); })));
  // The VIP top notice's own test: "NoticeTest" on the notice the lobby keeps.
  group->AddOption(
      Action("NoticeTest", "NOTICE", [] { UIKit::Messaging_UI_Top_Notice_Firebase::ShowTest(); }));

  group->AddOption(IntOption("EventID", "MultiEvent",
                             read([](SROptions& o) { return o.EventID(); }, 0),
                             with([](SROptions& o, int32_t v) { o.SetEventID(v); })));
  group->AddOption(IntOption("Round", "MultiEvent", read([](SROptions& o) { return o.Round(); }, 0),
                             with([](SROptions& o, int32_t v) { o.SetRound(v); })));
  group->AddOption(IntOption("MaxRound", "MultiEvent",
                             read([](SROptions& o) { return o.MaxRound(); }, 0),
                             with([](SROptions& o, int32_t v) { o.SetMaxRound(v); })));
  group->AddOption(IntOption("CurrentValue", "MultiEvent",
                             read([](SROptions& o) { return o.CurrentValue(); }, 0),
                             with([](SROptions& o, int32_t v) { o.SetCurrentValue(v); })));
  group->AddOption(
      TextOption("ResourceName", "MultiEvent",
                 read([](SROptions& o) { return o.ResourceName(); }, std::string()),
                 with([](SROptions& o, std::string v) { o.SetResourceName(std::move(v)); })));
  group->AddOption(BoolOption("Received", "MultiEvent",
                              read([](SROptions& o) { return o.Received(); }, false),
                              with([](SROptions& o, bool v) { o.SetReceived(v); })));
  group->AddOption(Action("GetCurrentTabMultiEventValue", "MultiEvent",
                          with([](SROptions& o) { o.GetCurrentTabMultiEventValue(); })));
  group->AddOption(Action("SetDummyMultiEventInfo", "MultiEvent",
                          with([](SROptions& o) { o.SetDummyMultiEventInfo(); })));
  group->AddOption(Action("ApplyMultiEventInfo", "MultiEvent",
                          with([](SROptions& o) { o.ApplyMultiEventInfo(); })));
  group->AddOption(Action("OpenCompleteRoundPopup", "MultiEvent", with([](SROptions& o) {
                            eng::task::Forget(o.OpenCompleteRoundPopup());
                          })));

  group->AddOption(
      Action("CashbackCollect", "VIP", with([](SROptions& o) { o.CashbackCollect(); })));
  group->AddOption(Action("PersonalCashbackSettings", "PersonalCashback",
                          with([](SROptions& o) { o.PersonalCashbackSettings(); })));
  group->AddOption(Action("PersonalCashbackCollect", "PersonalCashback",
                          with([](SROptions& o) { o.PersonalCashbackCollect(); })));

  group->AddOption(Action("AddTime", "Vibration_Custom", with([](SROptions& o) { o.AddTime(); })));
  group->AddOption(
      Action("RemoveTime", "Vibration_Custom", with([](SROptions& o) { o.RemoveTime(); })));
  group->AddOption(Action("OnPlayPresetCustom", "Vibration_Custom",
                          with([](SROptions& o) { o.OnPlayPresetCustom(); })));
  group->AddOption(
      Action("CopyCustom", "Vibration_Custom", with([](SROptions& o) { o.CopyCustom(); })));

  group->AddOption(Action("SetDebugNotification", "推送通知",
                          with([](SROptions& o) { o.SetDebugNotification(); }), 0, "设置推送"));
  // minute is a field written straight from the lambda, so editing it raises no PropertyChanged
  // and runs nothing else until the SetDebugSetTime action passes it on. DebugAFKSecond, Gear,
  // MissionId and Progress are bound the same way.
  group->AddOption(IntOption("minute", "推送通知", read([](SROptions& o) { return o.minute; }, 0),
                             with([](SROptions& o, int32_t v) { o.minute = v; }), 0,
                             "增加的分钟(临时-假)"));
  group->AddOption(Action("SetDebugSetTime", "推送通知",
                          with([](SROptions& o) { o.SetDebugSetTime(); }), 0, "设置Utc时间(分钟)"));
  group->AddOption(Action("SetDebugDelete", "推送通知",
                          with([](SROptions& o) { o.SetDebugDelete(); }), 0,
                          "移除前往通知开启奖励本地缓存数据"));
  group->AddOption(Action("LuckyCard", "Minigame", with([](SROptions& o) { o.LuckyCard(); })));
  group->AddOption(
      Action("YachtGame", "LoadYachtMinigame", with([](SROptions& o) { o.YachtGame(); })));
  group->AddOption(Action("RemoveYachtGame", "RemoveYachtMinigame",
                          with([](SROptions& o) { o.RemoveYachtGame(); })));
  group->AddOption(Action("OnBenefit", "VIP", with([](SROptions& o) { o.OnBenefit(); })));
  group->AddOption(Action("OnMain", "VIP", with([](SROptions& o) { o.OnMain(); })));

  group->AddOption(IntOption("AddSecond", "Attendance",
                             read([](SROptions& o) { return o.AddSecond(); }, 0),
                             with([](SROptions& o, int32_t v) { o.SetAddSecond(v); })));
  group->AddOption(
      Action("ChangeResetTime", "Attendance", with([](SROptions& o) { o.ChangeResetTime(); })));

  group->AddOption(IntOption(
      "DebugAFKSecond", "挂机奖励", read([](SROptions& o) { return o.DebugAFKSecond; }, 0),
      with([](SROptions& o, int32_t v) { o.DebugAFKSecond = v; }), 0, "挂机时长(秒)"));
  group->AddOption(Action("SetDbugAFKSecond", "挂机奖励",
                          with([](SROptions& o) { o.SetDbugAFKSecond(); }), 1, "设置挂机时长"));
  {
    auto value = MakeOption("DebugValue", "挂机奖励", OptionKind::Float, 2, "奖励数值");
    value.get = read([](SROptions& o) { return OptionValue(o.DebugValue); }, OptionValue(0.0f));
    value.set = with([](SROptions& o, const OptionValue& v) { o.DebugValue = std::get<float>(v); });
    group->AddOption(value);
  }
  {
    auto use = BoolOption("DebugAddValue", "挂机奖励",
                          read([](SROptions& o) { return o.DebugAddValue; }, false),
                          with([](SROptions& o, bool v) { o.DebugAddValue = v; }));
    use.sort = 3;
    use.label = "是否使用Debug";
    group->AddOption(use);
  }
  group->AddOption(Action("SetDebugAddValue", "挂机奖励",
                          with([](SROptions& o) { o.SetDebugAddValue(); }), 4, "增加挂机奖励"));

  group->AddOption(IntOption("Gear", "提现", read([](SROptions& o) { return o.Gear; }, 0),
                             with([](SROptions& o, int32_t v) { o.Gear = v; }), 0,
                             "挡位(完成任务)"));
  group->AddOption(IntOption("MissionId", "提现", read([](SROptions& o) { return o.MissionId; }, 0),
                             with([](SROptions& o, int32_t v) { o.MissionId = v; }), 1,
                             "任务id(更新进度)"));
  group->AddOption(IntOption("Progress", "提现", read([](SROptions& o) { return o.Progress; }, 0),
                             with([](SROptions& o, int32_t v) { o.Progress = v; }), 1,
                             "任务进度(更新进度)"));
  group->AddOption(Action("FinishMission", "提现", with([](SROptions& o) { o.FinishMission(); }), 2,
                          "完成该挡位任务"));
  group->AddOption(Action("UpdateMissionPorgress", "提现",
                          with([](SROptions& o) { o.UpdateMissionPorgress(); }), 3,
                          "更新任务进度"));
  group->AddOption(Action("ClearWithdrawData", "提现",
                          with([](SROptions& o) { o.ClearWithdrawData(); }), 5, "清除提现存档"));
  // The property itself is named SetNewPlayer, so its setter is SetSetNewPlayer. The label gives 0
  // for an old player and 1 for a new one; the range is not checked here.
  group->AddOption(IntOption("SetNewPlayer", "提现",
                             read([](SROptions& o) { return o.SetNewPlayer(); }, 0),
                             with([](SROptions& o, int32_t v) { o.SetSetNewPlayer(v); }), 7,
                             "提现新老玩家设置0:老玩家1:新玩家"));
  {
    // The value is an int32_t, and name i must belong to enum value i. The loop lists values 0 to
    // 10, eleven names; a CashMissionType added after 10 is not offered until the bound is raised.
    auto type =
        MakeOption("Debug_CashMissionType", "提现", OptionKind::Enum, 11, "QVN 提现任务类型");
    for (int32_t i = 0; i <= 10; ++i)
      type.enumNames.push_back(rt::ToString(static_cast<CashMissionType>(i)));
    type.get =
        read([](SROptions& o) { return OptionValue(o.Debug_CashMissionType); }, OptionValue(0));
    type.set = with(
        [](SROptions& o, const OptionValue& v) { o.Debug_CashMissionType = std::get<int32_t>(v); });
    group->AddOption(type);
  }
  group->AddOption(Action("Debug_UpdateMissionProgress", "提现",
                          with([](SROptions& o) { o.Debug_UpdateMissionProgress(); }), 12,
                          "QVN 更新任务"));

  // nullptr leaves the count without a setter. A new count is typed into LeagueCollectValue, and
  // SetLeagueCollectCount is pressed afterwards.
  group->AddOption(IntOption("LeagueCollectCount", "联赛结算",
                             read([](SROptions& o) { return o.LeagueCollectCount(); }, 0), nullptr,
                             0, "已结算次数"));
  group->AddOption(IntOption(
      "LeagueCollectValue", "联赛结算", read([](SROptions& o) { return o.LeagueCollectValue; }, 0),
      with([](SROptions& o, int32_t v) { o.LeagueCollectValue = v; }), 1, "次数"));
  group->AddOption(Action("SetLeagueCollectCount", "联赛结算",
                          with([](SROptions& o) { o.SetLeagueCollectCount(); }), 2,
                          "设置结算次数"));

  // Watch count, type index and timer are edited as plain fields. Count and timer have an action
  // of their own to press afterwards; the type index has none.
  group->AddOption(IntOption("LeagueSpinGoWatchCount", "联赛SpinGo",
                             read([](SROptions& o) { return o.LeagueSpinGoWatchCount; }, 0),
                             with([](SROptions& o, int32_t v) { o.LeagueSpinGoWatchCount = v; }), 0,
                             "已观看广告次数"));
  group->AddOption(Action("SetLeagueSpinGoWatchCount", "联赛SpinGo",
                          with([](SROptions& o) { o.SetLeagueSpinGoWatchCount(); }), 1,
                          "设置已观看广告次数"));
  group->AddOption(IntOption("LeagueSpinGoTypeIndex", "联赛SpinGo",
                             read([](SROptions& o) { return o.LeagueSpinGoTypeIndex; }, 0),
                             with([](SROptions& o, int32_t v) { o.LeagueSpinGoTypeIndex = v; }), 2,
                             "设置SpinGo联赛类型(1是两元场，2是五元场)"));
  group->AddOption(IntOption(
      "LeagueSpinGoTimer", "联赛SpinGo", read([](SROptions& o) { return o.LeagueSpinGoTimer; }, 0),
      with([](SROptions& o, int32_t v) { o.LeagueSpinGoTimer = v; }), 3, "设置SpinGo联赛倒计时"));
  group->AddOption(Action("SetLeagueSpinGoTimer", "联赛SpinGo",
                          with([](SROptions& o) { o.SetLeagueSpinGoTimer(); }), 4, "设置到倒计时"));

  group->AddOption(IntOption("MiniGameBattleCount", "小游戏强弹",
                             read([](SROptions& o) { return o.MiniGameBattleCount; }, 0),
                             with([](SROptions& o, int32_t v) { o.MiniGameBattleCount = v; }), 0,
                             "战斗次数"));
  group->AddOption(Action("SetMiniGameBattleCount", "小游戏强弹",
                          with([](SROptions& o) { o.SetMiniGameBattleCount(); }), 1,
                          "设置战斗次数"));
  group->AddOption(Action("OpenMiniGamePopup", "小游戏强弹",
                          with([](SROptions& o) { o.OpenMiniGamePopup(); }), 2, "打开界面"));

  struct AdCounter {
    const char* counter;
    const char* counterLabel;
    const char* clear;
    const char* clearLabel;
  };
  // The row's position is the number passed to DebugMiniGameWatchAdCount and
  // ClearMiniGameWatchAdCount, so reordering rows would pair a label with another game's counter.
  // The loop's bound of 5 has to match the number of rows.
  static const AdCounter kAdCounters[] = {
      {"DebugMiniGameWatchAdCountUndersea", "海底(珊瑚)次数", "DebugUnderseaClear",
       "海底(珊瑚)清除次数"},
      {"DebugMiniGameWatchAdCountSilverTurntable", "白银转盘次数", "DebugSilverTurntableClear",
       "白银转盘清除次数"},
      {"DebugMiniGameWatchAdCountGoldTurntable", "黄金转盘次数", "DebugGoldTurntableClear",
       "黄金转盘清除次数"},
      {"DebugMiniGameWatchAdCountFlipCard", "翻牌次数", "DebugFlipCardClear", "翻牌清除次数"},
      {"DebugMiniGameWatchAdCountCutFruit", "切水果(飞刀)次数", "DebugCutFruitClear",
       "切水果(飞刀)清除次数"},
  };
  for (int game = 0; game < 5; ++game) {
    const AdCounter& c = kAdCounters[game];
    // game is captured by value, since the callbacks run after the loop has ended. The sort
    // numbers interleave counter and clear button: row 2 gets 4 and 5, and the last row, 4, gets 8
    // and 9, just before the 10 of DebugClearTimer.
    group->AddOption(IntOption(
        c.counter, "小游戏观看广告记录", [game] { return DebugMiniGameWatchAdCount(game); },
        nullptr, game * 2, c.counterLabel));
    group->AddOption(Action(
        c.clear, "小游戏观看广告记录", [game] { ClearMiniGameWatchAdCount(game); }, game * 2 + 1,
        c.clearLabel));
  }
  group->AddOption(Action(
      "DebugClearTimer", "小游戏观看广告记录", [] { DebugClearTimer(); }, 10, "隔天重置次数"));
  return group;
}

}  // namespace Corvel::App
