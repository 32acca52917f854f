#pragma once

namespace qm {

// The Folder column of PData and PDataIMG: which kind of node a row is. The program
// writes only these two values; any other nonzero value (from data written by other
// means) counts as a directory.
struct CatalogueFolder {
    static constexpr int drug = 0;
    static constexpr int directory = 1;

    static constexpr bool isDirectory(int folder) { return folder != drug; }
};

} // namespace qm
