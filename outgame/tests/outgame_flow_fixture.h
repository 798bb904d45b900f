// The set-up of the out-game flows' tests: the window stack built from packed templates, the
// game server wrapper connected to the loopback game server scripted per method, the lobby's
// event queue taking events (not handling them unless asked), the popups each flow opens
// recorded, and the kit's boxes answered and written down while a flow runs.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/services/manager_time.h"
#include "data/client/info_user_login.h"
#include "data/client/manager_client_info.h"
#include "engine/tasks/task.h"
#include "events/queue/manager_event.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/foundation_ports.h"
#include "net/protocol/account_records.h"
#include "net/protocol/cash_records.h"
#include "outgame/process_outgame.h"
#include "outgame/tests/outgame_driver_fixture.h"
#include "testing/event_queue_snapshot.h"
#include "testing/popup_recorder.h"
#include "testing/servers/rpc_script.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/popups/box_ui_message2.h"
#include "ui/kit/tests/popup_stack_fixture.h"

namespace outgame_flow_fixture {

namespace Ev = Corvel::Outgame::Event;
namespace S = Corvel::Shared;

// A purchase's answer: 30 gems granted, 130 gems held after it (the code given, success by
// default).
S::Reward_Product Bought(S::ErrorCode code = S::ErrorCode::SUCCESS);
using Corvel::Outgame::Process_Outgame;

// A box of the kit as the player saw it.
struct SeenBox {
  std::string titleKey;
  std::string message;
  eUILayer layer = eUILayer::BASE;
  bool closeButton = false;
  std::string okText;
};

class OutgameFlowTest : public popup_stack_fixture::PopupStackTest {
 protected:
  OutgameFlowTest();
  ~OutgameFlowTest() override;
  void SetUp() override;

  // Lists the popups' templates under their GUIDs, then starts the loaders and the wrapper;
  // the queue takes events but hands none out.
  void Start(const std::string& prefabJson = "{}");
  // A template that the recorder knows by its GUID.
  void PopupTemplate(const std::string& guid, const std::string& name);

  // One frame: the recorder looks at the open popups and every open box of the kit is
  // written down (and answered with OK when answerBoxes_).
  void Frame();
  // Frames until the condition holds, at most `seconds` of real time.
  bool RunUntil(const std::function<bool()>& condition, double seconds = 20.0);
  // Runs the task to its end.
  template <class T>
  bool Run(eng::task::Task<T>& task, double seconds = 20.0) {
    return RunUntil([&] { return task.IsCompleted(); }, seconds);
  }
  // A few frames more (for what must not happen).
  void Settle(int frames = 20);

  static Process_Outgame& Outgame() { return Process_Outgame::Instance(); }
  // The player banned from cash, or not.
  static void Ban(bool banned);
  // A completion callback that writes down each answer's error code (-1 for none) in answers_.
  Process_Outgame::PurchaseComplete Record();
  static std::vector<std::string> Queued();

  std::unique_ptr<testing_support::RpcScript> script_;
  testing_support::PopupRecorder popups_;
  std::vector<SeenBox> boxes_;
  std::set<int64_t> seenBoxes_;
  bool answerBoxes_ = true;
  std::vector<int> answers_;
};

}  // namespace outgame_flow_fixture
