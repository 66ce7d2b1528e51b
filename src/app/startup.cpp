#include "startup.h"

#include "executableversion.h"
#include "mainwindow.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

namespace Startup {

void prepareEnvironment()
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
}

void installTranslations(const QLocale &p_Locale)
{
    // Qt's own first, so that the window's texts win where both name the same one.
    auto *qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(p_Locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    auto *own = new QTranslator(QCoreApplication::instance());
    if (own->load(p_Locale, QStringLiteral("plexafold"), QStringLiteral("_"),
                  QStringLiteral(":/translations")))
        QCoreApplication::installTranslator(own);
    else
        delete own;
}

QString readOwnVersion()
{
#ifdef Q_OS_WIN
    return ExecutableVersion::read(QCoreApplication::applicationFilePath());
#else
    return QStringLiteral(PLEXAFOLD_VERSION);
#endif
}

void setApplicationIdentity(const QString &p_Version)
{
    QCoreApplication::setApplicationName(QStringLiteral("Plexafold"));
    QCoreApplication::setApplicationVersion(p_Version);
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvane"));
    QCoreApplication::setOrganizationDomain(QStringLiteral(PLEXAFOLD_ORGANIZATION_DOMAIN));
    // Lets a desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(PLEXAFOLD_APP_ID));

    QIcon icon;
    icon.addFile(QStringLiteral("://images/main_icon.ico"));
    QApplication::setWindowIcon(icon);
}

void showWindow(MainWindow &p_Window, const QStringList &p_Arguments)
{
    p_Window.show();
    p_Window.offerRecovery();
    if (p_Arguments.size() == 2)
        p_Window.openFile(p_Arguments.at(1));
}

}
