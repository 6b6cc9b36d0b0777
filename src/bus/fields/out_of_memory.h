#pragma once

#include <new>

#include "bus/fields/cx_exception.h"

// Runs `work`, and reports a lack of memory in it as a CxException with `message`.
template <class Work>
auto OnOutOfMemory(const char* message, Work work) {
    try {
        return work();
    } catch (const std::bad_alloc&) {
        throw CxException(message);
    }
}
