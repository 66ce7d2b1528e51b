#pragma once
#include <QObject>

// Qt's connect() links a new connection into the sender's list before it makes the receiver's
// record of its senders, and frees the connection when making that record fails for want of
// memory: the sender keeps a freed connection, and destroying it crashes. An item's constructor
// that connects other objects to it calls this first. The receiver's first connection then has
// the item as its sender too, which makes the record before anything is linked; the connection
// itself goes at once, the record stays.
inline void makeReceiverRecord(QObject *p_Receiver)
{
    QObject::disconnect(QObject::connect(p_Receiver, &QObject::destroyed, p_Receiver, [] {}));
}
