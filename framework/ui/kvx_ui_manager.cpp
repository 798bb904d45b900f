#include "framework/ui/kvx_ui_manager.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "framework/core/app/kvx_app_screen_manager.h"

namespace KVX {

void KVXUIManager::DoFirstUpdate() {
  if (!subscribedToScreen) {
    if (KVXAppScreenManager* screen = KVXAppScreenManager::instance().Get()) {
      screen->onScreenSizeChanged += rt::Bind(this, &KVXUIManager::HandleScreenSizeChanged);
      subscribedToScreen = true;
    }
  }
  HandleScreenSizeChanged(eng::Screen::width(), eng::Screen::height());
}

void KVXUIManager::OnDestroy() {
  if (!subscribedToScreen) return;
  if (KVXAppScreenManager* screen = KVXAppScreenManager::instance().Get()) {
    screen->onScreenSizeChanged -= rt::Bind(this, &KVXUIManager::HandleScreenSizeChanged);
  }
  subscribedToScreen = false;
}

void KVXUIManager::HandleScreenSizeChanged(int32_t width, int32_t height) {
  if (width == lastScreenWidth && height == lastScreenHeight) return;
  lastScreenWidth = width;
  lastScreenHeight = height;
  layoutChangePending = true;
}

void KVXUIManager::DoUpdate(KVXTimeVals argTimeVals) {
  // A copy: a view may close itself or open another during its step.
  const std::vector<std::shared_ptr<KVXUIView>> views = displayedViews;
  if (layoutChangePending) {
    layoutChangePending = false;
    for (const auto& view : views) view->OnScreenSizeChanged(lastScreenWidth, lastScreenHeight);
  }
  for (const auto& view : views) view->DoUpdate(argTimeVals);
}

bool KVXUIManager::IsViewAnimating() {
  return std::any_of(displayedViews.begin(), displayedViews.end(), [](const auto& v) { return v->IsAnimating(); });
}

bool KVXUIManager::OnAndroidBackButtonPressed() {
  if (displayedViews.empty() || IsViewAnimating()) return false;
  const std::shared_ptr<KVXUIView> top = displayedViews.back();
  return top->OnAndroidBackButtonPressed();
}

void KVXUIManager::DisplayView(std::shared_ptr<KVXUIView> view) {
  if (!view || std::find(displayedViews.begin(), displayedViews.end(), view) != displayedViews.end()) return;
  displayedViews.push_back(std::move(view));
}

void KVXUIManager::RemoveView(const std::shared_ptr<KVXUIView>& view) {
  displayedViews.erase(std::remove(displayedViews.begin(), displayedViews.end(), view), displayedViews.end());
}

}  // namespace KVX
