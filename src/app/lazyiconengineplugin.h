#pragma once
#include <QIconEnginePlugin>

// Makes every icon read from a .ico file a LazyIconEngine, the Designer forms' icons included.
// Built in as a static plugin that start-up imports.
class LazyIconEnginePlugin : public QIconEnginePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QIconEngineFactoryInterface_iid FILE "lazyiconengineplugin.json")
public:
    QIconEngine *create(const QString &p_FileName = QString()) override;
};
