/*
 * Reads named game options with a fallback to the caller's default, and builds a start answer for
 * a resumed game from two other answers. Integer options go through a strict parser, so malformed
 * text yields the default, not a partial number.
 */
#include "net/protocol/game_room_records.h"

#include <charconv>
#include <string_view>

namespace Corvel::Shared {

namespace {

// A 32-bit integer as the invariant culture reads it: optional white space around an optional
// sign and decimal digits.
bool TryParseInt32(std::string_view text, int32_t& value) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return false;
  text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    // from_chars takes a minus but no plus, hence the strip above; without this check "+-5" would
    // read as -5.
    if (text.starts_with('-') || text.starts_with('+')) return false;
  }
  int32_t parsed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // Rejects overflow such as "2147483648" and trailing characters as in "12a"; value stays
  // untouched.
  if (error != std::errc() || end != text.data() + text.size()) return false;
  value = parsed;
  return true;
}

}  // namespace

rt::NStr GameOption::GetValue(const rt::NStr& key, const rt::NStr& defaultValue) const {
  if (!option.has_value()) return defaultValue;
  const rt::NStr* found = option->Find(key);
  // A stored null text is returned as it is, whereas GetValueInt turns it into the default.
  return found != nullptr ? *found : defaultValue;
}

int32_t GameOption::GetValueInt(const rt::NStr& key, int32_t defaultValue) const {
  if (!option.has_value()) return defaultValue;
  const rt::NStr* found = option->Find(key);
  int32_t value = 0;
  if (found == nullptr || found->IsNull() || !TryParseInt32(found->Value(), value)) {
    return defaultValue;
  }
  return value;
}

GameStart GameStart::Resumed(const GameResume& resume, const Game_In_Progress& progress,
                             TutorialStep currentStep) {
  GameStart start;
  start.gameType = resume.gameType;
  start.leagueId = resume.leagueId;
  start.gameOption = resume.gameOption;
  // The resume answer's own category is not used.
  start.category = progress.league_category;
  start.roomId = progress.roomId;
  start.expireDate = progress.expireDate;
  start.currentTutorialStep = currentStep;
  return start;
}

}  // namespace Corvel::Shared
