#include "engine/core/log_shape.h"

namespace eng {

std::string LogShape(std::string_view kind, std::string_view text) {
  std::size_t characters = 0;
  for (const char byte : text) {
    if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) ++characters;
  }
  return std::string(kind) + " of " + std::to_string(characters) +
         (characters == 1 ? " character" : " characters");
}

}  // namespace eng
