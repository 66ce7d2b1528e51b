#pragma once
// The controls of the ribbon's Shape tab, made in code by mainwindow_shapes.cpp; the window shows
// and edits the selected shapes with them.
#include <QIcon>

class ColorChooserButton;
class ColorListEditor;
class LengthSpinBox;
class QComboBox;
class QDial;
class QDoubleSpinBox;
class QToolButton;
class QWidget;

struct ShapeControls
{
    QWidget *m_Tab = nullptr;
    QToolButton *m_Remove = nullptr;
    QWidget *m_Look = nullptr; // fill, stroke, width, dash, corners
    ColorListEditor *m_FillBox = nullptr;
    ColorChooserButton *m_FillMore = nullptr;
    ColorListEditor *m_StrokeBox = nullptr;
    ColorChooserButton *m_StrokeMore = nullptr;
    LengthSpinBox *m_StrokeWidth = nullptr;
    QComboBox *m_Dash = nullptr;
    LengthSpinBox *m_Radius = nullptr;
    QWidget *m_Geometry = nullptr;
    LengthSpinBox *m_X = nullptr;
    LengthSpinBox *m_Y = nullptr;
    LengthSpinBox *m_Width = nullptr;
    LengthSpinBox *m_Height = nullptr;
    QToolButton *m_Lock = nullptr;
    QDial *m_Opacity = nullptr;
};

// The picture of a kind of shape (a ShapeItem::Kind, drawn by ShapeItem::kindIcon), for its ribbon
// button and its object-list rows.
QIcon shapeIcon(int p_Kind);
