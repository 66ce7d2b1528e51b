#pragma once
// A project file is the UTF-8 XML text as qCompress() lays it out: a 4-byte big-endian length of
// the text, then a zlib stream (any deflate stream; the writer's is made fast, projectdeflate.h).
// These functions are the only way in and out of that layout, shared by the editor and the
// command-line tool; none of them shows a dialog, each says why it failed.
#include "projectlimits.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <functional>

class BrochureScene;
class QString;

// The file bytes of an XML text.
QByteArray projectBytes(const QString &p_Xml);

// The XML text of file bytes, decompressed in bounded steps; the text ends at the first zero byte.
// Fails on a length header above MaxProjectTextBytes and on a stream that is corrupt, cut short or
// longer than its header says.
bool projectText(const QByteArray &p_Bytes, QString *p_Xml, QString *p_Error);

// True when the text is something the reader can take as a project: not empty, well-formed, and
// not nested deeper than MaxProjectXmlDepth.
bool checkProjectText(const QString &p_Xml, QString *p_Error);

// Reads a regular file, decompresses and checks it. Nothing is changed when this fails.
bool readProjectFile(const QString &p_Path, QString *p_Xml, QString *p_Error);

// Writes the file bytes of the text through a temporary file that replaces p_Path only once it is
// complete, so a failed save leaves the previous file as it was.
bool writeProjectFile(const QString &p_Path, const QString &p_Xml, QString *p_Error);

// The same for the text as BrochureScene::saveToXmlParts() gives it; needs no scene, so it may run
// on any thread from a snapshot of the parts.
bool writeProjectParts(const QString &p_Path, const QList<QByteArray> &p_Parts, QString *p_Error);

// Replaces the scene's document by the project in p_Path, only when the file is readable; the
// scene then carries p_Path as its file name. Pictures that the project names by file are looked
// for beside the project; one outside the project's folder is read only when p_OutsideFiles says
// so for its path (asked once per file), and without p_OutsideFiles it is not.
bool loadProject(BrochureScene &p_Scene, const QString &p_Path, QString *p_Error,
                 const std::function<bool(const QString &p_Path)> &p_OutsideFiles = {});

// Writes the scene to p_Path; on success the document is no longer modified and carries p_Path as
// its file name, on failure the scene is left as it was.
bool saveProject(BrochureScene &p_Scene, const QString &p_Path, QString *p_Error);
