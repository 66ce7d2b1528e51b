// Data pasted into a document, as the editor's Paste reads it from the clipboard. The first byte
// chooses the type the rest is offered as: our own items, PNG or JPEG bytes, or plain text. File
// URLs are left out: they name files of this computer, which no input should choose.
#include "brochurescene.h"
#include "brochuretextitem.h"
#include "fuzzsupport.h"
#include "itemclipboard.h"
#include "projectlimits.h"
#include "textformatting.h"

#include <QByteArray>
#include <QGraphicsItem>
#include <QMimeData>
#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *p_Argc, char ***p_Argv)
{
    startFuzzApplication(p_Argc, p_Argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *p_Data, size_t p_Size)
{
    if (p_Size == 0)
        return 0;
    static const char *const Types[]
        = { "application/x-plexafold-items", "image/png", "image/jpeg", "text/plain" };
    const char *type = Types[p_Data[0] % 4];
    const QByteArray bytes
        = QByteArray(reinterpret_cast<const char *>(p_Data) + 1, static_cast<int>(p_Size - 1));
    QMimeData data;
    data.setData(QLatin1String(type), bytes);

    BrochureScene scene;
    addDefaultPapers(scene);
    scene.selectPaperSize(4);
    scene.switchSide(p_Data[0] & 4 ? Outside : Inside);
    scene.addText(QStringLiteral("already there"));
    scene.setModyfied(false);
    const QString before = scene.saveToXML();
    const int inside = scene.insideCount();
    const int outside = scene.outsideCount();

    QList<QGraphicsItem *> added;
    QString error;
    if (!pasteMimeData(scene, data, &added, &error)) {
        fuzzCheck(!error.isEmpty(), "a refused paste says why");
        fuzzCheck(added.isEmpty(), "a refused paste adds nothing");
        fuzzCheck(scene.saveToXML() == before, "a refused paste leaves the document as it was");
        fuzzCheck(!scene.m_Modified, "a refused paste is no change");
        return 0;
    }
    fuzzCheck(!added.isEmpty(), "a paste adds something");
    fuzzCheck(scene.m_Modified, "a paste is a change");
    // Everything lands on the face shown, above what was there; the other face is untouched.
    const QList<QGraphicsItem *> shown = scene.shownItems();
    fuzzCheck(shown.mid(shown.size() - added.size()) == added, "pasted items are on top");
    fuzzCheck(scene.insideCount() + scene.outsideCount() == inside + outside + added.size(),
              "the items pasted are the items added");
    fuzzCheck((scene.isInside() ? scene.outsideCount() == outside : scene.insideCount() == inside),
              "the face not shown keeps its items");

    // Copied again, the pasted items paste as themselves into another document.
    BrochureScene other;
    addDefaultPapers(other);
    QList<QGraphicsItem *> again;
    fuzzCheck(pasteItemsText(other, scene.itemsToXmlUtf8(added), &again, &error),
              "pasted items copy again", error);
    fuzzCheck(again.size() == added.size(), "pasted items copy again, all of them");
    // Pasted body text is laid out within the bounds, and copies as it is: its frame, paragraphs
    // and runs.
    for (int i = 0; i < added.size() && i < again.size(); ++i) {
        const auto *text = dynamic_cast<BrochureTextItem *>(added.at(i));
        if (!text)
            continue;
        fuzzCheck(text->boundingRect().height() <= MaxTextHeight + 1000,
                  "a pasted text stays within the height bound");
        const auto *copy = dynamic_cast<BrochureTextItem *>(again.at(i));
        fuzzCheck(copy && copy->toPlainText() == text->toPlainText()
                      && copy->frameWidth() == text->frameWidth()
                      && copy->formatting() == text->formatting(),
                  "pasted body text copies as it is");
    }

    showDocument(scene);
    checkSavedDocumentReopens(scene);
    return 0;
}
