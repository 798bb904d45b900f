/*
 * Shows the faces of the player's and the opponent's die as two rows of display-only buttons, with
 * a close button that dismisses the popup. The controller passes definitions and faces to its
 * layouts through ForEachLayout, and each layout fills its own rows. Definitions have to be set
 * before the faces, because a layout without them logs an error and leaves its buttons as they
 * were. A close click travels from the layout's listener to the controller, which runs its own
 * hook and then asks the UI manager to dismiss the view.
 */
#include "games/dice/screens/faces/controller_roll_mere_die_face_preview_popup.h"

#include <utility>

#include "engine/core/scene_object.h"
#include "engine/ui/selectable.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "games/dice/model/definitions_roll_mere_face.h"
#include "games/dice/screens/faces/button_roll_mere_die_face.h"

namespace Rollmere {

// ---- Elements_Roll_Mere_Die_Face_Preview_Popup ------------------------------------------------

void Elements_Roll_Mere_Die_Face_Preview_Popup::Init() {
  // The wired_ flag keeps a repeated Init from adding a second listener, which would run the close
  // action twice for one click.
  if (eng::Button* close = closeButton.Get(); close != nullptr && !wired_) {
    wired_ = true;
    const eng::ObjPtr<Elements_Roll_Mere_Die_Face_Preview_Popup> self(this);
    close->OnClick().AddListener([self] {
      if (!self) return;
      // Calling a copy keeps the running function alive even if the action replaces the member or
      // destroys this element.
      auto action = self->onCloseButtonPressed;
      if (action) action();
    });
  }
  for (const auto* row : {&playerDieFaceButtons, &opponentDieFaceButtons}) {
    for (const auto& entry : *row) {
      if (Button_Roll_Mere_Die_Face* face = entry.Get()) face->SetButtonEnabled(false);
    }
  }
}

void Elements_Roll_Mere_Die_Face_Preview_Popup::SetDiceFaces(
    const std::vector<Face_Yacht_Die>& playerFaces,
    const std::vector<Face_Yacht_Die>& opponentFaces) {
  SetupButtonsForFaces(playerFaces, playerDieFaceButtons);
  SetupButtonsForFaces(opponentFaces, opponentDieFaceButtons);
}

void Elements_Roll_Mere_Die_Face_Preview_Popup::SetupButtonsForFaces(
    const std::vector<Face_Yacht_Die>& faces,
    const std::vector<eng::ObjPtr<Button_Roll_Mere_Die_Face>>& buttons) {
  // The local shared pointer holds the definitions for the whole loop, since ShowFace takes them
  // by reference.
  const std::shared_ptr<const Definitions_Roll_Mere_Face> definitions = faceDefinitions;
  if (!definitions) {
    KVX::KVXLogger::LogError("Missing face definitions, unable to setup buttons for faces");
    return;
  }
  for (size_t i = 0; i < buttons.size(); ++i) {
    Button_Roll_Mere_Die_Face* button = buttons[i].Get();
    if (button == nullptr) continue;
    // The number of buttons sets the limit: with six buttons and four faces, indexes 0 to 3 are
    // shown and 4 and 5 hidden, while faces beyond the last button are ignored. An empty list
    // hides the whole row.
    if (i < faces.size()) {
      button->SetVisible(true);
      button->ShowFace(*definitions, faces[i]);
    } else {
      button->SetVisible(false);
    }
  }
}

void Elements_Roll_Mere_Die_Face_Preview_Popup::RemapReferences(const eng::ObjectRemap& remap) {
  KVX::KVXMultiLayoutElementBase::RemapReferences(remap);
  for (auto& entry : playerDieFaceButtons) remap.Remap(entry);
  for (auto& entry : opponentDieFaceButtons) remap.Remap(entry);
  remap.Remap(closeButton);
}

// ---- Controller_Roll_Mere_Die_Face_Preview_Popup ---------------------------------------------

void Controller_Roll_Mere_Die_Face_Preview_Popup::Init(const KVX::KVXLayout& currentLayout,
                                                       const KVX::KVXLayout& supportedLayouts) {
  const eng::ObjPtr<Controller_Roll_Mere_Die_Face_Preview_Popup> self(this);
  KVXMultiLayoutUI<Elements_Roll_Mere_Die_Face_Preview_Popup>::Init(currentLayout,
                                                                    supportedLayouts);
  // The base Init may run code that destroys this controller, so the handle taken beforehand is
  // checked before any member is used.
  if (!self) return;
  ForEachLayout([self](Elements_Roll_Mere_Die_Face_Preview_Popup* layout) {
    layout->Init();
    layout->SetOnCloseButtonPressed([self] {
      if (self) self->OnCloseButtonPressed();
    });
  });
}

void Controller_Roll_Mere_Die_Face_Preview_Popup::SetFaceDefinitions(
    std::shared_ptr<const Definitions_Roll_Mere_Face> definitions) {
  ForEachLayout([&](Elements_Roll_Mere_Die_Face_Preview_Popup* layout) {
    layout->SetFaceDefinitions(definitions);
  });
}

void Controller_Roll_Mere_Die_Face_Preview_Popup::SetDiceFaces(
    const std::vector<Face_Yacht_Die>& playerFaces,
    const std::vector<Face_Yacht_Die>& opponentFaces) {
  ForEachLayout([&](Elements_Roll_Mere_Die_Face_Preview_Popup* layout) {
    layout->SetDiceFaces(playerFaces, opponentFaces);
  });
}

void Controller_Roll_Mere_Die_Face_Preview_Popup::OnCloseButtonPressed() {
  const eng::ObjPtr<Controller_Roll_Mere_Die_Face_Preview_Popup> self(this);
  auto hook = onCloseButtonPressed;
  if (hook) hook();
  // The hook runs first and may destroy the controller, so this check must stay between it and the
  // use of this below.
  if (!self) return;
  if (KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get())
    ui->DismissView(this, nullptr, nullptr, true, true, true);
}

const KVX::KVXPresentationParams*
Controller_Roll_Mere_Die_Face_Preview_Popup::GetPresentationParams() {
  // The answer follows the layout on display at the time of the call, and is null while there is
  // none.
  auto* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationParams() : nullptr;
}

eng::Transform* Controller_Roll_Mere_Die_Face_Preview_Popup::GetPresentationTarget() {
  auto* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationTarget() : nullptr;
}

}  // namespace Rollmere
