#include "frame/config/frame_file.h"

#include <algorithm>
#include <climits>

#include "bus/ini_file.h"
#include "bus/text.h"

namespace {

constexpr char kWindowSection[] = "FrameWindow";
constexpr int kHighestLogLevel = 3;
constexpr int kMostWaveFiles = 31;
constexpr int kMostLamps = 16;  // one for each logical connection
constexpr int kMsPerSecond = 1000;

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
        .folder = window.Text("LogPathname", ".\\Log"),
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
    settings.bottomStripHeight = read("AddWindow", "Height", 28);
    settings.menuBarEnabled = read("MenuBar", "Enabled", 1);
    settings.menuBarHeight = read("MenuBar", "Height", 22);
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

}  // namespace

FrameSettings FrameFile::ReadFrameIni(const std::string& path, const LogOpener& openLog) {
    const IniFile window(path, kWindowSection);
    m_path = path;
    m_asRead = {};
    ReadWindowAndLog(window, m_asRead);
    m_readWhole = openLog(m_asRead.log);
    if (m_readWhole) {
        ReadHintsAndColors(window, m_asRead);
        ReadPanes(path, m_asRead);
    }
    return m_asRead;
}

void FrameFile::WriteBack(const FrameSettings& settings) const {
    if (m_path.empty()) return;
    const auto write = [&](const SavedKey& saved) { IniFile(m_path, saved.section).SetText(saved.key, saved.text); };
    std::ranges::for_each(KeysBeforeLog(settings), write);

    const std::vector<SavedKey> atStart = KeysAfterLog(m_asRead);
    const std::vector<SavedKey> now = KeysAfterLog(settings);
    for (std::size_t index = 0; index < now.size(); ++index) {
        if (m_readWhole || now[index].text != atStart[index].text) write(now[index]);
    }
}
