/*
 * Prepares a window stack with a loopback game server, editable tables and a bundle built in
 * memory, then brings them up together in Ready. Tests first describe their content through
 * Bundled, BundledTemplate, Music and SetCurrency. Ready writes the bundle and manifests, starts
 * the loaders, connects the wrapper and takes the call counts that AllCallsArrived compares with.
 * Results are read back from the recording port, the captured log, the fake UI kit's boxes and the
 * request bodies kept by the server.
 */
#include "ui/kit/tests/popup_stack_fixture.h"

#include "testing/thread_gate.h"

namespace popup_stack_fixture {

void StateRecorder::OnAnimationEvent(const eng::AnimationEvent& event) {
  played.push_back(event.stringParameter);
}

StateRecorder* RecordedAnimator(eng::SceneObject* object, const std::vector<std::string>& states,
                                eng::Animator** animator) {
  auto controller = std::make_shared<eng::AnimatorController>(object->Name());
  // The default state, played at the start, records nothing.
  controller->AddState("Idle", std::make_shared<eng::AnimationClip>("Idle"), true);
  for (const std::string& state : states) {
    auto clip = std::make_shared<eng::AnimationClip>(state);
    // The curve stays at 0 from 0 to 0.1 s, so it brings no visible motion but gives the clip a
    // length. The event at 0.05 s falls halfway through it.
    clip->SetCurve("", eng::AnimatedProperty::LocalPositionZ,
                   eng::AnimationCurve::Linear(0, 0, 0.1f, 0));
    // The state's name travels as the event's string parameter, which is what the recorder stores.
    clip->AddEvent({0.05f, "Played", state});
    controller->AddState(state, clip);
  }
  // The recorder sits on the same object as the animator, where the clip events arrive.
  auto* recorder = object->AddComponent<StateRecorder>();
  auto* made = object->AddComponent<eng::Animator>();
  made->SetRuntimeAnimatorController(controller);
  // Callers that need only the recorder pass no animator pointer.
  if (animator) *animator = made;
  return recorder;
}

eng::task::Task<bool> CollectPort::CanGetRewardProcess(std::vector<Corvel::Shared::ItemTypeValue>) {
  co_return true;
}

void CollectPort::ReserveCollectCurrencyProcess(Corvel::UIKit::RewardData reward) {
  reserved.push_back(std::move(reward));
}

eng::task::Task<void> CollectPort::Reward_Collect(Corvel::UIKit::RewardData reward) {
  // The balances are applied before the reward is moved into shown, because after the move reward
  // no longer holds them. A reward without currency info leaves the balances as they were.
  if (reward.Currency_Info)
    Corvel::Data::Manager_Client_Info::Instance().Apply(reward.Currency_Info);
  shown.push_back(std::move(reward));
  co_return;
}

void CollectPort::OpenVIP() {}

eng::task::Task<bool> CollectPort::ShowRewardedAdOrWaitingPopup(int32_t placement) {
  if (advertGate) co_return co_await advertGate(placement);
  // The refusal alone would look like an advert the player did not finish, so the log tells a test
  // that it forgot to set the gate.
  eng::Log::Error("No advert gate for placement " + std::to_string(placement));
  co_return false;
}

PopupStackTest::PopupStackTest() : driver_(0.1) {}
PopupStackTest::~PopupStackTest() = default;

void PopupStackTest::SetUp() {
  WindowStackTest::SetUp();
  // Here the blocker is stretched over its canvas and its image takes no clicks.
  Template("g-blocker", "TransparentInputBG", [] {
    eng::SceneObject* blocker = Stretched("TransparentInputBG");
    blocker->AddComponent<eng::Image>()->SetRaycastTarget(false);
    blocker->AddComponent<TransparentInputBG>();
    return blocker;
  });

  data_ = std::make_shared<wrapper_testing::FakeClientData>();
  app_ = std::make_shared<wrapper_testing::FakeAppState>();
  ui_ = std::make_shared<wrapper_testing::FakeUiKit>();
  plugins_ = std::make_shared<wrapper_testing::FakePlugins>();
  // The wrapper environment is pointed at this fixture's own server by port, and the member keeps
  // it for the length of the test.
  environment_ = wrapper_testing::InstallLoopback(data_, app_, ui_, plugins_, rpc_.Port());
  Corvel::Util::FoundationPorts::SetLocalizedStrings(
      std::make_shared<wrapper_testing::EchoStrings>());

  TooltipTemplate();
  tables_ = std::make_shared<editable_localize_tables::Tables>();
  tables_->texts = {{"lobby_top_gem_tooltip", "Gems: {0}"},
                    {"lobby_top_ticket_tooltip", "Tickets: {0}"},
                    {"lobby_top_cash_tooltip", "Cash: {0}"}};
  Corvel::LocalizePorts::SetTables(tables_);
  // A fixed culture keeps formatted numbers and prices independent of the machine running the
  // test. TearDown clears it.
  rt::Culture::SetCurrent(rt::Culture::Get("en-US"));
  K::Manager_Currency::Instance().SetCurrencySettings({{"en-us", 1.0f, "$", "USD"}});
  K::RegisterFoundationPorts();
  // A signed-in account, so that its per-account counters are kept.
  Corvel::Shared::Info_Account account;
  account.accountUlid = "01MINIGAMEPLAYER";
  Corvel::Data::Manager_Client_Info::Instance().Info_User_Local().ApplyInfo_Account(account);
  collectPort_ = std::make_shared<CollectPort>();
  K::OutgameFlowPort::Set(collectPort_);
  ads_ = std::make_shared<Corvel::Plugins::ScriptedAdvertisementPlugin>();
  Corvel::Plugins::Manager_Advertisement::instance().SetPlugin(ads_);
}

void PopupStackTest::TearDown() {
  // The culture is shared by the whole process, so it must not leak into the next test.
  rt::Culture::SetCurrent(nullptr);
  WindowStackTest::TearDown();
}

void PopupStackTest::Music(const std::string& code) {
  // The clip is registered under the same path that the table row names below. If the two differ,
  // the row points to no clip.
  eng::AssetRegistry::RegisterBuiltIn<eng::AudioClip>(
      "Sound/" + code, std::make_shared<eng::AudioClip>(code, 10000, 1, 1000));
  auto data = std::make_shared<Corvel::Data::SoundData>();
  data->Code = code;
  data->Path = "Sound/" + code;
  data->Type = Corvel::Data::Sound::Bgm;
  data->Volume = 0.8f;
  data->IsLoop = true;
  Corvel::Data::Manager_Table_Data::Instance().Container_Sound_Data()->AddData(data);
}

std::string PopupStackTest::PlayingMusic() {
  const auto music = K::Manager_Sound::Instance().MusicPlayer();
  // No player means no music, reported as an empty string.
  return music ? music->Code() : std::string();
}

// Builds a new record with these three balances and hands it to the client's currency info, as a
// whole rather than field by field.
void PopupStackTest::SetCurrency(int64_t gem, rt::Decimal cash, int32_t ticket) {
  auto currency = rt::New<Corvel::Shared::Currency_Info>();
  currency->gem = gem;
  currency->cash = cash;
  currency->ticket = ticket;
  Corvel::Data::Manager_Client_Info::Instance().Info_User_Currency().Set(currency);
}

std::vector<std::string> PopupStackTest::SoundsAsked(const eng::LogCapture& log) {
  static const std::string prefix = "Not Found Sound Data Code (";
  std::vector<std::string> codes;
  for (const auto& entry : log.Entries()) {
    // Keeps messages that begin with the prefix and cuts the code from between the brackets. For
    // "Not Found Sound Data Code (S_CLICK)" the prefix is 27 characters and the message 35, so 35
    // - 27 - 1 = 7 characters remain: "S_CLICK".
    if (entry.message.rfind(prefix, 0) == 0)
      codes.push_back(
          entry.message.substr(prefix.size(), entry.message.size() - prefix.size() - 1));
  }
  return codes;
}

void PopupStackTest::Bundled(const std::string& guid, const std::string& path,
                             const std::string& type, std::vector<uint8_t> bytes) {
  // This only notes the asset in memory. Ready writes what has been noted by then, so an asset
  // added later does not reach the bundle file.
  bundles_.BundleGUIDToPath.AddModify(guid, ::AssetDataMP{path, "", "content.bundle", false});
  bundled_.push_back({guid, type, std::move(bytes)});
}

void PopupStackTest::BundledTemplate(const std::string& guid, const std::string& path,
                                     std::function<eng::SceneObject*()> builder) {
  // A builder cannot be stored as bytes, so it is registered under a name made from the GUID, and
  // the bundled asset holds just that name.
  eng::TemplateRegistry::Register("Builder_" + guid, std::move(builder));
  Bundled(guid, path, "Template", BytesOf("Builder_" + guid));
}

void PopupStackTest::Ready() {
  // Works on a copy, so the bundle's file record goes into the saved manifest while bundles_ keeps
  // only what Bundled put there.
  AssetBundleMPManifest manifest = bundles_;
  // Without bundled assets no bundle file is written and the manifest lists none.
  if (!bundled_.empty()) {
    const Bytes bytes = eng::BundleFormat::Write("content.bundle", {}, bundled_);
    WriteFile(CacheFolder() / "content.bundle", bytes);
    manifest.Datas.Add("content.bundle", Record("content.bundle", bytes));
  }
  SaveInstalledManifest(manifest);
  WritePackedMap(PackageFolder(), map_);
  // The manifest and the packed map are on disk before the loaders start, and the loaders run
  // before the wrapper connects.
  AssetBundleManager::Instance()->Initialized();
  ResourcesLoader::Instance()->Initialized();
  N::Wrapper_Magic_Onion_Service::Instance()->Connect();
  ASSERT_TRUE(N::Wrapper_Magic_Onion_Service::Instance()->IsValid());
  // Taken once the wrapper is known to be connected. AllCallsArrived leaves out whatever was sent
  // or received before this point.
  sentAtReady_ = wrapper_testing::CallsSent();
  requestsAtReady_ = rpc_.RequestCount();
}

bool PopupStackTest::AllCallsArrived(double seconds) {
  return testing_support::WaitUntil(
      [this] {
        const std::size_t sent = wrapper_testing::CallsSent();
        // A new channel (after a reconnect) counts from zero: only its calls are waited for.
        const std::size_t since = sent < sentAtReady_ ? sent : sent - sentAtReady_;
        // With 5 calls at Ready and 8 now, 3 further requests must have been counted. The handler
        // check is needed as well, since a counted request may still be in progress.
        return rpc_.RequestCount() - requestsAtReady_ >= since && rpc_.HandlersRunning() == 0;
      },
      seconds);
}

void PopupStackTest::DropServer() {
  if (!N::Wrapper_Magic_Onion_Service::IsValidInstance()) return;
  // Destroys the scene object that carries the wrapper, not just the component.
  eng::DestroyImmediate(N::Wrapper_Magic_Onion_Service::Instance()->GetSceneObject());
}

std::size_t PopupStackTest::NoServerBoxes() const {
  std::size_t count = 0;
  for (const auto& box : ui_->boxes) {
    // Both the title and the "(14)" in the message must match, so network error boxes with another
    // code are not counted.
    if (box.titleKey == "System_Network_Error_Title" &&
        box.message.find("(14)") != std::string::npos)
      ++count;
  }
  return count;
}

eng::SceneObject* PopupStackTest::Stretched(const std::string& name) {
  eng::SceneObject* object = eng::SceneObject::Create(name);
  // Anchored from {0, 0} to {1, 1} with no offsets, the rectangle fills its parent whatever the
  // parent's size.
  object->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  return object;
}

std::vector<std::vector<uint8_t>> PopupStackTest::Received(const std::string& method) const {
  std::vector<std::vector<uint8_t>> bodies;
  for (const auto& request : rpc_.Requests()) {
    // The server keeps method paths with a leading slash. Callers leave it out, as they do with
    // Reply.
    if (request.method == "/" + method) bodies.push_back(request.body);
  }
  return bodies;
}

}  // namespace popup_stack_fixture
