// Whether the device is a tablet: a diagonal over 6.5 inches with a long-to-short side ratio
// below 2 (in whole-number division).
#pragma once

#include <cstdint>

enum class ENUM_Device_Type : int32_t { None = 0, Tablet = 1, Phone = 2 };

class Checker_Device_Type {
 public:
  static double DeviceDiagonalSizeInInches();
  static ENUM_Device_Type GetDeviceType();
};
