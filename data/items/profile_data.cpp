/*
 * Builds and fills the map of worn items behind a player's profile. The Create overloads for
 * server records pass their ids to the one taking plain ids, which leaves out ids of 0 and below,
 * and Filled then puts catalogue defaults into the gaps. The avatar follows its own rule because a
 * custom picture may stand in for it, so the picture has to be in the record before that step. A
 * missing map is tolerated throughout: lookups answer 0 or false and changes do nothing.
 */
#include "data/items/profile_data.h"

#include "data/items/item_helper.h"
#include "data/tables/item_version_data.h"
#include "engine/graphics/texture2d.h"
#include "net/protocol/game_room_records.h"
#include "net/protocol/tour_records.h"

namespace Corvel::Item {

using Shared::INVENTORY;

void ProfileData::AddItem(const std::shared_ptr<Data::ItemData>& item) {
  // No map is made here, so default filling leaves a record without a map as it is.
  if (!item || !ItemContainer) return;
  (*ItemContainer)[item->Slot()] = item->Id();
}

void ProfileData::RemoveItem(INVENTORY slot) {
  if (ItemContainer) ItemContainer->erase(slot);
}

int32_t ProfileData::GetItem(INVENTORY slot) const {
  if (!ItemContainer) return 0;
  // Unlike operator[], find adds no entry for an empty slot, so asking about a slot leaves the
  // shared map unchanged.
  const auto found = ItemContainer->find(slot);
  return found == ItemContainer->end() ? 0 : found->second;
}

bool ProfileData::HasItem(int32_t itemId) const {
  if (!ItemContainer) return false;
  for (const auto& [slot, id] : *ItemContainer) {
    if (id == itemId) return true;
  }
  return false;
}

bool ProfileData::HasCustomAvatar() const {
  // An avatar item outranks the picture even when the catalogue does not know its id: avatar 9999
  // with an image address still answers false.
  if (HasItem(INVENTORY::AVATAR)) return false;
  return _customTexture != nullptr || !_imageUrl.empty();
}

std::vector<uint8_t> ProfileData::GetEncodedCustomTexture() const {
  if (!_customTexture) return {};
  return _customTexture->EncodeToJPG();
}

ProfileData ProfileData::Copy() const {
  ProfileData copy;
  // The new map is what separates the two records; the texture pointer copied below still leads to
  // the same texture object.
  if (ItemContainer) copy.ItemContainer = std::make_shared<Slots>(*ItemContainer);
  copy._customTexture = _customTexture;
  copy._imageUrl = _imageUrl;
  return copy;
}

ProfileData ProfileData::Create(std::shared_ptr<Slots> slots, Texture texture,
                                std::string imageUrl) {
  ProfileData record;
  // The caller's map is taken over, not copied, so a caller that keeps its own pointer sees later
  // changes.
  record.ItemContainer = std::move(slots);
  record._customTexture = std::move(texture);
  record._imageUrl = std::move(imageUrl);
  return record;
}

ProfileData ProfileData::Create(int32_t avatar, int32_t border, int32_t background,
                                int32_t ceremony, int32_t ceremonySpecial, Texture texture,
                                std::string imageUrl) {
  auto slots = std::make_shared<Slots>();
  const std::pair<INVENTORY, int32_t> worn[] = {{INVENTORY::AVATAR, avatar},
                                                {INVENTORY::BORDER, border},
                                                {INVENTORY::BACKGROUND, background},
                                                {INVENTORY::CEREMONY, ceremony},
                                                {INVENTORY::CEREMONY_SPECIAL, ceremonySpecial}};
  for (const auto& [slot, id] : worn) {
    // Avatar 0, border 2001 and zeros for the rest give a map with the single pair BORDER, 2001.
    if (id > 0) (*slots)[slot] = id;
  }
  return Create(std::move(slots), std::move(texture), std::move(imageUrl));
}

namespace {

ProfileData Filled(ProfileData record, bool defaultAvatar) {
  ProfileData::SetDefaultItems(record);
  if (defaultAvatar) ProfileData::SetDefaultAvatar(record);
  return record;
}

}  // namespace

ProfileData ProfileData::Create(const rt::Ref<Shared::Profile_User>& profile) {
  if (!profile) return {};
  // Without an account id the avatar step is skipped as a whole: photoIndex 9999 stays 9999 even
  // if unknown, while an unknown border is still replaced.
  return Filled(
      Create(profile->photoIndex, profile->profileBorder, profile->profileBackgroud,
             profile->ceremoneyIndex, profile->ceremoneySpecial, nullptr, profile->imgUrl.Value()),
      !profile->accountUlid.empty());
}

ProfileData ProfileData::CreateProfile_User(const rt::Ref<Shared::Profile_User>& profile,
                                            Texture texture) {
  if (!profile) return {};
  // The texture goes in before the defaults, so with photoIndex 0 it keeps the default avatar out.
  return Filled(Create(profile->photoIndex, profile->profileBorder, profile->profileBackgroud,
                       profile->ceremoneyIndex, profile->ceremoneySpecial, std::move(texture),
                       profile->imgUrl.Value()),
                true);
}

ProfileData ProfileData::Create(const rt::Ref<Shared::Back_Welcome>& welcome) {
  if (!welcome) return {};
  return Filled(
      Create(welcome->photo_index, welcome->profile_border, welcome->profile_background,
             welcome->ceremony_index, welcome->ceremony_special, nullptr, welcome->img_url.Value()),
      true);
}

ProfileData ProfileData::Create(const rt::Ref<Shared::Result_Game_Room>& result) {
  if (!result) return {};
  return Filled(
      Create(result->photoIdx, result->profileBorder, result->profileBackground,
             result->ceremoneyIdx, result->ceremoneySpecial, nullptr, result->imgUrl.Value()),
      !result->accountUlid.empty());
}

ProfileData ProfileData::Create(const rt::Ref<Shared::tb_corvel_tour>& tour) {
  if (!tour) return {};
  return Filled(Create(tour->photo_index, tour->profileBorder, tour->profileBackground,
                       tour->ceremoneyIdx, tour->ceremoneySpecial, nullptr, tour->img_url.Value()),
                !tour->account_ulid.empty());
}

void ProfileData::SetDefaultItems(ProfileData& record) {
  for (INVENTORY slot : {INVENTORY::BACKGROUND, INVENTORY::BORDER, INVENTORY::CEREMONY,
                         INVENTORY::CEREMONY_SPECIAL}) {
    SetDefaultItem(record, slot);
  }
}

void ProfileData::SetDefaultItem(ProfileData& record, INVENTORY slot) {
  // Both tests are needed: the first finds an empty slot, the second an id such as 9999 that has
  // no catalogue entry.
  if (record.HasItem(slot) && ItemHelper::GetItemData(record.GetItem(slot))) return;
  if (auto fallback = ItemHelper::GetDefaultItem(slot)) record.AddItem(fallback);
}

void ProfileData::SetDefaultAvatar(ProfileData& record) {
  // The picture counts only when there is no avatar id. An unknown avatar 9999 becomes the default
  // even with an image address present, whereas avatar 0 with that address stays 0.
  if (record.HasItem(INVENTORY::AVATAR)) {
    if (ItemHelper::GetItemData(record.GetAvatar())) return;
  } else if (record.HasCustomAvatar()) {
    return;
  }
  if (auto fallback = ItemHelper::GetDefaultItem(INVENTORY::AVATAR)) record.AddItem(fallback);
}

}  // namespace Corvel::Item
