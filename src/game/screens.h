// The whole game put together: every screen with its set-up, guard and leaving step,
// from the shell and every subsystem that stands on it.
#pragma once

#include "shell/screen_table.h"

namespace dd {

// Every frame of the main timeline that carries a set-up.
extern const ScreenTable kScreenTable;

}  // namespace dd
