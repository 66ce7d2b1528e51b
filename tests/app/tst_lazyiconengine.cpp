// Icons from .ico files are read on first use: whatever is asked of them must then be answered
// exactly as Qt's own engine answers for the same files.
#include "lazyiconengine.h"
#include "lazyiconengineplugin.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <QtPlugin>

Q_IMPORT_PLUGIN(LazyIconEnginePlugin)

namespace {

const QIcon::Mode Modes[] = { QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected };
const QIcon::State States[] = { QIcon::Off, QIcon::On };

QByteArray streamed(const QIcon &p_Icon)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << p_Icon;
    return bytes;
}

QImage painted(const QIcon &p_Icon, const QRect &p_Rect, QIcon::Mode p_Mode, QIcon::State p_State)
{
    QImage image(64, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    p_Icon.paint(&painter, p_Rect, Qt::AlignCenter, p_Mode, p_State);
    return image;
}

// Every answer a widget or style can get from an icon, compared.
void compareIcons(const QIcon &p_Lazy, const QIcon &p_Eager)
{
    QCOMPARE(p_Lazy.isNull(), p_Eager.isNull());
    QCOMPARE(streamed(p_Lazy), streamed(p_Eager));
    for (QIcon::Mode mode : Modes) {
        for (QIcon::State state : States) {
            QCOMPARE(p_Lazy.availableSizes(mode, state), p_Eager.availableSizes(mode, state));
            for (int side : { 8, 16, 20, 24, 32, 40, 48, 64, 100, 256, 300 }) {
                const QSize size(side, side * 3 / 4 + 1);
                QCOMPARE(p_Lazy.actualSize(size, mode, state),
                         p_Eager.actualSize(size, mode, state));
                QCOMPARE(p_Lazy.pixmap(size, mode, state).toImage(),
                         p_Eager.pixmap(size, mode, state).toImage());
            }
            QCOMPARE(painted(p_Lazy, QRect(3, 2, 37, 29), mode, state),
                     painted(p_Eager, QRect(3, 2, 37, 29), mode, state));
        }
    }
}

} // namespace

class tst_LazyIconEngine : public QObject
{
    Q_OBJECT
private slots:
    void icoFilesGoThroughIt();
    void answersAsQtsEngine_data();
    void answersAsQtsEngine();
    void twoFilesForTwoStates();
    void pixmapAddedLater();
    void filesThatMakeNoIcon_data();
    void filesThatMakeNoIcon();
};

// An .ico icon reads its file on first use: one made before its file exists shows the file's
// images; Qt's own engine, which reads at once, has none. Other formats stay with Qt.
void tst_LazyIconEngine::icoFilesGoThroughIt()
{
    QTemporaryDir dir;
    const QString ico = dir.filePath(QStringLiteral("later.ico"));
    const QString png = dir.filePath(QStringLiteral("later.png"));
    const QIcon lazy(ico);
    const QIcon eager = LazyIconEngine::eagerIcon(ico);
    const QIcon otherFormat(png);
    QVERIFY(QFile::copy(QStringLiteral(":/images/fill.ico"), ico));
    QVERIFY(QPixmap(QStringLiteral(":/images/letl.png")).save(png));
    QVERIFY(!lazy.availableSizes().isEmpty());
    QVERIFY(eager.availableSizes().isEmpty());
    QVERIFY(otherFormat.availableSizes().isEmpty());
    // Read back from a stream, it is Qt's icon of that file.
    QByteArray bytes = streamed(lazy);
    QDataStream in(bytes);
    QIcon readBack;
    in >> readBack;
    compareIcons(lazy, readBack);
}

void tst_LazyIconEngine::answersAsQtsEngine_data()
{
    QTest::addColumn<QString>("file");
    const QStringList names = QDir(QStringLiteral(":/images")).entryList({ "*.ico" });
    QVERIFY(names.size() > 10);
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << QStringLiteral(":/images/") + name;
}

void tst_LazyIconEngine::answersAsQtsEngine()
{
    QFETCH(QString, file);
    compareIcons(QIcon(file), LazyIconEngine::eagerIcon(file));
}

// As the Designer forms make the lock buttons' icons: one file when off, another when on.
void tst_LazyIconEngine::twoFilesForTwoStates()
{
    const QString off = QStringLiteral(":/images/Actions-document-decrypt.ico");
    const QString on = QStringLiteral(":/images/Actions-document-encrypt.ico");
    QIcon lazy;
    lazy.addFile(off, QSize(), QIcon::Normal, QIcon::Off);
    lazy.addFile(on, QSize(), QIcon::Normal, QIcon::On);
    QIcon eager = LazyIconEngine::eagerIcon(off);
    {
        // Added to an icon that has Qt's engine already, so it stays Qt's.
        eager.addFile(on, QSize(), QIcon::Normal, QIcon::On);
    }
    compareIcons(lazy, eager);
    QVERIFY(lazy.pixmap(32, QIcon::Normal, QIcon::Off).toImage()
            != lazy.pixmap(32, QIcon::Normal, QIcon::On).toImage());
}

void tst_LazyIconEngine::pixmapAddedLater()
{
    QPixmap red(20, 20);
    red.fill(Qt::red);
    QIcon lazy(QStringLiteral(":/images/fit_width.ico"));
    QIcon eager = LazyIconEngine::eagerIcon(QStringLiteral(":/images/fit_width.ico"));
    lazy.addPixmap(red, QIcon::Active, QIcon::On);
    eager.addPixmap(red, QIcon::Active, QIcon::On);
    // A copy changed after the fact keeps the original as it was.
    QIcon copy = lazy;
    copy.addPixmap(red, QIcon::Normal, QIcon::Off);
    compareIcons(lazy, eager);
    QCOMPARE(copy.pixmap(20, QIcon::Normal, QIcon::Off).toImage(), red.toImage());
}

void tst_LazyIconEngine::filesThatMakeNoIcon_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("missing file") << QByteArray();
    QTest::newRow("not an image") << QByteArray("this is no icon at all");
}

void tst_LazyIconEngine::filesThatMakeNoIcon()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("broken.ico"));
    if (!bytes.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Qt's engine makes an icon of no pixmaps (not a null one) of such a file; so must this one.
    compareIcons(QIcon(path), LazyIconEngine::eagerIcon(path));
}

QTEST_MAIN(tst_LazyIconEngine)
#include "tst_lazyiconengine.moc"
