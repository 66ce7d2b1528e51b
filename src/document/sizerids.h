#pragma once

// The numbers of the eight resize handles, top-left first, as the items that have them and the
// handles themselves (ResizeHandles) name them: one list, so a handle's number means the same to
// every kind.
struct SizerIds
{
    enum SizerId {
        TopLeft,
        Top,
        TopRight,
        Left,
        Right,
        BottomLeft,
        Bottom,
        BottomRight,
        SizerCount
    };
};
