#pragma once

#include <string>
#include <vector>

/// What eyes look for in a screen, read from the scene graph: text cut off or over other text, and buttons that a
/// player cannot reach. It sees what shows, as a player does: it passes over what is hidden, what lies wholly outside
/// the window (a page not turned to) or partly outside a scroll view (a row scrolled away; a button so cut is a fault
/// of its own), and what stands under a dimming or a board that another screen has laid over it.
namespace layout {

enum class Fault {
    /// A label whose box is too low for its text, even shrunk.
    CutOff,
    /// A label or an enabled button that reaches past the edge of the window, and so under the pillars.
    OutsideWindow,
    /// Two labels over each other, with nothing opaque between them.
    Overlap,
    /// A label that an opaque picture of its own screen is drawn over in part, as a row of tiles over a hint. A board
    /// that another screen lays over it, as a dialog's, is meant to hide what it covers.
    UnderPicture,
    /// A label or an enabled button that the tab bar is drawn over.
    UnderTabBar,
    /// A bar along an edge of the window, the header or the tab bar, that a talk window covers in part, as if the
    /// bar stuck out beside or under it: a talk window over a bar covers it whole or stands clear of it.
    HalfUnderTalk,
    /// An enabled button that the edge of its list cuts, as if it stood half under the bar beyond the edge, in a list
    /// that shows no button whole: nothing in it can be used until it is scrolled.
    CutByList,
    /// An enabled button whose touch something else takes: another button, a board or a box over it. A screen that
    /// takes every touch of the window, as a dialog's shield does, covers nothing: the button is then out of play.
    Covered,
};

const char* nameOf(Fault fault);

struct Finding {
    Fault fault;
    /// Points the node out: its class, its text or picture and the screen that holds it.
    std::string what;
};

/// Every fault of the running scene as it stands now.
std::vector<Finding> findFaults();

}  // namespace layout
