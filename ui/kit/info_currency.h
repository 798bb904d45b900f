// One region's currency as the currency settings list it (the settings' own record).
#pragma once

#include "appcore/scenes/info_currency.h"

namespace Corvel::UIKit {

using Info_Currency = Corvel::App::Info_Currency;

}  // namespace Corvel::UIKit
