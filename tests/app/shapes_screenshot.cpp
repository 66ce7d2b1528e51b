// Not a test: draws the main window holding a brochure laid out with shapes (a band behind the
// heading, a divider, a framed box of opening hours, a disc) into a PNG file, so that its look can
// be judged by eye. Usage: shapes_screenshot [output file], run with -platform offscreen.
#include "brochurescene.h"
#include "brochuretextitem.h"
#include "mainwindow.h"
#include "shapeitem.h"
#include "startup.h"

#include <QApplication>
#include <QFont>
#include <QTemporaryDir>
#include <QTest>

namespace {

BrochureTextItem *addText(MainWindow &p_Window, const QString &p_Text, int p_Size, bool p_Bold,
                          const QColor &p_Color, const QPointF &p_Pos)
{
    p_Window.addTextClicked();
    BrochureTextItem *text = p_Window.scene()->textItems().last();
    text->setPlainText(p_Text);
    QFont font = text->font();
    font.setPixelSize(p_Size);
    font.setBold(p_Bold);
    text->setFont(font);
    text->setDefaultTextColor(p_Color);
    text->setPos(p_Pos);
    return text;
}

ShapeItem *addShape(MainWindow &p_Window, ShapeItem::Kind p_Kind, const QRectF &p_Box)
{
    p_Window.addShapeClicked(p_Kind);
    ShapeItem *shape = p_Window.scene()->shapeItems().last();
    shape->setPos(p_Box.topLeft());
    shape->setSize(p_Box.size());
    return shape;
}

} // namespace

int main(int argc, char *argv[])
{
    Startup::prepareEnvironment();
    QApplication application(argc, argv);
    Startup::setApplicationIdentity(QStringLiteral("1.0.0.0"));
    const QString output
        = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/work/notes/shapes.png");
    QTemporaryDir folder;
    MainWindow window(nullptr, folder.path());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;

    // The front cover (the right panel of the outside): a band across its top behind the title.
    ShapeItem *band = addShape(window, ShapeItem::Rectangle, QRectF(2338, -35, 1205, 700));
    band->setFillColor(QColor(QStringLiteral("#1e5b8c")));
    band->setStrokeColor(QColor(Qt::transparent));
    addText(window, QStringLiteral("Summer\nConcerts"), 150, true, Qt::white, QPointF(2480, 120));
    ShapeItem *disc = addShape(window, ShapeItem::Ellipse, QRectF(2650, 1050, 580, 580));
    disc->setFillColor(QColor(QStringLiteral("#f7c873")));
    disc->setStrokeColor(QColor(QStringLiteral("#c0392b")));
    disc->setStrokeWidth(16);
    disc->setDash(ShapeStyle::Dotted);
    addText(window, QStringLiteral("Six evenings\nin the park"), 90, false,
            QColor(QStringLiteral("#1e5b8c")), QPointF(2560, 1850));

    // The middle panel: a heading, a divider and the opening hours in a rounded frame.
    addText(window, QStringLiteral("When"), 120, true, QColor(QStringLiteral("#1e5b8c")),
            QPointF(1300, 200));
    ShapeItem *divider = addShape(window, ShapeItem::Line, QRectF(1300, 420, 900, 0));
    divider->setStrokeColor(QColor(QStringLiteral("#c0392b")));
    divider->setStrokeWidth(12);
    ShapeItem *frame = addShape(window, ShapeItem::Rectangle, QRectF(1300, 560, 900, 700));
    frame->setFillColor(QColor(QStringLiteral("#eaf2f8")));
    frame->setStrokeColor(QColor(QStringLiteral("#1e5b8c")));
    frame->setStrokeWidth(10);
    frame->setCornerRadius(60);
    addText(window, QStringLiteral("Fridays 8 pm\nGates open 7 pm\nFree entry"), 80, false,
            Qt::black, QPointF(1380, 640));
    ShapeItem *rule = addShape(window, ShapeItem::Line, QRectF(150, 1300, 900, 500));
    rule->setRising(true);
    rule->setDash(ShapeStyle::Dashed);
    rule->setStrokeWidth(10);

    // The frame selected: its handles and the Shape tab.
    window.scene()->deselectAll();
    frame->setSelected(true);
    QApplication::processEvents();
    return window.grab().save(output) ? 0 : 1;
}
