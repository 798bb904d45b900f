/*
 * Builds a grid picker for cosmetic options: the controller holds the categories and the chosen
 * one, an elements object per screen layout shows tabs and items, and a selector frames the chosen
 * item. Categories enter through Configure, which fills the tabs of all layouts but creates items
 * only for the layout on display. Loading a category destroys the old items, creates new ones
 * through the host's callback and then spreads layout, scrolling and selector placement over three
 * frames, because positions are usable only after the grid is laid out. A press travels from the
 * item to its elements object, then to the controller, which marks the option in all layouts and
 * reports it through onSelectedCB.
 */
#include "meta/progression/customization/controller_zvm_customize_picker.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/graphics/texture2d.h"
#include "engine/tasks/frame_waits.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "framework/core/app/kvx_app_manager.h"
#include "framework/core/app/kvx_frame_rate_limiter.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/extensions/scroll_rect_extensions.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/ui/animation/kvx_vector_tweeners.h"
#include "framework/ui/widgets/kvx_badge.h"
#include "framework/ui/widgets/kvx_button.h"
#include "framework/ui/widgets/kvx_toggle.h"
#include "framework/ui/widgets/kvx_toggle_group.h"
#include "meta/progression/customization/controller_zvm_customize_preview.h"

namespace ZVM::Customization::UI {

namespace controller_zvm_customize_picker {

// Sorts a copy, since the category's own list is const. The sort is stable, so equal numbers keep
// the category's order: 5, 0, 5 becomes 0, first 5, second 5. A null option counts as 0.
std::vector<OptionPtr> SortedOptions(const Category_ZVM_Customization& category) {
  std::vector<OptionPtr> sorted = category.options;
  std::stable_sort(sorted.begin(), sorted.end(), [](const OptionPtr& a, const OptionPtr& b) {
    return (a ? a->sortNumber() : 0) < (b ? b->sortNumber() : 0);
  });
  return sorted;
}

// A missing option gets -1, so two missing options compare as equal. The pending-scroll field uses
// a negative id for "nothing pending".
int32_t IdOf(const OptionPtr& option) {
  return option ? option->uniqueId() : -1;
}

// The plain white picture of an empty item.
const std::shared_ptr<eng::Texture2D>& PlainWhite() {
  // Created on first use and then shared by the background items, so clearing an item allocates no
  // new texture.
  static const std::shared_ptr<eng::Texture2D> white = [] {
    auto texture = std::make_shared<eng::Texture2D>(1, 1);
    texture->Fill(eng::Color32(255, 255, 255, 255));
    return texture;
  }();
  return white;
}

}  // namespace controller_zvm_customize_picker

// ---- Items ----

void Item_ZVM_Customize::SetOption(OptionPtr argOption, const eng::Vector2& cellSize) {
  // The reset has to come first: it releases the thumbnail of the previous option, whose handle
  // the load below would otherwise overwrite.
  ResetView();
  option = std::move(argOption);
  LoadViewForOption(option, cellSize);
}

void Item_ZVM_Customize::ResetView() {
  UnloadAssets();
  option.reset();
}

void Item_ZVM_Customize::OnDestroy() {
  // With the callback gone, a click that still arrives finds nothing to call.
  itemClicked = nullptr;
  UnloadAssets();
}

// Adds the click listener once; wired_ keeps a repeated call from making one click fire twice. The
// listener reads itemClicked at click time, so the callback may be set or replaced after wiring.
void Item_ZVM_Customize::WireButton() {
  if (wired_ || !targetButton) return;
  wired_ = true;
  eng::ObjPtr<Item_ZVM_Customize> self(this);
  targetButton->OnClick().AddListener([self] {
    if (!self) return;
    // Calls a local copy, because the handler may destroy this item and its itemClicked member
    // while the call is still running.
    if (const auto call = self->itemClicked) call(self.Get());
  });
}

void Item_ZVM_Customize::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(targetButton);
  remap.Remap(scrollToSizer);
}

void Item_ZVM_Customize_Background::LoadViewForOption(const OptionPtr& argOption,
                                                      const eng::Vector2& cellSize) {
  // The cast gives null both for a null option and for an option of another kind. Either way the
  // item keeps the white picture that ResetView gave it.
  auto background = std::dynamic_pointer_cast<Option_ZVM_Background>(argOption);
  if (!background) {
    KVX::KVXLogger::LogError(
        "Item_ZVM_Customize_Background tried to load a resource definition that is not a "
        "ZVMBackgroundDefinition.");
    return;
  }
  // The handle is kept in the member even when its asset turns out to be missing, so UnloadAssets
  // can still release it.
  loadedThumbnailAsset = background->LoadThumbnail();
  if (!loadedThumbnailAsset || !loadedThumbnailAsset->asset()) {
    KVX::KVXLogger::LogError("Failed to load the background thumbnail for background definition " +
                             std::to_string(background->uniqueId()) + ".");
    return;
  }
  if (targetImage) {
    targetImage->SetTexture(loadedThumbnailAsset->asset());
    // The texture region is chosen from the size of the grid cell, so an item has to be loaded
    // again when another layout uses a different cell size.
    targetImage->SetUvRect(background->GetUVRectForThumbnails(cellSize.x, cellSize.y));
  }
}

void Item_ZVM_Customize_Background::ResetView() {
  Item_ZVM_Customize::ResetView();
  if (targetImage) {
    // The previous thumbnail may have shown only part of its texture; go back to the full 0 to 1
    // range.
    targetImage->SetUvRect(eng::Rect(0.0f, 0.0f, 1.0f, 1.0f));
    targetImage->GetSceneObject()->SetActive(true);
  }
}

void Item_ZVM_Customize_Background::UnloadAssets() {
  // The image is switched to the white picture before the handle is released, so it does not go on
  // showing a texture that is being unloaded.
  if (targetImage) targetImage->SetTexture(controller_zvm_customize_picker::PlainWhite());
  if (loadedThumbnailAsset) KVX::AssetManagement::UnloadSafely(loadedThumbnailAsset);
  loadedThumbnailAsset.reset();
}

void Item_ZVM_Customize_Background::RemapReferences(const eng::ObjectRemap& remap) {
  Item_ZVM_Customize::RemapReferences(remap);
  remap.Remap(targetImage);
}

// Frames one item, or hides the selector for null. The border is the item's size plus
// selectorSizeIncrease: a 100 by 80 item with an increase of 10 by 10 gives 110 by 90.
void Selector_ZVM_Customize::TargetSelection(eng::LayoutRect* target) {
  if (target == nullptr) {
    GetSceneObject()->SetActive(false);
    return;
  }
  GetSceneObject()->SetActive(true);
  if (border) {
    if (standardSelector) border->SetSprite(standardSelector);
    if (eng::LayoutRect* rect = border->GetLayoutRect()) {
      const eng::Rect size = target->GetRect();
      rect->SetSizeDelta(
          eng::Vector2(size.width + selectorSizeIncrease.x, size.height + selectorSizeIncrease.y));
    }
  }
  GetTransform()->SetPosition(target->Position());
}

// Frames a run of items with one border, from the left and bottom edges of start to the right and
// top edges of end. Example: pivots at x 50 and 250 with rectangles 100 wide starting at -50 give
// left 0, right 300 and a width of 300 before the increase. A missing end hides the selector.
void Selector_ZVM_Customize::TargetSelectionRow(eng::LayoutRect* start, eng::LayoutRect* end) {
  if (start == nullptr || end == nullptr) {
    GetSceneObject()->SetActive(false);
    return;
  }
  GetSceneObject()->SetActive(true);
  const eng::Vector3 a = start->Position();
  const eng::Vector3 b = end->Position();
  const eng::Rect first = start->GetRect();
  const eng::Rect last = end->GetRect();
  // The item rectangles about their pivots, placed at their world positions.
  const float left = a.x + first.x;
  const float bottom = a.y + first.y;
  const float right = b.x + last.x + last.width;
  const float top = b.y + last.y + last.height;
  if (border) {
    if (standardSelector) border->SetSprite(standardSelector);
    if (eng::LayoutRect* rect = border->GetLayoutRect()) {
      rect->SetSizeDelta(eng::Vector2(std::abs(right - left) + selectorSizeIncrease.x,
                                      std::abs(top - bottom) + selectorSizeIncrease.y));
    }
  }
  // Centred halfway between the two pivots, x 150 in the example above; the depth is taken from
  // the end item.
  GetTransform()->SetPosition(eng::Vector3((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, b.z));
}

void Selector_ZVM_Customize::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(border);
}

// ---- Elements ----

void Elements_ZVM_Customize_Picker::LoadTabsForPage(const std::vector<CategoryPtr>& categories,
                                                    const CategoryPtr& selected) {
  // Detaching the callback first keeps Populate's initial selection from being handled as a tab
  // change by the user.
  if (!tabView) return;
  tabView->onSelectionChanged = nullptr;
  // A single category needs no tabs, so the strip is swapped for noTabView and is not populated.
  if (categories.size() == 1) {
    tabView->GetSceneObject()->SetActive(false);
    if (noTabView) noTabView->SetActive(true);
  } else {
    tabView->GetSceneObject()->SetActive(true);
    if (noTabView) noTabView->SetActive(false);
    std::vector<std::string> names;
    int32_t start = 0;
    for (std::size_t i = 0; i < categories.size(); ++i) {
      // A null category still adds an empty name, so that tab indices stay equal to category
      // indices, which OnTabChanged relies on.
      names.push_back(categories[i] ? KVX::Localization::KVXLocalization::GetTranslatedValue(
                                          categories[i]->nameKey)
                                    : std::string());
      // If the selected category is not in the list, start remains 0 and the first tab is shown.
      if (categories[i] == selected) start = static_cast<int32_t>(i);
    }
    tabView->Populate(names, start, 0);
  }
  eng::ObjPtr<Elements_ZVM_Customize_Picker> self(this);
  tabView->onSelectionChanged =
      KVX::KVXToggleGroup::OnToggleGroupSelectionChanged([self](int32_t index) {
        if (!self) return;
        // The handler may destroy this object, hence the second check of self. Setting the flag
        // after the call is still in time: the load started by the handler reads it only in the
        // second layout pass, a frame later.
        if (const auto call = self->tabChanged) call(index);
        if (self) self->needsToScrollToActiveItem = true;
      });
}

void Elements_ZVM_Customize_Picker::LoadContentForType(const CategoryPtr& category) {
  // A null category leaves the present content untouched.
  if (!category) return;
  currentOptions = controller_zvm_customize_picker::SortedOptions(*category);
  currentCategory = category;
  // An earlier scroll request pointed at an item that is about to be destroyed.
  scrollToItem = {};
  const Params_ZVM_Customize_Picker_Layout& params = category->GetLayoutParams(layoutType());
  if (eng::GridLayoutGroup* grid =
          optionsLayout ? optionsLayout->GetComponent<eng::GridLayoutGroup>() : nullptr) {
    grid->SetCellSize(params.gridCellSize);
    grid->SetSpacing(params.gridCellSpacing);
    // A count below 1 lets the grid fit as many columns as the width allows; a count of 3 fixes it
    // at three.
    if (params.columnCount < 1) {
      grid->SetConstraint(eng::GridLayoutGroup::Constraint::Flexible);
      grid->SetConstraintCount(0);
    } else {
      grid->SetConstraint(eng::GridLayoutGroup::Constraint::FixedColumnCount);
      grid->SetConstraintCount(params.columnCount);
    }
  }
  WireScrollDrag();
  // No elastic overshoot while the content changes size; the third layout pass switches back to
  // Elastic.
  if (scrollRect) scrollRect->SetMovementType(eng::ScrollView::MovementType::Clamped);
  if (selector) selector->GetSceneObject()->SetActive(false);
  // Must run before the loop below, because it also clears selectedItemView, which the loop sets
  // again.
  CleanupResources();
  const OptionPtr active = category->activeOption();
  eng::ObjPtr<Elements_ZVM_Customize_Picker> self(this);
  for (const OptionPtr& option : currentOptions) {
    Item_ZVM_Customize* item = category->CreateOptionUiItem();
    // The category returns null when it has no item callback, and such an option is left out of
    // the grid.
    if (item == nullptr) continue;
    item->SetOption(option, params.gridCellSize);
    if (optionsLayout) item->GetSceneObject()->SetParent(optionsLayout.Get(), false);
    item->itemClicked = [self](Item_ZVM_Customize* clicked) {
      if (self) self->HandleItemPressed(clicked);
    };
    item->WireButton();
    activeItemViews.emplace_back(item);
    // Options are matched by id rather than by pointer, so the active option may be a different
    // object from the one in the list. Without a match nothing is selected and the selector stays
    // hidden.
    if (active && option && option->uniqueId() == active->uniqueId()) {
      selectedItemView = eng::ObjPtr<Item_ZVM_Customize>(item);
    }
  }
  PerformFrameDelayLayout();
}

void Elements_ZVM_Customize_Picker::OnDestroy() {
  // The layout passes and the tween both work on the content, so they are stopped before the items
  // are destroyed.
  layoutRoutine_.Stop();
  if (scrollTween_ && scrollTween_->tweenRunning()) scrollTween_->EndTween(false, false);
  scrollTween_.reset();
  CleanupResources();
}

// Content loaded while the object was inactive has had no layout passes, so they are started here.
// The selector stays hidden until the third pass puts it in place.
void Elements_ZVM_Customize_Picker::OnEnable() {
  layoutRoutine_.Stop();
  if (selector) selector->GetSceneObject()->SetActive(false);
  PerformFrameDelayLayout();
}

void Elements_ZVM_Customize_Picker::PerformFrameDelayLayout() {
  // Nothing is queued while inactive; OnEnable makes up for it. Stopping the earlier routine
  // leaves one sequence at a time, restarted from its first pass.
  if (!GetSceneObject()->ActiveInHierarchy()) return;
  layoutRoutine_.Stop();
  eng::ObjPtr<Elements_ZVM_Customize_Picker> self(this);
  layoutRoutine_ = eng::task::StartRoutine(this, [self] { return RunFrameDelayLayout(self); });
}

eng::task::Task<void> Elements_ZVM_Customize_Picker::RunFrameDelayLayout(
    eng::ObjPtr<Elements_ZVM_Customize_Picker> self) {
  // self is a by-value parameter, so it lives in the coroutine's frame across the waits. It is
  // tested again after each wait because the object may have been destroyed in between.
  if (!self) co_return;
  self->LayoutPassFirstFrame();
  co_await eng::task::NextFrame();
  if (!self) co_return;
  self->LayoutPassSecondFrame();
  co_await eng::task::NextFrame();
  if (!self) co_return;
  self->LayoutPassThirdFrame();
}

void Elements_ZVM_Customize_Picker::LayoutPassFirstFrame() {
  // Leftover scroll momentum would go on moving the content while the next passes measure and
  // position it.
  if (scrollRect) scrollRect->StopMovement();
  // The grid has new items: lay it out now.
  eng::LayoutRebuilder::MarkDirty();
  eng::Canvas::ForceUpdateCanvases();
}

void Elements_ZVM_Customize_Picker::LayoutPassSecondFrame() {
  eng::ScrollView* scroll = scrollRect.Get();
  // An item requested through SetScrollToId wins over the selected one, and remains the target of
  // later passes until LoadContentForType clears it.
  Item_ZVM_Customize* target = scrollToItem ? scrollToItem.Get() : selectedItemView.Get();
  eng::LayoutRect* content = scroll != nullptr ? scroll->Content() : nullptr;
  eng::LayoutRect* viewport = scroll != nullptr ? scroll->Viewport() : nullptr;
  if (content == nullptr || viewport == nullptr) {
    // Without content or viewport the request is dropped rather than kept for a later pass.
    needsToScrollToActiveItem = false;
    return;
  }
  eng::LayoutRect* targetRect =
      target != nullptr ? target->GetSceneObject()->GetComponent<eng::LayoutRect>() : nullptr;
  // Content shorter than its viewport has nowhere to scroll: 300 high in a viewport of 500 is left
  // alone.
  const bool tallEnough = content->GetRect().height >= viewport->GetRect().height;
  const bool offScreen =
      targetRect != nullptr && !KVX::ScrollRectExtensions::isItemVisible(*scroll, *targetRect);
  const bool needsScroll = tallEnough && (needsToScrollToActiveItem || offScreen);
  if (needsToScrollToActiveItem) {
    // After a tab change the list starts at its top (1 is the top), so the old tab's offset is not
    // carried over. If the content is tall enough, the step below then moves on to the target.
    scroll->SetVerticalNormalizedPosition(1.0f);
    needsToScrollToActiveItem = false;
  }
  if (needsScroll && target != nullptr && target->scrollToSizer) {
    // The position is taken from the item's sizer, not from the item itself, with an offset of
    // half the sizer's height: 60 for a height of 120.
    eng::LayoutRect& sizer = *target->scrollToSizer;
    KVX::ScrollRectExtensions::AutoPositionToItem(
        *scroll, sizer, eng::Vector2(0.0f, sizer.GetRect().height * 0.5f), false);
  }
}

void Elements_ZVM_Customize_Picker::LayoutPassThirdFrame() {
  // Done only after the scroll of the previous frame, since the selector is placed at the item's
  // world position.
  MoveSelectorToItem(GetItemForActiveOption());
  eng::Canvas::ForceUpdateCanvases();
  if (scrollRect) scrollRect->SetMovementType(eng::ScrollView::MovementType::Elastic);
  if (postLayoutAnimateScrollId >= 0) {
    const int32_t id = postLayoutAnimateScrollId;
    // Cleared before use, so that a request is carried out once, even if no item has the id.
    postLayoutAnimateScrollId = -1;
    for (const auto& item : activeItemViews) {
      if (item && controller_zvm_customize_picker::IdOf(item->option) == id) {
        AnimateScrollToItem(item.Get());
        break;
      }
    }
  }
}

// The category's active option decides, not the last press: if a pressed option has not come into
// force by the next layout, the selector returns to the active one's item. With no selected item
// the result is null, which hides the selector; with no item for the active option the selected
// one is kept.
Item_ZVM_Customize* Elements_ZVM_Customize_Picker::GetItemForActiveOption() const {
  const OptionPtr active = currentCategory ? currentCategory->activeOption() : nullptr;
  if (!active || !selectedItemView ||
      controller_zvm_customize_picker::IdOf(selectedItemView->option) == active->uniqueId()) {
    return selectedItemView.Get();
  }
  for (const auto& item : activeItemViews) {
    if (item && controller_zvm_customize_picker::IdOf(item->option) == active->uniqueId())
      return item.Get();
  }
  return selectedItemView.Get();
}

void Elements_ZVM_Customize_Picker::AnimateScrollToItem(Item_ZVM_Customize* item) {
  eng::ScrollView* scroll = scrollRect.Get();
  eng::LayoutRect* content = scroll != nullptr ? scroll->Content() : nullptr;
  eng::LayoutRect* viewport = scroll != nullptr ? scroll->Viewport() : nullptr;
  eng::LayoutRect* rect =
      item != nullptr ? item->GetSceneObject()->GetComponent<eng::LayoutRect>() : nullptr;
  if (content == nullptr || viewport == nullptr || rect == nullptr) return;
  const eng::Vector2 from = content->AnchoredPosition();
  // Used here only to work out the destination of the animation.
  eng::Vector2 to = KVX::ScrollRectExtensions::AutoPositionToItem(*scroll, *rect,
                                                                  eng::Vector2(0.0f, 0.0f), false);
  // AutoPositionToItem moved the content: the tween starts from where it was.
  content->SetAnchoredPosition(from);
  // Keeps the end from passing the bottom of the list: with content 1000 high and a viewport of
  // 600 the limit is 400, so a target of 700 becomes 400.
  to.y = std::min(to.y, content->GetRect().height - viewport->GetRect().height);
  // A tween still running would compete with the new one for the same content position.
  if (scrollTween_ && scrollTween_->tweenRunning()) scrollTween_->EndTween(false, false);
  scrollTween_ = KVX::Animations::KVXAnchoredPositionTweener::GetPooledTween(
      from, to, content, SCROLL_ANIMATION_DURATION, SCROLL_ANIMATION_DELAY,
      KVX::KVXITweener::TweenEasing::CubeOut);
  scrollTween_->Start();
}

void Elements_ZVM_Customize_Picker::WireScrollDrag() {
  // LoadContentForType calls this on each load; remembering the wired scroll view keeps the
  // listener from being added again for the same one.
  if (!scrollRect || wiredScroll_ == scrollRect) return;
  wiredScroll_ = scrollRect;
  eng::ObjPtr<eng::ScrollView> scroll = scrollRect;
  scrollRect->OnValueChanged().AddListener([scroll](eng::Vector2) {
    // Scroll changes made by code or by the tween also arrive here, and only a drag by the user
    // may reset the limiter's timer.
    if (!scroll || !scroll->IsDragging()) return;
    KVX::KVXAppManager* app = KVX::KVXAppManager::instance().Get();
    if (KVX::KVXFrameRateLimiter* limiter = app != nullptr ? app->frameRateLimiter() : nullptr)
      limiter->ResetTimer(DRAG_FRAME_RATE_RESET);
  });
}

void Elements_ZVM_Customize_Picker::SetTabIndex(int32_t index) {
  // The strip is not populated when there is a single category, so it may have no toggles to set.
  if (tabView && tabView->IsInitialized()) tabView->SetToggleActive(index);
}

void Elements_ZVM_Customize_Picker::SetTabBadgeEnabled(int32_t index, bool show) {
  KVX::KVXToggle* tab = tabView ? tabView->GetToggleAtIndex(index) : nullptr;
  if (tab == nullptr) return;
  eng::SceneObject* object = tab->GetSceneObject();
  eng::SceneObject* existing = nullptr;
  for (eng::SceneObject* child : object->Children()) {
    // The badge is recognised by its component among the tab's direct children, which makes
    // repeated calls harmless: showing twice adds one badge, hiding twice removes one.
    if (child->GetComponent<KVX::KVXBadge>() != nullptr) {
      existing = child;
      break;
    }
  }
  if (!show) {
    // Removed at once, so that a call to show the badge again in the same frame does not find the
    // old one and skip creating it.
    if (existing != nullptr) eng::DestroyImmediate(existing);
    return;
  }
  if (existing != nullptr) return;
  // The host makes the badge; with no host installed the tab stays without one.
  if (Port_ZVM_Customize_Host* host = Port_ZVM_Customize_Host::installed())
    host->CreateStandardBadge(object);
}

void Elements_ZVM_Customize_Picker::SetCancelButtonCB(std::function<void()> callback) {
  // Empty callbacks are turned away here, which is why the listener can call without a test.
  if (!cancelButton || !callback) return;
  cancelButton->OnClick().AddListener([callback = std::move(callback)] {
    // The copy outlives the listener, should the callback destroy the button that owns it.
    const std::function<void()> call = callback;
    call();
  });
}

void Elements_ZVM_Customize_Picker::SetSelectedItemWithOption(const OptionPtr& argOption) {
  // Runs for layouts that are not on display too. Where no item matches, the earlier selection
  // stays; a layout without items has none, so its selector is hidden.
  for (const auto& item : activeItemViews) {
    if (item && controller_zvm_customize_picker::IdOf(item->option) ==
                    controller_zvm_customize_picker::IdOf(argOption)) {
      selectedItemView = item;
    }
  }
  MoveSelectorToItem(selectedItemView.Get());
}

void Elements_ZVM_Customize_Picker::SetScrollToId(int32_t id) {
  for (const auto& item : activeItemViews) {
    if (item && controller_zvm_customize_picker::IdOf(item->option) == id) {
      scrollToItem = item;
      // Restarts the layout passes, and the second one jumps to the item without animation if it
      // is out of view. An id without an item changes nothing.
      PerformFrameDelayLayout();
      return;
    }
  }
}

void Elements_ZVM_Customize_Picker::SetAnimateScrollToId(int32_t id) {
  for (const auto& item : activeItemViews) {
    if (!item || controller_zvm_customize_picker::IdOf(item->option) != id) continue;
    // While the layout passes run, item positions are not final, so the id is stored and the third
    // pass starts the animation.
    if (layoutRoutine_.IsRunning()) {
      postLayoutAnimateScrollId = id;
    } else {
      AnimateScrollToItem(item.Get());
    }
    return;
  }
}

void Elements_ZVM_Customize_Picker::HandleItemPressed(Item_ZVM_Customize* item) {
  // Selection and selector are updated before the callback, which may load other content or
  // destroy this object; nothing is touched after it.
  selectedItemView = eng::ObjPtr<Item_ZVM_Customize>(item);
  MoveSelectorToItem(item);
  if (const auto call = itemSelectedCB) call(item);
}

void Elements_ZVM_Customize_Picker::MoveSelectorToItem(Item_ZVM_Customize* item) {
  if (!selector) return;
  selector->TargetSelection(item != nullptr ? item->GetTransform()->GetComponent<eng::LayoutRect>()
                                            : nullptr);
}

void Elements_ZVM_Customize_Picker::CleanupResources() {
  // The list is moved into a local and the member emptied first, so code that runs during
  // destruction sees no half-destroyed items.
  const std::vector<eng::ObjPtr<Item_ZVM_Customize>> items = std::move(activeItemViews);
  activeItemViews.clear();
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    // Items already destroyed elsewhere read as null and are skipped.
    if (*it) eng::DestroyImmediate((*it)->GetSceneObject());
  }
  selectedItemView = {};
}

void Elements_ZVM_Customize_Picker::RemapReferences(const eng::ObjectRemap& remap) {
  KVX::KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(scrollRect);
  remap.Remap(tabView);
  remap.Remap(noTabView);
  remap.Remap(selector);
  remap.Remap(optionsLayout);
  remap.Remap(cancelButton);
}

// ---- Controller ----

void Controller_ZVM_Customize_Picker::Configure(std::vector<CategoryPtr> argCategories,
                                                CategoryPtr argSelected) {
  // Stored before the layouts are filled, since the tabs are built from these members. The
  // callbacks hold a checked pointer to the controller, so one that fires after its destruction
  // does nothing.
  categories = std::move(argCategories);
  selectedCategory = std::move(argSelected);
  eng::ObjPtr<Controller_ZVM_Customize_Picker> self(this);
  ForEachLayout([&](Elements_ZVM_Customize_Picker* elements) {
    elements->LoadTabsForPage(categories, selectedCategory);
    elements->SetCancelButtonCB([self] {
      if (self) self->OnCancelButtonPressed();
    });
    elements->SetTabChangedCB([self](int32_t index) {
      if (self) self->OnTabChanged(index);
    });
    elements->SetItemSelectedCB([self](Item_ZVM_Customize* item) {
      if (self) self->OnCustomizationItemSelected(item);
    });
  });
  // Layouts that are not on display get their items later, from HandleLayoutChanged.
  if (Elements_ZVM_Customize_Picker* current = currentlyDisplayedElement())
    current->LoadContentForType(selectedCategory);
}

void Controller_ZVM_Customize_Picker::ScrollToItemWithId(int32_t id) {
  // Reaches only the layout on display, and does nothing while there is none.
  if (Elements_ZVM_Customize_Picker* current = currentlyDisplayedElement())
    current->SetScrollToId(id);
}

void Controller_ZVM_Customize_Picker::AnimateScrollToItemWithId(int32_t id) {
  if (Elements_ZVM_Customize_Picker* current = currentlyDisplayedElement())
    current->SetAnimateScrollToId(id);
}

void Controller_ZVM_Customize_Picker::OnTabChanged(int32_t index) {
  const int32_t count = static_cast<int32_t>(categories.size());
  if (index < 0 || index >= count) {
    KVX::KVXLogger::LogError("Unable to change customization category - index " +
                             std::to_string(index) + " is not in range [0, " +
                             std::to_string(count) + "].");
    return;
  }
  // Also ends the echo from the line below: a tab strip that reports SetTabIndex as a change
  // arrives here with the category already selected. For this, selectedCategory must be set before
  // the layouts are told.
  if (categories[static_cast<std::size_t>(index)] == selectedCategory) return;
  selectedCategory = categories[static_cast<std::size_t>(index)];
  ForEachLayout([index](Elements_ZVM_Customize_Picker* elements) { elements->SetTabIndex(index); });
  if (Elements_ZVM_Customize_Picker* current = currentlyDisplayedElement())
    current->LoadContentForType(selectedCategory);
  if (Port_ZVM_Customize_Host* host = Port_ZVM_Customize_Host::installed())
    host->PlayButtonTapSound();
}

void Controller_ZVM_Customize_Picker::OnCustomizationItemSelected(Item_ZVM_Customize* item) {
  // Holds its own reference to the option, so it stays valid if a callback destroys the item.
  const OptionPtr option = item != nullptr ? item->option : nullptr;
  ForEachLayout([&option](Elements_ZVM_Customize_Picker* elements) {
    elements->SetSelectedItemWithOption(option);
  });
  // The option is only reported together with its category; applying it is left to the receiver.
  if (const OnItemSelected call = onSelectedCB) call(selectedCategory, option);
}

void Controller_ZVM_Customize_Picker::OnCancelButtonPressed() {
  if (const std::function<void()> call = onCancelCB) call();
}

void Controller_ZVM_Customize_Picker::HandleLayoutChanged(KVX::KVXLayout currentLayout) {
  // The base call goes first, so that currentlyDisplayedElement is asked after the change has been
  // handled. The content is then loaded again with the new layout's cell size and columns. Before
  // Configure there is no category and nothing is loaded.
  KVX::KVXMultiLayoutUI<Elements_ZVM_Customize_Picker>::HandleLayoutChanged(currentLayout);
  Elements_ZVM_Customize_Picker* current = currentlyDisplayedElement();
  if (current != nullptr && selectedCategory) current->LoadContentForType(selectedCategory);
}

void Controller_ZVM_Customize_Picker::ViewWasDismissed() {
  // Items are removed in all layouts, as those shown earlier may still hold theirs.
  ForEachLayout([](Elements_ZVM_Customize_Picker* elements) { elements->CleanupResources(); });
  eng::Destroy(GetSceneObject());
}

bool Controller_ZVM_Customize_Picker::HandleBackButtonPressed() {
  // Back acts as the cancel button, and the press counts as handled even when no cancel callback
  // is set.
  OnCancelButtonPressed();
  return true;
}

const KVX::KVXPresentationParams* Controller_ZVM_Customize_Picker::GetPresentationParams() {
  // Null as long as no layout is on display.
  auto* current = currentlyDisplayedElement();
  return current != nullptr ? current->GetPresentationParams() : nullptr;
}

eng::Transform* Controller_ZVM_Customize_Picker::GetPresentationTarget() {
  auto* current = currentlyDisplayedElement();
  return current != nullptr ? current->GetPresentationTarget() : nullptr;
}

}  // namespace ZVM::Customization::UI
