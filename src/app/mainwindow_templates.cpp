// Templates: a new brochure from a design of the gallery, the brochure kept as a template of the
// user's own, and the folded preview.
#include "mainwindow.h"

#include "brochurescene.h"
#include "foldedpreview.h"
#include "projectfile.h"
#include "qribbontabs.h"
#include "ribbonfilemenu.h"
#include "ribbonsection.h"
#include "templategallery.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QRegularExpression>
#include <QStatusBar>
#include <QToolButton>

void MainWindow::connectTemplateCommands()
{
    connect(m_FileMenu, &RibbonFileMenu::newFromTemplateClicked, this,
            &MainWindow::newFromTemplate);
    connect(m_FileMenu, &RibbonFileMenu::saveAsTemplateClicked, this, &MainWindow::saveAsTemplate);

    RibbonSection *section = m_Ribbon->addSection(m_BrochureTab, tr("Preview"));
    QToolButton *preview
        = section->addButton(QIcon(QStringLiteral(":/images/out.ico")), true, QString(), QString());
    preview->setObjectName(QStringLiteral("folded_preview_button"));
    preview->setToolTip(tr("Folded preview: see the brochure as it will be held, closed and "
                           "opened, in a window beside this one"));
    preview->setAccessibleName(tr("Folded preview"));
    preview->setAccessibleDescription(preview->toolTip());
    connect(preview, &QToolButton::clicked, this, &MainWindow::showFoldedPreview);
}

void MainWindow::newFromTemplate()
{
    m_FileMenu->hide();
    // The design is chosen first: the question about unsaved changes is asked only when the
    // document is really about to be replaced.
    const QString path = m_Prompts.chooseTemplate(this);
    if (path.isEmpty() || !askForSave())
        return;
    statusBar()->clearMessage();
    QString error;
    // A template is outside input like any project, and names no picture files of its own.
    if (!loadProject(*m_Scene, path, &error)) {
        m_Prompts.warning(this, tr("New from template"),
                          tr("The template \"%1\" could not be opened.\r\nReason: %2.\r\nThe "
                             "brochure was not changed.")
                              .arg(QDir::toNativeSeparators(path), error));
        return;
    }
    // A brochure made from a template is a new document, as one from New is: untitled, without
    // unsaved changes, with its history starting here; saving it asks for a name, so the template
    // itself is never overwritten.
    m_Scene->m_FileName.clear();
    dropDocumentSafety();
    m_Scene->setModyfied(false);
    m_Scene->resetHistory();
    showDocumentState();
    updateWindowTitle();
    fitSheet();
}

void MainWindow::saveAsTemplate()
{
    m_FileMenu->hide();
    if (!confirmNotEmpty())
        return;
    const QString proposed = m_Scene->m_FileName.isEmpty()
        ? tr("My template")
        : QFileInfo(m_Scene->m_FileName).completeBaseName();
    QString name
        = m_Prompts
              .textInput(this, tr("Save as template"),
                         tr("Name of the template, as \"From template...\" shows it:"), proposed)
              .trimmed();
    // The name becomes a file name: characters no file system takes are left out.
    name.remove(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]")));
    name = name.trimmed();
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    if (name.isEmpty())
        return;
    const QString folder = TemplateGallery::ownTemplateFolder();
    if (!QDir().mkpath(folder)) {
        m_Prompts.warning(this, tr("Save as template"),
                          tr("The folder for your templates, \"%1\", could not be made.")
                              .arg(QDir::toNativeSeparators(folder)));
        return;
    }
    const QString path = QDir(folder).filePath(name + QStringLiteral(".brc"));
    if (QFileInfo::exists(path)
        && m_Prompts.question(this, tr("Save as template"),
                              tr("A template named \"%1\" exists already. Replace it?").arg(name),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes)
        return;
    // Written as a project is, but the document keeps its own name and unsaved-changes state:
    // the template is a copy, not where the document now lives.
    QString error;
    if (!writeProjectParts(path, m_Scene->saveToXmlParts(), &error)) {
        m_Prompts.warning(this, tr("Save as template"),
                          tr("The template \"%1\" could not be saved.\r\nReason: %2.")
                              .arg(QDir::toNativeSeparators(path), error));
        return;
    }
    statusBar()->showMessage(tr("Saved the template \"%1\"").arg(name), 8000);
}

FoldedPreview *MainWindow::foldedPreview() const
{
    return m_FoldedPreview;
}

void MainWindow::showFoldedPreview()
{
    // One window that stays open beside the editor and follows the document; the user may close
    // it and open it again.
    if (!m_FoldedPreview)
        m_FoldedPreview = new FoldedPreview(m_Scene, this);
    m_FoldedPreview->show();
    m_FoldedPreview->raise();
    m_FoldedPreview->activateWindow();
}
