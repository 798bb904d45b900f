#include "framework/core/storage/kvx_storage_manager.h"

namespace KVX {

void KVXStorageManager::Initialize(const std::string& directory) {
  if (!thePlayerPrefs) thePlayerPrefs = std::make_unique<KVXPlayerPrefs>(directory);
}

KVXIStorageWriter* KVXStorageManager::GetAndResetStorageWriter(const std::string& directory) {
  Initialize(directory);
  thePlayerPrefs->DeleteAll();
  return thePlayerPrefs.get();
}

KVXIStorageWriter* KVXStorageManager::GetStorageWriter(const std::string& directory) {
  Initialize(directory);
  return thePlayerPrefs.get();
}

bool KVXStorageManager::WriteStorageValues(const std::string& directory) {
  Initialize(directory);
  return thePlayerPrefs->SavePrefs();
}

KVXIStorageReader* KVXStorageManager::GetAndReloadStorageReader(const std::string& directory) {
  Initialize(directory);
  thePlayerPrefs->LoadPrefs();
  return thePlayerPrefs.get();
}

KVXIStorageReader* KVXStorageManager::GetStorageReader(const std::string& directory) {
  Initialize(directory);
  return thePlayerPrefs.get();
}

void KVXStorageManager::ClearAndDeleteCurrPlayerPrefs() {
  if (!thePlayerPrefs) return;
  thePlayerPrefs->DeleteAll();
  thePlayerPrefs.reset();
}

}  // namespace KVX
