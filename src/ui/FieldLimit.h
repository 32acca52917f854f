#pragma once

#include <QString>

class QLineEdit;
class QWidget;

namespace qm {

// The longest texts one-line fields take, in characters (UTF-16 code units).
// Search and lookup fields: a drug or prescription name, a pinyin code, a diagnosis.
inline constexpr int searchTextLimit = 100;
// Every other one-line field (a prescription's name, sex, age and diagnosis, the sheet's
// title and signature, the start-up password).
inline constexpr int lineTextLimit = 1000;

// Limits edit to maxLength characters. Text typed, pasted, dropped or set beyond it is
// cut where it was inserted (as Qt's own limit would, which does so without a word), and
// the field says so in a tooltip under it. The cut is one step of the field's undo.
void limitLength(QLineEdit *edit, int maxLength);

// The tooltip limitLength shows after a cut.
QString cutNotice(int maxLength);

// True, after telling the user, when text is too long to be looked up (more than
// searchTextLimit characters); the lookup is then not made.
bool refuseOverlongSearch(const QString &text, QWidget *parent);

} // namespace qm
