#include "frame/config/frame_file.h"

#include <algorithm>
#include <climits>

#include "bus/files.h"
#include "bus/ini_file.h"
#include "bus/text.h"

namespace {

constexpr char kWindowSection[] = "FrameWindow";
constexpr int kHighestLogLevel = 3;
constexpr int kMostWaveFiles = 31;
constexpr int kMostLamps = 16;  // one for each logical connection
constexpr int kMsPerSecond = 1000;
constexpr char kDefaultLogFolder[] = ".\\Log";
// Below this the main window has no room for the order area and the account pages.
constexpr int kSmallestWindowWidth = 400;
constexpr int kSmallestWindowHeight = 300;
constexpr int kLargestWindowSide = 16384;
// The menu bar pane and the bottom strip are a row of buttons each; anything taller takes the order area's room.
constexpr int kLargestPaneHeight = 100;
constexpr int kMenuBarHeight = 22;
constexpr int kBottomStripHeight = 28;

void ReadWindowAndLog(const IniFile& window, FrameSettings& settings) {
    settings.windowState = static_cast<WindowState>(window.Int("WindowState", 1));
    settings.quotationInWindowHeight = window.Int("ShowQuotationPanel");
    settings.windowX = window.Int("WindowPx", -1);
    settings.windowY = window.Int("WindowPy", -1);
    settings.windowWidth = window.Int("WindowWidth");
    settings.windowHeight = window.Int("WindowHeight");
    settings.topWindow = window.Int("TopWindow");
    settings.system.enableHotKey = window.Int("EnableHotKey", 1);
    settings.system.hotKey = static_cast<std::uint16_t>(window.Int("HotKey"));
    settings.system.hotKeyMask = static_cast<std::uint16_t>(window.Int("HotKeyMask"));
    settings.lockConsoleMs = std::clamp(window.Int("LockConsoleTime", 300), 0, INT_MAX / kMsPerSecond) * kMsPerSecond;
    settings.titleText = window.Text("TitleText");
    settings.customerNameInTitle = window.Int("ViewCustNameOnTitle");

    settings.system.logLevel = std::min(window.Int("LogLevel"), kHighestLogLevel);
    settings.log = {
        .folder = window.Text("LogPathname", kDefaultLogFolder),
        .fileHead = window.Text("LogFilenameHead"),
        .level = settings.system.logLevel,
        .interfaceTrace = window.Int("ZQInterLog", 1) != 0,
        .protocolTrace = window.Int("ComTraceLog", 1) != 0,
    };
}

void ReadHintsAndColors(const IniFile& window, FrameSettings& settings) {
    SystemConfigParam& system = settings.system;
    system.clearHintMaxTime = window.Int("ClearHintMaxTime", 30000);
    system.clearHintMinTime = window.Int("ClearHintMinTime", 200);
    system.hintSoundType = static_cast<HintSound>(window.Int("HintSoundType"));
    system.winColor = window.Color("WinColor");
    system.lossColor = window.Color("LossColor");
    system.buyColor = window.Color("BuyColor");
    system.sellColor = window.Color("SellColor");
    system.showBubbleInfo = window.Int("ShowBubbleInfo", 1);

    const int waveCount = std::min(window.Int("SoundWaveCount"), kMostWaveFiles);
    for (int type = 1; type <= waveCount; ++type)
        settings.wavePaths.push_back(window.Text(Format("SoundWavePath%d", type)));
}

void ReadPanes(const std::string& path, FrameSettings& settings) {
    const auto read = [&](const char* section, const std::string& key, int fallback) {
        return IniFile(path, section).Int(key, fallback);
    };
    settings.showBottomStrip = read("AddWindow", "Enabled", 1);
    settings.bottomStripHeight = read("AddWindow", "Height", kBottomStripHeight);
    settings.menuBarEnabled = read("MenuBar", "Enabled", 1);
    settings.menuBarHeight = read("MenuBar", "Height", kMenuBarHeight);
    settings.inbuiltOrder = read("PlainticketDlg", "Enabled", 1);
    settings.showDeepQuotation = read("PlainticketDlg", "ShowDeepQuotation", 1);
    settings.showQuotation = read("QuotationDlg", "Enabled", 1);
    settings.showHintBar = read("HintBarDlg", "Enabled", 1);
    settings.linkAddress = IniFile(path, "HintBar").Text("NetStationAddress");

    const int lampCount = std::min(read("HintBar", "ConnectLampCount", 0), kMostLamps);
    for (int lamp = 1; lamp <= lampCount; ++lamp) {
        settings.lampStates.push_back(read("HintBar", Format("ConnectLampState%d", lamp), 0));
    }
}

struct SavedKey {
    const char* section;
    const char* key;
    std::string text;
};

std::vector<SavedKey> KeysBeforeLog(const FrameSettings& settings) {
    return {
        {kWindowSection, "WindowState", Format("%d", settings.windowState)},
        {kWindowSection, "ShowQuotationPanel", Format("%d", settings.quotationInWindowHeight)},
        {kWindowSection, "WindowPx", Format("%d", settings.windowX)},
        {kWindowSection, "WindowPy", Format("%d", settings.windowY)},
        {kWindowSection, "WindowWidth", Format("%d", settings.windowWidth)},
        {kWindowSection, "WindowHeight", Format("%d", settings.windowHeight)},
        {kWindowSection, "TopWindow", Format("%d", settings.topWindow)},
        {kWindowSection, "EnableHotKey", Format("%d", settings.system.enableHotKey)},
        {kWindowSection, "HotKey", Format("%d", settings.system.hotKey)},
        {kWindowSection, "HotKeyMask", Format("%d", settings.system.hotKeyMask)},
    };
}

std::vector<SavedKey> KeysAfterLog(const FrameSettings& settings) {
    const SystemConfigParam& system = settings.system;
    return {
        {"AddWindow", "Enabled", Format("%d", settings.showBottomStrip)},
        {"MenuBar", "Enabled", Format("%d", settings.menuBarEnabled)},
        {"QuotationDlg", "Enabled", Format("%d", settings.showQuotation)},
        {"HintBarDlg", "Enabled", Format("%d", settings.showHintBar)},
        {"PlainticketDlg", "Enabled", Format("%d", settings.inbuiltOrder)},
        {"PlainticketDlg", "ShowDeepQuotation", Format("%d", settings.showDeepQuotation)},
        {kWindowSection, "ClearHintMaxTime", Format("%d", system.clearHintMaxTime)},
        {kWindowSection, "ClearHintMinTime", Format("%d", system.clearHintMinTime)},
        {kWindowSection, "HintSoundType", Format("%d", system.hintSoundType)},
        {kWindowSection, "WinColor", Format("%x", system.winColor)},
        {kWindowSection, "LossColor", Format("%x", system.lossColor)},
        {kWindowSection, "BuyColor", Format("%x", system.buyColor)},
        {kWindowSection, "SellColor", Format("%x", system.sellColor)},
        {kWindowSection, "ShowBubbleInfo", Format("%d", system.showBubbleInfo)},
    };
}

bool HasWindowSize(const std::string& path) {
    const IniFile window(path, kWindowSection);
    return window.Has("WindowWidth") && window.Has("WindowHeight");
}

bool IsUsableSize(int width, int height) {
    return width >= kSmallestWindowWidth && height >= kSmallestWindowHeight && width <= kLargestWindowSide &&
           height <= kLargestWindowSide;
}

// The place and size of the installation's file, or a built-in size that has room for everything.
void TakeUsablePlacement(const std::string& installed, FrameSettings& settings) {
    settings.windowX = settings.windowY = 0;
    settings.windowWidth = kSmallestWindowWidth * 2;
    settings.windowHeight = kSmallestWindowHeight * 2;
    if (installed.empty()) return;
    const IniFile window(installed, kWindowSection);
    const int width = window.Int("WindowWidth");
    const int height = window.Int("WindowHeight");
    if (!IsUsableSize(width, height)) return;
    settings.windowX = window.Int("WindowPx");
    settings.windowY = window.Int("WindowPy");
    settings.windowWidth = width;
    settings.windowHeight = height;
}

bool IsUsablePaneHeight(int height) {
    return height >= 0 && height <= kLargestPaneHeight;
}

}  // namespace

std::string InstalledFramePath() {
    return GetHostFolder() + "\\Config\\Default\\Frame.ini";
}

// The trader's file where it can be used; the installation's copy, or the built-in defaults, where it cannot.
FrameSettings FrameFile::ReadFrameIni(const std::string& path, const LogOpener& openLog) {
    m_path = path;
    m_asRead = {};
    m_keepFile = false;
    std::vector<std::string> faults;
    const std::string installed = InstalledFramePath();
    const bool installedServes = path != installed && HasWindowSize(installed);
    const std::optional<std::string> contents = ReadFileContents(path);
    std::string source = path;
    if (!HasWindowSize(path)) {
        faults.push_back(FileExists(path) ? Format("[%s]中没有主窗口的大小", kWindowSection) : "文件不存在");
        // The exit writes the settings whole over it, so what the trader had in it is kept aside first.
        if (!contents.value_or("").empty()) {
            const std::string copy = KeepDamagedCopy(path);
            faults.push_back(copy.empty() ? "未能另存原文件，退出时不会覆盖它" : "原文件已另存为" + copy);
            m_keepFile = copy.empty();
        }
        if (installedServes) source = installed;
    }
    // A file that cannot be read just now may be sound: the exit then changes only its own keys in it.
    m_writeBasis = !contents && FileExists(path) ? path : source;

    const IniFile window(source, kWindowSection);
    ReadWindowAndLog(window, m_asRead);
    if (!IsUsableSize(m_asRead.windowWidth, m_asRead.windowHeight)) {
        if (source == path) {
            faults.push_back(Format("主窗口的大小%dx%d不能用", m_asRead.windowWidth, m_asRead.windowHeight));
        }
        TakeUsablePlacement(installedServes ? installed : std::string(), m_asRead);
    }

    m_readWhole = openLog(m_asRead.log);
    if (!m_readWhole && m_asRead.log.folder != kDefaultLogFolder) {
        faults.push_back(Format("日志文件夹%s不能用，日志和提示信息改写在%s", m_asRead.log.folder, kDefaultLogFolder));
        m_asRead.log.folder = kDefaultLogFolder;
        m_readWhole = openLog(m_asRead.log);
    }
    if (m_readWhole) {
        ReadHintsAndColors(window, m_asRead);
        ReadPanes(source, m_asRead);
    }
    const auto keepUsable = [&](int& height, const char* section, int fallback) {
        if (IsUsablePaneHeight(height)) return;
        faults.push_back(Format("[%s]中Height=%d不能用", section, height));
        height = fallback;
    };
    keepUsable(m_asRead.menuBarHeight, "MenuBar", kMenuBarHeight);
    keepUsable(m_asRead.bottomStripHeight, "AddWindow", kBottomStripHeight);

    m_damage.clear();
    for (const std::string& fault : faults) m_damage += (m_damage.empty() ? "" : "；") + fault;
    if (!m_damage.empty()) {
        m_damage = Format("主窗口配置文件%s有误：%s。%s", path, m_damage,
                          source == installed ? "已改用安装时的设置。" : "已改用能用的设置。");
    }
    return m_asRead;
}

// Where the installation's copy served, the file is written whole from it, so that the next start finds every
// setting that this one had, and not only the ones that the trader can change.
bool FrameFile::WriteBack(const FrameSettings& settings) const {
    if (m_path.empty()) return true;
    if (m_keepFile) return false;
    IniEdits edits(m_path, m_writeBasis);
    const auto write = [&](const SavedKey& saved) { edits.Set(saved.section, saved.key, saved.text); };
    std::ranges::for_each(KeysBeforeLog(settings), write);

    const std::vector<SavedKey> atStart = KeysAfterLog(m_asRead);
    const std::vector<SavedKey> now = KeysAfterLog(settings);
    for (std::size_t index = 0; index < now.size(); ++index) {
        if (m_readWhole || now[index].text != atStart[index].text) write(now[index]);
    }
    return edits.Write();
}
