// The customisation picker over a real UI manager: tabs for two or more categories and the
// other header for one, options in sort order, tab changes (the same tab, out of range),
// a pick that selects and tells the host without applying, and the back key consumed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/ui/views/tests/view_test_scene.h"
#include "framework/ui/widgets/kvx_button.h"
#include "framework/ui/widgets/kvx_toggle.h"
#include "framework/ui/widgets/kvx_toggle_group.h"
#include "meta/progression/customization/controller_zvm_customize_picker.h"
#include "meta/progression/customization/controller_zvm_customize_preview.h"

namespace customization_picker_test {

using namespace ZVM::Customization;
using namespace ZVM::Customization::UI;

class Option : public Option_ZVM_Customization {};

class Host : public Port_ZVM_Customize_Host {
 public:
  uint32_t ShowLoadingIndicator() override { return 0; }
  void DismissLoadingIndicator(uint32_t) override {}
  void PlayButtonTapSound() override { ++taps; }
  int taps = 0;
};

eng::SceneObject* Rect(const char* name, eng::SceneObject* parent) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>()->SetSizeDelta({100, 50});
  return object;
}

eng::ObjPtr<KVX::KVXToggle> Toggle(const char* name, eng::SceneObject* parent) {
  eng::SceneObject* object = Rect(name, parent);
  object->AddComponent<eng::Image>();
  auto* toggle = object->AddComponent<KVX::KVXToggle>();
  toggle->label = Rect("Label", object)->AddComponent<eng::Label>();
  return eng::ObjPtr<KVX::KVXToggle>(toggle);
}

// An item view that is a button.
Item_ZVM_Customize* MakeItem() {
  eng::SceneObject* object = Rect("Item", nullptr);
  auto* item = object->AddComponent<Item_ZVM_Customize>();
  auto* button = object->AddComponent<KVX::KVXButton>();
  button->SetTargetGraphic(object->AddComponent<eng::Image>());
  item->targetButton = eng::ObjPtr<KVX::KVXButton>(button);
  return item;
}

class PickerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = std::make_unique<view_test::Scene>();
    Port_ZVM_Customize_Host::Install(&host);
  }
  void TearDown() override {
    Port_ZVM_Customize_Host::Uninstall(&host);
    scene.reset();
  }
  CategoryPtr Category(const char* key, std::vector<int> sortNumbers) {
    std::vector<OptionPtr> options;
    int id = static_cast<int>(categories.size()) * 100;
    for (int sort : sortNumbers) {
      auto option = std::make_shared<Option>();
      option->_uniqueId = ++id;
      option->_sortNumber = sort;
      options.push_back(option);
    }
    auto category = std::make_shared<Category_ZVM_Customization>(
        KVX::Localization::LocKeyFromName(key), options,
        std::vector<Params_ZVM_Customize_Picker_Layout>{{}}, &MakeItem,
        [this](const OptionPtr&) { ++applied; }, [options] { return options.front(); });
    categories.push_back(category);
    return category;
  }
  Controller_ZVM_Customize_Picker* Open() {
    eng::SceneObject* root = Rect("Picker", nullptr);
    root->SetActive(false);
    auto* templ = root->AddComponent<Controller_ZVM_Customize_Picker>();
    eng::SceneObject* layout = Rect("Layout", root);
    auto* e = layout->AddComponent<Elements_ZVM_Customize_Picker>();
    eng::SceneObject* tabs = Rect("Tabs", layout);
    e->tabView = eng::ObjPtr<KVX::KVXToggleGroup>(tabs->AddComponent<KVX::KVXToggleGroup>());
    e->tabView->leftEndToggle = Toggle("Left", tabs);
    e->tabView->middleToggle = Toggle("Middle", tabs);
    e->tabView->rightEndToggle = Toggle("Right", tabs);
    e->noTabView = eng::ObjPtr<eng::SceneObject>(Rect("Header", layout));
    e->optionsLayout = eng::ObjPtr<eng::SceneObject>(Rect("Grid", layout));
    eng::SceneObject* selector = Rect("Selector", layout);
    e->selector =
        eng::ObjPtr<Selector_ZVM_Customize>(selector->AddComponent<Selector_ZVM_Customize>());
    templ->layoutPrefabs.emplace_back(e);
    picker = scene->ui->InstantiateMultiLayoutUI(templ, scene->root->GetTransform());
    eng::DestroyImmediate(root);
    picker->Configure(categories, categories.front());
    scene->ui->ShowView(picker);
    scene->Settle();
    return picker;
  }
  Elements_ZVM_Customize_Picker* E() { return picker->currentlyDisplayedElement(); }
  std::vector<int> ShownIds() {
    std::vector<int> ids;
    for (const auto& item : E()->activeItemViews) ids.push_back(item->option->uniqueId());
    return ids;
  }

  std::unique_ptr<view_test::Scene> scene;
  Host host;
  std::vector<CategoryPtr> categories;
  int applied = 0;
  Controller_ZVM_Customize_Picker* picker = nullptr;
};

TEST_F(PickerTest, OneCategoryShowsTheOtherHeaderAndItsOptionsInSortOrder) {
  Category("ZVM_DONE", {5, 1, 3});
  Open();
  EXPECT_FALSE(E()->tabView->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(E()->noTabView->ActiveSelf());
  EXPECT_EQ(ShownIds(), (std::vector<int>{2, 3, 1}));  // sort numbers 1, 3, 5
  ASSERT_TRUE(E()->selectedItemView);
  EXPECT_EQ(E()->selectedItemView->option->uniqueId(), 1);  // the active option
  EXPECT_TRUE(E()->selector->GetSceneObject()->ActiveSelf());
}

TEST_F(PickerTest, TwoCategoriesGiveTabsInListOrder) {
  Category("ZVM_DONE", {1});
  Category("ZVM_CANCEL", {1, 2});
  Open();
  EXPECT_TRUE(E()->tabView->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(E()->noTabView->ActiveSelf());
  ASSERT_EQ(E()->tabView->GetActiveToggleSize(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(E()->tabView->GetToggleAtIndex(i)->label->Text(),
              KVX::Localization::KVXLocalization::GetTranslatedValue(
                  categories[static_cast<std::size_t>(i)]->nameKey));
  }
}

TEST_F(PickerTest, TabChangesReloadOnlyForAnotherTabInRange) {
  Category("ZVM_DONE", {1});
  Category("ZVM_CANCEL", {1, 2});
  Open();
  eng::ObjPtr<Item_ZVM_Customize> first = E()->activeItemViews.front();
  picker->OnTabChanged(0);  // the selected tab again
  EXPECT_TRUE(first);
  EXPECT_EQ(host.taps, 0);
  for (int index : {-1, 2}) {
    eng::LogCapture log;
    picker->OnTabChanged(index);
    EXPECT_TRUE(
        log.Contains(eng::LogLevel::Error, "Unable to change customization category - index " +
                                               std::to_string(index) + " is not in range [0, 2]."));
    EXPECT_EQ(picker->selectedCategory, categories[0]);
  }
  picker->OnTabChanged(1);
  EXPECT_EQ(picker->selectedCategory, categories[1]);
  EXPECT_EQ(ShownIds(), (std::vector<int>{101, 102}));
  EXPECT_FALSE(first);
  EXPECT_EQ(host.taps, 1);
}

TEST_F(PickerTest, APickSelectsAndTellsTheHostWithoutApplying) {
  Category("ZVM_DONE", {1, 2, 3});
  Open();
  std::vector<int> picked;
  picker->SetSelectionCB([&picked](const CategoryPtr&, const OptionPtr& option) {
    picked.push_back(option->uniqueId());
  });
  eng::ObjPtr<Item_ZVM_Customize> third = E()->activeItemViews[2];
  third->targetButton->OnClick().Invoke();
  EXPECT_EQ(picked, (std::vector<int>{3}));
  EXPECT_EQ(E()->selectedItemView.Get(), third.Get());
  EXPECT_EQ(applied, 0);
  // Back without a cancel callback is consumed and changes nothing.
  EXPECT_TRUE(picker->HandleBackButtonPressed());
  EXPECT_TRUE(scene->ui->IsViewDisplayed(picker));
}

TEST_F(PickerTest, AHostThatDestroysThePickerOnAPickStopsIt) {
  Category("ZVM_DONE", {1, 2});
  Open();
  eng::ObjPtr<Controller_ZVM_Customize_Picker> alive(picker);
  picker->SetSelectionCB([this](const CategoryPtr&, const OptionPtr&) {
    eng::DestroyImmediate(picker->GetSceneObject());
  });
  eng::ObjPtr<KVX::KVXButton> button = E()->activeItemViews[1]->targetButton;
  button->OnClick().Invoke();
  EXPECT_FALSE(alive);
  EXPECT_FALSE(button);
}

}  // namespace customization_picker_test
