/*
 * Keeps a Text in step with its term key, using applied_ to tell its own last output from a
 * caption set by other code. Apply respects such a caption, while Show overwrites it. Awake
 * registers a listener that calls Apply again, and OnDestroy removes it.
 */
#include "ui/widgets/localized_text.hpp"

#include "model/state/texts.hpp"
#include "platform/localization/localization.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"

namespace bluegray {

void LocalizedText::Apply() {
    Text* text = Object().GetComponent<Text>();
    if (text == nullptr || term.empty()) return;
    // Someone else's text since the last application stays.
    if (!text->text.empty() && text->text != applied_) return;
    std::string value = texts::Term(term);
    if (value.empty()) return;
    text->text = value;
    applied_ = std::move(value);
}

void LocalizedText::Show(std::string key) {
    term = std::move(key);
    Text* text = Object().GetComponent<Text>();
    if (text == nullptr) return;
    // An empty result is written too, unlike in Apply; a later Apply can still fill the text,
    // because an empty text counts as free.
    applied_ = texts::Term(term);
    text->text = applied_;
}

void LocalizedText::Awake() {
    const Weak<LocalizedText> self(this);
    listener_ = Localization::Instance().AddLocalizeListener([self] {
        if (LocalizedText* live = self.Get()) live->Apply();
    });
}

void LocalizedText::OnEnable() {
    Apply();
}

void LocalizedText::OnDestroy() {
    if (listener_ >= 0) Localization::Instance().RemoveLocalizeListener(listener_);
    listener_ = -1;
}

namespace views {

Text* Localize(Text* text, const std::string& key, bool now) {
    if (text == nullptr) return nullptr;
    auto* localized = text->Object().GetComponent<LocalizedText>();
    // Reusing the component keeps one listener and one applied_ per text; two would compete over
    // the caption.
    if (localized == nullptr) localized = text->Object().AddComponent<LocalizedText>();
    if (now) {
        localized->Show(key);
    } else {
        localized->term = key;
        localized->Apply();
    }
    return text;
}

}  // namespace views
}  // namespace bluegray
