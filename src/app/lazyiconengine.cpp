#include "lazyiconengine.h"

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QPainter>
#include <QPixmap>

namespace {

// Set while an engine builds Qt's icon from its files: those files must reach Qt's own engine, not
// another lazy one.
thread_local int t_Loading = 0;

}

QIcon LazyIconEngine::eagerIcon(const QString &p_FileName)
{
    QIcon icon;
    addTo(icon, { p_FileName, QSize(), QIcon::Normal, QIcon::Off });
    return icon;
}

bool LazyIconEngine::isLoading()
{
    return t_Loading > 0;
}

void LazyIconEngine::addTo(QIcon &p_Icon, const File &p_File)
{
    ++t_Loading;
    p_Icon.addFile(p_File.m_Name, p_File.m_Size, p_File.m_Mode, p_File.m_State);
    --t_Loading;
}

const QIcon &LazyIconEngine::icon() const
{
    if (!m_Loaded) {
        m_Loaded = true;
        for (const File &file : m_Files)
            addTo(m_Icon, file);
    }
    return m_Icon;
}

// As Qt's pixmap engine paints: the pixmap for the rectangle's size, drawn into it.
void LazyIconEngine::paint(QPainter *p_Painter, const QRect &p_Rect, QIcon::Mode p_Mode,
                           QIcon::State p_State)
{
    p_Painter->drawPixmap(p_Rect, pixmap(p_Rect.size(), p_Mode, p_State));
}

QSize LazyIconEngine::actualSize(const QSize &p_Size, QIcon::Mode p_Mode, QIcon::State p_State)
{
    return icon().actualSize(p_Size, p_Mode, p_State);
}

QPixmap LazyIconEngine::pixmap(const QSize &p_Size, QIcon::Mode p_Mode, QIcon::State p_State)
{
    return icon().pixmap(p_Size, p_Mode, p_State);
}

void LazyIconEngine::addPixmap(const QPixmap &p_Pixmap, QIcon::Mode p_Mode, QIcon::State p_State)
{
    icon();
    m_Icon.addPixmap(p_Pixmap, p_Mode, p_State);
}

void LazyIconEngine::addFile(const QString &p_FileName, const QSize &p_Size, QIcon::Mode p_Mode,
                             QIcon::State p_State)
{
    const File file { p_FileName, p_Size, p_Mode, p_State };
    if (m_Loaded)
        addTo(m_Icon, file);
    else
        m_Files.append(file);
}

// An icon streamed with QDataStream is read back by Qt's pixmap engine: it is written as Qt writes
// the icon once its files are read.
QString LazyIconEngine::key() const
{
    return QStringLiteral("QPixmapIconEngine");
}

bool LazyIconEngine::write(QDataStream &p_Out) const
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(p_Out.version());
    stream << icon();
    // What follows the engine's key is the engine's own data.
    QDataStream keyReader(bytes);
    keyReader.setVersion(p_Out.version());
    QString key;
    keyReader >> key;
    if (key != QLatin1String("QPixmapIconEngine"))
        return false;
    const int at = static_cast<int>(keyReader.device()->pos());
    return p_Out.writeRawData(bytes.constData() + at, bytes.size() - at) == bytes.size() - at;
}

QIconEngine *LazyIconEngine::clone() const
{
    auto *copy = new LazyIconEngine;
    copy->m_Files = m_Files;
    copy->m_Icon = m_Icon;
    copy->m_Loaded = m_Loaded;
    return copy;
}

QList<QSize> LazyIconEngine::availableSizes(QIcon::Mode p_Mode, QIcon::State p_State) const
{
    return icon().availableSizes(p_Mode, p_State);
}

void LazyIconEngine::virtual_hook(int p_Id, void *p_Data)
{
    switch (p_Id) {
    case AvailableSizesHook: {
        auto &argument = *static_cast<AvailableSizesArgument *>(p_Data);
        argument.sizes = availableSizes(argument.mode, argument.state);
        return;
    }
    default:
        QIconEngine::virtual_hook(p_Id, p_Data);
    }
}
