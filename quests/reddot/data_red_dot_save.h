// The per-account store of item badges, by badge path: what a reload writes back into the
// badge tree and when each item's badge was last written (an inventory's collect time).
// Held in memory here; its file is written by the badge sources.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/runtime/date_time.h"
#include "engine/runtime/dictionary.h"
#include "quests/reddot/red_dot_data.h"

namespace Corvel::RedDot {

struct SaveData {
  std::string Path;
  eRedDotType Type = eRedDotType::NONE;
  int32_t Value = 0;
  rt::DateTime SaveTime;
  bool Ignore = false;
};

class Data_Red_Dot_Save {
 public:
  const std::string& Ulid() const { return _ulid; }
  void SetUlid(std::string ulid) { _ulid = std::move(ulid); }

  const SaveData* GetData(std::string_view path) const { return _data.Find(std::string(path)); }
  int Count() const { return _data.Count(); }
  // Gets or adds the path's entry (ignore false) and sets its path, type, count and time.
  void UpdateData(std::string_view path, eRedDotType type, int32_t count, rt::DateTime time);
  void RemoveData(std::string_view path);
  // An empty root removes every entry; otherwise the root's entry and every entry whose path
  // continues the root with '/' (not one that merely starts with the same letters).
  void ClearData(std::string_view rootPath);
  // Every entry removed and no account bound.
  void Reset() {
    _data.Clear();
    _ulid.clear();
  }

 private:
  std::string _ulid;
  rt::Dictionary<std::string, SaveData> _data;
};

}  // namespace Corvel::RedDot
