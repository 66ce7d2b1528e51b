/*
 * Keeps a paper's name and upright size; its QObject parent owns it.
 */
#include "paper.h"

Paper::Paper(QString p_Name, QObject *p_Parent, QSizeF p_Size)
    : QObject(p_Parent)
    , m_Name(p_Name)
    , m_Size(p_Size)
{
}
