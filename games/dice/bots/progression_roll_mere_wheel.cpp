/*
 * Builds face wheels from lists of items that unlock by level. A level goes through two filters:
 * the item lists give the faces available, and the ratio bands give how many standard and special
 * faces to take. The picks are shuffled, joined in one list and shuffled again to keep special
 * faces apart. Unlock levels come from one lookup, so an entry in the lookup table shifts the
 * wheel, the bands and the countdown to the next unlock together.
 */
#include "games/dice/bots/progression_roll_mere_wheel.h"

#include <algorithm>
#include <limits>

#include "engine/runtime/json_record.h"
#include "framework/core/collections/list_extensions.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"

namespace Rollmere {

namespace wheel_detail {

// A bound is needed because some wheels cannot be arranged: three special faces among four have
// neighbours in any order. The last arrangement is then used as it is.
constexpr int kMaxShuffles = 10;

template <class Item>
int32_t UnlockLevel(const std::map<std::string, int32_t>& lookup, const Item& item) {
  // An entry under the item's key replaces the default outright, even when the entry is 0.
  const auto found = lookup.find(item.unlockLevelFirebaseKey);
  return found != lookup.end() ? found->second : item.defaultUnlockLevel;
}

void AppendFirst(std::vector<Face_Yacht_Die>& to, const std::vector<Face_Yacht_Die>& from,
                 int32_t count) {
  // A negative count is raised to 0 before the unsigned cast, and the count is capped by the list:
  // -1 appends nothing, and 5 from a list of 3 appends 3.
  const auto n = std::min(static_cast<std::size_t>(std::max(count, 0)), from.size());
  to.insert(to.end(), from.begin(), from.begin() + static_cast<std::ptrdiff_t>(n));
}

}  // namespace wheel_detail

std::optional<std::pair<Face_Yacht_Die, Face_Yacht_Die>> Data_Roll_Mere_Wheel::GetRandomFaces(
    rt::Random& generator) const {
  if (faces.empty()) return std::nullopt;
  const auto count = static_cast<int32_t>(faces.size());
  const auto i = static_cast<std::size_t>(generator.Next(0, count));
  // The remainder closes the circle: with 8 faces a draw of 7 gives faces 7 and 0. A wheel of one
  // face gives that face twice.
  return std::make_pair(faces[i], faces[(i + 1) % faces.size()]);
}

int32_t Progression_Roll_Mere_Wheel::GetUnlockLevelForItem(const WheelItem& item) const {
  return wheel_detail::UnlockLevel(unlockLevelLookup, item);
}

int32_t Progression_Roll_Mere_Wheel::GetUnlockLevelForItem(const RatioItem& item) const {
  return wheel_detail::UnlockLevel(unlockLevelLookup, item);
}

std::vector<Face_Yacht_Die> Progression_Roll_Mere_Wheel::GetUnlockedItems(
    const std::vector<WheelItem>& items, int32_t level, bool skipNewlyUnlocked) const {
  std::vector<Face_Yacht_Die> faces;
  for (const WheelItem& item : items) {
    const int32_t unlock = GetUnlockLevelForItem(item);
    // At level 5 an item unlocking at 6 is left out, and one unlocking at 5 is left out only when
    // new unlocks are skipped.
    if (unlock > level || (skipNewlyUnlocked && unlock == level)) continue;
    faces.push_back(item.face);
  }
  return faces;
}

std::vector<Face_Yacht_Die> Progression_Roll_Mere_Wheel::GetUnlockedStandardItems(
    int32_t level) const {
  return GetUnlockedItems(standardItems, level, false);
}

std::vector<Face_Yacht_Die> Progression_Roll_Mere_Wheel::GetUnlockedSpecialItems(
    int32_t level, bool skipNewlyUnlocked) const {
  return GetUnlockedItems(specialItems, level, skipNewlyUnlocked);
}

void Progression_Roll_Mere_Wheel::GetCountForLevel(int32_t level, int32_t& standardCount,
                                                   int32_t& specialCount) const {
  standardCount = 0;
  specialCount = 0;
  if (wheelRatioItems.empty()) return;
  const RatioItem* chosen = &wheelRatioItems.front();
  for (const RatioItem& item : wheelRatioItems) {
    const int32_t unlock = GetUnlockLevelForItem(item);
    // With bands at 1, 5 and 10, level 7 moves the choice from 1 to 5 and stops there. The first
    // band is the starting choice without a test, so it should be the one with the lowest unlock
    // level.
    if (unlock <= level && unlock > GetUnlockLevelForItem(*chosen)) chosen = &item;
  }
  standardCount = chosen->standardCount;
  specialCount = chosen->specialCount;
}

bool Progression_Roll_Mere_Wheel::HasNewlyUnlockedFaces(std::vector<Face_Yacht_Die>& faces,
                                                        int32_t level) const {
  // Earlier contents of the caller's list are lost. Only special faces count as new; a standard
  // face unlocking at this level does not.
  faces.clear();
  for (const WheelItem& item : specialItems) {
    if (GetUnlockLevelForItem(item) == level) faces.push_back(item.face);
  }
  return !faces.empty();
}

Data_Roll_Mere_Wheel Progression_Roll_Mere_Wheel::GenerateWheel(int32_t level) const {
  Data_Roll_Mere_Wheel wheel;
  std::vector<Face_Yacht_Die> standard = GetUnlockedStandardItems(level);
  KVX::ListExtensions::Shuffle(standard);
  int32_t n = 0;
  int32_t m = 0;
  GetCountForLevel(level, n, m);
  wheel_detail::AppendFirst(wheel.faces, standard, n);
  std::vector<Face_Yacht_Die> newlyUnlocked;
  if (HasNewlyUnlockedFaces(newlyUnlocked, level)) {
    wheel.faces.insert(wheel.faces.end(), newlyUnlocked.begin(), newlyUnlocked.end());
    // New faces go in even beyond the special count. With a count of 2 and 3 new faces m becomes
    // -1, and AppendFirst then adds no others.
    m -= static_cast<int32_t>(newlyUnlocked.size());
  }
  // New faces are skipped here because they are already on the wheel and would otherwise be able
  // to appear twice.
  std::vector<Face_Yacht_Die> special = GetUnlockedSpecialItems(level, true);
  KVX::ListExtensions::Shuffle(special);
  wheel_detail::AppendFirst(wheel.faces, special, m);
  for (int i = 0; i < wheel_detail::kMaxShuffles; ++i) {
    KVX::ListExtensions::Shuffle(wheel.faces);
    if (!CheckForNeighboringSpecialFaces(wheel)) break;
  }
  return wheel;
}

Data_Roll_Mere_Wheel Progression_Roll_Mere_Wheel::GenerateFTUEWheel() const {
  Data_Roll_Mere_Wheel wheel;
  for (const Face_Yacht_Die& face : ftueWheel) wheel.faces.push_back(face.Clone());
  return wheel;
}

bool Progression_Roll_Mere_Wheel::CheckForNeighboringSpecialFaces(
    const Data_Roll_Mere_Wheel& wheel) {
  const std::size_t count = wheel.faces.size();
  // Without this test a single special face would be compared with itself through the wrap-around.
  if (count < 2) return false;
  for (std::size_t i = 0; i < count; ++i) {
    if (wheel.faces[i].IsSpecialSymbol() && wheel.faces[(i + 1) % count].IsSpecialSymbol())
      return true;
  }
  return false;
}

int32_t Progression_Roll_Mere_Wheel::GetLevelsUntilNextUnlock(int32_t level) const {
  constexpr int32_t kNone = std::numeric_limits<int32_t>::max();
  // Both loops stop at the first item that fits, so the lists are expected in ascending order of
  // unlock level. At level 4, with a standard unlock at 6 and a special one at 5, next goes from 6
  // to 5 and the result is 1.
  int32_t next = kNone;
  for (const WheelItem& item : standardItems) {
    const int32_t unlock = GetUnlockLevelForItem(item);
    if (unlock > level && unlock != kNone) {
      next = unlock;
      break;
    }
  }
  for (const WheelItem& item : specialItems) {
    const int32_t unlock = GetUnlockLevelForItem(item);
    if (unlock > level && unlock < next) {
      next = unlock;
      break;
    }
  }
  return next == kNone ? -1 : next - level;
}

std::string Progression_Roll_Mere_Wheel::GetLevelsUntilNextUnlockString(int32_t level) const {
  using KVX::Localization::LocKeyFromName;
  const int32_t n = GetLevelsUntilNextUnlock(level);
  const auto key = LocKeyFromName(n == 1 ? "ROLLMERE_NEXT_UNLOCK_SINGULAR_TEXT"
                                         : "ROLLMERE_NEXT_UNLOCK_PLURAL_TEXT");
  return KVX::Localization::LocStringExtentions::Format(key, std::to_string(n));
}

RT_JSON_DEFINE(WheelItem)
RT_JSON_DEFINE(RatioItem)
RT_JSON_DEFINE(Progression_Roll_Mere_Wheel)

}  // namespace Rollmere
