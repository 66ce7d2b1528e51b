#include "brochurescene.h"

QString BrochureScene::saveToXML()
{
    return QString();
}

void BrochureScene::loadFromXML(QString p_XML)
{
    Q_UNUSED(p_XML)
}
