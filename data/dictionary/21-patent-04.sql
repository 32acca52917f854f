-- Chinese patent medicines, batch 4: 176–200.

-- 176 诺迪康胶囊
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (176, '诺迪康胶囊', 'ndkjn');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (176,
    '中成药说明书',
    '每粒装0.28g。',
    '本品为硬胶囊，内容物为棕红色至棕褐色的粉末；气微，味涩、微苦。',
    '圣地红景天。',
    '益气活血，通脉止痛。用于气虚血瘀所致胸痹，症见胸闷，刺痛或隐痛，心悸气短，神疲乏力，少气懒言，头晕目眩；冠心病心绞痛见上述证候者。',
    '口服。一次1～2粒，一日3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．孕妇慎用。' || CHAR(13) || CHAR(10) || '2．在治疗期间，心绞痛持续发作，宜加用硝酸酯类药；如出现剧烈心绞痛、心肌梗死等，应及时救治。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02911201', 176);

-- 177 芪参益气滴丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (177, '芪参益气滴丸', 'qsyqdw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (177,
    '中成药说明书',
    '每袋装0.5g。',
    '本品为棕色至棕褐色的滴丸；气微香，味微苦。',
    '黄芪、丹参、三七、降香油。',
    '益气通脉，活血止痛。用于气虚血瘀型胸痹，症见胸闷胸痛，气短乏力，心悸，自汗，面色少华，舌体胖有齿痕、舌质暗或紫暗或有瘀斑，脉沉或沉弦；冠心病心绞痛见上述证候者。',
    '餐后半小时服用。一次1袋，一日3次；4周为一疗程，或遵医嘱。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．孕妇慎用。' || CHAR(13) || CHAR(10) || '2．有出血倾向或正在使用抗凝、抗血小板药物者慎用。' || CHAR(13) || CHAR(10) || '3．在治疗期间，心绞痛持续发作，宜加用硝酸酯类药；如出现剧烈心绞痛、心肌梗死等，应及时救治。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02911201', 177);

-- 178 心可舒片
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (178, '心可舒片', 'xksp');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (178,
    '中成药说明书',
    '每片重0.31g；每片重0.62g。',
    '本品为薄膜衣片，除去包衣后显棕色至棕褐色；气微香，味微苦。',
    '丹参、葛根、三七、山楂、木香。',
    '活血化瘀，行气止痛。用于气滞血瘀引起的胸闷、心悸、头晕、头痛、颈项疼痛；冠心病心绞痛、高血脂、高血压、心律失常见上述证候者。',
    '口服。一次4片（每片重0.31g）或2片（每片重0.62g），一日3次；或遵医嘱。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．孕妇慎用。' || CHAR(13) || CHAR(10) || '2．有出血倾向者慎用。' || CHAR(13) || CHAR(10) || '3．在治疗期间，心绞痛持续发作，宜加用硝酸酯类药；如出现剧烈心绞痛、心肌梗死等，应及时救治。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02911202', 178);

-- 179 血塞通胶囊
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (179, '血塞通胶囊', 'xstjn');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (179,
    '中成药说明书',
    '每粒含三七总皂苷50mg；每粒含三七总皂苷100mg。',
    '本品为硬胶囊，内容物为类白色至淡黄色的粉末；味苦、微甜。',
    '三七总皂苷。',
    '活血祛瘀，通脉活络。用于瘀血阻络所致的中风偏瘫、肢体活动不利、口眼歪斜、胸痹心痛、胸闷气憋；中风后遗症及冠心病心绞痛属上述证候者。',
    '口服。一次100mg，一日3次。',
    '尚不明确。',
    '孕妇禁用。',
    '1．有出血倾向或正在使用抗凝、抗血小板药物者慎用。' || CHAR(13) || CHAR(10) || '2．月经期妇女慎用。' || CHAR(13) || CHAR(10) || '3．在治疗期间，心绞痛持续发作，宜加用硝酸酯类药；如出现剧烈心绞痛、心肌梗死等，应及时救治。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02911203', 179);

-- 180 脑安胶囊
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (180, '脑安胶囊', 'najn');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (180,
    '中成药说明书',
    '每粒装0.4g。',
    '本品为硬胶囊，内容物为棕黄色至棕褐色的粉末；气芳香，味辛、微苦。',
    '川芎、当归、红花、人参、冰片。',
    '活血化瘀，益气通络。用于脑血栓形成急性期、恢复期属气虚血瘀证候者，症见急性起病、半身不遂、口舌歪斜、舌强语謇、偏身麻木、气短乏力、口角流涎、手足肿胀、舌暗或有瘀斑、苔薄白。',
    '口服。一次2粒，一日2次，4周为一疗程；或遵医嘱。',
    '尚不明确。',
    '孕妇禁用。',
    '1．出血性中风者慎用；有出血倾向者慎用。' || CHAR(13) || CHAR(10) || '2．中风急性期病情危重者应结合其他抢救措施。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02911203', 180);

-- 181 华佗再造丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (181, '华佗再造丸', 'htzzw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (181,
    '中成药说明书',
    '浓缩水蜜丸。',
    '本品为黑色的浓缩水蜜丸；气香，味苦。',
    '川芎、吴茱萸、冰片等。',
    '活血化瘀，化痰通络，行气止痛。用于痰瘀阻络之中风恢复期和后遗症，症见半身不遂、拘挛麻木、口眼歪斜、言语不清。',
    '口服。一次4～8g，一日2～3次；重症一次8～16g；或遵医嘱。',
    '尚不明确。',
    '孕妇禁用。',
    '1．服药期间如有燥热感，可用白菊花蜜糖水送服，或减半服用，必要时暂停服用1～2天。' || CHAR(13) || CHAR(10) || '2．忌辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '3．中风急性期、出血性中风或有出血倾向者不宜使用。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02911203', 181);

-- 182 银丹心脑通软胶囊
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (182, '银丹心脑通软胶囊', 'ydxntrjn');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (182,
    '中成药说明书',
    '每粒装0.4g。',
    '本品为软胶囊，内容物为棕褐色的油状混悬物；气特异，味微苦。',
    '银杏叶、丹参、灯盏细辛、绞股蓝、山楂、大蒜、三七、天然冰片。',
    '活血化瘀，行气止痛，消食化滞。用于气滞血瘀引起的胸痹，症见胸痛，胸闷，气短，心悸等；冠心病心绞痛、高脂血症、脑动脉硬化、中风、中风后遗症见上述症状者。',
    '口服。一次2～4粒，一日3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．孕妇慎用。' || CHAR(13) || CHAR(10) || '2．有出血倾向者慎用。' || CHAR(13) || CHAR(10) || '3．在治疗期间，心绞痛持续发作，宜加用硝酸酯类药；如出现剧烈心绞痛、心肌梗死等，应及时救治。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02911202', 182);

-- 183 冠心苏合丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (183, '冠心苏合丸', 'gxshw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (183,
    '中成药说明书',
    '每丸重1g。',
    '本品为深棕色至棕褐色的大蜜丸；气芳香，味苦、凉。',
    '苏合香、冰片、乳香（制）、檀香、土木香。',
    '理气，宽胸，止痛。用于寒凝气滞、心脉不通所致的胸痹，症见胸闷、心前区疼痛；冠心病心绞痛见上述证候者。',
    '嚼碎服。一次1丸，一日1～3次；或遵医嘱。',
    '尚不明确。',
    '孕妇禁用。',
    '1．阴虚血瘀、痰瘀互阻所致胸痹者不宜单用。' || CHAR(13) || CHAR(10) || '2．胃炎、食管炎患者慎用；不宜长期服用。' || CHAR(13) || CHAR(10) || '3．在治疗期间，心绞痛持续发作，宜加用硝酸酯类药；如出现剧烈心绞痛、心肌梗死等，应及时救治。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02911202', 183);

-- 184 正天丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (184, '正天丸', 'ztw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (184,
    '中成药说明书',
    '水丸，每袋装6g。',
    '本品为黑色的水丸；气微香，味微苦。',
    '钩藤、白芍、川芎、当归、地黄、白芷、防风、羌活、桃仁、红花、细辛、独活、麻黄、黑顺片、鸡血藤。',
    '疏风活血，养血平肝，通络止痛。用于外感风邪、瘀血阻络、血虚失养、肝阳上亢引起的偏头痛、紧张性头痛、神经性头痛、颈椎病型头痛、经前头痛。',
    '饭后服用。一次6g，一日2～3次，15天为一疗程。',
    '个别病例服药后谷丙转氨酶轻度升高，偶见口干、口苦、腹痛、腹泻、心悸。',
    '1．婴幼儿、孕妇、哺乳期妇女禁用。' || CHAR(13) || CHAR(10) || '2．肝、肾功能不全者禁用。',
    '1．本品含麻黄、黑顺片、细辛，高血压、心脏病患者慎用；不宜过量或长期服用。' || CHAR(13) || CHAR(10) || '2．运动员慎用。' || CHAR(13) || CHAR(10) || '3．服药期间忌烟、酒及辛辣、油腻食物。' || CHAR(13) || CHAR(10) || '4．头痛剧烈，或伴呕吐、视物不清、肢体麻木者，应及时就医。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02911501', 184);

-- 185 养血清脑颗粒
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (185, '养血清脑颗粒', 'yxqnkl');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (185,
    '中成药说明书',
    '每袋装4g。',
    '本品为棕褐色的颗粒；气微香，味微苦。',
    '当归、川芎、白芍、熟地黄、钩藤、鸡血藤、夏枯草、决明子、珍珠母、延胡索、细辛。',
    '养血平肝，活血通络。用于血虚肝亢所致头痛，眩晕眼花，心烦易怒，失眠多梦。',
    '口服。一次1袋，一日3次。',
    '偶见恶心、呕吐，罕见皮疹，停药后即可消失。',
    '孕妇禁用。',
    '1．低血压者慎用。' || CHAR(13) || CHAR(10) || '2．肝病、肾病、糖尿病等慢性病严重者应在医师指导下服用。' || CHAR(13) || CHAR(10) || '3．本品含细辛，不宜过量或长期服用。' || CHAR(13) || CHAR(10) || '4．忌烟、酒及辛辣、油腻食物。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02911502', 185);

-- 186 脑立清丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (186, '脑立清丸', 'nlqw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (186,
    '中成药说明书',
    '每10丸重1.1g。',
    '本品为深褐色的水丸；气芳香，味微苦。',
    '磁石、赭石、珍珠母、清半夏、酒曲、酒曲（炒）、牛膝、薄荷脑、冰片、猪胆汁。',
    '平肝潜阳，醒脑安神。用于肝阳上亢，头晕目眩，耳鸣口苦，心烦难寐；高血压见上述证候者。',
    '口服。一次10丸，一日2次。',
    '尚不明确。',
    '孕妇禁用。',
    '1．体弱虚寒者不宜服用。' || CHAR(13) || CHAR(10) || '2．本品含矿物药，不宜长期服用。' || CHAR(13) || CHAR(10) || '3．用于高血压时应监测血压，不宜擅自停用原降压药。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02911502', 186);

-- 187 全天麻胶囊
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (187, '全天麻胶囊', 'qtmjn');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (187,
    '中成药说明书',
    '每粒装0.5g。',
    '本品为硬胶囊，内容物为黄白色至淡黄棕色的粉末；气微，味甘。',
    '天麻。',
    '平肝，息风，止痉。用于肝风上扰所致的眩晕、头痛、肢体麻木、癫痫抽搐。',
    '口服。一次2～6粒，一日3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、油腻食物。' || CHAR(13) || CHAR(10) || '2．癫痫发作频繁或眩晕、头痛加重者应及时就医，不宜擅自停用原治疗药物。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02911502', 187);

-- 188 天麻丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (188, '天麻丸', 'tmw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (188,
    'OTC中成药',
    '大蜜丸，每丸重9g；水蜜丸；小蜜丸。',
    '本品为黑褐色的水蜜丸、小蜜丸或大蜜丸；气微香，味微甜、略苦麻。',
    '天麻、羌活、独活、杜仲（盐炒）、牛膝、粉萆薢、附子（黑顺片）、当归、地黄、玄参。',
    '祛风除湿，通络止痛，补益肝肾。用于风湿瘀阻、肝肾不足所致的痹病，症见肢体拘挛、手足麻木、腰腿酸痛。',
    '口服。水蜜丸一次6g，小蜜丸一次9g，大蜜丸一次1丸，一日2～3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．本品含附子，孕妇慎用；不宜过量或长期服用。' || CHAR(13) || CHAR(10) || '2．湿热痹病者不宜使用。' || CHAR(13) || CHAR(10) || '3．忌生冷、油腻食物。' || CHAR(13) || CHAR(10) || '4．服药7天症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02911601', 188);

-- 189 尪痹颗粒
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (189, '尪痹颗粒', 'wbkl');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (189,
    '中成药说明书',
    '每袋装3g；每袋装6g。',
    '本品为棕褐色的颗粒；味微苦。',
    '地黄、熟地黄、续断、附子（制）、独活、骨碎补、桂枝、淫羊藿、防风、威灵仙、皂角刺、羊骨、白芍、狗脊（制）、知母、伸筋草、红花。',
    '补肝肾，强筋骨，祛风湿，通经络。用于肝肾不足、风湿阻络所致的尪痹，症见肌肉、关节疼痛，局部肿大，僵硬畸形，屈伸不利；类风湿关节炎见上述证候者。',
    '开水冲服。一次6g，一日3次。',
    '尚不明确。',
    '孕妇禁用。',
    '1．本品含附子，不宜过量或长期服用。' || CHAR(13) || CHAR(10) || '2．湿热痹病者不宜使用。' || CHAR(13) || CHAR(10) || '3．忌生冷、油腻食物。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02911601', 189);

-- 190 风湿骨痛胶囊
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (190, '风湿骨痛胶囊', 'fsgtjn');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (190,
    '中成药说明书',
    '每粒装0.3g。',
    '本品为硬胶囊，内容物为棕黄色至棕褐色的粉末；味苦、微麻。',
    '制川乌、制草乌、红花、甘草、木瓜、乌梅、麻黄。',
    '温经散寒，通络止痛。用于寒湿闭阻经络所致的痹病，症见腰脊疼痛、四肢关节冷痛；风湿性关节炎见上述证候者。',
    '口服。一次2～4粒，一日2次。',
    '尚不明确。',
    '孕妇禁用。',
    '1．本品含制川乌、制草乌，严格按用法用量服用，不可过量或长期服用。' || CHAR(13) || CHAR(10) || '2．本品含麻黄，高血压、心脏病患者慎用；运动员慎用。' || CHAR(13) || CHAR(10) || '3．湿热痹病者不宜使用。' || CHAR(13) || CHAR(10) || '4．服药后如出现唇舌发麻、头晕、心悸等，应立即停药并就医。',
    '本品含制川乌、制草乌，过量服用可致乌头碱类中毒，表现为口舌及四肢麻木、恶心呕吐、心悸、心律失常、血压下降等；一旦发生应立即停药并就医。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02911601', 190);

-- 191 木瓜丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (191, '木瓜丸', 'mgw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (191,
    '中成药说明书',
    '每10丸重1.8g。',
    '本品为棕褐色至黑褐色的浓缩水丸；气微香，味苦、微辛。',
    '木瓜、当归、川芎、白芷、威灵仙、狗脊（制）、牛膝、鸡血藤、海风藤、人参、制川乌、制草乌。',
    '祛风散寒，除湿通络。用于风寒湿闭阻所致的痹病，症见关节疼痛、肿胀、屈伸不利、局部畏恶风寒、肢体麻木、腰膝酸软。',
    '口服。一次30丸，一日2次。',
    '尚不明确。',
    '孕妇禁用。',
    '1．本品含制川乌、制草乌，不可过量或长期服用。' || CHAR(13) || CHAR(10) || '2．湿热痹病者不宜使用。' || CHAR(13) || CHAR(10) || '3．服药后如出现唇舌发麻、头晕、心悸等，应立即停药并就医。',
    '本品含制川乌、制草乌，过量服用可致乌头碱类中毒，表现为口舌及四肢麻木、恶心呕吐、心悸、心律失常等；一旦发生应立即停药并就医。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02911601', 191);

-- 192 痛风定胶囊
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (192, '痛风定胶囊', 'tfdjn');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (192,
    '中成药说明书',
    '每粒装0.4g。',
    '本品为硬胶囊，内容物为棕黄色至棕褐色的颗粒和粉末；味苦。',
    '秦艽、黄柏、延胡索、赤芍、川牛膝、泽泻、车前子、土茯苓。',
    '清热祛湿，活血通络定痛。用于湿热瘀阻所致的痹病，症见关节红肿热痛，伴有发热，汗出不解，口渴心烦，小便黄，舌红苔黄腻，脉滑数；痛风见上述证候者。',
    '口服。一次4粒，一日3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．孕妇慎用。' || CHAR(13) || CHAR(10) || '2．服药期间忌饮酒，少食高嘌呤食物（如动物内脏、海鲜、浓肉汤），多饮水。' || CHAR(13) || CHAR(10) || '3．寒湿痹病者不宜使用。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02911602', 192);

-- 193 二妙丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (193, '二妙丸', 'emw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (193,
    'OTC中成药',
    '水丸，每袋装6g；每袋装9g。',
    '本品为黄棕色的水丸；气微香，味苦涩。',
    '苍术（炒）、黄柏（炒）。',
    '燥湿清热。用于湿热下注，足膝红肿热痛，下肢丹毒，白带，阴囊湿痒。',
    '口服。一次6～9g，一日2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、油腻食物。' || CHAR(13) || CHAR(10) || '2．寒湿痹阻、脾胃虚寒者不宜使用。' || CHAR(13) || CHAR(10) || '3．孕妇慎用。' || CHAR(13) || CHAR(10) || '4．服药7天症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02911602', 193);

-- 194 排石颗粒
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (194, '排石颗粒', 'pskl');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (194,
    '中成药说明书',
    '每袋装20g；每袋装5g（无蔗糖）。',
    '本品为浅黄色至棕褐色的颗粒；味甜、微苦，或味微苦（无蔗糖）。',
    '连钱草、车前子（盐炒）、木通、徐长卿、石韦、忍冬藤、滑石、瞿麦、苘麻子、甘草。',
    '清热利水，通淋排石。用于下焦湿热所致的石淋，症见腰腹疼痛、排尿不畅或伴有血尿；泌尿系结石见上述证候者。',
    '开水冲服。一次1袋，一日3次；或遵医嘱。',
    '尚不明确。',
    '孕妇禁用。',
    '1．服药期间多饮水，适当运动。' || CHAR(13) || CHAR(10) || '2．脾虚便溏者慎用。' || CHAR(13) || CHAR(10) || '3．结石较大、伴严重肾积水或感染者，应及时就医。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02911604', 194);

-- 195 普乐安片
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (195, '普乐安片', 'plap');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (195,
    '中成药说明书',
    '每片重0.57g（含油菜花粉0.5g）。',
    '本品为薄膜衣片，除去包衣后显棕黄色；味微苦、涩。',
    '油菜花花粉。',
    '补肾固本。用于肾气不固所致的腰膝酸软、排尿不畅、尿后余沥或失禁；慢性前列腺炎及前列腺增生症见上述证候者。',
    '口服。一次3～4片，一日3次。',
    '少数患者用药后有轻度大便溏薄现象，但不影响继续治疗。',
    '对本品过敏者禁用。',
    '1．花粉过敏者慎用。' || CHAR(13) || CHAR(10) || '2．前列腺增生伴尿潴留或排尿困难加重者，应及时就医。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02911604', 195);

-- 196 黄葵胶囊
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (196, '黄葵胶囊', 'hkjn');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (196,
    '中成药说明书',
    '每粒装0.5g。',
    '本品为硬胶囊，内容物为黄棕色至棕褐色的粉末；气微，味微苦。',
    '黄蜀葵花。',
    '清利湿热，解毒消肿。用于慢性肾炎之湿热证，症见浮肿、腰痛、蛋白尿、血尿、舌苔黄腻等。',
    '口服。一次5粒，一日3次；8周为一疗程。',
    '个别患者用药后出现上腹部胀满不适。',
    '孕妇禁用。',
    '1．宜饭后服用。' || CHAR(13) || CHAR(10) || '2．服药期间应定期复查尿常规及肾功能。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02911603', 196), ('Z02911602', 196);

-- 197 二陈丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (197, '二陈丸', 'ecw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (197,
    'OTC中成药',
    '水丸，每袋装9g。',
    '本品为灰棕色至黄棕色的水丸；气微香，味甘、微辛。',
    '陈皮、半夏（制）、茯苓、甘草。',
    '燥湿化痰，理气和胃。用于痰湿停滞导致的咳嗽痰多，胸脘胀闷，恶心呕吐。',
    '口服。一次9～15g，一日2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '2．肺阴虚所致的燥咳不适用。' || CHAR(13) || CHAR(10) || '3．孕妇、糖尿病患者及有高血压、心脏病等慢性病严重者应在医师指导下服用。' || CHAR(13) || CHAR(10) || '4．服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910701', 197);

-- 198 六味安消散
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (198, '六味安消散', 'lwaxs');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (198,
    '中成药说明书',
    '每袋装1.5g；每袋装18g。',
    '本品为黄褐色至棕褐色的粉末；气香，味苦、涩、微咸。',
    '藏木香、大黄、山柰、北寒水石（煅）、诃子、碱花。',
    '和胃健脾，消积导滞，活血止痛。用于脾胃不和、积滞内停所致的胃痛胀满、消化不良、便秘、痛经。',
    '口服。一次1.5～3g，一日2～3次。',
    '尚不明确。',
    '孕妇禁用。',
    '1．脾胃虚寒、大便溏薄者慎用。' || CHAR(13) || CHAR(10) || '2．服药期间忌生冷、油腻食物。' || CHAR(13) || CHAR(10) || '3．出现腹泻时应减量或停药。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z029114', 198);

-- 199 枳实导滞丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (199, '枳实导滞丸', 'zsdzw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (199,
    '中成药说明书',
    '水丸，每袋装6g。',
    '本品为淡黄色至棕黄色的水丸；味苦。',
    '枳实（炒）、大黄、黄连（姜汁炙）、黄芩、六神曲（炒）、白术（炒）、茯苓、泽泻。',
    '消积导滞，清利湿热。用于饮食积滞、湿热内阻所致的脘腹胀痛、不思饮食、大便秘结、痢疾里急后重。',
    '口服。一次6～9g，一日2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．孕妇慎用。' || CHAR(13) || CHAR(10) || '2．脾胃虚弱、无积滞者不宜使用；年老体弱者慎用。' || CHAR(13) || CHAR(10) || '3．服药期间忌生冷、油腻食物。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z029114', 199);

-- 200 木香顺气丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (200, '木香顺气丸', 'mxsqw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (200,
    'OTC中成药',
    '水丸，每袋装6g。',
    '本品为棕褐色的水丸；气香，味苦。',
    '木香、砂仁、香附（醋制）、槟榔、甘草、陈皮、厚朴、枳壳（炒）、苍术（炒）、青皮（炒）。',
    '行气化湿，健脾和胃。用于湿阻中焦、脾胃不和所致的湿滞脾胃证，症见胸膈痞闷、脘腹胀痛、呕吐恶心、嗳气纳呆。',
    '口服。一次6～9g，一日2～3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌生冷、油腻食物。' || CHAR(13) || CHAR(10) || '2．孕妇慎用。' || CHAR(13) || CHAR(10) || '3．阴液亏损、口干舌燥者不宜使用。' || CHAR(13) || CHAR(10) || '4．服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02911302', 200);
