// The localisation service: the term table (term key -> text per language), the current game
// language and the culture that number texts follow. Main thread only.
//
// Points of attention:
// - A term that is missing, or has no text in the current language, reads as the empty text.
// - Switching the language makes that language's culture current; a language code no culture
//   exists for leaves the invariant culture current (logged), so number texts never fail.
// - Term tables arrive as comma-separated text: a header row "Key[,Type][,Desc],<language>..."
//   whose language columns read "English [en]" (name and code; a leading "$" marks a language
//   that is not offered), then one row per term. Quoted fields may hold commas, quotes ("") and
//   line breaks.
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/localization/culture.hpp"

namespace bluegray {

struct LanguageInfo {
    std::string Name;  // "English"
    std::string Code;  // "en"
    bool Enabled = true;
};

// Raised for a term table whose header row cannot be read.
class TermTableError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Localization {
  public:
    static Localization& Instance();

    Localization();

    // Reads a term table. With `replace` the terms it holds are dropped first; otherwise the
    // table's terms are merged in, a term's text per language overwritten. Languages of the table
    // not known yet are added in table order. Throws TermTableError for a table without a "Key"
    // column; then nothing changes.
    void ImportCsv(std::string_view content, bool replace = true);
    // Sets one term's text in one language (the language is added when unknown).
    void SetTerm(std::string_view key, std::string_view languageName, std::string_view text);
    // Drops every term and language and goes back to English ("en").
    void Clear();

    // The text of `key` in the current language; for a right-to-left language with `fixForRTL`
    // it is passed through FixRTL. Missing terms give the empty text.
    std::string Get(std::string_view key, bool fixForRTL = true) const;
    // The text of `key` in the language of that code (or name), as stored; the empty text for a
    // missing term or language.
    std::string GetIn(std::string_view key, std::string_view languageCode) const;
    bool Has(std::string_view key) const;
    // Sees each key that Get and GetIn are asked for, as they are asked (what lists the keys the
    // interface uses); none: nothing sees them.
    void SetLookupObserver(std::function<void(std::string_view key)> observer);

    // Calls `visit` with each term's key and its text in the current language (empty when it has
    // none), in key order.
    void ForEachTerm(const std::function<void(std::string_view key, std::string_view text)>& visit) const;

    // Languages in table order.
    const std::vector<LanguageInfo>& Languages() const { return languages_; }
    bool HasLanguage(std::string_view name) const;

    // Makes a known language current (by name, or by code when no name matches); false, and no
    // change, for an unknown one.
    bool SetLanguage(std::string_view nameOrCode);
    // Makes `name` current with `code`, whether or not the table knows it.
    void SetLanguageAndCode(std::string_view name, std::string_view code);
    const std::string& CurrentLanguage() const { return currentName_; }
    const std::string& CurrentLanguageCode() const { return currentCode_; }
    // The culture number texts follow: that of the current language.
    const Culture& CurrentCulture() const { return culture_; }

    bool IsRightToLeft() const;
    // Shapes Arabic letters and lays the text out in display (visual) order, for text widgets
    // that draw code points left to right.
    static std::string FixRTL(std::string_view text);

    // Re-applies localised texts on screen: every listener runs, in the order added.
    int AddLocalizeListener(std::function<void()> listener);
    void RemoveLocalizeListener(int id);
    void LocalizeAll();

  private:
    std::size_t LanguageIndex(std::string_view name) const;
    std::size_t EnsureLanguage(std::string_view name, std::string_view code, bool enabled);
    void ApplyCulture();

    std::vector<LanguageInfo> languages_;
    std::map<std::string, std::vector<std::string>, std::less<>> terms_;  // key -> text per language
    std::string currentName_;
    std::string currentCode_;
    Culture culture_;
    std::vector<std::pair<int, std::function<void()>>> listeners_;
    std::function<void(std::string_view key)> lookupObserver_;
    int nextListenerId_ = 1;
};

}  // namespace bluegray
