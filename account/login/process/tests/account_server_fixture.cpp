/*
 * Builds the environment an account test runs in and gives it ways to script the server and read
 * back what happened. SetUp points the engine at a fresh data folder, installs the fixed texts,
 * the application ports and the Google plug-in, and then connects. Moves, the parameter objects'
 * callbacks and CloseErrorBox append to string lists; when a test gives them all moves_, that one
 * vector holds their relative order. A test scripts a reply with Answer, runs the operation, and
 * then inspects the requests through Paths, Last and Args.
 */
#include "account/login/process/tests/account_server_fixture.h"

namespace account_server_fixture {

void Moves::Logout() {
  log->push_back("logout");
}

void Moves::Restart() {
  log->push_back("restart");
}

void Moves::ApplicationQuit() {
  log->push_back("quit");
}

void Moves::ReloadLobby() {
  log->push_back("reload lobby");
}

void Moves::OpenHelpCS() {
  log->push_back("help");
}

// An unknown key comes back in angle brackets, so an asked-for EXIST_PLATFORM_USER reads
// "<EXIST_PLATFORM_USER>" and a test can assert which key was used.
std::string Texts::GetString(std::string_view key) {
  static const std::map<std::string, std::string, std::less<>> formats = {
      {"loginban_popup_date", "Until {0}"},
      {"responsible_gaming_login_popup_date", "From {0} to {1}"}};
  auto it = formats.find(key);
  return it != formats.end() ? it->second : "<" + std::string(key) + ">";
}

std::shared_ptr<const rt::Culture> Texts::CurrentCultureInfo() {
  return rt::Culture::Get("en-US");
}

std::vector<std::string> Args(const RpcRequest& request) {
  return testing_support::RenderMessagePackElements(request.body);
}

// The entries are positional: Account("k") puts the guest key in slot 0 and "k" in slot 2, and
// leaves the other four empty.
rt::Ref<S::Info_Account> Account(const std::string& emailKey) {
  auto account = rt::New<S::Info_Account>();
  account->loginStatus =
      rt::NList<rt::NStr>{rt::NStr("guest-key"), rt::NStr(""), rt::NStr(emailKey),
                          rt::NStr(""),          rt::NStr(""), rt::NStr("")};
  return account;
}

// With blockType 0 blockInfo stays null; another value attaches a record of that type with fixed
// dates.
S::Response_Login SignedIn(int blockType) {
  S::Response_Login login;
  login.sessionKey = rt::NStr("session-9");
  login.accountInfo = Account();
  if (blockType != 0) {
    login.blockInfo = rt::New<S::BlockInfo>();
    login.blockInfo->blockType = blockType;
    login.blockInfo->startDate = rt::DateTime(2026, 3, 4, 5, 6, 7);
    login.blockInfo->endDate = rt::DateTime(2027, 11, 12, 13, 14, 15);
  }
  return login;
}

AccountServerTest::AccountServerTest() = default;
AccountServerTest::~AccountServerTest() = default;

void AccountServerTest::SetUp() {
  eng::RunConfig config;
  config.data_folder = folder_.Path().string();
  eng::Application::Configure(config);
  Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<Texts>());
  // One object serves both ports, so calls through either land in moves_ in the order they were
  // made.
  auto moves = std::make_shared<Moves>(&moves_);
  A::LoginPorts::SetAppState(moves);
  A::LoginPorts::SetOutgame(moves);
  auto sdk = std::make_shared<eng::sdk::SignInSdk>();
  sdk->SetSupported(true);
  google_ = sdk;
  Corvel::Plugins::PluginsProvider::Instance()->SetLoginPlugin(
      P::GOOGLE, std::make_shared<Corvel::Plugins::SignInLoginPlugin>(sdk));
  Connected();
}

void AccountServerTest::TearDown() {
  K::Manager_UI_Popup::CloseAll();
}

void AccountServerTest::Answer(const std::string& path, RpcReply reply) {
  server.Handle("/" + path, [reply](const RpcRequest&) { return reply; });
}

std::vector<std::string> AccountServerTest::Paths() const {
  std::vector<std::string> paths;
  for (const RpcRequest& request : server.Requests()) paths.push_back(request.method);
  return paths;
}

// Later matches overwrite earlier ones, so the newest request wins; no match gives nullopt. The
// path is passed without its leading slash.
std::optional<RpcRequest> AccountServerTest::Last(const std::string& path) const {
  std::optional<RpcRequest> found;
  for (const RpcRequest& request : server.Requests()) {
    if (request.method == "/" + path) found = request;
  }
  return found;
}

std::vector<std::string> AccountServerTest::Boxes() {
  std::vector<std::string> titles;
  for (const auto& box : K::Manager_UI_Popup::OpenBoxes()) titles.push_back(box->TitleKey());
  return titles;
}

void AccountServerTest::CloseErrorBox() {
  ASSERT_TRUE(driver.TickUntilWithin([] { return !K::Manager_UI_Popup::OpenBoxes().empty(); }, 10));
  auto box = K::Manager_UI_Popup::OpenBoxes().front();
  // The entry is written before OK is pressed, so it precedes whatever callback the closing sets
  // off.
  moves_.push_back("box " + box->TitleKey() + ": " + box->MessageText());
  box->PressOk();
}

void AccountServerTest::SignInAsGuest() {
  auto login = rt::New<S::Response_Login>(SignedIn());
  Corvel::Data::Manager_Client_Info::Instance().Apply(login, P::GUEST);
}

SignInParam::ErrorCallback SignInParam::OnError() const {
  // Copying the pointer instead of capturing `this` lets the callback outlive the parameter
  // object, though not the vector.
  auto* out = log;
  return [out](P t, ErrorCode code) {
    if (out) out->push_back("OnError " + rt::ToString(t) + " " + rt::ToString(code));
  };
}

std::function<void(P)> SignUpParam::OnExistLoginKeyError() const {
  auto* out = log;
  return [out](P t) { out->push_back("OnExistLoginKeyError " + rt::ToString(t)); };
}

Corvel::Item::ProfileData RegisterParam::ProfileData() const {
  return Corvel::Item::ProfileData::Create(7, 0, 0, 3, 0, nullptr, "");
}

std::function<void()> RegisterParam::OnExistGuestError() const {
  auto* out = log;
  return [out] { out->push_back("OnExistGuestError"); };
}

std::function<void()> PasswordParam::OnPasswordError() const {
  auto* out = log;
  return [out] { out->push_back("OnPasswordError"); };
}

std::function<void()> PasswordParam::OnNewPasswordError() const {
  auto* out = log;
  return [out] { out->push_back("OnNewPasswordError"); };
}

}  // namespace account_server_fixture
