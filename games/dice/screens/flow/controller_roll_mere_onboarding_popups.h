// Two small popups of the dice game's first-game flow.
//
// The onboarding popup introduces a game mode (standard or plus): its title names the mode
// and only that mode's body shows; Close and Deal run their callbacks and dismiss it, and it
// destroys itself once dismissed. The back key is left to the app.
//
// The flush how-to popup: one page and a Continue button that plays the tutorial's continue
// sound and dismisses it. The back key is consumed.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"
#include "games/dice/model/rules_roll_mere_game.h"

namespace eng {
class Button;
class Label;
class SceneObject;
}  // namespace eng

namespace Rollmere {

struct Container_Game_Type_Body {
  GameType gameType = GameType::Standard;
  eng::ObjPtr<eng::SceneObject> container;
};

class Elements_Roll_Mere_Onboarding_Popup
    : public eng::Cloneable<Elements_Roll_Mere_Onboarding_Popup, KVX::KVXMultiLayoutElementBase> {
 public:
  void Init();
  void SetGameType(GameType type);
  void SetOnCloseButtonClicked(std::function<void()> action) {
    onCloseButtonClicked = std::move(action);
  }
  void SetOnDealButtonClicked(std::function<void()> action) {
    onDealButtonClicked = std::move(action);
  }

  eng::ObjPtr<eng::Label> titleTMP;
  std::vector<Container_Game_Type_Body> gameTypeBodyContainers;
  eng::ObjPtr<eng::Button> closeButton;
  eng::ObjPtr<eng::Button> dealButton;
  std::function<void()> onCloseButtonClicked;
  std::function<void()> onDealButtonClicked;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  bool wired_ = false;
};

class Controller_Roll_Mere_Onboarding_Popup
    : public eng::Cloneable<Controller_Roll_Mere_Onboarding_Popup,
                            KVX::KVXMultiLayoutUI<Elements_Roll_Mere_Onboarding_Popup>>,
      public KVX::KVXIPresentableUIView {
 public:
  void Init(const KVX::KVXLayout& currentLayout, const KVX::KVXLayout& supportedLayouts) override;
  void SetGameType(GameType type);
  void SetOnCloseButtonPressed(std::function<void()> action) {
    onCloseButtonPressed = std::move(action);
  }
  void SetOnDealButtonPressed(std::function<void()> action) {
    onDealButtonPressed = std::move(action);
  }
  void OnCloseButtonClicked();
  void OnDealButtonClicked();

  void ViewWillBeShown() override {}
  void ViewWasShown() override {}
  void ViewWillBeDismissed() override {}
  // The popup's object goes.
  void ViewWasDismissed() override;
  // The back key closes the popup, as its close button does.
  bool HandleBackButtonPressed() override {
    OnCloseButtonClicked();
    return true;
  }
  const KVX::KVXPresentationParams* GetPresentationParams() override;
  eng::Transform* GetPresentationTarget() override;

  GameType gameType = GameType::Standard;
  std::function<void()> onCloseButtonPressed;
  std::function<void()> onDealButtonPressed;

 private:
  void Answer(std::function<void()> action);
};

class Elements_Roll_Mere_FTUE_Flush
    : public eng::Cloneable<Elements_Roll_Mere_FTUE_Flush, KVX::KVXMultiLayoutElementBase> {
 public:
  eng::ObjPtr<eng::Button> continueButton;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override {
    KVX::KVXMultiLayoutElementBase::RemapReferences(remap);
    remap.Remap(continueButton);
  }
};

class Controller_Roll_Mere_FTUE_Flush
    : public eng::Cloneable<Controller_Roll_Mere_FTUE_Flush,
                            KVX::KVXMultiLayoutUI<Elements_Roll_Mere_FTUE_Flush>>,
      public KVX::KVXIPresentableUIView {
 public:
  void Init(const KVX::KVXLayout& currentLayout, const KVX::KVXLayout& supportedLayouts) override;
  // The continue sound, then the popup dismissed without the default sound.
  void OnPopupDismissed();

  void ViewWillBeShown() override {}
  void ViewWasShown() override {}
  void ViewWillBeDismissed() override {}
  void ViewWasDismissed() override {}
  bool HandleBackButtonPressed() override { return true; }
  const KVX::KVXPresentationParams* GetPresentationParams() override;
  eng::Transform* GetPresentationTarget() override;
};

}  // namespace Rollmere
