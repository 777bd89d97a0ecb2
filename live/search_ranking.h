#pragma once
// SearchRanking: a search order's rows as last read, best first, each with its score. A read
// after a commit scores only the rows whose searched fields changed or that are new (the table
// tells which: store::RowChanges), drops the rows gone and merges the rows scored again into the
// order of the others, which keep their scores and their places: the order it gives is the order
// of scoring every row again.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/store/record_view.h"
#include "framework/store/row_changes.h"

namespace zrv::live {

class SearchRanking {
public:
    struct Score {
        int score = 0;              // higher first
        bool in_one_field = false;  // of equal scores, these first
    };
    // Scores a row as the table's changes decoded it (its key and the searched fields).
    using Scorer = std::function<Score(const store::RecordView::Row&)>;

    // Reads the rows of the view's table again, for the searched fields: every row when nothing
    // is kept, else only the rows that changed since the last read. Rows of equal score (and
    // equal in_one_field) stand in the view's key order. False when a read failed: nothing is
    // kept then.
    bool read(store::RecordView& view, const std::vector<int>& fields, const Scorer& score);
    // A commit came between the last read of the rows and its read of the key order, which may
    // then disagree on a row's key: the next read keeps the scores, reads the key order again
    // and sorts every row by it.
    void doubt() { doubted_ = true; }
    void clear();
    // The rows' positions, best first.
    const std::vector<std::int64_t>& positions() const { return positions_; }

private:
    struct Entry {
        std::int64_t position = 0;
        Score score;
        std::int64_t rank = 0;  // its place in the view's key order as last read
        bool scored = false;    // scored again by the read going on
        bool gone = false;      // not found by the read going on
    };
    bool read_changes(store::RecordView& view, const std::vector<int>& fields, const Scorer& score);
    bool before(const Entry& a, const Entry& b) const;
    std::size_t new_slot(std::int64_t position);
    std::size_t slot_of(std::int64_t position) const;

    std::unique_ptr<store::RowChanges> changes_;
    std::vector<Entry> entries_;  // by slot
    std::vector<std::size_t> free_slots_;
    // Position and slot of every row, in the order of positions.
    std::vector<std::pair<std::int64_t, std::size_t>> by_position_;
    std::vector<std::size_t> order_;  // slots, best first
    std::vector<std::int64_t> positions_;
    bool doubted_ = false;
};

}  // namespace zrv::live
