#include "startup.h"

#include "executableversion.h"
#include "mainwindow.h"

#include <QApplication>
#include <QIcon>
#include <QtPlugin>

// Icons from .ico files are read when first drawn, after the window is on the screen.
Q_IMPORT_PLUGIN(LazyIconEnginePlugin)

namespace Startup {

void prepareEnvironment()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
}

QString readOwnVersion()
{
    return ExecutableVersion::read(QCoreApplication::applicationFilePath());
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
    p_Window.offerRecovery();
    if (p_Arguments.size() == 2)
        p_Window.openFile(p_Arguments.at(1));
}

}
