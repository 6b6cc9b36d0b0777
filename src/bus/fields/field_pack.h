#pragma once

#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "bus/fields/field_pack_image.h"

// An ordered list of named, typed values in one image that can be handed to another module by address. One thread
// uses it at a time. Addresses and views of values last until the next field is added, inserted or removed.
class FieldPack {
public:
    static constexpr int kLongestValue = 65535;

    FieldPack() = default;
    // Copies the image; the pack is empty when there is none or no memory.
    explicit FieldPack(const FieldPackImage* image);
    FieldPack(const FieldPack& other) : FieldPack(other.m_image) {}
    FieldPack(FieldPack&& other) noexcept : m_image(other.Detach()) {}
    FieldPack& operator=(FieldPack other) noexcept {
        std::swap(m_image, other.m_image);
        return *this;
    }
    virtual ~FieldPack() { Clear(); }

    // False when the pack was empty already.
    bool Clear();
    // Takes over an image, in place of its own.
    void Attach(FieldPackImage* image);
    // Hands the image over to the caller, who releases it by attaching it to a pack.
    FieldPackImage* Detach() { return std::exchange(m_image, nullptr); }
    // For lending; null while the pack is empty.
    FieldPackImage* Image() const { return m_image; }

    // Adding and inserting fail, changing nothing, without memory and for a value above kLongestValue.
    bool AddField(const void* value, int length, std::string_view name = {}, FieldType type = FieldType::Bytes,
                  int flag = 0, int index = kAutomatic);
    bool AddString(std::string_view text, std::string_view name = {}, FieldType type = FieldType::String, int flag = 0);
    bool AddChar(char value, std::string_view name = {}) { return InsertChar(GetCount(), value, name); }
    bool AddShort(short value, std::string_view name = {}) { return InsertShort(GetCount(), value, name); }
    bool AddInt(int value, std::string_view name = {}) { return InsertInt(GetCount(), value, name); }
    bool AddFloat(float value, std::string_view name = {}) { return InsertFloat(GetCount(), value, name); }
    bool AddDouble(double value, std::string_view name = {}) { return InsertDouble(GetCount(), value, name); }

    // Before the field at `position`, or at the end when there is none that far on.
    bool InsertField(int position, const void* value, int length, std::string_view name = {},
                     FieldType type = FieldType::Bytes, int flag = 0);
    bool InsertString(int position, std::string_view text, std::string_view name = {},
                      FieldType type = FieldType::String, int flag = 0);
    bool InsertChar(int position, char value, std::string_view name = {});
    bool InsertShort(int position, short value, std::string_view name = {});
    bool InsertInt(int position, int value, std::string_view name = {});
    bool InsertFloat(int position, float value, std::string_view name = {});
    bool InsertDouble(int position, double value, std::string_view name = {});

    bool RemoveField(int position);

    // A field keeps its length: a longer value is refused.
    bool SetValue(int position, const void* value, int length);
    bool SetString(int position, std::string_view text);
    bool SetChar(int position, char value) { return SetValue(position, &value, sizeof value); }
    bool SetShort(int position, short value) { return SetValue(position, &value, sizeof value); }
    bool SetInt(int position, int value) { return SetValue(position, &value, sizeof value); }
    bool SetFloat(int position, float value) { return SetValue(position, &value, sizeof value); }
    bool SetDouble(int position, double value) { return SetValue(position, &value, sizeof value); }

    // The length copied; 0 when there is no such field or the buffer is too small.
    int GetValue(int position, void* buffer, int size) const;
    void* GetValuePtr(int position) const;
    // A field that is not there reads as empty or 0.
    std::string_view GetBytes(int position) const;
    std::string_view GetString(int position) const;
    char GetChar(int position) const { return Get<char>(position); }
    short GetShort(int position) const { return Get<short>(position); }
    int GetInt(int position) const { return Get<int>(position); }
    double GetFloat(int position) const { return Get<float>(position); }
    double GetDouble(int position) const { return Get<double>(position); }

    // The position of the first field of that name, or -1.
    int IndexOfName(std::string_view name) const;
    int GetValueByName(std::string_view name, void* buffer, int size) const;
    std::string_view GetStringByName(std::string_view name) const { return GetString(IndexOfName(name)); }
    char GetCharByName(std::string_view name) const { return GetChar(IndexOfName(name)); }
    short GetShortByName(std::string_view name) const { return GetShort(IndexOfName(name)); }
    int GetIntByName(std::string_view name) const { return GetInt(IndexOfName(name)); }
    double GetFloatByName(std::string_view name) const { return GetFloat(IndexOfName(name)); }
    double GetDoubleByName(std::string_view name) const { return GetDouble(IndexOfName(name)); }

    int GetCount() const { return m_image ? m_image->count : 0; }
    const char* GetFieldName(int position) const;
    int GetFieldLength(int position) const;
    FieldType GetFieldType(int position) const;
    int GetFieldFlag(int position) const;

    // A pack as a list of records.
    template <class Record>
    bool Add(const Record& record) {
        static_assert(std::is_trivially_copyable_v<Record>);
        return AddField(&record, sizeof record);
    }
    template <class Record>
    Record Get(int position) const {
        static_assert(std::is_trivially_copyable_v<Record>);
        Record record{};
        GetBytes(position).copy(reinterpret_cast<char*>(&record), sizeof record);
        return record;
    }

private:
    FieldDescriptor* Find(int position) const;
    bool MakeRoom(std::uint32_t length);
    bool Place(int position, const void* value, int length, std::string_view name, FieldType type, int flag, int index);

    FieldPackImage* m_image = nullptr;
};

// Reads an image that stays its sender's, as the message lines of a linked-order reply:
//     const BorrowedFieldPack lines(call.Pointer<FieldPackImage>(ResultItem::Lines));
class BorrowedFieldPack {
public:
    explicit BorrowedFieldPack(FieldPackImage* image) { m_pack.Attach(image); }
    BorrowedFieldPack(const BorrowedFieldPack&) = delete;
    BorrowedFieldPack& operator=(const BorrowedFieldPack&) = delete;
    ~BorrowedFieldPack() { m_pack.Detach(); }

    const FieldPack& operator*() const { return m_pack; }
    const FieldPack* operator->() const { return &m_pack; }

private:
    FieldPack m_pack;
};
