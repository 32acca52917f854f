-- Chinese patent medicines, batch 7: 251–273.

-- 251 琥珀抱龙丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (251, '琥珀抱龙丸', 'hpblw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (251,
    '中成药说明书',
    '每丸重1.8g。',
    '本品为棕色至棕褐色的大蜜丸；气香，味甘、微苦。',
    '山药（炒）、朱砂、甘草、琥珀、天竺黄、檀香、枳壳（炒）、茯苓、胆南星、枳实（炒）、红参。',
    '清热化痰，镇静安神。用于饮食内伤所致的痰食型急惊风，症见发热抽搐、烦躁不安、痰喘气急、惊痫不安。',
    '口服。一次1丸，一日2次；婴儿每次1/3丸化服。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．本品含朱砂，不宜过量或长期服用；肝肾功能不全者慎用。' || CHAR(13) || CHAR(10) || '2．慢惊风及久病、气虚者不宜使用。' || CHAR(13) || CHAR(10) || '3．高热惊厥为急症，应及时就医，配合其他治疗。' || CHAR(13) || CHAR(10) || '4．忌辛辣、油腻食物。',
    '本品含朱砂，过量或长期服用可致汞蓄积中毒；一旦出现口腔炎、呕吐、腹泻、尿少等应立即停药并就医。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920302', 251);

-- 252 醒脾养儿颗粒
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (252, '醒脾养儿颗粒', 'xpyekl');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (252,
    'OTC中成药',
    '每袋装2g。',
    '本品为棕黄色至棕褐色的颗粒；味甜、微苦。',
    '一点红、毛大丁草、山栀茶、蜘蛛香。',
    '醒脾开胃，养血安神，固肠止泻。用于脾气虚所致的儿童厌食，腹泻便溏，烦躁盗汗，遗尿夜啼。',
    '温开水冲服。1岁以内一次1袋，一日2次；1～2岁一次2袋，一日2次；3～6岁一次2袋，一日3次；7～14岁一次3～4袋，一日2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌食生冷、油腻及不易消化食物。' || CHAR(13) || CHAR(10) || '2．婴儿应在医师指导下服用。' || CHAR(13) || CHAR(10) || '3．腹泻严重或有脱水表现者应及时就医。' || CHAR(13) || CHAR(10) || '4．服药7天症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920306', 252);

-- 253 小儿咽扁颗粒
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (253, '小儿咽扁颗粒', 'xeybkl');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (253,
    '中成药说明书',
    '每袋装8g；每袋装4g（无蔗糖）。',
    '本品为黄棕色至棕褐色的颗粒；味甜、微苦，或味微苦（无蔗糖）。',
    '金银花、射干、金果榄、桔梗、玄参、麦冬、人工牛黄、冰片。',
    '清热利咽，解毒止痛。用于小儿肺卫热盛所致的喉痹、乳蛾，症见咽喉肿痛、咳嗽痰盛、口舌糜烂；急性咽炎、急性扁桃腺炎见上述证候者。',
    '开水冲服。1～2岁一次4g，一日2次；3～5岁一次4g，一日3次；6～14岁一次8g，一日2～3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '2．脾虚易腹泻者慎用。' || CHAR(13) || CHAR(10) || '3．发热体温超过38.5℃或服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920302', 253), ('Z02920503', 253);

-- 254 小儿七星茶颗粒
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (254, '小儿七星茶颗粒', 'xeqxckl');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (254,
    'OTC中成药',
    '每袋装3.5g；每袋装7g。',
    '本品为浅黄棕色至黄棕色的颗粒；味甜、微苦。',
    '薏苡仁、稻芽、山楂、淡竹叶、钩藤、蝉蜕、甘草。',
    '开胃消滞，清热定惊。用于小儿积滞化热，消化不良，不思饮食，烦躁易惊，夜寐不安，大便不畅，小便短赤。',
    '开水冲服。儿童一次3.5～7g，一日3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌食生冷、油腻及不易消化食物。' || CHAR(13) || CHAR(10) || '2．婴儿应在医师指导下服用。' || CHAR(13) || CHAR(10) || '3．脾虚便溏者慎用。' || CHAR(13) || CHAR(10) || '4．服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920305', 254);

-- 255 桂林西瓜霜
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (255, '桂林西瓜霜', 'glxgs');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (255,
    'OTC中成药',
    '每瓶装1g；每瓶装2g；每瓶装2.5g；每瓶装3g。',
    '本品为灰黄色的粉末；气香，味咸、微苦而辛凉。',
    '西瓜霜、硼砂（煅）、黄柏、黄连、山豆根、射干、浙贝母、青黛、冰片、大黄、黄芩、甘草、薄荷脑。',
    '清热解毒，消肿止痛。用于风热上攻、肺胃热盛所致的乳蛾、喉痹、口糜，症见咽喉肿痛、喉核肿大、口舌生疮、牙龈肿痛或出血；急、慢性咽炎，扁桃体炎，口腔炎，口腔溃疡，牙龈炎见上述证候者及轻度烫伤（表皮未破）者。',
    '外用，喷、吹或敷于患处，一次适量，一日数次；重症者兼服，一次1～2g，一日3次。',
    '尚不明确。',
    '孕妇禁用。',
    '1．忌烟、酒及辛辣、油腻食物。' || CHAR(13) || CHAR(10) || '2．本品所含山豆根有毒，不宜过量或长期内服。' || CHAR(13) || CHAR(10) || '3．脾胃虚寒者慎用。' || CHAR(13) || CHAR(10) || '4．用药3天症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920503', 255);

-- 256 复方鱼腥草片
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (256, '复方鱼腥草片', 'ffyxcp');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (256,
    'OTC中成药',
    '糖衣片或薄膜衣片。',
    '本品为糖衣片或薄膜衣片，除去包衣后显棕褐色；味微涩。',
    '鱼腥草、黄芩、板蓝根、连翘、金银花。',
    '清热解毒。用于外感风热所致的急喉痹、急乳蛾，症见咽部红肿、咽痛；急性咽炎、急性扁桃体炎见上述证候者。',
    '口服。一次4～6片，一日3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、鱼腥食物。' || CHAR(13) || CHAR(10) || '2．不宜在服药期间同时服用温补性中药。' || CHAR(13) || CHAR(10) || '3．脾胃虚寒者慎用。' || CHAR(13) || CHAR(10) || '4．孕妇、儿童及有慢性病者应在医师指导下服用。' || CHAR(13) || CHAR(10) || '5．服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920503', 256);

-- 257 复方南星止痛膏
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (257, '复方南星止痛膏', 'ffnxztg');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (257,
    '中成药说明书',
    '10cm×13cm。',
    '本品为淡黄色至黄棕色的片状橡胶膏；气芳香。',
    '生天南星、生川乌、丁香、肉桂、白芷、细辛、川芎、乳香（制）、没药（制）、徐长卿、樟脑、冰片。',
    '散寒除湿，活血止痛。用于寒湿瘀阻所致的关节疼痛、肿胀，活动不利，遇寒加重。',
    '外贴。选最痛部位，最多贴3个部位，贴24小时，隔日1次，共贴3次。',
    '偶见皮肤瘙痒、皮疹、潮红等局部刺激症状。',
    '1．孕妇禁用。' || CHAR(13) || CHAR(10) || '2．皮肤破溃或感染处禁用。' || CHAR(13) || CHAR(10) || '3．对本品及橡胶膏过敏者禁用。',
    '1．本品为外用药，禁止内服。' || CHAR(13) || CHAR(10) || '2．本品含生天南星、生川乌等有毒药材，不宜长期或大面积使用。' || CHAR(13) || CHAR(10) || '3．用药后局部出现皮疹、瘙痒、红肿者应停止使用。' || CHAR(13) || CHAR(10) || '4．热痹（关节红肿热痛）者不宜使用。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920603', 257);

-- 258 强骨胶囊
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (258, '强骨胶囊', 'qgjn');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (258,
    '中成药说明书',
    '每粒装0.25g。',
    '本品为硬胶囊，内容物为浅黄色至棕黄色的粉末；味微苦、涩。',
    '骨碎补总黄酮。',
    '补肾，强骨，止痛。用于肾阳虚所致的骨痿，症见骨脆易折、腰背或四肢关节疼痛、畏寒肢冷或抽筋、下肢无力、夜尿频多；原发性骨质疏松症、骨量减少见上述证候者。',
    '饭后用温开水送服。一次1粒，一日3次；3个月为一疗程。',
    '偶见口干、便秘，一般不影响继续治疗。',
    '对本品过敏者禁用。',
    '1．阴虚火旺者慎用。' || CHAR(13) || CHAR(10) || '2．孕妇慎用。' || CHAR(13) || CHAR(10) || '3．骨质疏松症应结合钙剂、维生素D及运动等综合治疗。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920602', 258);

-- 259 安神补脑液
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (259, '安神补脑液', 'asbny');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (259,
    'OTC中成药',
    '每支装10ml。',
    '本品为棕黄色至棕色的液体；味甜、微苦。',
    '鹿茸、制何首乌、淫羊藿、干姜、甘草、大枣、维生素B1。',
    '生精补髓，益气养血，强脑安神。用于肾精不足、气血两亏所致的头晕、乏力、健忘、失眠；神经衰弱症见上述证候者。',
    '口服。一次10ml，一日2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、油腻食物。' || CHAR(13) || CHAR(10) || '2．感冒发热者不宜服用；阴虚火旺者慎用。' || CHAR(13) || CHAR(10) || '3．本品含制何首乌，有肝病史或肝功能异常者慎用；服药期间如出现全身乏力、食欲不振、厌油、恶心、尿黄、目黄、皮肤黄染等，应立即停药并就医。' || CHAR(13) || CHAR(10) || '4．高血压、心脏病、糖尿病等慢性病患者及孕妇应在医师指导下服用。' || CHAR(13) || CHAR(10) || '5．服药2周症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z029110', 259);

-- 260 桂枝颗粒
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (260, '桂枝颗粒', 'gzkl');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (260,
    'OTC中成药',
    '每袋装5g。',
    '本品为浅棕色至棕色的颗粒；味甜、微辛。',
    '桂枝、白芍、生姜、大枣、甘草。',
    '解肌发表，调和营卫。用于外感风邪，头痛发热，鼻塞干呕，汗出恶风。',
    '开水冲服。一次5g，一日3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '2．风热感冒者及表实无汗者不适用。' || CHAR(13) || CHAR(10) || '3．孕妇、糖尿病患者及有高血压、心脏病等慢性病严重者应在医师指导下服用。' || CHAR(13) || CHAR(10) || '4．服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910101', 260);

-- 261 六一散
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (261, '六一散', 'lys');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (261,
    'OTC中成药',
    '每袋装9g。',
    '本品为浅黄白色的粉末；具甘草甜味，手捻有润滑感。',
    '滑石粉、甘草。',
    '清暑利湿。用于感受暑湿所致的发热、身倦、口渴、泄泻、小便黄少；外用治痱子。',
    '调服或包煎服。一次6～9g，一日1～2次；外用，扑撒患处。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．阴虚、内无湿热或小便清长者不宜使用。' || CHAR(13) || CHAR(10) || '2．孕妇慎用。' || CHAR(13) || CHAR(10) || '3．忌辛辣、油腻食物。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z029105', 261);

-- 262 甘露消毒丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (262, '甘露消毒丸', 'glxdw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (262,
    '中成药说明书',
    '水丸，每袋装6g。',
    '本品为黄棕色的水丸；气芳香，味苦、辛。',
    '滑石、茵陈、石菖蒲、木通、射干、豆蔻、连翘、黄芩、川贝母、藿香、薄荷。',
    '芳香化湿，清热解毒。用于暑湿蕴结，身热肢酸，胸闷腹胀，尿赤黄疸。',
    '口服。一次6～9g，一日2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．寒湿内阻者不宜使用。' || CHAR(13) || CHAR(10) || '2．孕妇慎用。' || CHAR(13) || CHAR(10) || '3．忌辛辣、油腻食物。' || CHAR(13) || CHAR(10) || '4．黄疸患者应去医院明确病因。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z029105', 262), ('Z02911602', 262);

-- 263 枳术丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (263, '枳术丸', 'zzw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (263,
    'OTC中成药',
    '水丸，每袋装6g。',
    '本品为褐色的水丸；气微，味苦。',
    '枳实（炒）、白术（麸炒）。',
    '健脾消食，行气化湿。用于脾胃虚弱，食少不化，脘腹痞满。',
    '口服。一次6g，一日2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌生冷、油腻及不易消化食物。' || CHAR(13) || CHAR(10) || '2．孕妇慎用。' || CHAR(13) || CHAR(10) || '3．服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z029114', 263);

-- 264 开胸顺气丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (264, '开胸顺气丸', 'kxsqw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (264,
    '中成药说明书',
    '水丸，每袋装3g；每袋装9g。',
    '本品为棕褐色的水丸；气微香，味苦、辛。',
    '槟榔、牵牛子（炒）、陈皮、木香、厚朴（姜制）、三棱（醋制）、莪术（醋制）、猪牙皂。',
    '消积化滞，行气止痛。用于饮食内停、气郁不舒导致的胸胁胀满、胃脘疼痛、嗳气呕恶、食少纳呆。',
    '口服。一次3～9g，一日1～2次。',
    '尚不明确。',
    '孕妇禁用。',
    '1．年老体弱者慎用；脾胃虚弱者不宜使用。' || CHAR(13) || CHAR(10) || '2．本品含牵牛子（有毒）、猪牙皂（有小毒），不宜过量或长期服用。' || CHAR(13) || CHAR(10) || '3．忌生冷、油腻食物。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z029114', 264);

-- 265 健脾丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (265, '健脾丸', 'jpw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (265,
    'OTC中成药',
    '大蜜丸，每丸重9g；小蜜丸。',
    '本品为棕褐色的小蜜丸或大蜜丸；味微甜、微苦。',
    '党参、白术（炒）、陈皮、枳实（炒）、山楂（炒）、麦芽（炒）。',
    '健脾开胃。用于脾胃虚弱，脘腹胀满，食少便溏。',
    '口服。小蜜丸一次9g，大蜜丸一次1丸，一日2次；小儿酌减。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌生冷、油腻及不易消化食物。' || CHAR(13) || CHAR(10) || '2．感冒发热者不宜服用。' || CHAR(13) || CHAR(10) || '3．糖尿病患者、孕妇应在医师指导下服用。' || CHAR(13) || CHAR(10) || '4．服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910901', 265), ('Z029114', 265);

-- 266 参麦注射液
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (266, '参麦注射液', 'smzsy');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (266,
    '中成药说明书',
    '每支装2ml；每支装5ml；每支装10ml；每支装20ml；每瓶装50ml；每瓶装100ml。',
    '本品为微黄色至淡棕色的澄明液体。',
    '红参、麦冬。',
    '益气固脱，养阴生津，生脉。用于治疗气阴两虚型之休克、冠心病、病毒性心肌炎、慢性肺心病、粒细胞减少症；能提高肿瘤病人的免疫机能，与化疗药物合用时，有一定的增效作用，并能减少化疗药物所引起的毒副反应。',
    '肌内注射，一次2～4ml，一日1次。静脉滴注，一次20～100ml，用5%葡萄糖注射液250～500ml稀释后应用；或遵医嘱。',
    '可见过敏反应，如皮疹、瘙痒、寒战、发热、胸闷、呼吸困难，严重者可出现过敏性休克；亦可见心悸、头晕、头痛、恶心、静脉炎等。',
    '1．对本品有过敏或严重不良反应病史者禁用。' || CHAR(13) || CHAR(10) || '2．新生儿、婴幼儿禁用。' || CHAR(13) || CHAR(10) || '3．孕妇、哺乳期妇女禁用。',
    '1．本品不良反应包括过敏性休克，应在有抢救条件的医疗机构使用，用药后出现过敏反应或其他严重不良反应须立即停药并及时救治。' || CHAR(13) || CHAR(10) || '2．严格按照规定的用法用量及稀释要求使用，不超剂量，滴速不宜过快。' || CHAR(13) || CHAR(10) || '3．本品应单独使用，禁忌与其他药品混合配伍使用。' || CHAR(13) || CHAR(10) || '4．药液出现浑浊、沉淀、变色或瓶身破裂者不得使用。' || CHAR(13) || CHAR(10) || '5．阴盛阳衰者不宜使用。' || CHAR(13) || CHAR(10) || '6．心脏严重疾患者、肝肾功能异常者、老年人、儿童、过敏体质者等特殊人群及初次使用者应慎重使用，并加强监护。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910906', 266);

-- 267 参附注射液
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (267, '参附注射液', 'sfzsy');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (267,
    '中成药说明书',
    '每支装2ml；每支装5ml；每支装10ml；每瓶装50ml；每瓶装100ml。',
    '本品为淡黄色至淡棕黄色的澄明液体。',
    '红参、黑顺片。',
    '回阳救逆，益气固脱。主要用于阳气暴脱的厥脱症（感染性、失血性、失液性休克等）；也可用于阳虚（气虚）所致的惊悸、怔忡、喘咳、胃痛、泄泻、痹症等。',
    '肌内注射，一次2～4ml，一日1～2次。静脉滴注，一次20～100ml，用5%～10%葡萄糖注射液250～500ml稀释后使用。静脉推注，一次5～20ml，用5%～10%葡萄糖注射液20ml稀释后使用。或遵医嘱。',
    '可见过敏反应，如皮疹、瘙痒、寒战、发热、呼吸困难，严重者可出现过敏性休克；亦可见心悸、心律失常、头晕、恶心、静脉炎等。',
    '1．对本品有过敏或严重不良反应病史者禁用。' || CHAR(13) || CHAR(10) || '2．新生儿、婴幼儿禁用。',
    '1．本品不良反应包括过敏性休克，应在有抢救条件的医疗机构使用，用药后出现过敏反应或其他严重不良反应须立即停药并及时救治。' || CHAR(13) || CHAR(10) || '2．严格按照规定的用法用量及稀释要求使用，不超剂量，滴速不宜过快。' || CHAR(13) || CHAR(10) || '3．本品应单独使用，禁忌与其他药品混合配伍使用；本品含附子（黑顺片）、红参，不宜与中药半夏、瓜蒌、贝母、白蔹、白及及藜芦同时使用。' || CHAR(13) || CHAR(10) || '4．药液出现浑浊、沉淀、变色或瓶身破裂者不得使用。' || CHAR(13) || CHAR(10) || '5．孕妇、哺乳期妇女、老年人、过敏体质者及初次使用者应慎用并加强监护。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910904', 267);

-- 268 丹参酮胶囊
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (268, '丹参酮胶囊', 'dstjn');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (268,
    '中成药说明书',
    '每粒装0.25g。',
    '本品为硬胶囊，内容物为橙红色至棕红色的粉末；气微，味淡。',
    '丹参乙醇提取物（丹参酮）。',
    '抗菌消炎。用于骨髓炎、蜂窝组织炎、扁桃腺炎、外耳道炎、疖、痈、外伤感染、烧伤感染、乳腺炎、痤疮。',
    '口服。一次4粒，一日3～4次。',
    '偶见过敏性皮疹，停药后即可消失。',
    '对本品过敏者禁用。',
    '1．孕妇慎用。' || CHAR(13) || CHAR(10) || '2．严重感染者应配合其他治疗。' || CHAR(13) || CHAR(10) || '3．用于痤疮时，忌辛辣、油腻及甜食。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920105', 268), ('Z02920101', 268);

-- 269 胆宁片
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (269, '胆宁片', 'dnp');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (269,
    '中成药说明书',
    '每片重0.36g。',
    '本品为薄膜衣片，除去包衣后显棕褐色；味苦。',
    '大黄、虎杖、青皮、白茅根、陈皮、郁金、山楂。',
    '疏肝利胆，清热通下。用于肝郁气滞、湿热未清所致的右上腹隐隐作痛、食入作胀、胃纳不香、嗳气、便秘；慢性胆囊炎见上述证候者。',
    '口服。一次5片，一日3次，饭后服用。',
    '服药后如每日排便增至3次以上者，应酌情减量服用。',
    '对本品过敏者禁用。',
    '1．孕妇慎用。' || CHAR(13) || CHAR(10) || '2．脾胃虚寒、大便溏薄者慎用。' || CHAR(13) || CHAR(10) || '3．服药期间忌烟酒及油腻厚味食物。' || CHAR(13) || CHAR(10) || '4．出现发热、腹痛加重或黄疸者，应及时就医。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910404', 269);

-- 270 利胆排石片
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (270, '利胆排石片', 'ldpsp');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (270,
    '中成药说明书',
    '糖衣片或薄膜衣片。',
    '本品为糖衣片或薄膜衣片，除去包衣后显棕褐色；味苦、咸。',
    '金钱草、茵陈、黄芩、木香、郁金、大黄、槟榔、枳实（麸炒）、芒硝、厚朴（姜制）。',
    '清热利湿，利胆排石。用于湿热蕴毒、腑气不通所致的胁痛、胆胀，症见胁肋胀痛、发热、尿黄、大便不通；胆囊炎、胆石症见上述证候者。',
    '口服。排石：一次6～10片，一日2次；炎症：一次4～6片，一日2次。',
    '尚不明确。',
    '孕妇禁用。',
    '1．体弱、肝功能不良者慎用。' || CHAR(13) || CHAR(10) || '2．脾胃虚寒、大便溏薄者慎用。' || CHAR(13) || CHAR(10) || '3．服药期间忌烟酒及油腻厚味食物。' || CHAR(13) || CHAR(10) || '4．结石较大、伴高热、黄疸或剧烈腹痛者，应及时就医。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910404', 270);

-- 271 热淋清颗粒
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (271, '热淋清颗粒', 'rlqkl');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (271,
    '中成药说明书',
    '每袋装4g（无蔗糖）；每袋装8g。',
    '本品为棕色至棕褐色的颗粒；味苦、微甜，或味苦（无蔗糖）。',
    '头花蓼。',
    '清热泻火，利尿通淋。用于下焦湿热所致的热淋，症见尿频、尿急、尿痛；尿路感染、肾盂肾炎见上述证候者。',
    '开水冲服。一次1～2袋，一日3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣食物；多饮水。' || CHAR(13) || CHAR(10) || '2．脾胃虚寒者慎用。' || CHAR(13) || CHAR(10) || '3．伴高热、腰痛明显或血尿者，应及时就医。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02911604', 271);

-- 272 二至丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (272, '二至丸', 'ezw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (272,
    'OTC中成药',
    '水蜜丸，每袋装9g。',
    '本品为黑褐色的水蜜丸；味甘而苦。',
    '女贞子（蒸）、墨旱莲。',
    '补益肝肾，滋阴止血。用于肝肾阴虚，眩晕耳鸣，咽干鼻燥，腰膝酸痛，月经量多。',
    '口服。一次9g，一日2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌辛辣食物。' || CHAR(13) || CHAR(10) || '2．感冒发热者不宜服用。' || CHAR(13) || CHAR(10) || '3．脾胃虚寒、大便溏薄者慎用。' || CHAR(13) || CHAR(10) || '4．月经量多伴其他不适者，应去医院就诊。' || CHAR(13) || CHAR(10) || '5．服药2周症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910903', 272);

-- 273 桂附地黄丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (273, '桂附地黄丸', 'gfdhw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (273,
    'OTC中成药',
    '大蜜丸，每丸重9g；水蜜丸；小蜜丸。',
    '本品为黑棕色的水蜜丸、黑褐色的小蜜丸或大蜜丸；味甜而带酸、辛。',
    '肉桂、附子（制）、熟地黄、山茱萸（酒制）、牡丹皮、山药、茯苓、泽泻。',
    '温补肾阳。用于肾阳不足，腰膝酸冷，肢体浮肿，小便不利或反多，痰饮喘咳，消渴。',
    '口服。水蜜丸一次6g，小蜜丸一次9g，大蜜丸一次1丸，一日2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌生冷食物。' || CHAR(13) || CHAR(10) || '2．感冒发热者不宜服用；阴虚内热者不宜使用。' || CHAR(13) || CHAR(10) || '3．本品含附子、肉桂，孕妇慎用。' || CHAR(13) || CHAR(10) || '4．治疗期间宜节制房事。' || CHAR(13) || CHAR(10) || '5．服药2周症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910904', 273);
