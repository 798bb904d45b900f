/*
 * Update drives an endless loop of two phases, a pause of Delay seconds and a slide of Duration
 * seconds, sharing one timer that restarts at each change. BeginMove advances the picture index
 * and opens the slide; the slide's end runs EndCallback, which OnEnter points at SetTitle. OnExit
 * stops the loop by clearing the running flag.
 */
#include "games/session/rozed/ui_rozed_guide_pattern_01_popup.h"

#include "appcore/services/manager_localize.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"

namespace Corvel::Game::Rozed::UI {

void UI_Rozed_Guide_Pattern_01_Popup::OnEnter() {
  eng::ObjPtr<UI_Rozed_Guide_Pattern_01_Popup> self(this);
  Base_UI_Tutorial_Popup::OnEnter();  // its callback may close the popup
  if (!self) return;
  EndCallback = [self] {
    if (self) self->SetTitle();
  };
  _running = true;
  _moving = false;
  _timer = 0;
}

void UI_Rozed_Guide_Pattern_01_Popup::OnExit() {
  _running = false;
  _moving = false;
  Base_UI_Tutorial_Popup::OnExit();
}

void UI_Rozed_Guide_Pattern_01_Popup::SetTitle() {
  if (!Title || TitleKey.empty()) return;
  // The title of the picture shown: counted over the pictures, so that a longer key list never
  // names another picture's pattern; a picture without a key keeps the title shown.
  const std::size_t count = SourceTexture.empty() ? TitleKey.size() : SourceTexture.size();
  // With three pictures and five keys, index 4 gives 4 % 3 = 1, so keys 3 and 4 are never reached.
  const std::size_t index = static_cast<std::size_t>(_currentIndex) % count;
  if (index >= TitleKey.size()) return;
  Title->SetText(Manager_Localize::Instance().GetString(TitleKey[index]));
}

void UI_Rozed_Guide_Pattern_01_Popup::BeginMove() {
  ++_currentIndex;
  if (Next && !SourceTexture.empty()) {
    Next->SetSprite(SourceTexture[static_cast<std::size_t>(_currentIndex) % SourceTexture.size()]);
  }
  _moving = true;
  _timer = 0;
  eng::ObjPtr<UI_Rozed_Guide_Pattern_01_Popup> self(this);
  // Calls a copy, so the callback may replace BeginCallback while it runs. It may also close the
  // popup, hence the check before Target is moved.
  if (std::function<void()> begin = BeginCallback) begin();
  if (!self || !_running) return;
  if (Target) Target->GetTransform()->SetLocalPosition(PosStart);
}

void UI_Rozed_Guide_Pattern_01_Popup::Update() {
  if (!_running) return;
  const float dt = eng::Time::DeltaTime();
  if (!_moving) {
    _timer += dt;
    if (_timer < Delay) return;
    BeginMove();
    return;
  }
  _timer += dt;
  if (_timer < Duration) {
    const float p = Curve.Evaluate(Duration > 0 ? _timer / Duration : 1.0f);
    if (Target) {
      Target->GetTransform()->SetLocalPosition({PosStart.x + (PosEnd.x - PosStart.x) * p,
                                                PosStart.y + (PosEnd.y - PosStart.y) * p,
                                                PosStart.z + (PosEnd.z - PosStart.z) * p});
    }
    return;
  }
  // A frame seldom lands exactly on Duration, so the end position is set outright. The state is
  // reset before the callback, after which no member is touched.
  if (Target) Target->GetTransform()->SetLocalPosition(PosEnd);
  _moving = false;
  _timer = 0;
  if (std::function<void()> end = EndCallback) end();
}

}  // namespace Corvel::Game::Rozed::UI
