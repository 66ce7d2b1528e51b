/*
 * Builds the editor's main window: a ribbon of tabs, a status bar, the brochure view with its
 * scene and wheel zoom, and the object list. It connects the controls to BrochureScene and the
 * scene's signals back to the window's slots. Most geometry and paper controls go straight to
 * scene slots. The text colour and the bold, italic, underline and strike-out buttons call the
 * window's own slots, and the colour slot tries the text being edited before it falls back to the
 * scene. The constructor's order matters: the scene, the zoom, the file menu and the colour boxes
 * must exist before makeConnections uses them. On destruction, every child is disconnected from
 * the window before the form is deleted.
 */
#include "mainwindow.h"

#include "objectlist.h"

#include "aboutdialog.h"
#include "brochurescene.h"
#include "brochuretextitem.h"
#include "brochureview.h"
#include "colorchooserbutton.h"
#include "colorlisteditor.h"
#include "desktopicons.h"
#include "fontpoints.h"
#include "graphics_view_zoom.h"
#include "papercatalogue.h"
#include "qribbontabs.h"
#include "ribbonfilemenu.h"
#include "ribbonsection.h"
#include "schemefollower.h"
#include "sidetype.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDial>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QGraphicsItem>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTextCharFormat>
#include <QToolButton>
#include <QUrl>

#ifndef PLEXAFOLD_WEB_ADDRESS
#error "PLEXAFOLD_WEB_ADDRESS, the maker's web address, is set by the build"
#endif

// An empty p_CatalogueFolder takes writablePaperCatalogueFolder(); any other value is used as
// given.
MainWindow::MainWindow(QWidget *p_Parent, const QString &p_CatalogueFolder)
    : QMainWindow(nullptr)
    , ui(new Ui::MainWindow)
    , m_CatalogueFolder(p_CatalogueFolder.isEmpty() ? writablePaperCatalogueFolder()
                                                    : p_CatalogueFolder)
    , m_HasCustomEntry(false)
{
    // The editor's window is always a window of its own, whoever asks for it.
    Q_UNUSED(p_Parent)
    ui->setupUi(this);
    m_DesignedStyleSheet = styleSheet();
    // Not kept in a member; the follower passes the palettes it receives to applyPaletteColours.
    new SchemeFollower(this, [this](const QPalette &p_Scheme) { applyPaletteColours(p_Scheme); });
    loadSettings();
    m_Updating = false;
    m_PapersChanged = false;

    m_View = new BrochureView(this);
    setCentralWidget(m_View);
    // The scene must exist before ObjectList and makeConnections, which both take m_Scene.
    m_Scene = new BrochureScene(m_View);
    m_View->setScene(m_Scene);
    // ObjectList works on the form's list widget; its rename requests go through the window's
    // renameItem.
    m_ObjectList = new ObjectList(ui->object_list, m_Scene, this);
    connect(m_ObjectList, &ObjectList::renameItem, this, &MainWindow::renameItem);

    // Both stay null until the scene reports a selection through itemSeleced.
    m_SelectedText = nullptr;
    m_SelectedItem = nullptr;

    m_TextColorBox = makeColorBox(ui->widget, "text_color_box");
    // Set before makeConnections connects the box, so this starting colour is not sent to
    // slectColor.
    m_TextColorBox->setColor(QColor(Qt::black));
    ui->widget->layout()->addWidget(m_TextColorBox);

    buildEditActions();
    buildViewActions();
    buildArrangeActions();
    m_Ribbon = buildRibbon();
    addToolBar(m_Ribbon);
    m_FileMenu = m_Ribbon->getFileMenuWidget();
    themeFileMenuIcons();

    readPaperSizes();
    readRecentFiles();

    m_PaperLabel = new QLabel(QString(), this);
    // Escaped before it goes into the HTML anchor, where %1 fills both the link target and its
    // visible text.
    const QString address = QStringLiteral(PLEXAFOLD_WEB_ADDRESS).toHtmlEscaped();
    m_LinkLabel = new QLabel(tr("Plexafold by Quorvane: <a href=\"%1\">%1</a>").arg(address), this);
    m_LinkLabel->setAlignment(Qt::AlignCenter);
    // While this is on, QLabel opens a clicked link itself instead of emitting linkActivated, so
    // the prompts handler below runs only while the message handler has turned it off.
    m_LinkLabel->setOpenExternalLinks(true);
    // A message's link (an export's folder) goes out through the prompts, so that no test starts
    // a file manager.
    connect(m_LinkLabel, &QLabel::linkActivated, this,
            [this](const QString &p_Link) { m_Prompts.openUrl(QUrl(p_Link)); });
    // Shown until the first zoomed signal; the fitScene call at the end of the constructor sends
    // one only when the sheet rectangle is not empty and the viewport has room.
    m_ZoomLabel = new QLabel(tr("Zoom 1.00"), this);
    m_PaperLabel->setObjectName(QStringLiteral("paper_label"));
    m_LinkLabel->setObjectName(QStringLiteral("link_label"));
    m_ZoomLabel->setObjectName(QStringLiteral("zoom_label"));
    for (QLabel *label : { m_PaperLabel, m_LinkLabel, m_ZoomLabel })
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusBar()->addPermanentWidget(m_PaperLabel, 0);
    // Stretch 1 against 0 for the others, so the link label takes all the spare width between the
    // paper and zoom labels.
    statusBar()->addPermanentWidget(m_LinkLabel, 1);
    statusBar()->addPermanentWidget(m_ZoomLabel, 0);
    // The link stretches over all the room the status bar's own messages would have, so a message
    // shows in its place while there is one.
    connect(statusBar(), &QStatusBar::messageChanged, m_LinkLabel,
            [this, link = m_LinkLabel->text()](const QString &p_Message) {
                // The link text is captured when the connection is made, so clearing a message
                // restores the web link. The message is escaped, so it shows as plain text and not
                // as rich text.
                const bool none = p_Message.isEmpty();
                m_LinkLabel->setText(none ? link : p_Message.toHtmlEscaped());
                m_LinkLabel->setOpenExternalLinks(none);
                // A long message is read from its start; the tooltip holds all of it.
                m_LinkLabel->setAlignment(none ? Qt::AlignCenter
                                               : Qt::AlignLeading | Qt::AlignVCenter);
                m_LinkLabel->setToolTip(p_Message);
            });

    // Made after setScene: its constructor connects to the view's scene for refitting only if the
    // view already has one.
    m_Zoom = new Graphics_view_zoom(m_View);
    // The wheel zooms only when no modifier is held, because the zoom compares the event's
    // modifiers for equality; a wheel turn with any modifier is left to the view.
    m_Zoom->setModifiers(Qt::NoModifier);

    // This needs m_Zoom, m_FileMenu and both colour boxes in place; the scene colour box is made
    // inside buildRibbon above.
    makeConnections();
    buildColorChoosers();
    setupWorkSafety();
    connectPrintCommands();
    connectHelpCommands();
    buildLayoutControls();
    connectTemplateCommands();
    buildUndoRedo();
    fitRibbonOnFirstRun();

    // Paper 4 is A4 in the compiled-in catalogue. A shorter catalogue starts on its first paper
    // rather than on no sheet at all.
    if (m_Scene->getPaperCount() >= 5)
        m_Scene->selectPaperSize(4);
    else if (m_Scene->getPaperCount() > 0)
        m_Scene->selectPaperSize(0);

    // The dock stays hidden, but makeConnections has still wired its fit and fill buttons.
    ui->dockWidget->setVisible(false);
    ui->lock_text_scale->setVisible(false);

    connect(m_Scene, &BrochureScene::modifiedChanged, this, &MainWindow::updateWindowTitle);
    // Called once here so the title is right before the scene first reports a change.
    updateWindowTitle();
    // The whole sheet in view from the start: the view fits it again once it has its size.
    m_Zoom->fitScene();
    describeControls();
    setUpKeyboard();
    setUpDrops();
}

MainWindow::~MainWindow()
{
    // Destroying the window moves the keyboard focus out of its boxes, whose editingFinished, like
    // the document's own signals, would otherwise reach this half-destroyed window's slots.
    const QList<QObject *> descendants = findChildren<QObject *>();
    for (QObject *descendant : descendants)
        descendant->disconnect(this);
    // Deleted only after every child has been disconnected, so no late signal reaches ui through a
    // slot.
    delete ui;
}

void MainWindow::setPrompts(const Prompts &p_Prompts)
{
    m_Prompts = p_Prompts;
}

QRibbonTabs *MainWindow::buildRibbon()
{
    auto *ribbon = new QRibbonTabs(this);
    ribbon->setObjectName(QStringLiteral("ribbon"));
    ribbon->setCollapsable();
    ribbon->setCollapseTime(200);
    // The section buttons are drawn at 32 x 32 pixels.
    ribbon->setIconSize(QSize(32, 32));
    // The controls made here get object names like the form's own, as hooks for the style sheet
    // and for tests.

    m_TextTab = ribbon->addTab(tr("Text"));
    // One section variable is reused for each section that needs buttons added after it is made.
    RibbonSection *section = ribbon->addSection(m_TextTab, tr("Object operations"));
    QToolButton *addText = section->addButton(
        DesktopIcons::icon(QStringLiteral("insert-text"),
                           QStringLiteral("://images/Actions-list-add-font.ico")),
        true, QString(), QString());
    addText->setObjectName(QStringLiteral("add_text_button"));
    connect(addText, &QToolButton::clicked, this, &MainWindow::addTextClicked);
    m_RemoveTextButton = section->addButton(
        DesktopIcons::icon(QStringLiteral("edit-delete"),
                           QStringLiteral("://images/Actions-edit-delete.ico")),
        false, QString(), QString());
    m_RemoveTextButton->setObjectName(QStringLiteral("remove_text_button"));
    // Delete is the window's key, whatever tab shows; the button names it.
    m_RemoveTextButton->setToolTip(m_DeleteAction->toolTip());
    connect(m_RemoveTextButton, &QToolButton::clicked, this, &MainWindow::deleteSelection);
    // The same action objects appear on both the Text and Image tabs, so their enabled state and
    // shortcuts are shared, not duplicated.
    addActionSection(ribbon, m_TextTab, tr("Clipboard"),
                     { m_CutAction, m_CopyAction, m_PasteAction, m_DuplicateAction });
    addActionSection(ribbon, m_TextTab, tr("Order"),
                     { m_FrontAction, m_ForwardAction, m_BackwardAction, m_BackAction });
    addArrangeSection(ribbon, m_TextTab);
    ribbon->addSection(m_TextTab, tr("Font"))->addWidget(ui->font_group);
    addParagraphSection(ribbon);
    ribbon->addSection(m_TextTab, tr("Geometry"))->addWidget(ui->text_geometry_widget);
    ribbon->addSection(m_TextTab, tr("Opacity"))->addWidget(ui->opacity_slider_text);
    buildSpelling(ribbon);

    m_ImageTab = ribbon->addTab(tr("Image"));
    section = ribbon->addSection(m_ImageTab, tr("Object operations"));
    QToolButton *addImage = section->addButton(
        DesktopIcons::icon(QStringLiteral("insert-image"),
                           QStringLiteral("://images/Actions-insert-image.ico")),
        true, QString(), QString());
    addImage->setObjectName(QStringLiteral("add_image_button"));
    connect(addImage, &QToolButton::clicked, this, &MainWindow::browseForImage);
    m_RemoveImageButton = section->addButton(
        DesktopIcons::icon(QStringLiteral("edit-delete"),
                           QStringLiteral("://images/Actions-edit-delete.ico")),
        false, QString(), QString());
    m_RemoveImageButton->setObjectName(QStringLiteral("remove_image_button"));
    m_RemoveImageButton->setToolTip(m_DeleteAction->toolTip());
    connect(m_RemoveImageButton, &QToolButton::clicked, this, &MainWindow::deleteSelection);
    addActionSection(ribbon, m_ImageTab, tr("Clipboard"),
                     { m_CutAction, m_CopyAction, m_PasteAction, m_DuplicateAction });
    addActionSection(ribbon, m_ImageTab, tr("Order"),
                     { m_FrontAction, m_ForwardAction, m_BackwardAction, m_BackAction });
    addArrangeSection(ribbon, m_ImageTab);
    section = ribbon->addSection(m_ImageTab, tr("Geometry"));
    m_FitWidthButton = section->addButton(QIcon(QStringLiteral("://images/fit_width.ico")), false,
                                          QString(), QString());
    m_FitHeightButton = section->addButton(QIcon(QStringLiteral("://images/fit_height.ico")), false,
                                           QString(), QString());
    m_FillButton = section->addButton(QIcon(QStringLiteral("://images/fill.ico")), false, QString(),
                                      QString());
    m_FitWidthButton->setObjectName(QStringLiteral("fit_width_button"));
    m_FitHeightButton->setObjectName(QStringLiteral("fit_height_button"));
    m_FillButton->setObjectName(QStringLiteral("fill_button"));
    connect(m_FitWidthButton, &QToolButton::clicked, this, &MainWindow::scaleImageToWidth);
    connect(m_FitHeightButton, &QToolButton::clicked, this, &MainWindow::scaleImageToHeight);
    connect(m_FillButton, &QToolButton::clicked, this, &MainWindow::scaleImageToFill);
    section->addWidget(ui->image_geometry_widget);
    buildCropSection(ribbon);
    ribbon->addSection(m_ImageTab, tr("Opacity"))->addWidget(ui->opacity_slider_image);

    m_BrochureTab = ribbon->addTab(tr("Brochure"));
    ribbon->addSection(m_BrochureTab, tr("Paper"))->addWidget(ui->paper_widget);
    ribbon->addSection(m_BrochureTab, tr("Side"))->addWidget(ui->side_widget);
    section = ribbon->addSection(m_BrochureTab, tr("Color"));
    m_SceneColorBox = makeColorBox(section, "scene_color_box");
    section->addWidget(m_SceneColorBox);
    m_SceneColorMore = makeColorChooser(section, "scene_color_more", tr("Sheet color"));
    section->addWidget(m_SceneColorMore);
    // Set before the connect below, so the starting white is not sent to selectSceneColor.
    m_SceneColorBox->setColor(QColor(Qt::white));
    connect(m_SceneColorBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MainWindow::selectSceneColor);
    addActionSection(ribbon, m_BrochureTab, tr("View"),
                     { m_ZoomInAction, m_ZoomOutAction, m_FitAction, m_ActualSizeAction });
    buildShapeTab(ribbon);

    m_AboutButton = ribbon->addTopButton(
        DesktopIcons::icon(QStringLiteral("help-about"),
                           QStringLiteral("://images/Actions-help-about.ico")),
        QString());
    m_AboutButton->setObjectName(QStringLiteral("about_button"));
    connect(m_AboutButton, &QPushButton::clicked, this, &MainWindow::showAboutDialog);
    return ribbon;
}

void MainWindow::makeConnections()
{
    // Settings are written when the application is about to quit, not when the window is
    // destroyed.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &MainWindow::writeSettings);
    connect(ui->actionAbout, &QAction::triggered, this, &MainWindow::showAboutDialog);
    connect(ui->size_box, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MainWindow::selectPaperSize);
    connect(ui->actionAdd_text, &QAction::triggered, this, &MainWindow::addTextClicked);
    // Both radio buttons go to one slot that reads inside_box, so it does not matter which one
    // sent the click.
    connect(ui->outside_box, &QRadioButton::clicked, this, &MainWindow::switchSide);
    connect(ui->inside_box, &QRadioButton::clicked, this, &MainWindow::switchSide);
    connect(ui->actionAdd_image, &QAction::triggered, this, &MainWindow::browseForImage);
    connect(m_FileMenu, &RibbonFileMenu::saveAsImageClicked, this, &MainWindow::saveToImage);
    connect(m_FileMenu, &RibbonFileMenu::saveAsPDFClicked, this, &MainWindow::saveToPDF);
    connect(m_FileMenu, &RibbonFileMenu::saveAsSVGClicked, this, &MainWindow::saveToSVG);
    addExportButtons();
    connect(m_FileMenu, &RibbonFileMenu::saveAsFileClicked, this, &MainWindow::saveToNewFile);
    connect(m_FileMenu, &RibbonFileMenu::saveFileClicked, this, &MainWindow::saveToFile);
    connect(m_FileMenu, &RibbonFileMenu::openFileClicked, this, qOverload<>(&MainWindow::openFile));
    connect(m_FileMenu, &RibbonFileMenu::newClicked, this, &MainWindow::newClicked);
    connect(m_FileMenu, &RibbonFileMenu::recentFileClicked, this, &MainWindow::recentFileClicked);
    connect(ui->landscape_box, &QRadioButton::clicked, this, &MainWindow::orientationChanged);
    connect(ui->portrait_box, &QRadioButton::clicked, this, &MainWindow::orientationChanged);
    connect(m_Scene, &BrochureScene::itemSeleced, this,
            qOverload<QGraphicsItem *>(&MainWindow::itemSeleced));
    connect(m_Scene, &BrochureScene::itemDeseleced, this, &MainWindow::itemDeseleced);
    connect(m_Scene, &BrochureScene::itemRemoved, this, &MainWindow::itemRemoved);
    connect(ui->font_box, &QFontComboBox::currentFontChanged, this,
            &MainWindow::currentFontChanged);
    // The sizes offered are points, the sizes users know; the document keeps them as pixels.
    ui->font_size_box->clear();
    // Each point size is rounded to whole pixels and turned back into text, so an offered entry
    // reads as the size the document will keep.
    for (const char *points : { "6",  "7",  "8",  "9",  "10", "11", "12", "14", "16", "18", "20",
                                "24", "28", "32", "36", "40", "48", "60", "72", "96", "120" })
        ui->font_size_box->addItem(fontpoints::pointsText(
            qRound(QByteArray(points).toInt() * fontpoints::PixelsPerPoint)));
    connect(ui->font_size_box, &QComboBox::currentTextChanged, this, &MainWindow::fontSizeChanged);
    connect(ui->opacity_slider_text, &QDial::valueChanged, this, &MainWindow::opacityChanged);
    connect(ui->opacity_slider_image, &QDial::valueChanged, this, &MainWindow::opacityChanged);
    // The dock's three buttons share one slot that tells them apart by the button.
    for (QPushButton *button : { ui->fit_height, ui->fit_width, ui->fill })
        connect(button, &QPushButton::clicked, this, [this, button] { scaleImageFrom(button); });
    connect(m_FileMenu, &RibbonFileMenu::exitClicked, this, &MainWindow::close);
    // One overload pointer, because QDoubleSpinBox::valueChanged is overloaded and a plain member
    // pointer would be ambiguous.
    const auto valueChanged = qOverload<double>(&QDoubleSpinBox::valueChanged);
    // Width and height go straight to the scene, which decides what they apply to.
    connect(ui->image_w_box, valueChanged, m_Scene, &BrochureScene::resizeImageW);
    connect(ui->image_h_box, valueChanged, m_Scene, &BrochureScene::resizeImageH);
    connect(ui->text_w_box, valueChanged, m_Scene, &BrochureScene::resizeTextW);
    connect(ui->text_h_box, valueChanged, m_Scene, &BrochureScene::resizeTextH);
    connect(m_Scene, &BrochureScene::paperSelected, this, &MainWindow::selectCurrentPaper);
    connect(m_Scene, &BrochureScene::sceneLoaded, this, &MainWindow::fillItemList);
    // Rows are chosen as items are on the sheet: Ctrl adds or removes one, Shift a run.
    ui->object_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(ui->object_list, &QListWidget::itemSelectionChanged, this,
            &MainWindow::itemSelectionChanged);
    connect(m_Zoom, &Graphics_view_zoom::zoomed, this, &MainWindow::zoomChanged);
    connect(ui->image_x_box, valueChanged, m_Scene, &BrochureScene::setX);
    connect(ui->image_y_box, valueChanged, m_Scene, &BrochureScene::setY);
    // The lock buttons' clicked(bool) passes the checked state to setScaleLocked.
    connect(ui->lock_image_scale, &QToolButton::clicked, m_Scene, &BrochureScene::setScaleLocked);
    connect(ui->text_x_box, valueChanged, m_Scene, &BrochureScene::setX);
    connect(ui->text_y_box, valueChanged, m_Scene, &BrochureScene::setY);
    connect(ui->lock_text_scale, &QToolButton::clicked, m_Scene, &BrochureScene::setScaleLocked);
    connect(m_TextColorBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MainWindow::slectColor);
    // While a text is edited these format its selected characters, else whole blocks.
    connect(ui->b_button, &QPushButton::clicked, this, &MainWindow::setTextBold);
    connect(ui->i_button, &QPushButton::clicked, this, &MainWindow::setTextItalic);
    connect(ui->u_button, &QPushButton::clicked, this, &MainWindow::setTextUnderline);
    connect(ui->s_button, &QPushButton::clicked, this, &MainWindow::setTextStrikeOut);
}

void MainWindow::showAboutDialog()
{
    (new AboutDialog(this))->show();
}

void MainWindow::switchSide()
{
    // The face is chosen from inside_box alone; the sheet colour box is then refreshed, because
    // each face can have its own colour.
    m_Scene->switchSide(ui->inside_box->isChecked() ? Inside : Outside);
    showSheetColor();
}

void MainWindow::orientationChanged()
{
    // Landscape maps to Qt::Horizontal and portrait to Qt::Vertical.
    m_Scene->setOrientation(ui->landscape_box->isChecked() ? Qt::Horizontal : Qt::Vertical);
}

void MainWindow::slectColor(int p_Id)
{
    Q_UNUSED(p_Id)
    QTextCharFormat format;
    format.setForeground(m_TextColorBox->color());
    // The colour goes first to the text being edited; only when formatEditedText reports that it
    // did not apply the format does the scene's setColor receive it.
    if (!formatEditedText(format))
        m_Scene->setColor(m_TextColorBox->color());
}

void MainWindow::selectSceneColor(int p_Id)
{
    Q_UNUSED(p_Id)
    const QColor color = m_SceneColorBox->color();
    // A face whose colour has no name empties the box when it is shown; that must not paint the
    // face with no colour at all.
    if (color.isValid())
        m_Scene->setSceneColor(color);
}

void MainWindow::zoomChanged()
{
    // For example, fitScene at scale 0.5 stores 0.5 × 1.0015 = 0.50075, which shows as "Zoom
    // 0.50".
    m_ZoomLabel->setText(tr("Zoom %1").arg(QString::number(m_Zoom->currentZoom(), 'f', 2)));
}
