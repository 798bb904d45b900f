#include "framework/core/base/kvx_attributes.h"

#include "engine/runtime/exception.h"

namespace KVX {
namespace kvx_attributes_detail {

eng::Color FromRGBA(const std::vector<float>& rgba, const char* message) {
  if (rgba.size() != 3 && rgba.size() != 4) throw rt::ArgumentException(message);
  return {rgba[0], rgba[1], rgba[2], rgba.size() == 4 ? rgba[3] : 1.0f};
}

}  // namespace kvx_attributes_detail

HorizontalLineAttribute::HorizontalLineAttribute(const std::vector<float>& argLineColorRGBA,
                                                 float argLineWidth)
    : lineWidth(argLineWidth),
      lineColor(kvx_attributes_detail::FromRGBA(
          argLineColorRGBA, "'argLineColorRGBA' should be a float[3] or float[4].")) {}

SectionHeaderAttribute::SectionHeaderAttribute(std::string argText,
                                               const std::vector<float>& argTextColorRGBA,
                                               int argFontSize, float argHeaderSpacing)
    : text(std::move(argText)),
      fontSize(argFontSize),
      headerSpacing(argHeaderSpacing),
      textColor(kvx_attributes_detail::FromRGBA(
          argTextColorRGBA, "'argTextColorRGBA' should be a float[3] or float[4].")) {}

}  // namespace KVX
