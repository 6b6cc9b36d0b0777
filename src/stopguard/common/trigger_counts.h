#pragma once

#include "controls/code_box.h"

// How many times in a row a condition must hold.
inline constexpr CodeChoice kTriggerCounts[] = {{"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}, {"5", "5"}, {"6", "6"}};
