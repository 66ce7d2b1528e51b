#pragma once
// Printing both faces on a printer (or into a file through QPrinter): the outside on the front,
// the inside on the back, duplex with the flip that makes them back each other.
#include <QPrinter>
#include <QString>

#include <functional>

class BrochureScene;

// Two-sided printing that backs the faces correctly: turning on the short edge, across which the
// inside is mirrored, for landscape and portrait faces alike.
QPrinter::DuplexMode duplexFor(const BrochureScene &p_Scene);

// Paper of the brochure's size and the outside's orientation, no margins, and duplexFor(). The
// print dialog starts from this.
void presetPrinter(BrochureScene &p_Scene, QPrinter &p_Printer);

// Told before each page is drawn (p_Page from 0) and once all are (p_Page == p_Pages); returning
// false stops the printing.
using PrintProgress = std::function<bool(int p_Page, int p_Pages)>;

// Prints the outside, then the inside, each filling the page it gets (scaled to fit, centred), the
// pictures with their own pixels. False with the reason when the printer cannot start; false with
// an empty reason when p_Progress stopped it, and then the print job is aborted.
bool printBrochure(BrochureScene &p_Scene, QPrinter &p_Printer, QString *p_Error,
                   const PrintProgress &p_Progress = PrintProgress());
