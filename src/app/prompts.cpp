/*
 * Provides the real dialogs behind Prompts: a progress dialog wrapped as a ProgressPrompt, and the
 * recovery and project-in-use questions as message boxes with their own buttons. It also has thin
 * wrappers that run the template gallery and the palette dialog modally. Each question maps the
 * button clicked back to an enum. Closing a box any other way gives the choice that changes
 * nothing.
 */
#include "prompts.h"

#include "palettedialog.h"
#include "templategallery.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>

namespace {
// Free functions have no QObject::tr, so the strings are translated under the "Prompts" context.
QString tr(const char *p_Text)
{
    return QCoreApplication::translate("Prompts", p_Text);
}
}

namespace {

// Holds its QProgressDialog by value, so the dialog lasts exactly as long as the unique_ptr
// returned by showProgress. Destroying that pointer closes the dialog.
class ProgressDialogPrompt : public ProgressPrompt
{
public:
    ProgressDialogPrompt(QWidget *p_Parent, const QString &p_Title)
        : m_Dialog(p_Parent)
    {
        m_Dialog.setWindowTitle(p_Title);
        m_Dialog.setAccessibleName(p_Title);
        // Modal to the window, so that the document stays as it is being written.
        m_Dialog.setWindowModality(Qt::WindowModal);
        // Work done in less than a moment shows nothing.
        m_Dialog.setMinimumDuration(500);
        // Reaching 100 neither hides nor resets the dialog, so several stages can run through one
        // dialog until it is destroyed.
        m_Dialog.setAutoReset(false);
        m_Dialog.setAutoClose(false);
        auto *bar = new QProgressBar(&m_Dialog);
        bar->setAccessibleName(tr("Progress"));
        bar->setToolTip(tr("How much of the work is done"));
        m_Dialog.setBar(bar);
        auto *cancel = new QPushButton(tr("Cancel"), &m_Dialog);
        cancel->setAccessibleName(tr("Cancel"));
        cancel->setToolTip(tr("Stops the work; no file is written and a file of that name is left "
                              "as it was (Esc)"));
        m_Dialog.setCancelButton(cancel);
        m_Dialog.setRange(0, 100);
        m_Dialog.setValue(0);
    }
    void setStage(const QString &p_Text) override
    {
        // Setting the same label again is skipped, so repeated calls with an unchanged stage do
        // not relay out the dialog.
        if (m_Dialog.labelText() != p_Text)
            m_Dialog.setLabelText(p_Text);
    }
    void setPercent(int p_Percent) override
    {
        // No range is a busy bar.
        m_Dialog.setMaximum(p_Percent < 0 ? 0 : 100);
        m_Dialog.setValue(qMax(0, p_Percent));
    }
    // Set by the Cancel button or by Esc, and stays set.
    bool stopRequested() const override { return m_Dialog.wasCanceled(); }

private:
    QProgressDialog m_Dialog;
};

} // namespace

std::unique_ptr<ProgressPrompt> showProgress(QWidget *p_Parent, const QString &p_Title)
{
    return std::make_unique<ProgressDialogPrompt>(p_Parent, p_Title);
}

QString recoveryText(const RecoveryEntry &p_Entry)
{
    // Work from a brochure that never had a file is named in words instead of a path.
    const QString project = p_Entry.m_OriginalPath.isEmpty()
        ? tr("a brochure that was never saved")
        : QDir::toNativeSeparators(p_Entry.m_OriginalPath);
    const QLocale locale;
    // Both times are converted to local time and written in the locale's long format.
    QString text
        = tr("Plexafold did not close properly, and unsaved work was kept.\r\n\r\n"
             "Project: %1\r\nLast kept: %2")
              .arg(project, locale.toString(p_Entry.m_Saved.toLocalTime(), QLocale::LongFormat));
    if (p_Entry.m_OriginalModified.isValid())
        text += QStringLiteral("\r\n")
            + tr("File on disk last saved: %1")
                  .arg(locale.toString(p_Entry.m_OriginalModified.toLocalTime(),
                                       QLocale::LongFormat));
    if (p_Entry.originalChangedSince())
        text += QStringLiteral("\r\n\r\n")
            + tr("The file on disk is newer: it was saved after this work was kept, perhaps by "
                 "another editor. Saving the recovered work asks before it replaces the file.");
    return text + QStringLiteral("\r\n\r\n") + tr("Do you want to recover it now?");
}

RecoveryChoice askAboutRecovery(QWidget *p_Parent, const RecoveryEntry &p_Entry)
{
    // The box starts with no standard buttons, so only the three added below appear.
    QMessageBox box(QMessageBox::Question, tr("Recover unsaved work"), recoveryText(p_Entry),
                    QMessageBox::NoButton, p_Parent);
    QPushButton *recover = box.addButton(tr("Recover"), QMessageBox::AcceptRole);
    recover->setToolTip(tr("Opens the kept work as a modified brochure under its own name"));
    QPushButton *keep = box.addButton(tr("Keep for Later"), QMessageBox::RejectRole);
    keep->setToolTip(tr("Leaves the kept work where it is; it is offered again at the next start"));
    QPushButton *discard = box.addButton(tr("Discard"), QMessageBox::DestructiveRole);
    discard->setToolTip(tr("Deletes the kept work for good"));
    // Enter recovers and Esc keeps the work, so a hasty key press never deletes it.
    box.setDefaultButton(recover);
    box.setEscapeButton(keep);
    box.exec();
    if (box.clickedButton() == recover)
        return RecoveryChoice::Recover;
    if (box.clickedButton() == discard)
        return RecoveryChoice::Discard;
    // Any other way of closing the box, such as the title bar, also keeps the work.
    return RecoveryChoice::Keep;
}

InUseChoice askAboutProjectInUse(QWidget *p_Parent, const QString &p_Project,
                                 const QString &p_Owner)
{
    QMessageBox box(QMessageBox::Warning, tr("Project in use"),
                    tr("\"%1\" is open in another editor (%2).\r\n\r\nChanges saved by both "
                       "would overwrite each other. Do you want to open it read-only?")
                        .arg(QDir::toNativeSeparators(p_Project), p_Owner),
                    QMessageBox::NoButton, p_Parent);
    QPushButton *readOnly = box.addButton(tr("Open Read-Only"), QMessageBox::AcceptRole);
    readOnly->setToolTip(tr("Opens the project; saving it asks for a new name"));
    QPushButton *anyway = box.addButton(tr("Open Anyway"), QMessageBox::DestructiveRole);
    anyway->setToolTip(tr("Opens the project for editing although another editor has it open"));
    // The standard Cancel button gives the platform's own text.
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    cancel->setToolTip(tr("Leaves the brochure as it is"));
    box.setDefaultButton(readOnly);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == readOnly)
        return InUseChoice::ReadOnly;
    if (box.clickedButton() == anyway)
        return InUseChoice::Anyway;
    return InUseChoice::Cancel;
}

QString chooseTemplateInGallery(QWidget *p_Parent)
{
    TemplateGallery gallery(p_Parent);
    // A rejected gallery gives an empty path.
    return gallery.exec() == QDialog::Accepted ? gallery.chosenPath() : QString();
}

std::optional<QVector<CmykSwatch>> editPaletteInDialog(QWidget *p_Parent,
                                                       const QVector<CmykSwatch> &p_Palette)
{
    PaletteDialog dialog(p_Palette, p_Parent);
    // The palette is read only after OK. Cancel gives nullopt, so the caller can tell "no change"
    // from an empty palette.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.palette();
}
