#include "frame/config/colors_file.h"

#include <vector>

#include "bus/files.h"
#include "bus/ini_file.h"
#include "bus/text.h"

WindowColorRecord theWindowColors;

namespace {

// A colour number: hexadecimal digits, at most six after an optional "0x".
bool IsColorText(std::string_view text) {
    constexpr std::size_t kMostDigits = 6;
    if (text.starts_with("0x") || text.starts_with("0X")) text.remove_prefix(2);
    return !text.empty() && text.size() <= kMostDigits &&
           text.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

}  // namespace

WindowColorRecord ReadColorIni(const std::string& path, std::string& damage) {
    constexpr COLORREF kBlack = 0;
    constexpr COLORREF kPaneBack = 0xF5F3F0;
    constexpr COLORREF kControlBack = 0xC8D0D4;
    constexpr COLORREF kFocusBack = 0xE6EEF2;
    int found = 0;
    std::vector<std::string> unreadable;
    const auto read = [&](const char* section, const char* key, COLORREF fallback) {
        const IniFile file(path, section);
        const std::optional<std::string> text = file.Has(key) ? std::optional(file.Text(key)) : std::nullopt;
        found += text.has_value();
        if (!text || IsColorText(*text)) return file.Color(key, fallback);
        unreadable.push_back(Format("[%s]中%s=%s", section, key, text->substr(0, 16)));
        return fallback;
    };
    const WindowColorRecord colors{
        .dialogBack = read("Dialog", "clrBack", kPaneBack),
        .editBack = read("Edit", "clrBack", kControlBack),
        .editFocusBack = read("Edit", "clrFocusBack", kFocusBack),
        .editText = read("Edit", "clrText", 0x0A0A64),
        .editFocusText = read("Edit", "clrFocusText", 0x0A640A),
        .staticText = read("Static", "clrText", kBlack),
        .staticFocusText = read("Static", "clrFocusText", 0x643232),
        .buttonBack = read("Button", "clrBack", kControlBack),
        .buttonFocusBack = read("Button", "clrFocusBack", kFocusBack),
        .checkBoxBack = read("CheckBox", "clrBack", kControlBack),
        .checkBoxFocusBack = read("CheckBox", "clrFocusBack", kFocusBack),
        .radioBoxBack = read("RadioBox", "clrBack", kControlBack),
        .radioBoxFocusBack = read("RadioBox", "clrFocusBack", kFocusBack),
        .hintBarText = read("HintBar", "clrText", kBlack),
        .hintBarBack = read("HintBar", "clrBack", kPaneBack),
        .scrollBarText = read("ScrollBar", "clrText", kBlack),
        .scrollBarBack = read("ScrollBar", "clrBack", kPaneBack),
        .treeMenuText = read("TreeMenu", "clrText", kBlack),
        .treeMenuBack = read("TreeMenu", "clrBack", kPaneBack),
    };
    std::string fault;
    if (!FileExists(path))
        fault = "文件不存在";
    else if (found == 0)
        fault = "其中没有一种颜色";
    for (const std::string& value : unreadable) fault += (fault.empty() ? "" : "、") + value;
    if (!unreadable.empty()) fault += "不是颜色";
    damage = fault.empty() ? "" : Format("颜色配置文件%s有误：%s。这些颜色已改用默认的。", path, fault);
    return colors;
}
