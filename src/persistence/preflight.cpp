#include "preflight.h"

#include "brochurescene.h"
#include "documentitem.h"
#include "exporter.h"
#include "paper.h"
#include "printexporter.h"

#include <QCoreApplication>
#include <QRectF>

#include <cmath>

namespace {

QString tr(const char *p_Text)
{
    return QCoreApplication::translate("Preflight", p_Text);
}

qreal pixels(double p_Mm)
{
    return p_Mm / 25.4 * ExportDotsPerInch;
}

QString faceName(int p_Side)
{
    return p_Side == Inside ? tr("inside") : tr("outside");
}

QString itemLabel(QGraphicsItem *p_Item)
{
    if (const DocumentItem *item = DocumentItem::of(p_Item))
        return item->describe();
    return tr("An item");
}

// Where an item draws.
QRectF drawnRect(QGraphicsItem *p_Item)
{
    if (const DocumentItem *item = DocumentItem::of(p_Item))
        return item->inkRect();
    return p_Item->sceneBoundingRect();
}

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

    void checkText(int p_Side, QGraphicsItem *p_Item, int p_Index, const QString &p_Where,
                   const QRectF &p_Trim, const QVector<QLineF> &p_Folds)
    {
        const QRectF box = drawnRect(p_Item);
        const qreal safe = pixels(m_Options.m_SafeMarginMm);
        for (const QLineF &fold : p_Folds) {
            const bool vertical = fold.x1() == fold.x2();
            const qreal at = vertical ? fold.x1() : fold.y1();
            const qreal from = vertical ? box.left() : box.top();
            const qreal to = vertical ? box.right() : box.bottom();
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

    void checkFace(int p_Side)
    {
        const QList<QGraphicsItem *> &items
            = p_Side == Inside ? m_Scene.m_InsideItems : m_Scene.m_OutsideItems;
        const QSizeF paper = m_Scene.currentPaper() >= 0
            ? m_Scene.getPaper(m_Scene.currentPaper())->m_Size
            : QSizeF();
        const QSizeF upright(std::trunc(qMin(paper.width(), paper.height())),
                             std::trunc(qMax(paper.width(), paper.height())));
        const bool portrait = m_Scene.orientation(static_cast<SideType>(p_Side)) == Qt::Vertical;
        const QRectF trim(QPointF(0, 0), portrait ? upright : upright.transposed());
        const auto foldLines = m_Scene.foldGeometry().foldLines(
            trim, portrait ? Qt::Vertical : Qt::Horizontal, static_cast<SideType>(p_Side));
        const QVector<QLineF> folds(foldLines.begin(), foldLines.end());
        const qreal bleed = pixels(m_Scene.bleedMm().value_or(BrochureScene::DefaultBleedMm));
        int visible = 0;
        for (int i = 0; i < items.size(); ++i) {
            QGraphicsItem *item = items.at(i);
            const QString where = itemLabel(item);
            if (!DocumentItem::isShownByUser(item)) {
                add(PreflightFinding::Information, QStringLiteral("hidden"), p_Side, item, i,
                    tr("%1 on the %2 is hidden and will not be printed")
                        .arg(where, faceName(p_Side)));
                continue;
            }
            ++visible;
            // Text, bands, frames and dividers across a fold or at the trim move when the sheet
            // is folded or cut a little off.
            const DocumentItem *document = DocumentItem::of(item);
            if (!document || document->keepsClearOfFolds())
                checkText(p_Side, item, i, where, trim, folds);
            if (document) {
                ItemCheckContext context;
                context.m_Where = where;
                context.m_Face = faceName(p_Side);
                context.m_Trim = trim;
                context.m_DotsPerInch = ExportDotsPerInch;
                context.m_LowPpi = m_Options.m_LowPpi;
                context.m_GoodPpi = m_Options.m_GoodPpi;
                for (const ItemFinding &finding : document->preflightFindings(context))
                    add(finding.m_Warning ? PreflightFinding::Warning
                                          : PreflightFinding::Information,
                        finding.m_Kind, p_Side, item, i, finding.m_Message);
            }
            if (!trim.isEmpty())
                checkEdges(p_Side, item, i, where, trim, bleed);
        }
        if (visible == 0)
            add(PreflightFinding::Warning, QStringLiteral("empty-face"), p_Side, nullptr, -1,
                tr("The %1 has nothing on it that will be printed").arg(faceName(p_Side)));
    }
};

} // namespace

QVector<PreflightFinding> runPreflight(BrochureScene &p_Scene, const PreflightOptions &p_Options)
{
    Checker checker { p_Scene, p_Options, {} };
    if (p_Scene.orientation(Inside) != p_Scene.orientation(Outside))
        checker.add(PreflightFinding::Warning, QStringLiteral("orientations"), -1, nullptr, -1,
                    tr("The outside and the inside have different orientations"));
    checker.checkFace(Outside);
    checker.checkFace(Inside);
    return checker.m_Findings;
}
