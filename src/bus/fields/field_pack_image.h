// The memory behind a FieldPack. The quotation library builds and reads the same layout.
#pragma once

#include <cstddef>
#include <cstdint>

#include "bus/fields/field_type.h"

struct FieldDescriptor {
    char name[kFieldNameSize];
    std::uint32_t valueOffset;  // from the start of the data area
    std::uint16_t length;
    FieldType type;
    std::uint8_t flag;
    std::int32_t index;
};

// This header is followed by `descriptorCapacity` descriptors, and these by the values, packed in field order. An
// image is the only block of a private heap, which it records so that any module can release it.
struct FieldPackImage {
    std::uint32_t size;
    std::uint32_t heapLow;
    std::uint16_t descriptorGrowStep;
    std::uint16_t reserved;
    std::uint32_t dataGrowStep;
    std::uint32_t dataOffset;
    std::uint32_t dataUsed;
    std::int32_t descriptorCapacity;
    std::int32_t count;
    std::int32_t nextIndex;
    std::uint32_t heapHigh;  // zero in a 32-bit process

    FieldDescriptor* Descriptors() { return reinterpret_cast<FieldDescriptor*>(this + 1); }
    char* Data() { return reinterpret_cast<char*>(this) + dataOffset; }
};

static_assert(sizeof(FieldDescriptor) == 44 && offsetof(FieldDescriptor, length) == 36);
static_assert(offsetof(FieldDescriptor, type) == 38 && offsetof(FieldDescriptor, index) == 40);
static_assert(sizeof(FieldPackImage) == 40 && offsetof(FieldPackImage, dataGrowStep) == 12);
static_assert(offsetof(FieldPackImage, count) == 28 && offsetof(FieldPackImage, heapHigh) == 36);
