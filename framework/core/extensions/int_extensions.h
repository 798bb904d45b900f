// Roman numerals for level titles.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace KVX::IntExtensions {

inline constexpr std::array<std::string_view, 10> ROMAN_NUMERALS_HUNDREDS = {
    "", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"};
inline constexpr std::array<std::string_view, 10> ROMAN_NUMERALS_TENS = {
    "", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"};
inline constexpr std::array<std::string_view, 10> ROMAN_NUMERALS_ONES = {
    "", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};

// One "M" per thousand (4000 gives four), then hundreds, tens and ones; 0 gives "".
std::string ToRomanNumeral(uint32_t argNum);
// The numeral of the magnitude, with "-" in front of negative values.
std::string ToRomanNumeral(int32_t argNum);

}  // namespace KVX::IntExtensions
