// A screen layout: device, orientation and aspect-ratio class. Each part is a set of bit
// flags (a layout may serve several values at once) or -1 for any value; two parts match
// when they share a flag or either is negative.
//
//   KVXLayout phonePortrait(KVXLayout::LayoutDevices::Phone,
//   KVXLayout::LayoutOrientations::Portrait,
//                           KVXLayout::LayoutAspectRatios::Any);
//   KVXLayout::IsMatch(&phonePortrait, &KVXUIManager::currentLayout);
#pragma once

#include <cstdint>
#include <type_traits>

namespace KVX {

class KVXLayout {
 public:
  enum class LayoutDevices : int32_t { Any = -1, Phone = 1, Tablet = 2 };
  enum class LayoutOrientations : int32_t { Any = -1, Portrait = 1, Landscape = 2 };
  enum class LayoutAspectRatios : int32_t { Any = -1, FourThree = 1, SixteenNine = 2 };

  KVXLayout() = default;
  KVXLayout(LayoutDevices argDevice, LayoutOrientations argOrientation,
            LayoutAspectRatios argAspectRatio)
      : device(argDevice), orientation(argOrientation), aspectRatio(argAspectRatio) {}

  template <class E>
  requires std::is_enum_v<E>
  static bool IsMatch(E a, E b) {
    const auto x = static_cast<int32_t>(a);
    const auto y = static_cast<int32_t>(b);
    return (x & y) > 0 || (x | y) < 0;
  }
  // False when either is missing.
  static bool IsMatch(const KVXLayout* layoutA, const KVXLayout* layoutB) {
    if (layoutA == nullptr || layoutB == nullptr) return false;
    return IsMatch(layoutA->device, layoutB->device) &&
           IsMatch(layoutA->orientation, layoutB->orientation) &&
           IsMatch(layoutA->aspectRatio, layoutB->aspectRatio);
  }
  bool IsDeviceMatch(LayoutDevices argDevice) const { return IsMatch(device, argDevice); }
  bool IsOrientationMatch(LayoutOrientations argOrientation) const {
    return IsMatch(orientation, argOrientation);
  }
  bool IsAspectRatioMatch(LayoutAspectRatios argAspectRatio) const {
    return IsMatch(aspectRatio, argAspectRatio);
  }

  LayoutDevices device = LayoutDevices::Any;
  LayoutOrientations orientation = LayoutOrientations::Any;
  LayoutAspectRatios aspectRatio = LayoutAspectRatios::Any;
};

}  // namespace KVX
