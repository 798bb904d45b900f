// An atlas built on the device: many small images drawn into one texture, each reachable by
// name as a rectangle in texture coordinates, and stored as a pair of files (a ".png" image
// and a ".dat" index, FORMAT.md beside this file) so a later run can load it instead of
// building it again.
//
//   KVXAtlas atlas;
//   atlas.SetValidationString("build-42");
//   if (atlas.RegenerateAtlas(images, eng::Color::Clear(), nullptr, false))
//   atlas.SaveToFile(cachePath);
//   ... later: if (!atlas.LoadFromFile(cachePath, "build-42")) rebuild;
//
// Saving writes both files beside their targets and renames them into place only when both
// are written, so a failed save leaves the previous pair (or none) rather than a mismatched
// one. Loading checks every length and count against the bytes left and the image's
// decoding, and leaves no sprites after a failure. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/texture2d.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/runtime/dictionary.h"

namespace eng {
class Material;
}  // namespace eng

namespace KVX::TexturePacker {

class KVXAtlas;

class KVXAtlasSprite {
 public:
  KVXAtlasSprite(KVXAtlas* argAtlas, std::string argSpriteName, const eng::Rect& argSpriteRect)
      : atlas_(argAtlas), spriteName_(std::move(argSpriteName)), spriteRect_(argSpriteRect) {}

  // The atlas that made the sprite (valid while that atlas lives).
  KVXAtlas* atlas() const { return atlas_; }
  void SetAtlas(KVXAtlas* value) { atlas_ = value; }
  const std::string& spriteName() const { return spriteName_; }
  void SetSpriteName(std::string value) { spriteName_ = std::move(value); }
  // Texture coordinates 0..1, origin at the bottom left.
  const eng::Rect& spriteRect() const { return spriteRect_; }
  void SetSpriteRect(const eng::Rect& value) { spriteRect_ = value; }

 private:
  KVXAtlas* atlas_;
  std::string spriteName_;
  eng::Rect spriteRect_;
};

class KVXAtlas {
 public:
  using Dictionary = rt::Dictionary<std::string, std::shared_ptr<KVXAtlasSprite>>;

  static constexpr int32_t ATLAS_BIN_VERSION = 1;

  KVXAtlas() = default;
  explicit KVXAtlas(std::shared_ptr<eng::Texture2D> argTexture)
      : atlasTexture_(std::move(argTexture)) {}
  KVXAtlas(std::shared_ptr<eng::Texture2D> argTexture, Dictionary argDictionary)
      : atlasTexture_(std::move(argTexture)), atlasDictionary_(std::move(argDictionary)) {}
  KVXAtlas(const KVXAtlas&) = delete;
  KVXAtlas& operator=(const KVXAtlas&) = delete;

  const std::shared_ptr<eng::Texture2D>& atlasTexture() const { return atlasTexture_; }
  void SetAtlasTexture(std::shared_ptr<eng::Texture2D> value) { atlasTexture_ = std::move(value); }
  const Dictionary& atlasDictionary() const { return atlasDictionary_; }

  // Builds the atlas from the images (packed from 4 x 4 with padding 1 up to the device's
  // maximum texture size) and adds one sprite per image under the image's name. False, with
  // no sprites, when the images do not fit. Two images of one name raise
  // rt::ArgumentException when the second is added; the sprites before it stay.
  bool RegenerateAtlas(const std::vector<std::shared_ptr<eng::Texture2D>>& atlasImages,
                       const eng::Color& argBgColor, const eng::Material* argAtlasMaterial,
                       bool argReadOnly);

  bool ContainsSprite(const std::string& argSpriteName) const {
    return atlasDictionary_.ContainsKey(argSpriteName);
  }
  // Null, with an error log naming the sprite and the count, for a name that is not there.
  std::shared_ptr<KVXAtlasSprite> operator[](const std::string& argSpriteName) const;

  // Two absent strings are equal.
  bool Validate(const std::optional<std::string>& argValidationCode) const {
    return validationString_ == argValidationCode;
  }
  const std::optional<std::string>& GetValidationString() const { return validationString_; }
  void SetValidationString(std::optional<std::string> argNewValidationString) {
    validationString_ = std::move(argNewValidationString);
  }

  // True when both files were written. Fails without writing anything when the texture cannot
  // be encoded (absent, or unreadable: built read-only or saved once already) or when there is
  // no validation string. Leaves the texture unreadable.
  bool SaveToFile(const std::string& argFileName);
  // False when a file is missing, the version is not 1, the stored validation string differs
  // from the code (which still replaces validationString; the sprites stay as they were), or
  // the index or the image is damaged (then no sprites are left).
  bool LoadFromFile(const std::string& argFileName,
                    const std::optional<std::string>& argValidationCode);
  // Deletes the ".dat" and ".png" files of the name; false when a deletion fails.
  static bool DeleteAtlasFilesForPath(const std::string& argFileName);

  void Dispose();

 private:
  std::shared_ptr<eng::Texture2D> atlasTexture_;
  Dictionary atlasDictionary_;
  std::optional<std::string> validationString_;
};

}  // namespace KVX::TexturePacker
