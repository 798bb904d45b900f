// The tutorial window of the tutorial tests, built as its template builds it, compiled once
// for the test executable.
#include <string>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "games/session/tutorial/tests/tutorial_fixture.h"
#include "games/session/tutorial/ui_cursor.h"
#include "games/session/tutorial/ui_focus.h"
#include "games/session/tutorial/ui_text_box.h"
#include "games/session/tutorial/window_ui_tutorial.h"

namespace tutorial_fixture {

eng::LayoutRect* Stretch(eng::SceneObject* object) {
  auto* rect = object->GetOrAddComponent<eng::LayoutRect>();
  rect->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  return rect;
}

// A centred rectangle of the given size.
eng::LayoutRect* Centred(eng::SceneObject* object, float w, float h) {
  auto* rect = object->GetOrAddComponent<eng::LayoutRect>();
  rect->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {w, h});
  return rect;
}

D::UITextBox* MakeTextBox(const std::string& name, eng::SceneObject* parent) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  Stretch(object);
  auto* box = object->AddComponent<D::UITextBox>();
  eng::SceneObject* root = eng::SceneObject::Create("Box", object);
  Centred(root, 300, 100);
  box->Root = eng::ObjPtr<eng::SceneObject>(root);
  eng::SceneObject* text = eng::SceneObject::Create("Text", root);
  Centred(text, 300, 100);
  box->Text = eng::ObjPtr<eng::Label>(text->AddComponent<eng::Label>());
  for (auto dir : {D::ArrowDir::Left, D::ArrowDir::Top1, D::ArrowDir::Bottom1}) {
    eng::SceneObject* arrow = eng::SceneObject::Create("Arrow_" + rt::ToString(dir), root);
    Centred(arrow, 10, 10);
    box->List.push_back({dir, eng::ObjPtr<eng::SceneObject>(arrow)});
  }
  root->SetActive(false);
  return box;
}

eng::SceneObject* BuildTutorialWindow() {
  eng::SceneObject* root = eng::SceneObject::Create("Window_UI_Tutorial");
  Stretch(root);
  auto* window = root->AddComponent<D::Window_UI_Tutorial>();
  eng::SceneObject* dim = eng::SceneObject::Create("Dim", root);
  Stretch(dim);
  window->DimImage = eng::ObjPtr<eng::Image>(dim->AddComponent<eng::Image>());
  dim->AddComponent<D::Dim_Click_Relay>();
  eng::SceneObject* uiRoot = eng::SceneObject::Create("UIRoot", root);
  Stretch(uiRoot);
  window->UIRoot = eng::ObjPtr<eng::SceneObject>(uiRoot);
  eng::SceneObject* focusObject = eng::SceneObject::Create("Focus", root);
  Stretch(focusObject);
  auto* focus = focusObject->AddComponent<D::UIFocus>();
  window->Focus = eng::ObjPtr<D::UIFocus>(focus);
  eng::SceneObject* black = eng::SceneObject::Create("BlackImg", focusObject);
  Stretch(black);
  black->AddComponent<D::UI_Cutout_Mask>()->SetRaycastTarget(false);
  focus->BlackImg = eng::ObjPtr<eng::SceneObject>(black);
  for (int i = 1; i <= 3; ++i) {
    eng::SceneObject* hole = eng::SceneObject::Create("Hole" + std::to_string(i), focusObject);
    auto* unit = hole->AddComponent<D::Unit_UI_Focus>();
    unit->Focus = eng::ObjPtr<eng::LayoutRect>(Centred(hole, 0, 0));
    unit->FocusImage = eng::ObjPtr<eng::Image>(hole->AddComponent<eng::Image>());
    eng::SceneObject* frame = eng::SceneObject::Create("Frame", hole);
    Stretch(frame);
    unit->Frame = eng::ObjPtr<eng::SceneObject>(frame);
    unit->FrameImage = eng::ObjPtr<eng::Image>(frame->AddComponent<eng::Image>());
    focus->Units.push_back(eng::ObjPtr<D::Unit_UI_Focus>(unit));
  }
  eng::SceneObject* cursorObject = eng::SceneObject::Create("Cursor", root);
  Stretch(cursorObject);
  auto* cursor = cursorObject->AddComponent<D::UICursor>();
  eng::SceneObject* cursorRect = eng::SceneObject::Create("CursorRect", cursorObject);
  cursor->CursorTransform = eng::ObjPtr<eng::LayoutRect>(Centred(cursorRect, 50, 50));
  eng::SceneObject* rotation = eng::SceneObject::Create("Rotation", cursorRect);
  cursor->CursorRotation = eng::ObjPtr<eng::LayoutRect>(Stretch(rotation));
  eng::SceneObject* collider = eng::SceneObject::Create("Collider", rotation);
  Stretch(collider);
  cursor->ButtonColider = eng::ObjPtr<eng::Image>(collider->AddComponent<eng::Image>());
  collider->AddComponent<D::Cursor_Click_Relay>();
  cursor->ImgStatic = eng::ObjPtr<eng::SceneObject>(eng::SceneObject::Create("ImgStatic", rotation));
  cursor->ImgNormal = eng::ObjPtr<eng::SceneObject>(eng::SceneObject::Create("ImgNormal", rotation));
  window->Cursor = eng::ObjPtr<D::UICursor>(cursor);
  window->CommonTextBox = eng::ObjPtr<D::UITextBox>(MakeTextBox("CommonTextBox", root));
  for (auto type : {Corvel::Shared::GameType::ROZED, Corvel::Shared::GameType::SOLITAIRE,
                    Corvel::Shared::GameType::BUBBLE}) {
    eng::SceneObject* skin = eng::SceneObject::Create("Skin_" + rt::ToString(type), root);
    Stretch(skin);
    D::TutorialUI ui;
    ui.GameType = type;
    ui.Root = eng::ObjPtr<eng::SceneObject>(skin);
    ui.TextBox = eng::ObjPtr<D::UITextBox>(MakeTextBox("TextBox", skin));
    eng::SceneObject* skip = eng::SceneObject::Create("Skip", skin);
    auto* skipRect = Centred(skip, 100, 60);
    skipRect->SetAnchoredPosition({400, 800});
    skip->AddComponent<eng::Image>();
    ui.SkipButton = eng::ObjPtr<eng::Button>(skip->AddComponent<eng::Button>());
    window->TutorialUIs.push_back(ui);
  }
  return root;
}

}  // namespace tutorial_fixture
