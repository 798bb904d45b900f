// The framework's long-term player statistics: a table of typed records addressed by string
// keys. Each record kind decides how a new value is folded in, how it is stored (under
// "KVXStat." followed by its key, so the keys never meet other framework keys) and how it is
// shown. A game derives its statistics object from KVXStatistics and registers its records
// at construction; the table loads and saves every record, resets them on request and merges
// them with a cloud copy of the same data.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/runtime/culture.h"
#include "framework/core/storage/kvx_storage_interfaces.h"

namespace KVX::Statistics {

class KVXRecord {
 public:
  static constexpr std::string_view KEY_PREFIX = "KVXStat.";

  explicit KVXRecord(std::string argKey) : key_(std::move(argKey)) {}
  virtual ~KVXRecord() = default;

  const std::string& key() const { return key_; }
  bool hasValidData() const { return hasValidData_; }
  void SetHasValidData(bool value) { hasValidData_ = value; }
  std::string GetStorageKey() const { return std::string(KEY_PREFIX) + key_; }

  virtual void Reset() = 0;
  virtual void SaveMyData(KVXIStorageWriter* writer) = 0;
  virtual void LoadMyData(KVXIStorageReader* reader) = 0;
  virtual std::string ValueString(const rt::Culture& culture) const = 0;
  virtual void Copy(const KVXRecord& source) = 0;
  virtual std::string ToString() const = 0;
  // A fresh record of the same kind and key, used to read another copy of the data.
  virtual std::unique_ptr<KVXRecord> MakeEmptyLike() const = 0;

 protected:
  bool hasValidData_ = false;

 private:
  std::string key_;
};

// One 32-bit value; the two int32 extremes are the "no value" sentinels and read as 0.
class KVXSingleIntRecordBase : public KVXRecord {
 public:
  using KVXRecord::KVXRecord;
  int32_t value() const;
  int32_t rawValue() const { return _value; }
  void SetValue(int32_t v) {
    _value = v;
    hasValidData_ = true;
  }
  void Reset() override {
    hasValidData_ = false;
    _value = 0;
  }
  // Writes the raw value, sentinels included.
  void SaveMyData(KVXIStorageWriter* writer) override;
  void LoadMyData(KVXIStorageReader* reader) override;
  std::string ToString() const override;
  std::string ValueString(const rt::Culture& culture) const override;
  void Copy(const KVXRecord& source) override;

 protected:
  int32_t _value = 0;
};

class KVXIntRecord : public KVXSingleIntRecordBase {
 public:
  explicit KVXIntRecord(std::string argKey) : KVXSingleIntRecordBase(std::move(argKey)) { Reset(); }
  void Update(int32_t v) { SetValue(v); }
  std::unique_ptr<KVXRecord> MakeEmptyLike() const override {
    return std::make_unique<KVXIntRecord>(key());
  }
};

class KVXCumulativeIntRecord : public KVXSingleIntRecordBase {
 public:
  explicit KVXCumulativeIntRecord(std::string argKey) : KVXSingleIntRecordBase(std::move(argKey)) {
    Reset();
  }
  // Adds inc (a sentinel old value takes inc); returns the new value.
  int32_t Update(int32_t inc);
  void Combine(const KVXCumulativeIntRecord& other);
  std::unique_ptr<KVXRecord> MakeEmptyLike() const override {
    return std::make_unique<KVXCumulativeIntRecord>(key());
  }
};

class KVXCumulativeIntTimeRecord : public KVXCumulativeIntRecord {
 public:
  using KVXCumulativeIntRecord::KVXCumulativeIntRecord;
  std::string ValueString(const rt::Culture& culture) const override;
  std::unique_ptr<KVXRecord> MakeEmptyLike() const override {
    return std::make_unique<KVXCumulativeIntTimeRecord>(key());
  }
};

class KVXMinMaxIntRecordBase : public KVXSingleIntRecordBase {
 public:
  using KVXSingleIntRecordBase::KVXSingleIntRecordBase;
  // Whether v is a new best (or the first value).
  virtual bool Update(int32_t v) = 0;
  // An other record without a value changes nothing (its value would read as 0).
  void Combine(const KVXMinMaxIntRecordBase& other) {
    if (other.hasValidData()) Update(other.value());
  }
};

class KVXMaximumIntRecord : public KVXMinMaxIntRecordBase {
 public:
  explicit KVXMaximumIntRecord(std::string argKey) : KVXMinMaxIntRecordBase(std::move(argKey)) {
    Reset();
  }
  void Reset() override;
  bool Update(int32_t v) override;
  std::unique_ptr<KVXRecord> MakeEmptyLike() const override {
    return std::make_unique<KVXMaximumIntRecord>(key());
  }
};

class KVXMaximumIntTimeRecord : public KVXMaximumIntRecord {
 public:
  using KVXMaximumIntRecord::KVXMaximumIntRecord;
  std::string ValueString(const rt::Culture& culture) const override;
  std::unique_ptr<KVXRecord> MakeEmptyLike() const override {
    return std::make_unique<KVXMaximumIntTimeRecord>(key());
  }
};

class KVXMinimumIntRecord : public KVXMinMaxIntRecordBase {
 public:
  explicit KVXMinimumIntRecord(std::string argKey) : KVXMinMaxIntRecordBase(std::move(argKey)) {
    Reset();
  }
  void Reset() override;
  bool Update(int32_t v) override;
  std::unique_ptr<KVXRecord> MakeEmptyLike() const override {
    return std::make_unique<KVXMinimumIntRecord>(key());
  }
};

class KVXMinimumIntTimeRecord : public KVXMinimumIntRecord {
 public:
  using KVXMinimumIntRecord::KVXMinimumIntRecord;
  std::string ValueString(const rt::Culture& culture) const override;
  std::unique_ptr<KVXRecord> MakeEmptyLike() const override {
    return std::make_unique<KVXMinimumIntTimeRecord>(key());
  }
};

class KVXAverageRecord : public KVXRecord {
 public:
  static constexpr std::string_view SUM_KEY = "Sum";
  static constexpr std::string_view COUNT_KEY = "Count";

  explicit KVXAverageRecord(std::string argKey) : KVXRecord(std::move(argKey)) { Reset(); }

  int64_t sum() const { return sum_; }
  int32_t GetCount() const { return count_; }
  // The mean in single precision; 0 without data.
  float value() const;
  // The mean rounded to the nearest whole number, halves to the even neighbour.
  int32_t intValue() const;
  // Adds one value; returns the new mean.
  double Update(int32_t v);
  void Combine(int64_t otherSum, int32_t otherCount);
  void Combine(const KVXAverageRecord& other);

  void Reset() override;
  void SaveMyData(KVXIStorageWriter* writer) override;
  void LoadMyData(KVXIStorageReader* reader) override;
  std::string ToString() const override;
  // Two decimals.
  std::string ValueString(const rt::Culture& culture) const override;
  // No decimals.
  std::string DecimalValueString(const rt::Culture& culture) const;
  void Copy(const KVXRecord& source) override;
  std::unique_ptr<KVXRecord> MakeEmptyLike() const override {
    return std::make_unique<KVXAverageRecord>(key());
  }

 private:
  int64_t sum_ = 0;
  int32_t count_ = 0;
};

class KVXAverageTimeRecord : public KVXAverageRecord {
 public:
  using KVXAverageRecord::KVXAverageRecord;
  std::string ValueString(const rt::Culture& culture) const override;
  std::unique_ptr<KVXRecord> MakeEmptyLike() const override {
    return std::make_unique<KVXAverageTimeRecord>(key());
  }
};

class KVXRecentValuesRecord : public KVXRecord {
 public:
  static constexpr std::string_view VALUES_KEY = "VALUES";
  static constexpr std::string_view NUM_VALUES_SAVED_KEY = "NUM_VALUES_SAVED";

  KVXRecentValuesRecord(std::string argKey, int32_t argMax);

  const std::vector<int32_t>& values() const { return values_; }
  int32_t maxValuesAllowed() const { return maxValuesAllowed_; }
  void SetMaxValuesAllowed(int32_t m);
  // The sum of the kept values (0 without data).
  int32_t value();
  float averageValue();
  int32_t Update(int32_t v);
  void RemoveLast();
  void UpdateAverageByAmount(int32_t delta);

  void Reset() override;
  void SaveMyData(KVXIStorageWriter* writer) override;
  void LoadMyData(KVXIStorageReader* reader) override;
  std::string ToString() const override;
  std::string ValueString(const rt::Culture& culture) const override;
  void Copy(const KVXRecord& source) override;
  std::unique_ptr<KVXRecord> MakeEmptyLike() const override {
    return std::make_unique<KVXRecentValuesRecord>(key(), maxValuesAllowed_);
  }

 private:
  void UpdateValuesToLimit();

  std::vector<int32_t> values_;
  int32_t maxValuesAllowed_ = 0;
};

class KVXStatistics {
 public:
  static constexpr std::string_view LATEST_RESET_REQUEST_COUNTER_KEY = "latestResetRequestCounter";
  static constexpr std::string_view LAST_RESET_REQUEST_HANDLED_KEY = "lastResetRequestHandled";

  // Keys must be unique: a second record under a key already taken throws
  // rt::ArgumentException.
  explicit KVXStatistics(std::vector<std::unique_ptr<KVXRecord>> argRecords);
  virtual ~KVXStatistics() = default;
  KVXStatistics(const KVXStatistics&) = delete;
  KVXStatistics& operator=(const KVXStatistics&) = delete;

  virtual void LoadMyData(KVXIStorageReader* reader);
  virtual void SaveMyData(KVXIStorageWriter* writer);
  // newData is the cloud's copy, prevData (may be null) the copy last synchronised with.
  virtual void MergeNewDataFromCloud(KVXIStorageReader* newData, KVXIStorageReader* prevData);
  virtual void CopyRecord(const std::string& from, const std::string& to);

  void ResetAllRecords();
  // The record, or null.
  KVXRecord* GetRecord(const std::string& key) const;
  // The record as kind T, null when it is another kind; an unregistered key throws
  // rt::KeyNotFoundException.
  template <class T>
  T* GetRecord(const std::string& key) const {
    return dynamic_cast<T*>(&RequireRecord(key));
  }
  // Records in the order they were registered.
  const std::vector<std::unique_ptr<KVXRecord>>& records() const { return records_; }

  // Batch updates: each key in order; a key of another kind is skipped and leaves its result
  // entry at 0 or false; an unregistered key throws rt::KeyNotFoundException.
  std::vector<int32_t> UpdateCumulativeRecord(int32_t v, const std::vector<std::string>& keys);
  std::vector<bool> UpdateMinMaxRecord(int32_t v, const std::vector<std::string>& keys);
  std::vector<double> UpdateAverageRecord(int32_t v, const std::vector<std::string>& keys);
  void UpdateIntRecord(int32_t v, const std::vector<std::string>& keys);
  std::vector<int32_t> UpdateRecentValuesRecord(int32_t v, const std::vector<std::string>& keys);
  void IncrementAllRecentValuesRecord(int32_t delta, const std::vector<std::string>& keys);
  void RemoveLastRecentValuesRecord(const std::vector<std::string>& keys);
  void PrintLastRecentValuesRecord(const std::vector<std::string>& keys) const;

  static std::string FormatTimeValueInSeconds(int32_t seconds);

  int32_t latestResetRequestCounter = 0;
  int32_t lastResetRequestHandled = 0;

 private:
  KVXRecord& RequireRecord(const std::string& key) const;

  std::vector<std::unique_ptr<KVXRecord>> records_;
  std::unordered_map<std::string, KVXRecord*> byKey_;
};

}  // namespace KVX::Statistics
