/*
 * Turns one fold record into comma-separated text and back. TryParse does the reading: it splits
 * the text, converts the first two values and then settles the flag, while Pasrse wraps it for
 * callers that prefer an optional. ToString writes both enumerations as numbers.
 */
#include "data/client/data_group_fold.h"

#include <vector>

namespace Corvel::Tournaments {

Data_Group_Fold Data_Group_Fold::Create(Corvel::Data::LeagueType type, LeagueGroup group,
                                        bool fold) {
  Data_Group_Fold record;
  record.LeagueType = type;
  record.Group = group;
  record.Fold = fold;
  return record;
}

bool Data_Group_Fold::TryParse(std::string_view text, bool defaultFold, Data_Group_Fold& record) {
  std::vector<std::string_view> values;
  std::size_t start = 0;
  while (true) {
    const auto at = text.find(Seperator, start);
    // The last piece runs to the end of the text. Empty text still gives one empty value, so the
    // list is not empty after the loop.
    values.push_back(
        text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  // "3" splits into one value and is refused (1 <= 1); "3,2" has two and goes on with the default
  // flag.
  if (values.size() <= LeagueGroupIndex) return false;
  Corvel::Data::LeagueType type{};
  LeagueGroup group{};
  if (!rt::TryParse(values[LeagueTypeIndex], type) ||
      !rt::TryParse(values[LeagueGroupIndex], group)) {
    return false;
  }
  bool fold = defaultFold;
  if (values.size() > FoldIndex) {
    // Boolean text as the settings write it, in any case.
    std::string flag;
    for (char c : values[FoldIndex]) {
      if (c != ' ' && c != '\t')
        flag += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (flag == "true")
      fold = true;
    else if (flag == "false")
      fold = false;
  }
  // The caller's record is written only here, so a failed parse leaves it untouched.
  record = Create(type, group, fold);
  return true;
}

std::optional<Data_Group_Fold> Data_Group_Fold::Pasrse(std::string_view text, bool defaultFold) {
  Data_Group_Fold record;
  if (!TryParse(text, defaultFold, record)) return std::nullopt;
  return record;
}

std::string Data_Group_Fold::ToString() const {
  return std::to_string(static_cast<int32_t>(LeagueType)) + Seperator +
         std::to_string(static_cast<int32_t>(Group)) + Seperator + (Fold ? "True" : "False");
}

}  // namespace Corvel::Tournaments
