#include "quests/reddot/data_red_dot_save.h"

#include <vector>

namespace Corvel::RedDot {

void Data_Red_Dot_Save::UpdateData(std::string_view path, eRedDotType type, int32_t count, rt::DateTime time) {
  const std::string key(path);
  SaveData* entry = _data.Find(key);
  if (entry == nullptr) {
    _data.Add(key, SaveData{});
    entry = _data.Find(key);
  }
  entry->Path = key;
  entry->Type = type;
  entry->Value = count;
  entry->SaveTime = time;
}

void Data_Red_Dot_Save::RemoveData(std::string_view path) { _data.Remove(std::string(path)); }

void Data_Red_Dot_Save::ClearData(std::string_view rootPath) {
  if (rootPath.empty()) {
    _data.Clear();
    return;
  }
  const std::string below = std::string(rootPath) + "/";
  std::vector<std::string> gone;
  for (const auto& [path, entry] : _data) {
    if (path == rootPath || path.starts_with(below)) gone.push_back(path);
  }
  for (const std::string& path : gone) _data.Remove(path);
}

}  // namespace Corvel::RedDot
