#include "framework/core/util/kvx_util_encoding.h"

#include "engine/runtime/exception.h"
#include "engine/runtime/number_parse.h"
#include "engine/runtime/utf16.h"
#include "framework/core/base/kvx_logger.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>

namespace KVX::KVXUtil {
namespace kvx_util_encoding_detail {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The value of each Base64 character; 0x80 for every other byte.
constexpr std::array<uint8_t, 256> kSextets = [] {
  std::array<uint8_t, 256> table{};
  table.fill(0x80);
  for (uint8_t i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
  return table;
}();

[[noreturn]] void ThrowNotBase64() {
  throw rt::FormatException(
      "The input is not a valid Base-64 string as it contains a non-base 64 character, more "
      "than two padding characters, or an illegal character among the padding characters.");
}

std::string Hex(const unsigned char* digest, std::size_t size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(size * 2);
  for (std::size_t i = 0; i < size; ++i) {
    hex += kDigits[digest[i] >> 4];
    hex += kDigits[digest[i] & 0x0F];
  }
  return hex;
}

struct DigestDeleter {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

class Md5 {
 public:
  Md5() : context_(EVP_MD_CTX_new()) {
    if (!context_ || EVP_DigestInit_ex(context_.get(), EVP_md5(), nullptr) != 1) {
      throw rt::CryptographicException("Could not set up the MD5 digest.");
    }
  }
  void Update(const void* data, std::size_t size) {
    if (size > 0 && EVP_DigestUpdate(context_.get(), data, size) != 1) {
      throw rt::CryptographicException("The MD5 digest failed.");
    }
  }
  std::string FinishHex() {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (EVP_DigestFinal_ex(context_.get(), digest.data(), &size) != 1) {
      throw rt::CryptographicException("The MD5 digest failed.");
    }
    return Hex(digest.data(), size);
  }

 private:
  std::unique_ptr<EVP_MD_CTX, DigestDeleter> context_;
};

std::string FullText(const std::exception& failure) {
  if (const auto* runtime = dynamic_cast<const rt::Exception*>(&failure))
    return runtime->ToString();
  return KVXLogger::FullTypeName(failure) + ": " + failure.what();
}

std::vector<uint8_t> Deflate(const std::string& text) {
  z_stream stream{};
  // Negative window bits: a raw stream without zlib header or trailer.
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) !=
      Z_OK) {
    throw rt::InvalidOperationException("Could not set up the compressor.");
  }
  std::vector<uint8_t> out(deflateBound(&stream, static_cast<uLong>(text.size())) + 16);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  stream.avail_in = static_cast<uInt>(text.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&stream, Z_FINISH);
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw rt::InvalidOperationException("The compressor failed.");
  out.resize(stream.total_out);
  return out;
}

std::string Inflate(const std::vector<uint8_t>& bytes) {
  z_stream stream{};
  if (inflateInit2(&stream, -15) != Z_OK) {
    throw rt::InvalidOperationException("Could not set up the decompressor.");
  }
  std::string out;
  std::array<char, 16384> chunk{};
  stream.next_in = const_cast<Bytef*>(bytes.data());
  stream.avail_in = static_cast<uInt>(bytes.size());
  int result = Z_OK;
  do {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = static_cast<uInt>(chunk.size());
    result = inflate(&stream, Z_NO_FLUSH);
    if (result != Z_OK && result != Z_STREAM_END) {
      inflateEnd(&stream);
      throw rt::IOException(
          "The archive entry was compressed using an unsupported "
          "compression method or is damaged.");
    }
    out.append(chunk.data(), chunk.size() - stream.avail_out);
  } while (result != Z_STREAM_END && (stream.avail_in > 0 || stream.avail_out == 0));
  inflateEnd(&stream);
  if (result != Z_STREAM_END) {
    throw rt::IOException("The compressed stream ended before its end marker.");
  }
  return out;
}

template <class T>
T ParseOrZero(std::string_view piece) {
  T value = 0;
  if (!rt::TryParse(piece, rt::NumberStyles::Integer, rt::Culture::Invariant(), value)) return 0;
  return value;
}

std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, char delimiter) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = text.find(delimiter, start);
    const std::size_t stop = end == std::string_view::npos ? text.size() : end;
    if (stop > start) pieces.push_back(text.substr(start, stop - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return pieces;
}

template <class T>
std::string SerializeNumbers(const std::vector<T>& values) {
  std::string text;
  for (T v : values) {
    text += std::to_string(v);
    text += ' ';
  }
  return text;
}

template <class T>
std::vector<T> DeserializeNumbers(const rt::NStr& data) {
  std::vector<T> values;
  if (data.IsNull()) return values;
  for (std::string_view piece : SplitDroppingEmpty(data.Value(), ' ')) {
    values.push_back(ParseOrZero<T>(piece));
  }
  return values;
}

}  // namespace kvx_util_encoding_detail

std::string ToBase64(std::span<const uint8_t> bytes) {
  using kvx_util_encoding_detail::kAlphabet;
  std::string text((bytes.size() + 2) / 3 * 4, '=');
  char* out = text.data();
  const uint8_t* in = bytes.data();
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3, out += 4) {
    const uint32_t n = (uint32_t{in[i]} << 16) | (uint32_t{in[i + 1]} << 8) | in[i + 2];
    out[0] = kAlphabet[(n >> 18) & 63];
    out[1] = kAlphabet[(n >> 12) & 63];
    out[2] = kAlphabet[(n >> 6) & 63];
    out[3] = kAlphabet[n & 63];
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    const uint32_t n = (uint32_t{in[i]} << 16) | (rest == 2 ? uint32_t{in[i + 1]} << 8 : 0);
    out[0] = kAlphabet[(n >> 18) & 63];
    out[1] = kAlphabet[(n >> 12) & 63];
    if (rest == 2) out[2] = kAlphabet[(n >> 6) & 63];
  }
  return text;
}

std::vector<uint8_t> FromBase64(std::string_view text) {
  using kvx_util_encoding_detail::kSextets;
  const auto is_space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  // White space may stand anywhere and counts for nothing; most texts hold none.
  std::string compact;
  if (std::any_of(text.begin(), text.end(), is_space)) {
    compact.reserve(text.size());
    for (char c : text) {
      if (!is_space(c)) compact += c;
    }
    text = compact;
  }
  if (text.size() % 4 != 0) kvx_util_encoding_detail::ThrowNotBase64();
  std::size_t padding = 0;
  while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') {
    ++padding;
  }
  const std::size_t sextets = text.size() - padding;
  std::vector<uint8_t> bytes(sextets * 6 / 8);
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());
  uint8_t* out = bytes.data();
  // Invalid characters have the top bit set in the table; one check per group finds them.
  uint32_t invalid = 0;
  std::size_t i = 0;
  for (; i + 4 <= sextets; i += 4, out += 3) {
    const uint32_t a = kSextets[in[i]], b = kSextets[in[i + 1]], c = kSextets[in[i + 2]],
                   d = kSextets[in[i + 3]];
    invalid |= a | b | c | d;
    const uint32_t n = (a << 18) | (b << 12) | (c << 6) | d;
    out[0] = static_cast<uint8_t>(n >> 16);
    out[1] = static_cast<uint8_t>(n >> 8);
    out[2] = static_cast<uint8_t>(n);
  }
  uint32_t n = 0;
  const std::size_t rest = sextets - i;
  for (std::size_t k = 0; k < rest; ++k) {
    const uint32_t sextet = kSextets[in[i + k]];
    invalid |= sextet;
    n = (n << 6) | (sextet & 63);
  }
  if (invalid & 0x80) kvx_util_encoding_detail::ThrowNotBase64();
  if (rest == 2) {
    out[0] = static_cast<uint8_t>(n >> 4);
  } else if (rest == 3) {
    out[0] = static_cast<uint8_t>(n >> 10);
    out[1] = static_cast<uint8_t>(n >> 2);
  }
  return bytes;
}

std::string CalcMD5(const rt::NStr& text) {
  try {
    std::string ascii;
    for (char16_t unit : rt::u16::ToUtf16(text.Value())) {
      ascii += unit < 0x80 ? static_cast<char>(unit) : '?';
    }
    kvx_util_encoding_detail::Md5 md5;
    md5.Update(ascii.data(), ascii.size());
    return md5.FinishHex();
  } catch (const std::exception& failure) {
    KVXLogger::LogError("KVXUtil.CalcMD5 : Threw exception : " +
                        kvx_util_encoding_detail::FullText(failure));
    return "";
  }
}

std::string CalcMD5FromFile(const rt::NStr& argFilepath) {
  if (argFilepath.IsNullOrEmpty()) return "";
  try {
    std::ifstream file(argFilepath.Value(), std::ios::binary);
    if (!file) return "";
    kvx_util_encoding_detail::Md5 md5;
    std::array<char, 16384> buffer{};
    while (file) {
      file.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
      md5.Update(buffer.data(), static_cast<std::size_t>(file.gcount()));
    }
    if (file.bad()) return "";
    return md5.FinishHex();
  } catch (const std::exception&) {
    return "";
  }
}

std::string CompressStringToBase64String(const rt::NStr& uncompressedString) {
  try {
    if (uncompressedString.IsNull())
      throw rt::ArgumentNullException("Value cannot be null. (Parameter 's')");
    return ToBase64(kvx_util_encoding_detail::Deflate(uncompressedString.Value()));
  } catch (const std::exception& failure) {
    KVXLogger::LogException(failure);
    return "";
  }
}

std::string DecompressStringFromBase64String(const rt::NStr& compressedString) {
  try {
    if (compressedString.IsNull())
      throw rt::ArgumentNullException("Value cannot be null. (Parameter 's')");
    return kvx_util_encoding_detail::Inflate(FromBase64(compressedString.Value()));
  } catch (const std::exception& failure) {
    KVXLogger::LogException(failure);
    return "";
  }
}

rt::NStr EncodeStringForAndroidJava(const rt::NStr& argStringToEncode) {
  try {
    if (argStringToEncode.IsNull())
      throw rt::ArgumentNullException("Value cannot be null. (Parameter 's')");
    const std::string& text = argStringToEncode.Value();
    return ToBase64({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
  } catch (const std::exception& failure) {
    KVXLogger::LogError(
        "Exception while attempting to encode string: " + argStringToEncode.Value() + "\n" +
        kvx_util_encoding_detail::FullText(failure));
    return nullptr;
  }
}

rt::NStr DecodeStringFromAndroidJava(const rt::NStr& argStringToDecode) {
  try {
    if (argStringToDecode.IsNull())
      throw rt::ArgumentNullException("Value cannot be null. (Parameter 's')");
    const std::vector<uint8_t> bytes = FromBase64(argStringToDecode.Value());
    return std::string(bytes.begin(), bytes.end());
  } catch (const std::exception& failure) {
    KVXLogger::LogError(
        "Exception while attempting to decode string: " + argStringToDecode.Value() + "\n" +
        kvx_util_encoding_detail::FullText(failure));
    return nullptr;
  }
}

std::string SerializeBoolArrayToString(const std::vector<bool>& argDataArray) {
  std::string text;
  text.reserve(argDataArray.size());
  for (bool b : argDataArray) text += b ? '1' : '0';
  return text;
}

std::vector<bool> DeserializeStringToBoolArray(const rt::NStr& argData) {
  std::vector<bool> values;
  for (char16_t unit : rt::u16::ToUtf16(argData.Value())) values.push_back(unit == u'1');
  return values;
}

std::string SerializeIntArrayToString(const std::vector<int32_t>& argDataArray) {
  return kvx_util_encoding_detail::SerializeNumbers(argDataArray);
}

std::vector<int32_t> DeserializeStringToIntArray(const rt::NStr& argData) {
  return kvx_util_encoding_detail::DeserializeNumbers<int32_t>(argData);
}

std::string SerializeLongArrayToString(const std::vector<int64_t>& argDataArray) {
  return kvx_util_encoding_detail::SerializeNumbers(argDataArray);
}

std::vector<int64_t> DeserializeStringToLongArray(const rt::NStr& argData) {
  return kvx_util_encoding_detail::DeserializeNumbers<int64_t>(argData);
}

std::vector<int64_t> ParseListOfLongsFromString(const rt::NStr& dataString, char delimiter) {
  std::vector<int64_t> values;
  if (dataString.IsNullOrEmpty()) return values;
  for (std::string_view piece :
       kvx_util_encoding_detail::SplitDroppingEmpty(dataString.Value(), delimiter)) {
    values.push_back(kvx_util_encoding_detail::ParseOrZero<int64_t>(piece));
  }
  return values;
}

std::vector<std::vector<int32_t>> ParseListOfIntArraysFromString(const rt::NStr& dataString,
                                                                 int expectedArraySize,
                                                                 char delimiter) {
  if (expectedArraySize < 0) {
    throw rt::ArgumentOutOfRangeException("expectedArraySize cannot be negative");
  }
  std::vector<std::vector<int32_t>> arrays;
  if (expectedArraySize == 0) return arrays;
  const auto tokens = kvx_util_encoding_detail::SplitDroppingEmpty(dataString.Value(), delimiter);
  if (tokens.empty() || tokens.size() % static_cast<std::size_t>(expectedArraySize) != 0) {
    return arrays;
  }
  for (std::size_t i = 0; i < tokens.size(); i += static_cast<std::size_t>(expectedArraySize)) {
    std::vector<int32_t> array;
    for (int j = 0; j < expectedArraySize; ++j) {
      array.push_back(
          kvx_util_encoding_detail::ParseOrZero<int32_t>(tokens[i + static_cast<std::size_t>(j)]));
    }
    arrays.push_back(std::move(array));
  }
  return arrays;
}

}  // namespace KVX::KVXUtil
