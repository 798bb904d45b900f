#include "events/handlers/tests/handler_fixture.h"

namespace handler_fixture {

HandlerTest::HandlerTest() = default;
HandlerTest::~HandlerTest() = default;

void HandlerTest::SetUp() {
  MiniGamePopupTest::SetUp();
  Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<Corvel::App::ServerClockPort>());
  Ev::RegisterEventHandlers();
  // The unlock popup of the items gained is the out-game's (shown in its own tests): here the
  // hand-off to it is what counts, recorded as a flow.
  AnswerFlow("OpenAchievementUnlockPopup", true);
}

void HandlerTest::StartQueue() {
  Ready();
  UIManager::Instance();  // the window stack of the lobby
  Events().SetCanRaiseEvent(true);
  Events().StartHandleEvent();
}

std::shared_ptr<eng::task::TaskCompletionSource<bool>> HandlerTest::HoldFlow(const std::string& name) {
  auto gate = std::make_shared<eng::task::TaskCompletionSource<bool>>();
  gates_.push_back(gate);
  std::weak_ptr<eng::task::TaskCompletionSource<bool>> weak = gate;
  Outgame().SetFlowAnswer(name, [weak] {
    auto held = weak.lock();
    return held ? held->Task() : eng::task::Task<bool>::FromResult(true);
  });
  return gate;
}

void HandlerTest::AnswerFlow(const std::string& name, bool value) {
  Outgame().SetFlowAnswer(name, [value] { return eng::task::Task<bool>::FromResult(value); });
}

bool HandlerTest::Completes(const std::shared_ptr<Ev::IEvent>& event, int frames) {
  return driver_.TickUntil([&] { return event->IsComplete(); }, frames);
}

}  // namespace handler_fixture
