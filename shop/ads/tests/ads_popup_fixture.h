// The advertisement popups on the real window stack over a loopback game server, with the
// advertising stand-in scripted, texts echoed as "<key>", and the constant table holding only the
// sound limits at the start of each test.
#pragma once

#include <memory>
#include <string>

#include "data/tables/manager_table_data.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/pointer_event_data.h"
#include "foundation/ui/input_manager.h"
#include "outgame/process_outgame.h"
#include "services/manager_advertisement.h"
#include "ui/kit/tests/popup_server_fixture.h"
#include "ui/kit/tests/sound_limits.h"

namespace ads_popup_fixture {

class AdsPopupTest : public popup_server_fixture::PopupServerTest {
 public:
  void SetUp() override {
    PopupServerTest::SetUp();
    Corvel::Plugins::Manager_Advertisement::instance().SetPlugin(ads_);
    // Advert-paid choices go through the out-game driver's advert gate, as in the client.
    outgame_->advertGate = [](int32_t placement) {
      return Corvel::Outgame::Process_Outgame::Instance().ShowRewardedAdOrWaitingPopup(placement);
    };
    // Only the sound limits the window stack set.
    Corvel::Data::Manager_Table_Data::Instance().Container_Constant_Data()->Clear();
    sound_limits::Allow();
  }
  static void Constant(const std::string& key, int value) { sound_limits::SetConstant(key, value); }
  // A tap anywhere on the screen.
  static void Tap() {
    eng::PointerEventData data;
    InputManager::Instance()->OnPointerClick(data);
  }
  static eng::SceneObject* Child(eng::SceneObject* parent, const std::string& name) {
    eng::SceneObject* child = eng::SceneObject::Create(name, parent);
    child->AddComponent<eng::LayoutRect>();
    return child;
  }
  static eng::Label* Text(eng::SceneObject* parent, const std::string& name) {
    return Child(parent, name)->AddComponent<eng::Label>();
  }
  static bool Shown(const eng::SceneObject* object) { return object && object->ActiveSelf(); }

  std::shared_ptr<Corvel::Plugins::ScriptedAdvertisementPlugin> ads_ =
      std::make_shared<Corvel::Plugins::ScriptedAdvertisementPlugin>();
};

}  // namespace ads_popup_fixture
