#pragma once
// One way of writing the face shown to a file. The window's export dialogs, its File menu and the
// command-line tool know formats only through this and the registry (ExportRegistry); none of
// them names a format's writer.
#include "exporter.h"

#include <QString>
#include <QStringList>

class BrochureScene;

class ExportFormat
{
public:
    virtual ~ExportFormat() = default;

    // Stable and ASCII: the registry's key, and the File menu's name of the format's button.
    virtual QString id() const = 0;
    // Lower-case suffixes without the dot that this machine can write, the usual one first. No two
    // formats share one: the suffix of a file name chooses its format.
    virtual QStringList suffixes() const = 0;
    // The save dialog's filter, translated; it offers suffixes() and "All files".
    virtual QString filter() const = 0;
    // Translated: the save dialog's caption, and the text of a File menu button made for it.
    virtual QString label() const = 0;
    // The question asked before a face with nothing visible is written, translated.
    virtual QString emptyTitle() const;
    virtual QString emptyQuestion() const;

    // Writes the face shown to p_Path, which replaces the target only when complete. Without
    // p_Progress the work is done in one pass and cannot be stopped; with it, it is told as for
    // exportInSteps and may stop the export, which then leaves the old target as it was.
    virtual ExportOutcome write(BrochureScene &p_Scene, const QString &p_Path,
                                const ExportProgress &p_Progress, QString *p_Error) const = 0;
};
