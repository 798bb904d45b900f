#include "engine/graphics/texture2d.h"

#include <gtest/gtest.h>

#include "engine/runtime/exception.h"
#include "testing/declared_png.h"
#include "testing/largest_allocation.h"

#include <zlib.h>

#include <cstring>
#include <optional>
#include <string>
#include <thread>

namespace {

eng::Texture2D Checker(int width, int height) {
  eng::Texture2D texture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      texture.SetPixel(x, y,
                       eng::Color32(static_cast<uint8_t>(x * 40), static_cast<uint8_t>(y * 40),
                                    static_cast<uint8_t>((x + y) % 2 ? 255 : 0), 200));
    }
  }
  return texture;
}

TEST(Texture2DTest, PngRoundTripKeepsEveryPixelAndTheBottomUpRowOrder) {
  eng::Texture2D original = Checker(5, 3);
  std::vector<uint8_t> png = original.EncodeToPNG();
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(std::memcmp(png.data(), "\x89PNG", 4), 0);

  eng::Texture2D decoded(1, 1);
  ASSERT_TRUE(decoded.LoadImage(png));
  ASSERT_EQ(decoded.Width(), 5);
  ASSERT_EQ(decoded.Height(), 3);
  EXPECT_EQ(decoded.GetPixels32(), original.GetPixels32());
  EXPECT_EQ(decoded.GetPixel32(4, 0), eng::Color32(160, 0, 0, 200));
  EXPECT_EQ(decoded.UpdateCount(), 1);
}

TEST(Texture2DTest, DecodingOnAnotherThreadThenLoadingGivesWhatLoadImageGives) {
  eng::Texture2D original = Checker(6, 4);
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {{"png", original.EncodeToPNG()},
                        {"jpeg", original.EncodeToJPG(90)},
                        {"junk", {1, 2, 3}},
                        {"empty", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<eng::DecodedImage> image;
    std::thread worker([&] { image = eng::Texture2D::DecodeImage(c.bytes); });
    worker.join();
    eng::Texture2D direct(1, 1);
    const bool decodes = direct.LoadImage(c.bytes);
    ASSERT_EQ(image.has_value(), decodes);
    if (!decodes) continue;
    eng::Texture2D staged(1, 1);
    staged.LoadDecodedImage(std::move(*image), true);
    EXPECT_EQ(staged.Width(), 6);
    EXPECT_EQ(staged.Height(), 4);
    EXPECT_EQ(staged.UploadedPixels(), direct.UploadedPixels());
    EXPECT_FALSE(staged.IsReadable());
    EXPECT_EQ(staged.UpdateCount(), 1);
  }
}

TEST(Texture2DTest, JpegIsCloseAtHighQualityAndSmallerAtLowQuality) {
  eng::Texture2D flat(16, 16);
  flat.Fill(eng::Color32(200, 100, 50, 255));
  std::vector<uint8_t> good = flat.EncodeToJPG(95);
  std::vector<uint8_t> poor = Checker(16, 16).EncodeToJPG(5);
  std::vector<uint8_t> rich = Checker(16, 16).EncodeToJPG(100);
  EXPECT_LT(poor.size(), rich.size());
  eng::Texture2D decoded(1, 1);
  ASSERT_TRUE(decoded.LoadImage(good));
  eng::Color32 p = decoded.GetPixel32(7, 7);
  EXPECT_NEAR(p.r, 200, 4);
  EXPECT_NEAR(p.g, 100, 4);
  EXPECT_NEAR(p.b, 50, 4);
  EXPECT_EQ(p.a, 255);
}

TEST(Texture2DTest, ExrHasTheFormatsHeaderAndOneChunkPerLine) {
  eng::Texture2D texture(2, 3);
  texture.Fill(eng::Color32(255, 0, 0, 255));
  std::vector<uint8_t> exr = texture.EncodeToEXR();
  ASSERT_GT(exr.size(), 8u);
  const uint8_t magic[] = {0x76, 0x2f, 0x31, 0x01, 2, 0, 0, 0};
  EXPECT_EQ(std::memcmp(exr.data(), magic, 8), 0);
  std::string text(exr.begin(), exr.end());
  for (const char* attribute :
       {"channels", "chlist", "compression", "dataWindow", "box2i", "displayWindow", "lineOrder",
        "pixelAspectRatio", "screenWindowCenter", "screenWindowWidth"}) {
    SCOPED_TRACE(attribute);
    EXPECT_NE(text.find(attribute), std::string::npos);
  }
  // Three chunks of (y, size, 4 channels × 2 floats) after the offset table.
  const std::size_t chunk = 8 + 2 * 4 * 4;
  const std::size_t header_end = text.find("screenWindowWidth") + 18 + 6 + 4 + 4 + 1;
  EXPECT_EQ(exr.size(), header_end + 3 * 8 + 3 * chunk);
  // Last chunk, R channel (the fourth), first value: 1.0f.
  float r;
  std::memcpy(&r, exr.data() + exr.size() - 2 * 4, 4);
  EXPECT_FLOAT_EQ(r, 1.0f);
}

TEST(Texture2DTest, BytesThatAreNoImageLeaveTheTextureAlone) {
  eng::Texture2D texture(2, 2);
  texture.Fill(eng::Color32(1, 2, 3, 4));
  const uint8_t junk[] = {1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_FALSE(texture.LoadImage(junk));
  EXPECT_FALSE(texture.LoadImage({}));
  EXPECT_EQ(texture.Width(), 2);
  EXPECT_EQ(texture.GetPixel32(1, 1), eng::Color32(1, 2, 3, 4));
}

TEST(Texture2DTest, BilinearSamplingBlendsNeighboursAndClampOrRepeatAtTheEdge) {
  eng::Texture2D texture(2, 1);
  texture.SetPixel(0, 0, eng::Color(0, 0, 0, 1));
  texture.SetPixel(1, 0, eng::Color(1, 1, 1, 1));
  texture.SetWrapMode(eng::TextureWrapMode::Clamp);
  struct Case {
    float u;
    float expected;
  };
  const Case cases[] = {{0.25f, 0.0f},   {0.5f, 0.5f}, {0.75f, 1.0f},
                        {0.375f, 0.25f}, {0.0f, 0.0f}, {1.0f, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.u);
    EXPECT_NEAR(texture.GetPixelBilinear(c.u, 0.5f).r, c.expected, 1e-5f);
  }
  texture.SetWrapMode(eng::TextureWrapMode::Repeat);
  // Half-way between the last pixel and the first one again.
  EXPECT_NEAR(texture.GetPixelBilinear(1.0f, 0.5f).r, 0.5f, 1e-5f);
  EXPECT_EQ(texture.GetPixel32(2, 0), texture.GetPixel32(0, 0));
}

TEST(Texture2DTest, ResizeScalesThePictureAndReinitializeClearsIt) {
  eng::Texture2D texture(2, 2);
  texture.Fill(eng::Color32(10, 20, 30, 255));
  texture.Resize(4, 6);
  EXPECT_EQ(texture.Width(), 4);
  EXPECT_EQ(texture.Height(), 6);
  EXPECT_EQ(texture.GetPixel32(3, 5), eng::Color32(10, 20, 30, 255));
  texture.Reinitialize(3, 1);
  EXPECT_EQ(texture.GetPixels32().size(), 3u);
  EXPECT_EQ(texture.GetPixel32(0, 0), eng::Color32());
}

TEST(Texture2DTest, ApplyUploadsAndMakingItUnreadableDropsTheCpuCopy) {
  eng::Texture2D texture(2, 2);
  texture.SetName("icon");
  texture.Fill(eng::Color32(9, 9, 9, 9));
  EXPECT_EQ(texture.UploadedPixels()[0], eng::Color32());  // not uploaded yet
  texture.Apply();
  EXPECT_EQ(texture.UploadedPixels()[0], eng::Color32(9, 9, 9, 9));
  texture.Apply(false, true);
  EXPECT_FALSE(texture.IsReadable());
  EXPECT_EQ(texture.UploadedPixels().size(), 4u);
  try {
    texture.GetPixel(0, 0);
    FAIL() << "read from an unreadable texture";
  } catch (const rt::InvalidOperationException& e) {
    EXPECT_EQ(e.Message(), "Texture 'icon' is not readable");
  }
  EXPECT_THROW(texture.SetPixel(0, 0, eng::Color::Red()), rt::InvalidOperationException);
  EXPECT_THROW(texture.EncodeToPNG(), rt::InvalidOperationException);
  EXPECT_THROW(texture.Apply(), rt::InvalidOperationException);
}

TEST(Texture2DTest, FormatsWithoutAlphaStoreOpaquePixels) {
  eng::Texture2D rgb(2, 1, eng::TextureFormat::RGB24);
  EXPECT_EQ(rgb.GetPixel32(0, 0), eng::Color32(0, 0, 0, 255));
  rgb.SetPixel(0, 0, eng::Color(1, 0, 0, 0.2f));
  EXPECT_EQ(rgb.GetPixel32(0, 0), eng::Color32(255, 0, 0, 255));
  eng::Texture2D rgba(2, 1);
  rgba.SetPixel(1, 0, eng::Color(0, 0, 1, 0.2f));
  ASSERT_TRUE(rgb.LoadImage(rgba.EncodeToPNG()));
  EXPECT_EQ(rgb.Format(), eng::TextureFormat::RGBA32);
  EXPECT_EQ(rgb.GetPixel32(1, 0).a, 51);

  // Every way of filling an RGB24 texture stores opaque pixels.
  eng::Texture2D opaque(2, 1, eng::TextureFormat::RGB24);
  opaque.Reinitialize(1, 1);
  EXPECT_EQ(opaque.GetPixel32(0, 0).a, 255);
  const std::vector<eng::Color32> source{eng::Color32(10, 20, 30, 0)};
  opaque.ReadPixels(source, 1, 1, eng::Rect(0, 0, 1, 1), 0, 0);
  EXPECT_EQ(opaque.GetPixel32(0, 0), eng::Color32(10, 20, 30, 255));
}

TEST(Texture2DTest, SetPixelsNeedsTheWholeImage) {
  eng::Texture2D texture(2, 2);
  std::vector<eng::Color32> three(3);
  EXPECT_THROW(texture.SetPixels32(three), rt::ArgumentException);
  EXPECT_THROW(eng::Texture2D(0, 4), rt::ArgumentException);
  texture.SetPixel(5, 5, eng::Color::Red());  // outside: dropped
  EXPECT_EQ(texture.GetPixel32(1, 1), eng::Color32());
}

}  // namespace

TEST(Texture2DTest, ImageSizesAreReadFromTheHeaderAlone) {
  const eng::Texture2D wide(300, 7);
  const std::vector<uint8_t> png = wide.EncodeToPNG();
  const std::vector<uint8_t> jpg = wide.EncodeToJPG();
  EXPECT_EQ(eng::Texture2D::ReadImageSize(png), std::make_pair(300, 7));
  EXPECT_EQ(eng::Texture2D::ReadImageSize(jpg), std::make_pair(300, 7));
  // The header of a PNG whose pixel data is cut off still tells its size.
  const std::vector<uint8_t> head(png.begin(), png.begin() + 33);
  EXPECT_EQ(eng::Texture2D::ReadImageSize(head), std::make_pair(300, 7));
  EXPECT_FALSE(eng::Texture2D::ReadImageSize(std::vector<uint8_t>{1, 2, 3}).has_value());
  EXPECT_FALSE(eng::Texture2D::ReadImageSize({}).has_value());
}

// A small file may declare a picture of any size, and the decoder takes the memory for every
// declared pixel before it reads one: a size past the limit is refused from the header alone,
// with a reason naming the size and the limit, and the texture is left as it was.
TEST(Texture2DTest, AnImageDeclaringASizePastTheLimitIsRefusedFromItsHeader) {
  struct Case {
    uint32_t width;
    uint32_t height;
    bool refusedForSize;
  };
  const int side = eng::Texture2D::MaxImageSide();
  const int64_t pixels = eng::Texture2D::MaxImagePixels();
  ASSERT_EQ(side, 8192);
  ASSERT_EQ(pixels, 4096 * 4096);
  for (const Case& c : {Case{30000, 30000, true}, Case{8193, 1, true}, Case{1, 8193, true},
                        Case{4097, 4096, true}, Case{8192, 2048, false}, Case{64, 8192, false}}) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    const std::vector<uint8_t> png = testing_support::PngDeclaring(c.width, c.height);
    ASSERT_LT(png.size(), 100u);
    ASSERT_EQ(eng::Texture2D::ReadImageSize(png),
              std::make_pair(static_cast<int>(c.width), static_cast<int>(c.height)));
    eng::Texture2D texture(2, 2);
    texture.Fill(eng::Color32(1, 2, 3, 4));
    std::string error;
    EXPECT_FALSE(texture.LoadImage(png, false, &error));
    EXPECT_EQ(texture.Width(), 2);
    EXPECT_EQ(texture.GetPixel32(1, 1), eng::Color32(1, 2, 3, 4));
    // Within the limit the file is decoded, and its cut-off pixel data makes it no picture.
    EXPECT_EQ(error, c.refusedForSize ? "image of " + std::to_string(c.width) + " x " +
                                            std::to_string(c.height) +
                                            " pixels exceeds the limit of 16777216 pixels, "
                                            "8192 a side"
                                      : std::string("not a picture"));
  }
}

// Under the address sanitizer the allocations are watched: the refusal of a 30,000 x 30,000
// picture takes no block larger than a few kilobytes (the decoder alone would ask for 900 MB).
TEST(Texture2DTest, RefusingAHugeDeclaredImageTakesNoLargeBlock) {
  if (!testing_support::AllocationsWatched()) GTEST_SKIP() << "allocations are not watched here";
  const std::vector<uint8_t> png = testing_support::PngDeclaring(30000, 30000);
  std::optional<eng::DecodedImage> image;
  std::string error;
  const std::size_t largest = testing_support::LargestAllocationDuring(
      [&] { image = eng::Texture2D::DecodeImage(png, &error); });
  EXPECT_FALSE(image.has_value());
  EXPECT_NE(error.find("30000 x 30000"), std::string::npos) << error;
  EXPECT_LT(largest, 64u * 1024) << "bytes in one block";
}

namespace {

// zlib's stream of `size` zero bytes, made a mebibyte at a time.
std::vector<uint8_t> DeflatedZeros(std::size_t size) {
  z_stream stream{};
  deflateInit(&stream, Z_BEST_COMPRESSION);
  std::vector<uint8_t> zeros(1 << 20, 0);
  std::vector<uint8_t> out;
  std::vector<uint8_t> chunk(1 << 16);
  for (std::size_t left = size;;) {
    const std::size_t now = std::min(left, zeros.size());
    left -= now;
    stream.next_in = zeros.data();
    stream.avail_in = static_cast<uInt>(now);
    const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
    int result;
    do {
      stream.next_out = chunk.data();
      stream.avail_out = static_cast<uInt>(chunk.size());
      result = deflate(&stream, flush);
      out.insert(out.end(), chunk.data(), chunk.data() + (chunk.size() - stream.avail_out));
    } while (stream.avail_out == 0);
    if (result == Z_STREAM_END) break;
  }
  deflateEnd(&stream);
  return out;
}

// A small picture whose pixel data inflates far past what its pixels need is refused, with
// its reason, before the decoder grows a buffer for it; a picture whose data is exactly what
// its pixels need, plain or interlaced, still decodes.
TEST(Texture2DTest, APictureWhoseDataInflatesPastItsDeclaredPixelsIsRefused) {
  const std::vector<uint8_t> bomb =
      testing_support::PngWithData(1, 1, 8, 6, false, DeflatedZeros(64u << 20));
  ASSERT_LT(bomb.size(), 200u * 1024);
  std::optional<eng::DecodedImage> image;
  std::string error;
  const std::size_t largest = testing_support::LargestAllocationDuring(
      [&] { image = eng::Texture2D::DecodeImage(bomb, &error); });
  EXPECT_FALSE(image.has_value());
  EXPECT_EQ(error, "picture data inflates past the 5 bytes its declared pixels need");
  if (testing_support::AllocationsWatched()) {
    EXPECT_LT(largest, 256u * 1024) << "bytes in one block";
  }

  eng::Texture2D texture(2, 2);
  texture.Fill(eng::Color32(1, 2, 3, 4));
  EXPECT_FALSE(texture.LoadImage(bomb, false, &error));
  EXPECT_EQ(texture.GetPixel32(0, 0), eng::Color32(1, 2, 3, 4));

  struct Case {
    uint32_t width, height;
    uint8_t depth, color_type;
    bool interlaced;
    std::size_t raw_bytes;
  };
  // 8-bit RGBA 3 x 2: 2 rows of 1 + 12. Grey 1-bit 9 x 1: 1 + 2. Interlaced 8-bit grey 3 x 3:
  // passes 1 (1 x 1), 4 (1 x 1), 5 (2 x 1), 6 (1 x 2) and 7 (3 x 1) = 2+2+3+4+4.
  for (const Case& c :
       {Case{3, 2, 8, 6, false, 26}, Case{9, 1, 1, 0, false, 3}, Case{3, 3, 8, 0, true, 15}}) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    for (std::size_t extra : {std::size_t{0}, std::size_t{1}}) {
      const std::vector<uint8_t> png =
          testing_support::PngWithData(c.width, c.height, c.depth, c.color_type, c.interlaced,
                                       DeflatedZeros(c.raw_bytes + extra));
      error.clear();
      image = eng::Texture2D::DecodeImage(png, &error);
      if (extra == 0) {
        ASSERT_TRUE(image.has_value()) << error;
        EXPECT_EQ(image->width, static_cast<int>(c.width));
      } else {
        EXPECT_FALSE(image.has_value());
        EXPECT_EQ(error, "picture data inflates past the " + std::to_string(c.raw_bytes) +
                             " bytes its declared pixels need");
      }
    }
  }
}

// A zlib stream whose first block is `stored` zero bytes kept as they are (so that a cut
// after it ends one chunk's input exactly as that many bytes come out), followed by
// `deflated` zero bytes compressed.
std::vector<uint8_t> StoredThenDeflatedZeros(uint16_t stored, std::size_t deflated) {
  const uint16_t inverse = static_cast<uint16_t>(~stored);
  std::vector<uint8_t> out{0x78,
                           0x01,
                           0x00,
                           static_cast<uint8_t>(stored & 0xFF),
                           static_cast<uint8_t>(stored >> 8),
                           static_cast<uint8_t>(inverse & 0xFF),
                           static_cast<uint8_t>(inverse >> 8)};
  out.insert(out.end(), stored, 0);
  z_stream stream{};
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  std::vector<uint8_t> zeros(deflated, 0);
  std::vector<uint8_t> chunk(1 << 16);
  stream.next_in = zeros.data();
  stream.avail_in = static_cast<uInt>(zeros.size());
  int result;
  do {
    stream.next_out = chunk.data();
    stream.avail_out = static_cast<uInt>(chunk.size());
    result = deflate(&stream, Z_FINISH);
    out.insert(out.end(), chunk.data(), chunk.data() + (chunk.size() - stream.avail_out));
  } while (result != Z_STREAM_END);
  deflateEnd(&stream);
  uLong adler = adler32(0L, Z_NULL, 0);
  std::vector<uint8_t> all_zeros(std::size_t{stored} + deflated, 0);
  adler = adler32(adler, all_zeros.data(), static_cast<uInt>(all_zeros.size()));
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(adler >> shift));
  return out;
}

// However its data is cut into chunks (one chunk, an empty chunk first, many small chunks, or a
// chunk whose input runs out just as the check's 16 KiB buffer fills), a picture whose data
// inflates past its declared pixels is refused before the decoder grows a buffer for it, and a
// picture whose data is just what its pixels need still decodes.
TEST(Texture2DTest, TheInflateBoundHoldsWhateverTheChunkCuts) {
  // 64 x 64 RGBA needs 64 rows of 1 + 256 bytes = 16448: the first 16 KiB pass.
  const std::vector<uint8_t> bomb_stream = StoredThenDeflatedZeros(16384, 64u << 20);
  const std::vector<uint8_t> fitting_stream = StoredThenDeflatedZeros(16384, 16448 - 16384);
  struct Cut {
    const char* name;
    std::size_t chunk_size;
    bool empty_first;
  };
  const std::size_t whole = bomb_stream.size();
  for (const Cut& cut :
       {Cut{"one chunk", whole, false}, Cut{"an empty chunk first", whole, true},
        Cut{"many small chunks", 7, false},
        Cut{"a chunk ending as the buffer fills", 7 + 16384, false},
        Cut{"empty first, then chunks ending as the buffer fills", 7 + 16384, true}}) {
    SCOPED_TRACE(cut.name);
    const std::vector<uint8_t> bomb = testing_support::PngWithData(64, 64, 8, 6, false, bomb_stream,
                                                                   cut.chunk_size, cut.empty_first);
    std::optional<eng::DecodedImage> image;
    std::string error;
    const std::size_t largest = testing_support::LargestAllocationDuring(
        [&] { image = eng::Texture2D::DecodeImage(bomb, &error); });
    EXPECT_FALSE(image.has_value());
    EXPECT_EQ(error, "picture data inflates past the 16448 bytes its declared pixels need");
    if (testing_support::AllocationsWatched()) {
      EXPECT_LT(largest, 256u * 1024) << "bytes in one block";
    }

    const std::vector<uint8_t> fitting = testing_support::PngWithData(
        64, 64, 8, 6, false, fitting_stream, cut.chunk_size, cut.empty_first);
    error.clear();
    image = eng::Texture2D::DecodeImage(fitting, &error);
    ASSERT_TRUE(image.has_value()) << error;
    EXPECT_EQ(image->width, 64);
    EXPECT_EQ(image->height, 64);
  }
}

}  // namespace

namespace {

// Deflate's bits, first bit lowest; Huffman codes go in from their highest bit.
class DeflateBits {
 public:
  void Put(uint32_t value, int count) {
    for (int i = 0; i < count; ++i) PutBit((value >> i) & 1u);
  }
  void PutCode(uint32_t code, int length) {
    for (int i = length - 1; i >= 0; --i) PutBit((code >> i) & 1u);
  }
  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  void PutBit(uint32_t bit) {
    if (used_ % 8 == 0) bytes_.push_back(0);
    bytes_.back() = static_cast<uint8_t>(bytes_.back() | (bit << (used_ % 8)));
    ++used_;
  }
  std::vector<uint8_t> bytes_;
  std::size_t used_ = 0;
};

// One final dynamic deflate block (no zlib framing) of `copies` copies of 258 bytes after a
// zero literal: about a hundred bytes of output for each bit. Its literal/length code gives
// the zero literal and the end 2 bits and the length 258 1 bit (a complete code), or 2 bits
// each with one code of 2 bits left unused (an incomplete code, which zlib refuses and a
// looser decoder reads all the same).
std::vector<uint8_t> DynamicBlockOfCopies(std::size_t copies, bool complete_code) {
  DeflateBits bits;
  bits.Put(1, 1);  // the final block
  bits.Put(2, 2);  // dynamic codes
  bits.Put(286 - 257, 5);
  bits.Put(1 - 1, 5);   // one distance code
  bits.Put(18 - 4, 4);  // code length codes through the order's 18th (for length 1)
  // The code length code's lengths in their order 16 17 18 0 8 7 9 6 10 5 11 4 12 3 13 2 14 1:
  // symbols 0, 1, 2 and 18 (a run of zeros) of 2 bits each, coded 00, 01, 10, 11.
  const int order_lengths[18] = {0, 0, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2};
  for (int length : order_lengths) bits.Put(static_cast<uint32_t>(length), 3);
  const auto length_code = [&bits](int length) { bits.PutCode(static_cast<uint32_t>(length), 2); };
  const auto zeros = [&bits](int count) {
    bits.PutCode(3, 2);
    bits.Put(static_cast<uint32_t>(count - 11), 7);
  };
  const int copy_length = complete_code ? 1 : 2;
  length_code(2);  // the zero literal
  zeros(138);      // literals 1..255
  zeros(117);
  length_code(2);            // the end
  zeros(28);                 // lengths 257..284
  length_code(copy_length);  // length 258
  length_code(1);            // distance 1
  // Canonical codes. Complete: length 258 "0", zero "10", end "11". Incomplete: zero "00",
  // end "01", length 258 "10".
  const uint32_t zero = complete_code ? 2 : 0, end = complete_code ? 3 : 1,
                 copy = complete_code ? 0 : 2;
  bits.PutCode(zero, 2);
  for (std::size_t i = 0; i < copies; ++i) {
    bits.PutCode(copy, copy_length);
    bits.PutCode(0, 1);  // distance 1
  }
  bits.PutCode(end, 2);
  return bits.Take();
}

std::vector<uint8_t> WithZlibHeader(uint8_t cmf, uint8_t flg, std::vector<uint8_t> block) {
  std::vector<uint8_t> stream{cmf, flg};
  stream.insert(stream.end(), block.begin(), block.end());
  stream.insert(stream.end(), 4, 0);  // the check value, never reached
  return stream;
}

// However a picture's data is framed (a zlib header zlib refuses for its window, a CgBI chunk
// after the pixel chunks that makes the data raw deflate, a dynamic block whose code zlib
// refuses, or plain zlib) data that unpacks to 128 MiB for a 1 x 1 picture is refused with
// the heap grown by no more than a few mebibytes.
TEST(Texture2DTest, AnyFramingOfDataPastItsDeclaredPixelsIsRefusedWithinTheDecodeBudget) {
  if (!testing_support::AllocationsWatched()) GTEST_SKIP() << "allocations are not watched here";
  const std::size_t copies = (std::size_t{128} << 20) / 258;
  const std::vector<uint8_t> complete = DynamicBlockOfCopies(copies, true);
  const std::vector<uint8_t> incomplete = DynamicBlockOfCopies(copies, false);
  std::vector<uint8_t> cgbi_after_data = testing_support::PngWithData(1, 1, 8, 6, false, complete);
  {
    std::vector<uint8_t> chunk;
    testing_support::declared_png_detail::PutChunk(chunk, "CgBI", {0x50, 0x00, 0x20, 0x06});
    cgbi_after_data.insert(cgbi_after_data.end() - 12, chunk.begin(), chunk.end());
  }
  struct Case {
    const char* name;
    std::vector<uint8_t> png;
  };
  // 0x88: deflate with a window field of 8 (zlib takes 7 at most); 0x1C makes the header's
  // check a multiple of 31.
  const Case cases[] = {
      {"a zlib header with a window field of 8",
       testing_support::PngWithData(1, 1, 8, 6, false, WithZlibHeader(0x88, 0x1C, complete))},
      {"a CgBI chunk after the pixel chunks", cgbi_after_data},
      {"a dynamic block with an incomplete code",
       testing_support::PngWithData(1, 1, 8, 6, false, WithZlibHeader(0x78, 0x01, incomplete))},
      {"plain zlib",
       testing_support::PngWithData(1, 1, 8, 6, false, WithZlibHeader(0x78, 0x01, complete))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_LT(c.png.size(), 512u * 1024);
    std::optional<eng::DecodedImage> image;
    std::string error;
    const std::size_t grown = testing_support::HeapGrowthDuring(
        [&] { image = eng::Texture2D::DecodeImage(c.png, &error); });
    EXPECT_FALSE(image.has_value());
    EXPECT_NE(error.find("its declared"), std::string::npos) << error;
    EXPECT_LT(grown, 8u << 20) << "bytes the heap grew by";
  }
}

}  // namespace
