#include "winkit/common_dialogs.h"

#include <commdlg.h>

namespace {

// The system wants zero bytes between the parts. A '|' may also be the second byte of a GBK character.
std::string ToSystemFilter(std::string_view filter) {
    std::string parts(filter);
    for (size_t i = 0; i < parts.size(); ++i) {
        if (::IsDBCSLeadByte(static_cast<BYTE>(parts[i]))) {
            ++i;
        } else if (parts[i] == '|') {
            parts[i] = '\0';
        }
    }
    return parts + '\0';
}

}  // namespace

std::optional<std::string> AskSaveFileName(const WindowRef& owner, std::string_view defaultExtension,
                                           std::string_view filter, std::string_view suggestedName) {
    const std::string systemFilter = ToSystemFilter(filter);
    const std::string extension(defaultExtension);
    char path[MAX_PATH] = "";
    if (suggestedName.size() < sizeof path) suggestedName.copy(path, suggestedName.size());

    OPENFILENAMEA request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = owner.TopLevelWindow().Handle();
    request.lpstrFilter = systemFilter.c_str();
    request.lpstrFile = path;
    request.nMaxFile = sizeof path;
    request.lpstrDefExt = extension.c_str();
    request.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR;
    if (!::GetSaveFileNameA(&request)) return std::nullopt;
    return path;
}

std::optional<COLORREF> AskColor(const WindowRef& owner, COLORREF current) {
    static COLORREF customColors[16] = {};
    CHOOSECOLORA request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = owner.TopLevelWindow().Handle();
    request.rgbResult = current;
    request.lpCustColors = customColors;
    request.Flags = CC_RGBINIT;
    if (!::ChooseColorA(&request)) return std::nullopt;
    return request.rgbResult;
}
