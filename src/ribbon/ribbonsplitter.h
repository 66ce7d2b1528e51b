#pragma once
#include <QWidget>

// The thin vertical line after every ribbon section. It draws nothing itself: the application
// style sheet paints its line through the object name "sectionSplitter".
class RibbonSplitter : public QWidget
{
    Q_OBJECT
public:
    explicit RibbonSplitter(QWidget *p_Parent = nullptr);

public slots:
    void setSize(int p_Width, int p_Height);

protected:
    void resizeEvent(QResizeEvent *p_Event) override;

private:
    QWidget *m_SplitterLine;
};
