#pragma once

#include <QString>
#include <QStringList>

// The prescription sheet: an HTML document with the heading, the patient line, the
// diagnosis, the "Rp" box with the body and the doctor's line, styled by its own
// embedded style sheet. Values go in as they are: markup typed into a field is markup.

// The sheet built from the entry form. Each CR LF of the body becomes "<br />"; the
// result is a list of lines, each ending with CR LF.
QString renderPrescriptionSheet(const QString &title, const QString &name, const QString &sex, const QString &age,
                                const QString &diagnosis, const QString &body, const QString &signature);

// The sheet shown before anything has been rendered.
QString placeholderPrescriptionSheet();

// Splits text at its line breaks (CR LF, CR or LF) and joins the lines again, each
// followed by CR LF. A break at the very end does not make an extra empty line.
QString normaliseLines(const QString &text);

// The sheet with the check's warnings printed below the Rp box, only when the user asks
// for them. The warnings are text: they are escaped, never read as markup.
QString withCheckWarnings(const QString &sheetHtml, const QStringList &warnings);
