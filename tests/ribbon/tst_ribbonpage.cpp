// A ribbon tab whose sections are wider than the window: they keep their widths and the row
// scrolls, by its arrows, the wheel and the keyboard focus; in a window wide enough nothing
// scrolls and no arrow shows.
#include "qribbontabs.h"
#include "ribbonpage.h"
#include "ribbonsection.h"

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

namespace {

// Five sections, each with a label that needs its room and a box to type in.
struct WideTab
{
    WideTab()
    {
        auto *ribbon = new QRibbonTabs(&window);
        page = qobject_cast<RibbonPage *>(ribbon->addTab(QStringLiteral("Text")));
        for (int i = 0; i < 5; ++i) {
            RibbonSection *section = ribbon->addSection(page, QStringLiteral("Section %1").arg(i));
            auto *label
                = new QLabel(QStringLiteral("A label that needs all of its room %1").arg(i));
            section->addWidget(label);
            labels.append(label);
            auto *box = new QLineEdit;
            box->setMinimumWidth(80);
            section->addWidget(box);
            boxes.append(box);
        }
        window.addToolBar(ribbon);
        window.setCentralWidget(new QWidget);
    }

    bool show(int p_Width)
    {
        window.resize(p_Width, 400);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        QCoreApplication::processEvents();
        return true;
    }

    // Where the widget is in the page, whose own rectangle is what the user sees.
    QRect inPage(QWidget *p_Widget) const
    {
        return QRect(p_Widget->mapTo(page, QPoint(0, 0)), p_Widget->size());
    }

    bool labelsWhole() const
    {
        for (QLabel *label : labels)
            if (label->width() < label->sizeHint().width())
                return false;
        return true;
    }

    QMainWindow window;
    RibbonPage *page = nullptr;
    QList<QLabel *> labels;
    QList<QLineEdit *> boxes;
};

} // namespace

class tst_RibbonPage : public QObject
{
    Q_OBJECT
private slots:
    void arrowsScrollTheRowToEitherEnd();
    void wideWindowShowsEverythingWithoutArrows();
    void focusAndWheelScroll();
};

void tst_RibbonPage::arrowsScrollTheRowToEitherEnd()
{
    WideTab tab;
    QVERIFY(tab.show(640));
    QVERIFY(tab.page->overflow() > 0);
    // Not squeezed: every label as wide as its text.
    QVERIFY(tab.labelsWhole());
    QToolButton *left = tab.page->scrollLeftButton();
    QToolButton *right = tab.page->scrollRightButton();
    QVERIFY(!left->isVisible());
    QVERIFY(right->isVisible());
    QCOMPARE(tab.inPage(tab.labels.first()).left() >= 0, true);

    const int first = tab.inPage(tab.labels.first()).left();
    QTest::mouseClick(right, Qt::LeftButton);
    QVERIFY(tab.page->scrollOffset() > 0);
    QCOMPARE(tab.inPage(tab.labels.first()).left(), first - tab.page->scrollOffset());
    QVERIFY(left->isVisible());
    QVERIFY(tab.labelsWhole());

    // To the end: the last box shows whole, and the arrow to the right goes.
    for (int i = 0; i < 100 && right->isVisible(); ++i)
        QTest::mouseClick(right, Qt::LeftButton);
    QVERIFY(!right->isVisible());
    QCOMPARE(tab.page->scrollOffset(), tab.page->overflow());
    QVERIFY(tab.inPage(tab.boxes.last()).right() < tab.page->width());
    // And back to the start.
    for (int i = 0; i < 100 && left->isVisible(); ++i)
        QTest::mouseClick(left, Qt::LeftButton);
    QCOMPARE(tab.page->scrollOffset(), 0);
    QCOMPARE(tab.inPage(tab.labels.first()).left(), first);
}

void tst_RibbonPage::wideWindowShowsEverythingWithoutArrows()
{
    WideTab tab;
    QVERIFY(tab.show(640));
    QTest::mouseClick(tab.page->scrollRightButton(), Qt::LeftButton);
    QVERIFY(tab.page->scrollOffset() > 0);

    tab.window.resize(tab.page->sizeHint().width() + 200, 400);
    QTRY_COMPARE(tab.page->overflow(), 0);
    QCOMPARE(tab.page->scrollOffset(), 0);
    QVERIFY(!tab.page->scrollLeftButton()->isVisible());
    QVERIFY(!tab.page->scrollRightButton()->isVisible());
    QVERIFY(tab.labelsWhole());
    QVERIFY(tab.inPage(tab.boxes.last()).right() < tab.page->width());
}

void tst_RibbonPage::focusAndWheelScroll()
{
    WideTab tab;
    QVERIFY(tab.show(640));
    tab.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&tab.window));
    // The keyboard's focus moved to a box out of sight brings it into view.
    tab.boxes.last()->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(tab.boxes.last()->hasFocus());
    const QRect shown = tab.inPage(tab.boxes.last());
    QVERIFY(shown.left() >= 0 && shown.right() < tab.page->width());
    tab.boxes.first()->setFocus(Qt::BacktabFocusReason);
    QTRY_VERIFY(tab.boxes.first()->hasFocus());
    const QRect back = tab.inPage(tab.boxes.first());
    QVERIFY(back.left() >= 0 && back.right() < tab.page->width());
    tab.page->scrollBy(-tab.page->scrollOffset());

    // The wheel turned over a label, which takes none, reaches the page and scrolls the row;
    // turned back, it returns. (Qt passes only a real wheel on to the parents.)
    QLabel *label = tab.labels.first();
    const QPoint at = label->mapTo(tab.page, label->rect().center());
    QWheelEvent down(at, tab.page->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(tab.page, &down);
    QVERIFY(down.isAccepted());
    QVERIFY(tab.page->scrollOffset() > 0);
    QWheelEvent up(at, tab.page->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(tab.page, &up);
    QCOMPARE(tab.page->scrollOffset(), 0);
}

QTEST_MAIN(tst_RibbonPage)
#include "tst_ribbonpage.moc"
