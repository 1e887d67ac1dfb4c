// The term table, the current language and its culture; the right-to-left fix on ICU.
#include "platform/localization/localization.hpp"

#include <unicode/ubidi.h>
#include <unicode/unistr.h>
#include <unicode/ushape.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/log/log.hpp"

namespace bluegray {

namespace {

// Stands for "not found" among indexes and columns; it is the largest size_t, which no element can
// have as its index.
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// RFC 4180 rows: quoted fields may hold separators, doubled quotes and line breaks.
std::vector<std::vector<std::string>> ReadCsv(std::string_view text) {
    // One pass over the bytes, with `quoted` telling whether separators count. A row is closed by
    // a line break or the end of the text, so "a," gives two fields, the second empty. Rows may
    // differ in length; ImportCsv checks each column against the row's size.
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false;
    // Marks a field that has begun though it may be empty. Without it a line holding only "" (an
    // empty quoted field) would be taken for a blank line and dropped.
    bool fieldStarted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quoted) {
            if (c == '"') {
                // A doubled quote stands for one quote and skips both characters; a single one
                // ends the quoted part. Commas and line breaks in between fall to the branch below
                // and are kept.
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
            continue;
        }
        // A quote opens a quoted part only at the start of a field; in 5" it is kept as an
        // ordinary character.
        if (c == '"' && field.empty()) {
            quoted = true;
            fieldStarted = true;
        } else if (c == ',') {
            row.push_back(std::move(field));
            // A moved-from string has no promised content, so it is cleared before the next field.
            field.clear();
            fieldStarted = true;
        } else if (c == '\n' || c == '\r') {
            // CR LF counts as one line break; a lone CR or LF counts as well.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            // Blank lines give no row.
            if (fieldStarted || !field.empty() || !row.empty()) {
                row.push_back(std::move(field));
                rows.push_back(std::move(row));
            }
            row.clear();
            field.clear();
            fieldStarted = false;
        } else {
            field += c;
        }
    }
    // The last row may end without a line break.
    if (fieldStarted || !field.empty() || !row.empty()) {
        row.push_back(std::move(field));
        rows.push_back(std::move(row));
    }
    return rows;
}

// Strips spaces and tabs only. Text made of nothing else gives the empty string; past that check a
// last character is sure to be found.
std::string Trim(std::string_view s) {
    auto b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    auto e = s.find_last_not_of(" \t");
    return std::string(s.substr(b, e - b + 1));
}

// The sizes are compared first because std::equal reads as many characters of `b` as `a` has. The
// casts matter: tolower is undefined for negative char values, which the bytes of UTF-8 text can
// be.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Ties a column of the imported text to its language. The column is not the language's index in
// languages_; ImportCsv maps one to the other through `slots`.
struct LanguageColumn {
    std::size_t column;
    LanguageInfo info;
};

// "$German [de]" gives the name "German", the code "de" and Enabled false. The last pair of
// brackets is taken, so a name may hold brackets itself. Without a pair the whole text is the name
// and the code stays empty.
LanguageInfo ReadLanguageHeader(std::string_view header) {
    LanguageInfo info;
    std::string text = Trim(header);
    if (!text.empty() && text[0] == '$') {
        info.Enabled = false;
        text.erase(0, 1);
    }
    auto open = text.rfind('[');
    auto close = text.rfind(']');
    if (open != std::string::npos && close != std::string::npos && close > open) {
        info.Code = Trim(std::string_view(text).substr(open + 1, close - open - 1));
        info.Name = Trim(std::string_view(text).substr(0, open));
    } else {
        info.Name = text;
    }
    return info;
}

// Looks at the language part only: "ar-SA" and "ar_EG" both read as "ar". Codes are expected in
// lower case.
bool IsRtlCode(std::string_view code) {
    std::string_view language = code.substr(0, code.find_first_of("-_"));
    return language == "ar" || language == "he" || language == "fa" || language == "ur";
}

}  // namespace

Localization& Localization::Instance() {
    static Localization instance;
    return instance;
}

// Culture has no default constructor, so the invariant one stands in until ApplyCulture sets the
// culture of "en".
Localization::Localization() : currentName_("English"), currentCode_("en"), culture_(Culture::Invariant()) {
    ApplyCulture();
}

std::size_t Localization::LanguageIndex(std::string_view name) const {
    for (std::size_t i = 0; i < languages_.size(); ++i) {
        if (languages_[i].Name == name) return i;
    }
    return kNone;
}

// A language's index here is also the index of its text in each term's vector. Languages are only
// appended, and only Clear removes them, so indexes already handed out stay right. For a known
// language an empty code keeps the stored one, while the enabled flag is overwritten.
std::size_t Localization::EnsureLanguage(std::string_view name, std::string_view code, bool enabled) {
    std::size_t index = LanguageIndex(name);
    if (index != kNone) {
        if (!code.empty()) languages_[index].Code = std::string(code);
        languages_[index].Enabled = enabled;
        return index;
    }
    languages_.push_back({std::string(name), std::string(code), enabled});
    // Gives each term an empty text for the new language, so the vectors stay as long as
    // languages_.
    for (auto& [key, texts] : terms_) texts.resize(languages_.size());
    return languages_.size() - 1;
}

void Localization::ImportCsv(std::string_view content, bool replace) {
    auto rows = ReadCsv(content);
    if (rows.empty()) throw TermTableError("term table is empty");
    const auto& header = rows.front();
    std::size_t keyColumn = kNone;
    std::vector<LanguageColumn> columns;
    for (std::size_t c = 0; c < header.size(); ++c) {
        std::string name = Trim(header[c]);
        if (keyColumn == kNone && EqualsIgnoreCase(name, "Key")) {
            keyColumn = c;
        } else if (EqualsIgnoreCase(name, "Type") || EqualsIgnoreCase(name, "Desc") || name.empty()) {
            continue;
        } else {
            LanguageInfo info = ReadLanguageHeader(name);
            if (!info.Name.empty()) columns.push_back({c, std::move(info)});
        }
    }
    // Both throws come before the first change to the members, which is what leaves the old table
    // whole on failure.
    if (keyColumn == kNone) throw TermTableError("term table has no Key column");

    // Only the terms go. The languages stay, with their indexes, even those the new table lacks.
    if (replace) terms_.clear();
    // slots[i] is the languages_ index for columns[i]. With English and German known in that
    // order, a header "Key,German,English" gives slots 1 and 0.
    std::vector<std::size_t> slots;
    for (const auto& column : columns) {
        slots.push_back(EnsureLanguage(column.info.Name, column.info.Code, column.info.Enabled));
    }
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        // Rows without a key are skipped, including those too short to reach the key column.
        if (keyColumn >= row.size() || row[keyColumn].empty()) continue;
        // Finds the term or makes it, so when a key occurs twice in the table the later row wins.
        auto& texts = terms_[row[keyColumn]];
        texts.resize(languages_.size());
        for (std::size_t i = 0; i < columns.size(); ++i) {
            // A row that ends early gives empty texts, and these overwrite what was there in a
            // merge. Languages that are not in this table keep their texts.
            texts[slots[i]] = columns[i].column < row.size() ? row[columns[i].column] : std::string();
        }
    }
    // Get would find nothing under a language that the table lacks, so the first enabled one
    // becomes current. When none is enabled, the current language stays as it is.
    if (LanguageIndex(currentName_) == kNone) {
        auto first = std::find_if(languages_.begin(), languages_.end(),
                                  [](const LanguageInfo& l) { return l.Enabled; });
        if (first != languages_.end()) SetLanguageAndCode(first->Name, first->Code);
    }
}

void Localization::SetTerm(std::string_view key, std::string_view languageName, std::string_view text) {
    // Comes before the lookup, as it may lengthen the vectors of all terms.
    std::size_t index = EnsureLanguage(languageName, {}, true);
    auto it = terms_.find(key);
    if (it == terms_.end()) it = terms_.emplace(std::string(key), std::vector<std::string>()).first;
    // A term just made has an empty vector, which must reach the language's index before the write
    // below.
    it->second.resize(languages_.size());
    it->second[index] = std::string(text);
}

// Listeners and the lookup observer are kept. English is current afterwards but not in languages_,
// so texts read as empty until a table or term is added.
void Localization::Clear() {
    terms_.clear();
    languages_.clear();
    SetLanguageAndCode("English", "en");
}

std::string Localization::Get(std::string_view key, bool fixForRTL) const {
    // Called before the search, so the observer also sees keys that have no term.
    if (lookupObserver_) lookupObserver_(key);
    auto it = terms_.find(key);
    if (it == terms_.end()) return {};
    std::size_t index = LanguageIndex(currentName_);
    // The current language may be missing from the table, as SetLanguageAndCode takes any name.
    if (index == kNone || index >= it->second.size()) return {};
    const std::string& text = it->second[index];
    if (fixForRTL && IsRightToLeft()) return FixRTL(text);
    return text;
}

std::string Localization::GetIn(std::string_view key, std::string_view languageCode) const {
    if (lookupObserver_) lookupObserver_(key);
    auto it = terms_.find(key);
    if (it == terms_.end()) return {};
    std::size_t index = kNone;
    for (std::size_t i = 0; i < languages_.size() && index == kNone; ++i) {
        if (languages_[i].Code == languageCode) index = i;
    }
    // Codes are tried first and names only after them, the reverse of SetLanguage.
    if (index == kNone) index = LanguageIndex(languageCode);
    if (index == kNone || index >= it->second.size()) return {};
    return it->second[index];
}

bool Localization::Has(std::string_view key) const {
    return terms_.find(key) != terms_.end();
}

void Localization::SetLookupObserver(std::function<void(std::string_view key)> observer) {
    lookupObserver_ = std::move(observer);
}

// The text handed to `visit` is a view into the table, and the loop walks the live map: `visit`
// must not change the terms, and must copy what it keeps.
void Localization::ForEachTerm(
    const std::function<void(std::string_view key, std::string_view text)>& visit) const {
    const std::size_t index = LanguageIndex(currentName_);
    for (const auto& [key, texts] : terms_) {
        visit(key,
              index != kNone && index < texts.size() ? std::string_view(texts[index]) : std::string_view());
    }
}

bool Localization::HasLanguage(std::string_view name) const {
    return LanguageIndex(name) != kNone;
}

bool Localization::SetLanguage(std::string_view nameOrCode) {
    std::size_t index = LanguageIndex(nameOrCode);
    if (index == kNone) {
        for (std::size_t i = 0; i < languages_.size(); ++i) {
            // A language added by SetTerm may have no code; the first test keeps an empty argument
            // from matching it here.
            if (!languages_[i].Code.empty() && languages_[i].Code == nameOrCode) {
                index = i;
                break;
            }
        }
    }
    if (index == kNone) return false;
    LanguageInfo chosen = languages_[index];
    SetLanguageAndCode(chosen.Name, chosen.Code);
    return true;
}

// Does not run the listeners: texts already on screen follow only when LocalizeAll is called.
void Localization::SetLanguageAndCode(std::string_view name, std::string_view code) {
    currentName_ = std::string(name);
    currentCode_ = std::string(code);
    ApplyCulture();
}

// The new culture is assigned only once it is made, so a throw leaves culture_ intact for the
// handler to replace. An empty code also ends in the handler.
void Localization::ApplyCulture() {
    try {
        culture_ = Culture::FromLanguageCode(currentCode_);
    } catch (const CultureNotFoundError&) {
        log::Warn("localisation: no culture for language code '{}'; numbers use the invariant culture",
                  currentCode_);
        culture_ = Culture::Invariant();
    }
}

bool Localization::IsRightToLeft() const {
    return IsRtlCode(currentCode_);
}

// Converts to UTF-16, shapes the letters, reorders them, and converts back. One `status` runs
// through the ICU calls and is checked after each step; when a step fails, the text is returned as
// it came in.
std::string Localization::FixRTL(std::string_view text) {
    icu::UnicodeString source =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    if (source.isEmpty()) return std::string(text);
    UErrorCode status = U_ZERO_ERROR;

    // Contextual letter forms first: display fonts draw the presentation forms as they come.
    std::vector<UChar> shaped(static_cast<std::size_t>(source.length()) * 2 + 1);
    // Must run before the reordering: a letter's form depends on its neighbours in reading order,
    // which the flags say this text is still in.
    int32_t shapedLength =
        u_shapeArabic(source.getBuffer(), source.length(), shaped.data(), static_cast<int32_t>(shaped.size()),
                      U_SHAPE_LETTERS_SHAPE | U_SHAPE_TEXT_DIRECTION_LOGICAL, &status);
    if (U_FAILURE(status)) return std::string(text);

    std::unique_ptr<UBiDi, decltype(&ubidi_close)> bidi(ubidi_open(), &ubidi_close);
    // The paragraph takes its direction from its first strongly directed character, and is right
    // to left when it has none. `bidi` keeps a pointer into `shaped`, which must stay alive and
    // unchanged until the text is written out. Had ubidi_open returned null, this call would
    // report an error through `status`.
    ubidi_setPara(bidi.get(), shaped.data(), shapedLength, UBIDI_DEFAULT_RTL, nullptr, &status);
    if (U_FAILURE(status)) return std::string(text);
    std::vector<UChar> visual(static_cast<std::size_t>(shapedLength) * 2 + 1);
    // Right-to-left runs come out reversed while numbers inside them keep their digit order.
    // Mirroring swaps characters such as "(" and ")" in those runs so that they still face the
    // right way; the invisible direction marks are dropped, as they have done their work.
    int32_t visualLength =
        ubidi_writeReordered(bidi.get(), visual.data(), static_cast<int32_t>(visual.size()),
                             UBIDI_DO_MIRRORING | UBIDI_REMOVE_BIDI_CONTROLS, &status);
    if (U_FAILURE(status)) return std::string(text);
    std::string out;
    icu::UnicodeString(visual.data(), visualLength).toUTF8String(out);
    return out;
}

// Ids count up from 1 and are not handed out again after a removal, so an old id cannot remove a
// newer listener.
int Localization::AddLocalizeListener(std::function<void()> listener) {
    int id = nextListenerId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void Localization::RemoveLocalizeListener(int id) {
    // An unknown id removes nothing.
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void Localization::LocalizeAll() {
    // The loop runs over this copy. A listener added during the run is first called in the next
    // one, and a listener removed during the run is still called in this one if its turn has not
    // come, so what it captures must live until the run ends.
    auto listeners = listeners_;  // a listener may add or remove listeners
    for (const auto& [id, listener] : listeners) listener();
}

}  // namespace bluegray
