-- The user database data.db: notes, catalogue and prescription templates.
-- A new data.db is made from this file; the program never alters an existing one.

-- Notes categories. Key 1 is the tree's root, which is not a row: the sequence starts
-- at 1 so the first category gets 2.
CREATE TABLE CoBoards (
    TypeID    INTEGER PRIMARY KEY AUTOINCREMENT,
    ParentID  INTEGER NOT NULL DEFAULT 1,
    Name      TEXT,
    Info      TEXT,
    PicIndex  INTEGER DEFAULT 0,
    CanDelete INTEGER DEFAULT 1,
    Pasd      TEXT,
    Url       TEXT,
    Creater   TEXT
);
CREATE INDEX CoBoards_ParentID ON CoBoards (ParentID);

-- Notes documents; Content holds the serialised rich-text document.
CREATE TABLE CoDisp (
    ID        INTEGER PRIMARY KEY AUTOINCREMENT,
    ParentID  INTEGER NOT NULL DEFAULT 1,
    Subject   TEXT,
    Content   BLOB,
    Creater   TEXT,
    Info      TEXT,
    Time      TEXT,
    Url       TEXT,
    PicIndex  INTEGER DEFAULT 0,
    CanDelete INTEGER DEFAULT 1,
    Pasd      TEXT
);
CREATE INDEX CoDisp_ParentID ON CoDisp (ParentID);
-- Everything the notes tree and the searches read of a document, so that none of them
-- walks the pages of the documents' content.
CREATE INDEX CoDisp_Tree ON CoDisp (ParentID, Info, ID, Subject, Creater, Url, PicIndex, CanDelete, Pasd);

-- The visible text of each note, written with its Content, for the content search. A
-- note removed, or its Content changed by anyone, loses its text row; the program fills
-- in missing rows when the notes page opens.
CREATE TABLE CoDispText (ID INTEGER PRIMARY KEY, Body TEXT);
CREATE TRIGGER CoDispText_Delete AFTER DELETE ON CoDisp BEGIN DELETE FROM CoDispText WHERE ID = old.ID; END;
CREATE TRIGGER CoDispText_Update AFTER UPDATE OF Content ON CoDisp BEGIN DELETE FROM CoDispText WHERE ID = old.ID; END;

INSERT INTO sqlite_sequence (name, seq) VALUES ('CoBoards', 1), ('CoDisp', 1);

-- Catalogue nodes (directories and drugs); IDs are assigned by the program.
CREATE TABLE PData (
    ID     INTEGER PRIMARY KEY,
    PID    INTEGER NOT NULL DEFAULT 0,
    FName  TEXT,
    Folder INTEGER NOT NULL DEFAULT 0,
    BMark  INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX PData_PID ON PData (PID);

-- Picture and description of each catalogue node, same ID as its PData row.
CREATE TABLE PDataIMG (
    ID     INTEGER PRIMARY KEY,
    Ext    TEXT,
    Pic    BLOB,
    Folder INTEGER NOT NULL DEFAULT 0,
    Note   TEXT
);

-- Prescription templates. The column order matters: the search reads by position.
-- A new row takes the largest id + 1, which the page predicts.
CREATE TABLE mycf (
    id       INTEGER PRIMARY KEY,
    cfname   TEXT,
    pinyin   TEXT,
    zhenduan TEXT,
    chufang  TEXT,
    yizhu    TEXT
);
