/*
 * Bridges haptic lookups to the loaded tables: registration installs one stateless adapter, which
 * asks the table manager for its container on each lookup and copies the found record into the
 * port's own row type.
 */
#include "data/tables/haptic_table_port.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/tables/haptic_ports.h"
#include "data/tables/manager_table_data.h"

namespace Corvel::Data {
namespace {

class HapticTablePort final : public Game::IHapticDataTable {
 public:
  std::optional<Game::HapticDataRow> GetData(std::string_view key) override {
    const std::shared_ptr<Container_Haptic_Data> table =
        Manager_Table_Data::Instance().Container_Haptic_Data();
    // A container that is not there and an unknown key give the same answer: no row.
    if (!table) return std::nullopt;
    const auto record = table->GetData(std::string(key));
    if (!record) return std::nullopt;
    Game::HapticDataRow row;
    row.Key = record->Key;
    row.Type = static_cast<int32_t>(record->Type);
    row.Amplitude = record->Amplitude;
    row.Frequency = record->Frequency;
    row.Duration = record->Duration;
    row.HapticPath = record->HapticPath;
    return row;
  }
};

}  // namespace

void RegisterHapticPorts() {
  Game::HapticPorts::SetHapticDataTable(std::make_shared<HapticTablePort>());
}

}  // namespace Corvel::Data
