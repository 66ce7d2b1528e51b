#pragma once
#include <QWidget>

class QToolButton;

// A ribbon tab's page: its layout holds the sections, packed to the left by a stretch at its end.
// The sections keep the width they ask for: when together they are wider than the page, the row
// scrolls sideways (by the arrow buttons that then show at the end that has more, by the mouse
// wheel, or by moving the keyboard focus to a box out of sight) instead of squeezing every box
// and label until none can be read.
class RibbonPage : public QWidget
{
    Q_OBJECT
public:
    explicit RibbonPage(QWidget *p_Parent = nullptr);

    QToolButton *scrollLeftButton() const { return m_Left; }
    QToolButton *scrollRightButton() const { return m_Right; }
    // How far the row is scrolled, from 0 to overflow().
    int scrollOffset() const;
    // How much wider the row is than the page; 0 when it fits.
    int overflow() const;

public slots:
    void scrollBy(int p_Pixels);
    // Scrolls as little as it takes to show p_Widget, a descendant of the page, whole.
    void ensureVisible(QWidget *p_Widget);

protected:
    bool event(QEvent *p_Event) override;
    void wheelEvent(QWheelEvent *p_Event) override;

private:
    class RowLayout;
    // Clamps p_Offset to the row's overflow, shows the arrows that lead somewhere, and lays the
    // row out anew if it moves.
    void scrollTo(int p_Offset);

    RowLayout *m_Row;
    QToolButton *m_Left;
    QToolButton *m_Right;
    // The application palette the scroll buttons are styled for.
    QPalette m_Scheme;
};
