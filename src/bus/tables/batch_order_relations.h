// Which batch each order of a batch order belongs to. Any thread may use these.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bus/tables/record_table.h"

struct BatchOrderRelation {
    char exchange[2]{};
    char orderingSeat[20]{};
    char orderNumber[22]{};
    std::int32_t batchNumber{};
    std::int32_t place{};  // within the batch, from 1
};
static_assert(sizeof(BatchOrderRelation) == 52 && offsetof(BatchOrderRelation, batchNumber) == 44);

// The table set's member behind the functions below. Until it is loaded it has no file.
class BatchOrderRelationStore {
public:
    BatchOrderRelationStore() { InitializeCriticalSection(&m_lock); }
    ~BatchOrderRelationStore() { DeleteCriticalSection(&m_lock); }

    // Named for std::lock_guard. A thread may take the lock again.
    void lock() { EnterCriticalSection(&m_lock); }
    void unlock() { LeaveCriticalSection(&m_lock); }

    int NextSequence();
    bool Add(const BatchOrderRelation& relation);
    std::optional<BatchOrderRelation> Find(std::string_view exchange, std::string_view orderingSeat,
                                           std::string_view orderNumber);
    std::vector<BatchOrderRelation> Relations();

    bool Load(const std::string& folder, std::string_view ownerKey);
    bool Save();

private:
    bool ReadRelations(std::string_view bytes);

    CRITICAL_SECTION m_lock;
    std::int32_t m_sequence = 0;
    RecordTable<BatchOrderRelation> m_relations;
    char m_path[MAX_PATH] = {};
    char m_ownerKey[12] = {};
};

// The first batch is 1; 0 without a table set.
int NextBatchOrderSequence();

// Also saves the store, when it has a file.
bool AddBatchOrderRelation(const BatchOrderRelation& relation);
std::optional<BatchOrderRelation> FindBatchOrderRelation(std::string_view exchange, std::string_view orderingSeat,
                                                         std::string_view orderNumber);

// A copy, in the order of adding; reading it needs no lock.
std::vector<BatchOrderRelation> GetBatchOrderRelations();

// Keeps the batch sender from adding in between several calls.
bool LockBatchOrderRelations();
bool UnlockBatchOrderRelations();

// Replaces the relations by those of the folder's file. A missing file, or another owner's, leaves none; so does a
// damaged one, which also fails.
bool LoadBatchOrderRelations(const std::string& folder, std::string_view ownerKey);
bool SaveBatchOrderRelations();
