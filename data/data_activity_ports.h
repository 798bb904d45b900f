// Fills the activities' ports the client data owns: the stored league kind and whether the
// account is a member.
#pragma once

namespace Corvel::Data {

void RegisterDataActivityPorts();

}  // namespace Corvel::Data
