#include "tests/terminal/probe/heap_frames.h"

bool IsInImage(DWORD_PTR address) {
    MEMORY_BASIC_INFORMATION region{};
    return ::VirtualQuery(reinterpret_cast<const void*>(address), &region, sizeof region) && region.Type == MEM_IMAGE;
}
