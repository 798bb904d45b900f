#include "ui/kit/popups/window_ui_title.h"

#include "app/services/manager_localize.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "engine/runtime/static_reset.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/routine.h"
#include "engine/text/label.h"
#include "foundation/core/util.h"

namespace Corvel::UIKit {

namespace {

std::function<void()>& StartTrigger() {
  static std::function<void()> trigger;
  static const bool registered = rt::StaticReset::Register([] { trigger = nullptr; });
  (void)registered;
  return trigger;
}

}  // namespace

void Window_UI_Title::SetStartTrigger(std::function<void()> trigger) { StartTrigger() = std::move(trigger); }

void Window_UI_Title::OnEnter() {
  UICorvel::OnEnter();
  _introPlayed = false;
  const std::string version = eng::Application::version();
  _versionText = ::Util::Runtime::Util::GetEnumBuildType() == ::Util::Runtime::Util::eBuildType::Live ? version
                                                                          : version + "_" + ::Util::Runtime::Util::GetBuildType();
  if (eng::SceneObject* versionObject = GetSceneObject()->FindChild("Version")) {
    if (auto* label = versionObject->GetComponent<eng::Label>()) label->SetText(_versionText);
  }
  SetLoadingKey(InitialLoadingKey);
  eng::task::StartRoutine(this, [this] { return PlayIntro(); });
}

void Window_UI_Title::OnExit() { UICorvel::OnExit(); }

float Window_UI_Title::IntroSeconds() const {
  if (auto* animator = GetSceneObject()->GetComponentInChildren<eng::Animator>()) {
    if (const auto& controller = animator->RuntimeAnimatorController()) {
      for (const auto& clip : controller->AnimationClips()) {
        if (clip && clip->Name() == "Intro") return clip->Length();
      }
    }
  }
  return DefaultIntroSeconds;
}

eng::task::Task<void> Window_UI_Title::PlayIntro() {
  // A routine of this window: dropped, never resumed, once the window is gone or hidden.
  co_await eng::task::Delay(static_cast<double>(IntroSeconds()));
  _introPlayed = true;
  std::function<void()> trigger = StartTrigger();
  if (trigger) trigger();
}

void Window_UI_Title::ShowLoadingState(const std::string& localizeKey, const std::string& className) {
  SetLoadingKey(localizeKey.empty() ? className : localizeKey);
}

void Window_UI_Title::SetLoadingKey(std::string key) {
  _loadingKey = std::move(key);
  _loadingText = Manager_Localize::Instance().GetString(_loadingKey);
  if (eng::SceneObject* textObject = GetSceneObject()->FindChild("LoadingText")) {
    if (auto* label = textObject->GetComponent<eng::Label>()) label->SetText(_loadingText);
  }
}

}  // namespace Corvel::UIKit
