#include "frame/log/frame_log.h"

#include "bus/password_mask.h"
#include "bus/text.h"

FrameLog theLog;

bool FrameLog::Open(const LogSettings& settings) {
    constexpr int kFileMode = 7;
    constexpr int kKeepDays = 30;
    m_level = settings.level;
    m_interfaceTrace = settings.interfaceTrace;
    m_protocolTrace = settings.protocolTrace;
    const std::string head = AcquireInstanceSuffix(settings.fileHead);
    return m_writer.SetFileMode(settings.folder.c_str(), head.c_str(), ".qzx", kFileMode, kKeepDays) &&
           m_writer.OpenLogFile("");
}

void FrameLog::Close() {
    m_writer.CloseLogFile();
    m_instanceSemaphore.Reset();
}

// Terminals on one machine write separate logs: each holds the first number whose semaphore nobody else has.
std::string FrameLog::AcquireInstanceSuffix(std::string_view head) {
    m_instanceSemaphore.Reset();
    for (int number = 0;; ++number) {
        const std::string name = Format("Dravon60_%d", number);
        KernelHandle semaphore(CreateSemaphoreA(nullptr, 1, 1, name.c_str()));
        if (semaphore && GetLastError() == ERROR_ALREADY_EXISTS) continue;
        m_instanceSemaphore = std::move(semaphore);
        return m_instanceSemaphore && number > 0 ? Format("%s_%d_", head, number) : Format("%s_", head);
    }
}

bool FrameLog::Accepts(LogType type) const {
    if (type == LogType::InterfaceTrace) return m_interfaceTrace;
    if (type == LogType::ProtocolTrace) return m_protocolTrace;
    const int level = m_level;
    return level != 0 && static_cast<int>(type) <= level;
}

void FrameLog::Write(LogType type, std::string_view text) {
    if (!Accepts(type)) return;
    type == LogType::ProtocolTrace ? WriteAlways(MaskPasswords(text)) : WriteAlways(text);
}

void FrameLog::WriteAlways(std::string_view text) {
    m_writer.WriteLog(0, std::string(text).c_str());
    m_writer.FlushSaveFileHead();
}
