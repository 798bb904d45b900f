// What a road typed that no log or file of the client may hold: a card's number, expiry and
// security code, a password, an e-mail address. ExpectNoSecrets looks for each in a run's log
// and in every file of its data folder, in the forms a leak takes: as typed, with separators
// between its characters (spaces, dashes, dots, slashes: "4111 1111 1111 1111", "12/30"),
// JSON-escaped, URL-encoded, in base64 (standard and URL-safe, at each of the three alignments a
// text inside a longer one takes) and as hex of its bytes (either case).
//
// The lines of a log that show the screen (the text pictures "| ", the boxes' and the share
// sheet's texts) are what the player sees and are left out: an e-mail shown on the account
// screen is no leak. A secret of fewer than six characters (the security code, the expiry)
// matches a log only as a number of its own (no digit or letter beside it) and a data file only
// as a value ("737", =737, :737): as bare digits it is found in any binary file.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/child_process.h"

namespace e2e {

struct Secret {
  std::string what;  // "the card number", named in a failure
  std::string text;  // as typed
};

namespace secret_scan_detail {

inline bool IsShort(const std::string& text) {
  return text.size() < 6;
}

inline std::string Base64(const std::string& bytes, bool urlSafe) {
  const char* alphabet = urlSafe
                             ? "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"
                             : "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    const unsigned n = static_cast<unsigned char>(bytes[i]) << 16 |
                       static_cast<unsigned char>(bytes[i + 1]) << 8 |
                       static_cast<unsigned char>(bytes[i + 2]);
    for (int shift = 18; shift >= 0; shift -= 6) out += alphabet[(n >> shift) & 63];
  }
  return out;  // whole groups only: the tail's characters depend on what follows
}

// The base64 characters that stand for the text wherever it starts inside a longer text: the
// groups wholly made of its bytes, at each of the three alignments.
inline std::vector<std::string> Base64Forms(const std::string& text) {
  std::vector<std::string> forms;
  for (bool urlSafe : {false, true}) {
    for (std::size_t skip = 0; skip < 3 && skip < text.size(); ++skip) {
      const std::string groups = Base64(text.substr(skip), urlSafe);
      if (groups.size() >= 8) forms.push_back(groups);
    }
  }
  return forms;
}

inline std::string Hex(const std::string& text, bool upper) {
  const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string out;
  for (unsigned char c : text) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

inline std::string UrlEncoded(const std::string& text, bool upper) {
  const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += digits[c >> 4];
      out += digits[c & 15];
    }
  }
  return out;
}

inline std::string JsonEscaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '/') {
      out += "\\/";
      continue;
    }
    out += c;
  }
  return out;
}

// Every encoded form of the text, each to be found as it stands.
inline std::vector<std::string> EncodedForms(const std::string& text) {
  std::vector<std::string> forms{text,
                                 JsonEscaped(text),
                                 UrlEncoded(text, true),
                                 UrlEncoded(text, false),
                                 Hex(text, false),
                                 Hex(text, true)};
  for (const std::string& form : Base64Forms(text)) forms.push_back(form);
  return forms;
}

inline bool IsSeparator(char c) {
  return c == ' ' || c == '-' || c == '.' || c == '/';
}

// The text at `at` as the secret's characters with at most one separator between any two; the
// length matched, 0 when it is not there.
inline std::size_t SeparatedAt(const std::string& haystack, std::size_t at,
                               const std::string& secret) {
  std::size_t i = at;
  for (std::size_t k = 0; k < secret.size(); ++k) {
    if (k > 0 && i < haystack.size() && IsSeparator(haystack[i]) && haystack[i] != secret[k]) ++i;
    if (i >= haystack.size() || haystack[i] != secret[k]) return 0;
    ++i;
  }
  return i - at;
}

inline bool IsWordCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

// Where the secret stands in the haystack in one of its forms; npos when nowhere. A short one
// only as a number or word of its own (asValue: only after a quote, "=" or ":", before a
// non-word character).
inline std::size_t Find(const std::string& haystack, const std::string& secret, bool asValue) {
  if (secret.empty()) return std::string::npos;
  if (!IsShort(secret)) {
    for (const std::string& form : EncodedForms(secret)) {
      const std::size_t at = haystack.find(form);
      if (at != std::string::npos) return at;
    }
  }
  // The separated forms, and a short secret's bounded ones.
  for (std::size_t at = haystack.find(secret[0]); at != std::string::npos;
       at = haystack.find(secret[0], at + 1)) {
    const std::size_t length = SeparatedAt(haystack, at, secret);
    if (length == 0) continue;
    if (!IsShort(secret)) return at;
    const bool boundedBefore = at == 0 || !IsWordCharacter(haystack[at - 1]);
    const bool boundedAfter =
        at + length >= haystack.size() || !IsWordCharacter(haystack[at + length]);
    if (!boundedBefore || !boundedAfter) continue;
    if (!asValue) return at;
    std::size_t before = at;
    while (before > 0 && haystack[before - 1] == ' ') --before;
    if (before > 0 && (haystack[before - 1] == '"' || haystack[before - 1] == '\'' ||
                       haystack[before - 1] == '=' || haystack[before - 1] == ':'))
      return at;
  }
  return std::string::npos;
}

// The log without the lines that show the screen.
inline std::string WithoutScreen(const std::string& log) {
  std::string kept;
  for (const std::string& line : Lines(log)) {
    if (line.rfind("| ", 0) == 0 || line.rfind("client: box ", 0) == 0 ||
        line.rfind("client: share sheet", 0) == 0)
      continue;
    kept += line;
    kept += '\n';
  }
  return kept;
}

inline std::string Around(const std::string& text, std::size_t at) {
  const std::size_t start = at > 60 ? at - 60 : 0;
  std::string shown = text.substr(start, 140);
  for (char& c : shown) {
    if (!std::isprint(static_cast<unsigned char>(c))) c = '.';
  }
  return shown;
}

}  // namespace secret_scan_detail

// Fails the test for each secret found in the log (its screen lines left out) or in a file under
// the data folder, naming the secret's kind, where it was and the text around it.
inline void ExpectNoSecrets(const std::string& log, const std::filesystem::path& data,
                            const std::vector<Secret>& secrets) {
  using namespace secret_scan_detail;  // NOLINT: this file's helpers
  const std::string logged = WithoutScreen(log);
  std::vector<std::filesystem::path> files;
  if (std::filesystem::exists(data)) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
      if (entry.is_regular_file()) files.push_back(entry.path());
    }
  }
  for (const Secret& secret : secrets) {
    if (const std::size_t at = Find(logged, secret.text, false); at != std::string::npos)
      ADD_FAILURE() << secret.what << " is in the client's log: ..." << Around(logged, at) << "...";
    for (const std::filesystem::path& file : files) {
      const std::string bytes = ReadText(file);
      if (const std::size_t at = Find(bytes, secret.text, true); at != std::string::npos)
        ADD_FAILURE() << secret.what << " is in " << file << ": ..." << Around(bytes, at) << "...";
    }
  }
}

}  // namespace e2e
