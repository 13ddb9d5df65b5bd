#pragma once

class QString;

// Whether the installed face Family answers for the Latin letters with the
// Greek ones of the symbol encoding (alpha for "a"), which its character map
// and its stated coverage do not tell: such a face draws "Panel1" as
// "Πανελ1".
bool IsSymbolFace(const QString& Family);
