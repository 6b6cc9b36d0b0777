#pragma once

#include <functional>
#include <string>

#include "frame/config/frame_settings.h"

// The installation's own frame file, which nothing writes: it serves where the trader's cannot.
std::string InstalledFramePath();

// The ini file behind the frame's settings.
class FrameFile {
public:
    using LogOpener = std::function<bool(const LogSettings&)>;

    // The log is opened half way through, in the default folder when the file's cannot be used; when that fails too,
    // the rest of the file stays unread. A file without the window's size gives way to the installation's copy, and
    // a size or pane height that leaves no room for the order area to a usable one.
    FrameSettings ReadFrameIni(const std::string& path, const LogOpener& openLog);
    // For the trader: which file, what is wrong with it and what serves instead; empty when it was sound.
    const std::string& Damage() const { return m_damage; }

    // A key that was not read is written only when the trader has changed its setting. The file is written whole or
    // not at all; false when it could not be written.
    bool WriteBack(const FrameSettings& settings) const;
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
    // What the exit writes the settings into a copy of: the file that they were read from, the trader's or the
    // installation's, unless the trader's could not be read at the start.
    std::string m_writeBasis;
    bool m_keepFile = false;  // a damaged file that could not be kept aside: the exit leaves it as it was
    std::string m_damage;
    FrameSettings m_asRead;
    bool m_readWhole = false;
};
