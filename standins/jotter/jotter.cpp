// A plain text file, named after the day on which it was opened, with one line an entry. No file is ever deleted.
#include "outside/jotter.h"

#include <mutex>

#include "bus/append_file.h"
#include "bus/files.h"
#include "bus/text.h"

struct CLog::State {
    std::mutex lock;
    std::string pathHead;
    std::string extension;
    AppendFile file;
};

CLog::CLog() : m_state(new State) {}

CLog::~CLog() {
    delete m_state;
}

int CLog::SetFileMode(const char* folder, const char* head, const char* extension, int, int) {
    const std::lock_guard lock(m_state->lock);
    m_state->pathHead = Format("%s\\%s", folder, head);
    m_state->extension = extension;
    return MakePath(folder);
}

int CLog::OpenLogFile(const char*) {
    SYSTEMTIME now;
    GetLocalTime(&now);
    const std::lock_guard lock(m_state->lock);
    const std::string path =
        Format("%s%04d%02d%02d%s", m_state->pathHead, now.wYear, now.wMonth, now.wDay, m_state->extension);
    m_state->file = AppendFile(path);
    return static_cast<bool>(m_state->file);
}

int CLog::WriteLog(int, const char* text) {
    SYSTEMTIME now;
    GetLocalTime(&now);
    const std::string line =
        Format("%02d:%02d:%02d.%03d %s\r\n", now.wHour, now.wMinute, now.wSecond, now.wMilliseconds, text);
    const std::lock_guard lock(m_state->lock);
    return m_state->file.Append(line);
}

// Nothing is buffered, and the file has no head.
int CLog::FlushSaveFileHead() {
    return 1;
}

void CLog::CloseLogFile() {
    const std::lock_guard lock(m_state->lock);
    m_state->file = {};
}
