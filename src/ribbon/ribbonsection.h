#pragma once
#include <QIcon>
#include <QList>
#include <QSize>
#include <QString>
#include <QWidget>

class QFrame;
class QLabel;
class QToolButton;

// A titled group of large buttons on a ribbon tab page: a row of buttons and widgets with the title
// centred underneath.
class RibbonSection : public QWidget
{
    Q_OBJECT
public:
    explicit RibbonSection(const QString &p_Title, QWidget *p_Parent = nullptr);

public slots:
    QToolButton *addButton(const QIcon &p_Icon = QIcon(), bool p_Enabled = true,
                           const QString &p_Title = QString(),
                           const QString &p_StatusTip = QString());
    QToolButton *addMenuButton(QWidget *p_MenuWidget, const QIcon &p_Icon = QIcon(),
                               bool p_Enabled = true, const QString &p_Title = QString(),
                               const QString &p_StatusTip = QString());
    QToolButton *lastButton();
    void addWidget(QWidget *p_Widget);
    void setIconSize(QSize p_IconSize);
    void setButtonSize(QSize p_ButtonSize);

private:
    QFrame *m_SectionArea;
    QLabel *m_TitleLabel;
    QSize m_IconSize;
    // Not owning: the buttons belong to the section area.
    QList<QToolButton *> m_Buttons;
};
