// Rich-text markup: the tags labels understand, turned into styled runs of visible
// characters. Known tags: <color=#rrggbb[aa]|name>, <b>, <i>, <size=N|N%|+N|-N>,
// <sprite=N> / <sprite name="x"> / <sprite="sheet" name="x">, <link="id"> (or <link=id>),
// <voffset=N|Nem>, <font="name"> / <font="name" material="m">, each closed by </tag> (sprites
// stand alone). Quoted values may hold spaces. Anything else in angle brackets, and a tag
// that does not parse, is kept as written text. Between <noparse> and </noparse> (or the end)
// everything is written text, tags included.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace eng {

struct RichTextStyle {
  float size = 0.0f;
  std::string font;
  // The material named with the font ("" for the font's own).
  std::string material;
  Color color = Color::White();
  bool bold = false;
  bool italic = false;
  float voffset = 0.0f;
  // Index into RichText::links, or −1.
  int link = -1;
};

struct RichCharacter {
  char32_t code_point = 0;
  // A sprite stands as one character; its name (or index as text) is kept.
  bool is_sprite = false;
  std::string sprite;
  // The sprite sheet a <sprite="sheet" name="x"> names ("" for the label's own).
  std::string sprite_asset;
  RichTextStyle style;
};

struct RichText {
  std::vector<RichCharacter> characters;
  std::vector<std::string> links;

  // The text wrapped so that it shows as written inside rich text: in <noparse> tags, with any
  // closing </noparse> of its own left out.
  static std::string NoParse(std::string_view text);
  // Without rich text every character is taken as written.
  static RichText Parse(const std::string& text, const RichTextStyle& base, bool rich_text = true);
  // The visible text (tags removed; sprites left out).
  std::string PlainText() const;
};

}  // namespace eng
