#pragma once
// RowChanges: which records of a table another program added, changed or removed since the last
// look, judged by a few of their fields and a key, without reading whole records: for a list
// that keeps what it made of every record of a long table (a search order's scores) and must
// find the few records a commit touched.
//
// A look reads, for every record, images of the stored values of the watched fields (equal
// images: equal values) and compares them with those of the last look. The fields near the front
// of a record are read from the table; a field far into a record of many columns is read from a
// key that holds it, when the table has one, since SQLite walks a record's header column by
// column up to the last column it is asked for, and a key's entry holds few columns. All of a
// look is read in one read transaction, so that it sees one state of the file.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/store/record_view.h"

namespace zrv::store {

class TableAccess;
class TableFile;

class RowChanges {
public:
    // Watches the key's fields and `fields` of the table's records.
    RowChanges(TableAccess& table, int key, std::vector<int> fields);
    ~RowChanges();
    RowChanges(const RowChanges&) = delete;
    RowChanges& operator=(const RowChanges&) = delete;

    struct Change {
        const RecordView::Row& row;  // the key's and the watched fields decoded, the others cleared
        bool added = false;          // not there at the last look (every record at the first look)
        bool key_moved = false;      // the values of its key's fields changed
    };
    // Looks again: `changed` is given every record added, or whose watched fields changed, in the
    // order of positions; `gone` is given the positions of the records no longer there. False
    // when a read failed (the table's error says why): nothing is kept then, and the next look
    // gives every record as added.
    bool look(const std::function<void(const Change&)>& changed, std::vector<std::int64_t>& gone);
    // The next look gives every record as added.
    void forget();
    // Whether the last look gave every record as added, having kept nothing from an earlier one
    // (the first look, one after a failed look or forget(), one that had to read the file
    // another way): the records it did not give are gone, whether it named them or not.
    bool afresh() const;

    const std::vector<int>& fields() const { return fields_; }
    int key() const { return key_; }
    const TableAccess& table() const { return *table_; }

    // How the table's values are read: the parts of a look (the first the table itself, each
    // other a key read whole), each part's columns; for tests and benchmarks.
    struct Part {
        std::string index;  // empty: the table itself
        std::vector<std::size_t> columns;
    };
    std::vector<Part> plan();

private:
    struct State;
    void plan_parts();  // the table is ready
    enum class Outcome { Done, Failed, KeyFailed };
    Outcome look_once(const std::function<void(const Change&)>& changed, std::vector<std::int64_t>& gone);
    TableAccess* table_;
    int key_;
    std::vector<int> fields_;
    std::unique_ptr<State> state_;
};

}  // namespace zrv::store
