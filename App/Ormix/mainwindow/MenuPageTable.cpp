#include "MenuPageTable.h"

#include <stdio.h>
#include <string.h>
#include <wchar.h>

namespace {

const wchar_t* const kLabels[kMenuPageCount][kMenuButtonsPerPage] = {
    /* 0 */ {L"Home", L"Import/Export", L"Save/Recall", L"EQ/Level", L".", L"Group", L".", L".", L"I/O Config", L"Quit"},
    /* 1 */ {L"Home", L"Import/Export Exit", L"Import", L"Export", L".", L".", L".", L".", L".", L"."},
    /* 2 */ {L"Home", L".", L"Save/Recall Exit", L"DSP Read", L"DSP Write", L".", L".", L".", L"Preset", L"."},
    /* 3 */ {L"Home", L"EQ/Level", L".", L"Device Exit", L"Add Device", L"Remove Device", L"Device Property", L".", L".", L"."},
    /* 4 */ {L"Home", L".", L".", L".", L".", L".", L".", L".", L".", L"."},
    /* 5 */ {L"Home", L"Make Group", L".", L".", L".", L".", L".", L".", L"Group Exit", L"."},
    /* 6 */ {L"Home", L".", L"Delete Group", L"Edit Label", L"Level", L".", L".", L".", L"Group Exit", L"."},
    /* 7 */ {L"Home", L".", L".", L".", L".", L".", L".", L".", L".", L"."},
    /* 8 */ {L"Home", L".", L".", L".", L".", L".", L".", L".", L"I/O Config Exit", L"."},
    /* 9 */ {L"Home", L".", L".", L".", L".", L".", L".", L".", L".", L"."},
    /* 10 */ {L"Home", L"Save", L"Recall", L"Delete", L"Batch Save", L".", L".", L".", L"Preset Exit", L"."},
    /* 11 */ {L"Home", L"PEQ Exit", L".", L".", L"Band Bypass", L"Band Flat", L"All Bypass", L"All Flat", L".", L"."},
    /* 12 */ {L"Home", L"Crossover Exit", L"Low Pass", L"Band Pass", L"High Pass", L"All Pass", L".", L".", L".", L"."},
    /* 13 */ {L"Home", L"Geq Exit", L".", L".", L"Band Bypass", L"Band Flat", L"All Bypass", L"All Flat", L".", L"."},
    /* 14 */ {L"Home", L"Limiter Exit", L".", L".", L".", L".", L".", L".", L".", L"."},
    /* 15 */ {L"Home", L"Level Exit", L".", L".", L".", L".", L"Mute", L"All Mute", L".", L"."},
    /* 16 */ {L"Home", L"Level Exit", L".", L".", L".", L".", L"Mute", L"All Mute", L".", L"."},
    /* 17 */ {L"Home", L".", L"Edit Label", L".", L"Device Control", L"Detect All Device", L"Send Signal", L"Clear ID", L"IO Config Exit", L"."},
    /* 18 */ {L"Home", L"18-1", L"18-2", L"18-3", L"18-4", L"18-5", L"18-6", L"18-7", L"18-8", L"18-9"},
    /* 19 */ {L"Home", L"19-1", L"19-2", L"19-3", L"19-4", L"19-5", L"19-6", L"19-7", L"19-8", L"19-9"},
    /* 20 */ {L"Home", L".", L"Copy", L"Cut", L"Paste", L".", L"Replace", L"Batch Replace", L".", L"Copy/Paste Exit"},
    /* 21 */ {L"Home", L"PEQ Exit", L".", L"Level/Delay", L"Band Bypass", L"Band Flat", L"All Bypass", L"All Flat", L".", L"."},
    /* 22 */ {L"Home", L"Crossover Exit", L".", L"Band Pass", L".", L".", L".", L".", L".", L"."},
    /* 23 */ {L"Home", L"PEQ Exit", L".", L"Level/Delay", L"Band Bypass", L"Band Flat", L"All Bypass", L"All Flat", L".", L"."},
    /* 24 */ {L"Home", L".", L"Edit Label", L".", L"Device Control", L"Detect All Device", L"Send Signal", L"Clear ID", L"IO Config Exit", L"."},
    /* 25 */ {L"Home", L"Level Exit", L".", L".", L"Device Control", L".", L"Mute", L"All Mute", L".", L"."},
};

struct Special
{
    int page, button, target;
    int children[6];  // -1 ends the list
};

// Records whose target is not their own page or that have children.
const Special kSpecials[] = {
    {0, 1, 1, {0, -1}},
    {0, 2, 2, {0, -1}},
    {0, 3, -1, {2, 3, 4, 5, 6, 7}},
    {0, 4, 4, {-1}},
    {0, 5, 5, {0, -1}},
    {0, 6, 6, {-1}},
    {0, 7, 7, {-1}},
    {0, 8, -1, {0, -1}},
    {0, 9, 9, {-1}},
    {2, 8, 10, {1, -1}},
    {3, 1, 11, {2, 3, 4, 5, 6, 7}},
    {3, 9, 0, {-1}},
    {6, 4, -1, {-1}},
    {10, 8, 2, {0, -1}},
    {20, 9, 20, {0, -1}},
};

// The Exit buttons: back to page 0, enabling "Main".
const int kExits[][2] = {{1, 1}, {2, 2}, {3, 3}, {5, 8}, {6, 8}, {8, 8}, {11, 1}, {12, 1}, {13, 1},
                         {14, 1}, {15, 1}, {16, 1}, {17, 8}, {21, 1}, {22, 1}, {23, 1}, {24, 8}, {25, 1}};

bool BuildTable()
{
    for (int page = 0; page < kMenuPageCount; ++page) {
        for (int button = 0; button < kMenuButtonsPerPage; ++button) {
            MenuPageButton& r = MenuPageTable[page * kMenuButtonsPerPage + button];
            r.page = page;
            r.button = button;
            r.target = page;
            if (page == 6)
                swprintf(r.key, 16, L"Group %d-%d", page, button);
            else
                swprintf(r.key, 16, L"%d-%d", page, button);
            wcsncpy(r.label, kLabels[page][button], 23);
            r.label[23] = 0;
            for (int& c : r.children)
                c = -1;
            if (button == 0) {
                // "Home": page 0 and the Main page, but pages 18-20 stay where they are.
                r.target = (page >= 18 && page <= 20) ? page : 0;
                r.children[0] = 0;
            }
        }
    }
    for (const auto& e : kExits) {
        MenuPageButton& r = MenuPageTable[e[0] * kMenuButtonsPerPage + e[1]];
        r.target = 0;
        r.children[0] = 0;
    }
    for (const Special& s : kSpecials) {
        MenuPageButton& r = MenuPageTable[s.page * kMenuButtonsPerPage + s.button];
        r.target = s.target;
        for (int i = 0; i < 6 && s.children[i] != -1; ++i)
            r.children[i] = s.children[i];
    }
    return true;
}

}  // namespace

MenuPageButton MenuPageTable[kMenuRecordCount];
static const bool gMenuTableBuilt = BuildTable();

MenuPageButton* FindMenuRecord(int page, int button)
{
    (void)gMenuTableBuilt;
    if (page < 0 || page >= kMenuPageCount || button < 0 || button >= kMenuButtonsPerPage)
        return NULL;
    return &MenuPageTable[page * kMenuButtonsPerPage + button];
}

bool IsDisabledMenuLabel(const wchar_t* label)
{
    return label && wcscmp(label, L".") == 0;
}
