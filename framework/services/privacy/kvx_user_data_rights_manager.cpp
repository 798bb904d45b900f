/*
 * Sends the player's privacy requests to the consent server and runs the screens and message boxes
 * that lead to them. The KVX base collects identifiers from registered providers and sends the
 * grant, portability and revoke calls; a null response stands for a request that was not made. The
 * ZVM class chains these into flows: loading indicator, availability check, prompt or
 * confirmation, grant, request, result. Consent flags live in the flag handler, while the claim
 * code and its time are saved with the manager's data. Answers may come at once or after the
 * manager is gone, so callbacks that use it hold an ObjPtr and test it first.
 */
#include "framework/services/privacy/kvx_user_data_rights_manager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/object.h"
#include "engine/platform/application.h"
#include "engine/runtime/json.h"
#include "framework/core/app/kvx_app_manager.h"
#include "framework/core/base/kvx_date_time.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/storage/kvx_storage_interfaces.h"
#include "framework/core/util/kvx_util_android.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/privacy/kvx_user_data_rights_flag_handler.h"
#include "framework/services/privacy/user_data_rights_screens.h"
#include "framework/ui/views/kvx_ui_manager.h"

namespace KVX::UserDataRights {

namespace user_data_rights_manager_rest {

using Networking::KVXRESTMethod;
using Networking::KVXRESTResponse;

// Accepts null so that callers can treat a request that was not made like one that failed. Any
// status other than OK is a failure, even another one from the 2xx range.
bool Succeeded(const KVXRESTResponse* response) {
  return response != nullptr && response->statusCode == Networking::KVXHttpStatusCode::OK;
}

std::string CountryCode() {
  try {
    return KVXUtil::GetCountryCode(true).Value();
  } catch (const std::exception&) {
    // The request still goes out, with an empty "c" parameter.
    return std::string();  // no Android side to ask
  }
}

// Fills every "{0}" of the format with the URL-encoded claim code. With "a/{0}/b" and "X1" the
// match is at 2, the three characters are replaced, giving "a/X1/b", and the search goes on at 4,
// behind the inserted text, so that the code itself is not searched for placeholders.
std::string WithCode(const std::string& format, const std::string& claimCode) {
  std::string text = format;
  const std::string encoded = Networking::KVXNetworkingManager::UrlEncode(claimCode);
  for (std::size_t at = text.find("{0}"); at != std::string::npos;
       at = text.find("{0}", at + encoded.size())) {
    text.replace(at, 3, encoded);
  }
  return text;
}

}  // namespace user_data_rights_manager_rest

namespace rest = user_data_rights_manager_rest;

// The match is exact and case-sensitive. An empty or unknown state falls through to Received, so a
// status answer without a state is still shown as a request that has arrived.
KVXPortabilityRequestStatuses
KVXUserDataRightsManager::PortabilityRequestStatusResponse::GetPortabilityStatus() const {
  if (requestStatus == "Completed") return KVXPortabilityRequestStatuses::Completed;
  if (requestStatus == "In Progress") return KVXPortabilityRequestStatuses::InProgress;
  if (requestStatus == "Opened") return KVXPortabilityRequestStatuses::Opened;
  return KVXPortabilityRequestStatuses::Received;
}

KVXUserDataRightsManager::KVXUserDataRightsManager() {
  // The ports read the manager's settings when the manager calls them; their answers touch
  // nothing of it, so an answer after it is gone only reaches its caller.
  consentServer = [this](const Identifiers& identifiers, ResponseCallback answer) {
    // Passes true for addOptOut, so a grant under CCPA also carries the player's current opt-out
    // choice. The portability and revoke calls leave it out.
    SendToConsentServer(
        Networking::KVXRESTMethod::POST, consentURL.value().Value(), identifiers,
        [answer = std::move(answer)](const Networking::KVXRESTResponse* response) {
          if (answer) answer(rest::Succeeded(response));
        },
        true);
  };
  availabilityServer = [this](ResponseCallback answer) {
    Networking::KVXNetworkingManager::ExecuteAsyncRESTRequest(
        Networking::KVXRESTMethod::GET, GDPRBaseURL.value().Value(), versionURL.value().Value(),
        [answer = std::move(answer)](const Networking::KVXRESTResponse& response) {
          if (answer) answer(rest::Succeeded(&response));
        });
  };
}

// Produces an object whose "identifiers" array has one entry per pair: type "device" with value
// "a1" becomes an entry with "type" set to "device" and "value" set to "a1". With no identifiers
// the array is empty, but the callers here stop before that.
std::string KVXUserDataRightsManager::BuildIdentifiersBody(const Identifiers& identifiers) {
  rt::Json list = rt::Json::NewArray();
  for (const auto& [type, value] : identifiers) {
    rt::Json entry = rt::Json::NewObject();
    entry.Set("value", value);
    entry.Set("type", type);
    list.Add(std::move(entry));
  }
  rt::Json body = rt::Json::NewObject();
  body.Set("identifiers", std::move(list));
  return body.ToString();
}

// Common end of the consent, portability and revoke calls. The identifiers travel in the request
// body, also for a GET, and the regime and country go in the query. The handler gets a pointer to
// the networking layer's response and should read it during the call, not keep it.
void KVXUserDataRightsManager::SendToConsentServer(Networking::KVXRESTMethod method,
                                                   const std::string& path,
                                                   const Identifiers& identifiers,
                                                   ServerAnswer handler, bool addOptOut) {
  using Type = Networking::KVXRESTParameter::KVXParameterType;
  const KVXUserDataRightsFlagHandler& flags = KVXUserDataRightsFlagHandler::instance();
  const bool ccpa = flags.currentUserDataRightsDesignation == UserDataRightsDesignation::CCPA;
  Networking::KVXRESTParameters parameters = {
      {"application/json", BuildIdentifiersBody(identifiers), Type::UploadData},
      {"c", rest::CountryCode(), Type::QueryString},
      {"r", ccpa ? "CCPA" : "GDPR", Type::QueryString},
  };
  if (ccpa && addOptOut)
    parameters.emplace_back("optOut", flags.CCPA_HasUserOptedOut() ? "true" : "false",
                            Type::QueryString);
  Networking::KVXNetworkingManager::ExecuteAsyncCorvelgamesRESTRequest(
      method, GDPRBaseURL.value().Value(), path,
      [handler = std::move(handler)](const Networking::KVXRESTResponse& response) {
        if (handler) handler(&response);
      },
      parameters, Networking::KVXNetworkingManager::DEFAULT_TIME_OUT_SECONDS);
}

// Rebuilds the identifiers for the call, so the request carries what the providers report now.
// Without identifiers nothing is sent and the handler runs before this method returns, with null,
// which callers must expect.
void KVXUserDataRightsManager::MakeGDPRServerAPICall(Networking::KVXRESTMethod method,
                                                     const std::string& path, ServerAnswer handler,
                                                     bool addOptOut) {
  const Identifiers& identifiers = RebuildUserDataIdentifiers();
  if (identifiers.Count() == 0) {
    if (handler) handler(nullptr);
    return;
  }
  SendToConsentServer(method, path, identifiers, std::move(handler), addOptOut);
}

// Asks the server for a new data export and remembers its claim code and the present time, the two
// values HasValidPortabilityRequest works from. A body that can't be parsed turns the answer into
// a failure. The status passed on is Unknown in all cases, because this answer tells nothing about
// progress; OnLatestPortabilityStatusFetched shows it with the "received" text.
void KVXUserDataRightsManager::DoMakePortabilityRequest(StatusCallback callback) {
  const eng::ObjPtr<KVXUserDataRightsManager> self(this);
  MakeGDPRServerAPICall(
      Networking::KVXRESTMethod::POST, portabilityURL.value().Value(),
      [self, callback = std::move(callback)](const Networking::KVXRESTResponse* response) {
        bool success = rest::Succeeded(response);
        if (success && self) {
          try {
            const rt::Json json = rt::Json::Parse(response->content);
            const rt::Json* code = json.Find("claimCode");
            // A missing or non-string code is stored as empty, which HasValidPortabilityRequest
            // takes as no request.
            self->portabilityRequestClaimCode =
                code != nullptr && code->IsString() ? code->AsString() : std::string();
            self->portabilityRequestDateTime = KVXDateTime::Now();
          } catch (const std::exception&) {
            success = false;
          }
        }
        if (callback) callback(success, KVXPortabilityRequestStatuses::Unknown);
      },
      false);
}

// Looks up the state of the export named by the stored claim code, which is put into the path. The
// callback captures no manager, so it can answer after the manager is gone. A failed call or an
// unreadable body reports false with Unknown; a readable body without "requestStatus" reports true
// with Received.
void KVXUserDataRightsManager::DoFetchUsersPortabilityStatus(StatusCallback callback) {
  MakeGDPRServerAPICall(
      Networking::KVXRESTMethod::GET,
      rest::WithCode(portabilityStatusURL.value().Value(), portabilityRequestClaimCode),
      [callback = std::move(callback)](const Networking::KVXRESTResponse* response) {
        if (!rest::Succeeded(response)) {
          if (callback) callback(false, KVXPortabilityRequestStatuses::Unknown);
          return;
        }
        PortabilityRequestStatusResponse status;
        try {
          const rt::Json json = rt::Json::Parse(response->content);
          if (const rt::Json* code = json.Find("claimCode"); code != nullptr && code->IsString()) {
            status.claimCode = code->AsString();
          }
          if (const rt::Json* state = json.Find("requestStatus");
              state != nullptr && state->IsString()) {
            status.requestStatus = state->AsString();
          }
        } catch (const std::exception&) {
          if (callback) callback(false, KVXPortabilityRequestStatuses::Unknown);
          return;
        }
        if (callback) callback(true, status.GetPortabilityStatus());
      },
      false);
}

// Shared by consent withdrawal and data deletion. The local flags change after the server has
// accepted the request, so a failed call leaves the player's consent as it was. They are cleared
// before the callback runs, which therefore already sees the revoked state.
void KVXUserDataRightsManager::RevokeRequest(ResponseCallback callback) {
  MakeGDPRServerAPICall(
      Networking::KVXRESTMethod::POST, revokeURL.value().Value(),
      [callback = std::move(callback)](const Networking::KVXRESTResponse* response) {
        const bool success = rest::Succeeded(response);
        if (success) KVXUserDataRightsFlagHandler::instance().UserConsentRevoked();
        if (callback) callback(success);
      },
      false);
}

void KVXUserDataRightsManager::DoRevokeUserConsent(ResponseCallback callback) {
  RevokeRequest(std::move(callback));
}
void KVXUserDataRightsManager::DoDeleteMyData(ResponseCallback callback) {
  RevokeRequest(std::move(callback));
}

void KVXUserDataRightsManager::GoToPortabilityResultsWebSite() const {
  // Without a claim code there is no result page to address, so nothing opens.
  if (portabilityRequestClaimCode.empty()) return;
  eng::Application::OpenURL(
      rest::WithCode(publicPortabilityStatusURL.value().Value(), portabilityRequestClaimCode));
}

void KVXUserDataRightsManager::SaveMyData(KVXIStorageWriter* argWriter) {
  argWriter->SetString(PREFS_KEY_PORTABILITY_REQUEST_CLAIM_CODE, portabilityRequestClaimCode);
  argWriter->SetDateTime(PREFS_KEY_PORTABILITY_REQUEST_DATE_TIME, portabilityRequestDateTime);
}

// Restores the pair written by SaveMyData. Code and time belong together: the code tells that a
// request exists, the time tells whether it is still valid. With no saved code the empty default
// means no request.
void KVXUserDataRightsManager::LoadMyData(KVXIStorageReader* argReader) {
  portabilityRequestClaimCode =
      argReader->GetString(PREFS_KEY_PORTABILITY_REQUEST_CLAIM_CODE, "").Value();
  portabilityRequestDateTime =
      argReader->GetDateTime(PREFS_KEY_PORTABILITY_REQUEST_DATE_TIME, rt::DateTime());
}

// Null is ignored, as is a provider equal to one already listed, which would otherwise add its
// identifiers twice. Providers run in the order of registration on each rebuild.
void KVXUserDataRightsManager::RegisterUserDataIdentifierProvider(
    const IdentifierProvider& provider) {
  if (provider == nullptr) return;
  if (std::find(userDataIdentifierProviders.begin(), userDataIdentifierProviders.end(), provider) !=
      userDataIdentifierProviders.end()) {
    return;
  }
  userDataIdentifierProviders.push_back(provider);
}

// Reports a stored consent that the server has not confirmed yet, for example after an earlier
// send failed. It needs the designation to be set first, because that picks the flags to read.
// When there is nothing to report it returns without calling onServerResponse, so callers must not
// wait for an answer.
void KVXUserDataRightsManager::Initialize(ResponseCallback onServerResponse) {
  const KVXUserDataRightsFlagHandler& flags = KVXUserDataRightsFlagHandler::instance();
  if (!flags.HasUserConsented() || flags.HasUserConsentBeenAcknowledged()) return;
  DoGrantConsent(std::move(onServerResponse));
}

// Returns a reference to the member that the next rebuild clears, so use it at once and do not
// store it. A provider that throws is logged and skipped while the others still run; entries it
// had added before throwing stay in.
const KVXUserDataRightsManager::Identifiers&
KVXUserDataRightsManager::RebuildUserDataIdentifiers() {
  cachedUserDataIdentifiers.Clear();
  // A copy: a provider may register another one.
  const std::vector<IdentifierProvider> providers = userDataIdentifierProviders;
  for (const IdentifierProvider& provider : providers) {
    try {
      provider(cachedUserDataIdentifiers);
    } catch (const std::exception& error) {
      KVXLogger::LogError(std::string("User data identifier provider failed: ") + error.what());
    } catch (...) {
      KVXLogger::LogError("User data identifier provider failed.");
    }
  }
  return cachedUserDataIdentifiers;
}

// Sends the consent through the consentServer port and marks it acknowledged on success. With no
// identifiers or no port it answers false at once. On failure the flag stays as it was, so an
// unreported consent is tried again by the next Initialize.
void KVXUserDataRightsManager::DoGrantConsent(ResponseCallback callback) {
  const Identifiers& identifiers = RebuildUserDataIdentifiers();
  if (identifiers.Count() == 0 || !consentServer) {
    if (callback) callback(false);
    return;
  }
  const eng::ObjPtr<KVXUserDataRightsManager> self(this);
  // Held for the call: the server may answer at once and the answer may drop this manager.
  const ConsentServer server = consentServer;
  server(identifiers, [self, callback = std::move(callback)](bool success) {
    if (success) {
      KVXUserDataRightsFlagHandler& flags = KVXUserDataRightsFlagHandler::instance();
      // The event marks the change from unacknowledged to acknowledged, so this test has to come
      // before UserConsentAcknowledged below; after it the event would not fire. Repeated grants,
      // such as those that precede a revocation, raise no event once the flag is set. The flag is
      // written even if the manager is gone, as it belongs to the flag handler.
      if (!flags.HasUserConsentBeenAcknowledged() && self) {
        self->onConsentAcknowledged.Trigger(flags.didDenyConsentOnInitialPopup);
      }
      flags.UserConsentAcknowledged();
    }
    if (callback) callback(success);
  });
}

// Starts empty, and must be set before the privacy policy or the terms can open.
std::string KVXUserDataRightsManager::legalPagesHost;

void KVXUserDataRightsManager::DoCheckForGDPRAvailability(ResponseCallback callback) {
  // Offline or without a port the answer is false and comes before this method returns, so the
  // flows show their error box without waiting for a timeout.
  if (eng::Application::internetReachability() == eng::NetworkReachability::NotReachable ||
      !availabilityServer) {
    if (callback) callback(false);
    return;
  }
  // Held for the call: the answer may drop this manager.
  const auto server = availabilityServer;
  server([callback = std::move(callback)](bool available) {
    if (callback) callback(available);
  });
}

namespace user_data_rights_manager {

// The path is appended to the host as it stands, so it has to begin with a slash. Without a host
// the call logs an error and opens nothing.
void OpenLegalPage(std::string_view path) {
  if (KVXUserDataRightsManager::legalPagesHost.empty()) {
    KVXLogger::LogError("No host is set for the legal pages.");
    return;
  }
  eng::Application::OpenURL("https://" + KVXUserDataRightsManager::legalPagesHost +
                            std::string(path));
}

}  // namespace user_data_rights_manager

void KVXUserDataRightsManager::ShowPrivacyPolicy() {
  user_data_rights_manager::OpenLegalPage(PRIVACY_POLICY_PATH);
}
void KVXUserDataRightsManager::ShowTermsOfService() {
  user_data_rights_manager::OpenLegalPage(TERMS_OF_SERVICE_PATH);
}

// Decides whether the portability flow looks up the existing request or offers a new one. The age
// is compared in fractional days, so a request exactly PORTABILITY_REQUEST_VALID_DAYS old still
// counts and one slightly older does not.
bool KVXUserDataRightsManager::HasValidPortabilityRequest() const {
  if (portabilityRequestClaimCode.empty()) return false;
  return (KVXDateTime::Now() - portabilityRequestDateTime).TotalDays() <=
         PORTABILITY_REQUEST_VALID_DAYS;
}

}  // namespace KVX::UserDataRights

namespace ZVM::UserDataRights {

// Null both when there is no manager and when the installed one is of another type.
Manager_ZVM_User_Data_Rights* Manager_ZVM_User_Data_Rights::zvmInstance() {
  return dynamic_cast<Manager_ZVM_User_Data_Rights*>(instance().Get());
}

namespace user_data_rights_flows {

// The flows' texts are English whatever the player's language.
std::string English(std::string_view key) {
  return KVX::Localization::KVXLocalization::GetEnglishString(
      KVX::Localization::LocKeyFromName(key));
}

const eng::Color BLUE{0.0f, 0.0f, 1.0f, 1.0f};
const eng::Color GREY{0.5f, 0.5f, 0.5f, 1.0f};

// Null when there is no UI manager or it has no root. The result goes straight to the screens'
// Create functions, whose callers in turn check for a null screen.
eng::SceneObject* ScreensParent() {
  KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get();
  eng::LayoutRect* root = ui != nullptr ? ui->uiRoot() : nullptr;
  return root != nullptr ? root->GetSceneObject() : nullptr;
}

// Shows the screen through the UI manager; without one it is only made ready.
void Present(KVX::KVXIPresentableUIView* view) {
  if (view == nullptr) return;
  if (KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get()) {
    ui->ShowView(view);
  } else {
    view->ViewWillBeShown();
  }
}

}  // namespace user_data_rights_flows

// Zero in lastLoadingOperation means that no indicator is up. A second call while one shows does
// nothing, so one dismissal is enough however many steps of a flow asked for it. Without a UI
// manager the value stays 0.
void Manager_ZVM_User_Data_Rights::ShowLoadingIndicator() {
  if (lastLoadingOperation != 0) return;
  if (KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get()) {
    lastLoadingOperation = ui->ShowLoadingIndicator(nullptr, 0.0f, false);
  }
}

void Manager_ZVM_User_Data_Rights::DismissLoadingIndicator() {
  const uint32_t shown = lastLoadingOperation;
  // Cleared before the UI manager is called, so a repeated or nested dismissal finds 0 and
  // returns.
  lastLoadingOperation = 0;
  if (shown == 0) return;
  if (KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get())
    ui->DismissLoadingIndicator(shown);
}

// Ends a failed flow. It takes the loading indicator down itself, even when there is no UI manager
// to show the box, so failure paths can call it directly.
void Manager_ZVM_User_Data_Rights::ShowErrorPopup() {
  DismissLoadingIndicator();
  KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get();
  if (ui == nullptr) return;
  KVX::KVXMessageBoxConfig config;
  config.headerText = user_data_rights_flows::English("ZVM_GDPR_ERROR_HEADER");
  config.bodyText = user_data_rights_flows::English("ZVM_GDPR_ERROR_BODY");
  config.button1Text = user_data_rights_flows::English("ZVM_OK");
  config.button1Color = user_data_rights_flows::BLUE;
  ui->ShowMessageBox(config);
}

// Runs next once the server has answered the availability check, or shows the error box. The
// indicator is still up when next starts, so each function passed here has to dismiss it or hand
// it on to a later step that does. The answer may arrive after the manager is gone, and then
// nothing runs.
void Manager_ZVM_User_Data_Rights::WhenAvailable(void (Manager_ZVM_User_Data_Rights::*next)()) {
  const eng::ObjPtr<Manager_ZVM_User_Data_Rights> self(this);
  DoCheckForGDPRAvailability([self, next](bool available) {
    if (!self) return;
    if (available) {
      (self.Get()->*next)();
    } else {
      self->ShowErrorPopup();
    }
  });
}

// Asks before a step that can't be taken back lightly. The first button gets no action, so going
// back ends the flow with nothing sent; the second runs next if the manager still exists. Without
// a UI manager next does not run, so the flow can't go on unasked.
void Manager_ZVM_User_Data_Rights::ShowGoBackOrContinue(
    const char* titleKey, const char* bodyKey, void (Manager_ZVM_User_Data_Rights::*next)()) {
  KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get();
  if (ui == nullptr) return;
  const eng::ObjPtr<Manager_ZVM_User_Data_Rights> self(this);
  KVX::KVXMessageBoxConfig config;
  config.headerText = user_data_rights_flows::English(titleKey);
  config.bodyText = user_data_rights_flows::English(bodyKey);
  config.button1Text = user_data_rights_flows::English("ZVM_GDPR_RTBF_GO_BACK");
  config.button1Color = user_data_rights_flows::GREY;
  config.button2Text = user_data_rights_flows::English("ZVM_GDPR_RTBF_CONTINUE");
  config.button2Color = affirmativeButtonColor;
  config.button2Action = [self, next] {
    if (self) (self.Get()->*next)();
  };
  ui->ShowMessageBox(config);
}

// The indicator goes up before the check because the check can answer at once: the other way
// round, the dismissal would run first and the indicator would stay on screen.
void Manager_ZVM_User_Data_Rights::BeginPortabilityRequestFlow() {
  ShowLoadingIndicator();
  WhenAvailable(&Manager_ZVM_User_Data_Rights::ContinuePortabilityRequestFlow);
}

void Manager_ZVM_User_Data_Rights::BeginDeleteMyDataFlow() {
  ShowLoadingIndicator();
  WhenAvailable(&Manager_ZVM_User_Data_Rights::PromptDeleteMyData);
}

void Manager_ZVM_User_Data_Rights::BeginRevocationRequestFlow() {
  ShowLoadingIndicator();
  WhenAvailable(&Manager_ZVM_User_Data_Rights::PromptRevocation);
}

void Manager_ZVM_User_Data_Rights::ShowCaliforniaRightsPopup() {
  user_data_rights_flows::Present(
      Controller_ZVM_User_Data_Rights_Opt_Out::Create(user_data_rights_flows::ScreensParent()));
}

void Manager_ZVM_User_Data_Rights::OnCaliforniaRightsSettingChanged() {
  const eng::ObjPtr<Manager_ZVM_User_Data_Rights> self(this);
  // Listeners may destroy the manager, hence the test on the next line.
  onCaliforniaRightsSettingChanged.Trigger();
  if (!self) return;
  // Must come before DoGrantConsent: with the flag cleared, a failed send is made up for by a
  // later Initialize, and a successful one outside GDPR raises onConsentAcknowledged again.
  KVX::UserDataRights::KVXUserDataRightsFlagHandler::instance()
      .CCPA_ResetServerConsentAcknowledgement();
  // Not waited for. The message box below appears whatever the server answers.
  DoGrantConsent(nullptr);
  if (!self) return;
  KVX::KVXUIManager* ui = KVX::KVXUIManager::instance().Get();
  if (ui == nullptr) return;
  KVX::KVXMessageBoxConfig config;
  config.headerText = user_data_rights_flows::English("ZVM_CCPA_CALIFORNIA_RIGHTS_TITLE");
  config.bodyText = user_data_rights_flows::English("ZVM_CCPA_CALIFORNIA_NEXT_LAUNCH_BODY");
  config.button1Text = user_data_rights_flows::English("ZVM_OK");
  config.button1Color = user_data_rights_flows::GREY;
  ui->ShowMessageBox(config);
}

void Manager_ZVM_User_Data_Rights::ContinuePortabilityRequestFlow() {
  const eng::ObjPtr<Manager_ZVM_User_Data_Rights> self(this);
  // With a valid request the indicator stays up during the lookup, and
  // OnLatestPortabilityStatusFetched takes it down. Otherwise the player has to confirm a new
  // request on a screen, so it is dismissed first.
  if (HasValidPortabilityRequest()) {
    DoFetchUsersPortabilityStatus(
        [self](bool success, KVX::UserDataRights::KVXPortabilityRequestStatuses status) {
          if (self) self->OnLatestPortabilityStatusFetched(success, status);
        });
    return;
  }
  DismissLoadingIndicator();
  auto* screen =
      Controller_ZVM_User_Data_Rights_Confirmation::Create(user_data_rights_flows::ScreensParent());
  if (screen == nullptr) return;
  // Confirming runs two calls in a row: the grant, which has the server take the current
  // identifiers, then the portability request. A refused grant ends in the error box and no
  // request is sent.
  screen->SetTitleText(user_data_rights_flows::English("ZVM_GDPR_SETTINGS_PORTABILITY"))
      .SetMainText(user_data_rights_flows::English("ZVM_GDPR_CONFIRMATION_PORTABILITY_BODY"))
      .SetConfirmationCode(
          user_data_rights_flows::English("ZVM_GDPR_CCPA_CONFIRMATION_PORTABILITY_CODE"))
      .SetCopyConfirmButton([self] {
        if (!self) return;
        self->ShowLoadingIndicator();
        self->DoGrantConsent([self](bool granted) {
          if (!self) return;
          if (!granted) {
            self->ShowErrorPopup();
            return;
          }
          self->DoMakePortabilityRequest(
              [self](bool success, KVX::UserDataRights::KVXPortabilityRequestStatuses status) {
                if (self) self->OnLatestPortabilityStatusFetched(success, status);
              });
          // Fires once the request is handed over, not when it is answered. The test is needed
          // again because the request can answer before it returns, and that answer may drop the
          // manager.
          if (self) self->onPortabilityRequestSubmitted.Trigger();
        });
      });
  user_data_rights_flows::Present(screen);
  if (self) onPortabilityRequestPromptShow.Trigger();
}

// End point of both the lookup and the new request. Received and Unknown keep the default text,
// Opened and InProgress share the "in progress" text, and Completed gets the "ready" one.
void Manager_ZVM_User_Data_Rights::OnLatestPortabilityStatusFetched(
    bool success, KVX::UserDataRights::KVXPortabilityRequestStatuses status) {
  using Statuses = KVX::UserDataRights::KVXPortabilityRequestStatuses;
  if (!success) {
    ShowErrorPopup();
    return;
  }
  DismissLoadingIndicator();
  const char* key = "ZVM_GDPR_PORTABILITY_STATUS_RECEIVED";
  if (status == Statuses::Opened || status == Statuses::InProgress)
    key = "ZVM_GDPR_PORTABILITY_STATUS_IN_PROGRESS";
  if (status == Statuses::Completed) key = "ZVM_GDPR_PORTABILITY_STATUS_READY";
  auto* screen = Controller_ZVM_User_Data_Rights_Request_Status::Create(
      user_data_rights_flows::ScreensParent());
  if (screen == nullptr) return;
  screen->SetStatusText(user_data_rights_flows::English(key))
      .SetClaimCode(GetPortabilityRequestCode());
  user_data_rights_flows::Present(screen);
}

// Confirmation step of the revocation flow, reached from the "continue" button of the prompt.
// Passing true to ConfirmRevocation selects DoRevokeUserConsent; the deletion flow passes false
// and gets DoDeleteMyData.
void Manager_ZVM_User_Data_Rights::ContinueRevocationRequestFlow() {
  const eng::ObjPtr<Manager_ZVM_User_Data_Rights> self(this);
  auto* screen =
      Controller_ZVM_User_Data_Rights_Confirmation::Create(user_data_rights_flows::ScreensParent());
  if (screen == nullptr) return;
  screen->SetTitleText(user_data_rights_flows::English("ZVM_GDPR_SETTINGS_REVOKE_CONSENT_TITLE"))
      .SetMainText(user_data_rights_flows::English("ZVM_GDPR_CONFIRMATION_RTBF_BODY"))
      .SetConfirmationCode(user_data_rights_flows::English("ZVM_GDPR_SETTINGS_REVOKE_CONSENT"))
      .SetDeleteConfirmButton(
          user_data_rights_flows::English("ZVM_GDPR_SETTINGS_REVOKE_CONSENT_TITLE"), [self] {
            if (self)
              self->ConfirmRevocation("ZVM_GDPR_SETTINGS_REVOKE_CONSENT_TITLE",
                                      "ZVM_GDPR_REVOKED_FINAL_BODY", true);
          });
  user_data_rights_flows::Present(screen);
}

void Manager_ZVM_User_Data_Rights::ContinueDeleteMyDataFlow() {
  const eng::ObjPtr<Manager_ZVM_User_Data_Rights> self(this);
  auto* screen =
      Controller_ZVM_User_Data_Rights_Confirmation::Create(user_data_rights_flows::ScreensParent());
  if (screen == nullptr) return;
  screen->SetTitleText(user_data_rights_flows::English("ZVM_GDPR_SETTINGS_RTBF"))
      .SetMainText(user_data_rights_flows::English("ZVM_GDPR_CONFIRMATION_RTBF_BODY"))
      .SetConfirmationCode(user_data_rights_flows::English("ZVM_GDPR_CONFIRMATION_RTBF_CODE"))
      .SetDeleteConfirmButton(user_data_rights_flows::English("ZVM_GDPR_SETTINGS_RTBF"), [self] {
        if (self)
          self->ConfirmRevocation("ZVM_GDPR_SETTINGS_RTBF", "ZVM_GDPR_RTBF_FINAL_BODY", false);
      });
  user_data_rights_flows::Present(screen);
}

// Grants consent first and, if that succeeds, sends the revocation or deletion, then shows the
// closing screen. The two keys are kept as plain pointers until the last answer arrives, so they
// must be string literals or live as long; a temporary string's c_str() would dangle.
void Manager_ZVM_User_Data_Rights::ConfirmRevocation(const char* titleKey, const char* finalBodyKey,
                                                     bool deleteLocalData) {
  const eng::ObjPtr<Manager_ZVM_User_Data_Rights> self(this);
  ShowLoadingIndicator();
  DoGrantConsent([self, titleKey, finalBodyKey, deleteLocalData](bool granted) {
    if (!self) return;
    if (!granted) {
      self->ShowErrorPopup();
      return;
    }
    const auto answer = [self, titleKey, finalBodyKey, deleteLocalData](bool success) {
      if (!self) return;
      // Dismissed before the result is looked at, since either outcome puts something else on
      // screen.
      self->DismissLoadingIndicator();
      if (!success) {
        self->ShowErrorPopup();
        return;
      }
      if (deleteLocalData) {
        if (KVX::KVXAppManager* app = KVX::KVXAppManager::instance().Get())
          app->DeleteLocalData(false);
      }
      // Deleting the local data may take the manager with it, so it is tested again before the
      // closing screen is built.
      if (!self) return;
      auto* screen =
          Controller_ZVM_User_Data_Rights_Revoked::Create(user_data_rights_flows::ScreensParent());
      if (screen == nullptr) return;
      screen->SetTitleText(user_data_rights_flows::English(titleKey))
          .SetMainText(user_data_rights_flows::English(finalBodyKey));
      user_data_rights_flows::Present(screen);
    };
    // Both calls take the same answer handler, so success and failure are treated alike in the two
    // flows from here on.
    if (deleteLocalData) {
      self->DoRevokeUserConsent(answer);
    } else {
      self->DoDeleteMyData(answer);
    }
  });
}

// Runs after the availability check with the indicator still up, so it is dismissed before the box
// appears. The event follows the call that shows the prompt, and is raised even when there is no
// UI manager to show it.
void Manager_ZVM_User_Data_Rights::PromptDeleteMyData() {
  const eng::ObjPtr<Manager_ZVM_User_Data_Rights> self(this);
  DismissLoadingIndicator();
  ShowGoBackOrContinue("ZVM_GDPR_RTBF_HEADER", "ZVM_GDPR_RTBF_BODY",
                       &Manager_ZVM_User_Data_Rights::ContinueDeleteMyDataFlow);
  if (self) onDeleteMyDataPromptShown.Trigger();
}

void Manager_ZVM_User_Data_Rights::PromptRevocation() {
  const eng::ObjPtr<Manager_ZVM_User_Data_Rights> self(this);
  DismissLoadingIndicator();
  ShowGoBackOrContinue("ZVM_GDPR_SETTINGS_REVOKE_CONSENT_TITLE", "ZVM_GDPR_REVOKE_WARNING_BODY",
                       &Manager_ZVM_User_Data_Rights::ContinueRevocationRequestFlow);
  // The manager is tested once more because showing the box runs UI code that might have dropped
  // it.
  if (self) onRevocationPromptShown.Trigger();
}

}  // namespace ZVM::UserDataRights
