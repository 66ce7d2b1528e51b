/*
 * Adds a file to the desktop's recent-files list by loading the list into a GLib bookmark file,
 * setting the file's entry and saving the list back. The helpers free the bookmark file on every
 * return and turn a GError into text.
 */
#include "desktoprecentfiles.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <glib.h>

#include <memory>

#ifndef PLEXAFOLD_MIME_TYPE
#error "PLEXAFOLD_MIME_TYPE, the brochure's MIME type, is set by the build"
#endif

namespace {

struct BookmarkFileFree
{
    // The deleter for the unique_ptr below, so that each early return frees the bookmark file.
    void operator()(GBookmarkFile *p_File) const { g_bookmark_file_free(p_File); }
};

void setError(QString *p_Error, const QString &p_Text)
{
    if (p_Error)
        *p_Error = p_Text;
}

// Takes p_Error: it is freed here, so callers neither read nor free it afterwards.
QString takeMessage(GError *p_Error)
{
    const QString message = QString::fromUtf8(p_Error->message);
    g_error_free(p_Error);
    return message;
}

}

QString DesktopRecentFiles::listPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("recently-used.xbel"));
}

bool DesktopRecentFiles::add(const QString &p_Path, QString *p_Error)
{
    const QFileInfo info(p_Path);
    if (!info.isFile()) {
        setError(p_Error,
                 QCoreApplication::translate("DesktopRecentFiles", "there is no such file"));
        return false;
    }
    const QString list = listPath();
    // GLib takes file names in the local 8-bit encoding, which encodeName gives.
    const QByteArray listName = QFile::encodeName(list);
    std::unique_ptr<GBookmarkFile, BookmarkFileFree> bookmarks(g_bookmark_file_new());
    GError *error = nullptr;
    if (!g_bookmark_file_load_from_file(bookmarks.get(), listName.constData(), &error)) {
        // No list yet is an empty one; a list that cannot be read is not written over.
        if (!g_error_matches(error, G_FILE_ERROR, G_FILE_ERROR_NOENT)) {
            setError(p_Error, takeMessage(error));
            return false;
        }
        g_error_free(error);
        error = nullptr;
        // The data folder may not exist yet, and saving into it would then fail.
        QDir().mkpath(QFileInfo(list).absolutePath());
    }
    // Entries are keyed by the file's URI; the absolute path makes a relative p_Path land on the
    // same entry.
    const QByteArray uri = QUrl::fromLocalFile(info.absoluteFilePath()).toEncoded();
    g_bookmark_file_set_mime_type(bookmarks.get(), uri.constData(), PLEXAFOLD_MIME_TYPE);
    g_bookmark_file_set_title(bookmarks.get(), uri.constData(),
                              info.fileName().toUtf8().constData());
    // Registers the editor, or counts one more use by it, and marks the file used now.
    g_bookmark_file_add_application(bookmarks.get(), uri.constData(), "Plexafold", "plexafold %f");
    if (!g_bookmark_file_to_file(bookmarks.get(), listName.constData(), &error)) {
        setError(p_Error, takeMessage(error));
        return false;
    }
    return true;
}
