// The avatar view: shows a user's profile (its avatar, or a custom photo when one is set), and
// tells its click listener when tapped.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/items/profile_data.h"
#include "engine/core/component.h"
#include "net/protocol/shared_values.h"

namespace Corvel::Account {

class UIAvatar : public eng::Behaviour {
 public:
  using Listener = std::function<void(UIAvatar*)>;

  // Told when the avatar is tapped; empty for none.
  Listener listener;

  // Shows the profile; none shows the empty avatar.
  void Set(const std::shared_ptr<Shared::Profile_User>& profile) { _profile = profile; }
  const std::shared_ptr<Shared::Profile_User>& Profile() const { return _profile; }
  // Shows the profile's avatar item, or its custom picture (texture or image address) when it
  // wears no avatar item and has one. The view keeps its own copy.
  void Set(const Item::ProfileData& profile);
  // The profile shown last through Set(ProfileData).
  const Item::ProfileData& ShownProfile() const { return _profileData; }
  // Shows the signed-in player: a copy of the player's stored profile data, as Set does.
  void SetUser();
  // The avatar item shown; 0 when a custom picture or nothing is shown.
  int32_t AvatarId() const { return _customPhoto.empty() && !_customTexture ? _profileData.GetAvatar() : 0; }
  void SetCustomPhoto(std::string photo) { _customPhoto = std::move(photo); }
  // Removes a custom photo shown before (an address or a picture).
  void ClearCustomPhoto() {
    _customPhoto.clear();
    _customTexture.reset();
  }
  const std::string& CustomPhoto() const { return _customPhoto; }
  const Item::ProfileData::Texture& CustomTexture() const { return _customTexture; }
  // Sets or, with an empty one, clears the listener.
  void SetListener(Listener value) { listener = std::move(value); }
  void OnClick() {
    auto tell = listener;
    if (tell) tell(this);
  }

 private:
  std::shared_ptr<Shared::Profile_User> _profile;
  Item::ProfileData _profileData;
  std::string _customPhoto;
  Item::ProfileData::Texture _customTexture;
};

}  // namespace Corvel::Account
