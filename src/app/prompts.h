#pragma once

#include "cmykswatch.h"
#include "progressprompt.h"
#include "recoveryfiles.h"

#include <QColor>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QString>
#include <QUrl>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

enum class RecoveryChoice { Recover, Keep, Discard };

// The question asked for each copy of unsaved work left by an editor that did not end cleanly.
RecoveryChoice askAboutRecovery(QWidget *p_Parent, const RecoveryEntry &p_Entry);
// What the recovery question says: the project, when its work was kept, when the file on disk was
// last saved, and plainly when that file is newer than the work.
QString recoveryText(const RecoveryEntry &p_Entry);

// The palette dialog: the document's palette as the user left it, nothing when cancelled.
std::optional<QVector<CmykSwatch>> editPaletteInDialog(QWidget *p_Parent,
                                                       const QVector<CmykSwatch> &p_Palette);

// The template gallery: the path of the template chosen, empty when the user cancels.
QString chooseTemplateInGallery(QWidget *p_Parent);

enum class InUseChoice { ReadOnly, Anyway, Cancel };

// The question asked when a project to be opened is open in another running editor; p_Owner
// says which.
InUseChoice askAboutProjectInUse(QWidget *p_Parent, const QString &p_Project,
                                 const QString &p_Owner);

// A progress dialog for the work named p_Title, shown when the work takes more than a moment,
// with a Cancel button; it keeps the window from edits while it is there.
std::unique_ptr<ProgressPrompt> showProgress(QWidget *p_Parent, const QString &p_Title);

// Every modal question and file dialog the main window shows goes through here. Each default
// opens the real dialog exactly as users see it; tests replace the functions with answers, so no
// test ever waits on a dialog.
struct Prompts
{
    using Question = std::function<QMessageBox::StandardButton(
        QWidget *p_Parent, const QString &p_Title, const QString &p_Text,
        QMessageBox::StandardButtons p_Buttons, QMessageBox::StandardButton p_Default)>;
    using Warning
        = std::function<void(QWidget *p_Parent, const QString &p_Title, const QString &p_Text)>;
    using FileName = std::function<QString(QWidget *p_Parent, const QString &p_Caption,
                                           const QString &p_Directory, const QString &p_Filter)>;

    Question question
        = [](QWidget *p_Parent, const QString &p_Title, const QString &p_Text,
             QMessageBox::StandardButtons p_Buttons, QMessageBox::StandardButton p_Default) {
              return QMessageBox::question(p_Parent, p_Title, p_Text, p_Buttons, p_Default);
          };
    Warning warning = [](QWidget *p_Parent, const QString &p_Title, const QString &p_Text) {
        QMessageBox::warning(p_Parent, p_Title, p_Text);
    };
    // Whether a picture that a project being opened names outside its own folder may be read.
    using OutsideFile = std::function<bool(QWidget *p_Parent, const QString &p_Path)>;
    OutsideFile outsideFile = [](QWidget *p_Parent, const QString &p_Path) {
        return QMessageBox::question(
                   p_Parent, QMessageBox::tr("Picture outside the project"),
                   QMessageBox::tr("The project names a picture outside its own folder:\n%1\n\n"
                                   "Read it into the brochure? A brochure saved or exported "
                                   "afterwards carries the picture with it.")
                       .arg(p_Path),
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes;
    };
    FileName openFileName = [](QWidget *p_Parent, const QString &p_Caption,
                               const QString &p_Directory, const QString &p_Filter) {
        return QFileDialog::getOpenFileName(p_Parent, p_Caption, p_Directory, p_Filter);
    };
    FileName saveFileName = [](QWidget *p_Parent, const QString &p_Caption,
                               const QString &p_Directory, const QString &p_Filter) {
        return QFileDialog::getSaveFileName(p_Parent, p_Caption, p_Directory, p_Filter);
    };
    // The full colour chooser: any colour, by its hex code too, with p_Swatches (the colours the
    // document uses, the latest chosen first) among its custom colours. An invalid colour when the
    // user cancels.
    using ColorChoice
        = std::function<QColor(QWidget *p_Parent, const QColor &p_Initial, const QString &p_Title,
                               const QVector<QColor> &p_Swatches)>;
    ColorChoice color = [](QWidget *p_Parent, const QColor &p_Initial, const QString &p_Title,
                           const QVector<QColor> &p_Swatches) {
        for (int i = 0; i < QColorDialog::customCount(); ++i)
            QColorDialog::setCustomColor(
                i, i < p_Swatches.size() ? p_Swatches.at(i) : QColor(Qt::white));
        // Qt's own dialog everywhere: it has the hex entry and shows the custom colours.
        return QColorDialog::getColor(p_Initial, p_Parent, p_Title,
                                      QColorDialog::DontUseNativeDialog);
    };
    // The document's CMYK colours, edited; nothing when the user cancels.
    using PaletteEdit = std::function<std::optional<QVector<CmykSwatch>>(
        QWidget *p_Parent, const QVector<CmykSwatch> &p_Palette)>;
    PaletteEdit palette = editPaletteInDialog;
    // The template a new brochure starts from.
    using ChooseTemplate = std::function<QString(QWidget *p_Parent)>;
    ChooseTemplate chooseTemplate = chooseTemplateInGallery;
    // A line of text the user types, such as a name; empty when cancelled.
    using TextInput = std::function<QString(QWidget *p_Parent, const QString &p_Title,
                                            const QString &p_Label, const QString &p_Text)>;
    TextInput textInput = [](QWidget *p_Parent, const QString &p_Title, const QString &p_Label,
                             const QString &p_Text) {
        return QInputDialog::getText(p_Parent, p_Title, p_Label, QLineEdit::Normal, p_Text);
    };
    using Recovery = std::function<RecoveryChoice(QWidget *p_Parent, const RecoveryEntry &p_Entry)>;
    Recovery recovery = askAboutRecovery;
    using InUse = std::function<InUseChoice(QWidget *p_Parent, const QString &p_Project,
                                            const QString &p_Owner)>;
    InUse projectInUse = askAboutProjectInUse;
    // The print preview, whose print button leads to the system's print dialog; p_Paint draws
    // the pages on whatever printer it is given.
    using PrintPreview = std::function<void(QWidget *p_Parent, QPrinter &p_Printer,
                                            const std::function<void(QPrinter *)> &p_Paint)>;
    // Progress of a long export or print, which the user may stop.
    using Progress
        = std::function<std::unique_ptr<ProgressPrompt>(QWidget *p_Parent, const QString &p_Title)>;
    Progress progress = showProgress;
    // Hands a web address, a folder or a help page to the desktop, which opens it in a program
    // of its own.
    using OpenUrl = std::function<bool(const QUrl &p_Url)>;
    OpenUrl openUrl = [](const QUrl &p_Url) { return QDesktopServices::openUrl(p_Url); };
    PrintPreview printPreview = [](QWidget *p_Parent, QPrinter &p_Printer,
                                   const std::function<void(QPrinter *)> &p_Paint) {
        QPrintPreviewDialog preview(&p_Printer, p_Parent);
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, p_Paint);
        preview.exec();
    };
};
