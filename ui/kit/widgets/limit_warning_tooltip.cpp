/*
 * Ties one tooltip popup to an input field through a handle, a removal listener and a stored
 * offset. Opening closes the previous popup first, and both ways of letting go pass through
 * Forget, which drops the listener together with the handle.
 */
#include "ui/kit/widgets/limit_warning_tooltip.h"

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/runtime/delegate.h"
#include "engine/ui/layout_rect.h"
#include "foundation/ui/ui_base.h"
#include "foundation/util/foundation_ports.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"

namespace Corvel::UI {

void LimitWarningTooltip::Open(eng::Component& field) {
  Release();
  auto* tip = Popup_UI_Tool_Tip::GetUITooltip(
      eng::LayoutRect::Of(field.GetSceneObject()),
      Util::FoundationPorts::GetString("error_tooltip_maxtype_text"), eUILayer::SYSTEM,
      eng::HorizontalTextAlignment::Center, false, 0.0f, false);
  if (!tip) return;
  tip_ = tip;
  tip->OnRemove().AddListener(rt::Bind(this, &LimitWarningTooltip::OnRemoved));
  // Field minus bubble: a field at x 100 with its bubble at 80 stores 20, so moving the field to
  // 150 puts the bubble at 130.
  offset_ = field.GetTransform()->Position() - tip->GetTransform()->Position();
}

void LimitWarningTooltip::Release() {
  auto* tip = tip_.Get();
  // Forgetting first unhooks the listener, so Remove doesn't call back into OnRemoved; the pointer
  // is taken beforehand because Forget clears the handle.
  Forget();
  if (tip) tip->Remove();
}

void LimitWarningTooltip::Follow(const eng::Component& field) {
  if (auto* tip = tip_.Get())
    tip->GetTransform()->SetPosition(field.GetTransform()->Position() - offset_);
}

void LimitWarningTooltip::Forget() {
  if (auto* tip = tip_.Get())
    tip->OnRemove().RemoveListener(rt::Bind(this, &LimitWarningTooltip::OnRemoved));
  tip_ = nullptr;
}

void LimitWarningTooltip::OnRemoved() {
  Forget();
}

}  // namespace Corvel::UI
