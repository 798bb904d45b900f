/*
 * Lets one object serve as host to the season pass, inventory and customize ports, passing each
 * request on to the manager that can carry it out. Screen requests go to the owning UI manager,
 * timed frames to the profile manager and sounds to the audio manager's hook bank. The target is
 * fetched anew on each call, and when it is null the call does nothing, or returns 0 or null where
 * a result is expected. InstallAll registers the object with the three ports, and the destructor
 * withdraws it.
 */
#include "meta/shell/ui/host_zvm_progression_screens.h"

#include "engine/assets/object_template.h"
#include "engine/core/scene_object.h"
#include "framework/ui/widgets/kvx_badge.h"
#include "meta/progression/audio/hooks_zvm_audio.h"
#include "meta/progression/audio/manager_zvm_audio.h"
#include "meta/shell/profile/manager_zvm_profile.h"
#include "meta/shell/ui/manager_zvm_standard_ui.h"

namespace ZVM::Shell {

namespace host_zvm_progression_screens {

// Plays the bank's hook the member points at (nothing without an audio manager, a bank or
// the hook).
void PlayBankHook(Hook_ZVM_Audio_Ptr Hooks_ZVM_Audio::*member) {
  Manager_ZVM_Audio* audio = Manager_ZVM_Audio::zvmInstance();
  const Hooks_ZVM_Audio* hooks = audio != nullptr ? audio->zvmAudioHooks() : nullptr;
  if (hooks == nullptr) return;
  // The member pointer picks the field at run time: PlayWindowInSound passes
  // &Hooks_ZVM_Audio::windowInSound, so this reads hooks->windowInSound.
  const Hook_ZVM_Audio_Ptr& hook = hooks->*member;
  if (hook) audio->PlayAudioHook(hook);
}

}  // namespace host_zvm_progression_screens

using host_zvm_progression_screens::PlayBankHook;
using SeasonPassHost = ZVM::Progression::SeasonPass::Port_ZVM_Season_Pass_Host;
using InventoryHost = ZVM::Progression::Inventory::Port_ZVM_Inventory_Host;
using CustomizeHost = ZVM::Customization::UI::Port_ZVM_Customize_Host;

// Only stores the owner; no port is given this object until InstallAll runs.
Host_ZVM_Progression_Screens::Host_ZVM_Progression_Screens(Manager_ZVM_Standard_UI* owner)
    : owner_(owner) {}

Host_ZVM_Progression_Screens::~Host_ZVM_Progression_Screens() {
  // The ports were handed this object's address, so it must be withdrawn before the object is
  // gone. This also runs after an explicit UninstallAll, or with no InstallAll before it.
  UninstallAll();
}

// A port added here needs its matching line in UninstallAll, or it would outlive this object's
// registration.
void Host_ZVM_Progression_Screens::InstallAll() {
  SeasonPassHost::Install(this);
  InventoryHost::Install(this);
  CustomizeHost::Install(this);
}

void Host_ZVM_Progression_Screens::UninstallAll() {
  SeasonPassHost::Uninstall(this);
  InventoryHost::Uninstall(this);
  CustomizeHost::Uninstall(this);
}

void Host_ZVM_Progression_Screens::OnNewSeasonPassStarted() {
  if (Manager_ZVM_Standard_UI* owner = owner_.Get()) owner->OnNewSeasonPassStarted();
}

void Host_ZVM_Progression_Screens::UnlockTimedFrames(const std::vector<int32_t>& frameIds) {
  // Goes to the profile manager, not the owner; with no profile manager the ids are dropped, not
  // kept for later.
  if (Manager_ZVM_Profile* profile = Manager_ZVM_Profile::instance().Get())
    profile->UnlockTimedFrames(frameIds);
}

void Host_ZVM_Progression_Screens::LockTimedFrames(const std::vector<int32_t>& frameIds) {
  if (Manager_ZVM_Profile* profile = Manager_ZVM_Profile::instance().Get())
    profile->LockTimedFrames(frameIds);
}

void Host_ZVM_Progression_Screens::ShowSeasonPassIAPPopup() {
  if (Manager_ZVM_Standard_UI* owner = owner_.Get()) owner->ShowSeasonPassIAPPopup();
}

void Host_ZVM_Progression_Screens::SetInventoryHeaderShown(bool show, bool animate) {
  if (Manager_ZVM_Standard_UI* owner = owner_.Get()) owner->SetInventoryHeaderShown(show, animate);
}

void Host_ZVM_Progression_Screens::PlayButtonShortTapSound() {
  PlayBankHook(&Hooks_ZVM_Audio::defaultButtonShortTapSound);
}

void Host_ZVM_Progression_Screens::PlayWindowInSound() {
  PlayBankHook(&Hooks_ZVM_Audio::windowInSound);
}

void Host_ZVM_Progression_Screens::PlayWindowOutSound() {
  PlayBankHook(&Hooks_ZVM_Audio::windowOutSound);
}

void Host_ZVM_Progression_Screens::ShowInventoryHeaderForPopup(KVX::KVXIPresentableUIView* popup) {
  if (Manager_ZVM_Standard_UI* owner = owner_.Get()) owner->ShowInventoryHeaderForPopup(popup);
}

void Host_ZVM_Progression_Screens::DismissInventoryHeaderForPopup(
    KVX::KVXIPresentableUIView* popup) {
  if (Manager_ZVM_Standard_UI* owner = owner_.Get()) owner->DismissInventoryHeaderForPopup(popup);
}

void Host_ZVM_Progression_Screens::SyncDisplayedChargeCountForItemID(int32_t itemID) {
  if (Manager_ZVM_Standard_UI* owner = owner_.Get())
    owner->SyncDisplayedChargeCountForItemID(itemID);
}

uint32_t Host_ZVM_Progression_Screens::ShowLoadingIndicator() {
  Manager_ZVM_Standard_UI* owner = owner_.Get();
  // The result is the id to hand to DismissLoadingIndicator; 0 means there was no owner and
  // nothing was shown.
  return owner != nullptr ? owner->ShowLoadingIndicator(nullptr, 0.0f, false) : 0;
}

void Host_ZVM_Progression_Screens::DismissLoadingIndicator(uint32_t operationId) {
  if (Manager_ZVM_Standard_UI* owner = owner_.Get()) owner->DismissLoadingIndicator(operationId);
}

void Host_ZVM_Progression_Screens::PlayButtonTapSound() {
  PlayBankHook(&Hooks_ZVM_Audio::defaultButtonTapSound);
}

// Returns the new badge object under the parent, or null, which callers must allow for.
eng::SceneObject* Host_ZVM_Progression_Screens::CreateStandardBadge(eng::SceneObject* parent) {
  Manager_ZVM_Standard_UI* owner = owner_.Get();
  // The prefab is dereferenced on the next line, so it has to be tested first.
  if (owner == nullptr || parent == nullptr || !owner->badgePrefab()) return nullptr;
  eng::SceneObject* badge = eng::Instantiate(*owner->badgePrefab(), parent, false);
  if (badge != nullptr && badge->GetComponent<KVX::KVXBadge>() == nullptr) {
    // Without a KVXBadge the instance is of no use as a badge; it is destroyed here so that the
    // parent isn't left with a child the caller never hears of.
    eng::DestroyImmediate(badge);
    return nullptr;
  }
  return badge;
}

}  // namespace ZVM::Shell
