/*
 * Checks Parse directly, without a label, by reading the style and sprite fields of single
 * characters. The cases cover sprite naming, nested fonts with materials, offset and size around
 * an icon, and malformed tags kept as text.
 */
#include "engine/text/rich_text.h"

#include <gtest/gtest.h>

namespace {

// The size and font differ from the values the tags set, so a return to the base is visible after
// a close.
eng::RichTextStyle Base() {
  eng::RichTextStyle base;
  base.size = 40.0f;
  base.font = "Body";
  return base;
}

TEST(RichTextTest, SpriteTagsNameTheirSpriteAndSheet) {
  struct Case {
    const char* text;
    const char* sprite;
    const char* sheet;
  };
  const Case cases[] = {
      {"<sprite=3>", "3", ""},
      {"<sprite name=\"Coin\">", "Coin", ""},
      {"<sprite index=2>", "2", ""},
      {"<sprite=\"Noneatlas_Icon_Sprite_Asset\" name=\"Gold_VIP_Icon_Rank_S\">",
       "Gold_VIP_Icon_Rank_S", "Noneatlas_Icon_Sprite_Asset"},
      {"<sprite=\"Sheet\" name=\"\">", "", "Sheet"},  // an empty name still stands as one sprite
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The letters on both sides put the sprite at index 1 and show that the tag adds exactly one
    // character.
    const eng::RichText rich = eng::RichText::Parse(std::string("a") + c.text + "b", Base());
    ASSERT_EQ(rich.characters.size(), 3u);
    EXPECT_TRUE(rich.characters[1].is_sprite);
    EXPECT_EQ(rich.characters[1].sprite, c.sprite);
    EXPECT_EQ(rich.characters[1].sprite_asset, c.sheet);
    EXPECT_EQ(rich.PlainText(), "ab");
  }
}

TEST(RichTextTest, AFontTagCarriesItsMaterialUntilItCloses) {
  const eng::RichText rich = eng::RichText::Parse(
      "<font=\"VIP Gold\" material=\"Gold Glow\">G<font=\"Plain\">p</font>g</font>x", Base());
  ASSERT_EQ(rich.PlainText(), "Gpgx");
  EXPECT_EQ(rich.characters[0].style.font, "VIP Gold");
  EXPECT_EQ(rich.characters[0].style.material, "Gold Glow");
  EXPECT_EQ(rich.characters[1].style.font, "Plain");
  // The inner font names no material, so it gets an empty one rather than "Gold Glow", which
  // returns once the inner font closes.
  EXPECT_EQ(rich.characters[1].style.material, "");
  EXPECT_EQ(rich.characters[2].style.material, "Gold Glow");
  EXPECT_EQ(rich.characters[3].style.font, "Body");
  EXPECT_EQ(rich.characters[3].style.material, "");
  // An empty material reads as the font's own.
  const eng::RichText plain = eng::RichText::Parse("<font=\"F\" material=\"\">n</font>", Base());
  ASSERT_EQ(plain.PlainText(), "n");
  EXPECT_EQ(plain.characters[0].style.font, "F");
  EXPECT_EQ(plain.characters[0].style.material, "");
}

TEST(RichTextTest, AnInlineIconSitsInItsOffsetAndSize) {
  const eng::RichText rich = eng::RichText::Parse(
      "<voffset=3.5><size=80%><sprite=\"S\" name=\"Icon\"></size></voffset>Gold", Base());
  ASSERT_EQ(rich.characters.size(), 5u);
  EXPECT_TRUE(rich.characters[0].is_sprite);
  EXPECT_FLOAT_EQ(rich.characters[0].style.voffset, 3.5f);
  // 80% of the base size 40 is 32. The count of five above is one sprite plus the four letters of
  // "Gold".
  EXPECT_FLOAT_EQ(rich.characters[0].style.size, 32.0f);
  EXPECT_FLOAT_EQ(rich.characters[1].style.voffset, 0.0f);
  EXPECT_FLOAT_EQ(rich.characters[1].style.size, 40.0f);
}

TEST(RichTextTest, AnOpenQuoteKeepsTheTagAsWrittenText) {
  // The value runs to the second quote and reads as "S name=". The remaining x" holds no "=", so
  // the tag is refused. Below, the bare word material fails the same way.
  const eng::RichText rich = eng::RichText::Parse("<sprite=\"S name=\"x\">", Base());
  EXPECT_EQ(rich.PlainText(), "<sprite=\"S name=\"x\">");
  EXPECT_EQ(eng::RichText::Parse("<font=\"A\" material>y", Base()).PlainText(),
            "<font=\"A\" material>y");
}

}  // namespace
