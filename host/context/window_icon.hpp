#pragma once

#include "context/app_context.hpp"

namespace quorvel::host {

// The window's default icon: a rounded blue square with a white stack of three bars.
WindowIcon makeWindowIcon();

}  // namespace quorvel::host
