#pragma once
// What every fuzz target shares: a Qt application on the offscreen platform, the compiled-in paper
// catalogue, and the check that whatever a document reads is saved as a project that opens again.
#include <QByteArray>
#include <QString>

class BrochureScene;

// Called from LLVMFuzzerInitialize. Graphics items live in Widgets, so this is a QApplication; Qt's
// warnings about the inputs (fonts, broken pictures) are dropped, as printing them would cost
// more than reading the input does.
void startFuzzApplication(int *p_Argc, char ***p_Argv);

// Gives the scene the papers of the compiled-in catalogue, as the editor does before it opens a
// project, so PAPER elements both match and miss.
void addDefaultPapers(BrochureScene &p_Scene);

// Shows the scene in a view, as the editor does with every document it opens and every paper it
// is given, at the zoom it starts with and zoomed in: the sheet's size reaches the scroll bars.
void showDocument(BrochureScene &p_Scene);

// Saves the scene and opens the result again: the writer must never write a file that the open
// path refuses, or that opens as a different document. Aborts with the reason otherwise, which
// the fuzzer reports as a finding.
void checkSavedDocumentReopens(BrochureScene &p_Scene);

// Aborts with a message when p_Condition is false; unlike Q_ASSERT it stays in release builds.
void fuzzCheck(bool p_Condition, const char *p_What, const QString &p_Detail = QString());
