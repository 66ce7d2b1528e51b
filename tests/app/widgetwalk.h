#pragma once
// Walks a widget tree for the translation and accessibility tests: every widget with a path of
// object names a reader of a failure can find, and the texts a user sees or hears from it.

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPair>
#include <QString>
#include <QTabBar>
#include <QWidget>

namespace widgetwalk {

// The widget's place under its window: object names, or the class and its place among siblings
// of that class where a widget has no name.
inline QString pathOf(const QWidget *p_Widget)
{
    QStringList parts;
    for (const QWidget *widget = p_Widget; widget; widget = widget->parentWidget()) {
        QString part = widget->objectName();
        if (part.isEmpty()) {
            int index = 0;
            if (const QWidget *parent = widget->parentWidget()) {
                for (const QObject *sibling : parent->children()) {
                    if (sibling == widget)
                        break;
                    if (sibling->metaObject() == widget->metaObject())
                        ++index;
                }
            }
            part = QStringLiteral("%1#%2")
                       .arg(QLatin1String(widget->metaObject()->className()))
                       .arg(index);
        }
        parts.prepend(part);
        if (widget->isWindow())
            break;
    }
    return parts.join(QLatin1Char('/'));
}

// What a user reads or a screen reader says: (property, text) pairs, empty texts left out.
inline QList<QPair<QString, QString>> textsOf(QWidget *p_Widget)
{
    QList<QPair<QString, QString>> texts;
    auto add = [&](const QString &p_Property, const QString &p_Text) {
        if (!p_Text.trimmed().isEmpty())
            texts.append({ p_Property, p_Text.trimmed() });
    };
    add(QStringLiteral("toolTip"), p_Widget->toolTip());
    add(QStringLiteral("statusTip"), p_Widget->statusTip());
    add(QStringLiteral("whatsThis"), p_Widget->whatsThis());
    add(QStringLiteral("accessibleName"), p_Widget->accessibleName());
    add(QStringLiteral("accessibleDescription"), p_Widget->accessibleDescription());
    if (p_Widget->isWindow() || qobject_cast<QDockWidget *>(p_Widget))
        add(QStringLiteral("windowTitle"), p_Widget->windowTitle());
    if (auto *button = qobject_cast<QAbstractButton *>(p_Widget))
        add(QStringLiteral("text"), button->text());
    if (auto *label = qobject_cast<QLabel *>(p_Widget))
        add(QStringLiteral("text"), label->text());
    if (auto *group = qobject_cast<QGroupBox *>(p_Widget))
        add(QStringLiteral("title"), group->title());
    if (auto *edit = qobject_cast<QLineEdit *>(p_Widget))
        add(QStringLiteral("placeholderText"), edit->placeholderText());
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(p_Widget))
        add(QStringLiteral("specialValueText"), spin->specialValueText());
    if (auto *combo = qobject_cast<QComboBox *>(p_Widget)) {
        for (int i = 0; i < combo->count(); ++i)
            add(QStringLiteral("item %1").arg(i), combo->itemText(i));
    }
    if (auto *tabs = qobject_cast<QTabBar *>(p_Widget)) {
        for (int i = 0; i < tabs->count(); ++i) {
            add(QStringLiteral("tab %1").arg(i), tabs->tabText(i));
            add(QStringLiteral("tab %1 toolTip").arg(i), tabs->tabToolTip(i));
        }
    }
    return texts;
}

// A control the user works: buttons, boxes, toggles, sliders, lists and the view. The parts Qt
// builds into its own widgets (scroll bars, the editor inside a combo or spin box, the buttons of
// a dock's title bar and of a tool bar's overflow, named "qt_...") are described by Qt.
inline bool isInteractive(const QWidget *p_Widget)
{
    if (p_Widget->objectName().startsWith(QLatin1String("qt_")))
        return false;
    const QWidget *parent = p_Widget->parentWidget();
    if (qobject_cast<const QComboBox *>(parent) || qobject_cast<const QAbstractSpinBox *>(parent))
        return false;
    if (p_Widget->inherits("QScrollBar"))
        return false;
    return p_Widget->inherits("QAbstractButton") || p_Widget->inherits("QComboBox")
        || p_Widget->inherits("QAbstractSpinBox") || p_Widget->inherits("QAbstractSlider")
        || p_Widget->inherits("QLineEdit") || p_Widget->inherits("QAbstractItemView")
        || p_Widget->inherits("QTabBar") || p_Widget->inherits("QGraphicsView");
}

// The name and description a screen reader gets through Qt's accessibility interface.
inline QString accessibleText(QWidget *p_Widget, QAccessible::Text p_Kind)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(p_Widget);
    return interface ? interface->text(p_Kind).trimmed() : QString();
}

}
