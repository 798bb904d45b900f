// What the framework's managers see of the storage when they load and save their data.
#pragma once

#include <cstdint>

#include "engine/runtime/date_time.h"
#include "engine/runtime/nullable.h"
#include "framework/core/kvx_interfaces.h"

namespace KVX {

class KVXIStorageReader {
 public:
  virtual ~KVXIStorageReader() = default;
  virtual bool GetBool(const rt::NStr& key, bool defaultValue = false) = 0;
  virtual float GetFloat(const rt::NStr& key, float defaultValue = 0.0f) = 0;
  virtual int32_t GetInt(const rt::NStr& key, int32_t defaultValue = 0) = 0;
  virtual uint32_t GetUInt(const rt::NStr& key, uint32_t defaultValue = 0) = 0;
  virtual int64_t GetLong(const rt::NStr& key, int64_t defaultValue = 0) = 0;
  virtual uint64_t GetULong(const rt::NStr& key, uint64_t defaultValue = 0) = 0;
  virtual rt::NStr GetString(const rt::NStr& key, rt::NStr defaultValue = {}) = 0;
  virtual rt::DateTime GetDateTime(const rt::NStr& key, rt::DateTime defaultValue) = 0;
  virtual bool HasKey(const rt::NStr& key) = 0;
  virtual void LoadMyDataWithPrefix(KVXISaveable* objectToLoad, const rt::NStr& keyPrefix) = 0;
};

class KVXIStorageWriter {
 public:
  virtual ~KVXIStorageWriter() = default;
  virtual void SetBool(const rt::NStr& key, bool value) = 0;
  virtual void SetFloat(const rt::NStr& key, float value) = 0;
  virtual void SetInt(const rt::NStr& key, int32_t value) = 0;
  virtual void SetUInt(const rt::NStr& key, uint32_t value) = 0;
  virtual void SetLong(const rt::NStr& key, int64_t value) = 0;
  virtual void SetULong(const rt::NStr& key, uint64_t value) = 0;
  virtual void SetString(const rt::NStr& key, const rt::NStr& value) = 0;
  virtual void SetDateTime(const rt::NStr& key, rt::DateTime value) = 0;
  virtual void SaveMyDataWithPrefix(KVXISaveable* objectToSave, const rt::NStr& keyPrefix) = 0;
};

}  // namespace KVX
