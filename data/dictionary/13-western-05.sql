-- Western drugs, IDs 258 to 275: digestive-system and urinary-system drugs.
-- Each drug has one row in XYIndex, druginfo and XYDetail, and one or more rows in
-- CategoryLink (codes of the western tree).

-- 258 雷尼替丁
INSERT INTO XYIndex (ID, GenericName) VALUES (258, '雷尼替丁');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (258, '雷尼替丁', 'lntd');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (258,
'化学药品说明书',
'盐酸雷尼替丁片：0.15g（按雷尼替丁计）' || CHAR(13) || CHAR(10) || '胶囊：0.15g' || CHAR(13) || CHAR(10) || '注射液：2ml:50mg',
'片剂为薄膜衣片或糖衣片；胶囊内容物为类白色至淡黄色粉末；注射液为无色或微黄色澄明液体。',
'主要成分为盐酸雷尼替丁，为H2受体拮抗剂。',
'竞争性阻断胃壁细胞组胺H2受体，抑制基础胃酸及组胺、五肽胃泌素、食物刺激引起的胃酸分泌，降低胃蛋白酶活性；作用较西咪替丁强，对肝药酶影响小。',
'口服吸收约50%，1～3小时达血药峰浓度；消除半衰期约2～3小时，主要以原形经肾排泄，肾功能不全时半衰期延长。',
'十二指肠溃疡、胃溃疡、反流性食管炎、卓-艾综合征及其他高胃酸分泌疾病；注射剂用于上消化道出血（消化性溃疡、应激性溃疡、急性胃黏膜病变）及手术麻醉前给药预防吸入性肺炎。',
'口服：活动性溃疡一次0.15g，一日2次（早晚餐时），或0.3g睡前顿服，疗程4～8周；维持治疗一次0.15g，睡前服。反流性食管炎一次0.15g，一日2次，疗程8周。卓-艾综合征宜大剂量，一日0.6～1.2g。注射：上消化道出血一次50mg，稀释后缓慢静脉注射或静脉滴注，每6～8小时1次。肌酐清除率低于50ml/min者剂量减半。',
'头痛、头晕、乏力、腹泻、便秘、皮疹；偶见氨基转移酶升高、可逆性精神错乱（老年或重症患者）、心动过缓、粒细胞及血小板减少；罕见过敏反应、男性乳房发育。',
'对本品过敏者禁用；孕妇及哺乳期妇女禁用；8岁以下儿童禁用。',
'用药前应排除胃恶性肿瘤；肝肾功能不全者慎用并减量；急性卟啉病史者避免使用；静脉注射速度过快可致心动过缓；长期使用可能掩盖胃癌症状。杂质风险：2019年起多国在雷尼替丁原料药和制剂中检出N-亚硝基二甲胺（NDMA，可能的人类致癌物）超过可接受限度，且含量可随贮存时间和温度升高而增加，国内外均有相关批次召回，美国FDA于2020年4月要求所有雷尼替丁产品撤市。宜优先选用其他抑酸药，使用时应关注产品召回信息。',
'过量可致肌肉震颤、呕吐、呼吸加快，应对症支持治疗，可经血液透析清除。',
'可透过胎盘并可分泌入乳汁，孕妇及哺乳期妇女禁用。',
'8岁以下儿童禁用。',
'老年人肝肾功能减退，应减量，注意精神错乱等中枢神经系统反应。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010901', 258);

-- 259 复方氢氧化铝
INSERT INTO XYIndex (ID, GenericName) VALUES (259, '复方氢氧化铝');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (259, '复方氢氧化铝', 'ffqyhl');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (259,
'化学药品说明书',
'片剂：每片含氢氧化铝0.245g、三硅酸镁0.105g、颠茄流浸膏0.0026ml',
'本品为白色片。',
'本品为复方制剂，每片含氢氧化铝0.245g、三硅酸镁0.105g、颠茄流浸膏0.0026ml。',
'氢氧化铝和三硅酸镁为抗酸药，中和胃酸，缓解胃酸过多引起的症状；氢氧化铝有收敛作用，可致便秘，三硅酸镁有轻泻作用，两者合用可减少对排便的影响；颠茄流浸膏具抗胆碱作用，可解除胃肠平滑肌痉挛、抑制胃液分泌。',
'氢氧化铝及三硅酸镁在胃内与胃酸作用，少量铝、镁离子可被吸收，经肾排泄；颠茄所含生物碱可被吸收。',
'缓解胃酸过多引起的胃痛、胃灼热感（烧心）、反酸，也可用于慢性胃炎。',
'口服。成人一次2～4片，一日3次，餐前半小时或胃痛发作时嚼碎后服用。连续使用不得超过7日。',
'可见便秘、口干、视物模糊、排尿困难；长期大剂量服用可致低磷血症、骨软化；肾功能不全者长期使用可致铝蓄积。',
'阑尾炎、急腹症患者禁用；对本品过敏者禁用。',
'肾功能不全、长期便秘、青光眼、前列腺增生、心动过速者慎用；因能妨碍磷的吸收，不宜长期大剂量使用；与四环素类、喹诺酮类、铁剂、地高辛等合用时应间隔1～2小时服用；连续使用7日症状未缓解应咨询医师。',
'过量可致便秘、肠梗阻及抗胆碱中毒症状，应对症处理。',
'孕妇妊娠前3个月慎用；哺乳期妇女慎用。',
'儿童用量请咨询医师或药师，儿童必须在成人监护下使用。',
'老年人长期服用可致骨质疏松，慎用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010901', 259);

-- 260 乳酶生
INSERT INTO XYIndex (ID, GenericName) VALUES (260, '乳酶生');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (260, '乳酶生', 'rms');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (260,
'化学药品说明书',
'片剂：0.15g、0.3g',
'本品为白色或淡黄色片。',
'主要成分为乳酶生（表飞鸣），为活肠球菌的干燥制剂，每克含活肠球菌数不低于300万个。',
'活菌制剂，在肠内分解糖类生成乳酸，使肠内酸度增高，抑制肠内腐败菌的繁殖，减少肠内发酵和产气，从而调节肠道菌群。',
'口服后在肠道内定植繁殖发挥作用，不被吸收。',
'消化不良、肠内过度发酵、腹胀及小儿饮食失调所引起的腹泻、绿便等。',
'口服，餐前服用。成人一次0.3～0.9g，一日3次。',
'偶见皮疹等过敏反应。',
'对本品过敏者禁用。',
'本品为活菌制剂，不宜与抗菌药物、吸附剂（如药用炭）、鞣酸蛋白、铋剂、酊剂合用，以免杀灭或减弱活菌；如需合用应间隔3小时；不宜用热水送服；宜冷藏保存。',
'尚不明确。',
'孕妇及哺乳期妇女可在医师指导下使用。',
'儿童按年龄减量：5岁以下一次0.1～0.3g，5岁以上一次0.3～0.6g，一日3次。',
'老年人可按成人剂量使用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010902', 260);

-- 261 胰酶
INSERT INTO XYIndex (ID, GenericName) VALUES (261, '胰酶');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (261, '胰酶', 'ym');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (261,
'化学药品说明书',
'肠溶片：0.3g、0.5g' || CHAR(13) || CHAR(10) || '肠溶胶囊：0.15g（含胰脂肪酶10000单位）',
'肠溶片为肠溶衣片；肠溶胶囊内容物为微粒。',
'主要成分为胰酶，由猪、羊或牛胰脏提取，含胰脂肪酶、胰蛋白酶和胰淀粉酶。',
'补充外源性胰酶，在肠道中消化脂肪、蛋白质和淀粉，促进营养物质的消化吸收。肠溶剂型可防止胃酸破坏，在十二指肠内释放。',
'口服后在小肠内释放并发挥消化作用，基本不被吸收。',
'胰腺外分泌功能不足所致的消化不良（如慢性胰腺炎、胰腺切除术后、囊性纤维化）；消化不良、食欲减退。',
'口服，餐前或进餐时服用，整片（粒）吞服，不可嚼碎。肠溶片：成人一次0.3～1g，一日3次。胰腺外分泌功能不足者剂量根据粪便脂肪含量和症状个体化调整。',
'偶见腹泻、便秘、恶心、腹部不适、皮疹；大剂量可致高尿酸血症；囊性纤维化患者大剂量长期使用可致纤维化结肠病。',
'对本品或猪、牛、羊蛋白过敏者禁用；急性胰腺炎早期及慢性胰腺炎急性发作期患者禁用。',
'本品在酸性环境中易被破坏，须整片吞服；不宜与酸性药物同服；与等量碳酸氢钠同服可增强疗效；避免药粉接触口腔黏膜，以免引起溃疡。',
'过量可致高尿酸血症和高尿酸尿症，应停药并对症处理。',
'孕妇及哺乳期妇女用药应在医师指导下进行。',
'儿童按年龄和体重减量，胰腺外分泌功能不足者应在专科医师指导下使用。',
'老年人可按成人剂量使用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010902', 261);

-- 262 颠茄
INSERT INTO XYIndex (ID, GenericName) VALUES (262, '颠茄');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (262, '颠茄', 'dq');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (262,
'化学药品说明书',
'颠茄片：每片含颠茄浸膏10mg' || CHAR(13) || CHAR(10) || '颠茄酊：含生物碱以莨菪碱计为0.028%～0.032%',
'片剂为糖衣片或薄膜衣片；酊剂为棕红色或棕绿色液体。',
'主要成分为颠茄浸膏（颠茄酊），含莨菪碱、东莨菪碱等颠茄生物碱。',
'颠茄生物碱为M胆碱受体阻断药，解除胃肠道平滑肌痉挛，抑制腺体分泌；作用与阿托品相似但较弱。',
'口服后生物碱在胃肠道吸收，作用持续约4小时，主要在肝内代谢，经肾排泄。',
'胃及十二指肠溃疡，胃肠道、肾、胆绞痛等。',
'口服。颠茄片：成人一次10mg（1片），疼痛时服用，必要时4小时后可重复1次，一日不超过3片。颠茄酊：一次0.3～1ml，一日3次；极量一次1.5ml，一日4.5ml。',
'口干、便秘、出汗减少、视物模糊、心悸、排尿困难、皮肤潮红；大剂量可致中枢兴奋症状。',
'青光眼、前列腺增生、高热患者禁用；对本品过敏者禁用。',
'心动过速、反流性食管炎、溃疡性结肠炎、肠梗阻、重症肌无力患者慎用；用药后避免驾驶；腹痛原因不明者应先明确诊断。',
'过量可致瞳孔散大、皮肤干燥潮红、高热、心动过速、谵妄、幻觉、惊厥，应洗胃、对症支持治疗，必要时用毛果芸香碱或新斯的明对抗外周症状。',
'孕妇慎用。哺乳期妇女慎用（可抑制乳汁分泌）。',
'儿童对本品敏感，应慎用，剂量按年龄或体重酌减。',
'老年人易发生抗胆碱不良反应，尤其前列腺增生和青光眼，应慎用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010903', 262);

-- 263 山莨菪碱
INSERT INTO XYIndex (ID, GenericName) VALUES (263, '山莨菪碱');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (263, '山莨菪碱', 'sldj');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (263,
'化学药品说明书',
'氢溴酸山莨菪碱片：5mg、10mg' || CHAR(13) || CHAR(10) || '注射液：1ml:2mg、1ml:5mg、1ml:10mg、1ml:20mg',
'片剂为白色片；注射液为无色澄明液体。',
'主要成分为氢溴酸山莨菪碱（654-2），为M胆碱受体阻断药。',
'M胆碱受体阻断药，能松弛平滑肌，解除血管痉挛（尤其微血管），改善微循环；抑制腺体分泌和散瞳作用较阿托品弱，中枢作用很弱。',
'口服吸收较差，注射后迅速起效，作用维持约2～3小时；消除半衰期约40分钟，主要以原形经肾排泄，无蓄积。',
'胃肠道绞痛、胆道痉挛；感染中毒性休克（改善微循环）；有机磷中毒的辅助治疗；血管性疾病、眩晕病等。',
'口服：成人一次5～10mg，一日3次。肌内注射或静脉注射：一般慢性疾病一次5～10mg，一日1～2次；绞痛一次5～10mg；感染中毒性休克静脉注射，成人一次10～40mg，需要时每隔10～30分钟重复给药，情况不见好转可加量，好转后逐渐延长给药间隔直至停药。',
'口干、面部潮红、视物模糊、心率加快、排尿困难；大剂量可致兴奋、烦躁、谵语、惊厥。',
'颅内压增高、脑出血急性期、青光眼、幽门梗阻、肠梗阻、前列腺增生患者禁用；对本品过敏者禁用。',
'严重心力衰竭、心律失常、反流性食管炎、溃疡性结肠炎患者慎用；用于休克时应补足血容量；静脉滴注过程中出现排尿困难可肌内注射新斯的明解除。',
'过量可致抗胆碱中毒表现，应对症处理，可用新斯的明或毛果芸香碱对抗外周症状。',
'孕妇及哺乳期妇女慎用。',
'儿童口服一次0.1～0.2mg/kg，一日3次；感染中毒性休克静脉注射一次0.3～2mg/kg，用法同成人。',
'老年人慎用，注意尿潴留和眼压升高。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010903', 263);

-- 264 阿托品
INSERT INTO XYIndex (ID, GenericName) VALUES (264, '阿托品');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (264, '阿托品', 'atp');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (264,
'化学药品说明书',
'硫酸阿托品片：0.3mg' || CHAR(13) || CHAR(10) || '硫酸阿托品注射液：1ml:0.5mg、1ml:1mg、1ml:5mg、2ml:10mg' || CHAR(13) || CHAR(10) || '硫酸阿托品眼用凝胶：1%' || CHAR(13) || CHAR(10) || '硫酸阿托品眼膏：1%',
'片剂为白色片；注射液为无色澄明液体；眼用凝胶为无色透明凝胶。',
'主要成分为硫酸阿托品，为M胆碱受体阻断药。',
'竞争性阻断M胆碱受体：解除平滑肌痉挛（胃肠道最明显），抑制腺体分泌，扩大瞳孔、升高眼压、调节麻痹，解除迷走神经对心脏的抑制使心率加快，大剂量扩张小血管、改善微循环，并兴奋中枢。可对抗有机磷酸酯类中毒的毒蕈碱样症状。',
'口服吸收迅速，1小时达血药峰浓度；注射后迅速起效，作用维持4～6小时；可透过血脑屏障和胎盘；消除半衰期约2～4小时，部分在肝内代谢，约半数以原形经肾排泄。滴眼后扩瞳作用可持续7～10日，调节麻痹持续7～12日。',
'各种内脏绞痛；全身麻醉前给药以减少腺体分泌；迷走神经过度兴奋所致的窦性心动过缓、房室传导阻滞等缓慢型心律失常；抗休克（改善微循环）；解救有机磷酸酯类中毒；眼科用于虹膜睫状体炎、散瞳验光（儿童）及检查眼底。',
'口服：成人一次0.3～0.6mg，一日3次；极量一次1mg，一日3mg。皮下、肌内或静脉注射：一次0.3～0.5mg，一日0.5～3mg；极量一次2mg。缓慢型心律失常：静脉注射一次0.5～1mg，按需每1～2小时1次，最大量2mg。有机磷中毒：轻度一次1～2mg，中度一次2～4mg，重度一次5～10mg，静脉注射，每10～30分钟重复，直至达到“阿托品化”后减量维持。眼用：一日1～3次，每次1滴或适量涂于结膜囊。',
'口干、便秘、少汗、皮肤潮红、视物模糊、畏光、心悸、排尿困难；剂量增大可致体温升高、心动过速、烦躁、谵妄、幻觉、惊厥；眼用后可致畏光、视近物模糊、眼压升高。',
'青光眼及前列腺增生者禁用；高热者禁用；对本品过敏者禁用。以上禁忌在有机磷中毒抢救时为相对禁忌。',
'脑损害（尤其儿童）、心脏病（特别是心律失常、充血性心力衰竭、冠心病、二尖瓣狭窄）、反流性食管炎、溃疡性结肠炎、唐氏综合征患者慎用；有机磷中毒时应与胆碱酯酶复能剂合用，注意防止阿托品中毒；滴眼后应压迫内眦部泪囊区，以免吸收中毒。阿托品原料药属医疗用毒性药品；按国家规定，西药毒性药品除亚砷酸注射液和A型肉毒毒素制剂外仅指原料药，本品制剂不按毒性药品管理，但剂量安全范围窄，应严格掌握用量。',
'过量可致阿托品中毒：瞳孔散大、皮肤干燥潮红、高热、心动过速、谵妄、幻觉、抽搐，严重者昏迷、呼吸麻痹。应停药、洗胃、降温，可用毛果芸香碱或新斯的明对抗外周症状，严重者在监护下使用毒扁豆碱，兴奋症状可用小剂量地西泮。',
'可透过胎盘，孕妇静脉注射可使胎儿心动过速，孕妇用药应权衡利弊（妊娠C类）。可分泌入乳汁并抑制泌乳，哺乳期妇女慎用。',
'儿童皮下注射一次0.01～0.02mg/kg，一日2～3次；婴幼儿对本品毒性反应极敏感，特别是痉挛性麻痹与脑损伤的小儿，反应更强，环境温度较高时易出现体温急骤升高，应严密观察。儿童散瞳验光用眼用凝胶或眼膏，一日1～2次，连用3日。',
'老年人易发生抗胆碱不良反应，特别是排尿困难、便秘、口干，且可诱发未经诊断的青光眼，应慎用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010903', 264);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011802', 264);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H012203', 264);

-- 265 甲氧氯普胺
INSERT INTO XYIndex (ID, GenericName) VALUES (265, '甲氧氯普胺');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (265, '甲氧氯普胺', 'jylpa');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (265,
'化学药品说明书',
'片剂：5mg、10mg' || CHAR(13) || CHAR(10) || '注射液：1ml:10mg',
'片剂为白色片；注射液为无色澄明液体。',
'主要成分为甲氧氯普胺（胃复安），为多巴胺D2受体拮抗剂。',
'阻断延髓催吐化学感受区多巴胺D2受体而产生强大的中枢性止吐作用；阻断胃肠道多巴胺受体，增强胃窦收缩，协调胃与十二指肠运动，加速胃排空，增加食管下括约肌张力。',
'口服吸收迅速，0.5～1小时起效，生物利用度约80%；肌内注射10～15分钟起效，静脉注射1～3分钟起效，作用持续1～2小时；可透过血脑屏障和胎盘；消除半衰期约4～6小时，主要经肾排泄。',
'各种原因引起的恶心、呕吐（如化疗、放疗、手术后、药物所致）；糖尿病性胃轻瘫、胃排空延迟；反流性食管炎；残胃排空延迟症、迷走神经切除后胃排空延缓。',
'口服：成人一次5～10mg，一日3次，餐前30分钟服用。肌内或静脉注射：成人一次10～20mg，一日剂量不超过0.5mg/kg。疗程一般不超过5日（以减少迟发性运动障碍风险）。肾功能不全者剂量减半。',
'嗜睡、倦怠、头晕、烦躁不安；锥体外系反应（急性肌张力障碍，儿童和青年多见；长期使用可致迟发性运动障碍）；泌乳、月经紊乱、男性乳房发育；便秘、腹泻；偶见抗精神病药恶性综合征。',
'对普鲁卡因或普鲁卡因胺过敏者禁用；癫痫患者禁用；胃肠道出血、机械性肠梗阻或穿孔者禁用；嗜铬细胞瘤患者禁用；因化疗或放疗而呕吐的乳腺癌患者禁用；抗精神病药致迟发性运动障碍史者禁用；1岁以下婴儿禁用。',
'肝肾功能不全者慎用并减量；不宜与吩噻嗪类等抗精神病药合用；注射给药可致直立性低血压；出现锥体外系反应应停药，可用抗胆碱药或苯海拉明处理；用药期间避免驾驶。',
'过量可致深度昏睡、神志不清、肌肉痉挛（如颈部及背部肌肉痉挛、手足抽搐、张口困难）、抗精神病药恶性综合征。应停药、对症治疗，锥体外系反应用抗胆碱药、抗帕金森病药或苯海拉明。',
'孕妇不宜使用。可分泌入乳汁，哺乳期妇女不宜使用。',
'1岁以下婴儿禁用。儿童易发生锥体外系反应，一般不宜使用；确需使用时一次0.1～0.15mg/kg，一日不超过0.5mg/kg，疗程不超过5日。',
'老年人长期大剂量使用易出现锥体外系症状及迟发性运动障碍，应减量并缩短疗程。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010903', 265);

-- 266 开塞露
INSERT INTO XYIndex (ID, GenericName) VALUES (266, '开塞露');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (266, '开塞露', 'ksl');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (266,
'化学药品说明书',
'含甘油：20ml' || CHAR(13) || CHAR(10) || '含山梨醇：20ml',
'本品为无色或几乎无色的透明或澄明黏稠液体。',
'主要成分为甘油（含量52.8%～58.3%）或山梨醇（含量45%～50%），含山梨醇者另含硫酸镁。',
'高渗性润滑性泻药，注入直肠后能润滑并刺激肠壁，软化粪便，引起排便反射，使粪便易于排出。',
'经直肠给药局部发挥作用，几乎不吸收，一般用药后数分钟至半小时起效。',
'便秘，尤适用于老年体弱及小儿便秘的临时治疗。',
'直肠给药。将容器顶端刺破或剪开，涂以少许油脂，缓慢插入肛门，将药液挤入直肠内。成人一次20ml；儿童一次10ml。',
'偶见局部刺激、灼热感；大量或反复使用可致直肠黏膜刺激。',
'对本品过敏者禁用；肠梗阻、急腹症者禁用。',
'刺破或剪开后的注药导管开口应光滑，以免擦伤肛门或直肠；不宜长期使用，以免依赖；本品仅用于临时缓解，便秘持续者应查明原因。',
'尚不明确。',
'孕妇及哺乳期妇女可在医师指导下使用。',
'儿童一次10ml，应在成人监护下使用；婴幼儿用量遵医嘱。',
'老年体弱者可按成人剂量使用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010904', 266);

-- 267 联苯双酯
INSERT INTO XYIndex (ID, GenericName) VALUES (267, '联苯双酯');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (267, '联苯双酯', 'lbsz');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (267,
'化学药品说明书',
'滴丸：1.5mg' || CHAR(13) || CHAR(10) || '片剂：25mg',
'滴丸为淡黄色或黄色滴丸；片剂为白色片。',
'主要成分为联苯双酯，为合成五味子丙素的中间体。',
'降低血清丙氨酸氨基转移酶（ALT）的作用明显而迅速，对肝细胞有一定保护作用，可减轻四氯化碳等所致的肝损伤；但对肝组织病理改变的改善作用有限，停药后ALT可反跳。',
'口服吸收约30%，主要分布于肝脏；在肝内代谢，经粪便和尿排泄。',
'慢性迁延型肝炎伴血清丙氨酸氨基转移酶（ALT）升高者；化学药物所致的ALT升高。',
'口服。滴丸：成人一次5丸（7.5mg），一日3次，必要时一次6～10丸，一日3次，连服3个月；ALT正常后改为一次5丸，一日3次，连服3个月。片剂：一次25～50mg，一日3次。',
'个别患者可见口干、轻度恶心、皮疹；偶见黄疸及ALT反跳。',
'对本品过敏者禁用；孕妇及哺乳期妇女禁用；肝硬化患者禁用。',
'停药应逐渐减量，以免ALT反跳；慢性活动性肝炎患者慎用；用药期间定期检查肝功能；ALT降低不代表肝病好转，需综合判断。',
'尚不明确。',
'孕妇及哺乳期妇女禁用。',
'儿童用药应在医师指导下按体重减量，一次0.5mg/kg，一日3次。',
'老年人可按成人剂量使用，注意观察。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010905', 267);

-- 268 甘草酸二铵
INSERT INTO XYIndex (ID, GenericName) VALUES (268, '甘草酸二铵');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (268, '甘草酸二铵', 'gcsea');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (268,
'化学药品说明书',
'胶囊：50mg' || CHAR(13) || CHAR(10) || '肠溶胶囊：50mg' || CHAR(13) || CHAR(10) || '注射液：10ml:50mg',
'胶囊内容物为白色或类白色粉末；注射液为无色至微黄色澄明液体。',
'主要成分为甘草酸二铵，为甘草有效成分的提取物。',
'具有抗炎、保护肝细胞膜及改善肝功能的作用，可减轻肝脏炎症、降低血清氨基转移酶；有类似糖皮质激素的作用而无明显皮质激素样不良反应。',
'口服吸收后主要分布于肝脏，在体内代谢为甘草次酸，经胆汁排泄，存在肝肠循环；血浆蛋白结合率高。',
'伴有丙氨酸氨基转移酶升高的急、慢性病毒性肝炎。',
'口服：一次150mg，一日3次。静脉滴注：一次150mg，以10%葡萄糖注射液250ml稀释后缓慢滴注，一日1次。',
'可见纳差、恶心、呕吐、腹胀，皮肤瘙痒、荨麻疹，头痛、头晕，胸闷、心悸；可致假性醛固酮增多症，表现为高血压、水钠潴留、低钾血症。',
'严重低钾血症、高钠血症、高血压、心力衰竭、肾功能衰竭患者禁用；对本品过敏者禁用。',
'用药期间定期监测血压、血钾、血钠；未经稀释不得静脉注射；与利尿药合用可加重低钾血症；老年人慎用。',
'过量可致假性醛固酮增多症加重，应停药并纠正电解质紊乱。',
'孕妇不宜使用。哺乳期妇女用药应权衡利弊。',
'新生儿、婴幼儿用药的安全性尚未确立；儿童用量应遵医嘱。',
'老年人易发生高血压、低钾血症，应慎用并监测。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010905', 268);

-- 269 双歧杆菌三联活菌
INSERT INTO XYIndex (ID, GenericName) VALUES (269, '双歧杆菌三联活菌');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (269, '双歧杆菌三联活菌', 'sqgjslhj');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (269,
'化学药品说明书',
'胶囊：0.21g（含活菌数不低于1.0×10⁷CFU）' || CHAR(13) || CHAR(10) || '散剂：1g',
'胶囊内容物为白色或类白色粉末；散剂为白色或类白色粉末。',
'主要成分为长型双歧杆菌、嗜酸乳杆菌和粪肠球菌三种活菌。',
'由人体肠道正常菌群中的三种有益菌组成，可直接补充正常生理菌群，抑制肠道中对人体具有潜在危害的菌类，调节肠道菌群失衡，减少肠源性毒素的产生和吸收。',
'口服后在肠道内定植、繁殖而发挥作用，不被吸收。',
'肠道菌群失调引起的急、慢性腹泻，便秘；亦可用于治疗轻、中型急性腹泻，慢性腹泻及消化不良、腹胀。',
'口服，餐后半小时用温水（不超过40℃）送服。胶囊：成人一次2～4粒，一日2次，重症可加倍。',
'尚未见明显不良反应，偶见腹胀、皮疹等。',
'对本品过敏者禁用。',
'本品为活菌制剂，应冷藏（2～8℃）保存；不宜用热水送服；不宜与抗菌药物同服，必须合用时应间隔2～3小时；不宜与铋剂、鞣酸、药用炭、酊剂等合用。',
'尚不明确。',
'孕妇及哺乳期妇女可在医师指导下使用。',
'儿童用量酌减：1岁以下一次半包（散剂），1～5岁一次1包，6岁以上一次2包，一日3次；婴幼儿服用胶囊时可剥开胶囊，将内容物溶于温开水或温牛奶中服用。',
'老年人可按成人剂量使用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010906', 269);

-- 270 地衣芽孢杆菌活菌
INSERT INTO XYIndex (ID, GenericName) VALUES (270, '地衣芽孢杆菌活菌');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (270, '地衣芽孢杆菌活菌', 'dyybgjhj');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (270,
'化学药品说明书',
'胶囊：0.25g（含活菌数不低于2.5×10⁸CFU）' || CHAR(13) || CHAR(10) || '颗粒：0.5g',
'胶囊内容物为白色或类白色粉末；颗粒为类白色至淡黄色颗粒。',
'主要成分为地衣芽孢杆菌活菌。',
'以活菌进入肠道后，对葡萄球菌、酵母样菌等致病菌有拮抗作用，而对双歧杆菌、乳杆菌等有益菌有促进生长作用，从而调整菌群失调；并可促使机体产生抗菌活性物质、杀灭致病菌。',
'口服后在肠道内发挥作用，不被吸收。',
'细菌或真菌引起的急、慢性肠炎，腹泻；也可用于其他原因引起的胃肠道菌群失调的防治。',
'口服。成人一次0.5g（2粒），一日3次；首次加倍。',
'超剂量服用可见便秘。',
'对本品过敏者禁用。',
'服用本品时应停用其他抗菌药物，或间隔3小时服用；不宜用热水送服；铋剂、鞣酸、药用炭、酊剂等能抑制、吸附活菌，不能并用。',
'超剂量服用可见便秘，停药后可自行缓解。',
'孕妇及哺乳期妇女可在医师指导下使用。',
'儿童一次0.25g（1粒），一日3次，首次加倍；婴幼儿可打开胶囊，将药粉加入少量温开水或奶液中混合后服用。',
'老年人可按成人剂量使用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010906', 270);

-- 271 柳氮磺吡啶
INSERT INTO XYIndex (ID, GenericName) VALUES (271, '柳氮磺吡啶');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (271, '柳氮磺吡啶', 'ldhbd');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (271,
'化学药品说明书',
'肠溶片：0.25g' || CHAR(13) || CHAR(10) || '栓剂：0.5g',
'肠溶片为肠溶衣片，除去包衣后显棕黄色；栓剂为棕黄色栓。',
'主要成分为柳氮磺吡啶，为磺胺吡啶与5-氨基水杨酸的偶氮化合物。',
'口服后在结肠被细菌偶氮还原酶分解为5-氨基水杨酸和磺胺吡啶；5-氨基水杨酸在肠壁局部抑制前列腺素和白三烯合成，发挥抗炎和免疫抑制作用；磺胺吡啶有一定抗菌作用并参与类风湿关节炎的疗效。',
'口服后少量在小肠吸收，大部分在结肠分解；磺胺吡啶大部分被吸收，经肝乙酰化后由肾排泄，5-氨基水杨酸大部分随粪便排出。',
'溃疡性结肠炎（轻至中度）的治疗及缓解期维持；重度溃疡性结肠炎的辅助治疗；克罗恩病（结肠型）；类风湿关节炎及强直性脊柱炎。',
'口服。溃疡性结肠炎：成人初始一日2～3g，分3～4次服用，无明显不适者可渐增至一日4～6g，症状缓解后逐渐减量至维持量一日1.5～2g。类风湿关节炎：一日2g，分2次服用，从小剂量开始逐渐递增。栓剂：重症一次0.5g，一日2～3次，直肠给药。',
'恶心、呕吐、食欲减退、头痛、发热；皮疹，严重者可致剥脱性皮炎、Stevens-Johnson综合征；粒细胞减少、溶血性贫血（葡萄糖-6-磷酸脱氢酶缺乏者）、巨幼细胞贫血；肝损害；可致男性精子减少和可逆性不育；尿液、皮肤可呈橘黄色。',
'对磺胺类及水杨酸类过敏者禁用；肠梗阻或泌尿系统梗阻患者禁用；急性间歇性卟啉病患者禁用；2岁以下儿童禁用。',
'用药期间多饮水，保持足够尿量；定期检查血常规、肝功能和尿常规；葡萄糖-6-磷酸脱氢酶缺乏、肝肾功能不全、血卟啉病、失水、休克、支气管哮喘患者慎用；可使隐形眼镜着色。',
'过量可致恶心、呕吐、嗜睡、抽搐，应洗胃、碱化尿液、大量补液并对症处理。',
'可透过胎盘，孕妇用药应权衡利弊，临近分娩时可能增加新生儿核黄疸风险；用药期间宜补充叶酸（妊娠B类，临近分娩时为D类）。少量分泌入乳汁，哺乳早产儿、黄疸或葡萄糖-6-磷酸脱氢酶缺乏的乳儿时应避免使用。',
'2岁以下儿童禁用。2岁以上儿童初始一日40～60mg/kg，分3～6次服用；维持量一日30mg/kg，分3～4次。',
'老年人易发生严重皮疹、骨髓抑制及肾损害，应慎用并监测血常规。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010908', 271);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010402', 271);

-- 272 美沙拉嗪
INSERT INTO XYIndex (ID, GenericName) VALUES (272, '美沙拉嗪');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (272, '美沙拉嗪', 'mslq');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (272,
'化学药品说明书',
'肠溶片：0.25g、0.4g、0.5g' || CHAR(13) || CHAR(10) || '缓释颗粒：0.5g、1g' || CHAR(13) || CHAR(10) || '栓剂：0.25g、0.5g、1g' || CHAR(13) || CHAR(10) || '灌肠液：60g:4g',
'肠溶片为肠溶衣片；缓释颗粒为灰白色或淡黄色颗粒；栓剂为类白色至淡黄色栓。',
'主要成分为美沙拉嗪（5-氨基水杨酸）。',
'在肠黏膜局部发挥抗炎作用，抑制前列腺素及白三烯的合成，清除自由基，抑制炎症细胞的趋化；不含磺胺吡啶，不良反应较柳氮磺吡啶少。',
'肠溶或缓释制剂在回肠末端和结肠释放，局部浓度高；吸收部分在肠黏膜和肝内乙酰化，主要经肾排泄。',
'溃疡性结肠炎的急性发作治疗及缓解期维持；克罗恩病急性发作。栓剂用于溃疡性直肠炎，灌肠液用于远端结肠炎。',
'口服，整片吞服。溃疡性结肠炎急性期：成人一日2～4g，分3～4次服用；维持治疗一日1.5～2g。缓释颗粒：一日4g，分次或一次服用，维持量一日2g。栓剂：一次0.5～1g，一日1～2次，直肠给药。灌肠液：一次4g，睡前灌肠。',
'头痛、腹泻、腹痛、恶心、呕吐、皮疹；偶见急性不耐受综合征（腹痛、腹泻加重、发热）；罕见胰腺炎、心肌炎或心包炎、肝炎、间质性肾炎、血细胞减少。',
'对水杨酸类或本品过敏者禁用；严重肝、肾功能损害者禁用；胃或十二指肠溃疡患者禁用；出血倾向者禁用；2岁以下儿童禁用。',
'用药前及用药期间定期检查肾功能、尿常规及血常规；出现急性不耐受症状应停药；对柳氮磺吡啶过敏者慎用；肺功能受损（如哮喘）患者慎用。',
'过量可出现水杨酸类中毒症状，应对症支持治疗。',
'孕妇用药应权衡利弊，可在医师指导下使用（妊娠B类）。少量分泌入乳汁，有乳儿腹泻的报道，哺乳期妇女慎用。',
'2岁以下儿童禁用。2岁以上儿童剂量按体重计算，急性期一日30～50mg/kg，分次服用，应在医师指导下使用。',
'老年人应监测肾功能，慎用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010908', 272);

-- 273 氨苯蝶啶
INSERT INTO XYIndex (ID, GenericName) VALUES (273, '氨苯蝶啶');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (273, '氨苯蝶啶', 'abdd');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (273,
'化学药品说明书',
'片剂：50mg',
'本品为黄色片。',
'主要成分为氨苯蝶啶，为保钾利尿药。',
'直接抑制远曲小管末端和集合管的钠通道，减少钠重吸收和钾分泌，产生排钠保钾利尿作用；利尿作用较弱，不依赖醛固酮。',
'口服吸收约30%～70%，2小时起效，6小时达高峰，作用持续7～9小时；消除半衰期约1.5～2小时，在肝内代谢，经肾和胆汁排泄。',
'水肿性疾病，如充血性心力衰竭、肝硬化腹水、肾病综合征等，以及糖皮质激素治疗过程中发生的水钠潴留，常与排钾利尿药合用；亦用于特发性水肿。',
'口服。成人开始一日25～100mg，分2次服用，与其他利尿药合用时剂量可减少；维持阶段可改为隔日疗法；一日最大剂量不超过300mg。餐后服用可减少胃肠道反应。',
'高钾血症最常见；恶心、呕吐、腹泻；头晕、头痛；偶见低钠血症、光敏感、皮疹、血小板减少、巨幼细胞贫血；可致肾结石及间质性肾炎。',
'高钾血症患者禁用；严重肾功能不全（无尿）者禁用；对本品过敏者禁用。',
'用药期间监测血钾，避免补钾或与其他保钾药、血管紧张素转换酶抑制剂、血管紧张素Ⅱ受体拮抗剂合用；肝功能不全、糖尿病、痛风、肾结石病史者慎用；可使尿液呈淡蓝色荧光。',
'过量可致高钾血症、恶心、呕吐、乏力，应停药、监测心电图并纠正高钾血症。',
'孕妇用药应权衡利弊（妊娠C类）。可分泌入乳汁，哺乳期妇女慎用。',
'儿童开始一日2～4mg/kg或按体表面积120mg/m²，分2次服用，以后酌情调整，一日最大剂量不超过6mg/kg或300mg/m²。',
'老年人易发生高钾血症和肾功能损害，应慎用并监测血钾。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011001', 273);

-- 274 特拉唑嗪
INSERT INTO XYIndex (ID, GenericName) VALUES (274, '特拉唑嗪');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (274, '特拉唑嗪', 'tlzq');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (274,
'化学药品说明书',
'盐酸特拉唑嗪片：1mg、2mg、5mg' || CHAR(13) || CHAR(10) || '胶囊：1mg、2mg',
'本品为白色片或胶囊。',
'主要成分为盐酸特拉唑嗪，为选择性α1受体阻滞剂。',
'选择性阻断α1肾上腺素受体，松弛前列腺、膀胱颈平滑肌，降低尿道阻力，改善良性前列腺增生所致的排尿困难；同时扩张外周血管而降压。',
'口服吸收完全，生物利用度约90%，约1小时达血药峰浓度；消除半衰期约12小时，可每日给药1次；在肝内代谢，经胆汁和尿排泄。',
'良性前列腺增生引起的排尿障碍；轻、中度高血压。',
'口服，首次及加量时睡前服用。起始一次1mg，一日1次；良性前列腺增生根据疗效逐渐增至一次2～10mg，一日1次；高血压常用维持量一日1～5mg，最大一日20mg。如停药数日，应从1mg重新开始。',
'头晕、乏力、头痛、鼻塞、心悸、嗜睡；首剂现象（直立性低血压、晕厥），尤其首剂及加量时；外周水肿；偶见阴茎异常勃起。',
'对本品或其他喹唑啉类过敏者禁用；有晕厥史或排尿晕厥史者禁用。',
'首剂应从1mg睡前服用，服药后避免突然起立；服药后12小时内避免驾驶或危险作业；与其他降压药合用注意低血压；白内障手术中可致虹膜松弛综合征；用药前应排除前列腺癌。',
'过量可致严重低血压，应平卧并对症处理，必要时扩容和给予升压药。',
'孕妇用药应权衡利弊（妊娠C类）。哺乳期妇女慎用。',
'儿童用药的安全性和有效性尚未确立。',
'老年人对直立性低血压敏感，应从小剂量开始并缓慢加量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011002', 274);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H01070405', 274);

-- 275 腹膜透析液
INSERT INTO XYIndex (ID, GenericName) VALUES (275, '腹膜透析液');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (275, '腹膜透析液', 'fmtxy');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (275,
'化学药品说明书',
'乳酸盐腹膜透析液（含1.5%、2.5%、4.25%葡萄糖）：1000ml、2000ml',
'本品为无色或微黄色澄明液体。',
'本品为复方制剂，每1000ml含葡萄糖（以含水葡萄糖C6H12O6·H2O计）15g、25g或42.5g，氯化钠5.38g，乳酸钠4.48g，氯化钙0.257g，氯化镁0.0508g。',
'利用腹膜作为半透膜，通过弥散和渗透作用清除体内代谢废物（如尿素、肌酐）和过多的水分，纠正水、电解质及酸碱平衡紊乱；葡萄糖浓度越高，超滤脱水作用越强；乳酸盐在体内代谢为碳酸氢盐而纠正酸中毒。',
'透析液中的葡萄糖部分经腹膜吸收；乳酸被吸收后在肝内代谢；溶质按浓度梯度在血液与透析液之间交换。',
'急性和慢性肾衰竭；急性药物或毒物中毒；顽固性水肿、心力衰竭引起的体液过多；电解质紊乱及酸碱平衡失调。',
'经腹膜透析导管灌入腹腔。持续不卧床腹膜透析（CAPD）：成人一般每次2000ml，一日交换3～5次，每次留腹4～8小时；根据超滤需要选择葡萄糖浓度，多数患者使用1.5%或2.5%，需加强脱水时短期使用4.25%。具体方案由肾内科医师根据患者情况制定。',
'腹膜炎（最重要并发症）、导管出口处及隧道感染；腹痛、腹胀、疝气、渗漏；高血糖、高脂血症、体重增加；低钾血症、低蛋白血症；长期高浓度葡萄糖可致腹膜功能减退。',
'广泛肠粘连及肠梗阻、腹部皮肤广泛感染、腹腔内恶性肿瘤广泛转移、严重肺功能不全、近期腹部大手术者禁用；乳酸酸中毒者禁用；严重高乳酸血症患者禁用。',
'严格无菌操作，防止腹膜炎；透析液使用前应加温至37℃左右；注意液体是否澄明，包装破损或液体混浊时禁用；定期监测血糖、电解质、血浆蛋白及透析充分性；糖尿病患者注意血糖控制。',
'高渗透析液使用过多可致脱水、低血压及高血糖，应调整透析方案并对症处理。',
'孕妇腹膜透析应在专科医师指导下进行。哺乳期妇女可在医师指导下使用。',
'儿童按体表面积确定每次灌入量（一般每次800～1400ml/m²），由专科医师制定方案。',
'老年人可在医师指导下使用，注意血容量和心功能。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011003', 275);
