// The rate-us popups. The rating popup reports the rating to the game server once (a reward
// is collected when the answer grants one), tells its opener through the store callback
// whatever the answer, starts the store's in-app review and closes; a review that cannot be
// requested, gives nothing or fails to launch runs the opener's rate-us process again. The
// feedback form sends a non-empty text as an improvement suggestion, one at a time, and closes
// with a thank-you box on success; a refusal shows its error box and keeps the form. The
// question box shows the game's name in its text.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "engine/tasks/task.h"
#include "ui/kit/popups/box_ui_message2.h"
#include "ui/kit/ui_corvel.h"
#include "ui/kit/ui_text.h"
#include "ui/kit/windows/field_ui_input.h"

namespace Corvel::Account {

using UICorvelPopupCallback = std::function<void()>;

class Popup_UI_Rate_Us_Open : public UIKit::UICorvelPopup {
 public:
  static constexpr const char* TextKey = "lobby_rate2_popup_text";
  // What runs when the in-app review cannot be shown: the opener's rate-us process.
  using RateUsProcess = std::function<eng::task::Task<void>()>;

  Popup_UI_Rate_Us_Open& SetOnOpenStore(UICorvelPopupCallback onOpenStore) {
    _onOpenStore = std::move(onOpenStore);
    return *this;
  }
  Popup_UI_Rate_Us_Open& SetRateUsProcess(RateUsProcess process) {
    _rateUsProcess = std::move(process);
    return *this;
  }

  void OnEnter() override;
  // The rate button: reports the rating unless a report is running.
  void OnClicked_Rate();
  void OnClickOpenStore() { OnClicked_Rate(); }
  void OnClickClose() { Remove(); }
  bool OnBackButton() override {
    OnClickClose();
    return true;
  }
  bool IsProcessingRate() const { return _processingRate; }

  ::Corvel::UI::UIText _textGameName;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  friend struct RateUsSteps;
  UICorvelPopupCallback _onOpenStore;
  RateUsProcess _rateUsProcess;
  bool _processingRate = false;
};

class Popup_UI_Rate_Us_CS : public UIKit::UICorvelPopup {
 public:
  Popup_UI_Rate_Us_CS& SetOnSubmit(UICorvelPopupCallback onSubmitComplete) {
    _onSubmit = std::move(onSubmitComplete);
    return *this;
  }
  void OnEnter() override;
  void OnExit() override;
  // The send button: an empty text gets the mandatory-detail box and sends nothing.
  void OnClicked_Submit();
  void OnClickSubmit() { OnClicked_Submit(); }
  void OnClickClose() { Remove(); }
  bool OnBackButton() override {
    OnClickClose();
    return true;
  }
  bool IsSubmitting() const { return _submitting; }

  ::Corvel::UI::Field_UI_Input _inputText;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  friend struct RateUsSteps;
  UICorvelPopupCallback _onSubmit;
  bool _submitting = false;
};

class Popup_UI_Rate_Us : public UIKit::No_UI_Message_Box_2_Ok {
 public:
  static constexpr const char* TextKey = "lobby_rate_popup_text";
  void OnEnter() override;

  ::Corvel::UI::UIText _textGameName;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

}  // namespace Corvel::Account
