// The canvas document: canvases and their object lists, creation by kind,
// unique names, hit tests, drawing, ownership, and the symbol file on disk.
#include <afxwin.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>

#include "../../support/memory/CommittedMemory.h"
#include "ArchiveBytes.h"
#include "CanvasFixture.h"
#include "UIObjectChartBase.h"
#include "UIObjectEllipse.h"
#include "UIObjectLine.h"
#include "UIObjectList.h"
#include "UIObjectRectangle.h"
#include "UIObjectTextEdit.h"
#include "UndoStack.h"

using namespace canvas2test;
using namespace Gdiplus;
using UXK::CUICanvas;
using UXK::CUIDocument;
using UXK::CUIObject;
using UXK::DrawShape;

namespace {

int g_alive = 0;
int g_draws = 0;

// A rectangle that counts its instances and its drawings.
class CountedRect : public UXK::CUIObjectRectangle {
public:
    explicit CountedRect(const RectF& rect) : CUIObjectRectangle(rect, DrawShape::Rectangle) { ++g_alive; }
    ~CountedRect() override { --g_alive; }
    void Draw(Graphics*) override { ++g_draws; }
};

int g_chartsAlive = 0;

// A chart as the program makes them: the canvas that made it deletes it.
class TestChart : public UXK::CUIObjectChartBase {
public:
    explicit TestChart(const RectF& rect) : CUIObjectChartBase(rect, DrawShape::Symbol) { ++g_chartsAlive; }
    ~TestChart() override { --g_chartsAlive; }
};

struct GdiplusScope {
    GdiplusScope() { UXK::StartGdiplus(); }
    ~GdiplusScope() { UXK::StopGdiplus(); }
};

class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_alive = 0;
        g_draws = 0;
        g_chartsAlive = 0;
        m_document = new CUIDocument;
        for (auto& canvas : m_canvases) {
            canvas.reset(new CUICanvas(m_document));
            m_document->AppendCanvas(canvas.get());
        }
        // The canvases in map order (by address).
        for (auto& entry : m_document->GetCanvasList())
            m_ordered.push_back(entry.first);
        m_document->SetCurrentCanvas(m_ordered[0]);
    }
    void TearDown() override
    {
        if (m_document != nullptr)
            m_document->Release();
        EXPECT_EQ(g_alive, 0);
    }

    CountedRect* Add(float x, float y, float w, float h, CUICanvas* canvas = nullptr)
    {
        CountedRect* object = new CountedRect(RectF(x, y, w, h));
        m_document->AppendObject(object, canvas);
        m_document->SetShapeName(object);
        return object;
    }

    GdiplusScope m_gdiplus;
    CUIDocument* m_document = nullptr;
    std::unique_ptr<CUICanvas> m_canvases[3];
    std::vector<CUICanvas*> m_ordered;
};

std::wstring TempPath(const wchar_t* name)
{
    wchar_t folder[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, folder);
    std::wstring path = std::wstring(folder) + L"ormix-canvas2-" + std::to_wstring(::GetCurrentProcessId());
    ::CreateDirectoryW(path.c_str(), nullptr);
    return path + L"\\" + name;
}

Bytes ReadFileBytes(const std::wstring& path)
{
    Bytes bytes;
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return bytes;
    BYTE buffer[4096];
    DWORD got = 0;
    while (::ReadFile(file, buffer, sizeof(buffer), &got, nullptr) && got > 0)
        bytes.insert(bytes.end(), buffer, buffer + got);
    ::CloseHandle(file);
    return bytes;
}

void WriteFileBytes(const std::wstring& path, const Bytes& bytes)
{
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    if (!bytes.empty())
        ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    ::CloseHandle(file);
}

} // namespace

TEST_F(DocumentTest, NamesAreTheKindAndTheFirstFreeNumber)
{
    CountedRect* first = Add(0, 0, 10, 10);
    CountedRect* second = Add(20, 0, 10, 10);
    EXPECT_EQ(first->GetShapeName(), CString(L"Rectangle1"));
    EXPECT_EQ(second->GetShapeName(), CString(L"Rectangle2"));
    first->SetShapeName(CString(L"Rectangle3"));
    CountedRect* third = Add(40, 0, 10, 10);
    EXPECT_EQ(third->GetShapeName(), CString(L"Rectangle4"));

    CString wanted(L"rectangle2");
    EXPECT_EQ(m_document->FindObject(wanted, nullptr), second);   // case ignored
    EXPECT_TRUE(m_document->CheckShapeName(wanted));
    CString empty;
    EXPECT_FALSE(m_document->CheckShapeName(empty));
    EXPECT_EQ(m_document->FindObject(wanted, m_ordered[1]), nullptr);
}

TEST_F(DocumentTest, ObjectAtFindsTheTopmostObjectThatIsNotRemoved)
{
    CountedRect* lower = Add(0, 0, 100, 100);
    CountedRect* upper = Add(50, 50, 100, 100);
    CPoint both(75, 75);
    CPoint lowerOnly(25, 25);
    CPoint none(300, 300);
    EXPECT_EQ(m_document->ObjectAt(both), upper);
    EXPECT_EQ(m_document->ObjectAt(lowerOnly), lower);
    EXPECT_EQ(m_document->ObjectAt(none), nullptr);

    m_document->RemoveObject(upper, 0);
    EXPECT_TRUE(upper->m_bRemoved);
    EXPECT_EQ(m_document->ObjectAt(both), lower);
    // Removed objects stay in the list and are counted, but not drawn.
    EXPECT_EQ(m_document->GetCanvasObjectList()->size(), 2u);
    EXPECT_EQ(m_document->GetShapeCount(DrawShape::Rectangle), 2);
    Bitmap bitmap(10, 10, PixelFormat32bppARGB);
    Graphics graphics(&bitmap);
    m_document->DrawCanvas(&graphics);
    EXPECT_EQ(g_draws, 1);
    m_document->DrawObject(&graphics, upper);   // the object named draws even removed
    EXPECT_EQ(g_draws, 3);

    m_document->DeleteObject(upper);
    EXPECT_EQ(m_document->GetCanvasObjectList()->size(), 1u);
    EXPECT_EQ(g_alive, 1);
}

TEST_F(DocumentTest, CanvasNavigationFollowsTheMapOrder)
{
    CUICanvas* a = m_ordered[0];
    CUICanvas* b = m_ordered[1];
    CUICanvas* c = m_ordered[2];
    EXPECT_EQ(m_document->GetCurrentCanvas(), a);
    EXPECT_EQ(m_document->GetPrevCanvas(), a);       // the first answers itself
    EXPECT_EQ(m_document->GetNextCanvas(), b);
    EXPECT_EQ(m_document->GetCurrentCanvas(), a);    // asking moves nothing
    EXPECT_EQ(m_document->MoveNextCanvas(), b);
    EXPECT_EQ(m_document->GetCurrentCanvas(), b);
    EXPECT_EQ(m_document->GetLastCanvas(), c);       // the last becomes current
    EXPECT_EQ(m_document->GetCurrentCanvas(), c);
    EXPECT_EQ(m_document->GetNextCanvas(), c);       // the last answers itself
    EXPECT_EQ(m_document->GetFirstCanvas(), a);
    EXPECT_EQ(m_document->GetCurrentCanvas(), c);    // the first does not become current
    EXPECT_EQ(m_document->MovePrevCanvas(), b);
    EXPECT_EQ(m_document->MoveFirstCanvas(), a);
    EXPECT_EQ(m_document->MoveLastCanvas(), c);

    CUICanvas stranger(m_document);
    EXPECT_EQ(m_document->SetCurrentCanvas(&stranger), c);
    EXPECT_EQ(m_document->SetCurrentCanvas(nullptr), nullptr);
    EXPECT_EQ(m_document->GetCurrentCanvas(), c);
    EXPECT_EQ(m_document->GetCanvasObjectList(&stranger), nullptr);
}

TEST_F(DocumentTest, AppendingACanvasAgainReleasesItsObjects)
{
    Add(0, 0, 10, 10, m_ordered[1]);
    Add(0, 0, 10, 10, m_ordered[1]);
    Add(0, 0, 10, 10, m_ordered[2]);
    EXPECT_EQ(g_alive, 3);
    m_document->SetModifiedFlag(FALSE);
    m_document->AppendCanvas(m_ordered[1]);
    EXPECT_EQ(g_alive, 1);
    EXPECT_TRUE(m_document->GetCanvasObjectList(m_ordered[1])->empty());
    EXPECT_EQ(m_document->GetCurrentCanvas(), m_ordered[1]);
    EXPECT_TRUE(m_document->GetModifiedFlag());

    m_document->ClearCanvasObject(m_ordered[2]);
    EXPECT_EQ(g_alive, 0);
    EXPECT_EQ(m_document->GetCanvasObjectList(m_ordered[2]), nullptr);
    m_document->ClearCanvas();
    EXPECT_TRUE(m_document->GetCanvasList().empty());
    EXPECT_FALSE(m_document->GetModifiedFlag());
    EXPECT_EQ(m_document->GetCurrentCanvas(), nullptr);
}

TEST_F(DocumentTest, CreateObjectMakesTheClassOfTheKind)
{
    struct Case {
        DrawShape kind;
        bool made;
        const char* name;
    };
    const Case cases[] = {
        {DrawShape::Rectangle, true, "Rectangle"}, {DrawShape::Ellipse, true, "Ellipse"},
        {DrawShape::TextEdit, true, "TextEdit"},   {DrawShape::Symbol, true, "Symbol"},
        {DrawShape::List, true, "List"},           {DrawShape::Line, false, ""},
        {DrawShape::Button, false, ""},            {DrawShape::Ole, false, ""},
    };
    size_t expected = 0;
    for (const Case& c : cases) {
        CUIObject* object = m_document->CreateObject(c.kind, CRect(1, 2, 31, 42));
        EXPECT_EQ(object != nullptr, c.made) << static_cast<int>(c.kind);
        if (object == nullptr)
            continue;
        ++expected;
        EXPECT_EQ(object->m_nKind, c.kind);
        EXPECT_EQ(RectText(object), "1,2,30,40");
        EXPECT_EQ(CStringA(object->GetShapeName()), CStringA(c.name));   // no number: no name given
        EXPECT_EQ(m_document->GetCanvasObjectList()->back(), object);
    }
    EXPECT_EQ(m_document->GetCanvasObjectList()->size(), expected);
}

TEST_F(DocumentTest, ReleaseFreesEveryObjectAndTheDestructorAloneFreesNone)
{
    for (CUICanvas* canvas : m_ordered)
        Add(0, 0, 10, 10, canvas);
    CUIDocument* copy = new CUIDocument(*m_document);   // shares the lists
    delete copy;                                        // frees nothing
    EXPECT_EQ(g_alive, 3);
    m_document->Release();
    m_document = nullptr;
    EXPECT_EQ(g_alive, 0);
}

TEST_F(DocumentTest, TheDocumentFreesItsGroupsButLeavesChartsToTheirCanvas)
{
    // A group that the library made, holding counted members.
    CUIObject* made = UXK::CUIToolBase::CreateUIObject(RectF(0, 0, 100, 100), DrawShape::List);
    auto* group = static_cast<UXK::CUIObjectList*>(made);
    group->MakeGroup(new CountedRect(RectF(10, 10, 5, 5)));
    m_document->AppendObject(group, nullptr);
    m_document->AdoptGroup(group);
    // A chart the program made, with a counted knob.
    TestChart* chart = new TestChart(RectF(0, 0, 50, 50));
    chart->MakeGroup(new CountedRect(RectF(1, 1, 5, 5)));
    m_document->AppendObject(chart, nullptr);
    EXPECT_TRUE(m_document->IsAdopted(group));
    EXPECT_FALSE(m_document->IsAdopted(chart));
    EXPECT_EQ(g_alive, 2);

    m_document->ClearCanvasObject();
    EXPECT_EQ(g_alive, 0);              // the members of both are freed
    EXPECT_FALSE(m_document->IsAdopted(group));
    EXPECT_EQ(g_chartsAlive, 1);        // the chart itself stays with its maker
    EXPECT_TRUE(chart->m_children.empty());
    delete chart;
}

TEST_F(DocumentTest, ClearingCanvasesOfGroupsDoesNotLeak)
{
    // Without the document deleting the groups it made, this loop would
    // leave every group's shell behind (tens of megabytes).
    auto cycle = [&] {
        for (int i = 0; i < 40; ++i) {
            m_document->CreateObject(DrawShape::List, CRect(0, 0, 10, 10));
            m_document->CreateObject(DrawShape::Symbol, CRect(0, 0, 5, 5));
        }
        m_document->ClearCanvasObject();
        m_document->AppendCanvas(m_ordered[0]);
    };
    for (int i = 0; i < 50; ++i)
        cycle();
    // Committed memory summed over the address space: Wine reports the
    // process counters' private bytes as 0.
    const SIZE_T before = TestMemory::CommittedBytes();
    for (int i = 0; i < 500; ++i)
        cycle();
    const SIZE_T after = TestMemory::CommittedBytes();
    const SIZE_T grown = after > before ? after - before : 0;
    EXPECT_LT(grown, SIZE_T(4) * 1024 * 1024) << "private bytes grew by " << grown;
}

TEST_F(DocumentTest, SymbolFileIsTheConcatenatedRecordsOfEveryCanvas)
{
    CUIDocument empty;
    std::wstring emptyPath = TempPath(L"empty.cbf");
    CString emptyName(emptyPath.c_str());
    EXPECT_TRUE(empty.Save(emptyName));
    EXPECT_TRUE(ReadFileBytes(emptyPath).empty());

    // Canvases in map order, objects in list order, removed ones included.
    m_document->CreateObject(DrawShape::Ellipse, CRect(5, 6, 25, 36));
    m_document->SetCurrentCanvas(m_ordered[2]);
    CUIObject* text = m_document->CreateObject(DrawShape::TextEdit, CRect(0, 0, 80, 20));
    text->SetText(CString(L"글자"));
    CUIObject* removed = m_document->CreateObject(DrawShape::Rectangle, CRect(1, 1, 2, 2));
    m_document->RemoveObject(removed, 0);
    m_document->SetCurrentCanvas(m_ordered[1]);
    CUIObject* group = m_document->CreateObject(DrawShape::List, CRect(100, 100, 200, 200));
    static_cast<UXK::CUIObjectList*>(group)->MakeGroup(
        UXK::CUIToolBase::CreateUIObject(RectF(120, 130, 10, 10), DrawShape::Rectangle));

    std::wstring path = TempPath(L"document.cbf");
    CString name(path.c_str());
    ASSERT_TRUE(m_document->Save(name));
    const Bytes file = ReadFileBytes(path);

    const Bytes expected = Store([&](CArchive& ar) {
        for (CUICanvas* canvas : m_ordered)
            for (CUIObject* object : *m_document->GetCanvasObjectList(canvas))
                object->Serialize(ar);
    });
    EXPECT_EQ(ToHex(file), ToHex(expected));
    // Each record starts with its kind: the first is the ellipse (4).
    ASSERT_GE(file.size(), 4u);
    EXPECT_EQ(ToHex(Bytes(file.begin(), file.begin() + 4)), "04 00 00 00");
}

TEST_F(DocumentTest, LoadRestoresTheObjectsIntoTheCurrentCanvas)
{
    m_document->CreateObject(DrawShape::Rectangle, CRect(10, 10, 60, 40));
    CUIObject* group = m_document->CreateObject(DrawShape::List, CRect(0, 0, 90, 90));
    static_cast<UXK::CUIObjectList*>(group)->MakeGroup(
        UXK::CUIToolBase::CreateUIObject(RectF(20, 20, 10, 10), DrawShape::Ellipse));
    CUIObject* line = UXK::CUIToolBase::CreateUIObject(RectF(1, 2, 3, 4), DrawShape::Line);
    m_document->AppendObject(line, nullptr);
    m_document->SetShapeName(line);
    std::wstring path = TempPath(L"restore.cbf");
    CString name(path.c_str());
    ASSERT_TRUE(m_document->Save(name));
    const Bytes saved = ReadFileBytes(path);

    CUIDocument other;
    CUICanvas first(&other), second(&other);
    other.AppendCanvas(&first);
    other.AppendCanvas(&second);
    CountedRect* old = new CountedRect(RectF(0, 0, 1, 1));
    other.AppendObject(old, &first);
    other.SetCurrentCanvas(&second);
    ASSERT_TRUE(other.Load(name));
    EXPECT_EQ(g_alive, 0);   // the objects there before are gone
    EXPECT_TRUE(other.GetCanvasObjectList(&first)->empty());
    UXK::CUIObjectQueue& loaded = *other.GetCanvasObjectList(&second);
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_EQ(loaded[0]->m_nKind, DrawShape::Rectangle);
    EXPECT_EQ(RectText(loaded[0]), "10,10,50,30");
    EXPECT_EQ(loaded[1]->m_nKind, DrawShape::List);
    EXPECT_TRUE(other.IsAdopted(loaded[1]));
    EXPECT_EQ(static_cast<UXK::CUIObjectList*>(loaded[1])->m_children.size(), 1u);
    EXPECT_EQ(loaded[2]->m_nKind, DrawShape::Line);
    EXPECT_EQ(loaded[2]->GetShapeName(), line->GetShapeName());
    EXPECT_FALSE(other.GetModifiedFlag());

    std::wstring again = TempPath(L"restore-again.cbf");
    CString againName(again.c_str());
    ASSERT_TRUE(other.Save(againName));
    EXPECT_EQ(ReadFileBytes(again), saved);

    // An empty file empties the document's canvases and succeeds.
    std::wstring emptyPath = TempPath(L"load-empty.cbf");
    WriteFileBytes(emptyPath, Bytes());
    CString emptyName(emptyPath.c_str());
    EXPECT_TRUE(other.Load(emptyName));
    EXPECT_TRUE(other.GetCanvasObjectList(&second)->empty());
    other.ClearCanvas();
}

TEST_F(DocumentTest, AFileThatCannotBeReadLeavesTheDocumentAsItWas)
{
    m_document->CreateObject(DrawShape::Rectangle, CRect(10, 10, 60, 40));
    m_document->CreateObject(DrawShape::Ellipse, CRect(0, 0, 9, 9));
    std::wstring path = TempPath(L"damaged.cbf");
    CString name(path.c_str());
    ASSERT_TRUE(m_document->Save(name));
    Bytes bytes = ReadFileBytes(path);
    CountedRect* kept = Add(7, 7, 7, 7);
    const UXK::CUIObjectQueue before = *m_document->GetCanvasObjectList();

    struct Damage {
        const char* what;
        Bytes bytes;
    };
    Bytes cut(bytes.begin(), bytes.end() - 3);
    Bytes unknownKind(bytes);
    unknownKind[0] = 99;
    // The name's length prefix of the first record (after the kind and the
    // Unicode mark): 0xFF 0xFFFF, then a 32-bit length of four billion.
    Bytes longName(bytes.begin(), bytes.begin() + 7);
    const Bytes tail = Hex("FF FF FF FF FF FF FE");
    longName.insert(longName.end(), tail.begin(), tail.end());
    const Damage damages[] = {{"cut short", cut}, {"unknown kind", unknownKind}, {"absurd length", longName}};
    for (const Damage& damage : damages) {
        WriteFileBytes(path, damage.bytes);
        CDialogCloser closer;
        EXPECT_FALSE(m_document->Load(name)) << damage.what;
        EXPECT_EQ(*m_document->GetCanvasObjectList(), before) << damage.what;
        EXPECT_EQ(kept->GetShapeName(), CString(L"Rectangle2")) << damage.what;
        const auto texts = closer.Texts();
        ASSERT_FALSE(texts.empty()) << damage.what;
        EXPECT_NE(texts[0].find(L"형식을 알수 없습니다"), std::wstring::npos) << damage.what;
    }

    // A file that cannot be opened fails quietly.
    CString missing(TempPath(L"no-such-folder\\x.cbf").c_str());
    EXPECT_FALSE(m_document->Load(missing));
    EXPECT_FALSE(m_document->Save(missing));
    EXPECT_EQ(*m_document->GetCanvasObjectList(), before);
}

TEST(UndoStack, StoresNothing)
{
    UXK::CUndoStack stack(nullptr, 8);
    EXPECT_EQ(stack.GetCount(), 0);
    stack.Push("Move");
    stack.Pop();
    EXPECT_EQ(stack.GetCount(), 0);
    // Without a task name there is no text (and no crash).
    EXPECT_TRUE(stack.GetLastTask().IsEmpty());
    UXK::CUndoStack none(nullptr, -3);
    EXPECT_EQ(none.GetCount(), 0);
}

TEST_F(DocumentTest, AFailedSaveIsReportedAndLeavesNothingBehind)
{
    m_document->CreateObject(DrawShape::Rectangle, CRect(10, 10, 60, 40));
    // The target is a folder: the records are written, but they cannot
    // take its place.
    std::wstring folder = TempPath(L"a-folder.cbf");
    ::CreateDirectoryW(folder.c_str(), nullptr);
    CString name(folder.c_str());
    std::vector<std::wstring> texts;
    {
        CDialogCloser closer;
        EXPECT_FALSE(m_document->Save(name));
        texts = closer.Texts();
    }
    ASSERT_FALSE(texts.empty());
    EXPECT_NE(texts[0].find(L"쓰기중 오류가 발생하였습니다"), std::wstring::npos);
    EXPECT_NE(::GetFileAttributesW(folder.c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u);
    EXPECT_EQ(::GetFileAttributesW((folder + L".~tmp").c_str()), INVALID_FILE_ATTRIBUTES);
    ::RemoveDirectoryW(folder.c_str());

    // A read-only file is not replaced (Wine would move over it), and the box says why.
    const std::wstring kept = TempPath(L"read-only.cbf");
    WriteFileBytes(kept, Bytes{1, 2, 3});
    ASSERT_TRUE(::SetFileAttributesW(kept.c_str(), FILE_ATTRIBUTE_READONLY));
    CString keptName(kept.c_str());
    {
        CDialogCloser closer;
        EXPECT_FALSE(m_document->Save(keptName));
        texts = closer.Texts();
    }
    ASSERT_FALSE(texts.empty());
    EXPECT_NE(texts[0].find(L"read-only.cbf"), std::wstring::npos);
    EXPECT_NE(texts[0].find(L"읽기 전용 파일"), std::wstring::npos);
    EXPECT_EQ(ReadFileBytes(kept), (Bytes{1, 2, 3}));
    ::SetFileAttributesW(kept.c_str(), FILE_ATTRIBUTE_NORMAL);
    ::DeleteFileW(kept.c_str());
}

namespace {

// Closes each message box of this thread as soon as it shows, keeping its
// text; or, blocking, lets no box be made at all (only counted): under Xvfb
// each top-level window costs Wine seconds to destroy, too slow for a loop.
class InstantCloser {
public:
    explicit InstantCloser(bool blocking = false) : m_blocking(blocking)
    {
        s_self = this;
        m_hook = ::SetWindowsHookExW(WH_CBT, &InstantCloser::Hook, nullptr, ::GetCurrentThreadId());
    }
    ~InstantCloser()
    {
        ::UnhookWindowsHookEx(m_hook);
        s_self = nullptr;
    }
    std::vector<std::wstring> texts;
    int shown = 0;

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam)
    {
        if (code == HCBT_CREATEWND && s_self != nullptr && s_self->m_blocking) {
            const LPCWSTR kind = reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs->lpszClass;
            if (IS_INTRESOURCE(kind) && LOWORD(reinterpret_cast<ULONG_PTR>(kind)) == 32770) {
                ++s_self->shown;
                return 1;
            }
        }
        // A box may be activated more than once before it closes, and under load
        // Wine can activate a closing box once more after its destruction began:
        // every box is counted once, by its handle, while it still has its text.
        wchar_t kind[16] = {};
        if (code == HCBT_ACTIVATE)
            ::GetClassNameW(reinterpret_cast<HWND>(wParam), kind, 16);
        if (code == HCBT_ACTIVATE && s_self != nullptr && wcscmp(kind, L"#32770") == 0 &&
            ::GetDlgItem(reinterpret_cast<HWND>(wParam), 0xFFFF) != NULL &&
            s_self->m_seen.insert(reinterpret_cast<HWND>(wParam)).second) {
            HWND box = reinterpret_cast<HWND>(wParam);
            wchar_t text[1024] = {};
            ::GetDlgItemTextW(box, 0xFFFF, text, 1024);
            if (s_self->texts.size() < 4)
                s_self->texts.push_back(text);
            ++s_self->shown;
            ::PostMessageW(box, WM_COMMAND, IDOK, 0);
        }
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }
    static InstantCloser* s_self;
    HHOOK m_hook = nullptr;
    bool m_blocking;
    std::set<HWND> m_seen;
};
InstantCloser* InstantCloser::s_self = nullptr;

size_t Occurrences(const std::wstring& text, const std::wstring& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::wstring::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

} // namespace

TEST_F(DocumentTest, ARefusedFileFreesWhatItReadAndItsMessageNamesTheFile)
{
    // A group holding a symbol that holds a rectangle, then a rectangle:
    // cut inside the symbol's record, the reader refuses the file half-way
    // through a member that is itself a group.
    CUIObject* group = m_document->CreateObject(DrawShape::List, CRect(0, 0, 90, 90));
    auto* symbol = static_cast<UXK::CUIObjectList*>(
        UXK::CUIToolBase::CreateUIObject(RectF(10, 10, 50, 50), DrawShape::Symbol));
    symbol->MakeGroup(UXK::CUIToolBase::CreateUIObject(RectF(20, 20, 10, 10), DrawShape::Rectangle));
    static_cast<UXK::CUIObjectList*>(group)->MakeGroup(symbol);
    m_document->CreateObject(DrawShape::Rectangle, CRect(10, 10, 60, 40));
    std::wstring path = TempPath(L"refused.cbf");
    CString name(path.c_str());
    ASSERT_TRUE(m_document->Save(name));
    const Bytes whole = ReadFileBytes(path);
    const size_t groupRecord = Store([&](CArchive& ar) { group->Serialize(ar); }).size();
    // Cut inside the symbol's last member: the symbol finds too few bytes
    // for it and refuses, after the group made the symbol.
    const Bytes cut(whole.begin(), whole.begin() + groupRecord - 40);

    // The message names the file the user chose, in both of its parts.
    WriteFileBytes(path, cut);
    {
        InstantCloser closer;
        EXPECT_FALSE(m_document->Load(name));
        std::string shownTexts;
        for (const std::wstring& t : closer.texts)
            shownTexts += "[" + std::string(CStringA(t.c_str())) + "] ";
        ASSERT_EQ(closer.shown, 1) << shownTexts;
        EXPECT_EQ(Occurrences(closer.texts[0], path), 2u) << std::string(CStringA(closer.texts[0].c_str()));
        EXPECT_EQ(closer.texts[0].find(L"unnamed"), std::wstring::npos);
    }

    // Refused again and again, through the reader and through Load: what
    // each refusal read is freed (before, every refused group member that
    // was a group kept its shell).
    auto refuseRecords = [&] {
        UXK::CUIObjectQueue out;
        try {
            m_document->ReadRecords(cut.data(), cut.size(), out);
        } catch (CException* e) {
            e->Delete();
        }
        EXPECT_TRUE(out.empty());
    };
    for (int i = 0; i < 200; ++i)
        refuseRecords();
    SIZE_T start = TestMemory::CommittedBytes();
    for (int i = 0; i < 20000; ++i)
        refuseRecords();
    SIZE_T end = TestMemory::CommittedBytes();
    EXPECT_LT(end > start ? end - start : 0, SIZE_T(1024 * 1024))
        << "committed " << start << " bytes at start, " << end << " at end";

    InstantCloser blocker(true);
    for (int i = 0; i < 50; ++i)
        m_document->Load(name);
    start = TestMemory::CommittedBytes();
    for (int i = 0; i < 5000; ++i)
        EXPECT_FALSE(m_document->Load(name));
    end = TestMemory::CommittedBytes();
    EXPECT_EQ(blocker.shown, 5050);   // each refusal was reported
    EXPECT_LT(end > start ? end - start : 0, SIZE_T(1024 * 1024))
        << "committed " << start << " bytes at start, " << end << " at end";
}
