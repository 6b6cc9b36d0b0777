#include "bus/fields/field_pack.h"

#include <windows.h>

#include <algorithm>
#include <limits>

#include "bus/text.h"

namespace {

constexpr std::uint32_t kPageSize = 8192;
constexpr std::uint16_t kDescriptorStep = 16;
constexpr std::uint32_t kLargestImage = std::numeric_limits<std::int32_t>::max();

constexpr std::uint32_t DataOffsetFor(int descriptorCapacity) {
    return sizeof(FieldPackImage) + descriptorCapacity * sizeof(FieldDescriptor);
}

constexpr std::uint32_t WholePages(std::uint32_t bytes) {
    return (bytes + kPageSize - 1) / kPageSize * kPageSize;
}

HANDLE HeapOf(const FieldPackImage& image) {
    const std::uint64_t handle = static_cast<std::uint64_t>(image.heapHigh) << 32 | image.heapLow;
    return reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(handle));
}

// A zeroed image of `start.size` bytes in a new heap, which begins with `startLength` bytes from `start`.
FieldPackImage* NewImage(const FieldPackImage& start, std::size_t startLength) {
    HANDLE heap = HeapCreate(HEAP_NO_SERIALIZE, 0, 0);
    if (!heap) return nullptr;
    auto* image = static_cast<FieldPackImage*>(HeapAlloc(heap, HEAP_ZERO_MEMORY, start.size));
    if (!image) {
        HeapDestroy(heap);
        return nullptr;
    }
    std::memcpy(image, &start, startLength);
    const std::uint64_t handle = reinterpret_cast<std::uintptr_t>(heap);
    image->heapLow = static_cast<std::uint32_t>(handle);
    image->heapHigh = static_cast<std::uint32_t>(handle >> 32);
    return image;
}

FieldPackImage FirstHeader(std::uint32_t valueLength) {
    const std::uint32_t dataOffset = DataOffsetFor(kDescriptorStep);
    const std::uint32_t size = WholePages(dataOffset + valueLength);
    return {.size = size,
            .descriptorGrowStep = kDescriptorStep,
            .dataGrowStep = size,
            .dataOffset = dataOffset,
            .descriptorCapacity = kDescriptorStep};
}

// Enlarges the header until `bytes` more would fit behind the data. The steps grow, so that adds rarely reallocate.
void Reserve(FieldPackImage& header, std::uint32_t bytes) {
    const std::uint32_t needed = header.dataOffset + header.dataUsed + bytes;
    if (needed <= header.size) return;
    header.size += header.dataGrowStep;
    const std::uint32_t extra = needed > header.size ? WholePages(needed - header.size) : 0;
    header.size += extra;
    header.dataGrowStep += kPageSize + extra;
}

// The header that an image needs to take one more value.
FieldPackImage GrownHeader(FieldPackImage header, std::uint32_t valueLength) {
    if (header.count == header.descriptorCapacity) {
        Reserve(header, header.descriptorGrowStep * sizeof(FieldDescriptor));
        header.descriptorCapacity += header.descriptorGrowStep;
        if (header.descriptorGrowStep < 0xFFFF - kDescriptorStep) header.descriptorGrowStep += kDescriptorStep;
        header.dataOffset = DataOffsetFor(header.descriptorCapacity);
    }
    Reserve(header, valueLength);
    return header;
}

}  // namespace

FieldPack::FieldPack(const FieldPackImage* image) {
    if (image && image->size >= sizeof *image) m_image = NewImage(*image, image->size);
}

bool FieldPack::Clear() {
    if (!m_image) return false;
    HANDLE heap = HeapOf(*m_image);
    if (!HeapFree(heap, 0, m_image)) return false;
    HeapDestroy(heap);
    m_image = nullptr;
    return true;
}

void FieldPack::Attach(FieldPackImage* image) {
    if (image == m_image) return;
    Clear();
    m_image = image;
}

bool FieldPack::MakeRoom(std::uint32_t length) {
    if (!m_image) return (m_image = NewImage(FirstHeader(length), sizeof(FieldPackImage))) != nullptr;

    const FieldPackImage grown = GrownHeader(*m_image, length);
    if (grown.size > kLargestImage) return false;
    if (grown.size != m_image->size) {
        void* moved = HeapReAlloc(HeapOf(*m_image), HEAP_ZERO_MEMORY, m_image, grown.size);
        if (!moved) return false;
        m_image = static_cast<FieldPackImage*>(moved);
    }
    const char* oldData = m_image->Data();
    *m_image = grown;
    if (oldData != m_image->Data()) std::memmove(m_image->Data(), oldData, grown.dataUsed);
    return true;
}

bool FieldPack::Place(int position, const void* value, int length, std::string_view name, FieldType type, int flag,
                      int index) {
    if (position < 0 || length < 0 || length > kLongestValue || (!value && length > 0)) return false;

    // The name and the value may lie in this very image, which is about to move.
    FieldDescriptor field{
        .length = static_cast<std::uint16_t>(length), .type = type, .flag = static_cast<std::uint8_t>(flag)};
    CopyText(field.name, name);
    const std::string bytes(std::string_view(static_cast<const char*>(value), length));
    if (!MakeRoom(length)) return false;

    FieldDescriptor* end = m_image->Descriptors() + m_image->count;
    FieldDescriptor* slot = m_image->Descriptors() + std::min(position, m_image->count);
    field.valueOffset = slot == end ? m_image->dataUsed : slot->valueOffset;
    field.index = index == kAutomatic ? m_image->nextIndex++ : index;

    char* place = m_image->Data() + field.valueOffset;
    std::memmove(place + length, place, m_image->dataUsed - field.valueOffset);
    bytes.copy(place, length);
    for (FieldDescriptor* later = end; later != slot; --later) {
        *later = later[-1];
        later->valueOffset += length;
    }
    *slot = field;
    m_image->dataUsed += length;
    ++m_image->count;
    return true;
}

bool FieldPack::AddField(const void* value, int length, std::string_view name, FieldType type, int flag, int index) {
    return Place(GetCount(), value, length, name, type, flag, index);
}

bool FieldPack::AddString(std::string_view text, std::string_view name, FieldType type, int flag) {
    return InsertString(GetCount(), text, name, type, flag);
}

bool FieldPack::InsertField(int position, const void* value, int length, std::string_view name, FieldType type,
                            int flag) {
    return Place(position, value, length, name, type, flag, kAutomatic);
}

bool FieldPack::InsertString(int position, std::string_view text, std::string_view name, FieldType type, int flag) {
    return InsertField(position, std::string(text).c_str(), static_cast<int>(text.size()) + 1, name, type, flag);
}

bool FieldPack::InsertChar(int position, char value, std::string_view name) {
    return InsertField(position, &value, sizeof value, name, FieldType::Char);
}

bool FieldPack::InsertShort(int position, short value, std::string_view name) {
    return InsertField(position, &value, sizeof value, name, FieldType::Short);
}

bool FieldPack::InsertInt(int position, int value, std::string_view name) {
    return InsertField(position, &value, sizeof value, name, FieldType::Int);
}

bool FieldPack::InsertFloat(int position, float value, std::string_view name) {
    return InsertField(position, &value, sizeof value, name, FieldType::Float);
}

bool FieldPack::InsertDouble(int position, double value, std::string_view name) {
    return InsertField(position, &value, sizeof value, name, FieldType::Double);
}

bool FieldPack::RemoveField(int position) {
    FieldDescriptor* slot = Find(position);
    if (!slot) return false;
    const std::uint32_t length = slot->length;
    char* place = m_image->Data() + slot->valueOffset;
    m_image->dataUsed -= length;
    std::memmove(place, place + length, m_image->dataUsed - slot->valueOffset);
    --m_image->count;
    for (const FieldDescriptor* end = m_image->Descriptors() + m_image->count; slot != end; ++slot) {
        *slot = slot[1];
        slot->valueOffset -= length;
    }
    return true;
}

bool FieldPack::SetValue(int position, const void* value, int length) {
    const FieldDescriptor* field = Find(position);
    if (!field || !value || length < 0 || length > field->length) return false;
    std::memmove(GetValuePtr(position), value, length);
    return true;
}

bool FieldPack::SetString(int position, std::string_view text) {
    return SetValue(position, std::string(text).c_str(), static_cast<int>(text.size()) + 1);
}

FieldDescriptor* FieldPack::Find(int position) const {
    return position >= 0 && position < GetCount() ? m_image->Descriptors() + position : nullptr;
}

int FieldPack::GetValue(int position, void* buffer, int size) const {
    const int length = GetFieldLength(position);
    return length <= size ? CopyBytes(GetValuePtr(position), buffer, length) : 0;
}

int FieldPack::GetValueByName(std::string_view name, void* buffer, int size) const {
    return GetValue(IndexOfName(name), buffer, size);
}

void* FieldPack::GetValuePtr(int position) const {
    const FieldDescriptor* field = Find(position);
    return field ? m_image->Data() + field->valueOffset : nullptr;
}

std::string_view FieldPack::GetBytes(int position) const {
    const FieldDescriptor* field = Find(position);
    return field ? std::string_view(m_image->Data() + field->valueOffset, field->length) : "";
}

std::string_view FieldPack::GetString(int position) const {
    return FieldText(GetBytes(position));
}

int FieldPack::IndexOfName(std::string_view name) const {
    for (int position = 0; position < GetCount(); ++position) {
        if (FieldText(Find(position)->name) == name) return position;
    }
    return -1;
}

const char* FieldPack::GetFieldName(int position) const {
    const FieldDescriptor* field = Find(position);
    return field ? field->name : nullptr;
}

int FieldPack::GetFieldLength(int position) const {
    return static_cast<int>(GetBytes(position).size());
}

FieldType FieldPack::GetFieldType(int position) const {
    const FieldDescriptor* field = Find(position);
    return field ? field->type : FieldType::Bytes;
}

int FieldPack::GetFieldFlag(int position) const {
    const FieldDescriptor* field = Find(position);
    return field ? field->flag : 0;
}
