// One die face drawn as a flat icon: the customisation rows and header faces, the wheel's
// segments and prize rows, and the face preview popup. Every reference may be missing; the
// operations skip what is not there.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/graphics/sprite.h"
#include "engine/math/color.h"

namespace eng {
class Button;
class CanvasGroup;
class Image;
}  // namespace eng

namespace Rollmere {

class Definitions_Roll_Mere_Face;
class Face_Yacht_Die;

class Button_Roll_Mere_Die_Face : public eng::Cloneable<Button_Roll_Mere_Die_Face> {
 public:
  // A disabled button stays visible and takes no clicks.
  void SetButtonEnabled(bool enabled);
  // The value image takes the sprite and colour; the wild overlay shows exactly for isWild.
  void SetValueImage(const std::shared_ptr<eng::Sprite>& sprite, const eng::Color& color,
                     bool isWild);
  // The definitions' sprite and colour for the face, and its wildness.
  void ShowFace(const Definitions_Roll_Mere_Face& definitions, const Face_Yacht_Die& face);
  // The value image's sprite, colour and the overlay's visibility copied from another button.
  void CopyValueFrom(const Button_Roll_Mere_Die_Face& other);
  // Background sprite, when there is a background.
  void SetBackground(const std::shared_ptr<eng::Sprite>& sprite);
  // Dimmer shown or hidden, when there is one.
  void SetDimmerVisible(bool visible);
  void SetVisible(bool visible);
  bool IsVisible() const;

  eng::ObjPtr<eng::Button> button;
  eng::ObjPtr<eng::Image> valueImage;
  eng::ObjPtr<eng::Image> backgroundImage;
  eng::ObjPtr<eng::Image> wildOverlayImage;
  eng::ObjPtr<eng::Image> dimmerImage;
  eng::ObjPtr<eng::CanvasGroup> canvasGroup;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

}  // namespace Rollmere
