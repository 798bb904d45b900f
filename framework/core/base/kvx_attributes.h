// Annotations with which the framework's data fields are marked for the editing tools. They
// carry data only; nothing reads them at run time.
#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"

namespace KVX {

class HorizontalLineAttribute {
 public:
  static constexpr eng::Color DEFAULT_LINE_COLOR{0.133f, 0.133f, 0.133f, 1.0f};

  explicit HorizontalLineAttribute(float argLineWidth)
      : lineWidth(argLineWidth), lineColor(DEFAULT_LINE_COLOR) {}
  // rt::ArgumentException unless the array has 3 or 4 elements (alpha 1 when absent).
  HorizontalLineAttribute(const std::vector<float>& argLineColorRGBA, float argLineWidth);

  float lineWidth;
  eng::Color lineColor;
};

class SectionHeaderAttribute {
 public:
  static constexpr eng::Color DEFAULT_TEXT_COLOR{0.706f, 0.706f, 0.706f, 0.922f};

  SectionHeaderAttribute(std::string argText, int argFontSize, float argHeaderSpacing)
      : text(std::move(argText)),
        fontSize(argFontSize),
        headerSpacing(argHeaderSpacing),
        textColor(DEFAULT_TEXT_COLOR) {}
  // rt::ArgumentException unless the array has 3 or 4 elements (alpha 1 when absent).
  SectionHeaderAttribute(std::string argText, const std::vector<float>& argTextColorRGBA,
                         int argFontSize, float argHeaderSpacing);

  std::string text;
  int fontSize;
  float headerSpacing;
  eng::Color textColor;
};

class LocStringDisplayParamsAttribute {
 public:
  explicit LocStringDisplayParamsAttribute(bool argRequireValue) : requireValue(argRequireValue) {}
  bool requireValue;
};

class KVX2DArrayDimNumbersBelow {
 public:
  explicit KVX2DArrayDimNumbersBelow(int argNumberToDimBelow)
      : numberToDimBelow(argNumberToDimBelow) {}
  explicit KVX2DArrayDimNumbersBelow(float argNumberToDimBelow)
      : numberToDimBelow(argNumberToDimBelow) {}
  double numberToDimBelow;
};

class KVX2DArrayDrawCellsSquare {
 public:
  explicit KVX2DArrayDrawCellsSquare(float argCellSizeMultiplier)
      : cellSizeMultiplier(argCellSizeMultiplier) {}
  float cellSizeMultiplier;
};

class KVX2DArrayColorInts {};

// Marks a static operation that native code calls back directly; the delegate type given to
// it is not kept.
class NativeCallbackAttribute {
 public:
  template <class DelegateType>
  explicit NativeCallbackAttribute(const DelegateType*) {}
  NativeCallbackAttribute() = default;
};

}  // namespace KVX
