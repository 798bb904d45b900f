// The generic containers every data table keeps its records in: the keyed store, the JSON
// table read through a loader (whole file, or numbered parts "<name>1.json" ...), the table of
// named lists, and the table spread over category files.
//
// Records are held by shared pointer and shared with every caller. Enumeration follows the
// order in which records were added (for a table, the file order). Lookups never raise.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/tables/json_loader.h"
#include "engine/runtime/dictionary.h"
#include "engine/runtime/type_name.h"

namespace Corvel::Data {

// The debug-log lines of the table containers.
namespace table_log {
// "Table Data Load, TableFileName ({0})"
void Read(std::string_view fileName);
// "Table Data Load Failed , TableFileName ({0})": an error after a parsing failure, else a
// warning.
void ReadFailed(std::string_view fileName, bool asError);
// "OnLoaded Table Data, Path({0}), Count({1})"
void OnLoaded(std::string_view fileName, int count);
// "{0}, Exception ({1})" with the record's type name and the failure's full text.
void AddFailed(std::string_view typeName, const std::exception& failure);
// "Data_Constant.json", 2 -> "Data_Constant2.json".
std::string PartName(std::string_view fileName, int part);
}  // namespace table_log

bool IsJsonNull(const rt::Json& json);

template <class TKey>
class IDataKey {
 public:
  virtual ~IDataKey() = default;
  virtual TKey DataKey() const = 0;
};

template <class TKey, class TValue>
class IDataContainer {
 public:
  virtual ~IDataContainer() = default;
  virtual TValue GetData(const TKey& key) const = 0;
  virtual void AddData(TValue value) = 0;
};

// Held by shared pointer, a table keeps itself alive while it loads: the log lines of a load
// may reach a sink that reloads the tables and drops the container.
class ITableDataContainer : public std::enable_shared_from_this<ITableDataContainer> {
 public:
  virtual ~ITableDataContainer() = default;
  virtual std::string TableFileName() const = 0;
  virtual bool Loaded() const = 0;
  virtual void SetDirectoryPath(std::string path) = 0;
  virtual void Load(const std::string& tableName) = 0;
  virtual void Unload() = 0;
};

// What the one-file tables share: the loader, the loaded mark, and reading the given name or
// the table's own file, each whole or in numbered parts.
class Table_Data_Loading : public ITableDataContainer {
 public:
  bool Loaded() const override { return _loaded; }
  void SetDirectoryPath(std::string path) override {
    _dataLoader->SetDirectoryPath(std::move(path));
  }
  // Once: the given name (or the table's own when empty), falling back to the table's own
  // name and its parts; marked loaded whatever the outcome.
  void Load(const std::string& specifiedName = {}) override;
  void Unload() override {
    _loaded = false;
    ClearRecords();
  }

 protected:
  // Reads one file into the records; false when it could not be read.
  virtual bool LoadFrom(const std::string& name) = 0;
  virtual void OnLoaded() = 0;
  virtual void ClearRecords() = 0;
  // The file itself, else its parts 1, 2, ... up to the first missing one.
  bool LoadInternal(const std::string& name);

  std::unique_ptr<IDataLoader> _dataLoader = std::make_unique<JsonLoader>();
  bool _loaded = false;
};

template <class TKey, class TValue>
class Container_Base_Data : public IDataContainer<TKey, std::shared_ptr<TValue>> {
 public:
  using Record = std::shared_ptr<TValue>;

  int Count() const { return _container.Count(); }
  std::vector<TKey> GetKeyList() const {
    std::vector<TKey> keys;
    for (const auto& [key, value] : _container) keys.push_back(key);
    return keys;
  }
  std::vector<Record> GetValueList() const {
    std::vector<Record> values;
    for (const auto& [key, value] : _container) values.push_back(value);
    return values;
  }
  // The first record, in insertion order, for which the condition holds; null when none.
  // Find and ForEach walk a copy of the records, so a call-out may change the container or
  // let it go (its owner reloading the tables) without pulling the walk from under itself.
  Record Find(const std::function<bool(const TValue&)>& condition) const {
    for (const Record& value : GetValueList()) {
      if (condition(*value)) return value;
    }
    return nullptr;
  }

  Record GetData(const TKey& key) const override {
    const Record* found = _container.Find(key);
    return found ? *found : nullptr;
  }
  // Adds the record under its own key; a failure (a key already present, a hook that
  // raises) is logged and loading goes on. A record whose Add failed is not kept.
  void AddData(Record value) override {
    try {
      const TKey key = value->DataKey();
      Add(key, value);
      OnAddData(key, value);
    } catch (const std::exception& failure) {
      table_log::AddFailed(rt::ShortTypeName<TValue>(), failure);
    }
  }
  virtual void ForEach(const std::function<void(const TKey&, const Record&)>& action) const {
    std::vector<std::pair<TKey, Record>> records;
    for (const auto& [key, value] : _container) records.emplace_back(key, value);
    for (const auto& [key, value] : records) action(key, value);
  }
  virtual void ForEach(const std::function<void(const Record&)>& action) const {
    for (const Record& value : GetValueList()) action(value);
  }
  virtual void Clear() { _container.Clear(); }

 protected:
  // Raises rt::ArgumentException for a key already present.
  virtual void Add(const TKey& key, const Record& value) { _container.Add(key, value); }
  virtual void OnAddData(const TKey& /*key*/, const Record& /*value*/) {}

  rt::Dictionary<TKey, Record> _container;
};

// A keyed table read from "<TableFileName>" or its numbered parts.
template <class TKey, class TValue>
class Container_Base_Table_Data : public Container_Base_Data<TKey, TValue>,
                                  public Table_Data_Loading {
 protected:
  void OnLoaded() override { table_log::OnLoaded(TableFileName(), this->Count()); }
  void ClearRecords() override { this->Clear(); }
  // Reads the table's JSON into records (each table's .cpp, through the JSON record reader).
  virtual void ReadRecords(const rt::Json& json, std::vector<TValue>& records) = 0;

  bool LoadFrom(const std::string& name) override {
    std::vector<TValue> records;
    DataLoadResult result = DataLoadResult::Success;
    const bool read = _dataLoader->Load(name, result, [&](const rt::Json& json) {
      if (IsJsonNull(json)) return false;
      ReadRecords(json, records);
      return true;
    });
    if (!read) {
      table_log::ReadFailed(name, result == DataLoadResult::ParsingFail);
      return false;
    }
    table_log::Read(name);
    for (TValue& record : records) this->AddData(std::make_shared<TValue>(std::move(record)));
    return true;
  }
};

// A table of named lists: a JSON object from key to an array of values. Of several numbered
// parts only the last one read stays.
template <class TKey, class TValue>
class Container_Base_Table_List_Data : public IDataContainer<TKey, const std::vector<TValue>*>,
                                       public Table_Data_Loading {
 public:
  // The stored list itself, or null.
  const std::vector<TValue>* GetData(const TKey& key) const override {
    return _container.Find(key);
  }
  void AddData(const std::vector<TValue>* /*value*/) override {}
  int Count() const { return _container.Count(); }
  virtual void Clear() { _container.Clear(); }

 protected:
  using Lists = rt::Dictionary<TKey, std::vector<TValue>>;
  void OnLoaded() override { table_log::OnLoaded(TableFileName(), Count()); }
  void ClearRecords() override { Clear(); }
  virtual void ReadLists(const rt::Json& json, Lists& lists) = 0;

  bool LoadFrom(const std::string& name) override {
    Lists lists;
    DataLoadResult result = DataLoadResult::Success;
    const bool read = _dataLoader->Load(name, result, [&](const rt::Json& json) {
      if (IsJsonNull(json)) return false;
      ReadLists(json, lists);
      return true;
    });
    if (!read) {
      table_log::ReadFailed(name, result == DataLoadResult::ParsingFail);
      return false;
    }
    table_log::Read(name);
    _container = std::move(lists);
    return true;
  }

  Lists _container;
};

// A keyed table spread over one file per category: "<TableFileName><category>.json".
template <class TKey, class TValue>
class Container_Multi_Table_Data : public Container_Base_Data<TKey, TValue>,
                                   public ITableDataContainer {
 public:
  bool Loaded() const override { return _loaded; }
  void SetDirectoryPath(std::string path) override {
    _dataLoader->SetDirectoryPath(std::move(path));
  }
  // The name is not used: every category file is read.
  void Load(const std::string& /*tableName*/ = {}) override {
    if (_loaded) return;
    const std::shared_ptr<ITableDataContainer> keepAlive = weak_from_this().lock();
    const std::string own = TableFileName();
    if (_names.empty()) {
      table_log::ReadFailed(own, true);
      return;
    }
    for (const std::string& category : _names) {
      const std::string file = own + category + ".json";
      if (!file.ends_with(".json") || file.find(own) == std::string::npos) continue;
      std::vector<TValue> records;
      DataLoadResult result = DataLoadResult::Success;
      const bool read = _dataLoader->Load(file, result, [&](const rt::Json& json) {
        if (IsJsonNull(json)) return false;
        ReadRecords(json, records);
        return true;
      });
      if (!read) {
        table_log::ReadFailed(file, true);
        continue;
      }
      for (TValue& record : records) this->AddData(std::make_shared<TValue>(std::move(record)));
    }
    OnLoaded();
    _loaded = true;
  }
  void Unload() override {
    _loaded = false;
    this->Clear();
  }
  const std::vector<std::string>& Names() const { return _names; }

 protected:
  virtual void OnLoaded() { table_log::OnLoaded(TableFileName(), this->Count()); }
  virtual void ReadRecords(const rt::Json& json, std::vector<TValue>& records) = 0;

  std::unique_ptr<IDataLoader> _dataLoader = std::make_unique<JsonLoader>();
  bool _loaded = false;
  std::vector<std::string> _names = {
      "Bus",       "Class",      "Common", "Inbox",      "Lab",         "Lobby",
      "Login",     "Parts_Name", "Shop",   "Slot",       "Tutorial",    "Unit_Desc",
      "Unit_name", "Unit_Speed", "System", "Unit_Range", "Unit_ATKSPD", "Onelink"};
};

}  // namespace Corvel::Data
