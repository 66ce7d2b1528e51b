#pragma once
#include <QGraphicsItem>
#include <QString>
#include <QVector>
#include <QXmlStreamAttributes>

#include <any>

class DocumentItem;
class ItemReading;

// One kind of document item as the file and the scene know it. Each kind defines its one
// ItemKind (BrochureTextItem::Kind, ...) and itemkinds.cpp lists them: the project reader, the
// paste filter and the history find kinds here, never by a list of their own.
class ItemKind
{
public:
    // QGraphicsItem::type() of the kind's items, so that qgraphicsitem_cast finds them.
    int m_Type = QGraphicsItem::UserType;
    // The project element, upper case ("TEXT").
    QString m_Element;
    // The word plexafold-cli and the history use ("text").
    QString m_Name;
    // The element's text is a picture's PNG bytes in Base64: the reader takes it out of the
    // markup as the text arrives, decodes it on the workers, and the element's FILE names the
    // file it came from.
    bool m_EmbedsPicture = false;
    // The history's name for a step that adds only items of this kind ("Add text"), in the
    // SceneHistory translation context.
    const char *m_AddStep = nullptr;
    // Makes the item an element describes on the scene's face shown; null when the element
    // describes none this version shows (it is then passed over, as an unknown element is).
    DocumentItem *(*m_Read)(ItemReading &p_Reading) = nullptr;
    // The elements directly inside the kind's element that it reads ("TEXT_RUN"); the reader
    // passes any other over as it is read, and these anywhere but directly in the kind's element.
    QVector<QLatin1String> m_ChildElements;
    // Reads one of m_ChildElements as the reader meets it into what the item's reading collects
    // (ItemReading::collected()), given its item element's attributes. The child is not kept
    // itself, so that the memory reading takes follows what the document holds, not the file's
    // length.
    void (*m_ReadChild)(std::any &p_Collected, const QXmlStreamAttributes &p_Item,
                        const QStringRef &p_Name, const QXmlStreamAttributes &p_Child)
        = nullptr;

    // Every kind, in the order they were registered.
    static const QVector<const ItemKind *> &all();
    // The kind of an element name, or null.
    static const ItemKind *ofElement(const QString &p_Element);
};
