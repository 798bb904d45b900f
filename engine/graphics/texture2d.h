// Textures as the CPU sees them: RGBA pixels with row 0 at the bottom, as an engine's
// textures are addressed.
//
// A texture keeps two copies: the readable CPU copy that GetPixel/SetPixel work on, and
// the uploaded copy that drawing uses (sprites, blits, screen capture). Apply() uploads the
// CPU copy; Apply(..., true) also drops the CPU copy, after which the texture is no longer
// readable and every pixel read or write throws rt::InvalidOperationException (the upload
// stays, so the texture still draws). LoadImage decodes and uploads at once.
//
// Pixels are kept as RGBA32 whatever the format; a format without alpha (RGB24) stores
// every pixel opaque. LoadImage makes the texture RGBA32, as decoded images are.
//
// Decoding may happen off the frame thread: DecodeImage is a pure function, safe on any
// thread; LoadDecodedImage then makes the texture from its pixels on the frame thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace eng {

enum class TextureFormat { RGBA32, RGB24, ARGB32, Alpha8, RGBAFloat };
enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror };

// The pixels of a decoded image file, not yet a texture; rows bottom-up.
struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;
};

class Texture2D {
 public:
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32,
            bool mip_chain = false);

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int Width() const { return width_; }
  int Height() const { return height_; }
  TextureFormat Format() const { return format_; }
  bool MipChain() const { return mip_chain_; }
  bool IsReadable() const { return readable_; }
  FilterMode Filter() const { return filter_; }
  void SetFilter(FilterMode mode) { filter_ = mode; }
  TextureWrapMode WrapMode() const { return wrap_; }
  void SetWrapMode(TextureWrapMode mode) { wrap_ = mode; }
  // How many times the pixels were uploaded.
  int UpdateCount() const { return update_count_; }

  // Decodes PNG or JPEG bytes: the texture takes the image's size, and the pixels are
  // uploaded. False (texture unchanged) for bytes that are no image or an image whose header
  // declares more than MaxImagePixels pixels or a side above MaxImageSide (refused before
  // decoding); error, when given, receives the reason, naming such a size and the limit.
  bool LoadImage(std::span<const uint8_t> bytes, bool mark_non_readable = false,
                 std::string* error = nullptr);
  // The same in two steps: DecodeImage (nothing for bytes that are no image or too large) on
  // any thread, then LoadDecodedImage with its result on the frame thread.
  static std::optional<DecodedImage> DecodeImage(std::span<const uint8_t> bytes,
                                                 std::string* error = nullptr);
  static int MaxImageSide();
  static int64_t MaxImagePixels();
  // The size a PNG or JPEG file declares, from its header alone (to refuse an image too
  // large before decoding it); nothing for bytes that are no image. Safe on any thread.
  static std::optional<std::pair<int, int>> ReadImageSize(std::span<const uint8_t> bytes);
  void LoadDecodedImage(DecodedImage image, bool mark_non_readable = false);

  // Coordinates outside the texture are clamped (Clamp) or wrapped (Repeat, Mirror).
  Color GetPixel(int x, int y) const;
  Color32 GetPixel32(int x, int y) const;
  void SetPixel(int x, int y, const Color& color);
  // u, v in 0..1 across the texture; pixel centres lie at (i + 0.5) / size.
  Color GetPixelBilinear(float u, float v) const;
  // Row by row from the bottom.
  std::vector<Color32> GetPixels32() const;
  // Needs Width() * Height() colours; throws rt::ArgumentException otherwise.
  void SetPixels32(std::span<const Color32> pixels);
  void Fill(const Color32& color);

  // New size, every pixel cleared (transparent black).
  void Reinitialize(int width, int height);
  // New size, the picture scaled to it (bilinear).
  void Resize(int width, int height);

  void Apply(bool update_mipmaps = true, bool make_no_longer_readable = false);

  std::vector<uint8_t> EncodeToPNG() const;
  // quality 1..100.
  std::vector<uint8_t> EncodeToJPG(int quality = 75) const;
  std::vector<uint8_t> EncodeToEXR() const;

  // What drawing sees: the pixels as of the last Apply (or LoadImage).
  const std::vector<Color32>& UploadedPixels() const { return uploaded_; }
  Color32 SampleUploaded(float u, float v) const;
  // Copies a rectangle of pixels (source coordinates) into this texture at (dest_x, dest_y),
  // clipped to both textures; the CPU copy changes, as ReadPixels does.
  void ReadPixels(std::span<const Color32> source, int source_width, int source_height,
                  const Rect& source_rect, int dest_x, int dest_y);

 private:
  void ThrowIfUnreadable() const;
  Color32 Stored(Color32 color) const;
  int Index(int x, int y) const;

  std::string name_;
  int width_;
  int height_;
  TextureFormat format_;
  bool mip_chain_;
  bool readable_ = true;
  FilterMode filter_ = FilterMode::Bilinear;
  TextureWrapMode wrap_ = TextureWrapMode::Repeat;
  int update_count_ = 0;
  std::vector<Color32> pixels_;
  std::vector<Color32> uploaded_;
};

}  // namespace eng
