/*
 * Applies the parts of a skin to an image, a selectable or a text. The shared Apply in the header
 * finds the element and the skin and calls ApplyComponent only when both exist, so the methods
 * here do not check for a null element. Sprites are named by GUID and go through one common load
 * helper, whose exceptions are caught here so that a sprite that fails to load does not stop the
 * rest of the skin.
 */
#include "ui/kit/theme/ui_skin.h"

#include <exception>

#include "engine/text/label.h"
#include "foundation/resources/resources_loader.h"

namespace Corvel::UI::Theme {

namespace ui_skin_detail {

// The sprite of the GUID through the resources loader; throws what the loader throws.
eng::SpritePtr Load(const std::string& guid) {
  if (!ResourcesLoader::IsValidInstance()) return nullptr;
  return ResourcesLoader::Instance()->Load<eng::Sprite>(guid);
}

}  // namespace ui_skin_detail

void Image_UI_Skin::ApplyComponent(eng::Image* image, const SkinData& skinData) {
  const Data_Image_Skin* data = skinData.Image();
  if (data == nullptr) return;
  ApplyColor(image, data->Color());
  ApplySprite(image, data->SpriteGUID());
}

void Image_UI_Skin::ApplyColor(eng::Image* image, const eng::Color& color) {
  // Both flags start as false, so an image takes nothing from the skin until one is set.
  if (UseColor) image->SetColor(color);
}

void Image_UI_Skin::ApplySprite(eng::Image* image, const std::string& spriteGUID) {
  if (!UseSprite || spriteGUID.empty()) return;
  try {
    // The load finishes before SetSprite is called, so an exception leaves the image untouched.
    image->SetSprite(ui_skin_detail::Load(spriteGUID));
  } catch (const std::exception&) {
    // The image keeps the sprite it had.
  }
}

void Selectable_UI_Skin::ApplyComponent(eng::Selectable* selectable, const SkinData& skinData) {
  const Data_Selectable_Skin* data = skinData.Selectable();
  if (data == nullptr) return;
  // The selectable's own transition mode picks the one part to apply; the skin's type flags are
  // not consulted.
  switch (selectable->GetTransition()) {
    case eng::Selectable::Transition::None:
      break;
    case eng::Selectable::Transition::ColorTint:
      ApplyColorBlock(selectable, data->ColorBlock());
      break;
    case eng::Selectable::Transition::SpriteSwap:
      ApplySprites(selectable, data->GetSpriteState());
      break;
    case eng::Selectable::Transition::Animation:
      ApplyAnimationTriggers(selectable, data->AnimationTriggers());
      break;
  }
}

void Selectable_UI_Skin::ApplyColorBlock(eng::Selectable* selectable,
                                         const eng::ColorBlock& colors) {
  selectable->SetColors(colors);
}

void Selectable_UI_Skin::ApplySprites(eng::Selectable* selectable, const SpriteState& sprites) {
  // The state starts empty and replaces the old one as a whole, so a slot without a GUID ends up
  // with no sprite instead of keeping the template's.
  eng::SpriteState state;
  state.highlightedSprite = LoadSprite(sprites.HighlightedSprite());
  state.pressedSprite = LoadSprite(sprites.PressedSprite());
  state.selectedSprite = LoadSprite(sprites.SelectedSprite());
  state.disabledSprite = LoadSprite(sprites.DisabledSprite());
  selectable->SetSpriteState(state);
}

void Selectable_UI_Skin::ApplyAnimationTriggers(eng::Selectable* selectable,
                                                const eng::AnimationTriggers& triggers) {
  selectable->SetAnimationTriggers(triggers);
}

eng::SpritePtr Selectable_UI_Skin::LoadSprite(const std::string& guid) {
  if (guid.empty()) return nullptr;
  // Caught for each sprite separately: if the pressed sprite fails, the other three are still set.
  try {
    return ui_skin_detail::Load(guid);
  } catch (const std::exception&) {
    return nullptr;
  }
}

void UGUI_UI_Skin_Text_Mesh_Pro::ApplyComponent(eng::Label* text, const SkinData& skinData) {
  if (const Data_Text_Mesh_Pro_UGUI_Skin* data = skinData.Text()) text->SetColor(data->Color());
}

}  // namespace Corvel::UI::Theme
