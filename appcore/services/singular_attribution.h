// The attribution service's callback handler: created with its scene object, it becomes the
// SDK's handler of the device's attribution (which the client does not use) and of resolved
// links (written to the log). A handler whose component is gone does nothing.
#pragma once

#include "engine/core/component.h"

namespace Corvel {

class SingularAttribution : public eng::Behaviour {
 protected:
  void OnCreate() override;
};

}  // namespace Corvel
