#pragma once
// Dialogs that stay centred on their parent, where the user looks for them,
// under a window manager too.

class wxTopLevelWindow;

// Moves `window` so that its frame is centred on its parent's client area,
// kept on the parent's display. The area, not the parent's frame: the
// toolkit may report a maximised window's frame at the place of its client
// area, a title bar's height lower than it is on the screen.
void centre_on_parent_area(wxTopLevelWindow& window);

// A window manager may put a new dialog elsewhere than the toolkit asked (the
// position asked before the window is mapped can be lost, and it lands in the
// top left corner), and the size of its frame is known only once it is on
// the screen. Centres `window` on its parent's area whenever it is shown,
// again when its size changes while it is shown, and when it first becomes
// active after each showing, by then placed by the window manager; after
// that it stays where the user moves it. Bind it before any other handler
// of the window's showing that moves it: handlers bound later run first.
void keep_centred_on_parent(wxTopLevelWindow& window);
