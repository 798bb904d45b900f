// A window stack built from packed templates and settings assets, with a connected game
// server wrapper over the loopback game server: the mini-games' popups open on the stack
// with what the server answered. Also: the mini-game top bar and tool tip templates, texts of
// a small localisation table, music rows of the sound table, the player's balances and a
// scripted advertising network.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/path_system_resource.h"
#include "app/services/localize_ports.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_local.h"
#include "data/client/manager_client_info.h"
#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/assets/asset_registry.h"
#include "engine/audio/audio_clip.h"
#include "engine/assets/bundle_format.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/runtime/culture.h"
#include "engine/text/label.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/platform/stored_settings.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "foundation/ui/transparent_input_bg.h"
#include "events/queue/event_base.h"
#include "events/queue/manager_event.h"
#include "events/queue/quest_events.h"
#include "foundation/ui/ui_manager.h"
#include "games/minigames/ui_mini_game.h"
#include "net/wrapper/tests/wrapper_fixture.h"
#include "net/wrapper/wrapper_magic_onion_service.h"
#include "net/protocol/reward_records.h"
#include "services/manager_advertisement.h"
#include "testing/servers/loopback_rpc_server.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/manager_sound.h"
#include "outgame/process_outgame.h"
#include "ui/kit/outgame_flow_port.h"
#include "ui/kit/player_ui_sound.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"
#include "ui/kit/target_ui_currency.h"
#include "ui/kit/tests/editable_localize_tables.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace minigame_popup_fixture {

using namespace window_stack_fixture;
namespace N = Corvel::Client::Network;
namespace K = Corvel::UIKit;

// Records the name of every clip event reaching its object: an animator whose states each
// carry an event named after the state shows which states were played.
struct StateRecorder : eng::Behaviour, eng::IAnimationEventReceiver {
  std::vector<std::string> played;
  void OnAnimationEvent(const eng::AnimationEvent& event) override { played.push_back(event.stringParameter); }
};

// An animator whose states each play a 0.1 s clip with an event named after the state, and the
// recorder of those events, on the object.
inline StateRecorder* RecordedAnimator(eng::SceneObject* object, const std::vector<std::string>& states,
                                       eng::Animator** animator = nullptr) {
  auto controller = std::make_shared<eng::AnimatorController>(object->Name());
  // The default state, played at the start, records nothing.
  controller->AddState("Idle", std::make_shared<eng::AnimationClip>("Idle"), true);
  for (const std::string& state : states) {
    auto clip = std::make_shared<eng::AnimationClip>(state);
    clip->SetCurve("", eng::AnimatedProperty::LocalPositionZ, eng::AnimationCurve::Linear(0, 0, 0.1f, 0));
    clip->AddEvent({0.05f, "Played", state});
    controller->AddState(state, clip);
  }
  auto* recorder = object->AddComponent<StateRecorder>();
  auto* made = object->AddComponent<eng::Animator>();
  made->SetRuntimeAnimatorController(controller);
  if (animator) *animator = made;
  return recorder;
}

// The collect effects asked for through the event queue: each applies its balances, as the
// real collect does, and is kept.
struct CollectRecorder : Corvel::Outgame::Event::Base_Handler<Corvel::Outgame::Event::Reward_Collect> {
  std::vector<Corvel::UIKit::RewardData> collected;
  void Handle(const std::shared_ptr<Corvel::Outgame::Event::Reward_Collect>& target) override {
    collected.push_back(target->Data);
    if (target->Data.Currency_Info) Corvel::Data::Manager_Client_Info::Instance().Apply(target->Data.Currency_Info);
    SetComplete(target);
  }
};

// The out-game driver's collect steps as the kit reaches them: each collect applies its
// balances, as the real one does, and is kept.
struct CollectPort final : Corvel::UIKit::IOutgameFlowPort {
  std::vector<Corvel::UIKit::RewardData> shown, reserved;
  eng::task::Task<bool> CanGetRewardProcess(std::vector<Corvel::Shared::ItemTypeValue>) override { co_return true; }
  void ReserveCollectCurrencyProcess(Corvel::UIKit::RewardData reward) override { reserved.push_back(std::move(reward)); }
  eng::task::Task<void> Reward_Collect(Corvel::UIKit::RewardData reward) override {
    if (reward.Currency_Info) Corvel::Data::Manager_Client_Info::Instance().Apply(reward.Currency_Info);
    shown.push_back(std::move(reward));
    co_return;
  }
  void OpenVIP() override {}
  // The advert gate is the out-game driver's own (its tests script the advert plug-in).
  eng::task::Task<bool> ShowRewardedAdOrWaitingPopup(int32_t placement) override {
    return Corvel::Outgame::Process_Outgame::Instance().ShowRewardedAdOrWaitingPopup(placement);
  }
};

class MiniGamePopupTest : public window_stack_fixture::WindowStackTest {
 protected:
  MiniGamePopupTest() : driver_(0.1) {}

  void SetUp() override {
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
    environment_ = std::make_shared<wrapper_testing::LoopbackEnvironment>();
    environment_->port = rpc_.Port();
    N::NetworkPorts::SetClientData(data_);
    N::NetworkPorts::SetAppState(app_);
    N::NetworkPorts::SetUiKit(ui_);
    N::NetworkPorts::SetPlugins(plugins_);
    N::Settings_Network::SetEnvironment(environment_);
    Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<wrapper_testing::EchoStrings>());
    eng::Application::SetInternetReachability(eng::NetworkReachability::ReachableViaLocalAreaNetwork);
    GeneratedClientInitializer::Register();

    TooltipTemplate();
    tables_ = std::make_shared<editable_localize_tables::Tables>();
    tables_->texts = {{"lobby_top_gem_tooltip", "Gems: {0}"},
                      {"lobby_top_ticket_tooltip", "Tickets: {0}"},
                      {"lobby_top_cash_tooltip", "Cash: {0}"}};
    Corvel::LocalizePorts::SetTables(tables_);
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
  void TearDown() override {
    rt::Culture::SetCurrent(nullptr);
    WindowStackTest::TearDown();
  }

  // The mini-game top bar: the common bar's amounts and targets, its own ticket text and
  // display, a back control and a withdrawal mask.
  void MissionTopBar(const std::string& guid) {
    Template(guid, "Top_UI_Mission_Menu", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Top_UI_Mission_Menu");
      root->AddComponent<eng::LayoutRect>();
      auto* bar = root->AddComponent<Corvel::MiniGame::Top_UI_Mission_Menu>();
      auto child = [root](const char* name) {
        eng::SceneObject* object = eng::SceneObject::Create(name, root);
        object->AddComponent<eng::LayoutRect>()->SetSizeDelta({100, 40});
        return object;
      };
      bar->_textGem.SetComponent(child("Gem")->AddComponent<eng::Label>());
      bar->_textCash.SetComponent(child("Cash")->AddComponent<eng::Label>());
      bar->_textTicket.SetComponent(child("Ticket")->AddComponent<eng::Label>());
      bar->_TicketText.SetComponent(child("MissionTicket")->AddComponent<eng::Label>());
      bar->GemTarget = child("GemTarget")->AddComponent<K::Target_UI_Currency>();
      bar->CashTarget = child("CashTarget")->AddComponent<K::Target_UI_Currency>();
      bar->TicketTarget = child("TicketTarget")->AddComponent<K::Target_UI_Currency>();
      bar->_TicketTarget = child("MissionTicketTarget")->AddComponent<K::Target_UI_Currency>();
      bar->WithDrawPanelMask = child("Mask");
      return root;
    });
  }

  // A looping music row of the sound table with a built-in clip of its own.
  static void Music(const std::string& code) {
    eng::AssetRegistry::RegisterBuiltIn<eng::AudioClip>("Sound/" + code,
                                                        std::make_shared<eng::AudioClip>(code, 10000, 1, 1000));
    auto data = std::make_shared<Corvel::Data::SoundData>();
    data->Code = code;
    data->Path = "Sound/" + code;
    data->Type = Corvel::Data::Sound::Bgm;
    data->Volume = 0.8f;
    data->IsLoop = true;
    Corvel::Data::Manager_Table_Data::Instance().Container_Sound_Data()->AddData(data);
  }
  static std::string PlayingMusic() {
    const auto music = K::Manager_Sound::Instance().MusicPlayer();
    return music ? music->Code() : std::string();
  }
  static void SetCurrency(int64_t gem, rt::Decimal cash, int32_t ticket) {
    auto currency = rt::New<Corvel::Shared::Currency_Info>();
    currency->gem = gem;
    currency->cash = cash;
    currency->ticket = ticket;
    Corvel::Data::Manager_Client_Info::Instance().Info_User_Currency().Set(currency);
  }
  // The event queue handling its default queue, with collects recorded.
  void StartEvents() {
    namespace Ev = Corvel::Outgame::Event;
    collects_ = std::make_shared<CollectRecorder>();
    Ev::Manager_Event::RegisterHandlerClass("Corvel.Outgame.Event.Handler_Reward_Collect",
                                            [collects = collects_] { return collects; });
    Ev::Manager_Event::Instance()->Init();
    Ev::Manager_Event::Instance()->SetCanRaiseEvent(true);
    Ev::Manager_Event::Instance()->StartHandleEvent();
  }
  // The sound codes asked for while the capture lived, in order (the tests' sound table has no
  // effect rows, so each request is logged as not found).
  static std::vector<std::string> SoundsAsked(const eng::LogCapture& log) {
    static const std::string prefix = "Not Found Sound Data Code (";
    std::vector<std::string> codes;
    for (const auto& entry : log.Entries()) {
      if (entry.message.rfind(prefix, 0) == 0) codes.push_back(entry.message.substr(prefix.size(), entry.message.size() - prefix.size() - 1));
    }
    return codes;
  }
  // An asset of the cached bundle "content.bundle", found by its bundle path and loaded by its
  // GUID; Ready writes the bundle, in the engine's bundle format, and lists it in the manifests.
  void Bundled(const std::string& guid, const std::string& path, const std::string& type, std::vector<uint8_t> bytes) {
    bundles_.BundleGUIDToPath.AddModify(guid, ::AssetDataMP{path, "", "content.bundle", false});
    bundled_.push_back({guid, type, std::move(bytes)});
  }
  // A template of that bundle, made by the builder.
  void BundledTemplate(const std::string& guid, const std::string& path, std::function<eng::SceneObject*()> builder) {
    eng::TemplateRegistry::Register("Builder_" + guid, std::move(builder));
    Bundled(guid, path, "Template", BytesOf("Builder_" + guid));
  }

  // Writes the packed map, the bundled assets and the manifests, then starts the loaders and
  // connects the wrapper.
  void Ready() {
    AssetBundleMPManifest manifest = bundles_;
    if (!bundled_.empty()) {
      const Bytes bytes = eng::BundleFormat::Write("content.bundle", {}, bundled_);
      WriteFile(CacheFolder() / "content.bundle", bytes);
      manifest.Datas.Add("content.bundle", Record("content.bundle", bytes));
    }
    auto& store = Save_Message_Pack_LocalManager::Instance();
    store.Save("assetbundledata-mp.data", manifest, true, false);
    store.Save("AssetCacheData_MP.bytes", manifest, true, false);
    WriteFile(PackageFolder() / "asset-guid-to-path-resources-mp.data",
              eng::MessagePackSerializer::Serialize(map_, eng::MessagePackSerializerOptions::Default()));
    eng::StoredSettings::Shared().SetString("BUILD_VERSION", "1.0.0");
    AssetBundleManager::Instance()->Initialized();
    ResourcesLoader::Instance()->Initialized();
    N::Wrapper_Magic_Onion_Service::Instance()->Connect();
    ASSERT_TRUE(N::Wrapper_Magic_Onion_Service::Instance()->IsValid());
  }

  static eng::SceneObject* Stretched(const std::string& name) {
    eng::SceneObject* object = eng::SceneObject::Create(name);
    object->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    return object;
  }

  template <class T>
  void Reply(const std::string& method, const T& record) {
    rpc_.Handle("/" + method, [body = eng::MessagePackSerializer::Serialize(record)](const testing_support::RpcRequest&) {
      return testing_support::RpcReply{0, "", body};
    });
  }
  // The bodies the server received on that method.
  std::vector<std::vector<uint8_t>> Received(const std::string& method) const {
    std::vector<std::vector<uint8_t>> bodies;
    for (const auto& request : rpc_.Requests()) {
      if (request.method == "/" + method) bodies.push_back(request.body);
    }
    return bodies;
  }

  testing_support::LoopbackRpcServer rpc_;
  testing_support::FrameDriver driver_;
  std::shared_ptr<wrapper_testing::FakeClientData> data_;
  std::shared_ptr<wrapper_testing::FakeAppState> app_;
  std::shared_ptr<wrapper_testing::FakeUiKit> ui_;
  std::shared_ptr<wrapper_testing::FakePlugins> plugins_;
  std::shared_ptr<wrapper_testing::LoopbackEnvironment> environment_;
  std::shared_ptr<editable_localize_tables::Tables> tables_;
  std::shared_ptr<Corvel::Plugins::ScriptedAdvertisementPlugin> ads_;
  std::shared_ptr<CollectRecorder> collects_;
  std::shared_ptr<CollectPort> collectPort_;
  AssetBundleMPManifest bundles_;
  std::vector<eng::BundleSource> bundled_;
};

}  // namespace minigame_popup_fixture
