// Drops from other programs, as a drag from a file manager or a browser delivers them to the
// window's widgets: pictures on the sheet, brochures anywhere on the window, and refusals with
// their reason.
#include "windowfixture.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QStatusBar>
#include <QUndoStack>
#include <QUrl>
#include <QtTest>

#include <memory>

namespace {

// What a drag delivers: enter, a move, and the drop at p_Pos of p_Target.
bool dragAndDrop(QWidget *p_Target, const QPoint &p_Pos, QMimeData *p_Data)
{
    // Each stage stops at the first refusal, so a false result can mean the enter, the move or the
    // drop was turned down. The same p_Data is handed to all three events, and the caller keeps
    // ownership of it.
    QDragEnterEvent enter(p_Pos, Qt::CopyAction | Qt::MoveAction, p_Data, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(p_Target, &enter);
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(p_Pos, Qt::CopyAction | Qt::MoveAction, p_Data, Qt::LeftButton,
                        Qt::NoModifier);
    QApplication::sendEvent(p_Target, &move);
    if (!move.isAccepted())
        return false;
    QDropEvent drop(p_Pos, Qt::CopyAction | Qt::MoveAction, p_Data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(p_Target, &drop);
    return drop.isAccepted();
}

}

// Each test builds its own window from a Fixture, while the two temporary directories live for the
// whole run and are shared by every data row.
class TestDrops : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void picturesBecomePicturesWhereDropped_data();
    void picturesBecomePicturesWhereDropped();
    void brochureOpensAsOpenDoes_data();
    void brochureOpensAsOpenDoes();
    void otherDropsSayWhyNot_data();
    void otherDropsSayWhyNot();

private:
    // Handed to keepSettingsIn once, before any window exists, so no test reads or writes the
    // user's real settings.
    QTemporaryDir m_Settings;
    // Holds the pictures and the project the tests write; rows reuse the same file names, so each
    // row overwrites the previous row's file.
    QTemporaryDir m_Files;
};

void TestDrops::initTestCase()
{
    windowfixture::keepSettingsIn(m_Settings);
}

void TestDrops::picturesBecomePicturesWhereDropped_data()
{
    QTest::addColumn<QString>("kind");
    // Three ways a picture can arrive: a URL list as a file manager gives it, the raw uri-list
    // text as a browser gives it, and decoded image data.
    QTest::newRow("PNG file") << "file";
    QTest::newRow("URL of a file, as text") << "url";
    QTest::newRow("picture data") << "data";
}

void TestDrops::picturesBecomePicturesWhereDropped()
{
    QFETCH(QString, kind);
    windowfixture::Fixture fixture;
    QVERIFY(fixture.show());
    const QString png = windowfixture::writePicture(m_Files, QStringLiteral("photo.png"),
                                                    QSize(300, 200), QColor(200, 40, 40));
    auto data = std::make_unique<QMimeData>();
    // The "url" case writes the uri-list bytes by hand, each line ended by CR LF as that format
    // requires, instead of going through setUrls.
    if (kind == QLatin1String("file"))
        data->setUrls({ QUrl::fromLocalFile(png) });
    else if (kind == QLatin1String("url"))
        data->setData(QStringLiteral("text/uri-list"),
                      QUrl::fromLocalFile(png).toEncoded() + "\r\n");
    else
        data->setImageData(QImage(png));

    QWidget *viewport = fixture.viewport();
    const QRectF sheet = fixture.scene().sceneRect();
    // A point away from the sheet's centre, at 70% of its width and 30% of its height; for a 1500
    // by 900 sheet that is (1050, 270). Centring the view on it keeps the point inside the
    // viewport, so mapFromScene gives a position that can receive the drop.
    const QPointF target = sheet.topLeft() + QPointF(sheet.width() * 0.7, sheet.height() * 0.3);
    fixture.view().centerOn(target);
    const QPoint at = fixture.view().mapFromScene(target);
    // Both counts are taken just before the drop, so the checks below measure only what the drop
    // added.
    const int before = fixture.scene().imageItems().size();
    const int steps = fixture.scene().undoStack()->count();
    QVERIFY(dragAndDrop(viewport, at, data.get()));

    QCOMPARE(fixture.scene().imageItems().size(), before + 1);
    QGraphicsItem *picture = fixture.scene().imageItems().last();
    // Centred where it was let go, within a pixel of the view.
    const double pixel = 1 / fixture.view().transform().m11();
    const QPointF centre = picture->sceneBoundingRect().center();
    QVERIFY2(QLineF(centre, fixture.view().mapToScene(at)).length() <= 2 * pixel,
             qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));
    // The object list is compared with the picture count taken before the drop, which holds only
    // while the fresh window lists nothing but pictures.
    QCOMPARE(fixture.objectList()->count(), before + 1);
    // One step, undone as one.
    QCOMPARE(fixture.scene().undoStack()->count(), steps + 1);
    // A single undo has to remove the picture again, which shows the drop was recorded as exactly
    // one step.
    QVERIFY(fixture.scene().undo());
    QCOMPARE(fixture.scene().imageItems().size(), before);
}

void TestDrops::brochureOpensAsOpenDoes_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("opened");
    // Columns: whether the document has unsaved changes, the button answered to the question, and
    // whether the dropped brochure should end up shown. An unchanged document asks nothing, so its
    // answer is never used.
    QTest::newRow("unchanged document") << false << int(QMessageBox::No) << true;
    QTest::newRow("changes, not saved") << true << int(QMessageBox::No) << true;
    QTest::newRow("changes, cancelled") << true << int(QMessageBox::Cancel) << false;
}

void TestDrops::brochureOpensAsOpenDoes()
{
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(bool, opened);
    windowfixture::Fixture fixture;
    QVERIFY(fixture.show());
    const QString project = windowfixture::writeProject(
        m_Files.filePath(QStringLiteral("leaflet.brc")), { QStringLiteral("Dropped brochure") });
    QVERIFY(!project.isEmpty());
    // Adding a text gives the document unsaved changes, so opening another brochure has something
    // to lose and must ask.
    if (modified)
        fixture.window().addTextClicked();
    // Queued before the drop, so the question the drop raises is answered without a person.
    fixture.m_Answers = { QMessageBox::StandardButton(answer) };
    auto data = std::make_unique<QMimeData>();
    data->setUrls({ QUrl::fromLocalFile(project) });
    // On the ribbon, away from the sheet: a brochure opens from anywhere on the window.
    QWidget *ribbon = fixture.ribbon();
    QVERIFY(dragAndDrop(ribbon, QPoint(ribbon->width() / 2, ribbon->height() / 2), data.get()));
    // A question is expected only when there were changes; an unchanged document opens straight
    // away.
    QCOMPARE(fixture.m_Questions.size(), modified ? 1 : 0);
    QCOMPARE(windowfixture::textsOf(fixture.scene()).contains(QStringLiteral("Dropped brochure")),
             opened);
    // On the sheet as well.
    if (opened) {
        // A new text makes the document modified again. The answer No then lets the drop replace
        // it, and the exact one-entry list below shows the new text is gone and was not merged in.
        fixture.window().addTextClicked();
        fixture.m_Answers = { QMessageBox::No };
        // The same QMimeData is reused for the second drop; the unique_ptr keeps it alive until
        // the test ends.
        QVERIFY(dragAndDrop(fixture.viewport(), fixture.viewport()->rect().center(), data.get()));
        QCOMPARE(windowfixture::textsOf(fixture.scene()),
                 QStringList { QStringLiteral("Dropped brochure") });
    }
}

void TestDrops::otherDropsSayWhyNot_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("onSheet");
    QTest::addColumn<QString>("reason");
    // The reason is a fragment searched for in the status bar message, not the whole message.
    QTest::newRow("text file") << "txt" << true << "hold no picture";
    QTest::newRow("plain text") << "text" << true << "only pictures and brochures";
    QTest::newRow("web address") << "web" << true << "is not on this computer";
    QTest::newRow("picture off the sheet") << "png" << false << "pictures go on the sheet";
}

void TestDrops::otherDropsSayWhyNot()
{
    QFETCH(QString, kind);
    QFETCH(bool, onSheet);
    QFETCH(QString, reason);
    windowfixture::Fixture fixture;
    QVERIFY(fixture.show());
    auto data = std::make_unique<QMimeData>();
    if (kind == QLatin1String("txt")) {
        QFile text(m_Files.filePath(QStringLiteral("notes.txt")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a picture\n");
        text.close();
        data->setUrls({ QUrl::fromLocalFile(text.fileName()) });
    } else if (kind == QLatin1String("text"))
        data->setText(QStringLiteral("Some words"));
    else if (kind == QLatin1String("web"))
        data->setUrls({ QUrl(QStringLiteral("https://www.example.com/picture.png")) });
    else
        data->setUrls({ QUrl::fromLocalFile(
            windowfixture::writePicture(m_Files, QStringLiteral("off.png"), QSize(40, 40))) });
    // The cast gives both branches of the conditional one common type.
    QWidget *target = onSheet ? fixture.viewport() : static_cast<QWidget *>(fixture.ribbon());
    const QPoint at = onSheet ? fixture.view().mapFromScene(fixture.scene().sceneRect().center())
                              : QPoint(target->width() / 2, target->height() / 2);
    // Pictures and texts are counted together, so a refused drop that adds an item of either kind
    // still fails the check.
    const int items = fixture.scene().imageItems().size() + fixture.scene().textItems().size();
    const int steps = fixture.scene().undoStack()->count();
    // The result is not checked, because a refusal may come at enter, move or drop. The checks
    // that follow test what the drop left behind instead.
    dragAndDrop(target, at, data.get());
    QCOMPARE(fixture.scene().imageItems().size() + fixture.scene().textItems().size(), items);
    // An unchanged undo stack shows the refusal recorded no step.
    QCOMPARE(fixture.scene().undoStack()->count(), steps);
    const QString message = fixture.window().statusBar()->currentMessage();
    // The message itself is printed when the check fails, so the reason shown can be compared.
    QVERIFY2(message.contains(reason), qPrintable(message));
}

QTEST_MAIN(TestDrops)
#include "tst_drops.moc"
