#pragma once
// The small HTML dialect of text fields. Read: <br> (and <br/>), <p> with align, <b>/<strong>,
// <i>/<em>, <u>, <font face size color>, <textformat leading leftmargin rightmargin indent>, and
// the entities &lt; &gt; &amp; &quot; &apos; &nbsp; &#N; &#xH;. Other tags are skipped with
// their text kept. Written: text with breaks as <br>, and <b>, <i>, <u>, <font> around the
// runs that differ from the field's default format, which reads back to the same text.
#include <string>
#include <string_view>

#include "rt/text/StyledText.h"

namespace rt {

// Replaces `out` with the text of `html`, formatted from `base`.
void parseHtmlText(std::string_view html, const CharFormat& base, StyledText& out);
std::string toHtmlText(const StyledText& text, const CharFormat& base);

}  // namespace rt
