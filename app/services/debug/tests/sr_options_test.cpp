/*
 * Drives the debug options through the headless console and checks what each one leaves in the
 * settings, client data, log, clipboard and event queue. The main fixture points the data folder
 * at a temporary one, starts the options and then puts its own recorders into the replay ports, so
 * a typed replay code ends as a decoded record the test can read. The storage tests place a
 * loopback HTTP server in front of that path, and a later test links the real game context
 * instead. Options, console and ports are shared by the whole process, so tests of the startup
 * reset them first.
 */
#include "app/services/debug/sr_options.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "appcore/services/manager_time.h"
#include "appcore/settings/settings_game.h"
#include "data/client/info_runtime.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_alarm_info.h"
#include "data/info/container_lobby_event_mission_info.h"
#include "data/info/notice_red_dot_containers.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/platform/application.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/json_record.h"
#include "engine/runtime/static_reset.h"
#include "engine/scene/scene_loader.h"
#include "engine/sdk/debug_console.h"
#include "events/queue/event_records.h"
#include "framework/core/util/kvx_util_encoding.h"
#include "games/session/common/context_game.h"
#include "netclient/settings/settings_network.h"
#include "testing/frame_driver.h"
#include "testing/servers/loopback_http_server.h"
#include "testing/temp_data_folder.h"

namespace Corvel::App {
namespace {

using Build = ::Util::Runtime::Util::eBuildType;
using testing_support::HttpServerReply;
using testing_support::HttpServerRequest;

// A recorded game's data as the replay start sees it.
struct RecordedGame {
  int32_t version = 0;
  std::string roomId;
  std::vector<int32_t> moves;

  // Serialize and Deserialize both work from this description. The keys 0 to 2 number the members
  // in the packed form, so two members must not share one.
  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Test.RecordedGame"));
    v.Member(rt::Field("version", &RecordedGame::version).Key(0));
    v.Member(rt::Field("roomId", &RecordedGame::roomId).Key(1));
    v.Member(rt::Field("moves", &RecordedGame::moves).Key(2));
  }
};

// A replay code is the record's MessagePack bytes written as base64, the same form the Code option
// and the clipboard take.
std::string CodeOf(const RecordedGame& game) {
  return KVX::KVXUtil::ToBase64(eng::MessagePackSerializer::Serialize(game));
}

class SROptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = folder.Path().string();
    eng::Application::Configure(config);
    SROptions::OnStartup(Build::Development);
    // A plain pointer to the current options object. It is stale once a test shuts the options
    // down or resets the static state, so such tests ask SROptions::Current() instead.
    options = SROptions::Current();
    auto& ports = DebugReplayPorts::Current();
    // The game sessions' side: the bounded decoder of the wire codec, then the replay.
    ports.startReplay = [this](std::span<const uint8_t> bytes) {
      // Malformed bytes make Deserialize throw before push_back is reached, so a failed replay
      // leaves the list as it was and the exception goes to the option that started it.
      replays.push_back(eng::MessagePackSerializer::Deserialize<RecordedGame>(bytes));
    };
    ports.currentModule = [this] { return module; };
    // Hands out the address of the fixture's own container, so a test can look at what an option
    // put there.
    ports.lobbyEventMissions = [this] { return &missions; };
    ports.setClipboard = [this](std::string text) { clipboard = std::move(text); };
    ports.getClipboard = [this] { return clipboard; };
  }

  testing_support::TempDataFolder folder;
  testing_support::FrameDriver driver;
  eng::sdk::DebugConsoleDriver console;
  SROptions* options = nullptr;
  std::vector<RecordedGame> replays;
  // Name and version of the game module; the replay file's folder is built from them, giving
  // "/replaydata/ROZED/4/". A test resets it to stand for no running game.
  std::optional<std::pair<std::string, int32_t>> module = std::make_pair(std::string("ROZED"), 4);
  Data::Container_Lobby_Event_Mission_Info missions;
  std::string clipboard;
};

TEST_F(SROptionsTest, ForcedServerSteersTheNextConnectionSetUpOnce) {
  struct Case {
    const char* ip;
    const char* port;
  };
  // The second pair, an empty address and port 0, is taken over just like the first, so it is the
  // flag that decides and not whether an address was typed.
  for (const Case c : {Case{"127.0.0.1", "50123"}, Case{"", "0"}}) {
    SCOPED_TRACE(c.ip);
    ASSERT_TRUE(console.Set("ServerIP", c.ip));
    ASSERT_TRUE(console.Set("ServerPort", c.port));
    // Address and port are typed first and the switch comes last; after it all three stored keys
    // hold what the next connection reads.
    ASSERT_TRUE(console.Set("ForcedConnection", "true"));
    auto& stored = eng::StoredSettings::Shared();
    EXPECT_EQ(stored.GetInt("ForceServerUse"), 1);
    EXPECT_EQ(stored.GetString("ForceServerIP"), c.ip);
    EXPECT_EQ(stored.GetInt("ForceServerPort"), std::stoi(c.port));

    Client::Network::Settings_Network settings;
    // Assign takes the forced address and uses up the switch in the same call, which is why the
    // options and the stored flag both read as off right after it.
    settings.Assign(nullptr, Build::Development);
    EXPECT_EQ(settings._gameServerAddr, c.ip);
    EXPECT_EQ(settings._gameServerPort, std::stoi(c.port));
    EXPECT_FALSE(options->ForcedConnection());
    // The default of -1 tells a stored 0 from a missing key: the flag is written back as 0, not
    // deleted.
    EXPECT_EQ(stored.GetInt("ForceServerUse", -1), 0);

    Client::Network::Settings_Network next;
    // Filled in beforehand so that the empty string below shows Assign has written the field.
    next._gameServerAddr = "game.test";
    next.Assign(nullptr, Build::Development);
    EXPECT_EQ(next._gameServerAddr, "");  // the environment's, no override this time
  }
}

TEST_F(SROptionsTest, LiveBuildsCarryNoOptions) {
  // The fixture has already started the options for a development build; this drops them, and the
  // driver and configuration are then set up anew for the live start.
  rt::StaticReset::ResetAll();
  testing_support::FrameDriver frames;
  eng::RunConfig config;
  config.data_folder = folder.Path().string();
  eng::Application::Configure(config);
  // Override keys that an earlier build could have left on the device. Without an options object
  // they must have no effect.
  eng::StoredSettings::Shared().SetInt("ForceServerUse", 1);
  eng::StoredSettings::Shared().SetString("ForceServerIP", "10.9.8.7");
  SROptions::OnStartup(Build::Live);
  EXPECT_EQ(SROptions::Current(), nullptr);
  EXPECT_EQ(eng::sdk::DebugConsole::Shared().ContainerCount(), 0u);
  // The static query can be called without an options object and then answers 0, the same as when
  // no seed was typed.
  EXPECT_EQ(SROptions::TestGameSeedInForce(), 0);
  Client::Network::Settings_Network settings;
  // Assign gets QA, not Live, so the forced address staying out does not hang on a live build
  // being passed here.
  settings.Assign(nullptr, Build::QA);
  EXPECT_NE(settings._gameServerAddr, "10.9.8.7");
}

// The options join the console once the first scene has loaded, outside live builds.
TEST(SROptionsStartup, JoinsTheConsoleAfterTheFirstSceneLoad) {
  for (const Build build : {Build::Development, Build::QA, Build::Live}) {
    SCOPED_TRACE(static_cast<int>(build));
    // Each build type starts from a clean process state, or the options of the round before would
    // still be in the console.
    rt::StaticReset::ResetAll();
    testing_support::FrameDriver frames;
    testing_support::TempDataFolder folder;
    eng::RunConfig config;
    config.data_folder = folder.Path().string();
    eng::Application::Configure(config);
    eng::SceneLoader::RegisterScene("Logo", [] { eng::SceneObject::Create("LogoRoot"); });
    SROptions::RegisterStartup(build);
    // The second registration is deliberate: the single container counted after the load shows
    // that registering twice does not start the options twice.
    SROptions::RegisterStartup(build);
    // Registering alone creates nothing; the object appears only when a scene has loaded.
    EXPECT_EQ(SROptions::Current(), nullptr);
    auto load = eng::SceneLoader::LoadSceneAsync("Logo");
    ASSERT_TRUE(frames.TickUntil([&] { return load->IsDone(); }, 10));
    const bool carried = build != Build::Live;
    EXPECT_EQ(SROptions::Current() != nullptr, carried);
    EXPECT_EQ(eng::sdk::DebugConsole::Shared().ContainerCount(), carried ? 1u : 0u);
    // A later scene load must not add a second container.
    eng::SceneLoader::LoadScene("Logo");
    EXPECT_EQ(eng::sdk::DebugConsole::Shared().ContainerCount(), carried ? 1u : 0u);
  }
}

TEST_F(SROptionsTest, TestSeedReachesTheGameStart) {
  EXPECT_EQ(SROptions::TestGameSeedInForce(), 0);
  // The seed counts as soon as it is set; there is no action to press.
  console.Set("TestGameSeed", "77");
  EXPECT_EQ(SROptions::TestGameSeedInForce(), 77);
}

TEST_F(SROptionsTest, SetGameCodeTakesOnlyKnownCodes) {
  struct Case {
    const char* typed;
    const char* code;
  };
  // The cases run in order and share the current code. "Yacht" is unknown and "rozed" has the
  // wrong case, so both leave "Bubble" in place, and the empty text leaves "Rozed". Reordering the
  // cases changes what each should expect.
  for (const Case c : {Case{"Bubble", "Bubble"}, Case{"Yacht", "Bubble"}, Case{"rozed", "Bubble"},
                       Case{"Rozed", "Rozed"}, Case{"", "Rozed"}}) {
    SCOPED_TRACE(c.typed);
    console.Set("GameTypeStr", c.typed);
    console.Press("SetGameCode");
    EXPECT_EQ(BuildScript::Settings_Game::Instance()->Code, c.code);
    EXPECT_EQ(options->GameCodeStr(), c.code);
  }
}

TEST_F(SROptionsTest, ReplayCodesStartTheirGameOrEndInAnError) {
  RecordedGame game;
  game.version = 3;
  game.roomId = "room-9";
  game.moves = {4, 1, 7};
  const std::string good = CodeOf(game);
  struct Case {
    std::string code;
    bool started;
    const char* error;
  };
  // Each bad code fails at a different depth: no text, text that is not base64, a byte MessagePack
  // does not use, a record cut in half, and 600 bytes that each open an array of one element,
  // which asks the decoder to nest 600 levels deep.
  const std::vector<Case> cases = {
      {good, true, nullptr},
      {"", false, "replayCode is null or empty"},
      {"not base64 at all!", false, "Exception e : "},
      {KVX::KVXUtil::ToBase64(std::vector<uint8_t>{0xc1}), false, "Exception e : "},
      {good.substr(0, good.size() / 2), false, "Exception e : "},
      {KVX::KVXUtil::ToBase64(std::vector<uint8_t>(600, 0x91)), false, "Exception e : "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    replays.clear();
    console.Set("Code", c.code);
    // A new capture for each case, so an error logged by the one before cannot satisfy this check.
    eng::LogCapture log;
    console.Press("Replay");
    ASSERT_EQ(replays.size(), c.started ? 1u : 0u);
    if (c.started) {
      EXPECT_EQ(replays[0].roomId, "room-9");
      EXPECT_EQ(replays[0].moves, game.moves);
    }
    if (c.error) {
      EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.error));
    }
  }
  // Clear empties the typed code, which still held the last case's text.
  console.Press("Clear");
  EXPECT_EQ(console.Shown("Code"), "");
}

TEST_F(SROptionsTest, ClipboardCarriesReplayCodes) {
  eng::LogCapture log;
  // The clipboard is still empty here, which gives an error of its own and starts nothing.
  console.Press("ReplayFromClipboard");
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "text is null or empty"));
  RecordedGame game;
  game.roomId = "copied";
  clipboard = CodeOf(game);
  console.Press("ReplayFromClipboard");
  ASSERT_EQ(replays.size(), 1u);
  EXPECT_EQ(replays[0].roomId, "copied");
}

// Adds a loopback HTTP server as the replay storage. Paths without a handler are not found there,
// which is how a test makes a file missing.
class ReplayStorageTest : public SROptionsTest {
 protected:
  void Serve(const std::string& path, int status, const std::string& body) {
    // The handler keeps copies of the status and body, because it runs after this function has
    // returned.
    server.Handle("GET", path, [status, body](const HttpServerRequest&) {
      HttpServerReply reply;
      reply.status = status;
      reply.content_type = "application/json";
      reply.body = body;
      return reply;
    });
  }
  void Fetch(const std::string& id) {
    // The storage host is a shared setting, so it is pointed at this test's server before every
    // fetch.
    SROptions::ReplayStorageHost() = server.BaseUrl();
    console.Set("Code", id);
    // Calls the option's method directly instead of pressing it, because the test needs the task
    // to know when the whole fetch, fallback included, is over.
    auto task = options->ReplayFromS3();
    ASSERT_TRUE(driver.TickUntilWithin([&] { return task.IsCompleted(); }, 10.0));
  }
  // The targets in the order they arrived, from the start of the test: a second fetch adds to the
  // list of the first.
  std::vector<std::string> Paths() const {
    std::vector<std::string> paths;
    for (const auto& r : server.Requests()) paths.push_back(r.target);
    return paths;
  }
  testing_support::LoopbackHttpServer server;
};

TEST_F(ReplayStorageTest, FetchesTheReplayFileThenTheFailureFile) {
  RecordedGame game;
  game.roomId = "stored";
  // A stored replay file is JSON, and the replay code is in its Base64String member. The score is
  // there as an extra member that the replay does not need.
  const std::string file = R"({"Score":12,"Base64String":")" + CodeOf(game) + R"("})";
  // r2 exists only in the failure folder and r1 only in the normal one, so r1 takes one request
  // and r2 takes two.
  Serve("/replaydata/failure/ROZED/4/r2.replay", 200, file);
  Serve("/replaydata/ROZED/4/r1.replay", 200, file);

  Fetch("r1");
  EXPECT_EQ(Paths(), std::vector<std::string>{"/replaydata/ROZED/4/r1.replay"});
  ASSERT_EQ(replays.size(), 1u);
  EXPECT_EQ(replays[0].roomId, "stored");

  eng::LogCapture log;
  Fetch("r2");
  // The first entry is left from r1. The two for r2 show the order: the normal folder is tried
  // first, the failure folder after it.
  EXPECT_EQ(Paths(), (std::vector<std::string>{"/replaydata/ROZED/4/r1.replay",
                                               "/replaydata/ROZED/4/r2.replay",
                                               "/replaydata/failure/ROZED/4/r2.replay"}));
  // The miss on the first address is logged as information, since the second address can still
  // deliver the file.
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info,
                           "Exception : " + server.BaseUrl() + "/replaydata/ROZED/4/r2.replay"));
  EXPECT_EQ(replays.size(), 2u);
}

// A typed id stays one file name: it never climbs folders or adds a query.
TEST_F(ReplayStorageTest, TypedIdsAreOneEncodedSegment) {
  struct Case {
    const char* id;
    const char* path;  // nullptr: refused, nothing sent
  };
  // Letters, digits and - . _ ~ stay as they are, and other characters become percent codes: "a/b"
  // turns into a%2Fb and stays in the folder. A typed percent sign is encoded too, as %25. Dots
  // are not encoded, so "." and ".." are refused outright, like the empty id.
  const std::vector<Case> cases = {
      {"abc-1_2.3~", "/replaydata/ROZED/4/abc-1_2.3~.replay"},
      {"../../secret", "/replaydata/ROZED/4/..%2F..%2Fsecret.replay"},
      {"a/b", "/replaydata/ROZED/4/a%2Fb.replay"},
      {"x?y#z", "/replaydata/ROZED/4/x%3Fy%23z.replay"},
      {"100%", "/replaydata/ROZED/4/100%25.replay"},
      {"a b", "/replaydata/ROZED/4/a%20b.replay"},
      {"", nullptr},
      {".", nullptr},
      {"..", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    const std::size_t before = server.RequestCount();
    eng::LogCapture log;
    Fetch(c.id);
    if (c.path) {
      // At least one and not exactly one: no file is served here, so a fetch goes on to the
      // failure folder. The first new request sits at the index that was the count before.
      ASSERT_GE(server.RequestCount(), before + 1);
      EXPECT_EQ(server.Requests()[before].target, c.path);
    } else {
      EXPECT_EQ(server.RequestCount(), before);
      EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "replay id is not a file name"));
    }
  }
  EXPECT_TRUE(replays.empty());
}

TEST_F(ReplayStorageTest, NoGameModuleSendsNothing) {
  // Without a module the folder cannot be named, so the fetch has to end before a request is made.
  module.reset();
  eng::LogCapture log;
  Fetch("r1");
  EXPECT_EQ(server.RequestCount(), 0u);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "module == null"));
}

TEST_F(SROptionsTest, DummyMultiEventBuildsItsRoundGoals) {
  struct Case {
    const char* round;
    int32_t target;
    std::optional<int64_t> roundGems;
  };
  // With MaxRound 3 the goals are 5, 8 and 11 wins of the count and the rewards 10, 20 and 30
  // gems. Round 2 takes the second of each, 8 and 20. Round 4 is past the last goal, so its target
  // is 0 and it has no reward.
  for (const Case c : {Case{"2", 8, 20}, Case{"1", 5, 10}, Case{"4", 0, std::nullopt}}) {
    SCOPED_TRACE(c.round);
    console.Set("MaxRound", "3");
    console.Set("Round", c.round);
    console.Press("SetDummyMultiEventInfo");
    // The same two ids are used on every press, so the data of the case before is replaced and the
    // values read here belong to this round.
    const auto master = missions.GetData(199900);
    ASSERT_NE(master, nullptr);
    std::vector<int32_t> goals;
    std::vector<std::string> gems;
    for (const auto& goal : master->multiRoundRewardsTotal) {
      goals.push_back(goal.goalCount);
      gems.push_back(goal.rewards[0].value.ToString());
      EXPECT_EQ(goal.rewards[0].type, Shared::REWARD_TYPE::GEM);
    }
    EXPECT_EQ(goals, (std::vector<int32_t>{5, 8, 11}));
    EXPECT_EQ(gems, (std::vector<std::string>{"10", "20", "30"}));
    EXPECT_EQ(master->targetValue, c.target);
    if (c.roundGems) {
      ASSERT_EQ(master->multiRoundRewards.size(), 1u);
      EXPECT_EQ(master->multiRoundRewards[0].value.ToString(), std::to_string(*c.roundGems));
    } else {
      EXPECT_TRUE(master->multiRoundRewards.empty());
    }
    // The sub event points back to its master by id; without that link the pair would not belong
    // together.
    const auto sub = missions.GetData(199901);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->masterEvent, 199900);
    EXPECT_EQ(sub->enableCategory.size(), 5u);
  }
}

// Steps are added and removed at the end. A new step copies the values of the one before it, so
// Time_2 starts at 0.25 and amplitude_2 at 0.75, and the third step is the one RemoveTime takes
// away.
TEST_F(SROptionsTest, VibrationStepsComeAndGoAsOptionGroups) {
  console.Press("AddTime");
  ASSERT_TRUE(console.Set("Time_1", "0.25"));
  ASSERT_TRUE(console.Set("amplitude_1", "0.75"));
  console.Press("AddTime");
  console.Press("AddTime");
  console.Press("RemoveTime");
  // The labels come sorted with capitals before small letters, so the Time entries stand before
  // the amplitude ones.
  EXPECT_EQ(console.Labels("Vibration_Custom"),
            (std::vector<std::string>{"AddTime", "CopyCustom", "OnPlayPresetCustom", "RemoveTime",
                                      "Time_1", "Time_2", "amplitude_1", "amplitude_2"}));
  EXPECT_EQ(console.Shown("Time_2"), "0.25");
  EXPECT_EQ(console.Shown("amplitude_2"), "0.75");
  // A removed step leaves no option behind, which reads as no value at all and not as an empty
  // text.
  EXPECT_FALSE(console.Shown("Time_3").has_value());
  // The typed 7 is accepted but held to the upper limit, so the console shows 1.
  ASSERT_TRUE(console.Set("amplitude_2", "7"));
  EXPECT_EQ(console.Shown("amplitude_2"), "1");
  console.Press("CopyCustom");
  EXPECT_FALSE(clipboard.empty());
}

TEST_F(SROptionsTest, VictoryNoticeAppliesOneAlarm) {
  // Keeps each alarm it is told about, so the test sees how many notices went out as well as what
  // the container holds.
  struct Heard final : Data::IObserverGeneric<Data::AlarmRef> {
    std::vector<Data::AlarmRef> alarms;
    void OnChanged(const Data::AlarmRef& alarm) override { alarms.push_back(alarm); }
  };
  auto heard = std::make_shared<Heard>();
  // The observer joins before the press, or it would miss the notice.
  Data::Manager_Client_Info::Instance().Container_Alarm_Info()->AddObserver(heard);
  console.Set("NoticeID", "31");
  console.Press("ShowVictoryNotice");
  const auto& alarms = heard->alarms;
  ASSERT_EQ(alarms.size(), 1u);
  EXPECT_EQ(alarms[0]->alarmType, Shared::NoticeType::GAME_WIN);
  EXPECT_EQ(alarms[0]->id, 31);
  EXPECT_EQ(alarms[0]->text.Value(), "test notice");
  EXPECT_EQ(Data::Manager_Client_Info::Instance().Container_Alarm_Info()->Count(), 1);
}

TEST_F(SROptionsTest, UtilityActionsByTheDriver) {
  auto& stored = eng::StoredSettings::Shared();
  stored.SetString("Some_Key", "kept until cleared");
  eng::LogCapture log;
  console.Press("ClearPlayerPrefs");
  EXPECT_FALSE(stored.HasKey("Some_Key"));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "Clearing PlayerPrefs"));

  auto& runtime = Data::Manager_Client_Info::Instance().Info_Runtime_Static();
  // Both directions are set, so the result does not depend on what the flag was at the start.
  console.Set("AllowLocationCheck", "true");
  EXPECT_TRUE(runtime.UseAdditionalLocationCode());
  console.Set("AllowLocationCheck", "false");
  EXPECT_FALSE(runtime.UseAdditionalLocationCode());

  console.Press("SetGameEndNotice");
  const auto& dots = Data::Manager_Client_Info::Instance().Container_Red_Dot_Info();
  EXPECT_EQ(dots->GetRedDot(Shared::RedDotType::VIP_CASH_BOUNCE_BACK), 1);
}

TEST_F(SROptionsTest, ClockOffsetMovesTheServerClockAhead) {
  console.Set("minute", "90");
  console.Press("SetDebugSetTime");
  // The server clock is compared with the machine's clock, so the whole difference is the offset:
  // 90 typed minutes, with one minute of tolerance.
  const double ahead =
      (Manager_Time::Instance().GetCurrentTime() - rt::DateTime::UtcNow()).TotalMinutes();
  EXPECT_NEAR(ahead, 90.0, 1.0);
}

TEST_F(SROptionsTest, ClipboardActionsWithoutDataLeaveItAlone) {
  // Text is put in first: an action that wrote an empty string when it has nothing to copy would
  // wipe it, and the check would see that.
  clipboard = "before";
  console.Press("CopyCustom");
  console.Press("CopyGameDataToClipboard");
  EXPECT_EQ(clipboard, "before");
  RecordedGame game;
  game.roomId = "last";
  // The port gets its own copy of the record and returns the packed bytes; the option adds the
  // base64, so the clipboard then holds a code that Replay accepts.
  DebugReplayPorts::Current().lastGameData = [game] {
    return eng::MessagePackSerializer::Serialize(game);
  };
  console.Press("CopyGameDataToClipboard");
  EXPECT_EQ(clipboard, CodeOf(game));
}

// Change notices whose listener takes the options' group out of the console, or ends the
// options object, while the console is writing the option.
TEST_F(SROptionsTest, ChangeNoticeThatRemovesItsEntryOrItsObject) {
  enum class What { EndObject, RemoveEntry };
  for (const What what : {What::EndObject, What::RemoveEntry}) {
    SCOPED_TRACE(static_cast<int>(what));
    // The round that ends the object leaves none behind, so the next round has to start the
    // options again.
    if (!SROptions::Current()) SROptions::OnStartup(Build::Development);
    auto& shared = eng::sdk::DebugConsole::Shared();
    ASSERT_EQ(shared.ContainerCount(), 1u);
    // The listener runs while the console is still inside its write. Whatever the console does
    // after the notice must therefore not rely on the entry or the object still being there.
    SROptions::Current()->PropertyChanged += [what](SROptions*, const std::string& name) {
      if (name.size() != 4 || name != "Code") return;
      if (what == What::EndObject)
        SROptions::OnShutdown();
      else
        eng::sdk::DebugConsole::Shared().Clear();
    };
    // The write counts as done although its target went away during it. The second write finds no
    // such option and returns false.
    EXPECT_TRUE(console.Set("Code", "abc"));
    EXPECT_EQ(shared.ContainerCount(), 0u);
    EXPECT_FALSE(console.Set("Code", "again"));
    if (what == What::EndObject) {
      EXPECT_EQ(SROptions::Current(), nullptr);
      Client::Network::Settings_Network settings;
      // Setting up a connection also asks the options for a forced server, so it has to get
      // through with none present.
      settings.Assign(nullptr, Build::Development);
    } else {
      ASSERT_NE(SROptions::Current(), nullptr);
      // The value is stored before the notice goes out, so it is kept even though the entry has
      // left the console.
      EXPECT_EQ(SROptions::Current()->Code(), "abc");
    }
  }
}

}  // namespace
}  // namespace Corvel::App

namespace Corvel::App {
namespace {

// The game sessions' real context behind the replay options, with an implementation that
// keeps what it is handed.
class KeepingGameImpl : public Game::IGameImpl {
 public:
  // The records handed over for replay, in order. The rest of the interface does nothing or
  // answers with nothing, as the replay path needs only this and the running record.
  std::vector<Shared::GameData> replays;
  // Null until a test sets it, which stands for no game in progress.
  std::shared_ptr<Shared::GameData> running;
  std::shared_ptr<GameLogic::Common::ICorvelModule> GetModule() override { return nullptr; }
  void Reset() override {}
  void SetReplayData(const Shared::GameData& shared) override { replays.push_back(shared); }
  void SetData_Continue(const std::string&) override {}
  bool IsExistLocalData(const std::string&) override { return false; }
  void Save(const std::string&) override {}
  void SetGameData(const Shared::GameData&, bool) override {}
  std::shared_ptr<Shared::GameData> SharedGameData() const override { return running; }
};

TEST_F(SROptionsTest, ReplayCodesReachTheGameContextsReplayStart) {
  // Clears the fixture's recorders first, so the replay goes through the ports that
  // LinkGameSession sets. The reset takes the clipboard port with it, which is why that one is put
  // back afterwards.
  DebugReplayPorts::Current() = DebugReplayPorts{};
  DebugReplayPorts::LinkGameSession();
  DebugReplayPorts::Current().setClipboard = [this](std::string text) {
    clipboard = std::move(text);
  };
  auto impl = std::make_shared<KeepingGameImpl>();
  auto& context = Game::Context_Game::Instance();
  context.SetGameImpl(impl);

  // The running game's record, copied and replayed.
  impl->running = std::make_shared<Shared::GameData>(Shared::GameData::Create(
      Shared::GameType::ROZED, 4, rt::NList<uint8_t>(std::vector<uint8_t>{9, 8, 7})));
  // A full round trip: the running record is packed and copied, typed back in as a code, and must
  // reach the implementation with the same version and game type.
  console.Press("CopyGameDataToClipboard");
  ASSERT_FALSE(clipboard.empty());
  console.Set("Code", clipboard);
  console.Press("Replay");
  ASSERT_EQ(impl->replays.size(), 1u);
  EXPECT_EQ(impl->replays[0].version, 4);
  EXPECT_EQ(impl->replays[0].gameType, Shared::GameType::ROZED);
  EXPECT_TRUE(context.IsReplay());

  // A record that is not a game-data record ends as an error, nothing started.
  eng::LogCapture log;
  // The outer array opens correctly with three elements but the elements cannot be read, so the
  // failure comes from inside the record and not from its first byte.
  console.Set("Code", KVX::KVXUtil::ToBase64(std::vector<uint8_t>{0x93, 0xc1, 0xc1, 0xc1}));
  console.Press("Replay");
  EXPECT_EQ(impl->replays.size(), 1u);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Exception e : "));

  // Without an implementation there is no module to name a replay file by.
  context.SetGameImpl(nullptr);
  EXPECT_EQ(DebugReplayPorts::Current().currentModule(), std::nullopt);
}

TEST_F(SROptionsTest, TheCashBackOptionsQueueTheirEventsWhichCompleteUnhandled) {
  namespace Ev = Outgame::Event;
  auto* events = Ev::Manager_Event::Instance();
  // Events are only queued while this is on; the end of the test turns it off and shows a press
  // being dropped.
  events->SetCanRaiseEvent(true);
  for (const char* option :
       {"CashbackCollect", "PersonalCashbackSettings", "PersonalCashbackCollect"}) {
    ASSERT_TRUE(console.Press(option)) << option;
  }
  // Collect_Cash_Back is unique: a second press adds nothing.
  console.Press("CashbackCollect");
  // A copy of the queue that shares the events, so they can still be examined after the manager
  // has handled and released them.
  const auto stored = events->Stored();
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(stored[0]->ClassName(), "Corvel.Outgame.Event.Collect_Cash_Back");
  auto reward = std::dynamic_pointer_cast<Ev::Reward_Personal_Cash_Back>(stored[1]);
  auto collect = std::dynamic_pointer_cast<Ev::Collect_Personal_Cash_Back>(stored[2]);
  ASSERT_TRUE(reward && collect);
  // Both personal events are queued with the id -1.
  EXPECT_EQ(reward->payBackId, -1);
  EXPECT_EQ(collect->PayBackId, -1);

  eng::LogCapture log;
  events->StartHandleEvent();
  // One frame completes the first event. It has no handler class, so the manager logs a warning
  // and moves on; an event left open would hold up those behind it.
  driver.Tick(1);
  EXPECT_TRUE(stored[0]->IsComplete());
  EXPECT_TRUE(log.Contains(
      eng::LogLevel::Warning,
      "[Manager_Event] Corvel.Outgame.Event.Handler_Collect_Cash_Back class not found."));
  // The events complete in queue order, so when the last one is done the one before it must be
  // done too.
  ASSERT_TRUE(driver.TickUntil([&] { return collect->IsComplete(); }, 5));
  EXPECT_TRUE(reward->IsComplete());

  // Outside the lobby nothing is raised.
  events->SetCanRaiseEvent(false);
  console.Press("CashbackCollect");
  // Empty means two things here: the three handled events have left the queue, and the new press
  // has added none.
  EXPECT_TRUE(events->Stored().empty());
}

}  // namespace
}  // namespace Corvel::App
