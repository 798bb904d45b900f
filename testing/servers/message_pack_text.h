// A MessagePack body as compact text, for tests that read back what a server received,
// independently of the client's codec: nil, true, 7, -2, 1.5, "text", bin:0a0b, [..], {k:v},
// ext(-1,12).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

std::string RenderMessagePack(const std::vector<uint8_t>& body);
// The top-level values of an array body, each as text; a body that is no array gives one
// entry for the whole.
std::vector<std::string> RenderMessagePackElements(const std::vector<uint8_t>& body);

}  // namespace testing_support
