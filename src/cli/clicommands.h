#pragma once
// The command-line tool's commands, apart from main() so tests can drive them in-process too. Each
// needs a QApplication: graphics items live in Widgets.
#include <QStringList>

class QIODevice;

enum CliExitCode {
    CliSuccess = 0,
    CliFileError = 1, // an input that is not a readable project, an output that cannot be written
    CliUsageError = 2,
    CliWarnings = 3 // check found something that needs looking at before printing
};

// p_Arguments without the program name. Results go to p_Out, messages to p_Err.
int runCli(const QStringList &p_Arguments, QIODevice &p_Out, QIODevice &p_Err);
