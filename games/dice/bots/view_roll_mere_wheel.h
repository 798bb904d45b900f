// The face wheel's view holders. A segment holds the images of one wheel segment and the
// die-face button that shows its face; the wheel page drives them. The wheel holds one text
// label per segment and writes the faces' values into them.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "games/dice/model/face_yacht_die.h"

namespace Rollmere {

class Segment_Roll_Mere_Wheel : public eng::Cloneable<Segment_Roll_Mere_Wheel> {
 public:
  eng::ObjPtr<eng::Image> spokeImage;
  eng::ObjPtr<eng::Image> highlightImage;
  eng::ObjPtr<eng::Image> dimmerImage;
  // The dice screens' die-face button showing the segment's face.
  eng::ObjPtr<eng::Component> dieFaceButton;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override {
    remap.Remap(spokeImage);
    remap.Remap(highlightImage);
    remap.Remap(dimmerImage);
    remap.Remap(dieFaceButton);
  }
};

class Wheel_Roll_Mere : public eng::Cloneable<Wheel_Roll_Mere> {
 public:
  // Writes each face's values ("6", "2|5", "+2", "x2", "W") into the label at the same
  // position. Faces beyond the labels, and labels that are missing or destroyed, are skipped.
  void SetWheelTexts(const std::vector<Face_Yacht_Die>& faces);

  std::vector<eng::ObjPtr<eng::Label>> wheelTexts;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override {
    for (auto& label : wheelTexts) remap.Remap(label);
  }
};

}  // namespace Rollmere
