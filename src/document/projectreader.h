#pragma once
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class BrochureScene;
class QGraphicsItem;

// The one reader of a project's XML text, for files and for text in memory alike. The text comes
// as UTF-8 in pieces as it is made (addUtf8), and the pictures are taken out of it and start
// decoding on every core as they pass; read() then goes through the XML without touching any
// document, and apply() replaces a scene's document by what was read, in document order. The
// reader shows no dialog: a picture file outside the project's folder is read only when the
// caller's setOutsideFiles() says so.
class ProjectReader
{
public:
    // Whether the picture file at this path, outside the project's folder, may be read.
    using OutsideFiles = std::function<bool(const QString &p_Path)>;

    ProjectReader();
    ProjectReader(const ProjectReader &) = delete;
    ProjectReader &operator=(const ProjectReader &) = delete;
    ~ProjectReader();

    // Where pictures that the project names by a relative file name are looked for; without a
    // folder (text that comes from no file) such names find nothing.
    void setProjectFolder(const QString &p_Folder);
    // Asked once per file outside the project's folder (an absolute name, a name climbing out
    // with "..", or a link pointing out), by the file's real path. Without it such files are not
    // read.
    void setOutsideFiles(const OutsideFiles &p_Allow);

    // How long the whole text is said to be; only a hint for the room a picture's bytes need.
    void expectSize(qint64 p_Size);
    // The next piece of the text. The text ends at its first zero byte.
    void addUtf8(const char *p_Data, int p_Size);
    // Reads the text through, once; false when it met an XML error (or nesting deeper than
    // MaxProjectXmlDepth) and stopped there. What came before the error is still applied.
    bool read();
    // After read(): true when a picture within the bounds could not be decoded for want of
    // memory (waiting for the pictures' decoding), so that the caller may refuse the project
    // before apply() replaces anything.
    bool picturesOutOfMemory() const;
    // The whole text as it was handed over.
    QByteArray text() const;
    // After read(): how many elements it kept to act on. Elements it passes over (unknown names,
    // guides beyond what a face takes, a text's formatting, read as it comes) are not kept, so
    // that the memory read() takes follows what the document holds, not the file's length.
    int keptElements() const;
    // Replaces the scene's document by what was read (reading first if that is still to do); the
    // document is then unmodified and shows its inside.
    void apply(BrochureScene &p_Scene);
    // Adds the items read to the scene's face shown instead, in the text's order, above the items
    // already there, and returns them (pasting): the text's paper and faces change nothing, and a
    // picture the text does not carry is left out.
    QList<QGraphicsItem *> addItems(BrochureScene &p_Scene);

private:
    // The elements read: a whole document, or with p_Added items added to the face shown.
    void readElements(BrochureScene &p_Scene, const QHash<QString, bool> &p_OutsideFiles,
                      QList<QGraphicsItem *> *p_Added);

    struct Reading;
    std::unique_ptr<Reading> m_Reading;
};
