// The templates that come with the editor, the gallery that offers them, a new brochure made from
// one, and the user's own templates.
#include "foldedpreview.h"
#include "foldgeometry.h"
#include "hostilesvg.h"
#include "paper.h"
#include "preflight.h"
#include "templategallery.h"
#include "windowfixture.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QUndoStack>

using namespace windowfixture;

Q_DECLARE_METATYPE(QMessageBox::StandardButton)

namespace {

// With PLEXAFOLD_SCREENSHOT_DIR set, the windows a test shows are kept there for a look by eye.
void keepScreenshot(QWidget *p_Widget, const QString &p_Name)
{
    const QString folder = qEnvironmentVariable("PLEXAFOLD_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        p_Widget->grab().save(QDir(folder).filePath(p_Name));
}

bool hasInk(const QIcon &p_Icon, const QSize &p_Size)
{
    const QImage image = p_Icon.pixmap(p_Size).toImage();
    int inked = 0;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            if (qAlpha(image.pixel(x, y)) > 0 && image.pixel(x, y) != qRgb(255, 255, 255))
                ++inked;
    return inked > 50;
}

}

class tst_Templates : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void everyTemplateIsSound_data();
    void everyTemplateIsSound();
    void galleryShowsEveryTemplate();
    void newFromTemplateIsAnUntitledNewDocument();
    void newFromTemplateAsksBeforeReplacingChanges_data();
    void newFromTemplateAsksBeforeReplacingChanges();
    void ownTemplatesAreSavedAndOffered();
    void everyTemplateFoldsAsDesigned_data();
    void everyTemplateFoldsAsDesigned();
    void changingTheFoldKeepsEveryItemInItsPanel_data();
    void changingTheFoldKeepsEveryItemInItsPanel();
    void thumbnailNeverReadsWhatAnSvgNames();

private:
    QTemporaryDir m_Settings;
};

void tst_Templates::initTestCase()
{
    keepSettingsIn(m_Settings);
    QVERIFY(TemplateGallery::builtInTemplates().size() >= 6);
}

void tst_Templates::cleanup()
{
    // The test folder of the user's data outlives the test; its templates must not.
    QDir(TemplateGallery::ownTemplateFolder()).removeRecursively();
}

void tst_Templates::everyTemplateIsSound_data()
{
    QTest::addColumn<QString>("path");
    for (const TemplateGallery::Entry &entry : TemplateGallery::builtInTemplates())
        QTest::newRow(qPrintable(QFileInfo(entry.m_Path).completeBaseName())) << entry.m_Path;
}

void tst_Templates::everyTemplateIsSound()
{
    QFETCH(QString, path);
    QString text;
    QString error;
    QVERIFY2(readProjectFile(path, &text, &error), qPrintable(error));
    BrochureScene scene;
    QVERIFY2(loadProject(scene, path, &error), qPrintable(error));

    // Both faces designed, in one orientation, with texts and pictures, and everything the file
    // holds that this editor knows became an item.
    QVERIFY(scene.currentPaper() >= 0);
    QCOMPARE(scene.orientation(Inside), scene.orientation(Outside));
    QVERIFY(scene.m_InsideItems.size() >= 5);
    QVERIFY(scene.m_OutsideItems.size() >= 5);
    QCOMPARE(scene.textItems().size(), text.count(QStringLiteral("<TEXT ")));
    QCOMPARE(scene.imageItems().size(), text.count(QStringLiteral("<IMAGE ")));
    QVERIFY(scene.imageItems().size() >= 2);
    // Coloured bands, boxes and dividers are shapes.
    QVERIFY(text.count(QStringLiteral("<SHAPE ")) >= 4);
    QCOMPARE(scene.shapeItems().size(), text.count(QStringLiteral("<SHAPE ")));

    // It fits its paper: texts and pictures on the sheet, anything over the edge only as far as
    // the bleed reaches.
    const QSizeF paper = scene.getPaper(scene.currentPaper())->m_Size;
    const bool portrait = scene.orientation(Inside) == Qt::Vertical;
    const QRectF sheet(QPointF(0, 0), portrait ? paper : paper.transposed());
    const qreal bleed = 10 / 25.4 * 300;
    for (const SideType side : { Inside, Outside }) {
        scene.switchSide(side);
        QCOMPARE(scene.sceneRect(), sheet);
        for (QGraphicsItem *item : side == Inside ? scene.m_InsideItems : scene.m_OutsideItems) {
            const QRectF box = item->sceneBoundingRect();
            const bool kept
                = dynamic_cast<BrochureTextItem *>(item) || dynamic_cast<PixmapItem *>(item)
                ? sheet.contains(box)
                : sheet.adjusted(-bleed, -bleed, bleed, bleed).contains(box);
            QVERIFY2(kept,
                     qPrintable(QStringLiteral("an item at %1, %2 of size %3 x %4")
                                    .arg(box.x())
                                    .arg(box.y())
                                    .arg(box.width())
                                    .arg(box.height())));
        }
    }

    // Ready for print as it comes.
    QStringList warnings;
    for (const PreflightFinding &finding : runPreflight(scene))
        if (finding.m_Severity == PreflightFinding::Warning)
            warnings << finding.m_Message;
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));

    // Saved and opened again, it is the same brochure.
    const QString saved = scene.saveToXML();
    BrochureScene reopened;
    reopened.loadFromXML(saved);
    QCOMPARE(reopened.saveToXML(), saved);
}

void tst_Templates::galleryShowsEveryTemplate()
{
    TemplateGallery gallery;
    gallery.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gallery));
    QTRY_VERIFY_WITH_TIMEOUT(gallery.thumbnailsDone(), 60000);
    qInfo("All thumbnails drawn %lld ms after the gallery was made",
          gallery.thumbnailMilliseconds());

    QListWidget *list = gallery.builtInList();
    const QVector<TemplateGallery::Entry> entries = TemplateGallery::builtInTemplates();
    QCOMPARE(list->count(), entries.size());
    for (int i = 0; i < list->count(); ++i) {
        QCOMPARE(list->item(i)->data(Qt::UserRole).toString(), entries.at(i).m_Path);
        QVERIFY2(hasInk(list->item(i)->icon(), list->iconSize()),
                 qPrintable(entries.at(i).m_Title));
        QVERIFY(list->item(i)->flags() & Qt::ItemIsEnabled);
    }
    // No template of the user's own yet: a word on how to make one instead of an empty list.
    QVERIFY(!gallery.ownList()->isVisible());
    QVERIFY(gallery.findChild<QLabel *>(QStringLiteral("own_templates_empty"))->isVisible());
    keepScreenshot(&gallery, QStringLiteral("template-gallery.png"));

    // Nothing chosen, nothing to create; a double click chooses and closes.
    auto *create = gallery.findChild<QPushButton *>(QStringLiteral("create_from_template_button"));
    QVERIFY(!create->isEnabled());
    const QRect second = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
    QVERIFY(create->isEnabled());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
    QCOMPARE(gallery.result(), int(QDialog::Accepted));
    QCOMPARE(gallery.chosenPath(), entries.at(1).m_Path);
}

void tst_Templates::newFromTemplateIsAnUntitledNewDocument()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    const QString path = TemplateGallery::builtInTemplates().first().m_Path;
    fixture.m_NextTemplate = path;
    fixture.clickFileMenu("new_template_button");

    BrochureScene &scene = fixture.scene();
    BrochureScene expected;
    QString error;
    QVERIFY(loadProject(expected, path, &error));
    QCOMPARE(scene.saveToXML(), expected.saveToXML());
    // A new document, as New makes one: no name, so a save asks for one and never writes over
    // the template; no unsaved changes; nothing to undo.
    QVERIFY(scene.m_FileName.isEmpty());
    QVERIFY(!scene.m_Modified);
    QCOMPARE(scene.undoStack()->count(), 0);
    QVERIFY(fixture.window().windowTitle().startsWith(QStringLiteral("Untitled")));
    QVERIFY(fixture.m_Questions.isEmpty());
    QVERIFY(fixture.m_Warnings.isEmpty());

    // The first edit marks it modified and can be undone.
    scene.setSceneColor(Qt::yellow);
    QVERIFY(scene.m_Modified);
    QVERIFY(scene.undo());
    QVERIFY(!scene.m_Modified);
}

void tst_Templates::newFromTemplateAsksBeforeReplacingChanges_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("cancel keeps the work") << QMessageBox::Cancel << false;
    QTest::newRow("no discards it") << QMessageBox::No << true;
}

void tst_Templates::newFromTemplateAsksBeforeReplacingChanges()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, replaced);
    Fixture fixture;
    QVERIFY(fixture.show());
    fixture.addTextFromRibbon();
    QVERIFY(fixture.scene().m_Modified);
    fixture.m_Answers << answer;
    fixture.m_NextTemplate = TemplateGallery::builtInTemplates().at(2).m_Path;
    fixture.clickFileMenu("new_template_button");
    QCOMPARE(fixture.m_Questions.size(), 1);
    QCOMPARE(fixture.m_Questions.first().m_Title, QStringLiteral("File changed"));
    QCOMPARE(fixture.scene().m_Modified, !replaced);
    QCOMPARE(fixture.scene().m_InsideItems.size() > 1, replaced);

    // A cancelled gallery asks nothing and changes nothing.
    fixture.m_NextTemplate.clear();
    const QString before = fixture.scene().saveToXML();
    fixture.clickFileMenu("new_template_button");
    QCOMPARE(fixture.m_Questions.size(), 1);
    QCOMPARE(fixture.scene().saveToXML(), before);
}

void tst_Templates::ownTemplatesAreSavedAndOffered()
{
    Fixture fixture;
    QVERIFY(fixture.show());
    fixture.addTextFromRibbon();
    const QString document = fixture.scene().saveToXML();
    fixture.m_NextText = QStringLiteral("  Club: news/letter ");
    fixture.clickFileMenu("save_template_button");
    QCOMPARE(fixture.m_TextInputs, QStringList { QStringLiteral("Save as template|My template") });
    QVERIFY(fixture.m_Warnings.isEmpty());
    // The document stays what it was: unnamed and modified.
    QVERIFY(fixture.scene().m_FileName.isEmpty());
    QVERIFY(fixture.scene().m_Modified);

    // Characters a file name cannot hold are left out of it.
    const QVector<TemplateGallery::Entry> own = TemplateGallery::ownTemplates();
    QCOMPARE(own.size(), 1);
    QCOMPARE(own.first().m_Title, QStringLiteral("Club newsletter"));
    BrochureScene saved;
    QString error;
    QVERIFY(loadProject(saved, own.first().m_Path, &error));
    QCOMPARE(saved.saveToXML(), document);

    // The gallery offers it beside the built-in ones.
    TemplateGallery gallery;
    gallery.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gallery));
    QTRY_VERIFY_WITH_TIMEOUT(gallery.thumbnailsDone(), 60000);
    QVERIFY(gallery.ownList()->isVisible());
    QCOMPARE(gallery.ownList()->count(), 1);
    QCOMPARE(gallery.ownList()->item(0)->text(), QStringLiteral("Club newsletter"));

    // The same name again asks before replacing; No keeps the first.
    fixture.m_NextText = QStringLiteral("Club newsletter");
    fixture.scene().setSceneColor(Qt::cyan);
    fixture.m_Answers << QMessageBox::No;
    fixture.clickFileMenu("save_template_button");
    QCOMPARE(fixture.m_Questions.size(), 1);
    QVERIFY(loadProject(saved, own.first().m_Path, &error));
    QCOMPARE(saved.saveToXML(), document);
}

void tst_Templates::everyTemplateFoldsAsDesigned_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("narrowMm"); // the narrowest panel of the outside face
    const QString folder = QStringLiteral(":/templates/");
    for (const char *name : { "cafe-menu", "event", "small-business", "real-estate", "non-profit" })
        QTest::newRow(name) << folder + name + ".brc" << int(FoldGeometry::RollFold) << 97.0;
    QTest::newRow("school-courses")
        << folder + "school-courses.brc" << int(FoldGeometry::RollFold) << 3.625 * 25.4;
    QTest::newRow("walking-tour") << folder + "walking-tour.brc" << int(FoldGeometry::ZFold)
                                  << 297.0 / 3;
    QTest::newRow("art-exhibition") << folder + "art-exhibition.brc" << int(FoldGeometry::GateFold)
                                    << (297.0 / 2 - 25.4 / 16) / 2;
}

// The designs are laid out for a fold (the roll fold's narrow flap on the outside's left, the
// Z fold's back on the inside, the gate fold's cover across both gates) and carry it.
void tst_Templates::everyTemplateFoldsAsDesigned()
{
    QFETCH(QString, path);
    QFETCH(int, kind);
    QFETCH(double, narrowMm);
    BrochureScene scene;
    QString error;
    QVERIFY2(loadProject(scene, path, &error), qPrintable(error));
    QCOMPARE(int(scene.foldGeometry().kind()), kind);
    const Qt::Orientation orientation = scene.orientation(Outside);
    scene.switchSide(Outside);
    const auto panels = scene.foldGeometry().panels(scene.sceneRect(), orientation, Outside);
    double narrowest = 1e9;
    for (const QRectF &panel : panels)
        narrowest = qMin(
            narrowest, (orientation == Qt::Vertical ? panel.height() : panel.width()) / 300 * 25.4);
    QVERIFY2(qAbs(narrowest - narrowMm) < 0.01, qPrintable(QString::number(narrowest)));
}

void tst_Templates::changingTheFoldKeepsEveryItemInItsPanel_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("kind");
    const char *const kinds[] = { "thirds", "roll", "Z", "gate" };
    for (const TemplateGallery::Entry &entry : TemplateGallery::builtInTemplates())
        for (int kind = 0; kind < FoldGeometry::KindCount; ++kind)
            QTest::addRow("%s to %s", qPrintable(QFileInfo(entry.m_Path).completeBaseName()),
                          kinds[kind])
                << entry.m_Path << kind;
}

// A filled brochure folded another way: each item stays in the panel that held its centre, at
// the same place within it; the change is one step, and undoing it gives back the document.
void tst_Templates::changingTheFoldKeepsEveryItemInItsPanel()
{
    QFETCH(QString, path);
    QFETCH(int, kind);
    BrochureScene scene;
    QString error;
    QVERIFY2(loadProject(scene, path, &error), qPrintable(error));
    scene.resetHistory();
    const QString before = scene.saveToXML();
    const FoldGeometry from = scene.foldGeometry();
    const auto folding = FoldGeometry::Kind(kind);
    const FoldGeometry to(folding, FoldGeometry::defaultInset(folding));
    if (to == from)
        QSKIP("the template's own fold");
    const QRectF sheet = scene.sceneRect();
    struct Place
    {
        int m_Panel;
        double m_Share;
    };
    const auto placeOf = [&](QGraphicsItem *p_Item, SideType p_Side, const FoldGeometry &p_Folds) {
        const Qt::Orientation orientation = scene.orientation(p_Side);
        const QPointF centre = BrochureScene::outlineOf(p_Item).center();
        const int panel = p_Folds.panelAt(sheet, orientation, p_Side, centre);
        const QRectF rect = p_Folds.panels(sheet, orientation, p_Side)[panel];
        const bool portrait = orientation == Qt::Vertical;
        const double share = portrait ? (centre.y() - rect.top()) / rect.height()
                                      : (centre.x() - rect.left()) / rect.width();
        return Place { panel, share };
    };
    QVector<Place> places;
    QVector<QPointF> across;
    for (SideType side : { Inside, Outside })
        for (QGraphicsItem *item : side == Inside ? scene.m_InsideItems : scene.m_OutsideItems) {
            places << placeOf(item, side, from);
            across << item->pos();
        }
    scene.refold(to);
    QCOMPARE(scene.undoStack()->count(), 1);
    QCOMPARE(scene.foldGeometry(), to);
    int i = 0;
    for (SideType side : { Inside, Outside })
        for (QGraphicsItem *item : side == Inside ? scene.m_InsideItems : scene.m_OutsideItems) {
            const Place after = placeOf(item, side, to);
            const QString what = QStringLiteral("%1 item %2 (%3)")
                                     .arg(side == Inside ? "inside" : "outside")
                                     .arg(i)
                                     .arg(item->data(0).toString());
            QVERIFY2(after.m_Panel == places[i].m_Panel, qPrintable(what));
            QVERIFY2(qAbs(after.m_Share - places[i].m_Share) < 1e-6, qPrintable(what));
            // Only along the sheet's long side.
            const bool portrait = scene.orientation(side) == Qt::Vertical;
            QCOMPARE(portrait ? item->x() : item->y(), portrait ? across[i].x() : across[i].y());
            ++i;
        }
    QVERIFY(scene.undo());
    QCOMPARE(scene.saveToXML(), before);
}

void tst_Templates::thumbnailNeverReadsWhatAnSvgNames()
{
    // A user template beside an SVG that names a private picture: the thumbnail and the
    // brochure made from it show the SVG without that picture.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString secret = hostilesvg::writeSecret(folder.path());
    QVERIFY(QDir().mkpath(TemplateGallery::ownTemplateFolder()));
    const QString svg
        = QDir(TemplateGallery::ownTemplateFolder()).filePath(QStringLiteral("pic.svg"));
    QVERIFY(hostilesvg::writeFile(svg, hostilesvg::svgNaming(secret)));
    const QString path
        = QDir(TemplateGallery::ownTemplateFolder()).filePath(QStringLiteral("Trap.brc"));
    QString error;
    QVERIFY(writeProjectFile(path,
                             QStringLiteral("<?xml version=\"1.0\"?>\n<BROCHURE>"
                                            "<PAPER NAME=\"A4\" WIDTH=\"2480\" HEIGHT=\"3508\"/>"
                                            "<OUTSIDE><IMAGE FILE=\"pic.svg\" X_POS=\"0\" "
                                            "Y_POS=\"0\" WIDTH=\"3508\" HEIGHT=\"2480\" "
                                            "OPACITY=\"1\" VISIBLE=\"1\"/></OUTSIDE>"
                                            "</BROCHURE>\n"),
                             &error));
    const QImage thumbnail = TemplateGallery::thumbnail(path, 200);
    QVERIFY(!thumbnail.isNull());
    QCOMPARE(hostilesvg::secretPixels(thumbnail), 0);
    QVERIFY(hostilesvg::ownPixels(thumbnail) > 0);

    Fixture fixture;
    fixture.m_NextTemplate = path;
    fixture.window().newFromTemplate();
    QCOMPARE(fixture.scene().imageItems().size(), 1);
    const QImage picture = fixture.scene().imageItems().first()->originalPixmap().toImage();
    QCOMPARE(hostilesvg::secretPixels(picture), 0);
    QVERIFY(hostilesvg::ownPixels(picture) > 0);
    QFile::remove(path);
    QFile::remove(svg);
}

QTEST_MAIN(tst_Templates)
#include "tst_templates.moc"
