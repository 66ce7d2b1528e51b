#pragma once
#include <QIcon>
#include <QIconEngine>
#include <QList>
#include <QString>

// An icon read from its files only when it is first drawn or measured. Qt's own engine decodes
// every image of a Windows .ico file (seven PNGs of up to 256 x 256 pixels in ours) as soon as the
// icon is made, and the window makes some thirty of them while it is built; this engine lets the
// window reach the screen first. Once read, the icon is Qt's own, built from the same files in the
// same order, and every answer comes from it, so an icon draws exactly as before.
class LazyIconEngine : public QIconEngine
{
public:
    LazyIconEngine() = default;

    // An icon with Qt's own engine for p_FileName, bypassing this one.
    static QIcon eagerIcon(const QString &p_FileName);
    // True while this engine builds Qt's icon, when icon files must go to Qt's own engine.
    static bool isLoading();

    void paint(QPainter *p_Painter, const QRect &p_Rect, QIcon::Mode p_Mode,
               QIcon::State p_State) override;
    QSize actualSize(const QSize &p_Size, QIcon::Mode p_Mode, QIcon::State p_State) override;
    QPixmap pixmap(const QSize &p_Size, QIcon::Mode p_Mode, QIcon::State p_State) override;
    void addPixmap(const QPixmap &p_Pixmap, QIcon::Mode p_Mode, QIcon::State p_State) override;
    void addFile(const QString &p_FileName, const QSize &p_Size, QIcon::Mode p_Mode,
                 QIcon::State p_State) override;
    QString key() const override;
    bool write(QDataStream &p_Out) const override;
    QIconEngine *clone() const override;
    QList<QSize> availableSizes(QIcon::Mode p_Mode, QIcon::State p_State) const override;
    void virtual_hook(int p_Id, void *p_Data) override;

private:
    struct File
    {
        QString m_Name;
        QSize m_Size;
        QIcon::Mode m_Mode;
        QIcon::State m_State;
    };

    const QIcon &icon() const;
    static void addTo(QIcon &p_Icon, const File &p_File);

    QList<File> m_Files;
    mutable QIcon m_Icon;
    mutable bool m_Loaded = false;
};
