// The plus game's face wheel: the progression asset that decides which faces a wheel carries at
// a level (standard and special faces with unlock levels, face counts by level band, the
// first-game wheel and its scripted spins), and one generated wheel. The JSON form is
// documented in content/Settings/Dice/README.md.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/describe.h"
#include "engine/runtime/json.h"
#include "engine/runtime/random.h"
#include "games/dice/model/face_yacht_die.h"

namespace Rollmere {

class WheelItem {
 public:
  Face_Yacht_Die face;
  int32_t defaultUnlockLevel = 0;
  std::string unlockLevelFirebaseKey;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("WheelItem"));
    v.Member(rt::Field("face", &WheelItem::face));
    v.Member(rt::Field("defaultUnlockLevel", &WheelItem::defaultUnlockLevel));
    v.Member(rt::Field("unlockLevelFirebaseKey", &WheelItem::unlockLevelFirebaseKey));
  }
};
RT_JSON_DECLARE(WheelItem)

class RatioItem {
 public:
  int32_t standardCount = 0;
  int32_t specialCount = 0;
  int32_t defaultUnlockLevel = 0;
  std::string unlockLevelFirebaseKey;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("RatioItem"));
    v.Member(rt::Field("standardCount", &RatioItem::standardCount));
    v.Member(rt::Field("specialCount", &RatioItem::specialCount));
    v.Member(rt::Field("defaultUnlockLevel", &RatioItem::defaultUnlockLevel));
    v.Member(rt::Field("unlockLevelFirebaseKey", &RatioItem::unlockLevelFirebaseKey));
  }
};
RT_JSON_DECLARE(RatioItem)

// One wheel: its faces in order; position 0 follows the last.
class Data_Roll_Mere_Wheel {
 public:
  // The face at a position drawn in [0, count) and the face after it (the first after the
  // last); none for a wheel without faces (nothing is drawn then).
  std::optional<std::pair<Face_Yacht_Die, Face_Yacht_Die>> GetRandomFaces(
      rt::Random& generator) const;

  std::vector<Face_Yacht_Die> faces;
};

class Progression_Roll_Mere_Wheel {
 public:
  // The wheel of a level. Standard faces are the unlocked ones shuffled, as many as the
  // level's standard count and no more than are unlocked; every newly unlocked special face;
  // then other unlocked special faces up to the special count; shuffled again (up to 10
  // times) while two special faces are neighbours. Shuffles are seeded from the clock.
  Data_Roll_Mere_Wheel GenerateWheel(int32_t level) const;
  Data_Roll_Mere_Wheel GenerateFTUEWheel() const;

  int32_t GetUnlockLevelForItem(const WheelItem& item) const;
  int32_t GetUnlockLevelForItem(const RatioItem& item) const;
  std::vector<Face_Yacht_Die> GetUnlockedItems(const std::vector<WheelItem>& items, int32_t level,
                                               bool skipNewlyUnlocked) const;
  std::vector<Face_Yacht_Die> GetUnlockedStandardItems(int32_t level) const;
  std::vector<Face_Yacht_Die> GetUnlockedSpecialItems(int32_t level, bool skipNewlyUnlocked) const;
  // The band with the highest unlock level not above the level (the first on a tie; the
  // first band when none qualifies); 0 and 0 without bands.
  void GetCountForLevel(int32_t level, int32_t& standardCount, int32_t& specialCount) const;
  bool HasNewlyUnlockedFaces(std::vector<Face_Yacht_Die>& faces, int32_t level) const;
  static bool CheckForNeighboringSpecialFaces(const Data_Roll_Mere_Wheel& wheel);
  // Levels until the next standard or special unlock above the level; -1 when none.
  int32_t GetLevelsUntilNextUnlock(int32_t level) const;
  std::string GetLevelsUntilNextUnlockString(int32_t level) const;

  std::vector<WheelItem> standardItems;
  std::vector<WheelItem> specialItems;
  std::vector<RatioItem> wheelRatioItems;
  std::map<std::string, int32_t> unlockLevelLookup;
  std::vector<Face_Yacht_Die> ftueWheel;
  std::vector<int32_t> ftueScriptedSpinIndices;
  int32_t maxLevelsToShowNextUnlock = 3;

  template <class V>
  static void Describe(V& v) {
    using P = Progression_Roll_Mere_Wheel;
    v.Type(rt::RecordType("Progression_Roll_Mere_Wheel"));
    v.Member(rt::Field("standardItems", &P::standardItems));
    v.Member(rt::Field("specialItems", &P::specialItems));
    v.Member(rt::Field("wheelRatioItems", &P::wheelRatioItems));
    v.Member(rt::Field("unlockLevelLookup", &P::unlockLevelLookup));
    v.Member(rt::Field("ftueWheel", &P::ftueWheel));
    v.Member(rt::Field("ftueScriptedSpinIndices", &P::ftueScriptedSpinIndices));
    v.Member(rt::Field("maxLevelsToShowNextUnlock", &P::maxLevelsToShowNextUnlock));
  }
};
RT_JSON_DECLARE(Progression_Roll_Mere_Wheel)

}  // namespace Rollmere
