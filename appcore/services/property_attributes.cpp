/*
 * Matches a sound code against the filter texts by substring, so the filter "UI_" accepts
 * "Menu_UI_Open".
 */
#include "appcore/services/property_attributes.h"

namespace Corvel {

bool CorvelSoundAttribute::IsFilteredCode(std::string_view code) const {
  if (codeFilter_.empty()) return true;
  if (code.empty()) return false;
  for (const std::string& filter : codeFilter_) {
    if (code.find(filter) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace Corvel
