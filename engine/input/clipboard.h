// The system clipboard's text: what Copy puts there is what every app on the device can read.
// Empty at start and after rt::StaticReset. Main thread only.
#pragma once

#include <string>

namespace eng {

class Clipboard {
 public:
  static const std::string& Text();
  static void SetText(std::string text);
};

}  // namespace eng
