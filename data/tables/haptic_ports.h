// What the haptic manager asks of the data tables: the haptic data table, looked up by key.
// The composition root fills the slot with the loaded table; tests fill it with their own
// rows. An empty slot finds no row, so every keyed haptic is silent.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Game {

// One row of the haptic data table. Type is the table's haptic type by number: Constant 0,
// Preset_Selection 1 to Preset_SoftImpact 9, Haptic_Clip 10; any other number plays nothing.
struct HapticDataRow {
  std::string Key;
  int32_t Type = 0;
  float Amplitude = 0;
  float Frequency = 0;
  float Duration = 0;
  std::string HapticPath;
};

class IHapticDataTable {
 public:
  virtual ~IHapticDataTable() = default;
  // The row of key; none when the table has no such key.
  virtual std::optional<HapticDataRow> GetData(std::string_view key) = 0;
};

class HapticPorts {
 public:
  HapticPorts() = delete;
  static void SetHapticDataTable(std::shared_ptr<IHapticDataTable> port);
  static std::shared_ptr<IHapticDataTable> HapticDataTable();
};

}  // namespace Game
