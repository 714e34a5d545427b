// Face bitmaps of the skinned-button tests (40 x 20, white mark at the top-left).
#pragma once
#define IDB_FACE_NORMAL 101
#define IDB_FACE_DOWN 102
#define IDB_FACE_OVER 103
#define IDB_FACE_DISABLED 104
#define IDB_FACE_FOCUS 105
#define IDB_FACE_MISSING 199

#define FACE_NORMAL_RGB RGB(0x33, 0x66, 0xCC)
#define FACE_DOWN_RGB RGB(0x1F, 0x3D, 0x7A)
#define FACE_OVER_RGB RGB(0x66, 0xA3, 0xFF)
#define FACE_DISABLED_RGB RGB(0x99, 0x99, 0x99)
#define FACE_FOCUS_RGB RGB(0x33, 0xAA, 0x55)
