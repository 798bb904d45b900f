#include "engine/runtime/exception.h"

#include <gtest/gtest.h>

#include "engine/runtime/static_reset.h"

namespace {

TEST(ExceptionTest, KindsFollowTheManagedHierarchy) {
  try {
    throw rt::ArgumentNullException("value");
  } catch (const rt::ArgumentException& failure) {
    EXPECT_EQ(failure.TypeName(), "System.ArgumentNullException");
    EXPECT_EQ(failure.ToString(), "System.ArgumentNullException: value");
  }
  try {
    throw rt::FileNotFoundException("missing.bytes");
  } catch (const rt::IOException& failure) {
    EXPECT_EQ(failure.Message(), "missing.bytes");
  }
}

TEST(ExceptionTest, InnerExceptionKeepsItsKind) {
  rt::Exception outer("load failed", rt::FormatException("bad digit"));
  ASSERT_NE(outer.InnerException(), nullptr);
  EXPECT_EQ(outer.InnerException()->TypeName(), "System.FormatException");
  EXPECT_EQ(outer.InnerException()->Message(), "bad digit");
}

std::string& ResetOrder() {
  static std::string order;
  return order;
}

TEST(StaticResetTest, RunsCallbacksNewestFirst) {
  rt::StaticReset::Register([] { ResetOrder() += "a"; });
  rt::StaticReset::Register([] { ResetOrder() += "b"; });
  ResetOrder().clear();
  rt::StaticReset::ResetAll();
  EXPECT_EQ(ResetOrder(), "ba");
}

}  // namespace
