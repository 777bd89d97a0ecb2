#pragma once
// How look-ups, the lists' locators and the search compare texts: two texts that differ only in
// the case or the accents of their letters fold to the same text, in every script. ICU does it
// character by character:
//  - full case folding ("ß" as "ss", "ΕΛΕΝΗ" as "ελενη"), which takes the Turkish dotted "İ" to
//    "i" with a dot above (left out below) and, with the dotless "ı" (below), makes "I", "i",
//    "İ" and "ı" one letter: "ILKAY", "ilkay" and "İLKAY" find "İlkay", "YILMAZ" "Yılmaz";
//  - the accents taken off: the text decomposed (NFD) and its combining diacritics left out
//    ("é" as "e", "ặ" as "a", "Ё" as "Е", "ά" as "α"); the Latin letters that have no
//    decomposition become their base letters by ICU's Latin-ASCII transliteration ("Đ" as "D",
//    "Ł" as "L", "Ø" as "O", "ı" as "i", "Æ" as "AE").
// Letters of scripts without case or accents (Hebrew, Arabic, CJK, ...) stay as they are, and so
// does every character that is no Latin letter. A byte that starts no valid UTF-8 sequence
// stands for itself, as next_code_point() reads it.
//
// Fast on every tick: ASCII folds without ICU, and each thread keeps every other character's
// folding after its first use, with ICU's objects made once per thread.
#include <string>
#include <string_view>

namespace zrv {

// The text folded, one code point a unit; its case is kept when `fold_case` is false.
std::u32string folded_chars(std::string_view text, bool fold_case = true);
// Whether the text folds to `folded` (case folded), found without folding the text's rest once a
// character differs.
bool folds_to(std::string_view text, std::u32string_view folded);

}  // namespace zrv
