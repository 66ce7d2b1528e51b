#pragma once
#include <QColor>
#include <QFuture>
#include <QHash>
#include <QPixmap>
#include <QPointF>
#include <QString>
#include <QVector>
#include <QXmlStreamAttributes>

#include <any>
#include <utility>

class BrochureScene;
class PictureBudget;

#include "decodedpicture.h"

// One item element as the project reader hands it to its kind's reader (ItemKind::m_Read): its
// attributes, read with the file's tolerance, what its kind collected of the elements directly
// inside it (ItemKind::m_ReadChild), and for a kind
// that embeds a picture, the picture decoded ahead. Made by the project reader only.
class ItemReading
{
public:
    BrochureScene &scene() const { return m_Scene; }
    const QXmlStreamAttributes &attributes() const { return m_Attributes; }
    // The items are being added to a document (pasted) rather than making one: they carry their
    // pictures, and a file name in them is never opened.
    bool isAdding() const { return m_Adding; }
    // What ItemKind::m_ReadChild made of the elements standing directly in this one; empty
    // when there were none.
    const std::any &collected() const { return *m_Collected; }

    QString text(QLatin1String p_Name) const;
    // Every number is read in single precision, as the files have always been read.
    double number(QLatin1String p_Name) const;
    bool flag(QLatin1String p_Name) const;
    QColor color(QLatin1String p_Name) const;
    // X_POS and Y_POS; a place beyond MaxItemPosition (or not finite) reads as 0.
    QPointF position() const;

    // The picture of an element of a kind that embeds one (ItemKind::m_EmbedsPicture).
    DecodedPicture picture() const;
    // The picture a FILE name stands for, when it may be read (within the project's folder, or
    // outside as the caller allowed) and the bounds leave room; else a null picture.
    QPixmap pictureFromFile(const QString &p_FileName) const;
    // What is left of the document's picture pixels.
    PictureBudget &pictureBudget() const { return m_Budget; }

private:
    friend class ProjectReader;
    ItemReading(BrochureScene &p_Scene, const QXmlStreamAttributes &p_Attributes,
                PictureBudget &p_Budget)
        : m_Scene(p_Scene)
        , m_Attributes(p_Attributes)
        , m_Budget(p_Budget)
    {
    }

    BrochureScene &m_Scene;
    const QXmlStreamAttributes &m_Attributes;
    PictureBudget &m_Budget;
    bool m_Adding = false;
    const std::any *m_Collected = nullptr;
    QFuture<DecodedPicture> m_Picture;
    bool m_HasPicture = false;
    QString m_ProjectFolder;
    const QHash<QString, bool> *m_OutsideFiles = nullptr; // by canonical path: may it be read
};
