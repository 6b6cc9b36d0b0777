/*
 * Wraps one stream in a compound file and takes it out again, working on a block of global memory
 * instead of a disk file. Both ways chain the system calls so that the first failure gives an
 * empty result.
 */
#include "controls/spreadsheet/compound_file.h"

#include <ole2.h>
#include <wrl/client.h>

using Microsoft::WRL::ComPtr;

namespace {

constexpr DWORD kCreateMode = STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE;
constexpr DWORD kReadMode = STGM_READ | STGM_SHARE_EXCLUSIVE;

bool WriteStream(ILockBytes* memory, std::string_view contents, const wchar_t* name) {
    ComPtr<IStorage> storage;
    // Both are released on return, the stream before its storage, so PackCompoundFile reads the
    // memory once nothing holds the file open.
    ComPtr<IStream> stream;
    return SUCCEEDED(StgCreateDocfileOnILockBytes(memory, kCreateMode, 0, &storage)) &&
           SUCCEEDED(storage->CreateStream(name, kCreateMode, 0, 0, &stream)) &&
           SUCCEEDED(stream->Write(contents.data(), contents.size(), nullptr)) &&
           SUCCEEDED(storage->Commit(STGC_DEFAULT));
}

}  // namespace

std::optional<std::string> PackCompoundFile(std::string_view stream, const wchar_t* name) {
    ComPtr<ILockBytes> memory;
    STATSTG status;
    if (FAILED(CreateILockBytesOnHGlobal(nullptr, TRUE, &memory)) || !WriteStream(memory.Get(), stream, name) ||
        FAILED(memory->Stat(&status, STATFLAG_NONAME))) {
        return std::nullopt;
    }
    // The size is taken after the write, when the memory has grown to the whole file.
    std::string file(status.cbSize.LowPart, '\0');
    ULONG read = 0;
    if (FAILED(memory->ReadAt({}, file.data(), file.size(), &read)) || read != file.size()) return std::nullopt;
    return file;
}

std::optional<std::string> UnpackCompoundFile(std::string_view file, const wchar_t* name) {
    ComPtr<ILockBytes> memory;
    ComPtr<IStorage> storage;
    ComPtr<IStream> stream;
    STATSTG status;
    // A stream cannot be larger than its file; checking that keeps a damaged size from asking for
    // a huge buffer.
    if (FAILED(CreateILockBytesOnHGlobal(nullptr, TRUE, &memory)) ||
        FAILED(memory->WriteAt({}, file.data(), file.size(), nullptr)) ||
        FAILED(StgOpenStorageOnILockBytes(memory.Get(), nullptr, kReadMode, nullptr, 0, &storage)) ||
        FAILED(storage->OpenStream(name, nullptr, kReadMode, 0, &stream)) ||
        FAILED(stream->Stat(&status, STATFLAG_NONAME)) || status.cbSize.QuadPart > file.size()) {
        return std::nullopt;
    }
    std::string contents(status.cbSize.LowPart, '\0');
    ULONG read = 0;
    // A short read counts as failure.
    if (FAILED(stream->Read(contents.data(), contents.size(), &read)) || read != contents.size()) return std::nullopt;
    return contents;
}
