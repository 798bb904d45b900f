// The title window of the logo scene. Once its intro has played (the length of the "Intro"
// clip of the animation-clip holder under TitleRoot, 1 second without one) it calls the state
// machine's start trigger. While shown it shows, in a blinking line, the loading text of the state
// being entered: the state's loading localisation key, the state's class name as plain text when
// the key is empty, and "Intro_Initialize" before there is any state. While the patch state
// downloads bundles it shows the download bar instead: "{text} ({n}/{count})", the whole
// per-cent and the bar's handle above _DownloadBarHandlerActiveValue. It also shows the version
// ("{0}_{1}" with the build type outside live builds).
//
// The state machine sits above the UI kit: its owner installs the start trigger
// (SetStartTrigger), forwards each entered state to ShowLoadingState and the patch state's
// download start and stop to StartDownload / StopDownload.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/tasks/task.h"
#include "foundation/core/util.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Label;
class SceneObject;
class Slider;
class Tween;
}  // namespace eng

namespace Corvel::UIKit {

class Window_UI_Title : public UICorvel {
 public:
  static constexpr const char* InitialLoadingKey = "Intro_Initialize";
  static constexpr const char* DownloadingTextKey = "System_Data_Downloading_Text";
  static constexpr float DefaultIntroSeconds = 1.0f;
  static constexpr const char* IntroClipKey = "Intro";

  // The parts of the template; each found by its element's name under the window when unset
  // ("DownloadBar", "DownloadBarText", "DownloadBarProgressText", "LoadingText", "Version",
  // "TitleRoot").
  eng::ObjPtr<eng::Slider> _DownloadPar;
  eng::ObjPtr<eng::Label> _DownloadBarText;
  eng::ObjPtr<eng::Label> _DownloadBarProgressText;
  eng::ObjPtr<eng::Label> _loadingText;
  eng::ObjPtr<eng::Label> _versionText;
  eng::ObjPtr<eng::SceneObject> TitleRoot;
  // The bar's handle shows only while the progress is above this.
  float _DownloadBarHandlerActiveValue = 0.05f;

  static void SetStartTrigger(std::function<void()> trigger);

  // The back key reaches the window and does nothing.
  bool IsBackButton() const override { return true; }
  bool OnBackButton() override { return false; }

  void OnEnter() override;
  void OnUpdate(float deltaTime) override;
  void OnExit() override;

  // The entered state's loading key and class name; the patch state also sets the bar's text.
  void ShowLoadingState(const std::string& localizeKey, const std::string& className,
                        bool isPatchState = false);
  // The patch state's download: the bar replaces the loading text while it runs. Each frame
  // meanwhile the bar follows the running bundle download.
  void StartDownload();
  void StopDownload();
  bool IsDownloading() const { return _isDownloading; }
  // Shows the bundle being downloaded (1-based), of count, and the progress from 0 to 1.
  void ShowDownloadProgress(int current, int count, float progress);

  // The localisation key given to the loading text ("" while a class name shows), and the
  // text shown.
  const std::string& LoadingKey() const { return _loadingKey; }
  const std::string& LoadingText() const { return _loadingString; }
  const std::string& VersionText() const { return _versionString; }
  // The length of the clip holder's "Intro" clip (0 when the holder has none),
  // DefaultIntroSeconds without a holder.
  float IntroSeconds() const;
  float GetIntroLength() const { return IntroSeconds(); }
  bool IntroPlayed() const { return _introPlayed; }

  // The version as shown in a build of that type: the version in Live, else "{version}_{type}".
  static std::string VersionFor(const std::string& version, ::Util::Runtime::Util::eBuildType type);

 private:
  eng::task::Task<void> WaitAppStart(float seconds);
  void LinkParts();
  void SetVersion();
  void SetLoadingText(std::string key, std::string text);
  void SetHandleShown(bool shown);
  void SetBarShown(bool shown);

  std::string _loadingKey;
  std::string _loadingString;
  std::string _versionString;
  std::string _downloadText;
  std::shared_ptr<eng::Tween> _blink;
  bool _isDownloading = false;
  bool _introPlayed = false;
};

}  // namespace Corvel::UIKit
