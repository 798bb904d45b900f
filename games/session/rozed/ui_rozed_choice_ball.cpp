/*
 * Spawns the candidate balls, shows the remaining time and passes the player's pick on to the
 * listener. Open stores the shared cache and fills the slots through Init; from then on Update
 * reads the remaining milliseconds from that cache and hands them to SetTime. A tapped ball
 * reports back through OnClick, which forwards the number and leaves the popup open. OnExit
 * destroys the balls that Init made.
 */
#include "games/session/rozed/ui_rozed_choice_ball.h"

#include <algorithm>

#include "appcore/services/manager_haptic.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/util/queue_acting.h"
#include "games/rules/rozed/rozed_game.h"
#include "games/session/tutorial/ui_cursor.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/widgets/disabler_ui.h"

namespace Corvel::Game::Rozed {

void UI_Rozed_ChoiceBall::Open(IListener* listener,
                               std::shared_ptr<const GameLogic::Rozed::GameCache> cache,
                               Util::Queue_Acting* queue, const eng::Object* queueOwner) {
  _listener = listener;
  _gameCache = std::move(cache);
  _actingQueue = queue;
  _queueOwner = const_cast<eng::Object*>(queueOwner);
  // A null cache gives an empty list, so no ball is made and the animator is asked for the state
  // ending in 0.
  Init(_gameCache ? _gameCache->PickNumbers : std::vector<int32_t>{});
}

void UI_Rozed_ChoiceBall::Init(const std::vector<int32_t>& numbers) {
  if (BlackImg) BlackImg->SetActive(false);
  ResourcesLoader* loader = ResourcesLoader::Instance();
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    eng::SceneObject* slot = i < BallRoots.size() ? BallRoots[i].Get() : nullptr;
    Unit_UI_Ball* ball = nullptr;
    if (loader && !RozedBallPrefab.empty()) {
      try {
        ball = loader->Instantiate<Unit_UI_Ball>(RozedBallPrefab, slot);
      } catch (const std::exception& failure) {
        // A ball that fails to load is logged and skipped; the others still appear.
        eng::Log::Exception(failure);
      }
    }
    if (!ball) continue;
    ball->SetListener(this);
    ball->SetNumber(numbers[i]);
    _ballList.emplace_back(ball);
  }
  // The state name ends in the number of candidates: three numbers play UI_Rozed_ChoiceBall_3.
  if (Animator) Animator->Play(kAnimatorState + std::to_string(numbers.size()));
}

void UI_Rozed_ChoiceBall::Update() {
  if (!_gameCache) return;
  if (const auto* remain = _gameCache->ItemRemainTimes.Find(GameLogic::Rozed::ItemType::Choice)) {
    SetTime(remain->RemainMs);
  }
}

void UI_Rozed_ChoiceBall::SetTime(int remainMs) {
  const int seconds = std::max(0, remainMs / 1000);
  // The label shows one more than the whole seconds left: 2,999 ms gives 2 and shows 3, 500 ms
  // gives 0 and shows 1.
  if (TimeText) TimeText->SetText(std::to_string(seconds + 1));
  // The time is set on every update, so the last second is remembered to vibrate once per second.
  if (seconds == _choiceBallPlayHapticSec) return;
  _choiceBallPlayHapticSec = seconds;
  if (seconds <= 2) PlayHaptic(kHapticCount);
}

bool UI_Rozed_ChoiceBall::Immediately() const {
  // The queue is a raw pointer into its owner, so the owner is checked before the queue is used.
  return _actingQueue && _queueOwner && _actingQueue->Immediately();
}

void UI_Rozed_ChoiceBall::PlayHaptic(const char* key) {
  if (Immediately()) return;
  ::Game::Manager_Haptic::Instance().PlayHapticData(key);
}

void UI_Rozed_ChoiceBall::OnClick(int number) {
  PlayHaptic(kHapticSelect);
  UIKit::Manager_Sound::Instance().PlaySound(kSoundSelect, 1.0f);
  if (IListener* listener = _listener) listener->OnClick(number);
}

void UI_Rozed_ChoiceBall::FocusNumber(int number) {
  if (BlackImg) BlackImg->SetActive(true);
  for (const auto& ball : _ballList) {
    // The component check keeps a second call from adding another disabler to the same ball.
    if (ball && ball->Number() != number && !ball->GetComponent<UIKit::Disabler_UI>()) {
      ball->GetSceneObject()->AddComponent<UIKit::Disabler_UI>();
    }
  }
}

void UI_Rozed_ChoiceBall::SetText(bool active, const std::string& objectName, float x, float y,
                                  const std::string& textKey, Data::ArrowDir arrow) {
  if (!TextBox) return;
  TextBox->Close();
  if (active) TextBox->Open(objectName, x, y, textKey, arrow);
}

void UI_Rozed_ChoiceBall::SetCursor(bool active, eng::LayoutRect* target) {
  if (!Cursor) return;
  Cursor->GetSceneObject()->SetActive(active);
  if (active) Cursor->SetCursor(target, 0, 0, true);
}

Unit_UI_Ball* UI_Rozed_ChoiceBall::GetBallUnit(int number) const {
  for (const auto& ball : _ballList) {
    if (ball && ball->Number() == number) return ball.Get();
  }
  return nullptr;
}

bool UI_Rozed_ChoiceBall::OnBackButton() {
  IListener* listener = _listener;
  if (listener && listener->CanBackButton()) return UIBase::OnBackButton();
  return false;
}

void UI_Rozed_ChoiceBall::OnExit() {
  for (auto& ball : _ballList) {
    if (ball) eng::DestroyImmediate(eng::ObjPtr<eng::SceneObject>(ball->GetSceneObject()));
  }
  _ballList.clear();
}

}  // namespace Corvel::Game::Rozed
