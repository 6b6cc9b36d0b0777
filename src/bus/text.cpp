#include "bus/text.h"

#include <windows.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

constexpr std::string_view kBlanks = " \t";

template <class Number>
Number LeadingNumber(std::string_view text) {
    // std::from_chars skips no blanks and accepts no "+", so both are removed first. " +12ab"
    // gives 12.
    text = TrimLeft(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

}  // namespace

std::string_view CutText(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    std::size_t length = 0;
    for (;;) {
        // Walks from the start, because a GBK trail byte can look like a lead byte or a letter.
        // With "a" and one two-byte character, a limit of 2 gives next = 1, then 3, so only "a" is
        // returned. The text is longer than the limit here, so text[length] stays in range.
        const std::size_t next = length + (IsGbkLeadByte(text[length]) ? 2 : 1);
        if (next > maxBytes) return text.substr(0, length);
        length = next;
    }
}

bool CopyText(std::span<char> field, std::string_view text) {
    if (field.empty()) return false;
    const std::string_view fitting = CutText(text, field.size() - 1);
    // memmove allows the text to lie in the field itself.
    if (!fitting.empty()) std::memmove(field.data(), fitting.data(), fitting.size());
    // At least one byte is left to zero, since the cut was made to one less than the field's size;
    // that byte is the terminator.
    std::memset(field.data() + fitting.size(), 0, field.size() - fitting.size());
    return fitting.size() == text.size();
}

void CopyFixedText(std::string_view text, char* buffer, int size) {
    if (buffer && size > 0) CopyText({buffer, static_cast<std::size_t>(size)}, text);
}

int CopyBytes(const void* source, void* destination, int count) {
    if (!destination || count < 1) return 0;
    std::memcpy(destination, source, count);
    return count;
}

std::string_view FieldText(std::span<const char> field) {
    return {field.data(), strnlen(field.data(), field.size())};
}

std::string_view TrimLeft(std::string_view text) {
    // With blanks only, the search gives npos, which std::min turns into the text's end; substr
    // would throw on npos itself.
    return text.substr(std::min(text.find_first_not_of(kBlanks), text.size()));
}

std::string_view TrimRight(std::string_view text) {
    // Here npos + 1 wraps to 0, so a text of blanks becomes empty.
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string_view TrimText(std::string_view text) {
    return TrimLeft(TrimRight(text));
}

std::string PadLeft(std::string_view text, std::size_t width, char fill) {
    const std::string_view fitting = CutText(text, width);
    // The cut can fall a byte short of the width, and the fill makes up for it: two two-byte
    // characters at width 3 give one fill byte and one character.
    return std::string(width - fitting.size(), fill).append(fitting);
}

std::string PadRight(std::string_view text, std::size_t width, char fill) {
    std::string padded(CutText(text, width));
    padded.resize(width, fill);
    return padded;
}

bool ReplaceFirstText(std::string& text, std::string_view pattern, std::string_view replacement) {
    // An empty pattern is found at 0, so the replacement is then put in front.
    const std::size_t position = text.find(pattern);
    if (position == std::string::npos) return false;
    text.replace(position, pattern.size(), replacement);
    return true;
}

bool IsDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

namespace {

// The digits and the point of a whole-field number, or nothing when the text holds anything else.
std::optional<std::string_view> NumberText(std::string_view text, bool withPoint) {
    text = TrimText(text);
    const std::string_view magnitude = text.starts_with('-') ? text.substr(1) : text;
    const std::size_t point = withPoint ? magnitude.find('.') : std::string_view::npos;
    const std::string_view whole = magnitude.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? "" : magnitude.substr(point + 1);
    const auto digitsOrNone = [](std::string_view part) { return part.empty() || IsDigits(part); };
    if (whole.empty() && fraction.empty()) return std::nullopt;
    // "-.5" passes with an empty whole part and the fraction "5"; "1.2.3" fails because its
    // fraction is "2.3". Without withPoint the point stays in the whole part and fails there.
    if (!digitsOrNone(whole) || !digitsOrNone(fraction)) return std::nullopt;
    return text;
}

}  // namespace

std::optional<long long> WholeInt(std::string_view text) {
    const std::optional<std::string_view> number = NumberText(text, false);
    long long value = 0;
    // NumberText has ruled out trailing text, so the error code is enough to catch a value that
    // does not fit.
    if (!number || std::from_chars(number->data(), number->data() + number->size(), value).ec != std::errc{}) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> WholeDecimal(std::string_view text) {
    const std::optional<std::string_view> number = NumberText(text, true);
    double value = 0;
    if (!number || std::from_chars(number->data(), number->data() + number->size(), value).ec != std::errc{} ||
        !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

bool IsShownText(std::string_view text) {
    // The cast keeps GBK bytes from 0x80 up from counting as negative, and so as control
    // characters, where char is signed.
    if (std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) < ' ' && c != '\t'; }))
        return false;
    // With no output buffer the call only measures, and gives 0 for invalid bytes. It also fails
    // on length 0, so the empty text is accepted beforehand.
    return text.empty() || MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                                               nullptr, 0) > 0;
}

int ToInt(std::string_view text) {
    return LeadingNumber<int>(text);
}

long long ToInt64(std::string_view text) {
    return LeadingNumber<long long>(text);
}

double ToDouble(std::string_view text) {
    const double number = LeadingNumber<double>(text);
    // std::from_chars also reads "inf" and "nan", which become 0 here.
    return std::isfinite(number) ? number : 0;
}
