/*
 * Lays a statement out in the dots of a paper and draws its pages on a printer or into a bitmap.
 * The constructor settles paper and resolution and measures with the fonts that FontOf makes for
 * them; DrawPage draws with the same fonts at the places found. RenderPage only scales the paper's
 * dots, so a preview of any size breaks lines and pages alike.
 */
#include "services/settlesheet/paged_statement.h"

#include "controls/colors.h"
#include "resources/settlesheet_ids.h"
#include "services/settlesheet/fixed_pitch.h"
#include "winkit/resources.h"

namespace {

constexpr CSize kA4Resolution(300, 300);
// A4 is 210 by 297 mm, which at 300 dots per inch gives 2480 by 3508.
constexpr CSize kA4Paper(2480, 3508);
constexpr CSize kMarginMillimetres(12, 16);
constexpr int kPointsPerInch = 72;

int MillimetresToDots(int millimetres, int dotsPerInch) {
    constexpr int kTenthMillimetresPerInch = 254;
    // In tenths of a millimetre an inch is a whole number: 12 mm at 300 dots per inch is 120 * 300
    // / 254, rounded to 142.
    return MulDiv(millimetres * 10, dotsPerInch, kTenthMillimetresPerInch);
}

}  // namespace

PagedStatement::PagedStatement(const Statement& statement, const CPrinterDC* printer)
    : m_paper(printer ? printer->GetPrintableSize() : kA4Paper),
      m_resolution(printer ? printer->GetResolution() : kA4Resolution) {
    const CClientDC screen;
    const CDC& device = printer ? static_cast<const CDC&>(*printer) : screen;
    const CRect area = CRect({}, m_paper)
                           .Deflated(MillimetresToDots(kMarginMillimetres.cx, m_resolution.cx),
                                     MillimetresToDots(kMarginMillimetres.cy, m_resolution.cy));
    const auto measure = [&](std::string_view text, const PrintFont& font) {
        const SelectedObject selected(device, FontOf(font));
        return FixedPitchExtent(device, text);
    };
    m_pages = LayOutPages(statement.text, {kFixedPitchFontFace, statement.points}, area, measure);
}

const CFont& PagedStatement::FontOf(const PrintFont& font) const {
    // A negative height is that of the characters without internal leading: 10 points at 300 dots
    // per inch give -42.
    const int height = -MulDiv(font.points, m_resolution.cy, kPointsPerInch);
    // A std::map keeps its entries in place as it grows, so fonts handed out earlier stay valid.
    return m_fonts.try_emplace(font, MakeLogFont(font.name, height)).first->second;
}

CSize PagedStatement::SizeOnScreen(int dotsPerInch) const {
    return {MulDiv(m_paper.cx, dotsPerInch, m_resolution.cx), MulDiv(m_paper.cy, dotsPerInch, m_resolution.cy)};
}

void PagedStatement::DrawPage(CDC& dc, int page) const {
    const SavedDCState state(dc);
    dc.SetTextColor(kBlack);
    dc.SetBkMode(TRANSPARENT);
    for (const PrintedLine& line : m_pages.at(page)) {
        const SelectedObject font(dc, FontOf(line.font));
        DrawFixedPitch(dc, line.at, line.text);
    }
}

CBitmap PagedStatement::RenderPage(int page, CSize size) const {
    CBitmap picture(CClientDC().Handle(), size);
    CMemoryDC dc(picture.Handle());
    // Filled before the mapping changes, as the size is in pixels. Afterwards coordinates are
    // paper dots: with 2480 dots on 794 pixels, dot 1240 falls on pixel 397.
    dc.FillSolidRect({{}, size}, kWhite);
    SetMapMode(dc.Handle(), MM_ANISOTROPIC);
    SetWindowExtEx(dc.Handle(), m_paper.cx, m_paper.cy, nullptr);
    SetViewportExtEx(dc.Handle(), size.cx, size.cy, nullptr);
    DrawPage(dc, page);
    return picture;
}

bool PrintStatement(const Statement& statement, CPrinterDC& printer) {
    // Laid out anew for this printer, whose paper and resolution may differ from those of a
    // preview.
    const PagedStatement pages(statement, &printer);
    return printer.PrintDocument(LoadStringResource(IDS_APPLICATION_TITLE), pages.CountPages(),
                                 [&](int page) { pages.DrawPage(printer, page); });
}

void PrintDirect(const Statement& statement, const WindowRef& owner) {
    const std::unique_ptr<CPrinterDC> printer = CPrinterDC::Ask(owner);
    if (printer && !PrintStatement(statement, *printer)) owner.MessageBox("打印结算单失败", "错误", MB_ICONHAND);
}
