/*
 * Breaks a statement's text into positioned lines on pages, measuring through the function passed
 * in. LayOutPages takes one line after another from LineBreaker. NextLine first applies the tags
 * in front and then cuts what fits the width, so the font and centring must be read after it. A
 * form feed or a lack of height starts the next page.
 */
#include "services/settlesheet/page_layout.h"

#include <algorithm>

#include "bus/text.h"

namespace {

constexpr char kFormFeed = '\f';
constexpr std::string_view kLineEnds = "\r\n\f";
constexpr int kLargestPoints = 200;

class LineBreaker {
public:
    LineBreaker(std::string_view text, const PrintFont& font, int width, const TextMeasure& measure)
        : m_rest(text), m_baseFont(font), m_font(font), m_width(width), m_measure(measure) {}

    bool AtEnd() const { return m_rest.empty(); }
    bool TakeFormFeed() { return Take(kFormFeed); }

    // Always advances, unless the text is at its end or at a form feed.
    std::string_view NextLine() {
        while (TakeTag()) {
        }
        const std::string_view whole = RestOfLine();
        const std::string_view line = whole.substr(0, FittingLength(whole));
        m_rest.remove_prefix(line.size());
        // A line that was cut keeps its line end for its last piece. Taken here, \r\n counts as
        // one end.
        if (line.size() == whole.size()) {
            Take('\r');
            Take('\n');
        }
        return line;
    }

    // Of the line that was taken last.
    const PrintFont& Font() const { return m_font; }
    bool IsCentred() const { return m_centred; }

private:
    std::string_view RestOfLine() const { return m_rest.substr(0, m_rest.find_first_of(kLineEnds)); }

    bool Take(char wanted) {
        if (!m_rest.starts_with(wanted)) return false;
        m_rest.remove_prefix(1);
        return true;
    }

    bool TakeTag() {
        if (!m_rest.starts_with('<')) return false;
        const std::size_t end = RestOfLine().find('>');
        if (end == std::string_view::npos || !ApplyTag(m_rest.substr(1, end - 1))) return false;
        m_rest.remove_prefix(end + 1);
        return true;
    }

    bool ApplyTag(std::string_view tag) {
        // Without a '=' find gives npos, and npos + 1 wraps to 0, so the value is the whole tag;
        // the branches that use it have a '='.
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag == "Center" || tag == "/Center") {
            m_centred = tag == "Center";
        } else if (tag.starts_with("Font Name=")) {
            m_font.name = value;
        } else if (tag.starts_with("Font Size=")) {
            m_font.points = std::clamp(ToInt(value), 1, kLargestPoints);
        } else if (tag == "/Font Name") {
            // Closing goes back to the base font, not to the font before the last tag: tags do not
            // nest.
            m_font.name = m_baseFont.name;
        } else if (tag == "/Font Size") {
            m_font.points = m_baseFont.points;
        } else {
            return false;
        }
        return true;
    }

    // The comparison is strict: with a width of 100 and digits of 10, nine digits fit and ten do
    // not.
    bool Fits(std::string_view text) const { return m_measure(text, m_font).cx < m_width; }

    // Up to the last blank within the width, else the whole characters that fit, and at least one.
    std::size_t FittingLength(std::string_view line) const {
        if (Fits(line)) return line.size();
        std::size_t afterBlank = 0;
        for (std::size_t length = 0; length < line.size();) {
            // Both bytes of a GBK character go together; min keeps a lone lead byte at the end
            // from reaching past the line.
            const std::size_t next = std::min(length + (IsGbkLeadByte(line[length]) ? 2 : 1), line.size());
            // Noted before the measuring, so a blank that itself crosses the edge ends this line
            // and does not begin the next.
            if (line[length] == ' ') afterBlank = next;
            // With room for nine digits, "abcd efghijk" fails at ten bytes and is cut after the
            // blank, at 5. A first character that does not fit is taken all the same, or
            // LayOutPages would loop for ever.
            if (!Fits(line.substr(0, next))) return afterBlank ? afterBlank : length ? length : next;
            length = next;
        }
        return line.size();
    }

    std::string_view m_rest;
    const PrintFont& m_baseFont;
    PrintFont m_font;
    bool m_centred = false;
    int m_width;
    const TextMeasure& m_measure;
};

}  // namespace

std::vector<PrintedPage> LayOutPages(std::string_view text, const PrintFont& font, const CRect& area,
                                     const TextMeasure& measure) {
    std::vector<PrintedPage> pages(1);
    LineBreaker breaker(text, font, area.Width(), measure);
    int y = area.top;
    while (!breaker.AtEnd()) {
        bool pageEnds = breaker.TakeFormFeed();
        if (!pageEnds) {
            const std::string_view line = breaker.NextLine();
            const int indent = breaker.IsCentred() ? (area.Width() - measure(line, breaker.Font()).cx) / 2 : 0;
            // An empty line takes its height but is not stored.
            if (!line.empty())
                pages.back().push_back({std::string(line), breaker.Font(), CPoint(area.left + indent, y)});
            const int lineHeight = measure("A", breaker.Font()).cy;
            y += lineHeight;
            // Looks ahead by one line of the same height: from 0 to 100 with lines of 30, the
            // third leaves y at 90 and ends the page, as 120 is over 100.
            pageEnds = y + lineHeight > area.bottom;
        }
        if (pageEnds) {
            pages.emplace_back();
            y = area.top;
        }
    }
    // A text that ends with a form feed or a full page has opened one page too many.
    if (pages.size() > 1 && pages.back().empty()) pages.pop_back();
    return pages;
}
