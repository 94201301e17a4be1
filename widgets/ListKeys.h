#pragma once
// Choosing from a list with the arrow keys (the telling screen's picture sets, the story
// choosers). A list that takes the focus makes its first row current without choosing
// it, and its own arrows move on from that row: the first Down skipped the first row and,
// with a single row, chose nothing at all. Here the keys move from the row actually
// chosen instead.
class QListWidget;

// The row an arrow key chooses, given the chosen row (-1 when none) and the number of
// rows: the first Up or Down chooses the first row; Up and Down step and stop at the ends
// (still choosing); Home and End take the first and last. -1 when the key is not one of
// these or the list is empty.
int RowChosenByKey(int key, int chosenRow, int count);

// Makes the list's Up, Down, Home and End choose (select) the row RowChosenByKey gives.
// Nothing looks chosen until a row is chosen: the list keeps no current row (which it
// would frame, and which a pupil takes for a choice) while no row is selected, and the
// row chosen is always the current one.
void ChooseWithArrows(QListWidget* list);

// The title of the message a chooser's OK button shows when nothing is chosen.
inline constexpr const char* ChooseFirstTitle = QT_TRANSLATE_NOOP("ListKeys", "Choose a story first");
