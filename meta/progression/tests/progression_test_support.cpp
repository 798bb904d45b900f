/*
 * Builds level and title tables in code and lets a test hook into an app manager's save and load.
 * The app manager's other overrides do nothing or return fixed strings.
 */
#include "meta/progression/tests/progression_test_support.h"

namespace progression_test_support {

void TestAppManager::OnUnitySplashScreenDismissed() {}
std::string TestAppManager::GetAppTitle() {
  return "Progression";
}
std::string TestAppManager::GetAppStoreID() {
  return "0";
}
void TestAppManager::Source_Launch(const std::string&) {}
void TestAppManager::HandleLaunchFromNotification() {}

void TestAppManager::SaveMyData(KVX::KVXIStorageWriter* writer) {
  KVXAppManager::SaveMyData(writer);
  // The base class writes first and the optional hook after it; loading keeps the same order, so
  // data is read back in the order it was written.
  if (save) save(writer);
}

void TestAppManager::LoadMyData(KVX::KVXIStorageReader* reader) {
  KVXAppManager::LoadMyData(reader);
  if (load) load(reader);
}

std::shared_ptr<ZVM::Progression::Data_ZVM_Progression_Level> Levels(
    const std::vector<uint32_t>& thresholds) {
  auto levels = std::make_shared<ZVM::Progression::Data_ZVM_Progression_Level>();
  // The table is sized first, then the position becomes the level: {0, 100, 100} fills levels 0 to
  // 2.
  levels->ClearLevelData(static_cast<int32_t>(thresholds.size()));
  for (std::size_t i = 0; i < thresholds.size(); ++i)
    levels->AddNewLevel(static_cast<int32_t>(i), thresholds[i]);
  return levels;
}

std::shared_ptr<ZVM::Progression::Data_ZVM_Progression_Title> Titles(
    const std::vector<uint32_t>& levels) {
  auto titles = std::make_shared<ZVM::Progression::Data_ZVM_Progression_Title>();
  int32_t id = 1;
  for (const uint32_t level : levels) {
    const std::string name = "T" + std::to_string(level);
    titles->AddNewTitle(id++, level, name + "_F", name + "_M");
  }
  return titles;
}

}  // namespace progression_test_support
