#include "account/profile/ui_avatar.h"

#include "data/client/info_user_profile.h"
#include "data/client/manager_client_info.h"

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

void UIAvatar::SetUser() { Set(Data::Manager_Client_Info::Instance().Info_User_Profile().ProfileData()); }

}  // namespace Corvel::Account
