#include "startup.h"

#include "executableversion.h"
#include "mainwindow.h"

#include <QApplication>
#include <QIcon>

namespace Startup {

void prepareEnvironment()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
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

    QIcon icon;
    icon.addFile(QStringLiteral("://images/main_icon.ico"));
    QApplication::setWindowIcon(icon);
}

void showWindow(MainWindow &p_Window, const QStringList &p_Arguments)
{
    p_Window.show();
    if (p_Arguments.size() == 2)
        p_Window.openFile(p_Arguments.at(1));
}

}
