// Text comparison for sorting what a player reads: the culture-aware order of a culture's
// collator (ICU; the root order for the invariant culture), and the ordinal comparison that
// ignores case. Each answers negative, zero or positive as a sorts before, with or after b.
//
//   std::sort(names.begin(), names.end(), [&](auto& x, auto& y) { return rt::CompareCulture(x, y,
//   culture) < 0; });
#pragma once

#include <string_view>

#include "engine/runtime/culture.h"

namespace rt {

// The collator of the culture's language (tertiary strength: accents and case count after the
// letters); the ordinal order of the UTF-8 bytes when no collator can be made for it.
int CompareCulture(std::string_view a, std::string_view b, const Culture& culture);
// The same for the current culture.
int CompareCulture(std::string_view a, std::string_view b);
// UTF-16 code units compared after invariant upper-casing of each code point.
int CompareOrdinalIgnoreCase(std::string_view a, std::string_view b);
// Whether text begins (ends) with value under the culture's collator: some run of whole code
// points at that end of text compares equal to value, so characters the collator ignores
// (a soft hyphen, say) do not stand in the way. An empty value is at both ends of any text.
bool StartsWithCulture(std::string_view text, std::string_view value, const Culture& culture);
bool EndsWithCulture(std::string_view text, std::string_view value, const Culture& culture);
// The same for the current culture.
bool StartsWithCulture(std::string_view text, std::string_view value);
bool EndsWithCulture(std::string_view text, std::string_view value);

}  // namespace rt
