-- Western drugs, IDs 459 to 476: antileprotic, antimalarial and antifilarial drugs, neuromuscular and anticholinergic drugs, antidiarrhoeals, haemostatic, antidotes, ophthalmic diagnostic and topical preparations, ferrous succinate.
-- Each drug has one row in XYIndex, druginfo and XYDetail, and one or more rows in
-- CategoryLink (codes of the western tree).

-- 459 氯法齐明
INSERT INTO XYIndex (ID, GenericName) VALUES (459, '氯法齐明');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (459, '氯法齐明', 'lfqm');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (459,
'化学药品说明书',
'软胶囊：50mg',
'本品为软胶囊，内容物为暗红色或红棕色油状混悬液。',
'主要成分为氯法齐明，为吩嗪类抗麻风药。',
'与麻风分枝杆菌DNA结合，抑制其生长繁殖，对麻风分枝杆菌有缓慢杀菌作用；并具有抗炎作用，可用于治疗和预防麻风结节性红斑（Ⅱ型麻风反应）。',
'口服吸收个体差异大（约45%～62%），与食物同服可增加吸收；高度脂溶性，主要蓄积于脂肪组织和网状内皮系统，组织中浓度高，消除半衰期约70日；主要经胆汁和粪便排泄。',
'与利福平、氨苯砜联合治疗各型麻风病（多菌型）；治疗伴红斑结节麻风反应的麻风病；亦用于非结核分枝杆菌感染（按诊疗规范）。',
'口服，与食物或牛奶同服。多菌型麻风联合化疗：一次50mg，一日1次，另每月1次300mg（在监督下服用），与利福平、氨苯砜合用，疗程按世界卫生组织方案。麻风结节性红斑：一日100～300mg，分次服用，待反应控制后逐渐减量至一日100mg以下，一日剂量超过100mg时疗程不宜超过3个月。',
'皮肤及结膜红染至棕黑色色素沉着（可持续数月至数年）、皮肤干燥、鱼鳞样改变；尿液、汗液、泪液、乳汁呈红色；恶心、呕吐、腹痛、腹泻，大剂量长期使用可致肠道结晶沉积、严重腹痛甚至肠梗阻；偶见QT间期延长。',
'对本品过敏者禁用；严重肝、肾功能障碍及胃肠道疾患者禁用。',
'用药前应向患者说明皮肤着色问题；出现持续腹痛、腹泻应减量或停药；有胃肠道疾病史、肝功能损害者慎用；一日剂量超过100mg时应严密观察；与其他延长QT间期的药物合用应谨慎；皮肤着色可能诱发抑郁，应关注患者心理。',
'过量可致严重胃肠道症状，应停药并对症支持治疗。',
'可透过胎盘使胎儿皮肤着色，孕妇用药应权衡利弊（妊娠C类）。可分泌入乳汁使乳儿皮肤着色，哺乳期妇女用药应权衡利弊。',
'儿童按世界卫生组织儿童联合化疗方案减量使用，须在专科医师指导下使用。',
'老年人应注意胃肠道反应及心电图改变。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010113', 459);

-- 460 奎宁
INSERT INTO XYIndex (ID, GenericName) VALUES (460, '奎宁');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (460, '奎宁', 'kn');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (460,
'化学药品说明书',
'硫酸奎宁片：0.3g' || CHAR(13) || CHAR(10) || '二盐酸奎宁注射液：1ml:0.25g、1ml:0.5g、10ml:0.25g',
'片剂为白色片；注射液为无色澄明液体。',
'主要成分为硫酸奎宁（口服）或二盐酸奎宁（注射），为金鸡纳生物碱类抗疟药。',
'主要作用于红细胞内期疟原虫，能控制症状；对恶性疟的配子体无效；作用机制与氯喹相似，疗效较氯喹弱而毒性较大，主要用于耐氯喹或耐多药的恶性疟；并有解热、兴奋子宫平滑肌及抑制心肌等作用。',
'口服吸收迅速完全，1～3小时达血药峰浓度；血浆蛋白结合率约70%（疟疾患者更高）；消除半衰期约8.5～11小时，在肝内代谢，经肾排泄。',
'耐氯喹和耐多药的恶性疟，尤其是脑型恶性疟等重症疟疾（注射剂）；亦用于间日疟。',
'口服（硫酸奎宁）：成人一日1.8g，分次服用，疗程14日（或与其他抗疟药联合，疗程7日）。静脉滴注（二盐酸奎宁，用于重症疟疾）：成人一次5～10mg/kg（最高500mg），加入5%葡萄糖注射液或0.9%氯化钠注射液500ml中，4小时内滴完，12小时后重复1次，病情好转后改为口服。严禁静脉推注。',
'金鸡纳反应（耳鸣、头痛、恶心、呕吐、视力和听力减退，停药后多可恢复）；低血糖（静脉给药时明显）；心律失常、低血压（静脉滴注过快时）；葡萄糖-6-磷酸脱氢酶缺乏者可致急性溶血（黑尿热）；过敏反应、血小板减少；大剂量可致视力障碍甚至失明。',
'对本品过敏者禁用；孕妇禁用（可致流产）；葡萄糖-6-磷酸脱氢酶缺乏者禁用；视神经炎、耳鸣患者禁用；重症肌无力患者禁用；有黑尿热史者禁用。',
'静脉滴注须缓慢，严禁推注，用药期间监测血糖、心电图、血压；心房颤动及其他严重心脏病患者慎用；避免与其他延长QT间期的药物合用；月经期妇女慎用。',
'过量可致严重金鸡纳反应、视力和听力丧失、心律失常、低血压、惊厥，应洗胃、对症支持治疗，监测心电图和血糖。',
'可兴奋子宫并可致胎儿听神经损害，孕妇禁用。可分泌入乳汁，哺乳期妇女慎用。',
'儿童口服一日按体重30mg/kg，分3次服用；静脉滴注剂量按体重计算，一次5～10mg/kg（最高500mg），4小时内滴完，12小时后可重复，严禁静脉推注。',
'老年人应注意心脏毒性及听力、视力损害。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010201', 460);

-- 461 乙胺嗪
INSERT INTO XYIndex (ID, GenericName) VALUES (461, '乙胺嗪');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (461, '乙胺嗪', 'yaq');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (461,
'化学药品说明书',
'枸橼酸乙胺嗪片：50mg、100mg',
'本品为白色片。',
'主要成分为枸橼酸乙胺嗪（海群生），为哌嗪衍生物类抗丝虫药。',
'对班氏丝虫和马来丝虫的微丝蚴有强大的杀灭作用，对成虫也有一定作用；使微丝蚴肌肉超极化而麻痹，并改变其体表膜，使其易被宿主免疫系统清除。',
'口服吸收迅速，1～2小时达血药峰浓度，分布于除脂肪组织外的全身组织；消除半衰期约8小时，大部分经肾排泄，碱化尿液可减慢排泄。',
'班氏丝虫病、马来丝虫病和罗阿丝虫病；亦可用于热带嗜酸粒细胞增多症（按诊疗规范）。',
'口服。班氏丝虫病和马来丝虫病：一日0.6g，分2～3次服用，7日为一疗程，间隔1～2个月可应用2～3个疗程；或采用大剂量短程疗法（马来丝虫病一次1～1.5g夜间顿服），具体按当地防治方案执行。',
'本品毒性较低，可见食欲减退、恶心、呕吐、头晕、头痛、乏力、失眠；大量微丝蚴和成虫死亡释放异体蛋白可致过敏反应（发热、寒战、皮疹、淋巴结肿痛、关节痛、哮喘），马来丝虫病患者较明显；罗阿丝虫病患者可致脑病。',
'对本品过敏者禁用；活动性肺结核、严重心脏病、肝肾疾病、急性传染病患者应暂缓治疗；孕妇及哺乳期妇女应暂缓治疗。',
'治疗前应评估微丝蚴负荷，过敏反应明显者可合用抗组胺药或糖皮质激素；罗阿丝虫高负荷者慎用，以免诱发脑病；流行区蛔虫感染者宜先驱蛔。',
'过量可致恶心、呕吐、头痛、眩晕等，应对症处理。',
'孕妇及哺乳期妇女应暂缓治疗。',
'儿童一日按体重6mg/kg，分2～3次服用，疗程同成人。',
'老年人应评估心、肝、肾功能后使用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010205', 461);

-- 462 阿曲库铵
INSERT INTO XYIndex (ID, GenericName) VALUES (462, '阿曲库铵');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (462, '阿曲库铵', 'aqka');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (462,
'化学药品说明书',
'苯磺酸阿曲库铵注射液：2.5ml:25mg、5ml:50mg' || CHAR(13) || CHAR(10) || '注射用苯磺顺阿曲库铵：5mg、10mg、20mg',
'本品为无色至淡黄色澄明液体或白色冻干粉末。',
'主要成分为苯磺酸阿曲库铵（或其异构体苯磺顺阿曲库铵），为中效非去极化型肌肉松弛药。',
'竞争性阻断神经肌肉接头处N2胆碱受体，使骨骼肌松弛；在体内经霍夫曼消除（不依赖肝肾功能）及酯酶水解，适用于肝肾功能不全患者；阿曲库铵有一定组胺释放作用，顺阿曲库铵组胺释放少。',
'静脉注射后2～3分钟起效，临床作用时间约20～35分钟（阿曲库铵）或40～60分钟（顺阿曲库铵）；经霍夫曼消除和酯酶水解，消除半衰期约20分钟；代谢产物劳丹碱经肝肾排泄。',
'全身麻醉时气管插管及手术中维持骨骼肌松弛；重症监护中需要机械通气的患者（顺阿曲库铵）。',
'静脉注射。阿曲库铵：插管剂量0.3～0.6mg/kg，维持剂量0.1～0.2mg/kg按需追加。顺阿曲库铵：插管剂量0.15mg/kg，维持剂量0.03mg/kg，或以每分钟1～2μg/kg持续输注。剂量应根据肌松监测调整。',
'组胺释放相关反应（皮肤潮红、一过性低血压、心动过速、支气管痉挛，多见于阿曲库铵大剂量快速注射时）；偶见严重过敏反应；残余肌松作用；长期ICU使用可致肌无力。',
'对本品或苯磺酸过敏者禁用。',
'只能由熟悉其作用的麻醉医师在具备气管插管和人工通气设备的条件下使用；重症肌无力、神经肌肉疾病、严重电解质紊乱者慎用；哮喘、过敏体质者慎用阿曲库铵；低温及酸中毒可延长作用时间；药液须冷藏保存，不可与碱性溶液（如硫喷妥钠）混合。',
'过量可致长时间呼吸肌麻痹，应维持人工通气，肌松开始恢复后可用新斯的明（合用阿托品）拮抗。',
'孕妇用药应权衡利弊，可用于剖宫产（妊娠B类）。哺乳期妇女慎用。',
'1个月以上儿童剂量按体重计算，与成人相近；顺阿曲库铵可用于1个月以上儿童。',
'老年人无需调整剂量，因不依赖肝肾清除。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010303', 462);

-- 463 东莨菪碱
INSERT INTO XYIndex (ID, GenericName) VALUES (463, '东莨菪碱');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (463, '东莨菪碱', 'dldj');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (463,
'化学药品说明书',
'氢溴酸东莨菪碱注射液：1ml:0.3mg、1ml:0.5mg' || CHAR(13) || CHAR(10) || '东莨菪碱贴片：1.5mg（每片）' || CHAR(13) || CHAR(10) || '丁溴东莨菪碱注射液：1ml:20mg' || CHAR(13) || CHAR(10) || '丁溴东莨菪碱胶囊：10mg',
'注射液为无色澄明液体；贴片为圆形贴片；胶囊内容物为白色粉末。',
'主要成分为氢溴酸东莨菪碱或丁溴东莨菪碱，为M胆碱受体阻断药。',
'氢溴酸东莨菪碱阻断M胆碱受体，外周作用与阿托品相似，抑制腺体分泌作用较强；中枢镇静作用明显，并有抗晕动作用。丁溴东莨菪碱为季铵类，不易透过血脑屏障，主要作用于外周，解除胃肠道、胆道及泌尿道平滑肌痉挛。',
'氢溴酸东莨菪碱注射后迅速起效，可透过血脑屏障；贴片经皮持续释放可维持3日。丁溴东莨菪碱口服吸收差，注射后3～5分钟起效，作用维持2～6小时，主要经肾和胆汁排泄。',
'氢溴酸东莨菪碱：麻醉前给药（减少腺体分泌）、晕动病（贴片）、震颤麻痹、有机磷中毒（辅助）。丁溴东莨菪碱：胃肠道、胆道、泌尿道平滑肌痉挛所致的绞痛；胃、十二指肠、结肠内镜检查及X线检查时的辅助用药。',
'氢溴酸东莨菪碱：皮下或肌内注射一次0.3～0.5mg，极量一次0.5mg，一日1.5mg；晕动病于出发前5～6小时将贴片贴于耳后无发区皮肤。丁溴东莨菪碱：肌内注射、静脉注射或静脉滴注一次20～40mg，或一次20mg，间隔20～30分钟后再用20mg；口服一次10～20mg，一日3次。',
'口干、视物模糊、心悸、面部潮红、排尿困难、便秘；氢溴酸东莨菪碱可致嗜睡、头晕、记忆障碍，老年人及大剂量时可致谵妄、幻觉；丁溴东莨菪碱中枢反应少，静脉注射可致低血压、心动过速。',
'青光眼、前列腺增生伴排尿困难、严重心脏病、器质性幽门狭窄或麻痹性肠梗阻患者禁用；对本品过敏者禁用；重症肌无力患者禁用。',
'用药后避免驾驶及操作机器；心动过速、反流性食管炎、溃疡性结肠炎、高热患者慎用；腹痛原因不明时应先明确诊断；贴片使用后应洗手，避免接触眼睛。氢溴酸东莨菪碱原料药属医疗用毒性药品；按国家规定，西药毒性药品除亚砷酸注射液和A型肉毒毒素制剂外仅指原料药，本品制剂不按毒性药品管理，但剂量安全范围窄，应严格掌握用量。',
'过量可致阿托品样中毒表现（瞳孔散大、皮肤干燥潮红、高热、心动过速、谵妄、幻觉、惊厥），应对症处理，必要时在监护下使用毒扁豆碱。',
'孕妇及哺乳期妇女慎用。',
'儿童对本品敏感，应减量并密切观察；婴幼儿慎用。',
'老年人易出现谵妄、尿潴留、青光眼发作，应慎用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010903', 463);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010303', 463);

-- 464 复方地芬诺酯
INSERT INTO XYIndex (ID, GenericName) VALUES (464, '复方地芬诺酯');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (464, '复方地芬诺酯', 'ffdfnz');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (464,
'化学药品说明书（含麻醉药品复方制剂）',
'片剂：每片含盐酸地芬诺酯2.5mg、硫酸阿托品0.025mg',
'本品为白色片。',
'本品为复方制剂，每片含盐酸地芬诺酯2.5mg、硫酸阿托品0.025mg。',
'地芬诺酯为哌替啶衍生物，直接作用于肠道平滑肌，抑制肠黏膜感受器，减少肠蠕动而止泻，治疗剂量无明显中枢作用；所含小剂量阿托品可防止滥用。',
'口服吸收迅速，45～60分钟起效，作用持续3～4小时；在肝内代谢为有活性的地芬诺辛，主要经粪便和尿排泄。',
'急、慢性功能性腹泻及慢性肠炎。',
'口服。成人一次1～2片，一日2～3次，首剂加倍，腹泻控制后应立即减量或停药。',
'口干、腹部不适、恶心、呕吐、嗜睡、烦躁、失眠、头晕；长期大剂量使用可产生依赖性；偶见麻痹性肠梗阻、中毒性巨结肠（炎症性肠病患者）。',
'对本品过敏者禁用；2岁以下小儿禁用；肝硬化、黄疸、严重溃疡性结肠炎及假膜性肠炎患者禁用；细菌性小肠结肠炎（如志贺菌、沙门菌感染）所致腹泻禁用；青光眼患者禁用。',
'本品含麻醉药品地芬诺酯，属含麻醉药品复方制剂，不按麻醉药品专用处方管理，但须凭医师处方调配使用，严格控制用量；感染性腹泻应以抗感染治疗为主；不宜长期使用，以免成瘾；腹泻伴脱水者应同时补液；与巴比妥类、阿片类、其他中枢抑制药合用可增强中枢抑制；服药期间避免驾驶。',
'过量可致嗜睡、呼吸抑制、昏迷及阿托品中毒症状，儿童尤其敏感，应洗胃，呼吸抑制用纳洛酮拮抗。',
'孕妇及哺乳期妇女慎用。',
'2岁以下小儿禁用；2岁以上儿童用量应遵医嘱，注意呼吸抑制。',
'老年人慎用，注意便秘和中枢抑制。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010904', 464);

-- 465 药用炭
INSERT INTO XYIndex (ID, GenericName) VALUES (465, '药用炭');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (465, '药用炭', 'yyt');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (465,
'化学药品说明书',
'片剂：0.3g、0.5g' || CHAR(13) || CHAR(10) || '胶囊：0.3g' || CHAR(13) || CHAR(10) || '药用炭粉',
'本品为黑色片、胶囊或黑色粉末，无臭，无味。',
'主要成分为药用炭（活性炭）。',
'具有丰富的孔隙，比表面积大，能吸附肠道内的细菌毒素、气体、药物及毒物，减少其吸收，从而止泻、解毒。',
'口服后不被吸收，以原形随粪便排出。',
'食物及生物碱等引起的中毒；腹泻、腹胀气；口服药物或毒物中毒的急救（吸附剂，药用炭粉）。',
'止泻：口服，成人一次0.9～3g，一日3次，餐前服用。急性中毒：成人一次50～100g（约1g/kg）药用炭粉，加水制成混悬液口服或经胃管注入，必要时每4～6小时重复给予（多次给药法）。',
'可出现便秘、黑便；大量使用可致肠梗阻；意识障碍者误吸可致吸入性肺炎。',
'对本品过敏者禁用；肠梗阻或胃肠道穿孔者禁用（用于中毒时）。',
'能吸附并降低其他口服药物（如维生素、抗菌药、乳酶生等活菌制剂、洋地黄、生物碱等）的疗效，应间隔至少2小时服用；对强酸、强碱、酒精、铁、锂、氰化物等中毒吸附效果差；意识障碍者应先保护气道再经胃管给予；服药后粪便呈黑色。',
'大量使用可致便秘、肠梗阻，应对症处理。',
'孕妇及哺乳期妇女可使用。',
'儿童止泻一次0.3～0.6g，一日3次；中毒急救按体重1g/kg。',
'老年人长期使用注意便秘。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010904', 465);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011806', 465);

-- 466 甲萘氢醌
INSERT INTO XYIndex (ID, GenericName) VALUES (466, '甲萘氢醌');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (466, '甲萘氢醌', 'jnqk');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (466,
'化学药品说明书',
'片剂：2mg、4mg',
'本品为白色片。',
'主要成分为甲萘氢醌（维生素K4）。',
'维生素K为肝脏合成凝血因子Ⅱ、Ⅶ、Ⅸ、Ⅹ所必需的物质，可纠正维生素K缺乏引起的凝血障碍。',
'口服吸收不依赖胆汁，吸收后在肝内转化为活性形式，作用起效较慢（8～24小时）。',
'维生素K缺乏所致的凝血障碍性疾病，如阻塞性黄疸、胆瘘、慢性腹泻、广泛肠切除所致的维生素K吸收障碍，长期使用广谱抗菌药物所致的维生素K缺乏，以及香豆素类抗凝药或水杨酸类过量引起的低凝血酶原血症（轻症）。',
'口服。成人一次2～4mg，一日3次。',
'可致恶心、呕吐等胃肠道反应；葡萄糖-6-磷酸脱氢酶缺乏者可诱发溶血；新生儿大剂量可致高胆红素血症。',
'对本品过敏者禁用；严重肝病患者禁用（无效且可加重肝损害）。',
'葡萄糖-6-磷酸脱氢酶缺乏者慎用；本品对肝素引起的出血无效；严重出血或需迅速纠正者应使用维生素K1注射液；用药期间监测凝血酶原时间。',
'过量可致溶血（葡萄糖-6-磷酸脱氢酶缺乏者）等，应停药并对症处理。',
'妊娠晚期大量使用可致新生儿高胆红素血症，孕妇应慎用。哺乳期妇女慎用。',
'新生儿不宜使用（可致溶血性贫血及高胆红素血症），新生儿维生素K缺乏应选用维生素K1。',
'老年人可按成人剂量使用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011103', 466);

-- 467 去铁胺
INSERT INTO XYIndex (ID, GenericName) VALUES (467, '去铁胺');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (467, '去铁胺', 'qta');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (467,
'化学药品说明书',
'注射用甲磺酸去铁胺：0.5g',
'本品为白色至类白色冻干块状物或粉末。',
'主要成分为甲磺酸去铁胺，为铁螯合剂。',
'与三价铁离子及铝离子形成稳定的水溶性络合物（铁胺、铝胺），经尿和胆汁排出，可去除体内储存铁（含铁血黄素、铁蛋白）及游离铁，对血红蛋白和含铁酶中的铁作用很小。',
'口服吸收差，须注射给药；皮下或肌内注射吸收迅速；血浆中消除迅速（半衰期约20～30分钟），络合物主要经肾排泄（尿液可呈橘红色），部分经胆汁排泄。',
'慢性铁负荷过重（如长期输血所致的输血依赖性贫血、重型地中海贫血）；急性铁中毒；终末期肾衰竭（维持性透析）患者的铝负荷过重及铁负荷过重。',
'慢性铁负荷过重：一般一日20～60mg/kg，皮下缓慢输注（便携式输液泵，8～12小时），每周5～7次；也可静脉输注。急性铁中毒：静脉滴注速度每小时不超过15mg/kg，24小时总量一般不超过80mg/kg，根据血清铁和临床表现调整。',
'注射部位疼痛、红肿、硬结；快速静脉注射可致低血压、休克、心动过速、面部潮红；长期大剂量使用可致视力障碍（视网膜病变、视野缺损）、听力损害、生长迟缓（儿童）、骨骼改变；耶尔森菌等感染风险增加；急性呼吸窘迫综合征（大剂量静脉给药时）；尿液呈橘红色。',
'对本品过敏者禁用；严重肾功能不全（非透析）者禁用（络合物经肾排泄）。',
'不可快速静脉注射；长期使用应定期进行眼科和听力检查，儿童监测生长发育；出现发热、腹泻等可疑耶尔森菌感染时应暂停用药；与维生素C合用须在开始本品治疗1个月后且剂量不超过一日200mg；铝负荷过重的透析患者用药可能诱发或加重透析性脑病。',
'过量可致心动过速、低血压、胃肠道症状、急性肾衰竭、视力和听力障碍，应停药并对症支持治疗，可经血液透析清除。',
'动物试验有致畸作用，孕妇（尤其妊娠早期）应避免使用，确有必要时权衡利弊（妊娠C类）。哺乳期妇女用药应权衡利弊。',
'3岁以下儿童应慎用，日平均剂量不宜超过40mg/kg，并监测生长发育；其他用法同成人。',
'老年人应注意肾功能、视力和听力。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011806', 467);

-- 468 戊乙奎醚
INSERT INTO XYIndex (ID, GenericName) VALUES (468, '戊乙奎醚');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (468, '戊乙奎醚', 'wykm');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (468,
'化学药品说明书',
'盐酸戊乙奎醚注射液：1ml:0.5mg、1ml:1mg、2ml:2mg',
'本品为无色澄明液体。',
'主要成分为盐酸戊乙奎醚（长托宁），为选择性抗胆碱药。',
'选择性作用于M1、M3受体亚型，对M2受体作用弱，能拮抗有机磷毒物引起的毒蕈碱样症状和中枢神经症状，并对烟碱样症状有一定作用；对心脏M2受体影响小，较少引起心率增快；作用时间较阿托品长。',
'肌内注射后吸收迅速，约10分钟血药浓度明显升高，消除半衰期约10小时，主要经肾排泄。',
'有机磷农药中毒的急救治疗和中毒后期或胆碱酯酶老化后的维持治疗；麻醉前给药（抑制腺体分泌）。',
'肌内注射。有机磷农药中毒：根据中毒程度选用首次剂量：轻度中毒1～2mg，必要时伍用氯解磷定500～750mg；中度中毒2～4mg，同时伍用氯解磷定750～1500mg；重度中毒4～6mg，同时伍用氯解磷定1500～2500mg。首次用药45分钟后，如仍有M样症状，再给1～2mg，直至症状消失、达“阿托品化”后以1～2mg维持，每8～12小时1次。麻醉前给药：术前半小时肌内注射0.5～1mg。',
'口干、面部潮红、皮肤干燥、视物模糊、排尿困难、便秘；用量过大可出现头晕、谵妄、体温升高；心率增快较阿托品轻。',
'青光眼患者禁用。',
'本品对心脏M2受体作用弱，有机磷中毒时不能以心率增快作为判断“阿托品化”的指标，应以口干、皮肤干燥和分泌物减少为主要依据；前列腺增生、心动过速、高热患者慎用；注意防止抗胆碱药过量中毒。',
'过量可致抗胆碱中毒症状（谵妄、高热、尿潴留），应停药并对症处理。',
'孕妇及哺乳期妇女中毒抢救时应权衡利弊使用。',
'儿童用量应按体重减量，须在医师指导下使用。',
'老年人应注意尿潴留和意识障碍。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011802', 468);

-- 469 亚硝酸钠
INSERT INTO XYIndex (ID, GenericName) VALUES (469, '亚硝酸钠');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (469, '亚硝酸钠', 'yxsn');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (469,
'化学药品说明书',
'注射液：10ml:0.3g',
'本品为无色或几乎无色的澄明液体。',
'主要成分为亚硝酸钠。',
'氧化剂，能使血红蛋白氧化为高铁血红蛋白，后者与氰离子的亲和力强于细胞色素氧化酶，可夺取组织中的氰离子形成氰化高铁血红蛋白，恢复细胞色素氧化酶活性；再配合硫代硫酸钠使氰离子转化为无毒的硫氰酸盐排出。',
'静脉注射后迅速起效，一般注射后数分钟即生成高铁血红蛋白，约30～60分钟达高峰。',
'氰化物中毒（须与硫代硫酸钠合用）。',
'仅供静脉注射。成人常用量：3%溶液10～20ml（6～12mg/kg），每分钟注射2～3ml，注射后立即经同一针头缓慢注射硫代硫酸钠。必要时1小时后可重复注射半量或全量。注射过程中须密切监测血压。',
'注射速度过快可致恶心、呕吐、头晕、头痛、面部潮红、出冷汗、血压下降、晕厥、抽搐；过量可致严重高铁血红蛋白血症，出现发绀、呼吸困难、意识障碍。',
'对本品过敏者禁用。',
'须缓慢静脉注射，出现血压明显下降时应减慢或暂停注射；心血管疾病、低血压患者慎用；本品与硫代硫酸钠须分别注射，不可混合；已有高铁血红蛋白血症或严重贫血者（如合并一氧化碳中毒、吸入烟雾）使用须特别谨慎，必要时监测高铁血红蛋白水平；葡萄糖-6-磷酸脱氢酶缺乏者可致溶血。',
'过量可致严重高铁血红蛋白血症和低血压，应给氧、补液，可静脉注射小剂量亚甲蓝（1～2mg/kg）纠正高铁血红蛋白血症（但可能使氰离子重新释出，应慎重）。',
'孕妇中毒抢救时应权衡利弊，不应因妊娠延误救治。哺乳期妇女用药后应暂停哺乳。',
'儿童一次按体重6～10mg/kg，缓慢静脉注射，须根据血红蛋白水平调整剂量并密切监护。',
'老年人应注意血压下降，缓慢注射。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011801', 469);

-- 470 荧光素钠
INSERT INTO XYIndex (ID, GenericName) VALUES (470, '荧光素钠');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (470, '荧光素钠', 'ygsn');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (470,
'化学药品说明书',
'注射液：3ml:0.6g（20%）、5ml:0.5g（10%）' || CHAR(13) || CHAR(10) || '荧光素钠试纸条',
'注射液为橙红色澄明液体。',
'主要成分为荧光素钠。',
'荧光素钠在血液中受蓝光激发后发出黄绿色荧光，可显示视网膜及脉络膜血管的形态和循环状况；局部染色可显示角膜上皮缺损。',
'静脉注射后约10～15秒到达视网膜血管；约80%与血浆蛋白结合；主要经肾排泄，24～36小时内可使皮肤和尿液呈黄色。',
'诊断性眼底血管造影和虹膜血管造影；试纸条用于角膜上皮损伤、异物、泪道通畅性检查及角膜接触镜验配。',
'眼底血管造影：成人于肘前静脉快速注射10%溶液5ml或20%溶液2.5～3ml（500mg），注射后即进行造影摄片。注射前可先以少量稀释液做过敏试验。试纸条：以无菌生理盐水湿润后轻触下睑结膜。',
'恶心、呕吐较常见；皮肤及尿液暂时呈黄色；偶见荨麻疹、瘙痒、晕厥、低血压；罕见支气管痉挛、过敏性休克、心搏骤停；外渗可致局部剧痛及组织坏死。',
'对本品过敏者禁用；有严重过敏史、哮喘者慎用或禁用。',
'应在具备急救设备和药品的条件下使用，注射后观察30分钟；防止药液外渗；注射后皮肤和尿液黄染可持续1～2日；对正在服用β受体阻滞剂者发生严重过敏反应时救治困难，应慎用；避免鞘内注射。',
'尚不明确。',
'孕妇（尤其妊娠早期）应避免使用，除非确有必要。可分泌入乳汁，哺乳期妇女用药后应暂停哺乳24～48小时。',
'儿童剂量按体重计算（约7.7mg/kg），须在医师指导下使用。',
'老年人可按成人剂量使用，注意心血管反应。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H012002', 470);

-- 471 过氧苯甲酰
INSERT INTO XYIndex (ID, GenericName) VALUES (471, '过氧苯甲酰');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (471, '过氧苯甲酰', 'gybjx');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (471,
'化学药品说明书',
'凝胶：2.5%、5%、10%（15g）' || CHAR(13) || CHAR(10) || '乳膏：5%、10%',
'本品为白色凝胶或乳膏。',
'主要成分为过氧苯甲酰。',
'强氧化剂，外用后缓慢释放新生态氧，杀灭痤疮丙酸杆菌，并有角质溶解、使皮脂分泌减少的作用；不产生细菌耐药。',
'外用后经皮肤吸收，在皮肤内代谢为苯甲酸，吸收量少，经肾排泄。',
'寻常痤疮（粉刺型和丘疹脓疱型）。',
'外用。洗净患处后，取适量涂于患处，一日1～2次；初次使用宜从低浓度开始，以减轻刺激。',
'局部皮肤干燥、脱屑、红斑、烧灼感、瘙痒；偶见接触性皮炎；可使头发及衣物漂白褪色。',
'对本品过敏者禁用。',
'避免接触眼、口、鼻黏膜及破损皮肤；用药期间避免日光暴晒；出现严重刺激应减少使用次数或停药；可使毛发和织物脱色，避免接触；不宜与维A酸类同时外用（可降低后者疗效），宜交替于不同时间使用。',
'尚不明确。',
'孕妇及哺乳期妇女可在医师指导下小面积使用。',
'12岁以下儿童用药的安全性尚未确立，应在医师指导下使用。',
'老年人可按成人用法使用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H012101', 471);

-- 472 依沙吖啶
INSERT INTO XYIndex (ID, GenericName) VALUES (472, '依沙吖啶');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (472, '依沙吖啶', 'ysad');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (472,
'化学药品说明书',
'乳酸依沙吖啶溶液：0.1%（100ml、500ml）' || CHAR(13) || CHAR(10) || '乳酸依沙吖啶注射液：2ml:50mg',
'溶液为黄色澄明液体；注射液为黄色澄明液体。',
'主要成分为乳酸依沙吖啶（利凡诺）。',
'吖啶类外用杀菌防腐剂，对革兰阳性菌及少数革兰阴性菌有较强抑制作用，尤对链球菌作用较强；刺激性小。注射剂羊膜腔内注射可引起子宫收缩，用于中期妊娠引产。',
'外用局部作用，吸收少；羊膜腔内注射后可使蜕膜变性坏死，前列腺素释放增加，通常于注药后24～48小时内引起宫缩。',
'溶液：各种小面积创伤、溃烂及感染性皮肤病的湿敷。注射液：中期妊娠（12～26周）引产。',
'外用：0.1%溶液湿敷或冲洗患处，一日2～3次。羊膜腔内注射引产：一次50～100mg，须由妇产科医师在具备条件的医疗机构操作，用量不超过100mg。',
'外用偶见皮肤刺激、过敏反应。引产：发热、宫缩痛、胎盘残留、产后出血、软产道损伤；剂量过大可致肝肾损害。',
'对本品过敏者禁用。注射液引产禁用于：有肝、肾功能不全者；各种急性感染性疾病者；全身状况不良（如严重贫血、心力衰竭）者；子宫有瘢痕、宫颈有陈旧裂伤或宫颈发育不良者；前置胎盘者。',
'溶液遇光易分解变色，应避光保存，变色后不宜使用；避免与碱性药物、碘制剂合用。引产用药须严格掌握适应证和剂量，术后严密观察宫缩、出血及体温变化。',
'引产剂量过大可致肝、肾损害，应对症处理。',
'注射剂仅用于中期妊娠引产。外用溶液孕妇及哺乳期妇女可使用。',
'儿童外用同成人。',
'老年人外用同成人。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H012101', 472);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H012402', 472);

-- 473 可的松
INSERT INTO XYIndex (ID, GenericName) VALUES (473, '可的松');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (473, '可的松', 'kds');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (473,
'化学药品说明书',
'醋酸可的松眼膏：0.25%、0.5%、1%（2g、2.5g）' || CHAR(13) || CHAR(10) || '醋酸可的松滴眼液：3ml:15mg（0.5%）' || CHAR(13) || CHAR(10) || '醋酸可的松片：25mg',
'眼膏为白色或类白色软膏；滴眼液为白色混悬液，振摇后均匀；片剂为白色片。',
'主要成分为醋酸可的松，为短效糖皮质激素（须在肝内转化为氢化可的松发挥作用）。',
'糖皮质激素，局部用于眼部具有抗炎、抗过敏作用，减轻眼部组织的渗出和水肿；全身给药时经肝转化为氢化可的松，具有抗炎、免疫抑制作用及一定盐皮质激素作用。',
'眼部局部给药可透入眼组织，全身吸收少；口服后在肝内转化为氢化可的松，肝功能不全者转化减少。',
'眼用制剂：虹膜睫状体炎、角膜炎（非感染性，上皮完整）、过敏性结膜炎、巩膜炎、眼部术后炎症等眼前段非感染性炎症。片剂：肾上腺皮质功能减退症的替代治疗。',
'眼膏：涂于结膜囊内，一日2～3次。滴眼液：用前摇匀，一次1～2滴，一日3～4次。片剂：肾上腺皮质功能减退替代治疗，一日25～37.5mg，分2次（清晨剂量较大）。',
'眼用：长期使用可致眼压升高、青光眼、视神经损害、后囊下白内障、继发性真菌或病毒感染、角膜穿孔（角膜溃疡患者）。全身：长期使用同其他糖皮质激素（库欣综合征、高血糖、骨质疏松等）。',
'单纯疱疹病毒性角膜炎（上皮型）、眼部真菌感染、眼结核、化脓性眼病者禁用眼用制剂；对本品过敏者禁用。',
'眼用制剂不宜长期使用，连续使用2周以上应监测眼压；角膜上皮损伤者慎用；肝功能不全者口服疗效差，应改用氢化可的松；长期全身用药不可骤停。',
'眼用过量一般不产生全身毒性；长期全身过量可致库欣综合征，应逐渐减量。',
'孕妇及哺乳期妇女应避免长期使用。',
'儿童眼部长期使用应监测眼压；全身用药注意生长抑制。',
'老年人长期眼用应注意眼压和白内障。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H012203', 473);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011202', 473);

-- 474 阿昔洛韦滴眼液
INSERT INTO XYIndex (ID, GenericName) VALUES (474, '阿昔洛韦滴眼液');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (474, '阿昔洛韦滴眼液', 'axlwdyy');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (474,
'化学药品说明书',
'滴眼液：8ml:8mg（0.1%）' || CHAR(13) || CHAR(10) || '眼膏：3%（2g）',
'滴眼液为无色澄明液体；眼膏为白色软膏。',
'主要成分为阿昔洛韦，为核苷类抗病毒药。',
'在感染单纯疱疹病毒的细胞内经病毒胸苷激酶磷酸化为三磷酸阿昔洛韦，抑制病毒DNA聚合酶，阻止病毒DNA复制；对单纯疱疹病毒作用强，对水痘-带状疱疹病毒亦有效。',
'滴眼后可透入角膜和房水，全身吸收很少。',
'单纯疱疹病毒性角膜炎（树枝状、地图状角膜炎）；亦可用于带状疱疹病毒眼部感染（辅助）。',
'滴眼液：一次1～2滴，每2小时1次，病情好转后减为一日4～6次。眼膏：一日4～6次，涂于结膜囊内，症状消失后继续使用3日。',
'轻度眼部刺激、烧灼感、流泪；偶见浅层点状角膜病变、结膜充血、过敏反应。',
'对本品过敏者禁用。',
'本品对深层（基质型）疱疹性角膜炎疗效有限，必要时合用全身抗病毒治疗；用药期间避免佩戴角膜接触镜；滴眼后压迫泪囊区；连续使用不宜超过3周。',
'尚不明确。',
'孕妇及哺乳期妇女可在医师指导下使用。',
'儿童用法同成人。',
'老年人可按成人用法使用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H012201', 474);

-- 475 呋麻滴鼻液
INSERT INTO XYIndex (ID, GenericName) VALUES (475, '呋麻滴鼻液');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (475, '呋麻滴鼻液', 'fmdby');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (475,
'化学药品说明书',
'滴鼻液：10ml（每1ml含呋喃西林0.2mg、盐酸麻黄碱10mg）',
'本品为淡黄色澄明液体。',
'本品为复方制剂，每1ml含呋喃西林0.2mg、盐酸麻黄碱10mg。',
'麻黄碱使鼻黏膜血管收缩，减轻充血和水肿，缓解鼻塞；呋喃西林为外用抗菌防腐剂，对多种革兰阳性和阴性菌有抑制作用。',
'滴鼻后局部起效迅速，可部分经鼻黏膜吸收。',
'缓解急、慢性鼻炎，鼻窦炎引起的鼻塞症状。',
'滴鼻。一次每鼻孔1～3滴，一日3～4次。连续使用不得超过3日。',
'偶见一过性轻微烧灼感、干燥感、头痛、头晕、心率加快；长期使用可致药物性鼻炎（反跳性充血）。',
'对本品过敏者禁用；萎缩性鼻炎及鼻腔干燥者禁用；孕妇禁用；正在使用单胺氧化酶抑制剂者禁用。',
'连续使用不得超过3日，否则可产生药物性鼻炎；冠心病、高血压、甲状腺功能亢进、糖尿病、闭角型青光眼患者慎用；儿童应在医师指导下使用；不宜与其他收缩血管的滴鼻剂同时使用。',
'过量可致头痛、心悸、血压升高、失眠，应停药并对症处理。',
'孕妇禁用。哺乳期妇女慎用。',
'儿童必须在成人监护下使用，用量酌减；婴幼儿不宜使用。',
'老年人慎用，注意血压。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H0123', 475);

-- 476 琥珀酸亚铁
INSERT INTO XYIndex (ID, GenericName) VALUES (476, '琥珀酸亚铁');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (476, '琥珀酸亚铁', 'hpsyt');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (476,
'化学药品说明书',
'片剂：0.1g（相当于铁35mg）' || CHAR(13) || CHAR(10) || '缓释片：0.2g',
'本品为薄膜衣片或糖衣片，除去包衣后显暗黄色或棕黄色。',
'主要成分为琥珀酸亚铁，每0.1g约含铁35mg。',
'补充铁元素，铁为合成血红蛋白所必需，纠正缺铁性贫血；二价铁吸收较三价铁好，胃肠刺激较硫酸亚铁轻。',
'口服后主要在十二指肠及空肠上段以亚铁离子形式吸收，吸收率受体内铁储备影响；吸收后与转铁蛋白结合，用于造血或储存；主要经脱落细胞排出。',
'缺铁性贫血的预防和治疗。',
'口服，餐后服用。预防：成人一日0.1g；孕妇一日0.2g。治疗：成人一日0.2～0.4g，分次服用。缓释片：一次0.2g，一日1～2次。',
'恶心、呕吐、上腹不适、便秘或腹泻；黑便（铁与硫化氢结合所致，无临床意义）。',
'对本品过敏者禁用；肝肾功能严重损害，尤其伴有未经治疗的尿路感染者禁用；铁负荷过高、血色病或含铁血黄素沉着症患者禁用；非缺铁性贫血（如地中海贫血）患者禁用。',
'宜餐后服用以减轻胃肠道刺激；不宜与浓茶、咖啡、牛奶、抗酸药、四环素类、喹诺酮类同服；与维生素C同服可增加吸收；治疗期间定期检查血红蛋白和铁代谢指标，血红蛋白正常后仍需继续服用数月以补充储存铁；酒精中毒、肝炎、急性感染、肠道炎症、消化性溃疡患者慎用；放于儿童不能触及处。',
'过量（尤其儿童误服）可致急性铁中毒：呕吐、腹痛、腹泻、消化道出血、休克、代谢性酸中毒、肝损害。应催吐、洗胃，严重者用去铁胺解毒并对症支持治疗。',
'孕妇及哺乳期妇女可按推荐剂量使用。',
'儿童预防一日0.03～0.06g；治疗1～4岁一次0.05g，5～12岁一次0.1g，一日2～3次。',
'老年人可按成人剂量使用，注意便秘。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011101', 476);
