#pragma once
#include <QDialog>
#include <QElapsedTimer>
#include <QImage>
#include <QString>
#include <QTimer>
#include <QVector>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// The designs a new brochure can start from: those that come with the program and the user's own,
// saved with "Save as template" into the user's data folder. Each is shown by a small picture of
// both its faces, drawn from the template itself after the dialog is shown, one at a time, so the
// dialog opens at once.
class TemplateGallery : public QDialog
{
    Q_OBJECT
public:
    struct Entry
    {
        QString m_Path;
        QString m_Title;
    };

    explicit TemplateGallery(QWidget *p_Parent = nullptr);

    // The templates that come with the program, in the order shown.
    static QVector<Entry> builtInTemplates();
    // Where "Save as template" puts the user's own: "templates" in the user's data folder.
    static QString ownTemplateFolder();
    // The user's own templates, by name.
    static QVector<Entry> ownTemplates();
    // Both faces of a template, the outside above the inside, p_Width pixels wide; read as any
    // project is. A null image when the file is no project.
    static QImage thumbnail(const QString &p_Path, int p_Width);

    // The template chosen when the dialog was accepted.
    QString chosenPath() const { return m_Chosen; }
    QListWidget *builtInList() const { return m_BuiltIn; }
    QListWidget *ownList() const { return m_Own; }
    // True once every thumbnail is drawn; thumbnailsDrawn() is sent then.
    bool thumbnailsDone() const { return m_Pending.isEmpty(); }
    // Milliseconds from the dialog's construction to its last thumbnail.
    qint64 thumbnailMilliseconds() const { return m_ThumbnailMs; }

signals:
    void thumbnailsDrawn();

protected:
    void showEvent(QShowEvent *p_Event) override;

private:
    void fill(QListWidget *p_List, const QVector<Entry> &p_Entries);
    void drawNextThumbnail();
    void chosenChanged(QListWidget *p_From);
    void choose(QListWidgetItem *p_Item);

    QListWidget *m_BuiltIn;
    QListWidget *m_Own;
    QLabel *m_OwnEmpty;
    QPushButton *m_CreateButton;
    QString m_Chosen;
    QVector<QListWidgetItem *> m_Pending;
    QTimer m_Drawing;
    QElapsedTimer m_Clock;
    qint64 m_ThumbnailMs = -1;
};
