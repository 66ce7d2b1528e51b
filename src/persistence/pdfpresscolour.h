#pragma once
// The finishing module's press part: what turns the PDF Qt wrote into a PDF/X-4 file a print shop
// takes as it is. Built into the module alone (it needs qpdf and LittleCMS); failures are thrown,
// as qpdf throws them.
#include "pdffinisher.h"

class QPDF;

namespace pdfpresscolour {

// Black into black ink with overprint, palette colours into their inks, the rest tagged as sRGB
// (or, all-CMYK, converted through the profile), the fonts' subsets tagged, the GTS_PDFX output
// intent, the XMP identification and the information PDF/X asks for.
void makePdfX(QPDF &p_Pdf, const PdfFinisher &p_Settings);

// The marks of every page in registration colour (Separation /All), over what the page shows.
void addMarks(QPDF &p_Pdf, const QVector<PdfFinisher::PageMarks> &p_Marks);

} // namespace pdfpresscolour
