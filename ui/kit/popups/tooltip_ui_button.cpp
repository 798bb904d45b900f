/*
 * Ties the tip's button to its removal: a press only records the result and calls Remove, and
 * Remove chooses the action from that result.
 */
#include "ui/kit/popups/tooltip_ui_button.h"

#include "engine/runtime/delegate.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"

namespace Corvel::UI {

void Tooltip_UI_Button::OnEnter() {
  eng::CanvasGroup* group = CG();
  const float alpha = group ? group->Alpha() : 1.0f;
  Popup_UI_Tool_Tip::OnEnter();
  // Puts back the alpha from before the base entry, whatever that entry set.
  if (group) group->SetAlpha(alpha);
  if (eng::Button* button = Button.Get()) {
    // Removing first keeps a bubble that enters again from holding the listener twice.
    button->OnClick().RemoveListener(rt::Bind(this, &Tooltip_UI_Button::OnClicked_Button));
    button->OnClick().AddListener(rt::Bind(this, &Tooltip_UI_Button::OnClicked_Button));
  }
  std::string text;
  if (TryGetParam(BUTTON_TEXT, text)) ButtonText.SetText(text);
  // Without this reset, a reused bubble would still carry ButtonClick from its last press.
  _result = RemoveReason::Close;
}

void Tooltip_UI_Button::RebuildLayout() {
  eng::LayoutRect* bubble = BubbleRect();
  if (!bubble) return;
  bubble->SetLocalScale({1, 1, 1});
  bubble->SetPivot({0.5f, 0.5f});
  for (auto& handle : LayoutGroups) {
    if (eng::LayoutGroup* layout = handle.Get()) {
      eng::LayoutRebuilder::ForceRebuildLayoutImmediate(
          eng::LayoutRect::Of(layout->GetSceneObject()));
    }
  }
  bubble->SetAnchorMin({0.5f, 0.5f});
  bubble->SetAnchorMax({0.5f, 0.5f});
}

void Tooltip_UI_Button::OnClicked_Button() {
  _result = RemoveReason::ButtonClick;
  Remove();
}

void Tooltip_UI_Button::Remove() {
  // The actions are read before the removal: the bubble goes back to the pool.
  const bool open = IsOpen();
  Action action;
  TryGetParam(_result == RemoveReason::Close ? CLOSE_ACTION : BUTTON_ACTION, action);
  Popup_UI_Tool_Tip::Remove();
  // A call on a tip that was not open runs no action.
  if (open && action) action();
}

}  // namespace Corvel::UI
