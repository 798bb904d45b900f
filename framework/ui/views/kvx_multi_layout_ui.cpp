/*
 * Implements the part of multi-layout screens that does not depend on the elements type: snapping
 * an element to its shown pose, holding one layout binding, and fitting the controller's
 * rectangle. The template's Init shows the first layout before it subscribes, and OnDestroy
 * removes the binding through the manager remembered in listeningTo_.
 */
#include "framework/ui/views/kvx_multi_layout_ui.h"

#include "engine/platform/screen.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/app/kvx_app_screen_manager.h"
#include "framework/ui/views/kvx_ui_manager.h"

namespace KVX {

void KVXMultiLayoutElementBase::ForceElementsToPresented() {
  eng::Transform* target = presentationTarget.Get();
  KVXUIManager* manager = KVXUIManager::instance().Get();
  if (target == nullptr || !presentationParams || manager == nullptr) {
    if (eng::LayoutRect* rect = eng::LayoutRect::Of(GetSceneObject()))
      rect->SetAnchoredPosition({0, 0});
    return;
  }
  // Sampled once at its end, never started: it runs no completion and is dropped here.
  const KVXUIManager::TweenerPtr tween =
      manager->CreateTweener(target, presentationParams->presentParameters(), false, nullptr);
  if (tween) tween->SampleTween(1.0f, true);
}

void KVXMultiLayoutUIBase::SubscribeToLayoutChanges() {
  KVXUIManager* manager = KVXUIManager::instance().Get();
  // Returning early for the same manager keeps a repeated Init from handling each layout change
  // twice; a different live manager gets the binding moved to it.
  if (manager == nullptr || listeningTo_ == manager) return;
  if (KVXUIManager* earlier = listeningTo_.Get()) {
    earlier->onLayoutChanged -= rt::Bind(this, &KVXMultiLayoutUIBase::OnLayoutChanged);
  }
  manager->onLayoutChanged += rt::Bind(this, &KVXMultiLayoutUIBase::OnLayoutChanged);
  listeningTo_ = manager;
}

void KVXMultiLayoutUIBase::OnDestroy() {
  // Unbinds from the recorded manager, since instance() may by now give another one or none.
  if (KVXUIManager* manager = listeningTo_.Get()) {
    manager->onLayoutChanged -= rt::Bind(this, &KVXMultiLayoutUIBase::OnLayoutChanged);
  }
  listeningTo_.Reset();
}

void KVXMultiLayoutUIBase::FitRect(const KVXIMultiLayoutElementFull* element) {
  eng::LayoutRect* rect = eng::LayoutRect::Of(GetSceneObject());
  if (rect == nullptr || element == nullptr) return;
  if (element->constrainToSafeArea()) {
    // Without a manager the rectangle stays as it was.
    if (KVXUIManager* manager = KVXUIManager::instance().Get())
      manager->UpdateFullscreenRectTransformToSafeAreaSize(rect);
    return;
  }
  rect->SetAnchoredPosition({0, 0});
  rect->SetSizeDelta({0, 0});
}

bool KVXMultiLayoutUIBase::SafeAreaDimFor(const KVXIMultiLayoutElementFull* element) {
  KVXAppScreenManager* screen = KVXAppScreenManager::instance().Get();
  const eng::Rect safe = screen != nullptr ? screen->GetSafeAreaRect() : eng::Screen::safeArea();
  // Only sizes are compared: on a 1000 by 2000 screen, a safe area of 1000 by 1900 is inset
  // because 1900 < 2000.
  const bool inset = safe.width < static_cast<float>(eng::Screen::width()) ||
                     safe.height < static_cast<float>(eng::Screen::height());
  if (!inset || element == nullptr || dynamic_cast<KVXIDimmableView*>(this) == nullptr)
    return false;
  return element->isCovering() && element->constrainToSafeArea();
}

}  // namespace KVX
