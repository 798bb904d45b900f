/*
 * Draws one die face by writing sprites, colours and active flags to the images the button refers
 * to. ShowFace asks the definitions for the look of a face and hands it to SetValueImage, while
 * CopyValueFrom takes the look from another button without needing the face itself. Background,
 * dimmer and visibility are separate, so selecting or dimming a face leaves its value as it was.
 */
#include "games/dice/screens/faces/button_roll_mere_die_face.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "games/dice/model/definitions_roll_mere_face.h"
#include "games/dice/model/face_yacht_die.h"

namespace Rollmere {

void Button_Roll_Mere_Die_Face::SetButtonEnabled(bool enabled) {
  if (eng::Button* shown = button.Get()) shown->SetEnabled(enabled);
}

void Button_Roll_Mere_Die_Face::SetValueImage(const std::shared_ptr<eng::Sprite>& sprite,
                                              const eng::Color& color, bool isWild) {
  if (eng::Image* image = valueImage.Get()) {
    image->SetSprite(sprite);
    image->SetColor(color);
  }
  // Written for plain faces too, so a button reused after a wild face loses the overlay.
  if (eng::Image* overlay = wildOverlayImage.Get()) overlay->GetSceneObject()->SetActive(isWild);
}

void Button_Roll_Mere_Die_Face::ShowFace(const Definitions_Roll_Mere_Face& definitions,
                                         const Face_Yacht_Die& face) {
  SetValueImage(definitions.GetSpriteForFace(&face), definitions.GetColorForFace(&face),
                face.IsWildFace());
}

void Button_Roll_Mere_Die_Face::CopyValueFrom(const Button_Roll_Mere_Die_Face& other) {
  eng::Image* from = other.valueImage.Get();
  eng::Image* to = valueImage.Get();
  // Sprite and colour are copied only when both buttons have a value image; the overlay below is
  // handled apart from that. A source without an overlay hides this button's overlay.
  if (from != nullptr && to != nullptr) {
    to->SetSprite(from->GetSprite());
    to->SetColor(from->GetColor());
  }
  eng::Image* fromOverlay = other.wildOverlayImage.Get();
  if (eng::Image* overlay = wildOverlayImage.Get()) {
    overlay->GetSceneObject()->SetActive(fromOverlay != nullptr &&
                                         fromOverlay->GetSceneObject()->ActiveSelf());
  }
}

void Button_Roll_Mere_Die_Face::SetBackground(const std::shared_ptr<eng::Sprite>& sprite) {
  if (eng::Image* image = backgroundImage.Get()) image->SetSprite(sprite);
}

void Button_Roll_Mere_Die_Face::SetDimmerVisible(bool visible) {
  if (eng::Image* image = dimmerImage.Get()) image->GetSceneObject()->SetActive(visible);
}

void Button_Roll_Mere_Die_Face::SetVisible(bool visible) {
  GetSceneObject()->SetActive(visible);
}

bool Button_Roll_Mere_Die_Face::IsVisible() const {
  // Reads the object's own flag, the one SetVisible writes.
  return GetSceneObject()->ActiveSelf();
}

// Points the references of a cloned button at the clone's own parts. A new reference field needs
// its line here, or a clone would go on using the part of the button it was copied from.
void Button_Roll_Mere_Die_Face::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(button);
  remap.Remap(valueImage);
  remap.Remap(backgroundImage);
  remap.Remap(wildOverlayImage);
  remap.Remap(dimmerImage);
  remap.Remap(canvasGroup);
}

}  // namespace Rollmere
