#include "frame/config/colors_file.h"

#include "bus/ini_file.h"

WindowColorRecord theWindowColors;

WindowColorRecord ReadColorIni(const std::string& path) {
    constexpr COLORREF kBlack = 0;
    constexpr COLORREF kPaneBack = 0xF5F3F0;
    constexpr COLORREF kControlBack = 0xC8D0D4;
    constexpr COLORREF kFocusBack = 0xE6EEF2;
    const auto read = [&](const char* section, const char* key, COLORREF fallback) {
        return IniFile(path, section).Color(key, fallback);
    };
    return {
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
}
