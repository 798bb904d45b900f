/*
 * Checks a screen that owns several elements views, each meant for some devices, orientations and
 * aspect ratios, and shows the one that fits. Templates builds elements and screens under an
 * inactive holder; the UI manager copies a screen and initialises it, which drops unsuitable
 * templates, copies the rest and shows one. After that a change of screen size passes from the
 * screen component through the manager's onLayoutChanged to the live screens, which switch their
 * elements. Later tests add safe areas, dimming, stack animations and hooks that destroy objects
 * in the middle of a switch. A test makes its Scene before its Templates, which keeps a reference
 * to it.
 */
#include "framework/ui/views/kvx_multi_layout_ui.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_registry.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/platform/screen.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/base/kvx_string_backed_asset.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "framework/ui/views/tests/view_test_scene.h"

namespace {

using Strings = std::vector<std::string>;
using KVX::KVXLayout;
using D = KVXLayout::LayoutDevices;
using O = KVXLayout::LayoutOrientations;
using A = KVXLayout::LayoutAspectRatios;
using view_test::Scene;

// An elements view whose enable and disable run a test's action (copies keep it).
class Elements : public eng::Cloneable<Elements, KVX::KVXMultiLayoutElementBase> {
 public:
  std::function<void()> onEnable;
  std::function<void()> onDisable;

 protected:
  void OnEnable() override {
    if (onEnable) onEnable();
  }
  void OnDisable() override {
    if (onDisable) onDisable();
  }
};

// A screen that is a dimmable view on the stack, presented through its displayed elements.
class TestScreen : public eng::Cloneable<TestScreen, KVX::KVXMultiLayoutUI<Elements>>,
                   public KVX::KVXIPresentableUIView,
                   public KVX::KVXIDimmableView {
 public:
  void ViewWillBeShown() override {}
  void ViewWasShown() override {}
  void ViewWillBeDismissed() override {}
  void ViewWasDismissed() override {}
  bool HandleBackButtonPressed() override { return false; }
  // Both presentation getters ask for the displayed elements on each call, so after a layout
  // switch the manager works with the new panel. They give null while no elements are shown, as
  // for a screen whose only template is missing.
  const KVX::KVXPresentationParams* GetPresentationParams() override {
    Elements* shown = currentlyDisplayedElement();
    return shown != nullptr ? shown->GetPresentationParams() : nullptr;
  }
  eng::Transform* GetPresentationTarget() override {
    Elements* shown = currentlyDisplayedElement();
    return shown != nullptr ? shown->GetPresentationTarget() : nullptr;
  }
  bool onlyDimTablet() const override { return false; }
  bool clickingDimmerDismissesView() const override { return false; }
  void ViewDismissedByClickingDimmer() override {}
  // The qualified name picks the multi-layout base's answer for the dimmable interface; an
  // unqualified call would enter this override again without end.
  bool ShouldDoSafeAreaDim() override { return KVXMultiLayoutUI::ShouldDoSafeAreaDim(); }
};

// A screen that is nothing but a controller.
using PlainScreen = KVX::KVXMultiLayoutUI<Elements>;

struct Templates {
  explicit Templates(Scene& s) : scene(s) {
    holder = eng::SceneObject::Create("Templates");
    // Templates live under an inactive parent, so their enable hooks stay quiet; it is the copies
    // placed elsewhere that become active.
    holder->SetActive(false);
  }

  // An elements view with a panel that its tweens move.
  Elements* MakeElements(const std::string& name, KVXLayout layout, bool withParams = true) {
    auto* object = eng::SceneObject::Create(name, holder);
    object->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0},
                                                       {0, 0});
    auto* panel = eng::SceneObject::Create("Panel", object)->AddComponent<eng::LayoutRect>();
    panel->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 900});
    auto* elements = object->AddComponent<Elements>();
    elements->_layoutType = layout;
    elements->presentationTarget = panel;
    if (withParams) elements->presentationParams = std::make_shared<KVX::KVXPresentationParams>();
    return elements;
  }

  template <class Screen = TestScreen>
  Screen* MakeScreen(const std::string& name, const std::vector<Elements*>& layouts) {
    auto* object = eng::SceneObject::Create(name, holder);
    // A copy that merely kept these values would sit at 40, 40 with a size delta of -80, so a test
    // that reads zeros knows that the screen was laid out anew.
    object->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {40, 40},
                                                       {-80, -80});
    auto* screen = object->AddComponent<Screen>();
    for (Elements* layout : layouts) screen->layoutPrefabs.emplace_back(layout);
    return screen;
  }

  Scene& scene;
  eng::SceneObject* holder = nullptr;
};

// Each argument is a set of bits: device 1 is a phone and 2 a tablet, orientation 1 is portrait
// and 2 landscape, and 3 means both. -1 has every bit set and so fits anything.
KVXLayout Layout(int device, int orientation, int aspect) {
  return KVXLayout(static_cast<D>(device), static_cast<O>(orientation), static_cast<A>(aspect));
}

template <class Screen>
Strings MadeNames(Screen* screen) {
  Strings names;
  for (const auto& entry : screen->GetInstancedLayouts())
    names.push_back(entry ? entry->Name() : "<gone>");
  return names;
}

template <class Screen>
Strings TemplateNames(Screen* screen) {
  Strings names;
  for (const auto& entry : screen->layoutPrefabs) names.push_back(entry ? entry->Name() : "<none>");
  return names;
}

// Reads the objects' own active flags, not currentlyDisplayedElement, so elements left active
// after a switch turn up as a second name.
template <class Screen>
Strings ActiveNames(Screen* screen) {
  Strings names;
  for (const auto& entry : screen->GetInstancedLayouts()) {
    if (entry && entry->GetSceneObject()->ActiveSelf()) names.push_back(entry->Name());
  }
  return names;
}

// One update by hand is enough for the new size to reach the screens: the switch happens inside
// DoUpdate, so callers can check the result on return without running a frame.
void Resize(Scene& scene, int width, int height) {
  eng::Screen::SetSize(width, height);
  scene.screen->DoUpdate({});
}

TEST(KVXMultiLayoutUI, TemplatesForAnotherDeviceAreDroppedAndNeverMade) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, int>> templates;  // name and device; device 0 = missing
    Strings kept;
    Strings made;
  };
  // On this phone a tablet template is dropped only if something else fits. When none fits, the
  // first template is kept, so TabletA and TabletB leave just TabletA. Elements are made from the
  // end of the list, which turns Any, Phone into Phone, Any. A missing entry stays in the list
  // only when there is nothing else, and then no elements are made.
  const std::vector<Case> cases{
      {"phone and tablet", {{"Phone", 1}, {"Tablet", 2}}, {"Phone"}, {"Phone(Clone)"}},
      {"tablet and phone", {{"Tablet", 2}, {"Phone", 1}}, {"Phone"}, {"Phone(Clone)"}},
      {"only a tablet", {{"Tablet", 2}}, {"Tablet"}, {"Tablet(Clone)"}},
      {"two tablets", {{"TabletA", 2}, {"TabletB", 2}}, {"TabletA"}, {"TabletA(Clone)"}},
      {"any, phone, tablet",
       {{"Any", -1}, {"Phone", 1}, {"Tablet", 2}},
       {"Any", "Phone"},
       {"Phone(Clone)", "Any(Clone)"}},
      {"both devices", {{"Both", 3}}, {"Both"}, {"Both(Clone)"}},
      {"a missing template", {{"Phone", 1}, {"", 0}}, {"Phone"}, {"Phone(Clone)"}},
      {"only a missing template", {{"", 0}}, {"<none>"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    Templates templates(scene);
    std::vector<Elements*> layouts;
    for (const auto& [name, device] : c.templates) {
      layouts.push_back(device == 0 ? nullptr
                                    : templates.MakeElements(name, Layout(device, -1, -1)));
    }
    TestScreen* screen =
        scene.ui->InstantiateMultiLayoutUI(templates.MakeScreen("Screen", layouts));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(TemplateNames(screen), c.kept);
    EXPECT_EQ(MadeNames(screen), c.made);
    // Nothing else was made under the screen.
    EXPECT_EQ(screen->GetTransform()->ChildCount(), static_cast<int>(c.made.size()));
    EXPECT_EQ(screen->currentlyDisplayedElement() != nullptr, !c.made.empty());
  }
}

TEST(KVXMultiLayoutUI, TheFirstMatchingElementsViewShowsAndFollowsTheScreen) {
  Scene scene;
  Templates templates(scene);
  // Made in the reverse order: Wide, Either, Any.
  TestScreen* screen = scene.ui->InstantiateMultiLayoutUI(
      templates.MakeScreen("Screen", {templates.MakeElements("Any", Layout(-1, -1, -1)),
                                      templates.MakeElements("Either", Layout(1, 3, 1)),
                                      templates.MakeElements("Wide", Layout(1, 2, 2))}));
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(MadeNames(screen), (Strings{"Wide(Clone)", "Either(Clone)", "Any(Clone)"}));

  struct Case {
    int width, height;
    std::string shown;
  };
  // The made order is also the search order, so a catch-all template belongs first in
  // layoutPrefabs. At 1080x1920 Wide fails on orientation and Either on aspect ratio, so Any is
  // reached; 1920x1080 stops at Wide. 1200x1600 and 1600x1200 have the same 4:3 sides, which Wide
  // rejects and Either accepts in both orientations. The last size repeats the first to show that
  // switching back works.
  for (const Case& c : {Case{1080, 1920, "Any(Clone)"}, Case{1920, 1080, "Wide(Clone)"},
                        Case{1200, 1600, "Either(Clone)"}, Case{1600, 1200, "Either(Clone)"},
                        Case{1080, 1920, "Any(Clone)"}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Resize(scene, c.width, c.height);
    ASSERT_NE(screen->currentlyDisplayedElement(), nullptr);
    EXPECT_EQ(screen->currentlyDisplayedElement()->Name(), c.shown);
    EXPECT_EQ(ActiveNames(screen), Strings{c.shown});
  }

  // Asking without hiding changes no active state.
  EXPECT_EQ(screen->GetMatchingLayout(Layout(1, 2, 2))->Name(), "Wide(Clone)");
  EXPECT_EQ(ActiveNames(screen), Strings{"Any(Clone)"});

  // A destroyed screen stops listening; the others keep switching.
  TestScreen* other = scene.ui->InstantiateMultiLayoutUI(
      templates.MakeScreen("Other", {templates.MakeElements("Any", Layout(-1, -1, -1)),
                                     templates.MakeElements("Wide", Layout(1, 2, 2))}));
  ASSERT_NE(other, nullptr);
  const int listeners = scene.ui->onLayoutChanged.ListenerCount();
  eng::DestroyImmediate(screen->GetSceneObject());
  EXPECT_EQ(scene.ui->onLayoutChanged.ListenerCount(), listeners - 1);
  Resize(scene, 1920, 1080);
  EXPECT_EQ(ActiveNames(other), Strings{"Wide(Clone)"});
}

TEST(KVXMultiLayoutUI, WithoutAMatchTheLastMadeElementsViewShows) {
  Scene scene;  // phone portrait, 16:9
  Templates templates(scene);
  // Both elements want landscape while the screen is portrait. The fallback is the last one made,
  // hence the first in layoutPrefabs; it is not the first made, LandscapeWide.
  TestScreen* screen = scene.ui->InstantiateMultiLayoutUI(
      templates.MakeScreen("Screen", {templates.MakeElements("Landscape", Layout(1, 2, -1)),
                                      templates.MakeElements("LandscapeWide", Layout(1, 2, 2))}));
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(MadeNames(screen), (Strings{"LandscapeWide(Clone)", "Landscape(Clone)"}));
  EXPECT_EQ(screen->currentlyDisplayedElement()->Name(), "Landscape(Clone)");
  EXPECT_EQ(ActiveNames(screen), Strings{"Landscape(Clone)"});
}

TEST(KVXMultiLayoutUI, TheShownElementsViewFitsTheScreenAndIsPutInPlace) {
  // A notch of 120 and a home bar of 60 pixels on 1080 × 1920 (one unit a pixel).
  Scene scene(1080, 1920, eng::Rect(0, 60, 1080, 1740));
  Templates templates(scene);
  Elements* framed = templates.MakeElements("Framed", Layout(-1, 1, -1));
  framed->_constrainToSafeArea = true;
  // The panel starts far below its place, as if slid out, so the 0 read further down proves that
  // showing the elements moved it.
  framed->presentationTarget->SetLocalPosition({0, -1500, 0});
  Elements* bare = templates.MakeElements("Bare", Layout(-1, 2, -1), false);
  eng::LayoutRect::Of(bare->GetSceneObject())->SetAnchoredPosition({30, 70});
  TestScreen* screen =
      scene.ui->InstantiateMultiLayoutUI(templates.MakeScreen("Screen", {bare, framed}));
  ASSERT_NE(screen, nullptr);
  eng::LayoutRect* rect = eng::LayoutRect::Of(screen->GetSceneObject());

  // Portrait: the framed view, its panel at its shown place, the screen within the safe area.
  Elements* shown = screen->currentlyDisplayedElement();
  ASSERT_EQ(shown->Name(), "Framed(Clone)");
  EXPECT_NEAR(shown->GetPresentationTarget()->LocalPosition().y, 0.0f, 1e-3f);
  // The safe area runs from 60 to 60 + 1740 = 1800. Against a height of 1920 that leaves insets of
  // 60 at the bottom and 120 at the top, the latter negative because OffsetMax is measured from
  // the upper right anchor.
  EXPECT_NEAR(rect->OffsetMin().y, 60.0f, 1e-3f);
  EXPECT_NEAR(rect->OffsetMax().y, -120.0f, 1e-3f);

  // Landscape: the bare view goes to its anchors and the screen fills its parent.
  Resize(scene, 1920, 1080);
  shown = screen->currentlyDisplayedElement();
  ASSERT_EQ(shown->Name(), "Bare(Clone)");
  EXPECT_EQ(eng::LayoutRect::Of(shown->GetSceneObject())->AnchoredPosition(), eng::Vector2(0, 0));
  EXPECT_EQ(rect->AnchoredPosition(), eng::Vector2(0, 0));
  EXPECT_EQ(rect->SizeDelta(), eng::Vector2(0, 0));
}

TEST(KVXMultiLayoutUI, OnlyACoveringFramedDimmableScreenDimsTheSafeArea) {
  struct Case {
    const char* name;
    std::optional<eng::Rect> safeArea;
    bool covering, framed, dimmable, expected;
  };
  const eng::Rect notch(0, 0, 1080, 1800);
  // The first row lacks the notch, the second meets every condition, and each of the rest takes
  // one away, so a failing row points to the condition that went wrong. The notch leaves 1920 -
  // 1800 = 120 pixels at the top.
  for (const Case& c :
       {Case{"safe area is the screen", std::nullopt, true, true, true, false},
        Case{"notch", notch, true, true, true, true},
        Case{"notch, not covering", notch, false, true, true, false},
        Case{"notch, not framed", notch, true, false, true, false},
        Case{"notch, a screen that does not dim", notch, true, true, false, false}}) {
    SCOPED_TRACE(c.name);
    Scene scene(1080, 1920, c.safeArea);
    Templates templates(scene);
    Elements* elements = templates.MakeElements("Elements", KVXLayout());
    elements->_isCovering = c.covering;
    elements->_constrainToSafeArea = c.framed;
    if (c.dimmable) {
      TestScreen* screen =
          scene.ui->InstantiateMultiLayoutUI(templates.MakeScreen("Screen", {elements}));
      EXPECT_EQ(screen->ShouldDoSafeAreaDim(), c.expected);
      // The manager asks it when it is pushed: it takes the safe-area dimmer only then.
      scene.ui->ShowView(screen);
      // The safe-area dimmer may not exist if no view has needed it, so null counts as unused.
      // Exactly one of the two dimmers ends up with a user: the safe-area one when the screen asks
      // for it, otherwise the scene's.
      KVX::KVXBackgroundDimmerShared* safe = scene.ui->sharedSafeAreaDimmer.Get();
      EXPECT_EQ(safe != nullptr && safe->HasUsers(), c.expected);
      EXPECT_EQ(scene.dimmer->HasUsers(), !c.expected);
    } else {
      PlainScreen* screen = scene.ui->InstantiateMultiLayoutUI(
          templates.MakeScreen<PlainScreen>("Screen", {elements}));
      EXPECT_EQ(screen->ShouldDoSafeAreaDim(), c.expected);
    }
  }
}

TEST(KVXMultiLayoutUI, ScreensAreMadeUnderTheCanvasAParentOrFromTheResources) {
  Scene scene;
  Templates templates(scene);
  TestScreen* templ =
      templates.MakeScreen("Shop", {templates.MakeElements("Elements", KVXLayout())});
  // The cast is needed because the overload for assets takes a pointer as well; a bare nullptr
  // would not say which is meant.
  EXPECT_EQ(scene.ui->InstantiateMultiLayoutUI<TestScreen>(static_cast<const TestScreen*>(nullptr)),
            nullptr);

  TestScreen* onCanvas = scene.ui->InstantiateMultiLayoutUI(templ);
  ASSERT_NE(onCanvas, nullptr);
  EXPECT_EQ(onCanvas->GetSceneObject()->Parent(), scene.canvas);
  EXPECT_EQ(eng::LayoutRect::Of(onCanvas->GetSceneObject())->AnchoredPosition(),
            eng::Vector2(0, 0));
  EXPECT_EQ(MadeNames(onCanvas), Strings{"Elements(Clone)"});
  // The template itself stays as it was.
  EXPECT_TRUE(templ->GetInstancedLayouts().empty());

  auto* holder = eng::SceneObject::Create("Holder", scene.canvas)->AddComponent<eng::LayoutRect>();
  TestScreen* underHolder = scene.ui->InstantiateMultiLayoutUI(templ, holder);
  ASSERT_NE(underHolder, nullptr);
  EXPECT_EQ(underHolder->GetSceneObject()->Parent(), holder->GetSceneObject());
  EXPECT_EQ(scene.ui->InstantiateMultiLayoutUI(templ, nullptr)->GetSceneObject()->Parent(),
            scene.canvas);

  // From the resources: the template's tree is built under the canvas and initialised.
  Elements* shopElements = templates.MakeElements("ShopElements", Layout(1, -1, -1));
  // The registered name is what follows Resources/ in the asset path, without the extension:
  // Assets/Game/Resources/UI/Screens/Shop.prefab is looked up as UI/Screens/Shop.
  eng::AssetRegistry::RegisterTemplate("UI/Screens/Shop", [shopElements] {
    auto* object = eng::SceneObject::Create("ShopScreen");
    object->AddComponent<eng::LayoutRect>();
    object->AddComponent<TestScreen>()->layoutPrefabs.emplace_back(shopElements);
    return object;
  });
  eng::AssetRegistry::RegisterTemplate("UI/Screens/Empty",
                                       [] { return eng::SceneObject::Create("EmptyScreen"); });
  const KVX::KVXStringBackedGameObjectAsset shopAsset(
      "Assets/Game/Resources/UI/Screens/Shop.prefab");
  TestScreen* loaded = scene.ui->InstantiateMultiLayoutUI<TestScreen>(&shopAsset);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Name(), "ShopScreen(Clone)");
  EXPECT_EQ(loaded->GetSceneObject()->Parent(), scene.canvas);
  EXPECT_EQ(ActiveNames(loaded), Strings{"ShopElements(Clone)"});

  struct Refused {
    const char* name;
    std::optional<std::string> path;
    size_t errors;
  };
  // A null asset or an unset path is refused without an error, while a path that names something
  // unusable logs one. In the last row the resource exists but holds no TestScreen, so anything
  // made from it must be removed again for the child count to hold.
  for (const Refused& c :
       {Refused{"no asset", std::nullopt, 0}, Refused{"unset path", std::string(), 0},
        Refused{"missing resource", std::string("Assets/Resources/UI/Screens/Gone.prefab"), 1},
        Refused{"no screen in it", std::string("Assets/Resources/UI/Screens/Empty.prefab"), 1}}) {
    SCOPED_TRACE(c.name);
    const int children = scene.canvas->GetTransform()->ChildCount();
    const KVX::KVXStringBackedGameObjectAsset asset(c.path.value_or(""));
    eng::LogCapture log;
    EXPECT_EQ(scene.ui->InstantiateMultiLayoutUI<TestScreen>(c.path ? &asset : nullptr), nullptr);
    EXPECT_EQ(log.Count(eng::LogLevel::Error), c.errors);
    EXPECT_EQ(scene.canvas->GetTransform()->ChildCount(), children) << "nothing is left behind";
  }
}

TEST(KVXMultiLayoutUI, AScreenOnTheStackSwitchesLayoutWhenTheScreenTurns) {
  Scene scene;
  Templates templates(scene);
  TestScreen* screen = scene.ui->InstantiateMultiLayoutUI(
      templates.MakeScreen("Screen", {templates.MakeElements("Portrait", Layout(1, 1, -1)),
                                      templates.MakeElements("Landscape", Layout(1, 2, -1))}));
  ASSERT_NE(screen, nullptr);
  // A layout change ends a running show, as the turn below does, so the one left from the start
  // has to be delivered before ShowView; otherwise the slide would be cut short.
  scene.Frame();  // the first update's change is handed on
  scene.ui->ShowView(screen);
  scene.Frame();
  eng::Transform* portraitPanel = screen->GetPresentationTarget();
  ASSERT_NE(portraitPanel, nullptr);
  EXPECT_LT(portraitPanel->LocalPosition().y, -100.0f) << "still sliding in";

  // The turn ends the show and puts the landscape elements in their shown place.
  ASSERT_TRUE(eng::Screen::RotateDevice(eng::ScreenOrientation::LandscapeLeft));
  scene.screen->DoUpdate({});
  EXPECT_FALSE(scene.ui->IsViewAnimating());
  EXPECT_EQ(screen->currentlyDisplayedElement()->Name(), "Landscape(Clone)");
  EXPECT_EQ(ActiveNames(screen), Strings{"Landscape(Clone)"});
  // The target is asked for again instead of reusing portraitPanel: it now belongs to the
  // landscape elements, which took no part in the slide and must still stand at their place.
  EXPECT_NEAR(screen->GetPresentationTarget()->LocalPosition().y, 0.0f, 1e-3f);

  // Dismissed, it slides out with the landscape elements' parameters.
  EXPECT_TRUE(scene.ui->DismissView(screen));
  scene.Settle();
  EXPECT_FALSE(screen->GetSceneObject()->ActiveSelf());
  // The panel's shown place is 0 in the middle, so below -540 its centre has left a screen that is
  // 1080 high.
  EXPECT_LT(screen->GetPresentationTarget()->LocalPosition().y, -540.0f);
}

TEST(KVXMultiLayoutUI, EachLayoutIsVisitedInMakingOrderUntilTheScreenGoes) {
  Scene scene;
  Templates templates(scene);
  TestScreen* screen = scene.ui->InstantiateMultiLayoutUI(templates.MakeScreen(
      "Screen",
      {templates.MakeElements("First", KVXLayout()), templates.MakeElements("Second", KVXLayout()),
       templates.MakeElements("Third", KVXLayout())}));
  ASSERT_NE(screen, nullptr);
  Strings visited;
  screen->ForEachLayout(nullptr);
  screen->ForEachLayout([&visited](Elements* elements) { visited.push_back(elements->Name()); });
  EXPECT_EQ(visited, (Strings{"Third(Clone)", "Second(Clone)", "First(Clone)"}));

  // A destroyed elements view is skipped; an action that destroys the screen ends the walk.
  eng::DestroyImmediate(screen->GetInstancedLayouts()[0]->GetSceneObject());
  visited.clear();
  const eng::ObjPtr<TestScreen> alive(screen);
  screen->ForEachLayout([&visited, screen](Elements* elements) {
    visited.push_back(elements->Name());
    eng::DestroyImmediate(screen->GetSceneObject());
  });
  EXPECT_EQ(visited, Strings{"Second(Clone)"});
  EXPECT_FALSE(alive.IsAlive());
}

// Anything run while a screen shows or hides its elements views may destroy the screen,
// another screen or the manager; what is left keeps working.
TEST(KVXMultiLayoutUI, AHookOrListenerMayDestroyTheScreenTheOtherScreenOrTheManager) {
  enum class Victim { Screen, Other, Manager };
  const std::vector<std::string> hooks{"enable during init", "disable on turn", "enable on turn",
                                       "listener before", "listener after"};
  for (const Victim victim : {Victim::Screen, Victim::Other, Victim::Manager}) {
    for (const std::string& hook : hooks) {
      SCOPED_TRACE(hook + " destroys " +
                   (victim == Victim::Screen  ? "the screen"
                    : victim == Victim::Other ? "the other"
                                              : "the manager"));
      Scene scene;
      Templates templates(scene);
      Elements* portrait = templates.MakeElements("Portrait", Layout(1, 1, -1));
      Elements* landscape = templates.MakeElements("Landscape", Layout(1, 2, -1));
      TestScreen* other =
          scene.ui->InstantiateMultiLayoutUI(templates.MakeScreen("Other", {portrait, landscape}));
      ASSERT_NE(other, nullptr);
      // Shared with the copies of the hooked templates, and spent once used.
      auto aim = std::make_shared<eng::ObjPtr<eng::SceneObject>>();
      auto destroy = [aim] {
        eng::SceneObject* object = aim->Get();
        // Emptied before the destruction, since taking the victim down can disable elements whose
        // hook is this same action; a second call then finds null and does nothing.
        aim->Reset();
        if (object != nullptr) eng::DestroyImmediate(object);
      };
      eng::ObjPtr<eng::SceneObject> target;
      auto setTarget = [&](eng::SceneObject* object) {
        target = object;
        *aim = object;
      };
      if (victim == Victim::Other) setTarget(other->GetSceneObject());
      if (victim == Victim::Manager) setTarget(scene.ui->GetSceneObject());
      // Added after the other screen's listener and before that of the screen under test, so the
      // victim can vanish while the event still has a listener to call.
      if (hook == "listener before")
        scene.ui->onLayoutChanged += [destroy](KVXLayout) { destroy(); };

      TestScreen* screenTemplate = templates.MakeScreen("Screen", {portrait, landscape});
      if (hook == "enable during init") {
        // Hooked fits the portrait start, so initialisation picks it and its enable hook fires
        // there, before the screen is handed back.
        Elements* hooked = templates.MakeElements("Hooked", Layout(1, 1, -1));
        hooked->onEnable = destroy;
        screenTemplate->layoutPrefabs = {eng::ObjPtr<Elements>(hooked),
                                         eng::ObjPtr<Elements>(landscape)};
      }
      eng::ObjPtr<TestScreen> screen;
      if (victim == Victim::Screen && hook == "enable during init") {
        // Made by hand to aim at the copy before its initialisation.
        auto* copy = eng::InstantiateComponent(screenTemplate, scene.canvas, false);
        setTarget(copy->GetSceneObject());
        screen = copy;
        copy->Init(KVX::KVXUIManager::currentLayout, scene.ui->supportedLayouts());
      } else {
        // The hook may already have run inside this call, so the result goes into a pointer that
        // knows whether its object is alive, and is tested before use.
        screen = scene.ui->InstantiateMultiLayoutUI(screenTemplate);
        if (victim == Victim::Screen && screen) setTarget(screen->GetSceneObject());
      }
      if (TestScreen* made = screen.Get()) {
        // Portrait is displayed now and gets disabled by the turn. Landscape comes last in the
        // templates, is made first and so is front(), the one the turn enables.
        if (hook == "disable on turn") made->currentlyDisplayedElement()->onDisable = destroy;
        if (hook == "enable on turn") made->GetInstancedLayouts().front()->onEnable = destroy;
      }
      if (hook == "listener after") {
        if (KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get())
          ui->onLayoutChanged += [destroy](KVXLayout) { destroy(); };
      }

      Resize(scene, 1920, 1080);
      scene.Frames(2);
      // Turning back checks that the survivors still switch after the destruction. A hook that is
      // left may run again here, but aim is spent by then.
      Resize(scene, 1080, 1920);
      scene.Frames(2);

      EXPECT_FALSE(target.IsAlive());
      // Whatever is left shows the layout of the screen as it is now.
      for (TestScreen* left : {screen.Get(), victim == Victim::Other ? nullptr : other}) {
        // The plain pointer other dangles once its screen is destroyed, hence the null put in its
        // place above, while screen.Get() gives null by itself. With the manager gone its
        // onLayoutChanged no longer tells screens of turns, so no particular layout can be
        // expected of them.
        if (left == nullptr || !KVX::KVXUIManager::instance()) continue;
        ASSERT_NE(left->currentlyDisplayedElement(), nullptr);
        EXPECT_EQ(left->currentlyDisplayedElement()->layoutType().orientation, O::Portrait);
        EXPECT_EQ(ActiveNames(left).size(), 1u);
      }
      // Hooks may run again as the scene comes down. Had none fired before, aim would still hold
      // the victim, and this keeps the teardown from destroying it through a hook.
      aim->Reset();
    }
  }
}

}  // namespace
