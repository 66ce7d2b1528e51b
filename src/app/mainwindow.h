#pragma once

#include <QMainWindow>

class BrochureScene;
class BrochureView;

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *p_Parent = nullptr);

    BrochureView *view() const { return m_View; }
    BrochureScene *scene() const { return m_Scene; }

private:
    BrochureView *m_View = nullptr;
    BrochureScene *m_Scene = nullptr;
};
