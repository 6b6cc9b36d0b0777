// A server request with its replies, as it travels between a module and the communication module.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>

#include "bus/cell_block.h"

class Monitor;

// The numbers of the connections, which a record names.
inline constexpr int kTradeConnection = 0;
inline constexpr int kQuoteConnection = 1;

// Asked on the connection's thread after a command was refused and more are to follow: whether to go on.
using ContinuationCallback = bool(WINAPI*)(int commandsDone, const char* requestLine, const char* statusLine);

enum class RequestState : std::uint8_t { Built, Sending, Done };

// Lives in frame memory, and belongs to one thread at a time: the builder's, the connection's, then the reader's.
struct RequestRecord {
    std::int32_t connection;
    std::int32_t priority;  // a request goes before those of a lower priority
    std::int32_t queuedAt;  // seconds since local midnight
    RequestState state;
    bool aborted;  // displaced by a request of a higher priority while it was being sent
    bool failed;   // a command was not carried out; see errorText
    char errorText[kCellSize + 1];
    RequestLineBlock* commands;
    ResultSet* results;
    RequestRecord* previous;  // the links of the connection's queue
    RequestRecord* next;
    Monitor* waiter;       // where the sender waits until this is null again; null for an asynchronous request
    char replyModule[64];  // where a finished asynchronous record is delivered
    char replyCommand[64];
    std::uint16_t replyKind;  // the sender's own code for what it asked
    bool neverLeft;           // failed before its first line went out: nothing of it reached the server
    union {
        RequestLineBlock* nextCommand;  // while queued
        ResultSet* currentResult;       // while a ReplyReader is attached
    };
    std::int32_t commandCount;
    std::int32_t commandsDone;
    ContinuationCallback continuation;
    char name[64];      // names the request in failure texts and logs
    char context[256];  // what an asynchronous sender keeps for its reply reader
};

static_assert(offsetof(RequestRecord, errorText) == 15 && offsetof(RequestRecord, commands) == 1040);
static_assert(!kIs32Bit ||
              (offsetof(RequestRecord, replyModule) == 1060 && offsetof(RequestRecord, replyKind) == 1188));
static_assert(!kIs32Bit || (offsetof(RequestRecord, continuation) == 1204 && offsetof(RequestRecord, context) == 1272));
static_assert(!kIs32Bit || sizeof(RequestRecord) == 1528);
static_assert(offsetof(RequestRecord, neverLeft) == offsetof(RequestRecord, replyKind) + 2);  // in the padding

// The failure text of a request whose connection was closed before its first line went out. It is for the trader:
// whether the request left is told by RequestRecord::neverLeft.
inline constexpr char kNotConnected[] = "还没有建立连接！";

// Frees the record with its commands and results; false for null.
bool FreeRequestRecord(RequestRecord* record);

struct RequestRecordDeleter {
    void operator()(RequestRecord* record) const { FreeRequestRecord(record); }
};
using OwnedRequest = std::unique_ptr<RequestRecord, RequestRecordDeleter>;
