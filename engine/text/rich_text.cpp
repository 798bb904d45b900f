/*
 * Turns marked-up text into a flat list of characters, each holding its own copy of the style in
 * force where it stands. Parse scans from left to right and hands each possible tag body to
 * ApplyTag, which updates the running style, the stacks and the result. When ApplyTag refuses a
 * body, only the '<' is emitted and the scan resumes right behind it, so the rest comes out as
 * ordinary characters. Style and stacks live for one Parse call, and tags still open at the end
 * simply stop mattering.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/runtime/utf16.h"

namespace eng {

namespace rich_text_detail {

// Only ASCII letters change, so the bytes of multi-byte UTF-8 characters pass through untouched.
std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// Takes off one matching pair of quotes. A lone quote or a mismatched pair stays, which is why at
// least two characters are required.
std::string Unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    return std::string(value.substr(1, value.size() - 2));
  }
  return std::string(value);
}

// Succeeds only if the number fills the whole text: "12" passes, "12px" does not. The copy
// supplies the terminator strtof needs. A failed parse may still have written out, so callers use
// it only on true.
bool ParseFloat(std::string_view text, float& out) {
  std::string copy(text);
  if (copy.empty()) return false;
  char* end = nullptr;
  out = std::strtof(copy.c_str(), &end);
  return end == copy.c_str() + copy.size();
}

bool ParseColor(std::string_view value, Color& out) {
  static const struct {
    const char* name;
    Color color;
  } kNames[] = {{"white", Color::White()},
                {"black", Color::Black()},
                {"red", Color::Red()},
                {"green", Color::Green()},
                {"blue", Color::Blue()},
                {"yellow", Color::Yellow()},
                {"orange", Color(1.0f, 0.5f, 0.0f, 1.0f)},
                {"purple", Color(0.627451f, 0.1254902f, 0.9411765f, 1.0f)}};
  std::string lower = Lower(Unquote(value));
  for (const auto& named : kNames) {
    if (lower == named.name) {
      out = named.color;
      return true;
    }
  }
  // Words outside the table stop here, so only text starting with '#' reaches the HTML colour
  // parser.
  if (lower.empty() || lower[0] != '#') return false;
  return ColorUtility::TryParseHtmlString(lower, out);
}

// The value after a tag's "=" and its key="value" attributes, quotes taken off. A quoted
// value runs to its closing quote, spaces included; false when a quote is left open.
struct TagValues {
  std::string value;
  std::vector<std::pair<std::string, std::string>> attributes;
  // Compares exactly, and ReadTagValues stores keys in lower case, so key must be lower case too.
  // With duplicates the first one wins. The pointer holds only while attributes is unchanged.
  const std::string* Find(std::string_view key) const {
    for (const auto& [name, text] : attributes) {
      if (name == key) return &text;
    }
    return nullptr;
  }
};

// Reads one value at pos and leaves pos just behind it, past the closing quote if there is one. On
// failure neither pos nor out has changed.
bool ReadValue(std::string_view text, size_t& pos, std::string& out) {
  if (pos < text.size() && (text[pos] == '"' || text[pos] == '\'')) {
    const size_t end = text.find(text[pos], pos + 1);
    if (end == std::string_view::npos) return false;
    out = std::string(text.substr(pos + 1, end - pos - 1));
    pos = end + 1;
    return true;
  }
  // With no space left, find gives npos and min turns that into the end of the text. Nothing after
  // the "=" yields an empty value, which still counts as read.
  const size_t end = std::min(text.find(' ', pos), text.size());
  out = std::string(text.substr(pos, end - pos));
  pos = end;
  return true;
}

// rest: the tag's body after its name ("=value key=value ..." or " key=value ...").
bool ReadTagValues(std::string_view rest, TagValues& out) {
  // For ="Sheet" name="x" the first branch reads Sheet, the loop skips the space, then stores the
  // pair name and x.
  size_t pos = 0;
  if (pos < rest.size() && rest[pos] == '=') {
    ++pos;
    if (!ReadValue(rest, pos, out.value)) return false;
  }
  while (pos < rest.size()) {
    if (rest[pos] == ' ') {
      ++pos;
      continue;
    }
    const size_t equals = rest.find('=', pos);
    // A bare word without "=" makes the whole tag fail, so it stays written text.
    if (equals == std::string_view::npos) return false;
    std::string key = Lower(rest.substr(pos, equals - pos));
    pos = equals + 1;
    std::string value;
    if (!ReadValue(rest, pos, value)) return false;
    out.attributes.emplace_back(std::move(key), std::move(value));
  }
  return true;
}

// The style stacks: each closing tag restores what its opening tag changed.
struct Stacks {
  // The top of a stack is the value in force; the base style is never pushed, so an empty stack
  // means the base applies. Fonts and materials are pushed and popped together and must keep equal
  // lengths.
  std::vector<Color> colors;
  std::vector<float> sizes;
  std::vector<std::string> fonts;
  std::vector<std::string> materials;
  std::vector<float> voffsets;
  std::vector<int> links;
  int bold = 0;
  int italic = 0;
};

// Applies one tag's body (between < and >); false when it is not a tag we know.
bool ApplyTag(std::string_view body, const RichTextStyle& base, RichTextStyle& style,
              Stacks& stacks, RichText& result) {
  // Each refusal comes before style, stacks or result is touched. Parse relies on that, since it
  // then emits the same tag as text.
  if (body.empty()) return false;
  bool closing = body[0] == '/';
  std::string_view rest = closing ? body.substr(1) : body;
  size_t name_end = rest.find_first_of("= ");
  std::string name = Lower(rest.substr(0, name_end));
  std::string_view argument;
  if (name_end != std::string_view::npos && rest[name_end] == '=')
    argument = rest.substr(name_end + 1);

  // Drops the closing tag's own value and restores the one beneath. With red then blue open, the
  // first close gives red and the second gives the base colour. An empty stack refuses, so a stray
  // closing tag stays visible.
  auto pop = [](auto& stack, auto& field, const auto& fallback) {
    if (stack.empty()) return false;
    stack.pop_back();
    field = stack.empty() ? fallback : stack.back();
    return true;
  };

  if (closing) {
    // A closing tag takes no argument or trailing space: "</color >" is kept as text.
    if (name_end != std::string_view::npos) return false;
    if (name == "color") return pop(stacks.colors, style.color, base.color);
    if (name == "size") return pop(stacks.sizes, style.size, base.size);
    if (name == "font") {
      if (!pop(stacks.fonts, style.font, base.font)) return false;
      return pop(stacks.materials, style.material, base.material);
    }
    if (name == "voffset") return pop(stacks.voffsets, style.voffset, base.voffset);
    if (name == "link") return pop(stacks.links, style.link, base.link);
    if (name == "b" && stacks.bold > 0) {
      // The count drops first, so an inner close leaves the text bold while an outer tag is open.
      // A bold base stays bold after the last close.
      style.bold = --stacks.bold > 0 || base.bold;
      return true;
    }
    if (name == "i" && stacks.italic > 0) {
      style.italic = --stacks.italic > 0 || base.italic;
      return true;
    }
    return false;
  }
  if (name == "b" && name_end == std::string_view::npos) {
    ++stacks.bold;
    style.bold = true;
    return true;
  }
  if (name == "i" && name_end == std::string_view::npos) {
    ++stacks.italic;
    style.italic = true;
    return true;
  }
  if (name == "color") {
    Color color;
    // A bad colour pushes nothing, so its closing tag finds no entry of its own to pop.
    if (!ParseColor(argument, color)) return false;
    stacks.colors.push_back(color);
    style.color = color;
    return true;
  }
  if (name == "size") {
    std::string value = Unquote(argument);
    float number = 0.0f;
    float size = 0.0f;
    // Percentages and signed numbers work from the base size, not the enclosing tag's. With base
    // 40, "50%" gives 20 even inside a larger size, "+8" gives 48 and "-8" gives 32.
    if (!value.empty() && value.back() == '%') {
      if (!ParseFloat(std::string_view(value).substr(0, value.size() - 1), number)) return false;
      size = base.size * number / 100.0f;
    } else if (!value.empty() && (value[0] == '+' || value[0] == '-')) {
      if (!ParseFloat(value, number)) return false;
      size = base.size + number;
    } else {
      if (!ParseFloat(value, number)) return false;
      size = number;
    }
    stacks.sizes.push_back(size);
    style.size = size;
    return true;
  }
  if (name == "font") {
    TagValues values;
    // Lower keeps the length, so name.size() also measures the name as written in rest. What
    // follows starts at the "=" or space that ReadTagValues expects.
    if (!ReadTagValues(rest.substr(name.size()), values) || values.value.empty()) return false;
    const std::string* material = values.Find("material");
    stacks.fonts.push_back(values.value);
    // An empty entry is pushed even without a material. It keeps the two stacks in step and stops
    // an outer font's material from carrying over to this font.
    stacks.materials.push_back(material ? *material : std::string());
    style.font = values.value;
    style.material = material ? *material : std::string();
    return true;
  }
  if (name == "voffset") {
    float offset = 0.0f;
    std::string value = Unquote(argument);
    // The length check leaves at least one character for the number before "em".
    if (!value.empty() && value.back() == 'm' && value.size() > 2 &&
        value[value.size() - 2] == 'e') {
      if (!ParseFloat(std::string_view(value).substr(0, value.size() - 2), offset)) return false;
      // Uses the size in force now, unlike the size tag, which uses the base. At size 32, "0.5em"
      // becomes 16, and a later size tag does not alter it.
      offset *= style.size;
    } else if (!ParseFloat(value, offset)) {
      return false;
    }
    stacks.voffsets.push_back(offset);
    style.voffset = offset;
    return true;
  }
  if (name == "link") {
    // Each opening tag adds an entry, even for a repeated id. Closing pops only the stack and
    // never this list, so indices stored in characters stay valid.
    result.links.push_back(Unquote(argument));
    int index = static_cast<int>(result.links.size()) - 1;
    stacks.links.push_back(index);
    style.link = index;
    return true;
  }
  if (name == "sprite") {
    // <sprite=N>, <sprite name="x">, <sprite index=N>, <sprite="sheet" name="x">.
    TagValues values;
    if (!ReadTagValues(rest.substr(name.size()), values)) return false;
    std::string sprite;
    std::string sheet;
    // With a name or index attribute, the value after "=" is the sheet; otherwise that value is
    // the sprite itself. Name wins over index, and an empty name still counts because only its
    // presence is tested.
    const std::string* named = values.Find("name");
    if (!named) named = values.Find("index");
    if (named) {
      sprite = *named;
      sheet = values.value;
    } else if (!values.value.empty()) {
      sprite = values.value;
    } else {
      return false;
    }
    RichCharacter character;
    character.is_sprite = true;
    character.sprite = sprite;
    character.sprite_asset = sheet;
    character.style = style;
    result.characters.push_back(std::move(character));
    return true;
  }
  return false;
}

}  // namespace rich_text_detail

namespace {
// Parse and NoParse both match these exactly, case included, so "</NOPARSE>" neither ends a
// literal run nor gets cut out.
constexpr std::string_view kNoParseOpen = "<noparse>";
constexpr std::string_view kNoParseClose = "</noparse>";
}  // namespace

std::string RichText::NoParse(std::string_view text) {
  std::string out(kNoParseOpen);
  // A closing tag inside would end the literal run early: it is left out.
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t found = text.find(kNoParseClose, pos);
    if (found == std::string_view::npos) {
      out.append(text.substr(pos));
      break;
    }
    out.append(text.substr(pos, found - pos));
    pos = found + kNoParseClose.size();
  }
  out.append(kNoParseClose);
  return out;
}

RichText RichText::Parse(const std::string& text, const RichTextStyle& base, bool rich_text) {
  RichText result;
  RichTextStyle style = base;
  rich_text_detail::Stacks stacks;
  size_t pos = 0;
  while (pos < text.size()) {
    // Tested before ordinary tags because ApplyTag does not know noparse and would leave it as
    // text.
    if (rich_text && text.compare(pos, kNoParseOpen.size(), kNoParseOpen) == 0) {
      // Everything up to the closing tag (or the end) is written text, tags included.
      const size_t start = pos + kNoParseOpen.size();
      size_t end = text.find(kNoParseClose, start);
      const size_t stop = end == std::string::npos ? text.size() : end;
      size_t at = start;
      while (at < stop) {
        RichCharacter character;
        // This call must advance at, as nothing else in the loop does. The characters take the
        // style current at the opening tag.
        character.code_point = rt::u16::NextCodePoint(text, at);
        character.style = style;
        result.characters.push_back(std::move(character));
      }
      pos = end == std::string::npos ? text.size() : end + kNoParseClose.size();
      continue;
    }
    if (rich_text && text[pos] == '<') {
      size_t close = text.find('>', pos + 1);
      // A second '<' before the next '>' means this one opens no tag. In "a < b <b>c</b>" the
      // first '<' is plain text and the second starts the bold tag.
      size_t reopen = text.find('<', pos + 1);
      if (close != std::string::npos && (reopen == std::string::npos || reopen > close)) {
        std::string_view body(text.data() + pos + 1, close - pos - 1);
        if (rich_text_detail::ApplyTag(body, base, style, stacks, result)) {
          pos = close + 1;
          continue;
        }
      }
    }
    RichCharacter character;
    character.code_point = rt::u16::NextCodePoint(text, pos);
    character.style = style;
    result.characters.push_back(std::move(character));
  }
  return result;
}

std::string RichText::PlainText() const {
  std::string out;
  for (const RichCharacter& c : characters) {
    // Sprites have no code point of their own to write. Refused tags do appear, because they were
    // stored as ordinary characters.
    if (!c.is_sprite) rt::u16::AppendUtf8(out, c.code_point);
  }
  return out;
}

}  // namespace eng
