/*
 * Turns a label's text and settings into positioned lines and characters. Setters of layout
 * settings store a value and call Changed, which makes the cached results stale; nothing is
 * measured until a reader asks. GetTextInfo reads the current box, chooses the font size (trying
 * sizes through Fits when auto size is on), runs Layout from a zero origin, then shifts the lines
 * into the box and marks what is visible. The preferred sizes run Layout directly and keep caches
 * of their own. The box reader, the text event and the change counter are shared by all labels.
 */
#include "engine/text/label.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/graphics/material.h"
#include "engine/runtime/static_reset.h"
#include "engine/text/text_assets.h"
#include "engine/text/text_metrics.h"

namespace eng {

namespace label_detail {

struct Statics {
  Label::BoxSource box_source = nullptr;
  rt::Event<Label*> text_changed;
  uint64_t changes = 0;
};

// The reset is registered once, on the first call, and assigns over the same object, so a
// reference obtained earlier still points at live storage. The box source is null again after a
// reset and has to be installed anew.
Statics& Get() {
  static Statics statics;
  static const bool registered = rt::StaticReset::Register([] { statics = Statics(); });
  (void)registered;
  return statics;
}

// source points into the parsed characters held by Layout, so that vector must neither be resized
// nor destroyed while glyphs are in use.
struct Glyph {
  const RichCharacter* source;
  float advance;
  float line_height;
};

// These are the places where a line may break. A no-break space (U+00A0) is not among them, so it
// holds its neighbours together.
bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == 0x3000;
}

// Absorbs rounding in summed advances. Without it, a box made exactly as wide as the text could
// wrap its last word because margins were added and subtracted again.
constexpr float kFitSlack = 1e-3f;

}  // namespace label_detail

void Label::SetBoxSource(BoxSource source) {
  label_detail::Get().box_source = source;
}
rt::Event<Label*>& Label::TextChanged() {
  return label_detail::Get().text_changed;
}
uint64_t Label::ChangeCount() {
  return label_detail::Get().changes;
}

// Each cache remembers the version it was built at, so one increment outdates them all. They start
// at ~0 while version_ starts at 0, which makes the first read compute.
void Label::Changed() {
  ++version_;
  ++label_detail::Get().changes;
}

// Equal text raises no event and keeps the caches. Changed comes before the event so that a
// handler reading the layout gets the new text.
void Label::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Changed();
  CatchAndLog([&] { TextChanged().Invoke(this); });
}

// Unlike SetText, this and the setters below do not compare values: setting the same value again
// still costs a new layout at the next read.
void Label::SetFont(std::string font) {
  font_ = std::move(font);
  Changed();
}
void Label::SetFallbackFonts(std::vector<std::string> fonts) {
  fallback_fonts_ = std::move(fonts);
  Changed();
}

std::string Label::ResolvedFont() const {
  if (TextMetrics::HasFont(font_)) return font_;
  for (const std::string& fallback : fallback_fonts_) {
    if (TextMetrics::HasFont(fallback)) return fallback;
  }
  return std::string(TextMetrics::kDefaultFont);
}

void Label::SetFontSize(float size) {
  font_size_ = size;
  Changed();
}
void Label::SetEnableAutoSizing(bool value) {
  auto_size_ = value;
  Changed();
}
void Label::SetFontSizeMin(float size) {
  font_size_min_ = size;
  Changed();
}
void Label::SetFontSizeMax(float size) {
  font_size_max_ = size;
  Changed();
}
void Label::SetAlignment(HorizontalTextAlignment horizontal, VerticalTextAlignment vertical) {
  horizontal_ = horizontal;
  vertical_ = vertical;
  Changed();
}
void Label::SetWordWrapping(bool value) {
  wrapping_ = value;
  Changed();
}
void Label::SetOverflowMode(TextOverflowMode mode) {
  overflow_ = mode;
  Changed();
}
void Label::SetMargin(const Vector4& value) {
  margin_ = value;
  Changed();
}
void Label::SetLineSpacing(float value) {
  line_spacing_ = value;
  Changed();
}
void Label::SetRichText(bool value) {
  rich_text_ = value;
  Changed();
}
void Label::SetMaxVisibleCharacters(int value) {
  max_visible_characters_ = value;
  Changed();
}
void Label::SetMaxVisibleLines(int value) {
  max_visible_lines_ = value;
  Changed();
}
void Label::SetBold(bool value) {
  bold_ = value;
  Changed();
}

void Label::SetUnderline(bool value) {
  underline_ = value;
  Changed();
}

void Label::SetFontStyleNormal() {
  italic_ = false;
  underline_ = false;
  // SetBold also calls Changed, which covers the two fields written above it.
  SetBold(false);
}

std::shared_ptr<FontAsset> Label::GetFontAsset() const {
  return TextAssets::FindFontAsset(font_);
}

std::shared_ptr<Material> Label::SharedMaterial() const {
  if (shared_material_) return shared_material_;
  const std::shared_ptr<FontAsset> font = GetFontAsset();
  return font ? font->GetMaterial() : nullptr;
}

// Only the material version moves; the material plays no part in Layout, so the cached layout
// stays valid.
void Label::SetSharedMaterial(std::shared_ptr<Material> material) {
  shared_material_ = std::move(material);
  ++material_version_;
}

std::vector<std::shared_ptr<Material>> Label::FontSharedMaterials() const {
  std::shared_ptr<Material> material = SharedMaterial();
  if (!material) return {};
  return {std::move(material)};
}

void Label::SetAllDirty() {
  ++material_version_;
  Changed();
}

Rect Label::Box() const {
  Rect box;
  auto source = label_detail::Get().box_source;
  // The source may have written to box before returning false, so the failure path returns a fresh
  // empty rectangle.
  if (source && source(GetTransform(), box)) return box;
  return Rect();
}

// Lines laid out from the top-left of the content area (x right, y down as negative).
TextInfo Label::Layout(float size, float box_width, bool wrap) const {
  using label_detail::Glyph;
  RichTextStyle base;
  base.size = size;
  base.font = ResolvedFont();
  base.color = color_;
  base.bold = bold_;
  base.italic = italic_;
  eng::RichText rich = eng::RichText::Parse(text_, base, rich_text_);
  FontFactors base_factors = TextMetrics::Factors(base.font);

  std::vector<Glyph> glyphs;
  glyphs.reserve(rich.characters.size());
  for (const RichCharacter& c : rich.characters) {
    // A tag naming an unregistered font is measured with the label's resolved font.
    FontFactors factors = c.style.font == base.font || !TextMetrics::HasFont(c.style.font)
                              ? base_factors
                              : TextMetrics::Factors(c.style.font);
    // A sprite advances by its font size, whatever its image.
    float advance =
        c.is_sprite ? c.style.size : TextMetrics::Advance(c.code_point, factors, c.style.size);
    if (!c.is_sprite && c.code_point == U'\n') advance = 0.0f;
    glyphs.push_back({&c, advance, TextMetrics::LineHeight(factors, c.style.size)});
  }

  // Line ranges over glyphs; '\n' ends a line and belongs to none.
  std::vector<std::pair<size_t, size_t>> ranges;
  bool broke_word = false;
  // Greedy wrapping of one paragraph. With advances of 1 and a width of 5, "ab cde" overflows at
  // 'e': the line ends after the space as [0,3), "cd" is carried over with width 2, and the last
  // line becomes [3,6).
  auto wrap_paragraph = [&](size_t begin, size_t end) {
    size_t line_start = begin;
    float width = 0.0f;
    size_t last_space = static_cast<size_t>(-1);
    for (size_t i = begin; i < end; ++i) {
      float advance = glyphs[i].advance;
      bool space =
          !glyphs[i].source->is_sprite && label_detail::IsSpace(glyphs[i].source->code_point);
      // Requiring i > line_start puts at least one character on each line, even when it is wider
      // than the box. A space never starts a break; it may hang past the edge.
      if (wrap && i > line_start && !space &&
          width + advance > box_width + label_detail::kFitSlack) {
        if (last_space != static_cast<size_t>(-1) && last_space >= line_start) {
          ranges.emplace_back(line_start, last_space + 1);
          line_start = last_space + 1;
          width = 0.0f;
          for (size_t j = line_start; j < i; ++j) width += glyphs[j].advance;
        }
        // Reached when the line had no space, or when the carried part of the word is still too
        // wide with this character. The word is then split before i.
        if (i > line_start && width + advance > box_width + label_detail::kFitSlack) {
          broke_word = true;
          ranges.emplace_back(line_start, i);
          line_start = i;
          width = 0.0f;
        }
        last_space = static_cast<size_t>(-1);
      }
      if (space) last_space = i;
      width += advance;
    }
    // Emitted even when empty, so blank lines survive: "a\n\nb" gives [0,1), [2,2) and [3,4).
    ranges.emplace_back(line_start, end);
  };
  size_t paragraph = 0;
  // Runs one step past the end to close the last paragraph. Empty text therefore has one line, and
  // a final '\n' adds an empty one.
  for (size_t i = 0; i <= glyphs.size(); ++i) {
    bool newline =
        i < glyphs.size() && !glyphs[i].source->is_sprite && glyphs[i].source->code_point == U'\n';
    if (i == glyphs.size() || newline) {
      wrap_paragraph(paragraph, i);
      paragraph = i + 1;
    }
  }

  TextInfo info;
  info.broke_word = broke_word;
  info.links = rich.links;
  info.font_size = size;
  float spacing = line_spacing_ * size * 0.01f;
  float y = 0.0f;
  for (size_t l = 0; l < ranges.size(); ++l) {
    auto [begin, end] = ranges[l];
    TextLineInfo line;
    // Counted in info.characters, which leaves out newlines, so it can differ from the glyph index
    // begin.
    line.first_character = info.CharacterCount();
    float height = 0.0f;
    float x = 0.0f;
    float width = 0.0f;
    for (size_t i = begin; i < end; ++i) {
      const Glyph& g = glyphs[i];
      height = std::max(height, g.line_height);
      TextCharacterInfo c;
      c.code_point = g.source->code_point;
      c.is_sprite = g.source->is_sprite;
      c.line = static_cast<int>(l);
      c.link = g.source->style.link;
      c.cell = Rect(x, 0.0f, g.advance, 0.0f);
      info.characters.push_back(c);
      x += g.advance;
      // Trailing spaces move x but not width, so they affect neither alignment nor the fit test.
      if (c.is_sprite || !label_detail::IsSpace(c.code_point)) width = x;
    }
    // A line without characters takes the height of the base font.
    if (height == 0.0f) height = TextMetrics::LineHeight(base_factors, size);
    if (l > 0) y -= spacing;
    line.character_count = info.CharacterCount() - line.first_character;
    line.width = width;
    line.height = height;
    line.top = y;
    line.bottom = y - height;
    // The cells wait for this second pass because the line's height is known only after its
    // tallest character.
    for (int c = line.first_character; c < info.CharacterCount(); ++c) {
      Rect& cell = info.characters[static_cast<size_t>(c)].cell;
      cell.y = line.bottom;
      cell.height = height;
    }
    y -= height;
    info.width = std::max(info.width, width);
    info.lines.push_back(line);
  }
  info.height = -y;
  return info;
}

bool Label::Fits(float size, const Rect& box) const {
  float width = box.width - margin_.x - margin_.z;
  float height = box.height - margin_.y - margin_.w;
  TextInfo info = Layout(size, width, wrapping_);
  // Rejecting broken words makes auto size shrink the text until words stay whole, even if a
  // larger size would fit in height.
  if (info.broke_word || info.height > height + label_detail::kFitSlack) return false;
  for (const TextLineInfo& line : info.lines) {
    if (line.width > width + label_detail::kFitSlack) return false;
  }
  return true;
}

float Label::FontSizeUsed() const {
  return GetTextInfo().font_size;
}

// The box is read on every call, since a moved or resized element does not change version_. The
// returned reference is to the cache, whose contents are replaced by the next recomputation; copy
// what must outlast it.
const TextInfo& Label::GetTextInfo() const {
  Rect box = Box();
  if (cached_version_ == version_ && cached_box_.x == box.x && cached_box_.y == box.y &&
      cached_box_.width == box.width && cached_box_.height == box.height) {
    return cached_info_;
  }
  float size = font_size_;
  if (auto_size_) {
    // Largest size, in tenths, that fits: the fit only gets worse as the size grows.
    int low = static_cast<int>(std::ceil(font_size_min_ * 10.0f - 1e-3f));
    int high = static_cast<int>(std::floor(font_size_max_ * 10.0f + 1e-3f));
    // The minimum is used when no size fits, and the text may then overflow.
    int best = low;
    while (low <= high) {
      int mid = low + (high - low) / 2;
      if (Fits(static_cast<float>(mid) / 10.0f, box)) {
        best = mid;
        low = mid + 1;
      } else {
        high = mid - 1;
      }
    }
    size = static_cast<float>(best) / 10.0f;
  }
  float content_width = box.width - margin_.x - margin_.z;
  float content_height = box.height - margin_.y - margin_.w;
  // With no width to wrap into, as in an empty box, wrapping would put every character on its own
  // line.
  TextInfo info = Layout(size, content_width, wrapping_ && content_width > 0.0f);

  float left = box.x + margin_.x;
  float top = box.y + box.height - margin_.y;
  // Layout runs down from y = 0, so this offset is where the first line's top lands. For a box
  // from -50 to 50 without margins and text 40 high, Middle gives 50 - 30 = 20, and the text spans
  // 20 to -20.
  float y_offset = top;
  if (vertical_ == VerticalTextAlignment::Middle)
    y_offset = top - (content_height - info.height) * 0.5f;
  if (vertical_ == VerticalTextAlignment::Bottom) y_offset = top - (content_height - info.height);
  bool cut = overflow_ == TextOverflowMode::Truncate || overflow_ == TextOverflowMode::Ellipsis;
  info.overflowing = info.height > content_height + label_detail::kFitSlack ||
                     (!wrapping_ && info.width > content_width + label_detail::kFitSlack);
  int visible_seen = 0;
  for (size_t l = 0; l < info.lines.size(); ++l) {
    TextLineInfo& line = info.lines[l];
    float x_offset = left;
    if (horizontal_ == HorizontalTextAlignment::Center)
      x_offset = left + (content_width - line.width) * 0.5f;
    if (horizontal_ == HorizontalTextAlignment::Right) x_offset = left + content_width - line.width;
    line.left = x_offset;
    line.top += y_offset;
    line.bottom += y_offset;
    // Lines are cut whole: one whose bottom falls below the bottom margin is hidden entirely.
    bool line_visible = (max_visible_lines_ < 0 || static_cast<int>(l) < max_visible_lines_) &&
                        (!cut || line.bottom >= box.y + margin_.w - label_detail::kFitSlack);
    for (int c = line.first_character; c < line.first_character + line.character_count; ++c) {
      TextCharacterInfo& character = info.characters[static_cast<size_t>(c)];
      character.cell.x += x_offset;
      character.cell.y += y_offset;
      character.visible =
          line_visible && (max_visible_characters_ < 0 || visible_seen < max_visible_characters_);
      // Only shown characters use up the limit, spaces included, and the count runs on across
      // lines. Hidden ones keep their cells.
      if (character.visible) ++visible_seen;
    }
  }
  cached_info_ = std::move(info);
  cached_box_ = box;
  cached_version_ = version_;
  return cached_info_;
}

// Laid out unwrapped, so the box does not matter and the version alone validates the cache. Auto
// size measures at the maximum size, not at the size found.
float Label::PreferredWidth() const {
  if (preferred_width_version_ != version_) {
    float size = auto_size_ ? font_size_max_ : font_size_;
    preferred_width_ = Layout(size, 0.0f, false).width + margin_.x + margin_.z;
    preferred_width_version_ = version_;
  }
  return preferred_width_;
}

float Label::PreferredHeight() const {
  Rect box = Box();
  float width = box.width - margin_.x - margin_.z;
  // The content width is part of the key because wrapping depends on it; a change in box height
  // alone reuses the value.
  if (preferred_height_version_ != version_ || preferred_height_width_ != width) {
    float size = auto_size_ ? font_size_max_ : font_size_;
    preferred_height_ =
        Layout(size, width, wrapping_ && width > 0.0f).height + margin_.y + margin_.w;
    preferred_height_version_ = version_;
    preferred_height_width_ = width;
  }
  return preferred_height_;
}

// Not cached. The width returned is that of the widest resulting line plus margins, so it can be
// less than the width passed in.
Vector2 Label::GetPreferredValues(float width, float /*height*/) const {
  float size = auto_size_ ? font_size_max_ : font_size_;
  float content_width = width - margin_.x - margin_.z;
  TextInfo info = Layout(size, content_width, wrapping_ && content_width > 0.0f);
  return Vector2(info.width + margin_.x + margin_.z, info.height + margin_.y + margin_.w);
}

std::string Label::GetParsedText() const {
  RichTextStyle base;
  base.size = font_size_;
  return eng::RichText::Parse(text_, base, rich_text_).PlainText();
}

std::string Label::LinkAtLocalPoint(const Vector2& local) const {
  const TextInfo& info = GetTextInfo();
  for (const TextCharacterInfo& c : info.characters) {
    if (c.link < 0 || !c.visible) continue;
    const Rect& cell = c.cell;
    // Cells are half open: at x = 10, between cells [0,10) and [10,20), the second one is hit.
    if (local.x >= cell.x && local.x < cell.x + cell.width && local.y >= cell.y &&
        local.y < cell.y + cell.height) {
      return info.links[static_cast<size_t>(c.link)];
    }
  }
  return std::string();
}

}  // namespace eng
