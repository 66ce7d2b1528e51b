/*
 * Wraps each icon in an engine that draws the program's own picture until useTheme() is called,
 * and the theme's picture afterwards if the theme has that name. Every live engine sits in one
 * shared list. useTheme() sets a flag and has each listed engine look up its name. Engines created
 * after that point look up their name in the constructor.
 */
#include "desktopicons.h"

#include <QIconEngine>
#include <QList>
#include <QPainter>
#include <QWidget>

namespace {

// Once set it is never cleared.
bool s_ThemeUsed = false;

class ThemedIconEngine;
// The list holds only live engines: each engine adds itself when built and removes itself when
// destroyed.
QList<ThemedIconEngine *> &engines()
{
    static QList<ThemedIconEngine *> all;
    return all;
}

// Draws our own icon until the theme is used, then the theme's if it has the name.
class ThemedIconEngine : public QIconEngine
{
public:
    ThemedIconEngine(const QString &p_Name, const QIcon &p_Own)
        : m_Name(p_Name)
        , m_Own(p_Own)
    {
        engines().append(this);
        if (s_ThemeUsed)
            lookUp();
    }
    ~ThemedIconEngine() override { engines().removeOne(this); }

    void lookUp()
    {
        // If the theme lacks the name, m_Theme stays null and the own icon keeps showing.
        if (QIcon::hasThemeIcon(m_Name))
            m_Theme = QIcon::fromTheme(m_Name);
    }

    void paint(QPainter *p_Painter, const QRect &p_Rect, QIcon::Mode p_Mode,
               QIcon::State p_State) override
    {
        shown().paint(p_Painter, p_Rect, Qt::AlignCenter, p_Mode, p_State);
    }
    QPixmap pixmap(const QSize &p_Size, QIcon::Mode p_Mode, QIcon::State p_State) override
    {
        return shown().pixmap(p_Size, p_Mode, p_State);
    }
    QSize actualSize(const QSize &p_Size, QIcon::Mode p_Mode, QIcon::State p_State) override
    {
        return shown().actualSize(p_Size, p_Mode, p_State);
    }
    QString key() const override { return QStringLiteral("PlexafoldThemedIconEngine"); }
    QIconEngine *clone() const override
    {
        auto *copy = new ThemedIconEngine(m_Name, m_Own);
        // The copy keeps any theme icon already found, so it needs no new lookup. Its constructor
        // also adds it to the list.
        copy->m_Theme = m_Theme;
        return copy;
    }
    // Size and null queries go to whichever icon is shown. The name query always answers with the
    // theme name, even while the own icon is drawn.
    void virtual_hook(int p_Id, void *p_Data) override
    {
        switch (p_Id) {
        case QIconEngine::AvailableSizesHook: {
            auto &sizes = *static_cast<QIconEngine::AvailableSizesArgument *>(p_Data);
            sizes.sizes = shown().availableSizes(sizes.mode, sizes.state);
            break;
        }
        case QIconEngine::IconNameHook:
            *static_cast<QString *>(p_Data) = m_Name;
            break;
        case QIconEngine::IsNullHook:
            *static_cast<bool *>(p_Data) = shown().isNull();
            break;
        default:
            QIconEngine::virtual_hook(p_Id, p_Data);
        }
    }

private:
    // A null m_Theme means the name was not looked up yet or the theme lacks it.
    const QIcon &shown() const { return m_Theme.isNull() ? m_Own : m_Theme; }

    QString m_Name;
    QIcon m_Own;
    QIcon m_Theme;
};

}

QIcon DesktopIcons::icon(const QString &p_ThemeName, const QIcon &p_Own)
{
    return QIcon(new ThemedIconEngine(p_ThemeName, p_Own));
}

QIcon DesktopIcons::icon(const QString &p_ThemeName, const QString &p_OwnFile)
{
    return icon(p_ThemeName, QIcon(p_OwnFile));
}

void DesktopIcons::useTheme(QWidget *p_Window)
{
    // The lookup runs only on the first call; later calls only repaint.
    if (!s_ThemeUsed) {
        s_ThemeUsed = true;
        for (ThemedIconEngine *engine : engines())
            engine->lookUp();
    }
    if (!p_Window)
        return;
    p_Window->update();
    // Each descendant is repainted so that every widget showing one of these icons redraws with
    // its new picture.
    for (QWidget *child : p_Window->findChildren<QWidget *>())
        child->update();
}

bool DesktopIcons::themeUsed()
{
    return s_ThemeUsed;
}
