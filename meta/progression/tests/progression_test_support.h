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
  void OnUnitySplashScreenDismissed() override;
  std::string GetAppTitle() override;
  std::string GetAppStoreID() override;
  void Source_Launch(const std::string&) override;
  void HandleLaunchFromNotification() override;
  void SaveMyData(KVX::KVXIStorageWriter* writer) override;
  void LoadMyData(KVX::KVXIStorageReader* reader) override;

  std::function<void(KVX::KVXIStorageWriter*)> save;
  std::function<void(KVX::KVXIStorageReader*)> load;
};

std::shared_ptr<ZVM::Progression::Data_ZVM_Progression_Level> Levels(
    const std::vector<uint32_t>& thresholds);

// Titles with identifiers 1, 2, ... at the given levels; wordings "T<level>_F" and "T<level>_M".
std::shared_ptr<ZVM::Progression::Data_ZVM_Progression_Title> Titles(
    const std::vector<uint32_t>& levels);

}  // namespace progression_test_support
