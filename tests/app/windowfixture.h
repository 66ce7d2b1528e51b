#pragma once
// A real main window for tests: its writable paper catalogue in a temporary folder, its dialogs
// answered through the prompts, and helpers that drive it with mouse and keyboard as a user would.

#include "brochurescene.h"
#include "brochuretextitem.h"
#include "brochureview.h"
#include "mainwindow.h"
#include "pixmapitem.h"
#include "qribbontabs.h"

#include <QApplication>
#include <QGraphicsItem>
#include <QImage>
#include <QListWidget>
#include <QMouseEvent>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <memory>

namespace windowfixture {

// Keeps a developer's own settings untouched: every scope and format lands in p_Folder.
inline void keepSettingsIn(const QTemporaryDir &p_Folder)
{
    QStandardPaths::setTestModeEnabled(true);
    for (QSettings::Format format : { QSettings::NativeFormat, QSettings::IniFormat })
        for (QSettings::Scope scope : { QSettings::UserScope, QSettings::SystemScope })
            QSettings::setPath(format, scope, p_Folder.path());
}

// A picture file of the given size in p_Folder.
inline QString writePicture(const QTemporaryDir &p_Folder, const QString &p_Name, QSize p_Size,
                            QColor p_Color = QColor(40, 120, 200))
{
    QImage picture(p_Size, QImage::Format_RGB32);
    picture.fill(p_Color);
    const QString path = p_Folder.filePath(p_Name);
    picture.save(path);
    return path;
}

struct Prompted
{
    QString m_Title;
    QString m_Text;
};

class Fixture
{
public:
    // p_Folder: where the writable catalogue lives; a new temporary folder when null.
    explicit Fixture(const QString &p_Folder = QString())
    {
        const QString folder = p_Folder.isEmpty() ? m_Folder.path() : p_Folder;
        m_Window = std::make_unique<MainWindow>(nullptr, folder);
        Prompts prompts;
        prompts.openFileName = [this](QWidget *, const QString &p_Caption, const QString &,
                                      const QString &p_Filter) {
            m_FileDialogs << p_Caption + QLatin1Char('|') + p_Filter;
            return m_NextFile;
        };
        prompts.saveFileName
            = [this](QWidget *, const QString &p_Caption, const QString &, const QString &) {
                  m_FileDialogs << p_Caption;
                  return QString();
              };
        prompts.warning = [this](QWidget *, const QString &p_Title, const QString &p_Text) {
            m_Warnings.append({ p_Title, p_Text });
        };
        prompts.question = [this](QWidget *, const QString &p_Title, const QString &p_Text,
                                  QMessageBox::StandardButtons) {
            m_Questions.append({ p_Title, p_Text });
            return QMessageBox::No;
        };
        m_Window->setPrompts(prompts);
    }

    MainWindow &window() { return *m_Window; }
    BrochureScene &scene() { return *m_Window->scene(); }
    BrochureView &view() { return *m_Window->view(); }
    QWidget *viewport() { return m_Window->view()->viewport(); }
    QRibbonTabs *ribbon() { return m_Window->findChild<QRibbonTabs *>(QStringLiteral("ribbon")); }
    QListWidget *objectList()
    {
        return m_Window->findChild<QListWidget *>(QStringLiteral("object_list"));
    }
    QString folder() const { return m_Folder.path(); }

    template <typename Widget> Widget *find(const char *p_Name)
    {
        return m_Window->findChild<Widget *>(QLatin1String(p_Name));
    }

    // Shows the window, active, so that shortcuts and clicks reach it.
    bool show()
    {
        m_Window->show();
        QApplication::setActiveWindow(m_Window.get());
        return QTest::qWaitForWindowActive(m_Window.get());
    }

    // Brings an item into view and returns the viewport point at its centre.
    QPoint pointOn(QGraphicsItem *p_Item)
    {
        view().centerOn(p_Item);
        return view().mapFromScene(p_Item->sceneBoundingRect().center());
    }

    void clickItem(QGraphicsItem *p_Item, Qt::KeyboardModifiers p_Modifiers = Qt::NoModifier)
    {
        const QPoint point = pointOn(p_Item);
        QTest::mouseClick(viewport(), Qt::LeftButton, p_Modifiers, point);
    }

    // Clicks the sheet where no item lies, which clears the selection.
    void clickEmptySheet(const QPointF &p_ScenePos)
    {
        view().centerOn(p_ScenePos);
        QTest::mouseClick(viewport(), Qt::LeftButton, Qt::NoModifier,
                          view().mapFromScene(p_ScenePos));
    }

    void clickRow(int p_Row, Qt::KeyboardModifiers p_Modifiers = Qt::NoModifier)
    {
        QListWidget *list = objectList();
        // The row's title, away from the toggle buttons at its left.
        const QRect rect = list->visualItemRect(list->item(p_Row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, p_Modifiers,
                          QPoint(rect.left() + rect.width() / 2, rect.center().y()));
    }

    void clickButton(const char *p_Name)
    {
        QWidget *button = find<QWidget>(p_Name);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    }

    // Adds a picture file through the Image tab's add button.
    QGraphicsItem *addImageFromRibbon(const QString &p_File)
    {
        m_NextFile = p_File;
        ribbon()->setCurrentTab(1);
        const int before = scene().imageItems().size();
        clickButton("add_image_button");
        return scene().imageItems().size() > before
            ? static_cast<QGraphicsItem *>(scene().imageItems().last())
            : nullptr;
    }

    QGraphicsItem *addTextFromRibbon()
    {
        ribbon()->setCurrentTab(0);
        const int before = scene().textItems().size();
        clickButton("add_text_button");
        return scene().textItems().size() > before
            ? static_cast<QGraphicsItem *>(scene().textItems().last())
            : nullptr;
    }

    QTemporaryDir m_Folder;
    QTemporaryDir m_Files;
    QString m_NextFile;
    QStringList m_FileDialogs;
    QList<Prompted> m_Warnings;
    QList<Prompted> m_Questions;

private:
    std::unique_ptr<MainWindow> m_Window;
};

// The event a wheel turn makes; QTest has no wheel of its own.
inline void sendWheel(QWidget *p_Viewport, const QPoint &p_Pos, QPoint p_Angle,
                      Qt::KeyboardModifiers p_Modifiers = Qt::NoModifier)
{
    QWheelEvent event(p_Pos, p_Viewport->mapToGlobal(p_Pos), QPoint(), p_Angle, Qt::NoButton,
                      p_Modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(p_Viewport, &event);
}

// The event a mouse movement makes, with the buttons held; QTest::mouseMove cannot hold one.
inline void sendMove(QWidget *p_Viewport, const QPoint &p_Pos,
                     Qt::MouseButtons p_Held = Qt::NoButton)
{
    QMouseEvent event(QEvent::MouseMove, p_Pos, p_Viewport->mapToGlobal(p_Pos), Qt::NoButton,
                      p_Held, Qt::NoModifier);
    QApplication::sendEvent(p_Viewport, &event);
}

}
