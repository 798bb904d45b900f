#include "ui/kit/widgets/e_action_bar_localizer_p_2.h"

#include "foundation/util/foundation_ports.h"

namespace Corvel::UI::Component {

void E_Action_Bar_Localizer_P_2::OnEnable() {
  if (!_actionBar.IsAlive()) _actionBar = GetComponent<eng::InputFieldActionBar>();
  eng::InputFieldActionBar* bar = _actionBar.Get();
  if (!bar) return;
  using Corvel::Util::FoundationPorts;
  bar->SetButtonTexts({FoundationPorts::GetString("InputField_Cut"),
                       FoundationPorts::GetString("InputField_Copy"),
                       FoundationPorts::GetString("InputField_Paste"),
                       FoundationPorts::GetString("InputField_SelectAll")});
}

}  // namespace Corvel::UI::Component
