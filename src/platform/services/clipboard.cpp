/*
 * Each call goes straight to the application's clipboard through QGuiApplication; only setPicture
 * checks its input before handing it on.
 */
#include "platform/services/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace platform {

void SystemClipboard::clear() { QGuiApplication::clipboard()->clear(); }

void SystemClipboard::setText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

bool SystemClipboard::setPicture(const QImage& picture)
{
    // A null image is turned away before the clipboard is touched, so what was on it stays.
    if (picture.isNull())
        return false;
    QGuiApplication::clipboard()->setImage(picture);
    return true;
}

QString SystemClipboard::text() const { return QGuiApplication::clipboard()->text(); }

QImage SystemClipboard::picture() const { return QGuiApplication::clipboard()->image(); }

} // namespace platform
