// The header above an open report, system message or report group: its title, subtitle, date,
// banner picture and the gradient that tells a victory from a defeat, and the previous and next
// buttons that step through the listing's rows (section headers skipped, both ends wrapping) and
// open the neighbouring thread. The arrows take taps only while more than one thread or system
// message is loaded. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "mail/ui/reports/report_view_looks.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class Image;
class MailThreadData;
class ScaleButton;
class SceneObject;
class Text;
class UIWindowMail;

class UIMailReportHeader final : public Component {
  public:
    using GradientType = mail::report_views::GradientType;

    Weak<Text> _title, _subtitle, _date;
    Weak<ScaleButton> _prevButton, _nextButton;
    Weak<Image> _image, _gradient;
    Weak<UIWindowMail> window;
    std::int32_t _currentThreadIndex = 0;
    GradientType gradient = GradientType::Default;

    // Fills the header from the thread opened at that listing index.
    void Show(const MailThreadData& thread, std::int32_t index);
    void OnPrevThread();
    void OnNextThread();

    static UIMailReportHeader* Build(SceneObject& parent, Vector2 size, Vector2 at);

  protected:
    // Binds the parts' events; Build calls it once they are set.
    void BindParts();

  private:
    void Step(std::int32_t by);
};

}  // namespace bluegray
