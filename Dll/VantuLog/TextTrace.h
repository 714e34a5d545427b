// A record of the texts the program draws, for tests that check every window's
// texts: where each lies, what it belongs in, its colour and the colour of the
// pixels behind it. Off unless a test starts it; then the painters of every
// module (through the helpers below and TextTraceGdiplus.h) note each text
// they draw on the UI thread that started it.
//
// A text is noted on the window whose surface it is drawn on: the window of
// the device context when it is a window's, else the window being painted
// (WM_PAINT, WM_DRAWITEM) on this thread. A window's new paint replaces what
// it drew before, so the record holds what each window shows now.
#pragma once

#include <afx.h>
#include <windows.h>

#include <vector>

#include "VantuLogExport.h"

class VANTULOG_API CTextTrace
{
public:
    struct Entry
    {
        HWND window = NULL;   // the window on whose surface it is drawn
        CString text;
        RECT box = {};        // the text's lines (advance width by line height), client coordinates
        RECT ink = {};        // the pixels its drawing changed; empty when none did
        RECT owner = {};      // the area it belongs in, client coordinates; empty: the whole window
        COLORREF fore = 0;    // the text's colour
        BYTE foreAlpha = 255; // its opacity
        COLORREF back = 0;    // mean colour of the pixels behind its ink
        bool backKnown = false;
        int inkPixels = 0;
        std::vector<BYTE> inkMask; // over ink, row by row: 1 where the text put ink
        ULONGLONG sequence = 0; // drawing order
    };

    // Starts recording the paints of the calling thread (forgetting what was
    // recorded before), or stops it.
    static void Start();
    static void Stop();
    static bool IsOn();
    // What every window drew in its latest paint, in drawing order. A text drawn
    // off-screen learns the colour behind it here, from its window's pixels around
    // its ink as the window shows them now.
    static std::vector<Entry> Entries();
    static std::vector<Entry> EntriesOf(HWND window);

    // One text drawn on dc while recording: constructed just before drawing
    // (box and owner in dc's logical coordinates; colour as ARGB), Drawn just
    // after. Does nothing when the record is off.
    class VANTULOG_API CText
    {
    public:
        CText(HDC dc, LPCWSTR text, const RECT& box, const RECT* owner, DWORD argb);
        ~CText();
        // Where the text puts ink (device coordinates, the mask over that area),
        // for a drawing whose pixels cannot be read back (dc NULL).
        void SetInk(const RECT& ink, const std::vector<BYTE>& mask);
        void Drawn(HDC dc);

    private:
        CText(const CText&) = delete;
        CText& operator=(const CText&) = delete;

        void* m_pending;
    };
};

// DrawTextW, noted in the record. The area the text belongs in is rect (an
// empty rect: the window); its box follows format's alignment.
VANTULOG_API int TracedDrawText(HDC dc, LPCWSTR text, int length, LPRECT rect, UINT format);
