// Finished textures (runtime atlases) give up their CPU copy.
#pragma once

namespace eng {
class Texture2D;
}

namespace KVX::Texture2DExtensions {

// Uploads pending pixel changes without recomputing mip levels and drops the readable copy;
// nothing for an absent texture, and any failure is swallowed.
void MakeReadonly(eng::Texture2D* argTexture);

}  // namespace KVX::Texture2DExtensions
