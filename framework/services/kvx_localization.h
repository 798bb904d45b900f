// The framework's localization state as the rest of the framework reads it: the culture it
// formats dates and numbers with and the code of the language whose strings are loaded.
// Loading string tables is the localization manager's work; this holds only its outcome.
#pragma once

#include <memory>
#include <string>

#include "engine/runtime/culture.h"
#include "engine/runtime/nullable.h"

namespace KVX {

class KVXLocalization {
 public:
  KVXLocalization() = delete;

  // The process's current culture until one is set; SetCurrentCulture(nullptr) returns to it.
  static std::shared_ptr<const rt::Culture> currentCulture();
  static void SetCurrentCulture(std::shared_ptr<const rt::Culture> culture);

  // "" until a language is loaded.
  static const rt::NStr& currentLoadedLanguage();
  static void SetCurrentLoadedLanguage(rt::NStr languageCode);
};

}  // namespace KVX
