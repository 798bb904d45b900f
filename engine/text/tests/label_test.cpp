#include "engine/text/label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_metrics.h"
#include "engine/ui/layout_rect.h"
#include "testing/frame_driver.h"

namespace {

using eng::Label;

class LabelTest : public ::testing::Test {
 protected:
  // A label in a box of the given size, pivot at the centre.
  Label* Make(float width, float height, const std::string& text, float size = 20) {
    auto* object = eng::SceneObject::Create("Label");
    auto* rect = object->AddComponent<eng::LayoutRect>();
    rect->SetSizeDelta({width, height});
    auto* label = object->AddComponent<Label>();
    label->SetFontSize(size);
    label->SetText(text);
    return label;
  }

  testing_support::FrameDriver driver;
};

TEST_F(LabelTest, PreferredSizesOfSingleAndWrappedLines) {
  // Default font: advance 0.5 × size, line 1.2 × size; at size 20 a character is 10 wide.
  struct Case {
    const char* text;
    float box_width;
    float preferred_width;
    float preferred_height;
    int lines;
  };
  const Case cases[] = {
      {"Hello", 500, 50, 24, 1},
      {"Hello world", 500, 110, 24, 1},
      {"Hello world", 80, 110, 48, 2},       // wraps at the space
      {"abcdefghij", 45, 100, 72, 3},        // a word wider than the line breaks at characters
      {"one\ntwo\n\nfour", 500, 40, 96, 4},  // explicit breaks, an empty line keeps its height
      {"trailing   ", 500, 80, 24, 1},       // trailing spaces take no width
      {"\xE4\xBD\xA0\xE5\xA5\xBD", 500, 40, 24, 1},  // full-width characters advance twice
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Label* label = Make(c.box_width, 300, c.text);
    EXPECT_FLOAT_EQ(label->PreferredWidth(), c.preferred_width);
    EXPECT_FLOAT_EQ(label->PreferredHeight(), c.preferred_height);
    EXPECT_EQ(label->LineCount(), c.lines);
    eng::DestroyImmediate(label->GetSceneObject());
  }
}

TEST_F(LabelTest, MarginsLineSpacingAndFontFactors) {
  Label* label = Make(100, 300, "Hello world");
  label->SetMargin({5, 3, 5, 7});  // left, top, right, bottom
  EXPECT_FLOAT_EQ(label->PreferredWidth(), 120);
  // 90 wide inside the margins: two lines.
  EXPECT_FLOAT_EQ(label->PreferredHeight(), 48 + 10);
  label->SetLineSpacing(50);  // half the size between lines
  EXPECT_FLOAT_EQ(label->PreferredHeight(), 48 + 10 + 10);

  eng::TextMetrics::RegisterFont("Wide", {0.8f, 1.5f});
  label->SetFont("Missing");
  label->SetFallbackFonts({"AlsoMissing", "Wide"});
  EXPECT_EQ(label->ResolvedFont(), "Wide");
  label->SetMargin({});
  label->SetLineSpacing(0);
  label->SetText("abc");
  EXPECT_FLOAT_EQ(label->PreferredWidth(), 3 * 16);
  EXPECT_FLOAT_EQ(label->PreferredHeight(), 30);
  label->SetFallbackFonts({});
  EXPECT_EQ(label->ResolvedFont(), "Default");
}

TEST_F(LabelTest, AutoSizeSettlesOnTheLargestSizeThatFits) {
  struct Case {
    const char* text;
    float width, height, min, max;
    float expected;
  };
  const Case cases[] = {
      {"Hello", 100, 30, 10, 72, 25},   // height bound: 1.2 × 25 = 30
      {"Hello", 100, 300, 10, 72, 40},  // width bound: 5 × 0.5 × 40 = 100
      {"Hello", 100, 300, 10, 30, 30},  // the maximum
      {"Hello", 10, 10, 12, 72, 12},    // nothing fits: the minimum
      {"Hello", 100, 300, 10, 72, 40},  // breaking the word would fit more: not allowed
      {"Hello world", 100, 50, 10, 72,
       20.8f},  // two lines: 2 × 1.2 × s ≤ 50 beats one line (s ≤ 18.18)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + std::string(" in ") + std::to_string(c.width) + "x" +
                 std::to_string(c.height));
    Label* label = Make(c.width, c.height, c.text);
    label->SetFontSizeMin(c.min);
    label->SetFontSizeMax(c.max);
    label->SetEnableAutoSizing(true);
    EXPECT_NEAR(label->FontSizeUsed(), c.expected, 1e-4f);
    eng::DestroyImmediate(label->GetSceneObject());
  }
}

TEST_F(LabelTest, RichTextTagsAreNotCountedAndUnknownOnesStay) {
  struct Case {
    const char* text;
    const char* parsed;
    int characters;
  };
  const Case cases[] = {
      {"<color=#ff0000>Red</color> <b>bold</b>", "Red bold", 8},
      {"<size=150%>Big</size><i>it</i>", "Bigit", 5},
      {"Coins <sprite=3> x<voffset=5>2</voffset>", "Coins  x2", 10},  // the sprite is one character
      {"<link=\"shop\">Shop</link>", "Shop", 4},
      {"<font=\"Wide\">f</font>", "f", 1},
      {"a <unknown>tag</unknown> b", "a <unknown>tag</unknown> b", 26},
      {"<color=nonsense>x</color>", "<color=nonsense>x</color>",
       25},  // the close has nothing to close
      {"1 < 2 > 0", "1 < 2 > 0", 9},
      {"<b>x</b><noparse><b>y</b></noparse>z", "x<b>y</b>z", 10},
      {"<noparse><sprite=1>", "<sprite=1>", 10},  // unclosed: literal to the end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Label* label = Make(1000, 100, c.text);
    EXPECT_EQ(label->GetParsedText(), c.parsed);
    EXPECT_EQ(label->CharacterCount(), c.characters);
    eng::DestroyImmediate(label->GetSceneObject());
  }
  // A value wrapped for rich text shows as written, even one carrying a closing tag.
  for (const std::string& value :
       {std::string("<color=red>Ace</color>"), std::string("a</noparse><b>b</b>")}) {
    SCOPED_TRACE(value);
    Label* wrapped = Make(1000, 100, "Hi " + eng::RichText::NoParse(value) + "!");
    std::string shown = value;
    if (const size_t cut = shown.find("</noparse>"); cut != std::string::npos) shown.erase(cut, 10);
    EXPECT_EQ(wrapped->GetParsedText(), "Hi " + shown + "!");
    eng::DestroyImmediate(wrapped->GetSceneObject());
  }
  Label* plain = Make(1000, 100, "<b>x</b>");
  plain->SetRichText(false);
  EXPECT_EQ(plain->CharacterCount(), 8);
  // A size tag changes the measure: "Big" at 150% of 20.
  Label* sized = Make(1000, 100, "<size=150%>Big</size>");
  EXPECT_FLOAT_EQ(sized->PreferredWidth(), 45);
  EXPECT_FLOAT_EQ(sized->PreferredHeight(), 36);
}

TEST_F(LabelTest, LinkIdUnderAPoint) {
  // Box 200 × 100 centred: local x from −100, top at y 50. "Go to " is 6 × 10 wide.
  Label* label = Make(200, 100, "Go to <link=\"shop\">Shop</link> or <link=help>Help</link>");
  EXPECT_EQ(label->LinkAtLocalPoint({-100 + 65, 40}), "shop");
  EXPECT_EQ(label->LinkAtLocalPoint({-100 + 30, 40}), "");
  EXPECT_EQ(label->LinkAtLocalPoint({-100 + 65, 20}), "") << "below the only line";
  EXPECT_EQ(label->LinkAtLocalPoint({-100 + 145, 40}), "help");
  // Centred text moves the links with it: the line is 180 wide, so it starts at −90.
  label->SetAlignment(eng::HorizontalTextAlignment::Center, eng::VerticalTextAlignment::Middle);
  EXPECT_EQ(label->LinkAtLocalPoint({-90 + 65, 5}), "shop");
  EXPECT_EQ(label->LinkAtLocalPoint({-90 + 65, 40}), "")
      << "middle alignment puts the line at 12 … −12";
}

TEST_F(LabelTest, VisibleCharactersLinesAndOverflow) {
  Label* label = Make(60, 50, "aaaa bbbb cccc dddd");  // four lines of 24 in 50: overflowing
  EXPECT_EQ(label->LineCount(), 4);
  EXPECT_TRUE(label->IsTextOverflowing());
  auto visible = [&] {
    int count = 0;
    for (const auto& c : label->GetTextInfo().characters) count += c.visible ? 1 : 0;
    return count;
  };
  EXPECT_EQ(visible(), 19);
  label->SetOverflowMode(eng::TextOverflowMode::Truncate);
  EXPECT_EQ(visible(), 10) << "the two lines that fit";
  label->SetOverflowMode(eng::TextOverflowMode::Overflow);
  label->SetMaxVisibleCharacters(3);
  EXPECT_EQ(visible(), 3);
  label->SetMaxVisibleCharacters(-1);
  label->SetMaxVisibleLines(1);
  EXPECT_EQ(visible(), 5);
}

TEST_F(LabelTest, TextChangedEventFiresForRealChangesOnly) {
  std::vector<std::string> seen;
  Label::TextChanged() += [&](Label* label) { seen.push_back(label->Text()); };
  Label* label = Make(100, 100, "first");
  label->SetText("first");
  label->SetText("second");
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));
}

}  // namespace

namespace label_underline_test {

TEST_F(LabelTest, UnderlineIsAFontStyleThatTheNormalStyleClears) {
  Label* label = Make(200, 40, "Tap here");
  EXPECT_FALSE(label->Underline());
  label->SetUnderline(true);
  label->SetBold(true);
  EXPECT_TRUE(label->Underline());
  auto* copy = eng::Instantiate(label->GetSceneObject())->GetComponent<Label>();
  EXPECT_TRUE(copy->Underline()) << "a copy keeps the style";
  label->SetFontStyleNormal();
  EXPECT_FALSE(label->Underline());
  EXPECT_FALSE(label->Bold());
}

}  // namespace label_underline_test
