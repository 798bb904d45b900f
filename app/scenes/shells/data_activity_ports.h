// Fills the activities' ports from the client data: the stored league kind and whether the
// account is a member. It sits with the scene shells, above both the activities and the data.
#pragma once

namespace Corvel::Data {

void RegisterDataActivityPorts();

}  // namespace Corvel::Data
