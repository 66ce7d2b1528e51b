// Work that takes more than a moment, exports and printing: a progress prompt the user may stop,
// and the window kept from input, and so the document from edits, until the work ends.
#include "mainwindow.h"

#include "brochurescene.h"
#include "exporter.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QScopedValueRollback>
#include <QStatusBar>
#include <QUrl>
#include <QWidget>

#include <algorithm>

namespace {

// Swallows what the user does to the window while the work runs; painting, timers and the
// progress prompt (a window of its own) go on. The prompt blocks the window too once it shows,
// but it shows only after a moment.
class InputBlock : public QObject
{
public:
    explicit InputBlock(QWidget *p_Window)
        : m_Window(p_Window)
    {
        qApp->installEventFilter(this);
    }
    ~InputBlock() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *p_Watched, QEvent *p_Event) override
    {
        switch (p_Event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::TouchBegin:
        case QEvent::ContextMenu:
            break;
        default:
            return false;
        }
        // A shortcut goes to its action, which belongs to the window through its widgets.
        if (const auto *action = qobject_cast<QAction *>(p_Watched)) {
            const QList<QWidget *> widgets = action->associatedWidgets();
            return std::any_of(widgets.begin(), widgets.end(), [this](QWidget *p_Widget) {
                return p_Widget->window() == m_Window;
            });
        }
        const auto *widget = qobject_cast<QWidget *>(p_Watched);
        return widget && widget->window() == m_Window;
    }

private:
    QWidget *m_Window;
};

} // namespace

QString MainWindow::stageText(ExportStage p_Stage)
{
    switch (p_Stage) {
    case ExportStage::Rendering:
        return tr("Drawing the page...");
    case ExportStage::Encoding:
        return tr("Compressing the image...");
    case ExportStage::Writing:
        break;
    }
    return tr("Writing the file...");
}

bool MainWindow::runLongWork(const QString &p_Title,
                             const std::function<bool(ProgressPrompt &p_Prompt)> &p_Work)
{
    if (m_LongWork)
        return false;
    const QScopedValueRollback<bool> busy(m_LongWork, true);
    InputBlock block(this);
    const std::unique_ptr<ProgressPrompt> prompt = m_Prompts.progress(this, p_Title);
    return p_Work(*prompt);
}

ExportOutcome MainWindow::exportWithProgress(
    const QString &p_Title,
    const std::function<ExportOutcome(const ExportProgress &p_Progress)> &p_Export)
{
    ExportOutcome outcome = ExportOutcome::Stopped;
    runLongWork(p_Title, [&](ProgressPrompt &p_Prompt) {
        outcome = p_Export([&p_Prompt](ExportStage p_Stage, int p_Percent) {
            p_Prompt.setStage(stageText(p_Stage));
            p_Prompt.setPercent(p_Percent);
            return !p_Prompt.stopRequested();
        });
        return true;
    });
    return outcome;
}

void MainWindow::reportExport(ExportOutcome p_Outcome, const QString &p_Title,
                              const QString &p_Path, const QString &p_Error)
{
    switch (p_Outcome) {
    case ExportOutcome::Written: {
        // Where the file went, and a way there: the folder is opened by the desktop's file manager.
        const QFileInfo written(p_Path);
        const QString folder = QDir::toNativeSeparators(written.absolutePath());
        const QString message = tr("\"%1\" was written in %2.").arg(written.fileName(), folder);
        // Long enough to read and reach for the link; the status bar shows it in the link's place.
        statusBar()->showMessage(message, 30000);
        m_LinkLabel->setText(
            message.toHtmlEscaped()
            + QStringLiteral(" <a href=\"%1\">%2</a>")
                  .arg(QUrl::fromLocalFile(written.absolutePath()).toString().toHtmlEscaped(),
                       tr("Open the folder").toHtmlEscaped()));
        break;
    }
    case ExportOutcome::Stopped:
        statusBar()->showMessage(tr("The export was stopped; no file was written."), 8000);
        break;
    case ExportOutcome::Failed:
        m_Prompts.warning(this, p_Title,
                          tr("\"%1\" could not be written.\r\nReason: %2.")
                              .arg(QDir::toNativeSeparators(p_Path), p_Error));
        break;
    }
}
