// The program's resource tables as the framework reads them: the accelerator keys (as the Qt
// frame turns them into key sequences), the prompts of the menu's commands, and the fields of
// the template's string.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <QKeySequence>

#include "framework/DocTemplate.h"
#include "framework/FrameworkStrings.h"
#include "framework/Resources.h"
#include "platform/qt/QtKeys.h"
#include "res/PrismelResources.h"
#include "res/resource.h"

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override { AfxSetResources(&PrismelResources()); }
    void TearDown() override { AfxSetResources(nullptr); }
};

// A key the toolkit has no name for makes an empty sequence, and a key held twice fires neither.
TEST_F(ResourcesTest, EveryAcceleratorIsOneKnownKeyHeldOnce) {
    const AcceleratorTableResource* table = AfxFindAccelerators(IDR_MAINFRAME);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->entries.size(), 13u);
    std::set<int> keys;
    for (const AcceleratorResource& entry : table->entries) {
        const QKeySequence sequence = KeySequenceOf(entry);
        ASSERT_EQ(sequence.count(), 1) << "key " << entry.key << " of command " << entry.command;
        EXPECT_NE(sequence[0].key(), Qt::Key_unknown) << entry.key;
        EXPECT_TRUE(keys.insert(sequence[0].toCombined()).second)
            << sequence.toString().toStdString() << " twice";
    }
}

TEST_F(ResourcesTest, EveryMenuCommandHasAPromptBeforeItsTooltip) {
    const MenuResource* menu = AfxFindMenu(IDR_MAINFRAME);
    ASSERT_NE(menu, nullptr);
    for (const PopupResource& popup : menu->popups) {
        for (const MenuItemResource& item : popup.items) {
            if (item.text) {
                const std::string text = AfxLoadString(item.command);
                EXPECT_NE(StringField(text, 0), "") << item.text;
                EXPECT_NE(StringField(text, 1), "") << item.text;
                EXPECT_EQ(StringField(text, 2), "") << item.text;
            }
        }
    }
}

TEST_F(ResourcesTest, TemplateStringFieldsIncludingTheEmptyOnes) {
    const CSingleDocTemplate docTemplate(IDR_MAINFRAME, nullptr, nullptr, nullptr);
    EXPECT_EQ(docTemplate.GetDocString(CSingleDocTemplate::windowTitle), "Prismel");
    EXPECT_EQ(docTemplate.GetDocString(CSingleDocTemplate::docName), "");
    EXPECT_EQ(docTemplate.GetDocString(CSingleDocTemplate::fileNewName), "Prisme");
    EXPECT_EQ(docTemplate.GetDocString(CSingleDocTemplate::filterName), "");
    EXPECT_EQ(docTemplate.GetDocString(CSingleDocTemplate::filterExt), "");
    EXPECT_EQ(docTemplate.GetDocString(CSingleDocTemplate::regFileTypeId), "Prismel.Document");
    EXPECT_EQ(docTemplate.GetDocString(CSingleDocTemplate::regFileTypeName), "Prisme Document");
}

TEST_F(ResourcesTest, ProgramStringsComeFirstThenTheFrameworksOwn) {
    EXPECT_EQ(AfxLoadString(AFX_IDS_APP_TITLE), "Prismel");
    EXPECT_EQ(AfxLoadString(AFX_IDS_IDLEMESSAGE), "Ready");
    AfxSetResources(nullptr);
    EXPECT_EQ(AfxLoadString(AFX_IDS_APP_TITLE), "");
    EXPECT_EQ(AfxLoadString(AFX_IDS_UNTITLED), "Untitled");
}

TEST(FormatString, ReplacesEveryPlaceholderOnceEvenWhenTheArgumentHasOne) {
    EXPECT_EQ(AfxFormatString1(AFX_IDP_FILE_NOT_FOUND, "%1.txt"), "Cannot open \"%1.txt\".\nThe file does not exist.");
}

}  // namespace
