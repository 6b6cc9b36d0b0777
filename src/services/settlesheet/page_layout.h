// Breaking a statement into lines and pages.
//
// A form feed ends a page. A line may begin with tags, which hold until they are closed: <Center> and </Center>,
// <Font Name=...> and </Font Name>, <Font Size=...> and </Font Size>. Anything else is text.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "winkit/geometry.h"

struct PrintFont {
    std::string name;
    int points = 0;

    auto operator<=>(const PrintFont&) const = default;
};

struct PrintedLine {
    std::string text;
    PrintFont font;
    CPoint at;
};
using PrintedPage = std::vector<PrintedLine>;

// The extent of a text on the device, in the units of the page.
using TextMeasure = std::function<CSize(std::string_view text, const PrintFont& font)>;

// `area` is the page without its margins. There is always a page, but no last one of only empty lines.
std::vector<PrintedPage> LayOutPages(std::string_view text, const PrintFont& font, const CRect& area,
                                     const TextMeasure& measure);
