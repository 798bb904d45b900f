// Containers of versioned data kept in a local save file ("Message_LocalData", named
// "<FileName>_<build type>"): the saved copy is a two-element MessagePack array [Version,
// Data]. A copy that is missing or cannot be read counts as version 0 without data.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/tables/table_containers.h"
#include "engine/runtime/describe.h"

namespace Corvel::Data {

template <class T>
struct Data_Base_Version {
  int32_t Version = 0;
  T Data{};

  Data_Base_Version() = default;
  Data_Base_Version(int32_t version, T data) : Version(version), Data(std::move(data)) {}
};

// Held by shared pointer, a container keeps itself alive while it loads or saves (the save
// store's and the catalogue's log lines may reach a sink that reloads the data sets).
class IVersionDataContainer : public std::enable_shared_from_this<IVersionDataContainer> {
 public:
  virtual ~IVersionDataContainer() = default;
  virtual int32_t Version() const = 0;
  virtual std::string EncryptKey() const = 0;
  virtual void Load() = 0;
};

template <class T>
class IVersionDataContainerOf : public IVersionDataContainer {
 public:
  virtual void Save(int32_t version, std::optional<T> dataObject) = 0;
};

namespace version_data_detail {
// "{0}_{1}" of the file name and the build type's name.
std::string SaveFileName(const std::string& fileName);

// A data object that is absent, or a null list or text (the server's answer without one),
// holds no data to save.
template <class T>
bool HoldsNoData(const std::optional<T>& dataObject) {
  if (!dataObject) return true;
  if constexpr (requires(const T& value) { value.IsNull(); }) return dataObject->IsNull();
  return false;
}
}  // namespace version_data_detail

// The shared half of both forms: the saved copy, read and written through hooks that each
// container defines in its own .cpp (where the MessagePack codec is instantiated).
template <class TObject, class TSaveData, class Base>
class Version_Data_Core : public Base {
 public:
  int32_t Version() const override { return _version; }
  std::string EncryptKey() const override { return ""; }
  const TSaveData& SaveData() const { return _saveData; }
  const std::string& GetFileName() const {
    if (_fileNameInternal.empty())
      _fileNameInternal = version_data_detail::SaveFileName(FileName());
    return _fileNameInternal;
  }

  void Load() override {
    const std::shared_ptr<IVersionDataContainer> keepAlive = this->weak_from_this().lock();
    try {
      if (std::optional<TSaveData> copy = ReadSaved(GetFileName())) {
        UpdateSaveData(std::move(*copy));
        return;
      }
    } catch (const std::exception&) {
      // Unreadable: start again from an empty copy below.
    }
    UpdateSaveData(TSaveData{});
  }
  // Without a data object (or with a null one) the current copy's data is kept under the new
  // version: a null written here would empty the catalogue on the next start while its
  // version already matches the server's, so it would never be sent again.
  void Save(int32_t version, std::optional<TObject> dataObject) override {
    const std::shared_ptr<IVersionDataContainer> keepAlive = this->weak_from_this().lock();
    TSaveData copy(version, version_data_detail::HoldsNoData(dataObject) ? _saveData.Data
                                                                         : std::move(*dataObject));
    WriteSaved(GetFileName(), copy);
    UpdateSaveData(std::move(copy));
  }

 protected:
  virtual std::string FileName() const = 0;
  // None when there is no file or it cannot be read.
  virtual std::optional<TSaveData> ReadSaved(const std::string& fileName) const = 0;
  virtual void WriteSaved(const std::string& fileName, const TSaveData& copy) const = 0;
  virtual void UpdateSaveData(TSaveData copy) {
    _saveData = std::move(copy);
    _version = _saveData.Version;
  }

  int32_t _version = 0;
  TSaveData _saveData;
  mutable std::string _fileNameInternal;
};

template <class... Ts>
class Container_Base_Version_Data;

// A versioned data object kept whole.
template <class TObject, class TSaveData>
class Container_Base_Version_Data<TObject, TSaveData>
    : public Version_Data_Core<TObject, TSaveData, IVersionDataContainerOf<TObject>> {
 public:
  const TObject& GetData() const { return this->_saveData.Data; }
};

// A versioned data object turned into keyed records (ReloadContainer).
template <class TKey, class TValue, class TObject, class TSaveData>
class Container_Base_Version_Data<TKey, TValue, TObject, TSaveData>
    : public Version_Data_Core<TObject, TSaveData, IVersionDataContainerOf<TObject>>,
      public Container_Base_Data<TKey, TValue> {
 protected:
  virtual void ReloadContainer(const TObject& dataObject) = 0;
  void UpdateSaveData(TSaveData copy) override {
    Version_Data_Core<TObject, TSaveData, IVersionDataContainerOf<TObject>>::UpdateSaveData(
        std::move(copy));
    ReloadContainer(this->_saveData.Data);
  }
};

}  // namespace Corvel::Data
