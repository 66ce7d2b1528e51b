#pragma once
#include "sidetype.h"

#include <QImage>
#include <QPolygonF>
#include <QTimer>
#include <QVector>
#include <QWidget>

#include <array>

class BrochureScene;
class QLabel;

// The brochure as it will be held, drawn from its two faces and where they fold: closed from the
// front (the cover) and from the back, with the cover opened over the flap, and opened out flat.
// A window of its own beside the editor; it follows the document as it is edited.
//
// Which panel is which is FoldGeometry::roles(); for equal thirds and a roll fold: on the outside
// face the panels are [flap that folds in | back | cover], on the inside face [behind the cover |
// middle | behind the flap], left to right on a landscape sheet and top to bottom on a portrait one
// (a portrait brochure opens upwards like a letter, so the cover is the bottom panel of its outside
// face).
class FoldedPreview : public QWidget
{
    Q_OBJECT
public:
    enum View { ClosedFront, ClosedBack, FirstOpening, FullyOpen };
    static constexpr int ViewCount = 4;

    // One panel as a view shows it: which one, and the four corners it is drawn into (top-left,
    // top-right, bottom-right, bottom-left of the flat panel).
    struct Piece
    {
        SideType m_Side;
        int m_Panel;
        QPolygonF m_Quad;
    };

    explicit FoldedPreview(BrochureScene *p_Scene, QWidget *p_Parent = nullptr);

    // The three panels of a face, flat, at p_Scale device pixels per scene unit: what the face
    // exports, cut at the folds. The document is not touched: the face shown, the selection and
    // a text being typed in stay as they are.
    static std::array<QImage, 3> facePanels(BrochureScene &p_Scene, SideType p_Side, qreal p_Scale);
    // Paints the items face p_Side prints that reach into p_Clip (scene units) with p_Painter,
    // which maps scene units to its device, as the export draws them.
    static void paintFace(BrochureScene &p_Scene, SideType p_Side, QPainter &p_Painter,
                          const QRectF &p_Clip);

    QImage view(View p_View) const { return m_Views.at(p_View); }
    QVector<Piece> pieces(View p_View) const { return m_Pieces.at(p_View); }
    // The height (landscape) or width (portrait) of a panel in the views, in pixels.
    void setPanelSize(int p_Pixels);

public slots:
    // Draws the views anew now.
    void refresh();
    // Draws them anew once the document has been still for a moment: typing or dragging sends
    // many changes, one drawing after them is enough.
    void scheduleRefresh();

protected:
    void showEvent(QShowEvent *p_Event) override;

private:
    void compose(View p_View, const std::array<QImage, 3> &p_Outside,
                 const std::array<QImage, 3> &p_Inside, bool p_Portrait);

    BrochureScene *m_Scene;
    QTimer m_Timer;
    int m_PanelSize = 300;
    std::array<QImage, ViewCount> m_Views;
    std::array<QVector<Piece>, ViewCount> m_Pieces;
    std::array<QLabel *, ViewCount> m_Labels {};
    std::array<QLabel *, ViewCount> m_Captions {};
};
