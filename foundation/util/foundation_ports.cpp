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
  std::shared_ptr<IServerClock> clock;
  std::shared_ptr<ICurrencyExchange> currency;
  std::shared_ptr<ISoundRequests> sounds;
  std::shared_ptr<ISpriteTables> sprites;
};

Slots& Get() {
  static Slots slots;
  static const bool registered = rt::StaticReset::Register([] { slots = Slots{}; });
  (void)registered;
  return slots;
}

template <class Port>
Port& Require(const std::shared_ptr<Port>& port, const char* what) {
  if (!port) throw rt::InvalidOperationException(std::string("No ") + what + " is registered.");
  return *port;
}

}  // namespace foundation_ports_detail

std::string ILocalizedStrings::GetString(std::string_view key,
                                         std::span<const rt::FormatArg> values) {
  const std::string text = GetString(key);
  if (key.empty() || (!text.empty() && text[0] == '@' && std::string_view(text).substr(1) == key))
    return text;
  std::string out;
  try {
    rt::FormatListTo(out, *CurrentCultureInfo(), text, values.data(), values.size());
  } catch (const rt::FormatException&) {
  }
  return out;
}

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
void FoundationPorts::SetServerClock(std::shared_ptr<IServerClock> port) {
  foundation_ports_detail::Get().clock = std::move(port);
}
void FoundationPorts::SetSoundRequests(std::shared_ptr<ISoundRequests> port) {
  foundation_ports_detail::Get().sounds = std::move(port);
}
void FoundationPorts::SetSpriteTables(std::shared_ptr<ISpriteTables> port) {
  foundation_ports_detail::Get().sprites = std::move(port);
}
std::shared_ptr<IPlayingSound> FoundationPorts::PlaySound(std::string_view code, float delayScale) {
  const std::shared_ptr<ISoundRequests> port = foundation_ports_detail::Get().sounds;
  return port ? port->PlaySound(code, delayScale) : nullptr;
}
std::shared_ptr<ISpritePathTable> FoundationPorts::LoadCommonIconTable() {
  const std::shared_ptr<ISpriteTables> port = foundation_ports_detail::Get().sprites;
  return port ? port->LoadCommonIconTable() : nullptr;
}
std::shared_ptr<ISpritePathTable> FoundationPorts::LoadCountryFlagTable() {
  const std::shared_ptr<ISpriteTables> port = foundation_ports_detail::Get().sprites;
  return port ? port->LoadCountryFlagTable() : nullptr;
}
void FoundationPorts::SetCurrencyExchange(std::shared_ptr<ICurrencyExchange> port) {
  foundation_ports_detail::Get().currency = std::move(port);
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

namespace Corvel::Util {

std::string FoundationPorts::GetString(std::string_view key,
                                       std::span<const rt::FormatArg> values) {
  const auto& port = foundation_ports_detail::Get().strings;
  return port ? port->GetString(key, values) : GetString(key);
}

bool FoundationPorts::HasLocalizedStrings() {
  return foundation_ports_detail::Get().strings != nullptr;
}

std::shared_ptr<const rt::Culture> FoundationPorts::LanguageCulture() {
  const auto& port = foundation_ports_detail::Get().strings;
  std::shared_ptr<const rt::Culture> culture = port ? port->CurrentCultureInfo() : nullptr;
  return culture ? culture : rt::Culture::Get("");
}

rt::DateTime FoundationPorts::CurrentServerTime() {
  return foundation_ports_detail::Require(foundation_ports_detail::Get().clock, "server clock")
      .GetCurrentTime();
}
rt::DateTime FoundationPorts::CurrentServerTimePST() {
  return foundation_ports_detail::Require(foundation_ports_detail::Get().clock, "server clock")
      .GetCurrentTimePST();
}

std::string FoundationPorts::MonetarySymbol() {
  return foundation_ports_detail::Require(foundation_ports_detail::Get().currency,
                                          "currency service")
      .MonetarySymbol();
}
rt::Decimal FoundationPorts::ExchangeRateConversion(const rt::Decimal& value) {
  return foundation_ports_detail::Require(foundation_ports_detail::Get().currency,
                                          "currency service")
      .ExchangeRateConversion(value);
}

}  // namespace Corvel::Util
