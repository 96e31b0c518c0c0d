#pragma once

#include <optional>
#include <string>

// The Delete Duplicates dialog. Gives the request to run, having set fDupDelivery; nothing when there is none to run.
std::optional<std::string> RunDeleteDuplicatesDialog();
