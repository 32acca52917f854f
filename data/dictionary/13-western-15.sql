-- Western drugs, IDs 446 to 458: further common anti-infectives, anaesthesia adjuncts, neuropsychiatric, cardiovascular, digestive, corticosteroid and respiratory drugs.
-- Each drug has one row in XYIndex, druginfo and XYDetail, and one or more rows in
-- CategoryLink (codes of the western tree).

-- 446 大观霉素
INSERT INTO XYIndex (ID, GenericName) VALUES (446, '大观霉素');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (446, '大观霉素', 'dgms');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (446,
'化学药品说明书',
'注射用盐酸大观霉素：2g（按大观霉素计）',
'本品为白色或类白色粉末，附稀释液（0.9%苯甲醇溶液）。',
'主要成分为盐酸大观霉素，为氨基环醇类抗生素。',
'作用于细菌核糖体30S亚基，抑制蛋白质合成；对淋病奈瑟菌（包括产青霉素酶菌株）有良好抗菌作用，对其他多数细菌作用弱。',
'肌内注射后吸收良好，约1小时达血药峰浓度；消除半衰期约1～3小时，主要以原形经肾排泄。',
'淋病奈瑟菌所致的尿道炎、前列腺炎、宫颈炎和直肠感染（对青霉素、头孢菌素过敏或耐药者）。',
'仅供深部肌内注射。临用前每2g加入0.9%苯甲醇溶液3.2ml，振摇使成混悬液。成人宫颈、直肠或尿道淋病奈瑟菌感染：单剂一次2g；播散性淋病一次2g，每12小时1次，共3日；一次最大剂量4g，于左右两侧臀部肌内注射。',
'注射部位疼痛；偶见荨麻疹、眩晕、恶心、寒战、发热、失眠；偶见血红蛋白、血细胞比容减少，肌酐清除率降低，碱性磷酸酶、尿素氮及氨基转移酶升高。',
'对本品过敏者禁用；新生儿禁用（稀释液含苯甲醇）。',
'本品对梅毒无效，淋病患者应同时检查梅毒；不可静脉注射；稀释液含苯甲醇，禁止用于儿童肌内注射；对氨基糖苷类过敏者慎用；肾功能不全者慎用。',
'过量经验有限，应对症支持治疗。',
'孕妇用药应权衡利弊（妊娠B类）。哺乳期妇女用药应权衡利弊。',
'新生儿禁用。儿童体重45kg以下者单剂一次40mg/kg，45kg以上者同成人；因稀释液含苯甲醇，儿童应使用不含苯甲醇的溶剂。',
'老年人肾功能减退时慎用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010107', 446);

-- 447 头孢吡肟
INSERT INTO XYIndex (ID, GenericName) VALUES (447, '头孢吡肟');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (447, '头孢吡肟', 'tbbw');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (447,
'化学药品说明书',
'注射用盐酸头孢吡肟：0.5g、1.0g、2.0g（按头孢吡肟计）',
'本品为白色至淡黄色粉末（含精氨酸）。',
'主要成分为盐酸头孢吡肟，为第四代注射用头孢菌素。',
'第四代头孢菌素，对β-内酰胺酶（包括AmpC酶）较稳定，穿透革兰阴性菌外膜能力强；对肠杆菌科细菌、铜绿假单胞菌、流感嗜血杆菌及甲氧西林敏感葡萄球菌、链球菌等均有良好作用；对耐甲氧西林葡萄球菌、肠球菌、多数厌氧菌无效。',
'静脉给药后广泛分布于组织体液，可透过炎症脑膜；血浆蛋白结合率约20%，消除半衰期约2小时，约85%以原形经肾排泄。',
'敏感菌所致的下呼吸道感染（包括肺炎）、复杂性和单纯性尿路感染、非复杂性皮肤软组织感染、复杂性腹腔感染（与甲硝唑合用）、妇产科感染、败血症；中性粒细胞减少伴发热的经验治疗；儿童细菌性脑膜炎。',
'静脉滴注（约30分钟）或深部肌内注射。成人一次1～2g，每12小时1次；严重感染或中性粒细胞减少伴发热一次2g，每8小时1次。肾功能不全（肌酐清除率≤60ml/min）者首剂与肾功能正常者相同，维持剂量按肌酐清除率调整：常规一次1g、每12小时1次者，30～60ml/min改为一次1g、每24小时1次，11～29ml/min一次0.5g、每24小时1次，≤10ml/min一次0.25g、每24小时1次；常规一次2g、每12小时1次者，依次改为一次2g、每24小时1次，一次1g、每24小时1次，一次0.5g、每24小时1次；常规一次2g、每8小时1次者，依次改为一次2g、每12小时1次，一次2g、每24小时1次，一次1g、每24小时1次。血液透析患者首日1g，以后一日0.5g（中性粒细胞减少伴发热者一日1g），透析日于透析结束后给药。',
'皮疹、瘙痒、发热等过敏反应；腹泻、恶心、呕吐；注射部位静脉炎；头痛；偶见氨基转移酶升高、凝血酶原时间延长、假膜性肠炎；肾功能不全者未减量时可致脑病（意识障碍、肌阵挛、癫痫发作）。',
'对头孢吡肟、精氨酸或其他头孢菌素类过敏者禁用；对青霉素类或其他β-内酰胺类有速发型过敏反应史者禁用。',
'对青霉素类过敏者慎用；肾功能不全者必须调整剂量，并注意神经毒性；有胃肠道疾病尤其结肠炎史者慎用；与氨基糖苷类或强效利尿药合用时监测肾功能。',
'过量可致脑病、肌阵挛、癫痫发作及神经肌肉兴奋，应对症支持治疗，可经血液透析清除。',
'孕妇用药应权衡利弊（妊娠B类）。少量分泌入乳汁，哺乳期妇女慎用或暂停哺乳。',
'2个月以上儿童（体重40kg以下）一次50mg/kg，每12小时1次（脑膜炎及中性粒细胞减少伴发热每8小时1次）；一次最大剂量不超过成人剂量。',
'老年人应根据肌酐清除率调整剂量，注意神经系统不良反应。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010102', 447);

-- 448 利奈唑胺
INSERT INTO XYIndex (ID, GenericName) VALUES (448, '利奈唑胺');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (448, '利奈唑胺', 'lnza');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (448,
'化学药品说明书',
'片剂：0.6g' || CHAR(13) || CHAR(10) || '注射液：300ml:600mg',
'片剂为薄膜衣片；注射液为无色至黄色澄明液体。',
'主要成分为利奈唑胺，为噁唑烷酮类抗菌药。',
'与细菌核糖体50S亚基的23S rRNA结合，阻止70S起始复合物形成，抑制蛋白质合成；对耐甲氧西林金黄色葡萄球菌（MRSA）、耐万古霉素肠球菌（VRE）、耐青霉素肺炎链球菌等革兰阳性菌有良好作用；对肠球菌和葡萄球菌为抑菌剂，对多数链球菌为杀菌剂。',
'口服吸收迅速完全，生物利用度约100%，1～2小时达血药峰浓度；广泛分布于组织；通过非酶氧化代谢，不经CYP450，消除半衰期约5～7小时，主要经肾排泄。',
'耐万古霉素屎肠球菌感染；医院获得性肺炎、社区获得性肺炎（由金黄色葡萄球菌包括MRSA或肺炎链球菌所致）；复杂性及非复杂性皮肤软组织感染（包括MRSA所致）。',
'口服或静脉滴注（30～120分钟），两者剂量相同，可互换。成人及12岁以上青少年一次600mg，每12小时1次，疗程一般10～14日，耐万古霉素屎肠球菌感染14～28日。',
'腹泻、恶心、头痛最常见；骨髓抑制（血小板减少、贫血、白细胞减少，与疗程相关，超过2周风险增加）；乳酸性酸中毒；周围神经病变和视神经病变（长期使用）；5-羟色胺综合征（与5-羟色胺能药物合用时）；假膜性肠炎；低血糖（糖尿病患者）。',
'对利奈唑胺或其辅料过敏者禁用；正在使用或14日内使用过单胺氧化酶抑制剂者禁用。',
'用药期间每周检查血常规，尤其疗程超过2周或已有骨髓抑制者；为可逆性非选择性单胺氧化酶抑制剂，避免与拟交感胺类、5-羟色胺能药物（如选择性5-羟色胺再摄取抑制剂）合用及大量摄入含酪胺食物；疗程超过28日应监测视力；未控制的高血压、嗜铬细胞瘤、甲状腺功能亢进患者慎用。',
'过量时应对症支持治疗，维持肾小球滤过，血液透析可清除约30%。',
'孕妇用药应权衡利弊（妊娠C类）。哺乳期妇女用药期间应暂停哺乳。',
'12岁以下儿童一次10mg/kg，每8小时1次（每次不超过600mg）；新生儿（7日以内早产儿）起始一次10mg/kg，每12小时1次。',
'老年人无需调整剂量，注意监测血常规。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010107', 448);

-- 449 阿德福韦酯
INSERT INTO XYIndex (ID, GenericName) VALUES (449, '阿德福韦酯');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (449, '阿德福韦酯', 'adfwz');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (449,
'化学药品说明书',
'片剂：10mg' || CHAR(13) || CHAR(10) || '胶囊：10mg',
'本品为白色片或胶囊。',
'主要成分为阿德福韦酯，为阿德福韦的口服前体药物（单磷酸腺苷类似物）。',
'在体内水解为阿德福韦，经细胞激酶磷酸化为阿德福韦二磷酸，竞争性抑制乙型肝炎病毒DNA聚合酶，并掺入病毒DNA使链延长终止；对拉米夫定耐药的乙型肝炎病毒株有效。',
'口服后迅速转化为阿德福韦，生物利用度约59%，约1.75小时达血药峰浓度，不受食物影响；消除半衰期约7.5小时，主要经肾小球滤过和肾小管分泌排泄。',
'乙型肝炎病毒活动复制、血清氨基转移酶持续升高或肝组织学有活动性病变的肝功能代偿的成人慢性乙型肝炎；对拉米夫定耐药者的联合治疗。',
'口服。成人一次10mg，一日1次，餐前或餐后均可。肌酐清除率30～49ml/min者每48小时10mg，10～29ml/min者每72小时10mg。',
'乏力、头痛、腹痛、恶心、腹泻、消化不良；肾毒性（血肌酐升高、低磷血症，长期使用可致范科尼综合征、低磷性骨软化症）；罕见乳酸性酸中毒及伴脂肪变性的重度肝肿大。',
'对阿德福韦酯或本品辅料过敏者禁用。',
'停药后可发生肝炎急性加重，停药后须密切监测肝功能；用药期间定期监测血肌酐、血磷；合并HIV感染而未治疗者使用可致HIV耐药；避免与其他肾毒性药物合用；长期单药治疗耐药发生率较高，宜联合用药。',
'过量时应监测毒性并对症支持治疗，血液透析可清除部分药物。',
'孕妇用药应权衡利弊（妊娠C类），不推荐用于母婴传播阻断。哺乳期妇女用药期间不宜哺乳。',
'儿童用药的安全性和有效性资料有限，不推荐使用。',
'老年人肾功能减退，应按肌酐清除率调整给药间隔。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010115', 449);

-- 450 右美托咪定
INSERT INTO XYIndex (ID, GenericName) VALUES (450, '右美托咪定');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (450, '右美托咪定', 'ymtmd');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (450,
'化学药品说明书',
'盐酸右美托咪定注射液：2ml:200μg（按右美托咪定计）',
'本品为无色澄明液体。',
'主要成分为盐酸右美托咪定，为高选择性α2肾上腺素受体激动剂。',
'激动中枢（蓝斑核）α2肾上腺素受体，产生镇静、催眠、抗焦虑及一定镇痛作用，镇静状态可被唤醒（类自然睡眠）；对呼吸抑制轻微；可减少阿片类及麻醉药用量；可致心率减慢、血压变化。',
'静脉给药后分布迅速（分布半衰期约6分钟），消除半衰期约2小时；血浆蛋白结合率约94%；在肝内广泛代谢（葡萄糖醛酸化及CYP2A6），代谢物主要经肾排泄。',
'行全身麻醉的手术患者气管插管和机械通气时的镇静；重症监护治疗期间开始插管和使用呼吸机患者的镇静；亦用于非插管患者在手术及其他操作前和/或术中的镇静。',
'静脉输注，必须使用控制输注装置，以0.9%氯化钠注射液稀释至4μg/ml。负荷剂量：1μg/kg，输注10分钟以上；维持剂量：每小时0.2～0.7μg/kg，根据镇静效果调整。ICU镇静持续输注一般不超过24小时。肝功能不全者及老年人减量。',
'低血压、心动过缓最常见（可严重，甚至窦性停搏）；负荷剂量输注时可出现一过性高血压；口干、恶心、呕吐；高热；停药后偶见激动、焦虑等撤药反应。',
'对本品过敏者禁用。',
'须由有经验的医师在监护条件下使用，持续监测心电图、血压、血氧饱和度；心脏传导阻滞、严重心室功能不全、低血容量、糖尿病、慢性高血压患者及老年人慎用并减量；与其他镇静、麻醉药合用时应减少剂量；长时间输注后停药应注意撤药反应。',
'过量可致心动过缓、低血压、一度房室传导阻滞、过度镇静，应减量或停药，必要时给予阿托品、补液和升压药。',
'孕妇用药应权衡利弊（妊娠C类），不推荐用于分娩期间（包括剖宫产）。哺乳期妇女慎用。',
'18岁以下患者的安全性和有效性尚未完全确立，须在有经验的医师监护下使用。',
'65岁以上老年人低血压和心动过缓发生率增加，应考虑减少剂量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010303', 450);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010605', 450);

-- 451 舒芬太尼
INSERT INTO XYIndex (ID, GenericName) VALUES (451, '舒芬太尼');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (451, '舒芬太尼', 'sftn');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (451,
'化学药品说明书（麻醉药品）',
'枸橼酸舒芬太尼注射液：1ml:50μg、2ml:100μg、5ml:250μg（按舒芬太尼计）',
'本品为无色澄明液体。',
'主要成分为枸橼酸舒芬太尼，为强效合成阿片类镇痛药。',
'高选择性μ阿片受体激动剂，镇痛效力约为芬太尼的7～10倍，起效快，心血管稳定性好；可产生呼吸抑制、胸壁肌肉强直、心动过缓。属麻醉药品管理。',
'静脉注射后1～3分钟起效，脂溶性高，血浆蛋白结合率约92%；在肝内经CYP3A4代谢，消除半衰期约2.5小时。',
'气管内插管、使用人工呼吸的全身麻醉：作为复合麻醉的镇痛用药，或作为全身麻醉大手术的麻醉诱导和维持用药；术后镇痛。',
'静脉给药，剂量个体化。作为复合麻醉的镇痛成分：诱导0.1～5μg/kg，维持追加0.15～0.7μg/kg。以舒芬太尼为主的全身麻醉：总量8～30μg/kg。应在具备通气条件下使用。',
'呼吸抑制、呼吸暂停、骨骼肌（胸壁肌）强直、心动过缓、低血压；恶心、呕吐、瘙痒、头晕；术后可有延迟性呼吸抑制；长期使用可致依赖。',
'对舒芬太尼或其他阿片类过敏者禁用；分娩期间或实施剖宫产手术期间婴儿剪断脐带之前禁止静脉使用；急性肝卟啉症患者禁用；正在使用单胺氧化酶抑制剂（或停用14日内）者禁用；重症肌无力患者禁用；呼吸抑制且无通气支持条件者禁用。',
'本品为麻醉药品，须严格按国家麻醉药品管理规定使用和保管；须由有经验的医师在具备气管插管和人工通气设备的条件下使用；注射后应持续监测呼吸；肌肉强直可用肌松药预防或处理；与其他中枢抑制药、CYP3A4抑制剂合用时减量；甲状腺功能减退、肺部疾病、肝肾功能不全、肥胖、酒精中毒者慎用。',
'过量表现为严重呼吸抑制、呼吸暂停、心动过缓、肌肉强直。应给氧并人工通气，静脉注射纳洛酮拮抗（须重复给药），肌肉强直用肌松药处理，心动过缓用阿托品。',
'分娩期间及剖宫产断脐前禁止静脉使用；孕妇用药应权衡利弊。可分泌入乳汁，哺乳期妇女用药后24小时内不宜哺乳。',
'2岁以上儿童诱导和维持剂量按体重计算，须在有经验的医师指导下使用；2岁以下儿童用药资料有限。',
'老年人及体弱者应减量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010401', 451);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010303', 451);

-- 452 加巴喷丁
INSERT INTO XYIndex (ID, GenericName) VALUES (452, '加巴喷丁');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (452, '加巴喷丁', 'jbpd');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (452,
'化学药品说明书',
'胶囊：0.1g、0.3g、0.4g' || CHAR(13) || CHAR(10) || '片剂：0.6g、0.8g',
'胶囊内容物为白色结晶性粉末；片剂为薄膜衣片。',
'主要成分为加巴喷丁，为γ-氨基丁酸（GABA）结构类似物。',
'与中枢神经系统电压门控钙通道的α2δ亚基结合，减少兴奋性神经递质释放，具有抗癫痫和抗神经病理性疼痛作用；虽为GABA类似物，但不直接作用于GABA受体。',
'口服吸收呈饱和性，剂量增加生物利用度下降（300mg时约60%）；2～3小时达血药峰浓度；不与血浆蛋白结合，不被代谢，消除半衰期约5～7小时，以原形经肾排泄。',
'成人带状疱疹后神经痛；成人和12岁以上儿童伴或不伴继发性全身发作的部分性发作的辅助治疗（3～12岁儿童部分性发作的辅助治疗）。',
'口服。带状疱疹后神经痛：第1日一次0.3g，第2日一日0.6g（分2次），第3日一日0.9g（分3次），随后根据疗效逐渐增量，一日最大剂量1.8g（分3次）。癫痫：12岁以上起始一日0.9g，分3次服用，维持量一日0.9～1.8g，最大一日3.6g，两次服药间隔不超过12小时。肌酐清除率低于60ml/min者减量。',
'嗜睡、头晕、共济失调、疲劳最常见；外周水肿、体重增加、视物模糊、复视；口干、便秘；偶见情绪改变、自杀意念、呼吸抑制（与阿片类合用或呼吸功能受损时）；罕见药物反应伴嗜酸粒细胞增多和系统症状（DRESS）。',
'对本品过敏者禁用；急性胰腺炎患者禁用。',
'不可突然停药，应至少1周内逐渐减量；用药期间避免驾驶及操作机器；与阿片类、其他中枢抑制药合用可加重中枢和呼吸抑制；注意抑郁和自杀倾向；抗酸药可降低其吸收，应间隔2小时服用。',
'过量可致头晕、复视、言语不清、嗜睡、腹泻，应对症支持治疗，可经血液透析清除。',
'孕妇用药应权衡利弊（妊娠C类）。可分泌入乳汁，哺乳期妇女用药应权衡利弊。',
'3～12岁儿童部分性发作辅助治疗：起始一日10～15mg/kg，分3次服用，约3日内增至有效剂量（3～4岁一日40mg/kg，5岁以上一日25～35mg/kg）。',
'老年人多伴肾功能减退，应按肌酐清除率调整剂量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010503', 452);

-- 453 帕利哌酮
INSERT INTO XYIndex (ID, GenericName) VALUES (453, '帕利哌酮');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (453, '帕利哌酮', 'plpt');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (453,
'化学药品说明书',
'缓释片：3mg、6mg、9mg' || CHAR(13) || CHAR(10) || '棕榈酸帕利哌酮注射液：75mg、100mg、150mg',
'缓释片为薄膜衣片；注射液为白色至类白色混悬液。',
'主要成分为帕利哌酮（9-羟基利培酮），为利培酮的主要活性代谢物，属非典型抗精神病药。',
'阻断中枢多巴胺D2受体和5-HT2A受体，同时阻断α1、α2肾上腺素受体和组胺H1受体；对精神分裂症阳性和阴性症状均有效。',
'缓释片采用渗透泵技术，约24小时达血药峰浓度，口服绝对生物利用度约28%；消除半衰期约23小时，约59%以原形经肾排泄，肝代谢较少。长效注射剂每月给药1次。',
'精神分裂症的急性期和维持期治疗；分裂情感性障碍。',
'缓释片：口服，一次6mg，一日1次，早晨服用，须整片吞服，不可咀嚼、掰开或压碎；剂量范围一日3～12mg，增量间隔一般不少于5日，每次增加3mg。肌酐清除率50～80ml/min者起始一日3mg。长效注射剂按说明书负荷和维持方案三角肌或臀肌注射。',
'静坐不能、锥体外系反应、头痛、失眠、嗜睡；心动过速、直立性低血压、QT间期延长；催乳素升高所致泌乳、月经紊乱；体重增加、血糖及血脂升高；偶见抗精神病药恶性综合征、迟发性运动障碍。',
'对帕利哌酮或利培酮过敏者禁用。',
'老年痴呆相关精神病患者使用抗精神病药死亡风险增加，不应用于此类患者；有QT间期延长、心律失常史者慎用；监测血糖、血脂、体重；胃肠道严重狭窄者慎用缓释片（片壳随粪便排出属正常）；肾功能不全者调整剂量；用药期间避免驾驶。',
'过量可致嗜睡、心动过速、低血压、QT延长、锥体外系症状，应对症支持治疗并心电监护。',
'孕妇用药应权衡利弊，妊娠晚期使用可致新生儿锥体外系反应或撤药症状（妊娠C类）。可分泌入乳汁，哺乳期妇女不宜哺乳。',
'12～17岁青少年精神分裂症：体重51kg以下起始一日3mg，最大一日6mg；51kg及以上起始一日3mg，最大一日12mg。',
'老年人按肾功能调整剂量。老年痴呆相关精神病患者使用抗精神病药死亡风险增加。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010601', 453);

-- 454 乌拉地尔
INSERT INTO XYIndex (ID, GenericName) VALUES (454, '乌拉地尔');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (454, '乌拉地尔', 'wlde');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (454,
'化学药品说明书',
'盐酸乌拉地尔注射液：5ml:25mg、10ml:50mg' || CHAR(13) || CHAR(10) || '缓释胶囊：30mg、60mg',
'注射液为无色澄明液体；缓释胶囊内容物为白色颗粒。',
'主要成分为盐酸乌拉地尔，为选择性α1受体阻滞剂并兼有中枢5-HT1A受体激动作用。',
'外周阻断突触后α1受体，扩张血管、降低外周阻力；中枢激动5-HT1A受体，降低交感神经张力，因而降压时不引起反射性心动过速；不增加颅内压。',
'静脉注射后迅速起效，消除半衰期约2.7小时；口服缓释剂型生物利用度约72%；在肝内代谢，主要经肾排泄。',
'注射剂：高血压危象（如血压急骤升高）、重度和极重度高血压、难治性高血压；控制围手术期高血压。缓释胶囊：原发性高血压、肾性高血压、嗜铬细胞瘤引起的高血压。',
'静脉注射：缓慢静脉注射10～50mg，监测血压，降压效果通常在5分钟内显示，如效果不满意可重复注射。持续静脉滴注或泵入：将250mg加入0.9%氯化钠注射液或5%葡萄糖注射液中，开始速度为每分钟2mg，维持速度为每小时9mg，根据血压调整。静脉给药疗程一般不超过7日。口服：一次30～60mg，一日2次。',
'头痛、头晕、恶心、呕吐、出汗、烦躁、乏力、心悸、心律失常、胸闷；降压过快可致直立性低血压；偶见过敏反应、血小板减少。',
'对本品过敏者禁用；主动脉峡部狭窄或动静脉分流（血流动力学无效的透析分流除外）者禁用；哺乳期妇女禁用。',
'降压速度不宜过快，静脉给药期间监测血压；老年人初始剂量宜小；与其他降压药合用或血容量不足时易致低血压；肝功能不全者慎用。',
'过量可致严重低血压、头晕、直立性低血压，应平卧、抬高下肢并补充血容量，必要时给予升压药。',
'孕妇仅在绝对必要时使用（妊娠C类）。哺乳期妇女禁用。',
'儿童用药经验有限，不推荐使用。',
'老年人初始剂量宜小，注意直立性低血压。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H01070405', 454);

-- 455 艾司奥美拉唑
INSERT INTO XYIndex (ID, GenericName) VALUES (455, '艾司奥美拉唑');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (455, '艾司奥美拉唑', 'asamlz');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (455,
'化学药品说明书',
'艾司奥美拉唑镁肠溶片：20mg、40mg' || CHAR(13) || CHAR(10) || '注射用艾司奥美拉唑钠：20mg、40mg',
'肠溶片为薄膜衣片；注射用粉末为白色至类白色块状物或粉末。',
'主要成分为艾司奥美拉唑（奥美拉唑的S-异构体），为质子泵抑制剂。',
'在壁细胞分泌小管的酸性环境中转化为活性形式，与H+-K+-ATP酶不可逆结合，抑制胃酸分泌的最终环节；受CYP2C19基因多态性影响较奥美拉唑小，抑酸作用较稳定。',
'口服生物利用度约64%（单次）至89%（重复给药），1～2小时达血药峰浓度；血浆蛋白结合率约97%，消除半衰期约1.3小时，经CYP2C19和CYP3A4代谢，主要经肾排泄。',
'胃食管反流病（糜烂性反流性食管炎的治疗和维持治疗、症状控制）；与抗菌药物联合根除幽门螺杆菌；非甾体抗炎药相关性胃溃疡的治疗和预防；注射剂用于口服疗法不适用时的胃食管反流病、急性胃或十二指肠溃疡出血的内镜治疗后预防再出血。',
'口服，整片吞服，不可咀嚼或压碎。糜烂性反流性食管炎：一次40mg，一日1次，连用4周；维持治疗一次20mg，一日1次。根除幽门螺杆菌：一次20mg，一日2次，与抗菌药物联合，疗程按方案。静脉：一次20～40mg，一日1次；消化性溃疡出血内镜止血后80mg静脉推注30分钟，继以每小时8mg持续静脉滴注72小时。',
'头痛、腹痛、腹泻、腹胀、恶心、便秘；偶见皮疹、头晕、氨基转移酶升高；长期使用可致低镁血症、维生素B12缺乏、骨折风险增加、艰难梭菌相关腹泻风险增加；罕见间质性肾炎。',
'对艾司奥美拉唑、其他苯并咪唑类或本品辅料过敏者禁用；禁止与奈非那韦合用。',
'用药前应排除胃恶性肿瘤；避免与氯吡格雷合用（可降低其抗血小板作用）；严重肝功能损害者一日剂量不超过20mg；长期使用应定期评估必要性并监测血镁。',
'过量可致胃肠道症状和乏力，应对症支持治疗，本品不能经透析清除。',
'孕妇用药应权衡利弊（妊娠B类）。哺乳期妇女用药期间不宜哺乳。',
'12～18岁青少年胃食管反流病一次20～40mg，一日1次；1～11岁儿童按体重给药，须在医师指导下使用。',
'老年人无需调整剂量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010901', 455);

-- 456 曲安奈德
INSERT INTO XYIndex (ID, GenericName) VALUES (456, '曲安奈德');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (456, '曲安奈德', 'qand');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (456,
'化学药品说明书',
'注射液：1ml:40mg、5ml:50mg' || CHAR(13) || CHAR(10) || '曲安奈德益康唑乳膏：每克含曲安奈德1.1mg、硝酸益康唑10mg' || CHAR(13) || CHAR(10) || '醋酸曲安奈德乳膏：0.025%、0.1%',
'注射液为白色微细颗粒的混悬液；乳膏为白色乳膏。',
'主要成分为曲安奈德（或醋酸曲安奈德），为长效中效糖皮质激素。',
'合成糖皮质激素，抗炎和抗过敏作用强而持久，水钠潴留作用弱；混悬注射液局部注射后缓慢释放，作用可持续数周。',
'肌内注射后缓慢吸收，作用持续2～3周；关节腔或皮损内注射局部作用持久，少量吸收；外用吸收少。',
'注射液：各种皮肤病（如神经性皮炎、湿疹、银屑病、瘢痕疙瘩、斑秃的皮损内注射）；关节痛、肩周炎、腱鞘炎、急性扭伤等（关节腔内或局部注射）；支气管哮喘、过敏性鼻炎（肌内注射）。乳膏：过敏性皮炎、湿疹、神经性皮炎等；复方乳膏用于伴有真菌感染的湿疹样皮炎、皮肤真菌病。',
'肌内注射：一次20～100mg，每周1次（深部臀肌注射）。关节腔内或局部注射：剂量视关节大小和病情而定，小关节一次2.5～10mg，大关节一次5～40mg，每次间隔1～2周以上。皮损内注射：一次每点0.2～0.3ml（10mg/ml稀释液），一周1次。乳膏：外用，一日2～3次。',
'局部注射可致皮肤萎缩、色素减退、注射部位疼痛、关节感染；反复关节内注射可致关节软骨损伤；全身吸收可致库欣样表现、高血糖、月经紊乱、肾上腺皮质功能抑制；外用长期使用可致皮肤萎缩、毛细血管扩张、痤疮样皮疹。',
'对本品过敏者禁用；全身性真菌感染者禁用；注射部位或关节有感染者禁用局部注射；禁止静脉注射、鞘内注射、硬膜外注射及眼内注射。',
'注射剂为混悬液，用前摇匀，严禁静脉注射；关节腔注射须严格无菌，同一关节注射次数不宜过多；糖尿病、高血压、骨质疏松、消化性溃疡、精神病史者慎用；外用不宜长期大面积使用，面部及皮肤皱褶处慎用；有细菌或病毒感染的皮损禁用单方乳膏。',
'长期过量可致肾上腺皮质功能抑制及库欣综合征，应逐渐减量。',
'孕妇应避免长期大量使用（妊娠C类）。哺乳期妇女慎用。',
'儿童应慎用注射剂，避免影响生长发育；外用乳膏应小面积短期使用。6岁以下儿童不宜肌内注射。',
'老年人应注意骨质疏松、高血糖等不良反应。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011202', 456);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H012103', 456);

-- 457 沙美特罗替卡松
INSERT INTO XYIndex (ID, GenericName) VALUES (457, '沙美特罗替卡松');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (457, '沙美特罗替卡松', 'smtltks');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (457,
'化学药品说明书',
'吸入粉雾剂：每吸含沙美特罗50μg与丙酸氟替卡松100μg、250μg或500μg' || CHAR(13) || CHAR(10) || '吸入气雾剂：每揿含沙美特罗25μg与丙酸氟替卡松50μg、125μg、250μg',
'粉雾剂为装于多剂量吸入装置中的白色粉末；气雾剂为在耐压容器中的白色混悬液。',
'本品为复方制剂，主要成分为沙美特罗昔萘酸盐和丙酸氟替卡松。',
'沙美特罗为长效选择性β2受体激动剂，舒张支气管作用持续12小时；丙酸氟替卡松为吸入用糖皮质激素，具有强效局部抗炎作用。两者合用协同控制气道炎症和支气管痉挛。',
'吸入后主要在肺局部发挥作用；丙酸氟替卡松口服生物利用度低于1%，经CYP3A4代谢；沙美特罗血药浓度很低，经CYP3A4代谢。',
'支气管哮喘的规律治疗（适合使用长效β2受体激动剂和吸入糖皮质激素联合治疗者）；慢性阻塞性肺疾病的维持治疗（用50/500μg规格）。',
'吸入。成人及12岁以上青少年：粉雾剂一次1吸（50/100μg、50/250μg或50/500μg），一日2次；气雾剂一次2揿（25/50μg、25/125μg或25/250μg），一日2次；根据病情选择规格，控制后调整至最低有效剂量。慢性阻塞性肺疾病：粉雾剂一次1吸（50/500μg），一日2次。',
'头痛、咽部刺激、声音嘶哑、口咽念珠菌感染；震颤、心悸、肌肉痉挛；偶见反常性支气管痉挛、低钾血症、高血糖；慢性阻塞性肺疾病患者肺炎风险增加；长期大剂量使用可致肾上腺皮质功能抑制、骨密度降低、白内障、青光眼、儿童生长减缓。',
'对本品任何成分过敏者禁用。',
'不能用于缓解急性哮喘发作，需随身备用速效支气管扩张剂；不可突然停药；每次吸入后漱口；心血管疾病、甲状腺功能亢进、糖尿病、低钾血症、肺结核患者慎用；避免与强CYP3A4抑制剂（如利托那韦、酮康唑）合用。',
'过量可致震颤、头痛、心动过速、低钾血症、高血糖，应对症处理；长期过量可致肾上腺抑制，应逐渐减量。',
'孕妇用药应权衡利弊，使用最低有效剂量（妊娠C类）。哺乳期妇女用药应权衡利弊。',
'4～11岁儿童：粉雾剂一次1吸（50/100μg），一日2次，或气雾剂一次2揿（25/50μg），一日2次；4岁以下儿童不推荐使用。',
'老年人可按成人剂量使用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010803', 457);

-- 458 复方甘草
INSERT INTO XYIndex (ID, GenericName) VALUES (458, '复方甘草');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (458, '复方甘草', 'ffgc');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (458,
'化学药品说明书（含麻醉药品复方制剂）',
'复方甘草片：每片含甘草浸膏粉112.5mg、阿片粉4mg（或罂粟果提取物粉）、樟脑2mg、八角茴香油2mg、苯甲酸钠2mg' || CHAR(13) || CHAR(10) || '复方甘草口服溶液：100ml（每100ml含甘草流浸膏12ml、复方樟脑酊18ml、甘油12ml等）',
'片剂为棕色或灰棕色片，微有香气；口服溶液为棕色液体，有香气。',
'本品为复方制剂，主要含甘草浸膏（或流浸膏）、阿片粉（或罂粟果提取物、复方樟脑酊）、樟脑、八角茴香油等。',
'甘草流浸膏为保护性镇咳祛痰剂；阿片（吗啡）有较强的中枢镇咳作用；樟脑及八角茴香油能刺激支气管黏膜，反射性增加腺体分泌，稀释痰液，使痰易于咳出。',
'口服后各成分在胃肠道吸收，所含阿片生物碱在肝内代谢，经肾排泄。',
'镇咳祛痰，用于上呼吸道感染、支气管炎和感冒时所产生的咳嗽及咳痰不爽。',
'片剂：口服或含化，成人一次3～4片，一日3次。口服溶液：成人一次5～10ml，一日3次，服时振摇。',
'有轻微的恶心、呕吐反应；长期大量使用（因含阿片成分）可致依赖，甘草成分可致水钠潴留、低钾血症、血压升高。',
'对本品成分过敏者禁用；孕妇及哺乳期妇女禁用。',
'本品含阿片粉（口服溶液含复方樟脑酊），属含麻醉药品复方制剂，须凭医师处方调配使用并严格控制用量；长期服用可致依赖，连续使用不得超过7日；胃炎及胃溃疡患者慎用；高血压、心功能不全、低钾血症患者慎用；不宜与强力镇咳药合用；服药期间避免驾驶。',
'过量可致嗜睡、呼吸抑制、针尖样瞳孔（阿片类作用），应停药并对症处理，严重者用纳洛酮。',
'孕妇及哺乳期妇女禁用。',
'儿童用量应遵医嘱，不宜长期使用。',
'老年人应减量，避免长期使用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H010802', 458);
