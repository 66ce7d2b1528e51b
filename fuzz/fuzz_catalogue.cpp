// The paper catalogue as the editor reads it at start-up: from a file, into the paper list, and
// each paper then chosen for the sheet and saved with a project.
#include "brochurescene.h"
#include "fuzzsupport.h"
#include "papercatalogue.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// The editor offers every paper; choosing a few of them reaches the same code.
constexpr int PapersChosen = 4;

QString catalogueFile()
{
    static QTemporaryDir folder;
    return folder.filePath(QStringLiteral("settings.xml"));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *p_Argc, char ***p_Argv)
{
    startFuzzApplication(p_Argc, p_Argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *p_Data, size_t p_Size)
{
    const QString path = catalogueFile();
    {
        QFile file(path);
        fuzzCheck(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "catalogue written",
                  file.errorString());
        fuzzCheck(file.write(reinterpret_cast<const char *>(p_Data), static_cast<qint64>(p_Size))
                      == static_cast<qint64>(p_Size),
                  "catalogue written", file.errorString());
    }
    const PaperCatalogue catalogue = readPaperCatalogue(path);
    fuzzCheck(catalogue.m_Read || catalogue.m_Papers.isEmpty(),
              "an unread catalogue has no papers");
    fuzzCheck(catalogue.m_Complete || !catalogue.m_Error.isEmpty(),
              "an incomplete catalogue says why");
    if (!catalogue.m_Read)
        return 0;

    BrochureScene scene;
    addCataloguePapers(scene, catalogue);
    fuzzCheck(scene.getPaperCount() == catalogue.m_Papers.size(), "every paper reaches the scene");
    for (int i = 0; i < std::min(PapersChosen, scene.getPaperCount()); ++i) {
        scene.selectPaperSize(i);
        showDocument(scene);
    }
    scene.addText(QStringLiteral("on the chosen paper"));
    checkSavedDocumentReopens(scene);
    return 0;
}
