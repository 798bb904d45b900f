/*
 * Keeps one account's badge entries in a map and moves them between memory and a file named after
 * the account. Load first goes through Reset and Save, so the entries held so far reach the file
 * of the account they belong to before the new id is bound. UpdateData, RemoveData and ClearData
 * change memory alone, and Save does nothing while no usable id is bound.
 */
#include "quests/reddot/data_red_dot_save.h"

#include <optional>
#include <vector>

#include "data/client/info_user_local.h"
#include "engine/core/log.h"
#include "engine/net/message_pack_serializer.h"
#include "foundation/save/message_pack_save.h"

ENG_MESSAGE_PACK_RECORD(Corvel::RedDot::SaveData);
ENG_MESSAGE_PACK_RECORD(Corvel::RedDot::Data_Red_Dot_Save);

namespace Corvel::RedDot {

bool Data_Red_Dot_Save::IsFileSafeUlid(std::string_view ulid) {
  if (ulid.empty() || ulid.find("..") != std::string_view::npos) return false;
  for (const char c : ulid) {
    // Where char is signed, a byte such as 0xC3 is negative and would fall below 0x20; the cast
    // keeps non-ASCII bytes from being refused as control characters.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F) return false;
  }
  return true;
}

std::string Data_Red_Dot_Save::FileName() const {
  return "RedDot_" + _ulid + "_" + Data::Info_User_Local::BuildType();
}

void Data_Red_Dot_Save::Load(std::string_view ulid) {
  Reset();
  if (ulid.empty()) {
    eng::Log::Error("SaveDataContainer.Load ulid is null");
    return;
  }
  _ulid = std::string(ulid);
  if (!IsFileSafeUlid(_ulid)) {
    // The id would steer the file name out of the save folder: the badges live in memory only.
    eng::Log::Error("SaveDataContainer.Load ulid is no file name; the badges are kept in memory");
    return;
  }
  std::optional<Data_Red_Dot_Save> stored =
      Save_Message_Pack_Local::Instance().Load<Data_Red_Dot_Save>(FileName(), {}, false);
  if (!stored) {
    Save();
    return;
  }
  // Entries are keyed anew by their own Path, not by the stored key; of two entries with one Path
  // the first read stays.
  for (const auto& [key, entry] : stored->_data) {
    if (!_data.TryAdd(entry.Path, entry))
      eng::Log::Warning("SaveDataContainer.Load duplicate path " + entry.Path);
  }
}

void Data_Red_Dot_Save::Save() {
  if (!HasFile()) return;
  eng::Log::Info("SaveDataContainer.Save");
  Save_Message_Pack_Local::Instance().Save(FileName(), *this, {}, false);
}

void Data_Red_Dot_Save::Reset() {
  Save();
  _data.Clear();
  _ulid.clear();
}

void Data_Red_Dot_Save::UpdateData(std::string_view path, eRedDotType type, int32_t count,
                                   rt::DateTime time) {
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

void Data_Red_Dot_Save::UpdateData(std::string_view path, const RedDotData& record,
                                   rt::DateTime time) {
  if (_ulid.empty()) return;
  UpdateData(path, record._dotType, record.count, time);
  // The call above has added the entry if it was absent, so Find cannot return null here.
  _data.Find(std::string(path))->Ignore = record.Ignore;
}

void Data_Red_Dot_Save::RemoveData(std::string_view path) {
  _data.Remove(std::string(path));
}

void Data_Red_Dot_Save::ClearData(std::string_view rootPath) {
  if (rootPath.empty()) {
    _data.Clear();
    return;
  }
  const std::string below = std::string(rootPath) + "/";
  // Paths are gathered first because removing entries during the walk would disturb the iteration.
  std::vector<std::string> gone;
  for (const auto& [path, entry] : _data) {
    if (path == rootPath || path.starts_with(below)) gone.push_back(path);
  }
  for (const std::string& path : gone) _data.Remove(path);
}

}  // namespace Corvel::RedDot
