// The shell as the host of the season pass, inventory and customisation screens: the app's
// standard UI manager fills the three slots while it lives and hands its scene-set settings to
// the screens; each call reaches the manager's hooks, the real profile's timed frames, the
// audio bank's sounds and the manager's real loading indicator. A hook that destroys the
// manager from inside leaves every slot empty.
#include "meta/shell/ui/manager_zvm_standard_ui.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_registry.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/ui/views/kvx_loading_indicator.h"
#include "framework/ui/views/tests/view_test_scene.h"
#include "framework/ui/widgets/kvx_badge.h"
#include "meta/progression/audio/hooks_zvm_audio.h"
#include "meta/progression/audio/manager_zvm_audio.h"
#include "meta/progression/customization/controller_zvm_customize_preview.h"
#include "meta/progression/inventory/effect_zvm_collect_coin.h"
#include "meta/progression/inventory/manager_zvm_inventory.h"
#include "meta/progression/inventory/port_zvm_inventory_host.h"
#include "meta/progression/season_pass/parameters_zvm_season_pass_animation.h"
#include "meta/progression/season_pass/port_zvm_season_pass_host.h"
#include "meta/progression/season_pass/repository_zvm_season_pass_reward_type_display.h"
#include "meta/shell/profile/manager_zvm_profile.h"
#include "meta/shell/ui/definitions_zvm_standard_lazy_loading.h"

namespace progression_hosts_shell_port_test {

using ZVM::Customization::UI::Port_ZVM_Customize_Host;
using ZVM::Progression::Inventory::Parameters_ZVM_Inventory_Animation;
using ZVM::Progression::Inventory::Port_ZVM_Inventory_Host;
using ZVM::Progression::SeasonPass::Parameters_ZVM_Season_Pass_Animation;
using ZVM::Progression::SeasonPass::Port_ZVM_Season_Pass_Host;
using ZVM::Progression::SeasonPass::Repository_ZVM_Season_Pass_Reward_Type_Display;
using ZVM::Shell::Hooks_ZVM_Audio;
using ZVM::Shell::Manager_ZVM_Standard_UI;

// A game's UI manager: records the facade hooks the screens reach, and may run an action
// (which can destroy it) from any of them.
class GameUI : public Manager_ZVM_Standard_UI {
 public:
  void OnNewSeasonPassStarted() override { Note("OnNewSeasonPassStarted"); }
  void ShowSeasonPassIAPPopup() override { Note("ShowSeasonPassIAPPopup"); }
  // Both flags are spelled out in call order, so a port that swapped or dropped one would change
  // the text: show = true with animate = false gives "SetInventoryHeaderShown(true, false)".
  void SetInventoryHeaderShown(bool show, bool animate) override {
    Note(std::string("SetInventoryHeaderShown(") + (show ? "true" : "false") + ", " +
         (animate ? "true" : "false") + ")");
  }
  // The record tells only whether a view came through, not which one: a null popup gives "(none)",
  // anything else gives "(view)".
  void ShowInventoryHeaderForPopup(KVX::KVXIPresentableUIView* popup) override {
    Note(popup == nullptr ? "ShowInventoryHeaderForPopup(none)"
                          : "ShowInventoryHeaderForPopup(view)");
  }
  void DismissInventoryHeaderForPopup(KVX::KVXIPresentableUIView* popup) override {
    Note(popup == nullptr ? "DismissInventoryHeaderForPopup(none)"
                          : "DismissInventoryHeaderForPopup(view)");
  }
  void SyncDisplayedChargeCountForItemID(int32_t itemID) override {
    Note("SyncDisplayedChargeCountForItemID(" + std::to_string(itemID) + ")");
  }
  // The line is recorded before the action runs, because the action may destroy this object and
  // its members can't be used after that.
  void Note(const std::string& line) {
    if (calls != nullptr) calls->push_back(line);
    if (onHook) {
      // The action runs from a copy on the stack. Destroying the manager also destroys onHook, so
      // a direct call through the member would end the function object while it was still running.
      // Nothing after action() may touch a member, here or in the overrides that call Note last.
      const std::function<void()> action = onHook;
      action();
    }
  }
  // Belongs to the test, so the record can still be read once the manager is gone. While it is
  // null nothing is recorded, but onHook still runs.
  std::vector<std::string>* calls = nullptr;
  std::function<void()> onHook;
};

// A game's UI manager whose scene set the season pass and inventory settings.
class GameUIWithSettings : public Manager_ZVM_Standard_UI {
 public:
  // The settings are assigned in the constructor, so the component holds them from the moment it
  // exists and the test can look for them as soon as the scene is built.
  GameUIWithSettings() {
    _seasonPassAnimationParams = SeasonPass();
    _seasonPassRewardTypeDisplayRepository = Displays();
    _inventoryAnimationParams = Inventory();
  }
  // A function-local static gives the same object on every call, so the test can compare by
  // identity. It also keeps the object alive after the manager dies: a null instance() at that
  // point means the slot was cleared, not that the settings had expired.
  static const std::shared_ptr<Parameters_ZVM_Season_Pass_Animation>& SeasonPass() {
    static const auto made = std::make_shared<Parameters_ZVM_Season_Pass_Animation>();
    return made;
  }
  static const std::shared_ptr<Repository_ZVM_Season_Pass_Reward_Type_Display>& Displays() {
    static const auto made = std::make_shared<Repository_ZVM_Season_Pass_Reward_Type_Display>();
    return made;
  }
  static const std::shared_ptr<Parameters_ZVM_Inventory_Animation>& Inventory() {
    static const auto made = std::make_shared<Parameters_ZVM_Inventory_Animation>();
    return made;
  }
};

// An audio manager whose bank is its own public member. zvmAudioHooks() hands out that live
// member, so a test can fill or clear one slot and the next sound request sees the change.
class GameAudio : public eng::Cloneable<GameAudio, ZVM::Shell::Manager_ZVM_Audio> {
 public:
  const Hooks_ZVM_Audio* zvmAudioHooks() const override { return &hooks; }
  Hooks_ZVM_Audio hooks;
};

// Each call makes a separate hook, so two sounds differ by address even though their clips are
// alike in everything but the name.
std::shared_ptr<KVX::Audio::KVXAudioHook> Sound(const char* name) {
  return std::make_shared<KVX::Audio::KVXAudioHook>(
      std::make_shared<eng::AudioClip>(name, 2205, 1, 44100), false);
}

// The hooks of every request the audio manager holds, in order.
std::vector<const KVX::Audio::KVXAudioHook*> Played(const GameAudio* audio) {
  // Plain pointers, used for identity checks only; they keep no hook alive.
  std::vector<const KVX::Audio::KVXAudioHook*> hooks;
  // Requests already active come first, then those still waiting to be added. Reading both lists
  // lets a test check a sound right after asking for it, without running an audio update in
  // between.
  for (const auto* list : {&audio->activeRequests(), &audio->requestsToAdd()}) {
    for (const auto& request : *list) hooks.push_back(request->requestedHook.get());
  }
  return hooks;
}

TEST(ProgressionHostsShellPortTest, TheAppsUIManagerHostsTheThreeScreensWhileItLives) {
  {
    view_test::BasicScene<GameUI> scene;
    EXPECT_NE(Port_ZVM_Season_Pass_Host::installed(), nullptr);
    EXPECT_NE(Port_ZVM_Inventory_Host::installed(), nullptr);
    EXPECT_NE(Port_ZVM_Customize_Host::installed(), nullptr);
    // The manager is destroyed while the scene object still exists, so the empty slots below come
    // from the manager's own end and not from the scene's teardown.
    eng::DestroyImmediate(scene.ui->GetSceneObject());
    EXPECT_EQ(Port_ZVM_Season_Pass_Host::installed(), nullptr);
    EXPECT_EQ(Port_ZVM_Inventory_Host::installed(), nullptr);
    EXPECT_EQ(Port_ZVM_Customize_Host::installed(), nullptr);
  }
  // Tearing down a scene whose manager is already gone must not fill the slot again.
  EXPECT_EQ(Port_ZVM_Season_Pass_Host::installed(), nullptr);
}

TEST(ProgressionHostsShellPortTest, TheScenesSettingsBecomeTheScreensSettingsUntilTheManagerGoes) {
  {
    view_test::BasicScene<GameUIWithSettings> scene;
    EXPECT_EQ(Parameters_ZVM_Season_Pass_Animation::instance(), GameUIWithSettings::SeasonPass());
    EXPECT_EQ(Repository_ZVM_Season_Pass_Reward_Type_Display::instance(),
              GameUIWithSettings::Displays());
    EXPECT_EQ(Parameters_ZVM_Inventory_Animation::instance(), GameUIWithSettings::Inventory());
    eng::DestroyImmediate(scene.ui->GetSceneObject());
    EXPECT_EQ(Parameters_ZVM_Season_Pass_Animation::instance(), nullptr);
    EXPECT_EQ(Repository_ZVM_Season_Pass_Reward_Type_Display::instance(), nullptr);
    EXPECT_EQ(Parameters_ZVM_Inventory_Animation::instance(), nullptr);
  }
  // A manager without settings leaves those installed by someone else in place.
  const auto own = std::make_shared<Parameters_ZVM_Season_Pass_Animation>();
  // No manager lives at this point, so the instance clearly belongs to the test and not to a UI
  // manager.
  Parameters_ZVM_Season_Pass_Animation::SetInstance(own);
  {
    view_test::BasicScene<GameUI> scene;
    // GameUI sets no settings of its own; its missing ones must not overwrite the instance with
    // null.
    EXPECT_EQ(Parameters_ZVM_Season_Pass_Animation::instance(), own);
  }
  // The manager's end must not clear what it did not install.
  EXPECT_EQ(Parameters_ZVM_Season_Pass_Animation::instance(), own);
  // The instance is static and outlives the test, so it is reset here to keep it from reaching
  // later tests.
  Parameters_ZVM_Season_Pass_Animation::SetInstance(nullptr);
}

TEST(ProgressionHostsShellPortTest,
     TheSeasonPassAndInventoryCallsReachTheManagersHooksAndTheProfile) {
  view_test::BasicScene<GameUI> scene;
  std::vector<std::string> calls;
  // Recording begins once the scene is built, so hooks run during set-up, if there are any, stay
  // out of the comparison.
  scene.ui->calls = &calls;
  // A profile over an inventory that knows the lockable frame 12001.
  eng::SceneObject* managers = eng::SceneObject::Create("Managers");
  auto* inventory = managers->AddComponent<ZVM::Progression::Inventory::Manager_ZVM_Inventory>();
  auto frame = std::make_shared<ZVM::Shell::Definition_ZVM_Avatar_Frame>();
  frame->itemID = 12001;
  frame->lockable = true;
  frame->inventoryItemSprite =
      eng::Sprite::Create(std::make_shared<eng::Texture2D>(4, 4), eng::Rect(0, 0, 4, 4));
  inventory->AddItemInformation(frame);
  auto* profile = managers->AddComponent<ZVM::Shell::Manager_ZVM_Profile>();

  Port_ZVM_Season_Pass_Host* pass = Port_ZVM_Season_Pass_Host::installed();
  Port_ZVM_Inventory_Host* items = Port_ZVM_Inventory_Host::installed();
  ASSERT_NE(pass, nullptr);
  ASSERT_NE(items, nullptr);
  // The starting state matters: unless the frame is locked first, finding it unlocked later would
  // prove nothing about the lending.
  EXPECT_TRUE(profile->IsFrameLocked(12001));
  pass->UnlockTimedFrames({12001});
  EXPECT_FALSE(profile->IsFrameLocked(12001)) << "the season's paid track lends the frame";
  EXPECT_EQ(profile->GetUnlockedFrameIds(), (std::vector<int32_t>{12001}));
  pass->LockTimedFrames({12001});
  EXPECT_TRUE(profile->IsFrameLocked(12001)) << "the season's end takes it back";

  pass->OnNewSeasonPassStarted();
  pass->ShowSeasonPassIAPPopup();
  // The two flags differ on purpose, so an exchange of arguments on the way to the manager would
  // show.
  pass->SetInventoryHeaderShown(true, false);
  auto* view = scene.MakeView("Popup");
  items->ShowInventoryHeaderForPopup(view);
  items->DismissInventoryHeaderForPopup(view);
  items->SyncDisplayedChargeCountForItemID(301);
  // Comparing the whole list checks the order, the arguments and that each call reached its hook
  // once. The timed-frame calls above leave no entry, since they act on the profile and not on
  // these hooks.
  EXPECT_EQ(calls,
            (std::vector<std::string>{
                "OnNewSeasonPassStarted", "ShowSeasonPassIAPPopup",
                "SetInventoryHeaderShown(true, false)", "ShowInventoryHeaderForPopup(view)",
                "DismissInventoryHeaderForPopup(view)", "SyncDisplayedChargeCountForItemID(301)"}));
  // Both the profile and the inventory go, while the UI manager stays and so does its port. The
  // call that follows has no expectation of its own; it only has to return normally.
  eng::DestroyImmediate(managers);
  pass->UnlockTimedFrames({12001});  // no profile: nothing to lend
}

TEST(ProgressionHostsShellPortTest, TheScreensSoundsAreTheAudioBanksHooks) {
  view_test::BasicScene<GameUI> scene;
  Port_ZVM_Inventory_Host* items = Port_ZVM_Inventory_Host::installed();
  Port_ZVM_Customize_Host* customize = Port_ZVM_Customize_Host::installed();
  ASSERT_NE(items, nullptr);
  ASSERT_NE(customize, nullptr);
  // No audio manager yet: the sounds play nowhere and nothing fails.
  items->PlayWindowInSound();
  // The ports were fetched before this manager existed, yet their sounds must reach it, so the
  // audio manager has to be looked up at each call and not remembered when the slots are filled.
  auto* audio = eng::SceneObject::Create("Audio")->AddComponent<GameAudio>();
  audio->hooks.windowInSound = Sound("in");
  audio->hooks.windowOutSound = Sound("out");
  audio->hooks.defaultButtonShortTapSound = Sound("short");
  audio->hooks.defaultButtonTapSound = Sound("tap");
  struct Case {
    const char* name;
    std::function<void()> call;
    // The exact hook from the bank, so a port call that plays the wrong slot fails.
    const KVX::Audio::KVXAudioHook* expected;
  };
  const Case cases[] = {
      {"window in", [&] { items->PlayWindowInSound(); }, audio->hooks.windowInSound.get()},
      {"window out", [&] { items->PlayWindowOutSound(); }, audio->hooks.windowOutSound.get()},
      {"short tap", [&] { items->PlayButtonShortTapSound(); },
       audio->hooks.defaultButtonShortTapSound.get()},
      {"picker tap", [&] { customize->PlayButtonTapSound(); },
       audio->hooks.defaultButtonTapSound.get()},
  };
  // Grows by one per case, so each step checks that the new sound comes last and the earlier ones
  // are still there. After the second case it holds the window-in hook followed by the window-out
  // hook.
  std::vector<const KVX::Audio::KVXAudioHook*> expected;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.call();
    expected.push_back(c.expected);
    EXPECT_EQ(Played(audio), expected);
  }
  // Four sounds have been requested by now; with this slot emptied, another window-in call must
  // leave the count at four.
  audio->hooks.windowInSound = nullptr;
  items->PlayWindowInSound();
  EXPECT_EQ(Played(audio).size(), expected.size()) << "an empty slot plays nothing";
  eng::DestroyImmediate(audio->GetSceneObject());
}

TEST(ProgressionHostsShellPortTest, TheCustomisationIndicatorIsTheManagersLoadingIndicatorAtOnce) {
  view_test::BasicScene<GameUI> scene;
  auto* timers = eng::SceneObject::Create("Timers")->AddComponent<KVX::KVXTimerManager>();
  Port_ZVM_Customize_Host* customize = Port_ZVM_Customize_Host::installed();
  ASSERT_NE(customize, nullptr);
  // Zero is the id for "nothing was started"; a real operation gets a nonzero id, which the caller
  // keeps for the dismissal.
  EXPECT_EQ(customize->ShowLoadingIndicator(), 0u) << "no indicator, no operation";
  eng::SceneObject* object = eng::SceneObject::Create("Indicator", scene.canvas);
  object->AddComponent<eng::LayoutRect>();
  auto* indicator = object->AddComponent<KVX::KVXLoadingIndicator>();
  // Starts inactive, so its later display has to come from the port's call.
  object->SetActive(false);
  scene.ui->loadingIndicator = indicator;
  // The indicator only reports that its visibility should change; this delegate turns that into
  // showing or dismissing a view on the manager, which is what IsViewDisplayed reads below.
  // Without it the operation would start but no view would appear.
  indicator->setVisibilityDelegate = [ui = scene.ui](bool visible) {
    if (visible) {
      ui->ShowView(ui->loadingIndicator.Get(), nullptr, nullptr, true, true);
    } else {
      ui->DismissView(ui->loadingIndicator.Get(), nullptr, nullptr, true, true, true);
    }
  };
  const uint32_t id = customize->ShowLoadingIndicator();
  EXPECT_NE(id, 0u);
  // A single timer step of 0.01 seconds: an indicator that waited any longer than that before
  // appearing would still be hidden at the check below.
  timers->DoUpdate(KVX::KVXTimeVals(0.01f, 0.01f));
  scene.Settle();
  EXPECT_TRUE(scene.ui->IsViewDisplayed(indicator)) << "no visual delay";
  customize->DismissLoadingIndicator(id);
  scene.Settle();
  EXPECT_FALSE(scene.ui->IsViewDisplayed(indicator));
  eng::DestroyImmediate(timers->GetSceneObject());
}

TEST(ProgressionHostsShellPortTest, APickerTabsBadgeIsACopyOfTheShellsBadgeTemplate) {
  view_test::BasicScene<GameUI> scene;
  Port_ZVM_Customize_Host* customize = Port_ZVM_Customize_Host::installed();
  ASSERT_NE(customize, nullptr);
  eng::SceneObject* tab = eng::SceneObject::Create("Tab", scene.canvas);
  tab->AddComponent<eng::LayoutRect>();
  EXPECT_EQ(customize->CreateStandardBadge(tab), nullptr) << "no badge template yet";
  eng::AssetRegistry::RegisterTemplate("UI/Shell/HostsBadge", [] {
    eng::SceneObject* object = eng::SceneObject::Create("Badge");
    object->AddComponent<eng::LayoutRect>();
    object->AddComponent<KVX::KVXBadge>();
    return object;
  });
  auto defs = std::make_shared<ZVM::Shell::Definitions_ZVM_Standard_Lazy_Loading>();
  // The asset path and the registered name meet once the leading "Assets/Game/Resources/" and the
  // ".prefab" ending are taken off, which leaves "UI/Shell/HostsBadge". Change one and the other
  // must follow.
  defs->badgePath.SetAssetPath("Assets/Game/Resources/UI/Shell/HostsBadge.prefab");
  scene.ui->standardPrefabDefs = defs;
  // The definitions are set before the first update runs, and a badge is expected only after both
  // steps.
  scene.ui->DoFirstUpdate();
  eng::SceneObject* badge = customize->CreateStandardBadge(tab);
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->GetTransform()->Parent(), tab->GetTransform());
  EXPECT_NE(badge->GetComponent<KVX::KVXBadge>(), nullptr);
}

TEST(ProgressionHostsShellPortTest, AHookThatDestroysTheManagerLeavesEverySlotEmpty) {
  struct Case {
    const char* name;
    std::function<void()> call;
  };
  // Each entry asks for the installed port when it runs. A port pointer taken once for the whole
  // table would belong to a manager that an earlier case has destroyed. Null popups are enough
  // here, since the hooks only test them for null.
  const Case cases[] = {
      {"season started", [] { Port_ZVM_Season_Pass_Host::installed()->OnNewSeasonPassStarted(); }},
      {"purchase popup", [] { Port_ZVM_Season_Pass_Host::installed()->ShowSeasonPassIAPPopup(); }},
      {"header shown",
       [] { Port_ZVM_Season_Pass_Host::installed()->SetInventoryHeaderShown(false, true); }},
      {"header for popup",
       [] { Port_ZVM_Inventory_Host::installed()->ShowInventoryHeaderForPopup(nullptr); }},
      {"header dismissed",
       [] { Port_ZVM_Inventory_Host::installed()->DismissInventoryHeaderForPopup(nullptr); }},
      {"charge count",
       [] { Port_ZVM_Inventory_Host::installed()->SyncDisplayedChargeCountForItemID(7); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case destroys its manager, so each one needs a fresh scene to fill the slots again.
    view_test::BasicScene<GameUI> scene;
    std::vector<std::string> calls;
    scene.ui->calls = &calls;
    // The handle turns false when the manager is destroyed, whereas scene.ui is a plain pointer
    // that must not be followed afterwards.
    eng::ObjPtr<GameUI> handle(scene.ui);
    scene.ui->onHook = [ui = scene.ui] { eng::DestroyImmediate(ui->GetSceneObject()); };
    ASSERT_NE(Port_ZVM_Season_Pass_Host::installed(), nullptr);
    c.call();
    // The entry was written before the manager went and the list is the test's own, so exactly one
    // call is still on record.
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_FALSE(handle);
    // All three slots are checked in each case, whichever port made the call, because one manager
    // fills them all.
    EXPECT_EQ(Port_ZVM_Season_Pass_Host::installed(), nullptr);
    EXPECT_EQ(Port_ZVM_Inventory_Host::installed(), nullptr);
    EXPECT_EQ(Port_ZVM_Customize_Host::installed(), nullptr);
  }
}

}  // namespace progression_hosts_shell_port_test
