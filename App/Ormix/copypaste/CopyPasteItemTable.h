// The thirteen items of copy and paste: their captions, the parameter image
// data each one carries from the source channel to a target channel, and the
// frames that send it. An item has a copy-side id (1001-1013) and a
// paste-side id (the copy-side id plus 1000).
#pragma once

#include <afx.h>

#include <cstddef>
#include <vector>

#include "ModelRules.h"

class CDSPDataBase;

// The paste-side id of INPUT ROUTING, after whose store the device list refreshes.
enum { PASTE_ITEM_INPUT_ROUTING = COPY_ITEM_INPUT_ROUTING + PASTE_ITEM_OFFSET };

// One frame an item sends per target; its channel is the target's channel block.
struct CopyPasteFrame
{
    UINT blockCode;
    int dbIndex;
    int index;
    UINT sendClass;
};

// TRUE when a parameter image holds the channel block and side: anything else
// is no place to copy from (its readers leave their values at 0).
bool IsCopySourceInImage(int channel, int side);

// The caption of a copy-side or paste-side id; NULL outside both ranges.
LPCWSTR GetCopyPasteItemCaption(int id);

// The frames of a paste-side id for a target on that side, in sending
// order; empty for an id outside 2001-2013.
std::vector<CopyPasteFrame> GetCopyPasteItemFrames(int pasteId, int side);

// Copies the image data that frame number entry of the item sends, from the
// source position into the target position. Values go over field for field,
// without conversion. The limiter's record travels whole with its first frame.
void CopyPasteItemEntry(int pasteId, std::size_t entry, CDSPDataBase& source, int sourceChannel, int sourceSide,
                        CDSPDataBase& target, int targetChannel, int targetSide);
