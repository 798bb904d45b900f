// The hint banner over the game board: shows one text, fades it in, keeps it for the display
// time, fades it out and then calls back; CancelHintUI hides it at once without the callback.
// Without a screen the banner is its state (isShowing, the text) and the timed phases, reported
// to an optional recorder as "ShowBannerWithText(text)" and "CancelHintUI".
//
// The fade-out callback may destroy the banner's owner: nothing of the banner is touched after.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/runtime/life_token.h"

namespace KVX {
class KVXTimerBase;
}

namespace ZVM::Shell {

class Controller_ZVM_Hints_Banner {
 public:
  Controller_ZVM_Hints_Banner() = default;
  ~Controller_ZVM_Hints_Banner();
  Controller_ZVM_Hints_Banner(const Controller_ZVM_Hints_Banner&) = delete;
  Controller_ZVM_Hints_Banner& operator=(const Controller_ZVM_Hints_Banner&) = delete;

  // A text shown while another shows replaces it; the replaced one's callback does not run.
  void ShowBannerWithText(const std::string& text, float fadeInSeconds, float displaySeconds, float fadeOutSeconds,
                          std::function<void()> onFadeOutComplete);
  void CancelHintUI();

  bool isShowing() const { return isShowing_; }
  const std::string& text() const { return text_; }
  std::function<void(const std::string&)> recorder;

 private:
  void Stop();

  bool isShowing_ = false;
  std::string text_;
  std::shared_ptr<KVX::KVXTimerBase> timer_;
  rt::LifeToken life_;
};

}  // namespace ZVM::Shell
