// The profile window's support and about sub-dialogs: the frequently asked questions the server
// sends, as rows that open to show their answer, with five ways to write to support by mail
// (UIModalSupport), and the game's version with the store page, website, privacy policy and terms
// of use (UIModalAbout). Also the questions' request (GameManager::GetFrequentlyAskedQuestions),
// which announces the reply's "faq" array (GameManager::UpdateFrequentlyAskedQuestions).
//
// Points of attention:
// - Only a 200 reply with a "faq" array is announced; another code, or no array, leaves the list
//   empty without a message.
// - A question without its answer (or an answer without its question) gets no row.
// - The about links open only over https on a host the address names (no user information), and
//   carry nothing of the player: the product's addresses are opened as they stand.
// - Each opening empties the list and asks again; nothing of the questions is kept.
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/json.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"
#include "profile/record/profile_requests.hpp"

namespace bluegray {

class Button;
class Image;
class RectTransform;
class SceneObject;
class ScrollRect;
class Text;

namespace support {

inline constexpr const char* kFaqRoute = profile::ProfileRequests::GetFaqRoute;

// GameManager::GetFrequentlyAskedQuestions: asks, then announces on a 200 with a "faq" array.
void GetFrequentlyAskedQuestions();
// The reply's questions to announce, or none.
const JsonArray* AnnouncedQuestions(std::int32_t code, const JsonNode& message);

// The address when it may be opened from the about dialog: https with a host, else none (logged).
std::optional<std::string> SafeOutsideAddress(std::string_view url);
// "{GameVersion}: {version} ({build})+{score}".
std::string VersionLine(const std::string& term, const std::string& version, const std::string& build,
                        std::int32_t averageScore);

class UIComponentExpandableFaq : public Component {
  public:
    Weak<Text> _question, _answer;
    Weak<RectTransform> _toggleIcon;
    Weak<Button> _toggleButton;
    Weak<Image> _background;
    Color _normal{0.16f, 0.15f, 0.13f, 1}, _expanded{0.25f, 0.22f, 0.16f, 1};
    Weak<SceneObject> _expandedView;
    bool _isExpanded = false;

    void Set(const std::string& question, const std::string& answer);
    void OnToggle();
    void SetExpandedState();

    static UIComponentExpandableFaq* Build(SceneObject& parent, const std::string& name);

  protected:
    void Awake() override;
    void OnEnable() override;
};

class UIModalSupport : public Component {
  public:
    Weak<Button> _closeButton;
    Weak<ScrollRect> _scroller;
    Weak<RectTransform> _faqContent;
    Weak<Button> _paymentsButton, _lostAccountButton, _reportBugButton, _feedbackButton, _deleteAccountButton;

    void OnUpdateFrequentlyAskedQuestions(const JsonArray& questions);
    void ResetScrollRectContentPosition();
    void SetCloseAction();
    // Stacks the rows from the top, each as tall as it is open.
    void Layout();

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::optional<Subscription> _questions;
};

class UIModalAbout : public Component {
  public:
    Weak<Text> _gameVersion;
    Weak<Button> _moreGames, _website, _privacyPolicy, _termsOfService, _closeButton;
    Weak<Image> _logo;

    static std::string storeUrl();
    static std::string website();
    static std::string privacyPolicyUrl();
    static std::string termsOfUseUrl();

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
};

}  // namespace support
}  // namespace bluegray
