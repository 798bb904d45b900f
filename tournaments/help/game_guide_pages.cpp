#include "tournaments/help/game_guide_pages.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_builder.h"
#include "ui/kit/ui_text.h"

namespace Corvel::UI::Templates {

eng::SceneObject* GameGuidePage(int index) {
  using eng::UiBuilder;
  const std::string number = std::to_string(index + 1);
  eng::SceneObject* page = eng::SceneObject::Create(GameGuidePageNames[index]);
  page->AddComponent<eng::LayoutRect>()->SetSizeDelta({1000, 1400});
  UiBuilder::Node(page, "Image_Game_Guide_" + number, {0, 250}, {800, 700})
      ->AddComponent<eng::Image>();
  UIText(UiBuilder::Text(page, "Text_Game_Guide_" + number, {0, -350}, {900, 300}))
      .SetLocalizeKey("game_guide_page_" + number + "_text");
  return page;
}

}  // namespace Corvel::UI::Templates
