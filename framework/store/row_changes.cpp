#include "framework/store/row_changes.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <utility>

#include "framework/store/store_internal.h"
#include "framework/store/table_access.h"
#include "framework/store/table_file.h"

namespace zrv::store {

namespace {

// A column this far into a record, or further, is read from a key that holds it where one does:
// walking a record's header to it costs SQLite about what reading a key's entry does.
constexpr std::size_t kFarColumn = 64;
// The most keys a look reads besides the table.
constexpr std::size_t kMostKeys = 3;
// The most values a part's statement hands its test (SQLite's limit on a function's arguments
// is 127); a part of more columns is tested on the rows the statement gives.
constexpr std::size_t kMostTested = 120;

// Images of a row's values as the file stores them, each its type, then its bytes, built in a
// buffer kept from row to row.
class ImageBuilder {
public:
    void clear() { used_ = 0; }
    std::string_view view() const { return {buffer_.data(), used_}; }
    std::size_t size() const { return used_; }
    // Whether the values' image would be `image`, found without making it.
    static bool same(std::string_view image, sqlite3_value** values, std::size_t n) {
        const char* at = image.data();
        const char* const end = at + image.size();
        for (std::size_t i = 0; i < n; ++i) {
            const int type = sqlite3_value_type(values[i]);
            if (at == end || *at != static_cast<char>(type)) return false;
            ++at;
            switch (type) {
                case SQLITE_INTEGER:
                case SQLITE_FLOAT: {
                    // Eight bytes either way, compared as one number.
                    std::uint64_t now = 0, kept = 0;
                    if (type == SQLITE_INTEGER) {
                        const std::int64_t v = sqlite3_value_int64(values[i]);
                        std::memcpy(&now, &v, sizeof now);
                    } else {
                        const double v = sqlite3_value_double(values[i]);
                        std::memcpy(&now, &v, sizeof now);
                    }
                    if (end - at < static_cast<std::ptrdiff_t>(sizeof kept)) return false;
                    std::memcpy(&kept, at, sizeof kept);
                    if (kept != now) return false;
                    at += sizeof kept;
                    break;
                }
                case SQLITE_TEXT:
                case SQLITE_BLOB: {
                    const void* data = sqlite3_value_blob(values[i]);
                    const std::uint32_t size = data ? static_cast<std::uint32_t>(sqlite3_value_bytes(values[i])) : 0;
                    std::uint32_t kept = 0;
                    if (end - at < static_cast<std::ptrdiff_t>(sizeof kept)) return false;
                    std::memcpy(&kept, at, sizeof kept);
                    at += sizeof kept;
                    if (kept != size || end - at < static_cast<std::ptrdiff_t>(size) || (size && std::memcmp(at, data, size) != 0))
                        return false;
                    at += size;
                    break;
                }
                default:
                    break;  // NULL
            }
        }
        return at == end;
    }
    void append(sqlite3_value* value) {
        const int type = sqlite3_value_type(value);
        switch (type) {
            case SQLITE_INTEGER: {
                const std::int64_t n = sqlite3_value_int64(value);
                put(type, &n, sizeof n);
                break;
            }
            case SQLITE_FLOAT: {
                const double d = sqlite3_value_double(value);
                put(type, &d, sizeof d);
                break;
            }
            case SQLITE_TEXT:
            case SQLITE_BLOB: {
                // The bytes as stored: a text's bytes asked for as a blob are neither converted
                // nor copied to end them (as asking for its text would).
                const void* data = sqlite3_value_blob(value);
                const std::uint32_t size = data ? static_cast<std::uint32_t>(sqlite3_value_bytes(value)) : 0;
                char* at = room(1 + sizeof size + size);
                *at = static_cast<char>(type);
                std::memcpy(at + 1, &size, sizeof size);
                if (size) std::memcpy(at + 1 + sizeof size, data, size);
                used_ += 1 + sizeof size + size;
                break;
            }
            default:
                put(type, nullptr, 0);  // NULL
                break;
        }
    }

private:
    char* room(std::size_t bytes) {
        if (buffer_.size() < used_ + bytes) buffer_.resize(std::max(2 * buffer_.size(), used_ + bytes + 256));
        return buffer_.data() + used_;
    }
    void put(int type, const void* bytes, std::size_t size) {
        char* at = room(1 + size);
        *at = static_cast<char>(type);
        if (size) std::memcpy(at + 1, bytes, size);
        used_ += 1 + size;
    }
    std::string buffer_;
    std::size_t used_ = 0;
};

// A part's question whether it wants a row, given the row's position and its values in the
// part's order.
struct RowTest {
    void* self = nullptr;
    bool (*wanted)(void* self, std::int64_t position, sqlite3_value** values, std::size_t n) = nullptr;
};

// The test of the statement the thread is stepping through, while a look runs.
thread_local RowTest* t_row_test = nullptr;

class RowTestScope {
public:
    explicit RowTestScope(RowTest& test) : saved_(std::exchange(t_row_test, &test)) {}
    ~RowTestScope() { t_row_test = saved_; }
    RowTestScope(const RowTestScope&) = delete;
    RowTestScope& operator=(const RowTestScope&) = delete;

private:
    RowTest* saved_;
};

// zrv_row_test(rowid, value...): the test asked within the statement, so that a row it does not
// want is never made a result row.
void row_test_function(sqlite3_context* context, int argc, sqlite3_value** argv) {
    RowTest* test = t_row_test;
    if (!test || argc < 1) {
        sqlite3_result_error(context, "zrv_row_test: no test", -1);
        return;
    }
    // Nothing may be thrown through SQLite: memory running out fails the statement.
    try {
        const bool wanted = test->wanted(test->self, sqlite3_value_int64(argv[0]), argv + 1, static_cast<std::size_t>(argc - 1));
        sqlite3_result_int(context, wanted ? 1 : 0);
    } catch (...) {
        sqlite3_result_error_nomem(context);
    }
}

}  // namespace

namespace detail {
void define_row_test(sqlite3* db) {
    sqlite3_create_function_v2(db, "zrv_row_test", -1, SQLITE_UTF8 | SQLITE_DIRECTONLY, nullptr, &row_test_function, nullptr, nullptr,
                               nullptr);
}
}  // namespace detail

struct RowChanges::State {
    struct PlannedPart {
        Part part;
        std::size_t key_columns = 0;  // the first of its columns are the key's
        std::string sql;              // its statement
        StatementSlot slot;
    };
    bool planned = false;
    bool without_keys = false;  // a key read failed: the table alone serves
    std::vector<PlannedPart> parts;
    std::vector<std::size_t> decoded;  // the columns a changed record is decoded from, each once
    // The statements decoding the records that changed after the parts: one by one, or in one pass.
    std::string by_position_sql, pass_sql;
    StatementSlot by_position_slot, pass_slot;

    // What the last look kept, by record in the order of positions: each part's image of the
    // record (its key's columns, then the others) and the size of the key's share of it.
    std::vector<std::int64_t> positions;
    std::vector<std::string> images;  // positions.size() * parts.size()
    std::vector<std::uint32_t> key_sizes;
    bool kept = false;
    bool afresh = true;  // the last look kept nothing from an earlier one

    // The look going on.
    enum : std::uint8_t { kChanged = 1, kKeyMoved = 2, kAdded = 4 };
    std::vector<std::int64_t> next_positions;
    std::vector<std::string> next_images;
    std::vector<std::uint32_t> next_key_sizes;
    std::vector<std::uint8_t> flags;
    std::size_t walked = 0;  // of the kept records, those the table's part has passed
    std::vector<std::int64_t>* gone = nullptr;
    std::vector<std::int32_t> dense;  // position -> record, -1: none (when positions are dense)
    std::unordered_map<std::int64_t, std::size_t> sparse;
    std::size_t part = 0;
    ImageBuilder image;
    bool decode_inline = false;  // the table's part gives the rows it wants decoded at once

    // Compares a record's image in the part going on with the kept one; true when it changed.
    bool compare(std::size_t record, sqlite3_value** values, std::size_t n) {
        const std::size_t at = record * parts.size() + part;
        std::string& kept_image = next_images[at];
        // Most records are as they were: their values are compared with the kept image as they
        // are read, and an image is made only of a record that changed.
        if (!(flags[record] & kAdded) && ImageBuilder::same(kept_image, values, n)) return false;
        const PlannedPart& p = parts[part];
        image.clear();
        std::size_t key_size = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (i == p.key_columns) key_size = image.size();
            image.append(values[i]);
        }
        if (p.key_columns >= n) key_size = image.size();
        const std::string_view now = image.view();
        if (!(flags[record] & kAdded) && std::string_view(kept_image).substr(0, next_key_sizes[at]) != now.substr(0, key_size))
            flags[record] |= kKeyMoved;
        flags[record] |= kChanged;
        kept_image.assign(now);
        next_key_sizes[at] = static_cast<std::uint32_t>(key_size);
        return true;
    }

    // The table's part: the records in the order of positions, walked beside the kept ones.
    static bool table_row(void* self, std::int64_t position, sqlite3_value** values, std::size_t n) {
        State& s = *static_cast<State*>(self);
        for (; s.walked < s.positions.size() && s.positions[s.walked] < position; ++s.walked) s.gone->push_back(s.positions[s.walked]);
        const std::size_t record = s.next_positions.size();
        const std::size_t width = s.parts.size();
        s.next_positions.push_back(position);
        s.next_images.resize(s.next_images.size() + width);
        s.next_key_sizes.resize(s.next_key_sizes.size() + width);
        if (s.walked < s.positions.size() && s.positions[s.walked] == position) {
            for (std::size_t p = 0; p < width; ++p) {
                s.next_images[record * width + p] = std::move(s.images[s.walked * width + p]);
                s.next_key_sizes[record * width + p] = s.key_sizes[s.walked * width + p];
            }
            ++s.walked;
            s.flags.push_back(0);
        } else {
            s.flags.push_back(kAdded | kChanged);
        }
        const bool changed = s.compare(record, values, n);
        return s.decode_inline && changed;
    }

    // A key's part: the records in the key's order, found by position.
    static bool key_row(void* self, std::int64_t position, sqlite3_value** values, std::size_t n) {
        State& s = *static_cast<State*>(self);
        std::size_t record;
        if (!s.dense.empty()) {
            if (position < 0 || static_cast<std::uint64_t>(position) >= s.dense.size() ||
                s.dense[static_cast<std::size_t>(position)] < 0)
                return false;
            record = static_cast<std::size_t>(s.dense[static_cast<std::size_t>(position)]);
        } else {
            const auto found = s.sparse.find(position);
            if (found == s.sparse.end()) return false;
            record = found->second;
        }
        s.compare(record, values, n);
        return false;
    }

    void index_positions() {
        dense.clear();
        sparse.clear();
        const std::int64_t first = next_positions.empty() ? 0 : next_positions.front();
        const std::int64_t last = next_positions.empty() ? 0 : next_positions.back();
        if (first >= 0 && static_cast<std::uint64_t>(last) <= 4 * next_positions.size() + 65536) {
            dense.assign(static_cast<std::size_t>(last) + 1, -1);
            for (std::size_t i = 0; i < next_positions.size(); ++i)
                dense[static_cast<std::size_t>(next_positions[i])] = static_cast<std::int32_t>(i);
        } else {
            sparse.reserve(next_positions.size());
            for (std::size_t i = 0; i < next_positions.size(); ++i) sparse.emplace(next_positions[i], i);
        }
    }

    void start_look() {
        clear_look();
        const std::size_t rows = positions.size() + 64;
        next_positions.reserve(rows);
        next_images.reserve(rows * parts.size());
        next_key_sizes.reserve(rows * parts.size());
        flags.reserve(rows);
    }

    void clear_look() {
        next_positions.clear();
        next_images.clear();
        next_key_sizes.clear();
        flags.clear();
        walked = 0;
        dense.clear();
        sparse.clear();
    }
};

RowChanges::RowChanges(TableAccess& table, int key, std::vector<int> fields)
    : table_(&table), key_(key), fields_(std::move(fields)), state_(std::make_unique<State>()) {}

RowChanges::~RowChanges() = default;

bool RowChanges::afresh() const { return state_->afresh; }

void RowChanges::forget() {
    State& s = *state_;
    s.positions.clear();
    s.images.clear();
    s.key_sizes.clear();
    s.kept = false;
    s.clear_look();
}

std::vector<RowChanges::Part> RowChanges::plan() {
    std::vector<Part> out;
    if (!table_->ready()) return out;
    plan_parts();
    for (const State::PlannedPart& p : state_->parts) out.push_back(p.part);
    return out;
}

void RowChanges::plan_parts() {
    State& s = *state_;
    if (!s.planned) {
        const TableFile& file = *table_->file_;
        const TableLayout& layout = table_->layout();
        const KeyLayout& key = layout.keys.at(static_cast<std::size_t>(key_));
        // The key's columns, then the fields'; every column when a field has none of its own (a
        // group) or fields share bytes, so that each column cannot be decoded on its own.
        std::vector<std::size_t> key_columns, other_columns;
        bool every = !file.columns_apart();
        const auto add = [&](int field, std::vector<std::size_t>& to) {
            const int c = file.column_index(field);
            if (c < 0) every = true;
            else if (std::find(to.begin(), to.end(), static_cast<std::size_t>(c)) == to.end())
                to.push_back(static_cast<std::size_t>(c));
        };
        for (const KeyComponent& c : key.components) add(c.field, key_columns);
        for (const int f : fields_) add(f, other_columns);
        if (every) {
            other_columns.clear();
            for (std::size_t c = 0; c < file.columns().size(); ++c) other_columns.push_back(c);
        }
        std::erase_if(other_columns,
                      [&](std::size_t c) { return std::find(key_columns.begin(), key_columns.end(), c) != key_columns.end(); });
        std::vector<std::size_t> watched = key_columns;
        watched.insert(watched.end(), other_columns.begin(), other_columns.end());

        // The keys read whole: each the one of the usable keys holding most of the far columns
        // no key chosen holds yet.
        std::vector<std::vector<std::size_t>> held;  // by key chosen: the watched columns it holds
        std::vector<std::size_t> chosen;
        std::vector<std::size_t> far;
        if (!every && !s.without_keys)
            for (const std::size_t c : watched)
                if (c >= kFarColumn) far.push_back(c);
        while (!far.empty() && chosen.size() < kMostKeys) {
            std::size_t best = 0, best_count = 0, best_size = 0;
            for (std::size_t k = 0; k < layout.keys.size(); ++k) {
                if (std::find(chosen.begin(), chosen.end(), k) != chosen.end()) continue;
                std::size_t count = 0;
                bool usable = true;
                for (const KeyComponent& c : layout.keys[k].components) {
                    const int column = file.column_index(c.field);
                    if (column < 0) usable = false;
                    else if (std::find(far.begin(), far.end(), static_cast<std::size_t>(column)) != far.end()) ++count;
                }
                const std::size_t size = layout.keys[k].components.size();
                if (usable && (count > best_count || (count == best_count && count > 0 && size < best_size))) {
                    best = k;
                    best_count = count;
                    best_size = size;
                }
            }
            if (best_count == 0) break;
            chosen.push_back(best);
            std::vector<std::size_t> holds;
            for (const KeyComponent& c : layout.keys[best].components) {
                const auto column = static_cast<std::size_t>(file.column_index(c.field));
                if (std::find(watched.begin(), watched.end(), column) != watched.end()) holds.push_back(column);
                std::erase(far, column);
            }
            held.push_back(std::move(holds));
        }
        // The table gives the columns no chosen key holds, and those of them a key holds that
        // stand before the last it must give anyway; each other column comes from the first key
        // holding it.
        const auto held_by_key = [&](std::size_t c) {
            return std::any_of(held.begin(), held.end(), [&](const auto& h) { return std::find(h.begin(), h.end(), c) != h.end(); });
        };
        std::size_t last = 0;
        bool any = false;
        for (const std::size_t c : watched)
            if (!held_by_key(c)) {
                last = any ? std::max(last, c) : c;
                any = true;
            }
        s.parts.clear();
        State::PlannedPart table_part;
        std::vector<State::PlannedPart> key_parts(chosen.size());
        for (std::size_t k = 0; k < chosen.size(); ++k) key_parts[k].part.index = file.index_name(static_cast<int>(chosen[k]));
        const auto place = [&](std::size_t c, bool is_key) {
            State::PlannedPart* to = &table_part;
            if (any ? c > last : true)
                for (std::size_t k = 0; k < held.size(); ++k)
                    if (std::find(held[k].begin(), held[k].end(), c) != held[k].end()) {
                        to = &key_parts[k];
                        break;
                    }
            to->part.columns.push_back(c);
            if (is_key) ++to->key_columns;
        };
        for (const std::size_t c : key_columns) place(c, true);
        for (const std::size_t c : other_columns) place(c, false);
        s.parts.push_back(std::move(table_part));
        for (State::PlannedPart& p : key_parts)
            if (!p.part.columns.empty()) s.parts.push_back(std::move(p));
        s.decoded = watched;
        // The statements, made once for the plan.
        const std::string table = quote_identifier(file.table_name());
        const auto names = [&](const std::vector<std::size_t>& columns) {
            std::string list;
            for (const std::size_t c : columns) list += ", " + quote_identifier(file.columns()[c].name);
            return list;
        };
        for (std::size_t p = 0; p < s.parts.size(); ++p) {
            State::PlannedPart& planned = s.parts[p];
            const Part& part = planned.part;
            // A look of the table alone gives the records it wants decoded as it reads them. A
            // part's values are asked about within the statement while they fit into a
            // function's arguments; else of every row it gives.
            const bool within = part.columns.size() <= kMostTested;
            const bool decoding = s.parts.size() == 1;
            planned.sql = "SELECT rowid";
            if (decoding || !within) planned.sql += names(within ? s.decoded : part.columns);
            planned.sql += " FROM " + table + (part.index.empty() ? " NOT INDEXED" : " INDEXED BY " + quote_identifier(part.index));
            if (within) planned.sql += " WHERE zrv_row_test(rowid" + names(part.columns) + ")";
            if (p == 0) planned.sql += " ORDER BY rowid";
        }
        s.by_position_sql = "SELECT rowid" + names(s.decoded) + " FROM " + table + " WHERE rowid = ?1";
        s.pass_sql = "SELECT rowid" + names(s.decoded) + " FROM " + table + " NOT INDEXED ORDER BY rowid";
        s.by_position_slot = s.pass_slot = {};
        s.planned = true;
    }
}

bool RowChanges::look(const std::function<void(const Change&)>& changed, std::vector<std::int64_t>& gone) {
    const Outcome outcome = look_once(changed, gone);
    if (outcome != Outcome::KeyFailed) return outcome == Outcome::Done;
    // A key that is gone or changed under the program: the table alone serves from now on.
    state_->without_keys = true;
    state_->planned = false;
    return look_once(changed, gone) == Outcome::Done;
}

RowChanges::Outcome RowChanges::look_once(const std::function<void(const Change&)>& changed, std::vector<std::int64_t>& gone) {
    gone.clear();
    if (!table_->ready()) {
        forget();
        return Outcome::Failed;
    }
    plan_parts();
    State& s = *state_;
    TableFile& file = *table_->file_;
    sqlite3* db = file.db();
    const auto failed = [&](int rc) {
        table_->set_error((rc & 0xFF) == SQLITE_BUSY ? StoreError::Busy : StoreError::Other, file.errmsg());
        return Outcome::Failed;
    };

    // One read transaction for every part and the decoding, unless the connection is in one.
    const bool own_transaction = sqlite3_get_autocommit(db) != 0;
    if (own_transaction && sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) {
        failed(sqlite3_errcode(db));
        forget();
        return Outcome::Failed;
    }
    // However the look ends before its end (a failure, or `changed` throwing), the transaction
    // ends and what the look took apart is forgotten.
    class Ending {
    public:
        Ending(RowChanges& changes, sqlite3* db, bool transaction, std::vector<std::int64_t>& gone)
            : changes_(changes), db_(db), transaction_(transaction), gone_(gone) {}
        ~Ending() {
            if (!done_) end(false);
        }
        Ending(const Ending&) = delete;
        Ending& operator=(const Ending&) = delete;
        // The statement being stepped through, reset when the look ends early: a statement left
        // in the middle of its rows would hold the file's state as it read it.
        void stepping(sqlite3_stmt* statement) { statement_ = statement; }
        void end(bool ok) {
            done_ = true;
            if (statement_) sqlite3_reset(statement_);
            if (transaction_) sqlite3_exec(db_, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
            if (!ok) {
                gone_.clear();
                changes_.forget();
            }
        }

    private:
        RowChanges& changes_;
        sqlite3* db_;
        bool transaction_;
        std::vector<std::int64_t>& gone_;
        sqlite3_stmt* statement_ = nullptr;
        bool done_ = false;
    } ending(*this, db, own_transaction, gone);

    const std::size_t width = s.parts.size();
    if (!s.kept) s.positions.clear();
    s.afresh = !s.kept;
    s.start_look();
    s.gone = &gone;
    // A look of the table alone gives the records it wants decoded as it reads them.
    s.decode_inline = width == 1;
    RecordView::Row out{RecordBuffer(table_->layout()), 0};
    std::vector<std::string> unfit;
    const auto decode = [&](sqlite3_stmt* st, int first) {
        out.position = sqlite3_column_int64(st, 0);
        out.record.clear();
        unfit.clear();
        for (std::size_t i = 0; i < s.decoded.size(); ++i)
            if (const char* problem = file.decode_column(st, s.decoded[i], out.record, first + static_cast<int>(i)))
                unfit.push_back(file.column_label(s.decoded[i]) + ": " + problem);
        file.log_unreadable(out.position, out.record, unfit);
    };
    std::vector<sqlite3_value*> values;
    for (std::size_t p = 0; p < width; ++p) {
        s.part = p;
        State::PlannedPart& planned = s.parts[p];
        const Part& part = planned.part;
        RowTest test{.self = &s, .wanted = p == 0 ? &State::table_row : &State::key_row};
        const bool within = part.columns.size() <= kMostTested;
        const bool decoding = p == 0 && s.decode_inline;
        sqlite3_stmt* st = file.statement(planned.sql, planned.slot);
        if (!st) {
            if (!part.index.empty()) return Outcome::KeyFailed;
            table_->set_error(StoreError::Other, file.errmsg());
            return Outcome::Failed;
        }
        const RowTestScope scope(test);
        ending.stepping(st);
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            if (!within) {
                values.clear();
                for (std::size_t i = 0; i < part.columns.size(); ++i)
                    values.push_back(sqlite3_column_value(st, static_cast<int>(i) + 1));
                if (!test.wanted(&s, sqlite3_column_int64(st, 0), values.data(), values.size())) continue;
            }
            if (!decoding) continue;
            const std::size_t record = s.next_positions.size() - 1;
            decode(st, 1);
            changed(Change{out, (s.flags[record] & State::kAdded) != 0, (s.flags[record] & State::kKeyMoved) != 0});
        }
        sqlite3_reset(st);
        if (rc != SQLITE_DONE) {
            if (!part.index.empty() && (rc & 0xFF) == SQLITE_ERROR) return Outcome::KeyFailed;
            return failed(rc);
        }
        if (p == 0) {
            for (; s.walked < s.positions.size(); ++s.walked) gone.push_back(s.positions[s.walked]);
            if (width > 1) s.index_positions();
        }
    }
    if (!s.decode_inline) {
        // The records that changed, decoded from the table: one by one when they are few, else
        // in one pass over it.
        std::vector<std::size_t> wanted;
        for (std::size_t r = 0; r < s.flags.size(); ++r)
            if (s.flags[r] & State::kChanged) wanted.push_back(r);
        const bool one_by_one = wanted.size() * 8 <= s.next_positions.size() || wanted.size() <= 64;
        sqlite3_stmt* st = one_by_one ? file.statement(s.by_position_sql, s.by_position_slot)
                                      : file.statement(s.pass_sql, s.pass_slot);
        if (!st) {
            table_->set_error(StoreError::Other, file.errmsg());
            return Outcome::Failed;
        }
        ending.stepping(st);
        std::size_t next = 0;
        int rc = SQLITE_DONE;
        const auto give = [&](std::size_t record) {
            decode(st, 1);
            changed(Change{out, (s.flags[record] & State::kAdded) != 0, (s.flags[record] & State::kKeyMoved) != 0});
        };
        if (one_by_one) {
            for (const std::size_t record : wanted) {
                sqlite3_bind_int64(st, 1, s.next_positions[record]);
                rc = sqlite3_step(st);
                if (rc == SQLITE_ROW) give(record);
                sqlite3_reset(st);
                if (rc == SQLITE_ROW) rc = SQLITE_DONE;
                if (rc != SQLITE_DONE) break;
            }
        } else {
            while (next < wanted.size() && (rc = sqlite3_step(st)) == SQLITE_ROW) {
                const std::int64_t position = sqlite3_column_int64(st, 0);
                while (next < wanted.size() && s.next_positions[wanted[next]] < position) ++next;
                if (next < wanted.size() && s.next_positions[wanted[next]] == position) give(wanted[next++]);
            }
            if (rc == SQLITE_ROW) rc = SQLITE_DONE;
            sqlite3_reset(st);
        }
        if (rc != SQLITE_DONE) return failed(rc);
    }
    ending.end(true);
    s.positions.swap(s.next_positions);
    s.images.swap(s.next_images);
    s.key_sizes.swap(s.next_key_sizes);
    s.kept = true;
    s.clear_look();
    table_->set_error(StoreError::None);
    return Outcome::Done;
}

}  // namespace zrv::store
