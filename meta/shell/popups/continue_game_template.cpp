/*
 * Builds the popup as a tree with two sibling forms, one for the paused game and one for the time
 * running out, under a root that carries the popup component. The builder fills the component's
 * references as it creates the nodes, and both buttons call methods on that component.
 */
#include "meta/shell/popups/continue_game_template.h"

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/ui_builder.h"
#include "meta/shell/popups/popup_continue_game.h"
#include "ui/kit/template_buttons.h"

namespace Corvel::Game::Templates {

using eng::UiBuilder;
using UI::Templates::CaptionedButton;
using UI::Templates::FixedText;

eng::SceneObject* ContinueGamePopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, ContinueGamePopupName);
  // The component comes before the forms because its fields receive them and the buttons bind to
  // it.
  auto* popup = root->AddComponent<Popup_Continue_Game>();
  popup->goGamePause = UiBuilder::Node(root, "GamePause", {0, 0}, {900, 900});
  eng::SceneObject* pause = popup->goGamePause.Get();
  FixedText(pause, "Text_Title", {0, 300}, {800, 100}, "Game paused");
  FixedText(pause, "Text_Desc", {0, 170}, {800, 120}, "Come back before the time runs out:");
  popup->remainTime = UiBuilder::Text(pause, "Text_Remain_Time", {0, 40}, {400, 100});
  CaptionedButton(pause, "Button_Continue_Resume", {0, -200}, {500, 120}, "Continue", popup,
                  &Popup_Continue_Game::OnClickResume);
  popup->goTimesUp = UiBuilder::Node(root, "TimesUp", {0, 0}, {900, 900});
  eng::SceneObject* timesUp = popup->goTimesUp.Get();
  FixedText(timesUp, "Text_Title", {0, 300}, {800, 100}, "Time's up");
  FixedText(timesUp, "Text_Desc", {0, 120}, {800, 200},
            "The room closed before you came back: the game ended with a score of 0.");
  CaptionedButton(timesUp, "Button_Continue_Confirm", {0, -200}, {500, 120}, "OK", popup,
                  &Popup_Continue_Game::OnClickConfirm);
  // Both forms share the same place and size, so the time-up form starts inactive and the paused
  // form is the one seen first.
  popup->goTimesUp->SetActive(false);
  return root;
}

}  // namespace Corvel::Game::Templates
