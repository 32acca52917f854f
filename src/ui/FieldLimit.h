#pragma once

#include <QString>

class QLineEdit;
class QWidget;

namespace qm {

// The longest texts one-line fields take, in characters (UTF-16 code units).
// Search and lookup fields: a drug or prescription name, a pinyin code, a diagnosis.
inline constexpr int searchTextLimit = 200;
// Every other one-line field (a prescription's name, sex, age and diagnosis, the sheet's
// title and signature, the start-up password).
inline constexpr int lineTextLimit = 1000;

// Limits edit to maxLength characters. What is typed, pasted, dropped or set beyond it
// is cut where it came in (Qt's own limit, as one step that undo takes back whole), and
// the field then says so in a tooltip under it: Qt's limit alone cuts without a word
// (by default at 32,767 characters).
void limitLength(QLineEdit *edit, int maxLength);

// The tooltip a limited field shows when a change fills it or a key finds it full.
QString cutNotice(int maxLength);

// True, after telling the user, when text is too long to be looked up (more than
// searchTextLimit characters); the lookup is then not made.
bool refuseOverlongSearch(const QString &text, QWidget *parent);

} // namespace qm
