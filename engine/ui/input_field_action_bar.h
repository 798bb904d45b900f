// The copy-and-paste bar an input field shows over its selection: four buttons whose labels
// the application sets (it localises them). Which buttons a field offers is the field's
// ActionBar setting; the bar only carries the labels.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace eng {

class InputFieldActionBar : public Cloneable<InputFieldActionBar, Behaviour> {
 public:
  struct Texts {
    std::string cut;
    std::string copy;
    std::string paste;
    std::string selectAll;
  };
  const Texts& ButtonTexts() const { return texts_; }
  void SetButtonTexts(Texts texts) { texts_ = std::move(texts); }

 private:
  Texts texts_;
};

}  // namespace eng
