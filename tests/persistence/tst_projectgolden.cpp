// The project text is a contract: every template that comes with the program, a document that
// uses every element and attribute the format has, and a document built by the editing calls are
// written as the golden texts beside this test say, byte for byte, and so is the clipboard text of
// their items. The golden texts were written by the writer before the item layer took over from
// the per-kind code, so any change that alters a stored file shows here. Run with
// PLEXAFOLD_WRITE_GOLDEN set to write them anew (only when a change of format is meant).
#include "brochurescene.h"
#include "brochuretextitem.h"
#include "foldgeometry.h"
#include "itemclipboard.h"
#include "pixmapitem.h"
#include "projectfile.h"
#include "shapeitem.h"
#include "shapestyle.h"
#include "textformatting.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

QString goldenPath(const QString &p_Name)
{
    QString file = p_Name;
    file.replace(QLatin1Char(' '), QLatin1Char('-'));
    return QDir(QStringLiteral(PLEXAFOLD_GOLDEN_DIR)).filePath(file + QStringLiteral(".xml"));
}

void givePaper(BrochureScene &p_Scene)
{
    p_Scene.addPaper(QStringLiteral("A4"), QSizeF(3508, 2480));
    p_Scene.selectPaperSize(p_Scene.getPaperCount() - 1);
}

// A picture with something in every corner, so that a crop or a scale that goes wrong shows.
QImage pattern(int p_Width, int p_Height)
{
    QImage image(p_Width, p_Height, QImage::Format_ARGB32);
    image.fill(QColor(0x20, 0x60, 0xa0));
    QPainter painter(&image);
    painter.fillRect(0, 0, p_Width / 3, p_Height / 3, Qt::yellow);
    painter.fillRect(p_Width / 2, p_Height / 2, p_Width / 2, p_Height / 2,
                     QColor(200, 30, 30, 128));
    return image;
}

QString pngBase64(const QImage &p_Image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    p_Image.save(&buffer, "PNG");
    return QString::fromLatin1(png.toBase64());
}

// Every element and attribute of the format, on both faces, including values that read as
// something else (an unknown element, a shape kind this version does not draw, a colour that is
// no colour).
QString everyFeatureText()
{
    const QString picture = pngBase64(pattern(120, 80));
    const QString other = pngBase64(pattern(33, 47));
    return QStringLiteral(
               "<?xml version=\"1.0\"?>\n"
               "<BROCHURE BLEED=\"3\" FOLD=\"roll\" FOLD_INSET=\"30\" SAFE_MARGIN=\"59.0551\">\n"
               "    <PAPER NAME=\"A4\" WIDTH=\"3508\" HEIGHT=\"2480\"/>\n"
               "    <INSIDE ORIENTATION=\"1\" COLOR=\"#fffaf0\">\n"
               "        <TEXT VALUE=\"Plain heading\" X_POS=\"100\" Y_POS=\"120.5\" WIDTH=\"300\" "
               "HEIGHT=\"40\" OPACITY=\"1\" LOCKEDSCALE=\"1\" "
               "FONT=\"DejaVu Sans,30,-1,5,75,0,0,0,0,0\" VISIBLE=\"1\" NAME=\"Heading\" "
               "COLOR=\"#123456\"/>\n"
               "        <TEXT VALUE=\"Body text with runs&#10;second paragraph&#10;a list item"
               "&#10;another item\" X_POS=\"200\" Y_POS=\"400\" WIDTH=\"900\" HEIGHT=\"300\" "
               "OPACITY=\"0.8\" LOCKEDSCALE=\"0\" FONT=\"DejaVu Serif,24,-1,5,50,0,0,0,0,0\" "
               "VISIBLE=\"1\" NAME=\"Body\" COLOR=\"#000000\" FRAME_WIDTH=\"450\">\n"
               "            <TEXT_PARAGRAPH ALIGN=\"justify\" LINE_HEIGHT=\"120\" "
               "SPACE_AFTER=\"12\"/>\n"
               "            <TEXT_PARAGRAPH ALIGN=\"center\"/>\n"
               "            <TEXT_PARAGRAPH LIST=\"disc\" LIST_LEVEL=\"1\"/>\n"
               "            <TEXT_PARAGRAPH ALIGN=\"right\" LIST=\"lower-roman\" "
               "LIST_LEVEL=\"2\"/>\n"
               "            <TEXT_RUN START=\"0\" LENGTH=\"4\" WEIGHT=\"75\" COLOR=\"#1e5b8c\"/>\n"
               "            <TEXT_RUN START=\"10\" LENGTH=\"4\" FAMILY=\"DejaVu Sans Mono\" "
               "SIZE=\"30\" ITALIC=\"1\" UNDERLINE=\"1\" STRIKEOUT=\"0\"/>\n"
               "            <TEXT_RUN START=\"20\" LENGTH=\"6\" STRIKEOUT=\"1\"/>\n"
               "        </TEXT>\n"
               "        <TEXT VALUE=\"Hidden &lt;&amp;&gt; &quot;text&quot;\" X_POS=\"50\" "
               "Y_POS=\"900\" WIDTH=\"500\" HEIGHT=\"90\" OPACITY=\"0.5\" LOCKEDSCALE=\"0\" "
               "FONT=\"DejaVu Sans,18,-1,5,50,1,1,1,0,0\" VISIBLE=\"0\" NAME=\"\" "
               "COLOR=\"#ff0000\"/>\n"
               "        <IMAGE FILE=\"photo.png\" X_POS=\"1200\" Y_POS=\"300\" WIDTH=\"241\" "
               "HEIGHT=\"161\" OPACITY=\"1\" LOCKEDSCALE=\"1\" VISIBLE=\"1\" "
               "NAME=\"Photo\"><![CDATA[")
        + picture
        + QStringLiteral(
               "]]></IMAGE>\n"
               "        <IMAGE FILE=\"\" X_POS=\"1600\" Y_POS=\"700\" WIDTH=\"91\" HEIGHT=\"61\" "
               "OPACITY=\"0.7\" LOCKEDSCALE=\"0\" VISIBLE=\"0\" NAME=\"Cropped\" CROP_X=\"10\" "
               "CROP_Y=\"5\" CROP_WIDTH=\"60\" CROP_HEIGHT=\"40\"><![CDATA[")
        + picture
        + QStringLiteral(
               "]]></IMAGE>\n"
               "        <SHAPE KIND=\"rectangle\" X_POS=\"80\" Y_POS=\"60\" WIDTH=\"700\" "
               "HEIGHT=\"150\" OPACITY=\"0.9\" LOCKEDSCALE=\"0\" VISIBLE=\"1\" NAME=\"Band\" "
               "FILL=\"#e0f0ff\" STROKE=\"none\" STROKE_WIDTH=\"0\" DASH=\"solid\" RADIUS=\"20\" "
               "RISING=\"0\"/>\n"
               "        <SHAPE KIND=\"ellipse\" X_POS=\"2000\" Y_POS=\"1500\" WIDTH=\"300\" "
               "HEIGHT=\"200\" OPACITY=\"1\" LOCKEDSCALE=\"1\" VISIBLE=\"0\" NAME=\"Spot\" "
               "FILL=\"none\" STROKE=\"#336699\" STROKE_WIDTH=\"6.5\" DASH=\"dot\" RADIUS=\"0\" "
               "RISING=\"0\"/>\n"
               "        <SHAPE KIND=\"hexagon\" X_POS=\"0\" Y_POS=\"0\" WIDTH=\"10\" "
               "HEIGHT=\"10\"/>\n"
               "        <UNKNOWN_ELEMENT SOMETHING=\"1\"/>\n"
               "        <GUIDE X=\"1169.33\"/>\n"
               "        <GUIDE X=\"2338.67\"/>\n"
               "        <GUIDE Y=\"100\"/>\n"
               "    </INSIDE>\n"
               "    <OUTSIDE ORIENTATION=\"2\" COLOR=\"#203040\">\n"
               "        <SHAPE KIND=\"line\" X_POS=\"100\" Y_POS=\"2000\" WIDTH=\"1000\" "
               "HEIGHT=\"300\" OPACITY=\"1\" LOCKEDSCALE=\"0\" VISIBLE=\"1\" NAME=\"Divider\" "
               "FILL=\"none\" STROKE=\"#ffffff\" STROKE_WIDTH=\"3\" DASH=\"dash\" RADIUS=\"0\" "
               "RISING=\"1\"/>\n"
               "        <IMAGE FILE=\"\" X_POS=\"10\" Y_POS=\"10\" WIDTH=\"34\" HEIGHT=\"48\" "
               "OPACITY=\"1\" LOCKEDSCALE=\"1\" VISIBLE=\"1\" NAME=\"Small\"><![CDATA[")
        + other
        + QStringLiteral("]]></IMAGE>\n"
                         "        <TEXT VALUE=\"Back\" X_POS=\"-20\" Y_POS=\"1e+06\" WIDTH=\"0\" "
                         "HEIGHT=\"0\" "
                         "OPACITY=\"1\" LOCKEDSCALE=\"0\" FONT=\"\" VISIBLE=\"1\" NAME=\"Back\" "
                         "COLOR=\"nonsense\"/>\n"
                         "        <GUIDE Y=\"1240\"/>\n"
                         "    </OUTSIDE>\n"
                         "</BROCHURE>\n");
}

// The same features reached through the editing calls rather than the reader.
void buildEveryFeature(BrochureScene &p_Scene)
{
    givePaper(p_Scene);
    p_Scene.setBleedMm(2.5);
    p_Scene.setFoldGeometry(FoldGeometry(FoldGeometry::RollFold, 40));
    p_Scene.setSafeMargin(50);
    BrochureTextItem *heading = p_Scene.addText(QStringLiteral("Heading"));
    heading->setPos(100, 200);
    heading->setItemName(QStringLiteral("Title"));
    heading->setFont(QFont(QStringLiteral("DejaVu Sans"), 28, QFont::Bold));
    heading->setDefaultTextColor(QColor(0x44, 0x22, 0x11));
    heading->setScale(1.5);
    BrochureTextItem *body = p_Scene.addText(QStringLiteral("One two three\nfour five"));
    body->setPos(300, 700);
    body->setFrameWidth(400);
    TextFormatting formatting;
    TextFormatting::Paragraph justified;
    justified.m_Alignment = TextFormatting::AlignJustify;
    justified.m_LineHeight = 150;
    formatting.m_Paragraphs << justified;
    TextFormatting::Run bold;
    bold.m_Start = 4;
    bold.m_Length = 3;
    bold.m_Weight = QFont::Bold;
    formatting.m_Runs << bold;
    body->setFormatting(formatting);
    body->setOpacity(0.75);
    PixmapItem *picture = p_Scene.addImage(QPixmap::fromImage(pattern(90, 60)));
    picture->setPos(1000, 500);
    picture->setScaleLocked(true);
    picture->scaleToWidth(181);
    picture->cropInPlace(QRect(10, 10, 50, 30));
    ShapeItem *band = p_Scene.addShape(ShapeItem::Rectangle);
    band->setPos(40, 40);
    band->setSize(QSizeF(800, 120));
    band->setFillColor(QColor(0xdd, 0xee, 0xff));
    band->setCornerRadius(12);
    p_Scene.addGuide(Qt::Vertical, 500);
    p_Scene.addGuide(Qt::Horizontal, 250.25);
    p_Scene.switchSide(Outside);
    ShapeItem *line = p_Scene.addShape(ShapeItem::Line);
    line->setPos(100, 100);
    line->setSize(QSizeF(600, 0));
    line->setDash(ShapeStyle::DashDotted);
    ShapeItem *spot = p_Scene.addShape(ShapeItem::Ellipse);
    spot->setPos(900, 900);
    spot->setSize(QSizeF(200, 200));
    spot->setItemVisible(false);
    BrochureTextItem *back = p_Scene.addText(QStringLiteral("Back"));
    back->setPos(1500, 1500);
    p_Scene.addGuide(Qt::Horizontal, 1240);
    p_Scene.switchSide(Inside);
}

QStringList templateNames()
{
    return { QStringLiteral("cafe-menu"),      QStringLiteral("event"),
             QStringLiteral("non-profit"),     QStringLiteral("real-estate"),
             QStringLiteral("school-courses"), QStringLiteral("small-business"),
             QStringLiteral("walking-tour"),   QStringLiteral("art-exhibition") };
}

} // namespace

class tst_ProjectGolden : public QObject
{
    Q_OBJECT

private:
    // Compares p_Text with the golden file p_Name, or writes it when asked to.
    void compareWithGolden(const QString &p_Name, const QByteArray &p_Text);

private slots:
    void writesAsBefore_data();
    void writesAsBefore();
};

void tst_ProjectGolden::compareWithGolden(const QString &p_Name, const QByteArray &p_Text)
{
    QFile file(goldenPath(p_Name));
    if (qEnvironmentVariableIsSet("PLEXAFOLD_WRITE_GOLDEN")) {
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(p_Text);
        return;
    }
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray golden = file.readAll();
    if (p_Text != golden) {
        // The first line that differs says more than two texts of many kilobytes.
        const QList<QByteArray> got = p_Text.split('\n');
        const QList<QByteArray> want = golden.split('\n');
        for (int i = 0; i < qMax(got.size(), want.size()); ++i) {
            const QByteArray a = got.value(i);
            const QByteArray b = want.value(i);
            if (a != b)
                QFAIL(qPrintable(
                    QStringLiteral("%1, line %2:\n got: %3\nwant: %4")
                        .arg(p_Name)
                        .arg(i + 1)
                        .arg(QString::fromUtf8(a.left(300)), QString::fromUtf8(b.left(300)))));
        }
    }
}

void tst_ProjectGolden::writesAsBefore_data()
{
    QTest::addColumn<QString>("source"); // a template's name, "every feature" or "built"
    QTest::addColumn<bool>("withClipboard");
    for (const QString &name : templateNames())
        QTest::newRow(qPrintable(QStringLiteral("template ") + name)) << name << false;
    QTest::newRow("a file with every element") << QStringLiteral("every feature") << true;
    QTest::newRow("a document made by editing") << QStringLiteral("built") << true;
}

void tst_ProjectGolden::writesAsBefore()
{
    QFETCH(QString, source);
    QFETCH(bool, withClipboard);
    BrochureScene scene;
    if (source == QLatin1String("every feature")) {
        scene.loadFromXML(everyFeatureText());
    } else if (source == QLatin1String("built")) {
        buildEveryFeature(scene);
    } else {
        QString error;
        QVERIFY2(loadProject(scene, QStringLiteral(":/templates/%1.brc").arg(source), &error),
                 qPrintable(error));
    }
    compareWithGolden(source, scene.saveToXmlUtf8());
    QCOMPARE(scene.saveToXML().toUtf8(), scene.saveToXmlUtf8());

    // The clipboard text of every item of both faces, in the faces' order; the templates' items
    // are written by the same code as the two documents', which hold every kind and attribute.
    if (!withClipboard)
        return;
    QList<QGraphicsItem *> items = scene.m_InsideItems;
    items += scene.m_OutsideItems;
    compareWithGolden(source + QStringLiteral(".clipboard"), scene.itemsToXmlUtf8(items));

    // Pasted into an empty document, the items come back in order and are written as the
    // document's own would be.
    BrochureScene pasted;
    givePaper(pasted);
    QList<QGraphicsItem *> added;
    QString error;
    QVERIFY2(pasteItemsText(pasted, scene.itemsToXmlUtf8(items), &added, &error),
             qPrintable(error));
    compareWithGolden(source + QStringLiteral(".pasted"), pasted.saveToXmlUtf8());
}

QTEST_MAIN(tst_ProjectGolden)
#include "tst_projectgolden.moc"
