#pragma once

#include <QString>

class QTextDocument;

// A readable description of what a document shows: text, effective character and
// paragraph formatting, lists, tables and pictures. Two documents that look the same
// give the same signature, however their fragments happen to be split.
class DocSignature {
public:
    static QString of(const QTextDocument &document);
};
