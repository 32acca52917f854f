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
