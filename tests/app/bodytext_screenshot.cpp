// Not a test: draws the main window showing one panel of body text (justified paragraphs, a bold
// word and a bulleted list) into a PNG file, so that its look can be judged by eye.
// Usage: bodytext_screenshot [output file], run with -platform offscreen.
#include "brochurescene.h"
#include "brochuretextitem.h"
#include "brochureview.h"
#include "foldgeometry.h"
#include "mainwindow.h"
#include "startup.h"
#include "textformatting.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

int main(int argc, char *argv[])
{
    Startup::prepareEnvironment();
    QApplication application(argc, argv);
    Startup::setApplicationIdentity(QStringLiteral("1.0.0.0"));
    const QString output
        = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/work/notes/bodytext.png");
    QTemporaryDir folder;
    MainWindow window(nullptr, folder.path());
    window.resize(1400, 900);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;

    BrochureScene *scene = window.scene();
    const QString words = QStringLiteral(
        "Our walks start at the old harbour every Saturday morning and follow the coast to the "
        "lighthouse, where a guide tells the story of the ships that passed it.\n"
        "Bring shoes for rough paths and something warm: the wind on the cliffs is strong even "
        "in summer.\n"
        "Maps of every route\n"
        "Tea at the lighthouse\n"
        "A ferry back to town\n"
        "Places are limited, so book at the harbour office or by telephone.");
    BrochureTextItem *text = scene->addText(words);
    QFont font = text->font();
    font.setPixelSize(44);
    text->setFont(font);
    text->setPos(1300, 300);

    TextFormatting formatting;
    TextFormatting::Paragraph justified;
    justified.m_Alignment = TextFormatting::AlignJustify;
    justified.m_SpaceAfter = 24;
    justified.m_LineHeight = 115;
    TextFormatting::Paragraph bullet;
    bullet.m_List = TextFormatting::Disc;
    formatting.m_Paragraphs << justified << justified << bullet << bullet << bullet << justified;
    TextFormatting::Run bold;
    bold.m_Start = words.indexOf(QStringLiteral("Saturday"));
    bold.m_Length = 8;
    bold.m_Weight = QFont::Bold;
    TextFormatting::Run coloured;
    coloured.m_Start = words.indexOf(QStringLiteral("book"));
    coloured.m_Length = 4;
    coloured.m_Weight = QFont::Bold;
    coloured.m_Color = QColor(QStringLiteral("#1e5b8c"));
    formatting.m_Runs << bold << coloured;
    text->setFormatting(formatting);

    // On the middle panel, then as wide as it.
    text->setFrameWidth(800);
    text->setSelected(true);
    window.makeFramePanelWide();
    QTest::qWait(200);
    // Closer, on the text: the window fits the sheet by itself whenever it is resized.
    for (int i = 0; i < 3; ++i)
        window.zoomIn();
    window.view()->centerOn(text);
    QTest::qWait(200);
    return window.grab().save(output) ? 0 : 1;
}
