/*
 * Runs the print checks over a brochure scene. runPreflight makes a Checker and collects its
 * findings in order: first the document-wide orientation check, then the outside face, then the
 * inside. checkFace works out the trim rectangle from the current paper and the face's
 * orientation, and gets the fold lines and the bleed in export pixels. It then walks the face's
 * items in list order and sends each visible item to the checks for its type; a hidden item gets
 * only a "hidden" finding. areMetricCompatible matches two family names against fixed groups of
 * faces that share letter widths.
 */
#include "preflight.h"

#include "brochurescene.h"
#include "brochuretextitem.h"
#include "exporter.h"
#include "paper.h"
#include "pixmapitem.h"
#include "printexporter.h"
#include "shapeitem.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QRectF>

#include <cmath>

namespace {

// Free functions have no QObject tr(), so the texts are translated under the fixed context
// "Preflight".
QString tr(const char *p_Text)
{
    return QCoreApplication::translate("Preflight", p_Text);
}

// Millimetres to export pixels: 25.4 mm is one inch, so 25.4 mm gives exactly ExportDotsPerInch
// pixels. Every millimetre option is compared with scene rectangles in this unit.
qreal pixels(double p_Mm)
{
    return p_Mm / 25.4 * ExportDotsPerInch;
}

// Any side other than Inside is named the outside.
QString faceName(int p_Side)
{
    return p_Side == Inside ? tr("inside") : tr("outside");
}

// A label prefers the item's own name. Unnamed text shows its words with whitespace collapsed, cut
// to 29 characters plus an ellipsis when longer than 30. For example, 45 characters become 30. A
// shape of a kind not listed falls through to "An item".
QString itemLabel(QGraphicsItem *p_Item)
{
    if (auto *text = dynamic_cast<BrochureTextItem *>(p_Item)) {
        if (!text->itemName().isEmpty())
            return tr("Text \"%1\"").arg(text->itemName());
        QString words = text->toPlainText().simplified();
        if (words.size() > 30)
            words = words.left(29) + QChar(0x2026);
        return tr("Text \"%1\"").arg(words);
    }
    if (auto *picture = dynamic_cast<PixmapItem *>(p_Item)) {
        if (!picture->itemName().isEmpty())
            return tr("Picture \"%1\"").arg(picture->itemName());
        return tr("A picture");
    }
    if (auto *shape = dynamic_cast<ShapeItem *>(p_Item)) {
        if (!shape->itemName().isEmpty())
            return tr("Shape \"%1\"").arg(shape->itemName());
        switch (shape->kind()) {
        case ShapeItem::Rectangle:
            return tr("A rectangle");
        case ShapeItem::Ellipse:
            return tr("An ellipse");
        case ShapeItem::Line:
            return tr("A line");
        }
    }
    return tr("An item");
}

// Items of any other type count as visible.
bool isItemVisible(QGraphicsItem *p_Item)
{
    if (auto *text = dynamic_cast<BrochureTextItem *>(p_Item))
        return text->isItemVisible();
    if (auto *picture = dynamic_cast<PixmapItem *>(p_Item))
        return picture->isItemVisible();
    if (auto *shape = dynamic_cast<ShapeItem *>(p_Item))
        return shape->isItemVisible();
    return true;
}

// Where an item draws: a selectable picture's bounding rectangle has half a pixel of room around
// the picture for its selection frame.
QRectF drawnRect(QGraphicsItem *p_Item)
{
    if (auto *picture = dynamic_cast<PixmapItem *>(p_Item))
        return picture->mapRectToScene(QRectF(picture->offset(), QSizeF(picture->pixmap().size())));
    // A shape's bounding rectangle has room for picking up a thin line; the ink is less.
    if (auto *shape = dynamic_cast<ShapeItem *>(p_Item))
        return shape->drawnSceneRect();
    return p_Item->sceneBoundingRect();
}

// Drops everything from the first " [" on, so "Arial [Foundry]" becomes "Arial"; a name without it
// is only trimmed.
QString bareFamily(const QString &p_Family)
{
    const int foundry = p_Family.indexOf(QLatin1String(" ["));
    return (foundry < 0 ? p_Family : p_Family.left(foundry)).trimmed();
}

// Holds the scene and options by reference, so both must outlive it. Every add() appends one
// finding with no merging of duplicates, so the order of the checks is the order of the findings.
struct Checker
{
    BrochureScene &m_Scene;
    const PreflightOptions &m_Options;
    QVector<PreflightFinding> m_Findings;

    void add(PreflightFinding::Severity p_Severity, const QString &p_Kind, int p_Side,
             QGraphicsItem *p_Item, int p_Index, const QString &p_Message)
    {
        PreflightFinding finding;
        finding.m_Severity = p_Severity;
        finding.m_Kind = p_Kind;
        finding.m_Side = p_Side;
        finding.m_Item = p_Item;
        finding.m_Index = p_Index;
        finding.m_Message = p_Message;
        m_Findings.append(finding);
    }

    void checkPicture(int p_Side, PixmapItem *p_Item, int p_Index, const QString &p_Where)
    {
        // An empty placed size or crop ends the check with no finding, which also keeps the
        // divisions below from dividing by zero.
        const QSizeF placed = drawnRect(p_Item).size();
        const QSize own = p_Item->cropRect().size();
        if (placed.isEmpty() || own.isEmpty())
            return;
        // Crop pixels per export pixel, times ExportDotsPerInch, gives pixels per inch; the poorer
        // axis counts. For example, 600 crop pixels across a width of two inches' worth of export
        // pixels gives 300.
        const double ppi = qMin(own.width() / placed.width(), own.height() / placed.height())
            * ExportDotsPerInch;
        const QString message = tr("%1 on the %2 has %3 pixels per inch at its placed size")
                                    .arg(p_Where, faceName(p_Side))
                                    .arg(qRound(ppi));
        // At or above m_GoodPpi nothing is reported; exactly m_LowPpi is information, not a
        // warning.
        if (ppi < m_Options.m_LowPpi)
            add(PreflightFinding::Warning, QStringLiteral("resolution"), p_Side, p_Item, p_Index,
                message);
        else if (ppi < m_Options.m_GoodPpi)
            add(PreflightFinding::Information, QStringLiteral("resolution"), p_Side, p_Item,
                p_Index, message);
    }

    void checkText(int p_Side, QGraphicsItem *p_Item, int p_Index, const QString &p_Where,
                   const QRectF &p_Trim, const QVector<QLineF> &p_Folds)
    {
        // Each fold is tested in turn, and the first one that matches ends the check with a single
        // finding. The trim margin is looked at only when no fold matched.
        const QRectF box = drawnRect(p_Item);
        const qreal safe = pixels(m_Options.m_SafeMarginMm);
        for (const QLineF &fold : p_Folds) {
            // A fold with equal x ends is vertical and placed by its x; any other fold is placed
            // by its y1.
            const bool vertical = fold.x1() == fold.x2();
            const qreal at = vertical ? fold.x1() : fold.y1();
            const qreal from = vertical ? box.left() : box.top();
            const qreal to = vertical ? box.right() : box.bottom();
            // The comparisons are strict: an edge lying exactly on the fold is not a crossing. It
            // is 0 away from the fold, though, so it counts as within the safe margin whenever
            // that margin is above zero.
            if (from < at && to > at) {
                add(PreflightFinding::Warning, QStringLiteral("fold"), p_Side, p_Item, p_Index,
                    tr("%1 on the %2 crosses a fold").arg(p_Where, faceName(p_Side)));
                return;
            }
            if (qMin(qAbs(from - at), qAbs(to - at)) < safe) {
                add(PreflightFinding::Warning, QStringLiteral("safe-margin"), p_Side, p_Item,
                    p_Index,
                    tr("%1 on the %2 lies within %3 mm of a fold")
                        .arg(p_Where, faceName(p_Side))
                        .arg(m_Options.m_SafeMarginMm));
                return;
            }
        }
        // Only boxes wholly inside the trim are tested here; a box over an edge is left to
        // checkEdges. For example, with a 4 mm margin, a box 2 mm inside the left edge is
        // reported.
        if (p_Trim.contains(box) && !p_Trim.adjusted(safe, safe, -safe, -safe).contains(box))
            add(PreflightFinding::Warning, QStringLiteral("safe-margin"), p_Side, p_Item, p_Index,
                tr("%1 on the %2 lies within %3 mm of the trim")
                    .arg(p_Where, faceName(p_Side))
                    .arg(m_Options.m_SafeMarginMm));
    }

    void checkEdges(int p_Side, QGraphicsItem *p_Item, int p_Index, const QString &p_Where,
                    const QRectF &p_Trim, qreal p_Bleed)
    {
        const QRectF box = drawnRect(p_Item);
        // Only boxes that straddle the trim's edge go further; boxes wholly inside or wholly
        // outside the sheet are skipped.
        if (!box.intersects(p_Trim) || p_Trim.contains(box))
            return;
        if (p_Bleed <= 0) {
            add(PreflightFinding::Warning, QStringLiteral("no-bleed"), p_Side, p_Item, p_Index,
                tr("%1 on the %2 reaches beyond the sheet, but the bleed is 0 mm")
                    .arg(p_Where, faceName(p_Side)));
            return;
        }
        // Over an edge but short of the bleed's outer edge: the trim cuts it, and a cut a little
        // off shows where it ends.
        const QRectF bleed = p_Trim.adjusted(-p_Bleed, -p_Bleed, p_Bleed, p_Bleed);
        // An edge exactly at or beyond the bleed's outer edge fills the bleed. A box that fills
        // the bleed on one side but falls short on another is still reported.
        const bool shortLeft = box.left() < p_Trim.left() && box.left() > bleed.left();
        const bool shortRight = box.right() > p_Trim.right() && box.right() < bleed.right();
        const bool shortTop = box.top() < p_Trim.top() && box.top() > bleed.top();
        const bool shortBottom = box.bottom() > p_Trim.bottom() && box.bottom() < bleed.bottom();
        if (shortLeft || shortRight || shortTop || shortBottom)
            add(PreflightFinding::Warning, QStringLiteral("cut"), p_Side, p_Item, p_Index,
                tr("%1 on the %2 is partly outside the sheet but does not fill the bleed: "
                   "it will be cut")
                    .arg(p_Where, faceName(p_Side)));
    }

    // A framed text grows downward as it is typed, so its end may slip off the sheet unseen.
    void checkFrame(int p_Side, BrochureTextItem *p_Item, int p_Index, const QString &p_Where,
                    const QRectF &p_Trim)
    {
        // Text with a frame width of zero or less is skipped, as is every item when there is no
        // trim (no paper).
        if (p_Item->frameWidth() <= 0 || p_Trim.isEmpty())
            return;
        const QRectF box = drawnRect(p_Item);
        // Only the bottom edge is tested, and only for a box that crosses it; a box lying wholly
        // below the sheet is not reported here.
        if (box.top() < p_Trim.bottom() && box.bottom() > p_Trim.bottom())
            add(PreflightFinding::Warning, QStringLiteral("overflow"), p_Side, p_Item, p_Index,
                tr("%1 on the %2 runs past the bottom of the sheet")
                    .arg(p_Where, faceName(p_Side)));
    }

    void checkFont(int p_Side, BrochureTextItem *p_Item, int p_Index, const QString &p_Where)
    {
        const QFont font = p_Item->font();
        // QFontInfo names the family actually matched. When it equals the requested family,
        // ignoring case, the font is installed and nothing is reported.
        const QString substitute = QFontInfo(font).family();
        if (substitute.compare(font.family(), Qt::CaseInsensitive) == 0)
            return;
        // A stand-in of the same widths breaks every line where the missing face would: the
        // brochure prints as laid out, only the letter shapes differ a little.
        if (areMetricCompatible(font.family(), substitute))
            add(PreflightFinding::Information, QStringLiteral("font"), p_Side, p_Item, p_Index,
                tr("%1 on the %2 uses the font \"%3\", which is not installed; \"%4\", which has "
                   "the same letter widths, is used instead")
                    .arg(p_Where, faceName(p_Side), font.family(), substitute));
        else
            add(PreflightFinding::Warning, QStringLiteral("font"), p_Side, p_Item, p_Index,
                tr("%1 on the %2 uses the font \"%3\", which is not installed; \"%4\" is used "
                   "instead")
                    .arg(p_Where, faceName(p_Side), font.family(), substitute));
    }

    void checkFace(int p_Side)
    {
        const QList<QGraphicsItem *> &items
            = p_Side == Inside ? m_Scene.m_InsideItems : m_Scene.m_OutsideItems;
        // With no current paper, the size is an invalid QSizeF with negative sides, so the trim
        // below is empty. The edge and frame checks are then skipped, and the trim-margin test
        // cannot succeed.
        const QSizeF paper = m_Scene.currentPaper() >= 0
            ? m_Scene.getPaper(m_Scene.currentPaper())->m_Size
            : QSizeF();
        // The paper's sides are truncated to whole units and put short side first. A landscape
        // face (any orientation other than vertical) transposes this upright size.
        const QSizeF upright(std::trunc(qMin(paper.width(), paper.height())),
                             std::trunc(qMax(paper.width(), paper.height())));
        const bool portrait = m_Scene.orientation(static_cast<SideType>(p_Side)) == Qt::Vertical;
        const QRectF trim(QPointF(0, 0), portrait ? upright : upright.transposed());
        const auto foldLines = m_Scene.foldGeometry().foldLines(
            trim, portrait ? Qt::Vertical : Qt::Horizontal, static_cast<SideType>(p_Side));
        const QVector<QLineF> folds(foldLines.begin(), foldLines.end());
        // The document's bleed, or the default when the document has none, in export pixels.
        const qreal bleed = pixels(m_Scene.bleedMm().value_or(BrochureScene::DefaultBleedMm));
        int visible = 0;
        // The index stored with a finding is the item's position in the face's list, so hidden
        // items still take up an index.
        for (int i = 0; i < items.size(); ++i) {
            QGraphicsItem *item = items.at(i);
            const QString where = itemLabel(item);
            if (!isItemVisible(item)) {
                add(PreflightFinding::Information, QStringLiteral("hidden"), p_Side, item, i,
                    tr("%1 on the %2 is hidden and will not be printed")
                        .arg(where, faceName(p_Side)));
                continue;
            }
            ++visible;
            // The checks follow the item's type. A picture is checked for resolution. Text is
            // checked against folds and trim, for its font, and for its frame. A shape gets the
            // fold and trim checks, as text does. Any visible item is also checked at the sheet's
            // edges when there is a trim.
            if (auto *picture = dynamic_cast<PixmapItem *>(item))
                checkPicture(p_Side, picture, i, where);
            if (auto *text = dynamic_cast<BrochureTextItem *>(item)) {
                checkText(p_Side, item, i, where, trim, folds);
                checkFont(p_Side, text, i, where);
                checkFrame(p_Side, text, i, where, trim);
            }
            // A band, frame or divider across a fold or at the trim moves when the sheet is
            // folded or cut a little off, as text does.
            if (dynamic_cast<ShapeItem *>(item))
                checkText(p_Side, item, i, where, trim, folds);
            if (!trim.isEmpty())
                checkEdges(p_Side, item, i, where, trim, bleed);
        }
        // The count covers every item that is not hidden, whether or not it lies on the sheet.
        if (visible == 0)
            add(PreflightFinding::Warning, QStringLiteral("empty-face"), p_Side, nullptr, -1,
                tr("The %1 has nothing on it that will be printed").arg(faceName(p_Side)));
    }
};

} // namespace

// True only when both names, with any foundry suffix removed and ignoring case, appear in the same
// row. A name matches itself only if it is listed. For example, "Calibri" with "Carlito" is true,
// while "Arial" with "Carlito" is false.
bool areMetricCompatible(const QString &p_Requested, const QString &p_Used)
{
    // Each row: faces of one set of letter widths, the original first.
    static const char *const groups[][10] = {
        { "Arial", "Helvetica", "Liberation Sans", "Arimo", "Albany", "Albany AMT", "Nimbus Sans",
          "Nimbus Sans L", "TeX Gyre Heros", nullptr },
        { "Arial Narrow", "Helvetica Narrow", "Liberation Sans Narrow", "Nimbus Sans Narrow",
          "TeX Gyre Heros Cn", nullptr },
        { "Times New Roman", "Times", "Liberation Serif", "Tinos", "Thorndale", "Thorndale AMT",
          "Nimbus Roman", "Nimbus Roman No9 L", "TeX Gyre Termes", nullptr },
        { "Courier New", "Courier", "Liberation Mono", "Cousine", "Cumberland", "Cumberland AMT",
          "Nimbus Mono PS", "Nimbus Mono L", "TeX Gyre Cursor", nullptr },
        { "Calibri", "Carlito", nullptr },
        { "Cambria", "Caladea", nullptr },
        { "Georgia", "Gelasio", nullptr },
        { "Symbol", "SymbolNeu", "Standard Symbols PS", "Standard Symbols L", nullptr },
        { "ITC Avant Garde Gothic", "Avant Garde", "URW Gothic", "URW Gothic L",
          "TeX Gyre Adventor", nullptr },
        { "ITC Bookman", "Bookman", "Bookman Old Style", "URW Bookman", "URW Bookman L",
          "TeX Gyre Bonum", nullptr },
        { "ITC Zapf Chancery", "Zapf Chancery", "Z003", "URW Chancery L", "TeX Gyre Chorus",
          nullptr },
        { "Palatino", "Palatino Linotype", "Book Antiqua", "P052", "URW Palladio L",
          "TeX Gyre Pagella", nullptr },
        { "New Century Schoolbook", "Century Schoolbook", "C059", "Century Schoolbook L",
          "TeX Gyre Schola", nullptr },
        { "ITC Zapf Dingbats", "Zapf Dingbats", "Dingbats", "D050000L", nullptr },
    };
    const QString requested = bareFamily(p_Requested);
    const QString used = bareFamily(p_Used);
    for (const auto &group : groups) {
        bool hasRequested = false;
        bool hasUsed = false;
        // Each row ends at a null pointer. The width of 10 allows nine names and the terminator,
        // which the first row uses in full.
        for (const char *const *name = group; *name; ++name) {
            hasRequested
                = hasRequested || requested.compare(QLatin1String(*name), Qt::CaseInsensitive) == 0;
            hasUsed = hasUsed || used.compare(QLatin1String(*name), Qt::CaseInsensitive) == 0;
        }
        if (hasRequested && hasUsed)
            return true;
    }
    return false;
}

QVector<PreflightFinding> runPreflight(BrochureScene &p_Scene, const PreflightOptions &p_Options)
{
    Checker checker { p_Scene, p_Options, {} };
    // Compared once for the whole document, with side -1 and no item.
    if (p_Scene.orientation(Inside) != p_Scene.orientation(Outside))
        checker.add(PreflightFinding::Warning, QStringLiteral("orientations"), -1, nullptr, -1,
                    tr("The outside and the inside have different orientations"));
    checker.checkFace(Outside);
    checker.checkFace(Inside);
    return checker.m_Findings;
}
