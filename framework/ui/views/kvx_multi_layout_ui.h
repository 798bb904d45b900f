// Multi-layout screens: a controller (KVXMultiLayoutUI<T>) holding a screen's logic and one
// elements view (a T, derived from KVXMultiLayoutElementBase) per layout it serves. The
// controller makes the elements views that suit the device, shows the one matching the
// current layout, hides the others, and switches on every layout change of the UI manager.
//
//   class ShopElements : public eng::Cloneable<ShopElements, KVX::KVXMultiLayoutElementBase> { ...
//   }; class Shop : public eng::Cloneable<Shop, KVX::KVXMultiLayoutUI<ShopElements>> { ... };
//   shopTemplate->layoutPrefabs = {phonePortrait, phoneLandscape, tablet};
//   Shop* shop = ui->InstantiateMultiLayoutUI(shopTemplate);   // made, initialised, listening
//
// A controller that is also a view on the stack usually answers GetPresentationTarget and
// GetPresentationParams with those of currentlyDisplayedElement(); one that is a
// KVXIDimmableView answers that interface's ShouldDoSafeAreaDim with this class's.
// Subclasses that override OnDestroy call this class's, which stops the layout listening.
//
// Showing and hiding elements views runs their components' enable and disable hooks, which
// may destroy the controller, an elements view or the UI manager: the controller then stops
// where it is.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/transform.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/kvx_interfaces.h"
#include "framework/ui/views/kvx_layout.h"
#include "framework/ui/views/kvx_presentation_params.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"

namespace KVX {

class KVXUIManager;

// What a controller reads of an elements view.
class KVXIMultiLayoutElement {
 public:
  virtual ~KVXIMultiLayoutElement() = default;
  // The layouts this elements view serves.
  virtual const KVXLayout& layoutType() const = 0;
  virtual eng::Transform* GetPresentationTarget() = 0;
  virtual const KVXPresentationParams* GetPresentationParams() = 0;
};

// An elements view that may cover the screen and fit its controller to the safe area.
class KVXIMultiLayoutElementFull {
 public:
  virtual ~KVXIMultiLayoutElementFull() = default;
  virtual bool isCovering() const = 0;
  virtual bool constrainToSafeArea() const = 0;
};

class KVXMultiLayoutElementBase : public eng::Cloneable<KVXMultiLayoutElementBase>,
                                  public KVXIMultiLayoutElement,
                                  public KVXIMultiLayoutElementFull {
 public:
  const KVXLayout& layoutType() const override { return _layoutType; }
  eng::Transform* GetPresentationTarget() override { return presentationTarget.Get(); }
  const KVXPresentationParams* GetPresentationParams() override { return presentationParams.get(); }
  bool isCovering() const override { return _isCovering; }
  bool constrainToSafeArea() const override { return _constrainToSafeArea; }

  // Puts the presentation target where its show tween ends, without running the tween;
  // without a target or parameters its own rectangle goes to its anchors.
  void ForceElementsToPresented();

  KVXLayout _layoutType;
  eng::ObjPtr<eng::Transform> presentationTarget;
  std::shared_ptr<KVXPresentationParams> presentationParams;
  bool _isCovering = false;
  bool _constrainToSafeArea = false;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override { remap.Remap(presentationTarget); }
};

// The parts of a controller that do not depend on its elements type.
class KVXMultiLayoutUIBase : public eng::Behaviour,
                             public KVXIMultiLayoutUI,
                             public virtual KVXIUpdatable {
 public:
  void DoUpdate(KVXTimeVals) override {}
  void DoFirstUpdate() override {}

 protected:
  KVXMultiLayoutUIBase() = default;
  // A copy listens to nothing until its own Init.
  KVXMultiLayoutUIBase(const KVXMultiLayoutUIBase& other)
      : KVXIUpdatable(other), eng::Behaviour(other), KVXIMultiLayoutUI(other) {}

  // Listens to the live UI manager's layout changes (once).
  void SubscribeToLayoutChanges();
  void OnDestroy() override;
  // Fits this controller's rectangle for the element shown: to the safe area when it asks
  // for it, else filling its parent as anchored.
  void FitRect(const KVXIMultiLayoutElementFull* element);
  // The safe area is inset from the screen, the element covers the screen within the safe
  // area, and this controller dims.
  bool SafeAreaDimFor(const KVXIMultiLayoutElementFull* element);

 private:
  void OnLayoutChanged(KVXLayout layout) { HandleLayoutChanged(layout); }

  eng::ObjPtr<KVXUIManager> listeningTo_;
};

template <class T>
class KVXMultiLayoutUI : public eng::Cloneable<KVXMultiLayoutUI<T>, KVXMultiLayoutUIBase> {
  static_assert(std::is_base_of_v<eng::Component, T> &&
                    std::is_base_of_v<KVXIMultiLayoutElement, T>,
                "elements views are components implementing KVXIMultiLayoutElement");

 public:
  // Makes the elements views, shows the one for the current layout and follows the UI
  // manager's layout changes from then on.
  void Init(const KVXLayout& currentLayout, const KVXLayout& supportedLayouts) override {
    const eng::ObjPtr<eng::Component> self(this);
    const KVXLayout current = currentLayout;
    const KVXLayout supported = supportedLayouts;
    CreateElementsForLayout(current, supported);
    if (!self) return;
    HandleLayoutChanged(current);
    if (!self) return;
    this->SubscribeToLayoutChanges();
  }

  void HandleLayoutChanged(KVXLayout currentLayout) override {
    const eng::ObjPtr<eng::Component> self(this);
    ShowLayout(currentLayout);
    if (!self) return;
    if (auto* element = dynamic_cast<KVXMultiLayoutElementBase*>(currentlyDisplayedElement())) {
      element->ForceElementsToPresented();
    }
  }

  // Shows the elements view chosen for the layout and hides the others.
  void ShowLayout(const KVXLayout& layout) {
    const eng::ObjPtr<eng::Component> self(this);
    T* choice = GetMatchingLayout(layout, true);
    if (!self) return;
    currentlyDisplayedElement_ = choice;
    if (choice == nullptr) return;
    const eng::ObjPtr<T> shown(choice);
    if (auto* full = dynamic_cast<KVXIMultiLayoutElementFull*>(choice)) {
      UpdateRectTransformSize(full);
      if (!self || !shown) return;
    }
    choice->GetSceneObject()->SetActive(true);
  }

  // The first made elements view whose layout matches, else the last made one; none when
  // nothing is made. With hideMismatches every other one is deactivated.
  T* GetMatchingLayout(const KVXLayout& layout) { return GetMatchingLayout(layout, false); }
  T* GetMatchingLayout(const KVXLayout& layout, bool hideMismatches) {
    const eng::ObjPtr<eng::Component> self(this);
    const std::vector<eng::ObjPtr<T>> made = instancedLayouts_;
    eng::ObjPtr<T> choice;
    for (const eng::ObjPtr<T>& entry : made) {
      T* element = entry.Get();
      if (element == nullptr) continue;
      if (!choice.WasAssigned() && KVXLayout::IsMatch(&element->layoutType(), &layout)) {
        choice = element;
        continue;
      }
      if (hideMismatches) {
        element->GetSceneObject()->SetActive(false);
        if (!self) return nullptr;
      }
    }
    if (!choice.WasAssigned()) {
      for (auto it = made.rbegin(); it != made.rend() && !choice.WasAssigned(); ++it) {
        if (it->Get() != nullptr) choice = *it;
      }
    }
    return choice.Get();
  }

  // The made elements views in making order (entries read as null once destroyed).
  const std::vector<eng::ObjPtr<T>>& GetInstancedLayouts() const { return instancedLayouts_; }
  T* currentlyDisplayedElement() const { return currentlyDisplayedElement_.Get(); }

  void ForEachLayout(const std::function<void(T*)>& action) {
    if (!action) return;
    const eng::ObjPtr<eng::Component> self(this);
    const std::vector<eng::ObjPtr<T>> made = instancedLayouts_;
    for (const eng::ObjPtr<T>& entry : made) {
      if (T* element = entry.Get()) action(element);
      if (!self) return;
    }
  }

  virtual void UpdateRectTransformSize(KVXIMultiLayoutElementFull* element) {
    this->FitRect(element);
  }
  virtual bool ShouldDoSafeAreaDim() {
    return this->SafeAreaDimFor(
        dynamic_cast<const KVXIMultiLayoutElementFull*>(currentlyDisplayedElement()));
  }

  // Walks the templates from the last to the first: one whose device suits the supported
  // layouts is made, any other (or a missing one) is dropped unless it is the only one left.
  // With nothing made, the last remaining template is made anyway.
  void CreateElementsForLayout(const KVXLayout& /*currentLayout*/,
                               const KVXLayout& supportedLayouts) {
    const eng::ObjPtr<eng::Component> self(this);
    for (std::size_t i = layoutPrefabs.size(); i-- > 0;) {
      if (i >= layoutPrefabs.size()) continue;
      T* templ = layoutPrefabs[i].Get();
      if (templ != nullptr &&
          KVXLayout::IsMatch(templ->layoutType().device, supportedLayouts.device)) {
        CreateLayoutInstance(templ);
        if (!self) return;
      } else if (layoutPrefabs.size() > 1) {
        layoutPrefabs.erase(layoutPrefabs.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
    const bool anyMade = std::any_of(instancedLayouts_.begin(), instancedLayouts_.end(),
                                     [](const eng::ObjPtr<T>& entry) { return entry.IsAlive(); });
    if (!anyMade && !layoutPrefabs.empty()) {
      if (T* last = layoutPrefabs.back().Get()) CreateLayoutInstance(last);
    }
  }

  // Copies the template under this controller (local placement kept) and records the copy.
  T* CreateLayoutInstance(const T* templ) {
    T* made = eng::InstantiateComponent(templ, this->GetSceneObject(), false);
    if (made != nullptr) instancedLayouts_.emplace_back(made);
    return made;
  }

  // The elements-view templates, one per layout.
  std::vector<eng::ObjPtr<T>> layoutPrefabs;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override {
    KVXMultiLayoutUIBase::RemapReferences(remap);
    for (eng::ObjPtr<T>& entry : instancedLayouts_) remap.Remap(entry);
    remap.Remap(currentlyDisplayedElement_);
  }

 private:
  eng::ObjPtr<T> currentlyDisplayedElement_;
  std::vector<eng::ObjPtr<T>> instancedLayouts_;
};

}  // namespace KVX
