// The engine's shared plain textures: a 4 x 4 texture, opaque white everywhere, for images
// with nothing of their own to show. One instance per process.
#pragma once

#include <memory>

#include "engine/graphics/texture2d.h"

namespace eng {

const std::shared_ptr<Texture2D>& WhiteTexture();

}  // namespace eng
