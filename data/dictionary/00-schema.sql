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

-- Prescription check rules (data/rules/*.sql). Every rule names its source; the partners
-- are named here, never read out of the entries' prose.

-- Names prescriptions use for a drug: another name (别名: 川贝 → 川贝母) or a processed
-- form counted as the herb it is made from (炮制品: 法半夏 → 半夏).
CREATE TABLE RxAlias (
    Alias  TEXT PRIMARY KEY,
    Name   TEXT NOT NULL,
    Kind   TEXT NOT NULL CHECK (Kind IN ('别名', '炮制品')),
    Source TEXT NOT NULL
);

-- Pairs that must not be prescribed together (十八反, 十九畏): side 1 against side 2.
CREATE TABLE RxPair (
    ID     INTEGER PRIMARY KEY,
    Rule   TEXT NOT NULL CHECK (Rule IN ('十八反', '十九畏')),
    SideA  TEXT NOT NULL,
    SideB  TEXT NOT NULL,
    Source TEXT NOT NULL
);
CREATE TABLE RxPairMember (
    PairID INTEGER NOT NULL REFERENCES RxPair (ID),
    Side   INTEGER NOT NULL CHECK (Side IN (1, 2)),
    Herb   TEXT NOT NULL,
    Note   TEXT
);

-- Drugs marked for pregnancy: 禁用, 忌用 or 慎用, with the source's own wording.
CREATE TABLE RxPregnancy (
    Drug    TEXT PRIMARY KEY,
    Kind    TEXT NOT NULL CHECK (Kind IN ('中药', '中成药', '化学药品')),
    Level   TEXT NOT NULL CHECK (Level IN ('禁用', '忌用', '慎用')),
    Wording TEXT NOT NULL,
    Source  TEXT NOT NULL
);

-- Daily maxima of toxic herbs: MaxGrams for a decoction (or the only daily range the
-- entry gives), PowderMaxGrams for 散/丸/冲服 where the entry gives a daily range for
-- that use (NULL: no daily maximum stated for it).
CREATE TABLE RxDoseLimit (
    Herb           TEXT PRIMARY KEY,
    Toxicity       TEXT NOT NULL CHECK (Toxicity IN ('有大毒', '有毒', '有小毒')),
    MaxGrams       REAL NOT NULL,
    MaxText        TEXT NOT NULL,
    PowderMaxGrams REAL,
    PowderText     TEXT,
    Source         TEXT NOT NULL
);

-- Toxic ingredients a patent medicine's entry names, for the duplicate check.
CREATE TABLE RxPatentIngredient (
    Medicine   TEXT NOT NULL,
    Ingredient TEXT NOT NULL,
    Source     TEXT NOT NULL,
    PRIMARY KEY (Medicine, Ingredient)
);
