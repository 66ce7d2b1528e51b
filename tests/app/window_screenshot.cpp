// Not a test: draws the main window holding a small brochure into a PNG file, so that its look can
// be judged by eye. Usage: window_screenshot [output file] [typing | crop | snapping | --progress],
// run with -platform offscreen; "typing" shows the second text being typed in, with a misspelt word
// marked, "crop" the picture in crop mode, a part of it cropped away, "snapping" the mouse holding
// a picture dragged against a fold, its snap line shown, --progress the progress dialog of a long
// export over the window. With --layout as well it adds a roll fold and two guides, and shows the
// Brochure tab; with --dark under a dark colour scheme.
// The screenshots of the software-centre description are made with it (docs/screenshots).
#include "brochurescene.h"
#include "brochuretextitem.h"
#include "brochureview.h"
#include "darkpalette.h"
#include "foldgeometry.h"
#include "mainwindow.h"
#include "pixmapitem.h"
#include "qribbontabs.h"
#include "startup.h"

#include <QApplication>
#include <QFont>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressDialog>
#include <QRect>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString drawPicture(const QTemporaryDir &p_Folder, const QString &p_Name, QColor p_From,
                    QColor p_To)
{
    QImage picture(900, 600, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 900, 600);
    gradient.setColorAt(0, p_From);
    gradient.setColorAt(1, p_To);
    painter.fillRect(picture.rect(), gradient);
    painter.setBrush(QColor(255, 255, 255, 160));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPoint(620, 220), 160, 160);
    painter.end();
    const QString path = p_Folder.filePath(p_Name);
    picture.save(path);
    return path;
}

}

int main(int argc, char *argv[])
{
    // As the program starts: high-density pixmaps (QT_SCALE_FACTOR=2 shows them) and the
    // system's language (LANGUAGE=de or fr for the translated window).
    Startup::prepareEnvironment();
    QApplication application(argc, argv);
    if (QCoreApplication::arguments().contains(QStringLiteral("--dark")))
        QApplication::setPalette(darkPalette());
    Startup::installTranslations();
    Startup::setApplicationIdentity(QStringLiteral("1.0.0.0"));
    const QString output
        = argc > 1 && !QString::fromLocal8Bit(argv[1]).startsWith(QLatin1String("--"))
        ? QString::fromLocal8Bit(argv[1])
        : QStringLiteral("/work/notes/window.png");
    const bool progress = argc > 2 && qstrcmp(argv[2], "--progress") == 0;
    QTemporaryDir folder;

    MainWindow window(nullptr, folder.path());
    Prompts prompts;
    QString nextPicture;
    prompts.openFileName = [&](auto &&...) { return nextPicture; };
    window.setPrompts(prompts);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;

    BrochureScene *scene = window.scene();
    window.addTextClicked();
    auto *title = scene->textItems().last();
    title->setPlainText(QStringLiteral("Summer Concerts"));
    QFont font = title->font();
    font.setPixelSize(160);
    font.setBold(true);
    title->setFont(font);
    title->setDefaultTextColor(QColor(QStringLiteral("darkslateblue")));
    title->setPos(1250, 150);

    window.addTextClicked();
    auto *body = scene->textItems().last();
    const bool typing = argc > 2 && QString::fromLocal8Bit(argv[2]) == QLatin1String("typing");
    body->setPlainText(typing ? QStringLiteral("Six evenigns in the park\nFridays at eight")
                              : QStringLiteral("Six evenings in the park\nFridays at eight"));
    body->setPos(1250, 1500);

    nextPicture = drawPicture(folder, QStringLiteral("lake.png"), QColor(QStringLiteral("#1e5b8c")),
                              QColor(QStringLiteral("#9fd3e8")));
    window.browseForImage();
    scene->imageItems().last()->setPos(150, 300);
    nextPicture = drawPicture(folder, QStringLiteral("sunset.png"),
                              QColor(QStringLiteral("#c0392b")), QColor(QStringLiteral("#f7c873")));
    window.browseForImage();
    PixmapItem *sunset = scene->imageItems().last();
    sunset->setPos(2450, 1300);
    sunset->setSelected(!typing);
    if (argc > 2 && QByteArray(argv[2]) == "crop") {
        sunset->cropInPlace(QRect(220, 90, 560, 400));
        sunset->startCropping();
    }

    if (QCoreApplication::arguments().contains(QStringLiteral("--layout"))) {
        scene->setFoldGeometry(
            FoldGeometry(FoldGeometry::RollFold, FoldGeometry::DefaultRollInset));
        scene->addGuide(Qt::Vertical, 1250);
        scene->addGuide(Qt::Horizontal, 1500);
        sunset->setSelected(false);
        window.findChild<QRibbonTabs *>()->setCurrentTab(2);
    }

    // The window fits the whole sheet in the view by itself.
    QApplication::processEvents();
    if (typing) {
        // Near enough to see the mark under the word.
        BrochureView *view = window.view();
        for (int step = 0; step < 6; ++step)
            window.zoomIn();
        view->centerOn(body);
        const QPoint point = view->mapFromScene(body->sceneBoundingRect().center());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
        QApplication::processEvents();
    }

    if (progress) {
        sunset->setSelected(false);
        const std::unique_ptr<ProgressPrompt> prompt
            = showProgress(&window, MainWindow::tr("Save image"));
        prompt->setStage(MainWindow::tr("Compressing the image..."));
        prompt->setPercent(40);
        QTest::qWait(800); // the dialog shows after half a second
        auto *dialog = window.findChild<QProgressDialog *>();
        if (!dialog || !dialog->isVisible())
            return 1;
        // The dialog is a window of its own: drawn over the main window where it stands.
        QImage shot = window.grab().toImage();
        QPainter painter(&shot);
        painter.drawPixmap(window.mapFromGlobal(dialog->frameGeometry().topLeft()), dialog->grab());
        painter.end();
        return shot.save(output) ? 0 : 1;
    }
    if (argc > 2 && QByteArray(argv[2]) == "snapping") {
        // The sunset's left edge dragged to two screen pixels short of the second fold, where it
        // snaps, the mouse still down.
        QGraphicsView *view = window.view();
        QWidget *viewport = view->viewport();
        const QPoint down = view->mapFromScene(sunset->sceneBoundingRect().center());
        const int pixels = qRound((2338 - sunset->x()) * view->transform().m11()) + 2;
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, down);
        for (const QPoint &at : { down + QPoint(pixels / 2, 4), down + QPoint(pixels, 4) }) {
            QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(viewport, &move);
        }
        QApplication::processEvents();
    }

    return window.grab().save(output) ? 0 : 1;
}
