/*
 * Exercises opening bundles and loading assets asynchronously, and what becomes of a load when its
 * bundle goes away first. The tests start detached tasks that write their results into optionals,
 * then tick the frame driver until those are set. The fixture registers a staged "Parsed" type
 * whose read stage can be blocked by a gate, which lets a test hold a worker while frames go on.
 * Bundles stay in a global loaded list, so cases that reuse a file must unload it in between.
 */
#include "engine/assets/asset_bundle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/asset_types.h"
#include "engine/assets/tests/async_test_support.h"
#include "engine/assets/text_asset.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/graphics/texture2d.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/worker_pool.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"
#include "testing/thread_gate.h"

namespace {

using async_test_support::AwaitInto;

std::vector<uint8_t> Bytes(std::string_view text) {
  return {text.begin(), text.end()};
}

using testing_support::Gate;

// An asset whose read stage runs where the test can see it.
using Parsed = async_test_support::Staged;

// Progress as the frame thread hears it.
struct ProgressLog {
  std::vector<float> values;
  bool all_on_frame_thread = true;
  std::shared_ptr<eng::task::IProgress<float>> Handler() {
    // The callback keeps a pointer to this log, so the log must outlive the load that reports to
    // it. The frame thread is taken to be the one that calls Handler().
    return std::make_shared<eng::task::Progress<float>>(
        [this, frame = std::this_thread::get_id()](float value) {
          values.push_back(value);
          all_on_frame_thread = all_on_frame_thread && std::this_thread::get_id() == frame;
        });
  }
};

class AssetBundleAsyncTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The read stage captures this fixture, so the registration is usable only while the fixture
    // lives; SetUp makes it again for each test.
    eng::AssetTypes::RegisterStaged<Parsed, Parsed>(
        "Parsed",
        [this](const eng::AssetSource& source) -> std::optional<Parsed> {
          // Set before the wait, so a test can tell that a worker has reached the gate and is
          // still held there.
          read_started_ = true;
          // Without HoldReads() there is no gate and reads pass straight through.
          if (gate_) gate_->Wait();
          return Parsed{std::string(source.bytes.begin(), source.bytes.end()),
                        std::this_thread::get_id(),
                        {}};
        },
        [](const eng::AssetSource&, Parsed& parsed) {
          // The thread is recorded before the move, so it travels with the text into the finished
          // object and can be compared with read_on.
          parsed.built_on = std::this_thread::get_id();
          return std::make_shared<Parsed>(std::move(parsed));
        });
  }
  void TearDown() override {
    // Workers still held must finish before the gate goes.
    if (gate_ && !gate_opened_) gate_->Open();
    // Read stages use gate_ and read_started_, so the pool is stopped here, before the members are
    // destroyed.
    eng::task::WorkerPool::Shutdown();
  }

  std::string WriteBundle(const std::string& name, const std::vector<eng::BundleSource>& sources) {
    std::filesystem::path path = folder_.Path() / (name + ".bundle");
    std::vector<uint8_t> bytes = eng::BundleFormat::Write(name, {}, sources);
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // file is complete when its path is returned.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path.string();
  }
  // Call this before starting the load to be held, since workers read the gate_ pointer without a
  // lock.
  void HoldReads() { gate_ = std::make_unique<Gate>(); }
  void ReleaseReads() {
    // Keeps TearDown from opening the gate a second time. A test that stops at a failed assertion
    // before this point leaves the flag false, and TearDown then frees the worker.
    gate_opened_ = true;
    gate_->Open();
  }

  testing_support::FrameDriver driver_;
  testing_support::TempDataFolder folder_;
  std::unique_ptr<Gate> gate_;
  bool gate_opened_ = false;
  // Atomic because a worker sets it while the frame thread polls it.
  std::atomic<bool> read_started_{false};
};

// Until every read handed to the workers is back (so all are delivered in one frame).
bool WaitForWorkers() {
  return testing_support::WaitUntil([] { return eng::task::WorkerPool::BusyCount() == 0; });
}

TEST_F(AssetBundleAsyncTest, LoadsWhileFramesTickWithProgressAndCompletionOnTheFrameThread) {
  // A large bundle: many entries in its header and a few megabytes of data.
  std::vector<eng::BundleSource> sources;
  for (int i = 0; i < 20000; ++i)
    sources.push_back({"Assets/Filler/" + std::to_string(i), "Text", Bytes("x")});
  // 3u << 20 is 3145728 bytes; with "big" put in front the entry holds 3145731, so its size and
  // first three characters are enough to recognise it later.
  std::vector<uint8_t> big(3u << 20, 7);
  big.insert(big.begin(), {'b', 'i', 'g'});
  sources.push_back({"Assets/Big", "Parsed", big});
  eng::Texture2D image(8, 4);
  image.Fill(eng::Color32(10, 20, 30, 255));
  // One odd pixel in the corner of an otherwise plain image shows up a decode that flips or
  // mirrors the rows, which a single colour would hide.
  image.SetPixel(7, 3, eng::Color::Red());
  sources.push_back({"Assets/Image.png", "Texture", image.EncodeToPNG()});
  const std::string path = WriteBundle("big", sources);

  ProgressLog open_progress;
  // Two levels: the optional is set once the task has completed, and the pointer inside tells
  // whether the open succeeded. The waits test the first, the assertions after them the second.
  std::optional<std::shared_ptr<eng::AssetBundle>> opened;
  int opened_in = -1;
  eng::task::Forget(AwaitInto(eng::AssetBundle::LoadFromFileAsync(path, open_progress.Handler()),
                              &opened, nullptr, &opened_in));
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return opened.has_value(); }));
  ASSERT_TRUE(*opened);
  std::shared_ptr<eng::AssetBundle> bundle = *opened;
  // 20000 filler entries plus the big one and the image.
  EXPECT_EQ(bundle->GetAllAssetNames().size(), 20002u);
  EXPECT_GE(opened_in, 1);
  ASSERT_FALSE(open_progress.values.empty());
  EXPECT_EQ(open_progress.values.back(), 1.0f);
  EXPECT_TRUE(open_progress.all_on_frame_thread);

  // The gate is put up only now, after the open has completed and before the "Parsed" load starts.
  HoldReads();
  ProgressLog load_progress;
  std::optional<eng::AssetRef<Parsed>> parsed;
  int parsed_in = -1;
  eng::task::Forget(AwaitInto(bundle->LoadAssetAsync<Parsed>("Assets/Big", load_progress.Handler()),
                              &parsed, nullptr, &parsed_in));
  std::optional<eng::AssetRef<eng::Texture2D>> texture;
  int texture_in = -1;
  eng::task::Forget(
      AwaitInto(bundle->LoadAssetAsync<eng::Texture2D>("image"), &texture, nullptr, &texture_in));
  // The decoder's read stage holds a worker; the frames go on meanwhile.
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return read_started_.load(); }));
  // Taken once the reader is known to be at the gate, so all ten ticks below run with the worker
  // blocked. If the load were waited for on the frame thread, the frame count could not advance by
  // ten.
  const int held_from = eng::Time::FrameCount();
  driver_.Tick(10);
  EXPECT_EQ(eng::Time::FrameCount(), held_from + 10);
  EXPECT_FALSE(parsed.has_value());
  // The file was read (reported before the decoding) while the decoder waits.
  ASSERT_FALSE(load_progress.values.empty());
  // With the data read but not decoded, progress must stand at 0.9; 1.0 is expected only after the
  // load has completed.
  EXPECT_FLOAT_EQ(load_progress.values.back(), 0.9f);
  ReleaseReads();
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return parsed.has_value() && texture.has_value(); }));

  ASSERT_TRUE(*parsed);
  EXPECT_EQ((*parsed)->text.size(), big.size());
  EXPECT_EQ((*parsed)->text.substr(0, 3), "big");
  EXPECT_NE((*parsed)->read_on, std::this_thread::get_id());
  EXPECT_EQ((*parsed)->built_on, std::this_thread::get_id());
  // The gate opened after the ten held frames, so the completion has to fall in a frame beyond
  // them.
  EXPECT_GT(parsed_in, held_from + 10);
  EXPECT_EQ(load_progress.values.back(), 1.0f);
  // is_sorted accepts equal neighbours: progress may repeat a value but must not go back.
  EXPECT_TRUE(std::is_sorted(load_progress.values.begin(), load_progress.values.end()));
  EXPECT_TRUE(load_progress.all_on_frame_thread);
  // The same objects a synchronous load gives.
  EXPECT_EQ(bundle->LoadAsset<Parsed>("Assets/Big").Get(), parsed->Get());
  ASSERT_TRUE(*texture);
  EXPECT_EQ((*texture)->GetPixels32(), image.GetPixels32());
  // The name comes from the entry's path, "Assets/Image.png", and not from the "image" that was
  // asked for.
  EXPECT_EQ((*texture)->Name(), "Image");
  EXPECT_EQ(bundle->LoadAsset<eng::Texture2D>("Assets/Image.png").Get(), texture->Get());
}

TEST_F(AssetBundleAsyncTest, AsyncFailuresAreTheSynchronousOnes) {
  const std::string path =
      WriteBundle("b", {{"t", "Text", Bytes("x")}, {"junk", "Texture", Bytes("no image")}});
  struct Case {
    const char* name;
    std::string path;
    bool open_first;  // the same bundle opened synchronously while the async open waits
    const char* error;
  };
  // Both cases must end with a null bundle and an error in the log. They differ in when the
  // obstacle appears: the first file is absent from the start, while the second bundle gets loaded
  // after the async open has begun.
  const Case cases[] = {
      {"missing", (folder_.Path() / "absent.bundle").string(), false, "no such file"},
      {"already loaded meanwhile", path, true, "already loaded"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::LogCapture log;
    std::optional<std::shared_ptr<eng::AssetBundle>> opened;
    int frame = -1;
    eng::task::Forget(
        AwaitInto(eng::AssetBundle::LoadFromFileAsync(c.path), &opened, nullptr, &frame));
    // No frame has ticked since the async open started, so the synchronous one takes the bundle's
    // place in the loaded list first and the async one is refused on completion.
    std::shared_ptr<eng::AssetBundle> first =
        c.open_first ? eng::AssetBundle::LoadFromFile(c.path) : nullptr;
    ASSERT_TRUE(driver_.TickUntilWithin([&] { return opened.has_value(); }));
    EXPECT_FALSE(*opened);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.error));
    // The same file is opened again after the loop, which would be refused as already loaded if
    // this one stayed.
    if (first) first->Unload(true);
  }
  std::shared_ptr<eng::AssetBundle> bundle = eng::AssetBundle::LoadFromFile(path);
  eng::LogCapture log;
  // "junk" has an entry of the right type whose bytes are no image; "nothing" has no entry at all.
  // Both tasks must still complete, each with an empty handle.
  std::optional<eng::AssetRef<eng::Texture2D>> junk, unknown;
  int frame = -1;
  eng::task::Forget(
      AwaitInto(bundle->LoadAssetAsync<eng::Texture2D>("junk"), &junk, nullptr, &frame));
  eng::task::Forget(
      AwaitInto(bundle->LoadAssetAsync<eng::Texture2D>("nothing"), &unknown, nullptr, &frame));
  ASSERT_TRUE(driver_.TickUntilWithin([&] { return junk.has_value() && unknown.has_value(); }));
  EXPECT_FALSE(*junk);
  EXPECT_FALSE(*unknown);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "'junk' (Texture) could not be decoded"));
}

// Keeps the bundle and is destroyed by the completion of its own load.
struct Screen {
  std::shared_ptr<eng::AssetBundle> bundle;
};

eng::task::Task<void> LoadThenClose(eng::task::Task<eng::AssetRef<Parsed>> load,
                                    std::unique_ptr<Screen>* screen, std::string* text) {
  eng::AssetRef<Parsed> asset = co_await std::move(load);
  // The text is copied out before the unload, because Unload(true) empties the handles of the
  // bundle's assets.
  if (asset) *text = asset->text;
  // The screen goes, and with it the last hold on the bundle but the loaded list's.
  (*screen)->bundle->Unload(true);
  screen->reset();
}

// Starts two loads from one bundle and one from another, lets the workers finish, and then removes
// bundles before the frame that would deliver the results. Loads of a removed bundle must complete
// with null rather than hang or touch freed memory.
TEST_F(AssetBundleAsyncTest, UnloadingOrDestroyingTheBundleWhileLoadsWaitEndsThemWithNull) {
  enum class Action { Unload, UnloadAll, UnloadAndReopen, DestroyOwnerFromCompletion };
  struct Case {
    const char* name;
    Action action;
  };
  const Case cases[] = {{"unload", Action::Unload},
                        {"unload all bundles", Action::UnloadAll},
                        {"unload and reopen", Action::UnloadAndReopen},
                        {"owner destroyed from a completion", Action::DestroyOwnerFromCompletion}};
  const std::string first_path =
      WriteBundle("first", {{"a", "Parsed", Bytes("alpha")}, {"b", "Parsed", Bytes("beta")}});
  const std::string second_path = WriteBundle("second", {{"c", "Parsed", Bytes("gamma")}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::LogCapture log;
    auto screen = std::make_unique<Screen>();
    screen->bundle = eng::AssetBundle::LoadFromFile(first_path);
    ASSERT_TRUE(screen->bundle);
    // A bundle that most cases leave alone, to show that unloading "first" does not disturb loads
    // elsewhere.
    std::shared_ptr<eng::AssetBundle> second = eng::AssetBundle::LoadFromFile(second_path);
    std::optional<eng::AssetRef<Parsed>> a, b, cc;
    int frame = -1;
    std::string first_text;
    if (c.action == Action::DestroyOwnerFromCompletion) {
      // The first completion unloads the bundle and frees it; the second load, due in the
      // same pass, must not touch it.
      eng::task::Forget(
          LoadThenClose(screen->bundle->LoadAssetAsync<Parsed>("a"), &screen, &first_text));
    } else {
      eng::task::Forget(
          AwaitInto(screen->bundle->LoadAssetAsync<Parsed>("a"), &a, nullptr, &frame));
    }
    eng::task::Forget(AwaitInto(screen->bundle->LoadAssetAsync<Parsed>("b"), &b, nullptr, &frame));
    eng::task::Forget(AwaitInto(second->LoadAssetAsync<Parsed>("c"), &cc, nullptr, &frame));
    // Completions come in a later frame at the earliest: every load is waiting now, and
    // all of them complete in the next frame, in the order they were started.
    ASSERT_TRUE(WaitForWorkers());
    switch (c.action) {
      case Action::Unload:
        screen.reset();  // the bundle's only holder but the loaded list
        // Even with false, which keeps objects that are already loaded, the waiting loads must end
        // with null.
        eng::AssetBundle::GetLoaded("first")->Unload(false);
        break;
      case Action::UnloadAll:
        screen.reset();
        second.reset();
        eng::AssetBundle::UnloadAllAssetBundles(true);
        break;
      case Action::UnloadAndReopen:
        // The new bundle has the same name and path as the old one, so the waiting loads must be
        // tied to the bundle object they started on and not be answered by its successor.
        screen->bundle->Unload(true);
        screen->bundle = eng::AssetBundle::LoadFromFile(first_path);
        ASSERT_TRUE(screen->bundle);
        break;
      case Action::DestroyOwnerFromCompletion:
        break;
    }
    // A single tick is enough, as the workers are done; using it instead of a timed wait also
    // checks that all the results arrive in that one frame.
    driver_.Tick();
    ASSERT_TRUE(b.has_value() && cc.has_value());
    EXPECT_EQ(eng::task::WorkerPool::PendingCount(), 0);
    if (c.action == Action::DestroyOwnerFromCompletion) {
      EXPECT_EQ(first_text, "alpha");
      // The reset is the last step of LoadThenClose, so a null screen shows that the coroutine ran
      // to its end.
      EXPECT_FALSE(screen);
    } else {
      ASSERT_TRUE(a.has_value());
      EXPECT_FALSE(*a);
    }
    EXPECT_FALSE(*b);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                             "Asset bundle 'first' was unloaded while 'b' was loading"));
    // Only the reopen case may still have a bundle named "first" in the loaded list.
    EXPECT_FALSE(eng::AssetBundle::GetLoaded("first") && c.action != Action::UnloadAndReopen);
    // The other bundle's load is untouched unless every bundle went.
    ASSERT_TRUE(cc.has_value());
    EXPECT_EQ(static_cast<bool>(*cc), c.action != Action::UnloadAll);
    if (c.action == Action::UnloadAndReopen) {
      // The reopened bundle is a new one and loads normally.
      EXPECT_EQ(screen->bundle->LoadAsset<Parsed>("a")->text, "alpha");
    }
    // The next case opens the same two files, and a bundle left in the loaded list would make that
    // fail.
    eng::AssetBundle::UnloadAllAssetBundles(true);
  }
}

// Covers a decoder that unloads the bundle it is decoding from, in a single load, a load of all
// assets and an async load. In each case the bundle's last holder goes in the middle of the call.
TEST_F(AssetBundleAsyncTest, ADecoderThatUnloadsItsOwnBundleEndsTheLoadWithNull) {
  struct Closing {};
  eng::AssetTypes::Register<Closing>("Closing", [](const eng::AssetSource& source) {
    // The object returned after this must be dropped: its load has to end with null although
    // decoding itself succeeded.
    source.bundle->Unload(true);
    return std::make_shared<Closing>();
  });
  // Two entries, so that loading all assets still has "y" to come when decoding "x" frees the
  // bundle; it must stop there.
  const std::string path =
      WriteBundle("closing", {{"x", "Closing", Bytes("1")}, {"y", "Closing", Bytes("2")}});
  struct Case {
    const char* name;
    bool all;
    bool async;
  };
  for (const Case& c :
       {Case{"one", false, false}, Case{"all", true, false}, Case{"async", false, true}}) {
    SCOPED_TRACE(c.name);
    eng::LogCapture log;
    // Observes the bundle without holding it. The inner scope ends the test's own pointers before
    // the check that it has expired.
    std::weak_ptr<eng::AssetBundle> watch;
    {
      std::shared_ptr<eng::AssetBundle> bundle = eng::AssetBundle::LoadFromFile(path);
      ASSERT_TRUE(bundle);
      watch = bundle;
      if (c.async) {
        std::optional<eng::AssetRef<Closing>> out;
        int frame = -1;
        eng::task::Forget(AwaitInto(bundle->LoadAssetAsync<Closing>("x"), &out, nullptr, &frame));
        bundle.reset();  // the decoder's unload frees it
        ASSERT_TRUE(driver_.TickUntilWithin([&] { return out.has_value(); }));
        EXPECT_FALSE(*out);
      } else if (c.all) {
        // Called on a bundle the loaded list alone holds: the first decoder frees it.
        eng::AssetBundle* raw = bundle.get();
        // The loaded list now holds the bundle alone, so raw is valid up to the decoder's unload
        // and must not be used after the call.
        bundle.reset();
        EXPECT_TRUE(raw->LoadAllAssets<Closing>().empty());
      } else {
        eng::AssetBundle* raw = bundle.get();
        bundle.reset();
        EXPECT_FALSE(raw->LoadAsset<Closing>("x"));
      }
    }
    // Fails if a load that was cut short still keeps a reference to the bundle.
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                             "Asset bundle 'closing' was unloaded while 'x' was decoding"));
  }
}

}  // namespace
