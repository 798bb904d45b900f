// The framework utility class's text encodings: DES text encryption to Base64 (the cipher of
// the preference store), MD5 digests as lowercase hexadecimal, raw DEFLATE to Base64, Base64
// wrapping of texts for the Android side, and the compact text forms of bool, int and long
// arrays. Failures are logged through the framework logger and answered with the neutral
// values stated, never raised (except a negative array size for ParseListOfIntArraysFromString).
//
// KVXUtil is a namespace so that the other themes of the utility class (date and time,
// device, screen) add their members in headers of their own.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/nullable.h"

namespace KVX::KVXUtil {

inline constexpr std::string_view TRUE_CHAR = "t";
inline constexpr std::string_view FALSE_CHAR = "f";
inline constexpr char STRING_DATA_SEPARATOR_CHAR_LEVEL1 = '\x1F';
inline constexpr char STRING_DATA_SEPARATOR_CHAR_LEVEL2 = '\x1E';
inline constexpr char STRING_DATA_SEPARATOR_CHAR_LEVEL3 = '\x1D';
inline constexpr char STRING_DATA_SEPARATOR_CHAR_LEVEL4 = '\x1C';
inline constexpr char STRING_DATA_SPLIT_LEVEL1[1] = {STRING_DATA_SEPARATOR_CHAR_LEVEL1};
inline constexpr char STRING_DATA_SPLIT_LEVEL2[1] = {STRING_DATA_SEPARATOR_CHAR_LEVEL2};
inline constexpr char STRING_DATA_SPLIT_LEVEL3[1] = {STRING_DATA_SEPARATOR_CHAR_LEVEL3};
inline constexpr char STRING_DATA_SPLIT_LEVEL4[1] = {STRING_DATA_SEPARATOR_CHAR_LEVEL4};

// DES-CBC with PKCS#7 padding, the 8 key bytes serving as key and initialisation vector; the
// text enters as UTF-8. "" for an empty text and, with a logged error, for a bad key.
std::string DESEncryptToBase64(const rt::NStr& argCleartext, std::span<const uint8_t> argKey);
// "" for an empty input; null for input that is not Base64 (logged while the application is
// playing, with the input's length only); "" with a logged error for a bad key or a padding
// failure (a wrong key, as a rule). Callers treat null and "" alike.
rt::NStr DESDecryptFromBase64(const rt::NStr& argBase64Ciphertext, std::span<const uint8_t> argKey);
// DES-CBC with PKCS#7 padding under an 8-byte key and a separate 8-byte initialisation
// vector, raising rather than logging: rt::ArgumentException for a key of another size,
// rt::CryptographicException for a weak key, a vector of another size, an incomplete block or
// bad padding. Nothing of the key, the vector or the data is logged.
std::vector<uint8_t> DESEncrypt(std::span<const uint8_t> clear, std::span<const uint8_t> key,
                                std::span<const uint8_t> iv);
std::string DESDecrypt(std::span<const uint8_t> cipher, std::span<const uint8_t> key,
                       std::span<const uint8_t> iv);

// MD5 of the text's ASCII bytes (each UTF-16 unit outside 7-bit ASCII becomes "?"); null is
// taken as "".
std::string CalcMD5(const rt::NStr& text);
// "" for an empty path, a missing file or a read failure (not logged).
std::string CalcMD5FromFile(const rt::NStr& argFilepath);

// Raw DEFLATE (no zlib or gzip framing) of the UTF-8 bytes, as Base64; "" with a logged
// failure for a null text.
std::string CompressStringToBase64String(const rt::NStr& uncompressedString);
// "" with a logged failure for null, non-Base64 or damaged input.
std::string DecompressStringFromBase64String(const rt::NStr& compressedString);

// Base64 of the UTF-8 bytes / the text of decoded bytes; null with a logged error on failure.
rt::NStr EncodeStringForAndroidJava(const rt::NStr& argStringToEncode);
rt::NStr DecodeStringFromAndroidJava(const rt::NStr& argStringToDecode);

// "1"/"0" per element, no separators.
std::string SerializeBoolArrayToString(const std::vector<bool>& argDataArray);
std::vector<bool> DeserializeStringToBoolArray(const rt::NStr& argData);
// Each element followed by one space ("1 2 3 "); "" for none.
std::string SerializeIntArrayToString(const std::vector<int32_t>& argDataArray);
// Split at spaces, empty pieces dropped, 0 for a piece that does not parse.
std::vector<int32_t> DeserializeStringToIntArray(const rt::NStr& argData);
std::string SerializeLongArrayToString(const std::vector<int64_t>& argDataArray);
std::vector<int64_t> DeserializeStringToLongArray(const rt::NStr& argData);
std::vector<int64_t> ParseListOfLongsFromString(const rt::NStr& dataString, char delimiter);
// n tokens make n / expectedArraySize arrays when n is a positive multiple of the size, else
// none. rt::ArgumentOutOfRangeException for a negative size.
std::vector<std::vector<int32_t>> ParseListOfIntArraysFromString(const rt::NStr& dataString,
                                                                 int expectedArraySize,
                                                                 char delimiter);

// Standard Base64 with "=" padding and no line breaks, and its strict reading (white space
// ignored, as the managed decoder does). Decoding throws rt::FormatException for bad input.
std::string ToBase64(std::span<const uint8_t> bytes);
std::vector<uint8_t> FromBase64(std::string_view text);

}  // namespace KVX::KVXUtil
