#pragma once
// Modal message and input boxes with the classic calling convention.
// style = buttons (0 OK, 1 OK/Cancel, 2 Abort/Retry/Ignore, 3 Yes/No/Cancel,
// 4 Yes/No, 5 Retry/Cancel) + icon (16 critical, 32 question, 48 warning,
// 64 information) + default button (0 first, 256 second, 512 third).
// The answer is the classic code: 1 OK, 2 Cancel, 3 Abort, 4 Retry,
// 5 Ignore, 6 Yes, 7 No.
// Esc and the close box answer Cancel, the only button of a notice, or No
// in a yes-or-no question; a question whose No is not the safe answer adds
// MustChoose to its style, and then only its buttons answer it.
#include <QString>
#include <optional>

namespace platform {

enum MsgBoxAnswer { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// Above every classic style bit.
inline constexpr int MustChoose = 0x01000000;

int MsgBox(const QString& prompt, int style = 0, const QString& title = QString());

// Returns the text typed, or "" when the user cancels.
QString InputBox(const QString& prompt, const QString& title = QString(), const QString& defaultText = QString());
// The same, telling a cancelled box (no value) from an empty answer.
std::optional<QString> InputBoxOrCancel(const QString& prompt, const QString& title = QString(),
                                        const QString& defaultText = QString());

} // namespace platform
