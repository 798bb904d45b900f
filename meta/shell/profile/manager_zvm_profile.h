// The local player's profile: display name, chosen avatar and frame, and the lockable frames
// a timed reward has unlocked, kept in the preference store. Frame and avatar details come
// from the inventory's item information; an id it does not know has no sprite and is never
// lockable, locked or timed. onProfileUpdated may destroy the profile.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/date_time.h"
#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/kvx_event.h"
#include "framework/core/kvx_singleton_behaviour.h"
#include "meta/progression/inventory/manager_zvm_inventory.h"

namespace eng {
class Sprite;
}

namespace ZVM::Shell {

// One avatar or frame of the inventory.
class Definition_ZVM_Avatar_Frame
    : public ZVM::Progression::Inventory::Base_ZVM_Inventory_Item_Info {
 public:
  static constexpr int32_t CATEGORY_AVATARS_AND_FRAMES = 10000;

  int32_t GetItemCategoryID() const override { return CATEGORY_AVATARS_AND_FRAMES; }
  int32_t GetMaximumCount() const override { return 2147483647; }
  const std::shared_ptr<eng::Sprite>& GetBottomTipSprite() const { return bottomTipSprite; }
  bool IsLockable() const { return lockable; }
  bool IsFree() const { return !lockable; }

  std::shared_ptr<eng::Sprite> bottomTipSprite;
  bool lockable = false;
};

class Manager_ZVM_Profile : public KVX::KVXSingletonManagerBehaviour<Manager_ZVM_Profile> {
 public:
  static constexpr int32_t DEFAULT_AVATAR_ID = 10001;
  static constexpr int32_t DEFAULT_FRAME_ID = 11001;
  static constexpr const char* DEFAULT_PLAYER_NAME = "Player";

  const std::string& GetPlayerName() const { return playerName; }
  int32_t GetCurrentAvatarId() const { return currentAvatarId; }
  int32_t GetCurrentFrameId() const { return currentFrameId; }
  bool IsPlayerNameSet() const { return isPlayerNameSet; }
  bool HasSeenPlayerNamePopup() const { return hasSeenPlayerNamePopup; }
  const std::vector<int32_t>& GetUnlockedFrameIds() const { return unlockedFrameIds; }
  const std::map<int32_t, rt::DateTime>& GetTimedFrameIds() const { return timedFrameIds; }
  int32_t GetLastUnlockedFrameIdUsed() const { return lastUnlockedFrameIdUsed; }

  void SetPlayerName(const std::string& argName);
  void SetCurrentAvatarId(int32_t argId);
  // A free frame the inventory knows also becomes the last free frame used.
  void SetCurrentFrameId(int32_t argId);
  void SetHasSeenProfilePopup(bool argHasSeenPopup) { hasSeenPlayerNamePopup = argHasSeenPopup; }

  std::shared_ptr<eng::Sprite> GetAvatarSpriteForId(int32_t argId) const;
  std::shared_ptr<eng::Sprite> GetFrameSpriteForId(int32_t argId) const;
  std::shared_ptr<eng::Sprite> GetFrameMarkerSpriteForId(int32_t argId) const;
  std::shared_ptr<eng::Sprite> GetCurrentAvatarSprite() const {
    return GetAvatarSpriteForId(currentAvatarId);
  }
  std::shared_ptr<eng::Sprite> GetCurrentFrameSprite() const {
    return GetFrameSpriteForId(currentFrameId);
  }
  std::shared_ptr<eng::Sprite> GetCurrentFrameMarkerSprite() const {
    return GetFrameMarkerSpriteForId(currentFrameId);
  }

  bool IsFrameLockable(int32_t argFrameId) const;
  bool IsFrameLocked(int32_t argFrameId) const;
  bool IsFrameTimed(int32_t argFrameId) const;
  bool IsCurrentFrameLocked() const { return IsFrameLocked(currentFrameId); }
  bool IsCurrentFrameTimed() const { return IsFrameTimed(currentFrameId); }
  // The current frame's unlock time when it is timed, else the smallest date.
  rt::DateTime GetCurrentFrameUnlockTime() const;

  void UnlockTimedFrames(const std::vector<int32_t>& argFrameIdsToUnlock);
  void LockTimedFrames(const std::vector<int32_t>& argFrameIdsToLock);
  void UnlockTimedFrame(int32_t argFrameId);
  void LockTimedFrame(int32_t argFrameId);

  void DoUpdate(KVX::KVXTimeVals) override {}
  void DoFirstUpdate() override {}
  // Unlock times are written in the round-trip form, independent of the device culture; the
  // culture's general form of older saves is still read.
  void SaveMyData(KVX::KVXIStorageWriter* argWriter) override;
  void LoadMyData(KVX::KVXIStorageReader* argReader) override;

  KVX::KVXEvent<> onProfileUpdated;

 private:
  std::shared_ptr<const Definition_ZVM_Avatar_Frame> GetInfo(int32_t argId) const;

  std::string playerName;
  int32_t currentAvatarId = -1;
  int32_t currentFrameId = -1;
  bool isPlayerNameSet = false;
  bool hasSeenPlayerNamePopup = false;
  std::vector<int32_t> unlockedFrameIds;
  std::map<int32_t, rt::DateTime> timedFrameIds;
  int32_t lastUnlockedFrameIdUsed = DEFAULT_FRAME_ID;
};

}  // namespace ZVM::Shell
