// main() of every test executable: after each test, every registered static returns to its
// start-up state, so no test sees what an earlier one left behind.
//
// Each test draws its identifiers, and the fresh seeds taken from them (a dice match's, the
// spin wheel's shuffle), from a generator seeded for that test, and the engine's random stream
// starts from the same seed: a failing test prints its seed, and CORVEL_TEST_SEED=<seed> runs it
// again with the same draws.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/runtime/guid.h"
#include "engine/runtime/static_reset.h"

namespace test_main_detail {

class StaticResetListener : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override { rt::StaticReset::ResetAll(); }
};

// The seed named by CORVEL_TEST_SEED, when it names one.
std::optional<std::uint64_t> FixedSeed() {
  const char* text = std::getenv("CORVEL_TEST_SEED");
  if (text == nullptr || *text == '\0') return std::nullopt;
  char* end = nullptr;
  const unsigned long long seed = std::strtoull(text, &end, 10);
  if (end == nullptr || *end != '\0') {
    std::fprintf(stderr, "CORVEL_TEST_SEED=%s is not a number; each test draws a seed\n", text);
    return std::nullopt;
  }
  return seed;
}

class ReplaySeedListener : public ::testing::EmptyTestEventListener {
 public:
  ReplaySeedListener() : fixed_(FixedSeed()) {}

 private:
  void OnTestStart(const ::testing::TestInfo&) override {
    seed_ =
        fixed_ ? *fixed_ : (std::uint64_t{std::random_device{}()} << 32) | std::random_device{}();
    reported_ = false;
    rt::Guid::SeedNewGuids(seed_);
    eng::Random::InitState(static_cast<std::int32_t>(static_cast<std::uint32_t>(seed_)));
  }
  void OnTestPartResult(const ::testing::TestPartResult& result) override {
    if (!result.failed() || reported_) return;
    reported_ = true;
    std::printf(
        "[   SEED   ] this test drew its identifiers, fresh seeds and random numbers from "
        "CORVEL_TEST_SEED=%" PRIu64 " (set it to run the same draws again)\n",
        seed_);
    std::fflush(stdout);
  }

  std::optional<std::uint64_t> fixed_;
  std::uint64_t seed_ = 0;
  bool reported_ = false;
};

}  // namespace test_main_detail

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  auto& listeners = ::testing::UnitTest::GetInstance()->listeners();
  listeners.Append(new test_main_detail::ReplaySeedListener);
  listeners.Append(new test_main_detail::StaticResetListener);
  eng::Log::SetConsoleEnabled(std::getenv("CORVEL_TEST_LOG") != nullptr);
  return RUN_ALL_TESTS();
}
