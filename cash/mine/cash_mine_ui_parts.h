// The small steps the cash mine's popups share: showing a part, writing a text, and sending
// an event report (nothing without the report wrapper).
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/nullable.h"
#include "engine/text/label.h"
#include "netclient/weblog/wrapper_web_request.h"

namespace Corvel::Cash::cash_mine_ui {

inline void Show(const eng::ObjPtr<eng::SceneObject>& object, bool on) {
  if (eng::SceneObject* shown = object.Get()) shown->SetActive(on);
}

inline void Write(const eng::ObjPtr<eng::Label>& label, const std::string& text) {
  if (eng::Label* shown = label.Get()) shown->SetText(text);
}

// An empty second value is sent as none.
inline void EventLog(const std::string& key, const std::string& value,
                     const std::string& value2 = {}) {
  if (!Client::Network::Wrapper_Web_Request::IsValidInstance()) return;
  Client::Network::Wrapper_Web_Request::Instance()->RequestEventLog(
      key, rt::NStr(value), value2.empty() ? rt::NStr() : rt::NStr(value2));
}

}  // namespace Corvel::Cash::cash_mine_ui
