#pragma once
// Items on the clipboard. Items copied in the editor travel as the project text of just those items
// (pictures embedded), under a MIME type of our own, so another running editor pastes them exactly;
// data other programs put there becomes a picture or a text block where it can. Pasted data is
// outside input: every reader here is bounded, fuzzed (fuzz/fuzz_paste.cpp) and says why it added
// nothing.
#include <QList>
#include <QString>

class BrochureScene;
class QByteArray;
class QGraphicsItem;
class QMimeData;

// "application/x-plexafold-items": the UTF-8 project text of the copied items
// (docs/FILE-FORMAT.md).
QString itemsMimeType();

// The clipboard data of these items of the scene: the items in our own type and, for other
// programs, the texts of the text items as plain text.
QMimeData *itemsMimeData(BrochureScene &p_Scene, const QList<QGraphicsItem *> &p_Items);

// Adds the items of a project text to the face shown, in its order, above the items there. False,
// with the reason, when the text is not one the project reader takes or holds no item; then
// nothing was added.
bool pasteItemsText(BrochureScene &p_Scene, const QByteArray &p_Utf8,
                    QList<QGraphicsItem *> *p_Added, QString *p_Error);

// Adds what the data holds to the face shown: items in our own type; else a picture (PNG or JPEG
// bytes, an image, files named by URL that hold pictures); else a text block of plain text. False,
// with the reason, when nothing could be added.
bool pasteMimeData(BrochureScene &p_Scene, const QMimeData &p_Data, QList<QGraphicsItem *> *p_Added,
                   QString *p_Error);
