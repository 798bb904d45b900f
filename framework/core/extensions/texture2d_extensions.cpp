#include "framework/core/extensions/texture2d_extensions.h"

#include "engine/graphics/texture2d.h"

#include <exception>

namespace KVX::Texture2DExtensions {

void MakeReadonly(eng::Texture2D* argTexture) {
  if (argTexture == nullptr) return;
  try {
    argTexture->Apply(false, true);
  } catch (const std::exception&) {
    // A texture that cannot be made read-only stays as it is; callers do not depend on it.
  }
}

}  // namespace KVX::Texture2DExtensions
