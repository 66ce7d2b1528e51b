#pragma once
#include "projectlimits.h"

// What is left of MaxDocumentPicturePixels while one document is read. It is taken in document
// order, before the pictures decode side by side, so which picture misses out never depends on
// which thread came first.
class PictureBudget
{
public:
    // Counts a picture of this size and says whether it still fits; one that does not is not
    // counted. A side below one pixel costs nothing, as it allocates nothing.
    bool take(double p_Width, double p_Height)
    {
        if (p_Width < 1 || p_Height < 1)
            return true;
        const double pixels = p_Width * p_Height;
        if (!(pixels <= static_cast<double>(m_Left)))
            return false;
        m_Left -= static_cast<qint64>(pixels);
        return true;
    }

private:
    qint64 m_Left = MaxDocumentPicturePixels;
};
