// Whether the player's location allows content that depends on where the player is.
//   - The allowance for an action (opening the wallet, a purchase, entering a league) reads
//     the device's place and grants real-money content only where the allowed-location
//     table (or an additional code) allows it; nothing is granted without a reading.
//   - Whether location-bound content may be listed is answered from the location record
//     saved for the signed-in account and the allowed-location table.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/client/data_location.h"
#include "data/tables/location_tables.h"
#include "engine/runtime/named_enum.h"
#include "engine/tasks/task.h"
#include "net/protocol/cash_records.h"
#include "net/protocol/error_code.h"
#include "net/protocol/reward_records.h"

namespace Corvel::Util::Location {

namespace Checker {

RT_ENUM(GPSAllowType, int32_t, (Unknown, 0)(Allow, 1)(Disallow, 2)(ForceAllowed, 3))

// Where the additional location codes come from: the out-game settings' location group.
class ILocationSettings {
 public:
  virtual ~ILocationSettings() = default;
  virtual std::vector<std::string> AdditionalLocationCode() = 0;
};

class CheckGPSAllowed {
 public:
  // The country decides when the table grants it; otherwise the subdivision does. No place:
  // Disallow.
  static GPSAllowType GetAllowType(const Data_Reverse_Geocode* place,
                                   Data::AllowLocationContentsType type);
  // Allow when the table row of exactly that code (case counts) has every bit of type;
  // otherwise, with the run's additional-code flag on, ForceAllowed for a code among the
  // additional codes (case ignored); else Disallow.
  static GPSAllowType GetAllowType(std::string_view locationCode,
                                   Data::AllowLocationContentsType type);

  // The settings the additional codes are read from; the out-game settings asset unless set.
  static void SetLocationSettings(std::shared_ptr<ILocationSettings> settings);
};

}  // namespace Checker

class Manager_Location {
 public:
  static Manager_Location& Instance();

  // Whether the device's location allows the content: the device's place (permission and
  // one reading, eng::DeviceLocation) against the allowed-location table and the additional
  // codes. No reading (no location service, the permission refused, no fix) or a place that
  // does not allow it answers false after an error box; the game server still owns the
  // verdict. content names where it is asked; a purchase asks for Cash.
  eng::task::Task<bool> GetLocationAllowanceProcessAsync(
      Shared::GPS_CERT_LOCATION content, Data::AllowLocationContentsType contentsType);
  eng::task::Task<bool> GetLocationAllowanceProcessAsync(Shared::PURCHASE_TYPE purchaseType,
                                                         int productId);

  // No saved record: allowUnknown. A record without a place or not usable for contents:
  // false. Otherwise whether the place is allowed or force-allowed for type.
  bool CanUseLocationCheckContentsUI(Data::AllowLocationContentsType type, bool allowUnknown);

  // How a refused allowance is told to the player: GEO_NOT_CERTIFICATED without a reading,
  // GEO_ILEGAL for a place that does not allow the content. The error boxes sit above this
  // library, so the composition root fills it at start-up; while empty a refusal is only logged.
  using RefusalNotice = std::function<void(Shared::ErrorCode)>;
  static void SetRefusalNotice(RefusalNotice notice);
};

}  // namespace Corvel::Util::Location
