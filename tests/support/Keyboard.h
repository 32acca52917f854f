#pragma once

#include <QString>

class QWidget;

namespace qm::test {

// Types text as a keyboard would deliver it, one character per key event, Chinese and
// non-BMP characters included (QTest's key clicks know only ASCII).
void typeInto(QWidget *widget, const QString &text);

} // namespace qm::test
