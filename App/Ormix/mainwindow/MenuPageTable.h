// The task-bar menu: 26 pages of 10 buttons, stored page after page, so record r
// is button r % 10 of page r / 10. Writable: pressing "EQ/Level" (0-3) and the
// group menu's "Level" (6-4) rewrites their children first.
#pragma once
#include <windows.h>

enum { kMenuPageCount = 26, kMenuButtonsPerPage = 10, kMenuRecordCount = kMenuPageCount * kMenuButtonsPerPage };

struct MenuPageButton
{
    int page;
    int button;
    int target;         // the page a press shows; the own page for a command; -1: decided when pressed
    wchar_t key[16];    // the task-bar tab's alias: "0-3", "Group 6-2"
    wchar_t label[24];  // text and tooltip; "." marks a disabled button without a function
    int children[10];   // client page ids a page change enables and refreshes, in order; -1 = none
};

extern MenuPageButton MenuPageTable[kMenuRecordCount];

// The record of (page, button), or NULL outside the table: callers never index it themselves.
MenuPageButton* FindMenuRecord(int page, int button);
bool IsDisabledMenuLabel(const wchar_t* label);
