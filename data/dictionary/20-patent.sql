-- The Chinese patent-medicine part of the dictionary: the category tree under the
-- roots Z0291 and Z0292 (two digits per level), the medicines with their inserts, and
-- the membership of every medicine in one or more categories. Category IDs 1001 and up.

INSERT INTO Category (ID, Category, TreeCode) VALUES
    (1001, '内科用药', 'Z0291'),
    (1002, '解表剂', 'Z029101'),
    (1003, '辛温解表剂', 'Z02910101'),
    (1004, '辛凉解表剂', 'Z02910102'),
    (1005, '表里双解剂', 'Z02910103'),
    (1006, '清热剂', 'Z029102'),
    (1007, '清热解毒剂', 'Z02910201'),
    (1008, '清热泻火剂', 'Z02910202'),
    (1009, '清热燥湿剂', 'Z02910203'),
    (1010, '和解剂', 'Z029103'),
    (1011, '祛暑剂', 'Z029104'),
    (1012, '温里剂', 'Z029105'),
    (1013, '止咳平喘剂', 'Z029106'),
    (1014, '散寒止咳剂', 'Z02910601'),
    (1015, '清肺止咳剂', 'Z02910602'),
    (1016, '润肺止咳剂', 'Z02910603'),
    (1017, '平喘剂', 'Z02910604'),
    (1018, '开窍剂', 'Z029107'),
    (1019, '固涩剂', 'Z029108'),
    (1020, '补虚剂', 'Z029109'),
    (1021, '补气剂', 'Z02910901'),
    (1022, '补血剂', 'Z02910902'),
    (1023, '气血双补剂', 'Z02910903'),
    (1024, '滋阴剂', 'Z02910904'),
    (1025, '温阳剂', 'Z02910905'),
    (1026, '益气养阴剂', 'Z02910906'),
    (1027, '安神剂', 'Z029110'),
    (1028, '理血剂', 'Z029111'),
    (1029, '活血剂', 'Z02911101'),
    (1030, '化瘀宽胸剂', 'Z0291110101'),
    (1031, '化瘀通络剂', 'Z0291110102'),
    (1032, '止血剂', 'Z02911102'),
    (1033, '理气剂', 'Z029112'),
    (1034, '疏肝解郁剂', 'Z02911201'),
    (1035, '理气和胃剂', 'Z02911202'),
    (1036, '消导剂', 'Z029113'),
    (1037, '泻下剂', 'Z029114'),
    (1038, '祛湿剂', 'Z029115'),
    (1039, '清热祛湿剂', 'Z02911501'),
    (1040, '利尿通淋剂', 'Z02911502'),
    (1041, '祛风湿剂', 'Z02911503'),
    (1042, '外科、妇科、儿科及五官科用药', 'Z0292'),
    (1043, '外科用药', 'Z029201'),
    (1044, '解毒消肿剂', 'Z02920101'),
    (1045, '治痔剂', 'Z02920102'),
    (1046, '烧烫伤用药', 'Z02920103'),
    (1047, '皮肤科用药', 'Z029202'),
    (1048, '骨伤科用药', 'Z029203'),
    (1049, '活血止痛剂', 'Z02920301'),
    (1050, '舒筋壮骨剂', 'Z02920302'),
    (1051, '外用贴膏剂', 'Z02920303'),
    (1052, '妇科用药', 'Z029204'),
    (1053, '调经剂', 'Z02920401'),
    (1054, '止带剂', 'Z02920402'),
    (1055, '消癥散结剂', 'Z02920403'),
    (1056, '儿科用药', 'Z029205'),
    (1057, '儿科解表剂', 'Z02920501'),
    (1058, '儿科止咳平喘剂', 'Z02920502'),
    (1059, '儿科消导剂', 'Z02920503'),
    (1060, '儿科补益剂', 'Z02920504'),
    (1061, '眼科用药', 'Z029206'),
    (1062, '耳鼻喉科用药', 'Z029207'),
    (1063, '鼻病用药', 'Z02920701'),
    (1064, '咽喉病用药', 'Z02920702'),
    (1065, '耳病用药', 'Z02920703');

INSERT INTO CYTree (Category, TreeID, TreeCode) VALUES
    ('内科用药', 1, 'Z0291'),
    ('解表剂', 2, 'Z029101'),
    ('辛温解表剂', 3, 'Z02910101'),
    ('辛凉解表剂', 4, 'Z02910102'),
    ('表里双解剂', 5, 'Z02910103'),
    ('清热剂', 6, 'Z029102'),
    ('清热解毒剂', 7, 'Z02910201'),
    ('清热泻火剂', 8, 'Z02910202'),
    ('清热燥湿剂', 9, 'Z02910203'),
    ('和解剂', 10, 'Z029103'),
    ('祛暑剂', 11, 'Z029104'),
    ('温里剂', 12, 'Z029105'),
    ('止咳平喘剂', 13, 'Z029106'),
    ('散寒止咳剂', 14, 'Z02910601'),
    ('清肺止咳剂', 15, 'Z02910602'),
    ('润肺止咳剂', 16, 'Z02910603'),
    ('平喘剂', 17, 'Z02910604'),
    ('开窍剂', 18, 'Z029107'),
    ('固涩剂', 19, 'Z029108'),
    ('补虚剂', 20, 'Z029109'),
    ('补气剂', 21, 'Z02910901'),
    ('补血剂', 22, 'Z02910902'),
    ('气血双补剂', 23, 'Z02910903'),
    ('滋阴剂', 24, 'Z02910904'),
    ('温阳剂', 25, 'Z02910905'),
    ('益气养阴剂', 26, 'Z02910906'),
    ('安神剂', 27, 'Z029110'),
    ('理血剂', 28, 'Z029111'),
    ('活血剂', 29, 'Z02911101'),
    ('化瘀宽胸剂', 30, 'Z0291110101'),
    ('化瘀通络剂', 31, 'Z0291110102'),
    ('止血剂', 32, 'Z02911102'),
    ('理气剂', 33, 'Z029112'),
    ('疏肝解郁剂', 34, 'Z02911201'),
    ('理气和胃剂', 35, 'Z02911202'),
    ('消导剂', 36, 'Z029113'),
    ('泻下剂', 37, 'Z029114'),
    ('祛湿剂', 38, 'Z029115'),
    ('清热祛湿剂', 39, 'Z02911501'),
    ('利尿通淋剂', 40, 'Z02911502'),
    ('祛风湿剂', 41, 'Z02911503'),
    ('外科、妇科、儿科及五官科用药', 42, 'Z0292'),
    ('外科用药', 43, 'Z029201'),
    ('解毒消肿剂', 44, 'Z02920101'),
    ('治痔剂', 45, 'Z02920102'),
    ('烧烫伤用药', 46, 'Z02920103'),
    ('皮肤科用药', 47, 'Z029202'),
    ('骨伤科用药', 48, 'Z029203'),
    ('活血止痛剂', 49, 'Z02920301'),
    ('舒筋壮骨剂', 50, 'Z02920302'),
    ('外用贴膏剂', 51, 'Z02920303'),
    ('妇科用药', 52, 'Z029204'),
    ('调经剂', 53, 'Z02920401'),
    ('止带剂', 54, 'Z02920402'),
    ('消癥散结剂', 55, 'Z02920403'),
    ('儿科用药', 56, 'Z029205'),
    ('儿科解表剂', 57, 'Z02920501'),
    ('儿科止咳平喘剂', 58, 'Z02920502'),
    ('儿科消导剂', 59, 'Z02920503'),
    ('儿科补益剂', 60, 'Z02920504'),
    ('眼科用药', 61, 'Z029206'),
    ('耳鼻喉科用药', 62, 'Z029207'),
    ('鼻病用药', 63, 'Z02920701'),
    ('咽喉病用药', 64, 'Z02920702'),
    ('耳病用药', 65, 'Z02920703');

INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES
    (1, '感冒清热颗粒', 'gmqrkl'),
    (2, '午时茶颗粒', 'wsckl'),
    (3, '银翘解毒片', 'yqjdp'),
    (4, '感冒灵颗粒', 'gmlkl'),
    (5, '双黄连口服液', 'shlkfy'),
    (6, '防风通圣丸', 'fftsw'),
    (7, '板蓝根颗粒', 'blgkl'),
    (8, '连花清瘟胶囊', 'lhqwjn'),
    (9, '抗病毒口服液', 'kbdkfy'),
    (10, '蒲地蓝消炎口服液', 'pdlxykfy'),
    (11, '清开灵颗粒', 'qklkl'),
    (12, '黄连上清片', 'hlsqp'),
    (13, '牛黄解毒片', 'nhjdp'),
    (14, '牛黄上清丸', 'nhsqw'),
    (15, '三黄片', 'shp'),
    (16, '葛根芩连片', 'ggqlp'),
    (17, '香连丸', 'xlw'),
    (18, '小柴胡颗粒', 'xchkl'),
    (19, '藿香正气水', 'hxzqs'),
    (20, '十滴水', 'sds'),
    (21, '清暑益气丸', 'qsyqw'),
    (22, '附子理中丸', 'fzlzw'),
    (23, '香砂养胃丸', 'xsyww'),
    (24, '通宣理肺丸', 'txlfw'),
    (25, '急支糖浆', 'jztj');

-- 1 感冒清热颗粒
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (1,
    'OTC中成药',
    '每袋装12g；每袋装6g（无蔗糖）；每袋装3g（含乳糖）。',
    '本品为棕黄色的颗粒，味甜、微苦；或为棕褐色的颗粒，味微苦（无蔗糖、含乳糖）。',
    '荆芥穗、薄荷、防风、柴胡、紫苏叶、葛根、桔梗、苦杏仁、白芷、苦地丁、芦根。',
    '疏风散寒，解表清热。用于风寒感冒，头痛发热，恶寒身痛，鼻流清涕，咳嗽咽干。',
    '开水冲服。一次1袋，一日2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '2．不宜在服药期间同时服用滋补性中药。' || CHAR(13) || CHAR(10) || '3．高血压、心脏病、肝病、糖尿病、肾病等慢性病严重者，以及儿童、孕妇、哺乳期妇女、年老体弱者应在医师指导下服用。' || CHAR(13) || CHAR(10) || '4．服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');

-- 2 午时茶颗粒
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (2,
    'OTC中成药',
    '每袋装6g。',
    '本品为棕色至棕褐色的颗粒；气微香，味甜、微苦。',
    '苍术、柴胡、羌活、防风、白芷、川芎、广藿香、前胡、连翘、陈皮、山楂、枳实、炒麦芽、甘草、桔梗、紫苏叶、厚朴、红茶、六神曲（炒）。',
    '祛风解表，化湿和中。用于外感风寒、内伤食积证，症见恶寒发热、头痛身楚、胸脘满闷、恶心呕吐、腹痛腹泻。',
    '开水冲服。一次1袋，一日1～2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '2．风热感冒者不适用，其表现为发热重、微恶风、有汗、口渴、咽喉肿痛。' || CHAR(13) || CHAR(10) || '3．高血压、心脏病等慢性病严重者及孕妇应在医师指导下服用。' || CHAR(13) || CHAR(10) || '4．服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');

-- 3 银翘解毒片
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (3,
    'OTC中成药',
    '素片，每片重0.5g；薄膜衣片，每片重0.52g。',
    '本品为浅棕色至棕褐色的片，或为薄膜衣片，除去包衣后显浅棕色至棕褐色；气芳香，味苦、辛。',
    '金银花、连翘、薄荷、荆芥、淡豆豉、牛蒡子（炒）、桔梗、淡竹叶、甘草。',
    '疏风解表，清热解毒。用于风热感冒，症见发热头痛、咳嗽口干、咽喉疼痛。',
    '口服。一次4片，一日2～3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '2．风寒感冒者不适用，其表现为恶寒重、发热轻、无汗、鼻流清涕、口不渴。' || CHAR(13) || CHAR(10) || '3．孕妇、儿童、年老体弱者及有慢性病者应在医师指导下服用。' || CHAR(13) || CHAR(10) || '4．服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');

-- 4 感冒灵颗粒
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (4,
    'OTC中成药',
    '每袋装10g（含对乙酰氨基酚0.2g）。',
    '本品为浅棕色至深棕色的颗粒；味甜、微苦。',
    '三叉苦、岗梅、金盏银盘、薄荷油、野菊花、马来酸氯苯那敏、咖啡因、对乙酰氨基酚。',
    '解热镇痛。用于感冒引起的头痛，发热，鼻塞，流涕，咽痛。',
    '开水冲服。一次10g，一日3次。',
    '偶见皮疹、荨麻疹、药热及粒细胞减少；可见困倦、嗜睡、口渴、虚弱感；长期大量用药可致肝肾功能异常。',
    '严重肝肾功能不全者禁用。',
    '1．服用本品期间不得饮酒或含有酒精的饮料；不能同时服用与本品成份相似的其他抗感冒药。' || CHAR(13) || CHAR(10) || '2．本品含马来酸氯苯那敏，服药期间不得驾驶机、车、船，不得从事高空作业、机械作业及操作精密仪器。' || CHAR(13) || CHAR(10) || '3．肝肾功能不全者、孕妇及哺乳期妇女慎用。' || CHAR(13) || CHAR(10) || '4．服药3天症状无缓解，应去医院就诊。',
    '本品含对乙酰氨基酚，过量服用可致肝损害，严重者可出现肝衰竭；一旦过量应立即就医，必要时以乙酰半胱氨酸解救。');

-- 5 双黄连口服液
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (5,
    'OTC中成药',
    '每支装10ml（每1ml相当于饮片1.5g）；每支装20ml（每1ml相当于饮片1.5g）；每支装10ml（每1ml相当于饮片3.0g）。',
    '本品为棕红色的澄清液体；味甜、微苦。',
    '金银花、黄芩、连翘。',
    '疏风解表，清热解毒。用于外感风热所致的感冒，症见发热、咳嗽、咽痛。',
    '口服。一次20ml（每1ml相当于饮片1.5g规格）或10ml（每1ml相当于饮片3.0g规格），一日3次；小儿酌减或遵医嘱。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '2．风寒感冒者不适用。' || CHAR(13) || CHAR(10) || '3．脾胃虚寒，症见腹痛、喜暖、泄泻者慎用。' || CHAR(13) || CHAR(10) || '4．服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');

-- 6 防风通圣丸
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (6,
    'OTC中成药',
    '水丸，每20丸重1g，每袋装6g。',
    '本品为白色至灰白色光亮的水丸，除去包衣后显浅棕色至黑褐色；味甘、咸、微苦。',
    '防风、荆芥穗、薄荷、麻黄、大黄、芒硝、栀子、滑石、桔梗、石膏、川芎、当归、白芍、黄芩、连翘、甘草、白术（炒）。',
    '解表通里，清热解毒。用于外寒内热，表里俱实，恶寒壮热，头痛咽干，小便短赤，大便秘结，瘰疬初起，风疹湿疮。',
    '口服。一次6g，一日2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．本品含麻黄，高血压、心脏病患者及运动员慎用。' || CHAR(13) || CHAR(10) || '2．孕妇慎用；体虚便溏者不宜服用。' || CHAR(13) || CHAR(10) || '3．忌烟、酒及辛辣、油腻食物。' || CHAR(13) || CHAR(10) || '4．不宜在服药期间同时服用温补性中药。',
    '尚不明确。');

-- 7 板蓝根颗粒
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (7,
    'OTC中成药',
    '每袋装5g（相当于饮片7g）；每袋装10g（相当于饮片14g）；每袋装3g（无蔗糖，相当于饮片7g）。',
    '本品为浅棕黄色至棕褐色的颗粒；味甜、微苦，或味微苦（无蔗糖）。',
    '板蓝根。辅料为蔗糖、糊精（无蔗糖型不含蔗糖）。',
    '清热解毒，凉血利咽。用于肺胃热盛所致的咽喉肿痛、口咽干燥、腮部肿胀；急性扁桃体炎、腮腺炎见上述证候者。',
    '开水冲服。一次5～10g（含蔗糖）或3～6g（无蔗糖），一日3～4次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、鱼腥食物。' || CHAR(13) || CHAR(10) || '2．不宜在服药期间同时服用滋补性中药。' || CHAR(13) || CHAR(10) || '3．脾胃虚寒、大便溏者及风寒感冒者不宜服用；糖尿病患者宜选用无蔗糖型。' || CHAR(13) || CHAR(10) || '4．扁桃体化脓或体温超过38.5℃者应去医院就诊。',
    '尚不明确。');

-- 8 连花清瘟胶囊
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (8,
    '中成药说明书',
    '每粒装0.35g。',
    '本品为硬胶囊，内容物为棕黄色至黄褐色的颗粒和粉末；气微香，味微苦。',
    '连翘、金银花、炙麻黄、炒苦杏仁、石膏、板蓝根、绵马贯众、鱼腥草、广藿香、大黄、红景天、薄荷脑、甘草。',
    '清瘟解毒，宣肺泄热。用于治疗流行性感冒属热毒袭肺证，症见发热、恶寒、肌肉酸痛、鼻塞流涕、咳嗽、头痛、咽干咽痛、舌偏红、苔黄或黄腻。',
    '口服。一次4粒，一日3次。',
    '可见恶心、呕吐、腹痛、腹泻、腹胀、反酸等胃肠道反应，以及皮疹、瘙痒、口干、头晕、心悸等。',
    '对本品及所含成份过敏者禁用。',
    '1．本品含麻黄，高血压、心脏病患者慎用；运动员慎用。' || CHAR(13) || CHAR(10) || '2．风寒感冒者不适用。' || CHAR(13) || CHAR(10) || '3．忌烟、酒及辛辣、生冷、油腻食物。不宜在服药期间同时服用滋补性中药。' || CHAR(13) || CHAR(10) || '4．孕妇、哺乳期妇女、儿童及年老体弱者应在医师指导下服用。',
    '尚不明确。');

-- 9 抗病毒口服液
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (9,
    'OTC中成药',
    '每支装10ml。',
    '本品为棕红色的液体；味辛、微苦。',
    '板蓝根、石膏、芦根、地黄、郁金、知母、石菖蒲、广藿香、连翘。',
    '清热祛湿，凉血解毒。用于风热感冒，温病发热及上呼吸道感染，流感、腮腺炎病毒感染疾患。',
    '口服。一次10ml，一日2～3次（早饭前和午饭、晚饭后各服一次）；小儿酌减。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '2．风寒感冒者不适用。' || CHAR(13) || CHAR(10) || '3．脾胃虚寒泄泻者慎服。' || CHAR(13) || CHAR(10) || '4．服药3天症状无缓解，或体温超过38.5℃者，应去医院就诊。',
    '尚不明确。');

-- 10 蒲地蓝消炎口服液
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (10,
    '中成药说明书',
    '每支装10ml。',
    '本品为棕红色的液体；味甜、微苦。',
    '蒲公英、苦地丁、板蓝根、黄芩。',
    '清热解毒，抗炎消肿。用于疖肿、咽炎、扁桃体炎。',
    '口服。一次10ml，一日3次；小儿酌减。如有沉淀，摇匀后服用。',
    '偶见恶心、呕吐、腹泻、腹痛、皮疹、瘙痒等。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '2．脾胃虚寒者慎用。' || CHAR(13) || CHAR(10) || '3．孕妇、哺乳期妇女及过敏体质者慎用。',
    '尚不明确。');

-- 11 清开灵颗粒
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (11,
    '中成药说明书',
    '每袋装3g（含黄芩苷20mg）；每袋装10g（含黄芩苷20mg）。',
    '本品为浅棕黄色至棕色的颗粒；味甜、微苦。',
    '胆酸、珍珠母、猪去氧胆酸、栀子、水牛角、板蓝根、黄芩苷、金银花。',
    '清热解毒，镇静安神。用于外感风热时毒、火毒内盛所致的高热不退、烦躁不安、咽喉肿痛、舌质红绛、苔黄、脉数；上呼吸道感染、病毒性感冒、急性化脓性扁桃体炎、急性咽炎、急性气管炎等见上述证候者。',
    '口服。一次1～2袋，一日2～3次；儿童酌减或遵医嘱。',
    '偶见皮疹、瘙痒、恶心、腹泻等。',
    '对本品过敏者禁用。',
    '1．风寒感冒者不适用。' || CHAR(13) || CHAR(10) || '2．久病体虚患者如出现腹泻时慎用。' || CHAR(13) || CHAR(10) || '3．忌烟、酒及辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '4．高热不退或症状加重者应及时就医。',
    '尚不明确。');

-- 12 黄连上清片
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (12,
    'OTC中成药',
    '糖衣片，片心重0.25g；薄膜衣片，每片重0.31g。',
    '本品为糖衣片或薄膜衣片，除去包衣后显黄棕色至棕褐色；味苦。',
    '黄连、栀子（姜制）、连翘、蔓荆子（炒）、防风、荆芥穗、白芷、黄芩、菊花、薄荷、大黄（酒炙）、黄柏（酒炒）、桔梗、川芎、石膏、旋覆花、甘草。',
    '散风清热，泻火止痛。用于风热上攻、肺胃热盛所致的头晕目眩、暴发火眼、牙齿疼痛、口舌生疮、咽喉肿痛、耳痛耳鸣、大便秘结、小便短赤。',
    '口服。一次6片，一日2次。',
    '尚不明确。',
    '脾胃虚寒者禁用；对本品过敏者禁用。',
    '1．忌烟、酒及辛辣食物。' || CHAR(13) || CHAR(10) || '2．不宜在服药期间同时服用滋补性中药。' || CHAR(13) || CHAR(10) || '3．孕妇慎用；哺乳期妇女、儿童及年老体弱者应在医师指导下服用。' || CHAR(13) || CHAR(10) || '4．服药后大便次数增多且不成形者，应酌情减量。',
    '尚不明确。');

-- 13 牛黄解毒片
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (13,
    'OTC中成药',
    '素片、糖衣片或薄膜衣片，分大片和小片两种片型。',
    '本品为素片、糖衣片或薄膜衣片，素片或除去包衣后显棕黄色；有冰片香气，味微苦、辛。',
    '人工牛黄、雄黄、石膏、大黄、黄芩、桔梗、冰片、甘草。',
    '清热解毒。用于火热内盛，咽喉肿痛，牙龈肿痛，口舌生疮，目赤肿痛。',
    '口服。小片一次3片，大片一次2片，一日2～3次。',
    '有引起皮疹、过敏性休克及胃肠道不适的报告；长期服用可致砷在体内蓄积。',
    '孕妇禁用。',
    '1．本品含雄黄，不宜过量、久服。' || CHAR(13) || CHAR(10) || '2．忌烟、酒及辛辣食物；脾胃虚弱者慎用。' || CHAR(13) || CHAR(10) || '3．儿童、哺乳期妇女、年老体弱者应在医师指导下服用。' || CHAR(13) || CHAR(10) || '4．服药3天症状无缓解，应去医院就诊。',
    '过量或长期服用可致砷中毒，表现为皮肤色素沉着、角化过度、周围神经损害及肝肾损害等，应立即停药并就医。');

-- 14 牛黄上清丸
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (14,
    'OTC中成药',
    '大蜜丸，每丸重6g。',
    '本品为红褐色至黑褐色的大蜜丸；气芳香，味苦。',
    '人工牛黄、薄荷、菊花、荆芥穗、白芷、川芎、栀子、黄连、黄柏、黄芩、大黄、连翘、赤芍、当归、地黄、桔梗、甘草、石膏、冰片。',
    '清热泻火，散风止痛。用于热毒内盛、风火上攻所致的头痛眩晕、目赤耳鸣、咽喉肿痛、口舌生疮、牙龈肿痛、大便燥结。',
    '口服。一次1丸，一日2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．孕妇慎用。' || CHAR(13) || CHAR(10) || '2．忌烟、酒及辛辣食物；脾胃虚寒者不宜服用。' || CHAR(13) || CHAR(10) || '3．不宜在服药期间同时服用温补性中药。' || CHAR(13) || CHAR(10) || '4．服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');

-- 15 三黄片
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (15,
    'OTC中成药',
    '薄膜衣小片，每片重0.26g；薄膜衣大片，每片重0.52g。',
    '本品为糖衣片或薄膜衣片，除去包衣后显棕色；味苦、微涩。',
    '大黄、盐酸小檗碱、黄芩浸膏。',
    '清热解毒，泻火通便。用于三焦热盛所致的目赤肿痛、口鼻生疮、咽喉肿痛、牙龈肿痛、心烦口渴、尿黄、便秘；亦用于急性胃肠炎，痢疾。',
    '口服。小片一次4片，大片一次2片，一日2次；小儿酌减。',
    '偶见恶心、呕吐、皮疹及药热，停药后即消失。',
    '溶血性贫血患者及葡萄糖-6-磷酸脱氢酶缺乏患者禁用。',
    '1．孕妇慎用；哺乳期妇女、儿童、年老体弱者应在医师指导下服用。' || CHAR(13) || CHAR(10) || '2．忌烟、酒及辛辣食物；脾胃虚寒者不宜服用。' || CHAR(13) || CHAR(10) || '3．服药后大便次数增多且不成形者，应酌情减量。' || CHAR(13) || CHAR(10) || '4．不宜长期服用。',
    '尚不明确。');

-- 16 葛根芩连片
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (16,
    '中成药说明书',
    '片剂，每瓶装100片。',
    '本品为糖衣片或薄膜衣片，除去包衣后显棕褐色；味苦。',
    '葛根、黄芩、黄连、炙甘草。',
    '解肌清热，止泻止痢。用于湿热蕴结所致的泄泻、痢疾，症见身热烦渴、下利臭秽、腹痛不适。',
    '口服。一次3～4片，一日3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．脾胃虚寒腹泻、慢性虚寒性痢疾者慎用。' || CHAR(13) || CHAR(10) || '2．忌食辛辣、油腻食物。' || CHAR(13) || CHAR(10) || '3．腹泻严重伴脱水者应及时就医补液。',
    '尚不明确。');

-- 17 香连丸
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (17,
    'OTC中成药',
    '水丸，每袋装6g。',
    '本品为黄色至黄褐色的水丸；气微，味苦。',
    '萸黄连、木香。',
    '清热化湿，行气止痛。用于大肠湿热所致的痢疾，症见大便脓血、里急后重、发热腹痛；肠炎、细菌性痢疾见上述证候者。',
    '口服。一次3～6g，一日2～3次；小儿酌减。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌食辛辣、油腻食物。' || CHAR(13) || CHAR(10) || '2．寒湿及虚寒下痢者慎用。' || CHAR(13) || CHAR(10) || '3．服药期间出现高热、脱水或脓血便加重者，应及时就医。',
    '尚不明确。');

-- 18 小柴胡颗粒
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (18,
    'OTC中成药',
    '每袋装10g；每袋装4g（无蔗糖）；每袋装2.5g（含乳糖）。',
    '本品为黄色至棕褐色的颗粒；味甜，或味微苦（无蔗糖、含乳糖）。',
    '柴胡、黄芩、姜半夏、党参、生姜、甘草、大枣。',
    '解表散热，疏肝和胃。用于外感病，邪犯少阳证，症见寒热往来、胸胁苦满、食欲不振、心烦喜呕、口苦咽干。',
    '开水冲服。一次1～2袋，一日3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '2．风寒感冒者不适用。' || CHAR(13) || CHAR(10) || '3．糖尿病患者宜选用无蔗糖型，或在医师指导下服用。' || CHAR(13) || CHAR(10) || '4．服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');

-- 19 藿香正气水
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (19,
    'OTC中成药',
    '每支装10ml。',
    '本品为深棕色的澄清液体（贮存略有沉淀）；味辛、苦。',
    '苍术、陈皮、厚朴（姜制）、白芷、茯苓、大腹皮、生半夏、甘草浸膏、广藿香油、紫苏叶油。',
    '解表化湿，理气和中。用于外感风寒、内伤湿滞或夏伤暑湿所致的感冒，症见头痛昏重、胸膈痞闷、脘腹胀痛、呕吐泄泻；胃肠型感冒见上述证候者。',
    '口服。一次5～10ml，一日2次，用时摇匀。',
    '尚不明确。',
    '对本品及酒精过敏者禁用。',
    '1．本品含乙醇，服药后不得驾驶机、车、船，不得从事高空作业、机械作业及操作精密仪器。' || CHAR(13) || CHAR(10) || '2．服药期间及停药后数日内不宜使用头孢菌素类、甲硝唑等药物，以免发生双硫仑样反应。' || CHAR(13) || CHAR(10) || '3．忌烟、酒及辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '4．孕妇、哺乳期妇女、儿童及年老体弱者应在医师指导下服用。',
    '尚不明确。');

-- 20 十滴水
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (20,
    'OTC中成药',
    '每瓶装5ml。',
    '本品为棕红色至棕褐色的澄清液体；气芳香，味辛辣。',
    '樟脑、干姜、大黄、小茴香、肉桂、辣椒、桉油。',
    '健胃，祛暑。用于因中暑而引起的头晕、恶心、腹痛、胃肠不适。',
    '口服。一次2～5ml；儿童酌减。',
    '尚不明确。',
    '孕妇禁用；对本品及酒精过敏者禁用。',
    '1．本品含乙醇，服药后不得驾驶机、车、船，不得从事高空作业及操作精密仪器。' || CHAR(13) || CHAR(10) || '2．服药期间不宜使用头孢菌素类、甲硝唑等可引起双硫仑样反应的药物。' || CHAR(13) || CHAR(10) || '3．忌食辛辣、油腻食物。' || CHAR(13) || CHAR(10) || '4．重症中暑出现高热、神昏者应立即就医。',
    '本品含樟脑，过量服用可引起恶心、呕吐、头晕，严重者可出现抽搐，应立即就医。');

-- 21 清暑益气丸
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (21,
    '中成药说明书',
    '大蜜丸，每丸重9g。',
    '本品为棕褐色至黑褐色的大蜜丸；味甜、微苦。',
    '人参、黄芪（蜜炙）、白术（麸炒）、苍术（米泔炙）、麦冬、泽泻、五味子（醋炙）、当归、黄柏、葛根、青皮（醋炙）、陈皮、六神曲（麸炒）、升麻、甘草。',
    '祛暑利湿，补气生津。用于中暑受热，气津两伤，症见头晕身热、四肢倦怠、自汗心烦、咽干口渴。',
    '姜汤或温开水送服。一次1丸，一日2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌食辛辣、油腻、生冷食物。' || CHAR(13) || CHAR(10) || '2．暑热实证、高热烦渴者不宜使用。' || CHAR(13) || CHAR(10) || '3．感冒发热者慎用。',
    '尚不明确。');

-- 22 附子理中丸
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (22,
    'OTC中成药',
    '大蜜丸，每丸重9g；水蜜丸，每袋装6g。',
    '本品为棕褐色至棕黑色的水蜜丸，或为棕褐色的大蜜丸；气微，味微甜而辛辣。',
    '附子（制）、党参、白术（炒）、干姜、甘草。',
    '温中健脾。用于脾胃虚寒，脘腹冷痛，呕吐泄泻，手足不温。',
    '口服。水蜜丸一次6g，大蜜丸一次1丸，一日2～3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．孕妇慎用。' || CHAR(13) || CHAR(10) || '2．忌食生冷、油腻食物。' || CHAR(13) || CHAR(10) || '3．本品含附子，不宜过量、久服；感冒发热及胃热疼痛、口苦便秘者不宜服用。' || CHAR(13) || CHAR(10) || '4．高血压、心脏病等慢性病患者应在医师指导下服用。',
    '附子含乌头类生物碱，过量可致口舌麻木、恶心呕吐、心律失常等，应立即停药并就医。');

-- 23 香砂养胃丸
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (23,
    'OTC中成药',
    '水丸，每袋装9g。',
    '本品为黑色的水丸，除去包衣后显棕褐色；气微，味辛、微苦。',
    '木香、砂仁、白术、陈皮、茯苓、半夏（制）、香附（醋制）、枳实（炒）、豆蔻（去壳）、厚朴（姜制）、广藿香、甘草；辅料为生姜、大枣。',
    '温中和胃。用于胃阳不足、湿阻气滞所致的胃痛、痞满，症见胃痛隐隐、脘闷不舒、呕吐酸水、嘈杂不适、不思饮食、四肢倦怠。',
    '口服。一次9g，一日2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌食生冷、油腻食物。' || CHAR(13) || CHAR(10) || '2．胃痛症见胃部灼热、隐隐作痛、口干舌燥者不宜服用。' || CHAR(13) || CHAR(10) || '3．孕妇及有慢性病者应在医师指导下服用。' || CHAR(13) || CHAR(10) || '4．服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');

-- 24 通宣理肺丸
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (24,
    'OTC中成药',
    '大蜜丸，每丸重6g；水蜜丸，每100丸重10g。',
    '本品为黑棕色至黑褐色的水蜜丸或大蜜丸；味微甜、略苦。',
    '紫苏叶、前胡、桔梗、苦杏仁、麻黄、甘草、陈皮、半夏（制）、茯苓、枳壳（炒）、黄芩。',
    '解表散寒，宣肺止嗽。用于风寒束表、肺气不宣所致的感冒咳嗽，症见发热、恶寒、咳嗽、鼻塞流涕、头痛、无汗、肢体酸痛。',
    '口服。水蜜丸一次7g，大蜜丸一次2丸，一日2～3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．本品含麻黄，高血压、心脏病患者及运动员慎用。' || CHAR(13) || CHAR(10) || '2．风热或痰热咳嗽、阴虚干咳者不适用。' || CHAR(13) || CHAR(10) || '3．忌烟、酒及辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '4．孕妇、儿童及年老体弱者应在医师指导下服用。',
    '尚不明确。');

-- 25 急支糖浆
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (25,
    'OTC中成药',
    '每瓶装100ml；每瓶装200ml。',
    '本品为棕黑色的黏稠液体；味甜、微苦。',
    '鱼腥草、金荞麦、四季青、麻黄、紫菀、前胡、枳壳、甘草。',
    '清热化痰，宣肺止咳。用于外感风热所致的咳嗽，症见发热、恶寒、胸膈满闷、咳嗽咽痛；急性支气管炎、慢性支气管炎急性发作见上述证候者。',
    '口服。一次20～30ml，一日3～4次；儿童1岁以内一次5ml，1～3岁一次7ml，3～7岁一次10ml，7岁以上一次15ml，一日3～4次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．本品含麻黄，高血压、心脏病患者及运动员慎用。' || CHAR(13) || CHAR(10) || '2．本品含蔗糖，糖尿病患者慎用。' || CHAR(13) || CHAR(10) || '3．忌烟、酒及辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '4．服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');

INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES
    ('Z02910101', 1),
    ('Z02910101', 2),
    ('Z02910102', 3),
    ('Z02910102', 4),
    ('Z02910102', 5),
    ('Z02910103', 6),
    ('Z029202', 6),
    ('Z02910201', 7),
    ('Z02910201', 8),
    ('Z02910201', 9),
    ('Z02910201', 10),
    ('Z02910201', 11),
    ('Z02910202', 12),
    ('Z02910202', 13),
    ('Z02910202', 14),
    ('Z02910202', 15),
    ('Z02910203', 16),
    ('Z02910203', 17),
    ('Z029103', 18),
    ('Z029104', 19),
    ('Z029104', 20),
    ('Z029104', 21),
    ('Z029105', 22),
    ('Z029105', 23),
    ('Z02910601', 24),
    ('Z02910602', 25);
