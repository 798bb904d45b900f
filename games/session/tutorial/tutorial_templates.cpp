/*
 * Builds the tutorial window and the tutorial area as object trees and registers both builders
 * under their asset paths. Window creates the root and hands it to the helpers, which add their
 * own branches below it. Along the way the objects and components are stored in the fields of
 * UITextBox, UIFocus, UICursor and the window itself, so a new part needs both its object and its
 * field set.
 */
#include "games/session/tutorial/tutorial_templates.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/runtime/named_enum.h"
#include "engine/text/label.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "games/session/tutorial/in_game_commands.h"
#include "games/session/tutorial/ui_cursor.h"
#include "games/session/tutorial/ui_focus.h"
#include "games/session/tutorial/ui_text_box.h"
#include "games/session/tutorial/window_ui_tutorial.h"
#include "net/protocol/shared_values.h"
#include "ui/kit/widgets/meta_localize.h"

namespace Corvel::Data::TutorialTemplates {

namespace tutorial_templates_detail {

// Puts the anchors on the parent's corners with no extra size, so the object covers its parent and
// follows it when it is resized.
eng::LayoutRect* Stretch(eng::SceneObject* object) {
  auto* rect = object->GetOrAddComponent<eng::LayoutRect>();
  rect->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  return rect;
}

// The size is absolute and measured around the parent's middle; callers that need another place
// move it afterwards, as Skin does.
eng::LayoutRect* Centred(eng::SceneObject* object, float w, float h) {
  auto* rect = object->GetOrAddComponent<eng::LayoutRect>();
  rect->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {w, h});
  return rect;
}

}  // namespace tutorial_templates_detail

// Closed until a step opens it; only its arrow pictures and label are drawn then.
UITextBox* TextBox(const std::string& name, eng::SceneObject* parent) {
  using namespace tutorial_templates_detail;
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  Stretch(object);
  // The component sits on the outer object, which stays active, and only the Box below it is
  // opened and closed.
  auto* box = object->AddComponent<UITextBox>();
  eng::SceneObject* root = eng::SceneObject::Create("Box", object);
  Centred(root, 300, 100);
  box->Root = eng::ObjPtr<eng::SceneObject>(root);
  eng::SceneObject* text = eng::SceneObject::Create("Text", root);
  Centred(text, 300, 100);
  auto* label = text->AddComponent<eng::Label>();
  // The label lets touches through, so an open text box does not block what lies behind its text.
  label->SetRaycastTarget(false);
  box->Text = eng::ObjPtr<eng::Label>(label);
  // Only these three directions get a picture and an entry in List; a further direction needs both
  // added here.
  for (auto dir : {ArrowDir::Left, ArrowDir::Top1, ArrowDir::Bottom1}) {
    eng::SceneObject* arrow = eng::SceneObject::Create("Arrow_" + rt::ToString(dir), root);
    Centred(arrow, 10, 10);
    box->List.push_back({dir, eng::ObjPtr<eng::SceneObject>(arrow)});
  }
  root->SetActive(false);
  return box;
}

namespace tutorial_templates_detail {

// Takes the window itself because it fills window.Focus, unlike Cursor and TextBox, which return
// their component for the caller to store.
void Focus(Window_UI_Tutorial& window, eng::SceneObject* parent) {
  eng::SceneObject* object = eng::SceneObject::Create("Focus", parent);
  Stretch(object);
  auto* focus = object->AddComponent<UIFocus>();
  window.Focus = eng::ObjPtr<UIFocus>(focus);
  eng::SceneObject* black = eng::SceneObject::Create("BlackImg", object);
  Stretch(black);
  // The dark overlay lets touches through; only a hole that waits for one catches it.
  black->AddComponent<UI_Cutout_Mask>()->SetRaycastTarget(false);
  focus->BlackImg = eng::ObjPtr<eng::SceneObject>(black);
  // The names count from 1 but the list from 0, so Hole1 is Units[0] and Hole3 is Units[2].
  for (int i = 1; i <= 3; ++i) {
    eng::SceneObject* hole = eng::SceneObject::Create("Hole" + std::to_string(i), object);
    auto* unit = hole->AddComponent<Unit_UI_Focus>();
    // A hole starts with no size and covers nothing until a step gives it a rectangle.
    unit->Focus = eng::ObjPtr<eng::LayoutRect>(Centred(hole, 0, 0));
    // A hole catches touches only while a step waits for one there.
    auto* mask = hole->AddComponent<eng::Image>();
    mask->SetRaycastTarget(false);
    unit->FocusImage = eng::ObjPtr<eng::Image>(mask);
    eng::SceneObject* frame = eng::SceneObject::Create("Frame", hole);
    // Stretched over the hole, so the frame takes on whatever size the hole is given.
    Stretch(frame);
    unit->Frame = eng::ObjPtr<eng::SceneObject>(frame);
    auto* frameImage = frame->AddComponent<eng::Image>();
    frameImage->SetRaycastTarget(false);
    unit->FrameImage = eng::ObjPtr<eng::Image>(frameImage);
    focus->Units.push_back(eng::ObjPtr<Unit_UI_Focus>(unit));
  }
}

}  // namespace tutorial_templates_detail

// The parts are nested so that moving CursorRect or turning Rotation carries the collider and both
// pictures along.
UICursor* Cursor(eng::SceneObject* parent) {
  using namespace tutorial_templates_detail;
  eng::SceneObject* object = eng::SceneObject::Create("Cursor", parent);
  Stretch(object);
  auto* cursor = object->AddComponent<UICursor>();
  eng::SceneObject* moving = eng::SceneObject::Create("CursorRect", object);
  cursor->CursorTransform = eng::ObjPtr<eng::LayoutRect>(Centred(moving, 50, 50));
  eng::SceneObject* rotation = eng::SceneObject::Create("Rotation", moving);
  cursor->CursorRotation = eng::ObjPtr<eng::LayoutRect>(Stretch(rotation));
  eng::SceneObject* collider = eng::SceneObject::Create("Collider", rotation);
  Stretch(collider);
  // This image keeps its touch setting, unlike those of the focus holes, because the relay added
  // to the same object is there to pass clicks on.
  cursor->ButtonColider = eng::ObjPtr<eng::Image>(collider->AddComponent<eng::Image>());
  collider->AddComponent<Cursor_Click_Relay>();
  cursor->ImgStatic =
      eng::ObjPtr<eng::SceneObject>(eng::SceneObject::Create("ImgStatic", rotation));
  cursor->ImgNormal =
      eng::ObjPtr<eng::SceneObject>(eng::SceneObject::Create("ImgNormal", rotation));
  return cursor;
}

namespace tutorial_templates_detail {

// One skin is a full-size root with its own text box and skip button, tagged with the game type it
// belongs to.
void Skin(Window_UI_Tutorial& window, eng::SceneObject* parent, Shared::GameType type) {
  eng::SceneObject* skin = eng::SceneObject::Create("Skin_" + rt::ToString(type), parent);
  Stretch(skin);
  TutorialUI ui;
  ui.GameType = type;
  ui.Root = eng::ObjPtr<eng::SceneObject>(skin);
  ui.TextBox = eng::ObjPtr<UITextBox>(TextBox("TextBox", skin));
  eng::SceneObject* skip = eng::SceneObject::Create(SkipButtonName, skin);
  Centred(skip, 100, 60)->SetAnchoredPosition({400, 800});
  skip->AddComponent<eng::Image>();
  ui.SkipButton = eng::ObjPtr<eng::Button>(skip->AddComponent<eng::Button>());
  eng::SceneObject* text = eng::SceneObject::Create("Text", skip);
  Stretch(text);
  // Touches pass through the caption, so they reach the button beneath it.
  text->AddComponent<eng::Label>()->SetRaycastTarget(false);
  text->AddComponent<UI::Component::Meta_Localize>()->LocalizeKey = SkipTextKey;
  // The list receives a copy, so every field of ui must be set before this line.
  window.TutorialUIs.push_back(ui);
}

}  // namespace tutorial_templates_detail

// Returns the root of a new tree on each call.
eng::SceneObject* Window() {
  using namespace tutorial_templates_detail;
  eng::SceneObject* root = eng::SceneObject::Create("Window_UI_Tutorial");
  Stretch(root);
  auto* window = root->AddComponent<Window_UI_Tutorial>();
  eng::SceneObject* dim = eng::SceneObject::Create("Dim", root);
  Stretch(dim);
  window->DimImage = eng::ObjPtr<eng::Image>(dim->AddComponent<eng::Image>());
  // The relay shares the object with the dim image, which is what the touches land on.
  dim->AddComponent<Dim_Click_Relay>();
  eng::SceneObject* uiRoot = eng::SceneObject::Create("UIRoot", root);
  Stretch(uiRoot);
  window->UIRoot = eng::ObjPtr<eng::SceneObject>(uiRoot);
  Focus(*window, root);
  window->Cursor = eng::ObjPtr<UICursor>(Cursor(root));
  window->CommonTextBox = eng::ObjPtr<UITextBox>(TextBox("CommonTextBox", root));
  // A game type left out of this list has no entry in TutorialUIs.
  for (auto type : {Shared::GameType::ROZED, Shared::GameType::SOLITAIRE, Shared::GameType::BUBBLE})
    Skin(*window, root, type);
  return root;
}

eng::SceneObject* Area() {
  eng::SceneObject* root = eng::SceneObject::Create("UI_Tutorial_Area");
  root->AddComponent<eng::LayoutRect>()->SetSizeDelta({100, 100});
  // The image starts without catching touches, although the event trigger is already in place.
  root->AddComponent<eng::Image>()->SetRaycastTarget(false);
  root->AddComponent<eng::EventTrigger>();
  return root;
}

// Hands over the functions and builds nothing yet. It has to run before a template is asked for by
// either path.
void RegisterTutorialTemplates() {
  eng::TemplateRegistry::Register(Window_UI_Tutorial::PrefabPath, &Window);
  eng::TemplateRegistry::Register(Tutorial::TutorialAreaPath, &Area);
}

}  // namespace Corvel::Data::TutorialTemplates
