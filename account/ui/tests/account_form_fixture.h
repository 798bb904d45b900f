// The account forms' set-up: the account server fixture (the recording loopback game server,
// the real client data on a fresh folder), label texts that show their format arguments, the
// constants the validators read, and builders for the fields the forms' layouts hold.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "account/login/process/tests/account_server_fixture.h"
#include "data/client/manager_client_info.h"
#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/scene_object.h"
#include "ui/kit/tests/editable_localize_tables.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "ui/kit/ui_button.h"
#include "ui/kit/widgets/e_advanced_input_field_p_2.h"

namespace account_form_fixture {

using namespace account_server_fixture;
using Field = Corvel::UI::Component::E_Advanced_Input_Field_P_2;

// "<key>" for every key, and "<key> {0}" for the keys that take one argument.
struct FormTexts final : Corvel::Util::ILocalizedStrings {
  std::map<std::string, std::string, std::less<>> texts;
  std::string GetString(std::string_view key) override {
    auto it = texts.find(key);
    return it != texts.end() ? it->second : "<" + std::string(key) + ">";
  }
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override { return rt::Culture::Get("en-US"); }
};

inline void Constant(const std::string& key, const std::string& value) {
  auto record = std::make_shared<Corvel::Data::Data_Constant>();
  record->Key = key;
  record->Value = rt::NStr(value);
  Corvel::Data::Manager_Table_Data::Instance().Container_Constant_Data()->AddData(record);
}

inline eng::Label* AddLabel(const char* name, eng::SceneObject* parent) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  return object->AddComponent<eng::Label>();
}

// A field with its text label, its validation marks on and, when limit > 0, a character limit.
inline Field* AddField(const char* name, eng::SceneObject* parent, int limit = 0) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  auto* field = object->AddComponent<Field>();
  field->SetTextComponent(AddLabel("Text", object));
  field->m_UseValidationCheck = true;
  field->m_ValidationCheckInvalidTransform = eng::SceneObject::Create("Invalid", object);
  field->m_ValidationCheckText.SetComponent(AddLabel("Message", object));
  if (limit > 0) {
    field->m_UseCharacterLimit = true;
    field->m_CharacterLimitValue = limit;
  }
  return field;
}

inline Corvel::UI::UIButton* AddButton(const char* name, eng::SceneObject* parent) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  auto* button = object->AddComponent<Corvel::UI::UIButton>();
  button->m_Text.SetComponent(AddLabel("Label", object));
  return button;
}

// The login account: its e-mail login key, its verified address and a session.
inline void LoginAccount(const std::string& emailKey, const std::string& verified) {
  auto login = rt::New<S::Response_Login>(SignedIn());
  login->accountInfo = Account(emailKey);
  login->accountInfo->VerifyEmail = rt::NStr(verified);
  Corvel::Data::Manager_Client_Info::Instance().Apply(login, P::EMAIL);
}

class AccountFormTest : public AccountServerTest {
 public:
  void SetUp() override {
    AccountServerTest::SetUp();
    texts_ = std::make_shared<FormTexts>();
    Corvel::Util::FoundationPorts::SetLocalizedStrings(texts_);
    tables_ = std::make_shared<editable_localize_tables::Tables>();
    tables_->texts = {{"send", "Send"}, {"resend", "Resend"}, {"delay", "wait {0}"}};
    Corvel::LocalizePorts::SetTables(tables_);
    Constant("Outgame_AuthCode_Length", "4");
  }
  // The paths of the requests since the last Mark, in order.
  std::vector<std::string> Sent() const {
    std::vector<std::string> sent;
    const std::vector<RpcRequest> requests = server.Requests();
    for (std::size_t i = from_; i < requests.size(); ++i) sent.push_back(requests[i].method);
    return sent;
  }
  void Mark() { from_ = server.RequestCount(); }
  // The reply after half a second.
  void Delayed(const std::string& path, RpcReply reply) {
    reply.delay_ms = 500;
    Answer(path, reply);
  }
  std::string ArgsOf(const std::string& path) const {
    auto request = Last(path);
    if (!request) return "(not sent)";
    std::string joined;
    for (const std::string& arg : Args(*request)) joined += (joined.empty() ? "" : " ") + arg;
    return joined;
  }
  // Runs frames for this much real time, so that delayed answers have arrived.
  void WaitReal(double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    driver.TickUntilWithin([end] { return std::chrono::steady_clock::now() >= end; }, seconds + 5);
  }
  // Whether a message of any level contains the text.
  bool Logged(const std::string& text) const {
    for (const auto& entry : log_.Entries()) {
      if (entry.message.find(text) != std::string::npos) return true;
    }
    return false;
  }

  std::shared_ptr<FormTexts> texts_;
  std::shared_ptr<editable_localize_tables::Tables> tables_;
  eng::LogCapture log_;
  std::size_t from_ = 0;
};

}  // namespace account_form_fixture
