// The account screens' tests of their text links: the shipped English login texts as the
// client's tables hold them (so that a label shows its link), and a tap on a link where its
// text shows it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/math/vector2.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/rect_utility.h"
#include "engine/ui/text_utility.h"
#include "testing/ui_driver.h"
#include "ui/kit/tests/editable_localize_tables.h"

namespace shipped_login_texts {

inline std::shared_ptr<editable_localize_tables::Tables> ShippedLoginTexts() {
  const char* source = std::getenv("CORVEL_SOURCE_DIR");
  std::ifstream in(std::filesystem::path(source ? source : ".") /
                   "content/Resources/localizebasic/English/Localize_Login.json");
  std::stringstream read;
  read << in.rdbuf();
  const std::string texts = read.str();
  auto tables = std::make_shared<editable_localize_tables::Tables>();
  static const std::regex entry(R"re(\{"LocalizeKey": "([^"]+)", "value": "([^"]*)"\})re");
  for (auto it = std::sregex_iterator(texts.begin(), texts.end(), entry);
       it != std::sregex_iterator(); ++it)
    tables->texts[(*it)[1].str()] = (*it)[2].str();
  return tables;
}

// Taps the link of the named text where the text shows it; false when the text or its link
// is not shown.
inline bool TapLink(testing_support::UiDriver& ui, const char* text, const char* link) {
  eng::SceneObject* object = ui.Find(text);
  const eng::Label* label = object ? object->GetComponent<eng::Label>() : nullptr;
  const eng::LayoutRect* rect = object ? eng::LayoutRect::Of(object) : nullptr;
  if (!label || !rect) return false;
  const std::optional<eng::Vector2> point =
      eng::TextUtility::LinkScreenPoint(*label, link, eng::RectUtility::EventCameraFor(*rect));
  if (!point) return false;
  ui.TapAt(*point);
  return true;
}

}  // namespace shipped_login_texts
