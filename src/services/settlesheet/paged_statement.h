#pragma once

#include <map>

#include "services/settlesheet/page_layout.h"
#include "winkit/printing.h"

// What is to be printed.
struct Statement {
    std::string text;
    int points = 0;
};

// A statement laid out for one printer's paper. Printer and preview draw these same pages.
class PagedStatement {
public:
    // Without a printer the paper is A4.
    PagedStatement(const Statement& statement, const CPrinterDC* printer);

    int CountPages() const { return static_cast<int>(m_pages.size()); }
    // The paper as large as it is, on a screen of that many dots per inch.
    CSize SizeOnScreen(int dotsPerInch) const;

    // Pages count from 0. The first draws in the printer's dots; the second scales the paper to the size.
    void DrawPage(CDC& dc, int page) const;
    CBitmap RenderPage(int page, CSize size) const;

private:
    const CFont& FontOf(const PrintFont& font) const;

    CSize m_paper;
    CSize m_resolution;
    mutable std::map<PrintFont, CFont> m_fonts;
    std::vector<PrintedPage> m_pages;
};

bool PrintStatement(const Statement& statement, CPrinterDC& printer);

// Asks for a printer and prints; tells the trader when that fails.
void PrintDirect(const Statement& statement, const WindowRef& owner);
