// The standard rating prompt: a message box in the player's language with the rating title,
// the message naming the app, the thumbs-up image, a later button in blue and a rate button in
// green, and an unticked don't-show-again check box. Later and the box's cancel answer "not
// rated" with the check box's state; rate answers "rated" and not ticked. The answer comes
// once, whichever of them ends the box.
#pragma once

#include "framework/services/kvx_app_rater.h"

namespace ZVM::UI {

class Provider_ZVM_Standard_App_Rater_UI : public KVX::KVXIAppRaterUIProvider {
 public:
  static constexpr const char* IMAGE_NAME = "Up_img_messagebox_thumbs";
  // Without a UI manager nothing shows, the answer never comes and the answer is false.
  bool ShowInGameAppRaterPrompt(Answer argOnPromptClosed) override;
};

}  // namespace ZVM::UI
