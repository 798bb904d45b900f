// A window stack built from packed templates and settings assets, with a connected game
// server wrapper over the loopback game server: the mini-games' popups open on the stack
// with what the server answered.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/platform/stored_settings.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "foundation/ui/transparent_input_bg.h"
#include "net/wrapper/tests/wrapper_fixture.h"
#include "net/wrapper/wrapper_magic_onion_service.h"
#include "testing/servers/loopback_rpc_server.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace minigame_popup_fixture {

using namespace window_stack_fixture;
namespace N = Corvel::Client::Network;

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
  }

  // Writes the packed map and the manifests, then starts the loaders and connects the wrapper.
  void Ready() {
    AssetBundleMPManifest manifest;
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
};

}  // namespace minigame_popup_fixture
