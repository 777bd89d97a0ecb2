/*
 * Scores from 0 to 100 how well a query matches a text. score folds both through folded_chars,
 * keeping case when case-insensitivity is off. It splits the query at spaces and tabs into at most
 * ten words and rates each word against the whole folded text. The ratings are averaged with the
 * kWeights row for that word count, earlier words counting more. A word rates 100 when found
 * exactly, otherwise by the share of it kept after the fewest edits, against any substring or, in
 * whole-word mode, against each word of the text.
 */
#include "framework/services/text_matcher.h"

#include "framework/services/case_fold.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

namespace zrv {
namespace {

// Query words past the tenth are ignored; the weight table's rows and columns are sized by this.
constexpr std::size_t kMaxWords = 10;

// Weights of word 1, 2, ... by the number of words; each row is divided by its sum.
constexpr std::array<std::array<int, kMaxWords>, kMaxWords> kWeights = {{
    {100},
    {65, 35},
    {50, 30, 20},
    {40, 30, 20, 10},
    {34, 27, 20, 13, 6},
    {29, 24, 19, 14, 9, 5},
    {25, 21, 17, 14, 11, 8, 4},
    {20, 18, 15, 14, 11, 10, 7, 5},
    {20, 17, 15, 13, 11, 9, 7, 5, 3},
    {19, 17, 15, 13, 11, 9, 7, 5, 3, 1},
}};

bool blank(char32_t c) { return c == ' ' || c == '\t'; }

// Letters and digits, and every character beyond ASCII, make up words.
bool word_char(char32_t c) { return c >= 0x80 || std::isalnum(static_cast<unsigned char>(c)); }

// The fewest single-character edits that turn word into some substring of text.
std::size_t edits_to_substring(std::u32string_view word, std::u32string_view text) {
    // Column i holds the edits that turn the word's first i characters into a substring ending at
    // the current text character. best starts at word.size(), deleting the whole word, which is
    // also the result for empty text. "colour" in "the color red" gives 1.
    std::vector<std::size_t> column(word.size() + 1);
    for (std::size_t i = 0; i <= word.size(); ++i) column[i] = i;
    std::size_t best = word.size();
    for (char32_t t : text) {
        std::size_t diagonal = column[0];  // a match may start anywhere in text: row 0 stays 0
        for (std::size_t i = 1; i <= word.size(); ++i) {
            std::size_t above = column[i];
            column[i] = std::min({column[i] + 1, column[i - 1] + 1, diagonal + (word[i - 1] == t ? 0 : 1)});
            diagonal = above;
        }
        best = std::min(best, column[word.size()]);
    }
    return best;
}

// The edit distance between a and b.
std::size_t edits_between(std::u32string_view a, std::u32string_view b) {
    // Levenshtein distance kept in one column; column[0] = j is the cost of building b's first j
    // characters from nothing. "kitten" to "sitting" gives 3.
    std::vector<std::size_t> column(a.size() + 1);
    for (std::size_t i = 0; i <= a.size(); ++i) column[i] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
        std::size_t diagonal = column[0];
        column[0] = j;
        for (std::size_t i = 1; i <= a.size(); ++i) {
            std::size_t above = column[i];
            column[i] = std::min({column[i] + 1, column[i - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return column[a.size()];
}

// A whole percent, rounded down: 5 of 6 gives 83; an empty whole gives 0.
int share(std::size_t kept, std::size_t whole) { return whole == 0 ? 0 : static_cast<int>(100 * kept / whole); }

bool whole_word_hit(std::u32string_view word, std::u32string_view text) {
    // Searching again from at + 1 also finds overlapping hits, so an occurrence inside a longer
    // word does not hide a later standalone one.
    for (std::size_t at = text.find(word); at != std::u32string_view::npos; at = text.find(word, at + 1)) {
        std::size_t end = at + word.size();
        if ((at == 0 || !word_char(text[at - 1])) && (end == text.size() || !word_char(text[end]))) return true;
    }
    return false;
}

int word_score(std::u32string_view word, std::u32string_view text, bool whole_words) {
    if (!whole_words) {
        if (text.find(word) != std::u32string_view::npos) return 100;
        // edits_to_substring never exceeds word.size(), so the subtraction cannot wrap; "colour"
        // in "the color red" rates 83.
        return share(word.size() - edits_to_substring(word, text), word.size());
    }
    if (whole_word_hit(word, text)) return 100;
    int best = 0;
    for (std::size_t i = 0; i < text.size();) {
        while (i < text.size() && !word_char(text[i])) ++i;
        std::size_t start = i;
        while (i < text.size() && word_char(text[i])) ++i;
        // Only true at the text's end, after trailing non-word characters.
        if (i == start) continue;
        std::u32string_view token = text.substr(start, i - start);
        std::size_t longer = std::max(word.size(), token.size());
        // Capped at 99 so that only an exact whole-word hit rates 100; "cat" against the token
        // "category" needs 5 edits over 8 characters and rates 37.
        best = std::max(best, std::min(99, share(longer - edits_between(word, token), longer)));
    }
    return best;
}

}  // namespace

std::u32string TextMatcher::folded(std::string_view s, bool fold) { return folded_chars(s, fold); }

// Sets the two options that score reads: case folded, whole words off.
void TextMatcher::initialize() {
    case_insensitive_ = true;
    whole_word_ = false;
}

// An unknown option is ignored.
void TextMatcher::set_options(int option, bool on) {
    if (option == CaseInsensitive) case_insensitive_ = on;
    else if (option == WholeWord) whole_word_ = on;
}

void TextMatcher::release() {}

int TextMatcher::score(std::string_view query, std::string_view text) const {
    const bool fold = case_insensitive_;
    const bool whole_words = whole_word_;
    const std::u32string asked = folded(query, fold);
    const std::u32string_view q = asked;
    std::vector<std::u32string_view> words;
    for (std::size_t i = 0; i < q.size() && words.size() < kMaxWords;) {
        while (i < q.size() && blank(q[i])) ++i;
        std::size_t start = i;
        while (i < q.size() && !blank(q[i])) ++i;
        if (i > start) words.push_back(q.substr(start, i - start));
    }
    // A query with no words matches everything.
    if (words.empty()) return 100;
    // Checked on the raw bytes, so an empty or blank text rates 0 without being folded.
    if (std::all_of(text.begin(), text.end(), [](char c) { return blank(static_cast<unsigned char>(c)); })) return 0;

    const std::u32string haystack = folded(text, fold);
    const auto& weights = kWeights[words.size() - 1];
    int total = 0, sum = 0;
    for (std::size_t k = 0; k < words.size(); ++k) {
        total += weights[k] * word_score(words[k], haystack, whole_words);
        sum += weights[k];
    }
    // Every weight row sums to 100, so this rounds to nearest, half up: words rating 100 and 83
    // give (6500 + 2905 + 50) / 100 = 94.
    return std::clamp((total + sum / 2) / sum, 0, 100);
}

}  // namespace zrv
