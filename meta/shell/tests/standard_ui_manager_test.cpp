// The standard UI manager over the real view stack: the views its first update makes from
// the game's templates and their order, the frame loop's calls, the HUD shown and hidden as
// one, the window sounds and stack notices, the toast host's answers, the results screen,
// input and the background camera; and managers destroyed from inside their call-outs.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/assets/asset_registry.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/platform/screen.h"
#include "engine/runtime/date_time.h"
#include "engine/scene/scene_loader.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/kvx_sequence_queue.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/core/storage/kvx_storage_manager.h"
#include "framework/services/audio/kvx_audio_manager.h"
#include "framework/ui/views/kvx_loading_indicator.h"
#include "framework/ui/views/tests/view_test_scene.h"
#include "framework/ui/widgets/kvx_badge.h"
#include "framework/ui/widgets/kvx_toggleable_container.h"
#include "framework/ui/widgets/tests/loading_screen_test_scene.h"
#include "meta/leagues/events/config_zvm_events_playfield_button_toast.h"
#include "meta/leagues/events/controller_zvm_events_playfield_button.h"
#include "meta/leagues/events/manager_zvm_events_hub.h"
#include "meta/leagues/events/manager_zvm_leaderboard_collection_streak_event.h"
#include "meta/leagues/events/manager_zvm_leaderboard_ghost_opponent.h"
#include "meta/leagues/events/port_zvm_events_shell.h"
#include "meta/progression/audio/manager_zvm_audio.h"
#include "meta/progression/inventory/manager_zvm_inventory.h"
#include "meta/progression/levels/animation_zvm_experience.h"
#include "meta/progression/levels/controller_zvm_progression.h"
#include "meta/progression/levels/manager_zvm_progression.h"
#include "meta/progression/levels/port_zvm_progression_streak.h"
#include "meta/shell/fx/animation_zvm_victory.h"
#include "meta/shell/popups/controller_zvm_play_menu.h"
#include "meta/shell/popups/controller_zvm_results.h"
#include "meta/shell/popups/system_zvm_toast.h"
#include "meta/shell/profile/manager_zvm_profile.h"
#include "meta/shell/tests/playfield_button_toast_scene.h"
#include "meta/shell/ui/adapter_zvm_progression_streak.h"
#include "meta/shell/ui/controller_zvm_header.h"
#include "meta/shell/ui/controller_zvm_list_view.h"
#include "meta/shell/ui/controller_zvm_toolbar.h"
#include "meta/shell/ui/manager_zvm_standard_app.h"
#include "meta/shell/ui/manager_zvm_standard_ui.h"
#include "meta/shell/ui/port_zvm_shell_daily_streak.h"
#include "meta/shell/ui/sequence_zvm_set_hud_visible.h"
#include "meta/shell/ui/zvm_util.h"
#include "testing/temp_data_folder.h"

namespace standard_ui_manager_test {

using KVX::KVXLayout;
using ZVM::Shell::Definitions_ZVM_Standard_Lazy_Loading;
using ZVM::Shell::Manager_ZVM_Standard_UI;
using D = KVXLayout::LayoutDevices;
using O = KVXLayout::LayoutOrientations;

// A game's manager and what its hooks were asked.
class GameUI : public Manager_ZVM_Standard_UI {
 public:
  // Counted before the call-out, because onFirstPush may destroy this manager, as one of the tests
  // does; no member is touched after it returns.
  void HandleFirstViewPushed() override {
    ++firstPushes;
    if (onFirstPush) onFirstPush();
  }
  // The base is not called, so the toast system gets no game set-up here. The count stays at 0
  // when no toast system was made.
  void SetupToastSystem() override { ++toastSetUps; }
  void ShowPlayMenu() override { ++playMenus; }
  int playMenus = 0;
  // Each request is kept in order and not just the last one, so a test can see that a false was
  // followed by a true.
  void SetInformationPanelHintButtonInteractable(bool argAllow) override {
    hintButtonStates.push_back(argAllow);
  }
  std::vector<bool> hintButtonStates;
  int firstPushes = 0;
  int toastSetUps = 0;
  std::function<void()> onFirstPush;
};

class GameAudio : public ZVM::Shell::Manager_ZVM_Audio {
 public:
  // The pointer leads into this component, so a test may fill a hook after the manager exists and
  // the next sound already uses it.
  const ZVM::Shell::Hooks_ZVM_Audio* zvmAudioHooks() const override { return &hooks; }
  ZVM::Shell::Hooks_ZVM_Audio hooks;
};

// A toolbar that counts its slides.
class CountingToolbar : public eng::Cloneable<CountingToolbar, ZVM::Shell::Controller_ZVM_Toolbar> {
 public:
  // The call is counted and then carried out, so the slide, its timing and its completion stay
  // those of the real toolbar. Callers that skip the slide are found by an unchanged count.
  void ToggleToolbar(Action argOnComplete) override {
    ++toggles;
    Controller_ZVM_Toolbar::ToggleToolbar(std::move(argOnComplete));
  }
  int toggles = 0;
};

// A header layout that notes what it is asked, then does it.
class NotingHeaderElements
    : public eng::Cloneable<NotingHeaderElements, ZVM::Shell::Elements_ZVM_Header> {
 public:
  // The line is written before the base runs, so the log keeps the order of the requests even if
  // carrying one out leads to another. An animated hide reads "SetVisibility(false, animated)".
  void SetVisibility(bool show, bool animated, Action callback) override {
    Note(std::string("SetVisibility(") + (show ? "true" : "false") +
         (animated ? ", animated)" : ")"));
    Elements_ZVM_Header::SetVisibility(show, animated, std::move(callback));
  }
  void SetStatsVisible(bool visible, bool animated) override {
    Note(std::string("SetStatsVisible(") + (visible ? "true" : "false") +
         (animated ? ", animated)" : ")"));
    Elements_ZVM_Header::SetStatsVisible(visible, animated);
  }
  void Note(const std::string& line) {
    // A layout without a log still works and just notes nothing.
    if (log != nullptr) log->push_back(line);
  }
  // Not owned. It is set on the template layout and copied with it, so the header the manager
  // makes writes into the vector of the Templates object, which has to outlive it.
  std::vector<std::string>* log = nullptr;
};

class HintBannerScreen
    : public eng::Cloneable<HintBannerScreen,
                            KVX::KVXMultiLayoutUI<KVX::KVXMultiLayoutElementBase>> {
 public:
  // Counts the calls and still initialises, so a test can demand exactly one Init from the
  // manager's first update.
  void Init(const KVXLayout& current, const KVXLayout& supported) override {
    ++inits;
    KVXMultiLayoutUI::Init(current, supported);
  }
  int inits = 0;
};

// Frame-loop members that count their frames.
class CountingBar
    : public eng::Cloneable<CountingBar, ZVM::Progression::UI::Controller_ZVM_Progression> {
 public:
  // The base is not called: the bar only counts, and needs none of the data that a real
  // progression bar would read each frame.
  void DoUpdate(KVX::KVXTimeVals) override { ++frames; }
  int frames = 0;
};
class CountingToasts : public eng::Cloneable<CountingToasts, ZVM::Shell::System_ZVM_Toast> {
 public:
  void DoUpdate(KVX::KVXTimeVals) override { ++frames; }
  int frames = 0;
};
class CountingButton
    : public eng::Cloneable<CountingButton,
                            ZVM::Events::UI::Controller_ZVM_Events_Playfield_Button> {
 public:
  // Only the frame update is replaced; layouts, events and visibility are the real button's, which
  // other tests rely on.
  void DoUpdate(KVX::KVXTimeVals) override { ++frames; }
  int frames = 0;
};

class Event : public ZVM::Events::ZVMIEventInstance {
 public:
  // The tests look at whether the button shows, not at its picture, so the event has none.
  std::shared_ptr<eng::Sprite> GetPlayfieldButtonIcon() override { return nullptr; }
};

// A hub whose button shows while it holds an event; counts the visibility questions.
class Hub : public ZVM::Events::Manager_ZVM_Events_Hub {
 public:
  // The question is counted and then answered by the real hub, so the number tells how often the
  // button was asked to show itself without changing the outcome.
  bool ShouldShowPlayfieldButton() override {
    ++visibilityQuestions;
    return Manager_ZVM_Events_Hub::ShouldShowPlayfieldButton();
  }
  // The button's event is the one open run.
  std::vector<ZVM::Events::ZVMIEventInstancePtr> GetActiveEvents() override {
    // Without a button, or with a button that displays nothing, there is no active event, and the
    // list is empty.
    if (eventsPlayfieldButton && eventsPlayfieldButton->GetDisplayedEvent())
      return {eventsPlayfieldButton->GetDisplayedEvent()};
    return {};
  }
  int visibilityQuestions = 0;
};

eng::LayoutRect* Stretched(eng::SceneObject* object) {
  auto* rect = object->AddComponent<eng::LayoutRect>();
  // Anchors on opposite corners with a zero size delta make the rectangle fill its parent whatever
  // the parent's size.
  rect->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  return rect;
}

// The shell's templates, registered as built-in resources, and the definitions naming them.
struct Templates {
  // Longer than the toolbar's slide, so there is a moment when the toolbar has already gone and
  // the header is still leaving; a test checks the two at exactly that point.
  static constexpr float kHeaderSlide = 0.5f;

  // Only the builders are registered here; each runs when its template is loaded. Those of the
  // toolbar and the header capture this object, so it must stay alive and in place for as long as
  // they can be called.
  explicit Templates(bool withToasts = true) {
    definitions = std::make_shared<Definitions_ZVM_Standard_Lazy_Loading>();
    // The layout parts hang under an inactive parent, so they are never active in the hierarchy
    // and only their copies come to life.
    holder = eng::SceneObject::Create("TemplateParts");
    holder->SetActive(false);
    Register("Toolbar", [this] {
      eng::SceneObject* object = eng::SceneObject::Create("Toolbar");
      Stretched(object);
      object->AddComponent<eng::CanvasGroup>();
      auto* bar = object->AddComponent<CountingToolbar>();
      // The two offsets differ so that a test can tell which orientation was used; in portrait the
      // toolbar's top comes out at 120.
      bar->portraitOffset = 120.0f;
      bar->landscapeOffset = 60.0f;
      bar->layoutPrefabs.emplace_back(BarLayout());
      return object;
    });
    Register("Header", [this] {
      eng::SceneObject* object = eng::SceneObject::Create("Header");
      Stretched(object);
      object->AddComponent<ZVM::Shell::Controller_ZVM_Header>()->layoutPrefabs.emplace_back(
          HeaderLayout());
      return object;
    });
    Register("PlayMenu", [] {
      eng::SceneObject* object = eng::SceneObject::Create("PlayMenu");
      Stretched(object);
      object->AddComponent<ZVM::Shell::Controller_ZVM_Play_Menu>();
      return object;
    });
    Register("Toasts", [] {
      eng::SceneObject* object = eng::SceneObject::Create("Toasts");
      object->AddComponent<CountingToasts>();
      return object;
    });
    Register("Results", [] {
      eng::SceneObject* object = eng::SceneObject::Create("Results");
      Stretched(object);
      object->AddComponent<ZVM::Shell::Controller_ZVM_Results>();
      return object;
    });
    Register("Victory", [] {
      eng::SceneObject* object = eng::SceneObject::Create("Victory");
      object->AddComponent<ZVM::Shell::Animation_ZVM_Victory>();
      return object;
    });
    Register("Experience", [] {
      eng::SceneObject* object = eng::SceneObject::Create("Experience");
      auto* header = object->AddComponent<ZVM::Progression::Animations::Animation_ZVM_Experience>();
      header->_victoryAnimation = object->AddComponent<eng::Animation>();
      header->headerLabel = eng::SceneObject::Create("Text", object)->AddComponent<eng::Label>();
      header->headerShadowLabel =
          eng::SceneObject::Create("Shadow", object)->AddComponent<eng::Label>();
      header->headerBackLabel =
          eng::SceneObject::Create("Back", object)->AddComponent<eng::Label>();
      header->xpBonusLabelParent = eng::SceneObject::Create("Bonuses", object);
      header->xpBonusLabels.emplace_back(
          eng::SceneObject::Create("Bonus", header->xpBonusLabelParent.Get())
              ->AddComponent<eng::Label>());
      // Each tuple points at the clip field to fill. The curve holds the scale at 1 throughout, so
      // it moves nothing and serves only to give its clip a length: 1.5 s for the standard one and
      // 3 s for the bonus.
      for (auto [clip, name, seconds] :
           {std::tuple{&header->standardAnimationClip, "Standard", 1.5f},
            std::tuple{&header->bonusAnimationClip, "Bonus", 3.0f}}) {
        *clip = std::make_shared<eng::AnimationClip>(name);
        (*clip)->SetCurve("", eng::AnimatedProperty::LocalScaleX,
                          eng::AnimationCurve::Linear(0.0f, 1.0f, seconds, 1.0f));
      }
      return object;
    });
    Register("HintBanner", [] {
      eng::SceneObject* object = eng::SceneObject::Create("HintBanner");
      Stretched(object);
      object->AddComponent<HintBannerScreen>();
      return object;
    });
    Register("Badge", [] {
      eng::SceneObject* object = eng::SceneObject::Create("Badge");
      object->AddComponent<KVX::KVXBadge>();
      return object;
    });
    Definitions_ZVM_Standard_Lazy_Loading* defs = definitions.get();
    defs->defaultToolbarPath.SetAssetPath(Path("Toolbar"));
    defs->headerPath.SetAssetPath(Path("Header"));
    defs->defaultPlayMenuPath.SetAssetPath(Path("PlayMenu"));
    // Left unset when no toasts are wanted; the empty path is what makes the manager do without a
    // toast system.
    if (withToasts) defs->toastSystem.SetAssetPath(Path("Toasts"));
    defs->resultsScreenPath.SetAssetPath(Path("Results"));
    defs->youWinVictoryAnim.SetAssetPath(Path("Victory"));
    defs->experienceVictoryAnim.SetAssetPath(Path("Experience"));
    defs->hintBannerPath.SetAssetPath(Path("HintBanner"));
    defs->badgePath.SetAssetPath(Path("Badge"));
  }

  static std::string Path(const std::string& name) {
    // The asset path and the key used in Register must agree: the key is the part after
    // "Resources/" without the extension. "Toolbar" gives
    // "Assets/Game/Resources/UI/Shell/Toolbar.prefab" here and "UI/Shell/Toolbar" there. Changing
    // one alone makes every load fail.
    return "Assets/Game/Resources/UI/Shell/" + name + ".prefab";
  }
  static void Register(const std::string& name, std::function<eng::SceneObject*()> builder) {
    eng::AssetRegistry::RegisterTemplate("UI/Shell/" + name, std::move(builder));
  }

  // One horizontal bar layout with its container (no buttons).
  ZVM::Shell::Elements_ZVM_Toolbar* BarLayout() const {
    eng::SceneObject* object = eng::SceneObject::Create("Bar", holder);
    Stretched(object);
    auto* container =
        eng::SceneObject::Create("Container", object)->AddComponent<eng::LayoutRect>();
    // Anchored to the bottom edge over the full width, with a height of 150.
    container->SetLayout({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 150});
    auto* buttons = eng::SceneObject::Create("Buttons", container->GetSceneObject())
                        ->AddComponent<eng::LayoutRect>();
    auto* bar = object->AddComponent<ZVM::Shell::Elements_ZVM_Toolbar>();
    bar->toolbarContainerRect = container;
    bar->buttonParent = buttons;
    return bar;
  }
  // One header layout whose strip slides in and out over kHeaderSlide seconds.
  NotingHeaderElements* HeaderLayout() {
    eng::SceneObject* object = eng::SceneObject::Create("HeaderLayout", holder);
    Stretched(object);
    eng::SceneObject* strip = eng::SceneObject::Create("Strip", object);
    auto* rect = strip->AddComponent<eng::LayoutRect>();
    // Anchored to the top edge over the full width, 200 high, with its pivot on that edge.
    rect->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200});
    auto* toggle = strip->AddComponent<KVX::KVXToggleableContainer>();
    toggle->toggleAnimationDuration = kHeaderSlide;
    auto* elements = object->AddComponent<NotingHeaderElements>();
    elements->headerToggleContainer = toggle;
    // Every copy made of this layout logs into the same vector, so tests read the header's
    // requests here without having to find the copy.
    elements->log = &headerLog;
    return elements;
  }

  std::shared_ptr<Definitions_ZVM_Standard_Lazy_Loading> definitions;
  eng::SceneObject* holder = nullptr;
  std::vector<std::string> headerLog;
};

// The templates are registered in the world the view scene made; the manager's first update
// (which the scene ran without definitions) runs again with them, as the app would run it.
void FirstUpdateWith(GameUI* ui,
                     const std::shared_ptr<Definitions_ZVM_Standard_Lazy_Loading>& definitions) {
  // The definitions have to be in place before the update, because the update is what makes the
  // views from them.
  ui->standardPrefabDefs = definitions;
  ui->DoFirstUpdate();
}

// The view scene with the game's manager, made after its templates.
struct ManagerScene {
  // The members are built in the order of their declaration: the scene makes the world, and only
  // then can the templates create objects in it. The timers exist before the first update runs.
  explicit ManagerScene(bool withToasts = true, int width = 1080, int height = 1920)
      : scene(width, height), templates(withToasts) {
    timers = eng::SceneObject::Create("Timers")->AddComponent<KVX::KVXTimerManager>();
    ui = scene.ui;
    FirstUpdateWith(ui, templates.definitions);
  }
  // The bars as the app starts them: the toolbar, a persistent view, shows with the empty stack.
  void ShowBars() {
    // One second is longer than both bars' slides, so a test that starts from here finds them at
    // rest.
    ui->CheckForUIVisibility();
    Run(1.0f);
  }
  // The manager holds the plain toolbar type; the cast gives null if there is no toolbar or if the
  // copy lost its counting type.
  CountingToolbar* Toolbar() const { return dynamic_cast<CountingToolbar*>(ui->toolbar()); }
  ZVM::Shell::Controller_ZVM_Header* Header() const { return ui->header(); }
  // Asks for the object's own switch and not the hierarchy's, so an inactive parent does not hide
  // what the manager did to this object.
  bool Active(eng::Component* component) const { return component->GetSceneObject()->ActiveSelf(); }
  // The tweens and timers for the given seconds, in steps of 1/100 s.
  void Run(float seconds) {
    // The added half rounds to the nearest step: a product that comes out just below 35 still
    // gives 35 steps and not 34. Only tweens and timers advance here, so no frame of the scene
    // passes.
    for (int i = 0; i < static_cast<int>(seconds * 100.0f + 0.5f); ++i) {
      scene.tweens->DoUpdate(KVX::KVXTimeVals(0.01f, 0.01f));
      if (timers) timers->DoUpdate(KVX::KVXTimeVals(0.01f, 0.01f));
    }
  }

  view_test::BasicScene<GameUI> scene;
  Templates templates;
  KVX::KVXTimerManager* timers = nullptr;
  GameUI* ui = nullptr;
};

TEST(StandardUIManagerTest, TheExperienceHeaderShowsTheGrantItsLinesAndItsClipAndHidesAgain) {
  using ZVM::Progression::Animations::ClipType;
  ManagerScene s;
  auto* header = s.ui->experienceAnimationUI();
  ASSERT_NE(header, nullptr);
  // Set after the manager's first update and before the header is shown, so the sizes checked
  // below must be applied on showing: 180 as the size and 90 as its lower limit.
  s.ui->youWinStandardFontSize = KVX::KVXIntTuple(180, 90);
  EXPECT_FLOAT_EQ(s.ui->GetExperienceClipLength(ClipType::Standard), 1.5f);
  EXPECT_FLOAT_EQ(s.ui->GetExperienceClipLength(ClipType::BonusLong), 3.0f);

  s.ui->ShowExperienceHeader("+60", "First win\nPerfect\n", ClipType::BonusLong);
  EXPECT_TRUE(s.Active(header));
  // The text is drawn by three labels on top of each other, so all three must carry the same
  // string and sizes or the shadow and back would stick out.
  for (eng::Label* label : {header->headerLabel.Get(), header->headerShadowLabel.Get(),
                            header->headerBackLabel.Get()}) {
    EXPECT_EQ(label->Text(), "+60");
    EXPECT_FLOAT_EQ(label->FontSize(), 180.0f);
    EXPECT_FLOAT_EQ(label->FontSizeMin(), 90.0f);
  }
  EXPECT_TRUE(header->xpBonusLabelParent->ActiveSelf());
  // Both lines go into the one label as a single string, with the line breaks kept.
  EXPECT_EQ(header->xpBonusLabels.front()->Text(), "First win\nPerfect\n");
  EXPECT_EQ(header->victoryAnimation()->Clip(), header->bonusAnimationClip);
  EXPECT_TRUE(header->victoryAnimation()->IsPlaying());

  s.ui->HideExperienceHeader();
  EXPECT_FALSE(s.Active(header));
  s.ui->ShowExperienceHeader("+20", "", ClipType::Standard);
  // An empty bonus text switches off the parent of the bonus labels, so the lines of the previous
  // grant cannot reappear.
  EXPECT_FALSE(header->xpBonusLabelParent->ActiveSelf());
  EXPECT_EQ(header->victoryAnimation()->Clip(), header->standardAnimationClip);
  s.ui->HideExperienceHeader();
}

// The daily streak as the shell's streak port hands it over: its answers, and the trackers it
// was asked to fill.
class PortStreak : public ZVM::Shell::Port_ZVM_Shell_Daily_Streak {
 public:
  bool IsStreakFeatureAvailable() override { return available; }
  // Results and bar trackers go into separate lists, so a request sent to the wrong one of the two
  // methods is noticed.
  void ConfigureResultsTracker(eng::SceneObject* tracker) override {
    resultsTrackers.push_back(tracker);
  }
  void ConfigureBarTracker(eng::SceneObject* tracker) override { barTrackers.push_back(tracker); }
  bool ShouldShowTrackerBadge() override { return badge; }
  void AttemptRestoreStreakFromUrl(const std::string&, const std::string&) override {}
  bool available = true;
  bool badge = false;
  std::vector<eng::SceneObject*> resultsTrackers;
  std::vector<eng::SceneObject*> barTrackers;
};

TEST(StandardUIManagerTest, TheRegisteredManagerGivesTheBarTheDailyStreakAndTheShellsBadge) {
  using ZVM::Progression::UI::Port_ZVM_Progression_Streak;
  using ZVM::Shell::Adapter_ZVM_Progression_Streak;
  using ZVM::Shell::Port_ZVM_Shell_Daily_Streak;
  auto s = std::make_unique<ManagerScene>();
  Port_ZVM_Progression_Streak* port = Port_ZVM_Progression_Streak::installed();
  // The adapter is a shared object that exists apart from the manager; the manager only installs
  // it, which is why the port can be checked for null after the manager has gone.
  ASSERT_EQ(port, &Adapter_ZVM_Progression_Streak::Shared());

  eng::SceneObject* trackerObject = eng::SceneObject::Create("Tracker");
  // Without a streak the bar shows no streak, no badge, and its tracker is left as it is.
  EXPECT_FALSE(port->IsFeatureAvailable());
  EXPECT_FALSE(port->ShouldShowTrackerBadge());
  port->ConfigureUITracker(trackerObject);

  PortStreak streak;
  // Installed after the port was fetched and questioned: the adapter must look up the daily streak
  // at each call and not remember that there was none.
  Port_ZVM_Shell_Daily_Streak::Install(&streak);
  // Both answers are tried, so an adapter that returned a constant would fail on one of them.
  for (const bool available : {false, true}) {
    streak.available = available;
    EXPECT_EQ(port->IsFeatureAvailable(), available);
  }
  for (const bool badge : {false, true}) {
    streak.badge = badge;
    EXPECT_EQ(port->ShouldShowTrackerBadge(), badge);
  }
  port->ConfigureUITracker(trackerObject);
  // Exactly one entry: the request made before a streak was installed was dropped, not kept for
  // later.
  EXPECT_EQ(streak.barTrackers, std::vector<eng::SceneObject*>{trackerObject})
      << "the bar's tracker, earned states handled";
  EXPECT_TRUE(streak.resultsTrackers.empty());

  // One copy of the shell's badge, waiting out of sight.
  const KVX::KVXBadge* badge = port->BadgeTemplate();
  ASSERT_NE(badge, nullptr);
  // The second request must return the same copy; otherwise each caller would leave one more
  // hidden badge behind.
  EXPECT_EQ(port->BadgeTemplate(), badge);
  EXPECT_FALSE(badge->GetSceneObject()->ActiveInHierarchy());

  // The manager that installed it takes it, and the badge copy, away with itself.
  const eng::ObjPtr<const KVX::KVXBadge> copy(badge);
  eng::DestroyImmediate(s->ui->GetSceneObject());
  EXPECT_EQ(Port_ZVM_Progression_Streak::installed(), nullptr);
  EXPECT_FALSE(copy);
  // The installed streak is a local variable and the port is global, so it is taken out before it
  // goes out of scope and leaves the port pointing at nothing.
  Port_ZVM_Shell_Daily_Streak::Uninstall(&streak);
  eng::DestroyImmediate(trackerObject);
}

TEST(StandardUIManagerTest, TheFirstUpdateMakesTheShellsViewsInTheirOrder) {
  ManagerScene s;
  eng::Transform* root = s.scene.root->GetTransform();
  ASSERT_NE(s.Toolbar(), nullptr);
  ASSERT_NE(s.Header(), nullptr);
  ASSERT_NE(s.ui->playMenu(), nullptr);
  ASSERT_NE(s.ui->toastSystem(), nullptr);
  ASSERT_NE(s.ui->resultsScreen(), nullptr);
  ASSERT_NE(s.ui->youWinAnimUI(), nullptr);
  ASSERT_NE(s.ui->experienceAnimationUI(), nullptr);
  ASSERT_NE(s.ui->hintBannerView(), nullptr);
  // Child 0 is the dimmer, which the scene has even without definitions, so the shell's own views
  // begin at 1.
  EXPECT_EQ(root->GetChild(1), s.Toolbar()->GetTransform());
  EXPECT_FALSE(s.Active(s.Toolbar()));
  EXPECT_EQ(root->GetChild(2), s.Header()->GetTransform());
  EXPECT_TRUE(s.Active(s.Header()));
  EXPECT_FALSE(s.Active(s.ui->playMenu()));
  EXPECT_FALSE(s.Active(s.ui->hintBannerView()));
  // The definitions filled in above name no template for the settings menu, yet the manager makes
  // one, inactive like the other menus.
  ASSERT_NE(s.ui->settingsMenu.Get(), nullptr);
  EXPECT_EQ(s.ui->settingsMenu->GetSceneObject()->Name(), "SETTINGS_MENU");
  EXPECT_FALSE(s.Active(s.ui->settingsMenu.Get()));
  // Results, victory and experience are each drawn last when made, and wait inactive; the
  // settings menu is made between the results and the victory animation, and the hint banner,
  // made after them all, takes no drawing place of its own.
  const int n = root->ChildCount();
  // Counted from the end, because only the order of the last five matters. The last child is the
  // hint banner at n - 1, and the results screen lies four places before it.
  EXPECT_EQ(root->GetChild(n - 5), s.ui->resultsScreen()->GetTransform());
  EXPECT_EQ(root->GetChild(n - 4), s.ui->settingsMenu->GetTransform());
  EXPECT_EQ(root->GetChild(n - 3), s.ui->youWinAnimUI()->GetTransform());
  EXPECT_EQ(root->GetChild(n - 2), s.ui->experienceAnimationUI()->GetTransform());
  EXPECT_EQ(root->GetChild(n - 1), s.ui->hintBannerView()->GetTransform());
  for (eng::Component* view : std::vector<eng::Component*>{
           s.ui->resultsScreen(), s.ui->youWinAnimUI(), s.ui->experienceAnimationUI()}) {
    EXPECT_FALSE(s.Active(view)) << view->Name();
  }
  // Each is initialised for the layouts in force: the bars show their layout, the banner ran Init.
  EXPECT_NE(s.Toolbar()->currentlyDisplayedElement(), nullptr);
  EXPECT_NE(s.Header()->currentlyDisplayedElement(), nullptr);
  // The scene had already run a first update without definitions; a count of 1 shows that the
  // screen was initialised by the second run alone.
  EXPECT_EQ(dynamic_cast<HintBannerScreen*>(s.ui->hintBannerView())->inits, 1);
  EXPECT_EQ(s.ui->toastSetUps, 1);
  EXPECT_NE(s.ui->badgePrefab(), nullptr);
  // The bars are persistent views.
  for (eng::Component* bar : std::vector<eng::Component*>{s.Toolbar(), s.Header()}) {
    // The list holds pointers to the interface, so each bar is cast to it before the search;
    // addresses of the component itself need not be equal.
    EXPECT_NE(std::find(s.ui->persistentViews.begin(), s.ui->persistentViews.end(),
                        dynamic_cast<KVX::KVXIPersistentUI*>(bar)),
              s.ui->persistentViews.end())
        << bar->Name();
  }
}

TEST(StandardUIManagerTest, AnEmptyToastPathMakesNoToastSystemAndNoDefinitionsMakeNoViews) {
  {
    // The braces end this scene before the next one begins, so that two managers never exist at
    // once.
    ManagerScene s(/*withToasts=*/false);
    EXPECT_NE(s.Toolbar(), nullptr);
    EXPECT_EQ(s.ui->toastSystem(), nullptr);
    EXPECT_EQ(s.ui->toastSetUps, 0);
    s.ui->DequeueNextToast();  // nothing to drop
  }
  view_test::BasicScene<GameUI> bare;
  EXPECT_EQ(bare.ui->toolbar(), nullptr);
  EXPECT_EQ(bare.ui->header(), nullptr);
  // This manager ran its first update with null definitions, which must be accepted and leave the
  // root as it was.
  EXPECT_EQ(bare.root->GetTransform()->ChildCount(), 1) << "the dimmer alone";
}

TEST(StandardUIManagerTest, AMissingTemplateIsLoggedAndLeavesItsViewAbsent) {
  view_test::BasicScene<GameUI> scene;
  Templates templates;
  // Overwritten between building the templates and the first update, so just this one view points
  // at a name that nobody registered.
  templates.definitions->defaultPlayMenuPath.SetAssetPath(
      "Assets/Game/Resources/UI/Shell/Gone.prefab");
  // The capture has to start before the update, since the error is logged while the view is being
  // made.
  eng::LogCapture log;
  FirstUpdateWith(scene.ui, templates.definitions);
  EXPECT_EQ(scene.ui->playMenu(), nullptr);
  EXPECT_NE(scene.ui->resultsScreen(), nullptr) << "the later steps still run";
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "UI/Shell/Gone"));
}

TEST(StandardUIManagerTest, EachFrameDrivesTheBarTheToastsAndThePlayfieldButton) {
  struct Case {
    const char* name;
    bool progression;
    bool hub;
  };
  for (const Case& c : {Case{"neither", false, false}, Case{"progression", true, false},
                        Case{"events", false, true}}) {
    SCOPED_TRACE(c.name);
    ManagerScene s;
    // The bar is handed over in all three cases, so its frame count depends on the progression
    // manager alone and not on whether there is a bar.
    auto* bar = eng::SceneObject::Create("Bar", s.scene.canvas)->AddComponent<CountingBar>();
    s.ui->SetProgressionBarController(bar);
    if (c.progression) {
      auto* progression = eng::SceneObject::Create("Progression")
                              ->AddComponent<ZVM::Progression::Manager_ZVM_Progression>();
      // The manager's first update runs with its data present: a single level and an empty set of
      // titles are enough.
      progression->levelData = std::make_shared<ZVM::Progression::Data_ZVM_Progression_Level>();
      progression->levelData->AddNewLevel(1, 100);
      progression->titles = std::make_shared<ZVM::Progression::Data_ZVM_Progression_Title>();
      progression->DoFirstUpdate();
    }
    CountingButton* button = nullptr;
    if (c.hub) {
      auto* hub = eng::SceneObject::Create("Hub")->AddComponent<Hub>();
      button = eng::SceneObject::Create("Button", s.scene.canvas)->AddComponent<CountingButton>();
      hub->eventsPlayfieldButton = button;
    }
    // Three frames give the bar 3 updates with a progression manager and 0 without, while the
    // toasts get 3 in every case.
    s.scene.Frames(3);
    EXPECT_EQ(bar->frames, c.progression ? 3 : 0);
    EXPECT_EQ(dynamic_cast<CountingToasts*>(s.ui->toastSystem())->frames, 3);
    if (button != nullptr) {
      EXPECT_EQ(button->frames, 3);
    }
  }
}

TEST(StandardUIManagerTest, HidingTheHudTwiceSlidesTheToolbarOnceAndAsksTheHeaderEachTime) {
  ManagerScene s;
  auto* hub = eng::SceneObject::Create("Hub")->AddComponent<Hub>();
  auto* button = eng::SceneObject::Create("Button", s.scene.canvas)->AddComponent<CountingButton>();
  // The button has an event, so the hub has a reason to show it whenever the manager asks.
  button->SetEvent(std::make_shared<Event>());
  hub->eventsPlayfieldButton = button;
  CountingToolbar* bar = s.Toolbar();
  ZVM::Shell::Controller_ZVM_Header* header = s.Header();
  s.ShowBars();
  // Showing the bars has already cost some slides, so the tests below compare with this number and
  // not with zero.
  const int togglesWhenShown = bar->toggles;
  s.ui->SetHUDVisible(true);
  EXPECT_EQ(bar->toggles, togglesWhenShown) << "the bar shows already";
  // The header may still be moving from the show just asked for. It is left to finish before the
  // log and the counter are cleared, so that what follows belongs to the hides only.
  s.Run(1.0f);
  s.templates.headerLog.clear();
  hub->visibilityQuestions = 0;

  s.ui->SetHUDVisible(false);
  s.ui->SetHUDVisible(false);
  EXPECT_EQ(bar->toggles, togglesWhenShown + 1) << "the second call does not slide the bar again";
  EXPECT_EQ(s.templates.headerLog, (std::vector<std::string>{"SetVisibility(false, animated)",
                                                             "SetVisibility(false, animated)"}));
  // The button is shown again at the start of the one slide, and by both calls.
  EXPECT_EQ(hub->visibilityQuestions, 3) << "the playfield button is called both times";
  EXPECT_FALSE(button->lastToolbarShowing());
  // Each bar goes inactive at the end of its own animation: the toolbar's 0.25 s, the header's 0.5
  // s.
  s.Run(0.35f);
  EXPECT_FALSE(s.Active(bar));
  EXPECT_TRUE(s.Active(header));
  s.Run(0.3f);
  EXPECT_FALSE(s.Active(header));
  // A bar has to leave the list when it goes, or the manager would go on treating it as shown.
  EXPECT_TRUE(s.ui->persistentViews.empty()) << "both bars left the persistent views";

  // Showing activates both at once, before their animations.
  s.ui->SetHUDVisible(true);
  EXPECT_TRUE(s.Active(bar));
  EXPECT_TRUE(s.Active(header));
  EXPECT_TRUE(button->lastToolbarShowing());
}

// A show that cuts a hide short ends the hide's animations early; their completions must not
// then take the bars away.
TEST(StandardUIManagerTest, AShowThatCutsAHideShortKeepsBothBars) {
  ManagerScene s;
  s.ShowBars();
  s.ui->SetHUDVisible(false);
  // 0.1 s is less than either animation takes, so both hides are cut short in the middle.
  s.Run(0.1f);
  s.ui->SetHUDVisible(true);
  // A full second passes the moments at which both hides would have ended, so a completion left
  // over from them would have struck by now.
  s.Run(1.0f);
  EXPECT_TRUE(s.Toolbar()->IsToolbarShowing());
  EXPECT_TRUE(s.Active(s.Toolbar()));
  EXPECT_TRUE(s.Active(s.Header()));
  EXPECT_NE(std::find(s.ui->persistentViews.begin(), s.ui->persistentViews.end(),
                      dynamic_cast<KVX::KVXIPersistentUI*>(s.Toolbar())),
            s.ui->persistentViews.end());
}

TEST(StandardUIManagerTest, HidingTheHudInLandscapeAlsoFoldsTheHeadersStats) {
  for (const bool landscape : {false, true}) {
    SCOPED_TRACE(landscape ? "landscape" : "portrait");
    // The same two sides are swapped, and the manager tells the orientation from them; everything
    // else in the two runs is equal.
    ManagerScene s(true, landscape ? 1920 : 1080, landscape ? 1080 : 1920);
    s.ShowBars();
    s.templates.headerLog.clear();
    s.ui->SetHUDVisible(false);
    // In landscape the stats are folded first and then the header is hidden; the comparison of
    // whole vectors fixes that order as well.
    const std::vector<std::string> expected =
        landscape ? std::vector<std::string>{"SetStatsVisible(false, animated)",
                                             "SetVisibility(false, animated)"}
                  : std::vector<std::string>{"SetVisibility(false, animated)"};
    EXPECT_EQ(s.templates.headerLog, expected);
    // The hide is allowed to end before the log is cleared, so the show starts from hidden bars
    // and not from a hide it interrupts.
    s.Run(1.0f);
    s.templates.headerLog.clear();
    s.ui->SetHUDVisible(true);
    EXPECT_EQ(s.templates.headerLog, (std::vector<std::string>{"SetVisibility(true, animated)"}))
        << "showing does not unfold the stats";
  }
}

TEST(StandardUIManagerTest, SetToolbarShowingActsOnlyOnAChange) {
  ManagerScene s;
  s.ShowBars();
  CountingToolbar* bar = s.Toolbar();
  const int toggles = bar->toggles;
  int called = 0;
  // The bar already shows, so the request is dropped together with its callback. Code that waits
  // for the callback must therefore check first whether there is a change to make.
  s.ui->SetToolbarShowing(true, [&] { ++called; });
  s.Run(1.0f);
  EXPECT_EQ(bar->toggles, toggles);
  EXPECT_EQ(called, 0) << "a shown bar neither slides nor calls back";
  s.ui->SetToolbarShowing(false, [&] { ++called; });
  // The callback comes with the end of the slide, so the tweens have to run before it is counted.
  s.Run(1.0f);
  EXPECT_EQ(bar->toggles, toggles + 1);
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(bar->IsToolbarShowing());
}

TEST(StandardUIManagerTest, TheStackPlaysTheWindowSoundsAndMarksItsFirstPushAndLastPop) {
  ManagerScene s;
  auto* audio = eng::SceneObject::Create("Audio")->AddComponent<GameAudio>();
  // The two clips differ in name only, which is how a test tells an opening sound from a closing
  // one.
  audio->hooks.windowInSound = std::make_shared<ZVM::Shell::Hook_ZVM_Audio>(
      std::make_shared<eng::AudioClip>("in", 100, 1, 1000), false);
  audio->hooks.windowOutSound = std::make_shared<ZVM::Shell::Hook_ZVM_Audio>(
      std::make_shared<eng::AudioClip>("out", 100, 1, 1000), false);
  // Collects the names of the requests that are running and of those still waiting to be added,
  // since a sound asked for a moment ago may be in either list. Stopping everything afterwards
  // means that the next call reports only what was asked for since.
  auto played = [audio] {
    std::vector<std::string> names;
    for (const auto* list : {&audio->activeRequests(), &audio->requestsToAdd()}) {
      for (const auto& request : *list) {
        if (!request->IsDisposed()) names.push_back(request->requestedHook->clip()->Name());
      }
    }
    audio->StopAllAudio(false);
    return names;
  };
  int lastPops = 0;
  s.ui->onLastViewPopped += [&] { ++lastPops; };
  auto* first = s.scene.MakeView("First");
  auto* second = s.scene.MakeView("Second");

  s.ui->ShowView(first);
  EXPECT_EQ(s.ui->firstPushes, 1);
  EXPECT_EQ(played(), (std::vector<std::string>{"in"}));
  // The view's transition is given time to end before the stack changes again.
  s.scene.Settle();
  s.ui->ShowView(second, nullptr, nullptr, true, /*playDefaultSound=*/false);
  EXPECT_EQ(s.ui->firstPushes, 1) << "the stack was not empty";
  EXPECT_TRUE(played().empty()) << "no default sound asked for";
  s.scene.Settle();

  s.ui->DismissView(second);
  // The default sound belongs to each call on its own: this view was shown silently and still
  // leaves with a sound.
  EXPECT_EQ(played(), (std::vector<std::string>{"out"}));
  s.scene.Settle();
  EXPECT_EQ(lastPops, 0) << "one of two popped";
  s.ui->DismissView(first, nullptr, nullptr, true, false, /*playDefaultSound=*/false);
  // The notice is counted once the dismissal has run its course, and only when no view is left: 0
  // after the first dismissal, 1 after the second.
  s.scene.Settle();
  EXPECT_EQ(lastPops, 1);
  EXPECT_TRUE(played().empty());
  // Shown again to prove that the first push is noticed each time the stack fills from empty and
  // not just once in the manager's life.
  s.ui->ShowView(first);
  EXPECT_EQ(s.ui->firstPushes, 2) << "the stack was empty again";
}

TEST(StandardUIManagerTest, TheToastHostRefusesNothingAndHoldsToastsWhileAViewShows) {
  ManagerScene s;
  const ZVM::Shell::Config_ZVM_Toast_Base record;
  // The answer is the same for a record and for null, so the record is not looked into.
  EXPECT_FALSE(s.ui->CanEnqueueToast(&record));
  EXPECT_FALSE(s.ui->CanEnqueueToast(nullptr));
  EXPECT_FALSE(s.ui->PerUpdateCanDismissToast());
  EXPECT_TRUE(s.ui->CanDisplayToast());
  auto* view = s.scene.MakeView("Popup");
  s.ui->ShowView(view);
  EXPECT_FALSE(s.ui->CanDisplayToast());
  s.scene.Settle();
  s.ui->DismissView(view);
  // Being dismissed is not enough: the view counts as showing until its transition is over, so no
  // toast can appear on top of a leaving popup.
  EXPECT_FALSE(s.ui->CanDisplayToast()) << "still leaving";
  s.scene.Settle();
  EXPECT_TRUE(s.ui->CanDisplayToast());

  ZVM::Shell::System_ZVM_Toast* toasts = s.ui->toastSystem();
  auto firstRecord = std::make_shared<ZVM::Shell::Config_ZVM_Toast_Base>();
  auto secondRecord = std::make_shared<ZVM::Shell::Config_ZVM_Toast_Base>();
  // The queue is filled directly, past the system's own checks, because only the removal is
  // tested: the front record goes and the second becomes the front.
  toasts->toastQueue = {firstRecord, secondRecord};
  s.ui->DequeueNextToast();
  ASSERT_EQ(toasts->toastQueue.size(), 1u);
  EXPECT_EQ(toasts->toastQueue.front(), secondRecord);
}

// The toast host's display answer over the real loading screen: held while it is up, free
// once it has gone.
TEST(StandardUIManagerTest, ToastsWaitWhileTheLoadingScreenIsUp) {
  testing_support::TempDataFolder folder;
  eng::RunConfig config;
  // The data folder is set before the storage manager is made further down, so whatever it keeps
  // goes to a temporary folder that disappears with the test.
  config.data_folder = folder.Path().string();
  eng::Application::Configure(config);
  ManagerScene s;
  testing_support::FrameDriver& driver = s.scene.driver;
  // 1/32 is exact in binary, so the frame times add up without rounding error.
  driver.SetStep(1.0 / 32.0);
  eng::SceneObject* appObject = eng::SceneObject::Create("App");
  appObject->AddComponent<KVX::KVXStorageManager>();
  loading_test::Trace trace;
  appObject->AddComponent<loading_test::TestApp>()->trace = &trace;
  // The loading screen needs a scene it can load by name; this one is empty and must have the same
  // name as sceneNameToLoad below.
  eng::SceneManager::RegisterScene("GameScene", [] {});
  eng::SceneObject* root = eng::SceneObject::Create("LoadingRoot");
  // The root destroys itself when loading is done. The handle reads as empty from then on, which
  // ends the loop and is also the proof that the screen went.
  const eng::ObjPtr<eng::SceneObject> rootHandle(root);
  auto* screen =
      eng::SceneObject::Create("Controller", root)->AddComponent<loading_test::TestLoadingScreen>();
  screen->sceneRootObject = root;
  screen->sceneNameToLoad = "GameScene";
  screen->BeginLoadingProcess();
  // Two flags and not one: heldWhileUp shows that the loading screen was really seen at least
  // once, without which freeWhileUp being false would prove nothing.
  bool heldWhileUp = false;
  bool freeWhileUp = false;
  // 400 frames of 1/32 s are 12.5 s, a limit that keeps the test from hanging if the screen never
  // leaves.
  for (int i = 0; i < 400 && rootHandle; ++i) {
    driver.Tick();
    if (ZVM::Controller_ZVM_Loading_Screen::isLoadingScreenVisible()) {
      (s.ui->CanDisplayToast() ? freeWhileUp : heldWhileUp) = true;
    }
  }
  ASSERT_FALSE(rootHandle) << "the loading screen went";
  EXPECT_TRUE(heldWhileUp);
  EXPECT_FALSE(freeWhileUp);
  EXPECT_TRUE(s.ui->CanDisplayToast());
}

TEST(StandardUIManagerTest, TheLoadingIndicatorShowsAsAViewAfterItsDelay) {
  view_test::BasicScene<GameUI> scene;
  Templates templates;
  auto* timers = eng::SceneObject::Create("Timers")->AddComponent<KVX::KVXTimerManager>();
  eng::SceneObject* object = eng::SceneObject::Create("Indicator", scene.canvas);
  object->AddComponent<eng::LayoutRect>();
  auto* indicator = object->AddComponent<KVX::KVXLoadingIndicator>();
  object->SetActive(false);
  // Given to the manager before its first update, like a field that the scene would have filled
  // in.
  scene.ui->loadingIndicator = indicator;
  FirstUpdateWith(scene.ui, templates.definitions);
  // The returned number is the handle for dismissing this one request; 0 is kept for "nothing was
  // started", as the last check shows.
  const uint32_t id = scene.ui->ShowLoadingIndicator(nullptr, 0.2f, false);
  EXPECT_NE(id, 0u);
  EXPECT_FALSE(scene.ui->IsViewDisplayed(indicator)) << "not before its delay";
  // 30 steps of 0.01 s are 0.3 s, safely past the delay of 0.2 s. Only the timers are driven, so
  // it is a timer that brings the indicator up.
  for (int i = 0; i < 30; ++i) timers->DoUpdate(KVX::KVXTimeVals(0.01f, 0.01f));
  EXPECT_TRUE(scene.ui->IsViewDisplayed(indicator));
  scene.ui->DismissLoadingIndicator(id);
  scene.Settle();
  EXPECT_FALSE(scene.ui->IsViewDisplayed(indicator));
  scene.ui->loadingIndicator = nullptr;
  EXPECT_EQ(scene.ui->ShowLoadingIndicator(nullptr, 0.0f, false), 0u)
      << "no indicator, no operation";
}

TEST(StandardUIManagerTest, TheHudButtonsTheToolbarTopAndTheBlockedPointsFollowTheBars) {
  ManagerScene s;
  s.ShowBars();
  auto* hub = eng::SceneObject::Create("Hub")->AddComponent<Hub>();
  auto* button = eng::SceneObject::Create("Button", s.scene.canvas)->AddComponent<CountingButton>();
  hub->eventsPlayfieldButton = button;
  const float top = s.ui->GetToolbarTop();
  EXPECT_FLOAT_EQ(top, s.Toolbar()->GetTopPosition());
  // The scene is in portrait by default, so it is the offset of 120 that counts and not the
  // landscape one of 60.
  EXPECT_FLOAT_EQ(top, 120.0f) << "the portrait offset over a bar of no height";

  // A button that shows adds its height above the toolbar.
  eng::SceneObject* layoutObject = eng::SceneObject::Create("ButtonLayout", s.templates.holder);
  auto* layout =
      layoutObject->AddComponent<ZVM::Events::UI::Elements_ZVM_Events_Playfield_Button>();
  auto* reference =
      eng::SceneObject::Create("Height", layoutObject)->AddComponent<eng::LayoutRect>();
  // Only the height of 90 matters for the toolbar's top; the button reads it from this reference
  // rectangle and not from its root.
  reference->SetSizeDelta({100, 90});
  layout->heightReference = reference;
  layout->buttonRoot =
      eng::SceneObject::Create("Root", layoutObject)->AddComponent<eng::LayoutRect>();
  // The layout has to be in the list before Init, which makes the instances that are looked up
  // below.
  button->layoutPrefabs.emplace_back(layout);
  button->Init(KVX::KVXUIManager::currentLayout, KVX::KVXLayout());
  EXPECT_FLOAT_EQ(s.ui->GetToolbarTop(), 120.0f) << "no event: the button does not show";
  button->SetEvent(std::make_shared<Event>());
  // 120 for the toolbar and 90 for the button that now shows above it give 210.
  EXPECT_FLOAT_EQ(s.ui->GetToolbarTop(), 210.0f);

  // A slide of the toolbar shows the button again.
  button->SetButtonVisible(false);
  // The button is hidden by hand first, so that its being active after the slide has started can
  // only come from the slide.
  eng::SceneObject* root = button->GetInstancedLayouts().front()->buttonRoot->GetSceneObject();
  EXPECT_FALSE(root->ActiveSelf());
  // A null callback is allowed: the slide runs and nobody is told of its end.
  s.ui->SetToolbarShowing(false, nullptr);
  EXPECT_TRUE(root->ActiveSelf());
  EXPECT_FALSE(button->lastToolbarShowing());
  s.Run(1.0f);

  // Going off and on again leaves the setting as it began, so the recorded list is what proves
  // that both calls reached the hint button.
  s.ui->SetHUDButtonsInteractable(false);
  s.ui->SetHUDButtonsInteractable(true);
  EXPECT_EQ(s.ui->hintButtonStates, (std::vector<bool>{false, true}))
      << "the game's hint button follows";
  EXPECT_TRUE(s.ui->hudButtonsInteractable);

  EXPECT_FALSE(s.ui->IsScreenPointBlockedByUI({540.0f, 960.0f})) << "the middle of the screen";
}

TEST(StandardUIManagerTest, TheResultsScreenShowsAndLeavesThroughTheStack) {
  ManagerScene s;
  int shown = 0;
  int dismissed = 0;
  // The screen is returned and counts as displayed at once, while the callback waits for the end
  // of the transition.
  ZVM::Shell::Controller_ZVM_Results* results = s.ui->ShowResultsScreen([&] { ++shown; });
  ASSERT_EQ(results, s.ui->resultsScreen());
  EXPECT_TRUE(s.ui->IsViewDisplayed(results));
  EXPECT_TRUE(s.Active(results));
  s.scene.Settle();
  EXPECT_EQ(shown, 1);
  s.ui->DismissResultsScreen([&] { ++dismissed; });
  s.scene.Settle();
  EXPECT_EQ(dismissed, 1);
  EXPECT_FALSE(s.ui->IsViewDisplayed(results));
  // The screen is only switched off, not destroyed, so the same instance can be shown again.
  EXPECT_FALSE(s.Active(results));
}

TEST(StandardUIManagerTest, InputAndTheBackgroundCameraFollowTheirCalls) {
  ManagerScene s;
  auto* events = eng::SceneObject::Create("Events")->AddComponent<eng::EventSystem>();
  s.ui->eventSystem = events;
  EXPECT_TRUE(s.ui->IsInputEnabled());
  s.ui->DisableInput();
  EXPECT_FALSE(s.ui->IsInputEnabled());
  // Input is switched off by deactivating the event system's object, so anything else placed on
  // that object would stop with it.
  EXPECT_FALSE(events->GetSceneObject()->ActiveSelf());
  s.ui->EnableInput();
  EXPECT_TRUE(s.ui->IsInputEnabled());

  auto* camera = eng::SceneObject::Create("Background")->AddComponent<eng::Camera>();
  camera->SetDepth(-3.0f);
  s.ui->backgroundCamera = camera;
  // The first update is what records the camera's depth. It has already run once without a camera,
  // so it is run again now that there is one.
  s.ui->DoFirstUpdate();
  EXPECT_FLOAT_EQ(s.ui->initialBackgroundCameraDepth, -3.0f);
  s.ui->BringBackgroundCameraToFront();
  EXPECT_FLOAT_EQ(camera->Depth(), 1.0f);
  // Sending it back restores the recorded -3 and not a fixed depth, so the scene's own choice
  // survives.
  s.ui->SendBackgroundCameraToBack();
  EXPECT_FLOAT_EQ(camera->Depth(), -3.0f);
}

TEST(StandardUIManagerTest, ThePlayfieldButtonToastHasTheBackgroundCameraInFrontWhileItShows) {
  ManagerScene s;
  auto* camera = eng::SceneObject::Create("Background")->AddComponent<eng::Camera>();
  camera->SetDepth(-3.0f);
  s.ui->backgroundCamera = camera;
  s.ui->DoFirstUpdate();
  // The toast is not handed a manager, so this makes sure that the shared instance is the manager
  // whose camera is watched here.
  ASSERT_EQ(Manager_ZVM_Standard_UI::zvmInstance(), s.ui);
  auto* hub = eng::SceneObject::Create("Hub")->AddComponent<toast_test_scene::ShowingHub>();
  toast_test_scene::ShowPortraitButton(hub, s.scene.canvas);
  auto* view =
      s.ui->InstantiateMultiLayoutUI(toast_test_scene::BuildPlayfieldToastTemplate(), s.scene.root);
  ASSERT_NE(view, nullptr);
  // The 2 s given here never pass in this test, so the camera goes back because of the calls below
  // and not because the toast has run out.
  const ZVM::Events::Config_ZVM_Events_Playfield_Button_Toast record(
      "Play the event", nullptr, 2.0f, nullptr, nullptr, false, nullptr);

  view->ConfigToast(record);
  EXPECT_FLOAT_EQ(camera->Depth(), 1.0f) << "in front once the toast shows";
  view->CancelPlayfieldButtonToastTweener();
  EXPECT_FLOAT_EQ(camera->Depth(), -3.0f) << "back once it is cancelled";

  // Shown a second time, because a toast can end in two ways, by being cancelled and by being
  // dismissed, and each has to give the camera back.
  view->ConfigToast(record);
  EXPECT_FLOAT_EQ(camera->Depth(), 1.0f);
  view->ViewWasDismissed();
  EXPECT_FLOAT_EQ(camera->Depth(), -3.0f) << "back once it is dismissed";
}

TEST(StandardUIManagerTest, TheHudSequenceCompletesOnceOnTheFirstUpdateAfterItStarts) {
  ManagerScene s;
  s.ShowBars();
  auto step = std::make_shared<ZVM::Shell::Sequence_ZVM_Set_Hud_Visible>(false);
  EXPECT_FALSE(step->canBeSkipped());
  EXPECT_FALSE(step->canBeAutoSkipped());
  EXPECT_FLOAT_EQ(step->GetDuration(), 0.0f);
  int completed = 0;
  // Starting gives the order to hide and no more; the completion is held back until the next
  // update, so a caller is never called back from inside its own StartSequence.
  step->StartSequence([&] { ++completed; });
  EXPECT_FALSE(s.Toolbar()->IsToolbarShowing()) << "the HUD was asked to hide";
  EXPECT_EQ(completed, 0);
  step->DoUpdate(KVX::KVXTimeVals(0.01f, 0.01f));
  EXPECT_EQ(completed, 1) << "without waiting for the slides";
  EXPECT_TRUE(s.Active(s.Toolbar())) << "the slide still runs";
  // A further update must not complete the step again, since a second completion would move its
  // queue on twice.
  step->DoUpdate(KVX::KVXTimeVals(0.01f, 0.01f));
  EXPECT_EQ(completed, 1);

  // In a queue: the step's completion ends the queue that runs it.
  auto queue = std::make_unique<KVX::KVXSequenceQueue>();
  queue->Enqueue({std::make_shared<ZVM::Shell::Sequence_ZVM_Set_Hud_Visible>(true)});
  queue->BeginSequences([&] {
    ++completed;
    queue.reset();
  });
  queue->DoUpdate(KVX::KVXTimeVals(0.01f, 0.01f));
  // One completion from the single step and one from the queue make 2.
  EXPECT_EQ(completed, 2);
  EXPECT_EQ(queue, nullptr);
}

// Each case destroys the manager, or a bar, from inside a call-out; nothing may touch the
// destroyed owner afterwards (ASan).
TEST(StandardUIManagerTest, OwnersDestroyedInsideTheirCallOutsStopThere) {
  enum class Where {
    FirstPush,
    LastPop,
    ManagerDuringHide,
    ToolbarDuringHide,
    ToolbarShowingCallback
  };
  for (const Where where : {Where::FirstPush, Where::LastPop, Where::ManagerDuringHide,
                            Where::ToolbarDuringHide, Where::ToolbarShowingCallback}) {
    // The trace prints the case as a number, counted from 0 for FirstPush to 4 for
    // ToolbarShowingCallback.
    SCOPED_TRACE(static_cast<int>(where));
    ManagerScene s;
    // The manager is watched through a handle, because s.ui keeps its old address after the
    // destruction and may then no longer be used.
    const eng::ObjPtr<GameUI> alive(s.ui);
    auto destroyManager = [&] { eng::DestroyImmediate(alive.Get()); };
    auto* view = s.scene.MakeView("Popup");
    switch (where) {
      case Where::FirstPush:
        s.ui->onFirstPush = destroyManager;
        s.ui->ShowView(view);
        break;
      case Where::LastPop:
        s.ui->onLastViewPopped += [&] { destroyManager(); };
        s.ui->ShowView(view);
        // The view has to be fully shown before it is dismissed; the last pop is raised in the
        // Settle that follows the dismissal, and the manager is destroyed from there.
        s.scene.Settle();
        s.ui->DismissView(view);
        s.scene.Settle();
        break;
      case Where::ManagerDuringHide:
      case Where::ToolbarDuringHide: {
        s.ShowBars();
        CountingToolbar* bar = s.Toolbar();
        const eng::ObjPtr<CountingToolbar> barAlive(bar);
        // Starts the slide and returns; the owner is then destroyed while the animation still
        // holds its completion.
        s.ui->SetHUDVisible(false);
        if (where == Where::ManagerDuringHide) {
          destroyManager();
        } else {
          eng::DestroyImmediate(bar->GetSceneObject());
        }
        // Runs past the end of the slide, so the completion is called with one of its two owners
        // gone.
        s.Run(1.0f);
        if (where == Where::ManagerDuringHide) {
          ASSERT_TRUE(barAlive);
          // The slide's completion may not depend on the manager: the toolbar outlives it and
          // still has to switch itself off.
          EXPECT_FALSE(barAlive->GetSceneObject()->ActiveSelf()) << "the bar still goes inactive";
        } else {
          ASSERT_TRUE(alive);
          // The manager must see that its toolbar is gone and answer null instead of handing out
          // an address that is no longer good.
          EXPECT_EQ(alive->toolbar(), nullptr);
        }
        break;
      }
      case Where::ToolbarShowingCallback:
        s.ui->SetToolbarShowing(false, destroyManager);
        s.Run(1.0f);
        break;
    }
    // Only one of the five cases leaves the manager alive, the one that destroys the toolbar.
    if (where != Where::ToolbarDuringHide) {
      EXPECT_FALSE(alive);
    }
    // Two ordinary frames follow, in which anything still registered for the destroyed object
    // would be called.
    s.scene.Frames(2);
  }
}

// ---- The events screens' shell ------------------------------------------------------------------

using ZVM::Events::Port_ZVM_Events_Shell;
using ZVM::LeaderboardCollectionStreakEvent::Port_ZVM_Ghost_Frame_Locks;

// The clip names the audio manager was asked to play since the last call.
std::vector<std::string> PlayedClips(GameAudio* audio) {
  std::vector<std::string> names;
  for (const auto* list : {&audio->activeRequests(), &audio->requestsToAdd()}) {
    for (const auto& request : *list) {
      if (!request->IsDisposed()) names.push_back(request->requestedHook->clip()->Name());
    }
  }
  // Everything is stopped after reading, so a clip is reported by one call only and the next
  // starts from silence.
  audio->StopAllAudio(false);
  return names;
}

TEST(EventsShellPortTest, TheUIManagerAnswersTheEventsScreensFromItsOwnViewsAndSettings) {
  ManagerScene s;
  s.ShowBars();
  Port_ZVM_Events_Shell* port = Port_ZVM_Events_Shell::Get();
  // The manager has several base classes, so the cast gives the address of the port inside it,
  // which is the one that has to match.
  ASSERT_EQ(port, static_cast<Port_ZVM_Events_Shell*>(s.ui));

  // The toolbar: its top, its top per layout and whether it shows.
  EXPECT_FLOAT_EQ(port->GetToolbarTop(), s.ui->GetToolbarTop());
  // Both layouts are asked for while the screen stays in portrait, so the port must use the layout
  // it is given and not the one in force.
  const KVXLayout portrait(D::Phone, O::Portrait, KVXLayout::LayoutAspectRatios::Any);
  const KVXLayout landscape(D::Phone, O::Landscape, KVXLayout::LayoutAspectRatios::Any);
  EXPECT_FLOAT_EQ(port->GetToolbarTopPositionForLayout(portrait),
                  s.Toolbar()->GetTopPositionForLayout(portrait));
  EXPECT_FLOAT_EQ(port->GetToolbarTopPositionForLayout(landscape),
                  s.Toolbar()->GetTopPositionForLayout(landscape));
  EXPECT_NE(port->GetToolbarTopPositionForLayout(portrait),
            port->GetToolbarTopPositionForLayout(landscape))
      << "each layout has its own offset";
  EXPECT_TRUE(port->IsToolbarShowing());
  port->SetHUDVisible(false);
  // The slide has to finish before the bar is inactive; the check that it no longer shows is made
  // at the same point.
  s.Run(1.0f);
  EXPECT_FALSE(port->IsToolbarShowing()) << "the port's HUD call hides the shell's bars";
  EXPECT_FALSE(s.Active(s.Toolbar()));
  port->SetHUDVisible(true);
  s.Run(1.0f);
  EXPECT_TRUE(port->IsToolbarShowing());

  // No app manager: a left-handed player.
  EXPECT_FALSE(port->IsRightHandedMode());

  // The badge template is a badge of the shell's badge path, kept out of sight, made once.
  const KVX::KVXBadge* badge = port->GetBadgeTemplate();
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(port->GetBadgeTemplate(), badge);
  EXPECT_FALSE(badge->GetSceneObject()->ActiveInHierarchy());
  // The template is only read here; what is placed on the root is a copy, and it is removed again
  // so that the root is left as it was.
  KVX::KVXBadge* attached = KVX::KVXBadge::Attach(badge, s.ui->uiRoot());
  ASSERT_NE(attached, nullptr);
  EXPECT_NE(attached, badge) << "the screens attach copies";
  KVX::KVXBadge::Remove(s.ui->uiRoot());

  // The background canvas the scene set.
  EXPECT_EQ(port->GetUIBackgroundCanvas(), nullptr);
  auto* background = eng::SceneObject::Create("Background")->AddComponent<eng::Canvas>();
  s.ui->UIBackgroundCanvas = background;
  EXPECT_EQ(port->GetUIBackgroundCanvas(), background->GetSceneObject()->GetTransform());

  // The play menu and the results screen.
  port->ShowPlayMenu();
  EXPECT_EQ(s.ui->playMenus, 1) << "the game's play menu";
  EXPECT_FALSE(port->IsResultsScreenShown());
  s.ui->ShowResultsScreen(nullptr);
  // True as soon as the screen is asked for, but false only after the dismissal has settled.
  EXPECT_TRUE(port->IsResultsScreenShown());
  s.ui->DismissResultsScreen(nullptr);
  s.scene.Settle();
  EXPECT_FALSE(port->IsResultsScreenShown());
}

// The game's app manager with the player's handedness setting.
class HandedApp : public ZVM::Shell::Manager_ZVM_Standard_App {
 public:
  // The overrides up to the launch handlers only satisfy the abstract base; the handedness is the
  // one answer this class is made for.
  void OnUnitySplashScreenDismissed() override {}
  std::string GetAppTitle() override { return "Test"; }
  std::string GetAppStoreID() override { return "0"; }
  void Source_Launch(const std::string&) override {}
  void HandleLaunchFromNotification() override {}
  bool IsRightHandedMode() const override { return rightHanded; }
  bool rightHanded = true;
};

TEST(EventsShellPortTest, TheHandednessIsTheAppManagersSetting) {
  ManagerScene s;
  Port_ZVM_Events_Shell* port = Port_ZVM_Events_Shell::Get();
  ASSERT_NE(port, nullptr);
  EXPECT_FALSE(port->IsRightHandedMode()) << "no app manager: left-handed";
  eng::SceneObject* object = eng::SceneObject::Create("App");
  // Storage, timers and app manager share one object, so destroying it at the end takes all three
  // away together.
  object->AddComponent<KVX::KVXStorageManager>();
  object->AddComponent<KVX::KVXTimerManager>();
  auto* app = object->AddComponent<HandedApp>();
  ASSERT_EQ(ZVM::Shell::Manager_ZVM_Standard_App::zvmInstance(), app);
  // The setting is changed back and forth on a living manager, so a port that remembered its first
  // answer would fail on the second round.
  for (bool rightHanded : {true, false, true}) {
    app->rightHanded = rightHanded;
    EXPECT_EQ(port->IsRightHandedMode(), rightHanded);
  }
  eng::DestroyImmediate(object);
  EXPECT_FALSE(port->IsRightHandedMode()) << "the app manager is gone";
}

TEST(EventsShellPortTest, TheEventsScreensPathsAreTheShellsDefinitionsAndUnsetOnesAreNone) {
  using Path = Port_ZVM_Events_Shell::LazyPath;
  ManagerScene s;
  Port_ZVM_Events_Shell* port = Port_ZVM_Events_Shell::Get();
  ASSERT_NE(port, nullptr);
  for (Path which :
       {Path::EventsHub, Path::PlayfieldButton, Path::EventPrompt, Path::RewardCollection}) {
    // An unset path is reported as null and not as a pointer to an empty path, so the screens need
    // only one check.
    EXPECT_EQ(port->GetLazyPath(which), nullptr) << "unset: the screen is not made";
  }
  // These are the very definitions the manager holds, so paths set here, long after its first
  // update, are seen by the next question.
  Definitions_ZVM_Standard_Lazy_Loading& defs = *s.templates.definitions;
  defs.eventHubControllerPath.SetAssetPath("Assets/Events/Hub.prefab");
  defs.eventPlayfieldButtonPath.SetAssetPath("Assets/Events/Button.prefab");
  defs.eventNewEventPromptPath.SetAssetPath("Assets/Events/Prompt.prefab");
  defs.eventsRewardCollectionPath.SetAssetPath("Assets/Events/Rewards.prefab");
  const std::pair<Path, const char*> cases[] = {
      {Path::EventsHub, "Assets/Events/Hub.prefab"},
      {Path::PlayfieldButton, "Assets/Events/Button.prefab"},
      {Path::EventPrompt, "Assets/Events/Prompt.prefab"},
      {Path::RewardCollection, "Assets/Events/Rewards.prefab"}};
  for (const auto& [which, expected] : cases) {
    SCOPED_TRACE(expected);
    const KVX::KVXStringBackedAsset* path = port->GetLazyPath(which);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->assetPath(), expected);
  }
  // Only the manager lets go of the definitions; the templates still own them, so the reference
  // above stays good.
  s.ui->standardPrefabDefs.reset();
  EXPECT_EQ(port->GetLazyPath(Path::EventsHub), nullptr) << "no definitions";
}

TEST(EventsShellPortTest, TheEventsHubSoundsAreTheShellsAudioHooks) {
  using Hook = Port_ZVM_Events_Shell::AudioHook;
  ManagerScene s;
  Port_ZVM_Events_Shell* port = Port_ZVM_Events_Shell::Get();
  ASSERT_NE(port, nullptr);
  port->PlayAudioHook(Hook::EventHubOpen);  // no audio manager: nothing, and no fault
  auto* audio = eng::SceneObject::Create("Audio")->AddComponent<GameAudio>();
  ZVM::Shell::Hooks_ZVM_Audio& hooks = audio->hooks;
  // Each case carries the address of its hook field, so the loop can first test the field empty
  // and then fill it. The clip names all differ, which exposes two sounds that have been
  // exchanged.
  const std::tuple<Hook, ZVM::Shell::Hook_ZVM_Audio_Ptr*, const char*> cases[] = {
      {Hook::EventHubOpen, &hooks.eventHubOpen, "open"},
      {Hook::EventHubClosed, &hooks.eventHubClosed, "closed"},
      {Hook::EventHubBadgeButton, &hooks.eventHubBadgeButton, "badge"},
      {Hook::EventHubBadgeScreenArrowLeft, &hooks.eventHubBadgeScreenArrowLeft, "left"},
      {Hook::EventHubBadgeScreenArrowRight, &hooks.eventHubBadgeScreenArrowRight, "right"},
      {Hook::EventHubBadgeScreenBackButton, &hooks.eventHubBadgeScreenBackButton, "back"}};
  for (const auto& [which, hook, name] : cases) {
    SCOPED_TRACE(name);
    // The hooks of the earlier rounds stay filled, so silence here also shows that this request
    // does not fall back on one of them.
    port->PlayAudioHook(which);
    EXPECT_TRUE(PlayedClips(audio).empty()) << "an unset hook plays nothing";
    *hook = std::make_shared<ZVM::Shell::Hook_ZVM_Audio>(
        std::make_shared<eng::AudioClip>(name, 100, 1, 1000), false);
    port->PlayAudioHook(which);
    EXPECT_EQ(PlayedClips(audio), (std::vector<std::string>{name}));
  }
}

TEST(EventsShellPortTest, TrayToggleListenersHearTheShellsTrayAndOneMayDestroyTheManager) {
  ManagerScene s;
  Port_ZVM_Events_Shell* port = Port_ZVM_Events_Shell::Get();
  ASSERT_NE(port, nullptr);
  std::vector<bool> heard;
  // Kept in a variable because the removal needs the same listener that was added; a new one made
  // from an equal lambda would not be it.
  const Port_ZVM_Events_Shell::TrayToggled listener([&heard](bool open) { heard.push_back(open); });
  port->AddCrossPromoTrayToggledListener(listener);
  s.ui->HandleCrossPromoTrayToggled(true);
  s.ui->HandleCrossPromoTrayToggled(false);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  port->RemoveCrossPromoTrayToggledListener(listener);
  s.ui->HandleCrossPromoTrayToggled(true);
  // Three toggles were raised and two were heard, the third coming after the removal.
  EXPECT_EQ(heard.size(), 2u) << "a removed listener hears nothing";

  // A listener that destroys the manager: the raise stops there, and the port is gone.
  int later = 0;
  const eng::ObjPtr<GameUI> alive(s.ui);
  port->AddCrossPromoTrayToggledListener(Port_ZVM_Events_Shell::TrayToggled(
      [&s](bool) { eng::DestroyImmediate(s.ui->GetSceneObject()); }));
  // Added after the destroying listener, so it is next in line when the manager disappears in the
  // middle of the raise.
  port->AddCrossPromoTrayToggledListener(
      Port_ZVM_Events_Shell::TrayToggled([&later](bool) { ++later; }));
  s.ui->HandleCrossPromoTrayToggled(true);
  EXPECT_FALSE(alive);
  EXPECT_EQ(Port_ZVM_Events_Shell::Get(), nullptr);
  EXPECT_EQ(later, 0) << "no listener runs on a manager that is gone";
}

TEST(EventsShellPortTest, TheEventsScreensStopAskingAUIManagerThatIsGone) {
  ManagerScene s;
  s.ShowBars();
  ASSERT_EQ(Port_ZVM_Events_Shell::Get(), static_cast<Port_ZVM_Events_Shell*>(s.ui));
  // The manager answers through two ports, and both have to be withdrawn when it goes.
  ASSERT_EQ(Port_ZVM_Ghost_Frame_Locks::Get(), static_cast<Port_ZVM_Ghost_Frame_Locks*>(s.ui));
  // A playfield button listens to the shell's tray through the port.
  auto* hub = eng::SceneObject::Create("Hub")->AddComponent<Hub>();
  auto* button = eng::SceneObject::Create("Button", s.scene.canvas)->AddComponent<CountingButton>();
  hub->eventsPlayfieldButton = button;
  eng::SceneObject* layoutObject = eng::SceneObject::Create("ButtonLayout", s.templates.holder);
  auto* layout =
      layoutObject->AddComponent<ZVM::Events::UI::Elements_ZVM_Events_Playfield_Button>();
  // The button needs a layout with a root, since the root's active state is what shows whether the
  // tray's toggle arrived.
  layout->buttonRoot =
      eng::SceneObject::Create("Root", layoutObject)->AddComponent<eng::LayoutRect>();
  button->layoutPrefabs.emplace_back(layout);
  button->Init(KVX::KVXUIManager::currentLayout, KVX::KVXLayout());
  button->SetEvent(std::make_shared<Event>());
  eng::SceneObject* root = button->GetInstancedLayouts().front()->buttonRoot->GetSceneObject();
  // Hidden by hand, so that only the toggle can have switched it on again.
  root->SetActive(false);
  s.ui->HandleCrossPromoTrayToggled(true);
  EXPECT_TRUE(root->ActiveSelf()) << "the tray's toggle shows the button again";

  // The button is still listening at this moment; the manager goes first, which is the order that
  // a leftover listener would not survive.
  eng::DestroyImmediate(s.ui->GetSceneObject());
  EXPECT_EQ(Port_ZVM_Events_Shell::Get(), nullptr);
  EXPECT_EQ(Port_ZVM_Ghost_Frame_Locks::Get(), nullptr);
  // The hub and the button ask again, and take the answers of no shell.
  hub->SendEventsPlayfieldButtonToBack();
  button->UpdateLayout();
  // With no shell there is no toolbar to stand on, so the button's height falls back to 0.
  EXPECT_FLOAT_EQ(root->GetComponent<eng::LayoutRect>()->AnchoredPosition().y, 0.0f);
  eng::DestroyImmediate(button->GetSceneObject());  // leaves no listener on a freed manager
  eng::DestroyImmediate(hub->GetSceneObject());
}

TEST(EventsShellPortTest, GhostFramesAreLockableAsTheProfileKnowsThem) {
  ManagerScene s;
  Port_ZVM_Ghost_Frame_Locks* locks = Port_ZVM_Ghost_Frame_Locks::Get();
  ASSERT_NE(locks, nullptr);
  // The port exists before any profile does, so a question that comes too early gets a plain
  // false.
  EXPECT_FALSE(locks->IsFrameLockable(12001)) << "no profile: no frame is lockable";
  eng::SceneObject* managers = eng::SceneObject::Create("Managers");
  auto* inventory = managers->AddComponent<ZVM::Progression::Inventory::Manager_ZVM_Inventory>();
  // One frame that can be locked and one that is free, so neither a constant true nor a constant
  // false would pass.
  for (const auto& [id, lockable] : {std::pair{11001, false}, std::pair{12001, true}}) {
    auto info = std::make_shared<ZVM::Shell::Definition_ZVM_Avatar_Frame>();
    info->itemID = id;
    info->lockable = lockable;
    inventory->AddItemInformation(info);
  }
  // Added once the inventory holds both frames, because the lookup goes through the profile to the
  // items registered there.
  managers->AddComponent<ZVM::Shell::Manager_ZVM_Profile>();
  EXPECT_TRUE(locks->IsFrameLockable(12001));
  EXPECT_FALSE(locks->IsFrameLockable(11001)) << "a free frame";
  EXPECT_FALSE(locks->IsFrameLockable(99999)) << "a frame the inventory does not know";
  // Both managers stand on this one object and go with it, so the next test finds no profile.
  eng::DestroyImmediate(managers);
}

TEST(EventsShellPortTest, TheCollectionStreakCountdownReadsAsTheShellsEventTimer) {
  using Streak =
      ZVM::LeaderboardCollectionStreakEvent::Manager_ZVM_Leaderboard_Collection_Streak_Event;
  ManagerScene s;
  // A Friday, 10:30 on the local clock: the day's event has 13 h 30 min left.
  rt::DateTime::SetFixedNow(
      rt::DateTime::SpecifyKind(rt::DateTime(2026, 6, 19, 10, 30, 0), rt::DateTimeKind::Utc));
  // Made after the clock has been fixed, so the event is never computed from the real time of day.
  eng::SceneObject* object = eng::SceneObject::Create("Streak");
  auto* streak = object->AddComponent<Streak>();
  // The text is refreshed by the update and not on reading; the test updates again after it moves
  // the clock.
  streak->DoUpdate(KVX::KVXTimeVals());
  const std::string expected =
      ZVM::Shell::ZVMUtil::ToEventTimerString(rt::TimeSpan::FromHours(13.5));
  // Rules out that the two strings agree only because both are empty.
  EXPECT_FALSE(expected.empty());
  EXPECT_EQ(streak->GetTimeLeftString(), expected);
  // Half a minute before midnight, which leaves 30 s of the same day's event.
  rt::DateTime::SetFixedNow(
      rt::DateTime::SpecifyKind(rt::DateTime(2026, 6, 19, 23, 59, 30), rt::DateTimeKind::Utc));
  streak->DoUpdate(KVX::KVXTimeVals());
  EXPECT_EQ(streak->GetTimeLeftString(),
            ZVM::Shell::ZVMUtil::ToEventTimerString(rt::TimeSpan::FromSeconds(30)))
      << "minutes and seconds in the last minute";
  EXPECT_NE(streak->GetTimeLeftString(), expected);
  eng::DestroyImmediate(object);
  // The fixed time is global, so it is removed and the tests that follow see the real clock.
  rt::DateTime::SetClock(nullptr);
}

}  // namespace standard_ui_manager_test
