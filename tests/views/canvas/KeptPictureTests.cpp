// A band knob or value label drawn from its kept picture shows the pixels it
// shows drawn directly, wherever it stands (fractions of a pixel, a shifted
// graphics) and in each state, and leaves the graphics set as drawing it
// directly does; the picture follows every change of what it shows. The text
// record draws directly, so it notes the texts at every paint.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "CanvasTestSupport.h"
#include "KeptPicture.h"
#include "TextTrace.h"
#include "UIObjectButtonBand.h"
#include "UIObjectButtonState.h"

using namespace UXK;
using namespace Gdiplus;

namespace {

const ARGB kBehind = 0xFF101418;
const int kSide = 96;

// The pixels of a picture that starts in kBehind, drawn on by draw through a
// graphics shifted by (dx, dy) and in the smoothing mode given; and the
// smoothing mode and text hint draw left set.
struct Drawn {
    std::vector<ARGB> pixels;
    SmoothingMode smoothing;
    TextRenderingHint hint;
};

Drawn DrawOn(float dx, float dy, SmoothingMode smoothing, const std::function<void(Graphics*)>& draw)
{
    Drawn d;
    d.pixels.assign(kSide * kSide, kBehind);
    Bitmap bitmap(kSide, kSide, kSide * 4, PixelFormat32bppPARGB, reinterpret_cast<BYTE*>(d.pixels.data()));
    {
        Graphics g(&bitmap);
        g.SetSmoothingMode(smoothing);
        g.TranslateTransform(dx, dy);
        draw(&g);
        d.smoothing = g.GetSmoothingMode();
        d.hint = g.GetTextRenderingHint();
    }
    return d;
}

// The largest difference of a colour channel, and how many pixels of a differ
// from what was behind (the knob's).
void Compare(const std::vector<ARGB>& a, const std::vector<ARGB>& b, int& largest, int& drawn)
{
    largest = 0;
    drawn = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] != kBehind)
            ++drawn;
        for (int shift = 0; shift < 32; shift += 8)
            largest = std::max(largest, std::abs(static_cast<int>((a[i] >> shift) & 0xFF) -
                                                 static_cast<int>((b[i] >> shift) & 0xFF)));
    }
}

// The object drawn directly (with the text record on, which draws directly)
// beside the same object drawn through its kept picture, `rounds` times (the
// second from the picture): they differ by 4 levels a channel at most (a
// picture's text meets the label's see-through box before the canvas does, and
// is rounded so), leave the graphics in the same smoothing mode and text hint,
// and the object drew at least minDrawn pixels.
void ExpectKeptAsDirect(const std::function<void(Graphics*)>& direct, const std::function<void(Graphics*)>& kept,
                        float dx, float dy, SmoothingMode smoothing, int minDrawn, int rounds)
{
    CTextTrace::Start();
    const Drawn d = DrawOn(dx, dy, smoothing, direct);
    CTextTrace::Stop();
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round == 0 ? "picture made" : "picture kept");
        const Drawn k = DrawOn(dx, dy, smoothing, kept);
        int largest = 0, drawn = 0;
        Compare(d.pixels, k.pixels, largest, drawn);
        EXPECT_LE(largest, 4);
        EXPECT_GE(drawn, minDrawn);
        EXPECT_EQ(k.smoothing, d.smoothing);
        EXPECT_EQ(k.hint, d.hint);
    }
}

struct Knob {
    PointF at{0, 0};
    SizeF size{24, 24};
    CUIObjectButtonBand knob{6, at, size, DrawShape::ButtonBand};
    explicit Knob(const RectF& where)
    {
        RectF r = where;
        knob.Init(DrawShape::ButtonBand, r);
        knob.SetFillColor(0xFF2060D0);
    }
};

TEST(KeptPicture, AKnobFromItsPictureShowsWhatItShowsDrawnDirectly)
{
    struct Case {
        const char* name;
        RectF where;
        float dx, dy;
        UINT state;
        SmoothingMode smoothing;
    } cases[] = {
        {"whole pixels", RectF(30, 30, 24, 24), 0, 0, 0, SmoothingModeAntiAlias},
        {"fractions of a pixel", RectF(30.3f, 29.6f, 24, 24), 0, 0, 0, SmoothingModeAntiAlias},
        {"a graphics shifted by whole pixels", RectF(20.5f, 22.25f, 24, 24), 9, 7, 0, SmoothingModeAntiAlias},
        {"pressed: the larger white disc", RectF(30.7f, 30.2f, 24, 24), 0, 0, 1, SmoothingModeAntiAlias},
        {"pointer over: the gradient", RectF(30.1f, 30.9f, 24, 24), 0, 0, 3, SmoothingModeAntiAlias},
        {"a graphics that does not smooth", RectF(30.4f, 30.4f, 24, 24), 0, 0, 0, SmoothingModeNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Knob direct(c.where), kept(c.where);
        direct.knob.m_nButtonState = c.state;
        kept.knob.m_nButtonState = c.state;
        ExpectKeptAsDirect([&](Graphics* g) { direct.knob.Draw(g); }, [&](Graphics* g) { kept.knob.Draw(g); }, c.dx,
                           c.dy, c.smoothing, 300, 2);
    }
}

struct Label {
    PointF at{0, 0};
    SizeF size{56, 60};
    CUIObjectButtonState label{2, at, size, DrawShape::StatePeq};
    explicit Label(const RectF& where)
    {
        RectF r = where;
        label.Init(DrawShape::StatePeq, r);
        label.SetFillColor(0x803050A0);
    }
};

TEST(KeptPicture, AValueLabelFromItsPictureShowsWhatItShowsDrawnDirectly)
{
    struct Case {
        const char* name;
        RectF where;
        UINT state;
        float frequency;
        int bypass;
    } cases[] = {
        {"whole pixels", RectF(20, 16, 56, 60), 0, 1000, 0},
        {"fractions of a pixel, bypassed", RectF(20.4f, 16.7f, 56, 60), 0, 1000, 1},
        {"the selected band's larger font", RectF(20.6f, 16.2f, 56, 60), 1, 20000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Label direct(c.where), kept(c.where);
        for (Label* l : {&direct, &kept}) {
            float f = c.frequency, gain = -3.5f, q = 2.2f;
            l->label.ExchangeValues(f, gain, q, TRUE);
            l->label.SetBypass(c.bypass);
            l->label.m_nButtonState = c.state;
        }
        const auto drawDirect = [&](Graphics* g) { direct.label.Draw(g); };
        const auto drawKept = [&](Graphics* g) { kept.label.Draw(g); };
        ExpectKeptAsDirect(drawDirect, drawKept, 0, 0, SmoothingModeAntiAlias, 1500, 2);
        // A new value is drawn, not the kept picture.
        for (Label* l : {&direct, &kept}) {
            float f = 125, gain = 4.0f, q = 0.7f;
            l->label.ExchangeValues(f, gain, q, TRUE);
        }
        SCOPED_TRACE("after a new value");
        ExpectKeptAsDirect(drawDirect, drawKept, 0, 0, SmoothingModeAntiAlias, 1500, 1);
    }
}

TEST(KeptPicture, ThePictureFollowsWhatTheKnobShows)
{
    const RectF where(30.5f, 30.5f, 24, 24);
    struct Change {
        const char* name;
        std::function<void(CUIObjectButtonBand&)> apply;
    } changes[] = {
        {"moved by whole pixels", [](CUIObjectButtonBand& k) { k.SetPosition(RectF(36.5f, 27.5f, 24, 24)); }},
        {"moved by a fraction", [](CUIObjectButtonBand& k) { k.SetPosition(RectF(33.25f, 28.75f, 24, 24)); }},
        {"another colour", [](CUIObjectButtonBand& k) { k.SetFillColor(0xFFC03020); }},
        {"another number", [](CUIObjectButtonBand& k) { k.SetText(L"17"); }},
        {"number left out", [](CUIObjectButtonBand& k) { k.ShowNumber(false); }},
        {"pressed", [](CUIObjectButtonBand& k) { k.m_nButtonState = 1; }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        Knob direct(where), kept(where);
        DrawOn(0, 0, SmoothingModeAntiAlias, [&](Graphics* g) { kept.knob.Draw(g); });
        c.apply(direct.knob);
        c.apply(kept.knob);
        ExpectKeptAsDirect([&](Graphics* g) { direct.knob.Draw(g); }, [&](Graphics* g) { kept.knob.Draw(g); }, 0, 0,
                           SmoothingModeAntiAlias, 0, 1);
    }
}

TEST(KeptPicture, TheTextRecordNotesTheNumberAtEveryPaint)
{
    Knob k(RectF(30, 30, 24, 24));
    DrawOn(0, 0, SmoothingModeAntiAlias, [&](Graphics* g) { k.knob.Draw(g); });
    CTextTrace::Start();
    DrawOn(0, 0, SmoothingModeAntiAlias, [&](Graphics* g) { k.knob.Draw(g); });
    const std::vector<CTextTrace::Entry> entries = CTextTrace::Entries();
    CTextTrace::Stop();
    EXPECT_TRUE(std::any_of(entries.begin(), entries.end(),
                            [&](const CTextTrace::Entry& e) { return e.text == k.knob.GetText(); }))
        << entries.size() << " texts noted";
}

TEST(KeptPicture, AScalingGraphicsIsDrawnOnDirectly)
{
    CKeptPicture picture;
    int draws = 0;
    std::vector<ARGB> pixels(kSide * kSide, kBehind);
    Bitmap bitmap(kSide, kSide, kSide * 4, PixelFormat32bppPARGB, reinterpret_cast<BYTE*>(pixels.data()));
    Graphics g(&bitmap);
    g.ScaleTransform(1.5f, 1.5f);
    Graphics* seen = nullptr;
    for (int i = 0; i < 2; ++i)
        picture.Draw(&g, RectF(10, 10, 20, 20), 42, [&](Graphics* on) {
            ++draws;
            seen = on;
        });
    EXPECT_EQ(draws, 2);
    EXPECT_EQ(seen, &g);
}

} // namespace
