// The soft keyboard's reported state and the clipboard's text.
#include <gtest/gtest.h>

#include "engine/core/screen_size.h"
#include "engine/input/clipboard.h"
#include "engine/input/soft_keyboard.h"
#include "engine/runtime/static_reset.h"

namespace soft_keyboard_test {

using eng::SoftKeyboard;

TEST(SoftKeyboardTest, TheKeyboardCoversTheBottomOfTheScreenWhileVisible) {
  eng::ScreenSize::Set(1080, 1920);
  SoftKeyboard::SetSupported(true);
  EXPECT_FALSE(SoftKeyboard::Visible());
  EXPECT_EQ(SoftKeyboard::Area(), eng::Rect());
  const uint64_t before = SoftKeyboard::ChangeCount();
  SoftKeyboard::Show(700);
  EXPECT_TRUE(SoftKeyboard::Visible());
  EXPECT_EQ(SoftKeyboard::Height(), 700);
  EXPECT_EQ(SoftKeyboard::Area(), eng::Rect(0, 0, 1080, 700));
  SoftKeyboard::Hide();
  EXPECT_EQ(SoftKeyboard::Height(), 0);
  EXPECT_EQ(SoftKeyboard::ChangeCount(), before + 2);
  rt::StaticReset::ResetAll();
  EXPECT_FALSE(SoftKeyboard::IsSupported());
  EXPECT_TRUE(SoftKeyboard::ConsumesOutsideTouches());
}

TEST(SoftKeyboardTest, TheClipboardKeepsTheLastTextUntilReset) {
  EXPECT_EQ(eng::Clipboard::Text(), "");
  eng::Clipboard::SetText("copied");
  EXPECT_EQ(eng::Clipboard::Text(), "copied");
  rt::StaticReset::ResetAll();
  EXPECT_EQ(eng::Clipboard::Text(), "");
}

}  // namespace soft_keyboard_test
