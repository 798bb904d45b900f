// The dice app's loading screen: the framework's loading process, with the app named for the
// consent popups by its English name in every language (the consent texts quote it as the
// store lists it).
#pragma once

#include <string>

#include "engine/core/object.h"
#include "framework/ui/widgets/controller_zvm_loading_screen.h"

namespace Rollmere {

class Screen_Roll_Mere_Loading
    : public eng::Cloneable<Screen_Roll_Mere_Loading, ZVM::Controller_ZVM_Loading_Screen> {
 public:
  // The English text of ROLLMERE_APP_NAME, whatever the current language.
  std::string GetAppName() override;
};

}  // namespace Rollmere
