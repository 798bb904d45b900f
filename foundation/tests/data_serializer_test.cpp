/*
 * Pins down the binary image that DataSerializer writes: a four-byte hash of the type's structure,
 * then the members in order, little-endian, with lengths before texts and arrays. Small local
 * record types cover layouts that the real bundle records lack, such as ignored fields, private
 * base fields and arrays of several dimensions. Most tests write into an oversized buffer and use
 * the returned size, or the advanced position, to compare bytes or read the image back. The
 * expected hashes and bytes are fixed literals, so a change in the layout shows up here as a
 * failure.
 */
#include "foundation/save/data_serializer.h"

#include "foundation/resources/asset_bundle_data.h"

#include "engine/runtime/ref.h"
#include "testing/hex_bytes.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Has no members, so its image is the hash alone.
struct Empty {
  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Test.Empty").Marker("contract"));
  }
};

// The BundleData layout without the contract marker: every field is taken.
struct Plain {
  std::string a;
  std::string b;
  std::vector<std::string> list;
  int64_t size = 0;
  int32_t patch = 0;
  bool flag = false;
  // Marked "ignore" below, so it appears neither in the structure text nor in the image.
  int32_t skipped = 9;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Test.Plain"));
    v.Member(rt::Field("a", &Plain::a));
    v.Member(rt::Field("b", &Plain::b));
    v.Member(rt::Field("list", &Plain::list));
    v.Member(rt::Field("size", &Plain::size));
    v.Member(rt::Field("patch", &Plain::patch));
    v.Member(rt::Field("flag", &Plain::flag));
    v.Member(rt::Field("skipped", &Plain::skipped).Marker("ignore"));
  }
};

std::string Hex(const uint8_t* bytes, std::size_t count) {
  return testing_support::Hex(std::span<const uint8_t>(bytes, count));
}

template <class T>
std::string Descriptor() {
  // AddFieldsSize appends to the text it is given, so it has to start out empty.
  std::string text;
  DataSerializer::AddFieldsSize<T>(text);
  return text;
}

TEST(DataSerializerTest, StructureHashesOfKnownLayouts) {
  auto& serializer = DataSerializer::Instance();
  EXPECT_EQ(Descriptor<Empty>(), "");
  EXPECT_EQ(serializer.GetClassStructureHashCode<Empty>(), 371857150);
  EXPECT_EQ(Descriptor<BundleData>(), "4141GAL141844");
  EXPECT_EQ(serializer.GetClassStructureHashCode<BundleData>(), -729202266);
  // The same text as for BundleData, although the field names differ: names do not enter it, and
  // the ignored field adds nothing. It reads as 41 for each of the two texts, GAL1 and 41 for the
  // list of texts, 8 for the 64-bit size, then 4 for the patch and 4 for the flag.
  EXPECT_EQ(Descriptor<Plain>(), "4141GAL141844");
  EXPECT_EQ(Descriptor<AssetBundleData>(), "GAL2414141GAL141844GAL241414141");
  EXPECT_EQ(serializer.GetClassStructureHashCode<AssetBundleData>(), 828120151);

  // Filled with a non-zero byte so that the check on buffer[4] can tell zeroed bytes from
  // untouched ones.
  Bytes buffer(64, 0xEE);
  EXPECT_EQ(serializer.Write(std::span<uint8_t>(buffer), Empty{}), 4);
  // The hash in little-endian order: 371857150 is 0x162A16FE.
  EXPECT_EQ(Hex(buffer.data(), 4), "FE 16 2A 16");
  EXPECT_EQ(buffer[4], 0);  // the rest of the buffer is zeroed
  BundleData bundle;
  // 29 bytes for a default record: the hash, the zero lengths of two texts, the zero count of the
  // list, then size, patch version and a flag of one byte. The flag counts as 4 in the structure
  // text but takes a single byte here.
  EXPECT_EQ(serializer.Write(std::span<uint8_t>(buffer), bundle), 4 + 4 + 4 + 4 + 8 + 4 + 1);
  // -729202266 is 0xD48941A6 as an unsigned number, stored lowest byte first.
  EXPECT_EQ(Hex(buffer.data(), 4), "A6 41 89 D4");
}

struct Arrays {
  // The defaults of this type are what a read target holds beforehand. They differ from the
  // written source in length or content, so reading has to replace or keep them visibly.
  std::vector<int32_t> numbers{0, 0, 0, 0, 0};
  std::vector<Plain> records{Plain{}, Plain{}, Plain{}, Plain{}};
  rt::NStr maybe;  // none: skipped
  std::string text;
  std::vector<std::string> list{"stale"};
  std::vector<std::vector<float>> grid;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Test.Arrays"));
    v.Member(rt::Field("numbers", &Arrays::numbers).Array());
    v.Member(rt::Field("records", &Arrays::records).Array());
    v.Member(rt::Field("maybe", &Arrays::maybe));
    v.Member(rt::Field("text", &Arrays::text));
    v.Member(rt::Field("list", &Arrays::list));
    v.Member(rt::Field("grid", &Arrays::grid).Array(2));
  }
};

struct Cube {
  std::vector<std::vector<std::vector<int32_t>>> cells{{{1}}};
  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Test.Cube"));
    // One dimension more than the serializer supports.
    v.Member(rt::Field("cells", &Cube::cells).Array(3));
  }
};

// A base whose private field is not inherited, and a derived record written base first.
struct Base {
  int32_t shared = 0;
  int32_t hidden = 0;
  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Test.Base"));
    v.Member(rt::Field("shared", &Base::shared));
    v.Member(rt::Field("hidden", &Base::hidden).Private());
  }
};
struct Derived : Base {
  uint8_t own = 0;
  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Test.Derived").Base<Base>());
    v.Member(rt::Field("own", &Derived::own));
  }
};

TEST(DataSerializerTest, EdgeCasesOfTheImage) {
  auto& serializer = DataSerializer::Instance();
  Bytes buffer(512);
  Arrays source;
  source.numbers = {7, 8, 9};
  source.records = {Plain{}, Plain{}};
  source.records[0].a = "x";
  source.records[1].patch = 5;
  source.list.clear();
  source.grid = {{1.5f, 2.5f}, {3.5f, 4.5f}, {5.5f, 6.5f}};
  const int size = serializer.Write(std::span<uint8_t>(buffer), source);
  // hash, int array (4 + 12), record array (4 + 2 records), text (4 zero bytes), list (4),
  // 2-D float array (8 + 24); the none text writes nothing.
  const int plain_size = 4 + 4 + 4 + 8 + 4 + 1;
  // In numbers 4 + 16 + 4 + 27 + 25 + 4 + 4 + 32 = 116. The first record is two bytes longer
  // because its "x" is stored as one UTF-16 unit.
  EXPECT_EQ(size, 4 + 16 + 4 + (plain_size + 2) + plain_size + 4 + 4 + 32);

  Arrays target;
  // Index 2 lies past the two stored records, so reading must leave this element alone.
  target.records[2].b = "kept";
  ASSERT_NE(serializer.Read(std::span<const uint8_t>(buffer.data(), static_cast<std::size_t>(size)),
                            target),
            nullptr);
  EXPECT_EQ(target.numbers, (std::vector<int32_t>{7, 8, 9}));  // new array of the stored length
  ASSERT_EQ(target.records.size(), 4u);                        // longer target keeps its length
  EXPECT_EQ(target.records[0].a, "x");
  EXPECT_EQ(target.records[1].patch, 5);
  EXPECT_EQ(target.records[2].b, "kept");
  EXPECT_TRUE(target.maybe.IsNull());
  EXPECT_EQ(target.text, "");
  EXPECT_TRUE(target.list.empty());  // the stale element is cleared
  EXPECT_EQ(target.grid, source.grid);

  // A shorter target array of records grows with fresh elements.
  Arrays shorter;
  // One element against two stored ones, so the second must be created while reading.
  shorter.records = {Plain{}};
  ASSERT_NE(serializer.Read(std::span<const uint8_t>(buffer.data(), static_cast<std::size_t>(size)),
                            shorter),
            nullptr);
  ASSERT_EQ(shorter.records.size(), 2u);
  EXPECT_EQ(shorter.records[1].patch, 5);

  // An empty text is four zero bytes; the image ends right after the members.
  struct Case {
    std::string text;
    std::string bytes;
  };
  // The length counts UTF-16 units, not the bytes of the source string: the second text is three
  // bytes of UTF-8 but two units, 0041 and 00E9.
  for (const Case& c : {Case{"", "00 00 00 00"}, Case{"A\xC3\xA9", "02 00 00 00 41 00 E9 00"}}) {
    SCOPED_TRACE(c.text);
    int position = 0;
    Bytes small(16);
    // Called directly, WriteObject writes only the value, with no hash in front, and moves
    // position to the end of what it wrote.
    serializer.WriteObject(std::span<uint8_t>(small), position, c.text);
    EXPECT_EQ(Hex(small.data(), static_cast<std::size_t>(position)), c.bytes);
  }
}

TEST(DataSerializerTest, WorkedExampleOfTheFormatNotes) {
  BundleData bundle;
  bundle.FileName = "ab";
  bundle.AllDependencies = {"c"};
  bundle.FileSize = 5;
  bundle.PatchVersion = 2;
  bundle.BuiltInBundle = true;
  Bytes buffer(64);
  const int size = DataSerializer::Instance().Write(std::span<uint8_t>(buffer), bundle);
  // 39 bytes in order: hash, length 2 with "ab", length 0 for the unset MD5, count 1 with length 1
  // and "c", the size 5 in eight bytes, the patch version 2 in four, and the flag in one.
  EXPECT_EQ(Hex(buffer.data(), static_cast<std::size_t>(size)),
            "A6 41 89 D4 02 00 00 00 61 00 62 00 00 00 00 00 01 00 00 00 01 00 00 00 63 00 "
            "05 00 00 00 00 00 00 00 02 00 00 00 01");
}

TEST(DataSerializerTest, InheritedMembersComeFirstAndPrivateBaseFieldsAreLeftOut) {
  // The structure text has the order reversed: 1 for the derived type's own byte, then 4 for the
  // inherited integer. The hidden field would have added another 4.
  EXPECT_EQ(Descriptor<Derived>(), "14");
  Derived value;
  value.shared = 0x01020304;
  value.hidden = 77;
  value.own = 0xAB;
  Bytes buffer(16);
  const int size = DataSerializer::Instance().Write(std::span<uint8_t>(buffer), value);
  // Skips the hash. The inherited integer comes first, lowest byte leading, then the derived byte;
  // nothing of the value 77 appears.
  EXPECT_EQ(Hex(buffer.data() + 4, static_cast<std::size_t>(size - 4)), "04 03 02 01 AB");
}

TEST(DataSerializerTest, ThreeDimensionalArraysAreRefused) {
  auto& serializer = DataSerializer::Instance();
  Bytes buffer(64);
  int position = 0;
  Cube cube;
  EXPECT_THROW(serializer.WriteObject(std::span<uint8_t>(buffer), position, cube.cells, 3),
               rt::NotSupportedException);
  // A failed write is not rolled back: three lengths of four bytes are already in the buffer and
  // the position has moved past them.
  EXPECT_EQ(position, 12);  // the three lengths went out before the failure
  int read_position = 0;
  // Reading fails with a different exception type than writing, and the catch gives access to its
  // message, which names the element type with its rank and the number of dimensions.
  try {
    serializer.ReadObject(std::span<const uint8_t>(buffer), read_position, cube.cells, 3);
    FAIL() << "no exception";
  } catch (const ProtoException& e) {
    EXPECT_EQ(
        e.Message(),
        "Arrays are only supported in two dimensions or less. - name : Int32[,,], dimensions - 3");
  }
}

TEST(DataSerializerTest, StoredHashZeroOrForeignIsRefusedWithTheTypeName) {
  auto& serializer = DataSerializer::Instance();
  Bytes zero(8, 0);
  // Has to exist before the first Read, since the messages checked at the end are logged by the
  // two failing calls.
  eng::LogCapture log;
  Empty empty;
  EXPECT_EQ(serializer.Read(std::span<const uint8_t>(zero), empty), nullptr);
  Bytes buffer(64);
  const int size = serializer.Write(std::span<uint8_t>(buffer), BundleData{});
  AssetBundleData other;
  // A complete BundleData image, refused because its leading hash is -729202266 where
  // AssetBundleData expects 828120151.
  EXPECT_EQ(serializer.Read(std::span<const uint8_t>(buffer.data(), static_cast<std::size_t>(size)),
                            other),
            nullptr);
  // The message holds the type name without its namespace: "Empty", not "Test.Empty".
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Mismatch type hash code. - Empty"));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Mismatch type hash code. - AssetBundleData"));
}

TEST(DataSerializerTest, LegacyCacheRecordRoundTrips) {
  AssetBundleData cache;
  BundleData bundle;
  bundle.FileName = "ui_common";
  bundle.MD5 = "9E107D9D372BB6826BD81D3542A419D6";
  bundle.AllDependencies = {"shaders", "fonts"};
  // Larger than a 32-bit integer can hold, so a size cut to four bytes would not survive the round
  // trip.
  bundle.FileSize = 5'000'000'000;
  bundle.PatchVersion = 12;
  bundle.BuiltInBundle = true;
  cache.BundleDatas.Add("ui_common", bundle);
  cache.BundleGUIDToPath.AddModify("guid-1", AssetData{"Assets/UI/Icon", "", "ui_common"});
  Bytes buffer(4096);
  const int size = DataSerializer::Instance().Write(std::span<uint8_t>(buffer), cache);
  AssetBundleData back;
  ASSERT_NE(DataSerializer::Instance().Deserialize(
                std::span<const uint8_t>(buffer.data(), static_cast<std::size_t>(size)), back),
            nullptr);
  ASSERT_NE(back.GetBundleData("ui_common"), nullptr);
  EXPECT_EQ(*back.GetBundleData("ui_common"), bundle);
  EXPECT_EQ(back.BundleGUIDToPath.GUIDToPath("guid-1"), "Assets/UI/Icon");
  // Clone does not carry the built-in flag over: it is true in the original and false in the copy.
  EXPECT_FALSE(bundle.Clone().BuiltInBundle);
}

struct SharedItem {
  int32_t value = 0;
  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Test.SharedItem"));
    v.Member(rt::Field("value", &SharedItem::value));
  }
};

struct SharedItemHolder {
  std::vector<rt::Ref<SharedItem>> items;
  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Test.SharedItemHolder"));
    v.Member(rt::Field("items", &SharedItemHolder::items).Array());
  }
};

// A shorter target array of references grows on reading; every new element is an object of
// its own, so no element overwrites another.
TEST(DataSerializerTest, GrownReferenceArrayElementsAreDistinct) {
  SharedItemHolder source;
  for (int i = 1; i <= 3; ++i) {
    auto item = std::make_shared<SharedItem>();
    item->value = i * 10;
    source.items.push_back(item);
  }
  std::vector<uint8_t> buffer(256);
  auto& serializer = DataSerializer::Instance();
  serializer.Write(std::span<uint8_t>(buffer), source);

  SharedItemHolder target;
  // One element against three stored ones, so two have to be created while reading.
  target.items.push_back(std::make_shared<SharedItem>());
  // The whole buffer is passed, not just the image; bytes after the last member do not make the
  // read fail.
  ASSERT_NE(serializer.Read(std::span<const uint8_t>(buffer), target), nullptr);
  ASSERT_EQ(target.items.size(), 3u);
  // Compares addresses, not values. If growing had put one object into both places, the last value
  // read, 30, would show up in each.
  EXPECT_NE(target.items[1].get(), target.items[2].get());
  EXPECT_EQ(target.items[0]->value, 10);
  EXPECT_EQ(target.items[1]->value, 20);
  EXPECT_EQ(target.items[2]->value, 30);
}

}  // namespace
