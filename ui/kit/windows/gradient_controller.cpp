/*
 * Both public methods turn two colours into four corner colours and pass them to one helper, which
 * switches the gradient on, stores it and rebuilds the mesh. Without a target text they do
 * nothing.
 */
#include "ui/kit/windows/gradient_controller.h"

#include "engine/text/label.h"

namespace {

void ApplyTextGradient(eng::Label* text, const eng::VertexGradient& gradient) {
  if (!text) return;
  text->SetEnableVertexGradient(true);
  text->SetColorGradient(gradient);
  text->ForceMeshUpdate();
}

}  // namespace

void GradientController::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(targetText);
}

void GradientController::ChangeHorizontalGradientColors(const eng::Color& leftColor,
                                                        const eng::Color& rightColor) {
  // Corners run top-left, top-right, bottom-left, bottom-right, so red and blue give red, blue,
  // red, blue: each column keeps one colour.
  ApplyTextGradient(targetText.Get(), {leftColor, rightColor, leftColor, rightColor});
}

void GradientController::ChangeVerticalGradientColors(const eng::Color& topColor,
                                                      const eng::Color& bottomColor) {
  ApplyTextGradient(targetText.Get(), {topColor, topColor, bottomColor, bottomColor});
}
