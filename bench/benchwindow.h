#pragma once
// The main window as the window benchmarks drive it: shown, active, its settings and writable
// paper catalogue in a temporary folder, its dialogs answered by the benchmark's prompts, and a
// count of the view's repaints to tell when it has drawn what a command changed.
#include "brochureview.h"
#include "mainwindow.h"
#include "prompts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

struct BenchWindow
{
    class PaintCounter : public QObject
    {
    public:
        int m_Paints = 0;

    protected:
        bool eventFilter(QObject *p_Object, QEvent *p_Event) override
        {
            if (p_Event->type() == QEvent::Paint)
                ++m_Paints;
            return QObject::eventFilter(p_Object, p_Event);
        }
    };

    BenchWindow(benchmark::State &p_State, const Prompts &p_Prompts)
    {
        QStandardPaths::setTestModeEnabled(true);
        for (QSettings::Format format : { QSettings::NativeFormat, QSettings::IniFormat })
            for (QSettings::Scope scope : { QSettings::UserScope, QSettings::SystemScope })
                QSettings::setPath(format, scope, folder.path());
        window = std::make_unique<MainWindow>(nullptr, folder.path());
        window->setPrompts(p_Prompts);
        window->resize(1280, 800);
        window->show();
        QApplication::setActiveWindow(window.get());
        if (!QTest::qWaitForWindowExposed(window.get()))
            p_State.SkipWithError("the window is not shown");
        window->view()->viewport()->installEventFilter(&paints);
        QCoreApplication::processEvents();
    }

    // Runs the event loop until the view has repainted; false if it never does.
    bool waitForRepaint(int p_PaintsBefore)
    {
        for (int round = 0; round < 1000 && paints.m_Paints == p_PaintsBefore; ++round)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        return paints.m_Paints != p_PaintsBefore;
    }

    QTemporaryDir folder;
    PaintCounter paints;
    std::unique_ptr<MainWindow> window;
};
