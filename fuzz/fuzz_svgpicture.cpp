// An SVG as a picture, through every way one comes in: the file a project's FILE attribute names,
// a file added or pasted by name, and pasted SVG bytes. A private picture lies beside it, and
// every SVG seed names it; whatever the mutations make of the SVG, its pixels never show. The
// bound Add image applies to the declared size is checked on the same files.
#include "brochurescene.h"
#include "decodedpicture.h"
#include "fuzzsupport.h"
#include "itemclipboard.h"
#include "pixmapitem.h"
#include "projectfile.h"
#include "projectlimits.h"
#include "svgpicture.h"

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QGraphicsItem>
#include <QImage>
#include <QImageReader>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <cstddef>
#include <cstdint>

namespace {

QTemporaryDir *folder()
{
    static QTemporaryDir dir;
    return &dir;
}

bool showsSecret(const QImage &p_Image)
{
    const QImage image = p_Image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (row[x] == qRgb(255, 0, 255))
                return true;
    }
    return false;
}

void checkPictures(BrochureScene &p_Scene, const char *p_Way)
{
    const QList<QGraphicsItem *> items = p_Scene.m_InsideItems + p_Scene.m_OutsideItems;
    for (QGraphicsItem *item : items)
        if (auto *picture = dynamic_cast<PixmapItem *>(item))
            fuzzCheck(!showsSecret(picture->originalPixmap().toImage()),
                      "an SVG never shows a file it names", QLatin1String(p_Way));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *p_Argc, char ***p_Argv)
{
    startFuzzApplication(p_Argc, p_Argv);
    // The private picture every seed names, "secret.png" beside the SVG.
    QImage secret(8, 8, QImage::Format_RGB32);
    secret.fill(QColor(255, 0, 255));
    secret.save(folder()->filePath(QStringLiteral("secret.png")));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *p_Data, size_t p_Size)
{
    const QByteArray data
        = QByteArray::fromRawData(reinterpret_cast<const char *>(p_Data), static_cast<int>(p_Size));
    const QString svgPath = folder()->filePath(QStringLiteral("pic.svg"));
    QFile svg(svgPath);
    if (!svg.open(QIODevice::WriteOnly) || svg.write(data) != data.size())
        return 0;
    svg.close();

    const SvgPicture picture(data);
    fuzzCheck(!showsSecret(picture.render()), "an SVG never shows a file it names");
    // Add image's bound: the declared size is read without drawing, and a picture beyond the
    // bound is never read whole.
    {
        QImageReader reader(svgPath);
        const QSize declared = declaredImageSize(reader);
        if (!declared.isEmpty() && !withinPictureBound(declared.width(), declared.height())) {
            const QSize reduced = reducedPictureSize(declared);
            fuzzCheck(withinPictureBound(reduced.width(), reduced.height()),
                      "a reduced picture is within the bound");
            canReadReduced(reader);
        }
    }

    // A project's FILE reference, read and saved again.
    {
        const QString project = folder()->filePath(QStringLiteral("p.brc"));
        QString error;
        writeProjectFile(project,
                         QStringLiteral("<?xml version=\"1.0\"?>\n<BROCHURE><PAPER NAME=\"A4\" "
                                        "WIDTH=\"2480\" HEIGHT=\"3508\"/><INSIDE><IMAGE "
                                        "FILE=\"pic.svg\" OPACITY=\"1\" VISIBLE=\"1\"/></INSIDE>"
                                        "</BROCHURE>\n"),
                         &error);
        BrochureScene scene;
        addDefaultPapers(scene);
        if (loadProject(scene, project, &error)) {
            checkPictures(scene, "project");
            checkSavedDocumentReopens(scene);
        }
    }
    // Added by name, pasted by name, pasted as bytes.
    {
        BrochureScene scene;
        addDefaultPapers(scene);
        scene.addImage(svgPath);
        QList<QGraphicsItem *> added;
        QString error;
        QMimeData named;
        named.setUrls({ QUrl::fromLocalFile(svgPath) });
        pasteMimeData(scene, named, &added, &error);
        QMimeData bytes;
        bytes.setData(QStringLiteral("image/svg+xml"), data);
        pasteMimeData(scene, bytes, &added, &error);
        checkPictures(scene, "added or pasted");
        showDocument(scene);
    }
    return 0;
}
