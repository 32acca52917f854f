-- Western drugs, IDs 1 to 80: antimicrobials, antipyretic-analgesic and anti-inflammatory
-- drugs, nervous-system drugs and respiratory drugs. Each drug has one row in XYIndex,
-- druginfo and XYDetail, and one or more rows in CategoryLink (codes of the western tree).

-- 1 阿莫西林胶囊
INSERT INTO XYIndex (ID, GenericName) VALUES (1, '阿莫西林胶囊');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (1, '阿莫西林胶囊', 'amxljn');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (1,
'化学药品说明书',
'0.25g（按C<sub>16</sub>H<sub>19</sub>N<sub>3</sub>O<sub>5</sub>S计）' || CHAR(13) || CHAR(10) || '0.5g（按C<sub>16</sub>H<sub>19</sub>N<sub>3</sub>O<sub>5</sub>S计）',
'本品为硬胶囊，内容物为白色或类白色粉末或颗粒。',
'主要成分为阿莫西林（三水合物），化学名为(2S,5R,6R)-3,3-二甲基-6-[(R)-2-氨基-2-(4-羟基苯基)乙酰氨基]-7-氧代-4-硫杂-1-氮杂双环[3.2.0]庚烷-2-甲酸三水合物。',
'半合成广谱青霉素类抗生素，与青霉素结合蛋白结合，抑制细菌细胞壁合成而起杀菌作用。对溶血性链球菌、肺炎链球菌、不产青霉素酶的葡萄球菌、肠球菌及部分大肠埃希菌、奇异变形杆菌、流感嗜血杆菌、幽门螺杆菌有良好抗菌活性；可被β-内酰胺酶水解，对产酶菌无效。',
'耐酸，口服吸收良好（约90%），不受食物明显影响，1～2小时达血药峰浓度。血清蛋白结合率约20%，消除半衰期约1～1.3小时，主要以原形经肾排泄。',
'敏感菌所致的中耳炎、鼻窦炎、咽炎、扁桃体炎等上呼吸道感染，急性支气管炎、肺炎等下呼吸道感染，泌尿生殖道感染及皮肤软组织感染；亦可与质子泵抑制剂等联合用于根除幽门螺杆菌。',
'口服。成人一次0.5g，每6～8小时1次，一日剂量不超过4g。根除幽门螺杆菌时一次1g，一日2次，与其他药物联用，疗程按方案执行。',
'以恶心、呕吐、腹泻等胃肠道反应及皮疹、药物热等过敏反应较常见；偶见血清氨基转移酶升高、嗜酸粒细胞增多、白细胞减少和二重感染，罕见过敏性休克。传染性单核细胞增多症患者用药后皮疹发生率高。',
'对青霉素类药物过敏者及青霉素皮肤试验阳性者禁用。',
'用药前须询问过敏史并做青霉素皮肤试验；对头孢菌素类过敏者及有哮喘、湿疹等过敏性疾病史者慎用。传染性单核细胞增多症患者应避免使用。严重肾功能损害者应延长给药间隔。',
'过量主要表现为胃肠道症状及水、电解质紊乱，偶见结晶尿引起肾功能损害。应停药并对症支持治疗，本品可经血液透析清除。',
'动物生殖试验未见致畸，孕妇确有必要时可在医师指导下使用（妊娠B类）。少量经乳汁分泌，哺乳期妇女用药应权衡利弊或暂停哺乳。',
'儿童按体重给药，一日20～40mg/kg，分3次服用（每8小时1次）；3个月以下婴儿一日30mg/kg，分2次服用。',
'老年人肾功能多有减退，应根据肌酐清除率调整剂量或给药间隔。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010101', 1);

-- 2 阿莫西林克拉维酸钾片
INSERT INTO XYIndex (ID, GenericName) VALUES (2, '阿莫西林克拉维酸钾片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (2, '阿莫西林克拉维酸钾片', 'amxlklwsjp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (2,
'化学药品说明书',
'0.375g（阿莫西林0.25g，克拉维酸0.125g，2:1）' || CHAR(13) || CHAR(10) || '0.625g（阿莫西林0.5g，克拉维酸0.125g，4:1）' || CHAR(13) || CHAR(10) || '1.0g（阿莫西林0.875g，克拉维酸0.125g，7:1）',
'本品为薄膜衣片，除去包衣后显白色或类白色。',
'本品为复方制剂，主要成分为阿莫西林（三水合物）和克拉维酸钾。',
'克拉维酸为β-内酰胺酶抑制剂，可不可逆地灭活多数细菌产生的β-内酰胺酶，保护阿莫西林免遭水解，使本品对产酶的金黄色葡萄球菌、流感嗜血杆菌、卡他莫拉菌、大肠埃希菌、克雷伯菌属及脆弱拟杆菌等厌氧菌亦有良好作用。',
'两种成分口服吸收良好，进餐开始时服用可促进克拉维酸吸收并减轻胃肠反应；约1～1.5小时达血药峰浓度，消除半衰期均约1小时，主要经肾排泄。',
'产β-内酰胺酶的敏感菌所致的鼻窦炎、中耳炎、扁桃体炎、支气管炎、社区获得性肺炎等呼吸道感染，泌尿生殖系统感染，皮肤软组织感染及动物咬伤后感染。',
'口服，宜在进餐开始时服用。成人及体重40kg以上儿童：轻、中度感染一次0.625g（4:1），每12小时1次；严重感染及呼吸道感染一次1.0g（7:1），每12小时1次，或一次0.625g，每8小时1次。疗程一般不超过14日。',
'腹泻、恶心、呕吐最常见，腹泻发生率高于单用阿莫西林；可见皮疹、荨麻疹、念珠菌感染；偶见氨基转移酶升高、胆汁淤积性黄疸（多见于老年男性及长疗程者）及假膜性肠炎。',
'对青霉素类过敏者禁用；既往使用本品或其他青霉素类后出现胆汁淤积性黄疸或肝功能不全者禁用。',
'用药前须做青霉素皮肤试验；肝功能不全者慎用并监测肝功能；肌酐清除率低于30ml/min者不宜使用1.0g规格，应调整剂量。各规格片剂所含克拉维酸相同，不可用两片小规格代替一片大规格。传染性单核细胞增多症患者避免使用。',
'过量可出现胃肠道症状及水、电解质紊乱，可见阿莫西林结晶尿。应对症处理并保持足够尿量，可经血液透析清除。',
'孕妇应权衡利弊，妊娠早期尽量避免；有报道胎膜早破孕妇预防性使用可能增加新生儿坏死性小肠结肠炎风险。两种成分可少量进入乳汁，哺乳期妇女慎用。',
'体重不足40kg的儿童宜选用干混悬剂等剂型，按阿莫西林计一日25～45mg/kg，分2次服用。',
'老年人应根据肾功能调整剂量，并注意观察肝功能变化。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010101', 2);

-- 3 青霉素V钾片
INSERT INTO XYIndex (ID, GenericName) VALUES (3, '青霉素V钾片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (3, '青霉素V钾片', 'qmsvjp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (3,
'化学药品说明书',
'0.25g（40万单位）' || CHAR(13) || CHAR(10) || '0.5g（80万单位）',
'本品为白色片或薄膜衣片。',
'主要成分为青霉素V钾（苯氧甲基青霉素钾），化学名为(2S,5R,6R)-3,3-二甲基-6-(2-苯氧乙酰氨基)-7-氧代-4-硫杂-1-氮杂双环[3.2.0]庚烷-2-甲酸钾盐。',
'抗菌谱与青霉素相似，对溶血性链球菌、肺炎链球菌、不产青霉素酶的葡萄球菌及螺旋体等有杀菌作用，抗菌活性略弱于青霉素；耐酸可口服，但可被青霉素酶破坏。',
'耐胃酸，口服吸收约60%，空腹服用吸收较好，约1小时达血药峰浓度；消除半衰期约1小时，主要经肾排泄。',
'青霉素敏感菌所致的轻、中度感染，如链球菌性咽炎、扁桃体炎、猩红热、丹毒、轻度肺炎及皮肤软组织感染；亦用于风湿热复发的预防。',
'口服，宜空腹服用。成人一次0.25～0.5g，每6～8小时1次。链球菌咽炎疗程应满10日。预防风湿热复发一次0.25g，一日2次。',
'主要为恶心、呕吐、腹泻等胃肠道反应及皮疹、荨麻疹等过敏反应，罕见过敏性休克。',
'对青霉素类过敏者及青霉素皮肤试验阳性者禁用。',
'用药前须询问过敏史并做青霉素皮肤试验；重症感染不宜口服给药；有哮喘等过敏性疾病史者慎用。',
'过量可引起胃肠道反应，大剂量可致神经兴奋症状及电解质紊乱。应停药并对症治疗，可经血液透析清除。',
'孕妇确有必要时方可使用（妊娠B类）。可经乳汁分泌，哺乳期妇女慎用。',
'儿童一日25～50mg/kg，分3～4次服用。',
'老年人肾功能减退者应适当减量或延长给药间隔。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010101', 3);

-- 4 注射用青霉素钠
INSERT INTO XYIndex (ID, GenericName) VALUES (4, '注射用青霉素钠');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (4, '注射用青霉素钠', 'zsyqmsn');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (4,
'化学药品说明书',
'0.48g（80万单位）' || CHAR(13) || CHAR(10) || '0.96g（160万单位）' || CHAR(13) || CHAR(10) || '2.4g（400万单位）',
'本品为白色结晶性粉末；极易溶于水。',
'主要成分为青霉素钠（苄青霉素钠），化学名为(2S,5R,6R)-3,3-二甲基-6-(2-苯乙酰氨基)-7-氧代-4-硫杂-1-氮杂双环[3.2.0]庚烷-2-甲酸钠盐。',
'繁殖期杀菌剂，与青霉素结合蛋白结合而抑制细菌细胞壁合成。对溶血性链球菌、肺炎链球菌、不产酶葡萄球菌、脑膜炎奈瑟菌、白喉棒状杆菌、破伤风梭菌、产气荚膜梭菌及梅毒螺旋体、钩端螺旋体等高度敏感。',
'不耐酸，口服无效。肌内注射约0.5小时达血药峰浓度，消除半衰期约0.5小时；广泛分布于组织体液，难以透过正常血脑屏障，脑膜有炎症时透入增加。约90%经肾小管分泌排出，丙磺舒可延缓其排泄。',
'敏感菌所致的感染：溶血性链球菌感染（咽炎、扁桃体炎、猩红热、丹毒、蜂窝织炎、败血症等）、肺炎链球菌感染、流行性脑脊髓膜炎、感染性心内膜炎、梅毒、钩端螺旋体病、炭疽，以及破伤风、气性坏疽的辅助治疗。',
'用前须做皮肤试验。肌内注射：成人一日80万～200万单位，分3～4次给药。静脉滴注：成人一日200万～2000万单位，分2～4次给药，以0.9%氯化钠注射液适量稀释后滴注。',
'过敏反应最常见，可见荨麻疹、药疹、血清病样反应，严重者发生过敏性休克。大剂量静脉给药可致青霉素脑病（肌阵挛、惊厥、昏迷）；治疗梅毒、钩端螺旋体病时可出现赫氏反应；肌内注射可致局部疼痛。',
'有青霉素类过敏史者及青霉素皮肤试验阳性者禁用。',
'用药前必须详细询问过敏史并做皮肤试验，停药超过3日或更换批号须重新皮试，并备好肾上腺素等抢救药品。溶液应现配现用；大剂量使用时注意钠负荷和电解质平衡，肾功能不全者减量；不宜鞘内给药。',
'过量可引起青霉素脑病等神经系统反应及电解质紊乱。应立即停药并对症支持治疗，必要时血液透析。',
'可透过胎盘，动物试验未见致畸，孕妇有明确指征时可以使用（妊娠B类）。少量分泌入乳汁，哺乳期妇女用药时宜暂停哺乳。',
'儿童肌内注射一日2.5万单位/kg，每12小时1次；静脉滴注一日5万～20万单位/kg，分2～4次给药。新生儿应按日龄延长给药间隔。',
'老年人肾功能减退，应减量或延长给药间隔。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010101', 4);

-- 5 头孢氨苄胶囊
INSERT INTO XYIndex (ID, GenericName) VALUES (5, '头孢氨苄胶囊');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (5, '头孢氨苄胶囊', 'tbabjn');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (5,
'化学药品说明书',
'0.125g' || CHAR(13) || CHAR(10) || '0.25g',
'本品为硬胶囊，内容物为白色或微黄色粉末。',
'主要成分为头孢氨苄（一水合物），属第一代头孢菌素。',
'第一代口服头孢菌素，抑制细菌细胞壁合成而杀菌。对甲氧西林敏感葡萄球菌、溶血性链球菌、肺炎链球菌作用较好，对部分大肠埃希菌、奇异变形杆菌、肺炎克雷伯菌有一定作用；肠球菌、耐甲氧西林葡萄球菌及铜绿假单胞菌对本品耐药。',
'口服吸收良好（约90%），约1小时达血药峰浓度，消除半衰期约0.6～1小时；约90%于8小时内以原形经尿排出。',
'敏感菌所致的轻、中度感染，如急性扁桃体炎、咽峡炎、中耳炎、鼻窦炎、支气管炎等呼吸道感染，单纯性尿路感染及皮肤软组织感染。',
'口服。成人一次0.25～0.5g，一日4次，一日最大剂量4g。单纯性膀胱炎、皮肤软组织感染及链球菌咽峡炎可一次0.5g，每12小时1次。',
'恶心、呕吐、腹泻、腹部不适较多见；可见皮疹、药物热等过敏反应；偶见头晕、氨基转移酶升高、嗜酸粒细胞增多及Coombs试验阳性，长期应用可致菌群失调或假膜性肠炎。',
'对头孢菌素类过敏者及有青霉素过敏性休克史者禁用。',
'对青霉素类过敏者慎用（可能存在交叉过敏）；肾功能减退者应减量；有胃肠道疾病史尤其结肠炎者慎用。',
'过量可出现恶心、呕吐、上腹不适、腹泻及血尿。应停药并对症支持治疗。',
'孕妇确有必要时可以使用（妊娠B类）。可经乳汁分泌，哺乳期妇女慎用或用药期间暂停哺乳。',
'儿童一日25～50mg/kg，分4次服用。',
'老年人应根据肾功能调整剂量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010102', 5);

-- 6 头孢拉定胶囊
INSERT INTO XYIndex (ID, GenericName) VALUES (6, '头孢拉定胶囊');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (6, '头孢拉定胶囊', 'tbldjn');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (6,
'化学药品说明书',
'0.25g' || CHAR(13) || CHAR(10) || '0.5g',
'本品为硬胶囊，内容物为白色或类白色粉末。',
'主要成分为头孢拉定，属第一代头孢菌素。',
'抗菌谱与头孢氨苄相近，对甲氧西林敏感的金黄色葡萄球菌（包括产青霉素酶菌株）、溶血性链球菌、肺炎链球菌有良好作用，对部分大肠埃希菌、奇异变形杆菌、克雷伯菌属有一定作用。',
'口服吸收迅速完全，约1小时达血药峰浓度，消除半衰期约1小时；血清蛋白结合率低（6%～10%），90%以上以原形经尿排泄。',
'敏感菌所致的急性咽炎、扁桃体炎、中耳炎、支气管炎、肺炎等呼吸道感染，泌尿生殖道感染及皮肤软组织感染。',
'口服。成人一次0.25～0.5g，每6小时1次，一日最大剂量4g。',
'以恶心、呕吐、腹泻、上腹不适等胃肠道反应较常见；可见药疹、药物热；偶见头晕、氨基转移酶升高、血尿素氮升高及血尿。',
'对头孢菌素类过敏者及有青霉素过敏性休克史者禁用。',
'对青霉素类过敏者慎用；肾功能减退者应减量；长期用药注意二重感染。',
'过量可出现胃肠道症状，应停药并对症支持治疗，必要时血液透析。',
'孕妇确有必要时可以使用（妊娠B类）。可经乳汁分泌，哺乳期妇女慎用。',
'儿童一次6.25～12.5mg/kg，每6小时1次。',
'老年人应根据肾功能调整剂量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010102', 6);

-- 7 头孢呋辛酯片
INSERT INTO XYIndex (ID, GenericName) VALUES (7, '头孢呋辛酯片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (7, '头孢呋辛酯片', 'tbfxzp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (7,
'化学药品说明书',
'0.125g（按头孢呋辛计）' || CHAR(13) || CHAR(10) || '0.25g（按头孢呋辛计）',
'本品为薄膜衣片，除去包衣后显白色或类白色。',
'主要成分为头孢呋辛酯，即头孢呋辛的1-乙酰氧基乙酯，为第二代头孢菌素的口服前体药物。',
'口服后水解为头孢呋辛而起杀菌作用。对β-内酰胺酶较稳定；对葡萄球菌、链球菌等革兰阳性球菌作用与第一代头孢菌素相近，对流感嗜血杆菌、卡他莫拉菌、淋病奈瑟菌、大肠埃希菌、奇异变形杆菌等革兰阴性菌作用较强。',
'口服后在肠黏膜及门静脉中迅速水解为头孢呋辛，餐后服用生物利用度可提高至约50%；约2～3小时达血药峰浓度，消除半衰期约1.2小时，主要以原形经尿排泄。',
'敏感菌所致的咽炎、扁桃体炎、急性中耳炎、鼻窦炎、急性支气管炎及慢性支气管炎急性发作，单纯性尿路感染，皮肤软组织感染及单纯性淋病。',
'口服，餐后服用。成人一般一次0.25g，一日2次；下呼吸道感染一次0.5g，一日2次；单纯性下尿路感染一次0.125g，一日2次；单纯性淋病单剂1g。疗程一般5～10日。',
'可见腹泻、恶心、呕吐等胃肠道反应及头痛、头晕；偶见皮疹、嗜酸粒细胞增多和一过性氨基转移酶升高，罕见假膜性肠炎。',
'对头孢菌素类过敏者及有青霉素过敏性休克史者禁用。',
'对青霉素类过敏者慎用；片剂不宜压碎服用；长期用药注意二重感染；用药期间以铁氰化物法测血糖可出现假阴性。',
'过量可导致大脑刺激症状甚至惊厥。应对症处理，血液透析或腹膜透析可降低其血药浓度。',
'孕妇确有必要时可以使用（妊娠B类）。可经乳汁分泌，哺乳期妇女慎用。',
'3个月至12岁儿童一般一日20mg/kg，分2次服用（一日不超过0.5g）；急性中耳炎一日30mg/kg，分2次服用（一日不超过1g）。能吞服片剂者可一次0.25g，一日2次。',
'老年人一般无需调整剂量，肾功能明显减退者应延长给药间隔。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010102', 7);

-- 8 头孢克洛胶囊
INSERT INTO XYIndex (ID, GenericName) VALUES (8, '头孢克洛胶囊');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (8, '头孢克洛胶囊', 'tbkljn');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (8,
'化学药品说明书',
'0.125g' || CHAR(13) || CHAR(10) || '0.25g',
'本品为硬胶囊，内容物为白色至微黄色粉末。',
'主要成分为头孢克洛（一水合物），属第二代口服头孢菌素。',
'抑制细菌细胞壁合成而杀菌。对葡萄球菌、溶血性链球菌、肺炎链球菌的作用与头孢氨苄相近或略强，对流感嗜血杆菌（包括产酶株）、卡他莫拉菌、大肠埃希菌、奇异变形杆菌、克雷伯菌属的作用较第一代头孢菌素强。',
'空腹口服吸收良好，食物可延缓吸收、降低峰浓度但不影响吸收总量；约0.5～1小时达血药峰浓度，消除半衰期约0.6～0.9小时，60%～85%以原形经尿排出。',
'敏感菌所致的中耳炎、鼻窦炎、咽炎、扁桃体炎、支气管炎、肺炎等呼吸道感染，尿路感染及皮肤软组织感染。',
'口服。成人一次0.25g，每8小时1次；较重感染或敏感性较低的细菌感染，剂量可加倍，一日最大剂量4g。',
'以恶心、腹泻、腹痛等胃肠道反应及皮疹、瘙痒较常见；可发生血清病样反应（多形红斑伴关节痛，儿童多见）；偶见嗜酸粒细胞增多、氨基转移酶升高及假膜性肠炎。',
'对头孢菌素类过敏者及有青霉素过敏性休克史者禁用。',
'对青霉素类过敏者慎用；肾功能减退者慎用并酌情减量；有胃肠道疾病史尤其结肠炎者慎用。',
'过量可出现恶心、呕吐、上腹不适及腹泻。应停药并对症支持治疗。',
'孕妇确有必要时可以使用（妊娠B类）。少量经乳汁分泌，哺乳期妇女慎用。',
'儿童一日20mg/kg，分3次服用；重症可一日40mg/kg，一日总量不超过1g。',
'老年人应根据肾功能调整剂量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010102', 8);

-- 9 头孢克肟分散片
INSERT INTO XYIndex (ID, GenericName) VALUES (9, '头孢克肟分散片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (9, '头孢克肟分散片', 'tbkwfsp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (9,
'化学药品说明书',
'50mg' || CHAR(13) || CHAR(10) || '100mg',
'本品为白色或类白色片，遇水可迅速崩解分散。',
'主要成分为头孢克肟（三水合物），属第三代口服头孢菌素。',
'对β-内酰胺酶稳定。对链球菌、肺炎链球菌、淋病奈瑟菌、流感嗜血杆菌、卡他莫拉菌、大肠埃希菌、奇异变形杆菌、克雷伯菌属等有良好抗菌作用；对葡萄球菌作用较弱，对铜绿假单胞菌、肠球菌无效。',
'口服生物利用度约40%～50%，约3～4小时达血药峰浓度；消除半衰期约3～4小时，可一日给药1～2次；约50%以原形经尿排出，部分经胆汁排泄。',
'敏感菌所致的咽炎、扁桃体炎、中耳炎、鼻窦炎、急性支气管炎及慢性支气管炎急性发作，单纯性尿路感染，胆道感染及单纯性淋病。',
'口服，可直接吞服或分散于水中服用。成人及体重30kg以上儿童一次50～100mg，一日2次；重症可增至一次200mg，一日2次。单纯性淋病单剂400mg。',
'可见腹泻、稀便、腹痛、恶心等胃肠道反应及皮疹、瘙痒；偶见氨基转移酶升高、嗜酸粒细胞增多，罕见假膜性肠炎。',
'对头孢菌素类过敏者及有青霉素过敏性休克史者禁用。',
'对青霉素类过敏者慎用；严重肾功能不全者应减量或延长给药间隔；进食差或全身状况不良的老年患者可能出现维生素K缺乏，应注意观察。',
'过量时以对症支持治疗为主，血液透析不能有效清除本品。',
'孕妇确有必要时可以使用（妊娠B类）。哺乳期妇女慎用，必要时暂停哺乳。',
'儿童一次1.5～3mg/kg，一日2次；重症一次6mg/kg，一日2次。6个月以下婴儿用药的安全性尚未确立。',
'老年人生理功能减退，应注意调整剂量和给药间隔。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010102', 9);

-- 10 注射用头孢曲松钠
INSERT INTO XYIndex (ID, GenericName) VALUES (10, '注射用头孢曲松钠');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (10, '注射用头孢曲松钠', 'zsytbqsn');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (10,
'化学药品说明书',
'0.25g；0.5g；1.0g；2.0g（按C<sub>18</sub>H<sub>18</sub>N<sub>8</sub>O<sub>7</sub>S<sub>3</sub>计）',
'本品为白色或类白色结晶性粉末。',
'主要成分为头孢曲松钠，属第三代头孢菌素。',
'对大肠埃希菌、克雷伯菌属、奇异变形杆菌等肠杆菌科细菌及流感嗜血杆菌、淋病奈瑟菌、脑膜炎奈瑟菌有强大抗菌作用，对链球菌、肺炎链球菌作用良好；对铜绿假单胞菌作用弱，肠球菌、耐甲氧西林葡萄球菌耐药，可被超广谱β-内酰胺酶水解。',
'消除半衰期长，约6～9小时，可一日给药1次；血浆蛋白结合率约85%～95%；广泛分布于组织体液，易透过炎症脑膜。约40%～60%以原形经尿排出，其余经胆汁排泄。',
'敏感菌所致的下呼吸道感染、尿路感染、胆道感染、腹腔感染（宜与抗厌氧菌药联用）、盆腔感染、皮肤软组织感染、骨和关节感染、败血症、细菌性脑膜炎及单纯性淋病；亦用于手术期感染预防。',
'静脉滴注、静脉注射或肌内注射。成人常用量一日1～2g，一日1次或分2次给药；危重感染及脑膜炎一日可增至4g。单纯性淋病单次肌内注射0.25～1g。',
'可见注射部位疼痛、静脉炎，皮疹、瘙痒，腹泻、恶心，嗜酸粒细胞增多及氨基转移酶升高；可在胆囊内形成头孢曲松钙盐沉淀（假性胆石症），停药后多可消退；罕见溶血性贫血及严重过敏反应。',
'对头孢菌素类过敏者禁用；有高胆红素血症的新生儿尤其早产儿禁用；需要（或预期需要）静脉补钙的新生儿禁用。',
'不得与含钙注射液（如复方氯化钠、乳酸钠林格液、葡萄糖酸钙）混合或在同一输液管路中同时使用，以免生成沉淀。对青霉素类过敏者慎用。国内有用药后饮酒出现双硫仑样反应的报告，用药期间及停药后数日内应避免饮酒及含乙醇制品。',
'过量以对症支持治疗为主，血液透析或腹膜透析不能有效清除本品。',
'孕妇确有必要时可以使用（妊娠B类）。少量进入乳汁，哺乳期妇女慎用。',
'儿童一日20～80mg/kg，一日1次；脑膜炎一日可用100mg/kg（一日不超过4g）。14日龄以内新生儿一日不超过50mg/kg。',
'老年人一般无需调整剂量，但肝、肾功能均严重损害者应监测血药浓度并减量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010102', 10);

-- 11 阿奇霉素片
INSERT INTO XYIndex (ID, GenericName) VALUES (11, '阿奇霉素片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (11, '阿奇霉素片', 'aqmsp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (11,
'化学药品说明书',
'0.125g；0.25g；0.5g（按C<sub>38</sub>H<sub>72</sub>N<sub>2</sub>O<sub>12</sub>计）',
'本品为白色或类白色片或薄膜衣片。',
'主要成分为阿奇霉素，为15元环氮杂内酯类抗生素。',
'与细菌核糖体50S亚基结合，抑制细菌蛋白质合成。对流感嗜血杆菌、卡他莫拉菌的作用强于红霉素，对肺炎支原体、肺炎衣原体、沙眼衣原体、嗜肺军团菌有良好作用；对葡萄球菌、链球菌的作用略弱于红霉素。',
'口服生物利用度约37%。组织和细胞内浓度远高于血药浓度，消除半衰期长达约68小时，可短疗程给药；主要以原形经胆汁随粪便排出。',
'敏感菌所致的咽炎、扁桃体炎、鼻窦炎、中耳炎、急性支气管炎、慢性支气管炎急性发作及社区获得性肺炎（包括支原体、衣原体、军团菌所致者），皮肤软组织感染，沙眼衣原体所致的单纯性尿道炎和宫颈炎。',
'口服，一日1次。呼吸道及皮肤软组织感染：一次0.5g，一日1次，连服3日；或第1日0.5g，第2～5日一次0.25g。沙眼衣原体所致尿道炎、宫颈炎：单剂1g。',
'以腹泻、腹痛、恶心、呕吐等胃肠道反应最常见；可见头痛、头晕、皮疹及氨基转移酶升高；少见QT间期延长和室性心律失常，罕见肝炎、听力减退及严重皮肤反应。',
'对阿奇霉素、红霉素或其他大环内酯类药物过敏者禁用；既往使用阿奇霉素后出现胆汁淤积性黄疸或肝功能不全者禁用。',
'有QT间期延长、低钾或低镁血症、明显心动过缓或正在使用ⅠA类、Ⅲ类抗心律失常药者慎用；肝功能不全者慎用；不宜与含铝、镁的抗酸药同时服用；出现腹泻应警惕艰难梭菌相关性腹泻。',
'过量可出现听力丧失、严重恶心、呕吐和腹泻。应洗胃并对症支持治疗。',
'动物试验未见对胎仔有害，孕妇确有必要时可以使用（妊娠B类）。可进入乳汁，哺乳期妇女慎用。',
'儿童宜选用干混悬剂，一日10mg/kg，一日1次，连用3日；或第1日10mg/kg，第2～5日一日5mg/kg。',
'老年人一般无需调整剂量，但应注意心电图QT间期及肝功能变化。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010106', 11);

-- 12 克拉霉素片
INSERT INTO XYIndex (ID, GenericName) VALUES (12, '克拉霉素片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (12, '克拉霉素片', 'klmsp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (12,
'化学药品说明书',
'0.125g' || CHAR(13) || CHAR(10) || '0.25g' || CHAR(13) || CHAR(10) || '0.5g',
'本品为薄膜衣片，除去包衣后显白色或类白色。',
'主要成分为克拉霉素，化学名为6-O-甲基红霉素，属14元环大环内酯类抗生素。',
'抗菌谱与红霉素相似，对革兰阳性球菌、流感嗜血杆菌、卡他莫拉菌、军团菌、肺炎支原体、衣原体的作用较强，对幽门螺杆菌及鸟分枝杆菌复合群有效；代谢产物14-羟基克拉霉素亦具抗菌活性。',
'耐酸，口服吸收迅速，生物利用度约55%，不受食物影响，约2小时达血药峰浓度；消除半衰期约3～7小时（随剂量增加而延长）。经肝CYP3A4代谢，由肾和粪便排泄。',
'敏感菌所致的咽炎、扁桃体炎、鼻窦炎、急性支气管炎、慢性支气管炎急性发作、肺炎（包括支原体肺炎），皮肤软组织感染；与质子泵抑制剂等联合用于根除幽门螺杆菌；鸟分枝杆菌复合群感染的治疗与预防。',
'口服。成人一次0.25g，每12小时1次；重症感染一次0.5g，每12小时1次，疗程7～14日。根除幽门螺杆菌：一次0.5g，一日2次，按联合方案服用。',
'可见恶心、腹痛、腹泻、消化不良、味觉异常（口中金属味）及头痛；偶见皮疹、氨基转移酶升高、QT间期延长，罕见肝功能衰竭及严重皮肤反应。',
'对大环内酯类药物过敏者禁用；禁与特非那定、阿司咪唑、西沙必利、匹莫齐特、麦角胺类、口服咪达唑仑、洛伐他汀或辛伐他汀合用；有QT间期延长或室性心律失常史者、低钾血症者禁用；严重肝功能损害同时伴肾功能损害者禁用。',
'本品为CYP3A4强抑制剂，与华法林、卡马西平、茶碱、环孢素、秋水仙碱等合用时应注意相互作用；肌酐清除率低于30ml/min者剂量减半；肝功能不全者慎用。',
'过量主要表现为胃肠道症状，应洗胃并对症支持治疗，血液透析效果不佳。',
'动物试验显示对胚胎有不良影响（妊娠C类），孕妇尤其妊娠早期不宜使用，除非无其他适当药物可选。可经乳汁分泌，哺乳期妇女用药应暂停哺乳。',
'6个月以上儿童宜用干混悬剂等剂型，一日15mg/kg，分2次服用。',
'老年人应根据肾功能调整剂量，并注意药物相互作用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010106', 12);

-- 13 红霉素肠溶片
INSERT INTO XYIndex (ID, GenericName) VALUES (13, '红霉素肠溶片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (13, '红霉素肠溶片', 'hmscrp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (13,
'化学药品说明书',
'0.125g（12.5万单位）' || CHAR(13) || CHAR(10) || '0.25g（25万单位）',
'本品为肠溶衣片，除去包衣后显白色或类白色。',
'主要成分为红霉素，属14元环大环内酯类抗生素。',
'与细菌核糖体50S亚基结合，抑制蛋白质合成，一般为抑菌剂，高浓度时可杀菌。对葡萄球菌、溶血性链球菌、肺炎链球菌等革兰阳性菌及白喉棒状杆菌、百日咳鲍特菌、军团菌、肺炎支原体、衣原体、弯曲菌有效。',
'不耐胃酸，肠溶制剂在小肠吸收，约3～4小时达血药峰浓度；消除半衰期约1.4～2小时。主要在肝内代谢，经胆汁排泄，不易透过血脑屏障。',
'青霉素过敏患者的溶血性链球菌、肺炎链球菌感染（如扁桃体炎、猩红热、丹毒）；军团菌病；肺炎支原体肺炎；衣原体感染；百日咳；白喉带菌者；弯曲菌肠炎；亦用于青霉素过敏者风湿热复发的预防。',
'口服，整片吞服。成人一日0.75～2g，分3～4次服用；军团菌病一日可用2～4g，分4次服用。预防风湿热复发一次0.25g，一日2次。',
'胃肠道反应（恶心、呕吐、腹痛、腹泻）多见且与剂量相关；可致肝功能异常及胆汁淤积；大剂量（一日4g以上）可引起耳鸣、听力减退；偶见皮疹、药物热及QT间期延长。',
'对红霉素或其他大环内酯类药物过敏者禁用；禁与特非那定、阿司咪唑、西沙必利、匹莫齐特、麦角胺类、洛伐他汀或辛伐他汀合用。',
'应整片吞服，不可嚼碎；肝功能不全者慎用；本品抑制CYP3A4，与茶碱、卡马西平、华法林、环孢素等合用时应监测；有QT间期延长倾向者慎用。',
'过量可致严重胃肠道症状及听力损害。应停药并对症支持治疗，血液透析不能有效清除。',
'可透过胎盘，孕妇确有必要时可以使用（妊娠B类）。乳汁中浓度较高，哺乳期妇女慎用或暂停哺乳。',
'儿童一日20～40mg/kg，分3～4次服用。',
'老年人使用大剂量时较易出现听力损害，应注意观察。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010106', 13);

-- 14 罗红霉素胶囊
INSERT INTO XYIndex (ID, GenericName) VALUES (14, '罗红霉素胶囊');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (14, '罗红霉素胶囊', 'lhmsjn');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (14,
'化学药品说明书',
'75mg' || CHAR(13) || CHAR(10) || '150mg',
'本品为硬胶囊，内容物为白色或类白色颗粒或粉末。',
'主要成分为罗红霉素，为红霉素的半合成衍生物，属14元环大环内酯类抗生素。',
'抗菌谱与红霉素相近，对葡萄球菌、链球菌、肺炎链球菌、肺炎支原体、衣原体、军团菌有较好作用，对流感嗜血杆菌作用较弱。',
'耐酸，空腹口服吸收良好，血药浓度较红霉素高；消除半衰期约8～15小时，主要以原形随粪便排出，少量经尿排泄。',
'敏感菌所致的咽炎、扁桃体炎、鼻窦炎、中耳炎、急性支气管炎、慢性支气管炎急性发作、肺炎支原体或衣原体肺炎，沙眼衣原体所致的尿道炎和宫颈炎，皮肤软组织感染。',
'空腹口服（餐前1小时）。成人一次150mg，一日2次；或一次300mg，一日1次。疗程一般5～12日。',
'主要为腹痛、腹泻、恶心、呕吐等胃肠道反应；偶见皮疹、头晕、头痛及氨基转移酶升高。',
'对罗红霉素或其他大环内酯类药物过敏者禁用；禁与麦角胺、二氢麦角胺合用。',
'严重肝硬化者消除半衰期明显延长，剂量应减半（一次150mg，一日1次）；有QT间期延长倾向者慎用；与茶碱、华法林等合用时应注意监测。',
'过量时以洗胃及对症支持治疗为主。',
'孕妇用药安全性尚未确立，应慎用。少量经乳汁分泌，哺乳期妇女慎用或暂停哺乳。',
'儿童一次2.5～5mg/kg，一日2次。',
'老年人一般无需调整剂量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010106', 14);

-- 15 硫酸庆大霉素注射液
INSERT INTO XYIndex (ID, GenericName) VALUES (15, '硫酸庆大霉素注射液');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (15, '硫酸庆大霉素注射液', 'lsqdmszsy');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (15,
'化学药品说明书',
'1ml:20mg（2万单位）' || CHAR(13) || CHAR(10) || '1ml:40mg（4万单位）' || CHAR(13) || CHAR(10) || '2ml:80mg（8万单位）',
'本品为无色至微黄色的澄明液体。',
'主要成分为硫酸庆大霉素，为庆大霉素C1、C1a、C2等组分的硫酸盐混合物，属氨基糖苷类抗生素。',
'与细菌核糖体30S亚基结合，抑制蛋白质合成并破坏细胞膜完整性，为静止期杀菌剂。对大肠埃希菌、克雷伯菌属、肠杆菌属、变形杆菌属、沙雷菌属、铜绿假单胞菌等革兰阴性杆菌及甲氧西林敏感葡萄球菌有良好作用；对链球菌作用差，对厌氧菌无效。',
'口服难吸收。肌内注射后0.5～1小时达血药峰浓度，消除半衰期约2～3小时，肾功能不全时显著延长；血浆蛋白结合率低，不易透过血脑屏障；主要以原形经肾小球滤过排出。',
'敏感革兰阴性杆菌所致的严重感染，如败血症、下呼吸道感染、复杂性尿路感染、腹腔感染（与抗厌氧菌药联用）、骨和软组织感染；与青霉素类联合治疗肠球菌或草绿色链球菌心内膜炎。',
'肌内注射或稀释后静脉滴注。成人一次80mg，或按体重一次1～1.7mg/kg，每8小时1次；肾功能正常者亦可将一日剂量（3～5mg/kg）一次给予。疗程一般7～10日。',
'主要为耳毒性（耳鸣、眩晕、听力减退，可不可逆）和肾毒性（蛋白尿、管型尿、血肌酐升高）；可引起神经肌肉阻滞致呼吸抑制；偶见皮疹、发热。',
'对本品或其他氨基糖苷类药物过敏者禁用。',
'用药期间应监测肾功能、听力，有条件时监测血药浓度；避免与其他耳、肾毒性药物（如万古霉素、强效利尿药、顺铂）合用；重症肌无力、帕金森病及肾功能不全者慎用；不宜静脉推注，以免引起呼吸抑制。',
'过量可致耳、肾毒性及神经肌肉阻滞。应停药，可经血液透析或腹膜透析清除；出现呼吸抑制时可用新斯的明或钙盐并辅助呼吸。',
'可透过胎盘，有致胎儿听力损害的可能（妊娠D类），孕妇应避免使用，确有必要时须充分权衡利弊。哺乳期妇女用药期间应暂停哺乳。',
'儿童应慎用，一次2.5mg/kg，每12小时1次；或一次1.7mg/kg，每8小时1次，并监测血药浓度。',
'老年人肾功能减退，易发生耳、肾毒性，应按肾功能减量并监测。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010104', 15);

-- 16 硫酸阿米卡星注射液
INSERT INTO XYIndex (ID, GenericName) VALUES (16, '硫酸阿米卡星注射液');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (16, '硫酸阿米卡星注射液', 'lsamkxzsy');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (16,
'化学药品说明书',
'1ml:0.1g（10万单位）' || CHAR(13) || CHAR(10) || '2ml:0.2g（20万单位）',
'本品为无色至微黄色的澄明液体。',
'主要成分为硫酸阿米卡星，为卡那霉素的半合成衍生物，属氨基糖苷类抗生素。',
'抗菌谱与庆大霉素相似；对多数氨基糖苷类钝化酶稳定，对庆大霉素、妥布霉素耐药的革兰阴性杆菌（包括部分铜绿假单胞菌）常仍有效；对结核分枝杆菌及部分非结核分枝杆菌亦有作用。',
'肌内注射后约1小时达血药峰浓度，消除半衰期约2～2.5小时；主要分布于细胞外液，不易透过血脑屏障；主要以原形经肾排泄。',
'敏感革兰阴性杆菌（尤其是对其他氨基糖苷类耐药者）所致的严重感染，如菌血症、下呼吸道感染、复杂性尿路感染、腹腔感染、骨关节及软组织感染；亦可用于耐药结核病及非结核分枝杆菌感染的联合治疗。',
'肌内注射或稀释后静脉滴注。成人一次7.5mg/kg，每12小时1次；或一次15mg/kg，一日1次。一日总量不超过1.5g，疗程一般不超过10日。单纯性尿路感染一次0.2g，每12小时1次。',
'耳毒性（以耳蜗损害为主，表现为听力减退、耳鸣）和肾毒性较常见；可引起神经肌肉阻滞、呼吸抑制；偶见皮疹、头痛、恶心。',
'对阿米卡星或其他氨基糖苷类药物过敏者禁用。',
'用药期间监测肾功能、听力，有条件时监测血药浓度；肾功能不全者按肌酐清除率调整剂量；避免与其他耳、肾毒性药物合用；重症肌无力、帕金森病患者慎用；不宜静脉推注。',
'过量可致耳、肾毒性及神经肌肉阻滞。应停药并可经血液透析或腹膜透析清除；呼吸抑制时可用新斯的明或钙盐并辅助通气。',
'可透过胎盘，有致胎儿听力损害的可能（妊娠D类），孕妇应避免使用。哺乳期妇女用药期间应暂停哺乳。',
'儿童应慎用，首剂10mg/kg，继以一次7.5mg/kg，每12小时1次，并监测血药浓度。',
'老年人肾功能减退，应按肾功能调整剂量并密切监测听力及肾功能。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010104', 16);

-- 17 左氧氟沙星片
INSERT INTO XYIndex (ID, GenericName) VALUES (17, '左氧氟沙星片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (17, '左氧氟沙星片', 'zyfsxp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (17,
'化学药品说明书',
'0.1g；0.2g；0.5g（按C<sub>18</sub>H<sub>20</sub>FN<sub>3</sub>O<sub>4</sub>计）',
'本品为薄膜衣片，除去包衣后显白色至淡黄色。',
'主要成分为左氧氟沙星，化学名为(S)-(-)-9-氟-2,3-二氢-3-甲基-10-(4-甲基-1-哌嗪基)-7-氧代-7H-吡啶并[1,2,3-de]-[1,4]苯并噁嗪-6-羧酸。',
'为氧氟沙星的左旋体，抑制细菌DNA旋转酶和拓扑异构酶Ⅳ而杀菌。对肠杆菌科细菌、流感嗜血杆菌、卡他莫拉菌、淋病奈瑟菌作用强，对铜绿假单胞菌有一定作用；对肺炎链球菌等革兰阳性菌及肺炎支原体、衣原体、军团菌的作用较环丙沙星强。',
'口服吸收完全，生物利用度接近100%，1～2小时达血药峰浓度；消除半衰期约6～8小时，组织分布广泛；约85%以原形经肾排泄。',
'敏感菌所致的社区获得性肺炎、慢性支气管炎急性发作、急性细菌性鼻窦炎，单纯性及复杂性尿路感染、急性肾盂肾炎、慢性细菌性前列腺炎，皮肤软组织感染；亦用于耐药结核病的联合治疗。',
'口服。成人常用量一次0.5g，一日1次，疗程视感染而定，一般7～14日；单纯性尿路感染可一次0.25g，一日1次，连服3日。肌酐清除率低于50ml/min者应调整剂量。',
'常见恶心、腹泻、头晕、头痛、失眠；可见光敏反应、血糖紊乱及QT间期延长；少见但严重的有肌腱炎和肌腱断裂、周围神经病变、中枢神经系统反应（惊厥、精神症状）及重症肌无力加重。',
'对喹诺酮类药物过敏者禁用；孕妇、哺乳期妇女及18岁以下患者禁用。',
'可引起肌腱炎、肌腱断裂、周围神经病变、中枢神经系统反应及重症肌无力加重等严重不良反应，一旦出现应停药；急性细菌性鼻窦炎、慢性支气管炎急性发作及单纯性尿路感染仅在无其他药物可选时使用。有癫痫病史者慎用；用药期间避免日晒；与含铝、镁抗酸药及铁、锌制剂应间隔2小时以上服用；糖尿病患者注意监测血糖。',
'过量可出现头晕、意识模糊、惊厥及QT间期延长。应洗胃、补液并进行心电监护，血液透析或腹膜透析不能有效清除。',
'动物试验可致幼龄动物关节软骨损害，孕妇及哺乳期妇女禁用。',
'可能影响骨关节发育，18岁以下患者禁用。',
'老年人肾功能减退，应按肌酐清除率调整剂量；老年人（尤其合用糖皮质激素时）发生肌腱损害的风险增加，并应注意QT间期延长。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010109', 17);

-- 18 盐酸莫西沙星片
INSERT INTO XYIndex (ID, GenericName) VALUES (18, '盐酸莫西沙星片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (18, '盐酸莫西沙星片', 'ysmxsxp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (18,
'化学药品说明书',
'0.4g（按C<sub>21</sub>H<sub>24</sub>FN<sub>3</sub>O<sub>4</sub>计）',
'本品为薄膜衣片，除去包衣后显淡黄色至黄色。',
'主要成分为盐酸莫西沙星，为8-甲氧基氟喹诺酮类抗菌药。',
'同时抑制细菌DNA旋转酶和拓扑异构酶Ⅳ。对肺炎链球菌（包括青霉素耐药株）、葡萄球菌等革兰阳性菌、厌氧菌及肺炎支原体、衣原体、军团菌作用强，对流感嗜血杆菌、卡他莫拉菌及多数肠杆菌科细菌有效；对铜绿假单胞菌作用弱。',
'口服生物利用度约90%，不受食物影响，0.5～4小时达血药峰浓度；消除半衰期约12小时。经葡萄糖醛酸和硫酸结合代谢，不经CYP450酶系；经肾及粪便排泄，肾功能不全者无需调整剂量。',
'敏感菌所致的社区获得性肺炎、慢性支气管炎急性发作、急性细菌性鼻窦炎，非复杂性及复杂性皮肤和皮肤软组织感染，复杂性腹腔感染。',
'口服，一次0.4g，一日1次，可空腹或与食物同服。疗程：社区获得性肺炎7～14日，慢性支气管炎急性发作5日，急性细菌性鼻窦炎7日，复杂性腹腔感染5～14日。',
'常见恶心、腹泻、头晕、头痛及氨基转移酶升高；可致QT间期延长，少见室性心律失常；少见肌腱损害、周围神经病变、中枢神经系统反应、光毒性及血糖紊乱，罕见严重肝损伤和严重皮肤反应。',
'对莫西沙星或其他喹诺酮类药物过敏者禁用；孕妇、哺乳期妇女及18岁以下患者禁用；先天或获得性QT间期延长、未纠正的低钾血症、临床显著的心动过缓、伴左室射血分数降低的心力衰竭或有症状心律失常史者禁用；严重肝功能损害者禁用；有喹诺酮类相关肌腱疾病史者禁用。',
'避免与其他延长QT间期的药物合用；出现肌腱疼痛、神经病变、精神症状或肝损害征象时应立即停药；慢性支气管炎急性发作和急性细菌性鼻窦炎仅在无其他药物可选时使用。与含铝、镁抗酸药及铁、锌制剂合用时，本品应在其前4小时或后8小时服用。',
'过量以对症支持治疗为主，应进行心电监护；早期给予活性炭可减少吸收，透析清除量很少。',
'孕妇及哺乳期妇女禁用。',
'18岁以下患者禁用。',
'老年人无需调整剂量，但发生QT间期延长和肌腱损害的风险增加，应注意监测。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010109', 18);

-- 19 盐酸环丙沙星片
INSERT INTO XYIndex (ID, GenericName) VALUES (19, '盐酸环丙沙星片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (19, '盐酸环丙沙星片', 'yshbsxp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (19,
'化学药品说明书',
'0.25g；0.5g（按C<sub>17</sub>H<sub>18</sub>FN<sub>3</sub>O<sub>3</sub>计）',
'本品为薄膜衣片，除去包衣后显白色或类白色。',
'主要成分为盐酸环丙沙星，化学名为1-环丙基-6-氟-1,4-二氢-4-氧代-7-(1-哌嗪基)-3-喹啉羧酸盐酸盐一水合物。',
'氟喹诺酮类抗菌药，抑制细菌DNA旋转酶和拓扑异构酶Ⅳ而杀菌。对肠杆菌科细菌、铜绿假单胞菌、流感嗜血杆菌、淋病奈瑟菌、弯曲菌等革兰阴性菌作用强，对铜绿假单胞菌的作用在同类药物中较突出；对肺炎链球菌等革兰阳性菌作用较弱。',
'口服生物利用度约70%，1～2小时达血药峰浓度；消除半衰期约4小时；组织分布广，40%～50%以原形经尿排出。',
'敏感菌所致的尿路感染、细菌性前列腺炎、淋病，细菌性痢疾、伤寒等肠道感染，骨和关节感染，皮肤软组织感染及部分呼吸道感染（肺炎链球菌感染不宜首选）。',
'口服。成人一次0.25～0.5g，一日2次；复杂性尿路感染、骨和关节感染一次0.5g，一日2次。一日最大剂量1.5g。肾功能不全者应调整剂量。',
'常见恶心、腹泻、腹部不适、头晕、头痛及皮疹；可见光敏反应、结晶尿、QT间期延长及血糖紊乱；少见但严重的有肌腱炎和肌腱断裂、周围神经病变、中枢神经系统反应及重症肌无力加重。',
'对喹诺酮类药物过敏者禁用；孕妇、哺乳期妇女及18岁以下患者禁用；禁与替扎尼定合用。',
'本品抑制CYP1A2，可升高茶碱、咖啡因、氯氮平等药物的血药浓度；与含铝、镁抗酸药及铁、锌、钙制剂合用时，本品应在其前2小时或后6小时服用。用药期间宜多饮水、避免日晒；有癫痫病史者慎用；出现肌腱疼痛或神经症状时应立即停药。',
'过量可出现头晕、惊厥及肾损害。应洗胃、补液、酸化尿液并对症治疗，血液透析仅能清除少量。',
'动物试验可致幼龄动物关节病变，孕妇及哺乳期妇女禁用。',
'可能影响骨关节发育，18岁以下患者禁用。',
'老年人肾功能减退，应按肌酐清除率调整剂量；老年人发生肌腱损害的风险增加。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010109', 19);

-- 20 诺氟沙星胶囊
INSERT INTO XYIndex (ID, GenericName) VALUES (20, '诺氟沙星胶囊');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (20, '诺氟沙星胶囊', 'nfsxjn');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (20,
'化学药品说明书',
'0.1g',
'本品为硬胶囊，内容物为白色至淡黄色粉末或颗粒。',
'主要成分为诺氟沙星，化学名为1-乙基-6-氟-1,4-二氢-4-氧代-7-(1-哌嗪基)-3-喹啉羧酸。',
'氟喹诺酮类抗菌药，抑制细菌DNA旋转酶。对大肠埃希菌、变形杆菌、志贺菌属、沙门菌属等肠杆菌科细菌有良好作用，对铜绿假单胞菌有一定作用；对革兰阳性菌作用较弱。',
'口服生物利用度约30%～40%，空腹服用吸收较好，1～2小时达血药峰浓度；消除半衰期约3～4小时；尿中及肠道内药物浓度高。',
'敏感菌所致的尿路感染、细菌性前列腺炎及肠道感染（如细菌性痢疾、细菌性肠炎）。',
'空腹口服，并多饮水。单纯性下尿路感染一次0.4g，一日2次，疗程3日；复杂性尿路感染一次0.4g，一日2次，疗程10～21日；肠道感染一次0.3～0.4g，一日2次，疗程5～7日。',
'常见恶心、腹部不适、腹泻、头晕、头痛；可见皮疹、光敏反应及结晶尿；少见肌腱炎、周围神经病变、中枢神经系统反应及重症肌无力加重。',
'对喹诺酮类药物过敏者禁用；孕妇、哺乳期妇女及18岁以下患者禁用。',
'与含铝、镁抗酸药及铁、锌制剂应间隔2小时以上服用；本品可升高茶碱血药浓度；用药期间多饮水、避免日晒；有癫痫病史者慎用；肾功能不全者应减量。',
'过量时应洗胃、补液并对症支持治疗。',
'动物试验可致幼龄动物关节软骨损害，孕妇及哺乳期妇女禁用。',
'可能影响骨关节发育，18岁以下患者禁用。',
'老年人肾功能减退，应适当减量，并注意肌腱损害等不良反应。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010109', 20);

-- 21 盐酸多西环素片
INSERT INTO XYIndex (ID, GenericName) VALUES (21, '盐酸多西环素片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (21, '盐酸多西环素片', 'ysdxhsp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (21,
'化学药品说明书',
'50mg；0.1g（按C<sub>22</sub>H<sub>24</sub>N<sub>2</sub>O<sub>8</sub>计）',
'本品为淡黄色至黄色片。',
'主要成分为盐酸多西环素（强力霉素），属半合成四环素类抗生素。',
'与细菌核糖体30S亚基结合，抑制蛋白质合成，为广谱抑菌剂。对立克次体、肺炎支原体、衣原体、螺旋体、布鲁菌、霍乱弧菌等有良好作用，抗菌活性强于四环素，对部分四环素耐药菌仍有效。',
'口服吸收完全（约90%），受食物影响小；消除半衰期约16～22小时；脂溶性高，组织分布好；主要经胆汁随粪便排出，肾功能不全者无需调整剂量。',
'立克次体病（斑疹伤寒、恙虫病等）、支原体肺炎、衣原体感染（非淋菌性尿道炎、宫颈炎、鹦鹉热）、回归热、布鲁菌病、霍乱、鼠疫、炭疽；亦用于中、重度痤疮的辅助治疗及恶性疟的短期预防。',
'口服。成人首日一次0.1g，每12小时1次，以后一次0.1g，一日1～2次。非淋菌性尿道炎、宫颈炎一次0.1g，一日2次，疗程7日。',
'常见恶心、呕吐、腹泻等胃肠道反应；可引起食管炎和食管溃疡，多见于服药后立即卧床者；可见光敏性皮炎；偶见肝损害、良性颅内压增高；儿童可致牙齿黄染和釉质发育不良。',
'对四环素类药物过敏者禁用。',
'应以足量水送服，服药后不宜立即卧床；用药期间避免日晒；与含铝、镁、钙的抗酸药及铁剂应间隔2～3小时服用；不宜与青霉素类等繁殖期杀菌剂合用；长期用药注意二重感染。',
'过量以对症支持治疗为主，透析不能有效清除本品。',
'可透过胎盘，妊娠中晚期可致胎儿牙齿着色及骨骼发育抑制，孕妇不宜使用（妊娠D类）。可进入乳汁，哺乳期妇女用药期间应暂停哺乳。',
'8岁以下儿童不宜使用（可致牙齿永久性黄染及釉质发育不良），确有必要（如立克次体病）时权衡利弊短期使用。',
'老年人一般无需调整剂量，但应注意食管损伤及肝功能变化。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010105', 21);

-- 22 盐酸米诺环素胶囊
INSERT INTO XYIndex (ID, GenericName) VALUES (22, '盐酸米诺环素胶囊');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (22, '盐酸米诺环素胶囊', 'ysmnhsjn');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (22,
'化学药品说明书',
'50mg；100mg（按C<sub>23</sub>H<sub>27</sub>N<sub>3</sub>O<sub>7</sub>计）',
'本品为硬胶囊，内容物为黄色粉末。',
'主要成分为盐酸米诺环素，属半合成四环素类抗生素。',
'抑制细菌蛋白质合成，为广谱抑菌剂，抗菌作用在四环素类中最强。对葡萄球菌（包括部分耐甲氧西林菌株）、链球菌、痤疮丙酸杆菌、肺炎支原体、衣原体、立克次体等有效。',
'口服吸收完全（约95%），食物影响小，2～3小时达血药峰浓度；消除半衰期约11～22小时；脂溶性高，皮肤及脑脊液中浓度较高；部分在肝代谢。',
'中、重度寻常痤疮的辅助治疗；敏感菌所致的呼吸道感染、泌尿生殖道感染（如非淋菌性尿道炎）、皮肤软组织感染；立克次体病、支原体及衣原体感染。',
'口服。成人首剂0.2g，以后每12小时0.1g。寻常痤疮一次50mg，一日2次，疗程一般6～12周。',
'前庭功能障碍（头晕、眩晕、共济失调）较具特征性，女性多见，停药后可恢复；可见胃肠道反应、光敏反应、皮肤及黏膜色素沉着；长期用药偶见药物性狼疮样综合征、自身免疫性肝炎及良性颅内压增高。',
'对四环素类药物过敏者禁用。',
'用药期间不宜驾驶车辆、操作机器或高空作业；以足量水送服，服药后不宜立即卧床；与抗酸药及铁剂应间隔服用；肝、肾功能不全者慎用，长期用药应监测肝功能。',
'过量可出现头晕、恶心、呕吐，应对症支持治疗，透析不能有效清除本品。',
'可致胎儿牙齿着色及骨骼发育抑制，孕妇不宜使用（妊娠D类）。可进入乳汁，哺乳期妇女用药期间应暂停哺乳。',
'8岁以下儿童不宜使用，以免牙齿黄染及影响骨骼发育。',
'老年人应注意肝、肾功能，必要时减量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010105', 22);

-- 23 甲硝唑片
INSERT INTO XYIndex (ID, GenericName) VALUES (23, '甲硝唑片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (23, '甲硝唑片', 'jxzp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (23,
'化学药品说明书',
'0.2g',
'本品为白色或类白色片。',
'主要成分为甲硝唑，化学名为2-甲基-5-硝基咪唑-1-乙醇。',
'硝基咪唑类抗厌氧菌和抗原虫药。其硝基在厌氧环境中被还原为细胞毒性产物，损伤病原体DNA。对脆弱拟杆菌、梭菌、消化链球菌等厌氧菌及阴道毛滴虫、溶组织内阿米巴、贾第鞭毛虫有强大作用；对需氧菌无效。',
'口服吸收良好，生物利用度约80%以上，1～2小时达血药峰浓度；消除半衰期约8小时；分布广泛，可透过血脑屏障和胎盘；在肝内代谢，主要经肾排出，尿液可呈红棕色。',
'厌氧菌所致的腹腔、盆腔、口腔、下呼吸道、皮肤软组织及骨关节感染；阴道滴虫病；肠道及肠外阿米巴病；贾第鞭毛虫病；细菌性阴道病；与其他药物联合根除幽门螺杆菌；轻、中度艰难梭菌感染。',
'口服。厌氧菌感染一次0.4g，每8小时1次，一日不超过4g，疗程7日或以上。滴虫病单剂2g，或一次0.4g，一日2次，疗程7日。细菌性阴道病一次0.4g，一日2次，疗程7日。阿米巴病一次0.4～0.6g，一日3次，疗程7～10日。',
'常见恶心、食欲减退、口中金属味、腹部不适及头痛、头晕；大剂量或长疗程可致周围神经病变、共济失调及惊厥；可见皮疹、白细胞减少；饮酒可发生双硫仑样反应。',
'对硝基咪唑类药物过敏者禁用；有活动性中枢神经系统疾病或血液病者禁用；妊娠3个月内的孕妇及哺乳期妇女禁用。',
'警示：本品在小鼠和大鼠长期给药试验中显示致癌作用，应避免不必要的使用，仅用于说明书所列适应症。用药期间及停药后至少3日内禁止饮酒及服用含乙醇制品；肝功能不全者应减量；长疗程用药应监测血象并注意神经系统症状，一旦出现应停药；本品可增强华法林的抗凝作用，并可升高锂盐血药浓度。',
'过量可出现恶心、呕吐、共济失调，严重者出现惊厥及周围神经病变。应停药、洗胃并对症支持治疗，血液透析可加速清除。',
'可透过胎盘，动物试验有致突变作用，妊娠早期禁用，妊娠中晚期确有指征时方可权衡使用。乳汁中浓度与血浆相近，哺乳期妇女用药期间及停药后24～48小时内应暂停哺乳。',
'儿童厌氧菌感染一日20～50mg/kg，分3次服用；阿米巴病一日35～50mg/kg，分3次服用，疗程10日。',
'老年人肝功能减退，药物代谢减慢，应注意监测并酌情减量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010110', 23);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010202', 23);

-- 24 替硝唑片
INSERT INTO XYIndex (ID, GenericName) VALUES (24, '替硝唑片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (24, '替硝唑片', 'txzp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (24,
'化学药品说明书',
'0.5g',
'本品为白色或淡黄色片或薄膜衣片。',
'主要成分为替硝唑，化学名为1-[2-(乙磺酰基)乙基]-2-甲基-5-硝基咪唑。',
'作用机制与甲硝唑相同，对脆弱拟杆菌等厌氧菌及阴道毛滴虫、溶组织内阿米巴、贾第鞭毛虫均有强大作用，体外活性略强于甲硝唑。',
'口服吸收完全，约2小时达血药峰浓度；消除半衰期约12～14小时，长于甲硝唑；可透过血脑屏障；主要经肾排出。',
'厌氧菌所致的腹腔、盆腔、口腔及皮肤软组织感染；腹部及妇产科手术后厌氧菌感染的预防；阴道滴虫病、贾第鞭毛虫病、阿米巴病；细菌性阴道病；与其他药物联合根除幽门螺杆菌。',
'口服。厌氧菌感染首日2g，以后一次1g，一日1次，疗程5～6日。手术预防：术前12小时单剂2g。滴虫病、贾第鞭毛虫病：单剂2g。阿米巴病：一次2g，一日1次，连用3～5日。细菌性阴道病：一次2g，一日1次，连用2日。',
'常见恶心、食欲减退、口中金属味、腹部不适；可见头痛、眩晕、皮疹，偶见白细胞减少、周围神经病变；饮酒可发生双硫仑样反应。',
'对硝基咪唑类药物过敏者禁用；有活动性中枢神经系统疾病或血液病史者禁用；妊娠3个月内的孕妇及哺乳期妇女禁用。',
'警示：同类硝基咪唑类药物甲硝唑在小鼠和大鼠长期给药试验中显示致癌作用，本品虽无此类资料报告，亦应避免不必要的使用，仅用于说明书所列适应症。用药期间及停药后72小时内禁止饮酒；出现神经系统症状时应停药；肝功能不全者慎用；可增强华法林的抗凝作用。',
'过量无特效解毒药，应洗胃并对症支持治疗，血液透析可清除本品。',
'动物试验有致突变作用，妊娠早期禁用，妊娠中晚期应权衡利弊。可进入乳汁，哺乳期妇女用药期间及停药后3日内应暂停哺乳。',
'12岁以下儿童不宜使用。',
'老年人应注意肝功能，必要时调整剂量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010110', 24);

-- 25 氟康唑胶囊
INSERT INTO XYIndex (ID, GenericName) VALUES (25, '氟康唑胶囊');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (25, '氟康唑胶囊', 'fkzjn');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (25,
'化学药品说明书',
'50mg' || CHAR(13) || CHAR(10) || '100mg' || CHAR(13) || CHAR(10) || '150mg',
'本品为硬胶囊，内容物为白色或类白色粉末。',
'主要成分为氟康唑，化学名为α-(2,4-二氟苯基)-α-(1H-1,2,4-三唑-1-基甲基)-1H-1,2,4-三唑-1-乙醇。',
'三唑类抗真菌药，抑制真菌细胞色素P450依赖的14α-去甲基化酶，阻断细胞膜麦角固醇合成。对白念珠菌等多数念珠菌及新型隐球菌有效；克柔念珠菌天然耐药，光滑念珠菌敏感性降低；对曲霉无效。',
'口服吸收良好，生物利用度90%以上，不受食物及胃酸影响；消除半衰期约30小时；血浆蛋白结合率低（约11%），易透入脑脊液；约80%以原形经尿排出。',
'念珠菌病：口咽部及食管念珠菌病、念珠菌外阴阴道炎、念珠菌尿路感染及系统性念珠菌病；隐球菌病（包括隐球菌脑膜炎）的治疗及维持治疗；骨髓移植、放化疗等高危患者念珠菌感染的预防。',
'口服。念珠菌外阴阴道炎：单剂150mg。口咽部念珠菌病：首日200mg，以后一次100mg，一日1次，疗程7～14日。食管念珠菌病：首日200mg，以后一次100～200mg，一日1次，疗程14～21日。系统性念珠菌病及隐球菌脑膜炎：首日400mg，以后一次200～400mg，一日1次。',
'常见恶心、腹痛、腹泻、头痛及皮疹；可见氨基转移酶升高，罕见严重肝毒性；偶见QT间期延长、尖端扭转型室速及剥脱性皮炎等严重皮肤反应。',
'对氟康唑或其他唑类药物过敏者禁用；禁与西沙必利、阿司咪唑、匹莫齐特、奎尼丁、红霉素合用，多剂量一日400mg以上时禁与特非那定合用。',
'本品抑制CYP2C9及CYP3A4，可升高华法林、苯妥英、磺酰脲类降血糖药、环孢素等药物的血药浓度；用药期间应监测肝功能；肌酐清除率不超过50ml/min者维持剂量减半；有致心律失常倾向者慎用。',
'过量可出现幻觉和偏执行为。应对症支持治疗，血液透析3小时可使血药浓度降低约50%。',
'妊娠早期长期大剂量（一日400～800mg）使用有致胎儿畸形的报道，孕妇应避免使用，除非为危及生命的严重真菌感染。乳汁中浓度与血浆相近，哺乳期妇女不宜使用。',
'儿童按体重给药，一日3～12mg/kg，一日1次，视感染类型而定；一日不超过400mg。',
'老年人应根据肾功能调整剂量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010114', 25);

-- 26 伊曲康唑胶囊
INSERT INTO XYIndex (ID, GenericName) VALUES (26, '伊曲康唑胶囊');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (26, '伊曲康唑胶囊', 'yqkzjn');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (26,
'化学药品说明书',
'0.1g',
'本品为硬胶囊，内容物为类白色至淡黄色的包衣小丸。',
'主要成分为伊曲康唑，属三唑类抗真菌药。',
'抑制真菌细胞色素P450依赖的麦角固醇合成，抗菌谱广。对皮肤癣菌（毛癣菌、小孢子菌、表皮癣菌）、念珠菌、隐球菌、曲霉、组织胞浆菌、孢子丝菌等均有作用。',
'胶囊剂需在胃酸环境中溶出，餐后立即服用吸收最好，生物利用度个体差异大；血浆蛋白结合率约99.8%；亲脂性强，在皮肤和甲中浓度高且停药后维持较久；经肝CYP3A4代谢，主要代谢物羟基伊曲康唑仍有活性，稳态消除半衰期约30～40小时。',
'外阴阴道念珠菌病、口腔念珠菌病、花斑癣、体癣、股癣、手足癣、真菌性角膜炎及皮肤癣菌和（或）酵母菌所致的甲真菌病；曲霉病、念珠菌病、隐球菌病、组织胞浆菌病、孢子丝菌病等系统性真菌感染。',
'餐后立即整粒吞服。外阴阴道念珠菌病：一次0.2g，一日2次，用1日。花斑癣：一次0.2g，一日1次，疗程7日。体癣、股癣：一次0.1g，一日1次，疗程15日。手足癣：一次0.1g，一日1次，疗程30日。甲真菌病冲击疗法：一次0.2g，一日2次，连服1周后停药3周为1个疗程，指甲2个疗程，趾甲3个疗程。系统性真菌感染一次0.1～0.2g，一日1～2次。',
'常见恶心、腹痛、消化不良、头痛及皮疹；可见氨基转移酶升高，罕见严重肝毒性；可引起充血性心力衰竭、水肿、低钾血症及周围神经病变。',
'对本品过敏者禁用；有充血性心力衰竭证据或病史者不得用于治疗甲真菌病等非危及生命的感染；禁与特非那定、阿司咪唑、西沙必利、匹莫齐特、奎尼丁、多非利特、口服咪达唑仑、三唑仑、洛伐他汀、辛伐他汀、麦角生物碱等CYP3A4底物合用；孕妇禁用于甲真菌病等非危及生命的感染。',
'本品为CYP3A4强抑制剂，合用药物须仔细核对；疗程超过1个月或出现肝损害症状者应监测肝功能；胃酸缺乏或正在使用抑酸药者吸收减少，可与酸性饮料同服；育龄妇女用药期间及停药后至下一次月经期间应采取避孕措施。',
'过量应采取对症支持治疗，本品不能经血液透析清除。',
'动物试验大剂量有致畸作用（妊娠C类），孕妇除危及生命的系统性真菌感染外不得使用。可进入乳汁，哺乳期妇女不宜使用。',
'儿童用药资料有限，除非获益明显大于风险，一般不推荐使用。',
'老年人临床资料有限，应权衡利弊后慎用，并注意心功能及药物相互作用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010114', 26);

-- 27 盐酸特比萘芬片
INSERT INTO XYIndex (ID, GenericName) VALUES (27, '盐酸特比萘芬片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (27, '盐酸特比萘芬片', 'ystbnfp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (27,
'化学药品说明书',
'0.125g；0.25g（按C<sub>21</sub>H<sub>25</sub>N计）',
'本品为白色或类白色片。',
'主要成分为盐酸特比萘芬，化学名为(E)-N-(6,6-二甲基-2-庚烯-4-炔基)-N-甲基-1-萘甲胺盐酸盐，属丙烯胺类抗真菌药。',
'特异性抑制真菌角鲨烯环氧化酶，使麦角固醇合成受阻并致角鲨烯在细胞内蓄积，对毛癣菌、小孢子菌、絮状表皮癣菌等皮肤癣菌有杀菌作用；对念珠菌作用较弱。',
'口服吸收良好，约2小时达血药峰浓度；亲脂性强，在皮肤、毛发和甲中浓度高且持久，终末消除半衰期长；在肝内代谢，代谢物主要经尿排出。',
'皮肤癣菌所致的甲真菌病（甲癣）；体癣、股癣、手癣、足癣及头癣，病变广泛或外用药无效时。口服对花斑癣无效。',
'口服。成人一次0.25g，一日1次。疗程：体癣、股癣2～4周，手足癣2～6周，头癣4周，指甲癣约6周，趾甲癣约12周。',
'常见饱胀感、食欲减退、腹泻、轻度腹痛及皮疹、荨麻疹；可见味觉障碍；罕见严重肝损伤甚至肝衰竭、Stevens-Johnson综合征等严重皮肤反应及中性粒细胞减少。',
'对特比萘芬过敏者禁用；慢性或活动性肝病患者禁用。',
'用药前应检查肝功能，出现持续恶心、食欲减退、乏力、黄疸、尿色加深等应立即停药；肌酐清除率低于50ml/min者不推荐使用；本品抑制CYP2D6，与三环类抗抑郁药、部分β受体阻滞剂等合用时应注意。',
'过量可出现头痛、恶心、上腹痛和眩晕。可给予活性炭并对症治疗。',
'动物试验未见致畸，但孕妇用药经验有限，甲真菌病治疗可推迟至产后，孕妇一般不宜使用。可进入乳汁，哺乳期妇女禁用。',
'儿童用药资料有限；头癣可按体重给药：体重20kg以下一日62.5mg，20～40kg一日125mg，40kg以上一日250mg。',
'老年人应注意肝、肾功能，必要时调整剂量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010114', 27);

-- 28 制霉素片
INSERT INTO XYIndex (ID, GenericName) VALUES (28, '制霉素片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (28, '制霉素片', 'zmsp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (28,
'化学药品说明书',
'10万单位' || CHAR(13) || CHAR(10) || '25万单位' || CHAR(13) || CHAR(10) || '50万单位',
'本品为淡黄色片或糖衣片，除去包衣后显淡黄色。',
'主要成分为制霉菌素，属多烯类抗真菌抗生素。',
'与真菌细胞膜上的麦角固醇结合，增加细胞膜通透性，使细胞内重要物质外漏而起抑菌或杀菌作用。对念珠菌属作用较强，对隐球菌、曲霉等亦有一定作用。',
'口服几乎不吸收，绝大部分以原形随粪便排出，因此仅在消化道内发挥局部作用，不能用于治疗全身性真菌感染。',
'消化道念珠菌病，如口腔、食管及肠道念珠菌感染。',
'口服。成人一次50万～100万单位，一日3次。',
'较大剂量时可发生恶心、呕吐、腹泻、上腹痛等胃肠道反应，减量或停药后可消失；偶见过敏反应。',
'对本品过敏者禁用。',
'本品口服不吸收，对全身性真菌感染无效；用于口腔念珠菌病时宜在口中含化后缓慢咽下，以延长局部接触时间；症状消失后宜继续用药数日以防复发。',
'口服几乎不吸收，过量时主要为胃肠道反应，对症处理即可。',
'口服吸收极少，孕妇及哺乳期妇女确有必要时可在医师指导下使用。',
'儿童一日5万～10万单位/kg，分3～4次服用。',
'老年人无需调整剂量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010114', 28);

-- 29 阿昔洛韦片
INSERT INTO XYIndex (ID, GenericName) VALUES (29, '阿昔洛韦片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (29, '阿昔洛韦片', 'axlwp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (29,
'化学药品说明书',
'0.1g' || CHAR(13) || CHAR(10) || '0.2g' || CHAR(13) || CHAR(10) || '0.4g',
'本品为白色或类白色片。',
'主要成分为阿昔洛韦，化学名为9-(2-羟乙氧甲基)鸟嘌呤。',
'核苷类抗病毒药。在感染细胞内经病毒胸苷激酶及细胞酶磷酸化为三磷酸阿昔洛韦，抑制病毒DNA聚合酶并终止DNA链延长。对单纯疱疹病毒1型、2型作用最强，对水痘-带状疱疹病毒次之，对EB病毒、巨细胞病毒作用较弱。',
'口服生物利用度低（约15%～30%），且随剂量增加而降低，1.5～2小时达血药峰浓度；消除半衰期约2.5～3.3小时；主要以原形经肾排泄。',
'单纯疱疹病毒感染，包括生殖器疱疹初发及复发、反复发作的抑制治疗及皮肤黏膜疱疹；带状疱疹；水痘。',
'口服。生殖器疱疹初发：一次0.2g，一日5次，疗程10日；复发：一次0.2g，一日5次，疗程5日；反复发作的抑制治疗：一次0.4g，一日2次。带状疱疹：一次0.8g，一日5次，疗程7～10日。水痘：一次0.8g，一日4次，疗程5日。',
'常见恶心、呕吐、腹泻、头痛及皮疹；偶见血肌酐升高、结晶尿等肾功能损害；少数患者（多为老年人或肾功能不全者）出现意识模糊、幻觉、震颤等神经精神症状。',
'对阿昔洛韦或伐昔洛韦过敏者禁用。',
'应在出疹后尽早开始治疗（带状疱疹宜在72小时内）；服药期间应多饮水，防止药物在肾小管内沉积；脱水或肾功能不全者慎用并按肌酐清除率调整剂量。',
'过量可引起肾功能损害及神经系统症状（意识模糊、激动、昏迷）。应对症支持治疗，血液透析可有效清除。',
'动物试验未见致畸，孕妇确有必要时可以使用（妊娠B类）。乳汁中药物浓度高于血浆，哺乳期妇女慎用。',
'2岁以上儿童水痘：一次20mg/kg（一次不超过0.8g），一日4次，疗程5日。',
'老年人肾功能多有减退，应按肌酐清除率调整剂量，并注意神经精神不良反应。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010115', 29);

-- 30 盐酸伐昔洛韦片
INSERT INTO XYIndex (ID, GenericName) VALUES (30, '盐酸伐昔洛韦片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (30, '盐酸伐昔洛韦片', 'ysfxlwp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (30,
'化学药品说明书',
'0.15g；0.3g；0.5g（按伐昔洛韦计）',
'本品为薄膜衣片，除去包衣后显白色或类白色。',
'主要成分为盐酸伐昔洛韦，为阿昔洛韦的L-缬氨酸酯。',
'为阿昔洛韦的前体药物，吸收后迅速转化为阿昔洛韦，抗病毒作用及机制与阿昔洛韦相同，对单纯疱疹病毒和水痘-带状疱疹病毒有效。',
'口服吸收后经首过代谢迅速水解为阿昔洛韦，阿昔洛韦的生物利用度约54%，为口服阿昔洛韦的3～5倍；阿昔洛韦消除半衰期约3小时，主要经肾排泄。',
'带状疱疹；单纯疱疹病毒感染，包括生殖器疱疹初发与复发、反复发作的抑制治疗及唇疱疹。',
'口服。带状疱疹：一次1g，一日3次，疗程7日。生殖器疱疹初发：一次0.5～1g，一日2次，疗程7～10日；复发：一次0.5g，一日2次，疗程3～5日；反复发作的抑制治疗：一次0.5g，一日1次。肾功能不全者应调整剂量。',
'常见头痛、恶心、腹痛；可见皮疹、氨基转移酶升高；偶见急性肾损伤及意识模糊、幻觉等神经精神症状（多见于老年人及肾功能不全者）；免疫功能严重低下者大剂量使用罕见血栓性微血管病。',
'对伐昔洛韦、阿昔洛韦过敏者禁用。',
'应尽早开始治疗；服药期间应多饮水；肾功能不全者及老年人应按肌酐清除率减量；与其他肾毒性药物合用时注意监测肾功能。',
'过量可引起急性肾衰竭及神经系统症状。应对症支持治疗，血液透析可清除阿昔洛韦。',
'孕妇确有必要时可以使用（妊娠B类）。阿昔洛韦可进入乳汁，哺乳期妇女慎用。',
'儿童用药资料有限，一般不推荐用于儿童。',
'老年人肾功能减退，易出现肾损害及神经精神症状，应按肾功能调整剂量并注意补足水分。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010115', 30);

-- 31 磷酸奥司他韦胶囊
INSERT INTO XYIndex (ID, GenericName) VALUES (31, '磷酸奥司他韦胶囊');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (31, '磷酸奥司他韦胶囊', 'lsastwjn');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (31,
'化学药品说明书',
'75mg（按C<sub>16</sub>H<sub>28</sub>N<sub>2</sub>O<sub>4</sub>计）',
'本品为硬胶囊，内容物为白色至黄白色粉末。',
'主要成分为磷酸奥司他韦，为神经氨酸酶抑制剂的前体药物。',
'其活性代谢物奥司他韦羧酸盐选择性抑制甲型和乙型流感病毒的神经氨酸酶，阻止子代病毒从被感染细胞释放，从而减少病毒在体内的扩散。',
'口服吸收迅速，经肝酯酶广泛转化为活性代谢物，活性代谢物的生物利用度约80%；活性代谢物消除半衰期约6～10小时，主要经肾排出。',
'成人及1岁以上儿童甲型和乙型流感的治疗（应在出现症状48小时内开始）；成人及13岁以上青少年甲型和乙型流感的预防。',
'口服，可与食物同服。治疗：一次75mg，一日2次，疗程5日。预防：一次75mg，一日1次，至少10日。肌酐清除率10～30ml/min者，治疗量改为一次75mg，一日1次。',
'常见恶心、呕吐（多见于首次服药时），腹痛、头痛；罕见异常行为、谵妄等神经精神事件（多见于儿童和青少年，可能与流感本身有关）及严重皮肤过敏反应。',
'对本品任何成分过敏者禁用。',
'本品不能替代流感疫苗接种；用药前2周及用药后48小时内不宜接种减毒活流感疫苗；用药期间应注意观察患者尤其儿童的异常行为；与食物同服可减轻胃肠道反应。',
'过量可出现恶心、呕吐、头晕，应对症支持治疗。',
'现有孕妇用药资料未提示致畸风险，孕妇感染流感易发生并发症，在获益大于风险时可以使用。少量进入乳汁，哺乳期妇女可权衡使用。',
'1岁以上儿童按体重给药，一日2次：体重15kg以下一次30mg，15～23kg一次45mg，23～40kg一次60mg，40kg以上一次75mg。',
'老年人一般无需调整剂量，肾功能减退者按肌酐清除率调整。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010115', 31);

-- 32 利巴韦林片
INSERT INTO XYIndex (ID, GenericName) VALUES (32, '利巴韦林片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (32, '利巴韦林片', 'lbwlp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (32,
'化学药品说明书',
'0.1g' || CHAR(13) || CHAR(10) || '0.2g',
'本品为白色或类白色片。',
'主要成分为利巴韦林（三氮唑核苷），化学名为1-β-D-呋喃核糖基-1H-1,2,4-三氮唑-3-甲酰胺。',
'合成核苷类广谱抗病毒药，抑制肌苷单磷酸脱氢酶，使细胞内鸟苷三磷酸减少，从而抑制病毒RNA和DNA的合成。体外对呼吸道合胞病毒、流感病毒、腺病毒等多种病毒有抑制作用；与干扰素α合用可增强对丙型肝炎病毒的疗效。',
'口服吸收迅速，生物利用度约45%；可在红细胞内蓄积，多次给药后消除半衰期显著延长；主要经肾排出。',
'呼吸道合胞病毒所致的病毒性肺炎和支气管炎；与干扰素α等联合用于慢性丙型肝炎的治疗。',
'口服。病毒性呼吸道感染：成人一次0.15g，一日3次，疗程7日。慢性丙型肝炎联合治疗：一日0.8～1.2g，分2次随餐服用，剂量及疗程按体重、病毒基因型及联合方案确定。',
'溶血性贫血最常见且与剂量相关；可见乏力、头痛、失眠、恶心、食欲减退及血胆红素升高；与干扰素合用时可出现抑郁、易激惹等精神症状。',
'对本品过敏者禁用；孕妇、可能怀孕的妇女及其男性性伴侣禁用；有严重或不稳定心脏病史者禁用；地中海贫血、镰状细胞贫血等血红蛋白病患者禁用；自身免疫性肝炎患者禁用；肌酐清除率低于50ml/min者不宜口服。',
'本品有强致畸性，男女患者在用药期间及停药后6个月内均须严格避孕；用药期间定期检查血红蛋白；有心脏病史者慎用；不宜用于未经确诊的一般病毒性感冒。',
'过量主要加重贫血等不良反应，应停药并对症支持治疗，血液透析清除效果差。',
'动物试验有明显致畸和杀胚胎作用（妊娠X类），孕妇禁用。哺乳期妇女用药期间应停止哺乳。',
'6岁以上儿童一日10mg/kg，分4次服用，疗程7日。',
'老年人肾功能多有减退，药物易蓄积而加重贫血，不推荐使用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010115', 32);

-- 33 异烟肼片
INSERT INTO XYIndex (ID, GenericName) VALUES (33, '异烟肼片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (33, '异烟肼片', 'yyjp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (33,
'化学药品说明书',
'50mg' || CHAR(13) || CHAR(10) || '100mg' || CHAR(13) || CHAR(10) || '300mg',
'本品为白色或类白色片。',
'主要成分为异烟肼，化学名为4-吡啶甲酰肼。',
'抑制分枝杆菌细胞壁分枝菌酸的合成，对结核分枝杆菌有高度选择性，对繁殖期细菌有杀菌作用，对静止期细菌有抑菌作用；单用易产生耐药性。',
'口服吸收迅速完全，1～2小时达血药峰浓度；分布广泛，易透过血脑屏障并可进入干酪样病灶和细胞内。经肝乙酰化代谢，快乙酰化者消除半衰期约0.5～1.6小时，慢乙酰化者约2～5小时，主要经肾排出。',
'与其他抗结核药联合用于各型结核病的治疗，包括结核性脑膜炎；单独用于结核潜伏感染的预防性治疗。',
'口服。治疗：成人一日0.3g（5mg/kg），顿服；间歇疗法一次0.6～0.8g（15mg/kg，一次不超过0.9g），一周2～3次。预防：一日0.3g，顿服，疗程6～9个月。',
'周围神经炎（手足麻木、刺痛）较常见，与剂量相关，多见于慢乙酰化者、营养不良、糖尿病及嗜酒者；肝毒性可致氨基转移酶升高甚至肝炎，35岁以上及饮酒者风险增加；偶见皮疹、发热、精神症状、惊厥及视神经炎。',
'对本品过敏者禁用；肝功能不正常者禁用；有精神病或癫痫病史者禁用。',
'用药期间定期检查肝功能，出现乏力、食欲减退、黄疸等应立即停药；可同服维生素B6预防周围神经炎；用药期间避免饮酒；本品可抑制苯妥英、卡马西平的代谢；进食富含酪胺或组胺的食物（如奶酪、某些鱼类）可能出现头痛、心悸、面红等反应。',
'急性过量可出现恶心、呕吐、视物模糊、幻觉，严重者出现顽固性惊厥、代谢性酸中毒、高血糖及昏迷。应静脉给予与异烟肼过量等量的维生素B6，控制惊厥，纠正酸中毒，必要时血液透析。',
'可透过胎盘，孕妇应权衡利弊（妊娠C类），活动性结核的孕妇一般仍需治疗，并宜补充维生素B6。可进入乳汁，哺乳期用药时应观察婴儿有无肝损害及神经炎表现。',
'儿童一日10～15mg/kg，顿服，一日不超过0.3g。',
'老年人发生肝损害的风险增加，用药期间应密切监测肝功能。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010112', 33);

-- 34 利福平胶囊
INSERT INTO XYIndex (ID, GenericName) VALUES (34, '利福平胶囊');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (34, '利福平胶囊', 'lfpjn');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (34,
'化学药品说明书',
'0.15g' || CHAR(13) || CHAR(10) || '0.3g' || CHAR(13) || CHAR(10) || '0.45g',
'本品为硬胶囊，内容物为鲜红色或暗红色结晶性粉末。',
'主要成分为利福平，属半合成利福霉素类抗生素。',
'与细菌依赖DNA的RNA聚合酶β亚单位结合，抑制细菌RNA合成。对结核分枝杆菌、麻风分枝杆菌及部分非结核分枝杆菌有强大杀菌作用，对繁殖期和静止期细菌均有效；对金黄色葡萄球菌、脑膜炎奈瑟菌、军团菌等也有作用。单用极易产生耐药性。',
'空腹口服吸收良好，1.5～4小时达血药峰浓度；消除半衰期约3～5小时，反复用药后因自身酶诱导而缩短；分布广泛，脑膜有炎症时可进入脑脊液；在肝内代谢，主要经胆汁排泄，存在肠肝循环。',
'与其他抗结核药联合用于各型结核病的初治与复治；与其他药物联合治疗麻风病及非结核分枝杆菌感染；与万古霉素等联合治疗耐甲氧西林葡萄球菌所致的严重感染；清除无症状脑膜炎奈瑟菌带菌者（不用于治疗脑膜炎）。',
'空腹（餐前1小时或餐后2小时）顿服。抗结核：成人一日0.45～0.6g（体重50kg以下0.45g，50kg及以上0.6g），一日不超过0.6g。脑膜炎奈瑟菌带菌者：一次0.6g，一日2次，连服2日。',
'可见恶心、呕吐、腹泻等胃肠道反应；肝毒性表现为氨基转移酶升高及黄疸，与异烟肼合用时风险增加；可见皮疹等过敏反应；间歇用药时易出现流感样综合征，偶见血小板减少、溶血性贫血及急性肾衰竭。尿液、汗液、泪液、痰液等可呈橘红色。',
'对利福霉素类过敏者禁用；严重肝功能不全及胆道阻塞者禁用；妊娠3个月内的孕妇禁用；禁与部分HIV蛋白酶抑制剂（如沙奎那韦/利托那韦）合用。',
'本品为强效肝药酶诱导剂，可降低口服避孕药、华法林、糖皮质激素、口服降血糖药、地高辛、环孢素、唑类抗真菌药等药物的疗效，服用口服避孕药者应改用其他避孕方法；用药期间监测肝功能及血象；应规律服药，避免间断或不规则用药；可使软性隐形眼镜着色。',
'过量可出现恶心、呕吐、嗜睡，皮肤、黏膜及体液明显橘红色，并可致肝损害。应洗胃、给予活性炭并对症支持治疗。',
'动物试验有致畸作用，妊娠3个月内禁用，妊娠中晚期应权衡利弊。可进入乳汁，哺乳期妇女慎用。',
'儿童一日10～20mg/kg，空腹顿服，一日不超过0.6g。',
'老年人肝功能减退，应酌情减量并监测肝功能。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010112', 34);

-- 35 盐酸乙胺丁醇片
INSERT INTO XYIndex (ID, GenericName) VALUES (35, '盐酸乙胺丁醇片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (35, '盐酸乙胺丁醇片', 'ysyadcp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (35,
'化学药品说明书',
'0.25g',
'本品为白色片。',
'主要成分为盐酸乙胺丁醇，即2,2''-(1,2-乙二基二亚氨基)双-1-丁醇右旋体的二盐酸盐。',
'抑制分枝杆菌细胞壁阿拉伯糖基转移酶，干扰细胞壁合成，对繁殖期结核分枝杆菌有抑菌作用；与其他抗结核药无交叉耐药，联合用药可延缓耐药性产生。',
'口服吸收约75%～80%，2～4小时达血药峰浓度；消除半衰期约3～4小时；主要以原形经肾排出，肾功能不全时易蓄积。',
'与其他抗结核药联合用于各型结核病的治疗；亦用于鸟分枝杆菌复合群等非结核分枝杆菌感染的联合治疗。',
'口服。成人一日15～25mg/kg（常用0.75g），顿服；间歇疗法一次25～30mg/kg，一周3次，一次不超过2.5g。',
'球后视神经炎最重要，表现为视力减退、视野缩小、红绿色辨别障碍，与剂量相关，及时停药多可恢复；可见高尿酸血症诱发痛风、胃肠道反应、周围神经炎及皮疹。',
'对本品过敏者禁用；已知有视神经炎者禁用；乙醇中毒者禁用。',
'用药前及用药期间应定期检查视力、视野及红绿色辨别力，一旦出现视觉异常应立即停药；肾功能不全者应减量；痛风、糖尿病伴眼底病变及白内障患者慎用。',
'过量可出现视力障碍、意识模糊等，应停药并对症支持治疗，必要时血液透析。',
'可透过胎盘，孕妇用于结核病治疗时一般认为较为安全，但仍应权衡利弊。乳汁中浓度接近血浆，哺乳期妇女慎用。',
'13岁以下儿童不能准确报告视力变化，不宜使用。',
'老年人肾功能减退，应按肾功能调整剂量并定期检查视力。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010112', 35);

-- 36 复方磺胺甲噁唑片
INSERT INTO XYIndex (ID, GenericName) VALUES (36, '复方磺胺甲噁唑片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (36, '复方磺胺甲噁唑片', 'ffhajezp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (36,
'化学药品说明书',
'每片含磺胺甲噁唑0.4g、甲氧苄啶80mg' || CHAR(13) || CHAR(10) || '儿童用：每片含磺胺甲噁唑0.1g、甲氧苄啶20mg',
'本品为白色片。',
'本品为复方制剂，主要成分为磺胺甲噁唑（SMZ）和甲氧苄啶（TMP），两者比例为5:1。',
'磺胺甲噁唑竞争性抑制二氢叶酸合成酶，甲氧苄啶抑制二氢叶酸还原酶，双重阻断细菌叶酸代谢，具协同杀菌作用。对大肠埃希菌、克雷伯菌属、奇异变形杆菌、流感嗜血杆菌、沙门菌、志贺菌、金黄色葡萄球菌、嗜麦芽窄食单胞菌、耶氏肺孢子菌、诺卡菌等有效；铜绿假单胞菌耐药。',
'两种成分口服吸收完全，1～4小时达血药峰浓度，消除半衰期均约10小时；分布广泛，可进入脑脊液；磺胺甲噁唑在肝内乙酰化，两者主要经肾排出。',
'敏感菌所致的尿路感染、急性中耳炎、慢性支气管炎急性发作、志贺菌肠道感染及旅行者腹泻；耶氏肺孢子菌肺炎的治疗与预防；诺卡菌病；嗜麦芽窄食单胞菌感染。',
'口服。成人一次2片（磺胺甲噁唑0.8g、甲氧苄啶0.16g），一日2次；单纯性膀胱炎疗程3日，其他尿路感染7～10日。肺孢子菌肺炎治疗：按甲氧苄啶一日15～20mg/kg，分3～4次服用，疗程14～21日；预防：一次2片，一日1次。',
'过敏反应较常见，如皮疹、药物热，严重者发生Stevens-Johnson综合征、中毒性表皮坏死松解症；可见恶心、呕吐；骨髓抑制（粒细胞减少、血小板减少、巨幼细胞贫血）；G6PD缺乏者可发生溶血；结晶尿、血尿、高钾血症及肝损害。',
'对磺胺类或甲氧苄啶过敏者禁用；叶酸缺乏所致巨幼细胞贫血者禁用；孕妇、哺乳期妇女及2个月以下婴儿禁用；重度肝、肾功能损害者禁用。',
'服药期间应多饮水，必要时碱化尿液以防结晶尿；疗程较长者应定期检查血象、尿常规及肝肾功能；G6PD缺乏者慎用；可增强华法林、苯妥英及磺酰脲类降血糖药的作用；出现皮疹应立即停药。',
'过量可出现恶心、呕吐、头晕、意识障碍、结晶尿及血尿，长期过量可致骨髓抑制。应洗胃、补液、碱化尿液，骨髓抑制时可给予亚叶酸钙。',
'本品为叶酸拮抗剂，妊娠晚期使用可致新生儿核黄疸，孕妇禁用。可进入乳汁，哺乳期妇女禁用。',
'2个月以下婴儿禁用。2个月以上儿童一次按磺胺甲噁唑20～30mg/kg及甲氧苄啶4～6mg/kg，每12小时1次。',
'老年人易发生严重皮肤反应、骨髓抑制及高钾血症，应尽量避免使用，确需使用时减量并密切监测。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010108', 36);

-- 37 呋喃妥因肠溶片
INSERT INTO XYIndex (ID, GenericName) VALUES (37, '呋喃妥因肠溶片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (37, '呋喃妥因肠溶片', 'fntycrp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (37,
'化学药品说明书',
'50mg',
'本品为肠溶衣片，除去包衣后显黄色。',
'主要成分为呋喃妥因，化学名为1-[(5-硝基-2-呋喃基)亚甲基氨基]-2,4-咪唑烷二酮，属硝基呋喃类抗菌药。',
'经细菌体内的还原酶活化后生成活性中间产物，损伤细菌DNA和核糖体等多个靶点。对大肠埃希菌、腐生葡萄球菌、肠球菌等尿路常见病原菌有良好作用，酸性尿中活性增强；变形杆菌、铜绿假单胞菌对本品耐药。',
'口服吸收良好，与食物同服可增加吸收；血药浓度低，不能达到全身有效浓度，消除半衰期约20分钟；约40%以原形迅速经尿排出，尿中浓度高。',
'敏感菌所致的急性单纯性下尿路感染（膀胱炎）；亦可用于反复发作性尿路感染的预防。本品不宜用于肾盂肾炎及全身性感染。',
'口服，宜与食物同服。成人一次50～100mg，一日3～4次，单纯性下尿路感染疗程5～7日。预防尿路感染：一次50～100mg，睡前服用。',
'常见恶心、呕吐、食欲减退；可见皮疹、药物热；可发生急性肺部过敏反应（发热、咳嗽、胸痛、呼吸困难），长期用药可致间质性肺炎或肺纤维化；亦可引起周围神经病变（肾功能不全者多见）、肝损害及G6PD缺乏者溶血。',
'对硝基呋喃类药物过敏者禁用；肾功能减退者禁用；妊娠晚期（足月）孕妇及1个月以下新生儿禁用。',
'长期用药应监测肺功能、肝功能并注意周围神经病变，一旦出现应停药；G6PD缺乏者慎用；服药后尿液可呈棕黄色。',
'过量主要表现为呕吐，应对症支持治疗，补足液体以促进排泄，本品可经血液透析清除。',
'妊娠晚期使用可致新生儿溶血，足月孕妇禁用；妊娠早中期应权衡利弊。少量进入乳汁，哺乳期妇女慎用，婴儿有G6PD缺乏者禁用。',
'1个月以下新生儿禁用；1个月以上儿童一日5～7mg/kg，分4次服用。',
'老年人肾功能多有减退，易发生肺部反应及周围神经病变，应慎用并按肾功能评估是否适用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010111', 37);

-- 38 磷霉素氨丁三醇散
INSERT INTO XYIndex (ID, GenericName) VALUES (38, '磷霉素氨丁三醇散');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (38, '磷霉素氨丁三醇散', 'lmsadscs');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (38,
'化学药品说明书',
'每袋含磷霉素氨丁三醇5.631g（相当于磷霉素3g）',
'本品为白色或类白色颗粒状粉末，味甜，具芳香气味。',
'主要成分为磷霉素氨丁三醇，为磷霉素与氨丁三醇形成的盐。',
'抑制细菌细胞壁合成的早期阶段（抑制丙酮酸-UDP-N-乙酰葡糖胺转移酶），具杀菌作用。对大肠埃希菌（包括产超广谱β-内酰胺酶菌株）、粪肠球菌、腐生葡萄球菌及部分克雷伯菌属、变形杆菌等尿路病原菌有效，与其他类别抗菌药之间无交叉耐药。',
'空腹口服吸收约37%，约2小时达血药峰浓度；消除半衰期约5.7小时；主要以原形经尿排出，单剂服用后尿中有效浓度可维持24～48小时。',
'敏感菌所致的急性单纯性下尿路感染（急性膀胱炎），主要用于成年女性。',
'口服，空腹（餐前或餐后2～3小时）服用，最好在睡前排空膀胱后服用。成人单剂3g（1袋），溶于适量温开水中，搅匀后立即服用。',
'可见腹泻、恶心、消化不良、头痛、头晕及阴道炎，偶见皮疹等过敏反应。',
'对磷霉素过敏者禁用；严重肾功能不全（肌酐清除率低于10ml/min）及正在进行血液透析者禁用。',
'本品为单剂疗法，用药后2～3日症状未见改善应及时就医；与甲氧氯普胺合用可降低本品血药浓度和尿药浓度。',
'过量可出现胃肠道症状，应对症支持治疗，补液以促进药物经尿排出。',
'动物试验未见致畸，孕妇确有必要时可以使用（妊娠B类）。可少量进入乳汁，哺乳期妇女慎用。',
'12岁以下儿童用药的安全性和有效性尚未确立。',
'老年人一般无需调整剂量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010107', 38);

-- 39 对乙酰氨基酚片
INSERT INTO XYIndex (ID, GenericName) VALUES (39, '对乙酰氨基酚片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (39, '对乙酰氨基酚片', 'dyxajfp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (39,
'非处方药说明书',
'0.1g' || CHAR(13) || CHAR(10) || '0.3g' || CHAR(13) || CHAR(10) || '0.5g',
'本品为白色或类白色片。',
'主要成分为对乙酰氨基酚，化学名为N-(4-羟基苯基)乙酰胺。',
'解热镇痛药，主要通过抑制中枢神经系统前列腺素的合成发挥解热、镇痛作用，外周抗炎作用很弱；对胃肠道刺激小，不影响血小板功能。',
'口服吸收迅速完全，0.5～1小时达血药峰浓度；消除半衰期约1～3小时。主要在肝内与葡萄糖醛酸及硫酸结合，少量经CYP2E1生成有毒代谢物N-乙酰对苯醌亚胺，由谷胱甘肽结合解毒；代谢物经肾排出。',
'用于普通感冒或流行性感冒引起的发热，也用于缓解轻至中度疼痛，如头痛、关节痛、偏头痛、牙痛、肌肉痛、神经痛、痛经。',
'口服。成人及12岁以上儿童一次0.3～0.5g，若持续发热或疼痛，可间隔4～6小时重复用药一次，24小时内不超过4次。用于解热连续使用不超过3日，用于止痛不超过5日。一日总量：自我药疗成人一日不超过2g；医师指导下成人一日最大量不超过4g（包括同时所用全部含对乙酰氨基酚制剂的总量），长期饮酒、营养不良或肝功能不全者一日不超过2g。',
'常规剂量下不良反应少见，偶见皮疹、荨麻疹、药物热及粒细胞减少，罕见Stevens-Johnson综合征等严重皮肤反应；过量或长期大量使用可致肝损害。',
'对本品过敏者禁用；严重肝、肾功能不全者禁用。',
'不能同时服用其他含有对乙酰氨基酚的药品（如复方感冒药），以免过量；服药期间禁止饮酒；肝、肾功能不全者慎用；一旦出现皮疹、水疱等皮肤反应应立即停药并就医。',
'过量（成人单次超过7.5～10g）可致严重肝坏死，早期仅有恶心、呕吐、出汗、面色苍白，24～72小时后出现肝损害表现。应尽早洗胃并给予乙酰半胱氨酸解毒，服药后8～10小时内给药效果最好。',
'可透过胎盘，孕妇短期常规剂量使用一般认为较安全，但应在医师或药师指导下使用。少量进入乳汁，哺乳期妇女短期使用较为安全。',
'12岁以下儿童宜使用儿童剂型，一次10～15mg/kg，间隔4～6小时可重复，24小时内不超过4次。',
'老年人肝、肾功能减退，应酌情减量，避免长期大剂量使用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010402', 39);

-- 40 布洛芬缓释胶囊
INSERT INTO XYIndex (ID, GenericName) VALUES (40, '布洛芬缓释胶囊');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (40, '布洛芬缓释胶囊', 'blfhsjn');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (40,
'非处方药说明书',
'0.3g',
'本品为硬胶囊，内容物为白色或类白色球形小丸。',
'主要成分为布洛芬，化学名为α-甲基-4-(2-甲基丙基)苯乙酸。',
'非甾体抗炎药，通过抑制环氧化酶（COX-1和COX-2）减少前列腺素合成，具有解热、镇痛和抗炎作用。',
'缓释制剂口服后药物缓慢释放吸收，约4～5小时达血药峰浓度，有效血药浓度可维持约12小时；血浆蛋白结合率约99%，消除半衰期约2小时；在肝内代谢，主要经肾排出。',
'用于缓解轻至中度疼痛，如头痛、关节痛、偏头痛、牙痛、肌肉痛、神经痛、痛经；也用于普通感冒或流行性感冒引起的发热。',
'口服，整粒吞服。成人及12岁以上儿童一次0.3g，一日2次（早、晚各1次）。用于止痛连续使用不超过5日，用于解热不超过3日。',
'可见恶心、上腹不适、消化不良，少数出现消化性溃疡和胃肠道出血；可见头痛、头晕、皮疹、水肿及血压升高；罕见肾功能损害、肝功能异常，可诱发哮喘。',
'对本品或其他非甾体抗炎药过敏者禁用；服用阿司匹林或其他非甾体抗炎药后诱发哮喘、荨麻疹或过敏反应者禁用；活动性消化性溃疡或出血，或既往使用非甾体抗炎药后发生胃肠道出血或穿孔者禁用；重度心力衰竭及重度肝、肾功能不全者禁用；冠状动脉旁路移植术围手术期禁用；孕妇及哺乳期妇女禁用。',
'警示：（1）心血管血栓事件：非甾体抗炎药可能增加严重心血管血栓事件（包括心肌梗死和卒中）的风险，此风险可能是致命的，可在用药早期出现，并可能随疗程延长而增加；冠状动脉旁路移植术（CABG）围手术期禁用。（2）胃肠道风险：非甾体抗炎药可致严重胃肠道不良事件，包括出血、溃疡和胃或肠穿孔，可能是致命的，可发生于用药期间任何时间，可无预警症状；老年人及有消化性溃疡或胃肠道出血史者风险更高。应使用最低有效剂量、最短疗程。不能同时服用其他含有解热镇痛成分的药品；有消化性溃疡史、高血压、心功能不全者慎用；可增加心血管血栓事件风险，应使用最低有效剂量；服药期间避免饮酒；与抗凝药、糖皮质激素、选择性5-羟色胺再摄取抑制剂合用可增加出血风险。',
'过量可出现恶心、呕吐、上腹痛、嗜睡、头晕、耳鸣，严重者发生代谢性酸中毒、急性肾衰竭及惊厥。应洗胃、给予活性炭并对症支持治疗。',
'妊娠晚期使用可致胎儿动脉导管提前关闭及羊水过少，孕妇及哺乳期妇女禁用（非处方使用时）。',
'本品为缓释剂型，12岁以下儿童应使用儿童剂型（如混悬液）。',
'老年人发生胃肠道出血和肾损害的风险较高，应慎用并使用最低有效剂量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010402', 40);

-- 41 双氯芬酸钠缓释片
INSERT INTO XYIndex (ID, GenericName) VALUES (41, '双氯芬酸钠缓释片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (41, '双氯芬酸钠缓释片', 'slfsnhsp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (41,
'化学药品说明书',
'75mg' || CHAR(13) || CHAR(10) || '0.1g',
'本品为薄膜衣片，除去包衣后显白色或类白色。',
'主要成分为双氯芬酸钠，化学名为2-[(2,6-二氯苯基)氨基]苯乙酸钠。',
'苯乙酸类非甾体抗炎药，强效抑制环氧化酶，减少前列腺素合成，具有显著的抗炎、镇痛和解热作用。',
'缓释片口服后药物缓慢释放，吸收完全，但首过效应使生物利用度约50%；血浆蛋白结合率约99.7%，消除半衰期约1～2小时，但在关节滑膜液中浓度维持较久；在肝内代谢，约60%经尿、其余经胆汁排出。',
'类风湿关节炎、骨关节炎、强直性脊柱炎等各种关节炎的症状缓解；肩周炎、腱鞘炎、滑囊炎等软组织风湿性疼痛；手术后、创伤后疼痛及原发性痛经。',
'口服，整片吞服，不可掰开或嚼碎，宜在餐时或餐后服用。成人一次75mg，一日1次；必要时可增至一日150mg，分2次服用；或0.1g规格一次1片，一日1次。',
'胃肠道反应最常见，如上腹不适、恶心、腹泻，严重者出现溃疡、出血或穿孔；氨基转移酶升高较为常见；可见头痛、头晕、皮疹、水肿；可增加心肌梗死、卒中等心血管血栓事件风险；偶见肾损害。',
'对本品或其他非甾体抗炎药过敏者禁用；服用阿司匹林或其他非甾体抗炎药后诱发哮喘、荨麻疹或过敏反应者禁用；活动性消化性溃疡或出血者禁用；已确诊的缺血性心脏病、外周动脉疾病、脑血管疾病及中重度充血性心力衰竭患者禁用；冠状动脉旁路移植术围手术期禁用；严重肝、肾功能损害者禁用；妊娠晚期禁用。',
'警示：（1）心血管血栓事件：非甾体抗炎药可能增加严重心血管血栓事件（包括心肌梗死和卒中）的风险，此风险可能是致命的，可在用药早期出现，并可能随疗程延长而增加；冠状动脉旁路移植术（CABG）围手术期禁用。（2）胃肠道风险：非甾体抗炎药可致严重胃肠道不良事件，包括出血、溃疡和胃或肠穿孔，可能是致命的，可发生于用药期间任何时间，可无预警症状；老年人及有消化性溃疡或胃肠道出血史者风险更高。应使用最低有效剂量、最短疗程。长期用药应定期检查肝功能、血常规及肾功能；有高血压、高血脂、糖尿病、吸烟等心血管危险因素者应慎用并使用最低有效剂量；有消化道溃疡史者慎用；不宜与其他非甾体抗炎药合用。',
'过量可出现恶心、呕吐、上腹痛、胃肠道出血、头晕、惊厥及急性肾衰竭。应洗胃、给予活性炭并对症支持治疗，血液透析难以清除。',
'妊娠早中期应权衡利弊，妊娠晚期可致胎儿动脉导管提前关闭，禁用。少量进入乳汁，哺乳期妇女不宜使用。',
'本品缓释剂量较大，不宜用于儿童。',
'老年人胃肠道出血、肾损害及心血管风险较高，应慎用并从最低有效剂量开始。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010402', 41);

-- 42 塞来昔布胶囊
INSERT INTO XYIndex (ID, GenericName) VALUES (42, '塞来昔布胶囊');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (42, '塞来昔布胶囊', 'slxbjn');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (42,
'化学药品说明书',
'0.1g' || CHAR(13) || CHAR(10) || '0.2g',
'本品为硬胶囊，内容物为白色或类白色粉末或颗粒。',
'主要成分为塞来昔布，化学名为4-[5-(4-甲基苯基)-3-(三氟甲基)-1H-吡唑-1-基]苯磺酰胺。',
'选择性环氧化酶-2（COX-2）抑制剂，抑制炎症部位前列腺素合成而发挥抗炎、镇痛作用；治疗剂量下对COX-1影响小，胃肠道溃疡风险低于传统非甾体抗炎药，不影响血小板聚集。',
'口服约3小时达血药峰浓度，高脂饮食可延缓吸收；血浆蛋白结合率约97%，消除半衰期约11小时；主要经肝CYP2C9代谢，代谢物经粪便和尿排出。',
'骨关节炎、类风湿关节炎及强直性脊柱炎的症状和体征的缓解；成人急性疼痛；原发性痛经。',
'口服。骨关节炎：一次0.2g，一日1次，或一次0.1g，一日2次。类风湿关节炎：一次0.1～0.2g，一日2次。强直性脊柱炎：一日0.2g，一次或分2次服用。急性疼痛及原发性痛经：首剂0.4g，必要时当日可再服0.2g，随后一次0.2g，一日2次。',
'常见消化不良、腹痛、腹泻、头痛、头晕、水肿及血压升高；可见皮疹；可能增加心肌梗死、卒中等严重心血管血栓事件风险；少见胃肠道溃疡、出血或穿孔，罕见严重皮肤反应。',
'对塞来昔布过敏者禁用；对磺胺类药物过敏者禁用；服用阿司匹林或其他非甾体抗炎药后诱发哮喘、荨麻疹或过敏反应者禁用；冠状动脉旁路移植术围手术期禁用；活动性消化性溃疡或出血者禁用；重度心力衰竭者禁用。',
'警示：（1）心血管血栓事件：非甾体抗炎药可能增加严重心血管血栓事件（包括心肌梗死和卒中）的风险，此风险可能是致命的，可在用药早期出现，并可能随疗程延长而增加；冠状动脉旁路移植术（CABG）围手术期禁用。（2）胃肠道风险：非甾体抗炎药可致严重胃肠道不良事件，包括出血、溃疡和胃或肠穿孔，可能是致命的，可发生于用药期间任何时间，可无预警症状；老年人及有消化性溃疡或胃肠道出血史者风险更高。应使用最低有效剂量、最短疗程。有心血管疾病或危险因素者慎用；中度肝功能损害者剂量减半，重度肝功能损害者不推荐使用；已知CYP2C9慢代谢者应减量；与华法林合用时应监测国际标准化比值；用药期间注意肾功能及血压。',
'过量可出现嗜睡、恶心、呕吐、上腹痛，偶见胃肠道出血。应对症支持治疗，因蛋白结合率高，透析难以清除。',
'妊娠30周以后可致胎儿动脉导管提前关闭，应避免使用；妊娠早中期应权衡利弊。少量进入乳汁，哺乳期妇女应权衡利弊。',
'18岁以下患者用药的安全性和有效性尚未确立。',
'老年人一般无需调整剂量，体重低于50kg者宜从最低推荐剂量开始，并注意胃肠道及心血管风险。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010402', 42);

-- 43 美洛昔康片
INSERT INTO XYIndex (ID, GenericName) VALUES (43, '美洛昔康片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (43, '美洛昔康片', 'mlxkp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (43,
'化学药品说明书',
'7.5mg' || CHAR(13) || CHAR(10) || '15mg',
'本品为淡黄色片。',
'主要成分为美洛昔康，化学名为2-甲基-4-羟基-N-(5-甲基-2-噻唑基)-2H-1,2-苯并噻嗪-3-甲酰胺-1,1-二氧化物，属昔康类非甾体抗炎药。',
'烯醇酸类非甾体抗炎药，优先抑制环氧化酶-2，减少炎症部位前列腺素合成，具有抗炎、镇痛和解热作用，胃肠道不良反应相对较少。',
'口服生物利用度约89%，约5～6小时达血药峰浓度；血浆蛋白结合率约99%；消除半衰期约20小时，可一日给药1次；主要经肝CYP2C9代谢，代谢物经尿和粪便各排出约一半。',
'骨关节炎、类风湿关节炎和强直性脊柱炎的症状治疗。',
'口服，一日1次。骨关节炎：一次7.5mg，必要时增至15mg。类风湿关节炎、强直性脊柱炎：一次15mg，可根据疗效减至7.5mg。一日最大剂量15mg；血液透析患者一日不超过7.5mg。',
'常见消化不良、恶心、腹痛、腹泻；可见头痛、头晕、水肿、皮疹及贫血；少见胃肠道溃疡、出血或穿孔，可增加心血管血栓事件风险，罕见严重皮肤反应及肝、肾损害。',
'对本品或其他非甾体抗炎药过敏者禁用；服用阿司匹林或其他非甾体抗炎药后诱发哮喘、荨麻疹或过敏反应者禁用；活动性消化性溃疡或出血者禁用；严重肝功能不全及未透析的严重肾功能不全者禁用；重度心力衰竭者禁用；冠状动脉旁路移植术围手术期禁用；孕妇及哺乳期妇女禁用。',
'警示：（1）心血管血栓事件：非甾体抗炎药可能增加严重心血管血栓事件（包括心肌梗死和卒中）的风险，此风险可能是致命的，可在用药早期出现，并可能随疗程延长而增加；冠状动脉旁路移植术（CABG）围手术期禁用。（2）胃肠道风险：非甾体抗炎药可致严重胃肠道不良事件，包括出血、溃疡和胃或肠穿孔，可能是致命的，可发生于用药期间任何时间，可无预警症状；老年人及有消化性溃疡或胃肠道出血史者风险更高。应使用最低有效剂量、最短疗程。有消化道溃疡史、心血管疾病或危险因素、高血压者慎用；与抗凝药、利尿药、ACEI、锂盐、甲氨蝶呤合用时应注意监测；长期用药定期检查血常规、肝肾功能。',
'过量可出现嗜睡、恶心、呕吐、上腹痛及胃肠道出血，严重者出现高血压、急性肾衰竭、呼吸抑制及昏迷。应对症支持治疗，口服考来烯胺可加速本品清除。',
'妊娠晚期可致胎儿动脉导管提前关闭，孕妇禁用。可进入乳汁，哺乳期妇女禁用。',
'儿童及青少年用药的安全性尚未确立，不推荐使用。',
'老年人宜从一日7.5mg开始，并注意胃肠道、肾功能及心血管不良反应。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010402', 43);

-- 44 洛索洛芬钠片
INSERT INTO XYIndex (ID, GenericName) VALUES (44, '洛索洛芬钠片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (44, '洛索洛芬钠片', 'lslfnp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (44,
'化学药品说明书',
'60mg（按无水物计）',
'本品为白色或类白色片。',
'主要成分为洛索洛芬钠（二水合物），属苯丙酸类非甾体抗炎药。',
'为前体药物，吸收后转化为活性代谢物（反式-OH体），抑制环氧化酶，减少前列腺素合成，具有较强的镇痛、抗炎和解热作用；以原形通过胃黏膜，对胃黏膜的直接刺激较小。',
'口服吸收迅速，原形约0.5小时、活性代谢物约0.8小时达血药峰浓度，两者消除半衰期均约1.2小时；主要以葡萄糖醛酸结合物形式经尿排出。',
'类风湿关节炎、骨关节炎、腰痛症、肩周炎、颈肩腕综合征的消炎和镇痛；手术后、外伤后及拔牙后的镇痛和消炎；急性上呼吸道炎症的解热和镇痛。',
'口服，避免空腹服用。慢性炎症疼痛：成人一次60mg，一日3次。急性疼痛：顿服60～120mg。急性上呼吸道炎症：一次60mg，必要时一日最多2次，一日不超过180mg。',
'可见胃部不适、腹痛、恶心、食欲减退、水肿、皮疹及嗜睡；少见消化性溃疡及出血、肝功能异常、肾功能损害；罕见休克、血细胞减少、间质性肺炎及严重皮肤反应。',
'对本品过敏者禁用；服用阿司匹林或其他非甾体抗炎药后诱发哮喘者禁用；消化性溃疡患者禁用；严重血液学异常、严重肝或肾功能损害、严重心功能不全者禁用；冠状动脉旁路移植术围手术期禁用；妊娠晚期禁用。',
'警示：（1）心血管血栓事件：非甾体抗炎药可能增加严重心血管血栓事件（包括心肌梗死和卒中）的风险，此风险可能是致命的，可在用药早期出现，并可能随疗程延长而增加；冠状动脉旁路移植术（CABG）围手术期禁用。（2）胃肠道风险：非甾体抗炎药可致严重胃肠道不良事件，包括出血、溃疡和胃或肠穿孔，可能是致命的，可发生于用药期间任何时间，可无预警症状；老年人及有消化性溃疡或胃肠道出血史者风险更高。应使用最低有效剂量、最短疗程。有消化性溃疡史、血液学异常、肝肾功能不全、心功能不全、高血压及哮喘患者慎用；用于急性疾病时应考虑病情及症状，避免长期使用；长期用药应定期检查尿常规、血常规及肝功能；不宜与其他非甾体抗炎药合用。',
'过量可出现恶心、呕吐、上腹痛、嗜睡及胃肠道出血，应洗胃并对症支持治疗。',
'妊娠晚期禁用；孕妇及可能妊娠的妇女仅在确有必要时使用。哺乳期妇女用药期间应避免哺乳。',
'儿童用药的安全性尚未确立。',
'老年人易出现不良反应，应从小剂量开始并注意观察。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010402', 44);

-- 45 别嘌醇片
INSERT INTO XYIndex (ID, GenericName) VALUES (45, '别嘌醇片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (45, '别嘌醇片', 'bpcp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (45,
'化学药品说明书',
'0.1g',
'本品为白色片。',
'主要成分为别嘌醇，化学名为1H-吡唑并[3,4-d]嘧啶-4-醇。',
'别嘌醇及其活性代谢物氧嘌呤醇抑制黄嘌呤氧化酶，使次黄嘌呤和黄嘌呤不能转化为尿酸，从而减少尿酸生成、降低血尿酸浓度；本品无抗炎、镇痛作用。',
'口服吸收约90%，别嘌醇约1.5小时、氧嘌呤醇约4.5小时达血药峰浓度；别嘌醇消除半衰期约1～2小时，氧嘌呤醇约15～30小时；主要经肾排出，肾功能不全时氧嘌呤醇蓄积。',
'原发性和继发性高尿酸血症，尤其是尿酸生成过多者；反复发作或慢性痛风；痛风石；尿酸性肾结石和（或）尿酸性肾病；伴有肾功能不全的高尿酸血症；预防肿瘤化疗引起的高尿酸血症。',
'口服。初始一次50mg，一日1～2次，每周可递增50～100mg，至一日200～300mg，分2～3次服用；一日最大剂量不超过600mg。维持剂量以血尿酸控制在目标值以下（痛风一般低于360μmol/L）调整。',
'皮疹最常见，多为瘙痒性丘疹或荨麻疹，严重者可发生剥脱性皮炎、Stevens-Johnson综合征、中毒性表皮坏死松解症及别嘌醇超敏综合征（发热、皮疹、肝损害、嗜酸粒细胞增多、肾损害），HLA-B*5801阳性者风险显著增加；可见胃肠道反应、白细胞减少及肝功能损害；用药初期可诱发痛风急性发作。',
'对本品过敏者禁用；严重肝、肾功能不全者禁用；明显血细胞低下者禁用。',
'用药前建议检测HLA-B*5801基因，阳性者不宜使用；一旦出现皮疹应立即停药；不宜在痛风急性发作期开始使用，用药初期可合用秋水仙碱或非甾体抗炎药预防发作；服药期间多饮水并碱化尿液；肾功能不全者减量；与硫唑嘌呤或巯嘌呤合用时，后者剂量应减至常用量的1/4～1/3。',
'过量可出现恶心、呕吐、腹泻、头晕，应对症支持治疗，别嘌醇及氧嘌呤醇可经透析清除。',
'孕妇用药的安全性尚未确立，不宜使用。可进入乳汁，哺乳期妇女不宜使用。',
'儿童仅用于继发性高尿酸血症（如肿瘤化疗时）：6岁以下一次50mg，一日1～3次；6～10岁一次100mg，一日1～3次。',
'老年人肾功能多有减退，应从小剂量开始，并根据肾功能调整剂量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010403', 45);

-- 46 秋水仙碱片
INSERT INTO XYIndex (ID, GenericName) VALUES (46, '秋水仙碱片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (46, '秋水仙碱片', 'qsxjp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (46,
'化学药品说明书',
'0.5mg',
'本品为类白色或淡黄色片。',
'主要成分为秋水仙碱，为从百合科植物秋水仙中提取的生物碱。',
'与微管蛋白结合，抑制中性粒细胞的趋化、黏附和吞噬作用，减少炎症介质释放，从而迅速控制痛风性关节炎的急性炎症；本品不影响尿酸的生成和排泄，无降尿酸作用。',
'口服吸收迅速，0.5～2小时达血药峰浓度；在白细胞内浓度高且维持较久；消除半衰期约20～40小时；经肝CYP3A4代谢，为P-糖蛋白底物，经胆汁和肾排泄。',
'痛风性关节炎急性发作的治疗；降尿酸治疗初期预防痛风急性发作；家族性地中海热。',
'口服。急性发作（小剂量方案，宜在发作12～36小时内开始）：首次1mg，1小时后再服0.5mg，12小时后可改为一次0.5mg，一日1～3次。预防痛风发作：一次0.5mg，一日1～2次。',
'腹泻、恶心、呕吐、腹痛等胃肠道反应最常见，常为中毒的早期表现；可见骨髓抑制（白细胞减少、血小板减少）、肝损害、脱发；长期用药或与他汀类合用时可发生肌病、横纹肌溶解及周围神经病变。',
'对本品过敏者禁用；骨髓增生低下者禁用；严重肝、肾功能不全者禁用；肝或肾功能不全者同时使用P-糖蛋白抑制剂或强效CYP3A4抑制剂时禁用；孕妇及哺乳期妇女禁用。',
'本品治疗窗窄，不宜采用传统大剂量方案，出现胃肠道症状时应减量或停药；与克拉霉素、环孢素、唑类抗真菌药、维拉帕米、地尔硫䓬等合用时需减量或避免合用，与他汀类合用应警惕肌病；用药期间定期检查血常规及肝、肾功能。',
'中毒剂量与治疗剂量接近。过量早期表现为剧烈腹痛、腹泻、呕吐，继而出现多器官功能衰竭、骨髓抑制及休克，可致死。无特效解毒药，应尽早洗胃、给予活性炭并积极对症支持治疗，血液透析不能清除。',
'本品可干扰细胞有丝分裂，孕妇禁用。可进入乳汁，哺乳期妇女禁用。',
'儿童用药经验有限，仅在医师指导下用于家族性地中海热等特定疾病。',
'老年人肾功能多有减退，易发生蓄积中毒，应减量并密切观察。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010403', 46);

-- 47 非布司他片
INSERT INTO XYIndex (ID, GenericName) VALUES (47, '非布司他片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (47, '非布司他片', 'fbstp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (47,
'化学药品说明书',
'20mg' || CHAR(13) || CHAR(10) || '40mg' || CHAR(13) || CHAR(10) || '80mg',
'本品为薄膜衣片，除去包衣后显白色或类白色。',
'主要成分为非布司他，化学名为2-[3-氰基-4-(2-甲基丙氧基)苯基]-4-甲基噻唑-5-甲酸。',
'非嘌呤类选择性黄嘌呤氧化酶抑制剂，可抑制氧化型和还原型黄嘌呤氧化酶，减少尿酸生成，降尿酸作用强；对其他嘌呤、嘧啶代谢酶影响小。',
'口服吸收至少84%，1～1.5小时达血药峰浓度；血浆蛋白结合率约99.2%；消除半衰期约5～8小时；在肝内经葡萄糖醛酸化和氧化代谢，经尿和粪便排出，轻、中度肾功能不全者无需调整剂量。',
'痛风患者高尿酸血症的长期治疗。不推荐用于无临床症状的高尿酸血症。',
'口服，一日1次，不受进食影响。推荐起始剂量一次20～40mg，2～4周后血尿酸仍未达标（不低于360μmol/L）者可逐步增量，一日最大剂量80mg。',
'常见肝功能异常、腹泻、恶心、头痛、关节痛及皮疹；用药初期可诱发痛风急性发作；有研究显示合并心血管疾病的痛风患者使用本品心血管死亡风险较别嘌醇增加。',
'对本品过敏者禁用；正在使用硫唑嘌呤或巯嘌呤者禁用。',
'用药初期可出现痛风发作，可同时预防性使用秋水仙碱或非甾体抗炎药，发作时无需停用本品；有心血管疾病史者应权衡利弊并注意心血管症状；定期监测肝功能；严重肾功能不全者慎用。',
'过量应对症支持治疗。',
'孕妇用药资料不足，不推荐使用。是否经人乳汁分泌尚不明确，哺乳期妇女不推荐使用。',
'18岁以下患者用药的安全性和有效性尚未确立。',
'老年人无需调整剂量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010403', 47);

-- 48 盐酸曲马多缓释片
INSERT INTO XYIndex (ID, GenericName) VALUES (48, '盐酸曲马多缓释片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (48, '盐酸曲马多缓释片', 'ysqmdhsp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (48,
'化学药品说明书（第二类精神药品）',
'0.1g',
'本品为薄膜衣片，除去包衣后显白色或类白色。',
'主要成分为盐酸曲马多，化学名为(±)-反式-2-[(二甲氨基)甲基]-1-(3-甲氧基苯基)环己醇盐酸盐。',
'中枢性镇痛药，通过弱μ阿片受体激动作用（主要由活性代谢物O-去甲基曲马多介导）及抑制去甲肾上腺素和5-羟色胺再摄取双重机制产生镇痛作用；镇痛强度约为吗啡的1/10，治疗剂量下呼吸抑制和依赖性较轻。',
'口服生物利用度约70%～90%；缓释片约4～5小时达血药峰浓度，作用可维持约12小时；消除半衰期约6小时；经肝CYP2D6和CYP3A4代谢，主要经肾排出。',
'中度至重度疼痛，如手术后疼痛、创伤痛、癌性疼痛、骨关节疼痛及神经痛。',
'口服，整片吞服，不可掰开或嚼碎。成人一次0.1g，每12小时1次；疼痛未缓解时可增至一次0.15～0.2g，一日不超过0.4g。肝、肾功能不全者应延长给药间隔。',
'常见恶心、呕吐、头晕、嗜睡、出汗、口干及便秘；偶见心悸、直立性低血压；大剂量或与降低癫痫阈值的药物合用时可诱发癫痫发作；与5-羟色胺能药物合用可致5-羟色胺综合征；长期使用可产生耐受和依赖。',
'对本品或阿片类药物过敏者禁用；乙醇、镇静催眠药、镇痛药、阿片类或精神药物急性中毒者禁用；正在使用或14日内使用过单胺氧化酶抑制剂者禁用；未控制的癫痫患者禁用；严重呼吸抑制者禁用；12岁以下儿童禁用；不得用于阿片类依赖的戒毒替代治疗。',
'本品按第二类精神药品管理，有滥用和依赖风险，不宜长期使用；用药期间不宜驾驶车辆或操作机器，并避免饮酒；与其他中枢抑制药合用可加重呼吸抑制；有癫痫史、颅内压增高、头部外伤者慎用；CYP2D6超快代谢者可能出现阿片中毒反应。',
'过量可出现瞳孔缩小、呕吐、意识障碍至昏迷、惊厥、心血管衰竭及呼吸抑制甚至呼吸停止。应保持呼吸道通畅并支持呼吸循环，纳洛酮可逆转呼吸抑制，惊厥可用地西泮控制；透析清除量很少。',
'可透过胎盘，妊娠期长期使用可致新生儿戒断综合征，孕妇不宜使用。可进入乳汁，哺乳期妇女不推荐使用。',
'12岁以下儿童禁用；缓释片剂量较大，不宜用于儿童。',
'75岁以上老年人药物消除延长，一日剂量不宜超过0.3g。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010401', 48);

-- 49 硫酸吗啡缓释片
INSERT INTO XYIndex (ID, GenericName) VALUES (49, '硫酸吗啡缓释片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (49, '硫酸吗啡缓释片', 'lsmfhsp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (49,
'化学药品说明书（麻醉药品）',
'10mg' || CHAR(13) || CHAR(10) || '30mg' || CHAR(13) || CHAR(10) || '60mg',
'本品为薄膜衣片，除去包衣后显白色或类白色。',
'主要成分为硫酸吗啡，吗啡为阿片中的主要生物碱。',
'μ阿片受体激动剂，具有强大的镇痛作用，并伴有镇静、欣快感；抑制呼吸中枢，具镇咳、缩瞳作用；兴奋胃肠道及胆道、膀胱括约肌平滑肌，可引起便秘、胆道痉挛和尿潴留；可促进组胺释放。',
'口服首过效应明显，生物利用度约20%～40%；缓释片约2～3小时达血药峰浓度，镇痛作用可维持约12小时；消除半衰期约2～3小时；主要在肝内与葡萄糖醛酸结合，代谢物吗啡-6-葡萄糖醛酸苷仍有镇痛活性，经肾排出，肾功能不全时可蓄积。',
'重度癌性疼痛及其他需要长期使用阿片类药物镇痛的重度慢性疼痛。',
'口服，整片吞服，不可掰开、碾碎或咀嚼。每12小时服用1次。未使用过阿片类药物者起始剂量为一次10～20mg，每12小时1次，根据疼痛缓解情况逐日调整剂量，每次可增加原剂量的25%～50%，直至疼痛满意控制；剂量应个体化。',
'便秘几乎见于所有患者且不会耐受，需常规预防；常见恶心、呕吐、嗜睡、头晕、出汗、瘙痒；可见尿潴留、直立性低血压；最严重的为呼吸抑制；长期使用可产生耐受和依赖。',
'对本品过敏者禁用；呼吸抑制已显示发绀者禁用；颅内压增高及颅脑损伤者禁用；支气管哮喘急性发作、肺源性心脏病代偿失调者禁用；甲状腺功能减退、肾上腺皮质功能不全者禁用；前列腺肥大排尿困难者禁用；未纠正的休克、麻痹性肠梗阻及严重肝功能不全者禁用；正在使用单胺氧化酶抑制剂者禁用。',
'本品为麻醉药品，须严格按国家有关规定管理和使用；缓释片掰开或嚼碎后药物快速释放可致中毒；不适用于急性疼痛或按需给药；用药期间应预防便秘，避免饮酒及合用其他中枢抑制药；长期用药停药时应逐渐减量。',
'过量典型表现为昏迷、针尖样瞳孔和呼吸抑制，并可出现低血压、心动过缓。应保持呼吸道通畅，必要时人工通气，静脉注射纳洛酮拮抗；缓释制剂作用持久，需重复给予纳洛酮并延长观察时间。',
'可透过胎盘，可致新生儿呼吸抑制及戒断综合征，孕妇及临产妇女禁用。可进入乳汁，哺乳期妇女禁用。',
'儿童用药资料有限，应慎用，剂量须严格个体化。',
'老年人对本品较敏感，清除减慢，应从小剂量开始并密切观察呼吸情况。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010401', 49);

-- 50 磷酸可待因片
INSERT INTO XYIndex (ID, GenericName) VALUES (50, '磷酸可待因片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (50, '磷酸可待因片', 'lskdyp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (50,
'化学药品说明书（麻醉药品）',
'15mg' || CHAR(13) || CHAR(10) || '30mg',
'本品为白色片。',
'主要成分为磷酸可待因，可待因即3-甲氧基吗啡（甲基吗啡）。',
'弱μ阿片受体激动剂，部分经CYP2D6代谢为吗啡而起作用。直接抑制延髓咳嗽中枢，镇咳作用强而迅速；镇痛作用约为吗啡的1/10，并有轻度镇静作用；呼吸抑制、便秘及依赖性均较吗啡轻。',
'口服吸收良好，约1小时达血药峰浓度；消除半衰期约2.5～4小时；约10%经CYP2D6去甲基生成吗啡，大部分与葡萄糖醛酸结合后经肾排出。',
'各种原因引起的剧烈干咳和刺激性咳嗽，尤其适用于伴有胸痛的干咳；中度疼痛的镇痛；局部麻醉或全身麻醉时的辅助镇静。',
'口服。成人一次15～30mg，一日30～90mg。极量：一次0.1g，一日0.25g。',
'常见便秘、恶心、呕吐、嗜睡、眩晕；大剂量可致呼吸抑制、兴奋、烦躁不安，儿童过量可致惊厥；长期使用可产生耐受和依赖。',
'对本品过敏者禁用；12岁以下儿童禁用；18岁以下青少年扁桃体或腺样体切除术后镇痛禁用；已知为CYP2D6超快代谢者禁用；哺乳期妇女禁用；呼吸抑制及呼吸道梗阻性疾病患者禁用。',
'本品为麻醉药品，须严格按规定管理和使用；痰多黏稠者不宜使用，以免抑制排痰；支气管哮喘、颅脑损伤、前列腺肥大者慎用；用药期间避免饮酒，不宜驾驶或操作机器；长期应用停药时应逐渐减量。',
'过量可出现昏迷、瞳孔缩小、呼吸抑制、低血压及心动过缓，儿童可出现惊厥。应保持呼吸道通畅，静脉注射纳洛酮拮抗，并对症支持治疗。',
'可透过胎盘，分娩期使用可致新生儿呼吸抑制，长期使用可致新生儿戒断症状，孕妇慎用。可经乳汁分泌，CYP2D6超快代谢的母亲可使婴儿发生吗啡中毒，哺乳期妇女禁用。',
'12岁以下儿童禁用。',
'老年人对本品较敏感，应减量使用并注意呼吸抑制及便秘。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010401', 50);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010802', 50);

-- 51 地西泮片
INSERT INTO XYIndex (ID, GenericName) VALUES (51, '地西泮片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (51, '地西泮片', 'dxpp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (51,
'化学药品说明书（第二类精神药品）',
'2.5mg' || CHAR(13) || CHAR(10) || '5mg',
'本品为白色片。',
'主要成分为地西泮，化学名为1-甲基-5-苯基-7-氯-1,3-二氢-2H-1,4-苯并二氮杂䓬-2-酮。',
'长效苯二氮䓬类药物，作用于γ-氨基丁酸A型受体上的苯二氮䓬结合位点，增强γ-氨基丁酸的中枢抑制作用，具有抗焦虑、镇静催眠、抗惊厥、抗癫痫及中枢性肌肉松弛作用。',
'口服吸收快而完全，0.5～1.5小时达血药峰浓度；血浆蛋白结合率约99%；消除半衰期约20～70小时，活性代谢物去甲地西泮半衰期更长，多次用药可蓄积；经肝CYP2C19和CYP3A4代谢，主要经肾排出。',
'焦虑障碍；失眠；肌肉痉挛的辅助治疗；癫痫的辅助治疗；急性酒精戒断症状。',
'口服。抗焦虑：一次2.5～10mg，一日2～4次。镇静催眠：睡前服5～10mg。急性酒精戒断：第1日一次10mg，一日3～4次，以后按需逐渐减量。',
'常见嗜睡、乏力、头晕、共济失调；大剂量可有记忆障碍、言语不清；偶见兴奋、激动等反常反应及皮疹；长期使用可产生依赖，突然停药可出现焦虑、失眠、震颤甚至惊厥等戒断症状。',
'对本品或其他苯二氮䓬类药物过敏者禁用；重症肌无力、严重呼吸功能不全、睡眠呼吸暂停综合征、严重肝功能不全及急性闭角型青光眼患者禁用；6个月以下婴儿禁用。',
'本品为第二类精神药品，应避免长期大量使用，停药时应逐渐减量；用药期间避免饮酒，不宜驾驶车辆或操作机器；与阿片类药物等中枢抑制药合用可致严重呼吸抑制甚至死亡；有药物滥用史或抑郁症患者慎用。',
'过量可出现嗜睡、意识模糊、共济失调、反射减弱，严重者呼吸抑制、低血压甚至昏迷。应催吐或洗胃并支持呼吸循环，可用氟马西尼拮抗（长期用药者或合并服用致惊厥药物者慎用，可诱发惊厥）。',
'妊娠早期使用可能增加致畸风险，妊娠晚期使用可致新生儿肌张力低下、呼吸抑制及戒断症状，孕妇应避免使用（妊娠D类）。可经乳汁分泌，哺乳期妇女应避免使用。',
'6个月以下婴儿禁用。6个月以上儿童一次1～2.5mg（或0.04～0.2mg/kg），一日3～4次，根据情况调整。',
'老年人对本品敏感，易出现嗜睡、共济失调和跌倒，应从小剂量开始，如一次2～2.5mg，一日1～2次。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010603', 51);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010605', 51);

-- 52 艾司唑仑片
INSERT INTO XYIndex (ID, GenericName) VALUES (52, '艾司唑仑片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (52, '艾司唑仑片', 'aszlp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (52,
'化学药品说明书（第二类精神药品）',
'1mg' || CHAR(13) || CHAR(10) || '2mg',
'本品为白色片。',
'主要成分为艾司唑仑，化学名为8-氯-6-苯基-4H-[1,2,4]三唑并[4,3-a][1,4]苯并二氮杂䓬。',
'中效苯二氮䓬类药物，增强γ-氨基丁酸的中枢抑制作用，镇静催眠作用较强，并有抗焦虑、抗惊厥和中枢性肌肉松弛作用。',
'口服吸收较快，约1～3小时达血药峰浓度；消除半衰期约10～24小时；在肝内代谢，主要经肾排出。',
'失眠；焦虑、紧张、恐惧；亦可用于癫痫大、小发作的辅助治疗及术前镇静。',
'口服。催眠：睡前服1～2mg。镇静、抗焦虑：一次1～2mg，一日3次。抗癫痫：一次2～4mg，一日3次。术前镇静：术前1小时服2～4mg。',
'常见口干、嗜睡、头晕、乏力，次日可有残留的困倦感；偶见皮疹、反常兴奋；长期使用可产生依赖，突然停药可出现反跳性失眠及戒断症状。',
'对本品或其他苯二氮䓬类药物过敏者禁用；重症肌无力、急性闭角型青光眼、严重呼吸功能不全及睡眠呼吸暂停综合征患者禁用；孕妇禁用。',
'本品为第二类精神药品，疗程宜短，停药应逐渐减量；用药期间避免饮酒，不宜驾驶或操作机器；与阿片类药物及其他中枢抑制药合用可加重呼吸抑制；肝、肾功能不全者慎用。',
'过量可出现嗜睡、意识模糊、共济失调，严重者呼吸抑制、昏迷。应洗胃并支持治疗，可用氟马西尼拮抗。',
'动物及临床资料提示可致胎儿损害，孕妇禁用（妊娠X类）。可经乳汁分泌，哺乳期妇女不宜使用。',
'18岁以下患者用药的安全性尚未确立，不推荐使用。',
'老年人对本品敏感，应从小剂量（如睡前0.5～1mg）开始，并注意防止跌倒。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010605', 52);

-- 53 阿普唑仑片
INSERT INTO XYIndex (ID, GenericName) VALUES (53, '阿普唑仑片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (53, '阿普唑仑片', 'apzlp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (53,
'化学药品说明书（第二类精神药品）',
'0.4mg',
'本品为白色片。',
'主要成分为阿普唑仑，化学名为8-氯-1-甲基-6-苯基-4H-[1,2,4]三唑并[4,3-a][1,4]苯并二氮杂䓬。',
'中短效苯二氮䓬类药物，增强γ-氨基丁酸的中枢抑制作用，抗焦虑作用较强，并有镇静催眠、抗惊厥和肌肉松弛作用；对惊恐障碍有效。',
'口服吸收迅速完全，1～2小时达血药峰浓度；消除半衰期约12～15小时；经肝CYP3A4代谢，代谢物主要经肾排出。',
'焦虑障碍；惊恐障碍；伴有焦虑的抑郁症的辅助治疗；失眠。',
'口服。抗焦虑：一次0.4mg，一日3次，可根据需要逐渐增量，一日不超过4mg。催眠：睡前服0.4～0.8mg。惊恐障碍：从一次0.4mg、一日3次开始，每3～4日增量不超过1mg，剂量须个体化。',
'常见嗜睡、头晕、乏力、共济失调及记忆障碍；偶见兴奋、激动等反常反应；长期使用可产生依赖，因作用时间较短，突然停药时戒断和反跳症状更为明显。',
'对本品或其他苯二氮䓬类药物过敏者禁用；重症肌无力、急性闭角型青光眼、严重呼吸功能不全及睡眠呼吸暂停综合征患者禁用；禁与酮康唑、伊曲康唑等强效CYP3A4抑制剂合用。',
'本品为第二类精神药品，应避免长期大量使用；停药须逐渐减量（每3日减少不超过0.5mg）；用药期间避免饮酒，不宜驾驶或操作机器；与阿片类药物及其他中枢抑制药合用可致严重呼吸抑制；有抑郁症或自杀倾向者慎用。',
'过量可出现嗜睡、意识模糊、反射减弱，严重者呼吸抑制、昏迷。应洗胃并支持治疗，可用氟马西尼拮抗。',
'妊娠期使用可能对胎儿有害，妊娠晚期可致新生儿肌张力低下及戒断症状，孕妇应避免使用（妊娠D类）。可经乳汁分泌，哺乳期妇女不宜使用。',
'18岁以下患者用药的安全性尚未确立，不推荐使用。',
'老年人对本品敏感，起始剂量一次0.2mg，一日2～3次，并注意防止跌倒。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010603', 53);

-- 54 佐匹克隆片
INSERT INTO XYIndex (ID, GenericName) VALUES (54, '佐匹克隆片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (54, '佐匹克隆片', 'zpklp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (54,
'化学药品说明书（第二类精神药品）',
'3.75mg' || CHAR(13) || CHAR(10) || '7.5mg',
'本品为薄膜衣片，除去包衣后显白色或类白色。',
'主要成分为佐匹克隆，属环吡咯酮类非苯二氮䓬类催眠药。',
'作用于γ-氨基丁酸A型受体复合物的苯二氮䓬结合位点，增强γ-氨基丁酸的抑制作用，可缩短入睡时间、减少夜间觉醒和早醒、延长总睡眠时间，对睡眠结构影响较小；亦有一定的抗焦虑、抗惊厥和肌肉松弛作用。',
'口服吸收迅速，生物利用度约80%，1.5～2小时达血药峰浓度；消除半衰期约5小时；在肝内代谢，主要经肾排出，部分可经唾液分泌。',
'各种原因引起的失眠症，尤其适用于入睡困难、夜间易醒及早醒者。',
'口服，临睡前服用。成人一次7.5mg；老年人、肝功能不全者起始一次3.75mg，必要时可增至7.5mg。疗程应尽量短，一般不超过4周。',
'口苦最为常见；可见嗜睡、头晕、乏力、口干及次日残留困倦；偶见遗忘、幻觉，以及梦游、睡眠驾驶等复杂睡眠行为；长期使用可产生依赖，停药可出现反跳性失眠。',
'对本品过敏者禁用；失代偿的呼吸功能不全、重症肌无力、重度睡眠呼吸暂停综合征及严重肝功能不全患者禁用。',
'本品为第二类精神药品；服药后应立即上床，并保证7～8小时睡眠；用药期间避免饮酒，次日不宜驾驶或操作机器；出现复杂睡眠行为应立即停药；长期用药后停药应逐渐减量。',
'过量可出现嗜睡、意识模糊至昏迷，合用其他中枢抑制药时可出现呼吸抑制。应洗胃并支持治疗，可用氟马西尼拮抗。',
'孕妇用药资料有限，妊娠晚期使用可致新生儿镇静及戒断症状，孕妇不宜使用。乳汁中浓度较高，哺乳期妇女不宜使用。',
'18岁以下患者用药的安全性和有效性尚未确立，不推荐使用。',
'老年人对本品敏感，起始剂量一次3.75mg，并注意防止夜间跌倒。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010605', 54);

-- 55 酒石酸唑吡坦片
INSERT INTO XYIndex (ID, GenericName) VALUES (55, '酒石酸唑吡坦片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (55, '酒石酸唑吡坦片', 'jsszbtp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (55,
'化学药品说明书（第二类精神药品）',
'5mg' || CHAR(13) || CHAR(10) || '10mg',
'本品为薄膜衣片，除去包衣后显白色或类白色。',
'主要成分为酒石酸唑吡坦，属咪唑并吡啶类非苯二氮䓬类催眠药。',
'选择性作用于含α1亚单位的γ-氨基丁酸A型受体苯二氮䓬结合位点，催眠作用强，可缩短入睡时间、延长睡眠时间；抗焦虑、抗惊厥及肌肉松弛作用弱。',
'口服吸收迅速，生物利用度约70%，0.5～3小时达血药峰浓度；消除半衰期约2.5小时；经肝CYP3A4等代谢为无活性产物，经肾和粪便排出。',
'偶发性、暂时性及慢性失眠症的短期治疗。',
'口服，临睡前服用。成人一次10mg，一日不超过10mg；老年人及肝功能不全者一次5mg。疗程应尽量短，通常数日至2周，最长不超过4周。',
'常见嗜睡、头晕、头痛、恶心、腹泻；可见顺行性遗忘、幻觉、意识模糊及次日残留作用；罕见梦游、睡眠驾驶等复杂睡眠行为；长期使用可产生依赖和反跳性失眠。',
'对本品过敏者禁用；严重呼吸功能不全、睡眠呼吸暂停综合征、严重肝功能不全及重症肌无力患者禁用；既往服用本品后出现复杂睡眠行为者禁用。',
'本品为第二类精神药品；应在上床前即刻服用，并保证7～8小时睡眠；用药期间避免饮酒，次日不宜驾驶或从事需高度警觉的工作；出现复杂睡眠行为应立即停药；长期用药者停药时应逐渐减量。',
'过量可出现嗜睡至昏迷，合用其他中枢抑制药时可致呼吸抑制甚至死亡。应洗胃并支持治疗，可用氟马西尼拮抗；透析无效。',
'孕妇用药资料有限，妊娠晚期使用可致新生儿呼吸抑制及戒断症状，孕妇不宜使用。少量进入乳汁，哺乳期妇女不宜使用。',
'18岁以下患者用药的安全性和有效性尚未确立，不推荐使用。',
'老年人对本品敏感，剂量一次5mg，并注意防止夜间跌倒。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010605', 55);

-- 56 卡马西平片
INSERT INTO XYIndex (ID, GenericName) VALUES (56, '卡马西平片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (56, '卡马西平片', 'kmxpp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (56,
'化学药品说明书',
'0.1g' || CHAR(13) || CHAR(10) || '0.2g',
'本品为白色或类白色片。',
'主要成分为卡马西平，化学名为5H-二苯并[b,f]氮杂䓬-5-甲酰胺。',
'阻滞电压依赖性钠通道，抑制神经元异常放电的扩散，具有抗癫痫作用；可缓解三叉神经痛，并有抗躁狂和抗利尿作用。',
'口服吸收缓慢且不规则，约4～8小时达血药峰浓度；血浆蛋白结合率约76%；有自身酶诱导作用，单次给药消除半衰期约25～65小时，长期用药后缩短至约12～17小时；经肝CYP3A4代谢，活性代谢物为10,11-环氧化物，主要经肾排出。有效血药浓度约4～12μg/ml。',
'癫痫部分性发作（伴或不伴继发全面发作）及全面强直-阵挛发作（对失神发作和肌阵挛发作无效，并可能使其加重）；三叉神经痛及舌咽神经痛；双相情感障碍躁狂发作的治疗和预防。',
'口服。抗癫痫：初始一次0.1～0.2g，一日1～2次，逐渐增量至一日0.6～1.2g，分2～3次服用，一日最大剂量一般不超过1.2g。三叉神经痛：初始一次0.1g，一日2次，逐渐增量至疼痛缓解，一般一日0.4～0.8g，最大不超过1.2g。',
'常见头晕、嗜睡、共济失调、复视、恶心；可见皮疹，严重者发生Stevens-Johnson综合征或中毒性表皮坏死松解症，携带HLA-B*1502等位基因者风险显著增加；可引起低钠血症、白细胞减少，罕见再生障碍性贫血、粒细胞缺乏、肝损害及房室传导阻滞。',
'对本品或三环类抗抑郁药过敏者禁用；房室传导阻滞者禁用；有骨髓抑制史者禁用；肝卟啉病患者禁用；正在使用或14日内使用过单胺氧化酶抑制剂者禁用。',
'汉族等亚洲人群用药前应检测HLA-B*1502，阳性者除非获益明显大于风险，否则不应使用；用药期间定期检查血常规、肝功能及血钠，必要时监测血药浓度；本品为强效酶诱导剂，可降低口服避孕药、华法林等药物疗效；不可突然停药，以免诱发癫痫持续状态。',
'过量可出现震颤、抽搐、意识障碍、呼吸抑制、低血压及心律失常。应洗胃、给予活性炭并对症支持治疗，必要时血液灌流；无特效解毒药。',
'可透过胎盘，可致胎儿神经管缺陷等畸形（妊娠D类），孕妇应权衡利弊，必须使用时宜单药最低有效剂量并补充叶酸。可进入乳汁，哺乳期妇女慎用。',
'儿童初始一日10～20mg/kg，分2～3次服用，逐渐增量；6岁以下一日不超过35mg/kg，6～12岁一般一日0.4～0.8g。',
'老年人易出现低钠血症、意识模糊、激越及心律失常，应从小剂量开始并监测。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010503', 56);

-- 57 丙戊酸钠缓释片
INSERT INTO XYIndex (ID, GenericName) VALUES (57, '丙戊酸钠缓释片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (57, '丙戊酸钠缓释片', 'bwsnhsp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (57,
'化学药品说明书',
'0.5g（按丙戊酸钠计）',
'本品为薄膜衣片，除去包衣后显白色或类白色。',
'主要成分为丙戊酸钠（部分制剂同时含丙戊酸），化学名为2-丙基戊酸钠。',
'广谱抗癫痫药，可增加脑内γ-氨基丁酸浓度，并阻滞电压依赖性钠通道和T型钙通道，对各型癫痫发作均有效；亦有抗躁狂作用。',
'口服吸收完全，缓释片可使血药浓度较为平稳；血浆蛋白结合率约90%，且随浓度升高而降低；消除半衰期约15～17小时；主要在肝内经葡萄糖醛酸化和β-氧化代谢，经肾排出。有效血药浓度约50～100μg/ml。',
'全面性癫痫（失神发作、肌阵挛发作、强直-阵挛发作、失张力发作及混合型发作）；部分性癫痫发作；婴儿痉挛症、Lennox-Gastaut综合征等特殊癫痫综合征；双相情感障碍躁狂发作。',
'口服，一日1～2次，可整片或沿刻痕掰开后吞服，不可咀嚼或碾碎。起始一日10～15mg/kg，以后逐渐增量，常用维持剂量一日20～30mg/kg，成人一般一日1～2g，根据疗效及血药浓度调整。',
'常见恶心、呕吐、消化不良、震颤、体重增加、脱发；可见血小板减少、凝血功能异常及高氨血症；罕见但严重的有肝功能衰竭（2岁以下、多药联用或有代谢性疾病者风险高）和急性胰腺炎；女性可出现月经紊乱。',
'对本品过敏者禁用；急性肝炎、慢性肝炎，或有严重肝炎（尤其药物性肝炎）个人或家族史者禁用；肝卟啉病患者禁用；尿素循环障碍患者禁用；已知有线粒体DNA聚合酶γ（POLG）基因突变相关线粒体病者禁用；禁与甲氟喹合用。',
'治疗前及治疗最初6个月内应定期检查肝功能，并监测血小板和凝血功能；与碳青霉烯类抗生素合用可使本品血药浓度显著降低，应避免合用；可升高拉莫三嗪血药浓度并增加皮疹风险；育龄女性用药期间须采取有效避孕措施；不可突然停药。',
'过量可出现昏迷、肌张力降低、反射减弱、瞳孔缩小、呼吸抑制及代谢性酸中毒，可伴高氨血症和脑水肿。应洗胃并支持治疗，纳洛酮可能逆转部分中枢抑制，必要时血液透析，高氨血症可给予左卡尼汀。',
'本品致畸风险高（神经管缺陷等），并可损害子代认知发育；除非无其他有效治疗选择，孕妇及未采取有效避孕措施的育龄女性不应使用，必须使用时应单药最低有效剂量并补充叶酸。少量进入乳汁，哺乳期妇女应权衡利弊。',
'儿童常用维持剂量一日20～30mg/kg；体重较低的幼儿宜选用口服溶液等剂型；3岁以下儿童发生肝毒性的风险较高，应尽量单药治疗并严密监测。',
'老年人血浆蛋白结合率降低，游离药物浓度升高，应从小剂量开始并缓慢增量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010503', 57);

-- 58 苯妥英钠片
INSERT INTO XYIndex (ID, GenericName) VALUES (58, '苯妥英钠片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (58, '苯妥英钠片', 'btynp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (58,
'化学药品说明书',
'50mg' || CHAR(13) || CHAR(10) || '100mg',
'本品为白色片。',
'主要成分为苯妥英钠，化学名为5,5-二苯基乙内酰脲钠盐。',
'阻滞电压依赖性钠通道，抑制神经元高频重复放电，阻止癫痫病灶异常放电的扩散；对失神发作无效。亦可用于三叉神经痛，并具有抗心律失常作用。',
'口服吸收缓慢，约4～12小时达血药峰浓度；血浆蛋白结合率约88%～92%；在肝内经CYP2C9和CYP2C19代谢，呈非线性（剂量依赖）动力学，消除半衰期约7～42小时，平均约22小时。有效血药浓度约10～20μg/ml。',
'全面强直-阵挛发作、复杂部分性发作和单纯部分性发作；三叉神经痛；洋地黄中毒所致的室性及室上性心律失常。',
'口服。抗癫痫：成人一日250～300mg，开始时一次100mg，一日2次，1～3周内逐渐增至一日250～300mg，分3次服用。极量：一次300mg，一日500mg。应根据血药浓度调整剂量。',
'长期用药可致牙龈增生（儿童及青少年多见）、多毛、痤疮及面容粗糙；血药浓度过高时出现眼球震颤、共济失调、构音障碍及意识模糊；可见皮疹，严重者发生Stevens-Johnson综合征（HLA-B*1502阳性者风险增加）；长期使用可致巨幼细胞贫血、骨软化及肝损害。',
'对乙内酰脲类药物过敏者禁用；阿-斯综合征、Ⅱ～Ⅲ度房室传导阻滞、窦房结阻滞及窦性心动过缓患者禁用。',
'本品呈非线性动力学，剂量小幅增加即可致血药浓度大幅升高，应监测血药浓度；本品为酶诱导剂，与多种药物存在相互作用；长期服用不可骤然停药；用药期间注意口腔卫生，必要时补充叶酸及维生素D；定期检查血常规和肝功能。',
'过量可出现眼球震颤、共济失调、构音障碍、嗜睡，严重者昏迷、低血压及呼吸抑制。应洗胃、给予活性炭并对症支持治疗，无特效解毒药。',
'可致胎儿乙内酰脲综合征等畸形，并可致新生儿出血（维生素K缺乏），孕妇应权衡利弊（妊娠D类）。可进入乳汁，哺乳期妇女不宜使用。',
'儿童开始一日5mg/kg，分2～3次服用，按需调整，一日不超过250mg；维持量一日4～8mg/kg。',
'老年人药物代谢减慢，血浆白蛋白偏低，应减量并监测血药浓度。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010503', 58);

-- 59 左乙拉西坦片
INSERT INTO XYIndex (ID, GenericName) VALUES (59, '左乙拉西坦片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (59, '左乙拉西坦片', 'zylxtp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (59,
'化学药品说明书',
'0.25g' || CHAR(13) || CHAR(10) || '0.5g' || CHAR(13) || CHAR(10) || '1.0g',
'本品为薄膜衣片，除去包衣后显白色或类白色。',
'主要成分为左乙拉西坦，化学名为(S)-α-乙基-2-氧代-1-吡咯烷乙酰胺。',
'吡咯烷酮衍生物，与突触囊泡蛋白SV2A结合，调节神经递质释放，抑制癫痫样爆发放电及其扩散，作用机制与其他抗癫痫药不同。',
'口服吸收迅速完全，生物利用度接近100%，约1.3小时达血药峰浓度；血浆蛋白结合率低于10%；消除半衰期约6～8小时；不经CYP450酶代谢，约66%以原形经肾排出，药物相互作用少。',
'成人及4岁以上儿童癫痫部分性发作（伴或不伴继发全面发作）的单药或加用治疗；青少年肌阵挛癫痫肌阵挛发作的加用治疗；原发性全面强直-阵挛发作的加用治疗。',
'口服，一日2次。成人起始一次0.5g，一日2次；根据疗效和耐受性，每2～4周可增减0.5g（每次），最大剂量一次1.5g，一日2次。肾功能不全者应按肌酐清除率调整剂量。',
'常见嗜睡、乏力、头晕、鼻咽炎；可见易激惹、攻击行为、情绪低落、焦虑等精神行为异常，少见自杀观念；罕见血细胞减少及严重皮肤反应。',
'对左乙拉西坦或其他吡咯烷酮衍生物过敏者禁用。',
'用药期间应注意观察精神行为变化及抑郁、自杀倾向；停药应逐渐减量（成人每2～4周每次减少0.5g）；肾功能不全者减量；用药初期可出现嗜睡，不宜驾驶或操作机器。',
'过量可出现嗜睡、激越、攻击行为、意识水平下降、呼吸抑制及昏迷。应洗胃并对症支持治疗，血液透析可清除约50%的药物。',
'现有资料未提示明显增加主要先天畸形风险，孕妇确有必要时可以使用，妊娠期药物清除增加，应注意监测。可进入乳汁，不推荐哺乳。',
'4岁以上儿童起始一次10mg/kg，一日2次，可逐渐增至一次30mg/kg，一日2次；体重50kg以上者同成人剂量；低龄儿童宜用口服溶液。',
'老年人应根据肾功能调整剂量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010503', 59);

-- 60 拉莫三嗪片
INSERT INTO XYIndex (ID, GenericName) VALUES (60, '拉莫三嗪片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (60, '拉莫三嗪片', 'lmsqp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (60,
'化学药品说明书',
'25mg' || CHAR(13) || CHAR(10) || '50mg' || CHAR(13) || CHAR(10) || '100mg',
'本品为白色或类白色片。',
'主要成分为拉莫三嗪，化学名为3,5-二氨基-6-(2,3-二氯苯基)-1,2,4-三嗪。',
'苯基三嗪类抗癫痫药，阻滞电压依赖性钠通道，稳定神经元细胞膜，抑制谷氨酸等兴奋性神经递质的释放；对部分性发作和全面性发作均有效，并可预防双相障碍的抑郁发作。',
'口服吸收迅速完全，约2.5小时达血药峰浓度；血浆蛋白结合率约55%；单药治疗时消除半衰期约29小时，与丙戊酸合用时延长至约70小时，与卡马西平、苯妥英等酶诱导剂合用时缩短至约14小时；主要经葡萄糖醛酸化代谢，经肾排出。',
'12岁以上患者部分性发作及全面强直-阵挛发作的单药或加用治疗；Lennox-Gastaut综合征相关发作；2～12岁儿童癫痫的加用治疗；双相情感障碍的维持治疗（预防抑郁发作）。',
'口服，须缓慢递增剂量。单药治疗：第1～2周一次25mg，一日1次；第3～4周一次50mg，一日1次；此后每1～2周增加50～100mg，维持量一日100～200mg，分1～2次服用。与丙戊酸合用：第1～2周25mg隔日1次，第3～4周一日25mg，维持量一日100～200mg。与酶诱导剂合用（不含丙戊酸）：第1～2周一日50mg，第3～4周一日100mg（分2次），维持量一日200～400mg。',
'皮疹最常见，多发生于用药后8周内，严重者可发生Stevens-Johnson综合征或中毒性表皮坏死松解症，起始剂量过高、加量过快、合用丙戊酸及儿童患者风险增加；可见头痛、头晕、复视、共济失调、恶心；罕见噬血细胞综合征及无菌性脑膜炎。',
'对本品过敏者禁用。',
'必须严格按推荐方案缓慢递增剂量；出现皮疹应及时评估，除非明确与本品无关，否则应停药；停药超过5个半衰期后重新用药时须重新滴定；除因严重不良反应外不可突然停药，宜在至少2周内逐渐减量；含雌激素的口服避孕药可降低本品血药浓度；肝功能不全者减量。',
'过量可出现眼球震颤、共济失调、意识障碍、惊厥及QRS波增宽。应洗胃并对症支持治疗，进行心电监护。',
'妊娠早期用药的大样本资料未显示主要畸形风险明显增加，孕妇可权衡使用；妊娠期药物清除加快，应监测血药浓度；本品为弱二氢叶酸还原酶抑制剂，宜补充叶酸。可进入乳汁，婴儿血药浓度可较高，哺乳期应权衡利弊并观察婴儿。',
'2～12岁儿童按体重缓慢递增剂量，儿童发生严重皮疹的风险高于成人，应严密观察。',
'老年人药代动力学与成人无明显差异，一般无需特别调整剂量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010503', 60);

-- 61 多巴丝肼片
INSERT INTO XYIndex (ID, GenericName) VALUES (61, '多巴丝肼片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (61, '多巴丝肼片', 'dbsjp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (61,
'化学药品说明书',
'0.25g（左旋多巴0.2g，苄丝肼0.05g）',
'本品为淡红色片，一面有刻痕。',
'本品为复方制剂，主要成分为左旋多巴和盐酸苄丝肼，两者比例（按左旋多巴与苄丝肼计）为4:1。',
'左旋多巴透过血脑屏障后在脑内脱羧转化为多巴胺，补充纹状体多巴胺的不足而改善帕金森病症状；苄丝肼为外周多巴脱羧酶抑制剂，不透过血脑屏障，可减少左旋多巴在外周的脱羧，使进入脑内的左旋多巴增多，并减轻恶心、心律失常等外周不良反应。',
'口服吸收迅速，约1小时达血药峰浓度；左旋多巴消除半衰期约1.5小时；高蛋白饮食可与左旋多巴竞争肠道吸收和血脑屏障转运，降低疗效。',
'帕金森病。本品不宜用于药物引起的帕金森综合征。',
'口服，宜在餐前1小时或餐后1.5小时服用。起始一次0.125g（半片），一日3次，以后每周一日剂量增加0.125g，直至获得满意疗效；常用维持量一日0.5～1g（2～4片），分3～4次服用。剂量须个体化。',
'常见恶心、呕吐、食欲减退及直立性低血压；可见心律失常；长期用药可出现异动症及剂末现象、开关现象等症状波动；可见幻觉、精神错乱、抑郁、冲动控制障碍及日间嗜睡或突然入睡；尿液、汗液可变深色。',
'对本品过敏者禁用；闭角型青光眼患者禁用；严重心血管疾病、内分泌疾病、肝肾功能不全者禁用；精神病患者禁用；25岁以下患者禁用；孕妇及未采取有效避孕措施的育龄妇女禁用；禁与非选择性单胺氧化酶抑制剂合用。',
'不可突然停药，以免出现类似抗精神病药恶性综合征的表现；服药时避免同时进食高蛋白食物；开角型青光眼患者应定期测量眼压；用药期间如出现日间嗜睡或突然入睡，不得驾驶或操作机器；长期用药定期检查肝功能和血常规。',
'过量可出现心律失常、精神症状、异动症及恶心、呕吐。应对症支持治疗并进行心电监护。',
'动物试验可致胎仔骨骼畸形，孕妇禁用。本品可抑制泌乳，哺乳期妇女禁用。',
'25岁以下患者骨骼发育尚未完全，禁用。',
'老年人宜从小剂量开始，缓慢增量，并注意直立性低血压和精神症状。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010501', 61);

-- 62 盐酸普拉克索片
INSERT INTO XYIndex (ID, GenericName) VALUES (62, '盐酸普拉克索片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (62, '盐酸普拉克索片', 'ysplksp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (62,
'化学药品说明书',
'0.125mg；0.25mg；1.0mg（按盐酸普拉克索一水合物计）',
'本品为白色或类白色片。',
'主要成分为盐酸普拉克索，属非麦角类多巴胺受体激动剂。',
'选择性激动多巴胺D2亚族受体，对D3受体亲和力较高，通过直接兴奋纹状体多巴胺受体缓解帕金森病的运动症状；亦可改善不宁腿综合征症状。',
'口服吸收迅速完全，生物利用度90%以上，1～3小时达血药峰浓度；血浆蛋白结合率低于20%；消除半衰期约8～12小时；约90%以原形经肾排出，肾功能不全时清除减慢。',
'特发性帕金森病的症状和体征，可单独使用或与左旋多巴联用；中度至重度特发性不宁腿综合征。',
'口服。帕金森病：起始一次0.125mg，一日3次，每5～7日增量一次，维持剂量一日0.375～4.5mg，分3次服用，一日最大4.5mg。不宁腿综合征：睡前2～3小时服用，起始一次0.125mg，一日1次，必要时每4～7日增量，一日最大0.75mg。剂量均按盐酸普拉克索一水合物计。',
'常见恶心、便秘、嗜睡、头晕、直立性低血压及外周水肿；可见幻觉、意识模糊；与左旋多巴合用时可出现异动症；可出现日间突然入睡及病理性赌博、强迫性购物、性欲亢进、暴食等冲动控制障碍。',
'对本品过敏者禁用。',
'用药期间可能发生日间嗜睡或突然入睡，出现者不得驾驶或操作机器；应询问并监测冲动控制障碍；肾功能不全者按肌酐清除率减量；有精神病性障碍者慎用；停药应逐渐减量，不可突然停用。',
'过量可出现恶心、呕吐、运动亢进、幻觉、激越及低血压。应洗胃并对症支持治疗，透析清除作用有限。',
'孕妇用药资料有限，不宜使用。本品可抑制催乳素分泌而影响泌乳，哺乳期妇女不宜使用。',
'18岁以下患者用药的安全性和有效性尚未确立。',
'老年人应根据肾功能调整剂量，并注意幻觉及直立性低血压。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010501', 62);

-- 63 奥氮平片
INSERT INTO XYIndex (ID, GenericName) VALUES (63, '奥氮平片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (63, '奥氮平片', 'adpp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (63,
'化学药品说明书',
'5mg' || CHAR(13) || CHAR(10) || '10mg',
'本品为薄膜衣片，除去包衣后显黄色。',
'主要成分为奥氮平，化学名为2-甲基-4-(4-甲基-1-哌嗪基)-10H-噻吩并[2,3-b][1,5]苯并二氮杂䓬。',
'第二代（非典型）抗精神病药，对5-HT2A、多巴胺D1～D4、毒蕈碱M、组胺H1及α1肾上腺素受体均有亲和力，通过拮抗5-HT2A和D2受体发挥抗精神病作用，锥体外系反应较少。',
'口服吸收良好，不受进食影响，约5～8小时达血药峰浓度；血浆蛋白结合率约93%；消除半衰期约33小时（21～54小时），吸烟者和男性清除较快；经肝CYP1A2及葡萄糖醛酸化代谢，约57%经尿、其余经粪便排出。',
'精神分裂症；中度至重度躁狂发作；对奥氮平治疗有效的躁狂发作患者，用于预防双相情感障碍复发。',
'口服，一日1次，不受进食影响。精神分裂症：起始一日10mg。躁狂发作：单药治疗起始一日15mg，合并治疗一日10mg。根据病情在一日5～20mg范围内调整。',
'常见嗜睡和体重增加；可见食欲增加、血糖升高、血脂异常、催乳素升高、直立性低血压、头晕、口干、便秘及氨基转移酶一过性升高；锥体外系反应较少；罕见抗精神病药恶性综合征及伴嗜酸粒细胞增多和系统症状的药疹。',
'对本品过敏者禁用；已知有闭角型青光眼风险者禁用。',
'痴呆相关精神病性症状的老年患者使用抗精神病药死亡率增加，本品不用于此类患者；用药前及用药期间应监测体重、血糖和血脂；有癫痫史、前列腺增生、麻痹性肠梗阻者慎用；吸烟可降低、氟伏沙明可升高本品血药浓度；用药期间不宜驾驶或操作机器。',
'过量常见心动过速、激越或攻击行为、构音障碍、锥体外系反应及意识水平下降至昏迷。应给予活性炭并对症支持治疗；低血压时不宜使用肾上腺素、多巴胺等具β受体激动作用的药物；无特效解毒药。',
'孕妇仅在获益大于风险时使用，妊娠晚期暴露可致新生儿锥体外系症状和戒断症状。可经乳汁分泌，用药期间不宜哺乳。',
'18岁以下患者用药的安全性和有效性尚未确立。',
'65岁以上患者起始剂量一般为一日5mg，并注意直立性低血压和跌倒风险。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010601', 63);

-- 64 利培酮片
INSERT INTO XYIndex (ID, GenericName) VALUES (64, '利培酮片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (64, '利培酮片', 'lptp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (64,
'化学药品说明书',
'1mg' || CHAR(13) || CHAR(10) || '2mg',
'本品为薄膜衣片，除去包衣后显白色或类白色。',
'主要成分为利培酮，属苯并异噁唑类第二代抗精神病药。',
'对5-HT2A受体和多巴胺D2受体有强拮抗作用，亦可拮抗α1、α2肾上腺素受体和组胺H1受体，对阳性症状和阴性症状均有效。',
'口服吸收完全，约1小时达血药峰浓度；经CYP2D6代谢为活性代谢物9-羟基利培酮（帕利哌酮），两者共同构成活性部分，活性部分消除半衰期约24小时；主要经肾排出。',
'急性和慢性精神分裂症，以及其他各种精神病性状态的明显阳性症状和阴性症状；双相情感障碍的躁狂发作。',
'口服，一日1～2次。精神分裂症：起始一次1mg，一日2次，第2日增至一次2mg，一日2次，以后视情况调整；多数患者一日4～6mg为适宜剂量，一日超过10mg一般不增加疗效。躁狂发作：起始一日2～3mg，一日1次，每日可增减1mg，一般一日1～6mg。',
'常见锥体外系反应（与剂量相关）、催乳素升高所致的闭经、溢乳及性功能障碍；可见失眠或嗜睡、焦虑、头痛、体重增加、糖脂代谢异常及治疗初期直立性低血压；少见迟发性运动障碍，罕见抗精神病药恶性综合征。',
'对本品过敏者禁用。',
'痴呆相关精神病性症状的老年患者使用抗精神病药死亡率增加，并可增加脑血管不良事件风险；有心血管疾病、脱水或低血容量者起始剂量宜低并缓慢增量；帕金森病、路易体痴呆及有癫痫史者慎用；监测体重、血糖及血脂；肝、肾功能不全者起始剂量及增量均应减半。',
'过量可出现嗜睡、镇静、心动过速、低血压、锥体外系症状及QT间期延长。应保持呼吸道通畅、给予活性炭并进行心电监护，对症支持治疗；无特效解毒药。',
'孕妇仅在获益大于风险时使用，妊娠晚期暴露可致新生儿锥体外系症状和戒断症状。可经乳汁分泌，用药期间不宜哺乳。',
'儿童及青少年用于精神分裂症的经验有限，应在专科医师指导下使用。',
'老年人起始剂量一次0.5mg，一日2次，可逐渐增至一次1～2mg，一日2次，并注意直立性低血压。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010601', 64);

-- 65 富马酸喹硫平片
INSERT INTO XYIndex (ID, GenericName) VALUES (65, '富马酸喹硫平片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (65, '富马酸喹硫平片', 'fmsklpp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (65,
'化学药品说明书',
'25mg' || CHAR(13) || CHAR(10) || '100mg' || CHAR(13) || CHAR(10) || '200mg（均按喹硫平计）',
'本品为薄膜衣片，除去包衣后显白色或类白色。',
'主要成分为富马酸喹硫平，属二苯并硫氮杂䓬类第二代抗精神病药。',
'拮抗5-HT2A受体和多巴胺D2受体，对D2受体亲和力较低且解离快，锥体外系反应和催乳素升高少见；对组胺H1和α1受体的拮抗作用可致镇静和直立性低血压；活性代谢物去甲喹硫平具有一定抗抑郁作用。',
'口服吸收良好，约1.5小时达血药峰浓度；血浆蛋白结合率约83%；消除半衰期约7小时；主要经肝CYP3A4代谢，代谢物经尿和粪便排出。',
'精神分裂症；双相情感障碍的躁狂发作。',
'口服，一日2次。精神分裂症：第1日一日50mg，第2日100mg，第3日200mg，第4日300mg，此后一般一日300～450mg，可在一日150～750mg范围内调整。躁狂发作：第1～4日一日剂量分别为100mg、200mg、300mg、400mg，此后可按需逐渐增至一日800mg，常用一日400～800mg。',
'常见嗜睡、头晕、口干、便秘、消化不良及直立性低血压；可见体重增加、血脂和血糖升高、心动过速及甲状腺激素水平下降；偶见白细胞减少；罕见抗精神病药恶性综合征及迟发性运动障碍。',
'对本品过敏者禁用；禁与强效CYP3A4抑制剂（如HIV蛋白酶抑制剂、唑类抗真菌药、红霉素、克拉霉素）合用。',
'痴呆相关精神病性症状的老年患者使用抗精神病药死亡率增加；心血管疾病、脑血管疾病或易发生低血压者慎用；有癫痫史者慎用；监测体重、血糖、血脂；用于伴抑郁症状者应警惕自杀风险；与其他延长QT间期的药物合用时应谨慎；用药期间不宜驾驶。',
'过量主要表现为嗜睡、镇静、心动过速和低血压，可见QT间期延长。应保持呼吸道通畅、给予活性炭并对症支持治疗，进行心电监护。',
'孕妇仅在获益大于风险时使用，妊娠晚期暴露可致新生儿锥体外系症状和戒断症状。可经乳汁分泌，用药期间不宜哺乳。',
'18岁以下患者用药的安全性和有效性尚未确立。',
'老年人清除率降低约30%～50%，起始剂量一日25mg，每日增加25～50mg，直至有效剂量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010601', 65);

-- 66 盐酸氟西汀胶囊
INSERT INTO XYIndex (ID, GenericName) VALUES (66, '盐酸氟西汀胶囊');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (66, '盐酸氟西汀胶囊', 'ysfxtjn');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (66,
'化学药品说明书',
'20mg（按氟西汀计）',
'本品为硬胶囊，内容物为白色或类白色粉末。',
'主要成分为盐酸氟西汀，化学名为(±)-N-甲基-3-苯基-3-[4-(三氟甲基)苯氧基]丙胺盐酸盐。',
'选择性5-羟色胺再摄取抑制剂（SSRI），抑制突触前膜对5-羟色胺的再摄取，提高突触间隙5-羟色胺浓度而发挥抗抑郁作用；对去甲肾上腺素、多巴胺再摄取及胆碱能、组胺受体影响小。',
'口服吸收良好，约6～8小时达血药峰浓度；血浆蛋白结合率约94.5%；氟西汀消除半衰期约1～3日（长期用药4～6日），活性代谢物去甲氟西汀半衰期约4～16日；经肝CYP2D6等代谢并对CYP2D6有强抑制作用，主要经肾排出。',
'抑郁症；强迫症；神经性贪食症（作为心理治疗的辅助，以减少暴食和清除行为）。',
'口服，宜早晨服用。抑郁症：一日20mg，治疗数周后疗效不佳者可逐渐增量，一日最大60mg。强迫症：一日20～60mg。神经性贪食症：一日60mg。',
'常见恶心、头痛、失眠、焦虑、紧张、食欲减退、腹泻、口干、多汗及性功能障碍；可见皮疹、震颤；少见低钠血症、出血倾向、5-羟色胺综合征及躁狂转相；儿童、青少年及青年患者可能出现自杀观念和行为。',
'对本品过敏者禁用；禁与单胺氧化酶抑制剂合用，停用单胺氧化酶抑制剂14日内不得使用本品，停用本品5周内不得使用单胺氧化酶抑制剂；禁与匹莫齐特、硫利达嗪合用。',
'治疗初期及调整剂量时应密切观察病情恶化和自杀倾向，尤其是24岁以下患者；用药前应筛查双相障碍；有癫痫史者慎用；与抗凝药、抗血小板药、非甾体抗炎药合用可增加出血风险；本品可升高三环类抗抑郁药、部分抗精神病药及β受体阻滞剂的血药浓度。',
'过量可出现恶心、呕吐、心动过速、嗜睡及惊厥，可发生5-羟色胺综合征。应保持呼吸道通畅、给予活性炭并对症支持治疗，进行心电监护；无特效解毒药，透析无效。',
'孕妇应权衡利弊，妊娠晚期使用可致新生儿适应不良综合征及持续性肺动脉高压。可经乳汁分泌，哺乳期妇女不宜使用。',
'儿童及青少年用药应权衡利弊并密切观察自杀倾向；8岁以上抑郁症患儿可从一日10mg开始。',
'老年人应从较低剂量开始，并注意低钠血症和跌倒风险。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010602', 66);

-- 67 盐酸舍曲林片
INSERT INTO XYIndex (ID, GenericName) VALUES (67, '盐酸舍曲林片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (67, '盐酸舍曲林片', 'yssqlp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (67,
'化学药品说明书',
'50mg' || CHAR(13) || CHAR(10) || '100mg（均按舍曲林计）',
'本品为薄膜衣片，除去包衣后显白色或类白色。',
'主要成分为盐酸舍曲林，化学名为(1S,4S)-4-(3,4-二氯苯基)-1,2,3,4-四氢-N-甲基-1-萘胺盐酸盐。',
'选择性5-羟色胺再摄取抑制剂，抑制中枢神经元对5-羟色胺的再摄取，增强5-羟色胺能神经传递而发挥抗抑郁和抗强迫作用；对胆碱能、组胺及肾上腺素受体几乎无亲和力。',
'口服吸收较慢，约4.5～8.4小时达血药峰浓度；血浆蛋白结合率约98%；消除半衰期约26小时，代谢物去甲舍曲林活性很弱，半衰期约62～104小时；在肝内广泛代谢，对CYP2D6的抑制作用较弱。',
'抑郁症的治疗及预防复发；强迫症（成人及6岁以上儿童）。',
'口服，一日1次，早晨或晚上服用均可。成人起始一日50mg；疗效不佳者可每隔至少1周增加50mg，一日最大200mg。',
'常见恶心、腹泻、消化不良、口干、失眠或嗜睡、头晕、震颤、多汗及射精障碍等性功能障碍；少见低钠血症、出血倾向、5-羟色胺综合征及躁狂转相；24岁以下患者可能出现自杀观念和行为。',
'对本品过敏者禁用；禁与单胺氧化酶抑制剂合用，两者换用应间隔14日；禁与匹莫齐特合用。',
'治疗初期及调整剂量时应密切观察病情变化和自杀倾向；用药前应筛查双相障碍；有癫痫史者慎用；与抗凝药、抗血小板药或非甾体抗炎药合用增加出血风险；停药应逐渐减量；肝功能不全者减量或减少给药次数。',
'过量可出现嗜睡、恶心、呕吐、心动过速、震颤、激越及头晕，严重者可发生5-羟色胺综合征。应保持呼吸道通畅、给予活性炭并对症支持治疗；无特效解毒药，透析无效。',
'孕妇应权衡利弊，妊娠晚期使用可致新生儿适应不良综合征及持续性肺动脉高压。少量进入乳汁，哺乳期妇女确需使用时应权衡利弊并观察婴儿。',
'6～12岁强迫症患儿起始一日25mg，13～17岁起始一日50mg；儿童及青少年用于抑郁症应权衡利弊并密切观察自杀倾向。',
'老年人一般无需特别调整剂量，但应注意低钠血症和跌倒风险。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010602', 67);

-- 68 盐酸帕罗西汀片
INSERT INTO XYIndex (ID, GenericName) VALUES (68, '盐酸帕罗西汀片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (68, '盐酸帕罗西汀片', 'ysplxtp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (68,
'化学药品说明书',
'20mg（按帕罗西汀计）',
'本品为薄膜衣片，除去包衣后显白色或类白色。',
'主要成分为盐酸帕罗西汀（半水合物），属苯基哌啶类选择性5-羟色胺再摄取抑制剂。',
'强效选择性5-羟色胺再摄取抑制剂，提高突触间隙5-羟色胺浓度，具有抗抑郁和抗焦虑作用；对毒蕈碱受体有轻度亲和力。',
'口服吸收完全，有首过效应，约5小时达血药峰浓度；消除半衰期约24小时；经肝CYP2D6代谢，并对CYP2D6有强抑制作用，呈非线性动力学；代谢物无活性，主要经肾排出。',
'抑郁症；强迫症；伴或不伴广场恐怖的惊恐障碍；社交焦虑障碍。',
'口服，一日1次，宜早餐时服用，整片吞服。抑郁症、社交焦虑障碍：一日20mg，疗效不佳者可每周增加10mg，一日最大50mg。强迫症：起始一日20mg，常用一日40mg，最大60mg。惊恐障碍：起始一日10mg，常用一日40mg，最大60mg。',
'常见恶心、嗜睡、出汗、震颤、乏力、口干、失眠、头晕、便秘、性功能障碍及体重增加；少见低钠血症、出血倾向、5-羟色胺综合征；突然停药时停药反应（头晕、感觉异常、焦虑、睡眠障碍）较其他同类药物明显。',
'对本品过敏者禁用；禁与单胺氧化酶抑制剂合用，两者换用应间隔14日；禁与硫利达嗪、匹莫齐特合用。',
'治疗初期及调整剂量时应密切观察自杀倾向；停药必须逐渐减量；闭角型青光眼、癫痫及有出血倾向者慎用；本品可降低他莫昔芬的疗效，并可升高三环类抗抑郁药等CYP2D6底物浓度；用药期间避免饮酒。',
'过量可出现恶心、呕吐、震颤、瞳孔散大、口干、激越、嗜睡、心动过速，严重者可发生5-羟色胺综合征。应洗胃、给予活性炭并对症支持治疗；无特效解毒药。',
'妊娠早期暴露可能增加胎儿心血管畸形风险，妊娠晚期可致新生儿适应不良综合征，孕妇及计划妊娠妇女一般不宜使用。少量进入乳汁，哺乳期妇女应权衡利弊。',
'18岁以下患者使用缺乏疗效证据并可能增加自杀风险，不推荐使用。',
'老年人起始一日20mg，一日最大不超过40mg。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010602', 68);

-- 69 草酸艾司西酞普兰片
INSERT INTO XYIndex (ID, GenericName) VALUES (69, '草酸艾司西酞普兰片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (69, '草酸艾司西酞普兰片', 'csasxtplp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (69,
'化学药品说明书',
'5mg' || CHAR(13) || CHAR(10) || '10mg' || CHAR(13) || CHAR(10) || '20mg（均按艾司西酞普兰计）',
'本品为薄膜衣片，除去包衣后显白色或类白色。',
'主要成分为草酸艾司西酞普兰，艾司西酞普兰为西酞普兰的S-对映体。',
'高度选择性5-羟色胺再摄取抑制剂，与5-羟色胺转运体的主要结合位点结合，并作用于其变构位点，抑制5-羟色胺再摄取；对其他受体及转运体几乎无亲和力。',
'口服吸收几乎完全，不受食物影响，约4小时达血药峰浓度；血浆蛋白结合率较低（约56%）；消除半衰期约30小时；经肝CYP2C19、CYP3A4和CYP2D6代谢，主要经肾排出。',
'抑郁症；伴或不伴广场恐怖的惊恐障碍。',
'口服，一日1次，可与食物同服或空腹服用。抑郁症：一日10mg，根据疗效可增至一日最大20mg。惊恐障碍：起始一日5mg，1周后增至一日10mg，一日最大20mg。',
'常见恶心、头痛、失眠或嗜睡、头晕、多汗、腹泻及性功能障碍；可引起剂量相关的QT间期延长；少见低钠血症、出血倾向及5-羟色胺综合征；24岁以下患者可能出现自杀观念和行为。',
'对本品过敏者禁用；禁与单胺氧化酶抑制剂（包括利奈唑胺）合用；禁与匹莫齐特合用；已知QT间期延长或先天性长QT综合征患者禁用；禁与其他可延长QT间期的药物合用。',
'治疗初期及调整剂量时应密切观察病情变化和自杀倾向；用药前应筛查双相障碍；有癫痫史者慎用；已知CYP2C19慢代谢者及轻、中度肝功能不全者起始一日5mg，一日最大10mg；停药应在1～2周内逐渐减量。',
'过量可出现头晕、震颤、激越、嗜睡、惊厥、心动过速及QT间期延长，严重者可发生5-羟色胺综合征。应洗胃并对症支持治疗，进行心电监护；无特效解毒药。',
'孕妇应权衡利弊，妊娠晚期使用可致新生儿适应不良综合征及持续性肺动脉高压。可进入乳汁，哺乳期妇女不宜使用。',
'18岁以下患者不推荐使用。',
'65岁以上患者起始一日5mg，根据疗效可增至一日最大10mg。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010602', 69);

-- 70 盐酸多奈哌齐片
INSERT INTO XYIndex (ID, GenericName) VALUES (70, '盐酸多奈哌齐片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (70, '盐酸多奈哌齐片', 'ysdnpqp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (70,
'化学药品说明书',
'5mg' || CHAR(13) || CHAR(10) || '10mg',
'本品为薄膜衣片，除去包衣后显白色或类白色。',
'主要成分为盐酸多奈哌齐，属哌啶类可逆性乙酰胆碱酯酶抑制剂。',
'选择性、可逆性抑制脑内乙酰胆碱酯酶，减少乙酰胆碱的水解，提高脑内胆碱能神经突触间隙乙酰胆碱浓度，从而改善阿尔茨海默病患者的认知功能；对外周丁酰胆碱酯酶作用弱。',
'口服吸收完全，不受进食影响，约3～4小时达血药峰浓度；血浆蛋白结合率约95%；消除半衰期约70小时，每日1次给药约15日达稳态；经肝CYP2D6和CYP3A4代谢，主要经肾排出。',
'轻度、中度或重度阿尔茨海默病痴呆症状的治疗。',
'口服，一日1次，睡前服用。起始一次5mg，至少维持4～6周，根据临床反应可增至一次10mg，一日1次。一日最大推荐剂量10mg。',
'常见腹泻、恶心、呕吐、食欲减退、肌肉痉挛、乏力、失眠、多梦、头晕及头痛；可见心动过缓、房室传导阻滞、晕厥；少见消化道溃疡及出血、体重减轻；罕见抗精神病药恶性综合征样表现及横纹肌溶解。',
'对多奈哌齐或哌啶衍生物过敏者禁用。',
'病态窦房结综合征或其他室上性传导阻滞患者慎用，用药后注意心率；有消化性溃疡史或合用非甾体抗炎药者应注意消化道出血；哮喘或慢性阻塞性肺疾病、癫痫、尿路梗阻者慎用；麻醉时可增强琥珀胆碱类肌肉松弛药的作用。',
'过量可致胆碱能危象，表现为严重恶心、呕吐、流涎、出汗、心动过缓、低血压、呼吸抑制、虚脱、惊厥及肌无力。应静脉注射阿托品（初始1～2mg，按反应调整）并对症支持治疗。',
'孕妇用药资料不足，不宜使用。是否经乳汁分泌尚不明确，哺乳期妇女不宜使用。',
'儿童不推荐使用。',
'本品主要用于老年患者，一般无需调整剂量，但应注意心动过缓、晕厥及跌倒风险。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010506', 70);

-- 71 胞磷胆碱钠胶囊
INSERT INTO XYIndex (ID, GenericName) VALUES (71, '胞磷胆碱钠胶囊');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (71, '胞磷胆碱钠胶囊', 'bldjnjn');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (71,
'化学药品说明书',
'0.1g（按胞磷胆碱计）',
'本品为硬胶囊，内容物为白色或类白色粉末。',
'主要成分为胞磷胆碱钠（胞二磷胆碱钠），为胞嘧啶核苷酸与胆碱形成的核苷衍生物。',
'为合成卵磷脂（磷脂酰胆碱）的前体，可促进卵磷脂的生物合成，有助于修复受损的神经细胞膜；能改善脑组织代谢，增强脑干网状结构上行激活系统的功能，促进意识恢复，对改善运动功能障碍亦有一定作用。',
'口服吸收良好，在体内分解为胆碱和胞苷，广泛分布并可透过血脑屏障参与磷脂合成；最终大部分以二氧化碳形式经呼吸排出，少量经尿排出。',
'颅脑损伤或脑血管意外所引起的神经系统后遗症的辅助治疗。',
'口服。成人一次0.1～0.2g，一日3次。',
'偶见胃肠道不适、失眠、兴奋、头痛、头晕、一过性血压下降及皮疹。',
'对本品过敏者禁用。',
'颅内出血急性期不宜大剂量使用；用药期间如出现过敏反应应停药。',
'尚无过量报道，如发生应停药并对症处理。',
'孕妇及哺乳期妇女用药资料不足，应慎用。',
'儿童用药资料有限，应在医师指导下使用。',
'老年人一般无需调整剂量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010504', 71);

-- 72 氢溴酸右美沙芬片
INSERT INTO XYIndex (ID, GenericName) VALUES (72, '氢溴酸右美沙芬片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (72, '氢溴酸右美沙芬片', 'qxsymsfp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (72,
'非处方药说明书',
'10mg' || CHAR(13) || CHAR(10) || '15mg',
'本品为白色片或糖衣片，除去包衣后显白色。',
'主要成分为氢溴酸右美沙芬，化学名为3-甲氧基-17-甲基-9α,13α,14α-吗啡喃氢溴酸盐一水合物。',
'中枢性镇咳药，通过抑制延髓咳嗽中枢而产生镇咳作用，镇咳强度与可待因相当或略强；无镇痛作用，治疗剂量不抑制呼吸，长期使用未见明显耐受性和成瘾性。',
'口服吸收迅速，约15～30分钟起效，作用维持3～6小时；经肝CYP2D6代谢为仍有活性的右啡烷，消除半衰期约3～4小时；主要经肾排出。',
'干咳，包括上呼吸道感染（如感冒和咽炎）、支气管炎等引起的咳嗽。',
'口服。成人一次15～30mg，一日3～4次，24小时内不超过120mg。',
'可见头晕、嗜睡、恶心、口干、便秘，偶见皮疹；停药后可自行消失。',
'对本品过敏者禁用；妊娠3个月内的孕妇禁用；有精神病史者禁用；哺乳期妇女禁用；正在使用或2周内使用过单胺氧化酶抑制剂者禁用。',
'痰多者慎用，以免影响排痰；哮喘患者、肝肾功能不全者慎用；用药期间不宜驾驶车辆或操作机器，避免饮酒；不宜与选择性5-羟色胺再摄取抑制剂等5-羟色胺能药物合用；咳嗽持续7日以上未缓解应就医。',
'过量可出现头晕、嗜睡、兴奋、幻觉、共济失调、眼球震颤，严重者呼吸抑制。应对症支持治疗，纳洛酮可部分逆转中毒症状。',
'妊娠3个月内的孕妇禁用，妊娠中晚期应在医师指导下使用。哺乳期妇女禁用。',
'儿童用量请咨询医师或药师，宜选用儿童剂型。',
'老年人用药应在医师或药师指导下减量使用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010802', 72);

-- 73 枸橼酸喷托维林片
INSERT INTO XYIndex (ID, GenericName) VALUES (73, '枸橼酸喷托维林片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (73, '枸橼酸喷托维林片', 'jysptwlp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (73,
'非处方药说明书',
'25mg',
'本品为白色片。',
'主要成分为枸橼酸喷托维林（咳必清），化学名为1-苯基环戊烷甲酸2-[2-(二乙氨基)乙氧基]乙酯枸橼酸盐。',
'非成瘾性中枢镇咳药，选择性抑制延髓咳嗽中枢；兼有轻度阿托品样作用和局部麻醉作用，可松弛痉挛的支气管平滑肌并抑制呼吸道感受器。镇咳强度约为可待因的1/3。',
'口服易吸收，约20～30分钟起效，一次给药作用可维持4～6小时。',
'上呼吸道感染引起的无痰干咳和百日咳等。',
'口服。成人一次25mg，一日3～4次。',
'偶见轻度头晕、头痛、嗜睡、口干、恶心、腹胀及便秘，为阿托品样作用所致。',
'对本品过敏者禁用。',
'痰多者宜与祛痰药合用，不宜单独使用；青光眼及心力衰竭伴肺淤血者慎用；用药期间不宜驾驶车辆或操作机器；用药7日症状未缓解应就医。',
'过量可出现阿托品样中毒表现，如口干、心动过速、视物模糊、尿潴留及兴奋。应停药并对症支持治疗。',
'孕妇及哺乳期妇女应在医师指导下慎用。',
'5岁以上儿童一次12.5mg，一日2～3次；5岁以下儿童不宜使用本片剂。',
'老年人应在医师或药师指导下使用，伴青光眼或前列腺增生者慎用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010802', 73);

-- 74 盐酸氨溴索片
INSERT INTO XYIndex (ID, GenericName) VALUES (74, '盐酸氨溴索片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (74, '盐酸氨溴索片', 'ysaxsp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (74,
'非处方药说明书',
'30mg',
'本品为白色或类白色片。',
'主要成分为盐酸氨溴索，化学名为反式-4-[(2-氨基-3,5-二溴苄基)氨基]环己醇盐酸盐。',
'黏液溶解性祛痰药，为溴己新的活性代谢物。可促进呼吸道浆液分泌、裂解黏痰中的黏多糖纤维，降低痰液黏稠度；增强支气管纤毛运动，促进痰液排出；并可促进肺表面活性物质的生成。',
'口服吸收迅速完全，约0.5～3小时达血药峰浓度；在肺组织中浓度较高；消除半衰期约10小时；在肝内代谢，主要经肾排出。',
'痰液黏稠不易咳出者。',
'口服，宜餐后服用。成人及12岁以上儿童一次30～60mg，一日3次；长期服用者可减为一日2次。',
'可见胃部不适、恶心、腹泻等轻微胃肠道反应；偶见皮疹；罕见严重过敏反应及严重皮肤反应。',
'对本品过敏者禁用。',
'避免与可待因等中枢性强效镇咳药同时使用，以免稀化的痰液堵塞气道；出现皮肤或黏膜损害应立即停药；用药7日症状未缓解应就医。',
'尚无严重中毒报道，过量时可出现胃肠道不适等，应对症处理。',
'妊娠早期（前3个月）的孕妇慎用。可进入乳汁，哺乳期妇女慎用。',
'12岁以下儿童用量请咨询医师或药师，宜选用儿童剂型。',
'老年人无需调整剂量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010801', 74);

-- 75 乙酰半胱氨酸泡腾片
INSERT INTO XYIndex (ID, GenericName) VALUES (75, '乙酰半胱氨酸泡腾片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (75, '乙酰半胱氨酸泡腾片', 'yxbgasptp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (75,
'化学药品说明书',
'0.6g',
'本品为白色或类白色泡腾片，遇水产生大量气泡并溶解。',
'主要成分为乙酰半胱氨酸，化学名为N-乙酰-L-半胱氨酸。',
'黏液溶解剂，分子中的巯基可使痰液中黏蛋白多肽链的二硫键断裂，降低痰液黏稠度，使痰液易于咳出；并具有抗氧化作用，可作为谷胱甘肽的前体补充体内巯基。',
'口服吸收迅速，但首过代谢广泛，生物利用度约10%；约0.5～1小时达血药峰浓度；消除半衰期约6小时；在肝内代谢为半胱氨酸等，主要经肾排出。',
'浓稠黏液分泌物过多的呼吸道疾病，如急性支气管炎、慢性支气管炎急性发作及支气管扩张症。',
'口服。成人一次0.6g，一日1～2次。将本品放入半杯温开水（不超过40℃）中，待完全溶解后服用，不可直接吞服或含服。',
'偶见恶心、呕吐、胃部不适、腹泻；偶见皮疹、瘙痒；罕见支气管痉挛及严重过敏反应。',
'对本品过敏者禁用。',
'支气管哮喘患者慎用，用药期间如出现支气管痉挛应立即停药；有消化性溃疡史者慎用；避免与中枢性强效镇咳药合用；与口服抗生素合用时宜间隔4小时交替服用；本品含钠，需限制钠摄入者应注意。',
'过量可出现胃肠道反应，应对症处理。',
'孕妇用药资料有限，应权衡利弊后慎用。哺乳期妇女慎用。',
'本规格剂量较大，儿童宜选用颗粒剂等小规格剂型，在医师指导下使用。',
'老年人无需调整剂量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010801', 75);

-- 76 盐酸溴己新片
INSERT INTO XYIndex (ID, GenericName) VALUES (76, '盐酸溴己新片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (76, '盐酸溴己新片', 'ysxjxp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (76,
'非处方药说明书',
'8mg',
'本品为白色片。',
'主要成分为盐酸溴己新，化学名为N-甲基-N-环己基-2-氨基-3,5-二溴苯甲胺盐酸盐。',
'黏液溶解性祛痰药，直接作用于支气管腺体，促使黏液分泌细胞的溶酶体释出，使痰液中的黏多糖纤维分解、断裂，降低痰液黏稠度；并有促进纤毛运动和恶心性祛痰作用，使痰液易于咳出。',
'口服吸收迅速，约1小时达血药峰浓度；在肝内代谢，活性代谢物之一为氨溴索；主要经肾排出。',
'慢性支气管炎、哮喘等引起的黏痰不易咳出者。',
'口服。成人一次8～16mg，一日3次。',
'偶见恶心、胃部不适，少数患者可出现血清氨基转移酶一过性升高；偶见皮疹。',
'对本品过敏者禁用。',
'胃炎或消化性溃疡患者慎用；肝功能不全者慎用；用药7日症状未缓解应就医。',
'过量可出现胃肠道反应，应对症处理。',
'孕妇及哺乳期妇女应在医师指导下慎用。',
'儿童用量请咨询医师或药师。',
'老年人无需调整剂量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010801', 76);

-- 77 氨茶碱片
INSERT INTO XYIndex (ID, GenericName) VALUES (77, '氨茶碱片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (77, '氨茶碱片', 'acjp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (77,
'化学药品说明书',
'0.05g' || CHAR(13) || CHAR(10) || '0.1g' || CHAR(13) || CHAR(10) || '0.2g',
'本品为白色至微黄色片，微有氨臭。',
'主要成分为氨茶碱，为茶碱与乙二胺形成的复盐，乙二胺可增加茶碱的水溶性。',
'茶碱类平喘药。通过抑制磷酸二酯酶、拮抗腺苷受体及促进内源性儿茶酚胺释放等机制松弛支气管平滑肌；并能增强膈肌收缩力，兴奋呼吸中枢，还有一定的强心和利尿作用。',
'口服吸收完全，约1～3小时达血药峰浓度；有效血药浓度范围窄（约10～20μg/ml）；消除半衰期个体差异大，成人非吸烟者约8～9小时，吸烟者缩短，肝病、心力衰竭及老年人延长；主要经肝CYP1A2代谢，经肾排出。',
'支气管哮喘、喘息型支气管炎、慢性阻塞性肺疾病等，以缓解喘息症状。',
'口服。成人一次0.1～0.2g，一日3次。极量：一次0.5g，一日1g。宜根据血药浓度调整剂量。',
'常见恶心、呕吐、胃部不适、食欲减退及失眠、头痛、易激动；血药浓度超过20μg/ml时可出现心动过速、心律失常；超过40μg/ml时可出现发热、脱水、惊厥，严重者呼吸、心跳停止。',
'对本品或乙二胺过敏者禁用；活动性消化性溃疡患者禁用；未经控制的惊厥性疾病患者禁用。',
'本品治疗窗窄，应监测血药浓度；大环内酯类、喹诺酮类（如环丙沙星）、西咪替丁、氟伏沙明等可升高其血药浓度，吸烟、苯妥英、利福平可降低其浓度；肝病、心力衰竭、发热患者及老年人应减量；高血压、甲状腺功能亢进、心律失常患者慎用；不宜同时使用其他茶碱类药物。',
'过量可出现恶心、呕吐、烦躁不安、心动过速、心律失常及惊厥。应洗胃并多次给予活性炭，对症支持治疗，控制惊厥和心律失常，严重者可行血液灌流或血液透析。',
'可透过胎盘，可致新生儿心动过速、易激惹，孕妇慎用。可进入乳汁，哺乳期妇女慎用。',
'儿童一日4～6mg/kg，分2～3次服用；新生儿及婴儿清除缓慢，应监测血药浓度。',
'老年人茶碱清除减慢，应减量并监测血药浓度。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010803', 77);

-- 78 硫酸沙丁胺醇吸入气雾剂
INSERT INTO XYIndex (ID, GenericName) VALUES (78, '硫酸沙丁胺醇吸入气雾剂');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (78, '硫酸沙丁胺醇吸入气雾剂', 'lssdacxrqwj');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (78,
'化学药品说明书',
'每揿含沙丁胺醇0.1mg；每瓶200揿',
'本品为铝制耐压容器内的混悬液，揿压阀门时喷出白色雾状物。',
'主要成分为硫酸沙丁胺醇，抛射剂为四氟乙烷（HFA-134a）。',
'短效选择性β2肾上腺素受体激动剂，松弛支气管平滑肌，缓解支气管痉挛；吸入后约5分钟起效，作用维持4～6小时；对心脏β1受体作用较弱。',
'吸入后约10%～20%的药量到达下呼吸道，其余被吞咽后经胃肠道吸收；吸入后数分钟起效；消除半衰期约4～6小时；在肝内代谢为无活性的硫酸结合物，经肾排出。',
'缓解支气管哮喘或慢性阻塞性肺疾病患者的急性支气管痉挛；预防运动诱发的支气管痉挛。',
'经口吸入。成人缓解急性症状：一次1～2揿（0.1～0.2mg），必要时可重复，24小时内不宜超过8揿。预防运动诱发的支气管痉挛：运动前10～15分钟吸入2揿。',
'常见手指震颤、头痛、心悸、心动过速；可见肌肉痉挛；大剂量可致低钾血症；罕见反常性支气管痉挛及过敏反应。',
'对本品任何成分过敏者禁用。',
'用药量增加或疗效减弱提示哮喘控制恶化，应及时就医评估，本品不宜作为唯一的长期规律用药，持续性哮喘应联合吸入糖皮质激素；甲状腺功能亢进、高血压、冠心病、糖尿病患者慎用；与非选择性β受体阻滞剂合用可相互拮抗；使用前应摇匀并掌握正确吸入方法。',
'过量可出现心动过速、震颤、低钾血症、高血糖及乳酸酸中毒。应停药并对症处理，纠正低钾血症；哮喘患者使用β受体阻滞剂须十分谨慎。',
'孕妇用药应权衡利弊（妊娠C类）。可能进入乳汁，哺乳期妇女应权衡利弊。',
'儿童缓解急性症状一次1揿（0.1mg），必要时可增至2揿；年幼儿童宜配合储雾罐使用。',
'老年人用法用量同成人，但应注意心血管不良反应。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010803', 78);

-- 79 布地奈德福莫特罗吸入粉雾剂
INSERT INTO XYIndex (ID, GenericName) VALUES (79, '布地奈德福莫特罗吸入粉雾剂');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (79, '布地奈德福莫特罗吸入粉雾剂', 'bdndfmtlxrfwj');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (79,
'化学药品说明书',
'每吸含布地奈德80μg、富马酸福莫特罗4.5μg' || CHAR(13) || CHAR(10) || '每吸含布地奈德160μg、富马酸福莫特罗4.5μg' || CHAR(13) || CHAR(10) || '每吸含布地奈德320μg、富马酸福莫特罗9μg' || CHAR(13) || CHAR(10) || '每支60吸或120吸',
'本品为装于多剂量储库型吸入器内的白色或类白色粉末。',
'本品为复方制剂，主要成分为布地奈德和富马酸福莫特罗（二水合物），辅料为乳糖。',
'布地奈德为吸入用糖皮质激素，具有强效局部抗炎作用，可减轻气道炎症、降低气道高反应性；福莫特罗为速效、长效选择性β2受体激动剂，吸入后1～3分钟起效，支气管扩张作用持续约12小时。两者合用具有协同作用，可减少哮喘急性发作。',
'吸入后两种成分均迅速吸收，福莫特罗约10分钟、布地奈德约30分钟达血药峰浓度；被吞咽的布地奈德约90%经肝CYP3A4首过代谢，全身作用小；布地奈德消除半衰期约4小时，福莫特罗约8小时，代谢物主要经肾排出。',
'需要联合使用吸入糖皮质激素和长效β2受体激动剂的哮喘患者的规律治疗，160μg/4.5μg规格亦可用于哮喘的维持加缓解治疗；慢性阻塞性肺疾病伴反复急性加重患者的对症治疗。',
'经口吸入。哮喘维持治疗：成人用160μg/4.5μg规格一次1～2吸，一日2次，症状控制后逐步减至最低有效剂量。维持加缓解治疗：一日维持量2吸（早晚各1吸或一次2吸），出现症状时按需额外吸入1吸，一次不超过6吸，一日总量一般不超过8吸。慢性阻塞性肺疾病：160μg/4.5μg规格一次2吸，一日2次。',
'常见口咽部念珠菌感染、声音嘶哑、咽部刺激、头痛、震颤和心悸；可见肌肉痉挛、心动过速、低钾血症；长期大剂量使用可出现肾上腺皮质功能抑制、骨密度降低、白内障、青光眼及儿童生长减缓等全身作用；慢性阻塞性肺疾病患者肺炎发生风险增加。',
'对布地奈德、福莫特罗或吸入用乳糖过敏者禁用。',
'除维持加缓解方案外，本品不用于哮喘急性发作的起始治疗；每次吸药后应漱口；不可突然停药，应逐步减量；心血管疾病、甲状腺功能亢进、糖尿病、低钾血症及活动性或静止期肺结核患者慎用；避免与酮康唑等强效CYP3A4抑制剂合用。',
'福莫特罗过量可出现震颤、头痛、心悸、心动过速、低钾血症、高血糖及QT间期延长；布地奈德急性过量一般不引起明显问题，长期过量可出现全身性糖皮质激素作用。应停药并对症支持治疗，监测血钾。',
'布地奈德的妊娠期用药资料较多，未见致畸风险增加，福莫特罗资料有限，孕妇应权衡利弊，使用最低有效剂量。布地奈德可少量进入乳汁，哺乳期妇女应权衡利弊。',
'6～11岁儿童用80μg/4.5μg规格，一次1～2吸，一日2次；12岁以上青少年同成人。应定期监测儿童身高。',
'老年人无需调整剂量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010803', 79);

-- 80 孟鲁司特钠片
INSERT INTO XYIndex (ID, GenericName) VALUES (80, '孟鲁司特钠片');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (80, '孟鲁司特钠片', 'mlstnp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (80,
'化学药品说明书',
'10mg（按孟鲁司特计）',
'本品为薄膜衣片，除去包衣后显白色或类白色。',
'主要成分为孟鲁司特钠，属选择性白三烯受体拮抗剂。',
'选择性拮抗半胱氨酰白三烯1型受体（CysLT1），抑制白三烯C4、D4、E4引起的气道平滑肌收缩、血管通透性增加、黏液分泌及嗜酸粒细胞浸润，从而减轻气道炎症和支气管收缩；亦可缓解过敏性鼻炎症状。',
'口服吸收迅速，生物利用度约64%，约3～4小时达血药峰浓度；血浆蛋白结合率99%以上；消除半衰期约2.7～5.5小时；经肝CYP2C8、CYP3A4和CYP2C9代谢，主要经胆汁排泄。',
'15岁以上患者哮喘的预防和长期治疗，包括阿司匹林敏感的哮喘患者，以及预防运动诱发的支气管收缩；减轻季节性及常年性过敏性鼻炎引起的症状。',
'口服，一次10mg，一日1次。哮喘患者宜睡前服用；过敏性鼻炎患者可根据自身情况在需要时服用。',
'常见头痛、腹痛及上呼吸道感染；可见氨基转移酶升高、皮疹等过敏反应；可出现激越、攻击行为、抑郁、睡眠障碍、噩梦及自杀观念和行为等神经精神事件；罕见嗜酸性肉芽肿性多血管炎。',
'对本品任何成分过敏者禁用。',
'本品不用于治疗急性哮喘发作，急性发作时应使用速效β2受体激动剂；不可用本品骤然替代吸入或口服糖皮质激素；用药期间应注意观察神经精神症状，一旦出现应评估是否停药；阿司匹林敏感的患者用药期间仍应避免服用阿司匹林及其他非甾体抗炎药。',
'过量可出现腹痛、嗜睡、口渴、头痛、呕吐及精神运动性活动亢进。应对症支持治疗，尚不明确能否经透析清除。',
'孕妇仅在明确需要时使用（妊娠B类）。可能进入乳汁，哺乳期妇女慎用。',
'本片剂适用于15岁以上患者；6～14岁儿童宜用5mg咀嚼片，2～5岁儿童宜用4mg咀嚼片或颗粒剂。',
'老年人无需调整剂量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010803', 80);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H0113', 80);
