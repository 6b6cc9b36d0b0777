#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

// The size of a table item, a row cell and a wire line, with its terminating zero.
inline constexpr std::size_t kCellSize = 1024;
inline constexpr std::size_t kMaxCellText = kCellSize - 1;

// One item of a bus call, as the text that it travels as. Numbers, flags, enums, addresses and handles become signed
// decimal text. A `char*` is taken as a text: cast it to `void*` to send its address.
class BusItem {
public:
    BusItem(std::string text) : m_text(std::move(text)) {}
    BusItem(std::string_view text) : m_text(text) {}
    BusItem(const char* text) : m_text(text) {}
    BusItem(char) = delete;    // a letter or a number? Say which.
    BusItem(double) = delete;  // format it: the decimals matter.
    template <class T>
    requires std::integral<T> || std::is_enum_v<T> BusItem(T number)
        : m_text(std::to_string(static_cast<long long>(number))) {}
    template <class T>
    requires(!std::same_as<std::remove_cv_t<T>, char>) BusItem(T* address)
        : BusItem(reinterpret_cast<std::intptr_t>(address)) {}

    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
};

// The ordered text items of a bus call. The caller owns the table; the called module reads it, and for a few commands
// writes answers into it. The object and its block are a byte image shared by all modules of the process.
class ParamTable {
public:
    static constexpr int kDefaultGrowStep = 10;

    // One zero-filled block of the Windows global heap: this header, then `capacity` cells. Every module reads it in
    // place, and some fill it, so it may come from a damaged caller: a count beyond its cells is never believed.
    struct Block {
        using Cell = char[kCellSize];

        std::int32_t capacity;
        std::int32_t count;

        Cell* Cells() { return reinterpret_cast<Cell*>(this + 1); }
        bool HasSoundHeader() const { return count >= 0 && count <= capacity; }
    };

    ParamTable() = default;
    // A text too long for its cell is cut here, so that the items after it keep their positions.
    ParamTable(std::initializer_list<BusItem> items);
    static ParamTable WithGrowStep(int growStep);
    ParamTable(ParamTable&& other) noexcept;
    ParamTable& operator=(ParamTable&& other) noexcept;
    ~ParamTable() { Free(); }

    // False, with the table unchanged, for a text too long for its cell or when there is no memory.
    bool AddString(std::string_view text);
    bool AddInt(int number) { return Add(number); }
    bool AddPointer(const void* address) { return Add(address); }
    bool Add(const BusItem& item) { return AddString(item.Text()); }

    // Makes room for `count` more items in one allocation, for a module that knows how many it will add: growing by
    // the grow step would copy a long list over and over. False, with the table unchanged, when there is no memory.
    bool Reserve(int count);

    // Overwrites an item, cut to its cell; false when there is no such item.
    bool SetItem(int index, const BusItem& item);

    // A table from another module is read only within its cells: a count beyond them reads as no items, and an item
    // without its terminating zero as none.
    int GetCount() const;
    // Null when there is no such item. Valid until the table changes.
    const char* GetItem(int index) const;
    // False for a table that a damaged caller gave: more items than cells, or an item without its terminating zero.
    bool IsReadable() const;

    // A missing item reads as empty, 0 or null.
    std::string_view GetText(int index) const;
    int GetInt(int index) const;
    template <class T = void>
    T* GetPointer(int index) const {
        return reinterpret_cast<T*>(GetAddress(index));
    }

    // Forgets the items and keeps the block.
    void Clear();
    // False when there was no block.
    bool Free();

private:
    std::intptr_t GetAddress(int index) const;
    bool Grow(int step);

    Block* m_block = nullptr;
    std::int32_t m_growStep = kDefaultGrowStep;
};
