// One popup for four small screens of the plus game: how the face wheel works, how face
// customisation works (each a looping how-to clip), what keep-both means (a picture), and
// which new die face was just unlocked (the face on a die body, with the wild effect for a
// wild face). Each set-up clears the controller's dismissal; the dice UI manager sets it again
// after a newly unlocked face, so that callback runs once, when that showing ends. The back key
// is not consumed.
//
//   popup->SetUpNewlyUnlockedInfoPopup(face);
//   popup->SetOnDismissed(onDismissed);
//   ui->ShowView(popup);
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/graphics/sprite.h"
#include "engine/math/color.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"
#include "games/dice/model/face_yacht_die.h"

namespace eng {
class AnimationClip;
class Animation;
class Button;
class Image;
class Label;
class SceneObject;
}  // namespace eng

namespace Rollmere {

class Elements_Roll_Mere_Unlock_Popup
    : public eng::Cloneable<Elements_Roll_Mere_Unlock_Popup, KVX::KVXMultiLayoutElementBase> {
 public:
  // The how-to clip shown and started; the picture, the die body and the wild effect hidden.
  void SetAnimState(const std::shared_ptr<eng::AnimationClip>& clip);
  void ShowHowToWheel() { SetAnimState(animWheel); }
  void ShowHowToCustomize() { SetAnimState(animCustomize); }
  void ShowHowToKeepBoth() { ShowSprite(keepBothSprite); }
  void ShowSprite(const std::shared_ptr<eng::Sprite>& sprite);
  void ShowDiceSprite(const std::shared_ptr<eng::Sprite>& sprite, const eng::Color& color,
                      bool isWild);
  void SetWildFX(bool on);
  void SetTitleText(const std::string& text);
  void SetDescriptionText(const std::string& text);
  void SetCloseButtonAction(std::function<void()> action);
  void SetOnDismissed(std::function<void()> action) { onDismissed = std::move(action); }
  // Runs the view's dismissal when set.
  void OnDismissed();

  eng::ObjPtr<eng::Label> titleTMP;
  eng::ObjPtr<eng::Label> descriptionText;
  eng::ObjPtr<eng::Button> closeButton;
  std::function<void()> onDismissed;
  eng::ObjPtr<eng::Image> infoImage;
  eng::ObjPtr<eng::Image> diceBodyImage;
  eng::ObjPtr<eng::Image> diceValueImage;
  eng::ObjPtr<eng::SceneObject> wildFX;
  eng::ObjPtr<eng::Animation> howToPlayAnim;
  std::shared_ptr<eng::AnimationClip> animWheel;
  std::shared_ptr<eng::AnimationClip> animCustomize;
  std::shared_ptr<eng::AnimationClip> animCombined;
  std::shared_ptr<eng::AnimationClip> animPlayRolls;
  std::shared_ptr<eng::Sprite> keepBothSprite;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  std::function<void()> closeAction_;
  bool closeWired_ = false;
};

class Controller_Roll_Mere_Unlock_Popup
    : public eng::Cloneable<Controller_Roll_Mere_Unlock_Popup,
                            KVX::KVXMultiLayoutUI<Elements_Roll_Mere_Unlock_Popup>>,
      public KVX::KVXIPresentableUIView {
 public:
  void Init(const KVX::KVXLayout& currentLayout, const KVX::KVXLayout& supportedLayouts) override;
  // onDismissed runs when the popup is about to be dismissed.
  void SetUpWheelInfoPopup(std::function<void()> onDismissed);
  void SetUpCustomizationInfoPopup();
  void SetUpKeepBothInfoPopup();
  void SetUpNewlyUnlockedInfoPopup(const Face_Yacht_Die& face);
  // Dual numbers for a face of more than one value; else by its value: plus points (101 to
  // 104), wild (777), multiplier (222), none for any other.
  static std::string GetDieFaceTitle(const Face_Yacht_Die& face);
  static std::string GetDieFaceDescription(const Face_Yacht_Die& face);
  void SetOnDismissed(std::function<void()> action) { onDismissed = std::move(action); }
  void OnCloseButtonPressed();

  void ViewWillBeShown() override {}
  void ViewWasShown() override {}
  void ViewWillBeDismissed() override;
  void ViewWasDismissed() override;
  // The back key is not the popup's: it stays open (the app's own handling of the key applies),
  // and only its close button closes it.
  bool HandleBackButtonPressed() override { return false; }
  const KVX::KVXPresentationParams* GetPresentationParams() override;
  eng::Transform* GetPresentationTarget() override;

  std::function<void()> onDismissed;
};

}  // namespace Rollmere
