#pragma once

#include "exporter.h"
#include "foldgeometry.h"
#include "lengthunit.h"
#include "preflight.h"
#include "prompts.h"
#include "shapecontrols.h"
#include "textformatting.h"

#include <QColor>
#include <QFont>
#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <QPagedPaintDevice>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

class Autosaver;
class ExportFormat;
class ProgressPrompt;
class ProjectGuard;
class QLockFile;
class BrochureScene;
class BrochureTextItem;
class BrochureView;
class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QSpinBox;
class QTextCharFormat;
class QCloseEvent;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QMimeData;
class QPointF;
class ColorChooserButton;
class QComboBox;
class ColorListEditor;
class FoldedPreview;
class Graphics_view_zoom;
class LengthSpinBox;
class ListItemWidget;
class ObjectList;
class PreflightPanel;
class QGraphicsItem;
class QLabel;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QRibbonTabs;
class QToolButton;
class RibbonFileMenu;
class ShapeItem;
class SpellChecker;
class QComboBox;

namespace Ui {
class MainWindow;
}

// The editor's one window: the ribbon on top, the brochure view in the centre, the object list on
// the left and the status bar. The Designer form's control groups are moved into the ribbon, where
// they show and edit the item selected in the view or in the object list.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // p_CatalogueFolder holds the writable paper catalogue "settings.xml"; empty means the folder
    // of the executable, or the user's data folder when that cannot be written.
    explicit MainWindow(QWidget *p_Parent = nullptr, const QString &p_CatalogueFolder = QString());
    ~MainWindow() override;

    BrochureView *view() const { return m_View; }
    BrochureScene *scene() const { return m_Scene; }
    // Undo and redo of the document, for menus: enabled only when possible, named after the step.
    QAction *undoAction() const { return m_UndoAction; }
    QAction *redoAction() const { return m_RedoAction; }
    QString catalogueFile() const;

    // Every modal question and file dialog of the window (and of the dialogs it opens) goes
    // through these.
    void setPrompts(const Prompts &p_Prompts);
    const Prompts &prompts() const { return m_Prompts; }

    // Offers each copy of unsaved work that an editor which did not end cleanly left behind;
    // returns how many were recovered.
    int offerRecovery();
    // Projects named on the command line after the one opened: the window holds one brochure, so
    // they head the recent files, a click away, and the status bar says so.
    void listFurtherFiles(const QStringList &p_Files);
    Autosaver *autosaver() const { return m_Autosaver; }
    // Tells misspelt words while a text is typed in (mainwindow_spelling.cpp).
    // With the languages listed (see listSpellingLanguages).
    SpellChecker *spellChecker();
    // The folded preview, once it has been opened.
    FoldedPreview *foldedPreview() const;
    ProjectGuard *projectGuard() const { return m_Guard; }

public slots:
    void openFile(QString p_FileName);
    void loadSettings();
    void fitRibbonOnFirstRun();
    void writeSettings();
    void showAboutDialog();
    void readPaperSizes();
    void addTextClicked();
    void switchSide();
    void browseForImage();
    void saveToImage();
    void saveToFile();
    void saveToNewFile();
    void saveToPDF();
    void openFile();
    void recentFileClicked(QString p_File);
    void orientationChanged();
    void itemSeleced(QGraphicsItem *p_Item, bool fromList);
    void itemSeleced(QGraphicsItem *p_Item);
    void itemDeseleced(QGraphicsItem *p_Item);
    void currentFontChanged(QFont p_Font);
    void fontSizeChanged(QString p_Size);
    void opacityChanged(int p_Opacity);
    void scaleImageClick();
    void scaleImageToWidth();
    void scaleImageToHeight();
    void scaleImageToFill();
    void imageMoved(QGraphicsItem *p_Item);
    void textMoved(QGraphicsItem *p_Item);
    void imageResized(QGraphicsItem *p_Item);
    void textResized(QGraphicsItem *p_Item);
    QRibbonTabs *buildRibbon();
    void resizeImageW(double p_Value);
    void resizeImageH(double p_Value);
    void resizeTextW(double p_Value);
    void resizeTextH(double p_Value);
    void fillItemList();
    void itemSelectionChanged();
    void itemObjectClicked(int p_Id);
    void itemObjectClicked(QListWidgetItem *p_Item);
    bool askForSave();
    void selectCurrentPaper(int p_Id);
    void zoomChanged();
    void newClicked(QPagedPaintDevice::PageSize p_Size, Qt::Orientation p_Orientation);
    void saveToSVG();
    void selectPaperSize(int p_Id);
    void sizeAdd(QString p_Title, int w, int h);
    void itemRemoved(QGraphicsItem *p_Item);
    void slectColor(int p_Id);
    void selectSceneColor(int p_Id);
    // Both faces for a print shop, printing, and the check made before either (mainwindow_print).
    void exportForPrint();
    void printBrochure();
    void checkForPrint();
    // The print settings' output profile, a printer-class CMYK .icc file.
    void chooseOutputProfile();
    void documentRestored();

    // Editing commands on the selection (mainwindow_edit.cpp).
    void cutSelection();
    void copySelection();
    void paste();
    void duplicateSelection();
    void deleteSelection();
    void selectAllOnFace();
    void escapePressed();
    void bringToFront();
    void bringForward();
    void sendBackward();
    void sendToBack();
    void setSelectionScaleLocked(bool p_Locked);
    void moveSelectionToOtherFace();
    void moveSelectionBy(double p_Dx, double p_Dy);
    void moveSelectionFreelyBy(double p_Dx, double p_Dy);
    void renameItem(QGraphicsItem *p_Item, const QString &p_Name);
    // Templates and the folded preview (mainwindow_templates.cpp).
    void newFromTemplate();
    void saveAsTemplate();
    void showFoldedPreview();
    // The view (mainwindow_view.cpp).
    void zoomIn();
    void zoomOut();
    void fitSheet();
    void actualSize();
    // Body text: characters of the text edited, paragraphs and the frame
    // (mainwindow_textformat.cpp).
    void setTextBold(bool p_Bold);
    void setTextItalic(bool p_Italic);
    void setTextUnderline(bool p_Underline);
    void setTextStrikeOut(bool p_StrikeOut);
    void alignParagraphs(int p_Alignment);
    void setLineHeight(int p_Percent);
    void setSpaceAfter(double p_Space);
    void chooseListStyle(int p_Index);
    void setFrameWidth(double p_Width);
    void makeFramePanelWide();
    void showTextFormat(QGraphicsItem *p_Item);
    // Shapes (mainwindow_shapes.cpp): a rectangle, ellipse or line (a ShapeItem::Kind) added to
    // the face shown, in the panel in view, selected.
    void addShapeClicked(int p_Kind);
    // The geometry boxes of the Shape tab follow the shape shown while it is dragged or resized.
    void shapeGeometryChanged(QGraphicsItem *p_Item);
    // Layout aids (mainwindow_layout.cpp): the unit of every length shown and typed, kept in the
    // settings; the fold and safe margin controls follow the document.
    void setLengthUnit(const LengthUnit &p_Unit);
    void showLayoutState();
    void foldChosen();
    // The paper chosen for the inset (text or cover weight, a thickness, or free entry): the
    // inset the print shops fold that paper with is offered.
    void foldStockChosen();
    // The other face shown faint behind the face being edited, mirrored as it lies behind the
    // sheet; on or off and its opacity kept in the settings.
    void setOtherFaceShown(bool p_Shown);
    void setOtherFaceOpacity(int p_Percent);
    // The inset the paper chosen for it asks for, folded as p_Kind on the document's paper.
    qreal suggestedFoldInset(FoldGeometry::Kind p_Kind) const;
    void showPointer(const QPointF &p_ScenePos);
    // Picture cropping (mainwindow_crop.cpp): crop mode on the selected picture, on or off, and
    // the whole picture shown again.
    void cropPicture(bool p_On);
    void removeCrop();

protected:
    // The window closes only when the unsaved-changes question allows it.
    void closeEvent(QCloseEvent *p_Event) override;
    // A new colour scheme of the desktop gets the window's colours derived from it again.
    // Drops (mainwindow_drops.cpp): on the sheet through the view's event filter, a brochure
    // anywhere on the window.
    bool eventFilter(QObject *p_Watched, QEvent *p_Event) override;
    void dragEnterEvent(QDragEnterEvent *p_Event) override;
    void dragMoveEvent(QDragMoveEvent *p_Event) override;
    void dropEvent(QDropEvent *p_Event) override;

private:
    void makeConnections();
    void connectPrintCommands();
    // mainwindow_help.cpp: F1 for the help, Alt+F and F10 for the File menu, Ctrl+P for printing.
    void connectHelpCommands();
    void showHelp();
    void connectTemplateCommands();
    // Runs the check and shows its panel; true when printing may go on (no warnings, or the user
    // goes on anyway).
    bool checkBeforePrinting(const QString &p_Title);
    void showFinding(int p_Index);
    // The stored recent-files list, handed to the file menu.
    void readRecentFiles();
    // Saves under the document's name, or under one asked for when it has none or p_NewName is
    // set; true only when the file was really written.
    bool saveDocument(bool p_NewName);
    bool confirmNotEmpty();
    // One export command: the question when nothing visible would be written, the save dialog,
    // the writer, and a warning with its reason when it fails.
    void exportShownFace(const ExportFormat &p_Format);
    // The File menu's buttons of the registry's formats beyond the three built into its page.
    void addExportButtons();
    // mainwindow_longwork.cpp: work that takes more than a moment. Runs p_Work with a progress
    // prompt titled p_Title while the window takes no input; false when other such work runs.
    bool runLongWork(const QString &p_Title,
                     const std::function<bool(ProgressPrompt &p_Prompt)> &p_Work);
    // p_Export, given the prompt's progress, runs as long work; Stopped when other such work runs.
    ExportOutcome exportWithProgress(
        const QString &p_Title,
        const std::function<ExportOutcome(const ExportProgress &p_Progress)> &p_Export);
    // Says how the export to p_Path ended: nothing when written, a line in the status bar when
    // stopped, a warning with p_Error when it failed.
    void reportExport(ExportOutcome p_Outcome, const QString &p_Title, const QString &p_Path,
                      const QString &p_Error);
    static QString stageText(ExportStage p_Stage);
    // Replaces the document by a readable project, which then heads the recent files; anything
    // else is refused with the reason and leaves the document, its name and the recent-files list
    // as they were.
    bool openProject(const QString &p_FileName);
    // A file just saved or opened goes to the top of the recent files.
    void rememberRecentFile(const QString &p_FileName);
    // The face, orientation and sheet colour controls show what the document holds.
    void showDocumentState();
    void scaleImageFrom(QPushButton *p_Button);
    // The object list's rows again; p_Renumber as for ObjectList::rebuild.
    void fillRows(bool p_Renumber);
    void selectRowsOf(QGraphicsItem *p_Item, bool p_Selected);
    // The item a Delete made in the object list goes on to: the next row's item on the same face
    // that the Delete keeps and the sheet shows, else the one before; null when there is none.
    QGraphicsItem *itemAfterDelete() const;
    void selectItemsOfSelectedRows();
    // Shows the face an item of the document is on, with the face controls following.
    void showFaceOf(QGraphicsItem *p_Item);
    void clearPanel();
    // The size boxes of the text tab show the text's displayed size.
    void showTextSize(BrochureTextItem *p_Text);
    void showPaperEntriesOfScene();
    void writePaperCatalogue();
    void setupWorkSafety();
    bool recoverDocument(const RecoveryEntry &p_Entry);
    // Before a project replaces the document: its lock, or the user's word to open it read-only
    // or anyway while another editor has it; false when the user cancels.
    bool claimProject(const QString &p_File, std::unique_ptr<QLockFile> *p_Lock, bool *p_ReadOnly);
    // Before a save to p_Name: false when the user declines to overwrite a file changed on disk or
    // open in another editor. The lock of a new name is handed to projectSaved().
    bool mayWriteProject(const QString &p_Name, std::unique_ptr<QLockFile> *p_Lock);
    void projectSaved(const QString &p_Name, std::unique_ptr<QLockFile> p_Lock);
    // A new document: no copy and no project held any more.
    void dropDocumentSafety();
    // For Add image: a picture beyond the project's bound is refused with the reason, or read
    // reduced within it when the user agrees. False when nothing is to be added; p_Picture stays
    // null when the file's size is not what kept it from being read.
    bool readTooLargePicture(const QString &p_FileName, QPixmap *p_Picture);
    void buildUndoRedo();
    void showUndoRedoState();
    // mainwindow_shapes.cpp
    void buildShapeTab(QRibbonTabs *p_Ribbon);
    // The full colour choosers beside the text, sheet, fill and stroke colour lists.
    ColorChooserButton *makeColorChooser(QWidget *p_Parent, const char *p_Name,
                                         const QString &p_Title);
    // The text, sheet, fill and stroke colour lists, as wide as their longest name.
    ColorListEditor *makeColorBox(QWidget *p_Parent, const char *p_Name);
    void buildColorChoosers();
    void describeShapeControls();
    void showShape(ShapeItem *p_Shape);
    void clearShapePanel();
    // The sheet colour list and its chooser show the colour of the face shown.
    void showSheetColor();
    // The colours the full chooser offers as swatches: those chosen lately, newest first, then
    // the others the document uses.
    QVector<QColor> documentColors() const;
    // The document's swatches, by name, at the top of every colour box.
    void showPaletteInColorBoxes();
    // The Brochure tab's "Palette..." button: the palette edited in one undoable step.
    void editPalette();
    void rememberColor(const QColor &p_Color);

    // mainwindow_edit.cpp
    QAction *makeAction(const char *p_Name, const QString &p_Text, const QString &p_Icon,
                        const QList<QKeySequence> &p_WantedKeys);
    // Those of p_Keys that no command of the window has yet.
    QList<QKeySequence> freeKeys(const QList<QKeySequence> &p_Keys) const;
    // The geometry boxes for several selected items: blank where they differ.
    void showSharedGeometry();
    // The font and paragraph controls for several selected texts: none chosen where they differ.
    void showSharedTextFormat();
    QList<BrochureTextItem *> selectedTexts() const;
    void laterShowSharedGeometry();
    void buildEditActions();
    // A ribbon section of buttons that trigger these actions and follow their enabled state.
    void addActionSection(QRibbonTabs *p_Ribbon, QWidget *p_Tab, const QString &p_Title,
                          const QList<QAction *> &p_Actions);
    void updateEditActions();
    void restack(int p_Move, const QString &p_Name);
    // The object list anew, in the faces' order, with the selection kept.
    void rebuildItemList();
    // Rows for items just added, which then become the selection.
    void showAddedItems(const QList<QGraphicsItem *> &p_Added);
    // Moves pasted items on from where they were copied, step by step, until none lies exactly on
    // an item that was on the face before.
    void moveClearOf(const QList<QGraphicsItem *> &p_Added, const QList<QGraphicsItem *> &p_Before);
    // A new item goes to the middle of the panel under the view's centre, scaled down to fit it
    // when it is a larger picture.
    void placeInPanel(QGraphicsItem *p_Item);
    void showViewMenu(const QPoint &p_Pos);
    // mainwindow_arrange.cpp
    void buildArrangeActions();
    // Align, distribute and the snapping switch, as a section of p_Tab.
    void addArrangeSection(QRibbonTabs *p_Ribbon, QWidget *p_Tab);
    void updateArrangeActions();
    // mainwindow_layout.cpp
    void buildLayoutControls();
    QList<LengthSpinBox *> lengthBoxes() const;
    // mainwindow_spelling.cpp
    void buildSpelling(QRibbonTabs *p_Ribbon);
    // Fills the language box with the installed dictionaries and takes the stored language, or
    // the system's; until then nothing is checked. Once only; whatever needs the checker first
    // calls it.
    void listSpellingLanguages();
    void markSpelling(BrochureTextItem *p_Text, bool p_Editing);
    // The corrections of a misspelt word under p_Pos of a text being typed in, "Add to dictionary"
    // and "Ignore", put at the top of the menu; false when there is no such word.
    bool addSpellingEntries(QMenu *p_Menu, QGraphicsItem *p_Hit, const QPoint &p_Pos);
    // mainwindow_drops.cpp
    void setUpDrops();
    // p_ScenePos: where on the view it was dropped; null when elsewhere on the window.
    void dropped(const QMimeData &p_Data, const QPointF *p_ScenePos);
    // mainwindow_desktop.cpp
    // The style sheet's colours, drawn for the default light palette, derived from the palette.
    void applyPaletteColours(const QPalette &p_Scheme);
    // The file menu's commands take the desktop theme's icons once it is looked up.
    void themeFileMenuIcons();
    void useDesktopIcons();
    // Adds a file opened or saved to the desktop's recent documents.
    void shareRecentFile(const QString &p_FileName);
    // mainwindow_view.cpp
    void buildViewActions();
    // The title names the document and marks unsaved changes.
    void updateWindowTitle();
    // The document's name as it is shown: its file name, "Untitled" before the first save.
    QString documentName() const;
    // A file name for an export of the document: its name with p_Suffix, in its folder.
    QString exportName(const QString &p_Suffix) const;
    // Tooltips, accessible names and descriptions of the window's own controls.
    void describeControls();
    // Tab order and the F6 / Shift+F6 shortcuts between the window's areas.
    void setUpKeyboard();
    // The ribbon's tabs, the controls of its page shown, the object list and the sheet.
    QList<QWidget *> focusAreas() const;
    // Moves the focus p_Step areas on (1) or back (-1), into the first control there that takes it.
    void focusArea(int p_Step);
    // The Text tab's Paragraph section: alignment, spacing, lists and the text frame.
    void addParagraphSection(QRibbonTabs *p_Ribbon);
    // While the shown text is edited, gives its selected characters p_Format as part of the
    // editing session's step and returns true; false when no text is edited.
    bool formatEditedText(const QTextCharFormat &p_Format);
    // A style of the characters being edited, the font row then showing what they have; with no
    // text edited, p_WholeBlock gives it to every selected text.
    void setCharacterStyle(const QTextCharFormat &p_Format,
                           const std::function<void()> &p_WholeBlock);
    // The frame box follows a frame set by the handles or the panel-width button.
    void showFrameWidth(BrochureTextItem *p_Text);
    void changeParagraphs(const QString &p_Name, int p_MergeKey,
                          const std::function<void(TextFormatting::Paragraph &)> &p_Change);
    // mainwindow_crop.cpp
    void buildCropSection(QRibbonTabs *p_Ribbon);
    // The crop buttons follow the picture selected: its crop mode and whether it is cropped.
    void updateCropButtons();

    Ui::MainWindow *ui;
    BrochureView *m_View;
    bool m_Updating;
    BrochureScene *m_Scene;
    ColorListEditor *m_TextColorBox;
    ColorListEditor *m_SceneColorBox;
    // Guarded: a text item can be deleted by a new or loaded document while the panel still names
    // it.
    QPointer<BrochureTextItem> m_SelectedText;
    QGraphicsItem *m_SelectedItem;
    QRibbonTabs *m_Ribbon;
    QWidget *m_TextTab;
    QWidget *m_ImageTab;
    QWidget *m_BrochureTab;
    QPushButton *m_AboutButton;
    QToolButton *m_RemoveTextButton;
    QToolButton *m_RemoveImageButton;
    QToolButton *m_FitWidthButton;
    QToolButton *m_FitHeightButton;
    QToolButton *m_FillButton;
    QToolButton *m_CropButton = nullptr;
    QToolButton *m_RemoveCropButton = nullptr;
    bool m_GeometryRestored = false;
    bool m_SharedGeometryPending = false;
    bool m_PapersChanged;
    RibbonFileMenu *m_FileMenu;
    QLabel *m_PaperLabel;
    QLabel *m_LinkLabel;
    QLabel *m_ZoomLabel;
    ObjectList *m_ObjectList; // the rows of object_list
    Graphics_view_zoom *m_Zoom;

    Prompts m_Prompts;
    QString m_CatalogueFolder;
    // The paper box ends with "Custom..." only when the whole catalogue was read; a catalogue cut
    // short by an error has none.
    bool m_HasCustomEntry;
    Autosaver *m_Autosaver = nullptr;
    ProjectGuard *m_Guard = nullptr;
    // The last copy of unsaved work could not be kept; said once in the status bar.
    bool m_AutosaveFailing = false;
    PreflightPanel *m_PreflightPanel = nullptr;
    QVector<PreflightFinding> m_Findings;
    QAction *m_UndoAction = nullptr;
    QAction *m_RedoAction = nullptr;
    QPushButton *m_UndoButton = nullptr;
    QPushButton *m_RedoButton = nullptr;
    // An export or print under way: the window neither starts another nor closes.
    bool m_LongWork = false;

    // Editing and view commands, each with its keys; also in the ribbon and the view's menu.
    QAction *m_CutAction;
    QAction *m_CopyAction;
    QAction *m_PasteAction;
    QAction *m_DuplicateAction;
    QAction *m_DeleteAction;
    QAction *m_SelectAllAction;
    QAction *m_FrontAction;
    QAction *m_ForwardAction;
    QAction *m_BackwardAction;
    QAction *m_BackAction;
    QAction *m_LockAction;
    QAction *m_OtherFaceAction;
    QList<QAction *> m_NudgeActions;
    QAction *m_ZoomInAction;
    QAction *m_ZoomOutAction;
    QAction *m_FitAction;
    QAction *m_ActualSizeAction;
    QPointer<QMenu> m_ViewMenu;
    QWidget *m_ParagraphWidget = nullptr;
    QButtonGroup *m_AlignGroup = nullptr;
    QSpinBox *m_LineHeightBox = nullptr;
    QDoubleSpinBox *m_SpaceAfterBox = nullptr;
    QComboBox *m_ListBox = nullptr;
    LengthSpinBox *m_FrameWidthBox = nullptr;
    QToolButton *m_PanelWidthButton = nullptr;

    ShapeControls m_Shape;
    ColorChooserButton *m_TextColorMore = nullptr;
    ColorChooserButton *m_SceneColorMore = nullptr;
    QVector<QColor> m_RecentColors;
    QAction *m_SnapAction = nullptr;
    QList<QAction *> m_AlignActions; // left, centre, right, top, middle, bottom
    QList<QAction *> m_DistributeActions; // horizontally, vertically

    LengthUnit m_Unit;
    QComboBox *m_UnitBox = nullptr;
    QComboBox *m_FoldBox = nullptr;
    LengthSpinBox *m_FoldInsetBox = nullptr;
    QComboBox *m_FoldStockBox = nullptr;
    QDoubleSpinBox *m_FoldThicknessBox = nullptr;
    QCheckBox *m_OtherFaceBox = nullptr;
    QSpinBox *m_OtherFaceOpacityBox = nullptr;
    LengthSpinBox *m_SafeMarginBox = nullptr;
    QLabel *m_PointerLabel = nullptr;
    SpellChecker *m_SpellChecker = nullptr;
    bool m_SpellingListed = false;
    QString m_DesignedStyleSheet;
    // The application palette the style sheet was last derived from.
    bool m_DesktopIconsAsked = false;
    QComboBox *m_SpellingBox = nullptr;
    QPointer<FoldedPreview> m_FoldedPreview;
};
