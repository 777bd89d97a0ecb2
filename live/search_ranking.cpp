#include "live/search_ranking.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace zrv::live {

void SearchRanking::clear() {
    entries_.clear();
    free_slots_.clear();
    by_position_.clear();
    order_.clear();
    positions_.clear();
    doubted_ = false;
}

bool SearchRanking::before(const Entry& a, const Entry& b) const {
    if (a.score.score != b.score.score) return a.score.score > b.score.score;
    if (a.score.in_one_field != b.score.in_one_field) return a.score.in_one_field;
    return a.rank < b.rank;
}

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

bool SearchRanking::read(store::RecordView& view, const std::vector<int>& fields, const Scorer& score) {
    std::vector<std::size_t> scored, gone;  // slots
    const bool doubted = std::exchange(doubted_, false);
    bool ranks_moved = doubted;  // a row is new or its key changed
    // The scan reads the rows in the order of their positions, as they are kept: the two are
    // walked side by side.
    std::vector<std::pair<std::int64_t, std::size_t>> found;
    found.reserve(by_position_.size());
    std::size_t kept = 0;
    const auto passed = [&](std::int64_t position) {
        for (; kept < by_position_.size() && by_position_[kept].first < position; ++kept) gone.push_back(by_position_[kept].second);
    };
    const bool ok = view.scan(
        fields,
        [&](const store::RecordView::Scanned& row) {
            passed(row.position);
            const bool added = kept == by_position_.size() || by_position_[kept].first != row.position;
            const std::size_t slot = added ? new_slot(row.position) : by_position_[kept++].second;
            found.emplace_back(row.position, slot);
            Entry& e = entries_[slot];
            if (!added && e.key == row.key && e.fields == row.fields) return false;
            ranks_moved = ranks_moved || added || e.key != row.key;
            e.key.assign(row.key);
            e.fields.assign(row.fields);
            e.scored = true;
            scored.push_back(slot);
            return true;
        },
        [&](const store::RecordView::Row& row) { entries_[scored.back()].score = score(row); });
    for (; kept < by_position_.size(); ++kept) gone.push_back(by_position_[kept].second);
    if (!ok) {
        clear();
        return false;
    }
    by_position_ = std::move(found);
    if (scored.empty() && gone.empty() && !doubted) return true;
    for (const std::size_t slot : gone) entries_[slot].gone = true;
    if (ranks_moved) {
        // The key order read again: a row is placed among the rows of its score by it.
        const std::optional<std::vector<std::int64_t>> in_order = view.positions();
        if (!in_order || in_order->size() != by_position_.size()) {
            clear();
            return false;
        }
        for (std::size_t i = 0; i < in_order->size(); ++i) {
            const auto at = std::lower_bound(by_position_.begin(), by_position_.end(), std::make_pair((*in_order)[i], std::size_t{0}));
            if (at == by_position_.end() || at->first != (*in_order)[i]) {
                clear();
                return false;
            }
            entries_[at->second].rank = static_cast<std::int64_t>(i);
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
        std::sort(scored.begin(), scored.end(), better);
        std::vector<std::size_t> stay;
        stay.reserve(by_position_.size());
        for (const std::size_t slot : order_)
            if (!entries_[slot].gone && !entries_[slot].scored) stay.push_back(slot);
        order_.clear();
        order_.reserve(by_position_.size());
        std::merge(stay.begin(), stay.end(), scored.begin(), scored.end(), std::back_inserter(order_), better);
    }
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
