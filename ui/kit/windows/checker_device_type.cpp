/*
 * Classes the device as tablet or phone from the screen's pixel size and density.
 */
#include "ui/kit/windows/checker_device_type.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/screen.h"

double Checker_Device_Type::DeviceDiagonalSizeInInches() {
  const double dpi = eng::Screen::dpi();
  const double width = eng::Screen::width() / dpi;
  const double height = eng::Screen::height() / dpi;
  return std::sqrt(width * width + height * height);
}

ENUM_Device_Type Checker_Device_Type::GetDeviceType() {
  const int32_t w = eng::Screen::width();
  const int32_t h = eng::Screen::height();
  const int32_t shorter = std::min(w, h);
  // Whole-number division drops the fraction: 1920 by 1080 gives 1 and may be a tablet, 2400 by
  // 1080 gives 2 and is a phone.
  const int32_t ratio = shorter > 0 ? std::max(w, h) / shorter : 0;
  return DeviceDiagonalSizeInInches() > 6.5 && ratio < 2 ? ENUM_Device_Type::Tablet
                                                         : ENUM_Device_Type::Phone;
}
