-- The Chinese patent-medicine part of the dictionary: the category tree under the
-- roots Z0291 and Z0292 (two digits per level), the medicines with their inserts, and
-- the membership of every medicine in one or more categories. Category IDs 1001 and up.
-- The tree follows the patent-medicine part of the national essential medicines list:
-- 内科 by kind of prescription (解表, 泻下, 清热 …), then 外科, 妇科, 儿科, 眼科,
-- 耳鼻喉科 and 骨伤科. Chapters whose plain name the western tree also uses carry
-- "（中成药）", since category names are unique across both trees. Further medicines
-- follow in 2x-patent-*.sql, each with its own index, detail and membership rows.

INSERT INTO Category (ID, Category, TreeCode) VALUES
    (1001, '内科用药', 'Z0291'),
    (1002, '解表剂', 'Z029101'),
    (1003, '辛温解表剂', 'Z02910101'),
    (1004, '辛凉解表剂', 'Z02910102'),
    (1005, '表里双解剂', 'Z02910103'),
    (1006, '扶正解表剂', 'Z02910104'),
    (1007, '泻下剂', 'Z029102'),
    (1008, '和解剂', 'Z029103'),
    (1009, '清热剂', 'Z029104'),
    (1010, '清热泻火剂', 'Z02910401'),
    (1011, '清热解毒剂', 'Z02910402'),
    (1012, '清热燥湿剂', 'Z02910403'),
    (1013, '清肝利胆剂', 'Z02910404'),
    (1014, '祛暑剂', 'Z029105'),
    (1015, '温里剂', 'Z029106'),
    (1016, '化痰止咳平喘剂', 'Z029107'),
    (1017, '温化寒痰剂', 'Z02910701'),
    (1018, '清热化痰剂', 'Z02910702'),
    (1019, '润肺化痰剂', 'Z02910703'),
    (1020, '平喘剂', 'Z02910704'),
    (1021, '开窍剂', 'Z029108'),
    (1022, '清热开窍剂', 'Z02910801'),
    (1023, '芳香开窍剂', 'Z02910802'),
    (1024, '扶正剂', 'Z029109'),
    (1025, '补气剂', 'Z02910901'),
    (1026, '养血剂', 'Z02910902'),
    (1027, '滋阴剂', 'Z02910903'),
    (1028, '温阳剂', 'Z02910904'),
    (1029, '气血双补剂', 'Z02910905'),
    (1030, '益气养阴剂', 'Z02910906'),
    (1031, '固涩剂', 'Z02910907'),
    (1032, '安神剂', 'Z029110'),
    (1033, '止血剂', 'Z029111'),
    (1034, '祛瘀剂', 'Z029112'),
    (1035, '益气活血剂', 'Z02911201'),
    (1036, '化瘀宽胸剂', 'Z02911202'),
    (1037, '化瘀通络剂', 'Z02911203'),
    (1038, '理气剂', 'Z029113'),
    (1039, '疏肝解郁剂', 'Z02911301'),
    (1040, '疏肝和胃剂', 'Z02911302'),
    (1041, '消导剂', 'Z029114'),
    (1042, '治风剂', 'Z029115'),
    (1043, '疏散外风剂', 'Z02911501'),
    (1044, '平肝息风剂', 'Z02911502'),
    (1045, '祛湿剂', 'Z029116'),
    (1046, '祛风除湿剂', 'Z02911601'),
    (1047, '清热除湿剂', 'Z02911602'),
    (1048, '利水消肿剂', 'Z02911603'),
    (1049, '利尿通淋剂', 'Z02911604'),
    (1050, '化浊降脂剂', 'Z02911605'),
    (1051, '外科、妇科、儿科及五官科用药', 'Z0292'),
    (1052, '外科用药', 'Z029201'),
    (1053, '解毒消肿剂', 'Z02920101'),
    (1054, '散结消肿剂', 'Z02920102'),
    (1055, '治痔剂', 'Z02920103'),
    (1056, '烧烫伤用药', 'Z02920104'),
    (1057, '皮肤病用药', 'Z02920105'),
    (1058, '妇科用药', 'Z029202'),
    (1059, '妇科理血剂', 'Z02920201'),
    (1060, '妇科清热剂', 'Z02920202'),
    (1061, '妇科扶正剂', 'Z02920203'),
    (1062, '妇科散结剂', 'Z02920204'),
    (1063, '儿科用药（中成药）', 'Z029203'),
    (1064, '儿科解表剂', 'Z02920301'),
    (1065, '儿科清热剂', 'Z02920302'),
    (1066, '儿科止泻剂', 'Z02920303'),
    (1067, '儿科止咳平喘剂', 'Z02920304'),
    (1068, '儿科消导剂', 'Z02920305'),
    (1069, '儿科补益剂', 'Z02920306'),
    (1070, '眼科用药（中成药）', 'Z029204'),
    (1071, '眼科清热剂', 'Z02920401'),
    (1072, '眼科扶正剂', 'Z02920402'),
    (1073, '耳鼻喉科用药（中成药）', 'Z029205'),
    (1074, '耳病用药', 'Z02920501'),
    (1075, '鼻病用药', 'Z02920502'),
    (1076, '咽喉口腔病用药', 'Z02920503'),
    (1077, '骨伤科用药', 'Z029206'),
    (1078, '活血止痛剂', 'Z02920601'),
    (1079, '舒筋壮骨剂', 'Z02920602'),
    (1080, '外用贴膏剂', 'Z02920603');

INSERT INTO CYTree (Category, TreeID, TreeCode) VALUES
    ('内科用药', 1, 'Z0291'),
    ('解表剂', 2, 'Z029101'),
    ('辛温解表剂', 3, 'Z02910101'),
    ('辛凉解表剂', 4, 'Z02910102'),
    ('表里双解剂', 5, 'Z02910103'),
    ('扶正解表剂', 6, 'Z02910104'),
    ('泻下剂', 7, 'Z029102'),
    ('和解剂', 8, 'Z029103'),
    ('清热剂', 9, 'Z029104'),
    ('清热泻火剂', 10, 'Z02910401'),
    ('清热解毒剂', 11, 'Z02910402'),
    ('清热燥湿剂', 12, 'Z02910403'),
    ('清肝利胆剂', 13, 'Z02910404'),
    ('祛暑剂', 14, 'Z029105'),
    ('温里剂', 15, 'Z029106'),
    ('化痰止咳平喘剂', 16, 'Z029107'),
    ('温化寒痰剂', 17, 'Z02910701'),
    ('清热化痰剂', 18, 'Z02910702'),
    ('润肺化痰剂', 19, 'Z02910703'),
    ('平喘剂', 20, 'Z02910704'),
    ('开窍剂', 21, 'Z029108'),
    ('清热开窍剂', 22, 'Z02910801'),
    ('芳香开窍剂', 23, 'Z02910802'),
    ('扶正剂', 24, 'Z029109'),
    ('补气剂', 25, 'Z02910901'),
    ('养血剂', 26, 'Z02910902'),
    ('滋阴剂', 27, 'Z02910903'),
    ('温阳剂', 28, 'Z02910904'),
    ('气血双补剂', 29, 'Z02910905'),
    ('益气养阴剂', 30, 'Z02910906'),
    ('固涩剂', 31, 'Z02910907'),
    ('安神剂', 32, 'Z029110'),
    ('止血剂', 33, 'Z029111'),
    ('祛瘀剂', 34, 'Z029112'),
    ('益气活血剂', 35, 'Z02911201'),
    ('化瘀宽胸剂', 36, 'Z02911202'),
    ('化瘀通络剂', 37, 'Z02911203'),
    ('理气剂', 38, 'Z029113'),
    ('疏肝解郁剂', 39, 'Z02911301'),
    ('疏肝和胃剂', 40, 'Z02911302'),
    ('消导剂', 41, 'Z029114'),
    ('治风剂', 42, 'Z029115'),
    ('疏散外风剂', 43, 'Z02911501'),
    ('平肝息风剂', 44, 'Z02911502'),
    ('祛湿剂', 45, 'Z029116'),
    ('祛风除湿剂', 46, 'Z02911601'),
    ('清热除湿剂', 47, 'Z02911602'),
    ('利水消肿剂', 48, 'Z02911603'),
    ('利尿通淋剂', 49, 'Z02911604'),
    ('化浊降脂剂', 50, 'Z02911605'),
    ('外科、妇科、儿科及五官科用药', 51, 'Z0292'),
    ('外科用药', 52, 'Z029201'),
    ('解毒消肿剂', 53, 'Z02920101'),
    ('散结消肿剂', 54, 'Z02920102'),
    ('治痔剂', 55, 'Z02920103'),
    ('烧烫伤用药', 56, 'Z02920104'),
    ('皮肤病用药', 57, 'Z02920105'),
    ('妇科用药', 58, 'Z029202'),
    ('妇科理血剂', 59, 'Z02920201'),
    ('妇科清热剂', 60, 'Z02920202'),
    ('妇科扶正剂', 61, 'Z02920203'),
    ('妇科散结剂', 62, 'Z02920204'),
    ('儿科用药（中成药）', 63, 'Z029203'),
    ('儿科解表剂', 64, 'Z02920301'),
    ('儿科清热剂', 65, 'Z02920302'),
    ('儿科止泻剂', 66, 'Z02920303'),
    ('儿科止咳平喘剂', 67, 'Z02920304'),
    ('儿科消导剂', 68, 'Z02920305'),
    ('儿科补益剂', 69, 'Z02920306'),
    ('眼科用药（中成药）', 70, 'Z029204'),
    ('眼科清热剂', 71, 'Z02920401'),
    ('眼科扶正剂', 72, 'Z02920402'),
    ('耳鼻喉科用药（中成药）', 73, 'Z029205'),
    ('耳病用药', 74, 'Z02920501'),
    ('鼻病用药', 75, 'Z02920502'),
    ('咽喉口腔病用药', 76, 'Z02920503'),
    ('骨伤科用药', 77, 'Z029206'),
    ('活血止痛剂', 78, 'Z02920601'),
    ('舒筋壮骨剂', 79, 'Z02920602'),
    ('外用贴膏剂', 80, 'Z02920603');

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
    (25, '急支糖浆', 'jztj'),
    (26, '蛇胆川贝液', 'sdcby'),
    (27, '川贝枇杷糖浆', 'cbpptj'),
    (28, '蜜炼川贝枇杷膏', 'mlcbppg'),
    (29, '养阴清肺丸', 'yyqfw'),
    (30, '桂龙咳喘宁胶囊', 'glkcnjn'),
    (31, '安宫牛黄丸', 'agnhw'),
    (32, '缩泉丸', 'sqw'),
    (33, '补中益气丸', 'bzyqw'),
    (34, '参苓白术散', 'slbzs'),
    (35, '玉屏风颗粒', 'ypfkl'),
    (36, '复方阿胶浆', 'ffejj'),
    (37, '归脾丸', 'gpw'),
    (38, '八珍颗粒', 'bzkl'),
    (39, '六味地黄丸', 'lwdhw'),
    (40, '知柏地黄丸', 'zbdhw'),
    (41, '杞菊地黄丸', 'qjdhw'),
    (42, '金匮肾气丸', 'jksqw'),
    (43, '生脉饮', 'smy'),
    (44, '天王补心丹', 'twbxd'),
    (45, '枣仁安神液', 'zrasy'),
    (46, '复方丹参滴丸', 'ffdsdw'),
    (47, '复方丹参片', 'ffdsp'),
    (48, '速效救心丸', 'sxjxw'),
    (49, '麝香保心丸', 'sxbxw'),
    (50, '血府逐瘀胶囊', 'xfzyjn'),
    (51, '地奥心血康胶囊', 'daxxkjn'),
    (52, '复方血栓通胶囊', 'ffxstjn'),
    (53, '通心络胶囊', 'txljn'),
    (54, '脑心通胶囊', 'nxtjn'),
    (55, '银杏叶片', 'yxyp'),
    (56, '云南白药胶囊', 'ynbyjn'),
    (57, '槐角丸', 'hjw'),
    (58, '逍遥丸', 'xyw'),
    (59, '胃苏颗粒', 'wskl'),
    (60, '三九胃泰颗粒', 'sjwtkl'),
    (61, '保和丸', 'bhw'),
    (62, '健胃消食片', 'jwxsp'),
    (63, '麻仁丸', 'mrw'),
    (64, '茵栀黄口服液', 'yzhkfy'),
    (65, '四妙丸', 'smw'),
    (66, '八正合剂', 'bzhj'),
    (67, '癃闭舒胶囊', 'lbsjn'),
    (68, '石淋通片', 'sltp'),
    (69, '三金片', 'sjp'),
    (70, '独活寄生丸', 'dhjsw'),
    (71, '小活络丸', 'xhlw'),
    (72, '如意金黄散', 'ryjhs'),
    (73, '季德胜蛇药片', 'jdssyp'),
    (74, '马应龙麝香痔疮膏', 'mylsxzcg'),
    (75, '京万红软膏', 'jwhrg'),
    (76, '湿毒清胶囊', 'sdqjn'),
    (77, '跌打丸', 'ddw'),
    (78, '活血止痛胶囊', 'hxztjn'),
    (79, '颈复康颗粒', 'jfkkl'),
    (80, '壮骨关节丸', 'zggjw'),
    (81, '伤湿止痛膏', 'ssztg'),
    (82, '乌鸡白凤丸', 'wjbfw'),
    (83, '益母草颗粒', 'ymckl'),
    (84, '艾附暖宫丸', 'afngw'),
    (85, '妇科千金片', 'fkqjp'),
    (86, '桂枝茯苓胶囊', 'gzfljn'),
    (87, '乳癖消片', 'rpxp'),
    (88, '小儿感冒颗粒', 'xegmkl'),
    (89, '小儿豉翘清热颗粒', 'xecqqrkl'),
    (90, '小儿肺热咳喘口服液', 'xefrkckfy'),
    (91, '健儿消食口服液', 'jexskfy'),
    (92, '龙牡壮骨颗粒', 'lmzgkl'),
    (93, '明目地黄丸', 'mmdhw'),
    (94, '珍珠明目滴眼液', 'zzmmdyy'),
    (95, '藿胆丸', 'hdw'),
    (96, '鼻炎康片', 'bykp'),
    (97, '黄氏响声丸', 'hsxsw'),
    (98, '复方草珊瑚含片', 'ffcshhp'),
    (99, '西瓜霜润喉片', 'xgsrhp'),
    (100, '耳聋左慈丸', 'elzcw');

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

-- 26 蛇胆川贝液
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (26,
    'OTC中成药',
    '每支装10ml。',
    '本品为淡黄色至棕黄色的液体；味甜、微苦，有凉喉感。',
    '蛇胆汁、平贝母；辅料为杏仁水、薄荷脑、蔗糖等。',
    '祛风止咳，除痰散结。用于风热咳嗽，痰多，气喘，胸闷，咳痰不爽或久咳不止。',
    '口服。一次10ml，一日2次；小儿酌减。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '2．风寒咳嗽、痰湿咳嗽者不适用。' || CHAR(13) || CHAR(10) || '3．孕妇及糖尿病患者应在医师指导下服用。' || CHAR(13) || CHAR(10) || '4．服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');

-- 27 川贝枇杷糖浆
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (27,
    'OTC中成药',
    '每瓶装100ml；每瓶装150ml。',
    '本品为棕红色的黏稠液体；气香，味甜、微苦、凉。',
    '川贝母流浸膏、桔梗、枇杷叶、薄荷脑。',
    '清热宣肺，化痰止咳。用于风热犯肺、痰热内阻所致的咳嗽痰黄或咯痰不爽、咽喉肿痛、胸闷胀痛；感冒、支气管炎见上述证候者。',
    '口服。一次10ml，一日3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '2．风寒咳嗽者不适用。' || CHAR(13) || CHAR(10) || '3．本品含蔗糖，糖尿病患者慎用。' || CHAR(13) || CHAR(10) || '4．服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');

-- 28 蜜炼川贝枇杷膏
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (28,
    'OTC中成药',
    '每瓶装150ml；每瓶装300ml。',
    '本品为棕褐色稠厚的半流体；气香，味甜，具清凉感。',
    '川贝母、枇杷叶、桔梗、陈皮、水半夏、北沙参、五味子、款冬花、杏仁水、薄荷脑；辅料为蜂蜜、麦芽糖、糖浆。',
    '清热润肺，化痰止咳。用于肺燥咳嗽，痰黄而黏，胸闷，咽喉疼痛或痒，声音沙哑。',
    '口服。一次15ml（约一汤匙），一日3次；小儿酌减。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '2．风寒咳嗽者不适用。' || CHAR(13) || CHAR(10) || '3．本品含糖，糖尿病患者慎用。' || CHAR(13) || CHAR(10) || '4．不宜在服药期间同时服用滋补性中药。',
    '尚不明确。');

-- 29 养阴清肺丸
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (29,
    'OTC中成药',
    '大蜜丸，每丸重9g；水蜜丸，每100粒重10g。',
    '本品为棕褐色的水蜜丸，或为黑褐色的大蜜丸；气微香，味甜、微苦，有清凉感。',
    '地黄、麦冬、玄参、川贝母、白芍、牡丹皮、薄荷、甘草。',
    '养阴润燥，清肺利咽。用于阴虚肺燥，咽喉干痛，干咳少痰或痰中带血。',
    '口服。水蜜丸一次6g，大蜜丸一次1丸，一日2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '2．风寒咳嗽、痰湿壅盛者不适用。' || CHAR(13) || CHAR(10) || '3．脾虚便溏者慎用。' || CHAR(13) || CHAR(10) || '4．痰中带血增多或久咳不愈者，应去医院就诊。',
    '尚不明确。');

-- 30 桂龙咳喘宁胶囊
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (30,
    '中成药说明书',
    '每粒装0.5g（相当于饮片1.67g）。',
    '本品为硬胶囊，内容物为黄棕色至棕褐色的粉末；味苦、微涩。',
    '桂枝、龙骨、白芍、生姜、大枣、炙甘草、牡蛎、黄连、法半夏、瓜蒌皮、炒苦杏仁。',
    '止咳化痰，降气平喘。用于外感风寒、痰湿阻肺引起的咳嗽、气喘、痰涎壅盛等症；急、慢性支气管炎见上述证候者。',
    '口服。一次5粒，一日3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．服药期间忌烟、酒、猪肉及生冷食物。' || CHAR(13) || CHAR(10) || '2．外感风热咳嗽者慎用。' || CHAR(13) || CHAR(10) || '3．孕妇及哺乳期妇女应在医师指导下服用。',
    '尚不明确。');

-- 31 安宫牛黄丸
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (31,
    '中成药说明书',
    '每丸重3g。',
    '本品为黄橙色至红褐色的大蜜丸；气芳香浓郁，味微苦。',
    '牛黄、水牛角浓缩粉、麝香（或人工麝香）、珍珠、朱砂、雄黄、黄连、黄芩、栀子、郁金、冰片。',
    '清热解毒，镇惊开窍。用于热病，邪入心包，高热惊厥，神昏谵语；中风昏迷及脑炎、脑膜炎、中毒性脑病、脑出血、败血症见上述证候者。',
    '口服。一次1丸，一日1次；小儿三岁以内一次1/4丸，四岁至六岁一次1/2丸，一日1次；或遵医嘱。',
    '有引起过敏反应的个案报告；长期服用有汞、砷蓄积的风险。',
    '对本品过敏者禁用；寒闭神昏（面青身冷、苔白脉迟）者不宜使用。',
    '1．本品含朱砂、雄黄，不宜过量或长期服用；肝肾功能不全者慎用。' || CHAR(13) || CHAR(10) || '2．孕妇慎用。' || CHAR(13) || CHAR(10) || '3．服药期间忌食辛辣、油腻食物。' || CHAR(13) || CHAR(10) || '4．神昏不能吞咽者可化开后鼻饲给药；用于中风昏迷等急重症时，应在医院配合其他救治措施。',
    '过量或久服可致汞、砷中毒，表现为口腔炎、胃肠道反应及肝肾损害等，应立即停药并就医。');

-- 32 缩泉丸
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (32,
    'OTC中成药',
    '水丸，每20粒重1g。',
    '本品为浅棕色至棕色的水丸；气微，味微苦。',
    '山药、益智仁（盐炒）、乌药。',
    '补肾缩尿。用于肾虚所致的小便频数、夜间遗尿。',
    '口服。一次3～6g，一日3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌食辛辣、生冷食物。' || CHAR(13) || CHAR(10) || '2．感冒发热者不宜服用。' || CHAR(13) || CHAR(10) || '3．伴有尿急、尿痛、尿道灼热者不宜使用，应去医院就诊。' || CHAR(13) || CHAR(10) || '4．儿童应在医师指导下服用。',
    '尚不明确。');

-- 33 补中益气丸
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (33,
    'OTC中成药',
    '大蜜丸，每丸重9g；小蜜丸；水丸，每袋装6g。',
    '本品为棕褐色至黑褐色的小蜜丸或大蜜丸，或为棕色的水丸；味微甜、微苦、辛。',
    '炙黄芪、党参、炙甘草、白术（炒）、当归、升麻、柴胡、陈皮；水丸以生姜、大枣煎液泛丸。',
    '补中益气，升阳举陷。用于脾胃虚弱、中气下陷所致的泄泻、脱肛、阴挺，症见体倦乏力、食少腹胀、便溏久泻、肛门下坠或脱肛、子宫脱垂。',
    '口服。小蜜丸一次9g，大蜜丸一次1丸，一日2～3次；水丸一次6g，一日2～3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌食生冷、油腻、不易消化食物。' || CHAR(13) || CHAR(10) || '2．不宜和感冒类药同时服用。' || CHAR(13) || CHAR(10) || '3．阴虚内热、实热证者不宜服用。' || CHAR(13) || CHAR(10) || '4．高血压患者慎用。',
    '尚不明确。');

-- 34 参苓白术散
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (34,
    'OTC中成药',
    '每袋装6g。',
    '本品为黄色至灰黄色的粉末；气香，味甜。',
    '人参、茯苓、白术（炒）、山药、白扁豆（炒）、莲子、薏苡仁（炒）、砂仁、桔梗、甘草。',
    '补脾胃，益肺气。用于脾胃虚弱，食少便溏，气短咳嗽，肢倦乏力。',
    '口服。一次6～9g，一日2～3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌食荤腥、油腻及不易消化食物。' || CHAR(13) || CHAR(10) || '2．不宜和感冒类药同时服用。' || CHAR(13) || CHAR(10) || '3．泄泻兼有大便不通畅、肛门灼热者不宜服用。' || CHAR(13) || CHAR(10) || '4．服药期间不宜喝茶和吃萝卜，以免影响药效。',
    '尚不明确。');

-- 35 玉屏风颗粒
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (35,
    'OTC中成药',
    '每袋装5g。',
    '本品为浅黄色至棕黄色的颗粒；味甜、微苦。',
    '黄芪、白术（炒）、防风。',
    '益气，固表，止汗。用于表虚不固，自汗恶风，面色苍白，或体虚易感风邪者。',
    '开水冲服。一次5g，一日3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌油腻食物。' || CHAR(13) || CHAR(10) || '2．感冒发热期间暂停服用。' || CHAR(13) || CHAR(10) || '3．阴虚盗汗者不宜服用。' || CHAR(13) || CHAR(10) || '4．服药2周症状无缓解，应去医院就诊。',
    '尚不明确。');

-- 36 复方阿胶浆
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (36,
    'OTC中成药',
    '每支装20ml；每瓶装200ml。',
    '本品为棕褐色的液体；味甜、微苦。',
    '阿胶、红参、熟地黄、党参、山楂。',
    '补气养血。用于气血两虚，头晕目眩，心悸失眠，食欲不振及贫血。',
    '口服。一次20ml，一日3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌油腻食物。' || CHAR(13) || CHAR(10) || '2．感冒患者不宜服用。' || CHAR(13) || CHAR(10) || '3．糖尿病患者及高血压患者应在医师指导下服用。' || CHAR(13) || CHAR(10) || '4．脾胃虚弱、呕吐泄泻、腹胀便溏、咳嗽痰多者慎用。',
    '尚不明确。');

-- 37 归脾丸
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (37,
    'OTC中成药',
    '大蜜丸，每丸重9g；小蜜丸；水蜜丸；浓缩丸，每8丸相当于饮片3g。',
    '本品为棕褐色的水蜜丸、小蜜丸或大蜜丸；气微，味甜、微苦、辛。',
    '党参、白术（炒）、炙黄芪、炙甘草、茯苓、远志（制）、酸枣仁（炒）、龙眼肉、当归、木香、大枣（去核）。',
    '益气健脾，养血安神。用于心脾两虚，气短心悸，失眠多梦，头昏头晕，肢倦乏力，食欲不振，崩漏便血。',
    '用温开水或生姜汤送服。水蜜丸一次6g，小蜜丸一次9g，大蜜丸一次1丸，一日3次；浓缩丸一次8～10丸，一日3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌油腻食物。' || CHAR(13) || CHAR(10) || '2．外感或实热内盛者不宜服用。' || CHAR(13) || CHAR(10) || '3．服药期间宜饮食清淡，保持心情舒畅。' || CHAR(13) || CHAR(10) || '4．崩漏、便血量多者应及时去医院就诊。',
    '尚不明确。');

-- 38 八珍颗粒
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (38,
    'OTC中成药',
    '每袋装8g；每袋装3.5g（无蔗糖）。',
    '本品为棕黄色至棕褐色的颗粒；味甜、微苦，或味微苦（无蔗糖）。',
    '熟地黄、党参、当归、白芍（炒）、白术（炒）、茯苓、川芎、炙甘草。',
    '补气益血。用于气血两虚，面色萎黄，食欲不振，四肢乏力，月经过多。',
    '开水冲服。一次1袋，一日2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌油腻食物。' || CHAR(13) || CHAR(10) || '2．感冒者不宜服用。' || CHAR(13) || CHAR(10) || '3．体实有热者慎服；糖尿病患者宜选用无蔗糖型。' || CHAR(13) || CHAR(10) || '4．月经过多者服药2周症状无改善，应去医院就诊。',
    '尚不明确。');

-- 39 六味地黄丸
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (39,
    'OTC中成药',
    '大蜜丸，每丸重9g；小蜜丸；水蜜丸；水丸；浓缩丸，每8丸相当于饮片3g。',
    '本品为棕黑色的水丸、水蜜丸，或为棕褐色至黑褐色的小蜜丸或大蜜丸；味甜而酸。',
    '熟地黄、酒萸肉、牡丹皮、山药、茯苓、泽泻。',
    '滋阴补肾。用于肾阴亏损，头晕耳鸣，腰膝酸软，骨蒸潮热，盗汗遗精，消渴。',
    '口服。水丸一次5g，水蜜丸一次6g，小蜜丸一次9g，大蜜丸一次1丸，一日2次；浓缩丸一次8丸，一日3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌辛辣食物。' || CHAR(13) || CHAR(10) || '2．不宜在服药期间服感冒药。' || CHAR(13) || CHAR(10) || '3．脾虚便溏、消化不良者及阳虚畏寒者不宜服用。' || CHAR(13) || CHAR(10) || '4．服药4周症状无缓解，应去医院就诊。',
    '尚不明确。');

-- 40 知柏地黄丸
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (40,
    'OTC中成药',
    '大蜜丸，每丸重9g；小蜜丸；水蜜丸；浓缩丸，每8丸相当于饮片3g。',
    '本品为棕黑色的水蜜丸，或为黑褐色的小蜜丸或大蜜丸；味甜而带酸苦。',
    '知母、黄柏、熟地黄、山茱萸（制）、牡丹皮、山药、茯苓、泽泻。',
    '滋阴降火。用于阴虚火旺，潮热盗汗，口干咽痛，耳鸣遗精，小便短赤。',
    '口服。水蜜丸一次6g，小蜜丸一次9g，大蜜丸一次1丸，一日2次；浓缩丸一次8丸，一日3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌辛辣、油腻食物。' || CHAR(13) || CHAR(10) || '2．虚寒性病证患者不适用，其表现为怕冷、手足凉、喜热饮。' || CHAR(13) || CHAR(10) || '3．不宜和感冒类药同时服用。' || CHAR(13) || CHAR(10) || '4．孕妇慎用；服药4周症状无缓解，应去医院就诊。',
    '尚不明确。');

-- 41 杞菊地黄丸
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (41,
    'OTC中成药',
    '大蜜丸，每丸重9g；小蜜丸；水蜜丸；浓缩丸，每8丸相当于饮片3g。',
    '本品为棕黑色的水蜜丸，或为黑褐色的小蜜丸或大蜜丸；味甜、微酸。',
    '枸杞子、菊花、熟地黄、酒萸肉、牡丹皮、山药、茯苓、泽泻。',
    '滋肾养肝。用于肝肾阴亏，眩晕耳鸣，羞明畏光，迎风流泪，视物昏花。',
    '口服。水蜜丸一次6g，小蜜丸一次9g，大蜜丸一次1丸，一日2次；浓缩丸一次8丸，一日3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌不易消化食物。' || CHAR(13) || CHAR(10) || '2．感冒发热者不宜服用。' || CHAR(13) || CHAR(10) || '3．脾胃虚寒、大便稀溏者慎用。' || CHAR(13) || CHAR(10) || '4．视力急剧下降或眼部红痛者，应去医院就诊。',
    '尚不明确。');

-- 42 金匮肾气丸
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (42,
    '中成药说明书',
    '大蜜丸，每丸重6g；水蜜丸，每100粒重20g。',
    '本品为黑褐色的水蜜丸或大蜜丸；味酸、微甘、苦。',
    '地黄、山药、酒萸肉、茯苓、牡丹皮、泽泻、桂枝、附子（制）、牛膝（去头）、车前子（盐炙）。',
    '温补肾阳，化气行水。用于肾虚水肿，腰膝酸软，小便不利，畏寒肢冷。',
    '口服。水蜜丸一次4～5g（20～25粒），大蜜丸一次1丸，一日2次。',
    '尚不明确。',
    '孕妇忌服。',
    '1．忌房欲、气恼；忌食生冷食物。' || CHAR(13) || CHAR(10) || '2．阴虚内热者不宜服用。' || CHAR(13) || CHAR(10) || '3．本品含附子，不宜过量、久服。',
    '尚不明确。');

-- 43 生脉饮
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (43,
    'OTC中成药',
    '每支装10ml。',
    '本品为黄棕色至红棕色的澄清液体，久置可有微量浑浊；气香，味酸甜、微苦。',
    '红参、麦冬、五味子。',
    '益气复脉，养阴生津。用于气阴两亏，心悸气短，脉微自汗。',
    '口服。一次10ml，一日3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌油腻食物。' || CHAR(13) || CHAR(10) || '2．感冒患者不宜服用。' || CHAR(13) || CHAR(10) || '3．脾胃虚弱、呕吐泄泻、腹胀便溏、咳嗽痰多者慎用。' || CHAR(13) || CHAR(10) || '4．心悸气短严重或伴胸痛者，应去医院就诊。',
    '尚不明确。');

-- 44 天王补心丹
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (44,
    '中成药说明书',
    '大蜜丸，每丸重9g；水蜜丸；小蜜丸。',
    '本品为褐黑色的水蜜丸、小蜜丸或大蜜丸；气微香，味甜、微苦。',
    '丹参、当归、石菖蒲、党参、茯苓、五味子、麦冬、天冬、地黄、玄参、远志（制）、酸枣仁（炒）、柏子仁、桔梗、甘草、朱砂。',
    '滋阴养血，补心安神。用于心阴不足，心悸健忘，失眠多梦，大便干燥。',
    '口服。水蜜丸一次6g，小蜜丸一次9g，大蜜丸一次1丸，一日2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．本品含朱砂，不宜过量、久服；肝肾功能不全者慎用。' || CHAR(13) || CHAR(10) || '2．忌烟、酒及辛辣、油腻食物。' || CHAR(13) || CHAR(10) || '3．服药期间应保持情绪乐观，切忌生气恼怒。' || CHAR(13) || CHAR(10) || '4．孕妇及儿童应在医师指导下服用。',
    '本品含朱砂，过量或久服可致汞蓄积中毒，应立即停药并就医。');

-- 45 枣仁安神液
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (45,
    'OTC中成药',
    '每支装10ml。',
    '本品为棕红色的液体；味甜、微酸。',
    '酸枣仁（炒）、丹参、五味子（醋制）。',
    '养血安神。用于心血不足所致的失眠、健忘、心烦、头晕；神经衰弱症见上述证候者。',
    '口服。一次10～20ml，一日1次，临睡前服。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、油腻食物。' || CHAR(13) || CHAR(10) || '2．服药期间要保持情绪乐观，切忌生气恼怒。' || CHAR(13) || CHAR(10) || '3．孕妇慎用。' || CHAR(13) || CHAR(10) || '4．服药7天症状无缓解，应去医院就诊。',
    '尚不明确。');

-- 46 复方丹参滴丸
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (46,
    '中成药说明书',
    '每丸重25mg；薄膜衣滴丸，每丸重27mg。',
    '本品为棕色的滴丸，或为薄膜衣滴丸，除去包衣后显黄棕色至棕色；气香，味微苦。',
    '丹参、三七、冰片。',
    '活血化瘀，理气止痛。用于气滞血瘀所致的胸痹，症见胸闷、心前区刺痛；冠心病心绞痛见上述证候者。',
    '吞服或舌下含服。一次10丸，一日3次，28天为一个疗程；或遵医嘱。',
    '偶见胃肠道不适。',
    '对本品过敏者禁用。',
    '1．孕妇慎用。' || CHAR(13) || CHAR(10) || '2．有出血倾向者，或正在使用抗凝、抗血小板药物者慎用。' || CHAR(13) || CHAR(10) || '3．寒凝血瘀胸痹心痛者不宜单用。' || CHAR(13) || CHAR(10) || '4．如出现剧烈心绞痛、心肌梗死等，应及时救治。',
    '尚不明确。');

-- 47 复方丹参片
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (47,
    '中成药说明书',
    '薄膜衣小片，每片重0.32g（相当于饮片0.6g）；薄膜衣大片，每片重0.8g（相当于饮片1.8g）；糖衣片（相当于饮片0.6g）。',
    '本品为糖衣片或薄膜衣片，除去包衣后显棕色至棕褐色；气芳香，味微苦。',
    '丹参、三七、冰片。',
    '活血化瘀，理气止痛。用于气滞血瘀所致的胸痹，症见胸闷、心前区刺痛；冠心病心绞痛见上述证候者。',
    '口服。一次3片（小片或糖衣片）或1片（大片），一日3次。',
    '偶见胃肠道不适。',
    '对本品过敏者禁用。',
    '1．孕妇慎用。' || CHAR(13) || CHAR(10) || '2．脾胃虚寒者宜饭后服用。' || CHAR(13) || CHAR(10) || '3．如出现剧烈心绞痛、心肌梗死等，应及时救治。',
    '尚不明确。');

-- 48 速效救心丸
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (48,
    '中成药说明书',
    '每粒重40mg。',
    '本品为棕黄色的滴丸；气凉，味微苦。',
    '川芎、冰片。',
    '行气活血，祛瘀止痛，增加冠脉血流量，缓解心绞痛。用于气滞血瘀型冠心病，心绞痛。',
    '含服。一次4～6粒，一日3次；急性发作时，一次10～15粒。',
    '尚不明确。',
    '孕妇禁用。',
    '1．寒凝血瘀、阴虚血瘀所致胸痹心痛者不宜单用。' || CHAR(13) || CHAR(10) || '2．有过敏史者慎用；伴中重度心力衰竭的心肌缺血者慎用。' || CHAR(13) || CHAR(10) || '3．含服后心绞痛不能缓解，或出现大汗、面色苍白、持续剧烈胸痛者，应立即就医。',
    '尚不明确。');

-- 49 麝香保心丸
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (49,
    '中成药说明书',
    '每丸重22.5mg。',
    '本品为黑褐色有光泽的微丸，断面浅棕色；气香浓郁，味苦、辛凉，有麻舌感。',
    '人工麝香、人参提取物、人工牛黄、肉桂、苏合香、蟾酥、冰片。',
    '芳香温通，益气强心。用于气滞血瘀所致的胸痹，症见心前区疼痛、固定不移；心肌缺血所致的心绞痛、心肌梗死见上述证候者。',
    '口服。一次1～2丸，一日3次；或症状发作时服用。',
    '舌下含服者偶有麻舌感。',
    '孕妇禁用。',
    '1．本品含蟾酥，不宜过量服用。' || CHAR(13) || CHAR(10) || '2．运动员慎用。' || CHAR(13) || CHAR(10) || '3．心绞痛持续发作或加重者，应及时就医。',
    '蟾酥有强心作用，过量可引起恶心、呕吐、心律失常等，应立即停药并就医。');

-- 50 血府逐瘀胶囊
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (50,
    '中成药说明书',
    '每粒装0.4g。',
    '本品为硬胶囊，内容物为黄棕色至棕褐色的粉末；气微香，味微苦。',
    '柴胡、当归、地黄、赤芍、红花、桃仁（炒）、枳壳（麸炒）、甘草、川芎、牛膝、桔梗。',
    '活血祛瘀，行气止痛。用于气滞血瘀所致的胸痹、头痛日久、痛如针刺而有定处、内热烦闷、心悸失眠、急躁易怒。',
    '口服。一次6粒，一日2次；1个月为一疗程。',
    '尚不明确。',
    '孕妇禁用。',
    '1．忌食辛冷食物。' || CHAR(13) || CHAR(10) || '2．有出血倾向或正在使用抗凝药物者慎用。' || CHAR(13) || CHAR(10) || '3．月经期及月经过多者慎用。',
    '尚不明确。');

-- 51 地奥心血康胶囊
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (51,
    '中成药说明书',
    '每粒含甾体总皂苷100mg（相当于甾体总皂苷元35mg）。',
    '本品为硬胶囊，内容物为浅黄色至浅棕黄色的粉末；味苦。',
    '地奥心血康（黄山药或穿龙薯蓣根茎的提取物，主含甾体总皂苷）。',
    '活血化瘀，行气止痛，扩张冠脉血管，改善心肌缺血。用于预防和治疗冠心病、心绞痛，以及瘀血内阻之胸痹、眩晕、气短、心悸、胸闷或痛等。',
    '口服。一次1～2粒，一日3次。',
    '偶有头晕、头痛；极少数患者空腹服用时有胃肠道不适。',
    '对本品过敏者禁用。',
    '1．孕妇慎用。' || CHAR(13) || CHAR(10) || '2．宜饭后服用，以减少胃肠道不适。' || CHAR(13) || CHAR(10) || '3．心绞痛持续发作者应及时就医。',
    '尚不明确。');

-- 52 复方血栓通胶囊
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (52,
    '中成药说明书',
    '每粒装0.5g。',
    '本品为硬胶囊，内容物为棕色至棕褐色的颗粒或粉末；味苦、微甘。',
    '三七、黄芪、丹参、玄参。',
    '活血化瘀，益气养阴。用于血瘀兼气阴两虚证的视网膜静脉阻塞，症见视力下降或视觉异常、眼底瘀血征象、神疲乏力、咽干、口干等；以及血瘀兼气阴两虚的稳定性劳累型心绞痛，症见胸闷痛、心悸、心慌、气短、乏力、心烦、口干。',
    '口服。一次3粒，一日3次。',
    '个别用药前谷丙转氨酶异常的患者，服药过程中出现谷丙转氨酶增高，是否与服用本品有关尚无结论。',
    '尚不明确。',
    '1．孕妇慎用。' || CHAR(13) || CHAR(10) || '2．有出血倾向者慎用。' || CHAR(13) || CHAR(10) || '3．用药前肝功能异常者，服药期间宜监测肝功能。',
    '尚不明确。');

-- 53 通心络胶囊
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (53,
    '中成药说明书',
    '每粒装0.26g。',
    '本品为硬胶囊，内容物为灰棕色至灰褐色的颗粒和粉末；气香、微腥，味微咸、苦。',
    '人参、水蛭、全蝎、赤芍、蝉蜕、土鳖虫、蜈蚣、檀香、降香、乳香（制）、酸枣仁（炒）、冰片。',
    '益气活血，通络止痛。用于冠心病心绞痛属心气虚乏、血瘀络阻证，症见胸部憋闷、刺痛、绞痛、固定不移、心悸自汗、气短乏力；亦用于气虚血瘀络阻型中风病，症见半身不遂或偏身麻木、口舌歪斜、言语不利。',
    '口服。一次2～4粒，一日3次。',
    '个别患者用药后可出现胃部不适或胃痛。',
    '出血性疾患、孕妇及妇女经期、阴虚火旺型中风禁用。',
    '1．宜饭后服用。' || CHAR(13) || CHAR(10) || '2．有出血倾向或正在使用抗凝、抗血小板药物者慎用。',
    '尚不明确。');

-- 54 脑心通胶囊
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (54,
    '中成药说明书',
    '每粒装0.4g。',
    '本品为硬胶囊，内容物为棕黄色至棕褐色的粉末；气微腥，味微苦。',
    '黄芪、赤芍、丹参、当归、川芎、桃仁、红花、乳香（制）、没药（制）、鸡血藤、牛膝、桂枝、桑枝、地龙、全蝎、水蛭。',
    '益气活血，化瘀通络。用于气虚血滞、脉络瘀阻所致的中风中经络，症见半身不遂、肢体麻木、口眼歪斜、舌强语謇，以及胸痹心痛、胸闷、心悸、气短；脑梗塞、冠心病心绞痛属上述证候者。',
    '口服。一次2～4粒，一日3次；或遵医嘱。',
    '偶见胃部不适。',
    '孕妇禁用。',
    '1．胃病患者宜饭后服用。' || CHAR(13) || CHAR(10) || '2．有出血倾向者慎用。' || CHAR(13) || CHAR(10) || '3．月经期妇女慎用。',
    '尚不明确。');

-- 55 银杏叶片
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (55,
    '中成药说明书',
    '每片含总黄酮醇苷9.6mg、萜类内酯2.4mg；每片含总黄酮醇苷19.2mg、萜类内酯4.8mg。',
    '本品为糖衣片或薄膜衣片，除去包衣后显浅棕黄色至棕褐色；味微苦。',
    '银杏叶提取物。',
    '活血化瘀通络。用于瘀血阻络引起的胸痹心痛、中风、半身不遂、舌强语謇；冠心病稳定型心绞痛、脑梗死见上述证候者。',
    '口服。一次2片（每片含总黄酮醇苷9.6mg者）或1片（每片含总黄酮醇苷19.2mg者），一日3次；或遵医嘱。',
    '偶见胃肠道不适、头痛、血压降低及过敏反应。',
    '对本品过敏者禁用。',
    '1．孕妇及心力衰竭者慎用。' || CHAR(13) || CHAR(10) || '2．有出血倾向，或与抗凝、抗血小板药物合用者慎用。',
    '尚不明确。');

-- 56 云南白药胶囊
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (56,
    '中成药说明书',
    '每粒装0.25g，每板附保险子1粒。',
    '本品为硬胶囊，内容物为灰黄色至浅棕黄色的粉末；具特异香气，味略感清凉，并有麻舌感。保险子为红色的球形或类球形水丸，剖面显棕色或棕褐色；气微，味微苦。',
    '国家保密方，含草乌（制）等；其余成份略。',
    '化瘀止血，活血止痛，解毒消肿。用于跌打损伤，瘀血肿痛，吐血、咳血、便血、痔血、崩漏下血，手术出血，疮疡肿毒及软组织挫伤，闭合性骨折，支气管扩张及肺结核咳血，溃疡病出血，以及皮肤感染性疾病。',
    '口服。一次1～2粒，一日4次；2～5岁按1/4剂量，6～12岁按1/2剂量服用。出血者用温开水送服，瘀血肿痛与未流血者用酒送服；毒疮初起可另取内容物用酒调匀敷患处，已化脓者只需内服。遇较重的跌打损伤可先服保险子1粒，轻伤及其他病症不必服。',
    '极少数患者服药后出现过敏性药疹，表现为胸腹部皮肤潮红、瘙痒，个别伴有心慌、胸闷等。',
    '孕妇禁用；对本品过敏者禁用。',
    '1．服药一日内忌食蚕豆、鱼类及酸冷食物。' || CHAR(13) || CHAR(10) || '2．本品含草乌（制），应严格按用法用量服用，不宜长期连续服用；心律失常者及肝肾功能异常者慎用。' || CHAR(13) || CHAR(10) || '3．运动员慎用。' || CHAR(13) || CHAR(10) || '4．用药后出现过敏反应应立即停药，并在医师指导下处理。',
    '本品含乌头类生物碱，过量可致口舌麻木、恶心呕吐、心悸、心律失常等，应立即停药并就医。');

-- 57 槐角丸
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (57,
    'OTC中成药',
    '大蜜丸，每丸重9g；水蜜丸；小蜜丸。',
    '本品为黑褐色的水蜜丸，或为黑褐色的小蜜丸或大蜜丸；味苦。',
    '槐角（炒）、地榆（炭）、黄芩、枳壳（炒）、当归、防风。',
    '清肠疏风，凉血止血。用于血热所致的肠风便血、痔疮肿痛。',
    '口服。水蜜丸一次6g，小蜜丸一次9g，大蜜丸一次1丸，一日2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、油腻、刺激性食物。' || CHAR(13) || CHAR(10) || '2．失血过多、身体虚弱者不宜使用。' || CHAR(13) || CHAR(10) || '3．内痔出血过多或原因不明的便血，应去医院就诊。' || CHAR(13) || CHAR(10) || '4．孕妇应在医师指导下服用。',
    '尚不明确。');

-- 58 逍遥丸
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (58,
    'OTC中成药',
    '大蜜丸，每丸重9g；小蜜丸；水丸，每袋装6g；浓缩丸，每8丸相当于饮片3g。',
    '本品为黄棕色至棕色的水丸，或为棕褐色的小蜜丸或大蜜丸；味甜。',
    '柴胡、当归、白芍、白术（炒）、茯苓、炙甘草、薄荷；水丸以生姜煎液泛丸。',
    '疏肝健脾，养血调经。用于肝郁脾虚所致的郁闷不舒、胸胁胀痛、头晕目眩、食欲减退、月经不调。',
    '口服。小蜜丸一次9g，大蜜丸一次1丸，一日2次；水丸一次6～9g，一日1～2次；浓缩丸一次8丸，一日3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌生冷及油腻难消化的食物。' || CHAR(13) || CHAR(10) || '2．服药期间要保持情绪乐观，切忌生气恼怒。' || CHAR(13) || CHAR(10) || '3．感冒时不宜服用。' || CHAR(13) || CHAR(10) || '4．月经过多者不宜服用；孕妇应在医师指导下服用。',
    '尚不明确。');

-- 59 胃苏颗粒
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (59,
    'OTC中成药',
    '每袋装15g；每袋装5g（无蔗糖）。',
    '本品为淡黄色至棕黄色的颗粒；气香，味甜、微苦，或味微苦（无蔗糖）。',
    '紫苏梗、香附、陈皮、香橼、佛手、枳壳、槟榔、鸡内金（炒）。',
    '理气消胀，和胃止痛。用于气滞型胃脘痛，症见胃脘胀痛，窜及两胁，得嗳气或矢气则舒，情绪郁怒则加重，胸闷食少，排便不畅；慢性胃炎见上述证候者。',
    '开水冲服。一次1袋，一日3次；15天为一个疗程，可服1～3个疗程，或遵医嘱。',
    '尚不明确。',
    '孕妇忌服。',
    '1．忌生冷、油腻、辛辣食物。' || CHAR(13) || CHAR(10) || '2．服药期间要保持情绪稳定，切勿恼怒。' || CHAR(13) || CHAR(10) || '3．脾胃阴虚，症见口干、舌红少津、大便干者慎用。' || CHAR(13) || CHAR(10) || '4．糖尿病患者宜选用无蔗糖型。',
    '尚不明确。');

-- 60 三九胃泰颗粒
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (60,
    'OTC中成药',
    '每袋装20g；每袋装10g；每袋装2.5g（无蔗糖）。',
    '本品为棕色至深棕色的颗粒；味甜、微苦，或味苦（无蔗糖）。',
    '三叉苦、九里香、两面针、木香、黄芩、茯苓、地黄、白芍。',
    '清热燥湿，行气活血，柔肝止痛。用于湿热内蕴、气滞血瘀所致的胃痛，症见脘腹隐痛、饱胀反酸、恶心呕吐、嘈杂纳减；浅表性胃炎见上述证候者。',
    '开水冲服。一次1袋，一日2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌食辛辣刺激性食物；忌情绪激动或生闷气。' || CHAR(13) || CHAR(10) || '2．胃寒患者慎用。' || CHAR(13) || CHAR(10) || '3．孕妇慎用。' || CHAR(13) || CHAR(10) || '4．服药3天症状未改善，或胃痛严重者，应去医院就诊。',
    '尚不明确。');

-- 61 保和丸
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (61,
    'OTC中成药',
    '大蜜丸，每丸重9g；小蜜丸；水丸，每袋装6g。',
    '本品为灰棕色至褐色的水丸，或为棕色至褐色的小蜜丸或大蜜丸；气微香，味微酸、涩、甜。',
    '焦山楂、六神曲（炒）、半夏（制）、茯苓、陈皮、连翘、莱菔子（炒）、麦芽（炒）。',
    '消食，导滞，和胃。用于食积停滞，脘腹胀满，嗳腐吞酸，不欲饮食。',
    '口服。小蜜丸一次9～18g，大蜜丸一次1～2丸，一日2次；水丸一次6～9g，一日2次；小儿酌减。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌生冷、油腻及不易消化食物。' || CHAR(13) || CHAR(10) || '2．不宜在服药期间同时服用滋补性中药。' || CHAR(13) || CHAR(10) || '3．身体虚弱者或老年人不宜长期服用。' || CHAR(13) || CHAR(10) || '4．服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');

-- 62 健胃消食片
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (62,
    'OTC中成药',
    '每片重0.8g；每片重0.5g（儿童用）。',
    '本品为淡棕黄色的片或薄膜衣片；气略香，味微甜、酸。',
    '太子参、陈皮、山药、麦芽（炒）、山楂。',
    '健胃消食。用于脾胃虚弱所致的食积，症见不思饮食、嗳腐酸臭、脘腹胀满；消化不良见上述证候者。',
    '口服，可以咀嚼。成人一次3片（每片重0.8g），一日3次；儿童选用每片重0.5g的规格，按年龄酌减或遵医嘱。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．饮食宜清淡，忌酒及辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '2．不宜在服药期间同时服用滋补性中药。' || CHAR(13) || CHAR(10) || '3．胃酸过多、胃脘灼热者慎用。' || CHAR(13) || CHAR(10) || '4．服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');

-- 63 麻仁丸
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (63,
    'OTC中成药',
    '大蜜丸，每丸重9g；小蜜丸；水蜜丸，每袋装6g。',
    '本品为黄褐色至棕褐色的水蜜丸、小蜜丸或大蜜丸；味苦。',
    '火麻仁、苦杏仁、大黄、枳实（炒）、厚朴（姜制）、白芍（炒）。',
    '润肠通便。用于肠热津亏所致的便秘，症见大便干结难下、腹部胀满不舒；习惯性便秘见上述证候者。',
    '口服。水蜜丸一次6g，小蜜丸一次9g，大蜜丸一次1丸，一日1～2次。',
    '尚不明确。',
    '孕妇忌服。',
    '1．忌辛辣、油腻食物。' || CHAR(13) || CHAR(10) || '2．年老体虚者不宜久服；虚寒性便秘者不宜服用。' || CHAR(13) || CHAR(10) || '3．服药后大便次数增多者应减量或停服。' || CHAR(13) || CHAR(10) || '4．服药3天无排便或症状加重，应去医院就诊。',
    '尚不明确。');

-- 64 茵栀黄口服液
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (64,
    '中成药说明书',
    '每支装10ml（含黄芩苷0.4g）。',
    '本品为棕红色的液体；味甜、微苦。',
    '茵陈提取物、栀子提取物、黄芩提取物（以黄芩苷计）、金银花提取物。',
    '清热解毒，利湿退黄。用于肝胆湿热所致的黄疸，症见面目悉黄、胸胁胀痛、恶心呕吐、小便黄赤；急、慢性肝炎见上述证候者。',
    '口服。一次10ml，一日3次。',
    '可见腹泻、呕吐、皮疹等。',
    '对本品过敏者禁用。',
    '1．阴黄（寒湿发黄）者不宜使用。' || CHAR(13) || CHAR(10) || '2．脾虚便溏者慎用。' || CHAR(13) || CHAR(10) || '3．用于新生儿黄疸须在医师指导下使用，出现腹泻等不适应及时就医。' || CHAR(13) || CHAR(10) || '4．服药期间忌酒及辛辣、油腻食物。',
    '尚不明确。');

-- 65 四妙丸
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (65,
    '中成药说明书',
    '水丸，每15粒重1g。',
    '本品为黄褐色的水丸；气微，味苦、涩。',
    '苍术、牛膝、黄柏（盐炒）、薏苡仁。',
    '清热利湿。用于湿热下注所致的痹病，症见足膝红肿，筋骨疼痛。',
    '口服。一次6g，一日2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．孕妇慎用。' || CHAR(13) || CHAR(10) || '2．风寒湿痹、虚寒痿证者不宜使用。' || CHAR(13) || CHAR(10) || '3．忌烟、酒及辛辣、油腻食物。',
    '尚不明确。');

-- 66 八正合剂
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (66,
    '中成药说明书',
    '每瓶装100ml；每瓶装200ml。',
    '本品为棕褐色的液体；味苦、微甜。',
    '瞿麦、车前子（炒）、萹蓄、大黄、滑石、川木通、栀子、甘草、灯心草。',
    '清热，利尿，通淋。用于湿热下注，小便短赤，淋沥涩痛，口燥咽干。',
    '口服。一次15～20ml，一日3次，用时摇匀。',
    '尚不明确。',
    '孕妇禁用。',
    '1．忌烟、酒及辛辣、油腻食物。' || CHAR(13) || CHAR(10) || '2．淋证属肝郁气滞或脾肾两虚者不宜使用。' || CHAR(13) || CHAR(10) || '3．久病体虚、年老体弱者慎用；不宜久服。' || CHAR(13) || CHAR(10) || '4．用药后症状无改善，或出现发热、腰痛者，应去医院就诊。',
    '尚不明确。');

-- 67 癃闭舒胶囊
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (67,
    '中成药说明书',
    '每粒装0.3g。',
    '本品为硬胶囊，内容物为棕褐色的颗粒和粉末；味苦、微涩。',
    '补骨脂、益母草、金钱草、海金沙、琥珀、山慈菇。',
    '益肾活血，清热通淋。用于肾气不足、湿热瘀阻所致的癃闭，症见腰膝酸软、尿频、尿急、尿痛、尿线细，伴小腹拘急疼痛；前列腺增生症见上述证候者。',
    '口服。一次3粒，一日2次。',
    '个别患者服药后可出现轻度胃脘不适、腹泻；有肝生化指标异常及肝损伤的个案报告。',
    '对本品过敏者禁用。',
    '1．有肝病史或肝功能不全者慎用，用药期间应定期监测肝功能；出现乏力、纳差、尿黄、目黄等应立即停药并就医。' || CHAR(13) || CHAR(10) || '2．忌酒及辛辣食物。' || CHAR(13) || CHAR(10) || '3．出现急性尿潴留或血尿者，应及时就医。',
    '尚不明确。');

-- 68 石淋通片
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (68,
    '中成药说明书',
    '糖衣片或薄膜衣片，每瓶装100片。',
    '本品为糖衣片或薄膜衣片，除去包衣后显棕褐色；味微苦。',
    '广金钱草。',
    '清热利尿，通淋排石。用于湿热下注所致的热淋、石淋，症见尿频、尿急、尿痛或尿有砂石；尿路结石、肾盂肾炎见上述证候者。',
    '口服。一次5片，一日3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．服药期间宜多饮水，并适当运动。' || CHAR(13) || CHAR(10) || '2．忌辛辣、油腻食物。' || CHAR(13) || CHAR(10) || '3．结石直径超过1cm、伴肾积水或明显梗阻、感染者，应去医院就诊。' || CHAR(13) || CHAR(10) || '4．孕妇慎用。',
    '尚不明确。');

-- 69 三金片
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (69,
    '中成药说明书',
    '薄膜衣小片，每片重0.18g（相当于饮片2.1g）；薄膜衣大片，每片重0.29g（相当于饮片3.5g）。',
    '本品为糖衣片或薄膜衣片，除去包衣后显棕色至棕褐色；味酸、涩、微苦。',
    '金樱根、菝葜、羊开口、金沙藤、积雪草。',
    '清热解毒，利湿通淋，益肾。用于下焦湿热所致的热淋、小便短赤、淋沥涩痛、尿急频数；急慢性肾盂肾炎、膀胱炎、尿路感染见上述证候者；慢性非细菌性前列腺炎肾虚湿热下注证。',
    '口服。小片一次5片，大片一次3片，一日3～4次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、油腻食物。' || CHAR(13) || CHAR(10) || '2．孕妇慎用。' || CHAR(13) || CHAR(10) || '3．用药期间宜多饮水；发热、腰痛明显或症状加重者，应去医院就诊。',
    '尚不明确。');

-- 70 独活寄生丸
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (70,
    'OTC中成药',
    '大蜜丸，每丸重9g；水蜜丸，每袋装6g。',
    '本品为黑褐色的水蜜丸或大蜜丸；味甜、微苦、辛。',
    '独活、桑寄生、熟地黄、牛膝、细辛、秦艽、茯苓、肉桂、防风、川芎、党参、甘草、当归（酒制）、白芍、杜仲（盐水制）。',
    '养血舒筋，祛风除湿，补益肝肾。用于风寒湿闭阻、肝肾两亏、气血不足所致的痹病，症见腰膝冷痛、屈伸不利。',
    '口服。水蜜丸一次6g，大蜜丸一次1丸，一日2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．孕妇慎用。' || CHAR(13) || CHAR(10) || '2．风湿热痹，关节红肿热痛者不宜服用。' || CHAR(13) || CHAR(10) || '3．本品含细辛，不宜过量或长期服用。' || CHAR(13) || CHAR(10) || '4．忌生冷、油腻食物。',
    '尚不明确。');

-- 71 小活络丸
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (71,
    '中成药说明书',
    '大蜜丸，每丸重3g；小蜜丸，每15丸重3g。',
    '本品为黑褐色至黑色的小蜜丸或大蜜丸；气腥，味苦。',
    '胆南星、川乌（制）、草乌（制）、地龙、乳香（制）、没药（制）。',
    '祛风散寒，化痰除湿，活血止痛。用于风寒湿邪闭阻、痰瘀阻络所致的痹病，症见肢体关节疼痛，或冷痛，或刺痛，或疼痛夜甚、关节屈伸不利、麻木拘挛。',
    '黄酒或温开水送服。小蜜丸一次3g（15丸），大蜜丸一次1丸，一日2次。',
    '偶见口舌麻木、恶心、心悸等，多与用量过大有关。',
    '孕妇禁用。',
    '1．本品含制川乌、制草乌，应严格按用法用量服用，不可过量或久服。' || CHAR(13) || CHAR(10) || '2．不宜与含半夏、瓜蒌、天花粉、贝母、白蔹、白及的药物同用。' || CHAR(13) || CHAR(10) || '3．湿热瘀阻、阴虚有热及脾胃虚弱者慎用。' || CHAR(13) || CHAR(10) || '4．心脏病患者应在医师指导下服用。',
    '过量可致乌头碱中毒，出现口舌及四肢麻木、恶心呕吐、心律失常、血压下降等，应立即停药并就医。');

-- 72 如意金黄散
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (72,
    'OTC中成药',
    '每袋装12g。',
    '本品为黄色至金黄色的粉末；气微香，味苦、微甘。',
    '姜黄、大黄、黄柏、苍术、厚朴、陈皮、甘草、生天南星、白芷、天花粉。',
    '清热解毒，消肿止痛。用于热毒瘀滞肌肤所致的疮疖肿痛，症见肌肤红、肿、热、痛；亦可用于跌打损伤。',
    '外用。红肿、烦热、疼痛者，用清茶调敷；漫肿无头者，用醋或葱酒调敷；亦可用植物油或蜂蜜调敷。一日数次。',
    '尚不明确。',
    '本品为外用药，不可内服。',
    '1．用毕洗手，切勿接触眼睛、口腔等黏膜处。' || CHAR(13) || CHAR(10) || '2．疮疖较重或局部变软化脓、已破溃者，应去医院就诊。' || CHAR(13) || CHAR(10) || '3．孕妇慎用；用药后出现皮肤瘙痒、皮疹等过敏反应者应停用。',
    '本品含生天南星，误服可致口舌麻木、咽喉灼痛等，应立即就医。');

-- 73 季德胜蛇药片
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (73,
    '中成药说明书',
    '每片重0.4g。',
    '本品为灰褐色的片；气微腥，味苦。',
    '重楼、干蟾皮、蜈蚣、地锦草等。',
    '清热解毒，消肿止痛。用于毒蛇、毒虫咬伤。',
    '口服：首次20片，以后每隔6小时续服10片；危急重症者剂量可增加10～20片，并适当缩短服药间隔；不能口服者可鼻饲给药。外用：被毒虫咬伤后，以本品和水调匀外搽患处周围。',
    '尚不明确。',
    '孕妇禁用。',
    '1．毒蛇咬伤后应立即制动、冲洗伤口并尽快送医，本品不能替代抗蛇毒血清等综合救治。' || CHAR(13) || CHAR(10) || '2．外用时药糊宜涂于伤口周围，不宜涂入伤口内。' || CHAR(13) || CHAR(10) || '3．脾胃虚寒者慎用。',
    '本品含干蟾皮，过量可致恶心、呕吐、心律失常等，应停药并就医。');

-- 74 马应龙麝香痔疮膏
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (74,
    'OTC中成药',
    '每支装10g；每支装20g。',
    '本品为浅灰黄色或粉红色的软膏；气香，有清凉感。',
    '人工麝香、人工牛黄、珍珠、煅炉甘石粉、硼砂、冰片、琥珀。',
    '清热燥湿，活血消肿，去腐生肌。用于湿热瘀阻所致的各类痔疮、肛裂，症见大便出血，或疼痛、有下坠感；亦用于肛周湿疹。',
    '外用。取适量涂搽患处；内痔可借助注入管将药膏挤入肛门内。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．本品为外用药，禁止内服。' || CHAR(13) || CHAR(10) || '2．孕妇慎用或遵医嘱；用毕洗手，切勿接触眼睛、口腔等黏膜处。' || CHAR(13) || CHAR(10) || '3．忌烟、酒及辛辣、刺激性食物。' || CHAR(13) || CHAR(10) || '4．内痔出血过多或原因不明的便血，应去医院就诊。',
    '尚不明确。');

-- 75 京万红软膏
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (75,
    'OTC中成药',
    '每支装10g；每支装20g；每瓶装30g。',
    '本品为深棕红色的软膏；具特殊的油腻气。',
    '地榆、地黄、当归、桃仁、黄连、木鳖子、罂粟壳、血余炭、棕榈、半边莲、土鳖虫、白蔹、黄柏、紫草、金银花、红花、大黄、苦参、五倍子、槐米、木瓜、苍术、白芷、赤芍、黄芩、胡黄连、川芎、栀子、乌梅、冰片、血竭、乳香、没药。',
    '活血解毒，消肿止痛，去腐生肌。用于轻度水、火烫伤，疮疡肿痛，创面溃烂。',
    '外用。用生理盐水清理创面后，涂敷本品，或将本品涂于消毒纱布上敷盖创面，再用消毒纱布包扎，每日换药1次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．本品为外用药，不可内服。' || CHAR(13) || CHAR(10) || '2．用药时应保持创面清洁，在清洁环境下可采用暴露疗法。' || CHAR(13) || CHAR(10) || '3．烧烫伤面积较大、程度较重或创面感染者，应去医院就诊。' || CHAR(13) || CHAR(10) || '4．孕妇慎用。',
    '尚不明确。');

-- 76 湿毒清胶囊
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (76,
    '中成药说明书',
    '每粒装0.5g。',
    '本品为硬胶囊，内容物为棕褐色的颗粒和粉末；味苦。',
    '地黄、当归、丹参、苦参、蝉蜕、黄芩、白鲜皮、土茯苓、甘草。',
    '养血润肤，祛风止痒。用于血虚风燥所致的风瘙痒，症见皮肤干燥、脱屑、瘙痒，伴有抓痕、血痂、色素沉着；皮肤瘙痒症见上述证候者。',
    '口服。一次3～4粒，一日3次。',
    '偶见恶心、胃部不适；有肝生化指标异常的个案报告。',
    '孕妇禁用。',
    '1．忌食辛辣、海鲜等发物。' || CHAR(13) || CHAR(10) || '2．过敏体质者及肝功能不全者慎用。' || CHAR(13) || CHAR(10) || '3．服药期间如出现皮疹加重或其他不适，应及时就医。',
    '尚不明确。');

-- 77 跌打丸
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (77,
    'OTC中成药',
    '大蜜丸，每丸重3g。',
    '本品为黑褐色至黑色的大蜜丸；气微香，味苦。',
    '三七、当归、白芍、赤芍、桃仁、红花、血竭、北刘寄奴、骨碎补（烫）、续断、苏木、牡丹皮、乳香（制）、没药（制）、姜黄、三棱（醋制）、防风、甜瓜子、枳实（炒）、桔梗、甘草、木通、自然铜（煅）、土鳖虫。',
    '活血散瘀，消肿止痛。用于跌打损伤，筋断骨折，瘀血肿痛，闪腰岔气。',
    '口服。一次1丸，一日2次。',
    '尚不明确。',
    '孕妇禁用。',
    '1．饭后服用可减轻胃肠道反应；脾胃虚弱者慎用。' || CHAR(13) || CHAR(10) || '2．骨折、脱臼者应先行复位固定后再用药。' || CHAR(13) || CHAR(10) || '3．忌生冷、油腻食物。',
    '尚不明确。');

-- 78 活血止痛胶囊
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (78,
    '中成药说明书',
    '每粒装0.5g。',
    '本品为硬胶囊，内容物为灰褐色至棕褐色的粉末；气香，味辛、苦、凉。',
    '当归、三七、乳香（制）、冰片、土鳖虫、自然铜（煅）。',
    '活血散瘀，消肿止痛。用于跌打损伤，瘀血肿痛。',
    '用温黄酒或温开水送服。一次3粒，一日2次。',
    '偶见胃部不适、恶心等。',
    '孕妇禁用。',
    '1．饭后服用可减轻胃肠道反应；脾胃虚弱者慎用。' || CHAR(13) || CHAR(10) || '2．月经期及有出血倾向者慎用。' || CHAR(13) || CHAR(10) || '3．骨折、脱臼者应先行复位固定后再用药。',
    '尚不明确。');

-- 79 颈复康颗粒
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (79,
    'OTC中成药',
    '每袋装5g。',
    '本品为棕黄色至棕褐色的颗粒；味微苦。',
    '羌活、川芎、葛根、秦艽、威灵仙、苍术、丹参、白芍、地龙（酒炙）、红花、乳香（制）、黄芪、党参、地黄、石决明、花蕊石（煅）、关黄柏、王不留行（炒）、桃仁（去皮）、没药（制）、土鳖虫（酒炙）。',
    '活血通络，散风止痛。用于风湿瘀阻所致的颈椎病，症见头晕、颈项僵硬、肩背酸痛、手臂麻木。',
    '开水冲服。一次1～2袋，一日2次，饭后服用。',
    '尚不明确。',
    '孕妇忌服。',
    '1．消化道溃疡、肾性高血压患者慎用。' || CHAR(13) || CHAR(10) || '2．如有感冒、发热、鼻咽痛等，应暂停服用。' || CHAR(13) || CHAR(10) || '3．忌生冷、油腻食物。',
    '尚不明确。');

-- 80 壮骨关节丸
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (80,
    '中成药说明书',
    '水丸，每袋装6g。',
    '本品为棕褐色至黑褐色的水丸；气微香，味苦、微辛。',
    '狗脊、淫羊藿、独活、骨碎补、续断、补骨脂、桑寄生、鸡血藤、熟地黄、木香、乳香、没药。',
    '补益肝肾，养血活血，舒筋活络，理气止痛。用于肝肾不足、血瘀气滞、脉络痹阻所致的骨性关节炎、腰肌劳损，症见关节肿胀、疼痛、麻木、活动受限。',
    '口服。一次6g，一日2次，早晚饭后服用。',
    '偶见恶心、呕吐、腹痛、腹泻等胃肠道反应，以及皮疹、瘙痒；有引起肝损伤的报告。',
    '孕妇禁用；对本品过敏者禁用。',
    '1．30天为一疗程，长期服用者每疗程之间应间隔10～20天。' || CHAR(13) || CHAR(10) || '2．有肝病史或肝功能异常者慎用；用药期间应定期检查肝功能，出现乏力、食欲减退、尿黄、目黄等应立即停药并就医。' || CHAR(13) || CHAR(10) || '3．饭后服用可减轻胃肠道反应。',
    '尚不明确。');

-- 81 伤湿止痛膏
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (81,
    'OTC中成药',
    '7cm×10cm。',
    '本品为淡黄绿色至淡黄色的片状橡胶膏；气芳香。',
    '伤湿止痛流浸膏（由生草乌、生川乌、乳香、没药、生马钱子、丁香、肉桂、荆芥、防风、老鹳草、香加皮、积雪草、骨碎补、白芷、山柰、干姜制成）、水杨酸甲酯、薄荷脑、冰片、樟脑、芸香浸膏、颠茄流浸膏。',
    '祛风湿，活血止痛。用于风湿性关节炎，肌肉疼痛，关节肿痛。',
    '外用。贴于患处。',
    '偶见局部皮肤瘙痒、发红、皮疹等过敏反应。',
    '皮肤破溃或感染处禁用；对橡胶膏过敏者禁用。',
    '1．本品为外用药，不可内服。' || CHAR(13) || CHAR(10) || '2．孕妇慎用；皮肤过敏者慎用。' || CHAR(13) || CHAR(10) || '3．每次贴用时间不宜超过12小时，使用中出现皮肤瘙痒、发红等应立即取下。',
    '尚不明确。');

-- 82 乌鸡白凤丸
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (82,
    'OTC中成药',
    '大蜜丸，每丸重9g；水蜜丸，每袋装6g；小蜜丸。',
    '本品为黑褐色至黑色的水蜜丸、小蜜丸或大蜜丸；味甜、微苦。',
    '乌鸡（去毛爪肠）、鹿角胶、鳖甲（制）、牡蛎（煅）、桑螵蛸、人参、黄芪、当归、白芍、香附（醋制）、天冬、甘草、地黄、熟地黄、川芎、银柴胡、丹参、山药、芡实（炒）、鹿角霜。',
    '补气养血，调经止带。用于气血两虚，身体瘦弱，腰膝酸软，月经不调，崩漏带下。',
    '温黄酒或温开水送服。水蜜丸一次6g，小蜜丸一次9g，大蜜丸一次1丸，一日2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌辛辣、生冷食物。' || CHAR(13) || CHAR(10) || '2．感冒发热者不宜服用。' || CHAR(13) || CHAR(10) || '3．月经不调或崩漏伴有腹痛、出血量多者，应去医院就诊。' || CHAR(13) || CHAR(10) || '4．孕妇应在医师指导下服用。',
    '尚不明确。');

-- 83 益母草颗粒
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (83,
    'OTC中成药',
    '每袋装15g。',
    '本品为棕黄色至棕褐色的颗粒；味甜、微苦。',
    '益母草。',
    '活血调经。用于血瘀所致的月经不调、产后恶露不绝，症见经水量少、淋漓不净，产后出血时间过长；产后子宫复旧不全见上述证候者。',
    '开水冲服。一次1袋，一日2次。',
    '尚不明确。',
    '孕妇禁用。',
    '1．忌生冷食物。' || CHAR(13) || CHAR(10) || '2．气血两虚引起的月经量少、色淡质稀者不宜使用。' || CHAR(13) || CHAR(10) || '3．月经量多者不宜服用；产后出血过多或持续不止者，应去医院就诊。' || CHAR(13) || CHAR(10) || '4．糖尿病患者应在医师指导下服用。',
    '尚不明确。');

-- 84 艾附暖宫丸
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (84,
    'OTC中成药',
    '大蜜丸，每丸重9g；小蜜丸。',
    '本品为深褐色至黑色的小蜜丸或大蜜丸；气微，味甘而后苦、辛。',
    '艾叶（炭）、香附（醋制）、吴茱萸（制）、肉桂、当归、川芎、白芍（酒炒）、地黄、黄芪（蜜炙）、续断。',
    '理气养血，暖宫调经。用于血虚气滞、下焦虚寒所致的月经不调、痛经，症见行经后错、经量少、有血块、小腹疼痛、经行小腹冷痛喜热、腰膝酸痛。',
    '口服。小蜜丸一次9g，大蜜丸一次1丸，一日2～3次。',
    '尚不明确。',
    '孕妇禁用。',
    '1．忌生冷食物，经期不宜冷水洗浴。' || CHAR(13) || CHAR(10) || '2．热证、实热证及阴虚内热者不宜服用。' || CHAR(13) || CHAR(10) || '3．感冒发热者不宜服用。' || CHAR(13) || CHAR(10) || '4．痛经剧烈或经量异常增多者，应去医院就诊。',
    '尚不明确。');

-- 85 妇科千金片
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (85,
    '中成药说明书',
    '糖衣片或薄膜衣片，每瓶装100片。',
    '本品为糖衣片或薄膜衣片，除去包衣后显灰褐色；味苦。',
    '千斤拔、金樱根、穿心莲、功劳木、单面针、当归、鸡血藤、党参。',
    '清热除湿，益气化瘀。用于湿热瘀阻所致的带下病、腹痛，症见带下量多、色黄质稠、臭秽，小腹疼痛，腰骶酸痛，神疲乏力；慢性盆腔炎、子宫内膜炎、慢性宫颈炎见上述证候者。',
    '口服。一次6片，一日2次，温开水送服。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '2．孕妇慎用。' || CHAR(13) || CHAR(10) || '3．带下清稀、无臭者不宜选用；伴有赤带者应去医院就诊。' || CHAR(13) || CHAR(10) || '4．服药2周症状无缓解，应去医院就诊。',
    '尚不明确。');

-- 86 桂枝茯苓胶囊
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (86,
    '中成药说明书',
    '每粒装0.31g。',
    '本品为硬胶囊，内容物为淡棕色至棕褐色的粉末；气微香，味微苦。',
    '桂枝、茯苓、牡丹皮、桃仁、白芍。',
    '活血，化瘀，缓消癥块。用于妇人瘀血阻络所致癥块、经闭、痛经、产后恶露不尽；子宫肌瘤、慢性盆腔炎包块、痛经、子宫内膜异位症、卵巢囊肿见上述证候者；也可用于女性乳腺囊性增生病及前列腺增生属瘀血阻络证者。',
    '口服。一次3粒，一日3次，饭后服用；经期停服，3个月为一疗程，或遵医嘱。',
    '偶见服药后胃脘不适、隐痛，停药后可自行消失。',
    '孕妇禁用。',
    '1．经期停服。' || CHAR(13) || CHAR(10) || '2．月经量多或有出血倾向者慎用。' || CHAR(13) || CHAR(10) || '3．偶见胃脘不适者宜饭后服用。',
    '尚不明确。');

-- 87 乳癖消片
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (87,
    'OTC中成药',
    '薄膜衣小片，每片重0.34g；薄膜衣大片，每片重0.67g。',
    '本品为糖衣片或薄膜衣片，除去包衣后显棕褐色；味苦、咸。',
    '鹿角、蒲公英、昆布、天花粉、鸡血藤、三七、赤芍、海藻、漏芦、木香、玄参、牡丹皮、夏枯草、连翘、红花。',
    '软坚散结，活血消痈，清热解毒。用于痰热互结所致的乳癖、乳痈，症见乳房结节、数目不等、大小形态不一、质地柔软，或产后乳房结块、红热疼痛；乳腺增生、乳腺炎早期见上述证候者。',
    '口服。小片一次5～6片，大片一次3片，一日3次。',
    '尚不明确。',
    '孕妇禁用。',
    '1．忌辛辣、生冷、油腻食物；服药期间应保持心情舒畅。' || CHAR(13) || CHAR(10) || '2．乳房肿块迅速增大、质地变硬或伴乳头溢血者，应去医院就诊以排除恶性病变。' || CHAR(13) || CHAR(10) || '3．乳痈已成脓者应去医院就诊。',
    '尚不明确。');

-- 88 小儿感冒颗粒
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (88,
    'OTC中成药',
    '每袋装12g。',
    '本品为浅棕色的颗粒；味甜、微苦。',
    '广藿香、菊花、连翘、大青叶、板蓝根、地黄、地骨皮、白薇、薄荷、石膏。',
    '疏风解表，清热解毒。用于小儿风热感冒，症见发热、头胀痛、咳嗽痰黏、咽喉肿痛；流感见上述证候者。',
    '开水冲服。1岁以内一次6g，1～3岁一次6～12g，4～7岁一次12～18g，8～12岁一次24g，一日2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '2．风寒感冒者不适用。' || CHAR(13) || CHAR(10) || '3．婴儿应在医师指导下服用；本品含蔗糖，糖尿病患儿禁服。' || CHAR(13) || CHAR(10) || '4．发热体温超过38.5℃或服药3天症状无缓解，应去医院就诊。',
    '尚不明确。');

-- 89 小儿豉翘清热颗粒
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (89,
    '中成药说明书',
    '每袋装2g。',
    '本品为棕褐色的颗粒；味甜、微苦。',
    '连翘、淡豆豉、薄荷、荆芥、栀子（炒）、大黄、青蒿、赤芍、槟榔、厚朴、黄芩、半夏、柴胡、甘草。',
    '疏风解表，清热导滞。用于小儿风热感冒挟滞证，症见发热咳嗽、鼻塞流涕、咽红肿痛、纳呆口渴、脘腹胀满、便秘或大便酸臭、溲黄。',
    '开水冲服。6个月～1岁一次1～2g，1～3岁一次2～3g，4～6岁一次3～4g，7～9岁一次4～5g，10岁以上一次6g，一日3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．风寒感冒者不适用。' || CHAR(13) || CHAR(10) || '2．脾胃虚弱、大便稀溏者慎用。' || CHAR(13) || CHAR(10) || '3．忌辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '4．高热不退或病情加重者，应及时就医。',
    '尚不明确。');

-- 90 小儿肺热咳喘口服液
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (90,
    '中成药说明书',
    '每支装10ml。',
    '本品为棕红色的液体；味甜、微苦。',
    '麻黄、苦杏仁、石膏、甘草、金银花、连翘、知母、黄芩、板蓝根、麦冬、鱼腥草。',
    '清热解毒，宣肺化痰。用于热邪犯于肺卫所致的发热、汗出、微恶风寒、咳嗽、痰黄，或兼喘息、口干而渴。',
    '口服。1～3岁一次10ml，一日3次；4～7岁一次10ml，一日4次；8～12岁一次20ml，一日3次；或遵医嘱。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．本品含麻黄，心脏病患儿慎用。' || CHAR(13) || CHAR(10) || '2．风寒感冒咳嗽者不适用；脾虚易腹泻者慎用。' || CHAR(13) || CHAR(10) || '3．忌辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '4．高热、喘促明显者，应及时就医。',
    '尚不明确。');

-- 91 健儿消食口服液
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (91,
    'OTC中成药',
    '每支装10ml。',
    '本品为棕黄色至棕色的液体；味甜、微苦。',
    '黄芪、白术（麸炒）、陈皮、莱菔子（炒）、山楂（炒）、黄芩、麦冬。',
    '健脾益胃，理气消食。用于小儿饮食不节损伤脾胃引起的纳呆食少，脘胀腹满，手足心热，自汗乏力，大便不调，以至厌食、恶食。',
    '口服。3岁以内一次5～10ml，3岁以上一次10～20ml，一日2次；用时摇匀。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌食生冷、油腻及不易消化食物。' || CHAR(13) || CHAR(10) || '2．婴儿及糖尿病患儿应在医师指导下服用。' || CHAR(13) || CHAR(10) || '3．长期厌食、体弱消瘦者，以及腹胀重、腹泻次数增多者，应去医院就诊。',
    '尚不明确。');

-- 92 龙牡壮骨颗粒
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (92,
    'OTC中成药',
    '每袋装5g；每袋装3g（无蔗糖）。',
    '本品为淡黄色至黄棕色的颗粒；气香，味甜。',
    '党参、黄芪、山麦冬、龟甲（醋制）、白术（炒）、山药、南五味子（醋制）、龙骨、牡蛎（煅）、茯苓、大枣、甘草、鸡内金（炒）、乳酸钙、葡萄糖酸钙、维生素D2。',
    '强筋壮骨，和胃健脾。用于治疗和预防小儿佝偻病、软骨病；对小儿多汗、夜惊、食欲不振、消化不良、发育迟缓也有治疗作用。',
    '开水冲服。2岁以下一次5g，2～7岁一次7g，7岁以上一次10g，一日3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '2．本品含维生素D2及钙盐，不宜与其他维生素D或钙制剂过量合用。' || CHAR(13) || CHAR(10) || '3．患儿发热期间暂停服用；佝偻病合并手足搐搦者应配合其他治疗。' || CHAR(13) || CHAR(10) || '4．服药期间应多晒太阳，多食含钙及易消化的食物。',
    '长期过量服用可引起维生素D过量或高钙血症，表现为食欲减退、恶心、呕吐、便秘、多尿等，应停药并就医。');

-- 93 明目地黄丸
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (93,
    'OTC中成药',
    '大蜜丸，每丸重9g；小蜜丸；水蜜丸；浓缩丸，每8丸相当于饮片3g。',
    '本品为黑褐色的水蜜丸、小蜜丸或大蜜丸；味酸、微甘。',
    '熟地黄、酒萸肉、牡丹皮、山药、茯苓、泽泻、枸杞子、菊花、当归、白芍、蒺藜、石决明（煅）。',
    '滋肾，养肝，明目。用于肝肾阴虚，目涩畏光，视物模糊，迎风流泪。',
    '口服。水蜜丸一次6g，小蜜丸一次9g，大蜜丸一次1丸，一日2次；浓缩丸一次8～10丸，一日3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣刺激性食物。' || CHAR(13) || CHAR(10) || '2．脾胃虚弱、运化失调者宜饭后服用。' || CHAR(13) || CHAR(10) || '3．肝经风热、肝胆湿热或肝火上扰所致目疾者不宜使用。' || CHAR(13) || CHAR(10) || '4．视力急剧下降或伴眼痛、头痛者，应去医院就诊。',
    '尚不明确。');

-- 94 珍珠明目滴眼液
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (94,
    'OTC中成药',
    '每支装8ml；每支装10ml；每支装15ml。',
    '本品为无色的澄明液体；有冰片的特异香气。',
    '珍珠液、冰片。',
    '清热泻火，养肝明目。用于视力疲劳症和慢性结膜炎。',
    '滴入眼睑内。一次1～2滴，一日3～5次。',
    '偶见用药后眼部刺痛、异物感。',
    '对本品过敏者禁用。',
    '1．用药时瓶口勿接触眼睛，用后将瓶盖拧紧，以免污染药液。' || CHAR(13) || CHAR(10) || '2．佩戴隐形眼镜者应取下后再滴用。' || CHAR(13) || CHAR(10) || '3．药液出现浑浊或变色时禁用。' || CHAR(13) || CHAR(10) || '4．用药3天症状无缓解，或出现眼部红肿、分泌物增多者，应去医院就诊。',
    '尚不明确。');

-- 95 藿胆丸
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (95,
    'OTC中成药',
    '水丸，每瓶装36g。',
    '本品为黑色的包衣水丸，除去包衣后显棕黄色至棕色；气香，味苦。',
    '广藿香叶、猪胆粉。',
    '芳香化浊，清热通窍。用于湿浊内蕴、胆经郁火所致的鼻塞、流清涕或浊涕、前额头痛。',
    '口服。一次3～6g，一日2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、鱼腥食物。' || CHAR(13) || CHAR(10) || '2．不宜在服药期间同时服用滋补性中药。' || CHAR(13) || CHAR(10) || '3．脾虚大便溏者慎用。' || CHAR(13) || CHAR(10) || '4．头痛剧烈、发热或涕中带血者，应去医院就诊。',
    '尚不明确。');

-- 96 鼻炎康片
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (96,
    '中成药说明书',
    '每片重0.37g（含马来酸氯苯那敏1mg）。',
    '本品为糖衣片或薄膜衣片，除去包衣后显棕色至棕褐色；气香，味微苦。',
    '广藿香、苍耳子、鹅不食草、麻黄、野菊花、当归、黄芩、猪胆粉、薄荷油、马来酸氯苯那敏。',
    '清热解毒，宣肺通窍，消肿止痛。用于风邪蕴肺所致的急、慢性鼻炎，过敏性鼻炎。',
    '口服。一次4片，一日3次。',
    '可见困倦、嗜睡、口渴、虚弱感等。',
    '对本品过敏者禁用。',
    '1．本品含马来酸氯苯那敏，服药期间不得驾驶机、车、船，不得从事高空作业、机械作业及操作精密仪器。' || CHAR(13) || CHAR(10) || '2．本品含苍耳子、麻黄，不宜过量或长期服用；高血压、心脏病、青光眼、前列腺增生患者及孕妇、哺乳期妇女慎用。' || CHAR(13) || CHAR(10) || '3．肝肾功能不全者慎用。' || CHAR(13) || CHAR(10) || '4．忌烟、酒及辛辣食物。',
    '苍耳子有毒，过量服用可引起恶心、呕吐、肝损害等；抗组胺成份过量可致嗜睡、头晕，应停药并就医。');

-- 97 黄氏响声丸
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (97,
    'OTC中成药',
    '炭衣丸，每丸重0.1g或0.133g；糖衣丸，每瓶装400丸。',
    '本品为炭衣丸或糖衣丸，除去包衣后显褐色；味苦、辛、凉。',
    '薄荷、浙贝母、连翘、蝉蜕、胖大海、大黄（酒制）、川芎、儿茶、桔梗、诃子肉、甘草、薄荷脑。',
    '疏风清热，化痰散结，利咽开音。用于风热外束、痰热内盛所致的急、慢性喉瘖，症见声音嘶哑、咽喉肿痛、咽干灼热、咽中有痰，或寒热头痛，或便秘尿赤；急慢性喉炎及声带小结、声带息肉初起见上述证候者。',
    '口服。炭衣丸一次8丸（每丸重0.1g）或6丸（每丸重0.133g），糖衣丸一次20丸，一日3次，饭后服用；儿童减半。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌辛辣、鱼腥食物。' || CHAR(13) || CHAR(10) || '2．声嘶、咽痛兼见恶寒发热、鼻流清涕等外感风寒者慎用。' || CHAR(13) || CHAR(10) || '3．胃寒便溏者慎用。' || CHAR(13) || CHAR(10) || '4．声音嘶哑超过2周或反复发作者，应去医院就诊。',
    '尚不明确。');

-- 98 复方草珊瑚含片
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (98,
    'OTC中成药',
    '每片重0.44g；每片重1.0g。',
    '本品为片剂；气芳香，味甜，具清凉感。',
    '肿节风浸膏、薄荷脑、薄荷素油。',
    '疏风清热，消肿止痛，清利咽喉。用于外感风热所致的喉痹，症见咽喉肿痛、声哑失音；急性咽喉炎见上述证候者。',
    '含服。一次2片（每片重0.44g）或1片（每片重1.0g），每隔2小时1次，一日6次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、鱼腥食物。' || CHAR(13) || CHAR(10) || '2．不宜在服药期间同时服用温补性中药。' || CHAR(13) || CHAR(10) || '3．糖尿病患者应在医师指导下服用。' || CHAR(13) || CHAR(10) || '4．扁桃体化脓、发热，或用药3天症状无缓解者，应去医院就诊。',
    '尚不明确。');

-- 99 西瓜霜润喉片
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (99,
    'OTC中成药',
    '每片重0.6g；每片重1.2g。',
    '本品为片剂；气香，味甜、清凉。',
    '西瓜霜、冰片、薄荷素油、薄荷脑。',
    '清音利咽，消肿止痛。用于防治咽喉肿痛，声音嘶哑，喉痹，喉痈，喉蛾，口糜，口舌生疮，牙痈；急、慢性咽喉炎，急性扁桃体炎，口腔溃疡，口腔炎，牙龈肿痛。',
    '含服。每小时含化小片2～4片，或大片1～2片。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、鱼腥食物。' || CHAR(13) || CHAR(10) || '2．孕妇慎用；糖尿病患者应在医师指导下服用。' || CHAR(13) || CHAR(10) || '3．扁桃体化脓、发热，或用药3天症状无缓解者，应去医院就诊。',
    '尚不明确。');

-- 100 耳聋左慈丸
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (100,
    'OTC中成药',
    '大蜜丸，每丸重9g；水蜜丸；浓缩丸，每8丸相当于饮片3g。',
    '本品为黑褐色的水蜜丸，或为黑色的大蜜丸；味甜、微酸。',
    '磁石（煅）、熟地黄、山药、山茱萸（制）、茯苓、牡丹皮、竹叶柴胡、泽泻。',
    '滋肾平肝。用于肝肾阴虚，耳鸣耳聋，头晕目眩。',
    '口服。水蜜丸一次6g，大蜜丸一次1丸，一日2次；浓缩丸一次8丸，一日3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣食物。' || CHAR(13) || CHAR(10) || '2．肝火上炎、痰瘀阻滞所致耳鸣耳聋者不宜使用。' || CHAR(13) || CHAR(10) || '3．突发性耳聋，或伴耳内流脓、耳痛者，应去医院就诊。' || CHAR(13) || CHAR(10) || '4．脾胃虚寒、大便溏者慎用。',
    '尚不明确。');

INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES
    ('Z02910101', 1),
    ('Z02910101', 2),
    ('Z02910102', 3),
    ('Z02910102', 4),
    ('Z02910102', 5),
    ('Z02910103', 6),
    ('Z02920105', 6),
    ('Z02910402', 7),
    ('Z02910402', 8),
    ('Z02910402', 9),
    ('Z02910402', 10),
    ('Z02910402', 11),
    ('Z02910401', 12),
    ('Z02910401', 13),
    ('Z02910401', 14),
    ('Z02910401', 15),
    ('Z02910403', 16),
    ('Z02910403', 17),
    ('Z029103', 18),
    ('Z029105', 19),
    ('Z029105', 20),
    ('Z029105', 21),
    ('Z029106', 22),
    ('Z029106', 23),
    ('Z02910701', 24),
    ('Z02910702', 25),
    ('Z02910702', 26),
    ('Z02910702', 27),
    ('Z02910703', 28),
    ('Z02910703', 29),
    ('Z02910704', 30),
    ('Z02910801', 31),
    ('Z02910907', 32),
    ('Z02910901', 33),
    ('Z02910901', 34),
    ('Z02910901', 35),
    ('Z02910104', 35),
    ('Z02910902', 36),
    ('Z02910905', 37),
    ('Z02910905', 38),
    ('Z02910903', 39),
    ('Z02910903', 40),
    ('Z02910903', 41),
    ('Z02910904', 42),
    ('Z02910906', 43),
    ('Z029110', 44),
    ('Z029110', 45),
    ('Z02911202', 46),
    ('Z02911202', 47),
    ('Z02911202', 48),
    ('Z02911202', 49),
    ('Z02911202', 50),
    ('Z02911202', 51),
    ('Z02911203', 52),
    ('Z02920402', 52),
    ('Z02911201', 53),
    ('Z02911201', 54),
    ('Z02911203', 55),
    ('Z029111', 56),
    ('Z02920601', 56),
    ('Z029111', 57),
    ('Z02920103', 57),
    ('Z02911301', 58),
    ('Z02920201', 58),
    ('Z02911302', 59),
    ('Z02911302', 60),
    ('Z029114', 61),
    ('Z029114', 62),
    ('Z029102', 63),
    ('Z02910404', 64),
    ('Z02911602', 65),
    ('Z02911604', 66),
    ('Z02911604', 67),
    ('Z02911604', 68),
    ('Z02911604', 69),
    ('Z02911601', 70),
    ('Z02911601', 71),
    ('Z02920101', 72),
    ('Z02920101', 73),
    ('Z02920103', 74),
    ('Z02920104', 75),
    ('Z02920105', 76),
    ('Z02920601', 77),
    ('Z02920601', 78),
    ('Z02920602', 79),
    ('Z02920602', 80),
    ('Z02920603', 81),
    ('Z02920201', 82),
    ('Z02920201', 83),
    ('Z02920201', 84),
    ('Z02920202', 85),
    ('Z02920204', 86),
    ('Z02920204', 87),
    ('Z02920301', 88),
    ('Z02920301', 89),
    ('Z02920304', 90),
    ('Z02920305', 91),
    ('Z02920306', 92),
    ('Z02920402', 93),
    ('Z02920401', 94),
    ('Z02920502', 95),
    ('Z02920502', 96),
    ('Z02920503', 97),
    ('Z02920503', 98),
    ('Z02920503', 99),
    ('Z02920501', 100);
