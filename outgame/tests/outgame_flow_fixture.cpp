/*
 * Runs out-game flows in a test one frame at a time. SetUp prepares the driver, the clock and the
 * server script, Start loads the templates and opens the event queue, and RunUntil then repeats
 * Frame until a condition holds. Frame fills boxes_ and seenBoxes_, through which a test learns
 * what a flow has shown.
 */
#include "outgame/tests/outgame_flow_fixture.h"

namespace outgame_flow_fixture {

S::Reward_Product Bought(S::ErrorCode code) {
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

OutgameFlowTest::OutgameFlowTest() = default;
OutgameFlowTest::~OutgameFlowTest() = default;

void OutgameFlowTest::SetUp() {
  PopupStackTest::SetUp();
  outgame_driver_fixture::InstallOutgameDriver(*collectPort_);
  Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<Corvel::App::ServerClockPort>());
  script_ = std::make_unique<testing_support::RpcScript>(rpc_);
}

void OutgameFlowTest::Start(const std::string& prefabJson) {
  Settings<Corvel::App::Path_Outgame_Prefab>(prefabJson);
  Ready();
  UIManager::Instance();
  Ev::Manager_Event::Instance()->SetCanRaiseEvent(true);
}

void OutgameFlowTest::PopupTemplate(const std::string& guid, const std::string& name) {
  Template(guid, name, testing_support::PopupRecorder::Template(guid, name));
}

void OutgameFlowTest::Frame() {
  popups_.Watch();
  std::set<int64_t> open;
  for (auto* box : Corvel::UIKit::Manager_UI_Popup::OpenBoxes()) {
    if (!box) continue;
    open.insert(box->InstanceId());
    // A box reused for a new showing is written down again.
    if (!seenBoxes_.count(box->InstanceId())) {
      boxes_.push_back(
          {box->TitleKey(), box->MessageText(), box->Layer, box->UseClose(), box->OkText()});
    }
    if (answerBoxes_) box->PressOk();
    // A box that OK has just closed is forgotten at once, so the same instance opened again in the
    // next frame counts as a new showing.
    if (!box->IsOpen()) open.erase(box->InstanceId());
  }
  seenBoxes_ = std::move(open);
  // The tick comes after the boxes are looked at, so a box opened by this tick enters boxes_ only
  // in the next frame; a test may need Settle after its task ends.
  driver_.Tick();
  std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

bool OutgameFlowTest::RunUntil(const std::function<bool()>& condition, double seconds) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < giveUp) {
    if (condition()) return true;
    Frame();
  }
  // The last frame may have met the condition just as the time ran out, so it is checked once
  // more.
  return condition();
}

void OutgameFlowTest::Settle(int frames) {
  for (int i = 0; i < frames; ++i) Frame();
}

void OutgameFlowTest::Ban(bool banned) {
  auto block = rt::New<S::BlockInfo>();
  block->blockType = banned ? 3 : 0;
  Corvel::Data::Manager_Client_Info::Instance().Info_User_Block().Set(block);
}

Process_Outgame::PurchaseComplete OutgameFlowTest::Record() {
  return [this](rt::Ref<S::Reward_Product> answer) {
    answers_.push_back(answer ? static_cast<int>(answer->errorCode) : -1);
  };
}

std::vector<std::string> OutgameFlowTest::Queued() {
  return testing_support::QueuedEvents();
}

}  // namespace outgame_flow_fixture
