#include "lazyiconengineplugin.h"

#include "lazyiconengine.h"

#include <QCoreApplication>

QIconEngine *LazyIconEnginePlugin::create(const QString &p_FileName)
{
    Q_UNUSED(p_FileName)
    // With high-resolution pixmaps on, QIcon scales sizes on the way to its engine, and this engine
    // would scale them twice through the icon it keeps: those icons stay Qt's own.
    if (LazyIconEngine::isLoading() || QCoreApplication::testAttribute(Qt::AA_UseHighDpiPixmaps))
        return nullptr;
    return new LazyIconEngine;
}
