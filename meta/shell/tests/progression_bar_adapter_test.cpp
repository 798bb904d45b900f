// The standard UI manager driving a real progression bar through the adapter it installs: the
// bar slides in and out, fills from the given origin, takes touches, comes to the front and
// shows the unlocked titles, and each completion comes back to the caller; completions that
// destroy the manager or the bar from inside; the adapter installed only by the registered
// manager, never over another port, and removed only by the manager that installed it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_registry.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/graphics/material.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "framework/services/localization/localize_text.h"
#include "framework/services/localization/tests/localization_fixture.h"
#include "framework/ui/views/tests/view_test_scene.h"
#include "framework/ui/widgets/kvx_horizontal_fill.h"
#include "meta/progression/levels/controller_zvm_level_up.h"
#include "meta/progression/levels/controller_zvm_progression.h"
#include "meta/progression/levels/manager_zvm_progression.h"
#include "meta/progression/levels/particles_zvm_progression.h"
#include "meta/progression/levels/sequence_zvm_experience_animation.h"
#include "meta/progression/tests/progression_test_support.h"
#include "meta/shell/ui/adapter_zvm_progression_bar.h"
#include "meta/shell/ui/manager_zvm_standard_ui.h"
#include "meta/shell/ui/port_zvm_progression_bar.h"
#include "testing/frame_driver.h"

namespace progression_bar_adapter_test {

using ZVM::Progression::Manager_ZVM_Progression;
using ZVM::Progression::UI::Controller_ZVM_Progression;
using ZVM::Progression::UI::Elements_ZVM_Progression;
using ZVM::Progression::UI::Particles_ZVM_Progression;
using ZVM::Shell::Adapter_ZVM_Progression_Bar;
using ZVM::Shell::Manager_ZVM_Standard_UI;
using ZVM::Shell::Port_ZVM_Progression_Bar;

constexpr float kStep = 1.0f / 60.0f;

eng::SceneObject* Child(eng::SceneObject* parent, const char* name) {
  eng::SceneObject* child = eng::SceneObject::Create(name, parent);
  child->AddComponent<eng::LayoutRect>();
  return child;
}

KVX::Localization::LocalizeText* Text(eng::SceneObject* parent, const char* name) {
  eng::SceneObject* object = Child(parent, name);
  auto* text = object->AddComponent<KVX::Localization::LocalizeText>();
  text->targetText = object->AddComponent<eng::Label>();
  text->isSetInCode = true;
  return text;
}

// A bar template with one layout: fade group, title, level and XP texts, fill, touch graphic,
// coin and particles that land in the frame they leave.
Controller_ZVM_Progression* BuildTemplate() {
  eng::SceneObject* root = eng::SceneObject::Create("Bar");
  root->SetActive(false);
  root->AddComponent<eng::LayoutRect>();
  auto* controller = root->AddComponent<Controller_ZVM_Progression>();
  controller->showHideDuration = 0.25f;
  eng::SceneObject* layout = Child(root, "Layout");
  auto* e = layout->AddComponent<Elements_ZVM_Progression>();
  e->presentationTarget = layout->GetTransform();
  e->showHideCanvasGroup = layout->AddComponent<eng::CanvasGroup>();
  e->textCurrentTitle = Child(layout, "Title")->AddComponent<eng::Label>();
  e->barLvlLabel = Text(layout, "Level");
  e->barXPLabel = Text(layout, "Xp");
  eng::SceneObject* fill = Child(layout, "Fill");
  auto* slider = fill->AddComponent<KVX::KVXHorizontalFill>();
  slider->image = Child(fill, "Image")->AddComponent<eng::Image>();
  e->sliderXP = slider;
  e->interactableGraphics.emplace_back(Child(layout, "Touch")->AddComponent<eng::Image>());
  e->progressBarMaterial = std::make_shared<eng::Material>();
  e->progressBarMaterial->SetFloat(Elements_ZVM_Progression::STRIPE_ALPHA, 0.0f);
  eng::SceneObject* coin = Child(layout, "Coin");
  e->xpProgressCoinIcon = coin->GetTransform();
  auto* particles = Child(layout, "Particles")->AddComponent<Particles_ZVM_Progression>();
  particles->particleTemplate = Child(layout, "Spark");
  particles->destinationTransform = coin->GetTransform();
  particles->particleLifetime = 0.0f;
  particles->animationSpawnDuration = 0.2f;
  particles->experiencePointsPerParticle = 30.0f;
  e->experienceParticles = particles;
  e->titleBadge = Child(layout, "Badge");
  e->titlesCanvasGroup = Child(layout, "Titles")->AddComponent<eng::CanvasGroup>();
  controller->layoutPrefabs.emplace_back(e);
  return controller;
}

class ProgressionBarAdapterTest : public localization_test_support::LocalizationRun {
 protected:
  void SetUp() override {
    LocalizationRun::SetUp();
    scene = std::make_unique<view_test::BasicScene<Manager_ZVM_Standard_UI>>();
    ui = scene->ui;
    eng::SceneObject::Create("App")->AddComponent<progression_test_support::TestAppManager>();
    progression = eng::SceneObject::Create("Progression")->AddComponent<Manager_ZVM_Progression>();
    progression->levelData = progression_test_support::Levels({0, 100, 150, 400});
    progression->titles = progression_test_support::Titles({1, 5});
    progression->SetPlayerLevel(1);
    progression->SetExpForCurrentPlayerLevel(50);
    progression->DoFirstUpdate();
    Controller_ZVM_Progression* templ = BuildTemplate();
    bar = scene->ui->InstantiateMultiLayoutUI(templ, scene->root->GetTransform());
    eng::DestroyImmediate(templ->GetSceneObject());
    handle = eng::ObjPtr<Controller_ZVM_Progression>(bar);
    // Something drawn after the bar, for it to come in front of.
    Child(scene->canvas, "Later");
    ui->SetProgressionBarController(bar);
  }
  void TearDown() override { scene.reset(); }

  Elements_ZVM_Progression* E() const {
    return handle ? bar->currentlyDisplayedElement() : nullptr;
  }
  // One frame of the world, the tweens and the UI manager, which drives the bar while
  // progression is on; the bar is driven here otherwise.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      world.Tick();
      scene->Frame(kStep);
      if (handle && !Manager_ZVM_Progression::IsProgressionEnabled())
        bar->DoUpdate(KVX::KVXTimeVals(kStep, kStep));
    }
  }
  // Frames until the bar has stopped filling (at most five seconds).
  void UntilFilled() {
    for (int i = 0; i < 300 && E() != nullptr && E()->isAnimating(); ++i) Frames(1);
  }
  bool BarInFront() const {
    eng::Transform* t = bar->GetTransform();
    return t->SiblingIndex() == t->Parent()->ChildCount() - 1;
  }

  testing_support::FrameDriver world{kStep};
  std::unique_ptr<view_test::BasicScene<Manager_ZVM_Standard_UI>> scene;
  Manager_ZVM_Standard_UI* ui = nullptr;
  Manager_ZVM_Progression* progression = nullptr;
  Controller_ZVM_Progression* bar = nullptr;
  eng::ObjPtr<Controller_ZVM_Progression> handle;
};

TEST_F(ProgressionBarAdapterTest, TheShellsBarCallsReachTheRealBarAndItsCompletionsComeBack) {
  ASSERT_EQ(Port_ZVM_Progression_Bar::installed(), &Adapter_ZVM_Progression_Bar::Shared());
  int shown = 0, filled = 0, cancelled = 0, dropped = 0, hidden = 0;

  ui->ShowProgressionUI(true, [&] { ++shown; });
  EXPECT_TRUE(bar->visible());
  EXPECT_TRUE(BarInFront());
  EXPECT_EQ(shown, 0);  // it slides in first
  Frames(30);
  EXPECT_EQ(shown, 1);
  ASSERT_NE(E(), nullptr);
  EXPECT_TRUE(E()->GetSceneObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(E()->showHideCanvasGroup->Alpha(), 1.0f);
  EXPECT_TRUE(E()->showHideCanvasGroup->Interactable());

  // The fill leaves from the given point and comes back once the bar is full.
  ui->StartProgressionAnimation(eng::Vector3(120, -40, 0), 60, [&] { ++filled; });
  EXPECT_TRUE(E()->isAnimating());
  eng::SceneObject* origin =
      bar->GetSceneObject()->FindChild(Adapter_ZVM_Progression_Bar::kParticleOriginName);
  ASSERT_NE(origin, nullptr);
  EXPECT_FLOAT_EQ(origin->GetTransform()->Position().x, 120.0f);
  EXPECT_FLOAT_EQ(origin->GetTransform()->Position().y, -40.0f);
  // A second fill while one runs is ignored.
  ui->StartProgressionAnimation(eng::Vector3(), 60, [&] { ++dropped; });
  UntilFilled();
  EXPECT_FALSE(E()->isAnimating());
  EXPECT_EQ(filled, 1);
  EXPECT_EQ(dropped, 0);

  // Touches off: the bar's graphics and group stop taking them, and it comes to the front.
  Child(scene->canvas, "Newer");
  ui->SetProgressUIInteractable(false);
  EXPECT_FALSE(E()->showHideCanvasGroup->Interactable());
  EXPECT_FALSE(E()->interactableGraphics.front()->Enabled());
  EXPECT_TRUE(BarInFront());

  E()->textCurrentTitle->SetText("");
  ui->ShowProgressionAutomaticTitle();
  EXPECT_EQ(E()->textCurrentTitle->Text(), bar->GetCurrentTitle());
  EXPECT_FALSE(bar->GetCurrentTitle().empty());

  // A cancel ends the fill at once, with its completion only when asked.
  ui->StartProgressionAnimation(eng::Vector3(), 60, [&] { ++cancelled; });
  ASSERT_TRUE(E()->isAnimating());
  ui->CancelProgressionAnimations(true);
  EXPECT_FALSE(E()->isAnimating());
  EXPECT_EQ(cancelled, 1);
  ui->StartProgressionAnimation(eng::Vector3(), 60, [&] { ++dropped; });
  ui->CancelProgressionAnimations(false);
  Frames(30);
  EXPECT_EQ(dropped, 0);

  ui->HideProgressionUI([&] { ++hidden; });
  EXPECT_FALSE(bar->visible());
  EXPECT_EQ(hidden, 0);  // it slides out first
  Frames(30);
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(E() != nullptr && E()->GetSceneObject()->ActiveSelf());
  // A hidden bar does not hide again.
  ui->HideProgressionUI([&] { ++dropped; });
  Frames(30);
  EXPECT_EQ(dropped, 0);
  EXPECT_EQ(shown, 1);
}

TEST_F(ProgressionBarAdapterTest, TheRealBarsCompletionsMayDestroyTheManagerOrTheBar) {
  enum class Call { Show, Hide, Fill, CancelFill };
  struct Case {
    std::string name;
    Call call;
    bool destroyBar;
  };
  const std::vector<Case> cases{
      {"the bar's arrival destroys the manager", Call::Show, false},
      {"the bar's departure destroys the manager", Call::Hide, false},
      {"the fill's end destroys the manager", Call::Fill, false},
      {"the cancelled fill's completion destroys the manager", Call::CancelFill, false},
      {"the bar's arrival destroys the bar", Call::Show, true},
      {"the fill's end destroys the bar", Call::Fill, true},
      {"the cancelled fill's completion destroys the bar", Call::CancelFill, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (ui == nullptr) ui = eng::SceneObject::Create("UI")->AddComponent<Manager_ZVM_Standard_UI>();
    if (!handle) {
      Controller_ZVM_Progression* templ = BuildTemplate();
      bar = ui->InstantiateMultiLayoutUI(templ, scene->root->GetTransform());
      eng::DestroyImmediate(templ->GetSceneObject());
      handle = eng::ObjPtr<Controller_ZVM_Progression>(bar);
    }
    ASSERT_EQ(Port_ZVM_Progression_Bar::installed(), &Adapter_ZVM_Progression_Bar::Shared());
    ui->SetProgressionBarController(bar);
    if (c.call != Call::Show) {
      ui->ShowProgressionUI(false, nullptr);
      Frames(30);
    }
    int calls = 0;
    auto destroy = [&] {
      ++calls;
      if (c.destroyBar) {
        eng::DestroyImmediate(handle->GetSceneObject());
      } else {
        eng::DestroyImmediate(ui);
        ui = nullptr;
      }
    };
    switch (c.call) {
      case Call::Show:
        ui->ShowProgressionUI(false, destroy);
        break;
      case Call::Hide:
        ui->HideProgressionUI(destroy);
        break;
      case Call::Fill:
        ui->StartProgressionAnimation(eng::Vector3(5, 5, 0), 60, destroy);
        break;
      case Call::CancelFill:
        ui->StartProgressionAnimation(eng::Vector3(5, 5, 0), 60, destroy);
        ui->CancelProgressionAnimations(true);
        break;
    }
    Frames(300);
    EXPECT_EQ(calls, 1);
    if (c.destroyBar) {
      EXPECT_FALSE(handle);
      ASSERT_NE(ui, nullptr);
      ui->SetProgressionBarController(nullptr);
      // Without a bar the show calls back at once and nothing reaches the port.
      int shown = 0;
      ui->ShowProgressionUI(false, [&] { ++shown; });
      EXPECT_EQ(shown, 1);
    } else {
      EXPECT_EQ(ui, nullptr);
      EXPECT_EQ(Manager_ZVM_Standard_UI::zvmInstance(), nullptr);
      // The manager that installed the adapter took it with it.
      EXPECT_EQ(Port_ZVM_Progression_Bar::installed(), nullptr);
    }
  }
}

// Stands in for another owner's port.
class OtherPort final : public Port_ZVM_Progression_Bar {
 public:
  void ShowProgressionUI(Bar&, const KVX::KVXLayout&, bool, std::function<void()>) override {}
  void HideProgressionUI(Bar&, std::function<void()>) override {}
  void SetInteractable(Bar&, bool) override {}
  void BringToFront(Bar&) override {}
  void ShowTitlesUnlocked(Bar&) override {}
  void StartProgressionAnimation(Bar&, const eng::Vector3&, uint32_t,
                                 std::function<void()>) override {}
  void CancelAnimation(Bar&, bool) override {}
  void ReloadView(Bar&) override {}
};

// The level-up step over the shell's real dialog: on a significant level the dialog
// celebrates until the player opens the bar's title list over it.
TEST_F(ProgressionBarAdapterTest, OpeningTheTitleListOverTheLevelUpDialogStopsItsCelebration) {
  using ZVM::Progression::UI::Controller_ZVM_Level_Up;
  using ZVM::Progression::UI::Elements_ZVM_Level_Up;
  eng::AssetRegistry::RegisterTemplate("UI/Shell/CelebratingLevelUp", [] {
    eng::SceneObject* root = eng::SceneObject::Create("LevelUp");
    root->AddComponent<eng::LayoutRect>();
    auto* controller = root->AddComponent<Controller_ZVM_Level_Up>();
    eng::SceneObject* layout = Child(root, "Layout");
    auto* e = layout->AddComponent<Elements_ZVM_Level_Up>();
    e->significantLevelObject = Child(layout, "Celebration");
    e->significantLevelObject->SetActive(false);
    controller->layoutPrefabs.emplace_back(e);
    return root;
  });
  auto defs = std::make_shared<ZVM::Shell::Definitions_ZVM_Standard_Lazy_Loading>();
  defs->levelUpPath.SetAssetPath("Assets/Game/Resources/UI/Shell/CelebratingLevelUp.prefab");
  ui->standardPrefabDefs = defs;
  progression->levelData->significantLevelUpInterval = 2;

  bool done = false;
  auto step = std::make_shared<ZVM::Progression::Animations::Sequence_ZVM_Level_Up_Animation>(2);
  step->StartSequence([&done] { done = true; });
  Frames(30);
  Controller_ZVM_Level_Up* dialog = ui->levelUpController.Get();
  ASSERT_NE(dialog, nullptr);
  Elements_ZVM_Level_Up* shown = dialog->currentlyDisplayedElement();
  ASSERT_NE(shown, nullptr);
  ASSERT_TRUE(shown->significantLevelObject->ActiveSelf());

  // The bar's title list opens (the bar is interactable over the dialog).
  ASSERT_TRUE(bar->CanTitleBeChanged());
  bar->SetTitlePopupVisible(true);
  EXPECT_FALSE(shown->significantLevelObject->ActiveSelf());
  EXPECT_FALSE(done);

  // Once the step is gone a later opening reaches nothing.
  bar->SetTitlePopupVisible(false);
  dialog->OnDoneButtonPressed();
  Frames(30);
  EXPECT_TRUE(done);
  step.reset();
  bar->SetTitlePopupVisible(true);
  EXPECT_EQ(ui->levelUpController.Get(), nullptr);
}

TEST_F(ProgressionBarAdapterTest,
       OnlyTheManagerThatInstalledTheAdapterRemovesItAndItNeverReplacesAnotherPort) {
  ASSERT_EQ(Port_ZVM_Progression_Bar::installed(), &Adapter_ZVM_Progression_Bar::Shared());
  // A second manager is not the registered one: it installs nothing and removes nothing.
  auto* second = eng::SceneObject::Create("Second")->AddComponent<Manager_ZVM_Standard_UI>();
  eng::DestroyImmediate(second->GetSceneObject());
  EXPECT_EQ(Port_ZVM_Progression_Bar::installed(), &Adapter_ZVM_Progression_Bar::Shared());

  eng::DestroyImmediate(ui);
  ui = nullptr;
  EXPECT_EQ(Port_ZVM_Progression_Bar::installed(), nullptr);

  OtherPort other;
  Port_ZVM_Progression_Bar::Install(&other);
  ui = eng::SceneObject::Create("UI")->AddComponent<Manager_ZVM_Standard_UI>();
  EXPECT_EQ(Port_ZVM_Progression_Bar::installed(), &other);
  eng::DestroyImmediate(ui);
  ui = nullptr;
  EXPECT_EQ(Port_ZVM_Progression_Bar::installed(), &other);
  Port_ZVM_Progression_Bar::Uninstall(&other);
}

}  // namespace progression_bar_adapter_test
