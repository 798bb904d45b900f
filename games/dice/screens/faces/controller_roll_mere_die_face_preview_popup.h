// The faces of both players' dice in a plus game: one row for the player's die and one for
// the opponent's. The face buttons only display; the close button plays the owner's hook and
// dismisses the popup; the back key is consumed and the popup stays.
//
//   popup->SetFaceDefinitions(definitions);
//   popup->SetDiceFaces(human->currentDieFaces, opponent->currentDieFaces);
//   ui->ShowView(popup, nullptr, nullptr, true, false);
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"
#include "games/dice/model/face_yacht_die.h"

namespace eng {
class Button;
}

namespace Rollmere {

class Button_Roll_Mere_Die_Face;
class Definitions_Roll_Mere_Face;

class Elements_Roll_Mere_Die_Face_Preview_Popup
    : public eng::Cloneable<Elements_Roll_Mere_Die_Face_Preview_Popup,
                            KVX::KVXMultiLayoutElementBase> {
 public:
  // The close button's click runs onCloseButtonPressed; every face button is disabled.
  void Init();
  void SetFaceDefinitions(std::shared_ptr<const Definitions_Roll_Mere_Face> definitions) {
    faceDefinitions = std::move(definitions);
  }
  void SetOnCloseButtonPressed(std::function<void()> action) {
    onCloseButtonPressed = std::move(action);
  }
  void SetDiceFaces(const std::vector<Face_Yacht_Die>& playerFaces,
                    const std::vector<Face_Yacht_Die>& opponentFaces);
  // Button i shows face i; buttons beyond the faces are hidden. Without definitions it logs
  // and leaves the row as it was.
  void SetupButtonsForFaces(const std::vector<Face_Yacht_Die>& faces,
                            const std::vector<eng::ObjPtr<Button_Roll_Mere_Die_Face>>& buttons);

  std::vector<eng::ObjPtr<Button_Roll_Mere_Die_Face>> playerDieFaceButtons;
  std::vector<eng::ObjPtr<Button_Roll_Mere_Die_Face>> opponentDieFaceButtons;
  eng::ObjPtr<eng::Button> closeButton;
  std::function<void()> onCloseButtonPressed;
  std::shared_ptr<const Definitions_Roll_Mere_Face> faceDefinitions;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  bool wired_ = false;
};

class Controller_Roll_Mere_Die_Face_Preview_Popup
    : public eng::Cloneable<Controller_Roll_Mere_Die_Face_Preview_Popup,
                            KVX::KVXMultiLayoutUI<Elements_Roll_Mere_Die_Face_Preview_Popup>>,
      public KVX::KVXIPresentableUIView {
 public:
  void Init(const KVX::KVXLayout& currentLayout, const KVX::KVXLayout& supportedLayouts) override;
  void SetOnCloseButtonPressed(std::function<void()> action) {
    onCloseButtonPressed = std::move(action);
  }
  void SetFaceDefinitions(std::shared_ptr<const Definitions_Roll_Mere_Face> definitions);
  void SetDiceFaces(const std::vector<Face_Yacht_Die>& playerFaces,
                    const std::vector<Face_Yacht_Die>& opponentFaces);
  // The hook, then the popup dismissed (the hook may destroy the popup: it then stops).
  void OnCloseButtonPressed();

  void ViewWillBeShown() override {}
  void ViewWasShown() override {}
  void ViewWillBeDismissed() override {}
  void ViewWasDismissed() override {}
  bool HandleBackButtonPressed() override { return true; }
  const KVX::KVXPresentationParams* GetPresentationParams() override;
  eng::Transform* GetPresentationTarget() override;

  std::function<void()> onCloseButtonPressed;
};

}  // namespace Rollmere
