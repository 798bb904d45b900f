// A window stack built from packed templates and settings assets, with a connected game
// server wrapper over the loopback game server: popups open on the stack with what the server
// answered. Also: the tool tip templates, texts of a small localisation table, music rows of
// the sound table, bundled assets, the player's balances and a scripted advertising network;
// the kit's collect steps are recorded and the advert gate is whatever the test hands it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "appcore/scenes/path_system_resource.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_local.h"
#include "data/client/manager_client_info.h"
#include "data/tables/localize_ports.h"
#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/assets/asset_registry.h"
#include "engine/assets/bundle_format.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/culture.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "foundation/ui/transparent_input_bg.h"
#include "foundation/ui/ui_manager.h"
#include "net/protocol/reward_records.h"
#include "netclient/wrapper/tests/wrapper_fixture.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "services/manager_advertisement.h"
#include "testing/servers/loopback_rpc_server.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/outgame_flow_port.h"
#include "ui/kit/player_ui_sound.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"
#include "ui/kit/target_ui_currency.h"
#include "ui/kit/tests/editable_localize_tables.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace popup_stack_fixture {

using namespace window_stack_fixture;
namespace N = Corvel::Client::Network;
namespace K = Corvel::UIKit;

// Records the name of every clip event reaching its object: an animator whose states each
// carry an event named after the state shows which states were played.
struct StateRecorder : eng::Behaviour, eng::IAnimationEventReceiver {
  std::vector<std::string> played;
  void OnAnimationEvent(const eng::AnimationEvent& event) override;
};

// An animator whose states each play a 0.1 s clip with an event named after the state, and the
// recorder of those events, on the object.
StateRecorder* RecordedAnimator(eng::SceneObject* object, const std::vector<std::string>& states,
                                eng::Animator** animator = nullptr);

// The out-game driver's collect steps as the kit reaches them: each collect applies its
// balances, as the real one does, and is kept.
struct CollectPort final : Corvel::UIKit::IOutgameFlowPort {
  std::vector<Corvel::UIKit::RewardData> shown, reserved;
  eng::task::Task<bool> CanGetRewardProcess(std::vector<Corvel::Shared::ItemTypeValue>) override;
  void ReserveCollectCurrencyProcess(Corvel::UIKit::RewardData reward) override;
  eng::task::Task<void> Reward_Collect(Corvel::UIKit::RewardData reward) override;
  void OpenVIP() override;
  // Answered by advertGate (the tests above the out-game driver hand it the driver's own);
  // without one the advert is refused, with an error logged.
  eng::task::Task<bool> ShowRewardedAdOrWaitingPopup(int32_t placement) override;
  std::function<eng::task::Task<bool>(int32_t)> advertGate;
};

class PopupStackTest : public window_stack_fixture::WindowStackTest {
 protected:
  PopupStackTest();
  ~PopupStackTest() override;

  void SetUp() override;
  void TearDown() override;

  // A looping music row of the sound table with a built-in clip of its own.
  static void Music(const std::string& code);
  static std::string PlayingMusic();
  static void SetCurrency(int64_t gem, rt::Decimal cash, int32_t ticket);
  // The sound codes asked for while the capture lived, in order (the tests' sound table has no
  // effect rows, so each request is logged as not found).
  static std::vector<std::string> SoundsAsked(const eng::LogCapture& log);
  // An asset of the cached bundle "content.bundle", found by its bundle path and loaded by its
  // GUID; Ready writes the bundle, in the engine's bundle format, and lists it in the manifests.
  void Bundled(const std::string& guid, const std::string& path, const std::string& type,
               std::vector<uint8_t> bytes);
  // A template of that bundle, made by the builder.
  void BundledTemplate(const std::string& guid, const std::string& path,
                       std::function<eng::SceneObject*()> builder);

  // Writes the packed map, the bundled assets and the manifests, then starts the loaders and
  // connects the wrapper.
  void Ready();

  // Waits, in real time, until the loopback server has recorded every call the wrapper's
  // channel sent since Ready and runs none of their handlers: a test that asserts no call
  // followed checks what the server saw, not what its thread has had time to record.
  bool AllCallsArrived(double seconds = 20);

  static eng::SceneObject* Stretched(const std::string& name);
  // The game server out of reach: the connected wrapper is destroyed, so that a flow finds no
  // connected server (the loopback server still records whatever would reach it).
  static void DropServer();
  // The network error boxes of flows that found no server, as the player was shown them.
  std::size_t NoServerBoxes() const;

  template <class T>
  void Reply(const std::string& method, const T& record) {
    rpc_.Handle("/" + method, [body = eng::MessagePackSerializer::Serialize(record)](
                                  const testing_support::RpcRequest&) {
      return testing_support::RpcReply{0, "", body};
    });
  }
  // The bodies the server received on that method.
  std::vector<std::vector<uint8_t>> Received(const std::string& method) const;

  testing_support::LoopbackRpcServer rpc_;
  std::size_t sentAtReady_ = 0;
  std::size_t requestsAtReady_ = 0;
  testing_support::FrameDriver driver_;
  std::shared_ptr<wrapper_testing::FakeClientData> data_;
  std::shared_ptr<wrapper_testing::FakeAppState> app_;
  std::shared_ptr<wrapper_testing::FakeUiKit> ui_;
  std::shared_ptr<wrapper_testing::FakePlugins> plugins_;
  std::shared_ptr<wrapper_testing::LoopbackEnvironment> environment_;
  std::shared_ptr<editable_localize_tables::Tables> tables_;
  std::shared_ptr<Corvel::Plugins::ScriptedAdvertisementPlugin> ads_;
  std::shared_ptr<CollectPort> collectPort_;
  AssetBundleMPManifest bundles_;
  std::vector<eng::BundleSource> bundled_;
};

}  // namespace popup_stack_fixture
