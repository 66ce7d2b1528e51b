#include "ribbonsplitter.h"

#include <QHBoxLayout>
#include <QResizeEvent>

RibbonSplitter::RibbonSplitter(QWidget *p_Parent)
    : QWidget(p_Parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_SplitterLine = new QWidget(this);
    m_SplitterLine->setObjectName(QStringLiteral("sectionSplitter"));
    layout->addWidget(m_SplitterLine);
}

void RibbonSplitter::setSize(int p_Width, int p_Height)
{
    resize(p_Width, p_Height);
}

void RibbonSplitter::resizeEvent(QResizeEvent *p_Event)
{
    QWidget::resizeEvent(p_Event);
    // The layout only catches up later; the line must cover the splitter at once so the
    // style sheet's gradient always spans the full height.
    m_SplitterLine->resize(size());
}
