#pragma once
#include <QObject>
#include <QSizeF>
#include <QString>

// One entry of the scene's list of paper sizes. The size is that of the upright sheet in scene
// units (pixels at 300 dots per inch); its index in the scene's list is the paper id.
class Paper : public QObject
{
    Q_OBJECT
public:
    // The parent sits between name and size, as every caller already writes it.
    Paper(QString p_Name, QObject *p_Parent, QSizeF p_Size);

    QString m_Name;
    QSizeF m_Size;
};
