/*
 * Builds each export format once, on first use, from the list in PLEXAFOLD_EXPORT_FORMATS, and
 * answers lookups over them by id, by file suffix or path, along with the list of every suffix. A
 * function-local static owns the formats and hands out plain pointers that live as long as the
 * program does. Lookups walk the formats in the list's order and return the first match, so an
 * earlier format wins over a later one with the same id or suffix.
 */
#include "exportregistry.h"

#include "exportformat.h"

#include <QFileInfo>
#include <QString>

#include <memory>
#include <vector>

// Each format's file defines std::unique_ptr<ExportFormat> make<Name>Export(). Listed here rather
// than registered by a static object in its own file: the linker drops an object file of a static
// library that nothing refers to, and its registration with it.
#define PLEXAFOLD_EXPORT_FORMATS(FORMAT)                                                           \
    FORMAT(Image)                                                                                  \
    FORMAT(Pdf)                                                                                    \
    FORMAT(Svg)

#define PLEXAFOLD_DECLARE_EXPORT(Name) std::unique_ptr<ExportFormat> make##Name##Export();
PLEXAFOLD_EXPORT_FORMATS(PLEXAFOLD_DECLARE_EXPORT)
#undef PLEXAFOLD_DECLARE_EXPORT

namespace {

struct Formats
{
    // Owns the formats; m_List holds the same pointers in the same order, so formats() can return
    // a reference.
    std::vector<std::unique_ptr<ExportFormat>> m_Owned;
    QList<const ExportFormat *> m_List;

    Formats()
    {
#define PLEXAFOLD_MAKE_EXPORT(Name) m_Owned.push_back(make##Name##Export());
        PLEXAFOLD_EXPORT_FORMATS(PLEXAFOLD_MAKE_EXPORT)
#undef PLEXAFOLD_MAKE_EXPORT
        for (const auto &format : m_Owned)
            m_List.append(format.get());
    }
};

const Formats &all()
{
    // Built on the first call of any lookup, when each factory runs once in the list's order.
    static const Formats formats;
    return formats;
}

} // namespace

const QList<const ExportFormat *> &ExportRegistry::formats()
{
    return all().m_List;
}

const ExportFormat *ExportRegistry::format(const QString &p_Id)
{
    for (const ExportFormat *format : formats()) {
        if (format->id() == p_Id)
            return format;
    }
    return nullptr;
}

const ExportFormat *ExportRegistry::formatForSuffix(const QString &p_Suffix)
{
    // The lowered suffix matches only suffixes a format lists in lower case: "PNG" and "png" both
    // find a format that lists "png".
    const QString suffix = p_Suffix.toLower();
    for (const ExportFormat *format : formats()) {
        if (format->suffixes().contains(suffix))
            return format;
    }
    return nullptr;
}

const ExportFormat *ExportRegistry::formatForFile(const QString &p_Path)
{
    // QFileInfo takes the text after the last dot: "a.tar.png" looks up "png".
    return formatForSuffix(QFileInfo(p_Path).suffix());
}

QStringList ExportRegistry::suffixes()
{
    QStringList suffixes;
    for (const ExportFormat *format : formats())
        suffixes.append(format->suffixes());
    return suffixes;
}
