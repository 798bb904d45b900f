// The set-up of the out-game flows' tests: the window stack built from packed templates, the
// game server wrapper connected to the loopback game server scripted per method, the lobby's
// event queue taking events (not handling them unless asked), the popups each flow opens
// recorded, and the kit's boxes answered and written down while a flow runs.
#pragma once

#include <chrono>
#include <functional>
#include <set>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/scenes/path_outgame_prefab.h"
#include "app/services/manager_time.h"
#include "data/client/info_user_login.h"
#include "data/client/manager_client_info.h"
#include "foundation/util/foundation_ports.h"
#include "engine/tasks/task.h"
#include "events/queue/manager_event.h"
#include "foundation/ui/ui_manager.h"
#include "net/protocol/account_records.h"
#include "net/protocol/cash_records.h"
#include "games/minigames/tests/minigame_popup_fixture.h"
#include "outgame/process_outgame.h"
#include "testing/event_queue_snapshot.h"
#include "testing/popup_recorder.h"
#include "testing/servers/rpc_script.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/popups/box_ui_message2.h"

namespace outgame_flow_fixture {

namespace Ev = Corvel::Outgame::Event;
namespace S = Corvel::Shared;

// A purchase's answer: 30 gems granted, 130 gems held after it (the code given, success by default).
inline S::Reward_Product Bought(S::ErrorCode code = S::ErrorCode::SUCCESS) {
  S::Reward_Product reward;
  reward.errorCode = code;
  S::ItemTypeValue gem;
  gem.type = S::REWARD_TYPE::GEM;
  gem.value = rt::Decimal(30);
  reward.rewards = rt::NList<S::ItemTypeValue>(std::vector<S::ItemTypeValue>{gem});
  reward.changedCurrency = rt::New<S::Currency_Info>();
  reward.changedCurrency->gem = 130;
  return reward;
}
using Corvel::Outgame::Process_Outgame;

// A box of the kit as the player saw it.
struct SeenBox {
  std::string titleKey;
  std::string message;
  eUILayer layer = eUILayer::BASE;
  bool closeButton = false;
  std::string okText;
};

class OutgameFlowTest : public minigame_popup_fixture::MiniGamePopupTest {
 protected:
  void SetUp() override {
    MiniGamePopupTest::SetUp();
    Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<Corvel::App::ServerClockPort>());
    script_ = std::make_unique<testing_support::RpcScript>(rpc_);
  }

  // Lists the popups' templates under their GUIDs, then starts the loaders and the wrapper;
  // the queue takes events but hands none out.
  void Start(const std::string& prefabJson = "{}") {
    Settings<Corvel::App::Path_Outgame_Prefab>(prefabJson);
    Ready();
    UIManager::Instance();
    Ev::Manager_Event::Instance()->SetCanRaiseEvent(true);
  }
  // A template that the recorder knows by its GUID.
  void PopupTemplate(const std::string& guid, const std::string& name) {
    Template(guid, name, testing_support::PopupRecorder::Template(guid, name));
  }

  // One frame: the recorder looks at the open popups and every open box of the kit is
  // written down (and answered with OK when answerBoxes_).
  void Frame() {
    popups_.Watch();
    std::set<int64_t> open;
    for (auto* box : Corvel::UIKit::Manager_UI_Popup::OpenBoxes()) {
      if (!box) continue;
      open.insert(box->InstanceId());
      // A box reused for a new showing is written down again.
      if (!seenBoxes_.count(box->InstanceId())) {
        boxes_.push_back({box->TitleKey(), box->MessageText(), box->Layer, box->UseClose(), box->OkText()});
      }
      if (answerBoxes_) box->PressOk();
      if (!box->IsOpen()) open.erase(box->InstanceId());
    }
    seenBoxes_ = std::move(open);
    driver_.Tick();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Frames until the condition holds, at most `seconds` of real time.
  bool RunUntil(const std::function<bool()>& condition, double seconds = 20.0) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < giveUp) {
      if (condition()) return true;
      Frame();
    }
    return condition();
  }
  // Runs the task to its end.
  template <class T>
  bool Run(eng::task::Task<T>& task, double seconds = 20.0) {
    return RunUntil([&] { return task.IsCompleted(); }, seconds);
  }
  // A few frames more (for what must not happen).
  void Settle(int frames = 20) {
    for (int i = 0; i < frames; ++i) Frame();
  }

  static Process_Outgame& Outgame() { return Process_Outgame::Instance(); }
  // The player banned from cash, or not.
  static void Ban(bool banned) {
    auto block = rt::New<S::BlockInfo>();
    block->blockType = banned ? 3 : 0;
    Corvel::Data::Manager_Client_Info::Instance().Info_User_Block().Set(block);
  }
  // A completion callback that writes down each answer's error code (-1 for none) in answers_.
  Process_Outgame::PurchaseComplete Record() {
    return [this](rt::Ref<S::Reward_Product> answer) {
      answers_.push_back(answer ? static_cast<int>(answer->errorCode) : -1);
    };
  }
  static std::vector<std::string> Queued() { return testing_support::QueuedEvents(); }

  std::unique_ptr<testing_support::RpcScript> script_;
  testing_support::PopupRecorder popups_;
  std::vector<SeenBox> boxes_;
  std::set<int64_t> seenBoxes_;
  bool answerBoxes_ = true;
  std::vector<int> answers_;
};

}  // namespace outgame_flow_fixture
