#include "account/profile/ui_avatar.h"

namespace Corvel::Account {

void UIAvatar::Set(const Item::ProfileData& profile) {
  _profileData = profile.Copy();
  ClearCustomPhoto();
  if (!profile.HasCustomAvatar()) return;
  if (profile.CustomTexture()) {
    _customTexture = profile.CustomTexture();
  } else {
    _customPhoto = profile.ImageUrl();
  }
}

}  // namespace Corvel::Account
