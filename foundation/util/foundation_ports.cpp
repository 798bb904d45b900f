#include "foundation/util/foundation_ports.h"

#include "engine/runtime/exception.h"
#include "engine/runtime/static_reset.h"

namespace Corvel::Util {
namespace foundation_ports_detail {

struct Slots {
  std::shared_ptr<ISignedInAccount> account;
  std::shared_ptr<ILocalizedStrings> strings;
  std::shared_ptr<IGameSettings> settings;
  std::shared_ptr<IEmailValidation> email;
};

Slots& Get() {
  static Slots slots;
  static const bool registered = rt::StaticReset::Register([] { slots = Slots{}; });
  (void)registered;
  return slots;
}

}  // namespace foundation_ports_detail

void FoundationPorts::SetSignedInAccount(std::shared_ptr<ISignedInAccount> port) {
  foundation_ports_detail::Get().account = std::move(port);
}
void FoundationPorts::SetLocalizedStrings(std::shared_ptr<ILocalizedStrings> port) {
  foundation_ports_detail::Get().strings = std::move(port);
}
void FoundationPorts::SetGameSettings(std::shared_ptr<IGameSettings> port) {
  foundation_ports_detail::Get().settings = std::move(port);
}
void FoundationPorts::SetEmailValidation(std::shared_ptr<IEmailValidation> port) {
  foundation_ports_detail::Get().email = std::move(port);
}

std::string FoundationPorts::AccountUlid() {
  const auto& port = foundation_ports_detail::Get().account;
  return port ? port->AccountUlid() : std::string();
}

std::string FoundationPorts::GetString(std::string_view key) {
  const auto& port = foundation_ports_detail::Get().strings;
  if (port) return port->GetString(key);
  if (key.empty()) return {};
  return "@" + std::string(key);
}

std::string FoundationPorts::GameCode() {
  const auto& port = foundation_ports_detail::Get().settings;
  return port ? port->Code() : std::string();
}

bool FoundationPorts::IsValidEmail(std::string_view email) {
  const auto& port = foundation_ports_detail::Get().email;
  if (!port) throw rt::InvalidOperationException("No e-mail validation is registered.");
  return port->IsValidEmail(email);
}

}  // namespace Corvel::Util
