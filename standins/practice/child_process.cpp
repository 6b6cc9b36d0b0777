/*
 * Runs a child program inside a job object that ends it when the job handle closes, and can read
 * the program's output through a pipe. Start ends an earlier child first, then creates the new one
 * suspended, assigns it to the job and only then resumes it. ReadLine works on the pipe alone,
 * while WaitForExit and Kill use the process handle.
 */
#include "standins/practice/child_process.h"

#include <vector>

namespace {

KernelHandle CreateClosingJob() {
    KernelHandle job(::CreateJobObjectA(nullptr, nullptr));
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    ::SetInformationJobObject(job.Handle(), JobObjectExtendedLimitInformation, &limits, sizeof limits);
    return job;
}

}  // namespace

bool ChildProcess::Start(const std::string& path, const std::string& arguments, Output output) {
    Kill();
    const bool keep = output == Output::Keep;
    STARTUPINFOEXA startup{{.cb = sizeof startup, .dwFlags = STARTF_USESTDHANDLES}};
    // This first call only reports how many bytes a list with one attribute takes; the second one
    // fills the buffer, which must live until the list is deleted below.
    SIZE_T size = 0;
    ::InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
    std::vector<char> attributes(size);
    startup.lpAttributeList = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(attributes.data());
    ::InitializeProcThreadAttributeList(startup.lpAttributeList, 1, 0, &size);

    HANDLE reading = nullptr, writing = nullptr;
    if (keep && ::CreatePipe(&reading, &writing, nullptr, 0)) {
        // Only the pipe is inherited: a copy of one of the caller's sockets would keep its connection open.
        ::SetHandleInformation(writing, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
        ::UpdateProcThreadAttribute(startup.lpAttributeList, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, &writing,
                                    sizeof writing, nullptr, nullptr);
        startup.StartupInfo.hStdOutput = startup.StartupInfo.hStdError = writing;
    }
    m_output = KernelHandle(reading);
    // The writing end closes when Start returns. If it stayed open here, ReadLine would never see
    // the end of the output after the child exits.
    const KernelHandle childsEnd(writing);

    std::string commandLine = '"' + path + "\" " + arguments;
    PROCESS_INFORMATION process{};
    // Suspended, so that the child cannot run or start programs of its own before it belongs to
    // the job. Handles are inherited only when output is kept.
    const bool started = ::CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, keep,
                                          CREATE_SUSPENDED | DETACHED_PROCESS | EXTENDED_STARTUPINFO_PRESENT, nullptr,
                                          nullptr, &startup.StartupInfo, &process);
    ::DeleteProcThreadAttributeList(startup.lpAttributeList);
    const KernelHandle thread(process.hThread);
    m_process = KernelHandle(process.hProcess);
    m_id = process.dwProcessId;
    if (!started) return false;
    m_job = CreateClosingJob();
    ::AssignProcessToJobObject(m_job.Handle(), m_process.Handle());
    ::ResumeThread(thread.Handle());
    return true;
}

std::string ChildProcess::ReadLine() {
    std::string line;
    char byte = 0;
    DWORD count = 0;
    // Output of "a\r\nb" gives "a", then "b", then an empty string. A blank line also gives an
    // empty string, so the result alone does not tell it from the end.
    while (::ReadFile(m_output.Handle(), &byte, 1, &count, nullptr) && count == 1 && byte != '\n') {
        if (byte != '\r') line += byte;
    }
    return line;
}

std::optional<DWORD> ChildProcess::WaitForExit(DWORD milliseconds) const {
    DWORD code = 0;
    if (!m_process || ::WaitForSingleObject(m_process.Handle(), milliseconds) != WAIT_OBJECT_0) return std::nullopt;
    ::GetExitCodeProcess(m_process.Handle(), &code);
    return code;
}

void ChildProcess::Kill() {
    if (!IsRunning()) return;
    ::TerminateProcess(m_process.Handle(), EXIT_FAILURE);
    // TerminateProcess returns before the process is gone, so the wait is what makes it safe to
    // rely on the child having ended.
    WaitForExit();
}
