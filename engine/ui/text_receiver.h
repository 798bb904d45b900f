// What takes typed text (input fields): the soft keyboard and test drivers hand text to the
// selected element's receiver.
#pragma once

#include <string>

namespace eng {

class ITextReceiver {
 public:
  virtual ~ITextReceiver() = default;
  // The whole new text, as if typed into an empty field.
  virtual void ReceiveText(const std::string& text) = 0;
  // The keyboard's done key.
  virtual void SubmitText() {}
};

}  // namespace eng
