// The Jotter log library, which the frame links against.
#pragma once

// One log file. Any thread may write. A result of 0 is a failure.
class CLog {
public:
    CLog();
    CLog(const CLog&) = delete;
    CLog& operator=(const CLog&) = delete;
    ~CLog();

    // Files go into `folder`, which is made if need be, under names that start with `head`.
    int SetFileMode(const char* folder, const char* head, const char* extension, int mode, int keepDays);
    // The empty name lets the library choose one.
    int OpenLogFile(const char* name);
    // The text is never taken as a format.
    int WriteLog(int type, const char* text);
    int FlushSaveFileHead();
    void CloseLogFile();

private:
    struct State;
    State* m_state;
};
