// Resource ids of the block views' pictures (resource type "JPG").
#pragma once

#define IDR_JPG_LIMITER_BACKGROUND 155
#define IDR_JPG_KNOB_LYING 156
#define IDR_JPG_KNOB_UPRIGHT 158
#define IDR_JPG_CANVAS_BACKGROUND 176
