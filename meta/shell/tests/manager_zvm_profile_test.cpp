// The profile over a real inventory of frames and a dictionary store: defaults, timed frame
// unlocks and locks, the saved lists, unlock times across a culture change, and a listener
// that destroys the profile.
#include "meta/shell/profile/manager_zvm_profile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture2d.h"
#include "engine/runtime/culture.h"
#include "engine/runtime/date_time.h"
#include "engine/ui/image.h"
#include "framework/core/storage/kvx_dictionary_storage.h"
#include "meta/shell/profile/view_zvm_avatar_frame.h"
#include "testing/frame_driver.h"

namespace manager_zvm_profile_test {

using ZVM::Progression::Inventory::Manager_ZVM_Inventory;
using ZVM::Shell::Definition_ZVM_Avatar_Frame;
using ZVM::Shell::Manager_ZVM_Profile;
using Ids = std::vector<int32_t>;

// Returns a new sprite on each call, so comparing sprite pointers in the view tests tells one item
// from another.
std::shared_ptr<eng::Sprite> MakeSprite() {
  return eng::Sprite::Create(std::make_shared<eng::Texture2D>(4, 4), eng::Rect(0, 0, 4, 4));
}

// Free frames 11001 and 11002, lockable frames 12001 to 12003, and avatar 10001.
struct ProfileScene {
  // The clock is fixed first, so that times taken while the managers are built and loaded come
  // from now. Items go into the inventory before Restart, because the profile asks it which frames
  // exist and which can be locked.
  ProfileScene() {
    rt::DateTime::SetFixedNow(now);
    eng::SceneObject* object = eng::SceneObject::Create("Managers");
    handle = eng::ObjPtr<eng::SceneObject>(object);
    auto* inventory = object->AddComponent<Manager_ZVM_Inventory>();
    for (const auto& [id, lockable] :
         {std::pair{10001, false}, std::pair{11001, false}, std::pair{11002, false},
          std::pair{12001, true}, std::pair{12002, true}, std::pair{12003, true}}) {
      auto info = std::make_shared<Definition_ZVM_Avatar_Frame>();
      info->itemID = id;
      info->lockable = lockable;
      info->inventoryItemSprite = MakeSprite();
      // Frame 11002 alone has no bottom tip sprite; the view test relies on it to see the marker
      // image hidden.
      if (id != 11002) info->bottomTipSprite = MakeSprite();
      inventory->AddItemInformation(info);
    }
    Restart();
  }
  // A new profile (as after a restart) loaded from the store.
  void Restart() {
    // The old profile is destroyed at once, before its successor is added to the same object. The
    // count is reset after loading, so updates holds just the notifications a test causes itself.
    if (profile != nullptr) eng::DestroyImmediate(profile);
    profile = handle->AddComponent<Manager_ZVM_Profile>();
    profile->onProfileUpdated += rt::Delegate<void()>([this] { ++updates; });
    profile->LoadMyData(&store);
    updates = 0;
  }
  // The handle is tested because a test may already have destroyed the managers. Clock and culture
  // are global settings, so they are put back here or they would leak into the next test.
  ~ProfileScene() {
    if (handle) eng::DestroyImmediate(handle.Get());
    rt::DateTime::SetClock(nullptr);
    rt::Culture::SetCurrent(nullptr);
  }
  void Advance(double minutes) {
    now = now.AddMinutes(minutes);
    rt::DateTime::SetFixedNow(now);
  }
  testing_support::FrameDriver driver;
  rt::DateTime now{2026, 5, 4, 9, 30, 15, rt::DateTimeKind::Utc};
  eng::ObjPtr<eng::SceneObject> handle;
  KVX::KVXDictionaryStorage store;
  Manager_ZVM_Profile* profile = nullptr;
  int updates = 0;
};

TEST(ProfileManagerTest, AFirstStartGivesTheDefaults) {
  ProfileScene s;
  EXPECT_EQ(s.profile->GetPlayerName(), "Player");
  EXPECT_EQ(s.profile->GetCurrentAvatarId(), 10001);
  EXPECT_EQ(s.profile->GetCurrentFrameId(), 11001);
  EXPECT_TRUE(s.profile->GetUnlockedFrameIds().empty());
  EXPECT_TRUE(s.profile->GetTimedFrameIds().empty());
  EXPECT_FALSE(s.profile->IsPlayerNameSet());
  EXPECT_FALSE(s.profile->HasSeenPlayerNamePopup());
  Definition_ZVM_Avatar_Frame info;
  // The category is the same for a definition with no fields filled in, and the maximum count is
  // the largest 32-bit signed integer, so in practice the count has no limit.
  EXPECT_EQ(info.GetItemCategoryID(), 10000);
  EXPECT_EQ(info.GetMaximumCount(), 2147483647);
}

TEST(ProfileManagerTest, ChoosingAnAvatarMarksThePopupSeenButNotTheName) {
  ProfileScene s;
  // 10002 is not in the inventory; the choice is still accepted and raises one update.
  s.profile->SetCurrentAvatarId(10002);
  EXPECT_TRUE(s.profile->HasSeenPlayerNamePopup());
  EXPECT_FALSE(s.profile->IsPlayerNameSet());
  EXPECT_EQ(s.updates, 1);
  s.profile->SetPlayerName("Ann");
  EXPECT_TRUE(s.profile->IsPlayerNameSet());
}

TEST(ProfileManagerTest, UnlockingFreeOrTimedFramesChangesNothingAndKeepsTheFirstTimes) {
  ProfileScene s;
  // 11002 is free and 99999 is unknown to the inventory, so neither may enter the unlocked list.
  s.profile->UnlockTimedFrames({11002, 99999});
  EXPECT_TRUE(s.profile->GetUnlockedFrameIds().empty());
  s.profile->UnlockTimedFrames({12001, 12002});
  // The clock stands still, so this equals the time stored by the unlock just before. The repeated
  // unlock 90 minutes later must not replace it or add the ids a second time.
  const rt::DateTime first = rt::DateTime::Now();
  s.Advance(90);
  s.profile->UnlockTimedFrames({12001, 12002});
  EXPECT_EQ(s.profile->GetUnlockedFrameIds(), (Ids{12001, 12002}));
  ASSERT_EQ(s.profile->GetTimedFrameIds().size(), 2u);
  EXPECT_EQ(s.profile->GetTimedFrameIds().at(12001), first);
  EXPECT_FALSE(s.profile->IsFrameLocked(12001));
  EXPECT_TRUE(s.profile->IsFrameLocked(12003));
  // An id the inventory does not know counts as not locked, unlike 12003, which is known, lockable
  // and not yet unlocked.
  EXPECT_FALSE(s.profile->IsFrameLocked(99999));
  // Unlocking does not raise onProfileUpdated; the tests that choose or lock a frame do see it
  // raised.
  EXPECT_EQ(s.updates, 0);
}

TEST(ProfileManagerTest, LockingTheCurrentTimedFrameReturnsToTheLastFreeOne) {
  struct Case {
    const char* name;
    Ids freeChoices;  // free frames chosen before the timed one
    int32_t expected;
  };
  // With no free choice the profile falls back to the default 11001. In the second case 11002 was
  // chosen before 12001, so locking 12001 brings 11002 back.
  for (const Case& c : {Case{"none chosen", {}, 11001}, Case{"11002 chosen", {11002}, 11002}}) {
    SCOPED_TRACE(c.name);
    ProfileScene s;
    for (int32_t id : c.freeChoices) s.profile->SetCurrentFrameId(id);
    s.profile->UnlockTimedFrames({12001});
    s.profile->SetCurrentFrameId(12001);
    EXPECT_TRUE(s.profile->IsCurrentFrameTimed());
    EXPECT_EQ(s.profile->GetCurrentFrameUnlockTime(), rt::DateTime::Now());
    // Choosing the frames has already raised updates, so the count restarts here to isolate the
    // one caused by locking.
    s.updates = 0;
    s.profile->LockTimedFrames({12001});
    EXPECT_EQ(s.profile->GetCurrentFrameId(), c.expected);
    EXPECT_EQ(s.updates, 1);
    EXPECT_TRUE(s.profile->GetUnlockedFrameIds().empty());
    // A current frame without an unlock time reports the minimum date, so callers must not read
    // that value as a real time.
    EXPECT_EQ(s.profile->GetCurrentFrameUnlockTime(), rt::DateTime::MinValue());
  }
  // A locked current frame that was never timed is still replaced.
  ProfileScene s;
  // 12003 can be chosen although it is locked. Locking a different frame, 12002, is enough to make
  // the profile check the current one and fall back to 11001.
  s.profile->SetCurrentFrameId(12003);
  s.profile->LockTimedFrame(12002);
  EXPECT_EQ(s.profile->GetCurrentFrameId(), 11001);
}

TEST(ProfileManagerTest, SavedListsRoundTripAndReadingStopsAtAnEmptyOrUnreadablePiece) {
  {
    ProfileScene s;
    s.profile->UnlockTimedFrames({12001, 12002});
    s.profile->SaveMyData(&s.store);
    EXPECT_EQ(s.store.GetString("Profile_unlockedFrameIds").Value(), "12001,12002");
    const auto timed = s.profile->GetTimedFrameIds();
    s.Restart();
    EXPECT_EQ(s.profile->GetUnlockedFrameIds(), (Ids{12001, 12002}));
    EXPECT_EQ(s.profile->GetTimedFrameIds(), timed);
  }
  struct Case {
    const char* unlocked;
    Ids ids;
    const char* timed;
    size_t timedCount;
  };
  // Reading keeps what came before the first bad piece. "1,,2" gives 1, and spaces around numbers
  // are accepted. The timed list alternates id and time, so a lone "12001" gives no entry, and
  // "not a date" after 12001 also stops the readable 12002 pair behind it from loading.
  for (const Case& c :
       {Case{"1,,2", {1}, "12001,2026-05-04T09:30:15.0000000Z,,x", 1},
        Case{" 3 , 4 ", {3, 4}, "12001", 0}, Case{"1,x,2", {1}, "x,2026-05-04T09:30:15Z", 0},
        Case{"", {}, "12001,not a date,12002,2026-05-04T09:30:15Z", 0}}) {
    SCOPED_TRACE(c.unlocked);
    ProfileScene s;
    s.store.SetString("Profile_unlockedFrameIds", c.unlocked);
    s.store.SetString("Profile_timedFrameIds", c.timed);
    // The strings are written straight into the store, so a new profile has to load them for the
    // case to take effect.
    s.Restart();
    EXPECT_EQ(s.profile->GetUnlockedFrameIds(), c.ids);
    EXPECT_EQ(s.profile->GetTimedFrameIds().size(), c.timedCount);
  }
}

// Unlock times survive a change of the device culture, and older saves in the culture's
// general form still load.
TEST(ProfileManagerTest, UnlockTimesSurviveACultureChange) {
  ProfileScene s;
  // Saving under one culture and loading under another shows that the stored time does not depend
  // on the culture's date format. Comparing ticks demands the exact instant.
  rt::Culture::SetCurrent(rt::Culture::Get("en-US"));
  s.profile->UnlockTimedFrames({12001});
  const rt::DateTime unlocked = s.profile->GetTimedFrameIds().at(12001);
  s.profile->SaveMyData(&s.store);
  rt::Culture::SetCurrent(rt::Culture::Get("de-DE"));
  s.Restart();
  Manager_ZVM_Profile* reloaded = s.profile;
  ASSERT_EQ(reloaded->GetTimedFrameIds().size(), 1u);
  EXPECT_EQ(reloaded->GetTimedFrameIds().at(12001).Ticks(), unlocked.Ticks());
  EXPECT_FALSE(reloaded->IsFrameLocked(12001));

  // The day, 23, cannot be a month, so a reader that swapped the two could not give the same
  // ticks. The time has whole seconds because the general form drops fractions.
  const rt::DateTime older(2025, 11, 23, 17, 5, 9, rt::DateTimeKind::Local);
  s.store.SetString("Profile_timedFrameIds",
                    "12002," + older.ToString("G", rt::Culture::Current()));
  s.Restart();
  reloaded = s.profile;
  ASSERT_EQ(reloaded->GetTimedFrameIds().size(), 1u);
  EXPECT_EQ(reloaded->GetTimedFrameIds().at(12002).Ticks(), older.Ticks());
}

TEST(ProfileManagerTest, AListenerThatDestroysTheProfileEndsTheLocking) {
  ProfileScene s;
  s.profile->UnlockTimedFrames({12001, 12002});
  s.profile->SetCurrentFrameId(12001);
  // Locking the chosen 12001 replaces the current frame and so raises this event, which destroys
  // the profile while LockTimedFrames is still running. The call must then return without touching
  // its members.
  s.profile->onProfileUpdated +=
      rt::Delegate<void()>([&s] { eng::DestroyImmediate(s.handle.Get()); });
  s.profile->LockTimedFrames({12001, 12002});
  EXPECT_FALSE(s.handle);
  EXPECT_EQ(Manager_ZVM_Profile::instance().Get(), nullptr);
}

// The view with every part, under the profile's scene.
struct ViewScene : ProfileScene {
  // The base scene is built first, so the profile exists before the view. The parts are assigned
  // before the tick because Start runs there and the view should find them in place.
  ViewScene() {
    eng::SceneObject* root = eng::SceneObject::Create("AvatarFrame");
    viewHandle = eng::ObjPtr<eng::SceneObject>(root);
    view = root->AddComponent<ZVM::Shell::View_ZVM_Avatar_Frame>();
    auto part = [root](const char* name) {
      eng::SceneObject* child = eng::SceneObject::Create(name);
      child->SetParent(root);
      return child;
    };
    view->avatarImage = part("Avatar")->AddComponent<eng::Image>();
    view->frameImage = part("Frame")->AddComponent<eng::Image>();
    view->markerImage = part("Marker")->AddComponent<eng::Image>();
    view->frameSpriteRenderer = part("Frame3D")->AddComponent<eng::SpriteRenderer>();
    view->lockTransform = part("Lock");
    view->timerTransform = part("Timer");
    view->selectedTransform = part("Selected");
    driver.Tick();  // Start
  }
  // Runs before the base destructor, so the view goes while its profile is still alive. The handle
  // is empty when a test destroyed the view itself.
  ~ViewScene() {
    if (viewHandle) eng::DestroyImmediate(viewHandle.Get());
  }
  bool Shown(const eng::ObjPtr<eng::SceneObject>& part) const { return part->ActiveSelf(); }
  template <class T>
  bool Shown(const eng::ObjPtr<T>& part) const {
    // Reads the part's own active flag, which its parents do not affect.
    return part->GetSceneObject()->ActiveSelf();
  }
  eng::ObjPtr<eng::SceneObject> viewHandle;
  ZVM::Shell::View_ZVM_Avatar_Frame* view = nullptr;
};

TEST(AvatarFrameViewTest, MarksFollowTheViewsOwnFrameOnlyWhenUnassigned) {
  struct Case {
    const char* name;
    bool player;
    bool assigned;
    int32_t frame;
    bool timedUnlock;
    bool lock;
    bool timer;
  };
  // Assigned views hide both marks whatever the state of the frame. Being the player's view does
  // not hide them by itself: "player unassigned, locked" still shows the lock. A free frame shows
  // neither.
  for (const Case& c : {Case{"player, assigned, locked", true, true, 12003, false, false, false},
                        Case{"player, assigned, timed", true, true, 12001, true, false, false},
                        Case{"unassigned, locked", false, false, 12003, false, true, false},
                        Case{"unassigned, timed", false, false, 12001, true, false, true},
                        Case{"player unassigned, locked", true, false, 12003, false, true, false},
                        Case{"unassigned, free", false, false, 11001, false, false, false}}) {
    SCOPED_TRACE(c.name);
    ViewScene s;
    if (c.timedUnlock) s.profile->UnlockTimedFrames({c.frame});
    s.view->SetAsPlayer(c.player);
    s.view->SetAsAssigned(c.assigned);
    s.view->SetIds(10001, c.frame);
    EXPECT_EQ(s.Shown(s.view->lockTransform), c.lock);
    EXPECT_EQ(s.Shown(s.view->timerTransform), c.timer);
    EXPECT_FALSE(s.Shown(s.view->selectedTransform));
  }
}

TEST(AvatarFrameViewTest, PartsShowOnlyWithASpriteAndRedrawOnProfileChanges) {
  ViewScene s;
  // No ids were set on this view, yet after Start it already shows the profile's current avatar.
  EXPECT_EQ(s.view->avatarImage->GetSprite(), s.profile->GetCurrentAvatarSprite());
  EXPECT_TRUE(s.Shown(s.view->frameImage));
  EXPECT_TRUE(s.Shown(s.view->markerImage));
  s.profile->SetCurrentFrameId(11002);  // no marker sprite
  EXPECT_EQ(s.view->frameImage->GetSprite(), s.profile->GetFrameSpriteForId(11002));
  EXPECT_FALSE(s.Shown(s.view->markerImage));
  s.profile->SetCurrentAvatarId(55555);  // unknown to the inventory
  EXPECT_FALSE(s.Shown(s.view->avatarImage));
  s.view->SetSelected(true);
  EXPECT_TRUE(s.Shown(s.view->selectedTransform));
  s.view->Set3DRenderOrder(7);
  EXPECT_EQ(s.view->frameSpriteRenderer->SortingOrder(), 7);
}

// A profile listener that destroys the view, and a view destroyed before the profile.
TEST(AvatarFrameViewTest, AViewDestroyedFromAProfileChange) {
  // In the first pass the view dies in the middle of a notification, in the second before one is
  // sent.
  for (const bool fromListener : {true, false}) {
    SCOPED_TRACE(fromListener);
    ViewScene s;
    if (fromListener) {
      s.profile->onProfileUpdated += rt::Delegate<void()>([&s] {
        // The avatar is set twice, so this listener may run again after the view is gone; the
        // check keeps it from destroying through an empty handle.
        if (s.viewHandle) eng::DestroyImmediate(s.viewHandle.Get());
      });
    } else {
      eng::DestroyImmediate(s.viewHandle.Get());
    }
    s.profile->SetCurrentAvatarId(10001);
    s.profile->SetCurrentAvatarId(10001);
    EXPECT_FALSE(s.viewHandle);
  }
}

}  // namespace manager_zvm_profile_test
