#pragma once
// The pictures of the inbox list, drawn here rather than taken from the
// icon theme, so the four states of a message look different under every
// theme: a closed envelope for an unread message, an open one with the
// letter showing for a read message, each with a paper clip when the
// message brings an attachment.
#include <QIcon>

QIcon inboxPicture(bool read, bool attachment);
