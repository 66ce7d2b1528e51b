#pragma once

#include <QGraphicsView>
#include <QKeySequence>
#include <QList>

// The central view of the main window: a graphics view that draws the brochure smoothly. While a
// text is being typed in, the keys go to the text rather than to the window's commands.
class BrochureView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit BrochureView(QWidget *p_Parent = nullptr);

    // Keys with Ctrl or Alt that belong to the text while it is typed in, although the window has
    // commands on them (duplicate, the stacking order); keys without Ctrl or Alt always do, but
    // Escape, which ends typing.
    void setTypingKeys(const QList<QKeySequence> &p_Keys);
    bool isTyping() const;

protected:
    bool event(QEvent *p_Event) override;

private:
    QList<QKeySequence> m_TypingKeys;
};
