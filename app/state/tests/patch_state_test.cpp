// The patch state on the real frame loop against a loopback HTTP server serving bundles packed
// in the engine's bundle format and their manifest: what it fetches into a real data folder,
// the boxes it shows when it cannot, and how a quit or the machine's end stops it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/state/app_states.h"
#include "app/state/app_updater_state.h"
#include "engine/assets/bundle_format.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/net/message_pack_resolver.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/platform/application.h"
#include "engine/runtime/culture.h"
#include "foundation/core/md5_util.h"
#include "foundation/resources/asset_bundle_cache.h"
#include "foundation/resources/asset_bundle_downloader.h"
#include "foundation/resources/asset_bundle_manager.h"
#include "foundation/resources/resources_message_pack_resolver.h"
#include "foundation/save/message_pack_save.h"
#include "foundation/save/proto_save_manager.h"
#include "foundation/util/foundation_ports.h"
#include "net/wire/message_pack_initializer.h"
#include "netclient/settings/settings_network.h"
#include "netclient/weblog/gateway_records.h"
#include "testing/frame_driver.h"
#include "testing/servers/loopback_http_server.h"
#include "testing/temp_data_folder.h"
#include "ui/kit/manager_ui_popup.h"

namespace {

namespace fs = std::filesystem;
namespace App = Corvel::App;
namespace S = Corvel::App::State;
namespace N = Corvel::Client::Network;
using Bytes = std::vector<uint8_t>;
using StatePtr = std::shared_ptr<S::Base_App_State>;

Bytes BytesOf(std::string_view text) {
  return {text.begin(), text.end()};
}

// A missing file gives empty bytes, so comparing it with a bundle fails as an ordinary
// expectation.
Bytes ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The texts of the keys the patch's boxes show; "@key" for the others.
struct Strings final : Corvel::Util::ILocalizedStrings {
  std::string GetString(std::string_view key) override {
    // The transparent comparison lets find() take the string_view directly. A key that is not
    // listed comes back with "@" in front, so a box that shows an unexpected text names its key.
    static const std::map<std::string, std::string, std::less<>> texts = {
        {"System_Data_Downloading_Fail_Text", "The game data could not be downloaded."},
        {"Storage_full_text", "Not enough free storage."},
        {"System_Data_Download_Patch_Text", "Download {0} MB?"}};
    const auto found = texts.find(key);
    return found != texts.end() ? found->second : "@" + std::string(key);
  }
  // A fixed culture keeps number formatting in the messages independent of the machine that runs
  // the tests.
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override {
    return rt::Culture::Get("en-US");
  }
};

class Recorder : public App::IAppStateChangeListener {
 public:
  void OnChange(const StatePtr& current, const StatePtr& next) override {
    // Recorded before the hook is called, because the hook may destroy the machine.
    nexts.push_back(next);
    if (onChange) onChange(current, next);
  }
  std::vector<StatePtr> nexts;
  std::function<void(const StatePtr&, const StatePtr&)> onChange;
};

// Sets up all that a patch state needs: folders, network status, serialisers, texts and a loopback
// server as patch address. A test then serves bundles and a manifest, calls EnterPatch and ticks
// frames until ended_ is set or a box opens.
class PatchStateTest : public ::testing::Test {
 protected:
  PatchStateTest() : driver_(0.05) {
    eng::RunConfig config;
    config.data_folder = Data().string();
    config.content_folder = (folder_.Path() / "package").string();
    fs::create_directories(Data() / "LOCAL_DATA");
    fs::create_directories(config.content_folder);
    eng::Application::Configure(config);
    // On a local network the download starts without asking about its size; the carrier test
    // changes this before it enters the state.
    eng::Application::SetInternetReachability(
        eng::NetworkReachability::ReachableViaLocalAreaNetwork);
    // The resource types need their resolver in place before registration, since ServeManifest
    // serialises the manifest with the default options.
    MessagePackInitializer::SetResolver(MessagePackInitializer::ResolverSlot::Resources,
                                        &ResourcesMessagePackResolver::Instance());
    MessagePackInitializer::RegisterResolvers();
    Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<Strings>());
    // The server is a member, so it already exists when the constructor body asks for its address.
    SetPatchUrl(server_.BaseUrl() + "/bundles/");
    // The state's successor loads the content: the walk ends with the machine there.
    recorder_.onChange = [this](const StatePtr&, const StatePtr& next) {
      // Ending the machine here keeps the next state from loading content these folders do not
      // hold, and it sets the flag the tests wait for. The next state can be null, hence the
      // check.
      if (next && next->TypeName() == "AppState_ResourcePreload") EndMachine();
    };
  }
  ~PatchStateTest() override {
    // Open boxes are kept by a static manager, so one left open would be found by the OpenBox of a
    // later test.
    Corvel::UIKit::Manager_UI_Popup::CloseAll();
    // The web client's connections close before the server goes.
    AssetBundleManager::SetHttpClient(nullptr);
  }

  fs::path Data() const { return folder_.Path() / "data"; }
  fs::path Cache() const { return Data() / "bundles"; }
  App::AppUpdater_State& Machine() { return *App::AppUpdater_State::Instance(); }

  // Only the patch address varies between tests; the gateway's own address and port are fixed
  // fillers.
  static void SetPatchUrl(const std::string& url) {
    N::Data_Gateway gateway;
    gateway.Addr = "127.0.0.1";
    gateway.Port = 1;
    gateway.patch_url = url;
    N::Settings_Network::Instance()->Assign(&gateway);
  }

  void EndMachine() {
    // The flag lives in the fixture and not in the machine, so a wait loop can still read it once
    // the machine is destroyed.
    ended_ = true;
    eng::DestroyImmediate(Machine().GetSceneObject());
  }

  // Enters a patch state as the connection check hands over to it.
  std::shared_ptr<S::AppState_Patch> EnterPatch() {
    Machine().AddAppStateChangeListener(&recorder_);
    // One frame runs before the patch state is put in place, so the machine's updater is used only
    // after a tick.
    driver_.Tick();
    auto state = std::make_shared<S::AppState_Patch>(*Machine().StateUpdater());
    Machine().StateUpdater()->ChangeState(Machine().StateUpdater()->CurrentState(), state);
    // Whatever was recorded up to here is dropped, so NextNames() lists only the states that
    // follow the patch state.
    recorder_.nexts.clear();
    // Returned before any further frame runs, so a test can still attach its patch listener before
    // the download starts.
    return state;
  }

  // A bundle holding one text entry; size is its text's length.
  static Bytes Pack(const std::string& name, std::size_t size = 16) {
    std::string text(size, 'x');
    // The name overwrites the start of the filler and is cut to fit, so the length stays exactly
    // size. "a.bundle" with 16 gives "a.bundle" followed by eight x. Bundles of different names
    // thus differ in content and in MD5.
    text.replace(0, std::min(name.size(), size), name.substr(0, size));
    return eng::BundleFormat::Write(name, {},
                                    {{"Assets/" + name + "/Readme", "Text", BytesOf(text)}});
  }
  // The hash function takes a path, so the bytes go through a scratch file. The inner block closes
  // the stream first; otherwise the hash could miss bytes still in its buffer.
  std::string Md5(const Bytes& bytes) {
    const fs::path scratch = folder_.Path() / "md5-scratch";
    {
      std::ofstream out(scratch, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(bytes.data()),
                static_cast<std::streamsize>(bytes.size()));
    }
    std::string hex = Util::Runtime::MD5Util::GetMD5HashFromFile(scratch.string());
    fs::remove(scratch);
    // The manifest gets its MD5 in lower case. tolower needs a value in the unsigned char range,
    // hence the parameter type.
    std::transform(hex.begin(), hex.end(), hex.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return hex;
  }
  // Registers a route that answers with these bytes. The handler keeps its own copy of the body,
  // so the caller's vector may go out of scope, and delayMs holds the answer back to keep a
  // download in flight.
  void Serve(const std::string& name, const Bytes& bytes, int delayMs = 0) {
    std::string body(bytes.begin(), bytes.end());
    server_.Handle("GET", "/bundles/" + name,
                   [body, delayMs](const testing_support::HttpServerRequest&) {
                     testing_support::HttpServerReply reply;
                     reply.body = body;
                     reply.delay_ms = delayMs;
                     return reply;
                   });
  }
  // Lists the bundles in a manifest served at the patch address; listed bytes are what the
  // manifest's MD5 and size describe (served may differ).
  void ServeManifest(const std::vector<std::pair<std::string, Bytes>>& listed,
                     std::optional<int64_t> sizeOverride = std::nullopt) {
    AssetBundleMPManifest manifest;
    for (const auto& [name, bytes] : listed) {
      AssetBundleDataMP record;
      record.FileName = name;
      record.MD5 = Md5(bytes);
      // The override replaces the size of every listed record, which lets a test announce a size
      // the served bytes do not have.
      record.FileSize = sizeOverride ? *sizeOverride : static_cast<int64_t>(bytes.size());
      manifest.Datas.Add(name, record);
    }
    Serve("assetbundledata-mp.data", eng::MessagePackSerializer::Serialize(
                                         manifest, eng::MessagePackSerializerOptions::Default()));
  }
  // Counts repeated requests as well, so an expected 1 also shows that nothing was fetched twice.
  std::size_t RequestsFor(const std::string& name) const {
    std::size_t count = 0;
    for (const auto& request : server_.Requests())
      count += request.path == "/bundles/" + name ? 1 : 0;
    return count;
  }
  std::vector<std::string> CacheFiles() const {
    std::vector<std::string> names;
    // With the error code a cache folder that was never created gives an empty list instead of an
    // exception.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(Cache(), error))
      names.push_back(entry.path().filename().string());
    // Directory order is unspecified, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    return names;
  }
  Corvel::UIKit::Ok_UI_Message_Box_2Core* OpenBox() {
    // The result of the wait is ignored because the list is read again below. A timeout gives
    // null, and so does a box of another type, so callers must check the pointer.
    driver_.TickUntilWithin([] { return !Corvel::UIKit::Manager_UI_Popup::OpenBoxes().empty(); },
                            10);
    const auto boxes = Corvel::UIKit::Manager_UI_Popup::OpenBoxes();
    return boxes.empty() ? nullptr
                         : dynamic_cast<Corvel::UIKit::Ok_UI_Message_Box_2Core*>(boxes.back());
  }
  std::vector<std::string> NextNames() const {
    std::vector<std::string> names;
    for (const StatePtr& next : recorder_.nexts) names.push_back(next ? next->TypeName() : "null");
    return names;
  }
  void TickRealSeconds(double seconds) {
    // The condition is never true, so frames keep running for the whole span. That is needed to
    // get past server delays, which pass in real time.
    driver_.TickUntilWithin([] { return false; }, seconds);
  }
  // Tells whether the fetched manifest was stored for the next start. The tests expect it after a
  // completed patch and not after one that failed or was stopped.
  static bool ManifestKept() {
    return Save_Message_Pack_LocalManager::Instance().Contains(
        AssetBundleManager::AssetBundleDataFileName, true);
  }

  // Members are destroyed in reverse order: the frame driver goes before the server, and the
  // server before the folder.
  testing_support::TempDataFolder folder_;
  testing_support::LoopbackHttpServer server_;
  testing_support::FrameDriver driver_;
  eng::LogCapture log_;
  Recorder recorder_;
  bool ended_ = false;
};

TEST_F(PatchStateTest, AFreshCacheDownloadsEveryListedBundleThenKeepsTheManifestForTheNextStart) {
  const Bytes a = Pack("a.bundle"), b = Pack("b.bundle");
  Serve("a.bundle", a);
  Serve("b.bundle", b);
  ServeManifest({{"a.bundle", a}, {"b.bundle", b}});
  // A cache record of the old format, which the patch replaces.
  AssetBundleData legacy;
  // Written before the patch so that its absence at the end is the patch's doing.
  ASSERT_TRUE(LocalSaveManager::Instance().Save("AssetCacheData.bytes", legacy, true, false));

  EnterPatch();
  // The flag is set when the preload state is entered, so this waits for the whole patch. On a
  // timeout the states seen so far are printed.
  ASSERT_TRUE(driver_.TickUntilWithin([this] { return ended_; }, 20))
      << ::testing::PrintToString(NextNames());
  EXPECT_EQ(NextNames(), std::vector<std::string>{"AppState_ResourcePreload"});
  EXPECT_TRUE(
      log_.Contains(eng::LogLevel::Info, "# AppState_Patch " + server_.BaseUrl() + "/bundles/"));
  EXPECT_EQ(RequestsFor("assetbundledata-mp.data"), 1u);
  EXPECT_EQ(RequestsFor("a.bundle"), 1u);
  EXPECT_EQ(RequestsFor("b.bundle"), 1u);
  EXPECT_EQ(CacheFiles(), (std::vector<std::string>{"a.bundle", "b.bundle"}));
  EXPECT_EQ(ReadFile(Cache() / "a.bundle"), a);
  EXPECT_EQ(ReadFile(Cache() / "b.bundle"), b);
  EXPECT_TRUE(Corvel::UIKit::Manager_UI_Popup::OpenBoxes().empty());
  EXPECT_FALSE(fs::exists(Data() / "LOCAL_DATA" / "AssetCacheData.bytes"));
  // The manifest the next start reads before any patch: the one fetched.
  ASSERT_TRUE(ManifestKept());
  const auto kept = Save_Message_Pack_LocalManager::Instance().Load<AssetBundleMPManifest>(
      std::string(AssetBundleManager::AssetBundleDataFileName), true, false);
  // The kept manifest is loaded back and one record compared, since the presence of a file alone
  // would not show that its contents are usable.
  ASSERT_TRUE(kept);
  ASSERT_NE(kept->GetBundleData("b.bundle"), nullptr);
  EXPECT_EQ(kept->GetBundleData("b.bundle")->MD5, Md5(b));
}

// Records the download's start and stop with the number of bundles the downloader holds then.
struct PatchDownloadRecorder final : App::IPatchListener {
  void StartDownload() override { events.push_back("start"); }
  void StopDownload() override {
    // The count is taken inside the call, so the event tells what the downloader still holds at
    // the moment the stop is reported.
    events.push_back("stop " +
                     std::to_string(AssetBundleManager::Instance()->Downloader().DownloadCount()));
  }
  std::vector<std::string> events;
};

TEST_F(PatchStateTest, TheListenerIsToldOfTheDownloadsStartAndStopAndNeverOnceDestroyed) {
  const Bytes a = Pack("a.bundle"), b = Pack("b.bundle");
  Serve("a.bundle", a);
  Serve("b.bundle", b);
  ServeManifest({{"a.bundle", a}, {"b.bundle", b}});
  PatchDownloadRecorder listener;
  EnterPatch()->SetPatchListener(&listener);
  ASSERT_TRUE(driver_.TickUntilWithin([this] { return ended_; }, 20))
      << ::testing::PrintToString(NextNames());
  // One start and one stop cover the whole download, not each bundle, and both bundles are still
  // held when the stop is told.
  EXPECT_EQ(listener.events, (std::vector<std::string>{"start", "stop 2"}));
}

TEST_F(PatchStateTest, ADestroyedPatchListenerIsNeverCalled) {
  const Bytes a = Pack("a.bundle");
  Serve("a.bundle", a);
  ServeManifest({{"a.bundle", a}});
  auto listener = std::make_unique<PatchDownloadRecorder>();
  EnterPatch()->SetPatchListener(listener.get());
  // The listener is destroyed after it was registered but before the download begins. The patch
  // has to notice this and still run to its end.
  listener.reset();
  ASSERT_TRUE(driver_.TickUntilWithin([this] { return ended_; }, 20))
      << ::testing::PrintToString(NextNames());
  EXPECT_EQ(NextNames(), std::vector<std::string>{"AppState_ResourcePreload"});
}

TEST_F(PatchStateTest, WithoutAPatchAddressNothingIsFetchedAndTheStateMovesOn) {
  SetPatchUrl("");
  EnterPatch();
  ASSERT_TRUE(driver_.TickUntilWithin([this] { return ended_; }, 5));
  EXPECT_EQ(NextNames(), std::vector<std::string>{"AppState_ResourcePreload"});
  // The count includes the manifest, so 0 shows that not even that was asked for.
  EXPECT_EQ(server_.RequestCount(), 0u);
  EXPECT_TRUE(log_.Contains(eng::LogLevel::Info, "# AppState_Patch "));
  EXPECT_FALSE(ManifestKept());
}

// Each way the patch cannot finish, the box it shows and where each answer leads.
enum class Fault { NoManifest, SilentManifest, CorruptBundle, StorageFull, NegativeSize };
// One row is one run: the fault to set up, the button to press (ok, else No), the box's title key
// and message, and the type name of the state the answer must lead to.
struct FaultRow {
  const char* name;
  Fault fault;
  bool ok;
  const char* title;
  const char* message;
  const char* next;
};

class PatchFaultTest : public PatchStateTest, public ::testing::WithParamInterface<FaultRow> {};

TEST_P(PatchFaultTest, WhatCannotBeFetchedShowsItsBoxWhoseAnswerPatchesAgainOrQuits) {
  const FaultRow& row = GetParam();
  // It is local to the test and goes before the fixture's destructor runs, so the body has to
  // release the web client itself at the end.
  testing_support::LoopbackHttpServer empty;  // answers 404 to everything
  const Bytes a = Pack("a.bundle");
  Bytes corrupt = a;
  // XOR with a value other than zero changes the byte whatever it was; 0x00, for one, becomes
  // 0x5a. The length stays the same, so the size still matches the manifest and only the MD5 gives
  // the damage away.
  corrupt.back() = static_cast<uint8_t>(corrupt.back() ^ 0x5a);
  switch (row.fault) {
    case Fault::NoManifest:
      SetPatchUrl(empty.BaseUrl() + "/bundles/");
      break;
    case Fault::SilentManifest:
      // A server that takes the connection and never answers: the fetch gives up once nothing
      // has come for the stall limit (lowered, so that the box comes within a second or two).
      AssetBundleDownloader::SetStallSeconds(1);
      server_.Handle("GET", "/bundles/assetbundledata-mp.data",
                     [](const testing_support::HttpServerRequest&) {
                       testing_support::HttpServerReply reply;
                       reply.silent = true;
                       return reply;
                     });
      break;
    case Fault::CorruptBundle:
      Serve("a.bundle", corrupt);
      // The manifest describes the intact bytes while the route above serves the damaged ones.
      ServeManifest({{"a.bundle", a}});
      break;
    case Fault::StorageFull:
      Serve("a.bundle", a);
      // A size past any disk's, with the limit of a listed size raised to let it by.
      AssetBundleDownloader::SetMaxListedBytes(int64_t{1} << 61);
      // 2^60 stays below the limit of 2^61 set above, so the record passes the limit and fails
      // only at the check of free storage.
      ServeManifest({{"a.bundle", a}}, int64_t{1} << 60);
      break;
    case Fault::NegativeSize:
      // A size no file has, which summed with the others would let them past the storage check.
      Serve("a.bundle", a);
      ServeManifest({{"a.bundle", a}}, -5);
      break;
  }
  // Holding on to the first state lets the test tell it from its successor by pointer: while it
  // lives, a new state can't have the same address.
  const auto state = EnterPatch();
  auto box = OpenBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->TitleKey(), row.title);
  EXPECT_EQ(box->MessageText(), row.message);
  EXPECT_FALSE(box->UseClose());
  // The storage box offers Ok alone, so this fault has no row that presses No. None of the boxes
  // can be closed without an answer.
  EXPECT_EQ(box->HasNoButton(), row.fault != Fault::StorageFull);
  // The state must wait for the answer and not move on while its box is open.
  EXPECT_TRUE(NextNames().empty());
  if (row.fault == Fault::SilentManifest) {
    EXPECT_TRUE(log_.Contains(eng::LogLevel::Warning, "Request stalled: no data for 1 s"));
  }
  if (row.ok) {
    box->PressOk();
  } else {
    box->PressNo();
  }
  // The answer takes effect when the state next checks it on a frame, not inside the button press.
  driver_.Tick(2);
  ASSERT_EQ(NextNames(), std::vector<std::string>{row.next});
  EXPECT_EQ(Machine().CurrentState(), recorder_.nexts.back());
  EXPECT_NE(Machine().CurrentState(), state);
  // The damaged bundle must not stay in the cache, where a later start could take it for a good
  // one.
  EXPECT_EQ(CacheFiles(), std::vector<std::string>{});
  EXPECT_FALSE(ManifestKept());
  // Storage too small for the list: nothing was fetched.
  EXPECT_EQ(RequestsFor("a.bundle"), row.fault == Fault::CorruptBundle ? 1u : 0u);
  // The new patch state, meeting the same fault, asks again.
  if (row.ok) {
    auto again = OpenBox();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->IsOpen()) << "a new showing (the closed box may be opened again)";
    // The box may be the same object as before, so its earlier Ok must have been cleared;
    // otherwise the new state would take it as the answer.
    EXPECT_EQ(again->CurrentResult(), Corvel::UIKit::eBox_UI_Message2_Result::None);
    EXPECT_EQ(again->TitleKey(), row.title);
  }
  // The web client's connections close before the servers go.
  AssetBundleManager::SetHttpClient(nullptr);
}

// Ok leads to a new patch state and No to the quit state. The row names become part of the test
// names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Faults, PatchFaultTest,
    ::testing::Values(FaultRow{"NoManifestOk", Fault::NoManifest, true, "System_Data_Title",
                               "The game data could not be downloaded.", "AppState_Patch"},
                      FaultRow{"NoManifestNo", Fault::NoManifest, false, "System_Data_Title",
                               "The game data could not be downloaded.", "AppState_Quit"},
                      FaultRow{"SilentManifestOk", Fault::SilentManifest, true, "System_Data_Title",
                               "The game data could not be downloaded.", "AppState_Patch"},
                      FaultRow{"SilentManifestNo", Fault::SilentManifest, false,
                               "System_Data_Title", "The game data could not be downloaded.",
                               "AppState_Quit"},
                      FaultRow{"CorruptBundleOk", Fault::CorruptBundle, true, "System_Data_Title",
                               "The game data could not be downloaded.", "AppState_Patch"},
                      FaultRow{"CorruptBundleNo", Fault::CorruptBundle, false, "System_Data_Title",
                               "The game data could not be downloaded.", "AppState_Quit"},
                      FaultRow{"StorageFull", Fault::StorageFull, true, "Storage_full_title",
                               "Not enough free storage.", "AppState_Patch"},
                      FaultRow{"NegativeSizeOk", Fault::NegativeSize, true, "System_Data_Title",
                               "The game data could not be downloaded.", "AppState_Patch"}),
    [](const ::testing::TestParamInfo<FaultRow>& info) { return std::string(info.param.name); });

TEST_F(PatchStateTest,
       OnACarrierNetworkTheDownloadSizeIsShownInWholeMegabytesBeforeAnyBundleIsFetched) {
  // Overrides the local network set by the fixture, and has to come before the state is entered.
  eng::Application::SetInternetReachability(
      eng::NetworkReachability::ReachableViaCarrierDataNetwork);
  // The text alone is 2 * 1048576 + 524288 = 2621440 bytes, about two and a half megabytes. The
  // box shows 2, so the part below a whole megabyte is dropped.
  const Bytes big = Pack("big.bundle", 2 * 1024 * 1024 + 512 * 1024);
  Serve("big.bundle", big);
  ServeManifest({{"big.bundle", big}});
  EnterPatch();
  auto box = OpenBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->TitleKey(), "System_Data_Download_Patch_Title");
  EXPECT_EQ(box->MessageText(), "Download 2 MB?");
  // Some frames pass with the box open, to show that the download really waits for consent and is
  // not just slow to start.
  driver_.Tick(5);
  EXPECT_EQ(RequestsFor("big.bundle"), 0u);
  box->PressOk();
  ASSERT_TRUE(driver_.TickUntilWithin([this] { return ended_; }, 20));
  EXPECT_EQ(NextNames(), std::vector<std::string>{"AppState_ResourcePreload"});
  EXPECT_EQ(ReadFile(Cache() / "big.bundle"), big);
}

TEST_F(PatchStateTest, AQuitDuringTheDownloadStopsItBeforeTheNextBundleAndKeepsNoManifest) {
  // With one download at a time the second bundle can't be requested while the first is held back,
  // so a request for it would mean that the quit was ignored.
  AssetBundleDownloader::SetMaxParallelDownloads(1);
  const Bytes a = Pack("a.bundle"), b = Pack("b.bundle");
  Serve("a.bundle", a, 800);
  Serve("b.bundle", b);
  ServeManifest({{"a.bundle", a}, {"b.bundle", b}});
  EnterPatch();
  // Waits until the server has seen the request, so that the quit falls inside the 800 ms before
  // the answer.
  ASSERT_TRUE(driver_.TickUntilWithin([this] { return RequestsFor("a.bundle") == 1; }, 10));
  App::AppUpdater_State::ApplicationQuit();
  driver_.Tick();
  EXPECT_EQ(Machine().CurrentState()->TypeName(), "AppState_Quit");
  // Past the slow bundle's answer, in real time.
  TickRealSeconds(1.5);
  EXPECT_EQ(RequestsFor("b.bundle"), 0u);
  EXPECT_FALSE(ManifestKept());
  EXPECT_TRUE(Corvel::UIKit::Manager_UI_Popup::OpenBoxes().empty());
  EXPECT_EQ(Machine().CurrentState()->TypeName(), "AppState_Quit");
}

// Owners ended from inside the state's own call-outs: the machine destroyed by the listener
// hearing the failure box's answer, and while a download is under way.
class PatchTeardownTest : public PatchStateTest, public ::testing::WithParamInterface<bool> {};

// With false the bundle is damaged and the machine is destroyed from the listener when No leads to
// the quit state. With true the bundle is good but slow, and the test destroys the machine while
// it is on its way.
TEST_P(PatchTeardownTest, TheMachineEndedFromTheBoxAnswerOrDuringTheDownloadEndsThePatchQuietly) {
  const bool duringDownload = GetParam();
  const Bytes a = Pack("a.bundle");
  Bytes corrupt = a;
  corrupt.back() = static_cast<uint8_t>(corrupt.back() ^ 0x5a);
  Serve("a.bundle", duringDownload ? a : corrupt, duringDownload ? 800 : 0);
  ServeManifest({{"a.bundle", a}});
  // Replaces the fixture's hook, so here the machine is ended on entering the quit state and no
  // longer on preload.
  recorder_.onChange = [this](const StatePtr&, const StatePtr& next) {
    if (next && next->TypeName() == "AppState_Quit") EndMachine();
  };
  EnterPatch();
  if (duringDownload) {
    ASSERT_TRUE(driver_.TickUntilWithin([&] { return RequestsFor("a.bundle") == 1; }, 10));
    // Called directly from the test: no state change is involved, so the recorder's hook plays no
    // part in this case.
    EndMachine();
  } else {
    auto box = OpenBox();
    ASSERT_NE(box, nullptr);
    box->PressNo();
    driver_.Tick(2);  // the answer reaches the state at the next frame check
    // The change was recorded before the hook destroyed the machine, so the name can still be
    // read.
    EXPECT_EQ(NextNames(), std::vector<std::string>{"AppState_Quit"});
  }
  EXPECT_FALSE(App::AppUpdater_State::IsValidInstance());
  // Past the slow bundle's answer, in real time: the download under way ends with its file
  // cached, and nothing opens afterwards.
  TickRealSeconds(1.5);
  EXPECT_TRUE(Corvel::UIKit::Manager_UI_Popup::OpenBoxes().empty());
  // A download under way is not cut off with the machine, so the good bundle ends up in the cache.
  // The damaged one leaves nothing behind.
  EXPECT_EQ(CacheFiles(),
            duringDownload ? std::vector<std::string>{"a.bundle"} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Teardown, PatchTeardownTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           // Gives the two runs readable names in place of their index.
                           return std::string(info.param ? "DuringTheDownload"
                                                         : "FromTheBoxAnswer");
                         });

}  // namespace
