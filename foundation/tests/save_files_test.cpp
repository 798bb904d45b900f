/*
 * Exercises packet images and MessagePack documents from the serializers up to the stores that put
 * them on disk. The fixture gives each test a data folder and sets the key on the two stores that
 * share LOCAL_DATA; sample builders supply the records that are saved, loaded and compared. Some
 * tests go below the stores by planting raw bytes, blocking the temporary file or hooking the
 * steps of an atomic write. Outcomes are read from return values, file bytes and the captured log.
 * The stores are singletons, so their keys outlive a test unless they are cleared.
 */
#include "foundation/resources/asset_bundle_data.h"
#include "foundation/resources/resources_message_pack_resolver.h"
#include "foundation/save/message_pack_save.h"
#include "foundation/save/packet_serializer.h"
#include "foundation/save/proto_save_manager.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/atomic_file.h"
#include "engine/runtime/exception.h"
#include "net/wire/message_pack_initializer.h"
#include "testing/temp_data_folder.h"

#include <gtest/gtest.h>
#include <msgpack.hpp>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;
namespace fs = std::filesystem;

class SaveFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = folder_.Path().string();
    eng::Application::Configure(config);
    // Made up front because some tests plant raw files here before any store has saved, and an
    // output stream does not create folders.
    fs::create_directories(LocalData());
    // The key the build's settings ship (set on the stores at start-up).
    LocalSaveManager::Instance().SetEncryptKey("DRUM_PEXOT");
    Save_Message_Pack_LocalManager::Instance().SetEncryptKey("DRUM_PEXOT");
  }
  void TearDown() override {
    // Clears the key on the shared instance so that it does not carry over into a later test.
    LocalSaveManager::Instance().SetEncryptKey("");
    Save_Message_Pack_LocalManager::Instance().SetEncryptKey("");
  }
  // A file that cannot be opened gives an empty vector and no error, so a comparison of two reads
  // means something only if one of them is known to hold bytes.
  Bytes ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  // Writes straight to the path, bypassing the stores, so a test can plant any content. The stream
  // closes on return, and the bytes can then be read back at once.
  void WriteFile(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  // The packet store and the MessagePack store for the asset folder both write here; the feature
  // store uses Message_LocalData instead.
  fs::path LocalData() const { return folder_.Path() / "LOCAL_DATA"; }

  testing_support::TempDataFolder folder_;
};

// Builds a new, equal record on every call, so a test can save one copy and compare what it loads
// with another.
AssetBundleData SampleCache() {
  AssetBundleData cache;
  BundleData bundle;
  bundle.FileName = "lobby";
  bundle.MD5 = "abc";
  bundle.AllDependencies = {"common"};
  bundle.FileSize = 1234;
  cache.BundleDatas.Add("lobby", bundle);
  cache.BundleGUIDToPath.AddModify("g", AssetData{"Assets/A", "", "lobby"});
  return cache;
}

AssetBundleMPManifest SampleManifest() {
  AssetBundleMPManifest manifest;
  AssetBundleDataMP bundle;
  bundle.FileName = "lobby";
  bundle.MD5 = "";
  // Needs more than 32 bits and is negative, so a reader or writer that loses width or sign shows
  // up in the comparison.
  bundle.FileSize = -5'000'000'000;
  bundle.PatchVersion = 3;
  bundle.BuiltInBundle = true;
  bundle.AllDependencies = rt::NList<std::string>::Empty();
  manifest.Datas.Add("lobby", bundle);
  // The two assets share the tag "atlas" and differ in the variant flag, which gives the tag
  // lookup two candidates to choose between.
  manifest.BundleGUIDToPath.AddModify("g1", AssetDataMP{"Assets/UI/Icon", "atlas", "lobby", false});
  manifest.BundleGUIDToPath.AddModify("g2", AssetDataMP{"Assets/UI/IconV", "atlas", "lobby", true});
  return manifest;
}

TEST_F(SaveFilesTest, LegacyCacheIsWrittenEncryptedAndReadBack) {
  auto& manager = LocalSaveManager::Instance();
  // Even with the last argument false, the packet store pads the file to 16-byte blocks and its
  // first bytes differ from the plain image, as the checks below show.
  ASSERT_TRUE(manager.Save("AssetCacheData.bytes", SampleCache(), true, false));
  const Bytes file = ReadFile(LocalData() / "AssetCacheData.bytes");
  ASSERT_EQ(file.size() % 16, 0u);
  Bytes image(4096);
  // The same record is written to memory without encryption to learn the plain length and the
  // leading bytes to compare with.
  const int size = DataSerializer::Instance().Write(std::span<uint8_t>(image), SampleCache());
  // Padding adds at least one byte, so an exact multiple of 16 grows by a whole block: 96 plain
  // bytes would give 16 * (6 + 1) = 112, and so would 100.
  EXPECT_EQ(file.size(), 16u * (static_cast<std::size_t>(size) / 16 + 1));
  EXPECT_NE(Bytes(file.begin(), file.begin() + 4),
            Bytes(image.begin(), image.begin() + 4));  // not plain

  auto back = manager.Load<AssetBundleData>("AssetCacheData.bytes", true, false);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back->GetBundleData("lobby"), *SampleCache().GetBundleData("lobby"));
  // Not common with an empty identity suffix: the same file.
  EXPECT_TRUE(manager.Load<AssetBundleData>("AssetCacheData.bytes", false, false).has_value());

  // Written without the switch, read with it: refused, logged, no key in the log.
  eng::LogCapture log;
  EXPECT_FALSE(manager.Load<AssetBundleData>("AssetCacheData.bytes", true, true).has_value());
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 1u);
  for (const auto& entry : log.Entries())
    EXPECT_EQ(entry.message.find("DRUM_PEXOT"), std::string::npos);
}

// A record without members, so its image carries no field data. Anything shorter than 16 bytes is
// padded to one block, which is the file size expected below.
struct Empty {
  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Test.Empty"));
  }
};

TEST_F(SaveFilesTest, PacketFileSizesAndEmptyFiles) {
  ASSERT_TRUE(ProtoSaveManager::Save((LocalData() / "e").string(), Empty{}, "k"));
  EXPECT_EQ(fs::file_size(LocalData() / "e"), 16u);
  WriteFile(LocalData() / "zero", {});
  eng::LogCapture log;
  // An empty file and a missing one both mean that there is nothing to load: the result is empty
  // and no error is logged.
  EXPECT_FALSE(ProtoSaveManager::LoadPath<Empty>((LocalData() / "zero").string(), "k").has_value());
  EXPECT_FALSE(
      ProtoSaveManager::LoadPath<Empty>((LocalData() / "missing").string(), "k").has_value());
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 0u);
  EXPECT_FALSE(LocalSaveManager::Instance().Delete("missing", true));
  // The capture has been running since before the two loads, so this also shows that they logged
  // nothing at any level.
  EXPECT_EQ(log.Entries().size(), 0u);
}

TEST_F(SaveFilesTest, PacketFileOfAnotherFamilyIsRefusedByItsHash) {
  auto& manager = LocalSaveManager::Instance();
  // Saved and loaded with the same key and flags, so decryption succeeds and it is the type hash
  // that causes the refusal. The reader logs the mismatch and the load then logs its own failure.
  ASSERT_TRUE(manager.Save("other", BundleData{}, true, true));
  eng::LogCapture log;
  EXPECT_FALSE(manager.Load<AssetBundleData>("other", true, true).has_value());
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Mismatch type hash code. - AssetBundleData"));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "AssetBundleData load failed."));
}

// A record the image cannot hold (larger than the buffer) fails to save and the old file stays.
TEST_F(SaveFilesTest, FailedSaveKeepsThePreviousFile) {
  auto& manager = LocalSaveManager::Instance();
  ASSERT_TRUE(manager.Save("AssetCacheData.bytes", SampleCache(), true, true));
  const Bytes before = ReadFile(LocalData() / "AssetCacheData.bytes");
  AssetBundleData huge;
  BundleData bundle;
  // The name alone is as long as the whole buffer, so the image cannot fit once anything else is
  // added to it.
  bundle.FileName = std::string(ProtoSaveManager::MAX_BUF_SIZE, 'x');
  huge.BundleDatas.Add("big", bundle);
  eng::LogCapture log;
  EXPECT_FALSE(manager.Save("AssetCacheData.bytes", huge, true, true));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Can't serialize save file[STACK:"));
  EXPECT_EQ(ReadFile(LocalData() / "AssetCacheData.bytes"), before);
  EXPECT_EQ(manager.GetAllName(),
            std::vector<std::string>{"AssetCacheData.bytes"});  // no temp left

  // Adds a MessagePack file beside the packet file. DeleteAll on this store empties the folder
  // rather than just its own files, so the packet store lists nothing afterwards.
  Save_Message_Pack_LocalManager::Instance().Save("m.data", SampleManifest(), true, false);
  EXPECT_TRUE(Save_Message_Pack_LocalManager::Instance().DeleteAll());
  EXPECT_TRUE(manager.GetAllName().empty());  // the packet files share the folder
}

// A real failed write in each store (a folder stands where the temporary file goes, so the
// new file cannot be created): the save reports false and the old file keeps every byte.
TEST_F(SaveFilesTest, AFailedWriteLeavesThePreviousFileByteForByteInEveryStore) {
  struct Case {
    const char* name;
    fs::path file;
    // The generation number names an additional entry, so saves 1 and 2 have different content.
    // Without that, an unchanged file would not prove that the second save was refused.
    std::function<bool(int generation)> save;
  };
  const std::vector<Case> cases = {
      {"packet", LocalData() / "packet.bytes",
       [](int generation) {
         AssetBundleData cache = SampleCache();
         cache.BundleDatas.Add("g" + std::to_string(generation), BundleData{});
         return LocalSaveManager::Instance().Save("packet.bytes", cache, true, true);
       }},
      {"MessagePack, asset folder", LocalData() / "manifest.data",
       [](int generation) {
         AssetBundleMPManifest manifest = SampleManifest();
         manifest.Datas.Add("g" + std::to_string(generation), AssetBundleDataMP{});
         return Save_Message_Pack_LocalManager::Instance().Save("manifest.data", manifest, true,
                                                                true);
       }},
      {"MessagePack, feature folder", folder_.Path() / "Message_LocalData" / "opts",
       [](int generation) {
         AssetBundleMPManifest manifest = SampleManifest();
         manifest.Datas.Add("g" + std::to_string(generation), AssetBundleDataMP{});
         // This store takes its key as an argument on every call, unlike the other two, which use
         // the key set by the fixture.
         return Save_Message_Pack_Local::Instance().Save("opts", manifest, "secret", true);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.save(1));
    const Bytes before = ReadFile(c.file);
    // Guards the comparison below: ReadFile returns an empty vector for an unreadable file, and
    // two empty vectors would compare equal.
    ASSERT_FALSE(before.empty());
    // The temporary path is derived from the target path alone, so the test can work out in
    // advance where the store will write.
    const fs::path temporary = eng::AtomicTemporaryPath(c.file.string());
    fs::create_directory(temporary);
    eng::LogCapture log;
    EXPECT_FALSE(c.save(2));
    // The stores may report at different levels, so either is accepted, but the message has to
    // name the file.
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, c.file.filename().string()) ||
                log.Contains(eng::LogLevel::Error, c.file.filename().string()));
    EXPECT_EQ(ReadFile(c.file), before);
    // With the obstacle gone the same save succeeds, which shows that the failure left no lasting
    // state in the store.
    fs::remove(temporary);
    EXPECT_TRUE(c.save(2));
    EXPECT_NE(ReadFile(c.file), before);
  }
}

// What a crash left beside a save file is no save file: the folder does not list it, and
// the next save into the folder removes it.
TEST_F(SaveFilesTest, ATemporaryFileLeftByACrashIsNotListedAndGoesWithTheNextSave) {
  auto& manager = LocalSaveManager::Instance();
  ASSERT_TRUE(manager.Save("AssetCacheData.bytes", SampleCache(), true, true));
  const fs::path own_leftover =
      eng::AtomicTemporaryPath((LocalData() / "AssetCacheData.bytes").string());
  // Belongs to a target that has no save file at all, so the clean-up cannot depend on the
  // finished file being present.
  const fs::path other_leftover = eng::AtomicTemporaryPath((LocalData() / "gone.bytes").string());
  WriteFile(own_leftover, Bytes(100, 0xAB));
  WriteFile(other_leftover, Bytes(3, 0x01));
  EXPECT_EQ(manager.GetAllName(), std::vector<std::string>{"AssetCacheData.bytes"});

  // Saves under a third name, so neither leftover is this save's own temporary file. Both must go
  // because the whole folder is swept.
  ASSERT_TRUE(manager.Save("other.bytes", SampleCache(), true, true));
  EXPECT_FALSE(fs::exists(own_leftover));
  EXPECT_FALSE(fs::exists(other_leftover));
  EXPECT_EQ(manager.GetAllName(),
            (std::vector<std::string>{"AssetCacheData.bytes", "other.bytes"}));
  // The sweep must take the temporary file and leave the finished file with the matching name
  // readable.
  EXPECT_TRUE(manager.Load<AssetBundleData>("AssetCacheData.bytes", true, true).has_value());
}

TEST_F(SaveFilesTest, ManifestIsAStandardMessagePackMapInKeyOrder) {
  // The slot has to be filled before RegisterResolvers runs. Registration works once per process
  // and a second call throws, so another test in this program cannot repeat these steps.
  MessagePackInitializer::SetResolver(MessagePackInitializer::ResolverSlot::Resources,
                                      &ResourcesMessagePackResolver::Instance());
  MessagePackInitializer::RegisterResolvers();
  const auto& composite = eng::MessagePackCompositeResolver::Instance();
  EXPECT_EQ(composite.ResolverOf(typeid(AssetBundleMPManifest), nullptr),
            &ResourcesMessagePackResolver::Instance());
  EXPECT_THROW(MessagePackInitializer::RegisterResolvers(), rt::InvalidOperationException);

  auto& manager = Save_Message_Pack_LocalManager::Instance();
  ASSERT_TRUE(manager.Save("assetbundledata-mp.data", SampleManifest(), true, false));
  const Bytes file = ReadFile(LocalData() / "assetbundledata-mp.data");

  // The msgpack library parses the file independently of the serializer under test, so an error
  // made alike in writing and reading would still be noticed.
  msgpack::object_handle handle =
      msgpack::unpack(reinterpret_cast<const char*>(file.data()), file.size());
  const msgpack::object& root = handle.get();
  ASSERT_EQ(root.type, msgpack::type::MAP);
  ASSERT_EQ(root.via.map.size, 2u);
  EXPECT_EQ(root.via.map.ptr[0].key.as<std::string>(), "Datas");
  EXPECT_EQ(root.via.map.ptr[1].key.as<std::string>(), "BundleGUIDToPath");
  // Goes from the root's first value, "Datas", to the value of its first entry, which is the
  // "lobby" bundle.
  const msgpack::object& bundle = root.via.map.ptr[0].val.via.map.ptr[0].val;
  const char* bundle_keys[] = {"FileName",     "MD5",           "FileSize",
                               "PatchVersion", "BuiltInBundle", "AllDependencies"};
  // Keys are compared by position, so reordering the fields of the record fails here even though a
  // reader that looks up by name would still work.
  ASSERT_EQ(bundle.via.map.size, 6u);
  for (uint32_t i = 0; i < 6; ++i)
    EXPECT_EQ(bundle.via.map.ptr[i].key.as<std::string>(), bundle_keys[i]);
  EXPECT_EQ(bundle.via.map.ptr[2].val.as<int64_t>(), -5'000'000'000);
  const msgpack::object& guid_map = root.via.map.ptr[1].val;
  ASSERT_EQ(guid_map.via.map.size, 1u);
  EXPECT_EQ(guid_map.via.map.ptr[0].key.as<std::string>(), "GUIDToPaths");
  // The GUID table sits one level deeper than the bundles: the first step enters "GUIDToPaths" and
  // the second takes the value of its first entry.
  const msgpack::object& entry = guid_map.via.map.ptr[0].val.via.map.ptr[0].val;
  const char* entry_keys[] = {"path", "spriteAtlasTag", "assetBundleName", "IsSpriteAtlasVariant"};
  ASSERT_EQ(entry.via.map.size, 4u);
  for (uint32_t i = 0; i < 4; ++i)
    EXPECT_EQ(entry.via.map.ptr[i].key.as<std::string>(), entry_keys[i]);

  auto back = manager.Load<AssetBundleMPManifest>("assetbundledata-mp.data", true, false);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back->GetBundleData("lobby"), *SampleManifest().GetBundleData("lobby"));
  EXPECT_EQ(back->GetBundleData("nothing"), nullptr);
  // The indexes are rebuilt on reading.
  EXPECT_EQ(back->BundleGUIDToPath.PathToGUID("assets\\ui\\icon.png"), "g1");
  // One tag leads to two GUIDs and the flag picks between them: true gives the variant g2, false
  // gives g1.
  EXPECT_EQ(back->BundleGUIDToPath.GetSpriteAtlasTagToGUID("atlas", true), "g2");
  EXPECT_EQ(back->BundleGUIDToPath.GetSpriteAtlasTagToGUID("atlas", false), "g1");
}

// Hand-made documents: unknown and differently cased keys skipped, missing ones at defaults,
// nil maps empty, nil paths failing the decode.
TEST_F(SaveFilesTest, ReadingRulesOfTheMaps) {
  struct Case {
    const char* name;
    Bytes bytes;
    bool loads;
  };
  // Appends a MessagePack short string, whose first byte is 0xA0 plus the length: "Extra" starts
  // with 0xA5. The length has five bits, so this form holds at most 31 bytes.
  auto str = [](Bytes& out, const std::string& s) {
    out.push_back(static_cast<uint8_t>(0xA0 | s.size()));
    out.insert(out.end(), s.begin(), s.end());
  };
  // In MessagePack 0x80 plus n opens a map of n pairs, so 0x83 announces the three keys Extra,
  // datas and Datas. The count must match the pairs appended below.
  Bytes extra{0x83};
  str(extra, "Extra");
  extra.push_back(0x01);
  str(extra, "datas");  // another letter case: unknown
  // 0xC0 is nil. The reader has to step over this value along with its unknown key to reach the
  // real "Datas".
  extra.push_back(0xC0);
  str(extra, "Datas");
  // From here the document nests two maps of one pair: bundle "b" holds only a FileName, also "b".
  // Its other fields are absent and take their defaults.
  extra.push_back(0x81);
  str(extra, "b");
  extra.push_back(0x81);
  str(extra, "FileName");
  str(extra, "b");
  Bytes nil_datas{0x81};
  str(nil_datas, "Datas");
  nil_datas.push_back(0xC0);
  // Wraps the nil in every level down to the path of one asset. Unlike a nil map, which loads as
  // empty, a nil path makes the whole load fail.
  Bytes nil_path{0x81};
  str(nil_path, "BundleGUIDToPath");
  nil_path.push_back(0x81);
  str(nil_path, "GUIDToPaths");
  nil_path.push_back(0x81);
  str(nil_path, "g");
  nil_path.push_back(0x81);
  str(nil_path, "path");
  nil_path.push_back(0xC0);
  Bytes truncated = extra;
  // The document ends with the string "b", encoded as 0xA1 0x62. Dropping those two bytes leaves
  // the key FileName without its value.
  truncated.resize(truncated.size() - 2);
  // The file is later loaded without a key, so the encrypted bytes are taken for a document and
  // have to be refused.
  const Bytes aes =
      Util::Runtime::Util::Encrypt(extra, static_cast<int>(extra.size()), "DRUM_PEXOT");
  // The array case is a well-formed document, 0x91 opening an array of one element, but its root
  // is not a map and that is enough to refuse it.
  const Case cases[] = {
      {"extra keys", extra, true},         {"nil Datas", nil_datas, true},
      {"nil path", nil_path, false},       {"truncated", truncated, false},
      {"array root", {0x91, 0x01}, false}, {"aes root", aes, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(LocalData() / "case", c.bytes);
    eng::LogCapture log;
    auto loaded =
        MessagePackSave::LoadPath<AssetBundleMPManifest>((LocalData() / "case").string(), "");
    EXPECT_EQ(loaded.has_value(), c.loads);
    if (!c.loads) {
      // A refused file must be reported by path, so that the log shows which file was at fault.
      EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "File load failed exception "));
      EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, (LocalData() / "case").string()));
    }
  }
  // The same bytes go through the in-memory form, which must apply the same reading rules as the
  // file form.
  auto loaded = MessagePackSave::LoadByte<AssetBundleMPManifest>(extra, "");
  ASSERT_TRUE(loaded.has_value());
  const AssetBundleDataMP* b = loaded->GetBundleData("b");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->FileName, "b");
  EXPECT_EQ(b->PatchVersion, 0);
  EXPECT_FALSE(b->BuiltInBundle);
}

TEST_F(SaveFilesTest, EncryptedMessagePackSavesAndPlainFilesWithAKey) {
  auto& local = Save_Message_Pack_Local::Instance();
  ASSERT_TRUE(local.Save("opts", SampleManifest(), "secret", true));
  // The plain serialization supplies the length from which the padded size of the encrypted file
  // is worked out.
  const Bytes plain = eng::MessagePackSerializer::Serialize(SampleManifest());
  const auto size = fs::file_size(folder_.Path() / "Message_LocalData" / "opts");
  EXPECT_EQ(size, 16 * (plain.size() / 16 + 1));
  EXPECT_TRUE(local.Load<AssetBundleMPManifest>("opts", "secret", true).has_value());
  eng::LogCapture log;
  // Without the key the encrypted bytes fail to decode and one warning is logged. The missing file
  // on the next line adds none, which is why the count is exactly 1.
  EXPECT_FALSE(local.Load<AssetBundleMPManifest>("opts", "", true).has_value());
  EXPECT_FALSE(local.Load<AssetBundleMPManifest>("missing", "secret", true).has_value());
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1u);
  for (const auto& entry : log.Entries())
    EXPECT_EQ(entry.message.find("secret"), std::string::npos);
}

// Covers the shapes that the packet form lays out differently: scalars, an array without a stored
// count, a counted list and a table of lists.
struct Fixed {
  int32_t a = 0;
  // Starts with two elements because the image carries no count for this member; a target is
  // already the right size before it is read.
  std::vector<int16_t> pair{0, 0};
  std::vector<int32_t> list;
  rt::Dictionary<int32_t, std::vector<int32_t>> table;
  uint64_t big = 0;
  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Test.Fixed"));
    v.Member(rt::Field("a", &Fixed::a).Marker("member"));
    // Array() drops the element count that a plain list writes first, so this member takes 2 * 2 =
    // 4 bytes.
    v.Member(rt::Field("pair", &Fixed::pair).Array().Marker("member"));
    v.Member(rt::Field("list", &Fixed::list).Marker("member"));
    v.Member(rt::Field("table", &Fixed::table).Marker("member"));
    v.Member(rt::Field("big", &Fixed::big).Marker("member"));
  }
};

TEST(PacketSerializerTest, HeaderlessImageAndAppendingLists) {
  Fixed value;
  value.a = 1;
  value.pair = {2, 3};
  value.list = {4, 5};
  value.table.Add(6, {7});
  value.big = 0xFFFFFFFFFFFFFFFFull;
  // The buffer is longer than the image. Reading is driven by the members, so the filler behind
  // the last one is not looked at.
  Bytes buffer(64, 0xEE);
  const int size = PacketSerializer::Write(std::span<uint8_t>(buffer), value);
  // In member order: a takes 4, the pair 4, the list a 4-byte count plus two 4-byte values, the
  // table its count, key, inner count and one value, and big 8. That makes 44, with no room for a
  // header.
  EXPECT_EQ(size, 4 + 4 + 12 + (4 + 4 + 4 + 4) + 8);
  Fixed target;
  target.list = {9};
  PacketSerializer::Read(std::span<const uint8_t>(buffer), target);
  EXPECT_EQ(target.a, 1);
  EXPECT_EQ(target.pair, (std::vector<int16_t>{2, 3}));
  EXPECT_EQ(target.list, (std::vector<int32_t>{9, 4, 5}));  // appended, not cleared
  EXPECT_EQ(target.table.Get(6), std::vector<int32_t>{7});
  EXPECT_EQ(target.big, value.big);
}

// The stream forms: the file on disk holds exactly the buffer form's image, the file stream is
// closed once written, and a stream cut short fails as a short buffer does.
TEST_F(SaveFilesTest, PacketStreamFormsWriteTheImageAndReadItBack) {
  Fixed value;
  value.a = -2;
  value.pair = {7, 8};
  value.list = {1};
  value.big = 0x0102030405060708ull;
  Bytes image(64);
  // Cut to the length that was written, so that it can be compared with the file byte for byte.
  image.resize(static_cast<std::size_t>(PacketSerializer::Write(std::span<uint8_t>(image), value)));

  const fs::path path = LocalData() / "packet.bin";
  std::ofstream out(path, std::ios::binary);
  int size = 0;
  ::testing::internal::CaptureStdout();
  // Serialize prints a line to standard output, which is why the call is captured. It also closes
  // the stream, so ReadFile below sees the complete content without a separate flush.
  PacketSerializer::Serialize(out, value, size);
  const std::string printed = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(printed.find("TypeSerializer.Write\n"), std::string::npos);
  EXPECT_FALSE(out.is_open());
  EXPECT_EQ(size, static_cast<int>(image.size()));
  EXPECT_EQ(ReadFile(path), image);

  std::ifstream in(path, std::ios::binary);
  Fixed target;
  PacketSerializer::Deserialize(in, target);
  EXPECT_EQ(target.a, -2);
  EXPECT_EQ(target.pair, (std::vector<int16_t>{7, 8}));
  EXPECT_EQ(target.list, std::vector<int32_t>{1});
  EXPECT_EQ(target.big, value.big);

  // The last member is the 8-byte big. Removing 3 bytes leaves 5 of it, so the read runs dry
  // inside a value and must throw instead of filling in the rest.
  std::istringstream cut(std::string(image.begin(), image.end() - 3));
  Fixed short_target;
  EXPECT_THROW(PacketSerializer::Read(cut, short_target), rt::IndexOutOfRangeException);

  std::ostringstream refusing;
  // Puts the stream into a failed state before anything is written. A stream ignores writes in
  // that state, so the serializer has to check for it and throw.
  refusing.setstate(std::ios::badbit);
  EXPECT_THROW(PacketSerializer::Write(refusing, value), rt::IOException);
}

TEST(PacketSerializerTest, UnsignedLongsAreEightLittleEndianBytes) {
  Bytes buffer(10);
  // Starting at 1 leaves a zero byte on each side of the value, which shows that the write honours
  // the offset and touches just the eight bytes from 1 to 8.
  int position = 1;
  PacketSerializer::ULongToStream(std::span<uint8_t>(buffer), position, 0xF1F2F3F4F5F6F7F8ull);
  EXPECT_EQ(position, 9);
  EXPECT_EQ(buffer, (Bytes{0, 0xF8, 0xF7, 0xF6, 0xF5, 0xF4, 0xF3, 0xF2, 0xF1, 0}));
  position = 1;
  EXPECT_EQ(PacketSerializer::StreamToULong(std::span<const uint8_t>(buffer), position),
            0xF1F2F3F4F5F6F7F8ull);
  // Eight bytes from offset 3 would end at 11, but the buffer holds 10, so the bounds check has to
  // refuse the read.
  position = 3;
  EXPECT_THROW(PacketSerializer::StreamToULong(std::span<const uint8_t>(buffer), position),
               rt::IndexOutOfRangeException);
}

// Truncated and random bytes into every reader: failures are exceptions or none, never a
// crash, an out-of-bounds read or an unbounded allocation (ASan watches the first two).
TEST_F(SaveFilesTest, TruncatedAndRandomBytesNeverCrashAReader) {
  Bytes image(4096);
  const int size = DataSerializer::Instance().Write(std::span<uint8_t>(image), SampleCache());
  image.resize(static_cast<std::size_t>(size));
  const Bytes manifest = eng::MessagePackSerializer::Serialize(SampleManifest());
  Fixed fixed_value;
  fixed_value.list = {1, 2, 3};
  Bytes fixed(64);
  fixed.resize(
      static_cast<std::size_t>(PacketSerializer::Write(std::span<uint8_t>(fixed), fixed_value)));

  // The fixed seed makes the random bytes the same on every run, so a failure can be reproduced.
  std::mt19937 random(1234);
  // Passes the same bytes to four readers, whichever format they came from. The two serializers
  // may throw, so they are wrapped and get a new target each time.
  auto feed = [&](const Bytes& bytes) {
    AssetBundleData cache;
    try {
      DataSerializer::Instance().Read(std::span<const uint8_t>(bytes), cache);
    } catch (const std::exception&) {
    }
    Fixed target;
    try {
      PacketSerializer::Read(std::span<const uint8_t>(bytes), target);
    } catch (const std::exception&) {
    }
    // The LoadByte forms are called outside a try block on purpose: they must turn bad input into
    // an empty result, and an exception that escaped would fail the test.
    MessagePackSave::LoadByte<AssetBundleMPManifest>(bytes, "");
    ProtoSaveManager::LoadByte<AssetBundleData>(bytes, "");
  };
  eng::LogCapture quiet;
  for (const Bytes* source : std::vector<const Bytes*>{&image, &manifest, &fixed}) {
    // Runs from the empty prefix up to and including the complete input, so both ends are covered
    // as well as every cut between them.
    for (std::size_t cut = 0; cut <= source->size(); ++cut)
      feed(Bytes(source->begin(), source->begin() + static_cast<long>(cut)));
    for (int round = 0; round < 200; ++round) {
      Bytes mutated = *source;
      // Overwrites four randomly picked bytes. Picks may coincide or write the value already
      // there, so at most four bytes change. The modulus relies on the source not being empty.
      for (int flips = 0; flips < 4; ++flips)
        mutated[random() % mutated.size()] = static_cast<uint8_t>(random());
      feed(mutated);
    }
  }
  // A valid hash followed by a huge count is refused before allocating.
  Bytes hostile(image.begin(), image.begin() + 4);
  // Read in little-endian order these bytes are 2147483647, the largest signed 32-bit count, with
  // no elements behind it. The reader must weigh the count against the bytes that remain.
  hostile.insert(hostile.end(), {0xFF, 0xFF, 0xFF, 0x7F});
  AssetBundleData cache;
  EXPECT_THROW(DataSerializer::Instance().Read(std::span<const uint8_t>(hostile), cache),
               ProtoException);
}

// Without a key set, an encrypted save or load is refused and logged: nothing is written with
// no key in place of the one asked for. Plain files are unaffected.
TEST_F(SaveFilesTest, WithoutAKeyEncryptedFilesAreRefusedAndPlainOnesGoOn) {
  // Undoes the key that the fixture has just set on both stores.
  LocalSaveManager::Instance().SetEncryptKey("");
  Save_Message_Pack_LocalManager::Instance().SetEncryptKey("");
  eng::LogCapture log;
  EXPECT_FALSE(LocalSaveManager::Instance().Save("packet.bytes", SampleCache(), true, true));
  EXPECT_FALSE(Save_Message_Pack_LocalManager::Instance().Save("manifest.data", SampleManifest(),
                                                               true, true));
  EXPECT_FALSE(fs::exists(LocalData() / "packet.bytes"));
  EXPECT_FALSE(fs::exists(LocalData() / "manifest.data"));
  // One error from each store, so neither refusal goes unreported.
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 2u);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                           "Can't encrypt file packet.bytes in LOCAL_DATA: no save key is set"));
  // With the last argument false the packet store needs no key to be set, so saving and loading
  // carry on.
  ASSERT_TRUE(LocalSaveManager::Instance().Save("plain.bytes", SampleCache(), true, false));
  EXPECT_TRUE(LocalSaveManager::Instance().Load<AssetBundleData>("plain.bytes", true, false));
  // The file exists and was loadable a line earlier; asking for the key is what gets this load
  // refused.
  EXPECT_FALSE(LocalSaveManager::Instance().Load<AssetBundleData>("plain.bytes", true, true));
}

}  // namespace

// Before the run knows its data folder no store may fall back to a folder at the file system's
// root: saves are refused with an error, reads find nothing, deletes delete nothing. Once the
// folder is known the first save makes the store's folder.
TEST_F(SaveFilesTest, WithoutADataFolderNothingIsWrittenOrDeletedAnywhere) {
  auto& packets = LocalSaveManager::Instance();
  auto& manifests = Save_Message_Pack_LocalManager::Instance();
  auto& local = Save_Message_Pack_Local::Instance();
  // Saved while the folder is still known. It serves later as proof that the refused calls,
  // DeleteAll among them, did not touch existing files.
  ASSERT_TRUE(local.Save("kept", SampleManifest(), "k", true));

  eng::Application::Configure(eng::RunConfig{});
  // The rest of the test depends on the folder really being unset, so it stops here if the default
  // configuration supplies one.
  ASSERT_TRUE(eng::Application::persistentDataPath().empty());
  {
    eng::LogCapture log;
    EXPECT_FALSE(packets.Save("AssetCacheData.bytes", SampleCache(), true, true));
    EXPECT_FALSE(manifests.Save("m.data", SampleManifest(), true, false));
    EXPECT_FALSE(local.Save("opts", SampleManifest(), "k", true));
    // Counted before the loads below, so the three errors belong to the three saves, one for each
    // store.
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 3u);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "no data folder is configured"));

    EXPECT_FALSE(packets.Load<AssetBundleData>("AssetCacheData.bytes", true, true).has_value());
    EXPECT_FALSE(manifests.Load<AssetBundleMPManifest>("m.data", true, false).has_value());
    EXPECT_FALSE(local.Load<AssetBundleMPManifest>("kept", "k", true).has_value());
    EXPECT_FALSE(local.Contains("kept", true));
    EXPECT_EQ(local.GetFileLength("kept", true), 0);
    EXPECT_TRUE(local.GetAllName().empty());
    EXPECT_FALSE(local.Delete("kept", true));
    EXPECT_FALSE(local.DeleteAll());
    // The other queries can answer with false, zero or an empty list, but a path has no such
    // neutral answer, so this one throws.
    EXPECT_THROW(local.DataPath(), rt::InvalidOperationException);
  }

  // The data folder comes back: the earlier file was never touched, and a store whose folder
  // is missing makes it with its first save.
  eng::RunConfig config;
  config.data_folder = folder_.Path().string();
  eng::Application::Configure(config);
  EXPECT_TRUE(local.Load<AssetBundleMPManifest>("kept", "k", true).has_value());
  // The fixture made this folder in SetUp. It is removed so that the save has to create it.
  fs::remove_all(LocalData());
  ASSERT_TRUE(packets.Save("AssetCacheData.bytes", SampleCache(), true, true));
  EXPECT_TRUE(fs::is_regular_file(LocalData() / "AssetCacheData.bytes"));
}

// A save folder that is missing is made by the save and flushed into its parent before the
// file goes in, so that the file is reachable after a power loss; a parent that cannot be
// flushed fails the save.
TEST_F(SaveFilesTest, AMissingSaveFolderIsFlushedIntoItsParentBeforeTheFileGoesIn) {
  using Call = std::pair<eng::AtomicFileCall, std::string>;
  std::vector<Call> calls;
  // The hook captures this by reference, so a later assignment switches the fault on without
  // installing the hook again.
  int flushFailure = 0;
  // Records each step in order with its path. Returning 0 lets the step go on and an error code
  // makes it fail; only a flush of the data folder itself can get the code.
  eng::SetAtomicFileFaultHook([&](eng::AtomicFileCall call, const std::string& path) {
    calls.emplace_back(call, path);
    return call == eng::AtomicFileCall::FlushFolder && path == folder_.Path().string()
               ? flushFailure
               : 0;
  });
  // Removes the hook on every way out, including an ASSERT that returns early. The hook refers to
  // locals of this test, and as unhook is declared after them it is destroyed first.
  struct Unhook {
    ~Unhook() { eng::SetAtomicFileFaultHook(nullptr); }
  } unhook;
  auto& packets = LocalSaveManager::Instance();
  const std::string file = (LocalData() / "AssetCacheData.bytes").string();
  // Gives the index of the first matching call, or calls.size() if there was none, so callers must
  // rule that value out before they rely on the order.
  auto position = [&](eng::AtomicFileCall call, const std::string& path) {
    return std::find(calls.begin(), calls.end(), Call(call, path)) - calls.begin();
  };

  fs::remove_all(LocalData());
  ASSERT_TRUE(packets.Save("AssetCacheData.bytes", SampleCache(), true, true));
  const auto made = position(eng::AtomicFileCall::CreateFolder, LocalData().string());
  const auto flushed = position(eng::AtomicFileCall::FlushFolder, folder_.Path().string());
  const auto written =
      position(eng::AtomicFileCall::CreateTemporary, eng::AtomicTemporaryPath(file));
  // Establishes that the temporary file was really created. The two comparisons below then also
  // prove that the other steps took place, since a step not found would have the largest index.
  ASSERT_LT(written, static_cast<std::ptrdiff_t>(calls.size()));
  EXPECT_LT(made, flushed);
  EXPECT_LT(flushed, written);
  EXPECT_TRUE(fs::is_regular_file(file));

  // The folder is there: the next save flushes only its own folder.
  calls.clear();
  ASSERT_TRUE(packets.Save("AssetCacheData.bytes", SampleCache(), true, true));
  // An index equal to the size means that the call never happened. The parent gained no new entry
  // this time, so flushing it would be wasted work.
  EXPECT_EQ(position(eng::AtomicFileCall::FlushFolder, folder_.Path().string()),
            static_cast<std::ptrdiff_t>(calls.size()));
  EXPECT_LT(position(eng::AtomicFileCall::FlushFolder, LocalData().string()),
            static_cast<std::ptrdiff_t>(calls.size()));

  fs::remove_all(LocalData());
  // From here on, flushing the parent reports an input/output error. LOCAL_DATA was removed just
  // before, because the parent is flushed only when the folder has to be made.
  flushFailure = EIO;
  eng::LogCapture log;
  EXPECT_FALSE(packets.Save("AssetCacheData.bytes", SampleCache(), true, true));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, folder_.Path().string()) ||
              log.Contains(eng::LogLevel::Error, folder_.Path().string()));
  // The flush comes before the file is written, so a failure there must leave no save file behind.
  EXPECT_FALSE(fs::exists(file));
}
