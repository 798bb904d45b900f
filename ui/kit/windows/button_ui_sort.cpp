/*
 * Flips a sort button between two statuses and runs the action that belongs to the new one.
 * SetData and OnClicked only set isUp and request a status; the entry hooks bound in
 * DescribeMembers change the arrow and call the stored action.
 */
#include "ui/kit/windows/button_ui_sort.h"

#include <utility>

#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "foundation/util/extension_image.h"
#include "foundation/util/extension_status.h"
#include "foundation/util/ui_attributes.h"

namespace Corvel::UI {

void Button_UI_Sort::DescribeMembers(eng::MemberVisitor& v) {
  // Static because the member table is given their addresses, which must stay valid after this
  // call.
  static const Corvel::Util::EnterStatusAttribute kUp{Button_UI_SortStatus::Up};
  static const Corvel::Util::EnterStatusAttribute kDown{Button_UI_SortStatus::Down};
  v.Field("Text", Text, eng::MemberAccess::Public);
  v.Field("Arrow", Arrow, eng::MemberAccess::Public);
  v.Method("OnUp", [this] { OnUp(); }, eng::MemberAccess::Public, {&kUp});
  v.Method("OnDown", [this] { OnDown(); }, eng::MemberAccess::Public, {&kDown});
}

void Button_UI_Sort::SetData(const std::string& text, std::function<void()> onUp,
                             std::function<void()> onDown) {
  if (eng::Label* label = Text.Get()) label->SetText(text);
  // Both actions are stored before the status is set, since entering Down runs onDown at once.
  _OnUp = std::move(onUp);
  _OnDown = std::move(onDown);
  isUp = false;
  Corvel::Util::Extension::SetStatusUpdate(*this, Button_UI_SortStatus::Down);
}

void Button_UI_Sort::OnClicked() {
  // Flipped before the status update, so an action that asks IsUp sees the new order; the first
  // click after SetData gives Up.
  isUp = !isUp;
  Corvel::Util::Extension::SetStatusUpdate(
      *this, isUp ? Button_UI_SortStatus::Up : Button_UI_SortStatus::Down);
}

void Button_UI_Sort::OnUp() {
  if (eng::Image* arrow = Arrow.Get())
    Corvel::Util::Extension::SetSprite(arrow, "SZ_common_icon_up");
  if (_OnUp) {
    auto action = _OnUp;  // the action may replace the button's actions
    action();
  }
}

void Button_UI_Sort::OnDown() {
  if (eng::Image* arrow = Arrow.Get())
    Corvel::Util::Extension::SetSprite(arrow, "SZ_common_icon_down");
  if (_OnDown) {
    // Copied for the same reason as in OnUp.
    auto action = _OnDown;
    action();
  }
}

void Button_UI_Sort::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(Text);
  remap.Remap(Arrow);
}

}  // namespace Corvel::UI
