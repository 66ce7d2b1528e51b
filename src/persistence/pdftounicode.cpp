/*
 * Rewrites the ToUnicode maps of embedded Type0 TrueType subset fonts so that text taken out of
 * the PDF reads as letters. mapEveryGlyph picks every Type0 font dictionary in the file and hands
 * it to mapFont. mapFont reads the CMap into a glyph-to-text map and turns presentation-form
 * ligature characters into their letters. It then matches glyphs of the embedded subset that still
 * have no entry against the ligature glyphs the installed font of the same name shapes, comparing
 * their outlines. The stream is written back only when something changed.
 */
#include "pdftounicode.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QMap>
#include <QPainterPath>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextLayout>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <memory>
#include <string>
#include <vector>

namespace {

using Handle = QPDFObjectHandle;

// The size both fonts' outlines are compared at: large enough that rounding never meets.
constexpr qreal OutlineSize = 1000;

// Reads the hex as UTF-16 code units of four digits each, so a shorter trailing group is dropped:
// "0066006" gives "f".
QString fromHex(const QString &p_Hex)
{
    QString text;
    for (int i = 0; i + 4 <= p_Hex.size(); i += 4)
        text += QChar(static_cast<ushort>(p_Hex.mid(i, 4).toUInt(nullptr, 16)));
    return text;
}

// Glyph to text as Qt's ToUnicode CMap says: its bfchar and bfrange entries.
QMap<uint, QString> readMapping(const QString &p_CMap)
{
    QMap<uint, QString> mapping;
    const QRegularExpression chars(QStringLiteral("beginbfchar(.*?)endbfchar"),
                                   QRegularExpression::DotMatchesEverythingOption);
    // An empty destination "<>" maps its code to an empty string.
    const QRegularExpression pair(QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]*)>"));
    for (auto block = chars.globalMatch(p_CMap); block.hasNext();) {
        const QString body = block.next().captured(1);
        for (auto entry = pair.globalMatch(body); entry.hasNext();) {
            const auto match = entry.next();
            mapping.insert(match.captured(1).toUInt(nullptr, 16), fromHex(match.captured(2)));
        }
    }
    const QRegularExpression ranges(QStringLiteral("beginbfrange(.*?)endbfrange"),
                                    QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression range(QStringLiteral(
        "<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*(?:<([0-9A-Fa-f]*)>|\\[([^\\]]*)\\])"));
    const QRegularExpression hex(QStringLiteral("<([0-9A-Fa-f]*)>"));
    for (auto block = ranges.globalMatch(p_CMap); block.hasNext();) {
        const QString body = block.next().captured(1);
        for (auto entry = range.globalMatch(body); entry.hasNext();) {
            const auto match = entry.next();
            const uint first = match.captured(1).toUInt(nullptr, 16);
            const uint last = match.captured(2).toUInt(nullptr, 16);
            // Reversed ranges, and ranges of more than 65536 codes, are skipped rather than looped
            // over.
            if (last < first || last - first > 0xffff)
                continue;
            // In the array form the nth string goes to first + n, stopping at whichever of codes
            // or strings runs out first.
            if (!match.captured(4).isNull()) {
                uint code = first;
                for (auto item = hex.globalMatch(match.captured(4)); item.hasNext() && code <= last;
                     ++code)
                    mapping.insert(code, fromHex(item.next().captured(1)));
            } else {
                // Otherwise the last UTF-16 unit climbs with the code: <0003> <0005> <0061> gives
                // 3 "a", 4 "b", 5 "c". An empty start maps nothing, and since insert replaces,
                // ranges read here override bfchar entries for the same code.
                const QString start = fromHex(match.captured(3));
                for (uint code = first; code <= last && !start.isEmpty(); ++code) {
                    QString text = start;
                    text[text.size() - 1] = QChar(
                        static_cast<ushort>(text.at(text.size() - 1).unicode() + (code - first)));
                    mapping.insert(code, text);
                }
            }
        }
    }
    return mapping;
}

// Each UTF-16 unit as four upper-case hex digits: "fi" gives "00660069".
QString toHex(const QString &p_Text)
{
    QString hex;
    for (const QChar c : p_Text)
        hex += QStringLiteral("%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    return hex;
}

QByteArray writeMapping(const QMap<uint, QString> &p_Mapping)
{
    QString cmap = QStringLiteral("/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                                  "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement "
                                  "0 >> def\n/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                                  "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n");
    // QMap keys come in ascending order, so the blocks list codes sorted.
    QList<uint> codes = p_Mapping.keys();
    // At most 100 entries a block, as the CMap format asks.
    for (int start = 0; start < codes.size(); start += 100) {
        const int count = qMin(100, codes.size() - start);
        cmap += QStringLiteral("%1 beginbfchar\n").arg(count);
        for (int i = start; i < start + count; ++i) {
            cmap += QStringLiteral("<%1> <%2>\n")
                        .arg(codes.at(i), 4, 16, QLatin1Char('0'))
                        .arg(toHex(p_Mapping.value(codes.at(i))));
        }
        cmap += QStringLiteral("endbfchar\n");
    }
    cmap += QStringLiteral("endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n");
    // Every character written is ASCII, so Latin-1 loses nothing.
    return cmap.toLatin1();
}

// The installed font a subset was made of, from its PostScript name ("DejaVuSerif-Bold").
QRawFont originalFont(const QString &p_PostScriptName)
{
    // The family is what comes before the first dash and the style what comes after; without a
    // dash the whole name is the family and the style is empty.
    const int dash = p_PostScriptName.indexOf(QLatin1Char('-'));
    const QString family = p_PostScriptName.left(dash);
    const QString style = dash < 0 ? QString() : p_PostScriptName.mid(dash + 1);
    const QStringList families = QFontDatabase().families();
    for (const QString &candidate : families) {
        // Spaces are ignored, so "DejaVu Serif" matches "DejaVuSerif". The first matching family
        // wins, and the style only sets bold and italic.
        if (QString(candidate).remove(QLatin1Char(' ')) != family)
            continue;
        QFont font(candidate);
        font.setPixelSize(qRound(OutlineSize));
        font.setBold(style.contains(QLatin1String("Bold")));
        font.setItalic(style.contains(QLatin1String("Italic"))
                       || style.contains(QLatin1String("Oblique")));
        return QRawFont::fromFont(font);
    }
    return QRawFont();
}

bool sameOutline(const QPainterPath &p_A, const QPainterPath &p_B)
{
    // Empty paths never match, so outline-less glyphs such as a space are never paired with a
    // ligature.
    if (p_A.elementCount() != p_B.elementCount() || p_A.elementCount() == 0)
        return false;
    for (int i = 0; i < p_A.elementCount(); ++i) {
        const QPainterPath::Element a = p_A.elementAt(i);
        const QPainterPath::Element b = p_B.elementAt(i);
        // Half a unit of tolerance at size 1000 absorbs rounding between the two fonts' outlines.
        if (a.type != b.type || qAbs(a.x - b.x) > 0.5 || qAbs(a.y - b.y) > 0.5)
            return false;
    }
    return true;
}

// The letters each ligature glyph of p_Font stands for: every pair of lower-case letters and
// the usual longer ligatures, shaped as the editor shapes text.
QVector<QPair<QPainterPath, QString>> ligatures(const QRawFont &p_Font)
{
    // Nine longer ligatures plus all 676 lower-case pairs are shaped.
    QStringList candidates { QStringLiteral("ffi"), QStringLiteral("ffl"), QStringLiteral("ffj"),
                             QStringLiteral("ffb"), QStringLiteral("ffh"), QStringLiteral("ffk"),
                             QStringLiteral("fft"), QStringLiteral("tti"), QStringLiteral("Th") };
    for (char a = 'a'; a <= 'z'; ++a) {
        for (char b = 'a'; b <= 'z'; ++b)
            candidates << QString(QLatin1Char(a)) + QLatin1Char(b);
    }
    QFont font(p_Font.familyName());
    // Shaped at the same size the subset is read at, so the outlines compare point for point.
    font.setPixelSize(qRound(OutlineSize));
    font.setWeight(p_Font.weight());
    font.setStyle(p_Font.style());
    QVector<QPair<QPainterPath, QString>> found;
    for (const QString &text : qAsConst(candidates)) {
        QTextLayout layout(text, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        // A candidate counts only when shaping gives one glyph in one run, that is, when the font
        // substituted a ligature: "fi" in a font with an fi ligature.
        if (runs.size() != 1 || runs.first().glyphIndexes().size() != 1)
            continue;
        found.append(
            { runs.first().rawFont().pathForGlyph(runs.first().glyphIndexes().first()), text });
    }
    return found;
}

void mapFont(Handle p_Font)
{
    Handle descendants = p_Font.getKey("/DescendantFonts");
    Handle toUnicode = p_Font.getKey("/ToUnicode");
    // Only fonts with a descendant, a ToUnicode stream and a FontFile2 are touched; others are
    // left as they are.
    if (!descendants.isArray() || descendants.getArrayNItems() < 1 || !toUnicode.isStream())
        return;
    Handle descriptor = descendants.getArrayItem(0).getKey("/FontDescriptor");
    Handle file = descriptor.isDictionary() ? descriptor.getKey("/FontFile2") : Handle();
    if (!file.isStream())
        return;
    const std::shared_ptr<Buffer> cmapData = toUnicode.getStreamData(qpdf_dl_generalized);
    QMap<uint, QString> mapping
        = readMapping(QString::fromLatin1(reinterpret_cast<const char *>(cmapData->getBuffer()),
                                          static_cast<int>(cmapData->getSize())));
    bool changed = false;
    // The presentation forms ("fl" as U+FB02) as their letters.
    for (auto entry = mapping.begin(); entry != mapping.end(); ++entry) {
        // NFKC turns U+FB02 into "fl"; only entries holding a character in U+FB00 to U+FB4F are
        // rewritten.
        const QString letters = entry.value().normalized(QString::NormalizationForm_KC);
        bool presentation = false;
        for (const QChar c : entry.value())
            presentation = presentation || (c.unicode() >= 0xfb00 && c.unicode() <= 0xfb4f);
        if (presentation && letters != entry.value()) {
            entry.value() = letters;
            changed = true;
        }
    }
    const std::shared_ptr<Buffer> fontData = file.getStreamData(qpdf_dl_generalized);
    const QRawFont subset(QByteArray(reinterpret_cast<const char *>(fontData->getBuffer()),
                                     static_cast<int>(fontData->getSize())),
                          OutlineSize);
    const QByteArray maxp = subset.isValid() ? subset.fontTable("maxp") : QByteArray();
    // numGlyphs is the big-endian 16-bit value at byte 4 of the maxp table; with no valid table
    // the count is 0 and no glyph is checked.
    const int glyphs = maxp.size() >= 6
        ? (static_cast<unsigned char>(maxp.at(4)) << 8) | static_cast<unsigned char>(maxp.at(5))
        : 0;
    QList<uint> unmapped;
    // Glyph 0 is .notdef, so the search starts at 1.
    for (int glyph = 1; glyph < glyphs; ++glyph) {
        if (!mapping.contains(static_cast<uint>(glyph)))
            unmapped << static_cast<uint>(glyph);
    }
    if (!unmapped.isEmpty()) {
        std::string name = p_Font.getKey("/BaseFont").isName()
            ? p_Font.getKey("/BaseFont").getName()
            : std::string("/");
        // Drops the name's leading slash. A missing BaseFont gives "/", hence an empty name that
        // no family matches.
        QString postScript = QString::fromStdString(name.substr(1));
        // A subset tag of six letters and "+" ("ABCDEF+DejaVuSerif") is cut off to leave the
        // PostScript name.
        if (postScript.size() > 7 && postScript.at(6) == QLatin1Char('+'))
            postScript = postScript.mid(7);
        const QRawFont original = originalFont(postScript);
        if (original.isValid()) {
            const auto known = ligatures(original);
            for (const uint glyph : qAsConst(unmapped)) {
                const QPainterPath outline = subset.pathForGlyph(glyph);
                for (const auto &ligature : known) {
                    // The first ligature whose outline matches names the glyph; the rest are not
                    // tried.
                    if (sameOutline(outline, ligature.first)) {
                        mapping.insert(glyph, ligature.second);
                        changed = true;
                        break;
                    }
                }
            }
        }
    }
    if (changed) {
        const QByteArray cmap = writeMapping(mapping);
        // The new CMap replaces the stream data with null filter and decode parameters, so the
        // stored bytes are the CMap text itself.
        toUnicode.replaceStreamData(std::string(cmap.constData(), static_cast<size_t>(cmap.size())),
                                    Handle::newNull(), Handle::newNull());
    }
}

} // namespace

namespace pdftounicode {

// Outside a GUI application nothing is changed.
void mapEveryGlyph(QPDF &p_Pdf)
{
    // The installed fonts are read through the application's font database.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    // Every object in the file is scanned, so fonts are found wherever they are referenced from.
    for (Handle font : p_Pdf.getAllObjects()) {
        if (font.isDictionary() && font.getKey("/Type").isNameAndEquals("/Font")
            && font.getKey("/Subtype").isNameAndEquals("/Type0"))
            mapFont(font);
    }
}

} // namespace pdftounicode
