#include "bus/tables/batch_order_relations.h"

#include <mutex>

#include "bus/files.h"
#include "bus/tables/table_access.h"
#include "bus/text.h"

namespace {

// The file is an owner, a header, and `capacity` relations of which the first `count` are in use.
struct StoredOwner {
    char key[10];  // not terminated when it is full
};

struct StoredHeader {
    std::int32_t capacity;
    std::int32_t count;
};
static_assert(sizeof(StoredOwner) == 10 && sizeof(StoredHeader) == 8);

StoredOwner ToStored(std::string_view ownerKey) {
    StoredOwner owner{};
    ownerKey.copy(owner.key, sizeof owner.key);
    return owner;
}

BatchOrderRelationStore* Store() {
    GlobalTableSet* tables = GetGlobalTableSet();
    return tables ? &tables->batchOrderRelations : nullptr;
}

}  // namespace

int BatchOrderRelationStore::NextSequence() {
    const std::lock_guard lock(*this);
    return m_sequence = m_sequence < INT32_MAX ? m_sequence + 1 : 1;
}

bool BatchOrderRelationStore::Add(const BatchOrderRelation& relation) {
    const std::lock_guard lock(*this);
    if (!m_relations.Add(relation)) return false;
    Save();
    return true;
}

std::optional<BatchOrderRelation> BatchOrderRelationStore::Find(std::string_view exchange,
                                                                std::string_view orderingSeat,
                                                                std::string_view orderNumber) {
    const std::lock_guard lock(*this);
    return CopyIfFound(m_relations.Find([&](const BatchOrderRelation& relation) {
        return FieldText(relation.exchange) == exchange && FieldText(relation.orderingSeat) == orderingSeat &&
               FieldText(relation.orderNumber) == orderNumber;
    }));
}

std::vector<BatchOrderRelation> BatchOrderRelationStore::Relations() {
    const std::lock_guard lock(*this);
    const std::span<BatchOrderRelation> relations = m_relations.Records();
    return {relations.begin(), relations.end()};
}

bool BatchOrderRelationStore::Load(const std::string& folder, std::string_view ownerKey) {
    const std::string path = Format("%s\\tbBatchOrderRelation.dat", folder);
    if (path.size() >= sizeof m_path || !ClaimFolder(folder)) return false;

    const std::lock_guard lock(*this);
    CopyText(m_path, path);
    CopyText(m_ownerKey, ownerKey);
    m_relations.Clear();
    if (!FileExists(path)) return true;

    const std::string contents = ReadFileContents(path).value_or("");
    std::string_view bytes = contents;
    StoredOwner owner;
    if (!TakeRecord(bytes, owner)) return false;
    const StoredOwner ourOwner = ToStored(FieldText(m_ownerKey));
    return FieldText(owner.key) != FieldText(ourOwner.key) || ReadRelations(bytes);
}

bool BatchOrderRelationStore::ReadRelations(std::string_view bytes) {
    StoredHeader header;
    if (!TakeRecord(bytes, header) || header.count < 0 || header.count > header.capacity ||
        static_cast<std::size_t>(header.capacity) > bytes.size() / sizeof(BatchOrderRelation)) {
        return false;
    }
    m_sequence = 0;
    for (int index = 0; index < header.count; ++index) {
        BatchOrderRelation relation;
        if (!TakeRecord(bytes, relation) || !m_relations.Add(relation)) return false;
        m_sequence = std::max(m_sequence, relation.batchNumber);
    }
    return true;
}

bool BatchOrderRelationStore::Save() {
    const std::lock_guard lock(*this);
    if (FieldText(m_path).empty() || FieldText(m_ownerKey).empty()) return false;

    const StoredHeader header{.capacity = std::max(m_relations.Capacity(), m_relations.kGrowStep),
                              .count = static_cast<std::int32_t>(m_relations.Records().size())};
    std::string contents(BytesOf(ToStored(FieldText(m_ownerKey))));
    contents += BytesOf(header);
    for (const BatchOrderRelation& relation : m_relations.Records()) contents += BytesOf(relation);
    contents.append((header.capacity - header.count) * sizeof(BatchOrderRelation), '\0');
    return ReplaceFileContents(m_path, contents);
}

int NextBatchOrderSequence() {
    BatchOrderRelationStore* store = Store();
    return store ? store->NextSequence() : 0;
}

bool AddBatchOrderRelation(const BatchOrderRelation& relation) {
    BatchOrderRelationStore* store = Store();
    return store && store->Add(relation);
}

std::optional<BatchOrderRelation> FindBatchOrderRelation(std::string_view exchange, std::string_view orderingSeat,
                                                         std::string_view orderNumber) {
    BatchOrderRelationStore* store = Store();
    return store ? store->Find(exchange, orderingSeat, orderNumber) : std::nullopt;
}

std::vector<BatchOrderRelation> GetBatchOrderRelations() {
    BatchOrderRelationStore* store = Store();
    return store ? store->Relations() : std::vector<BatchOrderRelation>();
}

bool LockBatchOrderRelations() {
    BatchOrderRelationStore* store = Store();
    if (store) store->lock();
    return store != nullptr;
}

bool UnlockBatchOrderRelations() {
    BatchOrderRelationStore* store = Store();
    if (store) store->unlock();
    return store != nullptr;
}

bool LoadBatchOrderRelations(const std::string& folder, std::string_view ownerKey) {
    BatchOrderRelationStore* store = Store();
    return store && store->Load(folder, ownerKey);
}

bool SaveBatchOrderRelations() {
    BatchOrderRelationStore* store = Store();
    return store && store->Save();
}
