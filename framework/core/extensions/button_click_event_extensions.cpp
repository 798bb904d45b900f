#include "framework/core/extensions/button_click_event_extensions.h"

namespace KVX::UnityButtonClickEventExtensions {

void AddListener(eng::UIEvent<>* source, const rt::Delegate<void()>& argAction) {
  if (source == nullptr || argAction.IsNull()) return;
  source->AddListener(eng::UIEvent<>::Listener([argAction] { argAction.Invoke(); }));
}

}  // namespace KVX::UnityButtonClickEventExtensions
