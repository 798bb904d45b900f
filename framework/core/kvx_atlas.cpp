#include "framework/core/kvx_atlas.h"

#include <bit>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

#include "engine/core/log.h"
#include "engine/graphics/graphics_limits.h"
#include "engine/platform/atomic_file.h"
#include "engine/runtime/exception.h"
#include "framework/core/kvx_texture_packer.h"

namespace KVX::TexturePacker {
namespace kvx_atlas_detail {

// Smallest entry: a one-byte length of an empty name and four floats.
constexpr std::size_t kMinimumEntrySize = 1 + 4 * 4;

std::string PathWithExtension(const std::string& fileName, const char* extension) {
  return std::filesystem::path(fileName).replace_extension(extension).string();
}

class IndexWriter {
 public:
  void Int32(int32_t value) {
    const uint32_t bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
      bytes.push_back(static_cast<char>((bits >> shift) & 0xFF));
  }
  void Float(float value) { Int32(static_cast<int32_t>(std::bit_cast<uint32_t>(value))); }
  void String(std::string_view text) {
    uint32_t length = static_cast<uint32_t>(text.size());
    while (length >= 0x80) {
      bytes.push_back(static_cast<char>((length & 0x7F) | 0x80));
      length >>= 7;
    }
    bytes.push_back(static_cast<char>(length));
    bytes.append(text);
  }

  std::string bytes;
};

// Every read checks what it needs against the bytes left; a damaged index throws
// rt::FormatException.
class IndexReader {
 public:
  explicit IndexReader(std::string_view bytes) : bytes_(bytes) {}

  std::size_t Left() const { return bytes_.size() - at_; }
  int32_t Int32() {
    Need(4);
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
      bits |= static_cast<uint32_t>(static_cast<uint8_t>(bytes_[at_++])) << (8 * i);
    return static_cast<int32_t>(bits);
  }
  float Float() { return std::bit_cast<float>(static_cast<uint32_t>(Int32())); }
  std::string String() {
    uint64_t length = 0;
    for (int group = 0;; ++group) {
      // An int32 needs at most five groups.
      if (group == 5)
        throw rt::FormatException("Too many bytes in what should have been a 7 bit encoded Int32.");
      Need(1);
      const uint8_t b = static_cast<uint8_t>(bytes_[at_++]);
      length |= static_cast<uint64_t>(b & 0x7F) << (7 * group);
      if ((b & 0x80) == 0) break;
    }
    if (length > Left()) throw rt::FormatException("String length runs past the end of the index.");
    std::string text(bytes_.substr(at_, static_cast<std::size_t>(length)));
    at_ += static_cast<std::size_t>(length);
    return text;
  }

 private:
  void Need(std::size_t count) const {
    if (Left() < count) throw rt::FormatException("Unable to read beyond the end of the index.");
  }

  std::string_view bytes_;
  std::size_t at_ = 0;
};

bool ReadWhole(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

}  // namespace kvx_atlas_detail

bool KVXAtlas::RegenerateAtlas(const std::vector<std::shared_ptr<eng::Texture2D>>& atlasImages,
                               const eng::Color& argBgColor, const eng::Material* argAtlasMaterial,
                               bool argReadOnly) {
  atlasTexture_ = std::make_shared<eng::Texture2D>(2, 2, eng::TextureFormat::RGBA32, false);
  atlasTexture_->SetName("KVXAtlas");
  const KVXTexturePackerResults packed = KVXTexturePacker::PackTextures(
      *atlasTexture_, atlasImages, KVXTexturePacker::DEFAULT_STARTING_SIZE,
      KVXTexturePacker::DEFAULT_STARTING_SIZE, KVXTexturePacker::DEFAULT_PADDING,
      eng::GraphicsLimits::MaxTextureSize(), argBgColor, argReadOnly, argAtlasMaterial);
  atlasDictionary_.Clear();
  if (!packed.packedRects) return false;
  for (std::size_t i = 0; i < atlasImages.size(); ++i) {
    const std::string& name = atlasImages[i]->Name();
    atlasDictionary_.Add(name, std::make_shared<KVXAtlasSprite>(this, name, packed[i]));
  }
  return true;
}

std::shared_ptr<KVXAtlasSprite> KVXAtlas::operator[](const std::string& argSpriteName) const {
  if (const std::shared_ptr<KVXAtlasSprite>* found = atlasDictionary_.Find(argSpriteName))
    return *found;
  eng::Log::Error("Unable to load sprite name from atlas: " + argSpriteName +
                  " Count: " + std::to_string(atlasDictionary_.Count()));
  return nullptr;
}

bool KVXAtlas::SaveToFile(const std::string& argFileName) {
  using namespace kvx_atlas_detail;
  if (!atlasTexture_ || !validationString_) return false;
  const std::string indexPath = PathWithExtension(argFileName, ".dat");
  const std::string imagePath = PathWithExtension(argFileName, ".png");
  try {
    IndexWriter index;
    index.Int32(ATLAS_BIN_VERSION);
    index.String(*validationString_);
    index.Int32(atlasDictionary_.Count());
    for (const auto& [name, sprite] : atlasDictionary_) {
      index.String(name);
      const eng::Rect& rect = sprite->spriteRect();
      index.Float(rect.x);
      index.Float(rect.y);
      index.Float(rect.width);
      index.Float(rect.height);
    }
    const std::vector<uint8_t> png = atlasTexture_->EncodeToPNG();
    if (png.empty()) return false;
    // Both files are written beside their targets first, so a failure while writing either
    // changes neither; an uncommitted write removes its temporary file.
    const std::filesystem::path folder = std::filesystem::path(indexPath).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder);
    eng::StagedAtomicWrite indexWrite(indexPath, index.bytes);
    eng::StagedAtomicWrite imageWrite(
        imagePath, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    // The image first: an index is never left naming sprites of a missing or older image.
    imageWrite.Commit();
    indexWrite.Commit();
  } catch (const std::exception&) {
    return false;
  }
  try {
    atlasTexture_->Apply(false, true);
  } catch (const std::exception&) {
    // Releasing the CPU copy is only a saving of memory.
  }
  return true;
}

bool KVXAtlas::LoadFromFile(const std::string& argFileName,
                            const std::optional<std::string>& argValidationCode) {
  using namespace kvx_atlas_detail;
  const std::string indexPath = PathWithExtension(argFileName, ".dat");
  const std::string imagePath = PathWithExtension(argFileName, ".png");
  std::error_code error;
  if (!std::filesystem::exists(indexPath, error) || !std::filesystem::exists(imagePath, error))
    return false;
  std::string indexBytes;
  if (!ReadWhole(indexPath, indexBytes)) return false;
  try {
    IndexReader index(indexBytes);
    if (index.Int32() != ATLAS_BIN_VERSION) return false;
    validationString_ = index.String();
    if (validationString_ != argValidationCode) return false;

    atlasDictionary_.Clear();
    const int32_t count = index.Int32();
    if (count < 0 || static_cast<uint64_t>(count) * kMinimumEntrySize > index.Left()) {
      throw rt::FormatException("Sprite count runs past the end of the index.");
    }
    for (int32_t i = 0; i < count; ++i) {
      std::string name = index.String();
      eng::Rect rect;
      rect.x = index.Float();
      rect.y = index.Float();
      rect.width = index.Float();
      rect.height = index.Float();
      atlasDictionary_.Add(name, std::make_shared<KVXAtlasSprite>(this, name, rect));
    }

    std::string imageBytes;
    if (!ReadWhole(imagePath, imageBytes))
      throw rt::IOException("Could not read '" + imagePath + "'");
    std::shared_ptr<eng::Texture2D> texture = atlasTexture_;
    if (!texture)
      texture = std::make_shared<eng::Texture2D>(2, 2, eng::TextureFormat::ARGB32, false);
    const auto* data = reinterpret_cast<const uint8_t*>(imageBytes.data());
    if (!texture->LoadImage(std::span<const uint8_t>(data, imageBytes.size()), true)) {
      throw rt::FormatException("The atlas image '" + imagePath + "' is no image.");
    }
    atlasTexture_ = std::move(texture);
  } catch (const std::exception&) {
    atlasDictionary_.Clear();
    return false;
  }
  return true;
}

bool KVXAtlas::DeleteAtlasFilesForPath(const std::string& argFileName) {
  bool deleted = true;
  for (const char* extension : {".dat", ".png"}) {
    std::error_code error;
    const std::string path = kvx_atlas_detail::PathWithExtension(argFileName, extension);
    if (std::filesystem::exists(path, error))
      deleted = std::filesystem::remove(path, error) && deleted;
  }
  return deleted;
}

void KVXAtlas::Dispose() {
  atlasDictionary_.Clear();
  atlasTexture_.reset();
}

}  // namespace KVX::TexturePacker
