/*
 * Keeps the player's avatar id and nickname, saves and loads them, and runs the views that change
 * them. UseAvatars has to come before LoadMyData: it resets the current id to the default, and the
 * load falls back on that default when nothing is saved. The selector's done button stores a new
 * id here, while its edit button opens a message box whose text goes through SubmitNickname to
 * SetUsersCurrentName, which also tells the leagues manager. The views' callbacks may run after a
 * view or this manager is gone, so they hold weak pointers and look up other managers when they
 * run.
 */
#include "games/dice/app/manager_roll_mere_avatar.h"

#include <unordered_set>

#include "engine/assets/asset_registry.h"
#include "engine/assets/settings_asset.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/runtime/json_record.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/app/kvx_app_manager.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/storage/kvx_storage_interfaces.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "games/dice/app/settings_roll_mere_user.h"
#include "games/dice/screens/board/controller_roll_mere_game_info_panel.h"
#include "games/dice/screens/manager_roll_mere_ui.h"
#include "meta/leagues/leagues/manager_zvm_leagues.h"
#include "meta/leagues/leagues/manager_zvm_leagues_ui.h"
#include "meta/shell/ui/controller_zvm_avatar_selector.h"
#include "meta/shell/ui/controller_zvm_message_box.h"
#include "meta/shell/ui/manager_zvm_standard_ui.h"

namespace Rollmere {

namespace {
bool IsWhiteSpace(char c) {
  // A fixed set of ASCII characters, so the result does not depend on the locale, and the bytes of
  // multi-byte UTF-8 characters never count as space.
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Returns a view into the caller's text, without a copy, so that text must outlive the result.
// Text of only white space comes back empty.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::string AvatarText(std::string_view key) {
  return KVX::Localization::KVXLocalization::GetTranslatedValue(
      KVX::Localization::LocKeyFromName(key));
}

// The pointer goes into the vector and holds only until the list changes, as it does in
// UseAvatars. With duplicate ids the first entry wins.
const Definition_ZVM_Avatar* FindAvatar(const std::vector<Definition_ZVM_Avatar>& avatars,
                                        int32_t id) {
  for (const Definition_ZVM_Avatar& definition : avatars) {
    if (definition.uniqueId == id) return &definition;
  }
  return nullptr;
}
}  // namespace

RT_JSON_DEFINE(Avatar_Roll_Mere)
RT_JSON_DEFINE(Avatars_Roll_Mere)

std::shared_ptr<Avatars_Roll_Mere> Avatars_Roll_Mere::Load() {
  const std::string key(SETTINGS_PATH);
  eng::RegisterSettingsAsset<Avatars_Roll_Mere>(key);
  // The result can be null when there is no such asset, and UseAvatars takes a reference, so the
  // caller has to check first.
  return eng::AssetRegistry::LoadBuiltIn<Avatars_Roll_Mere>(key);
}

void Manager_Roll_Mere_Avatar::UseAvatars(const Avatars_Roll_Mere& avatars) {
  playerAvatars.clear();
  for (const Avatar_Roll_Mere& avatar : avatars.playerAvatars) {
    std::shared_ptr<eng::Sprite> sprite;
    // A name the registry does not know still yields an entry, with that name and a null sprite,
    // so its id can still be looked up.
    if (!avatar.avatar.empty() && eng::AssetRegistry::Contains<eng::Sprite>(avatar.avatar))
      sprite = eng::AssetRegistry::LoadBuiltIn<eng::Sprite>(avatar.avatar);
    playerAvatars.emplace_back(avatar.uniqueId, avatar.avatar, std::move(sprite));
  }
  usersDefaultAvatarId = avatars.usersDefaultAvatarId;
  usersCurrAvatarId = usersDefaultAvatarId;
  ValidatePlayerAvatarDefinitions();
}

void Manager_Roll_Mere_Avatar::OnCreate() {
  KVXSingletonManagerBehaviour::OnCreate();
  // The menu link finds the manager when it is used instead of capturing this, so it does nothing
  // once the manager is gone. Null callbacks are fine here, as the selector's handlers test each
  // one before calling it.
  Settings_Roll_Mere_User::menuLinks().showAvatarSelector = [] {
    if (Manager_Roll_Mere_Avatar* manager = instance().Get())
      manager->ShowAvatarSelectorView(nullptr, nullptr);
  };
}

void Manager_Roll_Mere_Avatar::SaveMyData(KVX::KVXIStorageWriter* writer) {
  writer->SetInt(USERS_CURR_AVATAR_ID_KEY, usersCurrAvatarId);
  writer->SetString(USERS_CURRENT_NAME_KEY, usersCurrentName);
}

void Manager_Roll_Mere_Avatar::LoadMyData(KVX::KVXIStorageReader* reader) {
  usersCurrAvatarId = reader->GetInt(USERS_CURR_AVATAR_ID_KEY, usersDefaultAvatarId);
  usersCurrentName = reader->GetString(USERS_CURRENT_NAME_KEY, DEFAULT_USERS_NAME).Value();
}

void Manager_Roll_Mere_Avatar::SetUsersCurrentName(const std::string& name) {
  usersCurrentName = name;
  if (ZVM::Leagues::Manager_ZVM_Leagues* leagues =
          ZVM::Leagues::Manager_ZVM_Leagues::instance().Get()) {
    leagues->SetHumanPlayerName(name);
  }
}

std::string Manager_Roll_Mere_Avatar::GetUsersCurrAvatar() const {
  // An id that is no longer in the list falls back to the default avatar and, if that is missing
  // too, to an empty name.
  if (const Definition_ZVM_Avatar* chosen = FindAvatar(playerAvatars, usersCurrAvatarId))
    return chosen->avatar;
  if (const Definition_ZVM_Avatar* fallback = FindAvatar(playerAvatars, usersDefaultAvatarId))
    return fallback->avatar;
  return std::string();
}

std::string Manager_Roll_Mere_Avatar::GetOpponentAvatar() {
  const ZVM::Leagues::Manager_ZVM_Leagues* leagues =
      ZVM::Leagues::Manager_ZVM_Leagues::instance().Get();
  const ZVM::Leagues::Data_ZVM_Leagues_Participant* opponent =
      leagues ? leagues->GetActiveLeaguesPlayer(1) : nullptr;
  if (opponent == nullptr || opponent->participantDefinition == nullptr) return std::string();
  return opponent->participantDefinition->avatar;
}

int32_t Manager_Roll_Mere_Avatar::GetSelectorStartIndex() const {
  // Gives a position in the list, not an id: with ids 10, 20 and 30 and 30 as the current one, the
  // result is 2. An unknown id gives 0, and so does an empty list.
  for (size_t i = 0; i < playerAvatars.size(); ++i) {
    if (playerAvatars[i].uniqueId == usersCurrAvatarId) return static_cast<int32_t>(i);
  }
  return 0;
}

// Accepts ASCII letters, digits and the space: accented letters are refused, and so is each half
// of a UTF-16 surrogate pair when the input field passes one in.
bool Manager_Roll_Mere_Avatar::IsNicknameCharacterAccepted(char32_t c) {
  return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9') ||
         c == U' ';
}

bool Manager_Roll_Mere_Avatar::IsNicknameSendable(std::string_view text) {
  return !Trim(text).empty();
}

bool Manager_Roll_Mere_Avatar::SubmitNickname(std::string_view text) {
  const std::string_view trimmed = Trim(text);
  // A blank text changes nothing and tells the caller so. Otherwise the trimmed copy is what gets
  // stored: "  Ace 7 " becomes "Ace 7".
  if (trimmed.empty()) return false;
  SetUsersCurrentName(std::string(trimmed));
  return true;
}

ZVM::Shell::Controller_ZVM_Avatar_Selector* Manager_Roll_Mere_Avatar::ShowAvatarSelectorView(
    std::function<void()> onNewAvatar, std::function<void()> onDismissed) {
  using ZVM::Leagues::Manager_ZVM_Leagues;
  using ZVM::Shell::Controller_ZVM_Avatar_Selector;
  KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get();
  eng::LayoutRect* root = ui ? ui->uiRoot() : nullptr;
  Controller_ZVM_Avatar_Selector* selector =
      Controller_ZVM_Avatar_Selector::Create(root ? root->GetSceneObject() : nullptr);
  selector->SetTitleText(AvatarText("ZVM_AVATAR_SELECTION"));
  selector->SetHeaderText(AvatarText("ROLLMERE_MY_AVATAR_HEADER"));
  selector->SetData(GetSelectorStartIndex());
  const eng::ObjPtr<Controller_ZVM_Avatar_Selector> weakSelector(selector);
  const eng::ObjPtr<Manager_Roll_Mere_Avatar> self(this);
  selector->SetOnBackButtonPressed([weakSelector, onDismissed] {
    if (weakSelector) weakSelector->Dismiss();
    if (onDismissed) onDismissed();
  });
  selector->SetOnDoneButtonPressed(
      [weakSelector, self, onNewAvatar, onDismissed](int32_t avatarId) {
        if (weakSelector) weakSelector->Dismiss();
        // The id is stored before the refreshes and the save below; moved after them, they would
        // work with the old one. The selector hands back an avatar id here, although it was
        // started from a list position.
        if (self) self->usersCurrAvatarId = avatarId;
        // The board's info panel shows the player's avatar too.
        if (const auto ui = Manager_Roll_Mere_UI::gameInstance()) {
          if (Controller_Roll_Mere_Game_Info_Panel* panel = ui->gameInfoPanelController.Get())
            panel->RefreshAvatars();
        }
        if (Manager_ZVM_Leagues* leagues = Manager_ZVM_Leagues::instance().Get()) {
          leagues->PlayAudio(ZVM::Leagues::LeaguesAudioType::NextButtonPressed);
        }
        if (onNewAvatar) onNewAvatar();
        if (Manager_ZVM_Leagues::IsLeaguesEnabled()) {
          Manager_ZVM_Leagues* leagues = Manager_ZVM_Leagues::instance().Get();
          if (leagues != nullptr && leagues->uiManager)
            leagues->uiManager->RefreshHubUI(false, false);
        }
        if (KVX::KVXAppManager* app = KVX::KVXAppManager::instance().Get())
          app->SaveApplicationState(true, false, false);
        if (onDismissed) onDismissed();
      });
  selector->SetOnEditNameButtonPressed([weakSelector, self] {
    const Manager_ZVM_Leagues* leagues = Manager_ZVM_Leagues::instance().Get();
    const auto* human = leagues ? leagues->humanPlayerParticipantData() : nullptr;
    const std::string current =
        human ? human->name : (self ? self->usersCurrentName : std::string());
    ShowNicknameInputMessageBox(
        AvatarText("ZVM_EDIT_NAME"), AvatarText("ROLLMERE_LEAGUES_EDIT_NAME_BODY"), current,
        [weakSelector, self](const std::string& text) {
          // A refused text ends here, before any view is touched. After an accepted one the name
          // is read back from the manager, so the views show the trimmed form.
          if (!self || !self->SubmitNickname(text)) return;
          const std::string name = self->usersCurrentName;
          Manager_ZVM_Leagues* leaguesNow = Manager_ZVM_Leagues::instance().Get();
          if (leaguesNow != nullptr && leaguesNow->uiManager)
            leaguesNow->uiManager->UpdateLeaguesAvatarUINickname(name);
          if (weakSelector) weakSelector->SetEditNameText(name);
          // Looked up again, since the view updates before it run code outside this class and the
          // earlier pointer is not owned.
          leaguesNow = Manager_ZVM_Leagues::instance().Get();
          if (leaguesNow != nullptr && leaguesNow->uiManager)
            leaguesNow->uiManager->RefreshHubUI(false, false);
        });
  });
  selector->SetEditNameText(usersCurrentName);
  selector->SetEditNameVisible(true);
  selector->LoadWithAvatarDefinitions(playerAvatars);
  // Shown through the UI manager, which picks the layout for the screen and stacks the view.
  if (ui != nullptr) ui->ShowView(selector);
  return selector;
}

// Builds a box whose input is guarded in two stages: the validation callback judges single
// characters, and the change callback judges the whole text. onSubmit runs only from the second
// button and gets the text as the field holds it, so trimming is left to the callback.
ZVM::Shell::Controller_ZVM_Message_Box* Manager_Roll_Mere_Avatar::ShowNicknameInputMessageBox(
    const std::string& title, const std::string& mainText, const std::string& inputText,
    std::function<void(const std::string&)> onSubmit) {
  using ZVM::Shell::ButtonColor;
  using ZVM::Shell::Controller_ZVM_Message_Box;
  ZVM::Shell::Manager_ZVM_Standard_UI* ui = ZVM::Shell::Manager_ZVM_Standard_UI::zvmInstance();
  if (ui == nullptr) return nullptr;
  Controller_ZVM_Message_Box* box = ui->CreateMessageBox();
  box->SetTitle(title);
  box->SetMainText(mainText);
  box->SetInputFieldActive(true);
  box->SetInputFieldCharacterLimit(NICKNAME_CHARACTER_LIMIT);
  // A single space keeps the error line's height.
  box->SetInputErrorText(" ");
  const eng::ObjPtr<Controller_ZVM_Message_Box> weakBox(box);
  box->SetInputField(eng::InputField::ContentType::Alphanumeric, [weakBox](
                                                                     const std::string& text) {
    if (!weakBox) return;
    // Spaces pass the character filter, so a text of nothing but spaces has to be caught here. It
    // brings up the message and disables the second button until the text becomes sendable.
    const bool sendable = IsNicknameSendable(text);
    weakBox->SetInputErrorText(sendable ? " " : AvatarText("ZVM_NO_TEXT_INVALID_ENTRY_MESSAGE"));
    weakBox->SetButton2Interactable(sendable);
  });
  box->SetInputFieldCustomValidation([](const std::u16string&, int, char16_t c) -> char16_t {
    return IsNicknameCharacterAccepted(c) ? c : 0;
  });
  box->SetInputFieldText(inputText, false);
  box->SetButton1(AvatarText("ZVM_CANCEL"), nullptr, ButtonColor::Red);
  box->SetButton2(
      AvatarText("ZVM_OK"),
      [weakBox, onSubmit = std::move(onSubmit)] {
        if (weakBox && onSubmit) onSubmit(weakBox->GetInputFieldText());
      },
      ButtonColor::Blue);
  // Made, not shown: the view stack shows it.
  const eng::ObjPtr<Controller_ZVM_Message_Box> alive(box);
  ui->ShowView(box);
  // Showing the box runs other code that may destroy it, so the weak pointer decides whether the
  // raw one can still be returned.
  return alive ? box : nullptr;
}

void Manager_Roll_Mere_Avatar::ValidatePlayerAvatarDefinitions() const {
  if (playerAvatars.empty()) {
    KVX::KVXLogger::LogError("Player avatars array is empty.");
    return;
  }
  std::unordered_set<int32_t> seen;
  for (const Definition_ZVM_Avatar& definition : playerAvatars) {
    // insert reports false for an id already seen: ids 1, 2, 2 log one error. FindAvatar returns
    // the first of the two, so the second cannot be reached by its id.
    if (!seen.insert(definition.uniqueId).second) {
      KVX::KVXLogger::LogErrorFormat("Duplicate avatar ID {0}. All avatar ID's must be unique.",
                                     definition.uniqueId);
    }
    if (definition.avatar.empty()) {
      KVX::KVXLogger::LogErrorFormat("Avatar with ID {0} is missing a sprite.",
                                     definition.uniqueId);
    }
  }
  // The default is the last resort of GetUsersCurrAvatar; without it, an unknown current id yields
  // an empty avatar name.
  if (FindAvatar(playerAvatars, usersDefaultAvatarId) == nullptr) {
    KVX::KVXLogger::LogErrorFormat(
        "Default avatar ID {0} does not match any of the avatar definitions.",
        usersDefaultAvatarId);
  }
}

}  // namespace Rollmere
