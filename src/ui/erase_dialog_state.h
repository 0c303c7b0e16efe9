// What the erase dialog shows, as data: the state of its controls, the
// changes that each event makes to them, and the control a help request is
// about.
// The dialog applies a change row to its windows; tests apply it to a model.
#pragma once

#include <string>
#include <vector>

#include "base/geometry.h"

namespace blanquet {

// The controls whose state changes while the dialog runs.
struct EraseControls {
  bool radios = true;  // the nine method radios
  bool erase = true;
  bool previous = true;
  bool stop = false;
  bool exit = true;
  std::string caption = "Progress";  // the progress caption (1065)
  bool percentVisible = true;        // the percentage text (1012)
  std::string percentText = "     ";
};

enum class EraseEvent {
  EraseConfirmed,  // the user answered Yes to the erase question
  StopConfirmed,   // Yes to "Do You Really Want To Stop?"
  ExitConfirmed,   // Yes to the exit question with no erase running
  PreviousPressed,
  Notice,     // a status box of the run with the exclamation icon
  Abandoned,  // a status box with the stop icon: the run given up (A: without its disk)
  Reset,      // the run's end puts the progress caption and percentage back
  RunEnded,   // the worker's reset after every run
};

// One change: each control is switched on, off, or left as it is.
enum class Switch { Keep, On, Off };

struct EraseControlsChange {
  EraseEvent event;
  Switch radios, erase, previous, stop, exit;
  Switch percentVisible;
  const char* caption;      // nullptr: unchanged
  const char* percentText;  // nullptr: unchanged
};

const EraseControlsChange& ChangeFor(EraseEvent event);
void Apply(const EraseControlsChange& change, EraseControls& controls);

constexpr const char* kProgressCaption = "Progress";
constexpr const char* kErasingCaption = "Erasing...";
constexpr const char* kIdlePercentText = "0  %";  // a zero, two blanks and a percent sign
constexpr const char* kBlankPercentText = "     ";
constexpr const char* kDefaultHelpTopic = "::/whatiskestrelle_eraser.htm";

// A child window of the dialog as the help request sees it.
struct ChildControl {
  int id;
  Rect screenRect;
};

// The control a help request without a control id is about: the first child,
// in window order, that has an id (not -1 or 0xFFFF) and whose screen
// rectangle holds the mouse position; 0 when there is none.
int ControlAtPoint(const std::vector<ChildControl>& children, Point mouse);

}  // namespace blanquet
