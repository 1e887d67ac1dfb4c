// The mail window's view of one report or system message: its title, subtitle, date and text,
// steps to the previous and next row of the listing, and for a system message its read mark.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class MailThreadData;
class ScaleButton;
class SceneObject;
class Text;
class UIWindowMail;

class UIMailReportsView final : public Component {
  public:
    Weak<Text> _title, _subtitle, _dateLabel, _body;
    Weak<ScaleButton> _prevButton, _nextButton;
    Weak<UIWindowMail> window;
    std::shared_ptr<MailThreadData> CurrentThread;
    std::int32_t CurrentThreadIdx = 0;

    void SetWindowContentType(std::shared_ptr<MailThreadData> thread, std::int32_t index);
    void TapOnLeft();
    void TapOnRight();

    static UIMailReportsView* Build(SceneObject& parent, Vector2 size, Vector2 at);

  protected:
    void Awake() override;

  private:
    void Step(std::int32_t by);
};

}  // namespace bluegray
