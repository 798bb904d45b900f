/*
 * Reports a rating or a feedback text to the server from detached coroutines. A tap raises the
 * popup's busy flag and starts a step that holds the popup through an object pointer, testing it
 * before use after a wait because the popup can be destroyed meanwhile. The steps read the popups'
 * private callbacks and flags as a friend. Entering a popup lowers its busy flag again, so a
 * reopened one accepts taps.
 */
#include "account/rate_us/rate_us_popups.h"

#include <utility>

#include "data/client/manager_client_info.h"
#include "engine/core/log.h"
#include "engine/runtime/format.h"
#include "engine/sdk/store_review_sdk.h"
#include "engine/tasks/forget.h"
#include "foundation/util/foundation_ports.h"
#include "foundation/util/util.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "ui/kit/error_message_box.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/outgame_flow_port.h"
#include "ui/kit/reward_data.h"

namespace Corvel::Account {

using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;
using eng::sdk::StoreReviewSdk;

struct RateUsSteps {
  static std::string GameNameText(const char* key) {
    return Util::FoundationPorts::GetStringFormat(
        key, ::Corvel::Util::Util::GetGameName(Util::FoundationPorts::GameCode()));
  }

  // The in-app review runs on after the popup has gone; it holds nothing of it.
  static eng::task::Task<void> Review(Popup_UI_Rate_Us_Open::RateUsProcess again) {
    // Each of the three failing exits awaits the given process, if one was set, and ends; only a
    // launch result of 0 counts as success.
    const StoreReviewSdk::RequestResult request = co_await StoreReviewSdk::RequestReviewFlow();
    if (request.error != 0) {
      eng::Log::Info(rt::Format("in-app review request faile {0}", request.error));
      if (again) co_await again();
      co_return;
    }
    if (!request.info) {
      eng::Log::Info("in-app review faile playReviewInfo==null");
      if (again) co_await again();
      co_return;
    }
    const int launched = co_await StoreReviewSdk::LaunchReviewFlow(request.info);
    if (launched == 0) {
      eng::Log::Info("in-app review success");
      co_return;
    }
    eng::Log::Info(rt::Format("in-app review launch faile {0}", launched));
    if (again) co_await again();
  }

  static eng::task::Task<void> Rate(eng::ObjPtr<Popup_UI_Rate_Us_Open> popup) {
    auto response = co_await Wrapper::Instance()->SetRateUs();
    // A missing response and an error code both skip the sound, the data update and the reward,
    // then join the common path below.
    if (response && response->errorCode == Shared::ErrorCode::SUCCESS) {
      UIKit::Manager_Sound::Instance().PlaySound("S_BONUSHIT", 1.0f);
      // Neither this nor the reward step touches the popup, so a granted reward is still applied
      // and collected after the popup has gone.
      Data::Manager_Client_Info::Instance().Apply(response);
      if (!response->rewards.empty()) {
        co_await UIKit::OutgameFlowPort::Reward_Collect(UIKit::RewardData::Create(
            response->rewards, response->changedCurrency, response->changedLevel,
            response->changedItem, nullptr, false, true));
      }
    }
    // Covers both waits above: if the popup was destroyed during either, neither the store
    // callback nor the review runs.
    if (!popup) co_return;
    // Whatever the answer: the store callback, the review, the close.
    const UICorvelPopupCallback onOpenStore = popup->_onOpenStore;
    // Both callbacks are copied out first, because the store callback may destroy the popup and
    // its members with it; the review then still has its process.
    const Popup_UI_Rate_Us_Open::RateUsProcess again = popup->_rateUsProcess;
    if (onOpenStore) onOpenStore();
    eng::task::Forget(Review(again));
    // Tested again because the store callback has run since the last test.
    if (!popup) co_return;
    popup->Remove();
    popup->_processingRate = false;
  }

  static eng::task::Task<void> Submit(eng::ObjPtr<Popup_UI_Rate_Us_CS> popup, std::string text) {
    auto response = co_await Wrapper::Instance()->HelpUsImprove(rt::NStr(std::move(text)));
    // Lowered before the outcome is looked at, so a form kept open by a refusal or a missing
    // response can send again.
    if (popup) popup->_submitting = false;
    if (!response) co_return;
    if (response->errorCode != Shared::ErrorCode::SUCCESS) {
      eng::task::Forget(
          UIKit::Error_Message_Box::GetErrorMessageBox_OK(response->errorCode, eUILayer::SYSTEM));
      co_return;
    }
    // Shown before the popup is tested, so the player gets the thanks even if the form has gone.
    if (auto* box = UIKit::Manager_UI_Popup::GetMessageBox2_Ok(true)) {
      box->SetTitle("");
      box->SetMessageLocalizeKey("lobby_rate4_popup_text");
      box->SetOkButtonLocalizeKey("lobby_rate4_popup_button");
      box->Forget();
    }
    if (!popup) co_return;
    const UICorvelPopupCallback onSubmit = popup->_onSubmit;
    if (onSubmit) onSubmit();
    // The submit callback may already have destroyed the form.
    if (popup) popup->Remove();
  }
};

void Popup_UI_Rate_Us_Open::OnEnter() {
  UICorvelPopup::OnEnter();
  _processingRate = false;
  if (_textGameName.GetComponent()) _textGameName.SetText(RateUsSteps::GameNameText(TextKey));
}

void Popup_UI_Rate_Us_Open::OnClicked_Rate() {
  if (_processingRate) return;
  // Raised before the task starts, so a second tap finds it set even if no frame has passed.
  _processingRate = true;
  eng::task::Forget(RateUsSteps::Rate(eng::ObjPtr<Popup_UI_Rate_Us_Open>(this)));
}

void Popup_UI_Rate_Us_Open::RemapReferences(const eng::ObjectRemap& remap) {
  UICorvelPopup::RemapReferences(remap);
  _textGameName.Remap(remap);
}

void Popup_UI_Rate_Us_CS::OnEnter() {
  UICorvelPopup::OnEnter();
  _submitting = false;
  if (_inputText.GetComponent()) _inputText.SetText("");
}

void Popup_UI_Rate_Us_CS::OnExit() {
  UICorvelPopup::OnExit();
  ReleaseTooltips();
}

void Popup_UI_Rate_Us_CS::OnClicked_Submit() {
  if (_submitting) return;
  // A form without an input component counts as empty and gets the mandatory-text box. Only zero
  // length is refused: two spaces are sent.
  const std::string text = _inputText.GetComponent() ? _inputText.GetText() : std::string();
  if (text.empty()) {
    eng::task::Forget(
        UIKit::Error_Message_Box::GetErrorMessageBox_OK("error_popup_rate_detail_mandatory"));
    return;
  }
  // Raised only after the empty check, so a refused empty tap does not block the next one.
  _submitting = true;
  eng::task::Forget(RateUsSteps::Submit(eng::ObjPtr<Popup_UI_Rate_Us_CS>(this), text));
}

void Popup_UI_Rate_Us_CS::RemapReferences(const eng::ObjectRemap& remap) {
  UICorvelPopup::RemapReferences(remap);
  _inputText.Remap(remap);
}

void Popup_UI_Rate_Us::OnEnter() {
  UIKit::No_UI_Message_Box_2_Ok::OnEnter();
  if (_textGameName.GetComponent()) _textGameName.SetText(RateUsSteps::GameNameText(TextKey));
}

void Popup_UI_Rate_Us::RemapReferences(const eng::ObjectRemap& remap) {
  UIKit::No_UI_Message_Box_2_Ok::RemapReferences(remap);
  _textGameName.Remap(remap);
}

}  // namespace Corvel::Account
