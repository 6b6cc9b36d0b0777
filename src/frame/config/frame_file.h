#pragma once

#include <functional>
#include <string>

#include "frame/config/frame_settings.h"

// The ini file behind the frame's settings.
class FrameFile {
public:
    using LogOpener = std::function<bool(const LogSettings&)>;

    // The log is opened half way through; when that fails, the rest of the file stays unread.
    FrameSettings ReadFrameIni(const std::string& path, const LogOpener& openLog);

    // A key that was not read is written only when the trader has changed its setting.
    void WriteBack(const FrameSettings& settings) const;

private:
    std::string m_path;
    FrameSettings m_asRead;
    bool m_readWhole = false;
};
