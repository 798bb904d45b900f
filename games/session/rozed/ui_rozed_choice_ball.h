// The popup in which the player picks one of the candidate numbers of the Choice item: one
// ball per candidate in its slot, the item's remaining seconds with a vibration at the shown
// 3, 2 and 1, and the tutorial's focus, text box and cursor. The back key never closes it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "foundation/ui/ui_base.h"
#include "games/session/rozed/unit_ui_ball.h"
#include "games/session/tutorial/ui_text_box.h"

namespace eng {
class Animator;
class Label;
class LayoutRect;
class SceneObject;
}  // namespace eng

namespace Corvel::GameLogic::Rozed {
struct GameCache;
}

namespace Corvel::Util {
class Queue_Acting;
}

namespace Corvel::Data {
class UICursor;
}

namespace Corvel::Game::Rozed {

class UI_Rozed_ChoiceBall : public UIBase, public Unit_UI_Ball::IListener {
 public:
  class IListener {
   public:
    virtual void OnClick(int number) = 0;
    virtual bool CanBackButton() = 0;

   protected:
    ~IListener() = default;
  };
  static constexpr const char* kAnimatorState = "UI_Rozed_ChoiceBall_";
  static constexpr const char* kHapticCount = "InGame_Rozed_Count_Select_321s";
  static constexpr const char* kHapticSelect = "InGame_Rozed_Count_Select_Select";
  static constexpr const char* kSoundSelect = "S_ROZED_TOUCHSKILL";

  std::string RozedBallPrefab;
  std::vector<eng::ObjPtr<eng::SceneObject>> BallRoots;
  eng::ObjPtr<eng::SceneObject> BlackImg;
  eng::ObjPtr<eng::Label> TimeText;
  eng::ObjPtr<Data::UICursor> Cursor;
  eng::ObjPtr<Data::UITextBox> TextBox;
  eng::ObjPtr<eng::Animator> Animator;

  // `queueOwner` is the object whose life bounds the queue's (the board screen).
  void Open(IListener* listener, std::shared_ptr<const GameLogic::Rozed::GameCache> cache,
            Util::Queue_Acting* queue, const eng::Object* queueOwner);
  void Init(const std::vector<int32_t>& numbers);
  void OnClick(int number) override;
  void FocusNumber(int number);
  void SetTime(int remainMs);
  void PlayHaptic(const char* key);
  void SetText(bool active, const std::string& objectName, float x, float y,
               const std::string& textKey, Data::ArrowDir arrow);
  void SetCursor(bool active, eng::LayoutRect* target);
  Unit_UI_Ball* GetBallUnit(int number) const;
  const std::vector<eng::ObjPtr<Unit_UI_Ball>>& Balls() const { return _ballList; }

  bool OnBackButton() override;
  void OnEnter() override {}
  void OnExit() override;

 protected:
  void Update() override;

 private:
  bool Immediately() const;

  std::shared_ptr<const GameLogic::Rozed::GameCache> _gameCache;
  IListener* _listener = nullptr;
  int _choiceBallPlayHapticSec = -1;
  std::vector<eng::ObjPtr<Unit_UI_Ball>> _ballList;
  Util::Queue_Acting* _actingQueue = nullptr;
  eng::ObjPtr<eng::Object> _queueOwner;
};

}  // namespace Corvel::Game::Rozed
