#pragma once
// What the PDF writers share: the pages Qt is given, the document's title and producer, and the
// finished file replacing its target.
#include <QRectF>
#include <QSizeF>
#include <QString>

#include "exporter.h"

class BrochureScene;
class PdfFinisher;
class QByteArray;
class QPdfWriter;

// The project's file name without folder and suffix, or "Brochure" for a document never saved.
QString pdfTitle(const BrochureScene &p_Scene);
// The program's name and version.
QString pdfProducer();

// The size in points of a sheet of p_Pixels (at 300 dots per inch, rounded to whole pixels as the
// catalogue keeps them): a standard paper's exact size when p_Pixels is that size in whole pixels
// (A4 is 595.28 x 841.89), else the pixels at 72/300 points each.
QSizeF paperPoints(const QSizeF &p_Pixels);

// Sets up the writer's next page for a painting of p_Points (at 300 dots per inch). Qt's pages are
// whole points, so Qt's page is the next larger one; the painting starts at its top-left corner,
// and pdfPageBox() gives the boxes that cut it down to the exact size.
bool startPdfPage(QPdfWriter &p_Writer, const QSizeF &p_Points);
// p_Box, in points from the top-left corner of a painting of p_Points, in the PDF coordinates of
// the page startPdfPage made for it (y upwards from its bottom edge), as PdfFinisher takes boxes.
QRectF pdfPageBox(const QSizeF &p_Points, const QRectF &p_Box);

// Finishes the file Qt wrote and puts it in place of p_Path, or says why not.
bool writeFinishedPdf(const QByteArray &p_QtPdf, const PdfFinisher &p_Finisher,
                      const QString &p_Path, QString *p_Error);
// The same in the window's export: qpdf works on a worker while the event loop turns, and
// p_Progress is told (Writing, -1) meanwhile. qpdf cannot be interrupted; a stop asked for
// meanwhile keeps its result from the file.
ExportOutcome writeFinishedPdfInSteps(const QByteArray &p_QtPdf, const PdfFinisher &p_Finisher,
                                      const QString &p_Path, const ExportProgress &p_Progress,
                                      QString *p_Error);
