// The whole game put together: every screen with its set-up, guard and leaving step,
// from the shell and every subsystem that stands on it.
#pragma once

#include <array>

#include "shell/screen_table.h"

namespace dd {

// The 41 frames of the main timeline that carry a set-up.
extern const std::array<ScreenRow, 41> kScreenTable;

}  // namespace dd
