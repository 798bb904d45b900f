#include "ui/kit/widgets/link_ui_text_mesh_pro.h"

#include <string_view>

#include "engine/core/log.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/rect_utility.h"
#include "engine/ui/text_utility.h"
#include "services/open_url.h"

namespace Corvel::UI::Component {

namespace link_ui_text_mesh_pro {

// The scheme part of an absolute address ("https" of "https://..."), empty when there is none.
std::string_view Scheme(std::string_view id) {
  const std::size_t colon = id.find(':');
  if (colon == std::string_view::npos || colon == 0) return {};
  for (std::size_t i = 0; i < colon; ++i) {
    const char ch = id[i];
    const bool letter = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
    const bool other = (ch >= '0' && ch <= '9') || ch == '+' || ch == '-' || ch == '.';
    if (!letter && !(i > 0 && other)) return {};
  }
  return id.substr(0, colon);
}

}  // namespace link_ui_text_mesh_pro

void Link_UI_Text_Mesh_Pro::OnCreate() {
  _text = GetComponent<eng::Label>();
  if (_text) _text->SetRaycastTarget(true);
}

void Link_UI_Text_Mesh_Pro::OnPointerClick(eng::PointerEventData& data) {
  if (!_text) return;
  // The camera the text's canvas sees events through (none for an overlay canvas).
  eng::LayoutRect* rect = eng::LayoutRect::Of(_text->GetSceneObject());
  const eng::Camera* camera = rect ? eng::RectUtility::EventCameraFor(*rect) : nullptr;
  const std::string id = eng::TextUtility::FindIntersectingLink(*_text, data.position, camera);
  if (id.empty()) return;
  HandleLink(id);
}

void Link_UI_Text_Mesh_Pro::HandleLink(const std::string& id) {
  eTextLinkType type{};
  // A number outside the declared values, or a list of names, names no link type.
  if (!id.empty() && id.find(',') == std::string::npos && rt::TryParse(id, type) &&
      rt::IsDefined(type)) {
    _onClickLink.Invoke(type);
    return;
  }
  if (link_ui_text_mesh_pro::Scheme(id).empty()) return;
  // An absolute address: OpenUrl opens only https and store pages and warns about the rest.
  Plugins::OpenUrl::Open(id);
}

}  // namespace Corvel::UI::Component
