// Virtual-key codes and accelerator modifiers to Qt's keys.
#include "platform/qt/QtKeys.h"

#include <optional>

namespace {

constexpr UINT VkF1 = 0x70;
constexpr UINT VkF24 = 0x87;

std::optional<Qt::Key> KeyOf(UINT virtualKey) {
    // Letters and digits are their own capital characters, as are Qt's keys for them.
    if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9')) {
        return static_cast<Qt::Key>(virtualKey);
    }
    if (virtualKey >= VkF1 && virtualKey <= VkF24) {
        return static_cast<Qt::Key>(Qt::Key_F1 + static_cast<int>(virtualKey - VkF1));
    }
    switch (virtualKey) {
    case VK_BACK: return Qt::Key_Backspace;
    case VK_INSERT: return Qt::Key_Insert;
    case VK_DELETE: return Qt::Key_Delete;
    default: return std::nullopt;
    }
}

}  // namespace

QKeySequence KeySequenceOf(const AcceleratorResource& entry) {
    const std::optional<Qt::Key> key = KeyOf(entry.key);
    if (!key) {
        return {};
    }
    Qt::KeyboardModifiers modifiers;
    if (entry.modifiers & FSHIFT) {
        modifiers |= Qt::ShiftModifier;
    }
    if (entry.modifiers & FCONTROL) {
        modifiers |= Qt::ControlModifier;
    }
    if (entry.modifiers & FALT) {
        modifiers |= Qt::AltModifier;
    }
    return QKeySequence(QKeyCombination(modifiers, *key));
}
