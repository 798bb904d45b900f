/*
 * Builds the replay bar's object tree in code and wires it to the bar component. ReplayBar makes
 * the panel, adds the component and passes both to FillReplayBar, which creates the widgets,
 * stores them in the component's view fields and binds the button presses to its methods. The
 * filling has to come before the bar's Open, which copies those fields into the popup's elements.
 */
#include "games/session/replay/replay_bar_template.h"

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_builder.h"
#include "games/session/replay/bar_ui_replay_control.h"
#include "ui/kit/template_buttons.h"

namespace Corvel::Game::Templates {

using eng::UiBuilder;
using UI::Templates::BoundButton;

eng::SceneObject* ReplayBar() {
  eng::SceneObject* root = ReplayBarPanel(nullptr, ReplayBarName);
  FillReplayBar(root, root->AddComponent<Bar_UI_Replay_Control>());
  return root;
}

eng::SceneObject* ReplayBarPanel(eng::SceneObject* parent, const char* name) {
  // A bar along the bottom of the screen; the game stays visible and playable to the eye above.
  eng::SceneObject* panel =
      UiBuilder::Node(parent, name, {0, 120}, {1000, 200}, eng::UiAnchors::Point({0.5f, 0.0f}));
  panel->AddComponent<eng::Image>();
  return panel;
}

void FillReplayBar(eng::SceneObject* root, Bar_UI_Replay_Control* bar) {
  bar->Slider = UiBuilder::Child<eng::Slider>(root, "Slider_Replay", {0, 60}, {900, 30});
  bar->TimeText = UiBuilder::Text(root, "Text_Replay_Time", {-380, -40}, {200, 80});
  eng::Button* pause = BoundButton(root, "Button_Replay_Pause", {-120, -40}, {140, 100}, bar,
                                   &Bar_UI_Replay_Control::OnClickPause);
  bar->PauseIcon = UiBuilder::Node(pause->GetSceneObject(), "PauseIcon", {0, 0}, {80, 80});
  bar->PauseIcon->AddComponent<eng::Image>();
  // Both icons have the same place and size on the pause button, and neither is hidden here; the
  // popup receives both through Open.
  bar->PlayIcon = UiBuilder::Node(pause->GetSceneObject(), "PlayIcon", {0, 0}, {80, 80});
  bar->PlayIcon->AddComponent<eng::Image>();
  bar->PauseText = UiBuilder::Text(root, "Text_Replay_Pause", {-120, -100}, {200, 40});
  eng::Button* speed = BoundButton(root, "Button_Replay_Speed", {80, -40}, {160, 100}, bar,
                                   &Bar_UI_Replay_Control::OnClickSpeed);
  // The ratio text is a child of the speed button and has its full 160 by 100 size, so it moves
  // with the button.
  bar->RatioText =
      UiBuilder::Text(speed->GetSceneObject(), "Text_Replay_Ratio", {0, 0}, {160, 100});
  // No field keeps the exit button; the bar knows it only through its press.
  UI::Templates::CaptionedButton(root, "Button_Replay_Exit", {360, -40}, {200, 100}, "Exit", bar,
                                 &Bar_UI_Replay_Control::OnClickExit);
}

}  // namespace Corvel::Game::Templates
