/*
 * Folds new values into typed records, turns them into stored keys and display text, and
 * reconciles them with a second copy of the same data. A record holds a value and a flag saying
 * whether that value is real; reads answer 0 while the flag is off, and loading sets the flag from
 * what was found. KVXStatistics owns the records and finds them through a key index, so a batch
 * update goes from key to record to that kind's Update. The merge is the one path that works by
 * kind from outside the records: it reads both stored copies into empty twins and applies the
 * difference to the local record.
 */
#include "framework/services/statistics/kvx_statistics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/runtime/exception.h"
#include "engine/runtime/number_format.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/services/localization/kvx_localization.h"

namespace KVX::Statistics {

namespace {
// The maximum int marks an empty minimum record and the minimum int an empty maximum record. Both
// survive storage, which is how a load tells "never set" from a real 0.
constexpr int32_t kStatRecordNoValueMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kStatRecordNoValueMin = std::numeric_limits<int32_t>::min();
bool IsStatRecordSentinel(int32_t v) {
  return v == kStatRecordNoValueMax || v == kStatRecordNoValueMin;
}
}  // namespace

// ---- single-int records -------------------------------------------------------------------

int32_t KVXSingleIntRecordBase::value() const {
  // Callers never see a sentinel here: an empty maximum record reads 0, not -2147483648. Use
  // rawValue() to tell the two apart.
  return IsStatRecordSentinel(_value) ? 0 : _value;
}

void KVXSingleIntRecordBase::SaveMyData(KVXIStorageWriter* writer) {
  writer->SetInt(GetStorageKey(), _value);
}

void KVXSingleIntRecordBase::LoadMyData(KVXIStorageReader* reader) {
  const std::string storageKey = GetStorageKey();
  // A missing key leaves the record as it was, value and flag included, so a caller that wants
  // absent data to count as empty must Reset() first.
  if (!reader->HasKey(storageKey)) return;
  _value = reader->GetInt(storageKey, 0);
  // A stored 0 counts as data; only the two sentinels load as "no value".
  hasValidData_ = !IsStatRecordSentinel(_value);
}

std::string KVXSingleIntRecordBase::ToString() const {
  return "StatRecord: " + key() + " = " + std::to_string(value());
}

std::string KVXSingleIntRecordBase::ValueString(const rt::Culture& culture) const {
  return rt::ToString(value(), "N0", culture);
}

// The cast is to the shared base, so any single-int kind can copy from any other, for example a
// maximum into a plain int. A record of another family changes nothing.
void KVXSingleIntRecordBase::Copy(const KVXRecord& source) {
  const auto* other = dynamic_cast<const KVXSingleIntRecordBase*>(&source);
  if (other == nullptr) return;
  hasValidData_ = other->hasValidData();
  _value = other->value();
}

int32_t KVXCumulativeIntRecord::Update(int32_t inc) {
  // A sentinel is replaced and not added to, since adding to an int extreme would overflow or give
  // a meaningless total. Normally 10 with inc 5 becomes 15.
  _value = IsStatRecordSentinel(_value) ? inc : _value + inc;
  hasValidData_ = true;
  return value();
}

void KVXCumulativeIntRecord::Combine(const KVXCumulativeIntRecord& other) {
  if (!other.hasValidData()) return;
  _value = other.value() + value();
  hasValidData_ = true;
}

std::string KVXCumulativeIntTimeRecord::ValueString(const rt::Culture&) const {
  return KVXStatistics::FormatTimeValueInSeconds(value());
}

// Overrides the base reset to 0, so that an empty record is saved as a sentinel and loads back as
// empty rather than as a best of 0.
void KVXMaximumIntRecord::Reset() {
  hasValidData_ = false;
  _value = kStatRecordNoValueMin;
}

bool KVXMaximumIntRecord::Update(int32_t v) {
  // Judged before the value and flag change. The first value is a best even when negative; after
  // 10, another 10 or a 7 returns false and 10 stays.
  const bool best = !hasValidData_ || v > _value;
  _value = hasValidData_ ? std::max(_value, v) : v;
  hasValidData_ = true;
  return best;
}

std::string KVXMaximumIntTimeRecord::ValueString(const rt::Culture&) const {
  return KVXStatistics::FormatTimeValueInSeconds(value());
}

void KVXMinimumIntRecord::Reset() {
  hasValidData_ = false;
  _value = kStatRecordNoValueMax;
}

bool KVXMinimumIntRecord::Update(int32_t v) {
  // Mirror of the maximum: after a first 10, a 7 returns true and is kept, while 10 or 12 returns
  // false.
  const bool best = !hasValidData_ || v < _value;
  _value = hasValidData_ ? std::min(_value, v) : v;
  hasValidData_ = true;
  return best;
}

std::string KVXMinimumIntTimeRecord::ValueString(const rt::Culture&) const {
  return KVXStatistics::FormatTimeValueInSeconds(value());
}

// ---- averages -----------------------------------------------------------------------------

float KVXAverageRecord::value() const {
  // The count check also keeps a record whose flag was set from outside, through SetHasValidData,
  // from dividing by zero.
  if (!hasValidData_ || count_ == 0) return 0.0f;
  // Both sides become float before the division, so a sum of 7 over 2 values gives 3.5 and not 3.
  return static_cast<float>(sum_) / static_cast<float>(count_);
}

int32_t KVXAverageRecord::intValue() const {
  // With the default rounding mode a mean of 2.5 gives 2 and 3.5 gives 4.
  return static_cast<int32_t>(std::nearbyint(value()));
}

double KVXAverageRecord::Update(int32_t v) {
  sum_ += v;
  count_ += 1;
  hasValidData_ = true;
  return value();
}

void KVXAverageRecord::Combine(int64_t otherSum, int32_t otherCount) {
  // Sums without at least one value behind them are ignored, because they would shift the mean
  // without changing its divisor.
  if (otherCount < 1) return;
  sum_ += otherSum;
  count_ += otherCount;
  hasValidData_ = true;
}

void KVXAverageRecord::Combine(const KVXAverageRecord& other) {
  if (other.hasValidData()) Combine(other.sum(), other.GetCount());
}

void KVXAverageRecord::Reset() {
  hasValidData_ = false;
  sum_ = 0;
  count_ = 0;
}

void KVXAverageRecord::SaveMyData(KVXIStorageWriter* writer) {
  if (!hasValidData_) return;
  writer->SetLong(GetStorageKey() + std::string(SUM_KEY), sum_);
  writer->SetInt(GetStorageKey() + std::string(COUNT_KEY), count_);
}

void KVXAverageRecord::LoadMyData(KVXIStorageReader* reader) {
  const std::string sumKey = GetStorageKey() + std::string(SUM_KEY);
  // The sum key alone decides whether an average was stored. A missing count then reads as 0, and
  // the record counts as empty.
  if (!reader->HasKey(sumKey)) return;
  sum_ = reader->GetLong(sumKey, 0);
  count_ = reader->GetInt(GetStorageKey() + std::string(COUNT_KEY), 0);
  hasValidData_ = count_ > 0;
}

std::string KVXAverageRecord::ToString() const {
  return "StatRecord: " + key() + " = " + rt::ToString(value(), "G", rt::Culture::Invariant());
}

std::string KVXAverageRecord::ValueString(const rt::Culture& culture) const {
  return rt::ToString(value(), "N2", culture);
}

std::string KVXAverageRecord::DecimalValueString(const rt::Culture& culture) const {
  return rt::ToString(value(), "N0", culture);
}

void KVXAverageRecord::Copy(const KVXRecord& source) {
  const auto* other = dynamic_cast<const KVXAverageRecord*>(&source);
  if (other == nullptr) return;
  sum_ = other->sum_;
  count_ = other->count_;
  hasValidData_ = other->hasValidData();
}

std::string KVXAverageTimeRecord::ValueString(const rt::Culture&) const {
  // Cuts the fraction off instead of rounding: a mean of 59.9 is formatted as 59 seconds.
  return KVXStatistics::FormatTimeValueInSeconds(static_cast<int32_t>(std::trunc(value())));
}

// ---- recent values ------------------------------------------------------------------------

KVXRecentValuesRecord::KVXRecentValuesRecord(std::string argKey, int32_t argMax)
    : KVXRecord(std::move(argKey)) {
  // The list is emptied before the limit is set. A limit of 0 or less is refused by
  // SetMaxValuesAllowed, which leaves it at 0, and then the next trim drops every value.
  Reset();
  SetMaxValuesAllowed(argMax);
}

void KVXRecentValuesRecord::SetMaxValuesAllowed(int32_t m) {
  if (m <= 0 || m == maxValuesAllowed_) return;
  maxValuesAllowed_ = m;
  UpdateValuesToLimit();
}

// Drops values from the front, the oldest first, until the limit holds. Pushing and loading do not
// trim by themselves; the reads call this before they count.
void KVXRecentValuesRecord::UpdateValuesToLimit() {
  if (!hasValidData_) return;
  while (static_cast<int64_t>(values_.size()) > maxValuesAllowed_) values_.erase(values_.begin());
}

// Not const because it trims first. With a limit of 3 and 1, 2, 3 held, Update(4) makes four
// values, this drops the 1, and the answer is 2 + 3 + 4 = 9.
int32_t KVXRecentValuesRecord::value() {
  UpdateValuesToLimit();
  if (!hasValidData_ || values_.empty()) return 0;
  int32_t total = 0;
  for (int32_t v : values_) total += v;
  return total;
}

float KVXRecentValuesRecord::averageValue() {
  // Trimming here keeps the divisor in step with the sum that value() returns: 9 over 3 kept
  // values gives 3.
  UpdateValuesToLimit();
  if (!hasValidData_ || values_.empty()) return 0.0f;
  return static_cast<float>(value()) / static_cast<float>(values_.size());
}

int32_t KVXRecentValuesRecord::Update(int32_t v) {
  // Must come before value(), which neither trims nor sums while the flag is off and would answer
  // 0 for the first value.
  hasValidData_ = true;
  values_.push_back(v);
  return value();
}

void KVXRecentValuesRecord::RemoveLast() {
  // The flag stays on when the last value goes; the reads check for an empty list themselves and
  // answer 0.
  if (!values_.empty()) values_.pop_back();
}

void KVXRecentValuesRecord::UpdateAverageByAmount(int32_t delta) {
  // Shifting every kept value moves the average by exactly delta: 2, 3, 4 with a delta of 2 become
  // 4, 5, 6, and the average goes from 3 to 5.
  for (int32_t& v : values_) v += delta;
}

void KVXRecentValuesRecord::Reset() {
  values_.clear();
  hasValidData_ = false;
}

void KVXRecentValuesRecord::SaveMyData(KVXIStorageWriter* writer) {
  if (!hasValidData_ || values_.empty()) return;
  const std::string base = GetStorageKey();
  // The count is stored beside the values, which are numbered from 0 under their own keys; the
  // load trusts this count to know how many to read.
  writer->SetInt(base + std::string(NUM_VALUES_SAVED_KEY), static_cast<int32_t>(values_.size()));
  for (std::size_t i = 0; i < values_.size(); ++i) {
    writer->SetInt(base + std::string(VALUES_KEY) + std::to_string(i), values_[i]);
  }
}

void KVXRecentValuesRecord::LoadMyData(KVXIStorageReader* reader) {
  const std::string base = GetStorageKey();
  const std::string countKey = base + std::string(NUM_VALUES_SAVED_KEY);
  if (!reader->HasKey(countKey)) return;
  const int32_t n = reader->GetInt(countKey, 0);
  for (int32_t i = 0; i < n; ++i) {
    // Values are appended in stored order, oldest first, to whatever the record holds, so loading
    // one copy exactly needs an empty record, as after Reset() or from MakeEmptyLike().
    values_.push_back(reader->GetInt(base + std::string(VALUES_KEY) + std::to_string(i), 0));
  }
  hasValidData_ = !values_.empty();
}

std::string KVXRecentValuesRecord::ToString() const {
  std::string out = "StatRecord: " + key() + " = ";
  for (int32_t v : values_) out += std::to_string(v) + ", ";
  return out;
}

std::string KVXRecentValuesRecord::ValueString(const rt::Culture&) const {
  std::string out;
  for (int32_t v : values_) out += std::to_string(v) + ", ";
  return out;
}

void KVXRecentValuesRecord::Copy(const KVXRecord& source) {
  const auto* other = dynamic_cast<const KVXRecentValuesRecord*>(&source);
  if (other == nullptr) return;
  // The limit is taken over as well, so the target keeps the same window of values as the source
  // from now on.
  values_ = other->values_;
  hasValidData_ = other->hasValidData();
  maxValuesAllowed_ = other->maxValuesAllowed_;
}

// ---- the table ----------------------------------------------------------------------------

KVXStatistics::KVXStatistics(std::vector<std::unique_ptr<KVXRecord>> argRecords) {
  // Null entries are skipped. The index keeps raw pointers, which stay valid when the unique_ptr
  // moves into records_ and when that vector grows, because the record itself never moves. The
  // index entry is made first, while record still owns the object.
  for (auto& record : argRecords) {
    if (!record) continue;
    if (!byKey_.emplace(record->key(), record.get()).second) {
      throw rt::ArgumentException("An item with the same key has already been added. Key: " +
                                  record->key());
    }
    records_.push_back(std::move(record));
  }
}

void KVXStatistics::LoadMyData(KVXIStorageReader* reader) {
  for (auto& record : records_) record->LoadMyData(reader);
}

void KVXStatistics::SaveMyData(KVXIStorageWriter* writer) {
  for (auto& record : records_) record->SaveMyData(writer);
}

// A cloud copy with a newer reset request replaces the local data; otherwise each record takes in
// what the cloud gained since prevData.
void KVXStatistics::MergeNewDataFromCloud(KVXIStorageReader* newData, KVXIStorageReader* prevData) {
  if (newData == nullptr) return;
  latestResetRequestCounter = std::max(
      latestResetRequestCounter,
      newData->GetInt(std::string(LATEST_RESET_REQUEST_COUNTER_KEY), latestResetRequestCounter));
  // With local counters at 1 and a cloud counter of 2, the condition holds once: the records are
  // replaced and handled becomes 2, so the next merge against the same cloud goes the normal way.
  if (lastResetRequestHandled < latestResetRequestCounter) {
    for (auto& record : records_) {
      // Reset comes first because a load leaves a record untouched when its key is absent, and
      // appends in the case of recent values.
      record->Reset();
      record->LoadMyData(newData);
    }
    lastResetRequestHandled = latestResetRequestCounter;
    return;
  }
  for (auto& record : records_) {
    // Same kind and key, so the twin reads the same storage keys and the static casts below hold.
    // Without prevData the twin stays empty and reads as 0. Plain int and recent-values records
    // match no branch and keep their local data.
    std::unique_ptr<KVXRecord> cloud = record->MakeEmptyLike();
    cloud->LoadMyData(newData);
    std::unique_ptr<KVXRecord> prev = record->MakeEmptyLike();
    if (prevData != nullptr) prev->LoadMyData(prevData);
    if (auto* cumulative = dynamic_cast<KVXCumulativeIntRecord*>(record.get())) {
      const int32_t c = static_cast<KVXSingleIntRecordBase&>(*cloud).value();
      const int32_t p = static_cast<KVXSingleIntRecordBase&>(*prev).value();
      const int32_t l = cumulative->value();
      // Adds the cloud's gain to the local total: local 12, cloud 15, previous 10 gives 17. A
      // cloud that fell to 8 adds nothing and 12 stays. The outer max lifts a local total that
      // lags behind: local 0 with cloud and previous both 50 gives 50.
      cumulative->SetValue(std::max(c, l + std::max(0, c - p)));
    } else if (auto* minMax = dynamic_cast<KVXMinMaxIntRecordBase*>(record.get())) {
      // An empty cloud record reads as 0, which would otherwise pass for a new best, for example
      // against a minimum of 20.
      if (cloud->hasValidData())
        minMax->Update(static_cast<KVXSingleIntRecordBase&>(*cloud).value());
    } else if (auto* average = dynamic_cast<KVXAverageRecord*>(record.get())) {
      const auto& c = static_cast<const KVXAverageRecord&>(*cloud);
      const auto& p = static_cast<const KVXAverageRecord&>(*prev);
      // A cloud sum below the previous one is no gain, so the cloud average replaces the local
      // one. Otherwise the difference is added: previous 20 over 4, cloud 30 over 6 and local 25
      // over 5 give 35 over 7.
      if (c.sum() < p.sum()) {
        average->Copy(c);
      } else if (c.GetCount() - p.GetCount() >= 1) {
        average->Combine(c.sum() - p.sum(), c.GetCount() - p.GetCount());
      }
    }
  }
}

// Uses the lookup that answers null, so an unknown key is logged and not thrown. Two records of
// unrelated kinds pass this check, but Copy then leaves the target unchanged.
void KVXStatistics::CopyRecord(const std::string& from, const std::string& to) {
  KVXRecord* source = GetRecord(from);
  KVXRecord* target = GetRecord(to);
  if (source == nullptr || target == nullptr) {
    KVXLogger::LogError("****** Failed to copy stat from [" + from + "] to [" + to + "]");
    return;
  }
  target->Copy(*source);
}

void KVXStatistics::ResetAllRecords() {
  for (auto& record : records_) record->Reset();
}

KVXRecord* KVXStatistics::GetRecord(const std::string& key) const {
  auto it = byKey_.find(key);
  return it == byKey_.end() ? nullptr : it->second;
}

KVXRecord& KVXStatistics::RequireRecord(const std::string& key) const {
  auto it = byKey_.find(key);
  if (it == byKey_.end()) {
    throw rt::KeyNotFoundException("The given key '" + key +
                                   "' was not present in the dictionary.");
  }
  return *it->second;
}

// Results line up with keys by index. An unregistered key throws midway, and the records before it
// keep their update; a key listed twice is updated twice.
std::vector<int32_t> KVXStatistics::UpdateCumulativeRecord(int32_t v,
                                                           const std::vector<std::string>& keys) {
  std::vector<int32_t> results(keys.size(), 0);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (auto* record = GetRecord<KVXCumulativeIntRecord>(keys[i])) results[i] = record->Update(v);
  }
  return results;
}

std::vector<bool> KVXStatistics::UpdateMinMaxRecord(int32_t v,
                                                    const std::vector<std::string>& keys) {
  std::vector<bool> results(keys.size(), false);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // True marks a new best for that key, so one value can be a best for some keys and not for
    // others.
    if (auto* record = GetRecord<KVXMinMaxIntRecordBase>(keys[i])) results[i] = record->Update(v);
  }
  return results;
}

std::vector<double> KVXStatistics::UpdateAverageRecord(int32_t v,
                                                       const std::vector<std::string>& keys) {
  std::vector<double> results(keys.size(), 0.0);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (auto* record = GetRecord<KVXAverageRecord>(keys[i])) results[i] = record->Update(v);
  }
  return results;
}

void KVXStatistics::UpdateIntRecord(int32_t v, const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    // Matches plain int records only: cumulative and min/max records are siblings of KVXIntRecord,
    // not derived from it, and are skipped.
    if (auto* record = GetRecord<KVXIntRecord>(key)) record->Update(v);
  }
}

std::vector<int32_t> KVXStatistics::UpdateRecentValuesRecord(int32_t v,
                                                             const std::vector<std::string>& keys) {
  std::vector<int32_t> results(keys.size(), 0);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // Each result is the sum of the values kept after trimming, not the value just added.
    if (auto* record = GetRecord<KVXRecentValuesRecord>(keys[i])) results[i] = record->Update(v);
  }
  return results;
}

void KVXStatistics::IncrementAllRecentValuesRecord(int32_t delta,
                                                   const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    if (auto* record = GetRecord<KVXRecentValuesRecord>(key)) record->UpdateAverageByAmount(delta);
  }
}

void KVXStatistics::RemoveLastRecentValuesRecord(const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    if (auto* record = GetRecord<KVXRecentValuesRecord>(key)) record->RemoveLast();
  }
}

void KVXStatistics::PrintLastRecentValuesRecord(const std::vector<std::string>& keys) const {
  for (const std::string& key : keys) (void)GetRecord<KVXRecentValuesRecord>(key);
}

std::string KVXStatistics::FormatTimeValueInSeconds(int32_t seconds) {
  return Localization::KVXLocalization::ToTimeString(seconds);
}

}  // namespace KVX::Statistics
