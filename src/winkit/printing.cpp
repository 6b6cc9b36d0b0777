/*
 * Obtains a printer context from the system's print dialog, shown or silent, and runs a print job
 * on it. The returned object owns the context and deletes it.
 */
#include "winkit/printing.h"

#include <commdlg.h>

namespace {

std::unique_ptr<CPrinterDC> RunPrintDialog(HWND owner, DWORD flags) {
    PRINTDLGA request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = owner;
    request.Flags = PD_RETURNDC | PD_USEDEVMODECOPIESANDCOLLATE | flags;
    const bool chosen = ::PrintDlgA(&request);
    // The dialog leaves these blocks to its caller; the context already carries the chosen
    // settings.
    for (const HGLOBAL block : {request.hDevMode, request.hDevNames}) {
        if (block) ::GlobalFree(block);
    }
    return chosen && request.hDC ? std::make_unique<CPrinterDC>(request.hDC) : nullptr;
}

}  // namespace

std::unique_ptr<CPrinterDC> CPrinterDC::Ask(const WindowRef& owner) {
    return RunPrintDialog(owner.TopLevelWindow().Handle(),
                          PD_ALLPAGES | PD_NOPAGENUMS | PD_NOSELECTION | PD_HIDEPRINTTOFILE);
}

std::unique_ptr<CPrinterDC> CPrinterDC::Default() {
    // PD_RETURNDEFAULT fetches the default printer without showing a dialog.
    return RunPrintDialog(nullptr, PD_RETURNDEFAULT | PD_NOWARNING);
}

bool CPrinterDC::PrintDocument(const std::string& name, int pageCount, const std::function<void(int)>& drawPage) {
    const DOCINFOA document{sizeof document, name.c_str()};
    bool printing = ::StartDocA(m_dc, &document) > 0;
    // A failed step clears the flag, which ends the loop and leads to AbortDoc instead of EndDoc.
    for (int page = 0; printing && page < pageCount; ++page) {
        printing = ::StartPage(m_dc) > 0;
        if (printing) drawPage(page);
        printing = printing && ::EndPage(m_dc) > 0;
    }
    if (printing) return ::EndDoc(m_dc) > 0;
    ::AbortDoc(m_dc);
    return false;
}
