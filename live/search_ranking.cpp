/*
 * Keeps a search order's rows ranked best first across reads, scoring again only the rows a
 * store::RowChanges reports. Each row's Entry lives in a reusable slot of entries_, by_position_
 * maps positions to slots in sorted order for binary search, order_ lists slots best first, and
 * positions_ copies their positions out. read wraps read_changes so that a throw clears
 * everything. read_changes collects the scored, added and gone rows, updates by_position_,
 * refreshes key ranks when needed, then rebuilds order_ by a merge or by a full sort.
 */
#include "live/search_ranking.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace zrv::live {

// Forgets the RowChanges' kept state along with the ranking, so the two always agree on which rows
// are kept.
void SearchRanking::clear() {
    if (changes_) changes_->forget();
    entries_.clear();
    free_slots_.clear();
    by_position_.clear();
    order_.clear();
    positions_.clear();
    doubted_ = false;
}

// Strict order: higher score first, then in_one_field, then lower rank. Example: two rows scoring
// 5, both in one field, with ranks 3 and 7: the rank 3 row comes first.
bool SearchRanking::before(const Entry& a, const Entry& b) const {
    if (a.score.score != b.score.score) return a.score.score > b.score.score;
    if (a.score.in_one_field != b.score.in_one_field) return a.score.in_one_field;
    return a.rank < b.rank;
}

// slot starts at entries_.size(), the index emplace_back fills; a freed slot is reused instead,
// and either way it is reset to a fresh Entry.
std::size_t SearchRanking::new_slot(std::int64_t position) {
    std::size_t slot = entries_.size();
    if (free_slots_.empty()) {
        entries_.emplace_back();
    } else {
        slot = free_slots_.back();
        free_slots_.pop_back();
    }
    entries_[slot] = Entry{.position = position};
    return slot;
}

std::size_t SearchRanking::slot_of(std::int64_t position) const {
    // Pairing with slot 0 makes lower_bound land on the first pair of that position, since slots
    // compare only after positions; entries_.size() means not found.
    const auto at = std::lower_bound(by_position_.begin(), by_position_.end(), std::make_pair(position, std::size_t{0}));
    return at != by_position_.end() && at->first == position ? at->second : entries_.size();
}

bool SearchRanking::read(store::RecordView& view, const std::vector<int>& fields, const Scorer& score) {
    // A read that throws (a scorer's failure, memory running out) leaves nothing half kept: the
    // next read starts afresh.
    try {
        return read_changes(view, fields, score);
    } catch (...) {
        clear();
        throw;
    }
}

bool SearchRanking::read_changes(store::RecordView& view, const std::vector<int>& fields, const Scorer& score) {
    // A different table, key or field list makes every kept score meaningless, so all is cleared
    // and the changes are tracked anew.
    if (!changes_ || &changes_->table() != &view.table() || changes_->key() != view.key() || changes_->fields() != fields) {
        clear();
        changes_ = std::make_unique<store::RowChanges>(view.table(), view.key(), fields);
    }
    std::vector<std::size_t> scored;  // slots
    std::vector<std::pair<std::int64_t, std::size_t>> added;
    std::vector<std::int64_t> gone_positions;
    // This read consumes the doubt; it forces the key order to be read again and every row to be
    // sorted.
    const bool doubted = std::exchange(doubted_, false);
    bool ranks_moved = doubted;  // a row is new or its key changed
    const bool ok = changes_->look(
        [&](const store::RowChanges::Change& change) {
            // A look afresh gives again the rows kept from before it: they keep their slots.
            std::size_t slot = slot_of(change.row.position);
            if (slot == entries_.size()) {
                slot = new_slot(change.row.position);
                added.emplace_back(change.row.position, slot);
            }
            ranks_moved = ranks_moved || change.added || change.key_moved;
            Entry& e = entries_[slot];
            e.score = score(change.row);
            e.scored = true;
            scored.push_back(slot);
        },
        gone_positions);
    if (!ok) {
        clear();
        return false;
    }
    // A look afresh reports every current row, so a kept row it did not score is gone.
    if (changes_->afresh())
        for (const auto& [position, slot] : by_position_)
            if (!entries_[slot].scored) gone_positions.push_back(position);
    // Nothing changed, so order_ and positions_ still hold.
    if (scored.empty() && gone_positions.empty() && !doubted) return true;
    std::vector<std::size_t> gone;
    for (const std::int64_t position : gone_positions)
        if (const std::size_t slot = slot_of(position); slot < entries_.size()) {
            entries_[slot].gone = true;
            gone.push_back(slot);
        }
    if (!gone.empty() || !added.empty()) {
        std::erase_if(by_position_, [&](const auto& p) { return entries_[p.second].gone; });
        const auto middle = by_position_.insert(by_position_.end(), added.begin(), added.end());
        std::inplace_merge(by_position_.begin(), middle, by_position_.end());
    }
    if (ranks_moved) {
        // The key order read again: a row is placed among the rows of its score by it.
        const std::optional<std::vector<std::int64_t>> in_order = view.positions();
        // The key order must name exactly the kept rows; a count mismatch or an unknown position
        // leaves the ranks unusable.
        if (!in_order || in_order->size() != by_position_.size()) {
            clear();
            return false;
        }
        for (std::size_t i = 0; i < in_order->size(); ++i) {
            const std::size_t slot = slot_of((*in_order)[i]);
            if (slot == entries_.size()) {
                clear();
                return false;
            }
            entries_[slot].rank = static_cast<std::int64_t>(i);
        }
    }
    // The rows that did not move keep their order; those scored again are merged into it. After
    // a doubted read the kept order may not be the key order's: every row is sorted again.
    const auto better = [&](std::size_t a, std::size_t b) { return before(entries_[a], entries_[b]); };
    if (doubted) {
        order_.clear();
        for (const auto& [position, slot] : by_position_) order_.push_back(slot);
        std::sort(order_.begin(), order_.end(), better);
    } else {
        // Rows not scored again keep their relative order in stay, so sorting only the scored
        // slots and merging gives the order of a full sort.
        std::sort(scored.begin(), scored.end(), better);
        std::vector<std::size_t> stay;
        stay.reserve(by_position_.size());
        for (const std::size_t slot : order_)
            if (!entries_[slot].gone && !entries_[slot].scored) stay.push_back(slot);
        order_.clear();
        order_.reserve(by_position_.size());
        std::merge(stay.begin(), stay.end(), scored.begin(), scored.end(), std::back_inserter(order_), better);
    }
    // Flags are reset and gone slots freed only now, because building stay reads them.
    for (const std::size_t slot : scored) entries_[slot].scored = false;
    for (const std::size_t slot : gone) {
        entries_[slot] = Entry{};
        free_slots_.push_back(slot);
    }
    positions_.resize(order_.size());
    for (std::size_t i = 0; i < order_.size(); ++i) positions_[i] = entries_[order_[i]].position;
    return true;
}

}  // namespace zrv::live
