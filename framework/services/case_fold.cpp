/*
 * Implements the folding declared in case_fold.h. ASCII is folded inline. Every other code point
 * goes to a per-thread Folder, which computes its folding once through ICU and caches it in one of
 * two maps, case-folded or case-kept. folds_to walks the text against an already folded query and
 * stops at the first differing character. A thread's Folder is created only when the thread first
 * meets a character beyond ASCII.
 */
#include "framework/services/case_fold.h"

#include <memory>
#include <unordered_map>

#include <unicode/normalizer2.h>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/unistr.h>

#include "framework/services/utf8.h"

namespace zrv {

namespace {

// One thread's foldings of the characters beyond ASCII it has met, with and without the case
// folded, and the ICU objects that made them.
class Folder {
public:
    // Index 1 holds case-folded results and 0 case-kept ones; the returned reference stays valid
    // across later insertions, since unordered_map never moves its elements on rehash.
    const std::u32string& of(char32_t c, bool fold_case) {
        std::unordered_map<char32_t, std::u32string>& known = known_[fold_case ? 1 : 0];
        auto it = known.find(c);
        if (it == known.end()) it = known.emplace(c, fold(c, fold_case)).first;
        return it->second;
    }

private:
    std::u32string fold(char32_t c, bool fold_case) {
        // Code points past Unicode's range and lone surrogates cannot become one UnicodeString
        // character, so they stand for themselves.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::u32string(1, c);
        icu::UnicodeString text(static_cast<UChar32>(c));
        // Case is folded before decomposing, so marks that folding produces, such as the dot above
        // from "İ", are dropped by the loop below.
        if (fold_case) text.foldCase(U_FOLD_CASE_DEFAULT);
        UErrorCode status = U_ZERO_ERROR;
        // getNFDInstance returns an ICU-owned singleton, so it is fetched on first need and never
        // freed; if it fails, the text is used undecomposed.
        if (!nfd_) nfd_ = icu::Normalizer2::getNFDInstance(status);
        if (nfd_ && U_SUCCESS(status)) {
            const icu::UnicodeString decomposed = nfd_->normalize(text, status);
            if (U_SUCCESS(status)) text = decomposed;
        }
        std::u32string out;
        for (int32_t i = 0; i < text.length();) {
            const UChar32 u = text.char32At(i);
            i += U16_LENGTH(u);
            if (u_charType(u) == U_NON_SPACING_MARK && u_hasBinaryProperty(u, UCHAR_DIACRITIC)) continue;  // an accent
            status = U_ZERO_ERROR;
            // Latin-ASCII can give capitals ("Æ" as "AE"), so its output is case folded again when
            // case is being folded.
            if (u >= 0x80 && u_isalpha(u) && uscript_getScript(u, &status) == USCRIPT_LATIN && latin()) {
                icu::UnicodeString base(u);
                latin_->transliterate(base);
                if (fold_case) base.foldCase(U_FOLD_CASE_DEFAULT);
                for (int32_t j = 0; j < base.length();) {
                    const UChar32 b = base.char32At(j);
                    j += U16_LENGTH(b);
                    out += static_cast<char32_t>(b);
                }
            } else {
                out += static_cast<char32_t>(u);
            }
        }
        return out;
    }

    bool latin() {
        // A failed creation is remembered so it is not retried for every character; Latin letters
        // then keep their decomposed form.
        if (!latin_ && !latin_failed_) {
            UErrorCode status = U_ZERO_ERROR;
            latin_.reset(icu::Transliterator::createInstance("Latin-ASCII", UTRANS_FORWARD, status));
            if (U_FAILURE(status)) latin_.reset();
            latin_failed_ = !latin_;
        }
        return latin_ != nullptr;
    }

    std::unordered_map<char32_t, std::u32string> known_[2];
    const icu::Normalizer2* nfd_ = nullptr;
    std::unique_ptr<icu::Transliterator> latin_;
    bool latin_failed_ = false;
};

char32_t ascii_folded(char32_t c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; }

Folder& this_threads_folder() {
    thread_local Folder folder;
    return folder;
}

}  // namespace

std::u32string folded_chars(std::string_view text, bool fold_case) {
    std::u32string out;
    out.reserve(text.size());
    Folder* folder = nullptr;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = next_code_point(text, at);
        // ASCII never reaches ICU or the Folder, so a purely ASCII text never creates this
        // thread's Folder.
        if (c < 0x80) {
            out += fold_case ? ascii_folded(c) : c;
            continue;
        }
        if (!folder) folder = &this_threads_folder();
        out += folder->of(c, fold_case);
    }
    return out;
}

bool folds_to(std::string_view text, std::u32string_view folded) {
    std::size_t matched = 0;
    Folder* folder = nullptr;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = next_code_point(text, at);
        if (c < 0x80) {
            // matched never passes folded.size(), which keeps substr below from throwing; "Straße"
            // against U"strasse" matches "ß" with the two units "ss".
            if (matched == folded.size() || folded[matched] != ascii_folded(c)) return false;
            ++matched;
            continue;
        }
        if (!folder) folder = &this_threads_folder();
        const std::u32string& f = folder->of(c, true);
        if (folded.substr(matched, f.size()) != f) return false;
        // A character folding to nothing, such as a lone accent, consumes no units.
        matched += f.size();
    }
    // Unmatched units left over mean the text is only a prefix, so "Stra" does not fold to
    // U"strasse".
    return matched == folded.size();
}

}  // namespace zrv
