// What the UI manager asks of the views it shows. Every view on the stack is a
// KVXIPresentableUIView; a view that is also an engine component is activated, moved to the
// last sibling position and its canvas group made interactable by the manager.
#pragma once

#include "engine/core/transform.h"
#include "framework/core/kvx_interfaces.h"
#include "framework/ui/views/kvx_layout.h"
#include "framework/ui/views/kvx_presentation_params.h"

namespace KVX {

// Updatable as a virtual base, so a view that is also a multi-layout screen has one frame hook.
class KVXIPresentableUIView : public virtual KVXIUpdatable {
 public:
  virtual void ViewWillBeShown() = 0;
  virtual void ViewWasShown() = 0;
  virtual void ViewWillBeDismissed() = 0;
  virtual void ViewWasDismissed() = 0;
  // True when the view handled the back button.
  virtual bool HandleBackButtonPressed() = 0;
  // Its show and dismiss animations, or none (shown and dismissed at once).
  virtual const KVXPresentationParams* GetPresentationParams() = 0;
  // What the show and dismiss tweens move, or none for the view's own transform.
  virtual eng::Transform* GetPresentationTarget() = 0;
};

// A view that wants what lies behind it dimmed while it shows.
class KVXIDimmableView {
 public:
  virtual ~KVXIDimmableView() = default;
  virtual bool onlyDimTablet() const = 0;
  virtual bool clickingDimmerDismissesView() const = 0;
  virtual void ViewDismissedByClickingDimmer() = 0;
  // Dim the margins outside the safe area instead of the whole background.
  virtual bool ShouldDoSafeAreaDim() = 0;
};

// A view that hides everything below it while it covers.
class KVXIFullScreenCover {
 public:
  virtual ~KVXIFullScreenCover() = default;
  virtual bool IsCovering() = 0;
};

// Long-lived views (toolbars, headers) hidden while a full-screen cover shows.
class KVXIPersistentUI {
 public:
  virtual ~KVXIPersistentUI() = default;
};

// Screens with several layouts, made by KVXUIManager::InstantiateMultiLayoutUI.
class KVXIMultiLayoutUI {
 public:
  virtual ~KVXIMultiLayoutUI() = default;
  virtual void Init(const KVXLayout& currentLayout, const KVXLayout& supportedLayouts) = 0;
  virtual void HandleLayoutChanged(KVXLayout currentLayout) = 0;
};

// Kinds of view, for other code to tell them apart.
class KVXIUIView {
 public:
  virtual ~KVXIUIView() = default;
};
class KVXIPopup {
 public:
  virtual ~KVXIPopup() = default;
};
class KVXIMenu {
 public:
  virtual ~KVXIMenu() = default;
};

}  // namespace KVX
