// Exporting the reference brochure's inside face.
// Whole process, from the project file: `plexafold-cli export` to PNG and to PDF, against Inkscape
// and rsvg-convert converting the SVG the editor exports of that face (made once, untimed), at the
// same 300 dots per inch. The goal is half the faster peer's time, so each peer is its own
// benchmark and bench/ratios.py takes the faster of the two in every repetition.
// The print file of both faces: `plexafold-cli export --side both --marks`, the PDF/X-4 file and
// the sRGB file of before (--rgb), against Scribus making PDF/X-4 of the same two faces (their
// SVGs, made once, untimed, placed on two A4 pages by a script; whole process on Xvfb).
// In process: exportImage() of the face against QImage::save() of the same page image, and the
// file sizes of both as counters.
#include "benchprocess.h"
#include "referencebrochure.h"

#include "brochurescene.h"
#include "exporter.h"
#include "papercatalogue.h"
#include "pngwriter.h"
#include "projectfile.h"
#include "sidetype.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QString>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

QString workFolder()
{
    const QString folder = QDir(referencebrochure::dataFolder()).filePath(QStringLiteral("export"));
    QDir().mkpath(folder);
    return folder;
}

std::string inFolder(const char *p_Name)
{
    return QDir(workFolder()).filePath(QString::fromLatin1(p_Name)).toStdString();
}

std::string home()
{
    static const std::string folder = benchprocess::freshFolder("export");
    return folder;
}

// The inside face as the editor exports it to SVG, made once per run; empty on failure.
std::string faceSvg(benchmark::State &p_State)
{
    static std::string made;
    static QString error;
    if (made.empty() && error.isEmpty()) {
        const QString project = referencebrochure::projectPath(&error);
        if (!project.isEmpty()) {
            const std::string svg = inFolder("inside.svg");
            const benchprocess::Finished finished = benchprocess::run(
                { PLEXAFOLD_CLI_EXECUTABLE, "export", project.toStdString(), svg }, home());
            if (finished.m_Ok)
                made = svg;
            else
                error = QStringLiteral("plexafold-cli could not export the face to SVG");
        }
    }
    if (made.empty())
        p_State.SkipWithError(qPrintable(error));
    return made;
}

void timeProcess(benchmark::State &p_State, const std::vector<std::string> &p_Arguments,
                 const std::string &p_Output)
{
    for (auto _ : p_State) {
        QFile::remove(QString::fromStdString(p_Output));
        const benchprocess::Finished finished = benchprocess::run(p_Arguments, home());
        if (!finished.m_Ok || !QFileInfo(QString::fromStdString(p_Output)).isFile()) {
            p_State.SkipWithError(("failed: " + p_Arguments.front()).c_str());
            return;
        }
        p_State.SetIterationTime(finished.m_Seconds);
    }
    p_State.counters["bytes"] = double(QFileInfo(QString::fromStdString(p_Output)).size());
}

void exportWithCli(benchmark::State &p_State, const char *p_Output)
{
    QString error;
    const QString project = referencebrochure::projectPath(&error);
    if (project.isEmpty()) {
        p_State.SkipWithError(qPrintable(error));
        return;
    }
    const std::string output = inFolder(p_Output);
    timeProcess(p_State, { PLEXAFOLD_CLI_EXECUTABLE, "export", project.toStdString(), output },
                output);
}

void printWithCli(benchmark::State &p_State, const char *p_Output, bool p_PdfX)
{
    QString error;
    const QString project = referencebrochure::projectPath(&error);
    if (project.isEmpty()) {
        p_State.SkipWithError(qPrintable(error));
        return;
    }
    const std::string output = inFolder(p_Output);
    std::vector<std::string> arguments { PLEXAFOLD_CLI_EXECUTABLE,
                                         "export",
                                         project.toStdString(),
                                         output,
                                         "--side",
                                         "both",
                                         "--marks" };
    if (!p_PdfX)
        arguments.push_back("--rgb");
    timeProcess(p_State, arguments, output);
}

void export_plexafoldPrintPdfX(benchmark::State &p_State)
{
    printWithCli(p_State, "print-x4.pdf", true);
}

void export_plexafoldPrintRgb(benchmark::State &p_State)
{
    printWithCli(p_State, "print-rgb.pdf", false);
}

// Scribus's scripter: a document of the faces' pages, each SVG placed on its page, written as
// PDF/X-4 (the scripter's version 10) with Scribus's own default CMYK printer profile.
const char *const ScribusScript = R"(import scribus, sys
out, svgs = sys.argv[1], sys.argv[2:]
scribus.newDocument(scribus.PAPER_A4, (0, 0, 0, 0), scribus.LANDSCAPE, 1, scribus.UNIT_POINTS,
                    scribus.NOFACINGPAGES, scribus.FIRSTPAGERIGHT, len(svgs))
for number, svg in enumerate(svgs, 1):
    scribus.gotoPage(number)
    scribus.placeSVG(svg, 0, 0)
pdf = scribus.PDFfile()
pdf.file = out
pdf.version = 10
pdf.save()
)";

void export_scribusPdfX4(benchmark::State &p_State)
{
    QString error;
    const QString project = referencebrochure::projectPath(&error);
    if (project.isEmpty()) {
        p_State.SkipWithError(qPrintable(error));
        return;
    }
    const std::string outside = inFolder("outside.svg");
    const std::string inside = inFolder("inside-face.svg");
    for (const auto &face :
         { std::make_pair(outside, "outside"), std::make_pair(inside, "inside") }) {
        if (QFileInfo::exists(QString::fromStdString(face.first)))
            continue;
        if (!benchprocess::run({ PLEXAFOLD_CLI_EXECUTABLE, "export", project.toStdString(),
                                 face.first, "--side", face.second },
                               home())
                 .m_Ok) {
            p_State.SkipWithError("plexafold-cli could not export a face to SVG");
            return;
        }
    }
    const std::string script = inFolder("pdfx4.py");
    QFile file(QString::fromStdString(script));
    if (!file.open(QIODevice::WriteOnly) || file.write(ScribusScript) < 0) {
        p_State.SkipWithError("the Scribus script could not be written");
        return;
    }
    file.close();
    const std::string output = inFolder("scribus-x4.pdf");
    timeProcess(p_State, { "scribus", "-g", "-ns", "-py", script, output, outside, inside },
                output);
}

void export_plexafoldPng(benchmark::State &p_State)
{
    exportWithCli(p_State, "cli.png");
}

void export_plexafoldPdf(benchmark::State &p_State)
{
    exportWithCli(p_State, "cli.pdf");
}

void inkscape(benchmark::State &p_State, const char *p_Type, const char *p_Output)
{
    const std::string svg = faceSvg(p_State);
    if (svg.empty())
        return;
    const std::string output = inFolder(p_Output);
    timeProcess(p_State,
                { "inkscape", svg, std::string("--export-type=") + p_Type,
                  "--export-filename=" + output, "--export-dpi=300" },
                output);
}

void rsvg(benchmark::State &p_State, const char *p_Type, const char *p_Output)
{
    const std::string svg = faceSvg(p_State);
    if (svg.empty())
        return;
    const std::string output = inFolder(p_Output);
    // --unlimited: the embedded pictures are beyond its default limits for an XML text.
    timeProcess(p_State,
                { "rsvg-convert", "--unlimited", "--dpi-x=300", "--dpi-y=300",
                  std::string("--format=") + p_Type, "--output=" + output, svg },
                output);
}

void export_inkscapePng(benchmark::State &p_State)
{
    inkscape(p_State, "png", "inkscape.png");
}

void export_inkscapePdf(benchmark::State &p_State)
{
    inkscape(p_State, "pdf", "inkscape.pdf");
}

void export_rsvgPng(benchmark::State &p_State)
{
    rsvg(p_State, "png", "rsvg.png");
}

void export_rsvgPdf(benchmark::State &p_State)
{
    rsvg(p_State, "pdf", "rsvg.pdf");
}

// The reference brochure opened once, showing its inside face.
BrochureScene *openedScene(benchmark::State &p_State)
{
    static std::unique_ptr<BrochureScene> scene;
    static QString error;
    if (!scene && error.isEmpty()) {
        const QString project = referencebrochure::projectPath(&error);
        auto opened = std::make_unique<BrochureScene>();
        addCataloguePapers(*opened, readPaperCatalogue());
        if (!project.isEmpty() && loadProject(*opened, project, &error)) {
            opened->switchSide(Inside);
            scene = std::move(opened);
        }
    }
    if (!scene)
        p_State.SkipWithError(qPrintable(error));
    return scene.get();
}

void export_inProcessPng(benchmark::State &p_State)
{
    BrochureScene *scene = openedScene(p_State);
    if (!scene)
        return;
    const QString path = QString::fromStdString(inFolder("inprocess.png"));
    for (auto _ : p_State) {
        QString error;
        if (!exportImage(*scene, path, &error)) {
            p_State.SkipWithError(qPrintable(error));
            return;
        }
    }
    p_State.counters["bytes"] = double(QFileInfo(path).size());
}

void export_qimageSaveFloor(benchmark::State &p_State)
{
    BrochureScene *scene = openedScene(p_State);
    if (!scene)
        return;
    const QImage page = renderImage(*scene);
    const QString path = QString::fromStdString(inFolder("qimage.png"));
    for (auto _ : p_State) {
        if (!page.save(path, "PNG")) {
            p_State.SkipWithError("QImage::save failed");
            return;
        }
    }
    p_State.counters["bytes"] = double(QFileInfo(path).size());
}

// The parts of the in-process export: painting the page, and coding it.
void export_Part_render(benchmark::State &p_State)
{
    BrochureScene *scene = openedScene(p_State);
    if (!scene)
        return;
    for (auto _ : p_State)
        benchmark::DoNotOptimize(renderImage(*scene).constBits());
}

void export_Part_pngWriter(benchmark::State &p_State)
{
    BrochureScene *scene = openedScene(p_State);
    if (!scene)
        return;
    const QImage page = renderImage(*scene);
    for (auto _ : p_State) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        writePng(page, buffer);
        p_State.counters["bytes"] = double(buffer.size());
    }
}

} // namespace

BENCHMARK(export_plexafoldPng)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(export_inkscapePng)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(export_rsvgPng)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(export_plexafoldPdf)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(export_inkscapePdf)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(export_rsvgPdf)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(export_plexafoldPrintPdfX)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(export_plexafoldPrintRgb)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(export_scribusPdfX4)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(export_inProcessPng)->UseRealTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(export_qimageSaveFloor)->UseRealTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(export_Part_render)->UseRealTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(export_Part_pngWriter)->UseRealTime()->Iterations(10)->Unit(benchmark::kMillisecond);
