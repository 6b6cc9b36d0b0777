// GBK texts: bounded copies, trimming, numbers and formatting.
#pragma once

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

constexpr bool IsGbkLeadByte(char byte) {
    return static_cast<unsigned char>(byte) >= 0x81 && static_cast<unsigned char>(byte) <= 0xFE;
}

// The longest start of `text` that has at most `maxBytes` bytes and does not end inside a character.
std::string_view CutText(std::string_view text, std::size_t maxBytes);

// The one copy into a fixed buffer: cuts with CutText, terminates, and zeroes the rest. False when it had to cut.
bool CopyText(std::span<char> field, std::string_view text);

// CopyText for a caller's buffer, which may be null or have no size.
void CopyFixedText(std::string_view text, char* buffer, int size);

// Returns the number of bytes copied: none for a null destination or a count below 1.
int CopyBytes(const void* source, void* destination, int count);

// The text of a fixed field, which need not be terminated.
std::string_view FieldText(std::span<const char> field);

// Only blanks and tabs are trimmed.
std::string_view TrimLeft(std::string_view text);
std::string_view TrimRight(std::string_view text);
std::string_view TrimText(std::string_view text);

// Exactly `width` bytes: filled up, or cut.
std::string PadLeft(std::string_view text, std::size_t width, char fill);
std::string PadRight(std::string_view text, std::size_t width, char fill);

// False when the pattern does not occur.
bool ReplaceFirstText(std::string& text, std::string_view pattern, std::string_view replacement);

// Whether a text is one or more of the digits 0 to 9 and nothing else.
bool IsDigits(std::string_view text);

// A number only when the whole text is one, blanks around it aside: an optional "-", digits, and for a decimal at most
// one point with digits on a side. "3460abc", a number cut short ("3460…"), "1e3", "" and one too large are none. These
// read what comes from outside; ToInt and ToDouble are for texts that are known to hold a number.
std::optional<long long> WholeInt(std::string_view text);
std::optional<double> WholeDecimal(std::string_view text);

// Text as it is shown: GBK, with no control character other than a tab. The empty text is one.
bool IsShownText(std::string_view text);

// The number at the start of a text, after blanks; 0 when there is none or it does not fit.
int ToInt(std::string_view text);
long long ToInt64(std::string_view text);
double ToDouble(std::string_view text);

// "%.*f" as the Windows runtime rounds it: a tie goes away from zero. Zero never has a sign.
std::string FormatFixed(double value, int decimals);

// One argument of Format.
class FormatArgument {
public:
    FormatArgument(std::string_view text) : m_kind(Kind::Text), m_text(text) {}
    FormatArgument(const std::string& text) : FormatArgument(std::string_view(text)) {}
    FormatArgument(const char* text) : FormatArgument(std::string_view(text ? text : "")) {}
    FormatArgument(double number) : m_kind(Kind::Real), m_real(number) {}
    template <class T>
    requires std::integral<T> || std::is_enum_v<T> FormatArgument(T number)
        : m_kind(Kind::Whole), m_whole(static_cast<long long>(number)) {}

    std::string Text() const;
    long long Whole() const;
    double Real() const;

private:
    enum class Kind { Text, Whole, Real } m_kind;
    std::string_view m_text;
    long long m_whole = 0;
    double m_real = 0;
};

std::string FormatArguments(std::string_view format, std::initializer_list<FormatArgument> arguments);

// printf for %s %c %d %u %x %X %f and %%, with the flags '-', '+' and '0', width and precision (also '*'). It takes
// strings and enums as they are, converts an argument of another type, and formats %f with FormatFixed.
template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
    return FormatArguments(format, {FormatArgument(arguments)...});
}
