/*
 * Holds the helpers every fuzz target calls. startFuzzApplication must run first, from
 * LLVMFuzzerInitialize, because showDocument builds a QGraphicsView, which needs the QApplication
 * made there. showDocument reuses one static view and takes the scene off it before returning, so
 * the caller may destroy its scene. checkSavedDocumentReopens passes a scene through saveToXML,
 * projectBytes and projectText. It then loads the text into a fresh scene with the same papers and
 * compares the item counts on each side and the current paper's name. Each comparison goes through
 * fuzzCheck, which prints and aborts on failure.
 */
#include "fuzzsupport.h"

#include "brochurescene.h"
#include "paper.h"
#include "papercatalogue.h"
#include "projectfile.h"

#include <QApplication>
#include <QByteArray>
#include <QGraphicsView>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

// Prints only critical and fatal messages and drops the rest. A fatal message still aborts here,
// so a run never carries on past it.
void quietMessages(QtMsgType p_Type, const QMessageLogContext &, const QString &p_Message)
{
    if (p_Type == QtCriticalMsg || p_Type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(p_Message));
    if (p_Type == QtFatalMsg)
        std::abort();
}

struct SideCounts
{
    int m_Inside;
    int m_Outside;
};

SideCounts counts(BrochureScene &p_Scene)
{
    return { p_Scene.insideCount(), p_Scene.outsideCount() };
}

const Paper *currentPaperOf(BrochureScene &p_Scene)
{
    const int id = p_Scene.currentPaper();
    // An index outside 0 to getPaperCount() - 1 counts as no paper. This lets the saved and
    // reopened scenes be compared without reading past the paper list.
    return id >= 0 && id < p_Scene.getPaperCount() ? p_Scene.getPaper(id) : nullptr;
}

} // namespace

void startFuzzApplication(int *p_Argc, char ***p_Argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
    // QApplication keeps a reference to argc and the argv array; libFuzzer's own options must not
    // reach Qt's option parser, so only the program name is passed on.
    static int argc = 1;
    static char *argv[] = { (*p_Argv)[0], nullptr };
    Q_UNUSED(p_Argc)
    static QApplication *application = new QApplication(argc, argv);
    Q_UNUSED(application)
}

void showDocument(BrochureScene &p_Scene)
{
    // One small view for the whole run: a view per input would cost more than the input.
    static QGraphicsView *view = [] {
        auto *made = new QGraphicsView;
        made->resize(96, 72);
        made->show();
        return made;
    }();
    // Grabs once at the view's own zoom and once scaled by 8, so the sheet is painted at both
    // sizes. resetTransform undoes the scale for the next input. setScene(nullptr) leaves the
    // static view with no pointer to a scene that dies when the caller returns.
    view->setScene(&p_Scene);
    QCoreApplication::processEvents();
    view->grab();
    view->scale(8, 8);
    QCoreApplication::processEvents();
    view->grab();
    view->resetTransform();
    view->setScene(nullptr);
}

void addDefaultPapers(BrochureScene &p_Scene)
{
    // Read once per run, so every scene gets the same catalogue.
    static const PaperCatalogue catalogue = readPaperCatalogue(QStringLiteral(":/settings.xml"));
    addCataloguePapers(p_Scene, catalogue);
}

void checkSavedDocumentReopens(BrochureScene &p_Scene)
{
    const QString xml = p_Scene.saveToXML();
    QString error;
    QString text;
    fuzzCheck(projectText(projectBytes(xml), &text, &error), "saved bytes decompress", error);
    fuzzCheck(text == xml, "saved text survives compression");
    fuzzCheck(checkProjectText(text, &error), "saved text passes the open checks", error);

    BrochureScene reopened;
    addDefaultPapers(reopened);
    reopened.loadFromXML(text);
    const SideCounts before = counts(p_Scene);
    const SideCounts after = counts(reopened);
    fuzzCheck(before.m_Inside == after.m_Inside && before.m_Outside == after.m_Outside,
              "the reopened document has the same items",
              QStringLiteral("%1/%2 saved, %3/%4 reopened")
                  .arg(before.m_Inside)
                  .arg(before.m_Outside)
                  .arg(after.m_Inside)
                  .arg(after.m_Outside));
    // Sizes are not compared: a number keeps six digits in the file, single precision on reading.
    const Paper *paper = currentPaperOf(p_Scene);
    const Paper *reopenedPaper = currentPaperOf(reopened);
    fuzzCheck((paper == nullptr) == (reopenedPaper == nullptr), "the paper is saved");
    fuzzCheck(!paper || paper->m_Name == reopenedPaper->m_Name, "the paper keeps its name",
              paper ? paper->m_Name : QString());
    fuzzCheck(!reopened.m_Modified, "a reopened document is not modified");
}

void fuzzCheck(bool p_Condition, const char *p_What, const QString &p_Detail)
{
    if (p_Condition)
        return;
    std::fprintf(stderr, "fuzz check failed: %s %s\n", p_What, qPrintable(p_Detail));
    std::abort();
}
