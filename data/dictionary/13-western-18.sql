-- Western drugs, IDs 489 to 500: essential-medicines-list antivenom sera, topical and ophthalmic anti-infectives, and contraceptives.
-- Each drug has one row in XYIndex, druginfo and XYDetail, and one or more rows in
-- CategoryLink (codes of the western tree).

-- 489 抗五步蛇毒血清
INSERT INTO XYIndex (ID, GenericName) VALUES (489, '抗五步蛇毒血清');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (489, '抗五步蛇毒血清', 'kwbsdxq');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (489,
'生物制品说明书',
'注射液：每支2000U',
'本品为无色或淡黄色的澄明液体，久置可析出少量能摇散的沉淀。',
'主要成分为抗五步蛇毒血清，由五步蛇（尖吻蝮）蛇毒或脱毒蛇毒免疫马所得的血浆，经胃酶消化后纯化制成的液体抗五步蛇毒球蛋白制剂。',
'含特异性抗体，能中和五步蛇（尖吻蝮）蛇毒，减轻或阻止蛇毒对神经、血液、心肌及局部组织的损害。',
'静脉注射后迅速分布，中和血循环中的游离蛇毒。',
'五步蛇（尖吻蝮）咬伤。',
'用前必须做皮肤过敏试验。通常采用静脉注射，也可肌内或皮下注射。一次用量一般为8000U（4支），以上剂量约可中和一条相应毒蛇的排毒量，视病情可酌情增减。静脉注射时以0.9%氯化钠注射液或25%葡萄糖注射液稀释1倍，缓慢注射（不超过每分钟4ml）。儿童与成人用量相同，不得减少。',
'过敏性休克，可在注射中或注射后数分钟至数十分钟内发生；血清病，多在注射后7～14日出现荨麻疹、发热、淋巴结肿大、关节痛、局部浮肿等；注射部位反应。',
'对马血清制品有严重过敏史者应避免使用，确需使用时采用脱敏注射并做好抢救准备。',
'注射前必须详细询问过敏史并做皮肤过敏试验，皮试阳性者采用脱敏注射；备好肾上腺素、糖皮质激素等抢救药品，注射后观察至少30分钟；应尽早使用；同时进行伤口处理、抗感染、破伤风预防及对症支持治疗（如呼吸支持）。本品为马血清制品，与其他抗蛇毒血清不能相互替代，蛇种不明时按当地常见毒蛇及临床表现选用或联合使用。',
'尚不明确。',
'蛇咬伤危及生命，孕妇及哺乳期妇女应按规定使用。',
'儿童用量与成人相同，不得减少。',
'老年人用量与成人相同，注意过敏反应。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H0119', 489);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011806', 489);

-- 490 抗银环蛇毒血清
INSERT INTO XYIndex (ID, GenericName) VALUES (490, '抗银环蛇毒血清');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (490, '抗银环蛇毒血清', 'kyhsdxq');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (490,
'生物制品说明书',
'注射液：每支10000U',
'本品为无色或淡黄色的澄明液体，久置可析出少量能摇散的沉淀。',
'主要成分为抗银环蛇毒血清，由银环蛇蛇毒或脱毒蛇毒免疫马所得的血浆，经胃酶消化后纯化制成的液体抗银环蛇毒球蛋白制剂。',
'含特异性抗体，能中和银环蛇蛇毒，减轻或阻止蛇毒对神经、血液、心肌及局部组织的损害。',
'静脉注射后迅速分布，中和血循环中的游离蛇毒。',
'银环蛇咬伤。',
'用前必须做皮肤过敏试验。通常采用静脉注射，也可肌内或皮下注射。一次用量一般为10000U（1支），以上剂量约可中和一条相应毒蛇的排毒量，视病情可酌情增减。静脉注射时以0.9%氯化钠注射液或25%葡萄糖注射液稀释1倍，缓慢注射（不超过每分钟4ml）。儿童与成人用量相同，不得减少。',
'过敏性休克，可在注射中或注射后数分钟至数十分钟内发生；血清病，多在注射后7～14日出现荨麻疹、发热、淋巴结肿大、关节痛、局部浮肿等；注射部位反应。',
'对马血清制品有严重过敏史者应避免使用，确需使用时采用脱敏注射并做好抢救准备。',
'注射前必须详细询问过敏史并做皮肤过敏试验，皮试阳性者采用脱敏注射；备好肾上腺素、糖皮质激素等抢救药品，注射后观察至少30分钟；应尽早使用；同时进行伤口处理、抗感染、破伤风预防及对症支持治疗（如呼吸支持）。本品为马血清制品，与其他抗蛇毒血清不能相互替代，蛇种不明时按当地常见毒蛇及临床表现选用或联合使用。',
'尚不明确。',
'蛇咬伤危及生命，孕妇及哺乳期妇女应按规定使用。',
'儿童用量与成人相同，不得减少。',
'老年人用量与成人相同，注意过敏反应。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H0119', 490);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011806', 490);

-- 491 抗眼镜蛇毒血清
INSERT INTO XYIndex (ID, GenericName) VALUES (491, '抗眼镜蛇毒血清');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (491, '抗眼镜蛇毒血清', 'kyjsdxq');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (491,
'生物制品说明书',
'注射液：每支1000U',
'本品为无色或淡黄色的澄明液体，久置可析出少量能摇散的沉淀。',
'主要成分为抗眼镜蛇毒血清，由眼镜蛇蛇毒或脱毒蛇毒免疫马所得的血浆，经胃酶消化后纯化制成的液体抗眼镜蛇毒球蛋白制剂。',
'含特异性抗体，能中和眼镜蛇蛇毒，减轻或阻止蛇毒对神经、血液、心肌及局部组织的损害。',
'静脉注射后迅速分布，中和血循环中的游离蛇毒。',
'眼镜蛇咬伤。',
'用前必须做皮肤过敏试验。通常采用静脉注射，也可肌内或皮下注射。一次用量一般为2500U，以上剂量约可中和一条相应毒蛇的排毒量，视病情可酌情增减。静脉注射时以0.9%氯化钠注射液或25%葡萄糖注射液稀释1倍，缓慢注射（不超过每分钟4ml）。儿童与成人用量相同，不得减少。',
'过敏性休克，可在注射中或注射后数分钟至数十分钟内发生；血清病，多在注射后7～14日出现荨麻疹、发热、淋巴结肿大、关节痛、局部浮肿等；注射部位反应。',
'对马血清制品有严重过敏史者应避免使用，确需使用时采用脱敏注射并做好抢救准备。',
'注射前必须详细询问过敏史并做皮肤过敏试验，皮试阳性者采用脱敏注射；备好肾上腺素、糖皮质激素等抢救药品，注射后观察至少30分钟；应尽早使用；同时进行伤口处理、抗感染、破伤风预防及对症支持治疗（如呼吸支持）。本品为马血清制品，与其他抗蛇毒血清不能相互替代，蛇种不明时按当地常见毒蛇及临床表现选用或联合使用。',
'尚不明确。',
'蛇咬伤危及生命，孕妇及哺乳期妇女应按规定使用。',
'儿童用量与成人相同，不得减少。',
'老年人用量与成人相同，注意过敏反应。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H0119', 491);
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H011806', 491);

-- 492 磺胺嘧啶银
INSERT INTO XYIndex (ID, GenericName) VALUES (492, '磺胺嘧啶银');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (492, '磺胺嘧啶银', 'hamdy');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (492,
'化学药品说明书',
'乳膏：1%（10g、40g、500g）' || CHAR(13) || CHAR(10) || '散剂：按磺胺嘧啶银计，每瓶10g、50g',
'乳膏为白色或类白色乳膏；散剂为白色或类白色粉末。遇光或热易变色。',
'主要成分为磺胺嘧啶银，为磺胺类外用抗菌药。',
'兼有磺胺嘧啶的抗菌作用和银盐的收敛作用。对多数革兰阳性菌和革兰阴性菌有抗菌活性，对铜绿假单胞菌作用较强，对酵母菌和其他真菌也有一定作用；银盐可使创面干燥、结痂，促进愈合。',
'局部用药后部分磺胺嘧啶可自创面吸收，吸收量随创面面积增大而增加；银的吸收量很少。吸收的磺胺嘧啶主要经肾排泄。',
'预防及治疗Ⅱ、Ⅲ度烧伤继发创面感染，包括对本品敏感的肠杆菌科细菌、铜绿假单胞菌、金黄色葡萄球菌、肠球菌等所致者。',
'外用。乳膏：清创后直接涂于创面，厚约1.5mm，或将乳膏制成油纱布敷贴于创面，一日1～2次。散剂：直接撒布于创面，或配成2%混悬液湿敷，一日1次。大面积烧伤时应控制用量，一日用量（按磺胺嘧啶银计）不超过30g。',
'局部可有轻微刺激，偶见短暂性疼痛、烧灼感及皮疹。大面积使用时磺胺嘧啶吸收增加，可发生磺胺类药物的全身不良反应，如过敏反应、中性粒细胞减少、血小板减少、溶血性贫血（葡萄糖-6-磷酸脱氢酶缺乏者）、肝肾功能损害、结晶尿；银吸收可致皮肤灰黑色着色（银质沉着）。',
'对磺胺类药物及银盐过敏者禁用；新生儿及2个月以下婴儿禁用。',
'与其他磺胺类药物及呋塞米、噻嗪类利尿药、磺酰脲类降糖药等可有交叉过敏；葡萄糖-6-磷酸脱氢酶缺乏、血卟啉症、肝肾功能不全者慎用；大面积使用时应监测血常规、肝肾功能和尿液，并多饮水；不宜与含酶清创剂同时使用；避光保存，变色后不宜使用。',
'局部外用一般不致过量；大面积、长期使用吸收过多时可出现磺胺类药物全身毒性，应停药，多饮水并碱化尿液，对症支持治疗。',
'磺胺药可透过胎盘并分泌入乳汁，可致新生儿高胆红素血症和核黄疸，孕妇（尤其临近分娩时）及哺乳期妇女应避免使用。',
'新生儿及2个月以下婴儿禁用；儿童大面积使用时应监测血常规及肾功能。',
'老年人肾功能减退，大面积使用时易发生全身不良反应，应监测血常规和肾功能。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H012101', 492);

-- 493 红霉素软膏
INSERT INTO XYIndex (ID, GenericName) VALUES (493, '红霉素软膏');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (493, '红霉素软膏', 'hmsrg');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (493,
'化学药品说明书',
'软膏：1%（10g）',
'本品为白色至黄色软膏。',
'主要成分为红霉素，为大环内酯类抗生素。',
'大环内酯类抗生素，与细菌核糖体50S亚基结合，抑制细菌蛋白质合成。对葡萄球菌、化脓性链球菌等革兰阳性菌及痤疮丙酸杆菌有抗菌作用。',
'局部外用吸收极少。',
'脓疱疮等化脓性皮肤病、小面积烧伤、溃疡面的感染和寻常痤疮。',
'局部外用。取本品适量，涂于患处，一日2次。',
'偶见局部刺激症状（烧灼感、瘙痒、红肿）和过敏反应。',
'对本品或其他大环内酯类药物过敏者禁用。',
'避免接触眼睛和其他黏膜（如口、鼻等）；用药部位如有烧灼感、瘙痒、红肿等情况应停药，并将局部药物洗净，必要时就医；不宜大面积、长期使用；不宜与氯霉素、林可霉素类外用制剂同时使用（拮抗作用）；用药7日症状未缓解应就医。',
'局部外用一般不致过量；误服大量时按口服红霉素过量对症处理。',
'孕妇及哺乳期妇女应在医师指导下使用。',
'儿童必须在成人监护下使用。',
'老年人用法同成人。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H012101', 493);

-- 494 阿昔洛韦乳膏
INSERT INTO XYIndex (ID, GenericName) VALUES (494, '阿昔洛韦乳膏');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (494, '阿昔洛韦乳膏', 'axlwrg');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (494,
'化学药品说明书',
'乳膏：3%（10g）',
'本品为白色乳膏。',
'主要成分为阿昔洛韦，为核苷类抗病毒药。',
'在感染细胞内经病毒胸苷激酶磷酸化为三磷酸阿昔洛韦，抑制病毒DNA聚合酶并终止病毒DNA链的延长。对单纯疱疹病毒1型、2型作用强，对水痘-带状疱疹病毒作用较弱。',
'局部外用经皮吸收很少。',
'单纯疱疹或带状疱疹感染。',
'局部外用。取本品适量涂于患处，成人与儿童均为白天每2小时1次，一日6次，共7日。',
'可见轻度疼痛、灼痛、刺痛、瘙痒及皮疹。',
'对本品过敏者禁用。',
'仅用于皮肤和黏膜，不能用于眼部；涂药时须戴指套或手套；宜在出现前驱症状或皮损初期尽早使用；用药部位如有烧灼感、瘙痒、红肿等情况应停药并洗净；用药7日症状未缓解或皮损广泛、免疫功能低下者应就医，需全身用药。',
'局部外用一般不致过量。',
'孕妇及哺乳期妇女应在医师指导下使用。',
'儿童用法同成人，须在成人监护下使用。',
'老年人用法同成人。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H012101', 494);

-- 495 左氧氟沙星滴眼液
INSERT INTO XYIndex (ID, GenericName) VALUES (495, '左氧氟沙星滴眼液');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (495, '左氧氟沙星滴眼液', 'zyfsxdyy');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (495,
'化学药品说明书',
'滴眼液：5ml:15mg（0.3%）、5ml:25mg（0.5%）（按左氧氟沙星计）',
'本品为淡黄色至淡黄绿色的澄明液体。',
'主要成分为左氧氟沙星（或其盐），为氟喹诺酮类抗菌药。',
'氟喹诺酮类抗菌药，抑制细菌DNA回旋酶和拓扑异构酶Ⅳ，阻碍细菌DNA复制而起杀菌作用。对葡萄球菌、链球菌、肺炎链球菌、流感嗜血杆菌、莫拉菌、铜绿假单胞菌、淋病奈瑟菌及衣原体等有抗菌作用。',
'滴眼后在泪液、结膜和角膜中达较高浓度，全身吸收量很少。',
'敏感菌所致的细菌性结膜炎、角膜炎、睑缘炎、睑腺炎、泪囊炎，以及眼科围手术期的无菌化疗法。',
'滴眼。一次1滴，一日3次，可根据症状适当增减；角膜炎急性期可增加滴眼次数。',
'偶见眼部刺激感、瘙痒、结膜充血、眼睑炎、眼睑肿胀；偶见过敏反应，出现时应停药。',
'对本品或其他喹诺酮类药物过敏者禁用。',
'仅用于滴眼；为防止耐药菌产生，原则上应确认为敏感菌感染，用药时间应控制在治疗所需的最短期间；长期使用可能引起不敏感菌或真菌的二重感染；滴眼时瓶口勿接触眼睛，用后拧紧瓶盖；佩戴软性角膜接触镜者用药期间应取下。',
'滴眼过量时可用清水冲洗眼部，一般无全身毒性。',
'孕妇及哺乳期妇女用药应权衡利弊。',
'低出生体重儿、新生儿、婴儿及幼儿用药的安全性尚未确立，应慎用。',
'老年人一般无需调整剂量。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H012201', 495);

-- 496 利福平滴眼液
INSERT INTO XYIndex (ID, GenericName) VALUES (496, '利福平滴眼液');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (496, '利福平滴眼液', 'lfpdyy');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (496,
'化学药品说明书',
'滴眼液：10ml:5mg（0.05%）、10ml:10mg（0.1%）（部分为药片与溶剂分装，临用前溶解）',
'本品为橘红色的澄明液体；分装者为橘红色片与无色澄明溶剂，溶解后为橘红色澄明液体。',
'主要成分为利福平，为利福霉素类抗生素。',
'利福霉素类抗生素，抑制细菌依赖DNA的RNA多聚酶，阻碍其mRNA合成。对沙眼衣原体、结核分枝杆菌、葡萄球菌等革兰阳性菌及部分革兰阴性菌有抗菌作用。',
'滴眼后在眼局部达较高浓度，全身吸收量很少。',
'沙眼、结核性眼病及某些敏感细菌引起的眼部感染（如结膜炎、角膜炎）。',
'滴眼。一次1～2滴，一日4～6次；沙眼疗程一般较长，按医嘱执行。',
'偶见眼部刺激、充血及过敏反应；泪液可呈橘红色。',
'对本品或其他利福霉素类药物过敏者禁用。',
'仅用于滴眼；分装制剂溶解后应在规定期限内用完；本品可使软性角膜接触镜着色，用药期间不宜佩戴；滴眼时瓶口勿接触眼睛，避光保存；出现过敏反应应停药。',
'滴眼过量时可用清水冲洗眼部，一般无全身毒性。',
'孕妇（尤其妊娠3个月以内）及哺乳期妇女应权衡利弊后使用。',
'儿童用法同成人，须在成人监护下使用。',
'老年人用法同成人。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H012201', 496);

-- 497 复方炔诺酮
INSERT INTO XYIndex (ID, GenericName) VALUES (497, '复方炔诺酮');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (497, '复方炔诺酮', 'ffqnt');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (497,
'化学药品说明书',
'片剂：每片含炔诺酮0.6mg、炔雌醇0.035mg',
'本品为糖衣片或薄膜衣片，除去包衣后显白色。',
'本品为复方制剂（口服避孕片1号），其组分为炔诺酮和炔雌醇。',
'炔诺酮为孕激素，炔雌醇为雌激素。二者合用通过负反馈抑制下丘脑-垂体促性腺激素的释放，从而抑制排卵；并使宫颈黏液变稠，不利于精子穿透，使子宫内膜发生变化，不利于孕卵着床。',
'口服吸收良好。孕激素组分口服后约0.5～4小时达血药峰浓度；炔雌醇有明显首过代谢，生物利用度约40%～45%，消除半衰期约6～20小时；均主要在肝内代谢，经尿和粪便排泄。炔诺酮消除半衰期约5～14小时。',
'女性口服避孕。',
'口服。从月经周期第5日开始服药，每晚1片，连服22日，不能间断；一般于停药后2～4日出现撤退性出血，于出血第5日开始服用下一周期药物。如停药7日仍无撤退性出血，可于停药第8日开始服下一周期药物；连续2个周期闭经者应就医。',
'类早孕反应（恶心、呕吐、头晕、乏力、食欲减退），多在服药2～3个周期后减轻或消失；不规则阴道出血（突破性出血）；月经量减少或闭经；乳房胀痛；体重增加；面部色素沉着；头痛、情绪改变；血压升高；静脉血栓栓塞（罕见）。',
'已知或怀疑妊娠者禁用；乳腺癌、生殖器官恶性肿瘤或其他雌激素依赖性肿瘤患者禁用；肝功能异常、近期有肝炎或黄疸史、肝脏肿瘤患者禁用；有血栓性静脉炎、深静脉血栓、肺栓塞、心肌梗死、脑血管意外等血栓栓塞性疾病或病史者禁用；高血压、心血管病、糖尿病、高脂血症患者禁用；精神抑郁症患者禁用；原因不明的阴道出血者禁用；40岁以上妇女禁用；对本品任一成分过敏者禁用。',
'必须按规定方法按时服药，漏服或迟服易导致避孕失败，漏服时应于24小时内补服1片；与利福平、苯巴比妥、苯妥英钠、卡马西平、灰黄霉素及部分抗逆转录病毒药等合用可降低避孕效果并引起突破性出血；35岁以上吸烟者不宜使用；长期服用者应定期检查血压、乳房、肝功能及宫颈细胞学；出现偏头痛或剧烈头痛、视力障碍、血栓栓塞症状、黄疸、血压明显升高时应立即停药；择期大手术前4周及长期卧床期间应停药；哺乳期妇女应于产后半年开始服用。本品不能预防性传播疾病。',
'过量可致恶心、呕吐及撤退性出血，一般无严重毒性，对症处理即可。',
'孕妇禁用，用药期间发现妊娠应立即停药。雌激素可减少乳汁分泌，药物可进入乳汁，哺乳期妇女应于产后半年开始服用，产后半年内宜选用其他避孕方法。',
'本品仅用于月经已建立的育龄妇女，不用于儿童。',
'本品不用于绝经后妇女。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H0125', 497);

-- 498 复方甲地孕酮
INSERT INTO XYIndex (ID, GenericName) VALUES (498, '复方甲地孕酮');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (498, '复方甲地孕酮', 'ffjdyt');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (498,
'化学药品说明书',
'片剂：每片含醋酸甲地孕酮1mg、炔雌醇0.035mg',
'本品为糖衣片或薄膜衣片，除去包衣后显白色。',
'本品为复方制剂（口服避孕片2号），其组分为醋酸甲地孕酮和炔雌醇。',
'醋酸甲地孕酮为孕激素，炔雌醇为雌激素。二者合用通过负反馈抑制下丘脑-垂体促性腺激素的释放，从而抑制排卵；并使宫颈黏液变稠，不利于精子穿透，使子宫内膜发生变化，不利于孕卵着床。',
'口服吸收良好。孕激素组分口服后约0.5～4小时达血药峰浓度；炔雌醇有明显首过代谢，生物利用度约40%～45%，消除半衰期约6～20小时；均主要在肝内代谢，经尿和粪便排泄。甲地孕酮消除半衰期较长（约30小时）。',
'女性口服避孕。',
'口服。从月经周期第5日开始服药，每晚1片，连服22日，不能间断；一般于停药后2～4日出现撤退性出血，于出血第5日开始服用下一周期药物。如停药7日仍无撤退性出血，可于停药第8日开始服下一周期药物；连续2个周期闭经者应就医。',
'类早孕反应（恶心、呕吐、头晕、乏力、食欲减退），多在服药2～3个周期后减轻或消失；不规则阴道出血（突破性出血）；月经量减少或闭经；乳房胀痛；体重增加；面部色素沉着；头痛、情绪改变；血压升高；静脉血栓栓塞（罕见）。',
'已知或怀疑妊娠者禁用；乳腺癌、生殖器官恶性肿瘤或其他雌激素依赖性肿瘤患者禁用；肝功能异常、近期有肝炎或黄疸史、肝脏肿瘤患者禁用；有血栓性静脉炎、深静脉血栓、肺栓塞、心肌梗死、脑血管意外等血栓栓塞性疾病或病史者禁用；高血压、心血管病、糖尿病、高脂血症患者禁用；精神抑郁症患者禁用；原因不明的阴道出血者禁用；40岁以上妇女禁用；对本品任一成分过敏者禁用。',
'必须按规定方法按时服药，漏服或迟服易导致避孕失败，漏服时应于24小时内补服1片；与利福平、苯巴比妥、苯妥英钠、卡马西平、灰黄霉素及部分抗逆转录病毒药等合用可降低避孕效果并引起突破性出血；35岁以上吸烟者不宜使用；长期服用者应定期检查血压、乳房、肝功能及宫颈细胞学；出现偏头痛或剧烈头痛、视力障碍、血栓栓塞症状、黄疸、血压明显升高时应立即停药；择期大手术前4周及长期卧床期间应停药；哺乳期妇女应于产后半年开始服用。本品不能预防性传播疾病。',
'过量可致恶心、呕吐及撤退性出血，一般无严重毒性，对症处理即可。',
'孕妇禁用，用药期间发现妊娠应立即停药。雌激素可减少乳汁分泌，药物可进入乳汁，哺乳期妇女应于产后半年开始服用，产后半年内宜选用其他避孕方法。',
'本品仅用于月经已建立的育龄妇女，不用于儿童。',
'本品不用于绝经后妇女。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H0125', 498);

-- 499 炔雌醇环丙孕酮
INSERT INTO XYIndex (ID, GenericName) VALUES (499, '炔雌醇环丙孕酮');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (499, '炔雌醇环丙孕酮', 'qcchbyt');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (499,
'化学药品说明书',
'片剂：每片含醋酸环丙孕酮2mg、炔雌醇0.035mg（每盒21片）',
'本品为糖衣片，除去包衣后显白色或类白色。',
'本品为复方制剂，其组分为醋酸环丙孕酮和炔雌醇。',
'醋酸环丙孕酮为具有抗雄激素作用的孕激素，可竞争性阻断雄激素受体，减少皮脂分泌，并抑制促性腺激素分泌、减少卵巢雄激素合成；炔雌醇为雌激素，可增加性激素结合球蛋白，降低游离睾酮。二者合用抑制排卵，起避孕作用，并可改善雄激素依赖性皮肤症状。',
'醋酸环丙孕酮口服吸收完全，生物利用度约88%，约1.6小时达血药峰浓度，几乎全部与白蛋白结合，消除呈双相，终末半衰期约2日；炔雌醇有明显首过代谢，生物利用度约45%。均主要在肝内代谢，经尿和粪便排泄。',
'用于女性口服避孕；也可用于需要避孕的妇女的雄激素依赖性疾病，如痤疮（尤其是伴有皮脂溢出、炎症或形成结节的明显类型）、雄激素性脱发、轻度多毛症，以及多囊卵巢综合征患者的高雄激素症状。',
'口服。从月经周期第1日开始服药，每日约同一时间服1片，按包装所标顺序连服21日，然后停药7日，停药期间通常出现撤退性出血；停药7日后（即第29日）开始服用下一盒。用于治疗雄激素依赖性症状时，症状完全缓解后应在3～4个周期后停药，症状复发时可重新用药。',
'恶心、腹痛、体重变化、头痛、情绪低落或情绪改变、乳房胀痛；不规则阴道出血、撤退性出血缺失；性欲改变；血压升高；静脉和动脉血栓栓塞，其静脉血栓栓塞风险高于含左炔诺孕酮的复方口服避孕药；良性肝脏肿瘤（罕见）。',
'存在或既往有静脉血栓栓塞（深静脉血栓、肺栓塞）或动脉血栓栓塞（心肌梗死、脑血管意外）者禁用；存在血栓前驱症状（如短暂性脑缺血发作、心绞痛）者禁用；有静脉或动脉血栓形成的严重或多重危险因素者禁用；伴有局灶性神经症状的偏头痛患者禁用；糖尿病伴血管损害者禁用；存在或既往有伴严重高甘油三酯血症的胰腺炎者禁用；存在或既往有严重肝脏疾病且肝功能未恢复正常者禁用；存在或既往有肝脏肿瘤者禁用；已知或怀疑性激素依赖的恶性肿瘤（如生殖器官或乳腺）者禁用；原因不明的阴道出血者禁用；已知或怀疑妊娠者禁用；哺乳期妇女禁用；对本品任一成分过敏者禁用；男性禁用。',
'用药前应详细询问病史并进行体格检查（包括血压），用药期间定期复查；35岁以上吸烟者、肥胖、有血栓家族史者血栓风险增加；出现单侧下肢肿痛、胸痛、呼吸困难、剧烈头痛、视力障碍、黄疸、血压明显升高时应立即停药；择期大手术前4周及长期制动时应停药；不得与其他激素类避孕药同时使用；与利福平、苯巴比妥、苯妥英钠、卡马西平及部分抗逆转录病毒药等肝药酶诱导剂合用可降低疗效；漏服超过12小时避孕效果可能降低，须按说明书补服并加用屏障避孕。本品不能预防性传播疾病。',
'过量可致恶心、呕吐，年轻女性可出现阴道出血，一般无严重毒性，对症处理即可。',
'孕妇禁用，用药期间发现妊娠应立即停药。可减少乳汁分泌，少量药物可进入乳汁，哺乳期妇女禁用。',
'本品仅适用于月经初潮后的女性。',
'本品不适用于绝经后妇女。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H0125', 499);

-- 500 壬苯醇醚
INSERT INTO XYIndex (ID, GenericName) VALUES (500, '壬苯醇醚');
INSERT INTO druginfo (drugID, name_cn, ab_phonetic) VALUES (500, '壬苯醇醚', 'rbcm');
INSERT INTO XYDetail (XDrugID, InstructionsType, Specification, Characters, Ingredients, PAT, Pharmacokinetics, Indications, DAA, AdverseReactions, Contraindications, Cautions, Overdosage, PAN, PediatricUse, GeriatricUse) VALUES (500,
'化学药品说明书',
'栓剂：0.1g' || CHAR(13) || CHAR(10) || '膜剂：50mg',
'栓剂为白色或类白色鱼雷形或子弹形栓；膜剂为白色或类白色半透明薄膜。',
'主要成分为壬苯醇醚，为非离子型表面活性剂类外用杀精剂。',
'非离子型表面活性剂，能降低精子脂膜的表面张力，改变精子的渗透压，使精子失去活力或死亡，从而达到避孕目的。',
'阴道给药后约5～10分钟溶解，分布于阴道和宫颈表面；经阴道黏膜吸收的量很少。',
'女性外用短效避孕。',
'阴道给药。栓剂：于性交前将药栓1枚放入阴道深处，等待10分钟溶解后再行房事。膜剂：于性交前取药膜1张，对折两次或揉成松软小团，以食指推入阴道深处，10分钟后可行房事。每次性交前均需重新放药；放药后1小时内未性交者，性交前应重新放药。',
'少数人可有阴道分泌物增多、局部灼热感或刺痒；偶见过敏反应；频繁使用可损伤阴道和宫颈上皮。',
'对本品过敏者禁用；不规则阴道出血及可疑生殖道恶性肿瘤者禁用。',
'放药位置应在阴道深处、靠近宫颈；性交后6～8小时内不宜冲洗阴道；单独使用的避孕失败率高于口服避孕药和宫内节育器，宜与避孕套合用；本品不能预防性传播疾病，频繁使用可能增加感染人类免疫缺陷病毒的风险，有感染风险者应使用避孕套；急性生殖道炎症、子宫脱垂、阴道壁松弛者不宜使用。',
'外用一般不致过量；误服可致胃肠道刺激症状，对症处理。',
'本品为外用避孕药，已确诊妊娠者不需使用；哺乳期妇女可以使用，不影响乳汁分泌。',
'本品不用于儿童。',
'绝经后妇女不需使用。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('H0125', 500);
