// The avatar view: a player's avatar item with its decoration items in the item slots, or a
// custom photo given as a texture or as an image address. It keeps the profile data it shows,
// so that editing screens can change single parts and read the result back, and tells its
// listener when tapped. The two roots are a radio pair: the item root in item mode, the photo
// root in photo mode.
//
// A photo texture shown here belongs to the view, except the signed-in player's own, which is
// never released here. An image address is loaded only over http or https; any other scheme
// (file:, content: and the like, which would read the device) shows the empty avatar slot and
// logs the scheme alone, never the address.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/items/profile_data.h"
#include "data/items/ui_item_slot.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/runtime/ref.h"
#include "net/protocol/account_records.h"
#include "net/protocol/shared_values.h"

namespace eng {
class Image;
class SceneObject;
}  // namespace eng

namespace Corvel::Account {

class UIAvatar : public eng::Cloneable<UIAvatar> {
 public:
  using Listener = std::function<void(UIAvatar*)>;

  // Set on the template; absent entries are skipped.
  std::vector<eng::ObjPtr<Item::UI::UIItemSlot>> Equipments;
  eng::ObjPtr<eng::Image> CustomImage;
  eng::ObjPtr<eng::SceneObject> AvatarItemRoot;
  eng::ObjPtr<eng::Image> CustomImageRoot;

  // Told when the avatar is tapped; empty for none.
  Listener listener;
  void SetListener(Listener value) { listener = std::move(value); }
  // A tap: the debug line "[UIAvatar] OnClicked_Avatar", then the listener.
  void OnClick();

  // Shows a copy of the data (its own item map; texture and address shared): the items in
  // their slots, then the photo when there is no avatar item and a texture or address.
  void Set(const Item::ProfileData& profile);
  void Set(int32_t avatar, int32_t border, int32_t background, int32_t ceremony,
           int32_t ceremonySpecial, Item::ProfileData::Texture texture, std::string imageUrl);
  // From a server record; the record is kept as Profile().
  void Set(const std::shared_ptr<Shared::Profile_User>& profile);
  void Set(const rt::Ref<Shared::Back_Welcome>& welcome);
  void Set(const rt::Ref<Shared::Result_Game_Room>& result);
  void Set(const rt::Ref<Shared::tb_corvel_tour>& tour);
  // The signed-in player's stored profile.
  void SetUser();

  // A custom photo from a texture, or from an address.
  void Change(Item::ProfileData::Texture texture);
  void Change(const std::string& imageUrl);
  // One item kind equipped, or cleared for no item (0 or none).
  void Change(Shared::INVENTORY inventory, int32_t itemId);
  void Change(Shared::INVENTORY inventory, const Item::ItemHelper::ItemDataRef& item);
  // Nothing for no info.
  void Change(Shared::INVENTORY inventory, const std::shared_ptr<Data::ItemInfo>& info);
  // The item slots again from the current data.
  void SetItems();
  // Drops the shown photo: its texture is released unless it is the player's own; the
  // current data loses its texture but keeps its address.
  void ClearCustomPhoto();

  const Item::ProfileData& CurrentData() const { return _currentData; }
  // The shown photo's texture; none without an image or sprite.
  Item::ProfileData::Texture CustomPhotoImage() const;

  // Read by the screens that show records.
  const std::shared_ptr<Shared::Profile_User>& Profile() const { return _profile; }
  const Item::ProfileData& ShownProfile() const { return _currentData; }
  // The avatar item shown; 0 in photo mode.
  int32_t AvatarId() const { return _photoMode ? 0 : _currentData.GetAvatar(); }
  // The address shown in photo mode ("" otherwise).
  const std::string& CustomPhoto() const { return _customPhoto; }
  // The texture shown in photo mode (none otherwise).
  const Item::ProfileData::Texture& CustomTexture() const { return _customTexture; }
  void SetCustomPhoto(std::string photo) { Change(photo); }
  bool IsPhotoMode() const { return _photoMode; }

  // Called after every change of the shown data.
  virtual void OnUpdated() {}

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void ShowItems();
  void ShowRoot(bool photo);
  void ShowEmptyAvatar();
  void DropShownPhoto();

  std::shared_ptr<Shared::Profile_User> _profile;
  Item::ProfileData _currentData;
  bool _photoMode = false;
  std::string _customPhoto;
  Item::ProfileData::Texture _customTexture;
  // Counts the photo requests, so that a late download does not replace a newer photo.
  uint64_t _photoRequest = 0;
};

}  // namespace Corvel::Account
