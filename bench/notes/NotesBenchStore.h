#pragma once

#include <QString>

namespace qm {

// Generated notes stores for the benchmarks, kept between runs in the temporary
// directory (made on first use, which takes a minute or two):
//  - Large: 500 categories (50 top-level, 450 below them), 20,000 documents of realistic
//    size (1,000 to 3,000 Chinese characters in formatted paragraphs; one in twenty with
//    one or two JPEG pictures of 40 to 90 KB), about 200 MB of content; one category holds 1,000
//    documents, and one document is 1 MB with 5 pictures.
//  - Small: the same tree with the same 20,000 documents of a line or two each.
struct NotesBenchStore {
    enum class Size { Large, Small };

    // The directory holding data.db for that store.
    static QString directory(Size size);

    static const QString bigCategoryName; // the category of 1,000 documents
    static const QString bigDocumentName; // the 1 MB document with 5 pictures
    static const QString rareWord;        // in about one document in a hundred
    static const QString commonWord;      // in about half the documents
    static constexpr int categoryCount = 500;
    static constexpr int documentCount = 20000;
};

} // namespace qm
