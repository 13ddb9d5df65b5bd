#pragma once

// Tells the desktop which of its entries the program's windows belong to (the
// app id on Wayland, which portals and task bars key on), and gives every
// window the program's icon in the sizes a task bar, a switcher and a title
// bar ask for. Called once the toolkit has started, before any window shows.
void SetDesktopIdentity();
