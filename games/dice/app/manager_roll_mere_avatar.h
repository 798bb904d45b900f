// The player's avatar picture and nickname for the dice app. The nickname is shared with the
// bot leagues: setting it also renames the leagues manager's human participant. The avatar
// list (its order is the selector's) and the default avatar id are authored data; pictures are
// asset paths; the shipped list is content/Settings/Dice/Avatars.json. One per app, reached
// through instance(); the app manager gives it its first update and its save and load. Main
// thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/describe.h"
#include "engine/runtime/json.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/kvx_singleton_behaviour.h"
#include "meta/shell/ui/definition_zvm_avatar.h"

namespace ZVM::Shell {
class Controller_ZVM_Avatar_Selector;
class Controller_ZVM_Message_Box;
}  // namespace ZVM::Shell

namespace Rollmere {

using ZVM::Shell::Definition_ZVM_Avatar;

// One avatar of the shipped list: its id and its picture's asset path.
class Avatar_Roll_Mere {
 public:
  int32_t uniqueId = 0;
  std::string avatar;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Avatar_Roll_Mere"));
    v.Member(rt::Field("uniqueId", &Avatar_Roll_Mere::uniqueId));
    v.Member(rt::Field("avatar", &Avatar_Roll_Mere::avatar));
  }
};
RT_JSON_DECLARE(Avatar_Roll_Mere)

// The shipped avatars (Settings/Dice/Avatars): the list in the selector's order and the avatar
// a player has before choosing one.
class Avatars_Roll_Mere {
 public:
  static constexpr std::string_view SETTINGS_PATH = "Settings/Dice/Avatars";
  // The shipped asset; none when it cannot be read.
  static std::shared_ptr<Avatars_Roll_Mere> Load();

  std::vector<Avatar_Roll_Mere> playerAvatars;
  int32_t usersDefaultAvatarId = 0;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Avatars_Roll_Mere"));
    v.Member(rt::Field("playerAvatars", &Avatars_Roll_Mere::playerAvatars));
    v.Member(rt::Field("usersDefaultAvatarId", &Avatars_Roll_Mere::usersDefaultAvatarId));
  }
};
RT_JSON_DECLARE(Avatars_Roll_Mere)

class Manager_Roll_Mere_Avatar
    : public KVX::KVXSingletonManagerBehaviour<Manager_Roll_Mere_Avatar> {
 public:
  static constexpr std::string_view USERS_CURR_AVATAR_ID_KEY = "UsersCurrAvatarID";
  static constexpr std::string_view USERS_CURRENT_NAME_KEY = "UsersCurrentName";
  static constexpr std::string_view DEFAULT_USERS_NAME = "YOU";
  static constexpr int32_t NICKNAME_CHARACTER_LIMIT = 16;

  void DoFirstUpdate() override {}
  void DoUpdate(KVX::KVXTimeVals) override {}
  void SaveMyData(KVX::KVXIStorageWriter* writer) override;
  void LoadMyData(KVX::KVXIStorageReader* reader) override;

  void SetUsersCurrAvatarId(int32_t id) { usersCurrAvatarId = id; }
  int32_t GetUsersCurrAvatarId() const { return usersCurrAvatarId; }
  const std::string& GetUsersCurrentName() const { return usersCurrentName; }
  // Also renames the leagues manager's human participant.
  void SetUsersCurrentName(const std::string& name);

  // The chosen avatar's picture, else the default avatar's, else empty.
  std::string GetUsersCurrAvatar() const;
  // The picture of the leagues' active opponent (player 1); empty without one.
  static std::string GetOpponentAvatar();
  // The selector's starting position: the chosen avatar's index, or 0 when it is not listed.
  int32_t GetSelectorStartIndex() const;

  // The nickname dialog's rules: a typed character is kept when it is a letter A-Z or a-z, a
  // digit or a space; a text can be sent when it has something besides white space. A sent
  // name is trimmed.
  static bool IsNicknameCharacterAccepted(char32_t c);
  static bool IsNicknameSendable(std::string_view text);
  // A sent nickname: ignored when empty or white space only (false); otherwise trimmed and
  // stored with SetUsersCurrentName (true).
  bool SubmitNickname(std::string_view text);

  // Shows the avatar selector, starting at the chosen avatar. Back dismisses it, then
  // onDismissed runs. Done dismisses it, takes the avatar, plays the leagues' next-button
  // sound, runs onNewAvatar, refreshes the leagues hub when leagues are on, saves the app at
  // once and runs onDismissed. Edit name opens the nickname dialog on the league's human name;
  // a sent name is stored and shown on the selector and in the leagues. Either action may be
  // null and may destroy this manager.
  ZVM::Shell::Controller_ZVM_Avatar_Selector* ShowAvatarSelectorView(
      std::function<void()> onNewAvatar, std::function<void()> onDismissed);

  // The nickname dialog: a message box of the standard UI manager with an input field of at
  // most 16 letters, digits and spaces, Cancel (red, closes) and OK (blue, sends the field's
  // text to onSubmit), OK disabled while the text is blank. Null without a standard UI manager.
  static ZVM::Shell::Controller_ZVM_Message_Box* ShowNicknameInputMessageBox(
      const std::string& title, const std::string& mainText, const std::string& inputText,
      std::function<void(const std::string&)> onSubmit);

  // Logs each fault of the authored data and goes on.
  void ValidatePlayerAvatarDefinitions() const;
  // The list and default of the authored data (the chosen avatar is the default until a load
  // reads another), each avatar with the sprite asset its path holds, then validated.
  void UseAvatars(const Avatars_Roll_Mere& avatars);

  std::vector<Definition_ZVM_Avatar> playerAvatars;
  int32_t usersCurrAvatarId = 0;
  int32_t usersDefaultAvatarId = 0;
  std::string usersCurrentName = std::string(DEFAULT_USERS_NAME);

 protected:
  // Becomes the settings menu's avatar link (the selector with no actions).
  void OnCreate() override;
};

}  // namespace Rollmere
