/*
 * A dialog that lists the template projects a new brochure can start from, in two icon lists: the
 * built-in ones and the user's own .brc files. The constructor fills both lists with blank
 * placeholders of one fixed size and queues every item in m_Pending. Once the dialog is shown, a
 * zero-interval timer calls drawNextThumbnail, which loads one template per call into a fresh
 * BrochureScene through `thumbnail` and replaces its placeholder. When the queue is empty it
 * records the elapsed time and emits thumbnailsDrawn. `chosenChanged` keeps a single selection
 * across the two lists, and `choose` stores the selected path and accepts the dialog.
 */
#include "templategallery.h"

#include "brochurescene.h"
#include "projectfile.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

const int s_ThumbnailWidth = 220;

// The room a thumbnail takes: two landscape faces of A4 proportions one above the other.
QSize thumbnailRoom()
{
    // With a width of 220 the height is 220*2*2480/3508 = 311 in integer division, plus 6 for the
    // gap between the faces, so the room is 220x317.
    return QSize(s_ThumbnailWidth, s_ThumbnailWidth * 2 * 2480 / 3508 + 6);
}

QIcon placeholder()
{
    // Every item starts with an icon of the final size, so the grid does not shift as thumbnails
    // arrive, and setUniformItemSizes stays correct.
    QPixmap blank(thumbnailRoom());
    blank.fill(Qt::transparent);
    return QIcon(blank);
}

}

TemplateGallery::TemplateGallery(QWidget *p_Parent)
    : QDialog(p_Parent)
{
    // The clock starts at construction, so thumbnailMilliseconds also counts the time before the
    // dialog is shown.
    m_Clock.start();
    setObjectName(QStringLiteral("template_gallery"));
    setWindowTitle(tr("New from template"));
    auto *layout = new QVBoxLayout(this);

    // Both lists are set up the same way. A change of selection goes to chosenChanged together
    // with the list it came from, and activating an item (double-click or Enter) chooses it
    // straight away.
    const auto makeList = [this](const char *p_Name, const QString &p_Label, const QString &p_Tip) {
        auto *list = new QListWidget(this);
        list->setObjectName(QLatin1String(p_Name));
        list->setViewMode(QListView::IconMode);
        list->setIconSize(thumbnailRoom());
        list->setResizeMode(QListView::Adjust);
        list->setMovement(QListView::Static);
        list->setWrapping(true);
        list->setSpacing(8);
        list->setUniformItemSizes(true);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setToolTip(p_Tip);
        list->setAccessibleName(p_Label);
        list->setAccessibleDescription(p_Tip);
        connect(list, &QListWidget::itemSelectionChanged, this,
                [this, list] { chosenChanged(list); });
        connect(list, &QListWidget::itemActivated, this, &TemplateGallery::choose);
        return list;
    };

    auto *builtInLabel = new QLabel(tr("Designs that come with Plexafold:"), this);
    m_BuiltIn = makeList("builtin_templates", tr("Templates"),
                         tr("Designs that come with Plexafold; double-click one to start a new "
                            "brochure from it"));
    builtInLabel->setBuddy(m_BuiltIn);
    layout->addWidget(builtInLabel);
    // The stretch factors give the built-in list three parts of the spare height for every two
    // parts of the user's list.
    layout->addWidget(m_BuiltIn, 3);

    auto *ownLabel = new QLabel(tr("My templates:"), this);
    m_Own = makeList("own_templates", tr("My templates"),
                     tr("Your own templates, saved with \"Save as template\" into %1")
                         .arg(QDir::toNativeSeparators(ownTemplateFolder())));
    ownLabel->setBuddy(m_Own);
    m_OwnEmpty = new QLabel(tr("None yet: \"Save as template\" in the File menu keeps the "
                               "brochure you are working on as a template of your own."),
                            this);
    m_OwnEmpty->setObjectName(QStringLiteral("own_templates_empty"));
    m_OwnEmpty->setWordWrap(true);
    layout->addWidget(ownLabel);
    layout->addWidget(m_Own, 2);
    layout->addWidget(m_OwnEmpty);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_CreateButton = buttons->button(QDialogButtonBox::Ok);
    m_CreateButton->setObjectName(QStringLiteral("create_from_template_button"));
    m_CreateButton->setText(tr("Create"));
    m_CreateButton->setToolTip(tr("Start a new brochure from the chosen template"));
    m_CreateButton->setAccessibleDescription(m_CreateButton->toolTip());
    // The button stays disabled until chosenChanged sees a selection.
    m_CreateButton->setEnabled(false);
    QPushButton *cancel = buttons->button(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("cancel_template_button"));
    cancel->setToolTip(tr("Close this window and keep the brochure as it is"));
    cancel->setAccessibleDescription(cancel->toolTip());
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        // chosenChanged leaves at most one list with a selection, so the first item here is the
        // one the user chose. With no selection, OK does nothing.
        const QList<QListWidgetItem *> chosen = m_BuiltIn->selectedItems() + m_Own->selectedItems();
        if (!chosen.isEmpty())
            choose(chosen.first());
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // fill queues items in the order they are added, so the built-in thumbnails are drawn first.
    fill(m_BuiltIn, builtInTemplates());
    const QVector<Entry> own = ownTemplates();
    fill(m_Own, own);
    // When the folder holds no .brc files, the empty list is hidden and the explanation is shown
    // in its place.
    m_Own->setVisible(!own.isEmpty());
    m_OwnEmpty->setVisible(own.isEmpty());
    // The width leaves room for four thumbnails in a row: 4*(220+24)+40 = 1016 pixels.
    resize(4 * (thumbnailRoom().width() + 24) + 40, 760);

    // A zero-interval timer fires once pending events are processed, so each thumbnail is drawn in
    // its own turn of the event loop and the dialog stays responsive between them.
    m_Drawing.setInterval(0);
    connect(&m_Drawing, &QTimer::timeout, this, &TemplateGallery::drawNextThumbnail);
}

QVector<TemplateGallery::Entry> TemplateGallery::builtInTemplates()
{
    const QString folder = QStringLiteral(":/templates/");
    return { { folder + QStringLiteral("cafe-menu.brc"), tr("Café or restaurant menu") },
             { folder + QStringLiteral("event.brc"), tr("Event") },
             { folder + QStringLiteral("small-business.brc"), tr("Services of a small business") },
             { folder + QStringLiteral("real-estate.brc"), tr("Property for sale") },
             { folder + QStringLiteral("non-profit.brc"), tr("Charity or club") },
             { folder + QStringLiteral("school-courses.brc"), tr("School or course") },
             { folder + QStringLiteral("walking-tour.brc"), tr("Town walk (Z fold)") },
             { folder + QStringLiteral("art-exhibition.brc"), tr("Exhibition (gate fold)") } };
}

QString TemplateGallery::ownTemplateFolder()
{
    // AppDataLocation is built from the organization and application names, so this path depends
    // on those names having been set first.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("templates"));
}

QVector<TemplateGallery::Entry> TemplateGallery::ownTemplates()
{
    QVector<Entry> entries;
    // Only files ending in .brc are listed, sorted by name without regard to case. A folder that
    // does not exist gives an empty list. The title drops only the last suffix, so "Summer.v2.brc"
    // becomes "Summer.v2".
    const QFileInfoList files = QDir(ownTemplateFolder())
                                    .entryInfoList({ QStringLiteral("*.brc") }, QDir::Files,
                                                   QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &file : files)
        entries.append({ file.absoluteFilePath(), file.completeBaseName() });
    return entries;
}

QImage TemplateGallery::thumbnail(const QString &p_Path, int p_Width)
{
    // A fresh scene is used for each call, so nothing carries over from one template to the next.
    BrochureScene scene;
    QString error;
    // Read as any project is read; a template never reads picture files of its own.
    if (!loadProject(scene, p_Path, &error))
        return QImage();
    QVector<QImage> faces;
    // Outside is drawn first, which puts faces[0] on top.
    for (const SideType side : { Outside, Inside }) {
        scene.switchSide(side);
        const QRectF sheet = scene.sceneRect();
        if (sheet.isEmpty())
            return QImage();
        // The height follows the sheet's proportions. A 3508x2480 sheet at a width of 220 gives
        // qRound(155.5) = 156. qMax keeps the height at 1 or more for a very wide sheet.
        const QSize size(p_Width, qMax(1, qRound(p_Width * sheet.height() / sheet.width())));
        QImage face(size, QImage::Format_ARGB32_Premultiplied);
        face.fill(Qt::white);
        QPainter painter(&face);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                               | QPainter::SmoothPixmapTransform);
        // IgnoreAspectRatio loses nothing here, because the target size already has the sheet's
        // proportions, up to rounding.
        scene.renderForExport(&painter, QRectF(QPointF(0, 0), size), sheet, Qt::IgnoreAspectRatio);
        painter.setPen(QColor(0x90, 0x98, 0xa0));
        // The half-pixel offset puts the one-pixel frame on pixel centres, just inside the image's
        // edge.
        painter.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
        faces.append(face);
    }
    const int gap = 6;
    // Rounding can make this taller than thumbnailRoom: 156+6+156 = 318 against 317.
    // drawNextThumbnail then scales the picture down to fit.
    QImage both(p_Width, faces[0].height() + gap + faces[1].height(),
                QImage::Format_ARGB32_Premultiplied);
    // Transparent, so the 6-pixel gap between the two faces shows the list's background.
    both.fill(Qt::transparent);
    QPainter painter(&both);
    painter.drawImage(0, 0, faces[0]);
    painter.drawImage(0, faces[0].height() + gap, faces[1]);
    return both;
}

void TemplateGallery::fill(QListWidget *p_List, const QVector<Entry> &p_Entries)
{
    for (const Entry &entry : p_Entries) {
        // The path is kept in Qt::UserRole; both drawNextThumbnail and choose read it from there.
        auto *item = new QListWidgetItem(placeholder(), entry.m_Title, p_List);
        item->setData(Qt::UserRole, entry.m_Path);
        item->setToolTip(QDir::toNativeSeparators(entry.m_Path));
        m_Pending.append(item);
    }
}

void TemplateGallery::showEvent(QShowEvent *p_Event)
{
    QDialog::showEvent(p_Event);
    // The timer starts only when the dialog is shown, so a gallery that is never shown draws no
    // thumbnails. Showing it again after every thumbnail is done does not restart the timer.
    if (!m_Pending.isEmpty())
        m_Drawing.start();
}

void TemplateGallery::drawNextThumbnail()
{
    // Guards against a timeout arriving after the queue has already been emptied.
    if (m_Pending.isEmpty()) {
        m_Drawing.stop();
        return;
    }
    QListWidgetItem *item = m_Pending.takeFirst();
    const QImage picture = thumbnail(item->data(Qt::UserRole).toString(), s_ThumbnailWidth);
    // An unreadable template is marked in its title and disabled, so it cannot be selected, and
    // choose ignores it if it is activated.
    if (picture.isNull()) {
        item->setText(tr("%1 (cannot be read)").arg(item->text()));
        item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    } else {
        // Centred in the room every thumbnail has, so that the titles line up.
        QPixmap room(thumbnailRoom());
        room.fill(Qt::transparent);
        QPainter painter(&room);
        // Only pictures taller than the room are scaled. The 318-pixel example becomes 317 high
        // and slightly narrower, and is then centred.
        const QImage fitted = picture.height() > room.height()
            ? picture.scaledToHeight(room.height(), Qt::SmoothTransformation)
            : picture;
        painter.drawImage((room.width() - fitted.width()) / 2,
                          (room.height() - fitted.height()) / 2, fitted);
        painter.end();
        item->setIcon(QIcon(room));
    }
    // Runs once, after the last queued item, so thumbnailsDrawn is emitted a single time per
    // queue.
    if (m_Pending.isEmpty()) {
        m_Drawing.stop();
        m_ThumbnailMs = m_Clock.elapsed();
        emit thumbnailsDrawn();
    }
}

void TemplateGallery::chosenChanged(QListWidget *p_From)
{
    // One choice between the two lists.
    QListWidget *other = p_From == m_BuiltIn ? m_Own : m_BuiltIn;
    // Clearing the other list emits its own itemSelectionChanged, which calls this method again
    // for that list. By then the first list still has the selection and the other has none, so
    // nothing more is cleared.
    if (!p_From->selectedItems().isEmpty() && !other->selectedItems().isEmpty())
        other->clearSelection();
    m_CreateButton->setEnabled(!m_BuiltIn->selectedItems().isEmpty()
                               || !m_Own->selectedItems().isEmpty());
}

void TemplateGallery::choose(QListWidgetItem *p_Item)
{
    // Ignores a null item and a disabled item, which is one whose template could not be read.
    if (!p_Item || !(p_Item->flags() & Qt::ItemIsEnabled))
        return;
    m_Chosen = p_Item->data(Qt::UserRole).toString();
    accept();
}
