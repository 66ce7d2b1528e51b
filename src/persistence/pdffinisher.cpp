#include "pdffinisher.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace {

using FinishFunction = bool (*)(const PdfFinisher &, const QByteArray &, QByteArray *, QString *);

QString tr(const char *p_Text)
{
    return QCoreApplication::translate("PdfFinisher", p_Text);
}

// The qpdf module, looked for where an installed program keeps it (beside the executables'
// folder, as the install rules put it) and then where the build left it.
FinishFunction loadModule(QString *p_Error)
{
    static FinishFunction function = nullptr;
    static QString failure;
    if (function || !failure.isEmpty()) {
        if (!function && p_Error)
            *p_Error = failure;
        return function;
    }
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
        if (function)
            return function;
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
    return function && function(*this, p_Pdf, p_Result, p_Error);
}
