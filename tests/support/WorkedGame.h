#pragma once

#include "AnsiText.h"

#include <vector>

// The whole game for the eight children, as a viewer follows it: from the
// second round on, the first light falls on the place of the child who left
// last, which is hidden.
struct Round {
    std::vector<AnsiString> Lit;
    AnsiString Leaver;
};

inline const std::vector<Round> WorkedGame = {
    {{"Ovra", "Tavoran", "Rivu", "Mibo"}, "Falto"}, {{"Falto", "Ubek", "Hovi", "Ezu"}, "Ovra"},
    {{"Ovra", "Tavoran", "Rivu", "Mibo"}, "Ubek"},  {{"Ubek", "Hovi", "Ezu", "Tavoran"}, "Rivu"},
    {{"Rivu", "Mibo", "Hovi", "Ezu"}, "Tavoran"},   {{"Tavoran", "Mibo", "Hovi", "Ezu"}, "Mibo"},
    {{"Mibo", "Hovi", "Ezu", "Hovi"}, "Ezu"},       {{"Ezu", "Hovi", "Hovi", "Hovi"}, "Hovi"},
};
inline const std::vector<AnsiString> Words = {"ein", "Blatt", "f\xE4llt", "ab"};
