// The Qt-free layer: the document's views and update broadcast, command routing along a chain of
// targets, the message-box seam and runtime classes.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "framework/CmdTarget.h"
#include "framework/Document.h"
#include "framework/MessageBox.h"
#include "tests/support/Completions.h"
#include "tests/core/FakeView.h"

namespace {

TEST(DocumentViews, UpdateAllViewsTellsEveryViewButTheSender) {
    CDocument doc;
    CFakeView first, second, third;
    doc.AddView(&first);
    doc.AddView(&second);
    doc.AddView(&third);
    CObject hintObject;

    doc.UpdateAllViews(&second, 7, &hintObject);

    ASSERT_EQ(first.m_updates.size(), 1u);
    EXPECT_EQ(first.m_updates[0].sender, &second);
    EXPECT_EQ(first.m_updates[0].hint, 7);
    EXPECT_EQ(first.m_updates[0].hintObject, &hintObject);
    EXPECT_TRUE(second.m_updates.empty());
    EXPECT_EQ(third.m_updates.size(), 1u);
    // The default update repaints the view.
    EXPECT_EQ(first.m_nInvalidated, 1);
    EXPECT_EQ(second.m_nInvalidated, 0);

    doc.UpdateAllViews(nullptr);
    EXPECT_EQ(second.m_updates.size(), 1u);
    EXPECT_EQ(first.m_updates.size(), 2u);
}

TEST(DocumentViews, AViewBelongsToOneDocumentAtATime) {
    CDocument a, b;
    CFakeView view;
    a.AddView(&view);
    b.AddView(&view);
    EXPECT_EQ(view.GetDocument(), &b);
    EXPECT_TRUE(a.Views().empty());
    a.UpdateAllViews(nullptr);
    EXPECT_TRUE(view.m_updates.empty());

    b.RemoveView(&view);
    EXPECT_EQ(view.GetDocument(), nullptr);
    EXPECT_TRUE(b.Views().empty());
}

// Views are usually destroyed before their document (the frame goes first at exit).
TEST(DocumentViews, DestroyingAViewTakesItOffItsDocument) {
    CDocument doc;
    auto view = std::make_unique<CFakeView>();
    CFakeView survivor;
    doc.AddView(view.get());
    doc.AddView(&survivor);

    view.reset();

    ASSERT_EQ(doc.Views().size(), 1u);
    EXPECT_EQ(doc.Views()[0], &survivor);
    doc.UpdateAllViews(nullptr);
    EXPECT_EQ(survivor.m_updates.size(), 1u);
}

TEST(DocumentViews, DestroyingTheDocumentDetachesItsViews) {
    CFakeView view;
    {
        CDocument doc;
        doc.AddView(&view);
    }
    EXPECT_EQ(view.GetDocument(), nullptr);
}

// A target with one command and, optionally, its enabling handler.
class CTarget : public CCmdTarget {
public:
    CTarget(UINT id, bool hasUpdate, bool enable) : m_nID(id), m_bHasUpdate(hasUpdate), m_bEnable(enable) {}

    bool OnCmdMsg(UINT id, CommandPhase phase, CCmdUI* ui) override {
        if (id != m_nID) {
            return false;
        }
        switch (phase) {
        case CommandPhase::Update:
            if (!m_bHasUpdate) {
                return false;
            }
            ++m_nUpdates;
            ui->Enable(m_bEnable);
            ui->SetCheck(2);
            return true;
        case CommandPhase::Execute:
            ++m_nRuns;
            return true;
        case CommandPhase::Probe:
            return true;
        }
        return false;
    }

    UINT m_nID;
    bool m_bHasUpdate;
    bool m_bEnable;
    int m_nUpdates = 0;
    int m_nRuns = 0;
};

TEST(CommandRouting, TheFirstEnablingHandlerDecidesAndTheFirstHandlerRuns) {
    CTarget view(1, false, false);     // handles the command, no enabling handler
    CTarget document(1, true, true);   // enables it
    CTarget frame(1, true, false);     // would disable it, but is asked too late
    const std::array<CCmdTarget*, 3> chain{&view, &document, &frame};

    CCmdUI ui(1);
    UpdateCommandUI(chain, ui);
    EXPECT_TRUE(ui.m_bEnabled);
    EXPECT_EQ(ui.m_nCheck, 2);
    EXPECT_EQ(frame.m_nUpdates, 0);

    EXPECT_TRUE(ExecuteCommand(chain, 1));
    EXPECT_EQ(view.m_nRuns, 1);
    EXPECT_EQ(document.m_nRuns, 0);
    EXPECT_EQ(frame.m_nRuns, 0);
}

TEST(CommandRouting, ADisabledCommandIsDropped) {
    CTarget document(1, true, false);
    const std::array<CCmdTarget*, 2> chain{nullptr, &document};  // a chain may have gaps

    CCmdUI ui(1);
    UpdateCommandUI(chain, ui);
    EXPECT_FALSE(ui.m_bEnabled);
    EXPECT_FALSE(ExecuteCommand(chain, 1));
    EXPECT_EQ(document.m_nRuns, 0);
}

TEST(CommandRouting, WithoutAnEnablingHandlerACommandIsEnabledExactlyWhenHandled) {
    CTarget handler(1, false, false);
    const std::array<CCmdTarget*, 1> chain{&handler};

    CCmdUI handled(1);
    UpdateCommandUI(chain, handled);
    EXPECT_TRUE(handled.m_bEnabled);

    CCmdUI unhandled(2);
    UpdateCommandUI(chain, unhandled);
    EXPECT_FALSE(unhandled.m_bEnabled);
    EXPECT_FALSE(ExecuteCommand(chain, 2));
}

TEST(MessageBoxSeam, AHandlerReceivesTheTextAndTypeAndCanBeRestored) {
    std::string seen;
    UINT seenType = 99;
    MessageBoxHandler previous = SetMessageBoxHandler([&](const std::string& text, UINT type, CCompletion<int> done) {
        seen = text;
        seenType = type;
        done(IDCANCEL);
    });

    EXPECT_EQ(Finished(AfxMessageBox("hello")), IDCANCEL);
    EXPECT_EQ(seen, "hello");
    EXPECT_EQ(seenType, MB_OK);

    SetMessageBoxHandler(previous);
    seen.clear();
    testing::internal::CaptureStderr();
    EXPECT_EQ(Finished(AfxMessageBox("to the console")), IDOK);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "to the console\n");
    EXPECT_TRUE(seen.empty());
}

TEST(MessageBoxSeam, AnEmptyHandlerRestoresTheDefault) {
    SetMessageBoxHandler([](const std::string&, UINT, CCompletion<int> done) { done(IDCANCEL); });
    SetMessageBoxHandler(nullptr);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Finished(AfxMessageBox("x")), IDOK);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "x\n");
}

class CShape : public CObject {
public:
    const CRuntimeClass* GetRuntimeClass() const override { return &RuntimeClass; }
    static const CRuntimeClass RuntimeClass;
};
const CRuntimeClass CShape::RuntimeClass = DynamicRuntimeClass<CShape>("CShape", &CObject::RuntimeClass);

TEST(RuntimeClass, CreatesItsClassAndKnowsItsBases) {
    const std::unique_ptr<CObject> made(CShape::RuntimeClass.CreateObject());
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsKindOf(&CShape::RuntimeClass));
    EXPECT_TRUE(made->IsKindOf(&CObject::RuntimeClass));
    EXPECT_FALSE(made->IsKindOf(&CDocument::RuntimeClass));
    EXPECT_EQ(CDocument::RuntimeClass.CreateObject(), nullptr);
}

}  // namespace
