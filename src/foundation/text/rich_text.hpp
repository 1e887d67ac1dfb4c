// Putting outside text into rich text. Player names, chat lines, gift messages, pack names and
// anything else that comes from players or the server is escaped here before it is joined with
// markup, so that it shows as typed and can never open a tag (a colour, a link with an id of its
// choosing) of its own. Any thread.
//
// Points of attention:
// - Only "<" can start a tag, so only "<" is changed: each one becomes a literal "<" wrapped in
//   "<noparse>", which the rich-text component shows as the plain character. Everything else,
//   line breaks and non-ASCII text included, passes unchanged.
// - Escape once, at the point where the outside text meets the markup; escaping twice shows the
//   markup of the first escape.
// - The older widget kit's labels read codes of their own in square brackets (a link
//   "[url=...]...[/url]", see platform/widgetkit/widget.hpp) and no "<" tags: outside text shown
//   in such a label goes through EscapeWidgetText instead, which doubles each "[" (the label shows
//   "[[" as one "["), so that no code can start in it. The same rules hold; an escaped text is
//   shown text, never an address inside "[url=...]".
#pragma once

#include <string>
#include <string_view>

namespace bluegray::Utils {

std::string EscapeRichText(std::string_view text);
std::string EscapeWidgetText(std::string_view text);

}  // namespace bluegray::Utils
