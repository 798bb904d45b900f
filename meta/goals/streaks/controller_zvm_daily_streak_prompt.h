// The popup that asks the player to allow streak notifications: a title, a main text, an
// enable and a close button, and either the streak badge with the current streak or, in its
// generic form, a picture. The streak manager configures and shows it and decides what its
// buttons do; the popup only presents the texts and forwards the clicks. Neither the dimmer nor
// the back key closes it.
//
// The button callbacks and the shown callback may destroy the popup: nothing of it is touched
// after them. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/graphics/texture2d.h"
#include "framework/core/assets/kvx_asset.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"

namespace eng {
class Label;
class RawImage;
class SceneObject;
}  // namespace eng

namespace KVX {
class KVXBackgroundDimmer;
class KVXButton;
}  // namespace KVX

namespace ZVM::UI {

class Elements_ZVM_Daily_Streak_Prompt
    : public eng::Cloneable<Elements_ZVM_Daily_Streak_Prompt, KVX::KVXMultiLayoutElementBase> {
 public:
  using Callback = std::function<void()>;
  static constexpr const char* DEFAULT_IMAGE_FILE_PATH = "MessageBox/Resources";

  Elements_ZVM_Daily_Streak_Prompt() = default;
  // A copy loads its own picture.
  Elements_ZVM_Daily_Streak_Prompt(const Elements_ZVM_Daily_Streak_Prompt& other);

  void SetTitleText(const std::string& argTitle);
  void SetMainText(const std::string& argText);
  void SetStreakBadgeText(int32_t streak);
  // An empty text hides the button.
  void SetEnableButtonText(const std::string& text);
  void SetCloseButtonText(const std::string& text);
  void SetupEnableButton(Callback onEnableButtonClicked);
  void SetupCloseButton(Callback onCloseButtonClicked);
  // The badge for the streak form, the manager's generic picture for the generic one.
  void SetUpPopUpVersion(bool argIsGenericVersion);
  // imageFilePath joined with the name (".png" added without an extension), loaded from the
  // built-in resources in place of the picture before.
  void SetImage(const std::string& imageName);
  // The resource path SetImage loads for that name.
  std::string ImagePathFor(const std::string& imageName) const;
  void UnloadImage();

  eng::ObjPtr<eng::Label> titleText;
  eng::ObjPtr<eng::Label> mainText;
  eng::ObjPtr<eng::Label> dailyStreakBadgeNumber;
  eng::ObjPtr<eng::SceneObject> streakBadge;
  eng::ObjPtr<eng::RawImage> genericPopUpRawImage;
  eng::ObjPtr<KVX::KVXButton> enableButton;
  eng::ObjPtr<KVX::KVXButton> closeButton;
  std::string imageFilePath = DEFAULT_IMAGE_FILE_PATH;
  std::shared_ptr<KVX::AssetManagement::KVXAsset<eng::Texture2D>> imageAsset;

 protected:
  void OnDestroy() override { UnloadImage(); }
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Controller_ZVM_Daily_Streak_Prompt
    : public eng::Cloneable<Controller_ZVM_Daily_Streak_Prompt,
                            KVX::KVXMultiLayoutUI<Elements_ZVM_Daily_Streak_Prompt>>,
      public KVX::KVXIPresentableUIView,
      public KVX::KVXIDimmableView {
 public:
  using Callback = std::function<void()>;

  Controller_ZVM_Daily_Streak_Prompt() = default;
  Controller_ZVM_Daily_Streak_Prompt(const Controller_ZVM_Daily_Streak_Prompt& other)
      : KVX::KVXIUpdatable(other), Cloneable(other), _dimmer(other._dimmer) {}

  void Configure(const std::string& titleText, const std::string& mainText,
                 const std::string& button1Text, const std::string& button2Text, int32_t streak,
                 bool isGenericRule, Callback onEnableButtonPressed, Callback onCloseButtonPressed,
                 Callback argViewWasShown);

  void DoUpdate(KVX::KVXTimeVals) override {}
  void ViewWillBeShown() override {}
  void ViewWasShown() override;
  void ViewWillBeDismissed() override {}
  void ViewWasDismissed() override {}
  // Not handled: the back key does nothing here.
  bool HandleBackButtonPressed() override { return false; }
  const KVX::KVXPresentationParams* GetPresentationParams() override;
  eng::Transform* GetPresentationTarget() override;
  bool onlyDimTablet() const override { return false; }
  bool clickingDimmerDismissesView() const override { return false; }
  void ViewDismissedByClickingDimmer() override {}
  bool ShouldDoSafeAreaDim() override {
    return KVX::KVXMultiLayoutUI<Elements_ZVM_Daily_Streak_Prompt>::ShouldDoSafeAreaDim();
  }
  KVX::KVXBackgroundDimmer* dimmer() const { return _dimmer.Get(); }

  eng::ObjPtr<KVX::KVXBackgroundDimmer> _dimmer;
  Callback viewWasShown;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

}  // namespace ZVM::UI
