// The per-account store of item badges, by badge path: what a reload writes back into the
// badge tree and when each item's badge was last written (an inventory's collect time).
// Changes stay in memory until Save, which writes "RedDot_<account id>_<build type>" through
// the MessagePack save store (no cipher key, per identity): [Ulid, {path: [Path, Type, Value,
// SaveTime, Ignore]}]. An account id that cannot be a plain file name (a path separator, "..",
// a control character) keeps its save in memory only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/runtime/date_time.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/dictionary.h"
#include "quests/reddot/red_dot_data.h"

namespace Corvel::RedDot {

struct SaveData {
  std::string Path;
  eRedDotType Type = eRedDotType::NONE;
  int32_t Value = 0;
  rt::DateTime SaveTime;
  bool Ignore = false;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.RedDot.SaveData"));
    v.Member(rt::Field("Path", &SaveData::Path).Key(0));
    v.Member(rt::Field("Type", &SaveData::Type).Key(1));
    v.Member(rt::Field("Value", &SaveData::Value).Key(2));
    v.Member(rt::Field("SaveTime", &SaveData::SaveTime).Key(3));
    v.Member(rt::Field("Ignore", &SaveData::Ignore).Key(4));
  }
};

class Data_Red_Dot_Save {
 public:
  const std::string& Ulid() const { return _ulid; }
  // Binds the save to an account without reading its file (Load reads it).
  void SetUlid(std::string ulid) { _ulid = std::move(ulid); }

  // "RedDot_" + account id + "_" + the build type's name.
  std::string FileName() const;
  // Writes the save of the account bound before (if any), empties it, then binds it to the
  // account and reads the account's file; a missing or unreadable file is replaced at once by
  // an empty one. An empty id is logged and leaves the save unbound.
  void Load(std::string_view ulid);
  // Writes the file; nothing while no account is bound or its id cannot name a file.
  void Save();
  // Save, then every entry removed and no account bound.
  void Reset();

  const SaveData* GetData(std::string_view path) const { return _data.Find(std::string(path)); }
  int Count() const { return _data.Count(); }
  const rt::Dictionary<std::string, SaveData>& Entries() const { return _data; }
  // Gets or adds the path's entry (ignore false) and sets its path, type, count and time.
  void UpdateData(std::string_view path, eRedDotType type, int32_t count, rt::DateTime time);
  // With an account bound: gets or adds the path's entry and copies the record into it.
  void UpdateData(std::string_view path, const RedDotData& record, rt::DateTime time);
  void RemoveData(std::string_view path);
  // An empty root removes every entry; otherwise the root's entry and every entry whose path
  // continues the root with '/' (not one that merely starts with the same letters).
  void ClearData(std::string_view rootPath);

  // Whether an account id can be part of a file name: no '/', '\\', ".." or control character.
  static bool IsFileSafeUlid(std::string_view ulid);

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.RedDot.Data_Red_Dot_Save"));
    v.Member(rt::Field("Ulid", &Data_Red_Dot_Save::_ulid).Key(0));
    v.Member(rt::Field("Data", &Data_Red_Dot_Save::_data).Key(1));
  }

 private:
  bool HasFile() const { return !_ulid.empty() && IsFileSafeUlid(_ulid); }

  std::string _ulid;
  rt::Dictionary<std::string, SaveData> _data;
};

}  // namespace Corvel::RedDot
