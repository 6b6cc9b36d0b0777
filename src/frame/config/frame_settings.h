#pragma once

#include <string>
#include <vector>

#include "bus/records/frame_settings.h"

enum class WindowState { Normal = 1, Minimized = 2, Maximized = 3 };

inline constexpr int kFullQuotationHeight = 192;

struct LogSettings {
    std::string folder;  // also of the hint history
    std::string fileHead;
    int level = 0;
    bool interfaceTrace = false;
    bool protocolTrace = false;
};

// What the frame file says, as the trader has changed it since. The initial values hold until the file is read.
struct FrameSettings {
    WindowState windowState = WindowState::Normal;
    int windowX = 0;  // the place of the main window while it is neither minimised nor maximised
    int windowY = 0;
    int windowWidth = 0;
    int windowHeight = 0;
    bool quotationInWindowHeight = false;  // whether that place has room for the quotation panel
    bool topWindow = false;
    int lockConsoleMs = 0;  // 0: never
    std::string titleText;
    bool customerNameInTitle = false;

    SystemConfigParam system;
    LogSettings log;
    std::vector<std::string> wavePaths;  // for the hint types from 1 on

    bool showBottomStrip = true;
    int bottomStripHeight = 30;
    bool menuBarEnabled = true;
    int menuBarHeight = 22;
    bool inbuiltOrder = true;
    int showDeepQuotation = 0;
    bool showQuotation = true;
    int quotationHeight = kFullQuotationHeight;  // follows the splitter; not saved
    bool showHintBar = true;
    std::string linkAddress;      // of the hint bar's link button
    std::vector<int> lampStates;  // at the start: the trade gateway's, then the quotation gateway's
};

// The host's thread owns it; others read only `log`, which does not change after `_Initialize`.
inline FrameSettings theSettings;

// What the configuration files had wrong, for the trader: each is logged when its file is read and shown once, when
// the main window opens, since before the login there is nobody to tell. Owned by the host's thread. Defined in
// life_cycle_commands.cpp, which fills it: as an inline variable it had a wider alignment in one file than in the
// others at 32 bits, and the linker warned of the copies' different sizes.
extern std::vector<std::string> theFileDamages;
