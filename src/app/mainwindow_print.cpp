// Printing: the PDF for a print shop, the printer, and the check made before both.
#include "mainwindow.h"

#include "brochureprinter.h"
#include "brochurescene.h"
#include "brochureview.h"
#include "decimalspinbox.h"
#include "desktopicons.h"
#include "preflightpanel.h"
#include "printexporter.h"
#include "progressprompt.h"
#include "qribbontabs.h"
#include "ribbonfilemenu.h"
#include "ribbonsection.h"
#include "scenechange.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QDoubleSpinBox>
#include <QGraphicsItem>
#include <QListWidget>
#include <QPrinter>
#include <QRadioButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QToolButton>

#include <optional>

// Builds the Print section of the Brochure tab and wires the file menu's print commands. Every
// step below uses m_Ribbon, m_BrochureTab, m_Scene, m_View and m_FileMenu, so they must all exist
// before this runs; the preflight panel is created here, so checkForPrint and showFinding can be
// reached only after this has run.
void MainWindow::connectPrintCommands()
{
    // The Brochure tab's print section: the bleed of the document and the check on demand.
    RibbonSection *section = m_Ribbon->addSection(m_BrochureTab, tr("Print"));
    auto *bleed = new DecimalSpinBox(section);
    bleed->setObjectName(QStringLiteral("bleed_box"));
    // The box takes whole and half millimetres from 0 up to MaxBleedMm, shown with one decimal,
    // such as 3.0 or 3.5.
    bleed->setRange(0, BrochureScene::MaxBleedMm);
    bleed->setSingleStep(0.5);
    bleed->setDecimals(1);
    bleed->setSuffix(tr(" mm"));
    bleed->setPrefix(tr("Bleed: "));
    bleed->setToolTip(tr("How far the sheet colour and the items over the sheet's edge reach "
                         "beyond it in \"Export for print\""));
    bleed->setAccessibleName(tr("Bleed"));
    bleed->setAccessibleDescription(bleed->toolTip());
    section->addWidget(bleed);
    // Not the style's icon: asking the style for one reads the desktop's icon theme before the
    // window shows, a tenth of the start-up's instructions (bench_startup).
    QToolButton *check = section->addButton(
        DesktopIcons::icon(QStringLiteral("document-print-preview"),
                           QStringLiteral("://images/Actions-document-print-preview.ico")),
        true, QString(), QString());
    check->setObjectName(QStringLiteral("check_print_ribbon_button"));
    check->setToolTip(tr("Check for print: look for what would spoil the print, such as blurred "
                         "pictures or objects near a fold, and list it beside the brochure"));
    check->setAccessibleName(tr("Check for print"));
    check->setAccessibleDescription(check->toolTip());
    connect(check, &QToolButton::clicked, this, &MainWindow::checkForPrint);
    QToolButton *profile
        = section->addButton(QIcon(QStringLiteral("://images/Actions-document-print-preview.ico")),
                             true, tr("Output profile"), QString());
    profile->setObjectName(QStringLiteral("output_profile_ribbon_button"));
    // A word rather than an icon: no icon of ours says "colour profile".
    profile->setText(tr("CMYK"));
    profile->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The setting is read again on every call, so the tooltip follows the latest choice. An empty
    // setting falls back to defaultOutputProfile, the same fallback applyProof and
    // chooseOutputProfile use, so all three name the same file.
    const auto showProfile = [profile] {
        const QString chosen
            = QSettings().value(QStringLiteral("Plexafold/print/outputProfile")).toString();
        profile->setToolTip(
            tr("The printer's CMYK profile \"Export for print\" converts to and names in the "
               "file: %1")
                .arg(QDir::toNativeSeparators(chosen.isEmpty() ? defaultOutputProfile() : chosen)));
        profile->setAccessibleDescription(profile->toolTip());
    };
    showProfile();
    profile->setAccessibleName(tr("Output profile"));
    // The soft proof: the sheet as the press prints it through that profile.
    QToolButton *proof = section->addButton(QIcon(), true, tr("Proof"), QString());
    proof->setObjectName(QStringLiteral("soft_proof_ribbon_button"));
    proof->setText(tr("Proof"));
    proof->setToolButtonStyle(Qt::ToolButtonTextOnly);
    proof->setCheckable(true);
    proof->setToolTip(tr("Show the brochure as the press prints it through the output profile, "
                         "colours it cannot print in grey"));
    proof->setAccessibleName(tr("Soft proof"));
    proof->setAccessibleDescription(proof->toolTip());
    // An empty byte array tells the view to show no proof. That happens when the button is
    // unchecked, and also when the profile cannot be read.
    const auto applyProof = [this, proof] {
        if (!proof->isChecked()) {
            m_View->setProofProfile(QByteArray());
            return;
        }
        const QString chosen
            = QSettings().value(QStringLiteral("Plexafold/print/outputProfile")).toString();
        QString error;
        const QByteArray bytes
            = readOutputProfile(chosen.isEmpty() ? defaultOutputProfile() : chosen, &error);
        // The button is unchecked with its signals blocked, so toggled does not call applyProof
        // again. The empty bytes then reach setProofProfile below, just as on the unchecked path.
        if (bytes.isEmpty()) {
            const QSignalBlocker blocker(proof);
            proof->setChecked(false);
            m_Prompts.warning(this, tr("Soft proof"),
                              tr("The brochure cannot be shown as printed: %1.").arg(error));
        }
        m_View->setProofProfile(bytes);
    };
    connect(proof, &QToolButton::toggled, this, applyProof);
    // The order is: choose, then refresh the tooltip, then apply the proof again, so a proof that
    // is on switches to the new profile at once. A cancelled or rejected choice leaves the setting
    // as it was, and the proof reloads the same profile.
    connect(profile, &QToolButton::clicked, this, [this, showProfile, applyProof] {
        chooseOutputProfile();
        showProfile();
        applyProof();
    });
    // Shown as the document has it; only the user's own change sets it, so a document that never
    // had one is still saved without one.
    const auto showBleed = [this, bleed] {
        // Without the blocker, showing the default would fire valueChanged, and setBleedMm would
        // store that default in a document that never had a bleed.
        const QSignalBlocker blocker(bleed);
        bleed->setValue(m_Scene->bleedMm().value_or(BrochureScene::DefaultBleedMm));
    };
    showBleed();
    // The bleed box is the context of these connections, so they end when the box is destroyed.
    // The box shows the document's bleed again after a load, a paper change and a restore.
    connect(m_Scene, &BrochureScene::sceneLoaded, bleed, showBleed);
    connect(m_Scene, &BrochureScene::paperSelected, bleed, showBleed);
    connect(m_Scene, &BrochureScene::documentRestored, bleed, showBleed);
    connect(bleed, &QDoubleSpinBox::editingFinished, m_Scene, &BrochureScene::endGesture);
    // qOverload picks the double overload of valueChanged. Every step of the box, whether typed or
    // from the arrows, writes the scene's bleed at once.
    connect(bleed, qOverload<double>(&QDoubleSpinBox::valueChanged), this, [this](double p_Mm) {
        m_Scene->setBleedMm(p_Mm);
        m_Scene->update(); // the bleed band around the sheet
    });

    // The document's own CMYK colours, which print as exactly their inks.
    QToolButton *palette = section->addButton(QIcon(), true, tr("Palette"), QString());
    palette->setObjectName(QStringLiteral("palette_ribbon_button"));
    palette->setText(tr("Palette..."));
    palette->setToolButtonStyle(Qt::ToolButtonTextOnly);
    palette->setToolTip(tr("The document's CMYK colours: each is offered first in the colour "
                           "boxes and prints as exactly its inks in \"Export for print\""));
    palette->setAccessibleName(tr("Palette"));
    palette->setAccessibleDescription(palette->toolTip());
    connect(palette, &QToolButton::clicked, this, &MainWindow::editPalette);
    // Both scene signals reach the same slot, so the colour boxes follow the palette of each
    // loaded or restored document.
    for (const auto signal : { &BrochureScene::sceneLoaded, &BrochureScene::documentRestored })
        connect(m_Scene, signal, this, &MainWindow::showPaletteInColorBoxes);
    showPaletteInColorBoxes();

    // The panel starts hidden at the right dock; checkForPrint fills it and shows it.
    m_PreflightPanel = new PreflightPanel(this);
    addDockWidget(Qt::RightDockWidgetArea, m_PreflightPanel);
    m_PreflightPanel->hide();
    // The panel reports a row index, which showFinding looks up in m_Findings.
    connect(m_PreflightPanel, &PreflightPanel::findingClicked, this, &MainWindow::showFinding);
    connect(m_FileMenu, &RibbonFileMenu::exportForPrintClicked, this, &MainWindow::exportForPrint);
    connect(m_FileMenu, &RibbonFileMenu::checkForPrintClicked, this, &MainWindow::checkForPrint);
    connect(m_FileMenu, &RibbonFileMenu::printClicked, this, &MainWindow::printBrochure);
}

// m_Findings keeps the findings in the order the panel lists them. That is why the messages and
// the warning flags are built side by side, one entry per finding, and why showFinding can use a
// row index directly.
void MainWindow::checkForPrint()
{
    m_FileMenu->hide();
    m_Findings = runPreflight(*m_Scene);
    QStringList messages;
    QList<bool> warnings;
    for (const PreflightFinding &finding : qAsConst(m_Findings)) {
        messages.append(finding.m_Message);
        warnings.append(finding.m_Severity == PreflightFinding::Warning);
    }
    m_PreflightPanel->setFindings(messages, warnings);
    m_PreflightPanel->show();
}

// Only findings of Warning severity count; any other severity lets printing go on without a
// question. With 3 warnings the text reads "found 3 warnings", and No is the default, so pressing
// Enter stops the print.
bool MainWindow::checkBeforePrinting(const QString &p_Title)
{
    checkForPrint();
    int count = 0;
    for (const PreflightFinding &finding : qAsConst(m_Findings))
        count += finding.m_Severity == PreflightFinding::Warning;
    if (count == 0)
        return true;
    const QString found = count == 1
        ? tr("The check for print found a warning, listed in the panel beside the brochure.")
        : tr("The check for print found %1 warnings, listed in the panel beside the brochure.")
              .arg(count);
    return m_Prompts.question(this, p_Title,
                              found + QStringLiteral("\r\n") + tr("Do you want to go on anyway?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

// A finding whose m_Side is below zero names no face, so clicking it does nothing.
void MainWindow::showFinding(int p_Index)
{
    if (p_Index < 0 || p_Index >= m_Findings.size())
        return;
    const PreflightFinding &finding = m_Findings.at(p_Index);
    if (finding.m_Side < 0)
        return;
    // The item may have gone since the check; only one still on its face is shown.
    const QList<QGraphicsItem *> &face
        = finding.m_Side == Inside ? m_Scene->m_InsideItems : m_Scene->m_OutsideItems;
    // The stored pointer is only compared with the face's list and is never dereferenced unless it
    // is still there, so a finding whose item has since been deleted selects nothing.
    QGraphicsItem *item = face.contains(finding.m_Item) ? finding.m_Item : nullptr;
    // click() switches faces the same way the user's own click on the face's radio button does. It
    // is skipped when that face is already shown.
    QRadioButton *faceBox = finding.m_Side == Inside ? ui->inside_box : ui->outside_box;
    if (!faceBox->isChecked())
        faceBox->click();
    m_Scene->deselectAll();
    if (item && item->isVisible()) {
        item->setSelected(true);
        m_View->ensureVisible(item);
    }
}

void MainWindow::exportForPrint()
{
    m_FileMenu->hide();
    const QString title = tr("Export for print");
    if (!checkBeforePrinting(title))
        return;
    // Beside the face exports and named after the project, but never over the one-face PDF.
    QString proposed = exportName(QStringLiteral("pdf"));
    // The four characters before the end are ".pdf", so for example "brochure.pdf" becomes
    // "brochure-print.pdf".
    proposed.insert(proposed.size() - 4, QStringLiteral("-print"));
    const QString name
        = m_Prompts.saveFileName(this, title, proposed, tr("PDF Files (*.pdf);;All files (*.*)"));
    if (name.isEmpty())
        return;
    PrintOptions options;
    options.m_Marks = true;
    // The print settings: the shop's output profile (any printer-class CMYK .icc), whether it
    // takes CMYK alone, and the marks' distance from the trim. Absent: the defaults.
    const QSettings settings;
    options.m_OutputProfile
        = settings.value(QStringLiteral("Plexafold/print/outputProfile")).toString();
    options.m_AllCmyk = settings.value(QStringLiteral("Plexafold/print/allCmyk"), false).toBool();
    options.m_Slug = settings.value(QStringLiteral("Plexafold/print/slug"), true).toBool();
    // When the setting is on, m_NearBlack is 0.2; when it is off, m_NearBlack is -1.
    options.m_NearBlack
        = settings.value(QStringLiteral("Plexafold/print/nearBlackText"), true).toBool() ? 0.2 : -1;
    QString error;
    // The exporter runs inside exportWithProgress and fills error through the reference.
    // reportExport reads error only after that has returned.
    const ExportOutcome outcome = exportWithProgress(title, [&](const ExportProgress &p_Progress) {
        return exportPrintPdfInSteps(*m_Scene, name, options, p_Progress, &error);
    });
    reportExport(outcome, title, name, error);
}

// The file dialog opens at the chosen profile or at the default one. A profile that fails
// isOutputProfile is reported and leaves the setting unchanged.
void MainWindow::chooseOutputProfile()
{
    const QString title = tr("Output profile");
    QSettings settings;
    const QString current
        = settings.value(QStringLiteral("Plexafold/print/outputProfile")).toString();
    const QString name
        = m_Prompts.openFileName(this, title, current.isEmpty() ? defaultOutputProfile() : current,
                                 tr("ICC profiles (*.icc *.icm);;All files (*.*)"));
    if (name.isEmpty())
        return;
    QString error;
    if (!isOutputProfile(name, &error)) {
        m_Prompts.warning(this, title, tr("This profile cannot be used for print: %1.").arg(error));
        return;
    }
    settings.setValue(QStringLiteral("Plexafold/print/outputProfile"), name);
}

void MainWindow::printBrochure()
{
    m_FileMenu->hide();
    const QString title = tr("Print");
    // Without a current paper the print stops silently, and the check for print is not run either.
    if (m_Scene->currentPaper() < 0 || !checkBeforePrinting(title))
        return;
    QPrinter printer(QPrinter::HighResolution);
    presetPrinter(*m_Scene, printer);
    QString failure;
    // The printer lives on this stack frame. failure is captured by reference, so whatever the
    // preview's print call records can still be read after printPreview returns.
    m_Prompts.printPreview(this, printer, [this, &failure, &title](QPrinter *p_Printer) {
        QString error;
        runLongWork(title, [&](ProgressPrompt &p_Prompt) {
            // p_Page counts from 0, so page 2 of 4 shows "Printing page 3 of 4" at 50%, and p_Page
            // equal to p_Pages shows the finishing stage at 100%. Returning false asks the printer
            // to stop.
            const auto progress = [&p_Prompt](int p_Page, int p_Pages) {
                p_Prompt.setStage(p_Page < p_Pages
                                      ? tr("Printing page %1 of %2...").arg(p_Page + 1).arg(p_Pages)
                                      : tr("Finishing the print job..."));
                p_Prompt.setPercent(p_Page * 100 / p_Pages);
                return !p_Prompt.stopRequested();
            };
            // A failed print that gives no reason is not reported. When there are several calls,
            // failure keeps the last reason given.
            if (!::printBrochure(*m_Scene, *p_Printer, &error, progress) && !error.isEmpty())
                failure = error;
            return true;
        });
    });
    if (!failure.isEmpty())
        m_Prompts.warning(this, title,
                          tr("The brochure could not be printed.\r\nReason: %1.").arg(failure));
}

void MainWindow::editPalette()
{
    // An empty optional means the dialog was cancelled. An unchanged palette creates no undo step.
    const std::optional<QVector<CmykSwatch>> edited = m_Prompts.palette(this, m_Scene->palette());
    if (!edited || *edited == m_Scene->palette())
        return;
    {
        // The braces end the SceneChange before the colour boxes are refreshed. mid keeps at most
        // MaxSwatches entries and drops any beyond them.
        const SceneChange change(m_Scene, tr("Change palette"));
        m_Scene->setPalette(edited->mid(0, BrochureScene::MaxSwatches));
    }
    showPaletteInColorBoxes();
}
