// The tutorial window as the client ships it: a stretched dim image that hands its touches to
// the window, the root the steps' copies go under, the focus overlay (a cut-out dark image and
// three holes, each with its frame), the cursor (a moving rect, an inner rotation, the touch
// collider, the two pictures), the common text box and one skin per game (its own text box and
// its skip button "Button_Tutorial_Skip", labelled from the "Tutorial_Skip_Button" text).
// A text box is a box of 300 by 100 with its label and three arrows (Left, Top1, Bottom1).
// The tutorial-area outline the Solitaire steps lay over a pile or a card: a frame whose image
// may catch touches and whose event trigger hands them to the step.
// The content's common prefab bundle ships the window, and the Solitaire bundle the outline, as
// a ".prefab" file under its asset path, which names its builder by that path.
#pragma once

#include <string>

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::Data {
class UICursor;
class UITextBox;
}  // namespace Corvel::Data

namespace Corvel::Data::TutorialTemplates {

// The skip button's object name and its label's text key.
inline constexpr const char* SkipButtonName = "Button_Tutorial_Skip";
inline constexpr const char* SkipTextKey = "Tutorial_Skip_Button";

// A fresh, not yet opened window.
eng::SceneObject* Window();

// A fresh outline.
eng::SceneObject* Area();

// A closed text box named `name` stretched over the parent, as the window's own.
UITextBox* TextBox(const std::string& name, eng::SceneObject* parent);
// A cursor ("Cursor") stretched over the parent, as the window's own.
UICursor* Cursor(eng::SceneObject* parent);

// Registers the window and the outline under their asset paths; registering again replaces
// them.
void RegisterTutorialTemplates();

}  // namespace Corvel::Data::TutorialTemplates
