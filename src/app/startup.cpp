/*
 * Runs the steps that come before and around the main window: the process settings Qt reads at
 * start, the translators, the application's name, version and icon, the command line, and the
 * first projects to open. `prepareEnvironment` must run before any application object exists.
 * `answerWithoutWindow` builds a short-lived QCoreApplication only when some argument looks like
 * an option, and answers --help or --version on its own. The other functions need an application
 * object, and `parseCommandLine` is shared by that early answer and by `showWindow`, so both read
 * the arguments the same way.
 */
#include "startup.h"

#include "executableversion.h"
#include "mainwindow.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>

namespace Startup {

void prepareEnvironment()
{
    // Qt reads these two attributes only when the application object is constructed, so setting
    // them any later would have no effect.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
}

void installTranslations(const QLocale &p_Locale)
{
    // Qt's own first, so that the window's texts win where both name the same one.
    auto *qt = new QTranslator(QCoreApplication::instance());
    // The locale picks the file name, so a German system looks for qtbase_de under Qt's
    // translations folder. When nothing is found the translator is deleted rather than left
    // installed with nothing in it.
    if (qt->load(p_Locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    auto *own = new QTranslator(QCoreApplication::instance());
    // The program's own translations come from the resource folder :/translations, with the same
    // name pattern as Qt's. This translator is installed second, so it is searched first.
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
    // QSettings and QStandardPaths build their per-user locations from the organization and
    // application names, so these must be set before either is used, for example before
    // TemplateGallery::ownTemplateFolder.
    QCoreApplication::setOrganizationDomain(QStringLiteral(PLEXAFOLD_ORGANIZATION_DOMAIN));
    // Lets a desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(PLEXAFOLD_APP_ID));

    QIcon icon;
    icon.addFile(QStringLiteral("://images/main_icon.ico"));
    QApplication::setWindowIcon(icon);
}

CommandLine parseCommandLine(const QStringList &p_Arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("Startup", "Designs two-sided tri-fold brochures."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("files"),
        QCoreApplication::translate("Startup", "Brochure projects (.brc) to open."),
        QStringLiteral("[files...]"));
    CommandLine line;
    // parse(), unlike process(), never ends the process, so an unknown option comes back as text
    // and exit code 1, and the caller decides what to do with it.
    if (!parser.parse(p_Arguments)) {
        line.m_Answered = true;
        line.m_ExitCode = 1;
        line.m_Errors = parser.errorText() + QLatin1Char('\n');
        return line;
    }
    // --help-all too, which would otherwise start the window.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        line.m_Answered = true;
        line.m_Output = parser.helpText();
        return line;
    }
    if (parser.isSet(version)) {
        line.m_Answered = true;
        // The version line is the application name and version separated by a space, with a
        // newline after it.
        line.m_Output = QCoreApplication::applicationName() + QLatin1Char(' ')
            + QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return line;
    }
    line.m_Files = parser.positionalArguments();
    return line;
}

int answerWithoutWindow(int &p_Argc, char **p_Argv)
{
    // A plain start, or one with file names only, costs nothing here.
    bool options = false;
    // The scan stops at the first argument that starts with '-', or at "--". "prog a.brc --help"
    // counts as options, while "prog -- -x.brc" and "prog a.brc" do not.
    for (int i = 1; i < p_Argc && !options; ++i) {
        if (qstrcmp(p_Argv[i], "--") == 0)
            break;
        options = p_Argv[i][0] == '-';
    }
    if (!options)
        return -1;
    // A QCoreApplication needs no display, and it is destroyed on return, before the window's
    // QApplication is made.
    QCoreApplication application(p_Argc, p_Argv);
    // Installed so that the help text printed below is translated.
    installTranslations();
    QCoreApplication::setApplicationName(QStringLiteral("Plexafold"));
    QCoreApplication::setApplicationVersion(readOwnVersion());
    const CommandLine line = parseCommandLine(QCoreApplication::arguments());
    // Errors are not printed here (m_Errors is dropped), because the window's application parses
    // again and also knows Qt's own options.
    if (!line.m_Answered || line.m_ExitCode != 0)
        return -1;
    fputs(line.m_Output.toLocal8Bit().constData(), stdout);
    fflush(stdout);
    return 0;
}

void showWindow(MainWindow &p_Window, const QStringList &p_Arguments)
{
    p_Window.show();
    p_Window.offerRecovery();
    // Parsed again with the window's arguments; --help and --version have already been answered by
    // then.
    const QStringList files = parseCommandLine(p_Arguments).m_Files;
    if (files.isEmpty())
        return;
    // A name relative to the folder the program was started in, which is what it means there.
    p_Window.openFile(QFileInfo(files.first()).absoluteFilePath());
    // Only the first name is made absolute; the further names are passed on exactly as they were
    // typed.
    if (files.size() > 1)
        p_Window.listFurtherFiles(files.mid(1));
}

}
