// One die. It does not own its faces: the five dice of a player share the face table of their
// game model, reached through a function the model binds, and a die remembers only which
// entry is up.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/runtime/describe.h"
#include "engine/runtime/json.h"
#include "games/dice/model/face_yacht_die.h"

namespace Rollmere {

class YachtDie {
 public:
  static constexpr int32_t INVALID_VALUE = -1;
  static constexpr int32_t MIN_VALID_VALUE = 1;
  static constexpr int32_t MAX_VALID_VALUE = 8;
  static constexpr int32_t NUM_NUMERIC_VALUES = 8;

  // The face table of the model the die belongs to; null when there is none.
  using FaceTableFunction = std::function<const std::vector<Face_Yacht_Die>*()>;

  // Unrolled (-1), not held, no face function.
  YachtDie() = default;
  // sideIndex = the text read as an integer minus 1; an unreadable text counts as -1 (giving
  // -2). Not held, no face function.
  explicit YachtDie(std::string_view text);

  // The override face when it has a symbol; else the table entry at sideIndex when the
  // function is bound and the index lies in the table; else a new empty Black face.
  Face_Yacht_Die GetCurrentFace() const;
  Face_Yacht_Die currentFace() const { return GetCurrentFace(); }
  void SetOverrideFace(const Face_Yacht_Die& face) { overrideFace = face; }

  bool HasValue() const;
  bool IsWild() const { return GetCurrentFace().IsWildFace(); }
  bool IsMultiplyByTwo() const { return GetCurrentFace().IsMultiplier(); }
  bool IsPlusDice() const { return GetCurrentFace().IsPlusPoints(); }
  // The numbers 1 to 8 of the current face, in face order.
  std::vector<int32_t> GetAllCurrentValues() const;
  // The sum of the plus values of the current face's plus symbols.
  int32_t GetPlusDiceValues() const;

  // Which die fills a straight position first: a missing die before a present one, a wild
  // die after any non-wild one, else fewer symbols first. Negative, 0 or positive.
  static int CompareByScoreUtility(const YachtDie* a, const YachtDie* b);

  int32_t sideIndex = INVALID_VALUE;
  std::optional<Face_Yacht_Die> overrideFace;
  FaceTableFunction funcGetCurrentFaces;
  bool held = false;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("YachtDie"));
    v.Member(rt::Field("sideIndex", &YachtDie::sideIndex));
    v.Member(rt::Field("overrideFace", &YachtDie::overrideFace).Marker("NonSerialized"));
    v.Member(rt::Field("held", &YachtDie::held));
  }
};

RT_JSON_DECLARE(YachtDie)

}  // namespace Rollmere
