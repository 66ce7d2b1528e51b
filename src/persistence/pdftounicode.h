#pragma once
// The finishing module's text mapping: Qt's PDF engine maps a glyph to text only through the
// font's character map, so a ligature glyph ("ti", "tt" in Carlito) is left without text and a
// reader extracts "un l" for "until"; the Unicode ligature characters it does map ("fl" as U+FB02)
// come out as one character rather than the letters. Each font's ToUnicode is written anew with
// every glyph's letters.
class QPDF;

namespace pdftounicode {

// Failures are thrown, as qpdf throws them; a font it cannot work out keeps its mapping.
void mapEveryGlyph(QPDF &p_Pdf);

} // namespace pdftounicode
