// The editor's soft proof, in the finishing module beside the print file's colour, whose
// LittleCMS it shares: the view as the press prints it through the output profile.
#include <QtGlobal>

#include <QByteArray>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QImage>
#include <QString>

#include <lcms2.h>

namespace {

// The last profile's transform: building the gamut check takes a good part of a second, and the
// view is proofed at every repaint.
struct ProofTransform
{
    QByteArray m_Key;
    cmsHTRANSFORM m_Transform = nullptr;
    ~ProofTransform()
    {
        if (m_Transform)
            cmsDeleteTransform(m_Transform);
    }
};

cmsHTRANSFORM transformFor(const QByteArray &p_Profile)
{
    static ProofTransform cached;
    const QByteArray key = QCryptographicHash::hash(p_Profile, QCryptographicHash::Sha1);
    if (cached.m_Transform && cached.m_Key == key)
        return cached.m_Transform;
    if (cached.m_Transform)
        cmsDeleteTransform(cached.m_Transform);
    cached.m_Transform = nullptr;
    cached.m_Key = key;
    cmsHPROFILE printer = cmsOpenProfileFromMem(p_Profile.constData(),
                                                static_cast<cmsUInt32Number>(p_Profile.size()));
    if (!printer)
        return nullptr;
    cmsHPROFILE screen = cmsCreate_sRGBProfile();
    // Out of gamut in a middle grey: a colour the press cannot print stands out wherever it is.
    cmsUInt16Number alarm[cmsMAXCHANNELS] = { 0x8080, 0x8080, 0x8080 };
    cmsSetAlarmCodes(alarm);
    cached.m_Transform = cmsCreateProofingTransform(
        screen, TYPE_BGRA_8, screen, TYPE_BGRA_8, printer, INTENT_RELATIVE_COLORIMETRIC,
        INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_SOFTPROOFING | cmsFLAGS_GAMUTCHECK);
    cmsCloseProfile(screen);
    cmsCloseProfile(printer);
    return cached.m_Transform;
}

} // namespace

extern "C" Q_DECL_EXPORT bool plexafoldProofImage(QImage *p_Image, const QByteArray &p_Profile,
                                                  QString *p_Error)
{
    cmsHTRANSFORM transform = transformFor(p_Profile);
    if (!transform) {
        if (p_Error)
            *p_Error = QCoreApplication::translate("PdfFinisher",
                                                   "the output profile cannot convert colours");
        return false;
    }
    if (p_Image->format() != QImage::Format_RGB32)
        *p_Image = p_Image->convertToFormat(QImage::Format_RGB32);
    // RGB32 is B, G, R, A in memory on the little-endian machines Qt runs on here.
    for (int y = 0; y < p_Image->height(); ++y) {
        uchar *line = p_Image->scanLine(y);
        cmsDoTransform(transform, line, line, static_cast<cmsUInt32Number>(p_Image->width()));
    }
    return true;
}
