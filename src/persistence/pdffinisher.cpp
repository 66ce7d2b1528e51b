/*
 * Loads the PDF finishing module at most once per process and passes PdfFinisher's finish and
 * proof calls on to the two functions it exports. loadModule keeps the resolved functions, or the
 * reason none was found, in function-local statics. A failed search is therefore not repeated, and
 * every later call reports the same reason. finish hands the settings object itself to the module,
 * while proof needs only the image and the profile.
 */
#include "pdffinisher.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLibrary>

namespace {

using FinishFunction = bool (*)(const PdfFinisher &, const QByteArray &, QByteArray *, QString *);
using ProofFunction = bool (*)(QImage *, const QByteArray &, QString *);

QString tr(const char *p_Text)
{
    return QCoreApplication::translate("PdfFinisher", p_Text);
}

// The qpdf module, looked for where an installed program keeps it (beside the executables'
// folder, as the install rules put it) and then where the build left it.
FinishFunction loadModule(QString *p_Error, ProofFunction *p_Proof = nullptr)
{
    static FinishFunction function = nullptr;
    static ProofFunction proof = nullptr;
    static QString failure;
    // A found module or a stored failure ends the search: later calls get the cached results
    // without touching the disk.
    if (function || !failure.isEmpty()) {
        if (!function && p_Error)
            *p_Error = failure;
        if (p_Proof)
            *p_Proof = proof;
        return function;
    }
    // The install folder is tried before the build folder; the first folder where
    // plexafoldFinishPdf resolves supplies both functions.
    const QStringList folders {
        QDir(QCoreApplication::applicationDirPath())
            .absoluteFilePath(QStringLiteral(PLEXAFOLD_PDF_MODULE_RELATIVE_DIR)),
        QStringLiteral(PLEXAFOLD_PDF_MODULE_BUILD_DIR),
    };
    QStringList reasons;
    for (const QString &folder : folders) {
        QLibrary module(QDir(folder).absoluteFilePath(QStringLiteral("plexafold_pdffinisher")));
        module.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        function = reinterpret_cast<FinishFunction>(module.resolve("plexafoldFinishPdf"));
        if (function) {
            proof = reinterpret_cast<ProofFunction>(module.resolve("plexafoldProofImage"));
            if (p_Proof)
                *p_Proof = proof;
            return function;
        }
        // Each folder's load error is kept, so the message names why both places failed.
        reasons << module.errorString();
    }
    failure = tr("the PDF could not be completed: its finishing module is missing (%1)")
                  .arg(reasons.join(QStringLiteral("; ")));
    if (p_Error)
        *p_Error = failure;
    return nullptr;
}

} // namespace

bool PdfFinisher::finish(const QByteArray &p_Pdf, QByteArray *p_Result, QString *p_Error) const
{
    const FinishFunction function = loadModule(p_Error);
    // The module is called only once it is loaded; when it is not, loadModule has already set
    // p_Error.
    return function && function(*this, p_Pdf, p_Result, p_Error);
}

bool PdfFinisher::proof(QImage *p_Image, const QByteArray &p_Profile, QString *p_Error)
{
    ProofFunction proof = nullptr;
    loadModule(p_Error, &proof);
    return proof && proof(p_Image, p_Profile, p_Error);
}
