// The set of items a player wears (avatar, background, border, ceremony, special ceremony),
// with an optional custom picture that replaces the avatar. Built from the server's profile
// records; on the way every empty or unknown slot is filled with the slot's default item.
//
// The record is a value, but its copies share one slot map: filling a slot through one copy
// fills it in every copy. Copy makes a separate map. An id of 0 or below counts as no item.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/ref.h"
#include "net/protocol/account_records.h"
#include "net/protocol/shared_values.h"

namespace eng {
class Texture2D;
}

namespace Corvel::Shared {
struct Result_Game_Room;
struct tb_corvel_tour;
}  // namespace Corvel::Shared

namespace Corvel::Data {
class ItemData;
}

namespace Corvel::Item {

class ProfileData {
 public:
  using Slots = std::map<Shared::INVENTORY, int32_t>;
  using Texture = std::shared_ptr<eng::Texture2D>;

  // An empty record: no map, no picture.
  ProfileData() = default;

  // The item worn in each slot; none for an empty record.
  std::shared_ptr<Slots> ItemContainer;

  const Texture& CustomTexture() const { return _customTexture; }
  const std::string& ImageUrl() const { return _imageUrl; }
  void SetCustom(Texture texture) { _customTexture = std::move(texture); }
  void SetCustom(std::string imageUrl) { _imageUrl = std::move(imageUrl); }

  // Puts the item in its slot; nothing for none or without a map.
  void AddItem(const std::shared_ptr<Data::ItemData>& item);
  void RemoveItem(Shared::INVENTORY slot);

  // 0 when the slot or the map is missing.
  int32_t GetItem(Shared::INVENTORY slot) const;
  int32_t GetAvatar() const { return GetItem(Shared::INVENTORY::AVATAR); }
  int32_t GetBackground() const { return GetItem(Shared::INVENTORY::BACKGROUND); }
  int32_t GetBorder() const { return GetItem(Shared::INVENTORY::BORDER); }
  int32_t GetCeremony() const { return GetItem(Shared::INVENTORY::CEREMONY); }
  int32_t GetCeremonySpecial() const { return GetItem(Shared::INVENTORY::CEREMONY_SPECIAL); }

  bool HasItem(Shared::INVENTORY slot) const { return GetItem(slot) > 0; }
  // Some slot holds that id.
  bool HasItem(int32_t itemId) const;
  // No avatar item, and a custom texture or an image address.
  bool HasCustomAvatar() const;
  // The custom texture as JPEG at the encoder's default quality; empty without a texture.
  std::vector<uint8_t> GetEncodedCustomTexture() const;

  // A record with its own map holding the same pairs (none stays none).
  ProfileData Copy() const;

  static ProfileData Create(std::shared_ptr<Slots> slots, Texture texture, std::string imageUrl);
  // Each id above 0 under its slot; no default filling.
  static ProfileData Create(int32_t avatar, int32_t border, int32_t background, int32_t ceremony,
                            int32_t ceremonySpecial, Texture texture, std::string imageUrl);
  // From the server's profile records, with the defaults filled in; an absent record gives
  // an empty record. The default avatar goes in only for a player with an account id (bots
  // keep avatar 0), except for the signed-in user's and the welcome-back profiles.
  static ProfileData Create(const rt::Ref<Shared::Profile_User>& profile);
  static ProfileData CreateProfile_User(const rt::Ref<Shared::Profile_User>& profile,
                                        Texture texture);
  static ProfileData Create(const rt::Ref<Shared::Back_Welcome>& welcome);
  static ProfileData Create(const rt::Ref<Shared::Result_Game_Room>& result);
  static ProfileData Create(const rt::Ref<Shared::tb_corvel_tour>& tour);

  // Fills BACKGROUND, BORDER, CEREMONY and CEREMONY_SPECIAL.
  static void SetDefaultItems(ProfileData& record);
  // An empty slot or one whose id the catalogue does not know takes the slot's default;
  // without a default the slot stays as it was.
  static void SetDefaultItem(ProfileData& record, Shared::INVENTORY slot);
  // A known avatar stays; an unknown one becomes the default; no avatar and no custom picture
  // takes the default; no avatar with a custom picture stays so.
  static void SetDefaultAvatar(ProfileData& record);

 private:
  Texture _customTexture;
  std::string _imageUrl;
};

}  // namespace Corvel::Item
