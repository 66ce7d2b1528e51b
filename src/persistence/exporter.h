#pragma once
// Writing the face shown as a raster image, a one-page PDF or an SVG drawing. No dialogs here: the
// main window asks its questions first, the command-line tool asks none. Each writer works on a
// temporary file in the target folder that replaces the target only when complete, and says why
// it failed. The writers are export formats (ExportFormat, ExportRegistry); the functions below
// are short ways to the three built in.
#include <QSize>

#include <functional>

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
// painter can draw (32767 pixels a side, 2 GiB in all), or cannot be allocated (the writers then
// say there is not enough memory to export at this size).
QImage renderImage(BrochureScene &p_Scene);

// The format follows the file's suffix and must be one Qt can write.
bool exportImage(BrochureScene &p_Scene, const QString &p_Path, QString *p_Error);
// One page of the paper's physical size, vector content, pictures drawn at 300 dots per inch.
bool exportPdf(BrochureScene &p_Scene, const QString &p_Path, QString *p_Error);
bool exportSvg(BrochureScene &p_Scene, const QString &p_Path, QString *p_Error);
// Chooses the registry's format by suffix; a suffix no format claims goes to the raster writer.
bool exportFile(BrochureScene &p_Scene, const QString &p_Path, QString *p_Error);

// Lower-case suffixes of the raster formats exportImage can write here.
QStringList writableImageSuffixes();

// The same files as exportImage, exportPdf and exportSvg, made so that the window stays
// responsive (ExportFormat::write with a progress). A raster page is painted in bands, one short
// step of the GUI thread at a time with the event loop running between them, and coded and written
// on a worker; a PDF or SVG is drawn in one pass and finished on a worker. The document must not
// change while it runs (the window keeps it from edits); the file replaces the target only once
// complete.
enum class ExportKind { Image, Pdf, Svg };
enum class ExportStage { Rendering, Encoding, Writing };
enum class ExportOutcome { Written, Failed, Stopped };
// Told on the GUI thread between steps which stage runs and how far it is, 0 to 100, or -1 when
// that cannot be told; returning false stops the export, which then leaves no new file and the
// old target as it was.
using ExportProgress = std::function<bool(ExportStage p_Stage, int p_Percent)>;
ExportOutcome exportInSteps(ExportKind p_Kind, BrochureScene &p_Scene, const QString &p_Path,
                            const ExportProgress &p_Progress, QString *p_Error);
