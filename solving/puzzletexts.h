#pragma once
// The texts a check produces: the attempts log line and the two result messages.
// Line breaks inside the messages are CR LF pairs, as the clue pane shows them.

#include <QString>

#include <cstdint>

namespace gridplay {

// The digits of n behind one sign character: a blank for zero and above, "-" below.
// Never padded to a width.
QString signedNumberText(std::int64_t n);

// "     " + signed attempt + "     -     " + signed errors, e.g. "      1     -      3".
QString logLine(std::int64_t attempt, std::int16_t errors);

// The clue pane's text after a check that found `errors` (not 0) wrong cells.
QString failureMessage(std::int16_t errors);

// The clue pane's text after a check without errors.
QString praiseMessage();

// The attempts log's line when a check could not be written to the results folder.
QString resultNotRecordedLine();

// The attempts log's line when the pupil's progress could not be saved.
QString progressNotSavedLine();

// What F1 shows: the keys of the puzzle window, with the hints or saying they are off.
QString keysText(bool hintsAllowed);

// Shown instead of opening the picker while a result is on display.
QString editingHint();

// Above the clues when some cells hold answers no picker button makes.
QString givenCellsNote();

// In the attempts log's place the first time a key of the other layout entered
// `letter`, named for the layout the key was read in: "ЙЦУКЕН: v→м", "QWERTY: м→v".
// Short, as the log's text part shows a dozen characters.
QString otherLayoutNote(const QString &typed, const QString &letter);

} // namespace gridplay
