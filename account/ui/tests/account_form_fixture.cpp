/*
 * Seeds the data, widgets and replies that the account form tests share. SetUp first runs the
 * account server fixture's own set-up, then installs the out-game driver double, the string source
 * and the localization tables. Free functions add rows to the lookup tables or build a field or
 * button with its labels under a given parent. Request checks work from a mark: Mark stores the
 * server's request count in from_, and Sent lists what arrived after it. Settle runs frames until
 * no game-server call is left in flight.
 */
#include "account/ui/tests/account_form_fixture.h"

namespace account_form_fixture {

std::string FormTexts::GetString(std::string_view key) {
  auto it = texts.find(key);
  // An unknown key comes back in angle brackets, so a test that forgot a text sees "<some_key>" in
  // the label and not an empty string.
  return it != texts.end() ? it->second : "<" + std::string(key) + ">";
}

std::shared_ptr<const rt::Culture> FormTexts::CurrentCultureInfo() {
  return rt::Culture::Get("en-US");
}

void Constant(const std::string& key, const std::string& value) {
  auto record = std::make_shared<Corvel::Data::Data_Constant>();
  record->Key = key;
  record->Value = rt::NStr(value);
  Corvel::Data::Manager_Table_Data::Instance().Container_Constant_Data()->AddData(record);
}

void AddCountry(const char* code, const char* dial, int smsOrder) {
  auto country = std::make_shared<Corvel::Data::Data_Country>();
  country->Code = code;
  country->Dial = dial;
  country->SMSOrder = smsOrder;
  Corvel::Data::Manager_Table_Data::Instance().Container_Country_Data()->AddData(country);
}

eng::Label* AddLabel(const char* name, eng::SceneObject* parent) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  return object->AddComponent<eng::Label>();
}

Field* AddField(const char* name, eng::SceneObject* parent, int limit) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  auto* field = object->AddComponent<Field>();
  field->SetTextComponent(AddLabel("Text", object));
  field->m_UseValidationCheck = true;
  field->m_ValidationCheckInvalidTransform = eng::SceneObject::Create("Invalid", object);
  field->m_ValidationCheckText.SetComponent(AddLabel("Message", object));
  // With the default limit of 0 the field keeps its character limit switched off; a limit of 4
  // gives a field that counts as full at four characters.
  if (limit > 0) {
    field->m_UseCharacterLimit = true;
    field->m_CharacterLimitValue = limit;
  }
  return field;
}

Corvel::UI::UIButton* AddButton(const char* name, eng::SceneObject* parent) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  auto* button = object->AddComponent<Corvel::UI::UIButton>();
  button->m_Text.SetComponent(AddLabel("Label", object));
  return button;
}

void LoginAccount(const std::string& emailKey, const std::string& verified) {
  auto login = rt::New<S::Response_Login>(SignedIn());
  login->accountInfo = Account(emailKey);
  login->accountInfo->VerifyEmail = rt::NStr(verified);
  Corvel::Data::Manager_Client_Info::Instance().Apply(login, P::EMAIL);
}

AccountFormTest::AccountFormTest() = default;
AccountFormTest::~AccountFormTest() = default;

void AccountFormTest::SetUp() {
  AccountServerTest::SetUp();
  // The screens reach the out-game driver through its port, as at start-up.
  outgame_ = outgame_driver_double::InstallOutgameDriverDouble();
  texts_ = std::make_shared<FormTexts>();
  Corvel::Util::FoundationPorts::SetLocalizedStrings(texts_);
  tables_ = std::make_shared<editable_localize_tables::Tables>();
  // The {0} in the delay text takes the seconds left, so a label reads "wait 180" and the
  // countdown can be followed from the button alone.
  tables_->texts = {{"send", "Send"}, {"resend", "Resend"}, {"delay", "wait {0}"}};
  Corvel::LocalizePorts::SetTables(tables_);
  Constant("Outgame_AuthCode_Length", "4");
}

std::vector<std::string> AccountFormTest::Sent() const {
  std::vector<std::string> sent;
  const std::vector<RpcRequest> requests = server.Requests();
  // Starting at from_ leaves earlier requests out: with two requests before the mark and three in
  // all, just the third path is returned.
  for (std::size_t i = from_; i < requests.size(); ++i) sent.push_back(requests[i].method);
  return sent;
}

void AccountFormTest::Delayed(const std::string& path, RpcReply reply) {
  reply.delay_ms = 500;
  Answer(path, reply);
}

std::string AccountFormTest::ArgsOf(const std::string& path) const {
  auto request = Last(path);
  // A request that never went out must not look like one sent without arguments, which would give
  // an empty string.
  if (!request) return "(not sent)";
  std::string joined;
  for (const std::string& arg : Args(*request)) joined += (joined.empty() ? "" : " ") + arg;
  return joined;
}

bool AccountFormTest::Settle() {
  return driver.TickUntilSteady([] { return wrapper_testing::NoCallInFlight(); }, 10, 20.0);
}

bool AccountFormTest::Logged(const std::string& text) const {
  for (const auto& entry : log_.Entries()) {
    if (entry.message.find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace account_form_fixture
