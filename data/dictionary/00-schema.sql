-- The dictionary database qmedo.db: reference data shipped with the program and only
-- read by it (apart from compaction). Identifiers are integers; every statement of the
-- program binds them as text, which SQLite converts through the column's affinity.

-- Every category of both trees: its name and its tree code.
CREATE TABLE Category (
    ID       INTEGER PRIMARY KEY,
    Category TEXT NOT NULL,
    TreeCode TEXT NOT NULL
);
CREATE INDEX Category_Category ON Category (Category);

-- The western-drug tree: codes carry the letter H, two characters per level.
CREATE TABLE CategoryTree (
    DrugCategoryTreeCode TEXT NOT NULL,
    DrugCategoryID       INTEGER NOT NULL
);
CREATE INDEX CategoryTree_Code ON CategoryTree (DrugCategoryTreeCode);

-- The patent-medicine tree under the roots Z0291 and Z0292.
CREATE TABLE CYTree (
    Category TEXT NOT NULL,
    TreeID   INTEGER,
    TreeCode TEXT NOT NULL
);
CREATE INDEX CYTree_TreeCode ON CYTree (TreeCode);

-- Membership of drugs in categories: XYIndex.ID under H codes, CYIndex.ID under Z codes.
CREATE TABLE CategoryLink (
    DrugCategoryTreeCode TEXT NOT NULL,
    drugID               INTEGER NOT NULL
);
CREATE INDEX CategoryLink_Code ON CategoryLink (DrugCategoryTreeCode);

-- Western drugs: names for browsing, names and pinyin codes for searching, inserts.
CREATE TABLE XYIndex (
    ID          INTEGER PRIMARY KEY,
    GenericName TEXT NOT NULL
);
CREATE INDEX XYIndex_GenericName ON XYIndex (GenericName);

CREATE TABLE druginfo (
    drugID      INTEGER PRIMARY KEY,
    name_cn     TEXT NOT NULL,
    ab_phonetic TEXT
);

CREATE TABLE XYDetail (
    XDrugID           INTEGER PRIMARY KEY,
    InstructionsType  TEXT,
    Specification     TEXT,
    Characters        TEXT,
    Ingredients       TEXT,
    PAT               TEXT,
    Pharmacokinetics  TEXT,
    Indications       TEXT,
    DAA               TEXT,
    AdverseReactions  TEXT,
    Contraindications TEXT,
    Cautions          TEXT,
    Overdosage        TEXT,
    PAN               TEXT,
    PediatricUse      TEXT,
    GeriatricUse      TEXT
);

-- Chinese patent medicines.
CREATE TABLE CYIndex (
    ID          INTEGER PRIMARY KEY,
    GenericName TEXT NOT NULL,
    PinYin      TEXT
);
CREATE INDEX CYIndex_GenericName ON CYIndex (GenericName);

CREATE TABLE CYDetail (
    HerbPreparationID       INTEGER PRIMARY KEY,
    InstructionsType        TEXT,
    Specification           TEXT,
    Characters              TEXT,
    Ingredients             TEXT,
    EffectsAndIndications   TEXT,
    DosageAndAdministration TEXT,
    AdverseReactions        TEXT,
    Contraindications       TEXT,
    Cautions                TEXT,
    Overdosage              TEXT
);

-- Chinese herbal medicines: the name is the key.
CREATE TABLE ZYDetail (
    GenericName             TEXT PRIMARY KEY,
    GenericNamePaleoOrigin  TEXT,
    Effects                 TEXT,
    ChemIngredients         TEXT,
    PropertiesAndFlavours   TEXT,
    PharmacologicalAction   TEXT,
    Indications             TEXT,
    DosageAndAdministration TEXT,
    AdverseReactions        TEXT,
    Cautions                TEXT,
    PaleoOriginAbstract     TEXT
);
