// The worn item sets: what the server's profile records become after the defaults are filled
// in, how copies share their slots, and the custom picture.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/client/manager_client_info.h"
#include "data/items/item_helper.h"
#include "data/items/profile_data.h"
#include "engine/graphics/texture2d.h"
#include "item_fixture.h"
#include "net/protocol/game_room_records.h"
#include "net/protocol/tour_records.h"

namespace Corvel::Item {
namespace {

using namespace testing_items;

// The five slots in the order AVATAR, BACKGROUND, BORDER, CEREMONY, CEREMONY_SPECIAL.
using Worn = std::vector<int32_t>;
// Reads the five slots in the fixed order above, so one EXPECT_EQ compares a whole record. A slot
// nobody filled reads as 0, and so does every slot of a record without a map.
Worn WornOf(const ProfileData& record) {
  return {record.GetAvatar(), record.GetBackground(), record.GetBorder(), record.GetCeremony(),
          record.GetCeremonySpecial()};
}
const Worn kDefaults = {kAvatar, kBackground, kBorder, kCeremony, kCeremonySpecial};

// A field left at 0 means nothing is worn there. Cases name only the slots they need: {.avatar =
// 9999, .border = 8888} leaves the other three at 0. Named initialisers must follow the order of
// declaration.
struct Ids {
  int32_t avatar = 0, background = 0, border = 0, ceremony = 0, special = 0;
};

rt::Ref<Shared::Profile_User> Profile(const char* account, Ids ids, const char* url = "") {
  auto profile = rt::New<Shared::Profile_User>();
  profile->accountUlid = account;
  profile->photoIndex = ids.avatar;
  profile->profileBackgroud = ids.background;
  profile->profileBorder = ids.border;
  profile->ceremoneyIndex = ids.ceremony;
  profile->ceremoneySpecial = ids.special;
  profile->imgUrl = url;
  return profile;
}

class ProfileDataTest : public ItemTest {};

// Each row pairs a way of building a record with the slots expected after filling. With an
// account, an empty or unknown id becomes the default of its slot, unless a picture stands in for
// the avatar. A record without an account keeps its avatar id, even an unknown one, while its
// other four slots are still filled.
TEST_F(ProfileDataTest, ServerProfilesComeOutWithTheDefaultsFilledIn) {
  struct Case {
    const char* name;
    // A function rather than a finished record: it runs inside the loop, after SCOPED_TRACE, so a
    // failure while building is reported under the name of its row.
    std::function<ProfileData()> make;
    Worn worn;
    bool customAvatar;
  };
  const std::vector<Case> cases = {
      {"player with nothing worn", [] { return ProfileData::Create(Profile("01A", {})); },
       kDefaults, false},
      {"player with an uploaded picture",
       [] { return ProfileData::Create(Profile("01A", {}, "https://img.example/p.jpg")); },
       {0, kBackground, kBorder, kCeremony, kCeremonySpecial},
       true},
      {"unknown avatar and border",
       [] { return ProfileData::Create(Profile("01A", {.avatar = 9999, .border = 8888})); },
       kDefaults, false},
      {"known items stay",
       [] {
         // Both ids are in the catalogue and survive; the three slots left at 0 get their
         // defaults.
         return ProfileData::Create(Profile("01A", {.avatar = kVipGold, .border = kPlainBorder}));
       },
       {kVipGold, kBackground, kPlainBorder, kCeremony, kCeremonySpecial},
       false},
      {"a bot keeps avatar 0",
       [] { return ProfileData::Create(Profile("", {})); },
       {0, kBackground, kBorder, kCeremony, kCeremonySpecial},
       false},
      {"a bot's unknown avatar stays as it is",
       [] { return ProfileData::Create(Profile("", {.avatar = 9999})); },
       {9999, kBackground, kBorder, kCeremony, kCeremonySpecial},
       false},
      {"the signed-in user always gets an avatar",
       [] { return ProfileData::CreateProfile_User(Profile("", {}), nullptr); }, kDefaults, false},
      {"room result of a bot",
       [] {
         // The account is never set, and that alone makes this result count as a bot's: the avatar
         // stays 0.
         auto result = rt::New<Shared::Result_Game_Room>();
         return ProfileData::Create(result);
       },
       {0, kBackground, kBorder, kCeremony, kCeremonySpecial},
       false},
      {"room result of a player",
       [] {
         auto result = rt::New<Shared::Result_Game_Room>();
         result->accountUlid = "01B";
         result->photoIdx = kVipMax;
         // 7777 is not a catalogue id, so the expected ceremony is the default, while the known
         // avatar above it is kept.
         result->ceremoneyIdx = 7777;
         return ProfileData::Create(result);
       },
       {kVipMax, kBackground, kBorder, kCeremony, kCeremonySpecial},
       false},
      {"welcome back always gets an avatar",
       [] {
         auto welcome = rt::New<Shared::Back_Welcome>();
         // No account is set here either, yet the avatar is filled: the bot rule does not apply to
         // this record type.
         welcome->profile_border = kPlainBorder;
         return ProfileData::Create(welcome);
       },
       {kAvatar, kBackground, kPlainBorder, kCeremony, kCeremonySpecial},
       false},
      {"tour ranking of a bot",
       [] {
         auto tour = rt::New<Shared::tb_corvel_tour>();
         tour->img_url = "";
         return ProfileData::Create(tour);
       },
       {0, kBackground, kBorder, kCeremony, kCeremonySpecial},
       false},
      {"tour ranking of a player",
       [] {
         auto tour = rt::New<Shared::tb_corvel_tour>();
         // The account is what separates this row from the bot's above: with it the avatar becomes
         // kAvatar instead of staying 0.
         tour->account_ulid = "01C";
         return ProfileData::Create(tour);
       },
       kDefaults, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProfileData record = c.make();
    EXPECT_EQ(WornOf(record), c.worn);
    EXPECT_EQ(record.HasCustomAvatar(), c.customAvatar);
  }
}

TEST_F(ProfileDataTest, AbsentRecordsGiveAnEmptyRecord) {
  // The typed empty references choose the overload of Create; a bare nullptr would fit several of
  // them.
  const std::vector<ProfileData> records = {
      ProfileData::Create(rt::Ref<Shared::Profile_User>()),
      ProfileData::CreateProfile_User(nullptr, nullptr),
      ProfileData::Create(rt::Ref<Shared::Back_Welcome>()),
      ProfileData::Create(rt::Ref<Shared::Result_Game_Room>()),
      ProfileData::Create(rt::Ref<Shared::tb_corvel_tour>())};
  for (const ProfileData& record : records) {
    // An absent record gives no map at all, not an empty one, so the getters and HasItem have to
    // answer without it.
    EXPECT_EQ(record.ItemContainer, nullptr);
    EXPECT_EQ(WornOf(record), Worn(5, 0));
    EXPECT_FALSE(record.HasItem(kAvatar));
  }
  ProfileData empty;
  empty.AddItem(ItemHelper::GetItemData(kAvatar));  // no map: nothing
  EXPECT_EQ(empty.ItemContainer, nullptr);
  // Copying keeps the missing map missing; it does not create an empty one.
  EXPECT_EQ(empty.Copy().ItemContainer, nullptr);
}

// Plain TEST, so the setup of ItemTest does not run. With no catalogue to ask, 9999 cannot be
// replaced and the empty slots have no default to take.
TEST(ProfileDataWithoutCatalogueTest, NothingIsFilledWithoutTheCatalogue) {
  const ProfileData record = ProfileData::Create(Profile("01A", {.avatar = 9999}));
  EXPECT_EQ(WornOf(record), (Worn{9999, 0, 0, 0, 0}));
}

TEST_F(ProfileDataTest, PlainCopiesShareTheirSlotsAndCopyDoesNot) {
  // Five zeros still create a map, only an empty one. That matters here, because AddItem does
  // nothing on a record without a map.
  ProfileData original = ProfileData::Create(0, 0, 0, 0, 0, nullptr, "");
  // An ordinary copy takes the pointer to the map, so a border added through either record shows
  // in both.
  ProfileData plain = original;
  plain.AddItem(ItemHelper::GetItemData(kPlainBorder));
  EXPECT_EQ(original.GetBorder(), kPlainBorder);

  // Copy makes its own map: from here on the avatar added and the border removed stay in this
  // record.
  ProfileData separate = original.Copy();
  separate.AddItem(ItemHelper::GetItemData(kVipGold));
  separate.RemoveItem(INVENTORY::BORDER);
  EXPECT_EQ(original.GetAvatar(), 0);
  EXPECT_EQ(original.GetBorder(), kPlainBorder);
  EXPECT_EQ(separate.GetAvatar(), kVipGold);
  EXPECT_EQ(separate.GetBorder(), 0);

  // The plain copy also sees removals.
  plain.RemoveItem(INVENTORY::BORDER);
  EXPECT_FALSE(original.HasItem(INVENTORY::BORDER));
}

TEST_F(ProfileDataTest, SlotQuestionsCountOnlyIdsAboveZero) {
  auto slots = std::make_shared<ProfileData::Slots>();
  (*slots)[INVENTORY::AVATAR] = 0;
  (*slots)[INVENTORY::BORDER] = -3;
  (*slots)[INVENTORY::BACKGROUND] = kBackground;
  ProfileData record = ProfileData::Create(slots, nullptr, "");
  EXPECT_FALSE(record.HasItem(INVENTORY::AVATAR));
  EXPECT_FALSE(record.HasItem(INVENTORY::BORDER));
  EXPECT_TRUE(record.HasItem(INVENTORY::BACKGROUND));
  // HasItem has two forms: with an INVENTORY value it asks whether the slot is filled, with a
  // number whether that item id is worn.
  EXPECT_TRUE(record.HasItem(kBackground));
  EXPECT_FALSE(record.HasItem(kBorder));
  EXPECT_FALSE(record.HasCustomAvatar());  // no avatar, but no picture either
  // Filling replaces the empty and the negative slot.
  ProfileData::SetDefaultItems(record);
  // The avatar has its own filling step, apart from SetDefaultItems. Both are needed to reach the
  // full set of defaults.
  ProfileData::SetDefaultAvatar(record);
  EXPECT_EQ(WornOf(record), kDefaults);
  // The five-id form keeps only ids above 0.
  const ProfileData made = ProfileData::Create(0, -1, kBackground, 0, 0, nullptr, "");
  // Of the ids 0, -1, kBackground, 0 and 0 only one is above 0, so the map holds a single entry.
  EXPECT_EQ(made.ItemContainer->size(), 1u);
}

TEST_F(ProfileDataTest, TheCustomPictureReplacesTheAvatarAndIsSentAsJpeg) {
  auto texture = std::make_shared<eng::Texture2D>(4, 4);
  // This call fills in an avatar when it gets no texture, as the signed-in row above shows; the
  // texture is what keeps the slot at 0.
  ProfileData record = ProfileData::CreateProfile_User(Profile("01A", {}), texture);
  // A picture taken from the gallery: no avatar is filled in.
  EXPECT_EQ(record.GetAvatar(), 0);
  EXPECT_TRUE(record.HasCustomAvatar());
  const std::vector<uint8_t> jpeg = record.GetEncodedCustomTexture();
  // ASSERT ends the test here on short output; otherwise size() - 2 would wrap around on an empty
  // vector and index far outside it.
  ASSERT_GE(jpeg.size(), 4u);
  // A JPEG stream opens with the bytes FF D8 and closes with FF D9, so these four checks show that
  // the output is framed as a whole JPEG.
  EXPECT_EQ(jpeg[0], 0xFF);
  EXPECT_EQ(jpeg[1], 0xD8);
  EXPECT_EQ(jpeg[jpeg.size() - 2], 0xFF);
  EXPECT_EQ(jpeg[jpeg.size() - 1], 0xD9);
  // Wearing an avatar hides the picture.
  record.AddItem(ItemHelper::GetItemData(kAvatar));
  // The picture counts only while no avatar is worn; the texture itself stays in the record, as
  // the last check shows.
  EXPECT_FALSE(record.HasCustomAvatar());
  EXPECT_TRUE(ProfileData().GetEncodedCustomTexture().empty());
  record.SetCustom(std::string("https://img.example/p.jpg"));
  EXPECT_EQ(record.Copy().ImageUrl(), "https://img.example/p.jpg");
  // Setting an address leaves the texture in place, and Copy carries both. The texture is shared,
  // not duplicated: the same pointer comes back.
  EXPECT_EQ(record.Copy().CustomTexture(), texture);
}

}  // namespace
}  // namespace Corvel::Item
