// The standard rating prompt: a message box in the player's language with the rating title,
// the message naming the app, the thumbs-up image, a later button in blue and a rate button in
// green. Later and the box's cancel answer "not rated"; rate answers "rated". The answer comes
// once, whichever of them ends the box.
//
// The framework's message box has no check box, so don't-show-again is answered false here;
// a box with a check box (the shell's) answers it from the box.
#pragma once

#include "framework/services/kvx_app_rater.h"

namespace ZVM::UI {

class Provider_ZVM_Standard_App_Rater_UI : public KVX::KVXIAppRaterUIProvider {
 public:
  static constexpr const char* IMAGE_NAME = "Up_img_messagebox_thumbs";
  // Without a UI manager nothing shows and the answer never comes.
  void ShowInGameAppRaterPrompt(Answer argOnPromptClosed) override;
};

}  // namespace ZVM::UI
