#include "ribbonpage.h"

#include "ribbonpalette.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>

namespace {

// A click on an arrow, or a held arrow's repeat, scrolls this far.
const int s_ScrollStep = 120;

// The width of an arrow button, over the row's end.
const int s_ArrowWidth = 16;

// A filled chevron in the tabs' text colour, drawn rather than taken from the style: under the
// ribbon's style sheet the style's arrows are a few pixels wide and hard to see.
QIcon arrowIcon(bool p_Left)
{
    QPixmap pixmap(QSize(8, 14) * 2);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(RibbonPalette::adaptText(
        QColor(0x1E, 0x39, 0x5B), { QColor(0xEE, 0xF2, 0xF5) }, QGuiApplication::palette()));
    const QPointF right[] = { QPointF(1, 1), QPointF(7, 7), QPointF(1, 13) };
    const QPointF left[] = { QPointF(7, 1), QPointF(1, 7), QPointF(7, 13) };
    painter.drawPolygon(p_Left ? left : right, 3);
    return QIcon(pixmap);
}

// Colours drawn for the default light palette, adapted to the desktop's.
void styleArrow(QToolButton *p_Button, bool p_Left)
{
    p_Button->setIcon(arrowIcon(p_Left));
    p_Button->setStyleSheet(RibbonPalette::adaptStyleSheet(
        QStringLiteral("QToolButton { border: none; background: #EEF2F5; }"
                       "QToolButton:hover { background: #E8F0F8; border: 1px solid #CDD9E2; }"
                       "QToolButton:pressed { background: #D5E1EC; }"),
        QGuiApplication::palette()));
}

QToolButton *makeArrow(QWidget *p_Parent, Qt::ArrowType p_Arrow, const QString &p_Name,
                       const QString &p_ToolTip)
{
    auto *button = new QToolButton(p_Parent);
    button->setObjectName(p_Arrow == Qt::LeftArrow ? QStringLiteral("ribbon_scroll_left")
                                                   : QStringLiteral("ribbon_scroll_right"));
    button->setIconSize(QSize(8, 14));
    // Opaque, so that the sections scrolled under it do not show through.
    styleArrow(button, p_Arrow == Qt::LeftArrow);
    button->setAutoRepeat(true);
    // The keyboard reaches every box by moving the focus, which scrolls the row by itself.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAccessibleName(p_Name);
    button->setToolTip(p_ToolTip);
    button->setAccessibleDescription(p_ToolTip);
    button->hide();
    return button;
}

} // namespace

// The page's layout. Whatever rectangle Qt gives it (the page's, on every resize and activation),
// it lays the row out at its full width, each part as wide as it asks to be, shifted left by the
// page's scroll offset; the page shows the part the offset picks. The parts are placed here rather
// than by QBoxLayout, whose items never go left of the rectangle's edge.
class RibbonPage::RowLayout : public QHBoxLayout
{
public:
    using QHBoxLayout::QHBoxLayout;
    int m_Offset = 0;

    void setGeometry(const QRect &p_Rect) override
    {
        QLayout::setGeometry(p_Rect);
        const QRect area = p_Rect.marginsRemoved(contentsMargins());
        int x = area.x() - m_Offset;
        bool first = true;
        for (int i = 0; i < count(); ++i) {
            QLayoutItem *item = itemAt(i);
            if (item->isEmpty())
                continue;
            if (!first)
                x += spacing();
            first = false;
            const int width = qBound(item->minimumSize().width(), item->sizeHint().width(),
                                     item->maximumSize().width());
            const int height = qMin(area.height(), item->maximumSize().height());
            if (QWidget *widget = item->widget())
                widget->setGeometry(x, area.y(), width, height);
            x += width;
        }
    }
};

RibbonPage::RibbonPage(QWidget *p_Parent)
    : QWidget(p_Parent)
{
    // A page asks for no width of its own: a tab of many sections would otherwise hold the whole
    // window wider than the screen.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_Row = new RowLayout(this);
    m_Row->setContentsMargins(0, 0, 0, 0);
    m_Row->setSpacing(0);
    m_Row->addStretch();

    // Over the row's ends, not in the layout, which holds the sections alone.
    m_Left = makeArrow(this, Qt::LeftArrow, tr("Scroll the ribbon left"),
                       tr("Show the commands to the left"));
    m_Right = makeArrow(this, Qt::RightArrow, tr("Scroll the ribbon right"),
                        tr("Show the commands to the right"));
    m_Scheme = QGuiApplication::palette();
    connect(m_Left, &QToolButton::clicked, this, [this] { scrollBy(-s_ScrollStep); });
    connect(m_Right, &QToolButton::clicked, this, [this] { scrollBy(s_ScrollStep); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *p_Now) {
        if (p_Now && isAncestorOf(p_Now))
            ensureVisible(p_Now);
    });
}

int RibbonPage::overflow() const
{
    return std::max(0, m_Row->sizeHint().width() - width());
}

int RibbonPage::scrollOffset() const
{
    return m_Row->m_Offset;
}

void RibbonPage::scrollBy(int p_Pixels)
{
    scrollTo(m_Row->m_Offset + p_Pixels);
}

void RibbonPage::ensureVisible(QWidget *p_Widget)
{
    if (!p_Widget || !isAncestorOf(p_Widget) || overflow() == 0)
        return;
    const QRect shown(p_Widget->mapTo(this, QPoint(0, 0)), p_Widget->size());
    const int room = m_Left->width();
    if (shown.left() < room)
        scrollBy(shown.left() - room);
    else if (shown.right() >= width() - room)
        scrollBy(std::min(shown.right() - width() + room + 1, shown.left() - room));
}

bool RibbonPage::event(QEvent *p_Event)
{
    const bool handled = QWidget::event(p_Event);
    switch (p_Event->type()) {
    case QEvent::Resize:
    case QEvent::LayoutRequest:
        // The row or the page may have changed width: the offset may have to shrink.
        scrollTo(m_Row->m_Offset);
        break;
    case QEvent::PaletteChange:
    case QEvent::ApplicationPaletteChange:
        // The desktop's scheme changed (the page's own palette follows the application's): the
        // buttons are restyled once the change has gone through every widget.
        if (QGuiApplication::palette() != m_Scheme) {
            m_Scheme = QGuiApplication::palette();
            QTimer::singleShot(0, this, [this] {
                styleArrow(m_Left, true);
                styleArrow(m_Right, false);
            });
        }
        break;
    default:
        break;
    }
    return handled;
}

void RibbonPage::wheelEvent(QWheelEvent *p_Event)
{
    // Reaches the page when turned over a button or a title; boxes that take the wheel keep it.
    const QPoint delta = p_Event->angleDelta();
    const int turn = std::abs(delta.x()) > std::abs(delta.y()) ? delta.x() : delta.y();
    if (overflow() == 0 || turn == 0) {
        p_Event->ignore();
        return;
    }
    scrollBy(-turn / 2);
    p_Event->accept();
}

void RibbonPage::scrollTo(int p_Offset)
{
    const int extra = overflow();
    const int offset = std::clamp(p_Offset, 0, extra);
    m_Left->setGeometry(0, 0, s_ArrowWidth, height());
    m_Right->setGeometry(width() - s_ArrowWidth, 0, s_ArrowWidth, height());
    m_Left->setVisible(offset > 0);
    m_Right->setVisible(offset < extra);
    m_Left->raise();
    m_Right->raise();
    if (offset != m_Row->m_Offset) {
        m_Row->m_Offset = offset;
        m_Row->setGeometry(rect());
    }
}
