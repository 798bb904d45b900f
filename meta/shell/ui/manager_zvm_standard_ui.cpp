/*
 * Builds a game's standing views (toolbar, header, play menu, results screen and more) on the
 * first update, then ticks and shows them, and answers the ports through which progression,
 * leagues and events code reaches the shell. OnCreate installs the registered manager behind those
 * ports; OnDestroy and the destructor take it out. Views, recorders and callbacks may destroy the
 * manager, so methods that go on after such a call first take an eng::ObjPtr to themselves and
 * stop once it reads empty. Progression requests mostly pass through DrivenBar, which wants both a
 * bar and an installed bar port. Dialog answers wait in members and are moved out before they run,
 * so one press delivers one answer.
 */
#include "meta/shell/ui/manager_zvm_standard_ui.h"

#include <algorithm>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/assets/object_template.h"
#include "engine/core/camera.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/graphics/texture2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/app/kvx_app_screen_manager.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/services/localization/loc_string.h"
#include "framework/ui/views/kvx_loading_indicator.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"
#include "framework/ui/widgets/controller_zvm_loading_screen.h"
#include "framework/ui/widgets/kvx_raw_image_loader.h"
#include "meta/leagues/events/controller_zvm_events_playfield_button.h"
#include "meta/leagues/events/manager_zvm_events_hub.h"
#include "meta/leagues/events/manager_zvm_leaderboard_collection_streak_event.h"
#include "meta/progression/audio/manager_zvm_audio.h"
#include "meta/progression/inventory/effect_zvm_collect_coin.h"
#include "meta/progression/levels/animation_zvm_experience.h"
#include "meta/progression/levels/controller_zvm_level_up.h"
#include "meta/progression/levels/controller_zvm_progression.h"
#include "meta/progression/levels/manager_zvm_progression.h"
#include "meta/progression/season_pass/parameters_zvm_season_pass_animation.h"
#include "meta/progression/season_pass/repository_zvm_season_pass_reward_type_display.h"
#include "meta/shell/fx/animation_zvm_victory.h"
#include "meta/shell/popups/controller_zvm_paginated_popup.h"
#include "meta/shell/popups/controller_zvm_play_menu.h"
#include "meta/shell/popups/controller_zvm_results.h"
#include "meta/shell/profile/controller_zvm_gender_picker.h"
#include "meta/shell/profile/manager_zvm_profile.h"
#include "meta/shell/ui/adapter_zvm_progression_bar.h"
#include "meta/shell/ui/adapter_zvm_progression_streak.h"
#include "meta/shell/ui/controller_zvm_header.h"
#include "meta/shell/ui/controller_zvm_message_box.h"
#include "meta/shell/ui/controller_zvm_toolbar.h"
#include "meta/shell/ui/host_zvm_progression_screens.h"
#include "meta/shell/ui/manager_zvm_standard_app.h"
#include "meta/shell/ui/port_zvm_progression_bar.h"
#include "meta/shell/ui/zvm_util.h"

namespace ZVM::Shell {

namespace manager_zvm_standard_ui {

// Spells a flag as a word for the lines handed to RecordShell, where std::to_string would give 1
// or 0.
std::string B(bool value) {
  return value ? "true" : "false";
}

}  // namespace manager_zvm_standard_ui

using manager_zvm_standard_ui::B;
using ZVM::Progression::Animations::Animation_ZVM_Experience;
using ZVM::Progression::Animations::Port_ZVM_Progression_Screens;
using ZVM::Progression::Animations::Sequence_ZVM_Experience_Animation;

// Null in two cases: no UI manager is registered, or the registered one is of another type.
// Callers have to test the result.
Manager_ZVM_Standard_UI* Manager_ZVM_Standard_UI::zvmInstance() {
  return dynamic_cast<Manager_ZVM_Standard_UI*>(KVX::KVXUIManager::instance().Get());
}

Manager_ZVM_Standard_UI::ProgressionHostsSlot::ProgressionHostsSlot() = default;
// A copied slot starts empty. The host is constructed with a pointer to its own manager, so a copy
// of the manager has to make its own in OnCreate and must not share this one.
Manager_ZVM_Standard_UI::ProgressionHostsSlot::ProgressionHostsSlot(
    const ProgressionHostsSlot& other) {
  (void)other;
}
// Assigning keeps the host already held here, because that host belongs to the manager on the
// left-hand side and not to the one being copied from.
Manager_ZVM_Standard_UI::ProgressionHostsSlot&
Manager_ZVM_Standard_UI::ProgressionHostsSlot::operator=(const ProgressionHostsSlot& other) {
  (void)other;
  return *this;
}
Manager_ZVM_Standard_UI::ProgressionHostsSlot::~ProgressionHostsSlot() = default;

// Repeats the uninstalls of OnDestroy, so that a manager deleted without that call leaves no port
// pointing at it. After an ordinary teardown they run a second time; an uninstall added to one
// place belongs in the other and has to bear being repeated.
Manager_ZVM_Standard_UI::~Manager_ZVM_Standard_UI() {
  Port_ZVM_Progression_Screens::Uninstall(this);
  ZVM::Progression::UI::Port_ZVM_Progression_Audio::Uninstall(this);
  ZVM::Leagues::Port_ZVM_Leagues_Shell::Uninstall(this);
  ZVM::Events::Port_ZVM_Events_Shell::Uninstall(this);
  ZVM::LeaderboardCollectionStreakEvent::Port_ZVM_Ghost_Frame_Locks::Uninstall(this);
  Adapter_ZVM_Progression_Bar::UninstallFor(this);
  Adapter_ZVM_Progression_Streak::UninstallFor(this);
  if (progressionHosts_.host) progressionHosts_.host->UninstallAll();
  UninstallProgressionAssets();
}

void Manager_ZVM_Standard_UI::OnCreate() {
  // The base goes first, because the next step asks which manager is registered. A manager that
  // isn't the registered one returns there and installs nothing.
  KVX::KVXUIManager::OnCreate();
  // Only the registered UI manager shows the progression screens.
  if (KVX::KVXUIManager::instance().Get() != this) return;
  // Whatever is installed from here on needs its counterpart in both OnDestroy and the destructor;
  // a port left installed would go on calling a manager that no longer exists.
  Port_ZVM_Progression_Screens::Install(this);
  ZVM::Progression::UI::Port_ZVM_Progression_Audio::Install(this);
  ZVM::Leagues::Port_ZVM_Leagues_Shell::Install(this);
  ZVM::Events::Port_ZVM_Events_Shell::Install(this);
  ZVM::LeaderboardCollectionStreakEvent::Port_ZVM_Ghost_Frame_Locks::Install(this);
  // The collection-streak event's countdown reads as every other event timer.
  ZVM::LeaderboardCollectionStreakEvent::Manager_ZVM_Leaderboard_Collection_Streak_Event::
      SetTimerFormatter(&ZVMUtil::ToEventTimerString);
  Adapter_ZVM_Progression_Bar::InstallFor(this);
  Adapter_ZVM_Progression_Streak::InstallFor(this);
  // Made once and kept: if OnCreate runs again, InstallAll is called on the same host. The slot
  // still holds it after OnDestroy, which uninstalls the host's parts without releasing it.
  if (!progressionHosts_.host)
    progressionHosts_.host = std::make_unique<Host_ZVM_Progression_Screens>(this);
  progressionHosts_.host->InstallAll();
  InstallProgressionAssets();
}

// The ports are released before the base's own teardown, so other code can no longer reach this
// manager through them while it is being taken apart. This also runs for a manager that installed
// nothing in OnCreate.
void Manager_ZVM_Standard_UI::OnDestroy() {
  Port_ZVM_Progression_Screens::Uninstall(this);
  ZVM::Progression::UI::Port_ZVM_Progression_Audio::Uninstall(this);
  ZVM::Leagues::Port_ZVM_Leagues_Shell::Uninstall(this);
  ZVM::Events::Port_ZVM_Events_Shell::Uninstall(this);
  ZVM::LeaderboardCollectionStreakEvent::Port_ZVM_Ghost_Frame_Locks::Uninstall(this);
  Adapter_ZVM_Progression_Bar::UninstallFor(this);
  Adapter_ZVM_Progression_Streak::UninstallFor(this);
  if (progressionHosts_.host) progressionHosts_.host->UninstallAll();
  UninstallProgressionAssets();
  KVX::KVXUIManager::OnDestroy();
}

// Offers this manager's authored assets as the shared instances. It runs in OnCreate and again at
// the first update, so an asset assigned between the two still takes effect. An unset asset leaves
// the current instance alone: with only _inventoryAnimationParams set, the two season pass
// instances stay as they were.
void Manager_ZVM_Standard_UI::InstallProgressionAssets() const {
  using ZVM::Progression::Inventory::Parameters_ZVM_Inventory_Animation;
  using ZVM::Progression::SeasonPass::Parameters_ZVM_Season_Pass_Animation;
  using ZVM::Progression::SeasonPass::Repository_ZVM_Season_Pass_Reward_Type_Display;
  // A second, unregistered manager must not replace the instances that the registered one has set.
  if (KVX::KVXUIManager::instance().Get() != this) return;
  if (_seasonPassAnimationParams)
    Parameters_ZVM_Season_Pass_Animation::SetInstance(_seasonPassAnimationParams);
  if (_seasonPassRewardTypeDisplayRepository) {
    Repository_ZVM_Season_Pass_Reward_Type_Display::SetInstance(
        _seasonPassRewardTypeDisplayRepository);
  }
  if (_inventoryAnimationParams)
    Parameters_ZVM_Inventory_Animation::SetInstance(_inventoryAnimationParams);
}

// Clears an instance only while it is still the asset this manager holds. If another manager has
// put its own there since, the comparison fails and that one stays, so the order in which two
// managers are torn down and set up doesn't matter.
void Manager_ZVM_Standard_UI::UninstallProgressionAssets() const {
  using ZVM::Progression::Inventory::Parameters_ZVM_Inventory_Animation;
  using ZVM::Progression::SeasonPass::Parameters_ZVM_Season_Pass_Animation;
  using ZVM::Progression::SeasonPass::Repository_ZVM_Season_Pass_Reward_Type_Display;
  if (_seasonPassAnimationParams &&
      Parameters_ZVM_Season_Pass_Animation::instance() == _seasonPassAnimationParams) {
    Parameters_ZVM_Season_Pass_Animation::SetInstance(nullptr);
  }
  if (_seasonPassRewardTypeDisplayRepository &&
      Repository_ZVM_Season_Pass_Reward_Type_Display::instance() ==
          _seasonPassRewardTypeDisplayRepository) {
    Repository_ZVM_Season_Pass_Reward_Type_Display::SetInstance(nullptr);
  }
  if (_inventoryAnimationParams &&
      Parameters_ZVM_Inventory_Animation::instance() == _inventoryAnimationParams) {
    Parameters_ZVM_Inventory_Animation::SetInstance(nullptr);
  }
}

// Without a toolbar the request is dropped and not remembered for a later one. Unlike
// SetToolbarButtonInteractable, this leaves the information panel's hint button as it is.
void Manager_ZVM_Standard_UI::SetToolbarFarLeftButtonInteractable(bool interactable) {
  if (Controller_ZVM_Toolbar* bar = toolbar())
    bar->SetButtonInteractable(ZVMToolbarButtonSlot::FarLeft, interactable);
}

// An empty result means there is no toolbar, which a caller can tell apart from a real offset of
// 0. GetToolbarTopPositionForLayout doesn't make that distinction and answers 0 for a missing
// toolbar.
std::optional<float> Manager_ZVM_Standard_UI::GetToolbarOffsetY() {
  Controller_ZVM_Toolbar* bar = toolbar();
  if (bar == nullptr) return std::nullopt;
  return bar->GetOffsetForOrientation(KVX::KVXUIManager::currentLayout.orientation).y;
}

// Copies the template, fills in its first page and then shows it, so the popup appears with its
// final text and picture. Later pages keep what was authored in them.
void Manager_ZVM_Standard_UI::ShowLeaguesHelpPopup(
    const eng::Component* popupTemplate, const KVX::KVXStringBackedTextureAsset& imageDefault,
    const KVX::KVXStringBackedTextureAsset& imageLandscape,
    const KVX::Localization::LocString& bodyText) {
  // The template arrives as a plain component, so its kind is checked here. Null or a component of
  // another kind ends the call with nothing shown.
  const auto* source = dynamic_cast<const Controller_ZVM_Paginated_Popup*>(popupTemplate);
  if (source == nullptr) return;
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(this);
  Controller_ZVM_Paginated_Popup* popup = InstantiateMultiLayoutUI(source);
  // Instantiating may run hooks that destroy this manager, hence the second test beside the one
  // for a failed copy.
  if (popup == nullptr || !self) return;
  const eng::ObjPtr<Controller_ZVM_Paginated_Popup> shown(popup);
  const bool landscape =
      currentLayout.IsOrientationMatch(KVX::KVXLayout::LayoutOrientations::Landscape);
  // The landscape picture is used only when the layout is landscape and that picture is set. In
  // landscape with imageLandscape unset, imageDefault is shown; in portrait imageLandscape is
  // ignored. The choice is made once, at opening.
  const KVX::KVXStringBackedTextureAsset& picture =
      landscape && imageLandscape.IsSet() ? imageLandscape : imageDefault;
  if (auto* elements = popup->currentlyDisplayedElement()) {
    const auto& pages = elements->GetPages();
    if (!pages.empty() && pages.front()) {
      Page_ZVM_Paginated_Popup* first = pages.front().Get();
      // Text that isn't valid leaves the page's authored text in place, and an unset picture
      // likewise leaves the authored image.
      if (bodyText.IsValid())
        first->SetPageText(KVX::Localization::LocStringExtentions::Get(bodyText));
      if (auto* loader = first->pageRawImageLoader.Get(); loader != nullptr && picture.IsSet()) {
        loader->resourceTexture = picture;
        loader->LoadResourceAsset(picture.assetPath());
      }
    }
  }
  // The button may be pressed long after this call returns, so the callback holds handles and not
  // pointers: with either the manager or the popup gone, the press does nothing.
  popup->SetOnCloseButtonPressed([self, shown] {
    if (Manager_ZVM_Standard_UI* manager = self.Get(); manager != nullptr && shown) {
      manager->DismissView(shown.Get(), nullptr, nullptr, true, true, true);
    }
  });
  ShowView(popup);
}

// ---- The events screens' shell ---------------------------------------------------------------

float Manager_ZVM_Standard_UI::GetToolbarTopPositionForLayout(const KVX::KVXLayout& layout) {
  Controller_ZVM_Toolbar* bar = toolbar();
  return bar != nullptr ? bar->GetTopPositionForLayout(layout) : 0.0f;
}

bool Manager_ZVM_Standard_UI::IsToolbarShowing() {
  const Controller_ZVM_Toolbar* bar = toolbar();
  return bar != nullptr && bar->IsToolbarShowing();
}

bool Manager_ZVM_Standard_UI::IsRightHandedMode() {
  // With no standard app manager registered the answer is false; otherwise the game's app manager
  // decides.
  const Manager_ZVM_Standard_App* app = Manager_ZVM_Standard_App::zvmInstance();
  return app != nullptr && app->IsRightHandedMode();
}

// Builds the template on first use and hands out the same one afterwards. The prefab is loaded at
// the end of DoFirstUpdate, so until then, or if it couldn't be loaded, the answer is null and a
// later call tries again.
const KVX::KVXBadge* Manager_ZVM_Standard_UI::GetBadgeTemplate() {
  if (KVX::KVXBadge* made = eventsBadgeTemplate_.Get()) return made;
  if (!badgePrefab_) return nullptr;
  // The copy waits under an inactive holder of this manager: badges are copies of it.
  if (eng::SceneObject* stale = eventsBadgeHolder_.Get()) eng::DestroyImmediate(stale);
  // A holder whose badge has gone is destroyed just above, so repeated rebuilding doesn't pile up
  // empty holders under this manager.
  eng::SceneObject* holder = eng::SceneObject::Create("EventsBadgeTemplate", GetSceneObject());
  // Switched off before the copy is placed under it, so the template never becomes active in the
  // scene, not even for a moment.
  holder->SetActive(false);
  eng::SceneObject* copy = eng::Instantiate(*badgePrefab_, holder, false);
  KVX::KVXBadge* badge = copy != nullptr ? copy->GetComponent<KVX::KVXBadge>() : nullptr;
  if (badge == nullptr) {
    KVX::KVXLogger::LogError("The badge template holds no badge");
    // Neither member has been set yet, so removing the holder leaves the cache empty and the next
    // call starts afresh.
    eng::DestroyImmediate(holder);
    return nullptr;
  }
  eventsBadgeHolder_ = holder;
  eventsBadgeTemplate_ = badge;
  return badge;
}

eng::Transform* Manager_ZVM_Standard_UI::GetUIBackgroundCanvas() {
  eng::Canvas* canvas = UIBackgroundCanvas.Get();
  return canvas != nullptr ? canvas->GetSceneObject()->GetTransform() : nullptr;
}

void Manager_ZVM_Standard_UI::AddCrossPromoTrayToggledListener(const TrayToggled& listener) {
  crossPromoTrayToggled_ += listener;
}

void Manager_ZVM_Standard_UI::RemoveCrossPromoTrayToggledListener(const TrayToggled& listener) {
  crossPromoTrayToggled_ -= listener;
}

void Manager_ZVM_Standard_UI::HandleCrossPromoTrayToggled(bool argIsOpen) {
  crossPromoTrayToggled_.Trigger(argIsOpen);
}

// Gives one null for three cases: no definitions, a value outside the switch, or a path that isn't
// set. A non-null result points into the definitions and must not be kept longer than they live.
const KVX::KVXStringBackedAsset* Manager_ZVM_Standard_UI::GetLazyPath(LazyPath which) {
  const Definitions* defs = prefabDefs();
  if (defs == nullptr) return nullptr;
  const KVX::KVXStringBackedAsset* path = nullptr;
  switch (which) {
    case LazyPath::EventsHub:
      path = &defs->eventHubControllerPath;
      break;
    case LazyPath::PlayfieldButton:
      path = &defs->eventPlayfieldButtonPath;
      break;
    case LazyPath::EventPrompt:
      path = &defs->eventNewEventPromptPath;
      break;
    case LazyPath::RewardCollection:
      path = &defs->eventsRewardCollectionPath;
      break;
  }
  return path != nullptr && path->IsSet() ? path : nullptr;
}

// Does nothing beyond the recorded line unless a bar and a bar port are both there. The recorder
// runs first and may end this manager, hence the test before the bar is looked up.
void Manager_ZVM_Standard_UI::ReloadProgressionView() {
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(this);
  RecordShell("ReloadProgressionView");
  if (!self) return;
  ZVM::Progression::UI::Controller_ZVM_Progression* bar = nullptr;
  if (Port_ZVM_Progression_Bar* port = DrivenBar(bar)) port->ReloadView(*bar);
}

void Manager_ZVM_Standard_UI::PlayBonusXPMessageSound() {
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(this);
  RecordShell("bonusXPMessageSound");
  if (!self) return;
  Manager_ZVM_Audio* audio = Manager_ZVM_Audio::zvmInstance();
  const Hooks_ZVM_Audio* hooks = audio != nullptr ? audio->zvmAudioHooks() : nullptr;
  // A non-null hooks pointer can only have come from audio, so audio needs no test of its own
  // here.
  if (hooks != nullptr && hooks->bonusXPMessageSound)
    audio->PlayAudioHook(hooks->bonusXPMessageSound);
}

// Translates the events screens' sound names into the audio manager's hooks. A missing audio
// manager, missing hooks or an unset hook all mean silence, and no line is recorded, unlike
// PlayBonusXPMessageSound.
void Manager_ZVM_Standard_UI::PlayAudioHook(AudioHook which) {
  Manager_ZVM_Audio* audio = Manager_ZVM_Audio::zvmInstance();
  const Hooks_ZVM_Audio* hooks = audio != nullptr ? audio->zvmAudioHooks() : nullptr;
  if (hooks == nullptr) return;
  // Points at the entry within the hooks, and stays null for a value that no case names. That is
  // why the last line tests the pointer first and then the hook it leads to.
  const Hook_ZVM_Audio_Ptr* hook = nullptr;
  switch (which) {
    case AudioHook::EventHubOpen:
      hook = &hooks->eventHubOpen;
      break;
    case AudioHook::EventHubClosed:
      hook = &hooks->eventHubClosed;
      break;
    case AudioHook::EventHubBadgeButton:
      hook = &hooks->eventHubBadgeButton;
      break;
    case AudioHook::EventHubBadgeScreenArrowLeft:
      hook = &hooks->eventHubBadgeScreenArrowLeft;
      break;
    case AudioHook::EventHubBadgeScreenArrowRight:
      hook = &hooks->eventHubBadgeScreenArrowRight;
      break;
    case AudioHook::EventHubBadgeScreenBackButton:
      hook = &hooks->eventHubBadgeScreenBackButton;
      break;
  }
  if (hook != nullptr && *hook) audio->PlayAudioHook(*hook);
}

bool Manager_ZVM_Standard_UI::IsResultsScreenShown() {
  Controller_ZVM_Results* screen = resultsScreen();
  // The screen is made at the first update and exists while hidden, so being there isn't enough:
  // it has to be among the displayed views.
  return screen != nullptr && IsViewDisplayed(screen);
}

bool Manager_ZVM_Standard_UI::IsFrameLockable(int32_t argFrameId) {
  const Manager_ZVM_Profile* profile = Manager_ZVM_Profile::instance().Get();
  return profile != nullptr && profile->IsFrameLockable(argFrameId);
}

void Manager_ZVM_Standard_UI::HandlePoppedView(KVX::KVXIPresentableUIView* view) {
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(this);
  KVX::KVXUIManager::HandlePoppedView(view);
  // Raised after the base has handled the pop, and only when no view is left or on its way. With
  // two popups open, closing the upper one raises nothing; closing the second one does.
  if (self && !WillAnyViewBeShowing()) onLastViewPopped.Trigger();
}

// Picks one of four flags by device and orientation. A tablet held sideways isn't portrait, so
// showBannerForTabletLandscape decides. Phone is tested before tablet, and anything that doesn't
// match portrait counts as landscape.
bool Manager_ZVM_Standard_UI::Config_Playfield_Banner_Ads_Layout::BannerAdEnabledForLayout(
    const KVX::KVXLayout& layout) const {
  using Devices = KVX::KVXLayout::LayoutDevices;
  const bool portrait = layout.IsOrientationMatch(KVX::KVXLayout::LayoutOrientations::Portrait);
  if (layout.IsDeviceMatch(Devices::Phone))
    return portrait ? showBannerForPhonePortrait : showBannerForPhoneLandscape;
  if (layout.IsDeviceMatch(Devices::Tablet))
    return portrait ? showBannerForTabletPortrait : showBannerForTabletLandscape;
  // A layout that matches neither phone nor tablet gets no banner.
  return false;
}

bool Manager_ZVM_Standard_UI::ShouldCurrentLayoutEnableHeaderBannerAds() {
  return headerBannerAdConfig.BannerAdEnabledForLayout(currentLayout);
}

Controller_ZVM_Header* Manager_ZVM_Standard_UI::header() const {
  return header_.Get();
}

// Only the handle changes. The earlier header is neither destroyed nor taken off the persistent
// views, and the new one gets no Init and isn't added to them; SetUpHeader does that for a header
// made here.
void Manager_ZVM_Standard_UI::SetHeader(Controller_ZVM_Header* value) {
  header_ = value;
}

// Hands a line to the recorder, if one is set. The recorder is outside code and may destroy this
// manager, so callers that continue afterwards take a handle before the call and test it after.
void Manager_ZVM_Standard_UI::RecordShell(const std::string& line) const {
  if (shellRecorder_) shellRecorder_(line);
}

std::shared_ptr<Sequence_ZVM_Experience_Animation>
Manager_ZVM_Standard_UI::CreateExperienceAnimationSequence(
    uint32_t argExperienceEarned, ClipType argClipType, bool argHideProgressionUIAtEnd,
    std::optional<ZVM::Progression::Result_ZVM_Game_Won_Exp> argResult) {
  // A new sequence for each call, owned by the caller. The manager keeps no reference and doesn't
  // start it.
  return std::make_shared<Sequence_ZVM_Experience_Animation>(
      argExperienceEarned, argClipType, argHideProgressionUIAtEnd, std::move(argResult));
}

void Manager_ZVM_Standard_UI::ShowExperienceHeader(const std::string& headerText,
                                                   const std::string& bonusText, ClipType clip) {
  // The recorded text must stay on one line, so line breaks become bars in a copy: "A\nB" is
  // recorded as "A|B", while the header itself still receives bonusText with its break.
  std::string bonus = bonusText;
  std::replace(bonus.begin(), bonus.end(), '\n', '|');
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(this);
  RecordShell("ShowExperienceHeader(" + headerText + ", " + bonus + ", " +
              std::to_string(static_cast<int>(clip)) + ")");
  if (!self) return;
  Animation_ZVM_Experience* header = experienceAnimationUI();
  if (header == nullptr) return;
  // CreateExperienceAnimationUI leaves the header inactive, so it is switched on before its texts
  // are set and its clip is played.
  header->GetSceneObject()->SetActive(true);
  header->SetExperienceText(headerText, youWinStandardFontSize.item1, youWinStandardFontSize.item2);
  header->ShowBonusLines(bonusText);
  header->SetClipType(clip);
  // Played last, once the texts and the clip type are in place. A header without a player or a
  // clip simply shows its texts.
  if (eng::Animation* player = header->victoryAnimation(); player != nullptr && player->Clip()) {
    player->PlayOnce(player->Clip()->Name(), nullptr);
  }
}

void Manager_ZVM_Standard_UI::HideExperienceHeader() {
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(this);
  RecordShell("HideExperienceHeader");
  if (!self) return;
  if (Animation_ZVM_Experience* header = experienceAnimationUI())
    header->GetSceneObject()->SetActive(false);
}

// Gives a length even when no header exists, so callers can time their steps by it in either case.
float Manager_ZVM_Standard_UI::GetExperienceClipLength(ClipType clip) {
  // The header's own clip when it has one.
  if (const Animation_ZVM_Experience* header = experienceAnimationUI()) {
    if (const auto& authored = header->GetClipForType(clip)) return authored->Length();
  }
  // Fallback lengths held by this manager. BonusLong has its own; every other clip type shares the
  // standard one.
  return clip == ClipType::BonusLong ? experienceBonusClipLength : experienceStandardClipLength;
}

// Returns a port and fills bar, or gives null for both. Callers can therefore test the port alone
// and dereference bar without a further check.
Port_ZVM_Progression_Bar* Manager_ZVM_Standard_UI::DrivenBar(
    ZVM::Progression::UI::Controller_ZVM_Progression*& bar) const {
  bar = progressionBarController();
  Port_ZVM_Progression_Bar* port = Port_ZVM_Progression_Bar::installed();
  if (bar == nullptr || port == nullptr) {
    // Clears a bar that was found when there is no port, so that a caller can't drive it by
    // accident after a null result.
    bar = nullptr;
    return nullptr;
  }
  return port;
}

// Wraps a callback so that it is dropped if the manager has gone by the time it is called. An
// empty callback stays empty instead of becoming a wrapper around nothing, so the receiver can
// still tell that none was given.
Manager_ZVM_Standard_UI::Action Manager_ZVM_Standard_UI::WhileAlive(Action callback) const {
  if (!callback) return nullptr;
  return [alive = life_.Watch(), callback = std::move(callback)] {
    if (!alive.expired()) callback();
  };
}

void Manager_ZVM_Standard_UI::ShowProgressionUI(bool withInteraction,
                                                std::function<void()> argShownCallback) {
  // Both flags change before the recorder runs, so a recorder that reads them sees the new state.
  progressionUIShowing = true;
  progressUIInteractable = withInteraction;
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(this);
  RecordShell("ShowProgressionUI(" + B(withInteraction) + ")");
  if (!self) return;
  // Runs when the bar port reports the bar as shown. It goes through a handle because that may
  // happen after this manager is gone, and then neither the recorded line nor the callback
  // happens.
  Action shown = [self, callback = std::move(argShownCallback)] {
    Manager_ZVM_Standard_UI* manager = self.Get();
    if (manager == nullptr) return;
    manager->RecordShell("ProgressionUIShown");
    // The recorder, or the callback, may destroy this manager; nothing of it is touched after.
    if (self && callback) callback();
  };
  ZVM::Progression::UI::Controller_ZVM_Progression* bar = nullptr;
  if (Port_ZVM_Progression_Bar* port = DrivenBar(bar)) {
    port->ShowProgressionUI(*bar, currentLayout, withInteraction, std::move(shown));
    return;
  }
  // With no bar to wait for, the completion runs at once, so a caller that continues from
  // argShownCallback isn't held up. It may therefore run before this method returns.
  shown();
}

// Collects the bar's sounds in one value, so the bar needn't know the audio manager. Without an
// audio manager or hooks, the result is the default-made set.
ZVM::Progression::UI::ZVMProgressionBarSounds Manager_ZVM_Standard_UI::BarSounds() {
  ZVM::Progression::UI::ZVMProgressionBarSounds sounds;
  Manager_ZVM_Audio* audio = Manager_ZVM_Audio::zvmInstance();
  const Hooks_ZVM_Audio* hooks = audio != nullptr ? audio->zvmAudioHooks() : nullptr;
  if (hooks == nullptr) return sounds;
  sounds.progressionBarXpAdded = hooks->progressionBarXpAdded;
  sounds.shouldProgressionBarXpAddedLoop = hooks->shouldProgressionBarXpAddedLoop;
  sounds.progressionBarXpAddDone = hooks->progressionBarXpAddDone;
  sounds.progressionBarLevelUp = hooks->progressionBarLevelUp;
  sounds.progressionTitlePickerShow = hooks->progressionTitlePickerShow;
  sounds.progressionTitlePickerHide = hooks->progressionTitlePickerHide;
  sounds.progressionTitlePickerPick = hooks->progressionTitlePickerPick;
  sounds.progressionGenderMalePicked = hooks->progressionGenderMalePicked;
  sounds.progressionGenderFemalePicked = hooks->progressionGenderFemalePicked;
  sounds.progressionLevelUpPopup = hooks->progressionLevelUpPopup;
  sounds.progressionLevelUpPopupCelebration = hooks->progressionLevelUpPopupCelebration;
  return sounds;
}

void Manager_ZVM_Standard_UI::HideProgressionUI(Action argHiddenCallback) {
  // Hiding also clears the interactable flag; a later ShowProgressionUI sets it again from its own
  // argument.
  progressionUIShowing = false;
  progressUIInteractable = false;
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(this);
  RecordShell("HideProgressionUI");
  if (!self) return;
  ZVM::Progression::UI::Controller_ZVM_Progression* bar = nullptr;
  if (Port_ZVM_Progression_Bar* port = DrivenBar(bar))
    port->HideProgressionUI(*bar, WhileAlive(std::move(argHiddenCallback)));
}

void Manager_ZVM_Standard_UI::SetProgressUIInteractable(bool isInteractable) {
  progressUIInteractable = isInteractable;
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(this);
  RecordShell("SetProgressUIInteractable(" + B(isInteractable) + ")");
  if (!self) return;
  ZVM::Progression::UI::Controller_ZVM_Progression* bar = nullptr;
  Port_ZVM_Progression_Bar* port = DrivenBar(bar);
  if (port == nullptr) return;
  // SetInteractable may destroy the bar or this manager, and a raw pointer couldn't show that.
  // Both handles are tested before the second step.
  const eng::ObjPtr<ZVM::Progression::UI::Controller_ZVM_Progression> barHandle(bar);
  port->SetInteractable(*bar, isInteractable);
  if (!self || !barHandle) return;
  // Port and bar are looked up again, since the call above may have changed either. The bar is
  // brought to the front for both values of isInteractable.
  if (Port_ZVM_Progression_Bar* still = DrivenBar(bar)) still->BringToFront(*bar);
}

void Manager_ZVM_Standard_UI::ShowProgressionAutomaticTitle() {
  ZVM::Progression::UI::Controller_ZVM_Progression* bar = nullptr;
  if (Port_ZVM_Progression_Bar* port = DrivenBar(bar)) port->ShowTitlesUnlocked(*bar);
}

// Only the amount goes into the recorded line, so 250 experience gives
// "StartProgressionAnimation(250)" wherever the particles start. The completion is wrapped by
// WhileAlive and is dropped if the manager goes first.
void Manager_ZVM_Standard_UI::StartProgressionAnimation(const eng::Vector3& startPos,
                                                        uint32_t awardXp,
                                                        Action argAnimCompleteCallback) {
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(this);
  RecordShell("StartProgressionAnimation(" + std::to_string(awardXp) + ")");
  if (!self) return;
  ZVM::Progression::UI::Controller_ZVM_Progression* bar = nullptr;
  if (Port_ZVM_Progression_Bar* port = DrivenBar(bar)) {
    port->StartProgressionAnimation(*bar, startPos, awardXp,
                                    WhileAlive(std::move(argAnimCompleteCallback)));
  }
}

void Manager_ZVM_Standard_UI::StartProgressionAnimation(uint32_t xpEarned) {
  // The particles leave from the experience header.
  const Animation_ZVM_Experience* header = experienceAnimationUI();
  // Without an experience header the start is a default-made vector, and the animation still runs.
  // No completion is passed on from this overload.
  const eng::Vector3 origin =
      header != nullptr ? header->particleSpawnPos()->Position() : eng::Vector3();
  StartProgressionAnimation(origin, xpEarned, nullptr);
}

void Manager_ZVM_Standard_UI::CancelProgressionAnimations(bool useOnCompleteCallback) {
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(this);
  // The recorded name is in the singular, unlike the method's, so a reader of the recorded lines
  // has to look for this spelling.
  RecordShell("CancelProgressionAnimation");
  if (!self) return;
  ZVM::Progression::UI::Controller_ZVM_Progression* bar = nullptr;
  if (Port_ZVM_Progression_Bar* port = DrivenBar(bar))
    port->CancelAnimation(*bar, useOnCompleteCallback);
}

// Keeps the answer in levelUpDone_ and opens the dialog through the other overload, whose done
// leads back to PressLevelUpDone. There is room for one answer: a second call before the first is
// pressed replaces it, and the first onDone then never runs.
void Manager_ZVM_Standard_UI::ShowLevelUpDialog(
    uint32_t level, const std::shared_ptr<eng::Texture2D>& rewardPicture,
    const std::optional<std::string>& rewardText, std::function<void()> onDone) {
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(this);
  levelUpDone_ = std::move(onDone);
  // The reward is added only when there is one: level 5 with the text "Hat" gives
  // "ShowLevelUpDialog(5, Hat)", and without it "ShowLevelUpDialog(5)".
  RecordShell("ShowLevelUpDialog(" + std::to_string(level) +
              (rewardText ? ", " + *rewardText : std::string()) + ")");
  if (!self) return;
  // With the dialog's template the player's Done comes from the dialog; without it, through
  // PressLevelUpDone.
  ShowLevelUpDialog(level, rewardPicture, rewardText.value_or(std::string()), [self] {
    // The dialog calls this when the player is done. Going through the handle keeps a dialog that
    // outlives the manager from reaching into it.
    if (Manager_ZVM_Standard_UI* manager = self.Get()) manager->PressLevelUpDone();
  });
}

// Makes, fills and shows the dialog. Null means there are no definitions, the path isn't set, the
// copy failed or the manager went away; doneCallback has then not been called.
ZVM::Progression::UI::Controller_ZVM_Level_Up* Manager_ZVM_Standard_UI::ShowLevelUpDialog(
    uint32_t newLevel, std::shared_ptr<eng::Texture2D> rewardTexture, const std::string& rewardText,
    Action doneCallback) {
  using ZVM::Progression::UI::Controller_ZVM_Level_Up;
  const Definitions* defs = prefabDefs();
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(this);
  Controller_ZVM_Level_Up* made =
      defs != nullptr && defs->levelUpPath.IsSet()
          ? InstantiateMultiLayoutUI<Controller_ZVM_Level_Up>(&defs->levelUpPath)
          : nullptr;
  if (!self) return nullptr;
  // Stored even when null, so that PressLevelUpDone and LevelUpTitleListShown can't act on a
  // dialog left from an earlier level-up.
  levelUpController = made;
  if (made == nullptr) return nullptr;
  const eng::ObjPtr<Controller_ZVM_Level_Up> dialog(made);
  // The data goes in before ShowView, so the dialog doesn't open empty. The callback holds handles
  // to both the manager and the dialog, since pressing done comes later.
  made->SetData(newLevel, std::move(rewardTexture), rewardText,
                [self, dialog, doneCallback = std::move(doneCallback)] {
                  if (Manager_ZVM_Standard_UI* manager = self.Get(); manager != nullptr && dialog)
                    manager->DismissView(dialog.Get(), nullptr, nullptr, true, true, true);
                  // Dismissing may have taken the manager or the dialog away; the caller's done
                  // runs still.
                  if (doneCallback) doneCallback();
                });
  ShowView(made);
  // Read from the handle and not from made: showing the dialog may have destroyed it, and the
  // caller then gets null instead of a dangling pointer.
  return dialog.Get();
}

// Sets the listener on the bar that exists now. With no bar it is dropped, and a bar made or set
// later doesn't receive it. No bar port is needed for this.
void Manager_ZVM_Standard_UI::SetOnTitleListShown(std::function<void()> onShown) {
  if (progressionBarController_)
    progressionBarController_->SetOnTitleListShown(WhileAlive(std::move(onShown)));
}

void Manager_ZVM_Standard_UI::LevelUpTitleListShown() {
  if (levelUpController) levelUpController->TitleListShown();
}

void Manager_ZVM_Standard_UI::ShowGenderPicker(std::function<void()> onDone) {
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(this);
  RecordShell("ShowGenderPicker");
  if (!self) return;
  ShowGenderPickerDialog(std::move(onDone));
}

// Marks the picker as open before looking for its template. With no template, nothing appears but
// the request stays open, and a direct call to PickGender still completes it.
void Manager_ZVM_Standard_UI::ShowGenderPickerDialog(Action doneCallback) {
  genderPicked_ = std::move(doneCallback);
  genderPickerOpen_ = true;
  // Forgets the view of an earlier request, so an answer to this one can't dismiss the wrong view
  // if making a new one fails below.
  genderPickerView_ = nullptr;
  const Definitions* defs = prefabDefs();
  if (defs == nullptr || !defs->genderPickerPath.IsSet()) return;
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(this);
  Controller_ZVM_Gender_Picker* picker =
      InstantiateMultiLayoutUI<Controller_ZVM_Gender_Picker>(&defs->genderPickerPath);
  if (!self || picker == nullptr) return;
  genderPickerView_ = picker;
  // The picker reports to PickGender, the same way in as an answer given without a view, so
  // closing and completing happen in one place.
  picker->SetGenderPickedCallback([self](KVX::KVXGender gender) {
    if (Manager_ZVM_Standard_UI* manager = self.Get()) manager->PickGender(gender);
  });
  ShowView(picker);
}

// Delivers the pending answer once. It is moved out before anything else runs, so a second press,
// or one made from within the dismissal, finds nothing and returns.
void Manager_ZVM_Standard_UI::PressLevelUpDone() {
  auto done = std::move(levelUpDone_);
  // A moved-from std::function may still hold something, so it is emptied explicitly; the test for
  // a pending answer depends on that.
  levelUpDone_ = nullptr;
  if (!done) return;
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(this);
  RecordShell("LevelUpDone");
  if (!self) return;
  // An answer given here closes the dialog too (a second dismissal of it does nothing).
  if (auto* dialog = levelUpController.Get()) {
    DismissView(dialog, nullptr, nullptr, true, true, true);
  }
  // The answer is a local by now, so it runs even if the dismissal above has destroyed this
  // manager. Nothing of the manager may be touched after this point.
  done();
}

// Completes the open request: plays the sound, stores the gender, closes the view and then runs
// the answer. A pick with no request open is ignored.
void Manager_ZVM_Standard_UI::PickGender(KVX::KVXGender gender) {
  if (!genderPickerOpen_) return;
  // Flag, answer and view are all taken out of the members before any outside code runs. A pick
  // made from within one of the calls below therefore returns at the first test, and a new request
  // opened there isn't overwritten.
  genderPickerOpen_ = false;
  auto picked = std::move(genderPicked_);
  genderPicked_ = nullptr;
  const eng::ObjPtr<eng::Component> pickerView = genderPickerView_;
  genderPickerView_ = nullptr;
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(this);
  const bool male = gender == KVX::KVXGender::Male;
  RecordShell(male ? "genderPickMaleSound" : "genderPickFemaleSound");
  if (!self) return;
  if (Manager_ZVM_Audio* audio = Manager_ZVM_Audio::zvmInstance()) {
    if (const Hooks_ZVM_Audio* hooks = audio->zvmAudioHooks()) {
      const Hook_ZVM_Audio_Ptr& hook =
          male ? hooks->progressionGenderMalePicked : hooks->progressionGenderFemalePicked;
      if (hook) audio->PlayAudioHook(hook);
    }
  }
  // Stored before the answer runs at the end, so the code that asked for the picker can already
  // read titles for the new gender.
  if (auto* progression = ZVM::Progression::Manager_ZVM_Progression::instance().Get())
    progression->SetTitleGender(gender);
  if (!self) return;
  // Empty when the picker had no template; the answer then follows with nothing to close.
  if (auto* view = dynamic_cast<KVX::KVXIPresentableUIView*>(pickerView.Get())) {
    DismissView(view, nullptr, nullptr, true, true, true);
    if (!self) return;
  }
  // Unlike in PressLevelUpDone, the answer doesn't run if the manager was destroyed on the way
  // here.
  if (picked) picked();
}

// ---- Meta-game hooks --------------------------------------------------------------------------

void Manager_ZVM_Standard_UI::OnWeeklyEventsNewEventPromptTryNowPressed() {
  // The play menu and any running tween are finished before the events popup opens, in that order.
  // Both steps can run other code, so the manager is tested after each.
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(this);
  DismissPlayMenu();
  if (!self) return;
  FinishCurrOutTweener();
  if (!self) return;
  ShowWeeklyEventsPopup();
}

void Manager_ZVM_Standard_UI::ShowWeeklyEventSoftFailPopup() {
  PlayWindowSound(true);
}

// ---- Creation ---------------------------------------------------------------------------------

template <class T>
T* Manager_ZVM_Standard_UI::InstantiateUnderRoot(const KVX::KVXStringBackedAsset& asset) {
  // Loads the asset, places a copy under the UI root and returns the wanted view from it. A
  // template that can't be loaded or copied gives null silently; one whose root lacks the view is
  // logged as an error. Callers test for null in each case.
  const std::shared_ptr<eng::ObjectTemplate> templ = asset.LoadFromResources<eng::ObjectTemplate>();
  if (!templ) return nullptr;
  eng::LayoutRect* root = uiRoot();
  eng::SceneObject* made =
      eng::Instantiate(*templ, root != nullptr ? root->GetSceneObject() : nullptr, false);
  if (made == nullptr) return nullptr;
  T* view = made->GetComponent<T>();
  if (view == nullptr) {
    KVX::KVXLogger::LogError("No view of the expected kind at the root of " + asset.GetFixedPath());
    // The copy is already in the scene at this point, so it is removed; otherwise an object that
    // nobody refers to would stay under the root.
    eng::DestroyImmediate(made);
  }
  return view;
}

void Manager_ZVM_Standard_UI::DoFirstUpdate() {
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(this);
  KVX::KVXUIManager::DoFirstUpdate();
  if (!self) return;
  // Second chance for assets that weren't assigned yet when OnCreate ran.
  InstallProgressionAssets();
  // Remembered before anything can call BringBackgroundCameraToFront, since
  // SendBackgroundCameraToBack restores this value.
  if (eng::Camera* camera = backgroundCamera.Get()) initialBackgroundCameraDepth = camera->Depth();
  if (prefabDefs() != nullptr) {
    // Each step makes or initialises a view, whose hooks may take this manager away.
    using Step = void (Manager_ZVM_Standard_UI::*)();
    // Order matters: each Create step fills the handle that the SetUp step after it reads, and
    // that step quietly does nothing if the handle is empty. The toolbar comes before the header
    // because both are placed by sibling index.
    static constexpr Step kSteps[] = {
        &Manager_ZVM_Standard_UI::CreateToolbar,     &Manager_ZVM_Standard_UI::SetUpToolbar,
        &Manager_ZVM_Standard_UI::CreateHeader,      &Manager_ZVM_Standard_UI::SetUpHeader,
        &Manager_ZVM_Standard_UI::CreatePlayMenu,    &Manager_ZVM_Standard_UI::SetUpPlayMenu,
        &Manager_ZVM_Standard_UI::CreateToastSystem,
    };
    for (const Step step : kSteps) {
      (this->*step)();
      if (!self) return;
    }
    // The toast system is optional, so its set-up isn't one of the steps in the table and runs
    // only when one was made.
    if (toastSystem_) {
      SetupToastSystem();
      if (!self) return;
    }
    // These views come after the bars, and several of them move themselves to the end of the
    // root's children. Reordering the steps changes which of those views is drawn over the others.
    static constexpr Step kLaterSteps[] = {
        &Manager_ZVM_Standard_UI::CreateResultsScreen,
        &Manager_ZVM_Standard_UI::InitializeResultsScreen,
        &Manager_ZVM_Standard_UI::CreateSettingsMenu,
        &Manager_ZVM_Standard_UI::SetUpSettingsMenu,
        &Manager_ZVM_Standard_UI::CreateBasicVictoryUI,
        &Manager_ZVM_Standard_UI::InitializeBasicVictoryAnimation,
        &Manager_ZVM_Standard_UI::CreateExperienceAnimationUI,
        &Manager_ZVM_Standard_UI::InitializeExperienceAnimation,
        &Manager_ZVM_Standard_UI::CreateHintTextBanner,
        &Manager_ZVM_Standard_UI::InitializeHintTextBanner,
        &Manager_ZVM_Standard_UI::PrecacheProgressionUI,
    };
    for (const Step step : kLaterSteps) {
      (this->*step)();
      if (!self) return;
    }
    // The definitions are fetched again, because the steps above ran outside code since the first
    // test. GetBadgeTemplate has nothing to copy until this load is done.
    if (const Definitions* defs = prefabDefs())
      badgePrefab_ = defs->badgePath.LoadFromResources<eng::ObjectTemplate>();
  }
  if (KVX::KVXLoadingIndicator* indicator = loadingIndicator.Get()) {
    // The indicator decides when it becomes visible, for example after the delay given to
    // ShowLoadingIndicator, and calls back here to be pushed onto or taken off the view stack.
    indicator->setVisibilityDelegate = [self](bool visible) {
      if (Manager_ZVM_Standard_UI* manager = self.Get())
        manager->SetLoadingIndicatorVisibility(visible);
    };
  }
}

void Manager_ZVM_Standard_UI::CreateToolbar() {
  const Definitions* defs = prefabDefs();
  if (defs == nullptr) return;
  Controller_ZVM_Toolbar* made =
      InstantiateUnderRoot<Controller_ZVM_Toolbar>(defs->defaultToolbarPath);
  // Stored even when null, so a failed load leaves no handle to an earlier toolbar. CreateHeader
  // and CreatePlayMenu do the same.
  toolbar_ = made;
  if (made == nullptr) return;
  // Index 1 here and 2 for the header, set in that order at the first update, put the header
  // directly after the toolbar among the root's children.
  made->GetTransform()->SetSiblingIndex(1);
  // Starts hidden; SetHUDVisible(true) switches it on. The header, by contrast, starts active.
  made->GetSceneObject()->SetActive(false);
}

void Manager_ZVM_Standard_UI::SetUpToolbar() {
  Controller_ZVM_Toolbar* bar = toolbar();
  if (bar == nullptr) return;
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(this);
  // Local copies, so a layout change caused during Init can't alter the values it was called with.
  const KVX::KVXLayout current = currentLayout;
  const KVX::KVXLayout supported = supportedLayouts();
  bar->Init(current, supported);
  // Init may have destroyed the toolbar or the manager, so toolbar_ is read again and bar isn't
  // used past this point.
  if (!self || !toolbar_) return;
  AddPersistentView(toolbar_.Get());
}

void Manager_ZVM_Standard_UI::CreateHeader() {
  const Definitions* defs = prefabDefs();
  if (defs == nullptr) return;
  Controller_ZVM_Header* made = InstantiateUnderRoot<Controller_ZVM_Header>(defs->headerPath);
  header_ = made;
  if (made == nullptr) return;
  made->GetTransform()->SetSiblingIndex(2);
  made->GetSceneObject()->SetActive(true);
}

void Manager_ZVM_Standard_UI::SetUpHeader() {
  Controller_ZVM_Header* bar = header();
  if (bar == nullptr) return;
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(this);
  const KVX::KVXLayout current = currentLayout;
  const KVX::KVXLayout supported = supportedLayouts();
  bar->Init(current, supported);
  if (!self || !header_) return;
  AddPersistentView(header_.Get());
  // Called after the header is registered as a persistent view, so its own first update finds it
  // already listed.
  header_->DoFirstUpdate();
}

void Manager_ZVM_Standard_UI::CreatePlayMenu() {
  const Definitions* defs = prefabDefs();
  if (defs == nullptr) return;
  Controller_ZVM_Play_Menu* made =
      InstantiateUnderRoot<Controller_ZVM_Play_Menu>(defs->defaultPlayMenuPath);
  playMenu_ = made;
  if (made != nullptr) made->GetSceneObject()->SetActive(false);
}

void Manager_ZVM_Standard_UI::SetUpPlayMenu() {
  if (Controller_ZVM_Play_Menu* menu = playMenu()) {
    const KVX::KVXLayout current = currentLayout;
    const KVX::KVXLayout supported = supportedLayouts();
    // Nothing of the manager is used after this call, so it needs no handle test here.
    menu->Init(current, supported);
  }
}

void Manager_ZVM_Standard_UI::CreateToastSystem() {
  const Definitions* defs = prefabDefs();
  // An unset path is allowed and means a game without toasts; the later uses all test for a
  // missing system.
  if (defs == nullptr || !defs->toastSystem.IsSet()) return;
  toastSystem_ = InstantiateUnderRoot<System_ZVM_Toast>(defs->toastSystem);
  if (System_ZVM_Toast* toasts = toastSystem_.Get()) toasts->Init(this);
}

namespace manager_zvm_standard_ui {

// A view made drawn last and inactive.
template <class T>
void PutLastInactive(T* made) {
  // Accepts null, so the Create steps can pass on a failed load without testing it. Being last
  // among its siblings, a view lies over those made before it: the experience animation ends up
  // after the victory animation, which comes after the results screen.
  if (made == nullptr) return;
  made->GetTransform()->SetAsLastSibling();
  made->GetSceneObject()->SetActive(false);
}

// The view's Init for the manager's current and supported layouts.
template <class T>
void InitView(T* view, const KVX::KVXLayout& supported) {
  if (view == nullptr) return;
  const KVX::KVXLayout current = KVX::KVXUIManager::currentLayout;
  const KVX::KVXLayout layouts = supported;
  view->Init(current, layouts);
}

}  // namespace manager_zvm_standard_ui

using manager_zvm_standard_ui::InitView;
using manager_zvm_standard_ui::PutLastInactive;

void Manager_ZVM_Standard_UI::CreateResultsScreen() {
  const Definitions* defs = prefabDefs();
  if (defs == nullptr) return;
  resultsScreen_ = InstantiateUnderRoot<Controller_ZVM_Results>(defs->resultsScreenPath);
  PutLastInactive(resultsScreen_.Get());
}

void Manager_ZVM_Standard_UI::InitializeResultsScreen() {
  InitView(resultsScreen(), supportedLayouts());
}

void Manager_ZVM_Standard_UI::CreateBasicVictoryUI() {
  const Definitions* defs = prefabDefs();
  if (defs == nullptr) return;
  youWinAnimUI_ = InstantiateUnderRoot<Animation_ZVM_Victory>(defs->youWinVictoryAnim);
  PutLastInactive(youWinAnimUI_.Get());
}

void Manager_ZVM_Standard_UI::InitializeBasicVictoryAnimation() {
  InitView(youWinAnimUI(), supportedLayouts());
}

void Manager_ZVM_Standard_UI::CreateExperienceAnimationUI() {
  const Definitions* defs = prefabDefs();
  if (defs == nullptr) return;
  experienceAnimationUI_ =
      InstantiateUnderRoot<Animation_ZVM_Experience>(defs->experienceVictoryAnim);
  PutLastInactive(experienceAnimationUI_.Get());
}

void Manager_ZVM_Standard_UI::InitializeExperienceAnimation() {
  InitView(experienceAnimationUI(), supportedLayouts());
}

void Manager_ZVM_Standard_UI::CreateHintTextBanner() {
  const Definitions* defs = prefabDefs();
  if (defs == nullptr) return;
  KVX::KVXMultiLayoutUIBase* made =
      InstantiateUnderRoot<KVX::KVXMultiLayoutUIBase>(defs->hintBannerPath);
  hintBannerView_ = made;
  // Only hidden: unlike the screens above, the banner isn't moved to the end of its siblings.
  if (made != nullptr) made->GetSceneObject()->SetActive(false);
}

void Manager_ZVM_Standard_UI::InitializeHintTextBanner() {
  InitView(hintBannerView(), supportedLayouts());
}

void Manager_ZVM_Standard_UI::PrecacheProgressionUI() {
  // The bar is made with the progression manager; without it there is nothing to do.
  if (!ZVM::Progression::Manager_ZVM_Progression::instance()) return;
  const Definitions* defs = prefabDefs();
  if (defs == nullptr || !defs->progressionBarPath.IsSet()) return;
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(this);
  auto* made = InstantiateMultiLayoutUI<ZVM::Progression::UI::Controller_ZVM_Progression>(
      &defs->progressionBarPath);
  // On failure progressionBarController_ is left alone, so a bar given through
  // SetProgressionBarController isn't lost.
  if (!self || made == nullptr) return;
  progressionBarController_ = made;
}

// Like SetHeader, this and the two setters below swap the handle and nothing else: no Init, no
// persistent view, no removal of the earlier object.
void Manager_ZVM_Standard_UI::SetToolbar(Controller_ZVM_Toolbar* value) {
  toolbar_ = value;
}
void Manager_ZVM_Standard_UI::SetPlayMenu(Controller_ZVM_Play_Menu* value) {
  playMenu_ = value;
}

void Manager_ZVM_Standard_UI::SetProgressionBarController(
    ZVM::Progression::UI::Controller_ZVM_Progression* value) {
  progressionBarController_ = value;
}

// ---- Frame --------------------------------------------------------------------------------------

void Manager_ZVM_Standard_UI::DoUpdate(KVX::KVXTimeVals argTimeVals) {
  // Base first, then the bar, the toasts and the events button. Any of them may destroy the
  // manager during its update, so the handle is tested before the next member is read.
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(this);
  KVX::KVXUIManager::DoUpdate(argTimeVals);
  if (!self) return;
  // A bar may exist while progression is switched off; it is then not ticked.
  if (ZVM::Progression::Manager_ZVM_Progression::IsProgressionEnabled()) {
    if (auto* bar = progressionBarController()) {
      bar->DoUpdate(argTimeVals);
      if (!self) return;
    }
  }
  if (System_ZVM_Toast* toasts = toastSystem()) {
    toasts->DoUpdate(argTimeVals);
    if (!self) return;
  }
  if (auto* button = PlayfieldButton()) button->DoUpdate(argTimeVals);
}

// ---- HUD, toolbar and input ------------------------------------------------------------------

ZVM::Events::UI::Controller_ZVM_Events_Playfield_Button*
Manager_ZVM_Standard_UI::PlayfieldButton() {
  // Null while the events feature is unavailable, without a hub, or before the hub has a button.
  // It is looked up afresh at each use, because any call into a view may have changed it.
  if (!ZVM::Events::Manager_ZVM_Events_Hub::IsFeatureAvailable()) return nullptr;
  ZVM::Events::Manager_ZVM_Events_Hub* hub = ZVM::Events::Manager_ZVM_Events_Hub::instance().Get();
  return hub != nullptr ? hub->eventsPlayfieldButton.Get() : nullptr;
}

void Manager_ZVM_Standard_UI::AddPersistentView(eng::Component* component) {
  auto* view = dynamic_cast<KVX::KVXIPersistentUI*>(component);
  if (view == nullptr) return;
  // Keeps the list free of duplicates, since SetHUDVisible(true) adds the bars again each time
  // they are shown. A component that isn't a persistent view is ignored.
  if (std::find(persistentViews.begin(), persistentViews.end(), view) == persistentViews.end()) {
    persistentViews.push_back(view);
  }
}

void Manager_ZVM_Standard_UI::RemovePersistentView(eng::Component* component) {
  auto* view = dynamic_cast<KVX::KVXIPersistentUI*>(component);
  if (view != nullptr) std::erase(persistentViews, view);
}

// Shows or hides toolbar, header and events button together. A bar is activated and registered
// before its show animation, and unregistered and deactivated only when its hide animation
// completes, so it stays on screen while it moves.
void Manager_ZVM_Standard_UI::SetHUDVisible(bool argIsVisible) {
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(this);
  // The bars' completions find this manager and their bar through handles: either may be gone.
  if (Controller_ZVM_Toolbar* bar = toolbar();
      bar != nullptr && bar->IsToolbarShowing() != argIsVisible) {
    const eng::ObjPtr<Controller_ZVM_Toolbar> barHandle(bar);
    if (argIsVisible) {
      bar->GetSceneObject()->SetActive(true);
      if (!self || !barHandle) return;
      AddPersistentView(bar);
    }
    // This call flips the state instead of setting it, so the test above, that the toolbar differs
    // from the wanted state, is what makes it go the right way.
    bar->ToggleToolbar([self, barHandle, argIsVisible] {
      Manager_ZVM_Standard_UI* manager = self.Get();
      Controller_ZVM_Toolbar* toggled = barHandle.Get();
      // A hide cut short by a show completes too: the bar, showing again, stays.
      if (argIsVisible || toggled == nullptr || toggled->IsToolbarShowing()) return;
      if (manager != nullptr) manager->RemovePersistentView(toggled);
      toggled->GetSceneObject()->SetActive(false);
    });
    if (!self) return;
    if (auto* button = PlayfieldButton()) {
      // The toolbar's own state is passed on when it still exists; if the toggle destroyed it, the
      // wanted state stands in.
      const bool showing = barHandle ? barHandle->IsToolbarShowing() : argIsVisible;
      button->OnToolbarToggled(showing);
      if (!self) return;
    }
  }
  // Read again, since the toolbar may have been replaced or destroyed during the toggle.
  Controller_ZVM_Toolbar* bar = toolbar();
  if (Controller_ZVM_Header* head = header()) {
    const eng::ObjPtr<Controller_ZVM_Header> headHandle(head);
    // Only a hide can pass: the toolbar must match argIsVisible and also not be showing. In
    // landscape the header's stats are then hidden along with it; a show doesn't enter this block.
    if (bar != nullptr && bar->IsToolbarShowing() == argIsVisible && !bar->IsToolbarShowing()) {
      KVX::KVXAppScreenManager* screen = KVX::KVXAppScreenManager::instance().Get();
      if (screen != nullptr && screen->isLandscape()) {
        head->SetStatsContainerVisiblity(argIsVisible, true);
        if (!self || !headHandle) return;
      }
    }
    if (argIsVisible) {
      head->GetSceneObject()->SetActive(true);
      if (!self || !headHandle) return;
      AddPersistentView(head);
    }
    // Numbers the requests so that an overtaken hide can be told apart. If a hide takes number 1
    // and a show follows with 2, the hide's completion sees 2 where it holds 1 and leaves the
    // header on screen.
    const uint64_t request = ++headerVisibilityRequest_;
    head->SetVisibility(argIsVisible, true, [self, headHandle, argIsVisible, request] {
      Controller_ZVM_Header* hidden = headHandle.Get();
      if (argIsVisible || hidden == nullptr) return;
      Manager_ZVM_Standard_UI* manager = self.Get();
      // A later request cut this one short (its completion runs then): the later one decides.
      if (manager != nullptr && manager->headerVisibilityRequest_ != request) return;
      if (manager != nullptr) manager->RemovePersistentView(hidden);
      // Reached without a manager too: the header is still switched off, just not taken off a list
      // that no longer exists.
      hidden->GetSceneObject()->SetActive(false);
    });
    if (!self) return;
  }
  if (auto* button = PlayfieldButton()) {
    const eng::ObjPtr<ZVM::Events::UI::Controller_ZVM_Events_Playfield_Button> buttonHandle(button);
    // Made visible for a hide as well. The wanted state follows in OnToolbarToggled, which also
    // covers the case where there is no toolbar or it had nothing to change.
    button->SetButtonVisible(true);
    if (!self || !buttonHandle) return;
    button->OnToolbarToggled(argIsVisible);
  }
}

void Manager_ZVM_Standard_UI::SetHUDButtonsInteractable(bool argInteractable) {
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(this);
  // Stored before the recorder and the views run, so code called from them reads the new value.
  // The toolbar step below also covers the information panel's hint button.
  hudButtonsInteractable = argInteractable;
  RecordShell("SetHUDButtonsInteractable(" + B(argInteractable) + ")");
  if (!self) return;
  SetHeaderButtonsInteractable(argInteractable);
  if (!self) return;
  SetToolbarButtonsInteractable(argInteractable);
  if (!self) return;
  if (auto* button = PlayfieldButton()) button->SetButtonInteractable(argInteractable);
}

void Manager_ZVM_Standard_UI::SetHeaderButtonsInteractable(bool argAllow) {
  if (Controller_ZVM_Header* head = header()) head->SetAllButtonsInteractable(argAllow);
}

void Manager_ZVM_Standard_UI::SetToolbarButtonsInteractable(bool argAllow) {
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(this);
  if (Controller_ZVM_Toolbar* bar = toolbar()) {
    bar->SetAllButtonsInteractable(argAllow);
    if (!self) return;
  }
  // Runs without a toolbar too: the hint button follows argAllow by itself.
  SetInformationPanelHintButtonInteractable(argAllow);
}

void Manager_ZVM_Standard_UI::SetToolbarButtonInteractable(ZVMToolbarButtonSlot argSlot,
                                                           bool argAllow) {
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(this);
  if (Controller_ZVM_Toolbar* bar = toolbar()) {
    bar->SetButtonInteractable(argSlot, argAllow);
    if (!self) return;
  }
  // The hint button follows argAllow whichever slot is named.
  SetInformationPanelHintButtonInteractable(argAllow);
}

// The height of what stands at the bottom of the screen. With a toolbar top of 120 and a button
// rising 40 above it the result is 160, or 120 while the hub doesn't want the button shown.
// Without a toolbar the sum starts from 0.
float Manager_ZVM_Standard_UI::GetToolbarTop() {
  Controller_ZVM_Toolbar* bar = toolbar();
  float top = bar != nullptr ? bar->GetTopPosition() : 0.0f;
  if (auto* button = PlayfieldButton()) {
    ZVM::Events::Manager_ZVM_Events_Hub* hub =
        ZVM::Events::Manager_ZVM_Events_Hub::instance().Get();
    if (hub != nullptr && hub->ShouldShowPlayfieldButton()) top += button->GetHeightAboveToolbar();
  }
  return top;
}

// When the toolbar is missing or already as wanted, argOnComplete is dropped without being run, so
// a caller must not wait for it in that case.
void Manager_ZVM_Standard_UI::SetToolbarShowing(bool argShow, Action argOnComplete) {
  Controller_ZVM_Toolbar* bar = toolbar();
  if (bar == nullptr || bar->IsToolbarShowing() == argShow) return;
  ToggleToolbar(std::move(argOnComplete));
}

void Manager_ZVM_Standard_UI::ToggleToolbar(Action argOnCompleted) {
  Controller_ZVM_Toolbar* bar = toolbar();
  if (bar == nullptr) return;
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(this);
  // The toggle may run its completion straight away, and that may destroy the toolbar or the
  // manager. The events button is then not told.
  const eng::ObjPtr<Controller_ZVM_Toolbar> barHandle(bar);
  bar->ToggleToolbar(std::move(argOnCompleted));
  if (!self || !barHandle) return;
  if (auto* button = PlayfieldButton()) button->OnToolbarToggled(barHandle->IsToolbarShowing());
}

// Asks the toolbar and the header alone. Open popups and the events button don't count as blocking
// here.
bool Manager_ZVM_Standard_UI::IsScreenPointBlockedByUI(const eng::Vector2& argScreenPoint) {
  eng::Camera* camera = GetUiCamera();
  if (Controller_ZVM_Toolbar* bar = toolbar();
      bar != nullptr && bar->BlocksScreenPoint(argScreenPoint, camera)) {
    return true;
  }
  Controller_ZVM_Header* head = header();
  return head != nullptr && head->BlocksScreenPoint(argScreenPoint, camera);
}

// Switches the event system's object off, without counting: after two calls a single EnableInput
// turns input on again, so overlapping users have to agree on who ends it.
void Manager_ZVM_Standard_UI::DisableInput() {
  if (eng::EventSystem* events = eventSystem.Get()) events->GetSceneObject()->SetActive(false);
}

void Manager_ZVM_Standard_UI::EnableInput() {
  if (eng::EventSystem* events = eventSystem.Get()) events->GetSceneObject()->SetActive(true);
}

bool Manager_ZVM_Standard_UI::IsInputEnabled() const {
  const eng::EventSystem* events = eventSystem.Get();
  // Reads the object's own flag, the one DisableInput and EnableInput set. Without an event system
  // input counts as disabled.
  return events != nullptr && events->GetSceneObject()->ActiveSelf();
}

void Manager_ZVM_Standard_UI::BringBackgroundCameraToFront() {
  if (eng::Camera* camera = backgroundCamera.Get()) camera->SetDepth(backgroundFrontDepth());
}

void Manager_ZVM_Standard_UI::SendBackgroundCameraToBack() {
  // Restores the depth noted at the first update, not the one in force just before the camera was
  // brought forward.
  if (eng::Camera* camera = backgroundCamera.Get()) camera->SetDepth(initialBackgroundCameraDepth);
}

// ---- Results screen ---------------------------------------------------------------------------

Controller_ZVM_Results* Manager_ZVM_Standard_UI::ShowResultsScreen(Action argOnTweenInComplete) {
  Controller_ZVM_Results* screen = resultsScreen();
  // Null tells the caller that there is no results screen; argOnTweenInComplete isn't run then.
  if (screen == nullptr) return nullptr;
  const eng::ObjPtr<Controller_ZVM_Results> handle(screen);
  ShowView(screen, nullptr, std::move(argOnTweenInComplete), true, true);
  // Showing the screen may have destroyed it, so the answer comes from the handle.
  return handle.Get();
}

void Manager_ZVM_Standard_UI::DismissResultsScreen(Action argOnDismiss) {
  if (Controller_ZVM_Results* screen = resultsScreen()) {
    DismissView(screen, nullptr, std::move(argOnDismiss), true, true, true);
  }
}

// ---- Toast host ---------------------------------------------------------------------------------

bool Manager_ZVM_Standard_UI::CanEnqueueToast(const Config_ZVM_Toast_Base* argConfig) {
  (void)argConfig;
  return false;
}

bool Manager_ZVM_Standard_UI::CanDisplayToast() {
  // A toast waits until no view is displayed and the loading screen is gone, so it doesn't appear
  // over either.
  return DisplayedViewCount() == 0 && !ZVM::Controller_ZVM_Loading_Screen::isLoadingScreenVisible();
}

void Manager_ZVM_Standard_UI::DequeueNextToast() {
  System_ZVM_Toast* toasts = toastSystem();
  // Drops the front entry without showing it; an empty queue or a missing toast system is left as
  // it is.
  if (toasts != nullptr && !toasts->toastQueue.empty()) toasts->toastQueue.pop_front();
}

// ---- Loading indicator --------------------------------------------------------------------------

uint32_t Manager_ZVM_Standard_UI::ShowLoadingIndicator(std::function<void()> argOnCancel,
                                                       float argVisualDelay, bool argAllowCancel) {
  KVX::KVXLoadingIndicator* indicator = loadingIndicator.Get();
  // Without an indicator the id is 0 and argOnCancel isn't kept. Passing that id to
  // DismissLoadingIndicator then does nothing, so callers needn't treat it specially.
  if (indicator == nullptr) return 0;
  return indicator->StartLoading(std::move(argOnCancel), argVisualDelay, argAllowCancel);
}

void Manager_ZVM_Standard_UI::DismissLoadingIndicator(uint32_t argId) {
  if (KVX::KVXLoadingIndicator* indicator = loadingIndicator.Get()) indicator->StopLoading(argId);
}

// Called by the indicator through the delegate set at the first update. Use ShowLoadingIndicator
// and DismissLoadingIndicator to start and stop loading; this only moves the view on and off the
// stack.
void Manager_ZVM_Standard_UI::SetLoadingIndicatorVisibility(bool argVisible) {
  KVX::KVXLoadingIndicator* indicator = loadingIndicator.Get();
  if (indicator == nullptr) return;
  if (argVisible) {
    ShowView(indicator, nullptr, nullptr, true, true);
  } else {
    DismissView(indicator, nullptr, nullptr, true, true, true);
  }
}

// ---- View-stack hooks ---------------------------------------------------------------------------

void Manager_ZVM_Standard_UI::HandlePushedView(KVX::KVXIPresentableUIView* view) {
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(this);
  KVX::KVXUIManager::HandlePushedView(view);
  // The pushed view joins the displayed ones after this hook: none showing means the stack
  // was empty.
  if (self && !WillAnyViewBeShowing()) HandleFirstViewPushed();
}

void Manager_ZVM_Standard_UI::HandleViewPushAnimationStarted(bool playDefaultSound) {
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(this);
  KVX::KVXUIManager::HandleViewPushAnimationStarted(playDefaultSound);
  // The window sound is played only when the push asked for the default one, and after the base
  // has handled the start. HandleViewPopAnimationStarted mirrors this with the closing sound.
  if (self && playDefaultSound) PlayWindowSound(true);
}

void Manager_ZVM_Standard_UI::HandleViewThatWillBeDismissed(KVX::KVXIPresentableUIView* view) {
  KVX::KVXUIManager::HandleViewThatWillBeDismissed(view);
}

void Manager_ZVM_Standard_UI::HandleViewPopAnimationStarted(bool playDefaultSound) {
  const eng::ObjPtr<Manager_ZVM_Standard_UI> self(this);
  KVX::KVXUIManager::HandleViewPopAnimationStarted(playDefaultSound);
  if (self && playDefaultSound) PlayWindowSound(false);
}

void Manager_ZVM_Standard_UI::UpdateDisplayedUILayout(
    const std::vector<KVX::KVXIPresentableUIView*>& views, const KVX::KVXLayout& layout) {
  KVX::KVXUIManager::UpdateDisplayedUILayout(views, layout);
}

// True plays the opening sound and false the closing one. Missing audio, hooks or sound mean
// silence.
void Manager_ZVM_Standard_UI::PlayWindowSound(bool argIn) {
  Manager_ZVM_Audio* audio = Manager_ZVM_Audio::zvmInstance();
  const Hooks_ZVM_Audio* hooks = audio != nullptr ? audio->zvmAudioHooks() : nullptr;
  if (hooks == nullptr) return;
  const Hook_ZVM_Audio_Ptr& hook = argIn ? hooks->windowInSound : hooks->windowOutSound;
  if (hook) audio->PlayAudioHook(hook);
}

}  // namespace ZVM::Shell
