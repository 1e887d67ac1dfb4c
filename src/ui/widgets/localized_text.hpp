// A text localised by its term key: it shows the term's text when it is enabled and again each
// time the localisation service re-applies the texts on screen (a downloaded term table, another
// language), so a screen built before the term table arrived still shows its captions. A term the
// table does not hold leaves the text as it is, and so does a text that code has set to something
// else since (a popup's own caption wins). Main thread only.
#pragma once

#include <string>

#include "platform/scene/component.hpp"

namespace bluegray {

class Text;

class LocalizedText final : public Component {
  public:
    LocalizedText() = default;
    // A copy listens on its own.
    LocalizedText(const LocalizedText& other)
        : Component(other), term(other.term), applied_(other.applied_) {}

    std::string term;

    // Sets the text on this object to the term's text (unless code set another since).
    void Apply();
    // Shows the term's text now, whatever the text held, and keeps following the term.
    void Show(std::string key);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    int listener_ = -1;
    std::string applied_;  // the text it set last
};

namespace views {

// A caption given by its term key (MakeButton, MakeToggle): localised and kept so.
struct TermKey {
    std::string key;
};

// Shows the term's text in `text` and keeps it localised; returns `text`. With `now` the term's
// text replaces whatever the text held (a control that owns its caption switches it).
Text* Localize(Text* text, const std::string& key, bool now = false);

}  // namespace views
}  // namespace bluegray
