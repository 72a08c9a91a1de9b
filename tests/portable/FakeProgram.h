// The real application object started on the fake platform: the main frame, its view and the
// document, with message boxes captured as text.
#pragma once

#include <gtest/gtest.h>

#include "app/MainFrame.h"
#include "app/PrismelApp.h"
#include "model/PrismelDoc.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/MessageCapture.h"
#include "view/PrismelView.h"

class FakeProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.InitInstance());
        ASSERT_NE(platform.frame, nullptr);
        ASSERT_NE(platform.frame->view, nullptr);
    }

    CMainFrame& Frame() const { return *dynamic_cast<CMainFrame*>(app.m_pMainWnd); }
    CPrismelView& View() const { return *dynamic_cast<CPrismelView*>(Frame().GetActiveView()); }
    CPrismelDoc& Doc() const { return *View().GetGame(); }
    FakeFramePeer& FramePeer() const { return *platform.frame; }
    FakeViewPeer& ViewPeer() const { return *platform.frame->view; }

    FakePlatform platform;  // first: the application's windows are made on it
    MessageCapture messages;
    CPrismelApp app;
};
