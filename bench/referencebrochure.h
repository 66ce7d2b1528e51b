#pragma once
// The brochure every benchmark measures: A4 landscape on both faces, six text blocks per face and
// three camera-size photographs placed scaled into the inside face's panels. It is built through
// the editor's own API, so a benchmark measures what a user's document costs.
#include <QString>
#include <QStringList>

#include <memory>

class BrochureScene;

namespace referencebrochure {

// The photographs, from Debian's lomiri-wallpapers packages (bench/run_all.sh installs them).
QStringList photoPaths();
// Empty when every photograph is there; otherwise what is missing and how to get it.
QString missingPhotos();

// Pass false to get the same sheet with its texts alone, where a figure compares against it.
std::unique_ptr<BrochureScene> build(bool p_WithPhotos = true);

// The brochure saved as a project file in the benchmarks' data folder, made on first use. Made once
// because encoding the photographs' originals as PNG takes tens of seconds; a document opened from
// a file carries its pictures' PNG bytes anyway. Empty on failure, with the reason in p_Error.
QString projectPath(QString *p_Error = nullptr);

// Where benchmarks keep files between runs: $PLEXAFOLD_BENCH_DATA, else a folder under /tmp.
QString dataFolder();

} // namespace referencebrochure
