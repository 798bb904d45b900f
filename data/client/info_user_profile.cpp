#include "data/client/info_user_profile.h"

#include <utility>

namespace Corvel::Data {

rt::Ref<Shared::Profile_User> Info_User_Profile::HeldOrNew() const {
  return Get() ? Get() : std::make_shared<Shared::Profile_User>();
}

void Info_User_Profile::OnChanged(rt::Ref<Shared::Profile_User> oldValue,
                                  rt::Ref<Shared::Profile_User> newValue) {
  (void)oldValue;
  _profileData =
      Corvel::Item::ProfileData::CreateProfile_User(newValue, _profileData.CustomTexture());
  AnnounceToObservers(std::move(newValue));
}

void Info_User_Profile::Apply(const Shared::UserInfo& user) {
  rt::Ref<Shared::Profile_User> profile = HeldOrNew();
  profile->accountUlid = user.accountUlid;
  profile->nickname = user.nickname;
  profile->photoIndex = user.photoIndex;
  profile->imgUrl = user.imgUrl;
  profile->level = user.level;
  profile->profileBackgroud = user.profileBackground;
  profile->profileBorder = user.profileBorder;
  profile->ceremoneyIndex = user.ceremoneyIdx;
  profile->ceremoneySpecial = user.ceremoneySpecial;
  profile->userVersion = user.userVersion;
  profile->accountRegDate = user.accountRegDate;
  profile->userInterstitialAdditional = user.userInterstitialAdditional;
  Apply(std::move(profile));
}

void Info_User_Profile::Apply(const std::string& nickname, const Corvel::Item::ProfileData& value) {
  rt::Ref<Shared::Profile_User> profile = HeldOrNew();
  profile->nickname = nickname;
  profile->photoIndex = value.GetAvatar();
  profile->profileBorder = value.GetBorder();
  profile->profileBackgroud = value.GetBackground();
  profile->imgUrl = value.ImageUrl();
  profile->ceremoneyIndex = value.GetCeremony();
  profile->ceremoneySpecial = value.GetCeremonySpecial();
  _profileData = value;
  Apply(std::move(profile));
}

void Info_User_Profile::Apply(int32_t ceremonyIndex, int32_t ceremonySpecialIndex) {
  rt::Ref<Shared::Profile_User> profile = Get();
  if (!profile) return;
  profile->ceremoneyIndex = ceremonyIndex;
  profile->ceremoneySpecial = ceremonySpecialIndex;
  Apply(std::move(profile));
}

}  // namespace Corvel::Data
