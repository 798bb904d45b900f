// The advertising identifier request: refused without a provider, answered later through the
// provider, a provider that cannot ask refuses, and a reset forgets the provider.
#include "engine/platform/advertising_id.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/static_reset.h"

namespace advertising_id_test {

TEST(AdvertisingIdTest, ARequestIsAnsweredLaterByTheProviderOrRefusedWithoutOne) {
  std::vector<std::string> answers;
  auto record = [&answers](const std::string& id, bool tracking, const std::string& error) {
    answers.push_back(id + (tracking ? " on " : " off ") + error);
  };
  EXPECT_FALSE(eng::AdvertisingId::Request(record));

  eng::AdvertisingId::Callback pending;
  eng::AdvertisingId::SetProvider([&pending](eng::AdvertisingId::Callback callback) {
    pending = std::move(callback);
    return true;
  });
  EXPECT_TRUE(eng::AdvertisingId::Request(record));
  EXPECT_TRUE(answers.empty());  // not at once
  pending("ad-1", true, "");
  EXPECT_EQ(answers, std::vector<std::string>{"ad-1 on "});

  eng::AdvertisingId::SetProvider([](eng::AdvertisingId::Callback) { return false; });
  EXPECT_FALSE(eng::AdvertisingId::Request(record));
  EXPECT_FALSE(eng::AdvertisingId::Request(nullptr));

  rt::StaticReset::ResetAll();
  EXPECT_FALSE(eng::AdvertisingId::Request(record));
  EXPECT_EQ(answers.size(), 1u);
}

}  // namespace advertising_id_test
