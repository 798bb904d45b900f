/*
 * Tests the WAV header reader on files built in memory, then the registered loader through a
 * bundle written to disk, both at once and asynchronously. The Put helpers append little-endian
 * fields, and Wav composes them into a small file that the cases vary or damage.
 */
#include "engine/audio/audio_assets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/bundle_format.h"
#include "engine/audio/audio_clip.h"
#include "engine/tasks/forget.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"

namespace {

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutU16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

// A PCM WAV file of `frames` silent frames; `extra_chunk` puts an odd-sized chunk first.
std::vector<uint8_t> Wav(uint16_t channels, uint32_t rate, uint16_t bits, uint32_t frames,
                         bool extra_chunk = false) {
  // Built before the RIFF header because that header's size field counts everything after it,
  // "WAVE" included.
  std::vector<uint8_t> body;
  PutTag(body, "WAVE");
  if (extra_chunk) {
    PutTag(body, "LIST");
    // The declared size is 3 but four bytes follow, the last being the pad. A reader that skipped
    // only 3 would look for "fmt " one byte too early.
    PutU32(body, 3);
    body.insert(body.end(), {1, 2, 3, 0});
  }
  PutTag(body, "fmt ");
  PutU32(body, 16);
  PutU16(body, 1);
  PutU16(body, channels);
  PutU32(body, rate);
  PutU32(body, rate * channels * bits / 8);
  PutU16(body, static_cast<uint16_t>(channels * bits / 8));
  PutU16(body, bits);
  PutTag(body, "data");
  // For example, 3000 stereo frames of 16 bits take 3000 * 2 * 16 / 8 = 12000 bytes.
  const uint32_t data_size = frames * channels * bits / 8;
  PutU32(body, data_size);
  body.insert(body.end(), data_size, 0);
  std::vector<uint8_t> file;
  PutTag(file, "RIFF");
  PutU32(file, static_cast<uint32_t>(body.size()));
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

TEST(WavInfoTest, ReadsTheFormatAndCountsFrames) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    int channels;
    int rate;
    int64_t frames;
  };
  // The last case shows that a data chunk of size 0 is still a valid file, with no frames.
  const Case cases[] = {
      {"mono 16-bit", Wav(1, 22050, 16, 22050), 1, 22050, 22050},
      {"stereo 8-bit after another chunk", Wav(2, 8000, 8, 100, true), 2, 8000, 100},
      {"empty data", Wav(1, 44100, 16, 0), 1, 44100, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<eng::WavInfo> info = eng::ReadWavInfo(c.bytes);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->channels, c.channels);
    EXPECT_EQ(info->frequency, c.rate);
    EXPECT_EQ(info->samples, c.frames);
  }
}

TEST(WavInfoTest, RejectsWhatIsNoWavOrIsCutShort) {
  std::vector<uint8_t> cut = Wav(1, 1000, 16, 100);
  // The data chunk still declares 200 bytes but only 190 remain, so its size no longer fits.
  cut.erase(cut.end() - 10, cut.end());
  std::vector<uint8_t> not_riff = Wav(1, 1000, 16, 10);
  not_riff[0] = 'X';
  std::vector<uint8_t> zero_rate = Wav(1, 0, 16, 10);
  // The first two inputs are shorter than the 12-byte RIFF header and are refused before any tag
  // is compared.
  const std::vector<uint8_t> cases[] = {{}, {'R', 'I', 'F', 'F'}, cut, not_riff, zero_rate};
  for (const auto& bytes : cases) EXPECT_FALSE(eng::ReadWavInfo(bytes)) << bytes.size();
}

class AudioClipBundleTest : public ::testing::Test {
 protected:
  // The stream is closed when this returns, so callers can open the path at once.
  std::string WriteBundle(const std::vector<eng::BundleSource>& sources) {
    std::vector<uint8_t> bytes = eng::BundleFormat::Write("sounds", {}, sources);
    std::filesystem::path path = folder_.Path() / "sounds.bundle";
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return path.string();
  }

  testing_support::FrameDriver driver_;
  testing_support::TempDataFolder folder_;
};

TEST_F(AudioClipBundleTest, ClipsInABundleLoadThroughTheRegisteredLoader) {
  // Has to run before the loads below, which rely on the "AudioClip" decoder it registers.
  eng::RegisterAudioAssets();
  std::string path = WriteBundle({{"Sounds/click", "AudioClip", Wav(1, 1000, 16, 500)},
                                  {"Sounds/broken", "AudioClip", {1, 2, 3}}});
  std::shared_ptr<eng::AssetBundle> bundle = eng::AssetBundle::LoadFromFile(path);
  ASSERT_TRUE(bundle);
  eng::AssetRef<eng::AudioClip> clip = bundle->LoadAsset<eng::AudioClip>("Sounds/click");
  ASSERT_TRUE(clip);
  // 500 frames at 1000 per second.
  EXPECT_DOUBLE_EQ(clip->Length(), 0.5);
  EXPECT_EQ(clip->Frequency(), 1000);
  // The bundle load reads just the header; the clip stays Unloaded until LoadAudioData is called.
  EXPECT_EQ(clip->LoadState(), eng::AudioDataLoadState::Unloaded);
  // Three bytes are no WAV header, so this entry gives a null reference without affecting the
  // other one.
  EXPECT_FALSE(bundle->LoadAsset<eng::AudioClip>("Sounds/broken"));
}

// Taking the bundle by value keeps it alive in the coroutine while it is suspended; `length` must
// outlive the coroutine. A failed load writes -1.0, which the waiting test can tell from its
// initial 0.0.
eng::task::Task<void> LoadLater(std::shared_ptr<eng::AssetBundle> bundle, double* length) {
  eng::AssetRef<eng::AudioClip> clip =
      co_await bundle->LoadAssetAsync<eng::AudioClip>("Sounds/song");
  *length = clip ? clip->Length() : -1.0;
}

TEST_F(AudioClipBundleTest, AsynchronousLoadsReadTheHeaderOffTheFrameThread) {
  eng::RegisterAudioAssets();
  std::shared_ptr<eng::AssetBundle> bundle = eng::AssetBundle::LoadFromFile(
      WriteBundle({{"Sounds/song", "AudioClip", Wav(2, 2000, 16, 3000)}}));
  ASSERT_TRUE(bundle);
  double length = 0.0;
  eng::task::Forget(LoadLater(bundle, &length));
  // Any nonzero value ends the wait, so a failed load shows up in the length check below rather
  // than as a timeout. The expected length is 3000 / 2000 = 1.5 seconds.
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return length != 0.0; }));
  EXPECT_DOUBLE_EQ(length, 1.5);
}

}  // namespace
