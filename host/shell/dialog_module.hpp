#pragma once
#include "shell/module.hpp"

namespace quorvel::shell {

/// The "dialog" module: message (answered at once), open and save (answered when the user
/// chooses). Every chosen path joins the file scope. Carries the message-box page script.
Module dialogModule();

/// The core "window" module: set_title.
Module windowModule();

}  // namespace quorvel::shell
