/*
 * Shows a copy of profile data either as items in slots or as a photo, with one root visible for
 * each mode. The Set overloads all end in the one taking ProfileData, which fills the slots and
 * then hands a photo to the matching Change overload or shows the item root. Downloads run as
 * detached tasks; replacing or dropping the photo raises a request counter, and a finished
 * download is shown only if its number is still current.
 */
#include "account/profile/ui_avatar.h"

#include "data/client/info_user_profile.h"
#include "data/client/manager_client_info.h"
#include "data/info/item_info.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/math/rect.h"
#include "engine/tasks/forget.h"
#include "engine/ui/image.h"
#include "foundation/util/extension_image.h"

namespace Corvel::Account {

namespace ui_avatar {

using Shared::INVENTORY;

// The scheme of an address, lower-cased ("" without one).
std::string SchemeOf(const std::string& url) {
  const std::size_t colon = url.find(':');
  if (colon == std::string::npos) return {};
  std::string scheme = url.substr(0, colon);
  for (char& c : scheme) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return scheme;
}

// An address without a colon has the scheme "" and is therefore refused as well.
bool IsWebAddress(const std::string& url) {
  const std::string scheme = SchemeOf(url);
  return scheme == "http" || scheme == "https";
}

// The sprite covers the full texture with its pivot in the centre. No texture gives no sprite,
// which empties the image.
std::shared_ptr<eng::Sprite> WholeSprite(const Item::ProfileData::Texture& texture) {
  if (!texture) return nullptr;
  return eng::Sprite::Create(
      texture,
      eng::Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())),
      {0.5f, 0.5f});
}

// Loads the address into a texture of its own and shows it, unless the view has gone or has
// moved on to another photo meanwhile. A failed download leaves the photo empty.
eng::task::Task<void> LoadPhoto(eng::ObjPtr<UIAvatar> view, eng::ObjPtr<eng::Image> image,
                                std::string url, uint64_t request,
                                std::function<uint64_t(UIAvatar*)> current) {
  auto texture = std::make_shared<eng::Texture2D>(2, 2);
  try {
    // Frames go on while this waits, so the view and the image may be destroyed meanwhile. That is
    // why both are held as ObjPtr and looked up again afterwards.
    co_await Util::Extension::SetImageFromUrl(texture, std::move(url), 0, 0);
  } catch (const std::exception& failure) {
    eng::Log::Warning(std::string("[UIAvatar] photo not loaded: ") + failure.what());
    co_return;
  }
  UIAvatar* alive = view.Get();
  eng::Image* target = image.Get();
  // The null checks must come first, because reading the current request number uses the view.
  if (!alive || !target || current(alive) != request || !alive->IsPhotoMode()) co_return;
  // Only the sprite is set: CustomTexture() stays empty for a downloaded photo, and
  // CustomPhotoImage() finds it through the sprite.
  target->SetSprite(WholeSprite(texture));
}

}  // namespace ui_avatar

using namespace ui_avatar;

void UIAvatar::OnClick() {
  eng::Log::Info("[UIAvatar] OnClicked_Avatar");
  // The listener may destroy the view.
  auto tell = listener;
  // Nothing after this call may touch a member, as the view may be gone.
  if (tell) tell(this);
}

void UIAvatar::Set(const Item::ProfileData& profile) {
  _currentData = profile.Copy();
  ShowItems();
  // Runs before the photo is decided. With a photo, Change calls the hook a second time, so an
  // override must cope with repeated calls.
  OnUpdated();
  if (_currentData.GetAvatar() <= 0) {
    if (_currentData.CustomTexture()) {
      Change(_currentData.CustomTexture());
      return;
    }
    if (!_currentData.ImageUrl().empty()) {
      // The copy keeps the argument apart from _currentData, which Change rewrites while it still
      // needs the address.
      Change(std::string(_currentData.ImageUrl()));
      return;
    }
  }
  // Reached with an avatar item or without any photo. It leaves the texture in the data, unlike
  // ClearCustomPhoto, and makes a running download outdated.
  DropShownPhoto();
  ShowRoot(false);
}

void UIAvatar::Set(int32_t avatar, int32_t border, int32_t background, int32_t ceremony,
                   int32_t ceremonySpecial, Item::ProfileData::Texture texture,
                   std::string imageUrl) {
  Set(Item::ProfileData::Create(avatar, border, background, ceremony, ceremonySpecial,
                                std::move(texture), std::move(imageUrl)));
}

void UIAvatar::Set(const std::shared_ptr<Shared::Profile_User>& profile) {
  _profile = profile;
  Set(Item::ProfileData::Create(profile));
}

void UIAvatar::Set(const rt::Ref<Shared::Back_Welcome>& welcome) {
  Set(Item::ProfileData::Create(welcome));
}

void UIAvatar::Set(const rt::Ref<Shared::Result_Game_Room>& result) {
  Set(Item::ProfileData::Create(result));
}

void UIAvatar::Set(const rt::Ref<Shared::tb_corvel_tour>& tour) {
  Set(Item::ProfileData::Create(tour));
}

void UIAvatar::SetUser() {
  Set(Data::Manager_Client_Info::Instance().Info_User_Profile().ProfileData());
}

void UIAvatar::Change(Item::ProfileData::Texture texture) {
  // Must come before the new texture is stored, since it empties the data's texture. Taking the
  // parameter by value keeps the texture alive even when it came from _currentData.
  ClearCustomPhoto();
  ShowRoot(true);
  _currentData.RemoveItem(Shared::INVENTORY::AVATAR);
  _currentData.SetCustom(texture);
  _customTexture = texture;
  if (eng::Image* image = CustomImage.Get()) image->SetSprite(WholeSprite(texture));
  OnUpdated();
}

void UIAvatar::Change(const std::string& imageUrl) {
  ClearCustomPhoto();
  // Read after ClearCustomPhoto has raised the counter; taken earlier, the number would never
  // match and each download would be thrown away.
  const uint64_t request = _photoRequest;
  _currentData.RemoveItem(Shared::INVENTORY::AVATAR);
  _currentData.SetCustom(imageUrl);
  // An empty address passes: it gives photo mode with an empty image and starts no download.
  if (!imageUrl.empty() && !IsWebAddress(imageUrl)) {
    // Never read from the device: only the scheme is told, the address may identify the player.
    eng::Log::Warning("[UIAvatar] photo address refused, scheme \"" + SchemeOf(imageUrl) + "\"");
    ShowEmptyAvatar();
    OnUpdated();
    return;
  }
  ShowRoot(true);
  _customPhoto = imageUrl;
  if (!imageUrl.empty() && CustomImage.Get()) {
    // LoadPhoto is a free function and can't read the private counter, so it gets this small
    // reader.
    eng::task::Forget(LoadPhoto(eng::ObjPtr<UIAvatar>(this), CustomImage, imageUrl, request,
                                [](UIAvatar* view) { return view->_photoRequest; }));
  }
  OnUpdated();
}

void UIAvatar::Change(Shared::INVENTORY inventory, int32_t itemId) {
  Change(inventory, Item::ItemHelper::GetItemData(itemId));
}

void UIAvatar::Change(Shared::INVENTORY inventory, const Item::ItemHelper::ItemDataRef& item) {
  // Only the AVATAR kind ends photo mode; a new border or background leaves the photo in place.
  if (inventory == Shared::INVENTORY::AVATAR) {
    ClearCustomPhoto();
    ShowRoot(false);
  }
  for (const auto& entry : Equipments) {
    Item::UI::UIItemSlot* slot = entry.Get();
    if (slot && slot->Inventory() == inventory) {
      slot->Set(item);
      break;
    }
  }
  // Data may come without an item map, so one is made before the item is recorded.
  if (!_currentData.ItemContainer)
    _currentData.ItemContainer = std::make_shared<Item::ProfileData::Slots>();
  if (item) {
    _currentData.AddItem(item);
  } else {
    _currentData.RemoveItem(inventory);
  }
  OnUpdated();
}

void UIAvatar::Change(Shared::INVENTORY inventory, const std::shared_ptr<Data::ItemInfo>& info) {
  if (!info) return;
  Change(inventory, Item::ItemHelper::GetItemData(info->Id()));
}

void UIAvatar::SetItems() {
  ShowItems();
  OnUpdated();
}

void UIAvatar::ClearCustomPhoto() {
  DropShownPhoto();
  _currentData.SetCustom(Item::ProfileData::Texture());
}

void UIAvatar::DropShownPhoto() {
  // The view lets go of the shown texture: another player's photo goes with it, the player's
  // own lives on in the stored profile.
  if (eng::Image* image = CustomImage.Get()) image->SetSprite(nullptr);
  _customTexture.reset();
  _customPhoto.clear();
  // A download still running carries a lower number from now on and is dropped when it ends.
  ++_photoRequest;
}

// Reads the texture back from the sprite, so it covers given and downloaded photos alike.
Item::ProfileData::Texture UIAvatar::CustomPhotoImage() const {
  eng::Image* image = CustomImage.Get();
  if (!image || !image->GetSprite()) return nullptr;
  return image->GetSprite()->Texture();
}

void UIAvatar::ShowItems() {
  for (const auto& entry : Equipments) {
    if (Item::UI::UIItemSlot* slot = entry.Get())
      slot->Set(_currentData.GetItem(slot->Inventory()));
  }
}

// The mode is recorded even when a root is absent, because AvatarId() and the download check
// depend on it.
void UIAvatar::ShowRoot(bool photo) {
  _photoMode = photo;
  if (eng::SceneObject* items = AvatarItemRoot.Get()) items->SetActive(!photo);
  if (eng::Image* root = CustomImageRoot.Get()) root->GetSceneObject()->SetActive(photo);
}

void UIAvatar::ShowEmptyAvatar() {
  ShowRoot(false);
  for (const auto& entry : Equipments) {
    Item::UI::UIItemSlot* slot = entry.Get();
    // Change has altered only the data so far, so the slot could still show the former avatar
    // item. The other slots keep theirs.
    if (slot && slot->Inventory() == Shared::INVENTORY::AVATAR) slot->Set(0);
  }
}

// Passes on all the object references the class holds; a reference added to the class belongs here
// too.
void UIAvatar::RemapReferences(const eng::ObjectRemap& remap) {
  for (auto& slot : Equipments) remap.Remap(slot);
  remap.Remap(CustomImage);
  remap.Remap(AvatarItemRoot);
  remap.Remap(CustomImageRoot);
}

}  // namespace Corvel::Account
