/*
 * Fills the popup's layouts with the same texts, badge number, click listeners and form, so that a
 * change of layout shows the same prompt. Configure drives this through the setters of each
 * layout, which skip a widget that is not assigned. The generic form also loads a picture, whose
 * asset the layout holds itself and gives back when it is replaced or the layout is destroyed.
 * Presentation questions go to the layout displayed at that moment. Configure has to run before
 * the popup is shown, or ViewWasShown finds no callback to run.
 */
#include "meta/goals/streaks/controller_zvm_daily_streak_prompt.h"

#include <filesystem>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "framework/core/assets/kvx_resources_asset_loader.h"
#include "framework/ui/views/kvx_background_dimmer.h"
#include "framework/ui/widgets/kvx_button.h"
#include "meta/goals/streaks/manager_zvm_daily_streak.h"

namespace ZVM::UI {

namespace controller_zvm_daily_streak_prompt {

void SetButtonText(KVX::KVXButton* button, const std::string& text) {
  if (button == nullptr) return;
  if (text.empty()) {
    button->GetSceneObject()->SetActive(false);
    return;
  }
  // An earlier empty text may have hidden the button, so it is switched on again before the label
  // is set.
  button->GetSceneObject()->SetActive(true);
  if (eng::Label* label = button->label.Get()) label->SetText(text);
}

void SetClick(KVX::KVXButton* button, std::function<void()> callback) {
  if (button == nullptr) return;
  // The old listeners go first: a second Configure would otherwise leave both callbacks on the
  // button, and one click would run the two.
  button->OnClick().RemoveAllListeners();
  button->OnClick().AddListener(rt::Delegate<void()>([callback = std::move(callback)] {
    if (callback) callback();
  }));
}

}  // namespace controller_zvm_daily_streak_prompt

namespace cdsp = controller_zvm_daily_streak_prompt;

// imageAsset is left out on purpose: the copy starts with none, so destroying it does not unload
// the asset the source still shows. A new field has to be added to this list by hand.
Elements_ZVM_Daily_Streak_Prompt::Elements_ZVM_Daily_Streak_Prompt(
    const Elements_ZVM_Daily_Streak_Prompt& other)
    : Cloneable(other),
      titleText(other.titleText),
      mainText(other.mainText),
      dailyStreakBadgeNumber(other.dailyStreakBadgeNumber),
      streakBadge(other.streakBadge),
      genericPopUpRawImage(other.genericPopUpRawImage),
      enableButton(other.enableButton),
      closeButton(other.closeButton),
      imageFilePath(other.imageFilePath) {}

// Each object pointer the copy constructor takes over goes through the remap here; a new pointer
// field needs a line in both places.
void Elements_ZVM_Daily_Streak_Prompt::RemapReferences(const eng::ObjectRemap& remap) {
  KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(titleText);
  remap.Remap(mainText);
  remap.Remap(dailyStreakBadgeNumber);
  remap.Remap(streakBadge);
  remap.Remap(genericPopUpRawImage);
  remap.Remap(enableButton);
  remap.Remap(closeButton);
}

void Elements_ZVM_Daily_Streak_Prompt::SetTitleText(const std::string& argTitle) {
  if (eng::Label* label = titleText.Get()) label->SetText(argTitle);
}

void Elements_ZVM_Daily_Streak_Prompt::SetMainText(const std::string& argText) {
  if (eng::Label* label = mainText.Get()) label->SetText(argText);
}

void Elements_ZVM_Daily_Streak_Prompt::SetStreakBadgeText(int32_t streak) {
  if (eng::Label* label = dailyStreakBadgeNumber.Get()) label->SetText(std::to_string(streak));
}

void Elements_ZVM_Daily_Streak_Prompt::SetEnableButtonText(const std::string& text) {
  cdsp::SetButtonText(enableButton.Get(), text);
}

void Elements_ZVM_Daily_Streak_Prompt::SetCloseButtonText(const std::string& text) {
  cdsp::SetButtonText(closeButton.Get(), text);
}

void Elements_ZVM_Daily_Streak_Prompt::SetupEnableButton(Callback onEnableButtonClicked) {
  cdsp::SetClick(enableButton.Get(), std::move(onEnableButtonClicked));
}

void Elements_ZVM_Daily_Streak_Prompt::SetupCloseButton(Callback onCloseButtonClicked) {
  cdsp::SetClick(closeButton.Get(), std::move(onCloseButtonClicked));
}

// Badge and picture are switched opposite ways, so a reused popup never shows both. The streak
// form returns before any loading, and a picture loaded earlier stays in memory, hidden, until the
// next SetImage or the layout's end.
void Elements_ZVM_Daily_Streak_Prompt::SetUpPopUpVersion(bool argIsGenericVersion) {
  if (eng::SceneObject* badge = streakBadge.Get()) badge->SetActive(!argIsGenericVersion);
  if (eng::RawImage* image = genericPopUpRawImage.Get())
    image->GetSceneObject()->SetActive(argIsGenericVersion);
  if (!argIsGenericVersion) return;
  Goals::Manager_ZVM_Daily_Streak* streak = Goals::Manager_ZVM_Daily_Streak::instance().Get();
  SetImage(
      streak != nullptr
          ? streak->GetGenericNotificationTexture()
          : std::string(Goals::Manager_ZVM_Daily_Streak::DEFAULT_GENERIC_NOTIFICATION_TEXTURE));
}

// With the default folder, "gift" gives "MessageBox/Resources/gift.png" and "gift.jpg" keeps its
// extension. A dot inside the name counts as one too: "gift.v2" gets no ".png". The result has
// forward slashes on all platforms.
std::string Elements_ZVM_Daily_Streak_Prompt::ImagePathFor(const std::string& imageName) const {
  std::filesystem::path path = std::filesystem::path(imageFilePath) / imageName;
  if (!path.has_extension()) path += ".png";
  return path.generic_string();
}

void Elements_ZVM_Daily_Streak_Prompt::UnloadImage() {
  // The widget lets go of the texture before the asset is unloaded, so it is not left drawing a
  // released one. The exchange empties imageAsset, so a second call cannot unload the same asset
  // again.
  if (eng::RawImage* image = genericPopUpRawImage.Get()) image->SetTexture(nullptr);
  KVX::AssetManagement::UnloadSafely(std::exchange(imageAsset, nullptr));
}

void Elements_ZVM_Daily_Streak_Prompt::SetImage(const std::string& imageName) {
  UnloadImage();
  imageAsset = KVX::AssetManagement::KVXResourcesAssetLoader::LoadAsset<eng::Texture2D>(
      ImagePathFor(imageName), true);
  // A failed load clears the widget's texture instead of leaving the earlier one.
  if (eng::RawImage* image = genericPopUpRawImage.Get())
    image->SetTexture(imageAsset ? imageAsset->asset() : nullptr);
}

void Controller_ZVM_Daily_Streak_Prompt::RemapReferences(const eng::ObjectRemap& remap) {
  KVX::KVXMultiLayoutUI<Elements_ZVM_Daily_Streak_Prompt>::RemapReferences(remap);
  remap.Remap(_dimmer);
}

void Controller_ZVM_Daily_Streak_Prompt::Configure(
    const std::string& titleText, const std::string& mainText, const std::string& button1Text,
    const std::string& button2Text, int32_t streak, bool isGenericRule,
    Callback onEnableButtonPressed, Callback onCloseButtonPressed, Callback argViewWasShown) {
  // Each layout receives its own copy of the button callbacks, while the shown callback is kept
  // once, on the controller.
  ForEachLayout([&](Elements_ZVM_Daily_Streak_Prompt* layout) {
    layout->SetTitleText(titleText);
    layout->SetMainText(mainText);
    layout->SetStreakBadgeText(streak);
    layout->SetEnableButtonText(button1Text);
    layout->SetupEnableButton(onEnableButtonPressed);
    layout->SetCloseButtonText(button2Text);
    layout->SetupCloseButton(onCloseButtonPressed);
    layout->SetUpPopUpVersion(isGenericRule);
  });
  viewWasShown = std::move(argViewWasShown);
}

void Controller_ZVM_Daily_Streak_Prompt::ViewWasShown() {
  if (!viewWasShown) return;
  // The call goes through a local copy because the callback may destroy the popup, and the member
  // with it, while it is still running. The member is not cleared, so each showing runs it again.
  const Callback shown = viewWasShown;
  shown();
}

const KVX::KVXPresentationParams* Controller_ZVM_Daily_Streak_Prompt::GetPresentationParams() {
  Elements_ZVM_Daily_Streak_Prompt* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationParams() : nullptr;
}

eng::Transform* Controller_ZVM_Daily_Streak_Prompt::GetPresentationTarget() {
  Elements_ZVM_Daily_Streak_Prompt* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationTarget() : nullptr;
}

}  // namespace ZVM::UI
