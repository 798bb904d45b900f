// The event prompt: the dimmed pop-up through which a timed event talks to the player (an
// event began, ends soon, ended, or offers a choice): a title, a body text, the event's icon
// with an optional year, an optional live countdown and up to two buttons. Texts come
// translated; the prompt looks up no key. The back button and a tap on the dimmer do not
// close it: its opener dismisses it, usually from a button's action.
//
// Configuring again replaces the button actions the prompt added before; listeners the
// template wired to the buttons (a press sound) stay.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/graphics/sprite.h"
#include "engine/runtime/delegate.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"
#include "meta/leagues/events/widget_zvm_event_icon.h"
#include "meta/leagues/events/zvm_i_event_instance.h"

namespace KVX {
class KVXBackgroundDimmer;
class KVXTMPButton;
}  // namespace KVX

namespace ZVM::Events::UI {

class Elements_ZVM_Events_Prompt
    : public eng::Cloneable<Elements_ZVM_Events_Prompt, KVX::KVXMultiLayoutElementBase> {
 public:
  void SetTitleText(const std::string& argText);
  void SetMainText(const std::string& argText);
  void SetIcon(std::shared_ptr<eng::Sprite> argSprite);
  // An empty label hides the button.
  void SetPlayButtonText(const std::string& argText);
  // Replaces the action this element added before; none adds nothing.
  void SetupPlayButton(std::function<void()> argAction);
  void SetPlayButtonDecorationVisible(bool argVisible);
  void SetCloseButtonText(const std::string& argText);
  void SetupCloseButton(std::function<void()> argAction);
  // Hides the countdown text's parent.
  void DisableTimer();
  void SetYearText(const std::string& argText);
  void SetYearTextVisible(bool argVisible);
  void SetTimeLeftString(const std::string& argText);

  eng::ObjPtr<Widget_ZVM_Event_Icon> iconWidget;
  eng::ObjPtr<eng::Label> titleText;
  eng::ObjPtr<eng::Label> textCountdownTimer;
  eng::ObjPtr<eng::Label> mainText;
  eng::ObjPtr<KVX::KVXTMPButton> closeButton;
  eng::ObjPtr<KVX::KVXTMPButton> playButton;
  eng::ObjPtr<eng::LayoutRect> playButtonDecoration;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  using Action = rt::Delegate<void()>;
  static void SetButtonText(KVX::KVXTMPButton* button, const std::string& argText);
  static void ReplaceAction(KVX::KVXTMPButton* button, Action& added,
                            std::function<void()> argAction);
  // The actions this element added to its buttons (a copy made from a template adds its own).
  Action playAction_;
  Action closeAction_;
};

class Controller_ZVM_Events_Prompt
    : public eng::Cloneable<Controller_ZVM_Events_Prompt,
                            KVX::KVXMultiLayoutUI<Elements_ZVM_Events_Prompt>>,
      public KVX::KVXIPresentableUIView,
      public KVX::KVXIDimmableView {
 public:
  Controller_ZVM_Events_Prompt() = default;
  Controller_ZVM_Events_Prompt(const Controller_ZVM_Events_Prompt& other);

  // Fills every layout. Button 1 is the play button, button 2 the close button.
  void Configure(const std::string& argTitleText, const std::string& argMainText,
                 const std::string& argButton1Text, const std::string& argButton2Text,
                 std::shared_ptr<eng::Sprite> argImage, bool argShowTimer, bool argSetYearText,
                 ZVMIEventInstancePtr argEventInstance, std::function<void()> onPlayButtonPressed,
                 std::function<void()> onCloseButtonPressed, std::function<void()> onViewWasShown,
                 bool argShowPlayButtonDecoration);

  // The countdown: rewritten only when its whole seconds change.
  void DoUpdate(KVX::KVXTimeVals argTimeVals) override;
  void DoFirstUpdate() override {}
  void ViewWillBeShown() override {}
  void ViewWasShown() override;
  void ViewWillBeDismissed() override {}
  void ViewWasDismissed() override {}
  bool HandleBackButtonPressed() override { return false; }
  const KVX::KVXPresentationParams* GetPresentationParams() override;
  eng::Transform* GetPresentationTarget() override;
  bool onlyDimTablet() const override { return false; }
  bool clickingDimmerDismissesView() const override { return false; }
  void ViewDismissedByClickingDimmer() override {}
  bool ShouldDoSafeAreaDim() override { return KVXMultiLayoutUI::ShouldDoSafeAreaDim(); }
  KVX::KVXBackgroundDimmer* dimmer() const { return _dimmer.Get(); }

  eng::ObjPtr<KVX::KVXBackgroundDimmer> _dimmer;
  int32_t prevTimeLeftSeconds = 0;
  bool showTimer = false;
  std::function<void()> viewWasShown;
  ZVMIEventInstancePtr eventInstance;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

}  // namespace ZVM::Events::UI
