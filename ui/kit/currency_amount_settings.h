// The one loaded currency display settings asset the amount displays and currency texts read,
// set at start-up once the asset is loaded (tests set their own); none until then.
#pragma once

#include <memory>

namespace Corvel::UIKit {

class Settings_Currency_Amount;

class CurrencyAmountSettings {
 public:
  static std::shared_ptr<Settings_Currency_Amount> Get();
  static void Set(std::shared_ptr<Settings_Currency_Amount> settings);
};

}  // namespace Corvel::UIKit
