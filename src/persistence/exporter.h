#pragma once
// Writing the face shown as a raster image, a one-page PDF or an SVG drawing. No dialogs here: the
// main window asks its questions first, the command-line tool asks none. Each writer works on a
// temporary file in the target folder that replaces the target only when complete, and says why
// it failed.
#include <QSize>

class BrochureScene;
class QImage;
class QString;
class QStringList;

// Scene units are pixels at this resolution; every export records it.
constexpr int ExportDotsPerInch = 300;

// The export size in device pixels: the scene rectangle, each side truncated to whole pixels.
QSize exportSize(const BrochureScene &p_Scene);

// The face shown, rendered into a transparent ARGB32 premultiplied image of exportSize() pixels
// that records 300 dots per inch. A null image when the size is empty, beyond what the raster
// painter can draw (32767 pixels a side, 2 GiB in all), or cannot be allocated.
QImage renderImage(BrochureScene &p_Scene);

// The format follows the file's suffix and must be one Qt can write.
bool exportImage(BrochureScene &p_Scene, const QString &p_Path, QString *p_Error);
// One page of the paper's physical size, vector content, pictures drawn at 300 dots per inch.
bool exportPdf(BrochureScene &p_Scene, const QString &p_Path, QString *p_Error);
bool exportSvg(BrochureScene &p_Scene, const QString &p_Path, QString *p_Error);
// Chooses by suffix: "pdf", "svg", otherwise a raster image.
bool exportFile(BrochureScene &p_Scene, const QString &p_Path, QString *p_Error);

// Lower-case suffixes of the raster formats exportImage can write here.
QStringList writableImageSuffixes();
