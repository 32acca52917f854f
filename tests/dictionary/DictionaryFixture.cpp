#include "dictionary/DictionaryFixture.h"

#include "data/Database.h"

namespace qm::test {

namespace {

// Western tree: H01 (label, depth 1) > 抗微生物药 > 青霉素类, 头孢菌素类; 心血管药 > 钙拮抗剂,
// O'Brien类 (a name with a quote). A0199 has no H and is never shown.
// Patent tree: Z0291 内科用药 > 解表剂; Z0292 外科用药 > 清热剂; Z0293 lies outside both roots.
const char *fixtureSql = R"SQL(
INSERT INTO Category (ID, Category, TreeCode) VALUES
  (1, '化学药品', 'H01'), (2, '抗微生物药', 'H0101'), (3, '青霉素类', 'H010101'), (4, '头孢菌素类', 'H010102'),
  (5, '心血管药', 'H0102'), (6, '钙拮抗剂', 'H010201'), (7, 'O''Brien类', 'H010202'), (8, '空类', 'H010203'),
  (9, '另类', 'A0199'),
  (20, '内科用药', 'Z0291'), (21, '解表剂', 'Z029101'), (22, '外科用药', 'Z0292'), (23, '清热剂', 'Z029201'),
  (24, '其他', 'Z0293');
INSERT INTO CategoryTree (DrugCategoryTreeCode, DrugCategoryID) VALUES
  ('H01', 1), ('H0101', 2), ('H010101', 3), ('H010102', 4), ('H0102', 5), ('H010201', 6), ('H010202', 7),
  ('H010203', 8), ('A0199', 9);
INSERT INTO CYTree (Category, TreeID, TreeCode) VALUES
  ('内科用药', 1, 'Z0291'), ('解表剂', 2, 'Z029101'), ('外科用药', 3, 'Z0292'), ('清热剂', 4, 'Z029201'),
  ('其他', 5, 'Z0293');
INSERT INTO XYIndex (ID, GenericName) VALUES
  (1, '阿莫西林'), (2, '青霉素V钾'), (3, '头孢氨苄'), (4, '阿莫西林'), (5, '硝苯地平'), (7, '黄连素片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES
  (1, '阿莫西林', 'AMXL'), (2, '青霉素V钾', 'QMSVJ'), (3, '头孢氨苄', 'TBAB'), (5, '硝苯地平', 'XBDP'),
  (6, '仅搜索药', 'JSSY'), (7, '黄连素片', 'HLSP');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics,
  Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES
  (1, '化学药品说明书', '0.25g <sub>x</sub>'||char(13,10)||'24粒', '胶囊', '阿莫西林', '杀菌', '口服吸收好',
   '敏感菌感染 <b>&"', '一次0.5g', '皮疹', '青霉素过敏者禁用', '过敏试验', '对症处理', '慎用', '按体重', '减量'),
  (2, '说明书2', '', '', '', '', '', '链球菌感染', '', '', '', '', '', '', '', ''),
  (3, '说明书3', '', '', '', '', '', '尿路感染', '', '', '', '', '', '', '', ''),
  (4, '重复说明书', '', '', '', '', '', '不应显示', '', '', '', '', '', '', '', ''),
  (5, '说明书5', '10mg', '片', '', '', '', '高血压', '', '', '', '', '', '', '', ''),
  (7, '说明书7', '', '', '', '', '', '肠道感染', '', '', '', '', '', '', '', '');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES
  ('H010101', 1), ('H010101', 2), ('H010101', 99), ('H010101', 4), ('H010102', 3), ('H010201', 5),
  ('H010202', 7), ('Z029101', 10), ('Z029201', 11), ('Z029201', 12);
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES
  (10, '感冒清热颗粒', 'GMQRKL'), (11, '牛黄解毒片', 'NHJDP'), (12, '板蓝根颗粒', 'BLGKL'), (14, '阿莫西林颗粒', 'AMXLKLX');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients, EffectsAndIndications,
  DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage) VALUES
  (10, '中成药说明书', '每袋装 12g', '颗粒', '荆芥、防风', '疏风散寒，解表清热。用于风寒感冒', '开水冲服', '尚不明确', '忌辛辣', '孕妇慎用', '停药'),
  (11, '中成药说明书', '', '', '牛黄', '清热解毒。用于火热内盛', '口服', '', '', '', ''),
  (12, '中成药说明书', '', '', '板蓝根', '清热解毒，凉血利咽', '口服', '', '', '', '');
INSERT INTO ZYDetail (GenericName, GenericNamePaleoOrigin, Effects, ChemIngredients, PropertiesAndFlavours,
  PharmacologicalAction, Indications, DosageAndAdministration, AdverseReactions, Cautions, PaleoOriginAbstract) VALUES
  ('板蓝根', '十字花科植物菘蓝的干燥根', '清热解毒', '靛蓝', '苦，寒', '抗病毒', '温疫时毒', '9～15g', '少见', '体虚者慎服', '无'),
  ('黄连', '毛茛科植物黄连的干燥根茎', '清热燥湿', '小檗碱', '苦，寒', '抗菌', '湿热痞满', '2～5g', '', '脾胃虚寒者忌用', '慎用');
)SQL";

} // namespace

DictionaryFixture::DictionaryFixture()
{
    dir.createDictionary();
    {
        Database db(dir.file(QStringLiteral("qmedo.db")));
        db.exec(QString::fromUtf8(fixtureSql));
    }
    m_module = std::make_unique<qm::AppDatabases>();
    m_module->open();
}

DictionaryFixture::~DictionaryFixture() = default;

} // namespace qm::test
