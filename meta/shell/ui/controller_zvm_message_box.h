// The shell's message box: a title, a main text, an optional image, up to two coloured buttons
// and optional extras (a two-part secondary text, a checkbox, a text link, links inside the
// main text, a text-entry field with its error line). A multi-layout screen with one
// Elements_ZVM_Message_Box per layout: every setter applies to every layout, so a layout
// change shows the same box; queries read the layout on screen.
//
//   Controller_ZVM_Message_Box* box = ui->CreateMessageBox();
//   box->SetTitle(title).SetMainText(text).SetButton1(ok, onOk, ButtonColor::Blue);
//   ui->ShowView(box);
//
// Shown, it fades in over 0.25 s (unless its configuration skips the animation); dismissed, it
// fades out over 0.25 s, runs onDismissedAction, and once the UI manager has taken it off,
// unloads its image, runs onDismissedCompleteAction and destroys itself. A box is used once. A
// box dismissed before it was ever shown closes at once, with the same actions.
//
// Images by name come from imageFilePath ("Resources/MessageBox_Images", ".png" added to a
// name without an extension); a missing one logs "Messagebox image \"{0}\" not found!".
//
// Any action handed over may destroy the box; nothing of it is touched afterwards.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/graphics/texture2d.h"
#include "engine/math/color.h"
#include "engine/ui/input_field.h"
#include "framework/core/assets/kvx_asset.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"
#include "meta/shell/popups/data_zvm_message_box_button_style.h"
#include "meta/shell/popups/elements_zvm_message_box.h"

namespace eng {
class CanvasGroup;
class SceneObject;
}  // namespace eng

namespace KVX {
class KVXTweenerBase;
}

namespace ZVM::Shell {

class Controller_ZVM_Message_Box
    : public eng::Cloneable<Controller_ZVM_Message_Box,
                            KVX::KVXMultiLayoutUI<Elements_ZVM_Message_Box>>,
      public KVX::KVXIPresentableUIView,
      public KVX::KVXIDimmableView,
      public KVX::KVXIPopup {
 public:
  using Action = std::function<void()>;
  using ButtonColor = ZVM::Shell::ButtonColor;

  static constexpr float DEFAULT_DIM_ALPHA = 0.5f;
  static constexpr float ALPHA_FADE_DURATION = 0.25f;
  static constexpr float DIM_ALPHA_IN_DURATION = 0.12f;
  static constexpr float DIM_ALPHA_OUT_DURATION = 0.25f;
  static constexpr float DEFAULT_IMAGE_MULTIPLIER_PORTRAIT = 1.3f;
  static constexpr float DEFAULT_IMAGE_MULTIPLIER_LANDSCAPE = 0.7f;
  // Two colours are one when their squared distance is below this.
  static constexpr float COLOR_TOLERANCE = 9.9999994e-11f;

  // The shell's own template: an inactive box with a phone and a tablet layout (each with a
  // title, main text, image, secondary text, checkbox, text link, entry field, error line and
  // two buttons; the buttons' captions are named "Caption", the field's text "Text"). The
  // layouts sit under the template's inactive "Layouts" child: a box made from the template
  // copies them at its Init, so the template lives until then.
  static Controller_ZVM_Message_Box* CreateDefaultTemplate();
  // A box made from the default template under the parent and initialised with the UI
  // manager's layouts (a phone in portrait, any layout supported, without a UI manager).
  static Controller_ZVM_Message_Box* Create(eng::SceneObject* parent);
  // The shell's button looks, which its template and the games' boxes share: a button shows a
  // plain background of its colour (blue for Blue, gold for Gold...) under a white label, on
  // phones and tablets alike.
  static std::shared_ptr<const Data_ZVM_Message_Box_Button_Style> DefaultButtonStyles();

  Controller_ZVM_Message_Box() = default;
  Controller_ZVM_Message_Box(const Controller_ZVM_Message_Box& other);

  // The layouts made and initialised, the title set to the product name, and the checkboxes
  // kept in step.
  void Init(const KVX::KVXLayout& currentLayout, const KVX::KVXLayout& supportedLayouts) override;
  // The shown layout lays its main text out again.
  void HandleLayoutChanged(KVX::KVXLayout currentLayout) override;

  Controller_ZVM_Message_Box& SetTitle(const std::string& title);
  Controller_ZVM_Message_Box& SetMainText(const std::string& text);
  Controller_ZVM_Message_Box& SetMainTextAutoSize(bool autoSize);
  void SetMainTextLineSpacing(float spacing);
  Controller_ZVM_Message_Box& SetSecondaryText(const std::string& boldText,
                                               const std::string& greyText);
  Controller_ZVM_Message_Box& SetImage(std::shared_ptr<eng::Texture2D> texture);
  // Loads the image by name and shows it.
  Controller_ZVM_Message_Box& SetImage(const std::string& imageName);
  // Relative to the current size: repeated calls compound.
  void ChangeImageSize(bool isRectangleImage,
                       float portraitMultiplier = DEFAULT_IMAGE_MULTIPLIER_PORTRAIT,
                       float landscapeMultiplier = DEFAULT_IMAGE_MULTIPLIER_LANDSCAPE);
  Controller_ZVM_Message_Box& SetCheckBox(const std::string& labelText, bool isChecked);
  // The first layout's checkbox.
  bool IsChecked();
  Controller_ZVM_Message_Box& SetTextLink(const std::string& linkText, Action onClickAction);
  void EnableTouchOnTextLinks(const std::map<std::string, Action>& actions);
  Controller_ZVM_Message_Box& SetButton1(const std::string& labelText, Action onClickAction,
                                         ButtonColor color);
  Controller_ZVM_Message_Box& SetButton2(const std::string& labelText, Action onClickAction,
                                         ButtonColor color);
  Controller_ZVM_Message_Box& SetButton1(const std::string& labelText, Action onClickAction,
                                         const Style_ZVM_Message_Box_Button& style);
  Controller_ZVM_Message_Box& SetButton2(const std::string& labelText, Action onClickAction,
                                         const Style_ZVM_Message_Box_Button& style);
  void SetButton1Active(bool active);
  void SetButton2Active(bool active);
  void SetButton1Interactable(bool interactable);
  void SetButton2Interactable(bool interactable);
  Controller_ZVM_Message_Box& SetDismissOnButton1Click(bool dismiss);
  Controller_ZVM_Message_Box& SetDismissOnButton2Click(bool dismiss);
  // Every edit reaches onValueChanged once, and every layout shows the edited text.
  void SetInputField(eng::InputField::ContentType contentType,
                     std::function<void(const std::string&)> onValueChanged);
  void SetInputFieldCustomValidation(eng::InputField::Validator validator);
  void SetInputFieldActive(bool active);
  // Every layout shows the text; when asked, the change is then reported once.
  void SetInputFieldText(const std::string& text, bool invokeOnValueChanged);
  std::string GetInputFieldText();
  void SetInputFieldCharacterLimit(int limit);
  void SetInputErrorText(const std::string& text);
  void SetInputErrorTextActive(bool active);
  Controller_ZVM_Message_Box& SetCancelable(bool cancelable);
  Controller_ZVM_Message_Box& SetCancelAction(Action action);
  Controller_ZVM_Message_Box& SetOnDismissedAction(Action action);
  Controller_ZVM_Message_Box& SetOnDismissedCompleteAction(Action action);

  void SetupMessageBoxFromConfig(const KVX::KVXMessageBoxConfig& config);
  static ButtonColor ConvertSystemColorToButtonColor(const eng::Color& color);
  // The style of the colour for the layout's device (none set: an empty style).
  Style_ZVM_Message_Box_Button GetButtonStyleForColor(ButtonColor color,
                                                      const Elements_ZVM_Message_Box* layout) const;

  // Asks the UI manager to take the box off (its own tween, ignoring the view state, with the
  // default sound).
  void Dismiss();
  // From the start of its dismissal on: its buttons act no more.
  bool IsDismissing() const { return dismissing_; }

  // The view stack's hooks.
  void ViewWillBeShown() override;
  void ViewWasShown() override {}
  void ViewWillBeDismissed() override;
  void ViewWasDismissed() override;
  // Always handled; a cancelable box runs its cancel action and is dismissed.
  bool HandleBackButtonPressed() override;
  const KVX::KVXPresentationParams* GetPresentationParams() override;
  eng::Transform* GetPresentationTarget() override;
  bool onlyDimTablet() const override { return false; }
  bool clickingDimmerDismissesView() const override { return false; }
  void ViewDismissedByClickingDimmer() override {}
  bool ShouldDoSafeAreaDim() override {
    return KVXMultiLayoutUI<Elements_ZVM_Message_Box>::ShouldDoSafeAreaDim();
  }

  std::shared_ptr<const Data_ZVM_Message_Box_Button_Style> buttonStyleData;
  std::string imageFilePath = "Resources/MessageBox_Images";
  eng::ObjPtr<eng::CanvasGroup> rootGroup;
  bool isCancelable = true;
  Action cancelAction;
  Action onDismissedAction;
  Action onDismissedCompleteAction;
  std::shared_ptr<KVX::AssetManagement::KVXAsset<eng::Texture2D>> imageAsset;
  std::optional<KVX::KVXMessageBoxConfig> currConfig;
  // The record's check-box listener, and whether the layouts' check boxes are being matched.
  std::function<void(bool)> checkBoxChangedAction;
  bool syncingCheckBoxes = false;

 protected:
  void OnDestroy() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void Fade(float from, float to, KVX::KVXTweenerBase::TweenEasing easing);
  void UnloadImage();
  // The end of a dismissal: the image unloaded, the completion run, the box destroyed.
  void FinishDismissal();

  std::shared_ptr<KVX::KVXTweenerBase> fade_;
  bool dismissing_ = false;
  bool finished_ = false;
};

}  // namespace ZVM::Shell
