/*
 * Subscribes one object to three events of the rules and answers each with a call on the session
 * instance or the continue object. The exit click goes the other way: it becomes a log record, and
 * the end comes back later as an event. The setters fill plain fields, so handlers and the click
 * check pointers before using them.
 */
#include "games/session/dice/yacht_event_executer.h"

#include "engine/core/log.h"
#include "framework/core/app/kvx_app_manager.h"
#include "games/rules/common/router_game_event.h"
#include "games/rules/dice/yacht_game.h"
#include "games/session/common/object_continue_game.h"
#include "games/session/tutorial/manager_tutorial.h"

namespace Corvel::Game::Yacht {

namespace Ya = ::Corvel::GameLogic::Yacht;

namespace {

// A callback owned by the executer that holds it alive for the call.
template <class E>
std::shared_ptr<::Corvel::GameLogic::Callback_Game_Event<E>> Owned(
    const std::shared_ptr<YachtEventExecuter>& owner,
    void (YachtEventExecuter::*method)(const E&)) {
  // The lambda captures a weak pointer, so it does not itself keep the executer alive; a call
  // after its death does nothing.
  const std::weak_ptr<YachtEventExecuter> weak = owner;
  return std::make_shared<::Corvel::GameLogic::Callback_Game_Event<E>>(
      owner, [weak, method](const E& gameEvent) {
        if (const auto executer = weak.lock()) ((*executer).*method)(gameEvent);
      });
}

}  // namespace

void YachtEventExecuter::SetEventRouter(::Corvel::GameLogic::Router_Game_Event& router) {
  // shared_from_this throws unless a shared_ptr already owns the object, so this cannot run from
  // the constructor.
  const auto self = shared_from_this();
  router.AddCallback_Game_EventSafe<Ya::WonGame>(Owned(self, &YachtEventExecuter::OnWonGame));
  router.AddCallback_Game_EventSafe<Ya::GameOver>(Owned(self, &YachtEventExecuter::OnGameOver));
  router.AddCallback_Game_EventSafe<Ya::ContinueGame>(
      Owned(self, &YachtEventExecuter::OnContinueGame));
}

void YachtEventExecuter::OnWonGame(const Ya::WonGame&) {
  eng::Log::Info("Event - WinGame");
  if (YachtInstance* instance = GameObj.Get())
    instance->DisplayEndGameScorePop(false, false, false);
}

void YachtEventExecuter::OnGameOver(const Ya::GameOver& gameEvent) {
  eng::Log::Info("Event - GameOver");
  YachtInstance* instance = GameObj.Get();
  if (!instance) return;
  if (IsTutorial) {
    if (Data::Manager_Tutorial::IsValidInstance()) {
      const eng::ObjPtr<YachtInstance> self = GameObj;
      Data::Manager_Tutorial::Instance()->EndTutorial();
      // EndTutorial may have ended the instance, so the raw pointer is read again from the handle.
      instance = self.Get();
      if (!instance) return;
    }
    instance->OnEndGame(gameEvent.IsSkip, false);
    return;
  }
  instance->DisplayEndGameScorePop(gameEvent.IsExit, false, false);
}

void YachtEventExecuter::OnContinueGame(const Ya::ContinueGame&) {
  eng::Log::Info("Event - ContinueGame");
  if (Object_Continue_Game* continueObject = Object_Continue_Game::Instance())
    continueObject->Pause(true);
}

void YachtEventExecuter::OnClickExit() {
  if (auto* app = KVX::KVXAppManager::instance().Get())
    app->SaveApplicationState(true, false, true);
  auto exit = std::make_shared<Ya::ExitGame>();
  exit->IsSkip = IsTutorial;
  // During a replay the instance's AddLog drops the record, so the click then only saves the
  // application state.
  if (const auto input = GameLogInput) input->AddLog(std::move(exit));
}

}  // namespace Corvel::Game::Yacht
