/*
 * Eases the gauge's fill towards the stored target frame by frame, and separately switches a row
 * of images on up to a given value.
 */
#include "games/session/rozed/progress_ui_ball.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "games/session/rozed/rozed_game_setting.h"

namespace Corvel::Game::Rozed::UI {

void Progress_UI_Ball::ProgressImage(float value) {
  const std::size_t n = progressImage.size();
  if (n == 0) return;
  // With four images, 0.5 gives 2 and shows images 0, 1 and 2; 0.1 gives 0 and shows the first
  // alone. Exactly 0 becomes -1, which is below every index.
  const int c = value == 0.0f ? -1 : static_cast<int>(value / (1.0f / static_cast<float>(n)));
  for (std::size_t i = 0; i < n; ++i) {
    if (eng::Image* image = progressImage[i].Get())
      image->GetSceneObject()->SetActive(c >= static_cast<int>(i));
  }
}

void Progress_UI_Ball::Step(float deltaTime) {
  eng::Image* slider = Slider.Get();
  if (!slider) return;
  const auto settings = ::Game::Rozed::GameData::RozedGameSetting::InstanceOrDefaults();
  const float f = slider->FillAmount();
  if (std::fabs(_target - f) > settings->RozedGaugeDiffLimit) {
    slider->SetFillAmount(_target);
    return;
  }
  // The clamp keeps a long frame from overshooting the target: a rate of 5 over 0.1 s closes half
  // the gap, and from 0.2 s on the whole of it.
  slider->SetFillAmount(f + (_target - f) *
                                std::clamp(deltaTime * settings->RozedGaugeMulti, 0.0f, 1.0f));
}

void Progress_UI_Ball::Update() {
  Step(eng::Time::DeltaTime());
}

}  // namespace Corvel::Game::Rozed::UI
