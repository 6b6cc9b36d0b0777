#pragma once

#include <optional>
#include <string>

#include "winkit/handles.h"

// A program that ends with this object, and also when the process that started it dies.
class ChildProcess {
public:
    enum class Output { Discard, Keep };

    ~ChildProcess() { Kill(); }

    bool Start(const std::string& path, const std::string& arguments = {}, Output output = Output::Discard);
    DWORD Id() const { return m_id; }
    // Of the kept output; empty at its end.
    std::string ReadLine();
    // The exit code; none while it is still running after that time, or was never started.
    std::optional<DWORD> WaitForExit(DWORD milliseconds = INFINITE) const;
    bool IsRunning() const { return m_process && !WaitForExit(0); }
    void Kill();

private:
    KernelHandle m_job;
    KernelHandle m_process;
    KernelHandle m_output;
    DWORD m_id = 0;
};
