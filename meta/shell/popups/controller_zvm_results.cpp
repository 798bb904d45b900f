#include "meta/shell/popups/controller_zvm_results.h"

namespace ZVM::Shell {

const KVX::KVXPresentationParams* Controller_ZVM_Results::GetPresentationParams() {
  Elements_ZVM_Results* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationParams() : nullptr;
}

eng::Transform* Controller_ZVM_Results::GetPresentationTarget() {
  Elements_ZVM_Results* shown = currentlyDisplayedElement();
  return shown != nullptr ? shown->GetPresentationTarget() : nullptr;
}

}  // namespace ZVM::Shell
