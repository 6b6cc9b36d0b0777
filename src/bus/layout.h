// For asserting the layout of records that cross modules or go into files.
#pragma once

#include <cstddef>

// Records that hold addresses have their fixed sizes and offsets in the 32-bit build only:
//     static_assert(!kIs32Bit || sizeof(RequestRecord) == 1528);
inline constexpr bool kIs32Bit = sizeof(void*) == 4;
