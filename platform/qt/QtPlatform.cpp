// The platform's calls, each handed to the part of the backend that does it.
#include "platform/qt/QtPlatform.h"

#include <QApplication>
#include <QImage>
#include <cstring>

#include "platform/qt/QtDialog.h"
#include "platform/qt/QtFrame.h"
#include "platform/qt/QtMessageBox.h"
#include "platform/qt/QtPictures.h"

QWidget* OwnerWindow(CFramePeer* owner) {
    auto* frame = dynamic_cast<CQtFrame*>(owner);
    return frame ? frame->Window() : nullptr;
}

int CQtPlatform::Run() { return QApplication::exec(); }

// Ends every event loop, a modal one's too. Outside the loop there is nothing to end.
void CQtPlatform::Quit(int status) { QCoreApplication::exit(status); }

std::unique_ptr<CFramePeer> CQtPlatform::CreateFrame(CFrameEvents& events, UINT style) {
    return std::make_unique<CQtFrame>(events, style);
}

std::unique_ptr<CDialogPeer> CQtPlatform::CreateDialog(CDialogEvents& events, const DialogTemplate& dialog,
                                                       CFramePeer* owner) {
    return std::make_unique<CQtDialog>(new CQtDialogWindow(events, dialog, OwnerWindow(owner)));
}

void CQtPlatform::ShowMessageBox(CFramePeer* owner, const std::string& caption, const std::string& text, UINT type,
                                 CCompletion<int> done) {
    done(ShowQtMessageBox(OwnerWindow(owner), caption, text, type));
}

void CQtPlatform::PromptFileName(CFramePeer* owner, const FileDialogRequest& request, CCompletion<FileName> done) {
    done(m_fileDialog.Prompt(OwnerWindow(owner), request));
}

CPixels CQtPlatform::LoadBitmap(UINT id, int ratio) {
    const QImage drawn = LoadDrawnPicture(PictureKind::Bitmap, id, ratio);
    if (drawn.isNull()) {
        return {};
    }
    // As the picture has it, alpha and all: the portable side lays it on the board's grey.
    const QImage picture = drawn.convertToFormat(QImage::Format_ARGB32);
    CPixels pixels{picture.width(), picture.height(), {}};
    const auto width = static_cast<std::size_t>(picture.width());
    pixels.data.resize(width * static_cast<std::size_t>(picture.height()));
    for (int y = 0; y < picture.height(); ++y) {
        std::memcpy(pixels.data.data() + static_cast<std::size_t>(y) * width, picture.constScanLine(y),
                    width * sizeof(Pixel));
    }
    return pixels;
}
