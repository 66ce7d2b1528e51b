#pragma once
// A real main window for tests: its writable paper catalogue in a temporary folder, its dialogs
// answered through the prompts, and helpers that drive it with mouse and keyboard as a user would.

#include "brochurescene.h"
#include "brochuretextitem.h"
#include "brochureview.h"
#include "mainwindow.h"
#include "pixmapitem.h"
#include "progressprompt.h"
#include "projectfile.h"
#include "qribbontabs.h"
#include "ribbonfilemenu.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QColor>
#include <QGraphicsItem>
#include <QImage>
#include <QLayout>
#include <QListWidget>
#include <QMouseEvent>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QVector>
#include <QWheelEvent>

#include <functional>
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

// Lengths in the property panel, the paper box and the custom size dialog shown and typed in
// pixels at 300 dots per inch, the unit these tests give them in. Call after the settings' place
// and the application's identity are set.
inline void usePixels()
{
    QSettings().setValue(QStringLiteral("Plexafold/view/unit"), QStringLiteral("px"));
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

// A project on A4 holding one text per entry of p_Texts on its inside face, written as the editor
// writes one; the inside face has the given orientation and sheet colour.
inline QString writeProject(const QString &p_Path, const QStringList &p_Texts,
                            Qt::Orientation p_Orientation = Qt::Horizontal,
                            QColor p_Color = QColor(Qt::white))
{
    BrochureScene scene;
    scene.addPaper(QStringLiteral("A4"), QSizeF(2480, 3508));
    scene.selectPaperSize(0);
    scene.switchSide(Inside);
    scene.setOrientation(p_Orientation);
    scene.setSceneColor(p_Color);
    for (const QString &text : p_Texts)
        scene.addText(text);
    QString error;
    return saveProject(scene, p_Path, &error) ? p_Path : QString();
}

// The texts of the items of a scene, inside face first.
inline QStringList textsOf(BrochureScene &p_Scene)
{
    QStringList texts;
    for (const QList<QGraphicsItem *> &face : { p_Scene.m_InsideItems, p_Scene.m_OutsideItems })
        for (QGraphicsItem *item : face)
            if (auto *text = dynamic_cast<BrochureTextItem *>(item))
                texts.append(text->toPlainText());
    return texts;
}

struct ColorAsked
{
    QString m_Title;
    QColor m_Initial;
    QVector<QColor> m_Swatches;
};

struct Prompted
{
    QString m_Title;
    QString m_Text;
    QMessageBox::StandardButtons m_Buttons;
    QMessageBox::StandardButton m_Default;
};

// One report of a long export or print: the prompt's title, the stage shown and how far it was.
struct ProgressReport
{
    QString m_Title;
    QString m_Stage;
    int m_Percent = 0;
};

// The progress prompt of the tests: records every report, and asks to stop once p_StopWhen says so.
class RecordedProgress : public ProgressPrompt
{
public:
    RecordedProgress(const QString &p_Title, QList<ProgressReport> *p_Reports,
                     const std::function<bool(const ProgressReport &)> &p_StopWhen)
        : m_Title(p_Title)
        , m_Reports(p_Reports)
        , m_StopWhen(p_StopWhen)
    {
    }
    void setStage(const QString &p_Text) override { m_Stage = p_Text; }
    void setPercent(int p_Percent) override
    {
        const ProgressReport report { m_Title, m_Stage, p_Percent };
        m_Reports->append(report);
        m_Stop = m_Stop || (m_StopWhen && m_StopWhen(report));
    }
    bool stopRequested() const override { return m_Stop; }

private:
    QString m_Title;
    QString m_Stage;
    QList<ProgressReport> *m_Reports;
    std::function<bool(const ProgressReport &)> m_StopWhen;
    bool m_Stop = false;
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
        prompts.saveFileName = [this](QWidget *, const QString &p_Caption,
                                      const QString &p_Directory, const QString &p_Filter) {
            m_FileDialogs << p_Caption + QLatin1Char('|') + p_Directory + QLatin1Char('|')
                    + p_Filter;
            return m_NextSaveFile;
        };
        prompts.warning = [this](QWidget *, const QString &p_Title, const QString &p_Text) {
            m_Warnings.append({ p_Title, p_Text, QMessageBox::Ok, QMessageBox::NoButton });
        };
        // Answers come from m_Answers in order; with none left every question is answered No.
        prompts.question = [this](QWidget *, const QString &p_Title, const QString &p_Text,
                                  QMessageBox::StandardButtons p_Buttons,
                                  QMessageBox::StandardButton p_Default) {
            m_Questions.append({ p_Title, p_Text, p_Buttons, p_Default });
            return m_Answers.isEmpty() ? QMessageBox::No : m_Answers.takeFirst();
        };
        // Pictures outside a project's folder: the paths asked about, each answered m_ReadOutside.
        prompts.outsideFile = [this](QWidget *, const QString &p_Path) {
            m_OutsideFiles.append(p_Path);
            return m_ReadOutside;
        };
        prompts.progress = [this](QWidget *, const QString &p_Title) {
            return std::make_unique<RecordedProgress>(p_Title, &m_Progress, m_StopProgress);
        };
        // The full colour chooser: each asking recorded, answered m_NextColor (invalid: cancel).
        prompts.color = [this](QWidget *, const QColor &p_Initial, const QString &p_Title,
                               const QVector<QColor> &p_Swatches) {
            m_ColorDialogs.append({ p_Title, p_Initial, p_Swatches });
            return m_NextColor;
        };
        // The template gallery answers m_NextTemplate; a typed name is m_NextText.
        prompts.chooseTemplate = [this](QWidget *) { return m_NextTemplate; };
        prompts.textInput
            = [this](QWidget *, const QString &p_Title, const QString &, const QString &p_Text) {
                  m_TextInputs << p_Title + QLatin1Char('|') + p_Text;
                  return m_NextText;
              };
        // The print preview is counted, not shown.
        prompts.printPreview
            = [this](QWidget *, QPrinter &, const std::function<void(QPrinter *)> &) {
                  ++m_PrintPreviews;
              };
        // Nothing is handed to the desktop; the addresses are kept.
        prompts.openUrl = [this](const QUrl &p_Url) {
            m_OpenedUrls.append(p_Url);
            return true;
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

    RibbonFileMenu *fileMenu() { return m_Window->findChild<RibbonFileMenu *>(); }

    // Opens the backstage menu as the File button does and clicks one of its buttons. A button of
    // the export or the new-document page is reached as a user reaches it: the mouse passes over
    // "Save as..." or "New" first, which shows that page.
    void clickFileMenu(const char *p_Button)
    {
        fileMenu()->show();
        auto *button = fileMenu()->findChild<QAbstractButton *>(QLatin1String(p_Button));
        const QString page = button->parentWidget()->objectName();
        const char *opener = page == QLatin1String("new_file_page") ? "new_button"
            : page == QLatin1String("save_as_page")                 ? "save_as_button"
                                                                    : nullptr;
        if (opener) {
            QEvent enter(QEvent::Enter);
            QApplication::sendEvent(fileMenu()->findChild<QAbstractButton *>(QLatin1String(opener)),
                                    &enter);
        }
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    }

    // The recent-files page's buttons, top to bottom.
    QList<QAbstractButton *> recentButtons()
    {
        QList<QAbstractButton *> buttons;
        QLayout *layout
            = fileMenu()->findChild<QWidget *>(QStringLiteral("last_files_page"))->layout();
        for (int i = 0; i < layout->count(); ++i) {
            if (auto *button = qobject_cast<QAbstractButton *>(layout->itemAt(i)->widget()))
                buttons.append(button);
        }
        return buttons;
    }

    QTemporaryDir m_Folder;
    QTemporaryDir m_Files;
    QString m_NextFile;
    QString m_NextSaveFile;
    QList<QMessageBox::StandardButton> m_Answers;
    QStringList m_FileDialogs;
    QList<Prompted> m_Warnings;
    QList<Prompted> m_Questions;
    QStringList m_OutsideFiles;
    bool m_ReadOutside = false;
    // Reports of long work, and the one after which it is asked to stop (never when unset).
    QList<ProgressReport> m_Progress;
    std::function<bool(const ProgressReport &)> m_StopProgress;
    QColor m_NextColor;
    QList<ColorAsked> m_ColorDialogs;
    QString m_NextTemplate;
    QList<QUrl> m_OpenedUrls;
    int m_PrintPreviews = 0;
    QString m_NextText;
    QStringList m_TextInputs;

private:
    std::unique_ptr<MainWindow> m_Window;
};

// Replaces a spin box's text by typing, as a user would, and confirms it with Enter.
inline void typeInto(QAbstractSpinBox *p_Box, const QString &p_Text)
{
    p_Box->setFocus();
    p_Box->selectAll();
    QTest::keyClicks(p_Box, p_Text);
    QTest::keyClick(p_Box, Qt::Key_Enter);
}

// A window holding a text item and a picture side by side on the inside face, unmodified and with
// an empty history.
struct WindowWithTwoItems
{
    WindowWithTwoItems()
    {
        text = static_cast<BrochureTextItem *>(fixture.addTextFromRibbon());
        text->setPos(100, 200);
        image = static_cast<PixmapItem *>(fixture.addImageFromRibbon(
            writePicture(fixture.m_Files, QStringLiteral("picture.png"), QSize(400, 300))));
        image->setPos(1500, 1000);
        fixture.scene().resetHistory();
        fixture.scene().setModyfied(false);
    }
    Fixture fixture;
    BrochureTextItem *text;
    PixmapItem *image;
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
