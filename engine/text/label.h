// The text component: a string (with optional rich-text tags) laid out in its element's
// rectangle with the deterministic measures of text_metrics.h, so that sizes, line counts and
// link positions are the same on every machine. Drawing is a view's job; outline, underlay
// and style flags are kept as values.
//
// Layout: characters advance along a line; with wrapping on, a line breaks before a word
// that would cross the right margin (a word wider than the line is broken at a character),
// and always at '\n'. A line is as high as its tallest character's line height, plus the line
// spacing (in hundredths of the font size). Auto size picks the largest size, in steps of
// 0.1 between the minimum and maximum, at which the text fits the rectangle.
//
// The rectangle comes from the element's layout rectangle (the UI library installs that
// reader); an element without one lays out in an empty rectangle.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector4.h"
#include "engine/runtime/event.h"
#include "engine/text/rich_text.h"

namespace eng {

class FontAsset;
class Material;
class SpriteAsset;
class Transform;

// The four corner colours a text's vertices take when its vertex gradient is on.
struct VertexGradient {
  Color topLeft = Color::White();
  Color topRight = Color::White();
  Color bottomLeft = Color::White();
  Color bottomRight = Color::White();
};

enum class HorizontalTextAlignment { Left, Center, Right, Justified };
enum class VerticalTextAlignment { Top, Middle, Bottom };
enum class TextOverflowMode { Overflow, Ellipsis, Masking, Truncate, ScrollRect, Page, Linked };

struct TextLineInfo {
  int first_character = 0;  // index into the visible characters
  int character_count = 0;
  float width = 0.0f;
  float height = 0.0f;
  // Local y of the line's top and bottom.
  float top = 0.0f;
  float bottom = 0.0f;
  float left = 0.0f;
};

struct TextCharacterInfo {
  char32_t code_point = 0;
  bool is_sprite = false;
  int line = 0;
  int link = -1;
  // Local rectangle of the character's cell.
  Rect cell;
  bool visible = true;  // false past max visible characters or lines, or cut by overflow
};

struct TextInfo {
  std::vector<TextCharacterInfo> characters;
  std::vector<TextLineInfo> lines;
  std::vector<std::string> links;
  float width = 0.0f;      // widest line
  float height = 0.0f;     // sum of line heights
  float font_size = 0.0f;  // the size used (after auto size)
  bool overflowing = false;
  // A word had to be broken between characters to fit the width.
  bool broke_word = false;
  int LineCount() const { return static_cast<int>(lines.size()); }
  int CharacterCount() const { return static_cast<int>(characters.size()); }
};

class Label : public Cloneable<Label> {
 public:
  Label() = default;

  const std::string& Text() const { return text_; }
  void SetText(std::string text);

  const std::string& Font() const { return font_; }
  void SetFont(std::string font);
  const std::vector<std::string>& FallbackFonts() const { return fallback_fonts_; }
  void SetFallbackFonts(std::vector<std::string> fonts);
  // The first registered font among the font and its fallbacks; the default font otherwise.
  std::string ResolvedFont() const;

  float FontSize() const { return font_size_; }
  void SetFontSize(float size);
  bool EnableAutoSizing() const { return auto_size_; }
  void SetEnableAutoSizing(bool value);
  float FontSizeMin() const { return font_size_min_; }
  void SetFontSizeMin(float size);
  float FontSizeMax() const { return font_size_max_; }
  void SetFontSizeMax(float size);
  // The size the text is laid out at: FontSize(), or the auto size found.
  float FontSizeUsed() const;

  HorizontalTextAlignment HorizontalAlignment() const { return horizontal_; }
  VerticalTextAlignment VerticalAlignment() const { return vertical_; }
  void SetAlignment(HorizontalTextAlignment horizontal, VerticalTextAlignment vertical);
  bool WordWrapping() const { return wrapping_; }
  void SetWordWrapping(bool value);
  TextOverflowMode OverflowMode() const { return overflow_; }
  void SetOverflowMode(TextOverflowMode mode);
  // Left, top, right, bottom.
  const Vector4& Margin() const { return margin_; }
  void SetMargin(const Vector4& value);
  float LineSpacing() const { return line_spacing_; }
  void SetLineSpacing(float value);
  bool RichText() const { return rich_text_; }
  void SetRichText(bool value);
  // Negative: no limit.
  int MaxVisibleCharacters() const { return max_visible_characters_; }
  void SetMaxVisibleCharacters(int value);
  int MaxVisibleLines() const { return max_visible_lines_; }
  void SetMaxVisibleLines(int value);

  const Color& GetColor() const { return color_; }
  void SetColor(const Color& value) { color_ = value; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float value) { color_.a = value; }
  bool RaycastTarget() const { return raycast_target_; }
  void SetRaycastTarget(bool value) { raycast_target_ = value; }
  bool Bold() const { return bold_; }
  void SetBold(bool value);
  bool Italic() const { return italic_; }
  void SetItalic(bool value) { italic_ = value; }
  float OutlineWidth() const { return outline_width_; }
  void SetOutlineWidth(float value) { outline_width_ = value; }
  const Color& OutlineColor() const { return outline_color_; }
  void SetOutlineColor(const Color& value) { outline_color_ = value; }
  const Color& UnderlayColor() const { return underlay_color_; }
  void SetUnderlayColor(const Color& value) { underlay_color_ = value; }
  // Values a view draws with: the corner gradient (used when enabled) and the face colour of
  // the text's material.
  bool EnableVertexGradient() const { return enable_vertex_gradient_; }
  void SetEnableVertexGradient(bool value) { enable_vertex_gradient_ = value; }
  const VertexGradient& ColorGradient() const { return color_gradient_; }
  void SetColorGradient(const VertexGradient& value) { color_gradient_ = value; }
  const Color& FaceColor() const { return face_color_; }
  void SetFaceColor(const Color& value) { face_color_ = value; }
  // The sprite sheet the text's sprite tags draw from first (null: the global resolvers').
  const std::shared_ptr<SpriteAsset>& GetSpriteAsset() const { return sprite_asset_; }
  void SetSpriteAsset(std::shared_ptr<SpriteAsset> sprites) { sprite_asset_ = std::move(sprites); }
  // Drawn with a line under the text (a font style like bold and italic).
  bool Underline() const { return underline_; }
  void SetUnderline(bool value);
  // Bold, italic and underline off.
  void SetFontStyleNormal();
  // Rebuilds the text's mesh now, with the current colours (a view redraws it).
  void ForceMeshUpdate() { ++mesh_version_; }
  // Bumped by every ForceMeshUpdate.
  uint64_t MeshVersion() const { return mesh_version_; }

  // The font asset of Font() (TextAssets, resolvers included); null when none has it.
  std::shared_ptr<FontAsset> GetFontAsset() const;
  // The material the text draws with: its own when set, else its font asset's.
  std::shared_ptr<Material> SharedMaterial() const;
  // Null goes back to the font asset's material.
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // The materials of the text's meshes: the shared material (empty when there is none).
  std::vector<std::shared_ptr<Material>> FontSharedMaterials() const;
  // Marks layout, vertices and material for rebuild (a view redraws the text).
  void SetAllDirty();
  // Bumped by every SetAllDirty and material change.
  uint64_t MaterialVersion() const { return material_version_; }

  // Size the text wants: width unwrapped, height wrapped at the current width (margins
  // included).
  float PreferredWidth() const;
  float PreferredHeight() const;
  Vector2 GetPreferredValues(float width, float height) const;

  // The layout for the current rectangle.
  const TextInfo& GetTextInfo() const;
  int LineCount() const { return GetTextInfo().LineCount(); }
  // Visible characters (tags not counted).
  int CharacterCount() const { return GetTextInfo().CharacterCount(); }
  std::string GetParsedText() const;
  bool IsTextOverflowing() const { return GetTextInfo().overflowing; }
  // The link id under a local point of the rectangle, or "" when none.
  std::string LinkAtLocalPoint(const Vector2& local) const;

  // The rectangle the text is laid out in, local space.
  Rect Box() const;
  using BoxSource = bool (*)(const Transform* transform, Rect& box);
  static void SetBoxSource(BoxSource source);

  // Raised whenever any label's text changes, with that label.
  static rt::Event<Label*>& TextChanged();
  // Bumped when any label's text or a setting that changes its size does.
  static uint64_t ChangeCount();

 private:
  void Changed();
  TextInfo Layout(float size, float box_width, bool wrap) const;
  bool Fits(float size, const Rect& box) const;

  std::string text_;
  std::shared_ptr<Material> shared_material_;
  uint64_t material_version_ = 0;
  std::string font_ = std::string("Default");
  std::vector<std::string> fallback_fonts_;
  float font_size_ = 36.0f;
  bool auto_size_ = false;
  float font_size_min_ = 18.0f;
  float font_size_max_ = 72.0f;
  HorizontalTextAlignment horizontal_ = HorizontalTextAlignment::Left;
  VerticalTextAlignment vertical_ = VerticalTextAlignment::Top;
  bool wrapping_ = true;
  TextOverflowMode overflow_ = TextOverflowMode::Overflow;
  Vector4 margin_;
  float line_spacing_ = 0.0f;
  bool rich_text_ = true;
  int max_visible_characters_ = -1;
  int max_visible_lines_ = -1;
  Color color_ = Color::White();
  bool raycast_target_ = true;
  bool bold_ = false;
  bool italic_ = false;
  bool underline_ = false;
  float outline_width_ = 0.0f;
  Color outline_color_ = Color::Black();
  Color underlay_color_ = Color::Clear();
  bool enable_vertex_gradient_ = false;
  VertexGradient color_gradient_;
  Color face_color_ = Color::White();
  std::shared_ptr<SpriteAsset> sprite_asset_;
  uint64_t mesh_version_ = 0;

  // Layout cache: valid while the settings version and the rectangle stay.
  mutable uint64_t cached_version_ = ~0ull;
  mutable Rect cached_box_;
  mutable TextInfo cached_info_;
  mutable uint64_t preferred_width_version_ = ~0ull;
  mutable float preferred_width_ = 0.0f;
  mutable uint64_t preferred_height_version_ = ~0ull;
  mutable float preferred_height_width_ = 0.0f;
  mutable float preferred_height_ = 0.0f;
  uint64_t version_ = 0;
};

}  // namespace eng
