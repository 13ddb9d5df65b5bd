#pragma once

#include <QtGlobal>

// Assistive technology's clients ask every application for what newer
// versions of their protocol offer; a toolkit that lacks one says so on
// standard error at each such call, as the program sits idle (Qt 6.11: "does
// not implement GetApplicationBusAddress"). Nothing the user can act on:
// whether Qt's message is such a line, which is dropped.
bool IsAssistiveChatter(const QMessageLogContext& Context, const QString& Text);
