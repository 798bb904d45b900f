/*
 * Drives the title window from entry to the start of the app. OnEnter links the parts, starts the
 * blinking loading line and starts a routine that waits for the intro and then calls the installed
 * trigger. From outside, the loading text is changed as states are entered, and a download
 * switches between that text and the bar. While the download flag is set, each update copies the
 * bundle downloader's numbers into the bar.
 */
#include "ui/kit/popups/window_ui_title.h"

#include <cmath>

#include "appcore/services/manager_localize.h"
#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "engine/runtime/static_reset.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/routine.h"
#include "engine/text/label.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweener.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/resources/asset_bundle_downloader.h"
#include "foundation/resources/asset_bundle_manager.h"
#include "ui/kit/holder_animation_clip.h"

namespace Corvel::UIKit {

namespace {

// Holds the trigger in a function static, so it exists from the first use on and outlives single
// windows. The second static registers the reset once, on the first call, and the reset empties
// the trigger.
std::function<void()>& TitleStartTrigger() {
  static std::function<void()> trigger;
  static const bool registered = rt::StaticReset::Register([] { trigger = nullptr; });
  (void)registered;
  return trigger;
}

template <class T>
void LinkByName(eng::ObjPtr<T>& field, eng::SceneObject* root, const char* name) {
  // A field already set is kept; the search by name is only the fallback. When no object has the
  // name, the field stays empty, which is why the code below tests each part before use.
  if (field.Get()) return;
  if (eng::SceneObject* object = root->FindChild(name)) field = object->GetComponent<T>();
}

}  // namespace

void Window_UI_Title::SetStartTrigger(std::function<void()> trigger) {
  TitleStartTrigger() = std::move(trigger);
}

// "1.2.0" stays "1.2.0" in Live and becomes "1.2.0_QA" in QA; a type without a case of its own,
// say with the value 7, gives "1.2.0_7".
std::string Window_UI_Title::VersionFor(const std::string& version,
                                        ::Util::Runtime::Util::eBuildType type) {
  using Type = ::Util::Runtime::Util::eBuildType;
  switch (type) {
    case Type::Live:
      return version;
    case Type::QA:
      return version + "_QA";
    case Type::Development:
      return version + "_Development";
    default:
      return version + "_" + std::to_string(static_cast<int>(type));
  }
}

void Window_UI_Title::LinkParts() {
  eng::SceneObject* root = GetSceneObject();
  LinkByName(_DownloadPar, root, "DownloadBar");
  LinkByName(_DownloadBarText, root, "DownloadBarText");
  LinkByName(_DownloadBarProgressText, root, "DownloadBarProgressText");
  LinkByName(_loadingText, root, "LoadingText");
  LinkByName(_versionText, root, "Version");
  if (!TitleRoot.Get()) TitleRoot = root->FindChild("TitleRoot");
}

void Window_UI_Title::OnEnter() {
  UICorvel::OnEnter();
  // Must come before the rest of the entry: the loading text, the bar, the version and the intro
  // length all read the parts linked here.
  LinkParts();
  _introPlayed = false;
  _isDownloading = false;
  SetLoadingText(InitialLoadingKey, Manager_Localize::Instance().GetString(InitialLoadingKey));
  // The loading line blinks: to half alpha and back, without end.
  if (_blink) _blink->Kill();
  _blink = nullptr;
  if (eng::Label* label = _loadingText.Get()) {
    label->SetEnabled(true);
    // Only the alpha differs from the label's present colour, so the blink keeps the template's
    // tint. One way takes half a second, a full blink one second.
    eng::Color faded = label->GetColor();
    faded.a = 0.5f;
    auto tween = eng::UiTweens::ColorTo(label, faded, 0.5f);
    tween->SetLoops(-1, eng::LoopType::Yoyo).SetLink(label);
    _blink = tween;
  }
  SetBarShown(false);
  eng::task::StartRoutine(this, [this] { return WaitAppStart(IntroSeconds()); });
  SetVersion();
}

void Window_UI_Title::OnExit() {
  UICorvel::OnExit();
  // The move leaves _blink empty, so a later entry does not find the killed tween.
  if (auto blink = std::move(_blink)) blink->Kill();
  _isDownloading = false;
}

void Window_UI_Title::SetVersion() {
  _versionString =
      VersionFor(eng::Application::version(), ::Util::Runtime::Util::GetEnumBuildType());
  if (eng::Label* label = _versionText.Get()) label->SetText(_versionString);
}

float Window_UI_Title::IntroSeconds() const {
  // Without a TitleRoot the holder is searched under the whole window.
  const eng::SceneObject* root = TitleRoot.Get() ? TitleRoot.Get() : GetSceneObject();
  auto* holder = root->GetComponentInChildren<Holder_Animation_Clip>(true);
  if (!holder) return DefaultIntroSeconds;
  // A holder without the key (or its clip) has nothing to wait for.
  return holder->GetLength(IntroClipKey);
}

eng::task::Task<void> Window_UI_Title::WaitAppStart(float seconds) {
  // A routine of this window: dropped, never resumed, once the window is gone or hidden.
  co_await eng::task::Delay(static_cast<double>(seconds));
  // Set before the trigger runs, so code called by the trigger already sees the intro as played.
  _introPlayed = true;
  // A copy, because the trigger may install another one or clear it, which would otherwise destroy
  // the function while it runs.
  std::function<void()> trigger = TitleStartTrigger();
  if (trigger) trigger();
}

void Window_UI_Title::ShowLoadingState(const std::string& localizeKey, const std::string& className,
                                       bool isPatchState) {
  if (localizeKey.empty())
    SetLoadingText("", className);
  else
    SetLoadingText(localizeKey, Manager_Localize::Instance().GetString(localizeKey));
  if (isPatchState) {
    // Kept in a field because ShowDownloadProgress puts the counts behind it on every update.
    // Other states leave it as it was.
    _downloadText = Manager_Localize::Instance().GetString(DownloadingTextKey);
    if (eng::Label* label = _DownloadBarText.Get()) label->SetText(_downloadText);
  }
}

void Window_UI_Title::SetLoadingText(std::string key, std::string text) {
  _loadingKey = std::move(key);
  _loadingString = std::move(text);
  if (eng::Label* label = _loadingText.Get()) label->SetText(_loadingString);
}

void Window_UI_Title::StartDownload() {
  _isDownloading = true;
  // The label is switched off, not emptied: a loading text set during the download is still stored
  // and appears once StopDownload switches the label on again.
  if (eng::Label* label = _loadingText.Get()) label->SetEnabled(false);
  SetBarShown(true);
  SetHandleShown(false);
}

void Window_UI_Title::StopDownload() {
  _isDownloading = false;
  if (eng::Label* label = _loadingText.Get()) label->SetEnabled(true);
  SetBarShown(false);
}

void Window_UI_Title::OnUpdate(float /*deltaTime*/) {
  // The manager may not exist yet or any more; the bar then keeps its last values.
  if (!_isDownloading || !AssetBundleManager::IsValidInstance()) return;
  const AssetBundleDownloader& downloader = AssetBundleManager::Instance()->Downloader();
  ShowDownloadProgress(downloader.CurrentDownloadCount(), downloader.DownloadCount(),
                       downloader.DownloadProgress());
}

// With 3, 12 and 0.456 the labels read "{text} (3/12)" and "46%". The percentage is rounded to the
// nearest whole number, so 0.997 already reads "100%".
void Window_UI_Title::ShowDownloadProgress(int current, int count, float progress) {
  if (eng::Label* label = _DownloadBarText.Get())
    label->SetText(_downloadText + " (" + std::to_string(current) + "/" + std::to_string(count) +
                   ")");
  if (eng::Label* label = _DownloadBarProgressText.Get())
    label->SetText(std::to_string(std::lround(static_cast<double>(progress) * 100.0)) + "%");
  // Strictly above: at exactly 0.05, the default limit, the handle is still hidden.
  SetHandleShown(progress > _DownloadBarHandlerActiveValue);
  if (eng::Slider* bar = _DownloadPar.Get()) bar->SetValueWithoutNotify(progress);
}

void Window_UI_Title::SetHandleShown(bool shown) {
  eng::Slider* bar = _DownloadPar.Get();
  // A bar without a handle is valid and is left alone.
  if (!bar || !bar->HandleRect()) return;
  bar->HandleRect()->GetSceneObject()->SetActive(shown);
}

void Window_UI_Title::SetBarShown(bool shown) {
  if (eng::Slider* bar = _DownloadPar.Get()) bar->GetSceneObject()->SetActive(shown);
}

}  // namespace Corvel::UIKit
