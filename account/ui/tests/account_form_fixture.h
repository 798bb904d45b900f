// The account forms' set-up: the account server fixture (the recording loopback game server,
// the real client data on a fresh folder), label texts that show their format arguments, the
// constants the validators read, and builders for the fields the forms' layouts hold.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "account/login/process/tests/account_server_fixture.h"
#include "account/profile/tests/outgame_driver_double.h"
#include "data/client/manager_client_info.h"
#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "ui/kit/tests/editable_localize_tables.h"
#include "ui/kit/ui_button.h"
#include "ui/kit/widgets/e_advanced_input_field_p_2.h"

namespace account_form_fixture {

using namespace account_server_fixture;
using Field = Corvel::UI::Component::E_Advanced_Input_Field_P_2;

// "<key>" for every key, and "<key> {0}" for the keys that take one argument.
struct FormTexts final : Corvel::Util::ILocalizedStrings {
  std::map<std::string, std::string, std::less<>> texts;
  std::string GetString(std::string_view key) override;
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override;
};

void Constant(const std::string& key, const std::string& value);

// A row of the country table: its code, its dialling code and its SMS rank (-1: no SMS).
void AddCountry(const char* code, const char* dial, int smsOrder);

eng::Label* AddLabel(const char* name, eng::SceneObject* parent);

// A field with its text label, its validation marks on and, when limit > 0, a character limit.
Field* AddField(const char* name, eng::SceneObject* parent, int limit = 0);

Corvel::UI::UIButton* AddButton(const char* name, eng::SceneObject* parent);

// The login account: its e-mail login key, its verified address and a session.
void LoginAccount(const std::string& emailKey, const std::string& verified);

class AccountFormTest : public AccountServerTest {
 public:
  AccountFormTest();
  ~AccountFormTest() override;
  void SetUp() override;
  // The paths of the requests since the last Mark, in order.
  std::vector<std::string> Sent() const;
  void Mark() { from_ = server.RequestCount(); }
  // The reply after half a second.
  void Delayed(const std::string& path, RpcReply reply);
  std::string ArgsOf(const std::string& path) const;
  // Frames until the answers on their way, delayed ones too, have been delivered: no
  // game-server call in flight on ten frames in a row, within 20 s of real time.
  bool Settle();
  // Whether a message of any level contains the text.
  bool Logged(const std::string& text) const;

  // What the screens asked of the out-game driver.
  std::shared_ptr<outgame_driver_double::OutgameDriverDouble> outgame_;
  std::shared_ptr<FormTexts> texts_;
  std::shared_ptr<editable_localize_tables::Tables> tables_;
  eng::LogCapture log_;
  std::size_t from_ = 0;
};

}  // namespace account_form_fixture
