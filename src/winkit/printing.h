#pragma once

#include <functional>
#include <memory>

#include "winkit/dc.h"
#include "winkit/window_ref.h"

// A printer's device context.
class CPrinterDC : public CDC {
public:
    // The system's print dialog, for the whole document; the printer makes the copies. Null when the user cancels, or
    // has no printer.
    static std::unique_ptr<CPrinterDC> Ask(const WindowRef& owner);
    // Null when there is none.
    static std::unique_ptr<CPrinterDC> Default();

    explicit CPrinterDC(HDC owned) : CDC(owned) {}
    ~CPrinterDC() { ::DeleteDC(m_dc); }

    // In dots, and dots per inch.
    CSize GetPrintableSize() const { return {::GetDeviceCaps(m_dc, HORZRES), ::GetDeviceCaps(m_dc, VERTRES)}; }
    CSize GetResolution() const { return {::GetDeviceCaps(m_dc, LOGPIXELSX), ::GetDeviceCaps(m_dc, LOGPIXELSY)}; }

    // Pages count from 0. False, with the job aborted, as soon as the printer refuses a step.
    bool PrintDocument(const std::string& name, int pageCount, const std::function<void(int page)>& drawPage);
};
