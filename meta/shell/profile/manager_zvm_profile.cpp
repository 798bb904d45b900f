/*
 * Keeps the player's choices and unlocks in memory and answers questions about a frame by joining
 * its inventory definition with two collections, unlockedFrameIds and timedFrameIds. A timed
 * unlock puts the id into both and a timed lock takes it out of both, so an id in the list alone
 * is unlocked without a timer. The name, avatar and frame setters change their fields first and
 * trigger onProfileUpdated last. Saving flattens both collections into comma-separated strings,
 * which loading splits and parses again.
 */
#include "meta/shell/profile/manager_zvm_profile.h"

#include <charconv>
#include <string_view>

#include "engine/core/object.h"
#include "engine/runtime/culture.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/core/storage/kvx_storage_interfaces.h"

namespace ZVM::Shell {

namespace manager_zvm_profile {

constexpr const char* kPlayerNameKey = "Profile_playerName";
constexpr const char* kCurrentAvatarIdKey = "Profile_currentAvatarId";
constexpr const char* kCurrentFrameIdKey = "Profile_currentFrameId";
constexpr const char* kUnlockedFrameIdsKey = "Profile_unlockedFrameIds";
constexpr const char* kTimedFrameIdsKey = "Profile_timedFrameIds";
constexpr const char* kLastFreeFrameIdUsedKey = "Profile_lastFreeFrameIdUsed";
constexpr const char* kIsPlayerNameSetKey = "Profile_isPlayerNameSet";
constexpr const char* kHasSeenPlayerNamePopupKey = "Profile_hasSeenPlayerNamePopup";

// The pieces are views into text, which must outlive them. Empty text gives one empty piece, and
// "5,7," gives "5", "7" and an empty one.
std::vector<std::string_view> SplitAtCommas(std::string_view text) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    pieces.push_back(text.substr(
        start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) return pieces;
    start = comma + 1;
  }
}

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// The whole piece must be a number: "12a" fails, as does a value beyond int32_t. from_chars skips
// no blanks, so callers trim first.
bool ParseId(std::string_view text, int32_t& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// The round-trip form this profile writes, else the device culture's general form of older
// saves.
bool ParseUnlockTime(std::string_view text, rt::DateTime& value) {
  // The exact form goes first because it reads the same under any device culture, while the
  // general parse depends on the current one.
  if (rt::DateTime::TryParseExact(text, "o", rt::Culture::Invariant(),
                                  rt::DateTimeStyles::RoundtripKind, value))
    return true;
  return rt::DateTime::TryParse(text, rt::Culture::Current(), rt::DateTimeStyles::None, value);
}

}  // namespace manager_zvm_profile

using manager_zvm_profile::kCurrentAvatarIdKey;
using manager_zvm_profile::kCurrentFrameIdKey;
using manager_zvm_profile::kHasSeenPlayerNamePopupKey;
using manager_zvm_profile::kIsPlayerNameSetKey;
using manager_zvm_profile::kLastFreeFrameIdUsedKey;
using manager_zvm_profile::kPlayerNameKey;
using manager_zvm_profile::kTimedFrameIdsKey;
using manager_zvm_profile::kUnlockedFrameIdsKey;
using manager_zvm_profile::ParseId;
using manager_zvm_profile::ParseUnlockTime;
using manager_zvm_profile::SplitAtCommas;
using manager_zvm_profile::Trim;

// Null stands for no inventory, an id without item information, or an item of another class, which
// the cast turns into null.
std::shared_ptr<const Definition_ZVM_Avatar_Frame> Manager_ZVM_Profile::GetInfo(
    int32_t argId) const {
  const auto* inventory = ZVM::Progression::Inventory::Manager_ZVM_Inventory::instance().Get();
  if (inventory == nullptr) return nullptr;
  return std::dynamic_pointer_cast<const Definition_ZVM_Avatar_Frame>(
      inventory->GetItemInformation(argId));
}

void Manager_ZVM_Profile::SetPlayerName(const std::string& argName) {
  playerName = argName;
  isPlayerNameSet = true;
  hasSeenPlayerNamePopup = true;
  onProfileUpdated.Trigger();
}

void Manager_ZVM_Profile::SetCurrentAvatarId(int32_t argId) {
  currentAvatarId = argId;
  // Choosing an avatar also counts as having seen the name popup, but leaves isPlayerNameSet
  // alone.
  hasSeenPlayerNamePopup = true;
  onProfileUpdated.Trigger();
}

void Manager_ZVM_Profile::SetCurrentFrameId(int32_t argId) {
  const std::shared_ptr<const Definition_ZVM_Avatar_Frame> info = GetInfo(argId);
  // LockTimedFrame falls back to this id. If free frame 11001 is chosen and then a lockable 11005,
  // it stays 11001. An unknown id leaves it too, yet still becomes the current frame.
  if (info != nullptr && !info->IsLockable()) lastUnlockedFrameIdUsed = argId;
  currentFrameId = argId;
  onProfileUpdated.Trigger();
}

std::shared_ptr<eng::Sprite> Manager_ZVM_Profile::GetAvatarSpriteForId(int32_t argId) const {
  const auto info = GetInfo(argId);
  return info != nullptr ? info->inventoryItemSprite : nullptr;
}

std::shared_ptr<eng::Sprite> Manager_ZVM_Profile::GetFrameSpriteForId(int32_t argId) const {
  const auto info = GetInfo(argId);
  return info != nullptr ? info->inventoryItemSprite : nullptr;
}

std::shared_ptr<eng::Sprite> Manager_ZVM_Profile::GetFrameMarkerSpriteForId(int32_t argId) const {
  const auto info = GetInfo(argId);
  return info != nullptr ? info->GetBottomTipSprite() : nullptr;
}

bool Manager_ZVM_Profile::IsFrameLockable(int32_t argFrameId) const {
  const auto info = GetInfo(argFrameId);
  return info != nullptr && info->IsLockable();
}

bool Manager_ZVM_Profile::IsFrameLocked(int32_t argFrameId) const {
  const auto info = GetInfo(argFrameId);
  if (info == nullptr || !info->IsLockable()) return false;
  for (int32_t id : unlockedFrameIds)
    if (id == info->itemID) return false;
  return true;
}

bool Manager_ZVM_Profile::IsFrameTimed(int32_t argFrameId) const {
  const auto info = GetInfo(argFrameId);
  return info != nullptr && info->IsLockable() && timedFrameIds.count(info->itemID) > 0;
}

rt::DateTime Manager_ZVM_Profile::GetCurrentFrameUnlockTime() const {
  if (!IsCurrentFrameTimed()) return rt::DateTime::MinValue();
  // at throws for a missing key, so the check above must come first. That check looks up the
  // definition's itemID, which has to equal the id it was found by.
  return timedFrameIds.at(currentFrameId);
}

void Manager_ZVM_Profile::UnlockTimedFrames(const std::vector<int32_t>& argFrameIdsToUnlock) {
  for (int32_t id : argFrameIdsToUnlock) UnlockTimedFrame(id);
}

void Manager_ZVM_Profile::LockTimedFrames(const std::vector<int32_t>& argFrameIdsToLock) {
  const eng::ObjPtr<Manager_ZVM_Profile> self(this);
  const std::vector<int32_t> ids = argFrameIdsToLock;  // the caller's list may go with a listener
  for (int32_t id : ids) {
    // LockTimedFrame can trigger the event through SetCurrentFrameId and so end this object; the
    // next call would then run on a destroyed profile.
    if (!self) return;
    LockTimedFrame(id);
  }
}

void Manager_ZVM_Profile::UnlockTimedFrame(int32_t argFrameId) {
  // Free, unknown and already unlocked ids stop here, so a repeated call adds no second entry and
  // does not restart the time.
  if (!IsFrameLocked(argFrameId) || IsFrameTimed(argFrameId)) return;
  unlockedFrameIds.push_back(argFrameId);
  // The moment of unlocking is stored, not an end time. No event is triggered here.
  timedFrameIds[argFrameId] = KVX::KVXDateTime::Now();
}

void Manager_ZVM_Profile::LockTimedFrame(int32_t argFrameId) {
  // A lockable frame unlocked without a timer stays unlocked. std::erase drops every copy of the
  // id, and a loaded list may hold duplicates.
  if (IsFrameTimed(argFrameId)) {
    std::erase(unlockedFrameIds, argFrameId);
    timedFrameIds.erase(argFrameId);
  }
  // This must follow the removal: with timed 11005 current and 11001 the last free frame, 11005
  // counts as locked only once erased, and then 11001 replaces it. If the current frame is not
  // locked, no event is triggered.
  if (IsCurrentFrameLocked()) SetCurrentFrameId(lastUnlockedFrameIdUsed);
}

void Manager_ZVM_Profile::SaveMyData(KVX::KVXIStorageWriter* argWriter) {
  std::string unlocked;
  for (std::size_t i = 0; i < unlockedFrameIds.size(); ++i) {
    if (i > 0) unlocked += ',';
    unlocked += std::to_string(unlockedFrameIds[i]);
  }
  std::string timed;
  // Pairs are laid flat as id,time,id,time in ascending id order. The round-trip form holds no
  // comma, so a pair stays two pieces when split.
  for (const auto& [id, time] : timedFrameIds) {
    if (!timed.empty()) timed += ',';
    timed += std::to_string(id) + "," + time.ToString("o", rt::Culture::Invariant());
  }
  argWriter->SetString(kPlayerNameKey, rt::NStr(playerName));
  argWriter->SetInt(kCurrentAvatarIdKey, currentAvatarId);
  argWriter->SetInt(kCurrentFrameIdKey, currentFrameId);
  argWriter->SetString(kUnlockedFrameIdsKey, rt::NStr(unlocked));
  argWriter->SetString(kTimedFrameIdsKey, rt::NStr(timed));
  argWriter->SetInt(kLastFreeFrameIdUsedKey, lastUnlockedFrameIdUsed);
  argWriter->SetBool(kIsPlayerNameSetKey, isPlayerNameSet);
  argWriter->SetBool(kHasSeenPlayerNamePopupKey, hasSeenPlayerNamePopup);
}

void Manager_ZVM_Profile::LoadMyData(KVX::KVXIStorageReader* argReader) {
  playerName = argReader->GetString(kPlayerNameKey, rt::NStr(DEFAULT_PLAYER_NAME)).Value();
  currentAvatarId = argReader->GetInt(kCurrentAvatarIdKey, DEFAULT_AVATAR_ID);
  // The id is assigned directly, since SetCurrentFrameId could change the last free frame and
  // would trigger the event halfway through the load.
  currentFrameId = argReader->GetInt(kCurrentFrameIdKey, DEFAULT_FRAME_ID);

  // Each list is read up to its first empty or unreadable piece.
  unlockedFrameIds.clear();
  // Held in a local string because the pieces point into it.
  const std::string unlocked =
      argReader->GetString(kUnlockedFrameIdsKey, rt::NStr(std::string())).Value();
  for (std::string_view piece : SplitAtCommas(unlocked)) {
    piece = Trim(piece);
    int32_t id = 0;
    // For example, "11002,x,11005" keeps only 11002.
    if (piece.empty() || !ParseId(piece, id)) break;
    unlockedFrameIds.push_back(id);
  }

  timedFrameIds.clear();
  const std::string timed =
      argReader->GetString(kTimedFrameIdsKey, rt::NStr(std::string())).Value();
  const std::vector<std::string_view> pieces = SplitAtCommas(timed);
  // A last id without a time is ignored, and a single empty piece gives no round at all.
  for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) {
    const std::string_view idText = Trim(pieces[i]);
    const std::string_view timeText = Trim(pieces[i + 1]);
    int32_t id = 0;
    rt::DateTime time;
    if (idText.empty() || timeText.empty() || !ParseId(idText, id) ||
        !ParseUnlockTime(timeText, time))
      break;
    timedFrameIds[id] = time;
  }

  lastUnlockedFrameIdUsed = argReader->GetInt(kLastFreeFrameIdUsedKey, DEFAULT_FRAME_ID);
  isPlayerNameSet = argReader->GetBool(kIsPlayerNameSetKey, false);
  hasSeenPlayerNamePopup = argReader->GetBool(kHasSeenPlayerNamePopupKey, false);
  onProfileUpdated.Trigger();
}

}  // namespace ZVM::Shell
