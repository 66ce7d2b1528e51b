#pragma once

// What the history keeps of one item of one kind beyond what every item has (ItemState keeps the
// position, opacity, name, lock and visibility): each kind has its own, made by
// DocumentItem::snapshot() and given back by DocumentItem::restore().
class ItemSnapshot
{
public:
    virtual ~ItemSnapshot() = default;
    // The ItemState::Aspect bits in which p_Other, a snapshot of the same kind, differs.
    virtual int differences(const ItemSnapshot &p_Other) const = 0;
};
