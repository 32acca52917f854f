-- Toxic ingredients named by a patent medicine's entry (【成份】), for the duplicate
-- check: the medicine prescribed together with one of them doubles it. The candidates are
-- every herb whose entry marks it toxic (有大毒, 有毒, 有小毒), their processed forms, and
-- the western drugs that patent medicines of the list carry.
CREATE TEMP TABLE RxToxicCandidate (Word TEXT PRIMARY KEY, Ingredient TEXT NOT NULL);
INSERT INTO RxToxicCandidate (Word, Ingredient)
    SELECT GenericName, GenericName FROM ZYDetail
        WHERE PropertiesAndFlavours LIKE '%有大毒%' OR PropertiesAndFlavours LIKE '%有毒%'
           OR PropertiesAndFlavours LIKE '%有小毒%';
INSERT OR IGNORE INTO RxToxicCandidate (Word, Ingredient) VALUES
    ('格列本脲', '格列本脲'), ('对乙酰氨基酚', '对乙酰氨基酚'), ('氯苯那敏', '氯苯那敏'), ('苯海拉明', '苯海拉明');

INSERT OR IGNORE INTO RxPatentIngredient (Medicine, Ingredient, Source)
    SELECT c.GenericName, t.Ingredient, '本词典条目【成份】'
        FROM CYIndex c JOIN CYDetail d ON d.HerbPreparationID = c.ID JOIN RxToxicCandidate t
        -- 附子 inside 白附子 and 鹤虱 inside 南鹤虱 name other herbs; 川乌 inside 制川乌 is the same.
        WHERE instr(CASE t.Word WHEN '附子' THEN replace(d.Ingredients, '白附子', '')
                                WHEN '鹤虱' THEN replace(d.Ingredients, '南鹤虱', '')
                                ELSE d.Ingredients END, t.Word) > 0;

DROP TABLE RxToxicCandidate;
