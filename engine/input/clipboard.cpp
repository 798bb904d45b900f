/*
 * Keeps one process-wide text that reads return by reference and writes replace; a static-reset
 * hook, registered on first use, empties it.
 */
#include "engine/input/clipboard.h"

#include "engine/runtime/static_reset.h"

namespace eng {

namespace {

std::string& ClipboardBuffer() {
  static std::string text;
  static const bool registered = rt::StaticReset::Register([] { text.clear(); });
  (void)registered;
  return text;
}

}  // namespace

const std::string& Clipboard::Text() {
  return ClipboardBuffer();
}
void Clipboard::SetText(std::string text) {
  ClipboardBuffer() = std::move(text);
}

}  // namespace eng
