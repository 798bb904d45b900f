// The profile the signed-in user shows to other players, with the item set it wears.
#pragma once

#include <cstdint>
#include <string>

#include "data/client/user_info.h"
#include "data/items/profile_data.h"
#include "engine/runtime/ref.h"
#include "net/protocol/shared_values.h"

namespace Corvel::Data {

// Announces every applied profile, after rebuilding the worn item set from it (the held
// custom picture is kept).
class Info_User_Profile : public UserInfo<rt::Ref<Shared::Profile_User>> {
 public:
  using UserInfo::Apply;
  // The lobby's user record: account id, nickname, avatar, image address, level, the four
  // other worn items, user version, sign-up date and the extra interstitial count go into the
  // held profile (or a new one), which is applied. Tier and ratings are not touched.
  void Apply(const Shared::UserInfo& user);
  // Profile editing: the nickname and the edited item set (custom picture included).
  void Apply(const std::string& nickname, const Corvel::Item::ProfileData& value);
  // New ceremonies for the held profile; nothing without one.
  void Apply(int32_t ceremonyIndex, int32_t ceremonySpecialIndex);

  const Corvel::Item::ProfileData& ProfileData() const { return _profileData; }
  bool HasItem(int32_t itemId) const { return _profileData.HasItem(itemId); }

 protected:
  void OnChanged(rt::Ref<Shared::Profile_User> oldValue,
                 rt::Ref<Shared::Profile_User> newValue) override;

 private:
  rt::Ref<Shared::Profile_User> HeldOrNew() const;

  Corvel::Item::ProfileData _profileData;
};

}  // namespace Corvel::Data
