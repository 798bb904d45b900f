// The manager that owns the framework's one preference store. Every operation takes the
// save directory; the first one creates the store for it, and the store keeps that
// directory for its whole life. The manager keeps no data of its own.
#pragma once

#include <memory>
#include <string>

#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/kvx_singleton_behaviour.h"
#include "framework/core/storage/kvx_player_prefs.h"

namespace KVX {

class KVXStorageManager final : public KVXSingletonManagerBehaviour<KVXStorageManager> {
 public:
  void DoUpdate(KVXTimeVals) override {}
  void DoFirstUpdate() override {}
  void SaveMyData(KVXIStorageWriter*) override {}
  void LoadMyData(KVXIStorageReader*) override {}

  // Creates the store for directory when there is none.
  void Initialize(const std::string& directory);
  // The store emptied, to be written by every manager.
  KVXIStorageWriter* GetAndResetStorageWriter(const std::string& directory);
  KVXIStorageWriter* GetStorageWriter(const std::string& directory);
  // KVXPlayerPrefs::SavePrefs's answer.
  bool WriteStorageValues(const std::string& directory);
  // The store reloaded from its saves.
  KVXIStorageReader* GetAndReloadStorageReader(const std::string& directory);
  KVXIStorageReader* GetStorageReader(const std::string& directory);
  // Drops the store (entries first); nothing saved on disk or in the settings is touched.
  void ClearAndDeleteCurrPlayerPrefs();

  KVXPlayerPrefs* playerPrefs() const { return thePlayerPrefs.get(); }

 private:
  std::unique_ptr<KVXPlayerPrefs> thePlayerPrefs;
};

}  // namespace KVX
