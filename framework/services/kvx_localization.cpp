#include "framework/services/kvx_localization.h"

#include <utility>

#include "engine/runtime/static_reset.h"

namespace KVX {

namespace kvx_localization_detail {

struct State {
  std::shared_ptr<const rt::Culture> culture;
  rt::NStr loadedLanguage = std::string();
};

State& Get() {
  static State state;
  static const bool registered = rt::StaticReset::Register([] { state = State(); });
  (void)registered;
  return state;
}

}  // namespace kvx_localization_detail

std::shared_ptr<const rt::Culture> KVXLocalization::currentCulture() {
  const auto& culture = kvx_localization_detail::Get().culture;
  return culture ? culture : rt::Culture::CurrentShared();
}

void KVXLocalization::SetCurrentCulture(std::shared_ptr<const rt::Culture> culture) {
  kvx_localization_detail::Get().culture = std::move(culture);
}

const rt::NStr& KVXLocalization::currentLoadedLanguage() {
  return kvx_localization_detail::Get().loadedLanguage;
}

void KVXLocalization::SetCurrentLoadedLanguage(rt::NStr languageCode) {
  kvx_localization_detail::Get().loadedLanguage = std::move(languageCode);
}

}  // namespace KVX
