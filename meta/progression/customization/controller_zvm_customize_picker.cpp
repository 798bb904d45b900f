#include "meta/progression/customization/controller_zvm_customize_picker.h"

#include <algorithm>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/graphics/texture2d.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/ui/widgets/kvx_button.h"
#include "framework/ui/widgets/kvx_toggle_group.h"
#include "meta/progression/customization/controller_zvm_customize_preview.h"

namespace ZVM::Customization::UI {

namespace controller_zvm_customize_picker {

std::vector<OptionPtr> SortedOptions(const Category_ZVM_Customization& category) {
  std::vector<OptionPtr> sorted = category.options;
  std::stable_sort(sorted.begin(), sorted.end(), [](const OptionPtr& a, const OptionPtr& b) {
    return (a ? a->sortNumber() : 0) < (b ? b->sortNumber() : 0);
  });
  return sorted;
}

int32_t IdOf(const OptionPtr& option) {
  return option ? option->uniqueId() : -1;
}

// The plain white picture of an empty item.
const std::shared_ptr<eng::Texture2D>& PlainWhite() {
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
  ResetView();
  option = std::move(argOption);
  LoadViewForOption(option, cellSize);
}

void Item_ZVM_Customize::ResetView() {
  UnloadAssets();
  option.reset();
}

void Item_ZVM_Customize::OnDestroy() {
  itemClicked = nullptr;
  UnloadAssets();
}

void Item_ZVM_Customize::WireButton() {
  if (wired_ || !targetButton) return;
  wired_ = true;
  eng::ObjPtr<Item_ZVM_Customize> self(this);
  targetButton->OnClick().AddListener([self] {
    if (!self) return;
    if (const auto call = self->itemClicked) call(self.Get());
  });
}

void Item_ZVM_Customize::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(targetButton);
  remap.Remap(scrollToSizer);
}

void Item_ZVM_Customize_Background::LoadViewForOption(const OptionPtr& argOption,
                                                      const eng::Vector2& cellSize) {
  auto background = std::dynamic_pointer_cast<Option_ZVM_Background>(argOption);
  if (!background) {
    KVX::KVXLogger::LogError(
        "Item_ZVM_Customize_Background tried to load a resource definition that is not a "
        "ZVMBackgroundDefinition.");
    return;
  }
  loadedThumbnailAsset = background->LoadThumbnail();
  if (!loadedThumbnailAsset || !loadedThumbnailAsset->asset()) {
    KVX::KVXLogger::LogError("Failed to load the background thumbnail for background definition " +
                             std::to_string(background->uniqueId()) + ".");
    return;
  }
  if (targetImage) {
    targetImage->SetTexture(loadedThumbnailAsset->asset());
    targetImage->SetUvRect(background->GetUVRectForThumbnails(cellSize.x, cellSize.y));
  }
}

void Item_ZVM_Customize_Background::ResetView() {
  Item_ZVM_Customize::ResetView();
  if (targetImage) {
    targetImage->SetUvRect(eng::Rect(0.0f, 0.0f, 1.0f, 1.0f));
    targetImage->GetSceneObject()->SetActive(true);
  }
}

void Item_ZVM_Customize_Background::UnloadAssets() {
  if (targetImage) targetImage->SetTexture(controller_zvm_customize_picker::PlainWhite());
  if (loadedThumbnailAsset) KVX::AssetManagement::UnloadSafely(loadedThumbnailAsset);
  loadedThumbnailAsset.reset();
}

void Item_ZVM_Customize_Background::RemapReferences(const eng::ObjectRemap& remap) {
  Item_ZVM_Customize::RemapReferences(remap);
  remap.Remap(targetImage);
}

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

void Selector_ZVM_Customize::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(border);
}

// ---- Elements ----

void Elements_ZVM_Customize_Picker::LoadTabsForPage(const std::vector<CategoryPtr>& categories,
                                                    const CategoryPtr& selected) {
  if (!tabView) return;
  tabView->onSelectionChanged = nullptr;
  if (categories.size() == 1) {
    tabView->GetSceneObject()->SetActive(false);
    if (noTabView) noTabView->SetActive(true);
  } else {
    tabView->GetSceneObject()->SetActive(true);
    if (noTabView) noTabView->SetActive(false);
    std::vector<std::string> names;
    int32_t start = 0;
    for (std::size_t i = 0; i < categories.size(); ++i) {
      names.push_back(categories[i] ? KVX::Localization::KVXLocalization::GetTranslatedValue(
                                          categories[i]->nameKey)
                                    : std::string());
      if (categories[i] == selected) start = static_cast<int32_t>(i);
    }
    tabView->Populate(names, start, 0);
  }
  eng::ObjPtr<Elements_ZVM_Customize_Picker> self(this);
  tabView->onSelectionChanged =
      KVX::KVXToggleGroup::OnToggleGroupSelectionChanged([self](int32_t index) {
        if (!self) return;
        if (const auto call = self->tabChanged) call(index);
        if (self) self->needsToScrollToActiveItem = true;
      });
}

void Elements_ZVM_Customize_Picker::LoadContentForType(const CategoryPtr& category) {
  if (!category) return;
  currentOptions = controller_zvm_customize_picker::SortedOptions(*category);
  currentCategory = category;
  scrollToItem = {};
  const Params_ZVM_Customize_Picker_Layout& params = category->GetLayoutParams(layoutType());
  if (selector) selector->GetSceneObject()->SetActive(false);
  CleanupResources();
  const OptionPtr active = category->activeOption();
  eng::ObjPtr<Elements_ZVM_Customize_Picker> self(this);
  for (const OptionPtr& option : currentOptions) {
    Item_ZVM_Customize* item = category->CreateOptionUiItem();
    if (item == nullptr) continue;
    item->SetOption(option, params.gridCellSize);
    if (optionsLayout) item->GetSceneObject()->SetParent(optionsLayout.Get(), false);
    item->itemClicked = [self](Item_ZVM_Customize* clicked) {
      if (self) self->HandleItemPressed(clicked);
    };
    item->WireButton();
    activeItemViews.emplace_back(item);
    if (active && option && option->uniqueId() == active->uniqueId()) {
      selectedItemView = eng::ObjPtr<Item_ZVM_Customize>(item);
    }
  }
  MoveSelectorToItem(selectedItemView.Get());
}

void Elements_ZVM_Customize_Picker::SetTabIndex(int32_t index) {
  if (tabView && tabView->IsInitialized()) tabView->SetToggleActive(index);
}

void Elements_ZVM_Customize_Picker::SetCancelButtonCB(std::function<void()> callback) {
  if (!cancelButton || !callback) return;
  cancelButton->OnClick().AddListener([callback = std::move(callback)] {
    const std::function<void()> call = callback;
    call();
  });
}

void Elements_ZVM_Customize_Picker::SetSelectedItemWithOption(const OptionPtr& argOption) {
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
      return;
    }
  }
}

void Elements_ZVM_Customize_Picker::HandleItemPressed(Item_ZVM_Customize* item) {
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
  const std::vector<eng::ObjPtr<Item_ZVM_Customize>> items = std::move(activeItemViews);
  activeItemViews.clear();
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (*it) eng::DestroyImmediate((*it)->GetSceneObject());
  }
  selectedItemView = {};
}

void Elements_ZVM_Customize_Picker::RemapReferences(const eng::ObjectRemap& remap) {
  KVX::KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(tabView);
  remap.Remap(noTabView);
  remap.Remap(selector);
  remap.Remap(optionsLayout);
  remap.Remap(cancelButton);
}

// ---- Controller ----

void Controller_ZVM_Customize_Picker::Configure(std::vector<CategoryPtr> argCategories,
                                                CategoryPtr argSelected) {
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
  if (Elements_ZVM_Customize_Picker* current = currentlyDisplayedElement())
    current->LoadContentForType(selectedCategory);
}

void Controller_ZVM_Customize_Picker::ScrollToItemWithId(int32_t id) {
  if (Elements_ZVM_Customize_Picker* current = currentlyDisplayedElement())
    current->SetScrollToId(id);
}

void Controller_ZVM_Customize_Picker::OnTabChanged(int32_t index) {
  const int32_t count = static_cast<int32_t>(categories.size());
  if (index < 0 || index >= count) {
    KVX::KVXLogger::LogError("Unable to change customization category - index " +
                             std::to_string(index) + " is not in range [0, " +
                             std::to_string(count) + "].");
    return;
  }
  if (categories[static_cast<std::size_t>(index)] == selectedCategory) return;
  selectedCategory = categories[static_cast<std::size_t>(index)];
  ForEachLayout([index](Elements_ZVM_Customize_Picker* elements) { elements->SetTabIndex(index); });
  if (Elements_ZVM_Customize_Picker* current = currentlyDisplayedElement())
    current->LoadContentForType(selectedCategory);
  if (Port_ZVM_Customize_Host* host = Port_ZVM_Customize_Host::installed())
    host->PlayButtonTapSound();
}

void Controller_ZVM_Customize_Picker::OnCustomizationItemSelected(Item_ZVM_Customize* item) {
  const OptionPtr option = item != nullptr ? item->option : nullptr;
  ForEachLayout([&option](Elements_ZVM_Customize_Picker* elements) {
    elements->SetSelectedItemWithOption(option);
  });
  if (const OnItemSelected call = onSelectedCB) call(selectedCategory, option);
}

void Controller_ZVM_Customize_Picker::OnCancelButtonPressed() {
  if (const std::function<void()> call = onCancelCB) call();
}

void Controller_ZVM_Customize_Picker::HandleLayoutChanged(KVX::KVXLayout currentLayout) {
  KVX::KVXMultiLayoutUI<Elements_ZVM_Customize_Picker>::HandleLayoutChanged(currentLayout);
  Elements_ZVM_Customize_Picker* current = currentlyDisplayedElement();
  if (current != nullptr && selectedCategory) current->LoadContentForType(selectedCategory);
}

void Controller_ZVM_Customize_Picker::ViewWasDismissed() {
  ForEachLayout([](Elements_ZVM_Customize_Picker* elements) { elements->CleanupResources(); });
  eng::Destroy(GetSceneObject());
}

bool Controller_ZVM_Customize_Picker::HandleBackButtonPressed() {
  OnCancelButtonPressed();
  return true;
}

const KVX::KVXPresentationParams* Controller_ZVM_Customize_Picker::GetPresentationParams() {
  auto* current = currentlyDisplayedElement();
  return current != nullptr ? current->GetPresentationParams() : nullptr;
}

eng::Transform* Controller_ZVM_Customize_Picker::GetPresentationTarget() {
  auto* current = currentlyDisplayedElement();
  return current != nullptr ? current->GetPresentationTarget() : nullptr;
}

}  // namespace ZVM::Customization::UI
