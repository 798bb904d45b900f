// The customisation picker: the categories as tabs (none when there is only one) and the
// options of the chosen category, sorted by their sort number, as item views with a selection
// frame. A pick selects the item in every layout and tells the host; nothing is applied here.
//
//   picker->Configure(categories, categories[0]);
//   picker->SetSelectionCB([](auto& category, const OptionPtr& option) { ... open the preview ...
//   }); picker->SetCancelButtonCB([] { ... dismiss ... });
//
// Item views come from each category's CreateOptionUiItem. Callbacks may destroy the picker.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "engine/tasks/routine.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/views/kvx_ui_view_contracts.h"
#include "meta/progression/customization/category_zvm_customization.h"

namespace eng {
class Image;
class LayoutRect;
class RawImage;
class SceneObject;
class ScrollView;
class Sprite;
}  // namespace eng

namespace KVX {
class KVXButton;
class KVXToggleGroup;
class KVXTweenerBase;
}  // namespace KVX

namespace ZVM::Customization::UI {

using CategoryPtr = std::shared_ptr<Category_ZVM_Customization>;

class Item_ZVM_Customize : public eng::Cloneable<Item_ZVM_Customize> {
 public:
  void SetOption(OptionPtr argOption, const eng::Vector2& cellSize);
  virtual void UnloadAssets() {}
  virtual void LoadViewForOption(const OptionPtr& argOption, const eng::Vector2& cellSize) {
    (void)argOption;
    (void)cellSize;
  }
  virtual void ResetView();
  void OnDestroy() override;
  // Wires the button once: a press calls itemClicked with this item.
  void WireButton();
  void RemapReferences(const eng::ObjectRemap& remap) override;

  eng::ObjPtr<KVX::KVXButton> targetButton;
  eng::ObjPtr<eng::LayoutRect> scrollToSizer;
  OptionPtr option;
  std::function<void(Item_ZVM_Customize*)> itemClicked;

 private:
  bool wired_ = false;
};

// A background option's thumbnail, cropped to the cell.
class Item_ZVM_Customize_Background
    : public eng::Cloneable<Item_ZVM_Customize_Background, Item_ZVM_Customize> {
 public:
  void LoadViewForOption(const OptionPtr& argOption, const eng::Vector2& cellSize) override;
  void ResetView() override;
  void UnloadAssets() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

  eng::ObjPtr<eng::RawImage> targetImage;
  TextureHandle loadedThumbnailAsset;
};

class Selector_ZVM_Customize : public eng::Cloneable<Selector_ZVM_Customize> {
 public:
  // Frames the item (none hides the frame).
  void TargetSelection(eng::LayoutRect* target);
  // Frames the run of items from start to end: from the start's left edge to the end's right
  // edge and from the start's bottom to the end's top, centred between the two, at the end's
  // depth. Either missing hides the frame.
  void TargetSelectionRow(eng::LayoutRect* start, eng::LayoutRect* end);
  void RemapReferences(const eng::ObjectRemap& remap) override;

  std::shared_ptr<eng::Sprite> standardSelector;
  eng::ObjPtr<eng::Image> border;
  eng::Vector2 selectorSizeIncrease;
};

class Elements_ZVM_Customize_Picker
    : public eng::Cloneable<Elements_ZVM_Customize_Picker, KVX::KVXMultiLayoutElementBase> {
 public:
  void LoadTabsForPage(const std::vector<CategoryPtr>& categories, const CategoryPtr& selected);
  void LoadContentForType(const CategoryPtr& category);
  void SetTabIndex(int32_t index);
  // Shows the shell's standard badge on the tab (once) or takes it away.
  void SetTabBadgeEnabled(int32_t index, bool show);
  void SetCancelButtonCB(std::function<void()> callback);
  void SetTabChangedCB(std::function<void(int32_t)> callback) { tabChanged = std::move(callback); }
  void SetItemSelectedCB(std::function<void(Item_ZVM_Customize*)> callback) {
    itemSelectedCB = std::move(callback);
  }
  void SetSelectedItemWithOption(const OptionPtr& argOption);
  // The item showing the option becomes the one brought into view by a new layout pass.
  void SetScrollToId(int32_t id);
  // Scrolls to the item showing the option with an animation, once a pending layout pass has
  // ended (at once without one). No item with the id: nothing.
  void SetAnimateScrollToId(int32_t id);
  void HandleItemPressed(Item_ZVM_Customize* item);
  void CleanupResources();
  void OnDestroy() override;
  // Shown again: the pending pass is dropped, the frame hidden and a new pass started.
  void OnEnable() override;

  // The pass that, over three frames, settles the grid, brings the target item into view and
  // frames the active option's item; only while this view is active.
  void PerformFrameDelayLayout();
  bool IsLayoutPending() const { return layoutRoutine_.IsRunning(); }
  // The item of the active option, or the selected one when it already shows it (or there is
  // no active option or no such item).
  Item_ZVM_Customize* GetItemForActiveOption() const;

  static constexpr float SCROLL_ANIMATION_DURATION = 1.5f;
  static constexpr float SCROLL_ANIMATION_DELAY = 0.25f;
  // Seconds of full frame rate each drag movement of the grid asks for.
  static constexpr float DRAG_FRAME_RATE_RESET = 0.1f;

  eng::ObjPtr<eng::ScrollView> scrollRect;
  eng::ObjPtr<KVX::KVXToggleGroup> tabView;
  eng::ObjPtr<eng::SceneObject> noTabView;
  eng::ObjPtr<Selector_ZVM_Customize> selector;
  eng::ObjPtr<eng::SceneObject> optionsLayout;
  eng::ObjPtr<KVX::KVXButton> cancelButton;

  std::vector<eng::ObjPtr<Item_ZVM_Customize>> activeItemViews;
  std::vector<OptionPtr> currentOptions;
  eng::ObjPtr<Item_ZVM_Customize> selectedItemView;
  eng::ObjPtr<Item_ZVM_Customize> scrollToItem;
  // The option whose item the pending layout pass scrolls to when it ends (-1: none); kept by
  // id, so a reload of the grid meanwhile keeps it.
  int32_t postLayoutAnimateScrollId = -1;
  bool needsToScrollToActiveItem = true;
  CategoryPtr currentCategory;
  std::function<void(int32_t)> tabChanged;
  std::function<void(Item_ZVM_Customize*)> itemSelectedCB;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void MoveSelectorToItem(Item_ZVM_Customize* item);
  void AnimateScrollToItem(Item_ZVM_Customize* item);
  void WireScrollDrag();
  // The pass's steps, one per frame; the routine holds the view only by a checked handle.
  static eng::task::Task<void> RunFrameDelayLayout(eng::ObjPtr<Elements_ZVM_Customize_Picker> self);
  void LayoutPassFirstFrame();
  void LayoutPassSecondFrame();
  void LayoutPassThirdFrame();

  eng::task::Routine layoutRoutine_;
  std::shared_ptr<KVX::KVXTweenerBase> scrollTween_;
  // The scroll view whose drags reset the frame-rate limiter (a copy wires its own).
  eng::ObjPtr<eng::ScrollView> wiredScroll_;
};

class Controller_ZVM_Customize_Picker
    : public eng::Cloneable<Controller_ZVM_Customize_Picker,
                            KVX::KVXMultiLayoutUI<Elements_ZVM_Customize_Picker>>,
      public KVX::KVXIPresentableUIView {
 public:
  using OnItemSelected = std::function<void(const CategoryPtr&, const OptionPtr&)>;

  void Configure(std::vector<CategoryPtr> argCategories, CategoryPtr argSelected);
  void SetCancelButtonCB(std::function<void()> callback) { onCancelCB = std::move(callback); }
  void SetSelectionCB(OnItemSelected callback) { onSelectedCB = std::move(callback); }
  void ScrollToItemWithId(int32_t id);
  void AnimateScrollToItemWithId(int32_t id);
  void OnTabChanged(int32_t index);
  void OnCustomizationItemSelected(Item_ZVM_Customize* item);
  void OnCancelButtonPressed();
  void HandleLayoutChanged(KVX::KVXLayout currentLayout) override;
  void DoFirstUpdate() override {}

  void ViewWillBeShown() override {}
  void ViewWasShown() override {}
  void ViewWillBeDismissed() override {}
  void ViewWasDismissed() override;
  bool HandleBackButtonPressed() override;
  const KVX::KVXPresentationParams* GetPresentationParams() override;
  eng::Transform* GetPresentationTarget() override;

  std::function<void()> onCancelCB;
  OnItemSelected onSelectedCB;
  std::vector<CategoryPtr> categories;
  CategoryPtr selectedCategory;
};

}  // namespace ZVM::Customization::UI
