/*
 * Works out which face a die shows and answers questions about it. The queries go through
 * GetCurrentFace, which copies the face on each call, so a changed override or face table shows in
 * the next answer.
 */
#include "games/dice/model/yacht_die.h"

#include <charconv>

#include "engine/runtime/json_record.h"

namespace Rollmere {

namespace yacht_die_detail {

int32_t ParseOrInvalid(std::string_view text) {
  // The managed integer reader takes surrounding white space and a leading sign.
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  // std::from_chars takes a minus sign but no plus sign, so the plus is dropped here.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be used up: "3x" is invalid, and so is a number too large for 32 bits.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    return YachtDie::INVALID_VALUE;
  }
  return value;
}

}  // namespace yacht_die_detail

// The text "4" gives index 3.
YachtDie::YachtDie(std::string_view text) : sideIndex(yacht_die_detail::ParseOrInvalid(text) - 1) {}

Face_Yacht_Die YachtDie::GetCurrentFace() const {
  if (overrideFace && !overrideFace->values.empty()) return *overrideFace;
  if (sideIndex >= 0 && funcGetCurrentFaces) {
    const std::vector<Face_Yacht_Die>* faces = funcGetCurrentFaces();
    if (faces != nullptr && static_cast<std::size_t>(sideIndex) < faces->size()) {
      return (*faces)[static_cast<std::size_t>(sideIndex)];
    }
  }
  return Face_Yacht_Die();
}

bool YachtDie::HasValue() const {
  // The index is tested first, so an override face does not give an unrolled die a value.
  return sideIndex != INVALID_VALUE && GetCurrentFace().HasValue();
}

std::vector<int32_t> YachtDie::GetAllCurrentValues() const {
  std::vector<int32_t> result;
  for (DieSymbolEnum symbol : GetCurrentFace().values) {
    if (Extensions_Die_Symbol_Enum::IsNumberSymbol(symbol)) {
      result.push_back(static_cast<int32_t>(symbol));
    }
  }
  return result;
}

int32_t YachtDie::GetPlusDiceValues() const {
  int32_t sum = 0;
  for (DieSymbolEnum symbol : GetCurrentFace().values) {
    sum += Extensions_Die_Symbol_Enum::GetPlusValue(symbol);
  }
  return sum;
}

int YachtDie::CompareByScoreUtility(const YachtDie* a, const YachtDie* b) {
  if (a == nullptr || b == nullptr) {
    if (a == b) return 0;
    return a == nullptr ? -1 : 1;
  }
  const bool wildA = a->IsWild();
  const bool wildB = b->IsWild();
  // Two wild dice tie whatever their symbol counts, which keeps the order consistent for sorting.
  if (wildA && wildB) return 0;
  if (wildA) return 1;
  if (wildB) return -1;
  const std::size_t countA = a->GetCurrentFace().values.size();
  const std::size_t countB = b->GetCurrentFace().values.size();
  return countA < countB ? -1 : (countA > countB ? 1 : 0);
}

RT_JSON_DEFINE(YachtDie)

}  // namespace Rollmere
