#pragma once
#include <QList>
#include <QMetaType>
#include <QPagedPaintDevice>
#include <QString>
#include <QStringList>
#include <QWidget>

class QIcon;
class QSpacerItem;
class QToolButton;
class QVBoxLayout;

namespace Ui {
class RibbonFileMenu;
}

// The backstage panel under the ribbon's File button: a column of large buttons on the left and a
// page on the right that follows the mouse. It does no document work itself, it only emits
// signals; it also keeps the list of recently used files.
class RibbonFileMenu : public QWidget
{
    Q_OBJECT
public:
    explicit RibbonFileMenu(QWidget *p_Parent = nullptr);
    ~RibbonFileMenu() override;

    void addLastFile(const QString &p_File);
    void updateLastFiles();
    QString getLastFilesString();
    // A button on the save-as page after the export buttons there, for an export format beyond
    // them; it emits exportClicked(p_Id) and is called "export_<p_Id>_button".
    QToolButton *addExportButton(const QString &p_Id, const QString &p_Text);
    // The list itself, most recent first: any name a file may have survives, ";" included.
    QStringList lastFiles() const;
    void setLastFiles(const QStringList &p_Files);

signals:
    void openFileClicked();
    void saveFileClicked();
    void saveAsFileClicked();
    void newFileClicked();
    void exitClicked();
    void recentFileClicked(QString p_File);
    void saveAsImageClicked();
    void saveAsPDFClicked();
    void saveAsSVGClicked();
    // A button made by addExportButton, by the id it was made with.
    void exportClicked(const QString &p_Id);
    // The save-as page's print commands: both faces as one PDF for a print shop, the check made
    // before printing, and printing.
    void exportForPrintClicked();
    void checkForPrintClicked();
    void printClicked();
    void newClicked(QPagedPaintDevice::PageSize p_Size, Qt::Orientation p_Orientation);
    // A new brochure from one of the template gallery's designs; the brochure kept as a template.
    void newFromTemplateClicked();
    void saveAsTemplateClicked();

public slots:
    // Not virtual in QWidget: the ribbon calls this through a RibbonFileMenu pointer so that the
    // menu always opens on the recent-files page.
    void show();
    void hideAllPanels();
    void showSaveAs();
    void showLastFiles();
    void setLastFilesString(const QString &p_Files);
    void loadLastFile();
    void newItemClicked();

private slots:
    void showNewFiles();

protected:
    // A new colour scheme of the desktop gets the menu's colours derived from it again.

private:
    QString m_DesignedStyleSheet;
    // The form's style sheet, its colours adapted to the application's palette.
    void applyPaletteColours(const QPalette &p_Scheme);
    // Tooltips and accessible descriptions of the menu's own buttons.
    void describeButtons();
    // Tab goes down the left column, and from a button that opens a page into that page first,
    // with the recent files after Open. A page is shown while its button has the focus.
    void orderTabStops();
    void openRecentFile(QToolButton *p_Button);
    void newFromButton(QToolButton *p_Button);
    void addPrintButtons();
    // A button made like the Designer's save-as buttons, right after p_After.
    // A button of a page made like the Designer's page buttons.
    QToolButton *makePageButton(QWidget *p_Page, const QString &p_Name, const QString &p_Text,
                                const QString &p_ToolTip, const QIcon &p_Icon);
    QToolButton *addSaveAsButton(const QString &p_Name, const QString &p_Text,
                                 const QString &p_ToolTip, const QIcon &p_Icon, QWidget *p_After);
    void addTemplateButtons();
    // The panel beside the pages with every command of theirs in sight (ribbonfilemenu_commands).
    void addCommandsPanel();
    // A button of that panel that clicks p_Button of a page.
    QToolButton *twinOf(QToolButton *p_Button);

    Ui::RibbonFileMenu *ui;
    // The last export button: the next goes after it, and the print buttons after them all.
    QToolButton *m_LastExportButton = nullptr;
    QStringList m_LastFiles;
    // Not owning: the buttons are children of the recent-files page.
    QList<QToolButton *> m_RecentButtons;
    // The path each recent-file button shows, so that a button opens its own file even when the
    // list has changed since the page was built.
    QStringList m_RecentPaths;
    QVBoxLayout *m_LastFilesLayout;
    QSpacerItem *m_LastFilesSpacer = nullptr;
    QWidget *m_CommandsPanel = nullptr;
    // The panel's export group, which takes the buttons of addExportButton too.
    QVBoxLayout *m_ExportColumn = nullptr;
    QList<QToolButton *> m_Twins;
};

Q_DECLARE_METATYPE(QPagedPaintDevice::PageSize)
