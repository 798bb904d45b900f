/*
 * Builds sprite atlases from small one-colour images and checks the packed pixels, the saved file
 * pair and what a load leaves behind when it fails. The fixture saves a known good index and image
 * in a temporary folder, and later tests read that pair back, damage one half of it or delete it.
 * A load succeeds only with the validation string that was saved, so the string has to be set
 * before saving and repeated when loading. Saving also gives up the texture's readable pixels, so
 * a test that saves again must build a new atlas. The last test covers the packer's own
 * availability check, which reports over later frames.
 */
#include "framework/core/kvx_atlas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/graphics_limits.h"
#include "engine/graphics/render_texture.h"
#include "framework/core/kvx_texture_packer.h"
#include "testing/frame_driver.h"
#include "testing/hex_bytes.h"
#include "testing/temp_data_folder.h"

namespace {

using KVX::TexturePacker::KVXAtlas;
using KVX::TexturePacker::KVXTexturePacker;

// The texture name matters: the atlas files each image under it, so it becomes the key used in
// sprite lookups.
std::shared_ptr<eng::Texture2D> Solid(const std::string& name, int w, int h, eng::Color32 color) {
  auto texture = std::make_shared<eng::Texture2D>(w, h);
  texture->SetName(name);
  texture->Fill(color);
  texture->Apply();
  return texture;
}

// Binary mode keeps the bytes exact on every platform. A file that cannot be opened gives an empty
// vector instead of an error.
std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncating matters when a shorter damaged index replaces a good one, since leftover bytes of the
// old file could otherwise complete it.
void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

class KVXAtlasTest : public ::testing::Test {
 protected:
  // The base path has no extension; saving and loading derive the .dat and .png names from it.
  std::string Base() const { return (folder_.Path() / "atlas").string(); }
  std::filesystem::path Index() const { return folder_.Path() / "atlas.dat"; }
  std::filesystem::path Image() const { return folder_.Path() / "atlas.png"; }

  // One sprite "a" of a 4 x 4 red image, validation "v1", saved.
  void SaveOneSprite() {
    KVXAtlas atlas;
    ASSERT_TRUE(atlas.RegenerateAtlas({Solid("a", 3, 3, {255, 0, 0, 255})}, eng::Color::Clear(),
                                      nullptr, false));
    atlas.SetValidationString("v1");
    // The made-up extension is replaced, not kept: the pair still lands at atlas.dat and
    // atlas.png, where loads through the plain base path find it.
    ASSERT_TRUE(atlas.SaveToFile(Base() + ".anything"));
  }

  testing_support::FrameDriver driver_;
  testing_support::TempDataFolder folder_;
};

TEST_F(KVXAtlasTest, RegeneratedAtlasHoldsEveryImageAtItsSprite) {
  KVXAtlas atlas;
  const eng::Color32 red{255, 0, 0, 255}, blue{0, 0, 255, 255};
  ASSERT_TRUE(atlas.RegenerateAtlas({Solid("red", 5, 3, red), Solid("blue", 2, 2, blue)},
                                    eng::Color(0, 1, 0, 1), nullptr, false));
  const eng::Texture2D& texture = *atlas.atlasTexture();
  EXPECT_EQ(texture.Name(), "KVXAtlas");
  // Red takes 5 columns, blue 2 and the gap between them 1, which fills a width of 8. The tallest
  // image has 3 rows and the atlas height is 4.
  EXPECT_EQ(texture.Width(), 8);
  EXPECT_EQ(texture.Height(), 4);
  ASSERT_TRUE(atlas.ContainsSprite("red"));
  // Sprite rectangles are fractions of the atlas, not pixels: red is 5/8 = 0.625 wide and 3/4 =
  // 0.75 high. Blue starts at 6/8 = 0.75, one column after red ends.
  EXPECT_EQ(atlas["red"]->spriteRect(), eng::Rect(0, 0, 0.625f, 0.75f));
  EXPECT_EQ(atlas["blue"]->spriteRect(), eng::Rect(0.75f, 0, 0.25f, 0.5f));
  EXPECT_EQ(atlas["red"]->atlas(), &atlas);
  for (const char* name : {"red", "blue"}) {
    SCOPED_TRACE(name);
    const eng::Rect r = atlas[name]->spriteRect();
    const eng::Color32 inside =
        texture.GetPixel32(static_cast<int>(r.x * 8), static_cast<int>(r.y * 4));
    // Multiplying by 8 and 4 turns the fractions back into pixels, and the subtraction steps back
    // from the exclusive edge. Red is probed at (0, 0) and (4, 2), blue at (6, 0) and (7, 1), so a
    // shifted or cropped copy shows up.
    const eng::Color32 corner = texture.GetPixel32(static_cast<int>((r.x + r.width) * 8) - 1,
                                                   static_cast<int>((r.y + r.height) * 4) - 1);
    EXPECT_EQ(inside, std::string(name) == "red" ? red : blue);
    EXPECT_EQ(corner, inside);
  }
  EXPECT_EQ(texture.GetPixel32(7, 3), eng::Color32(0, 255, 0, 255));  // the background
}

TEST_F(KVXAtlasTest, ImagesThatDoNotFitLeaveNoSprites) {
  eng::GraphicsLimits::SetMaxTextureSize(8);
  KVXAtlas atlas;
  // A 20 x 20 image cannot fit under a limit of 8. The failure comes back as false, not as an
  // exception, and no half-built sprite may stay in the dictionary.
  EXPECT_FALSE(atlas.RegenerateAtlas({Solid("big", 20, 20, {1, 2, 3, 255})}, eng::Color::Clear(),
                                     nullptr, false));
  EXPECT_EQ(atlas.atlasDictionary().Count(), 0);
}

TEST_F(KVXAtlasTest, DuplicateImageNamesRaiseAndKeepTheFirst) {
  KVXAtlas atlas;
  // The second "x" raises while sprites are being added, after the first one is already in, so one
  // entry remains.
  EXPECT_THROW(atlas.RegenerateAtlas({Solid("x", 2, 2, {}), Solid("x", 3, 3, {})},
                                     eng::Color::Clear(), nullptr, false),
               rt::ArgumentException);
  EXPECT_EQ(atlas.atlasDictionary().Count(), 1);
}

TEST_F(KVXAtlasTest, IndexBytesFollowTheFileFormat) {
  KVXAtlas::Dictionary sprites;
  sprites.Add("a", std::make_shared<KVX::TexturePacker::KVXAtlasSprite>(nullptr, "a",
                                                                        eng::Rect(0, 0, 0.5f, 1)));
  KVXAtlas atlas(Solid("t", 2, 2, {}), std::move(sprites));
  atlas.SetValidationString("v1");
  ASSERT_TRUE(atlas.SaveToFile(Base()));
  // The index holds a version, the length-prefixed validation string and the sprite count, then
  // for each sprite its name and four floats: x, y, width and height. Changing the order or a
  // field size would make existing indexes unreadable.
  EXPECT_EQ(
      testing_support::Hex(ReadBytes(Index())),
      "01 00 00 00 02 76 31 01 00 00 00 01 61 00 00 00 00 00 00 00 00 00 00 00 3F 00 00 80 3F");
  EXPECT_FALSE(atlas.atlasTexture()->IsReadable());
  EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "atlas.dat.tmp"));
}

TEST_F(KVXAtlasTest, LongNamesUseSeveralLengthGroups) {
  // A length byte carries seven bits, so 200 needs two groups: 200 = 72 + 1 * 128. The low group
  // comes first with its high bit set, 72 + 128 = 0xC8, and the second is 0x01.
  const std::string name(200, 'n');
  KVXAtlas::Dictionary sprites;
  sprites.Add(name, std::make_shared<KVX::TexturePacker::KVXAtlasSprite>(nullptr, name,
                                                                         eng::Rect(0, 0, 1, 1)));
  KVXAtlas atlas(Solid("t", 2, 2, {}), std::move(sprites));
  atlas.SetValidationString("");
  ASSERT_TRUE(atlas.SaveToFile(Base()));
  const std::vector<uint8_t> bytes = ReadBytes(Index());
  EXPECT_EQ(testing_support::Hex(std::span(bytes).subspan(4, 6)), "00 01 00 00 00 C8");
  EXPECT_EQ(bytes[10], 0x01);
  KVXAtlas loaded;
  ASSERT_TRUE(loaded.LoadFromFile(Base(), ""));
  EXPECT_TRUE(loaded.ContainsSprite(name));
}

TEST_F(KVXAtlasTest, SavedAtlasLoadsBackWithItsSpritesAndImage) {
  SaveOneSprite();
  KVXAtlas loaded;
  ASSERT_TRUE(loaded.LoadFromFile(Base(), "v1"));
  EXPECT_TRUE(loaded.Validate("v1"));
  ASSERT_TRUE(loaded.ContainsSprite("a"));
  EXPECT_EQ(loaded["a"]->spriteRect(), eng::Rect(0, 0, 0.75f, 0.75f));
  ASSERT_NE(loaded.atlasTexture(), nullptr);
  EXPECT_EQ(loaded.atlasTexture()->Width(), 4);
  EXPECT_FALSE(loaded.atlasTexture()->IsReadable());
  // The CPU copy is gone after loading, so the uploaded image is sampled instead. 0.375 * 4 = 1.5
  // is the centre of pixel (1, 1), inside the 3 x 3 sprite.
  EXPECT_EQ(loaded.atlasTexture()->SampleUploaded(0.375f, 0.375f), eng::Color32(255, 0, 0, 255));
}

TEST_F(KVXAtlasTest, AnotherValidationCodeKeepsTheSpritesButTakesTheStoredString) {
  SaveOneSprite();
  KVXAtlas atlas;
  atlas.SetValidationString("mine");
  ASSERT_TRUE(
      atlas.RegenerateAtlas({Solid("keep", 2, 2, {})}, eng::Color::Clear(), nullptr, false));
  // The stored string is taken over before it is compared with the requested one, and the sprites
  // are replaced only after a match. A refused load therefore changes "mine" to "v1" but leaves
  // "keep" alone.
  EXPECT_FALSE(atlas.LoadFromFile(Base(), "v2"));
  EXPECT_TRUE(atlas.ContainsSprite("keep"));
  EXPECT_EQ(atlas.atlasDictionary().Count(), 1);
  EXPECT_EQ(atlas.GetValidationString(), std::optional<std::string>("v1"));
  EXPECT_FALSE(atlas.LoadFromFile(Base(), std::nullopt));
}

TEST_F(KVXAtlasTest, DamagedIndexesAreRefusedAndLeaveNoSprites) {
  SaveOneSprite();
  const std::vector<uint8_t> good = ReadBytes(Index());
  // Seven bytes: four for the version, one for the string length and two for the characters.
  const std::vector<uint8_t> prefix(good.begin(), good.begin() + 7);  // version and "v1"
  auto with = [&](std::vector<uint8_t> tail) {
    std::vector<uint8_t> bytes = prefix;
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return bytes;
  };
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    bool versionOrCode;  // refused before the sprites are touched
  };
  // Except for the wrong version, each case starts with a valid version and string, so the refusal
  // has to come from reading the sprite table. Counts and lengths must be checked against the
  // bytes that remain, and a 32-bit length never needs more than five groups of seven bits.
  const std::vector<Case> cases = {
      {"version 2", testing_support::FromHex("02 00 00 00 02 76 31 00 00 00 00"), true},
      {"truncated entry", std::vector<uint8_t>(good.begin(), good.end() - 3), false},
      {"count beyond the bytes", with(testing_support::FromHex("FF FF FF 7F 01 61")), false},
      {"negative count", with(testing_support::FromHex("FF FF FF FF")), false},
      {"name length beyond the bytes",
       with(testing_support::FromHex(
           "01 00 00 00 7F 61 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00")),
       false},
      {"six length groups",
       with(testing_support::FromHex(
           "01 00 00 00 80 80 80 80 80 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00")),
       false},
      {"a name twice",
       with(testing_support::FromHex(
           "02 00 00 00 01 61 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
           "01 61 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00")),
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(Index(), c.bytes);
    KVXAtlas atlas;
    // The sprite "old" shows how far the load got: it survives a refusal at the version and is
    // gone once the sprite table has been started.
    ASSERT_TRUE(
        atlas.RegenerateAtlas({Solid("old", 2, 2, {})}, eng::Color::Clear(), nullptr, false));
    EXPECT_FALSE(atlas.LoadFromFile(Base(), "v1"));
    EXPECT_EQ(atlas.ContainsSprite("old"), c.versionOrCode);
    // Entries read before the damage are dropped too, such as the valid first "a" in the case with
    // a name twice.
    EXPECT_FALSE(atlas.ContainsSprite("a"));
  }
}

TEST_F(KVXAtlasTest, DamagedOrMissingImageIsAFailure) {
  SaveOneSprite();
  // Only the image is damaged. The index is still good, so this shows that sprites read from it do
  // not outlive a failed image load.
  WriteBytes(Image(), {0x89, 'P', 'N', 'G', 1, 2, 3});
  KVXAtlas atlas;
  EXPECT_FALSE(atlas.LoadFromFile(Base(), "v1"));
  EXPECT_EQ(atlas.atlasDictionary().Count(), 0);
  EXPECT_EQ(atlas.atlasTexture(), nullptr);
  std::filesystem::remove(Image());
  EXPECT_FALSE(atlas.LoadFromFile(Base(), "v1"));
}

TEST_F(KVXAtlasTest, FailedSaveLeavesNeitherFileNorAMismatchedPair) {
  SaveOneSprite();
  const std::vector<uint8_t> index = ReadBytes(Index()), image = ReadBytes(Image());
  KVXAtlas readOnly;
  // With true as the last argument the built texture has no readable pixels. The failed save must
  // leave the earlier pair byte for byte as it was.
  ASSERT_TRUE(readOnly.RegenerateAtlas({Solid("b", 2, 2, {})}, eng::Color::Clear(), nullptr, true));
  readOnly.SetValidationString("v9");
  EXPECT_FALSE(readOnly.SaveToFile(Base()));  // the texture cannot be encoded
  EXPECT_EQ(ReadBytes(Index()), index);
  EXPECT_EQ(ReadBytes(Image()), image);

  KVXAtlas saved;
  ASSERT_TRUE(saved.RegenerateAtlas({Solid("c", 2, 2, {})}, eng::Color::Clear(), nullptr, false));
  saved.SetValidationString("v3");
  EXPECT_TRUE(saved.SaveToFile(Base()));
  EXPECT_FALSE(
      saved.SaveToFile((folder_.Path() / "second").string()));  // saving left it unreadable
  EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "second.dat"));

  KVXAtlas noString;
  ASSERT_TRUE(
      noString.RegenerateAtlas({Solid("d", 2, 2, {})}, eng::Color::Clear(), nullptr, false));
  // An atlas whose validation string was never set refuses to save, even though its texture is
  // readable.
  EXPECT_FALSE(noString.SaveToFile((folder_.Path() / "third").string()));
  EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "third.dat"));

  // An image path that is a folder: the index is not written either.
  std::filesystem::create_directory(folder_.Path() / "fourth.png");
  // The inner folder keeps fourth.png from being empty, so it can be neither removed by a plain
  // delete nor replaced by a file.
  std::filesystem::create_directory(folder_.Path() / "fourth.png" / "x");
  KVXAtlas blocked;
  ASSERT_TRUE(blocked.RegenerateAtlas({Solid("e", 2, 2, {})}, eng::Color::Clear(), nullptr, false));
  blocked.SetValidationString("v4");
  EXPECT_FALSE(blocked.SaveToFile((folder_.Path() / "fourth").string()));
  EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "fourth.dat"));
  EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "fourth.dat.tmp"));
}

TEST_F(KVXAtlasTest, DeleteRemovesBothFilesAndDisposeEmptiesTheAtlas) {
  SaveOneSprite();
  EXPECT_TRUE(KVXAtlas::DeleteAtlasFilesForPath(Base()));
  EXPECT_FALSE(std::filesystem::exists(Index()));
  EXPECT_FALSE(std::filesystem::exists(Image()));
  // Deleting is repeatable: files that are already absent count as success.
  EXPECT_TRUE(KVXAtlas::DeleteAtlasFilesForPath(Base()));

  KVXAtlas atlas;
  ASSERT_TRUE(atlas.RegenerateAtlas({Solid("a", 2, 2, {})}, eng::Color::Clear(), nullptr, false));
  atlas.Dispose();
  EXPECT_EQ(atlas.atlasTexture(), nullptr);
  // The capture starts after Dispose, so the message it finds comes from the lookup. A missing
  // name gives null and an error in the log, not an exception.
  eng::LogCapture log;
  EXPECT_EQ(atlas["a"], nullptr);
  EXPECT_TRUE(
      log.Contains(eng::LogLevel::Error, "Unable to load sprite name from atlas: a Count: 0"));
}

TEST_F(KVXAtlasTest, FunctionalityCheckReportsOnce) {
  struct Case {
    int retries;
    bool available;
    int tries;
  };
  // With no retries allowed the answer is negative after zero tries; with three allowed the first
  // try succeeds and the other two are not used.
  for (const Case& c : {Case{0, false, 0}, Case{3, true, 1}}) {
    SCOPED_TRACE(c.retries);
    std::vector<KVXTexturePacker::TexturePackerFunctionalityCheckResults> reports;
    KVXTexturePacker::WaitUntilTexturePackerFunctionalityIsAvailable(
        c.retries,
        [&](KVXTexturePacker::TexturePackerFunctionalityCheckResults r) { reports.push_back(r); });
    driver_.Tick(3);
    // Three frames are enough for the answer, and the exact count also catches a callback that
    // fires again on a later frame.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].isFunctionalityAvailable, c.available);
    EXPECT_EQ(reports[0].numTries, c.tries);
    EXPECT_GE(reports[0].secondsPassed, 0.0f);
  }
  // The callback is optional, and the check must not leave a render texture active for later
  // drawing.
  KVXTexturePacker::WaitUntilTexturePackerFunctionalityIsAvailable(1, nullptr);
  EXPECT_EQ(eng::RenderTexture::Active(), nullptr);
}

}  // namespace
