#pragma once
// The paper-size catalogue "settings.xml": the copy beside the executable once one exists, else the
// compiled-in default. Reading it needs no window; the main window and the command-line tool both
// hand the result to their scene.
#include <QSizeF>
#include <QString>
#include <QVector>

class BrochureScene;

// No catalogue comes near this (one paper is a line of some 60 bytes); a larger file is refused
// unread instead of being taken into memory whole.
constexpr qint64 MaxPaperCatalogueBytes = qint64(1024) * 1024;

struct CataloguePaper
{
    QString m_Name;
    QSizeF m_Size; // upright: width and height in pixels at 300 dots per inch
};

struct PaperCatalogue
{
    QVector<CataloguePaper> m_Papers; // in the order of the file
    // The file held text. When it did not (missing, unreadable, empty, not a regular file, larger
    // than MaxPaperCatalogueBytes) nothing is to be replaced:
    // whoever lists the papers keeps what it had.
    bool m_Read = false;
    // The whole file was read without an XML error. After an error the papers before it are kept,
    // but the list is not offered as complete (no "Custom..." entry follows it).
    bool m_Complete = false;
    QString m_Error; // why m_Read or m_Complete is false
};

// The file to read: settings.xml in the executable's folder when it exists, else ":/settings.xml".
QString paperCatalogueFile();

PaperCatalogue readPaperCatalogue(const QString &p_Path);
inline PaperCatalogue readPaperCatalogue()
{
    return readPaperCatalogue(paperCatalogueFile());
}

// Writes the papers as a catalogue that readPaperCatalogue gives back unchanged: names as they are,
// sizes to as many digits as single precision needs. The file is written beside the old copy and
// renamed over it, so a failure leaves the previous catalogue whole. False, with the reason in
// p_Error (when given), if nothing could be written.
bool writePaperCatalogue(const QString &p_Path, const QVector<CataloguePaper> &p_Papers,
                         QString *p_Error);

// Adds every paper of the catalogue to the scene, in order.
void addCataloguePapers(BrochureScene &p_Scene, const PaperCatalogue &p_Catalogue);
