#include "framework/services/kvx_networking_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/core/base/kvx_framework_services_port.h"
#include "framework/services/kvx_framework_services_registration.h"
#include "framework/services/localization/kvx_localization.h"

namespace {

TEST(KVXNetworkingManagerTest, EncodesAsUriDataString) {
  struct Case {
    rt::NStr in;
    std::string out;
  };
  const Case cases[] = {
      {rt::NStr(), ""},
      {"", ""},
      {"AZaz09-._~", "AZaz09-._~"},
      {"a b&c=d/e?f#g", "a%20b%26c%3Dd%2Fe%3Ff%23g"},
      {"1.0.0+build", "1.0.0%2Bbuild"},
      {"\xC3\xA9\xE2\x82\xAC", "%C3%A9%E2%82%AC"},  // é €
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in.Value());
    EXPECT_EQ(KVX::KVXNetworkingManager::UrlEncode(c.in), c.out);
  }
}

TEST(KVXNetworkingManagerTest, LongTextsEncodeInPiecesWithTheSameResult) {
  std::string text(40000, ' ');
  text[32765] = '\xC3';  // a two-byte sequence across the piece boundary stays whole
  text[32766] = '\xA9';
  const std::string encoded = KVX::KVXNetworkingManager::UrlEncode(text);
  EXPECT_EQ(encoded.size(), (40000 - 2) * 3 + 6);
  EXPECT_EQ(encoded.substr(32765 * 3, 6), "%C3%A9");
}

TEST(KVXFrameworkServicesRegistrationTest, CoreReadsTheServicesThroughThePort) {
  EXPECT_THROW(KVX::KVXFrameworkServicesPort::EncodeUrl("a b"), rt::InvalidOperationException);
  EXPECT_EQ(KVX::KVXFrameworkServicesPort::TranslateText(12345), "");
  KVX::InstallFrameworkServicesPort();
  // A stored number outside the catalogue reads as the invalid key, shown with its marker.
  EXPECT_EQ(KVX::KVXFrameworkServicesPort::TranslateText(12345), "$$$_INVALID_KEY_$$$");
  KVX::Localization::KVXLocalization::SetCurrentLoadedLanguage("de");
  KVX::Localization::KVXLocalization::SetCurrentCulture(rt::Culture::Get("de-DE"));
  EXPECT_EQ(KVX::KVXFrameworkServicesPort::EncodeUrl("a b"), "a%20b");
  EXPECT_EQ(KVX::KVXFrameworkServicesPort::CurrentLoadedLanguage().Value(), "de");
  EXPECT_EQ(KVX::KVXFrameworkServicesPort::CurrentCulture()->Name(), "de-DE");
  KVX::Localization::KVXLocalization::SetCurrentCulture(nullptr);
  EXPECT_EQ(KVX::KVXFrameworkServicesPort::CurrentCulture()->Name(), rt::Culture::Current().Name());
}

}  // namespace
