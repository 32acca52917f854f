-- Chinese patent medicines, batch 3: 151–175.

-- 151 四君子丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (151, '四君子丸', 'sjzw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (151,
    'OTC中成药',
    '水丸，每袋装3g；每袋装6g。',
    '本品为棕色的水丸；气微，味微甜。',
    '党参、白术（炒）、茯苓、甘草（蜜炙）。',
    '益气健脾。用于脾胃气虚，胃纳不佳，食少便溏。',
    '口服。一次3～6g，一日3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌不易消化食物。' || CHAR(13) || CHAR(10) || '2．感冒发热者不宜服用。' || CHAR(13) || CHAR(10) || '3．高血压、心脏病、肝病、糖尿病、肾病等慢性病严重者，以及孕妇应在医师指导下服用。' || CHAR(13) || CHAR(10) || '4．服药4周症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910901', 151);

-- 152 人参养荣丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (152, '人参养荣丸', 'rsyrw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (152,
    'OTC中成药',
    '大蜜丸，每丸重9g；水蜜丸。',
    '本品为棕褐色的水蜜丸，或为棕褐色至黑褐色的大蜜丸；气微香，味甘、微辛。',
    '人参、土白术、茯苓、甘草（蜜炙）、当归、熟地黄、白芍（麸炒）、黄芪（蜜炙）、陈皮、远志（制）、肉桂、五味子（酒蒸）；以生姜、大枣煎液制丸。',
    '温补气血。用于心脾不足，气血两亏，形瘦神疲，食少便溏，病后虚弱。',
    '口服。水蜜丸一次6g，大蜜丸一次1丸，一日1～2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌不易消化食物。' || CHAR(13) || CHAR(10) || '2．感冒发热者不宜服用；阴虚火旺者不宜使用。' || CHAR(13) || CHAR(10) || '3．本品含肉桂，孕妇慎用。' || CHAR(13) || CHAR(10) || '4．高血压、心脏病、糖尿病等慢性病严重者应在医师指导下服用。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910905', 152);

-- 153 十全大补丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (153, '十全大补丸', 'sqdbw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (153,
    'OTC中成药',
    '大蜜丸，每丸重9g；水蜜丸；小蜜丸。',
    '本品为棕褐色至黑褐色的水蜜丸、小蜜丸或大蜜丸；气香，味甘而微辛。',
    '党参、白术（炒）、茯苓、甘草（蜜炙）、当归、川芎、白芍（酒炒）、熟地黄、黄芪（蜜炙）、肉桂。',
    '温补气血。用于气血两虚，面色苍白，气短心悸，头晕自汗，体倦乏力，四肢不温，月经量多。',
    '口服。水蜜丸一次6g，小蜜丸一次9g，大蜜丸一次1丸，一日2～3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌不易消化食物。' || CHAR(13) || CHAR(10) || '2．感冒发热者不宜服用；阴虚火旺、内有实热者不宜使用。' || CHAR(13) || CHAR(10) || '3．孕妇慎用。' || CHAR(13) || CHAR(10) || '4．高血压、心脏病、糖尿病等慢性病严重者应在医师指导下服用。' || CHAR(13) || CHAR(10) || '5．月经量多伴有其他不适者，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910905', 153);

-- 154 麦味地黄丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (154, '麦味地黄丸', 'mwdhw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (154,
    'OTC中成药',
    '大蜜丸，每丸重9g；水蜜丸；小蜜丸。',
    '本品为棕黑色的水蜜丸、黑褐色的小蜜丸或大蜜丸；味微甜而酸。',
    '麦冬、五味子、熟地黄、山茱萸（酒制）、牡丹皮、山药、茯苓、泽泻。',
    '滋肾养肺。用于肺肾阴亏，潮热盗汗，咽干咳血，眩晕耳鸣，腰膝酸软，消渴。',
    '口服。水蜜丸一次6g，小蜜丸一次9g，大蜜丸一次1丸，一日2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌辛辣食物。' || CHAR(13) || CHAR(10) || '2．感冒发热者不宜服用。' || CHAR(13) || CHAR(10) || '3．脾虚便溏、食少者慎用。' || CHAR(13) || CHAR(10) || '4．咳血、消渴等症状明显者，应在医师指导下服用。' || CHAR(13) || CHAR(10) || '5．服药4周症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910903', 154);

-- 155 大补阴丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (155, '大补阴丸', 'dbyw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (155,
    'OTC中成药',
    '大蜜丸，每丸重9g；水蜜丸。',
    '本品为深棕黑色的水蜜丸，或为黑褐色的大蜜丸；味苦、微甜带涩。',
    '熟地黄、知母（盐炒）、黄柏（盐炒）、龟甲（醋淬）、猪脊髓。',
    '滋阴降火。用于阴虚火旺，潮热盗汗，咳嗽咯血，耳鸣遗精。',
    '口服。水蜜丸一次6g，一日2～3次；大蜜丸一次1丸，一日2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌辛辣、油腻食物。' || CHAR(13) || CHAR(10) || '2．感冒发热者不宜服用。' || CHAR(13) || CHAR(10) || '3．脾胃虚弱、食少便溏者慎用；气虚发热者不宜使用。' || CHAR(13) || CHAR(10) || '4．孕妇应在医师指导下服用。' || CHAR(13) || CHAR(10) || '5．服药2周症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910903', 155);

-- 156 左归丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (156, '左归丸', 'zgw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (156,
    '中成药说明书',
    '水蜜丸，每10粒重1g。',
    '本品为黑色的水蜜丸；味甜、微苦。',
    '熟地黄、菟丝子、牛膝、龟甲胶、鹿角胶、山药、山茱萸、枸杞子。',
    '滋肾补阴。用于真阴不足，腰酸膝软，盗汗，神疲口燥。',
    '口服。一次9g，一日2次。',
    '尚不明确。',
    '1．孕妇禁用。' || CHAR(13) || CHAR(10) || '2．儿童禁用。',
    '1．忌辛辣、油腻食物。' || CHAR(13) || CHAR(10) || '2．感冒发热者不宜服用。' || CHAR(13) || CHAR(10) || '3．脾虚便溏、胃弱痰多者慎用。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910903', 156);

-- 157 右归丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (157, '右归丸', 'ygw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (157,
    '中成药说明书',
    '小蜜丸，每10丸重1.8g；大蜜丸，每丸重9g。',
    '本品为黑色的小蜜丸或大蜜丸；味甜、微苦。',
    '熟地黄、附子（炮附片）、肉桂、山药、山茱萸（酒制）、菟丝子、鹿角胶、枸杞子、当归、杜仲（盐炒）。',
    '温补肾阳，填精止遗。用于肾阳不足，命门火衰，腰膝酸冷，精神不振，怯寒畏冷，阳痿遗精，大便溏薄，尿频而清。',
    '口服。小蜜丸一次9g，大蜜丸一次1丸，一日3次。',
    '尚不明确。',
    '孕妇禁用。',
    '1．忌生冷食物。' || CHAR(13) || CHAR(10) || '2．感冒发热者不宜服用；阴虚火旺者不宜使用。' || CHAR(13) || CHAR(10) || '3．本品含附子，不宜过量或长期服用。' || CHAR(13) || CHAR(10) || '4．儿童不宜使用。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910904', 157);

-- 158 济生肾气丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (158, '济生肾气丸', 'jssqw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (158,
    '中成药说明书',
    '大蜜丸，每丸重9g；水蜜丸；小蜜丸。',
    '本品为黑褐色的水蜜丸、黑色的小蜜丸或大蜜丸；味酸而微甘、苦。',
    '熟地黄、山茱萸（制）、牡丹皮、山药、茯苓、泽泻、肉桂、附子（制）、牛膝、车前子。',
    '温肾化气，利水消肿。用于肾阳不足、水湿内停所致的肾虚水肿、腰膝酸重、小便不利、痰饮喘咳。',
    '口服。水蜜丸一次6g，小蜜丸一次9g，大蜜丸一次1丸，一日2～3次。',
    '尚不明确。',
    '孕妇禁用。',
    '1．忌生冷、油腻食物，宜低盐饮食。' || CHAR(13) || CHAR(10) || '2．湿热壅盛、风水泛溢所致水肿者不宜使用。' || CHAR(13) || CHAR(10) || '3．本品含附子，不宜过量或长期服用。' || CHAR(13) || CHAR(10) || '4．水肿明显或伴尿少、心悸气促者，应及时就医。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910904', 158), ('Z02911603', 158);

-- 159 四神丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (159, '四神丸', 'ssw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (159,
    'OTC中成药',
    '水丸，每袋装9g。',
    '本品为黄棕色至褐色的水丸；气微香，味苦、咸而带酸、辛。',
    '肉豆蔻（煨）、补骨脂（盐炒）、五味子（醋制）、吴茱萸（制）、大枣（去核）。',
    '温肾散寒，涩肠止泻。用于肾阳不足所致的泄泻，症见肠鸣腹胀、五更溏泻、食少不化、久泻不止、面黄肢冷。',
    '口服。一次9g，一日1～2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌生冷、油腻食物。' || CHAR(13) || CHAR(10) || '2．湿热痢疾、湿热泄泻者不宜使用。' || CHAR(13) || CHAR(10) || '3．孕妇应在医师指导下服用。' || CHAR(13) || CHAR(10) || '4．腹泻伴发热、便血或脱水者应及时就医。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910907', 159), ('Z02910904', 159);

-- 160 金锁固精丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (160, '金锁固精丸', 'jsgjw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (160,
    'OTC中成药',
    '水丸，每袋装9g。',
    '本品为黄棕色至棕褐色的水丸；味淡、微涩。',
    '沙苑子（炒）、芡实（蒸）、莲须、莲子、龙骨（煅）、牡蛎（煅）。',
    '固肾涩精。用于肾虚不固，遗精滑泄，神疲乏力，四肢酸软，腰痛耳鸣。',
    '空腹用淡盐水或温开水送服。一次9g，一日2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌辛辣食物，慎房事。' || CHAR(13) || CHAR(10) || '2．感冒发热者不宜服用。' || CHAR(13) || CHAR(10) || '3．湿热下注、扰动精室所致遗精者不宜使用。' || CHAR(13) || CHAR(10) || '4．服药2周症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910907', 160);

-- 161 消渴丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (161, '消渴丸', 'xkw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (161,
    '中成药说明书',
    '每10丸重2.5g（含格列本脲2.5mg）。',
    '本品为黑色的浓缩水丸；味甘、酸、微涩。',
    '葛根、地黄、黄芪、天花粉、玉米须、南五味子、山药、格列本脲。',
    '滋肾养阴，益气生津。用于气阴两虚所致的消渴病，症见多饮、多尿、多食、消瘦、体倦乏力、眠差、腰痛；2型糖尿病见上述证候者。',
    '口服。一次5～10丸，一日2～3次，饭前用温开水送服；或遵医嘱。应从小剂量开始，根据血糖监测结果逐渐调整剂量。',
    '本品含格列本脲，可引起低血糖反应，严重者可致昏迷甚至死亡；亦可见恶心、呕吐、腹胀、腹泻、皮疹、瘙痒、肝功能异常，少见白细胞减少、血小板减少、溶血性贫血等。',
    '1．1型糖尿病患者，2型糖尿病伴有酮症酸中毒、昏迷、严重烧伤、感染、严重外伤和重大手术者禁用。' || CHAR(13) || CHAR(10) || '2．孕妇、哺乳期妇女禁用。' || CHAR(13) || CHAR(10) || '3．肝、肾功能不全者，白细胞减少、粒细胞缺乏、血小板减少等患者禁用。' || CHAR(13) || CHAR(10) || '4．对磺胺类药物过敏者禁用。',
    '1．本品含格列本脲，不宜与其他磺酰脲类降糖药同时服用；与其他降糖药合用时应在医师指导下调整剂量。' || CHAR(13) || CHAR(10) || '2．体质虚弱、高热、恶心呕吐、有肾上腺皮质功能减退或垂体前叶功能减退者慎用。' || CHAR(13) || CHAR(10) || '3．老年患者易发生低血糖，应从小剂量开始并密切监测血糖。' || CHAR(13) || CHAR(10) || '4．用药期间应定期检查血糖、尿糖、血象及肝肾功能。' || CHAR(13) || CHAR(10) || '5．出现心慌、出汗、饥饿感、手抖等低血糖症状时，应立即进食含糖食物，严重者及时就医。' || CHAR(13) || CHAR(10) || '6．服药期间忌饮酒。',
    '本品含格列本脲，过量可致严重而持久的低血糖，表现为出汗、心悸、意识障碍乃至昏迷；轻者口服葡萄糖或含糖饮料，重者静脉注射葡萄糖并持续监测血糖。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910906', 161);

-- 162 参松养心胶囊
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (162, '参松养心胶囊', 'ssyxjn');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (162,
    '中成药说明书',
    '每粒装0.4g。',
    '本品为硬胶囊，内容物为黄褐色至棕褐色的粉末；气香，味苦。',
    '人参、麦冬、山茱萸、丹参、酸枣仁（炒）、桑寄生、赤芍、土鳖虫、甘松、黄连、南五味子、龙骨。',
    '益气养阴，活血通络，清心安神。用于治疗冠心病室性早搏属气阴两虚、心络瘀阻证，症见心悸不安，气短乏力，动则加剧，胸部闷痛，失眠多梦，盗汗，神倦懒言。',
    '口服。一次2～4粒，一日3次。',
    '个别患者服药期间可出现胃胀。',
    '对本品过敏者禁用。',
    '1．应注意配合原发性疾病的治疗。' || CHAR(13) || CHAR(10) || '2．在治疗期间，心绞痛持续发作者宜加用硝酸酯类药；如出现剧烈心绞痛、心肌梗死等，应及时救治。' || CHAR(13) || CHAR(10) || '3．本品含土鳖虫、丹参、赤芍，孕妇慎用。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910906', 162);

-- 163 稳心颗粒
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (163, '稳心颗粒', 'wxkl');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (163,
    '中成药说明书',
    '每袋装9g；每袋装5g（无蔗糖）。',
    '本品为淡黄色至棕黄色的颗粒；味甜、微苦，或味微苦（无蔗糖）。',
    '党参、黄精、三七、琥珀、甘松。',
    '益气养阴，活血化瘀。用于气阴两虚、心脉瘀阻所致的心悸不宁、气短乏力、胸闷胸痛；室性早搏、房性早搏见上述证候者。',
    '开水冲服。一次1袋，一日3次；或遵医嘱。',
    '偶见轻度头晕、恶心，一般不影响用药。',
    '对本品过敏者禁用。',
    '1．孕妇慎用。' || CHAR(13) || CHAR(10) || '2．用前请将药液充分搅匀，勿将杯底药粉丢弃。' || CHAR(13) || CHAR(10) || '3．危重患者应结合其他治疗措施。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910906', 163);

-- 164 贞芪扶正颗粒
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (164, '贞芪扶正颗粒', 'zqfzkl');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (164,
    '中成药说明书',
    '每袋装15g；每袋装5g（无蔗糖）。',
    '本品为浅棕黄色至棕黄色的颗粒；味甜、微苦，或味微苦（无蔗糖）。',
    '黄芪、女贞子。',
    '补气养阴。用于久病虚损，气阴不足；配合手术、放射治疗、化学治疗，促进正常功能的恢复。',
    '口服。一次1袋，一日2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌辛辣、油腻食物。' || CHAR(13) || CHAR(10) || '2．感冒发热者不宜服用。' || CHAR(13) || CHAR(10) || '3．糖尿病患者宜选用无蔗糖型。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02910906', 164);

-- 165 柏子养心丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (165, '柏子养心丸', 'bzyxw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (165,
    '中成药说明书',
    '大蜜丸，每丸重9g；水蜜丸；小蜜丸。',
    '本品为棕色至棕褐色的水蜜丸，或为棕褐色至黑褐色的小蜜丸或大蜜丸；味先甜而后苦、微麻。',
    '柏子仁、党参、黄芪（蜜炙）、川芎、当归、茯苓、远志（制）、酸枣仁、肉桂、五味子（醋制）、半夏曲、甘草（蜜炙）、朱砂。',
    '补气，养血，安神。用于心气虚寒，心悸易惊，失眠多梦，健忘。',
    '口服。水蜜丸一次6g，小蜜丸一次9g，大蜜丸一次1丸，一日2次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．本品含朱砂，不宜过量或长期服用；肝肾功能不全者慎用。' || CHAR(13) || CHAR(10) || '2．阴虚火旺或肝阳上亢者不宜使用。' || CHAR(13) || CHAR(10) || '3．孕妇慎用。' || CHAR(13) || CHAR(10) || '4．忌烟、酒及辛辣、油腻食物；服药期间保持情绪乐观。',
    '本品含朱砂，过量或长期服用可致汞蓄积中毒；一旦出现口腔溃疡、恶心呕吐、尿少等应立即停药并就医。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z029110', 165);

-- 166 乌灵胶囊
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (166, '乌灵胶囊', 'wljn');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (166,
    '中成药说明书',
    '每粒装0.33g。',
    '本品为硬胶囊，内容物为棕黄色至棕褐色的粉末；气香，味微苦。',
    '乌灵菌粉。',
    '补肾健脑，养心安神。用于心肾不交所致的失眠、健忘、神疲乏力、腰膝酸软、头晕耳鸣、少气懒言、脉细或沉无力；神经衰弱见上述证候者。',
    '口服。一次3粒，一日3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．忌烟、酒及辛辣、油腻食物。' || CHAR(13) || CHAR(10) || '2．服药期间要保持情绪乐观，切忌生气恼怒。' || CHAR(13) || CHAR(10) || '3．孕妇及哺乳期妇女应在医师指导下服用。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z029110', 166);

-- 167 朱砂安神丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (167, '朱砂安神丸', 'zsasw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (167,
    '中成药说明书',
    '大蜜丸，每丸重9g；水蜜丸；小蜜丸。',
    '本品为朱红色的水蜜丸，或为红褐色的小蜜丸或大蜜丸；味甘、微苦。',
    '朱砂、黄连、地黄、当归、甘草。',
    '清心养血，镇惊安神。用于胸中烦热，心悸不宁，失眠多梦。',
    '口服。水蜜丸一次6g，小蜜丸一次9g，大蜜丸一次1丸，一日1～2次。',
    '尚不明确。',
    '孕妇禁用。',
    '1．本品含朱砂，不宜过量或长期服用，不可与碘化物或溴化物同服；肝肾功能不全者慎用。' || CHAR(13) || CHAR(10) || '2．心气不足、脾胃虚弱者不宜使用。' || CHAR(13) || CHAR(10) || '3．忌辛辣、油腻食物。' || CHAR(13) || CHAR(10) || '4．儿童及老年人应在医师指导下服用。',
    '本品含朱砂，过量或长期服用可致汞蓄积中毒，出现口腔炎、恶心呕吐、腹痛腹泻及肾功能损害等；一旦发生应立即停药并就医。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z029110', 167);

-- 168 三七片
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (168, '三七片', 'sqp');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (168,
    '中成药说明书',
    '小片，每片含三七0.25g；大片，每片含三七0.5g。',
    '本品为灰黄色至灰褐色的片；味苦、微甜。',
    '三七。',
    '散瘀止血，消肿定痛。用于外伤出血，跌扑肿痛。',
    '口服。小片一次4～12片，大片一次2～6片，一日3次。',
    '尚不明确。',
    '孕妇禁用。',
    '1．出血量大或伤势较重者应及时就医，配合其他治疗。' || CHAR(13) || CHAR(10) || '2．有出血倾向或正在使用抗凝、抗血小板药物者应在医师指导下使用。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z029111', 168);

-- 169 断血流片
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (169, '断血流片', 'dxlp');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (169,
    '中成药说明书',
    '糖衣片或薄膜衣片。',
    '本品为糖衣片或薄膜衣片，除去包衣后显棕褐色；味苦、涩。',
    '断血流。',
    '凉血止血。用于功能失调性子宫出血，月经过多，产后出血，子宫肌瘤出血，尿血，便血，吐血，咯血，鼻衄，单纯性紫癜，原发性血小板减少性紫癜。',
    '口服。一次3～6片，一日3次。',
    '尚不明确。',
    '对本品过敏者禁用。',
    '1．虚寒性出血者不宜使用。' || CHAR(13) || CHAR(10) || '2．出血量大或持续不止者应及时就医，明确出血原因。' || CHAR(13) || CHAR(10) || '3．孕妇慎用。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z029111', 169);

-- 170 宫血宁胶囊
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (170, '宫血宁胶囊', 'gxnjn');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (170,
    '中成药说明书',
    '每粒装0.13g。',
    '本品为硬胶囊，内容物为浅棕黄色至棕黄色的粉末；气微，味苦、微麻。',
    '重楼。',
    '凉血止血，清热除湿，化瘀止痛。用于崩漏下血，月经过多，产后或流产后宫缩不良出血及子宫功能性出血属血热妄行证者；以及慢性盆腔炎之湿热瘀结所致少腹痛、腰骶痛、带下增多。',
    '口服。月经过多或子宫出血期：一次1～2粒，一日3次，血止停服。慢性盆腔炎：一次2粒，一日3次，4周为一疗程。',
    '偶有胃肠道不适，如轻度恶心、胃部不适等。',
    '孕妇禁用。',
    '1．本品所含重楼有小毒，不宜过量或长期服用。' || CHAR(13) || CHAR(10) || '2．胃肠道疾病或脾胃虚寒者慎用，或饭后服用。' || CHAR(13) || CHAR(10) || '3．出血量多或治疗后出血不止者，应及时就医。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920201', 170), ('Z029111', 170);

-- 171 八珍益母丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (171, '八珍益母丸', 'bzymw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (171,
    'OTC中成药',
    '大蜜丸，每丸重9g；水蜜丸；小蜜丸。',
    '本品为棕黑色的水蜜丸，或为黑褐色的小蜜丸或大蜜丸；微有香气，味甜而微苦。',
    '益母草、党参、白术（炒）、茯苓、甘草、当归、白芍（酒炒）、川芎、熟地黄。',
    '益气养血，活血调经。用于气血两虚兼有血瘀所致的月经不调，症见月经周期错后、行经量少、淋漓不净、精神不振、肢体乏力。',
    '口服。水蜜丸一次6g，小蜜丸一次9g，大蜜丸一次1丸，一日2次。',
    '尚不明确。',
    '孕妇禁用。',
    '1．忌辛辣、生冷食物。' || CHAR(13) || CHAR(10) || '2．感冒发热者不宜服用。' || CHAR(13) || CHAR(10) || '3．月经过多者不宜使用。' || CHAR(13) || CHAR(10) || '4．青春期少女及更年期妇女应在医师指导下服用。' || CHAR(13) || CHAR(10) || '5．服药1个月症状无缓解，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920201', 171);

-- 172 少腹逐瘀丸
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (172, '少腹逐瘀丸', 'sfzyw');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (172,
    '中成药说明书',
    '大蜜丸，每丸重9g。',
    '本品为棕黑色的大蜜丸；气芳香，味辛、苦。',
    '当归、蒲黄、五灵脂（醋炒）、赤芍、小茴香（盐炒）、延胡索（醋制）、没药（炒）、川芎、肉桂、炮姜。',
    '温经活血，散寒止痛。用于寒凝血瘀所致的月经后期、痛经、产后腹痛，症见行经后错、行经小腹冷痛、经血紫暗、有血块、产后小腹疼痛喜热、拒按。',
    '温黄酒或温开水送服。一次1丸，一日2～3次。',
    '尚不明确。',
    '孕妇禁用。',
    '1．忌生冷食物。' || CHAR(13) || CHAR(10) || '2．湿热或阴虚有热者不宜使用。' || CHAR(13) || CHAR(10) || '3．月经过多者慎用。' || CHAR(13) || CHAR(10) || '4．治疗产后腹痛应排除胚胎或胎盘组织残留。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920201', 172);

-- 173 花红片
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (173, '花红片', 'hhp');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (173,
    '中成药说明书',
    '糖衣片或薄膜衣片。',
    '本品为糖衣片或薄膜衣片，除去包衣后显棕褐色；味苦。',
    '一点红、白花蛇舌草、地桃花、白背桐、桃金娘根、菥蓂、鸡血藤。',
    '清热解毒，燥湿止带，祛瘀止痛。用于湿热瘀滞所致带下病、月经不调，症见带下量多、色黄质稠、小腹隐痛、腰骶酸痛、经行腹痛；慢性盆腔炎、附件炎、子宫内膜炎见上述证候者。',
    '口服。一次4～5片，一日3次，7天为一疗程，必要时可连服2～3个疗程，每疗程之间停药3天。',
    '尚不明确。',
    '孕妇禁用。',
    '1．忌辛辣、生冷、油腻食物。' || CHAR(13) || CHAR(10) || '2．气血虚弱所致腹痛、带下者不宜使用。' || CHAR(13) || CHAR(10) || '3．带下伴血性分泌物，或伴尿频、尿急、尿痛者，应去医院就诊。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920202', 173);

-- 174 乳块消片
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (174, '乳块消片', 'rkxp');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (174,
    '中成药说明书',
    '糖衣片或薄膜衣片。',
    '本品为糖衣片或薄膜衣片，除去包衣后显棕褐色；味苦、微涩。',
    '橘叶、丹参、皂角刺、王不留行、川楝子、地龙。',
    '疏肝理气，活血化瘀，消散乳块。用于肝气郁结，气滞血瘀，乳腺增生，乳房胀痛。',
    '口服。一次4～6片，一日3次。',
    '尚不明确。',
    '孕妇禁用。',
    '1．本品所含川楝子有小毒，不宜过量或长期服用。' || CHAR(13) || CHAR(10) || '2．月经量多者慎用。' || CHAR(13) || CHAR(10) || '3．乳房肿块应先去医院明确性质，排除乳腺癌等恶性病变。' || CHAR(13) || CHAR(10) || '4．服药期间保持情绪乐观，忌生冷、辛辣食物。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920204', 174);

-- 175 保妇康栓
INSERT INTO CYIndex (ID, GenericName, PinYin) VALUES (175, '保妇康栓', 'bfks');
INSERT INTO CYDetail (HerbPreparationID, InstructionsType, Specification, Characters, Ingredients,
    EffectsAndIndications, DosageAndAdministration, AdverseReactions, Contraindications, Cautions, Overdosage)
VALUES (175,
    '中成药说明书',
    '每粒重1.74g。',
    '本品为乳白色、乳黄色或棕黄色的栓剂。',
    '莪术油、冰片。',
    '行气破瘀，生肌，止痛。用于湿热瘀滞所致的带下病，症见带下量多、色黄、时有阴部瘙痒；霉菌性阴道炎、老年性阴道炎、宫颈糜烂见上述证候者。',
    '洗净外阴部，将栓剂塞入阴道深部；或在医生指导下用药。每晚1粒。',
    '偶见用药部位烧灼感、瘙痒等局部刺激症状。',
    '孕妇禁用。',
    '1．本品为阴道给药，禁止内服。' || CHAR(13) || CHAR(10) || '2．月经期停用；用药期间禁房事。' || CHAR(13) || CHAR(10) || '3．未婚妇女不宜使用。' || CHAR(13) || CHAR(10) || '4．带下伴血性分泌物，或伴尿频、尿急、尿痛者，应去医院就诊。' || CHAR(13) || CHAR(10) || '5．用药部位如有烧灼感、瘙痒、红肿等，应停药并将局部药物洗净。',
    '尚不明确。');
INSERT INTO CategoryLink (DrugCategoryTreeCode, drugID) VALUES ('Z02920202', 175);
