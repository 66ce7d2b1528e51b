#pragma once
// The file a print shop gets: one PDF of both faces, the outside on page 1 and the inside on
// page 2, each at the paper's physical size with its bleed, trim and bleed boxes, optional crop
// and fold marks, and every picture with its own pixels.
#include "exporter.h"

#include <QString>

#include <optional>

class BrochureScene;

struct PrintOptions
{
    // Around the trim on every side, 0 to BrochureScene::MaxBleedMm: the sheet colour and every
    // item crossing the sheet's edge continue into it. Unset: the document's bleed, or
    // DefaultBleedMm when it has none.
    std::optional<double> m_BleedMm;
    // Crop marks at the trim's corners and a mark at each end of the folds, outside the bleed.
    bool m_Marks = false;
    // 0 keeps pictures lossless; 1 to 100 stores opaque colour pictures as JPEG at that quality.
    int m_JpegQuality = 0;
    // A picture holding more pixels than this per inch at its placed size is downsampled to it;
    // one holding fewer is never upsampled.
    double m_MaxPpi = 450;
    // A PDF/X-4 file for the press: colour through m_OutputProfile, black text and lines in black
    // ink alone, overprinting. Off: the sRGB file of before, for a printer at home.
    bool m_PdfX = true;
    // The output profile, a printer-class CMYK ICC file; empty: DefaultOutputProfile.
    QString m_OutputProfile;
    // Text darker than this in every channel (0 to 1) prints in black ink alone; below 0, only
    // pure black text does.
    double m_NearBlack = 0.2;
    // Every colour and picture in CMYK through the profile, for shops that take nothing else.
    bool m_AllCmyk = false;
    // From the trim to the marks' start, beyond the bleed.
    std::optional<double> m_MarkOffsetMm;
    // With the marks, a line of small text below each face, outside the bleed, naming the file,
    // the face, the fold, the day and the edge the sheet turns on.
    bool m_Slug = false;
};

// Where the marks start, unless the options say otherwise: this far beyond the bleed; and their
// length.
constexpr double MarkGapMm = 3;
constexpr double MarkLengthMm = 5;

// Ghostscript's printer-class CMYK profile (Debian's libgs-common), the output profile unless the
// print settings name another.
QString defaultOutputProfile();
// Whether p_Path is a printer-class CMYK ICC profile the print file can take; false with the
// reason otherwise.
bool isOutputProfile(const QString &p_Path, QString *p_Error);
// The profile's bytes, or empty with the reason.
QByteArray readOutputProfile(const QString &p_Path, QString *p_Error);

// Makes every picture draw its own pixels, or fewer where they exceed p_MaxPpi at the placed
// size, until clearPrintPictures(): for print files and printers, not for the screen.
void setPrintPictures(BrochureScene &p_Scene, double p_MaxPpi);
void clearPrintPictures(BrochureScene &p_Scene);

bool exportPrintPdf(BrochureScene &p_Scene, const QString &p_Path, const PrintOptions &p_Options,
                    QString *p_Error);
// The window's "Export for print": the same file, made as exportInSteps makes its PDF. The faces
// are drawn one step each and the file is finished on a worker; p_Progress is told as there, and
// a stop leaves no new file and the old target as it was.
ExportOutcome exportPrintPdfInSteps(BrochureScene &p_Scene, const QString &p_Path,
                                    const PrintOptions &p_Options, const ExportProgress &p_Progress,
                                    QString *p_Error);
