// Helpers of the progression tests: an app manager whose saves go through the storage manager
// into the run's data folder, and level and title tables built in code.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/app/kvx_app_manager.h"
#include "meta/progression/levels/data_zvm_progression_level.h"
#include "meta/progression/levels/data_zvm_progression_title.h"

namespace progression_test_support {

class TestAppManager : public KVX::KVXAppManager {
 public:
  void OnUnitySplashScreenDismissed() override {}
  std::string GetAppTitle() override { return "Progression"; }
  std::string GetAppStoreID() override { return "0"; }
  void Source_Launch(const std::string&) override {}
  void HandleLaunchFromNotification() override {}
  void SaveMyData(KVX::KVXIStorageWriter* writer) override {
    KVXAppManager::SaveMyData(writer);
    if (save) save(writer);
  }
  void LoadMyData(KVX::KVXIStorageReader* reader) override {
    KVXAppManager::LoadMyData(reader);
    if (load) load(reader);
  }

  std::function<void(KVX::KVXIStorageWriter*)> save;
  std::function<void(KVX::KVXIStorageReader*)> load;
};

inline std::shared_ptr<ZVM::Progression::Data_ZVM_Progression_Level> Levels(const std::vector<uint32_t>& thresholds) {
  auto levels = std::make_shared<ZVM::Progression::Data_ZVM_Progression_Level>();
  levels->ClearLevelData(static_cast<int32_t>(thresholds.size()));
  for (std::size_t i = 0; i < thresholds.size(); ++i) levels->AddNewLevel(static_cast<int32_t>(i), thresholds[i]);
  return levels;
}

// Titles with identifiers 1, 2, ... at the given levels; wordings "T<level>_F" and "T<level>_M".
inline std::shared_ptr<ZVM::Progression::Data_ZVM_Progression_Title> Titles(const std::vector<uint32_t>& levels) {
  auto titles = std::make_shared<ZVM::Progression::Data_ZVM_Progression_Title>();
  int32_t id = 1;
  for (const uint32_t level : levels) {
    const std::string name = "T" + std::to_string(level);
    titles->AddNewTitle(id++, level, name + "_F", name + "_M");
  }
  return titles;
}

}  // namespace progression_test_support
