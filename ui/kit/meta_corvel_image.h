// The sprite table of an image, put next to the image: the foundation's SetSprite switches the
// image's picture by a name listed in it.
#pragma once

#include "foundation/util/component_ports.h"

namespace Corvel::UIKit {

// Copies of a template keep the table (shared).
class Meta_Corvel_Image
    : public eng::Cloneable<Meta_Corvel_Image, Corvel::Util::IMeta_Corvel_Image> {};

}  // namespace Corvel::UIKit
