// What a raw image shows: the texture coordinate at a point of its rectangle, given as
// fractions of its width and height (0 at the left and bottom edge, 1 at the right and top),
// mapped through the image's UV rectangle, and the texture's colour there, sampled
// bilinearly through the texture's wrap mode. A UV rectangle wider than 1 tiles the texture:
// repeated, clamped at the edge, or mirrored at each seam.
//
//   image->SetUvRect({0, 0, 2, 2});                     // the picture twice across each axis
//   texture->SetWrapMode(eng::TextureWrapMode::Mirror); // mirrored at the seams
//   eng::Color c = eng::SampleRawImage(*image, {0.75f, 0.5f});
#pragma once

#include "engine/math/color.h"
#include "engine/math/vector2.h"

namespace eng {

class RawImage;

Vector2 RawImageTexCoord(const RawImage& image, const Vector2& point);
// Clear when the image has no texture.
Color SampleRawImage(const RawImage& image, const Vector2& point);

}  // namespace eng
