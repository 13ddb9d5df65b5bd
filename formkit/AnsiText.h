#pragma once

#include <string>

class QString;

// Single-byte text in code page 1252, the encoding of every caption and table
// the program holds.
using AnsiString = std::string;

// Conversions at the boundary to Qt. Characters that code page
// 1252 cannot hold become '?'.
QString ToQString(const AnsiString& Text);
AnsiString ToAnsiString(const QString& Text);
