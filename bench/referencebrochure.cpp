/*
 * Builds the reference brochure through the scene's API and keeps it as a project file in the data
 * folder. build() lays out texts on both faces and, optionally, one photograph per inside panel.
 * projectPath() returns an existing file as it is; otherwise it checks that the photographs are
 * present, then builds and saves the brochure. photoPaths() and missingPhotos() share one folder
 * and one list of names.
 */
#include "referencebrochure.h"

#include "brochurescene.h"
#include "brochuretextitem.h"
#include "pixmapitem.h"
#include "projectfile.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QSizeF>

namespace referencebrochure {

namespace {

    constexpr double PaperWidth = 2480; // A4 at 300 dots per inch, upright
    constexpr double PaperHeight = 3508;
    // Three landscape panels with a heading and a paragraph each.
    constexpr int TextsPerFace = 6;

    const char *const PhotoFolder = "/usr/share/backgrounds";
    const char *const PhotoNames[] = {
        "Kleiber_by_Lukas_Baubkus.jpg", // 6028 x 3391, lomiri-wallpapers-20.04
        "seeding_by_Clements_Engelhardt.jpg", // 5312 x 2988, lomiri-wallpapers-16.04
        "Dragonfly_by_Bolly.jpg", // 4224 x 3168, lomiri-wallpapers-16.04
    };

    // For i from 0 to 5, even i is a heading and i / 2 is the panel. With a panel of 3508 / 3 ≈
    // 1169.3, x is 80, 1249.3 or 2418.7; headings sit at y 120 and paragraphs at y 1900. For
    // example, i = 2 gives "Inside panel 2".
    void addTexts(BrochureScene &p_Scene, const QString &p_Face)
    {
        // Landscape: three panels side by side; two texts per panel, a heading and a paragraph.
        const double panel = PaperHeight / 3;
        for (int i = 0; i < TextsPerFace; ++i) {
            const bool heading = i % 2 == 0;
            BrochureTextItem *text = p_Scene.addText(
                heading
                    ? QStringLiteral("%1 panel %2").arg(p_Face).arg(i / 2 + 1)
                    : QStringLiteral("Opening hours Monday to Friday from nine to six.\n"
                                     "Guided tours every Saturday at eleven; the meeting point\n"
                                     "is the fountain in front of the main entrance."));
            QFont font(QStringLiteral("Carlito"));
            font.setPixelSize(heading ? 96 : 48);
            font.setBold(heading);
            text->setFont(font);
            text->setPos((i / 2) * panel + 80, heading ? 120 : 1900);
        }
    }

} // namespace

QStringList photoPaths()
{
    QStringList paths;
    for (const char *name : PhotoNames)
        paths << QDir(QLatin1String(PhotoFolder)).filePath(QLatin1String(name));
    return paths;
}

QString missingPhotos()
{
    QStringList missing;
    for (const QString &path : photoPaths()) {
        if (!QFileInfo(path).isFile())
            missing << path;
    }
    if (missing.isEmpty())
        return QString();
    return QStringLiteral("missing %1; bench/run_all.sh installs them "
                          "(apt-get install lomiri-wallpapers-20.04 lomiri-wallpapers-16.04)")
        .arg(missing.join(QStringLiteral(", ")));
}

std::unique_ptr<BrochureScene> build(bool p_WithPhotos)
{
    auto scene = std::make_unique<BrochureScene>();
    // This is the only paper added, so index 0 selects it.
    scene->addPaper(QStringLiteral("A4"), QSizeF(PaperWidth, PaperHeight));
    scene->selectPaperSize(0);

    scene->switchSide(Outside);
    scene->setOrientation(Qt::Horizontal);
    addTexts(*scene, QStringLiteral("Outside"));

    scene->switchSide(Inside);
    scene->setOrientation(Qt::Horizontal);
    addTexts(*scene, QStringLiteral("Inside"));
    // One photograph per inside panel, in the order of PhotoNames. Each is scaled to int(1169.3) -
    // 160 = 1009 wide, leaving an 80-unit margin on both sides, and placed 400 down.
    if (p_WithPhotos) {
        const double panel = PaperHeight / 3;
        int column = 0;
        for (const QString &path : photoPaths()) {
            PixmapItem *photo = scene->addImage(path);
            photo->scaleToWidth(static_cast<int>(panel) - 160);
            photo->setPos(column * panel + 80, 400);
            ++column;
        }
    }
    // Cleared so the built scene starts out unmodified.
    scene->setModyfied(false);
    return scene;
}

QString dataFolder()
{
    // The mkpath result is not checked; a folder that cannot be made shows up later as a failed
    // save.
    QString folder = qEnvironmentVariable("PLEXAFOLD_BENCH_DATA");
    if (folder.isEmpty())
        folder = QDir::temp().filePath(QStringLiteral("plexafold-bench"));
    QDir().mkpath(folder);
    return folder;
}

QString projectPath(QString *p_Error)
{
    const QString path = QDir(dataFolder()).filePath(QStringLiteral("reference.brc"));
    // An existing file is used without checking it against build(), so it stays in use until it is
    // deleted.
    if (QFileInfo(path).isFile())
        return path;
    const QString missing = missingPhotos();
    if (!missing.isEmpty()) {
        // p_Error is written only when it is given; the same pointer is passed on to saveProject.
        if (p_Error)
            *p_Error = missing;
        return QString();
    }
    std::unique_ptr<BrochureScene> scene = build();
    if (!saveProject(*scene, path, p_Error))
        return QString();
    return path;
}

} // namespace referencebrochure
