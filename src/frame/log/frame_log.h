#pragma once

#include <atomic>
#include <string_view>

#include "bus/records/messages.h"
#include "frame/config/frame_settings.h"
#include "outside/jotter.h"
#include "winkit/handles.h"

// The log of the whole terminal. The host's thread opens and closes it; any thread may write.
class FrameLog {
public:
    bool Open(const LogSettings& settings);
    void Close();
    void SetLevel(int level) { m_level = level; }

    // Drops the entry unless its type is switched on. Passwords in a protocol trace are masked.
    void Write(LogType type, std::string_view text);
    void WriteAlways(std::string_view text);

private:
    bool Accepts(LogType type) const;
    std::string AcquireInstanceSuffix(std::string_view head);

    CLog m_writer;
    KernelHandle m_instanceSemaphore;
    std::atomic<int> m_level = 0;
    std::atomic<bool> m_interfaceTrace = false;
    std::atomic<bool> m_protocolTrace = false;
};

extern FrameLog theLog;
