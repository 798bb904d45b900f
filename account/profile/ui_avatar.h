// The avatar view: shows a user's profile (its avatar, or a custom photo when one is set), and
// tells its click listener when tapped.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "net/protocol/shared_values.h"

namespace Corvel::Account {

class UIAvatar : public eng::Behaviour {
 public:
  // Told when the avatar is tapped; empty for none.
  std::function<void(UIAvatar*)> listener;

  // Shows the profile; none shows the empty avatar.
  void Set(const std::shared_ptr<Shared::Profile_User>& profile) { _profile = profile; }
  const std::shared_ptr<Shared::Profile_User>& Profile() const { return _profile; }
  void SetCustomPhoto(std::string photo) { _customPhoto = std::move(photo); }
  void ClearCustomPhoto() { _customPhoto.clear(); }
  const std::string& CustomPhoto() const { return _customPhoto; }
  void OnClick() {
    auto tell = listener;
    if (tell) tell(this);
  }

 private:
  std::shared_ptr<Shared::Profile_User> _profile;
  std::string _customPhoto;
};

}  // namespace Corvel::Account
