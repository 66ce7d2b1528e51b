#pragma once
// Printing both faces on a printer (or into a file through QPrinter): the outside on the front,
// the inside on the back, duplex with the flip that makes them back each other.
#include <QPrinter>
#include <QString>

class BrochureScene;

// Two-sided printing that backs the faces correctly: turning on the short edge for landscape
// faces, on the long edge for portrait ones (the outside's orientation decides).
QPrinter::DuplexMode duplexFor(const BrochureScene &p_Scene);

// Paper of the brochure's size and the outside's orientation, no margins, and duplexFor(). The
// print dialog starts from this.
void presetPrinter(BrochureScene &p_Scene, QPrinter &p_Printer);

// Prints the outside, then the inside, each filling the page it gets (scaled to fit, centred), the
// pictures with their own pixels. False with the reason when the printer cannot start.
bool printBrochure(BrochureScene &p_Scene, QPrinter &p_Printer, QString *p_Error);
